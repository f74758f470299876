// Room STAGE, the numbered-stage mode: the scrolling world, the per-room hook, the
// HUD, the hero's controls and the run controller, which creates the hero. The
// controls come before the controller, so their steps run before the hero's.
#include <string>

#include "core/global.h"
#include "core/lobby_art.h"
#include "core/global_farm_object.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "engine/sprite.h"
#include "hero/move_buttons.h"
#include "hero/skill_buttons.h"
#include "stage/main_ui_control.h"
#include "world/obj_enemy_parent.h"
#include "stage/obj_screen.h"
#include "stage/result_panel.h"
#include "ui/ui_counting.h"
#include "ui/ui_image.h"
#include "ui/ui_label.h"
#include "ui/ui_notices.h"

namespace zembo {

namespace {

// ---------------------------------------------------------------- the HUD

constexpr double kHudTop = 12, kHudHeight = 40;
constexpr Colour kResourceText = make_colour_rgb(245, 223, 152);  // pale gold
constexpr double kTitleX = 640, kTitleY = 96;

// The counters' boxes; the HUD plate draws each one's icon just left of it.
struct HudSlot {
    double x, w;
};
constexpr HudSlot kGoldSlot{52, 100}, kEggSlot{182, 90}, kTicketSlot{312, 100}, kCatnipSlot{442, 90},
    kWaveSlot{572, 118}, kClockSlot{1050, 80}, kMonsterSlot{1170, 90};
constexpr double kIconGap = 18;  // icon centre, left of the box

void place_in(ui_defaults& l, const HudSlot& s) {
    l.x = s.x;
    l.y = kHudTop;
    l.set_size(s.w, kHudHeight);
}

// The five resource counters: small pale-gold numbers with one black shadow.
void resource_style(UiLabelCommon& l, const HudSlot& s) {
    place_in(l, s);
    l.uiFont = 0;
    l.uiTextColor = kResourceText;
    l.uiDrawShadows = 1;
    l.uiBackColor2 = colour::black;
    l.uiAlign = 1;
}

// The clock and the count of monsters gone: white, two black shadows, pulsing while they count.
void run_counter_style(UiCountingLabel& l, const HudSlot& s) {
    place_in(l, s);
    l.uiFont = 7;
    l.uiTextColor = colour::white;
    l.uiDrawShadows = 2;
    l.uiBackColor2 = colour::black;
    l.uiPulse = 0.2;
    l.uiEasePulseType = 0;
    l.uiEasePulseDur = 5;
    l.uiAnimated = 1;
    l.uiEffectColor = 65535;
    l.uiAlign = 1;
}

// A wallet counter reaches its target in one frame: its step is the wallet itself.
template <typename Counter>
void wallet_counter(Counter& l, const HudSlot& s, double wallet) {
    resource_style(l, s);
    l.uiScoreLength = 5;
    l.uiScoreInc = wallet;
}

// --- the HUD plate's icons, each centred on (cx, cy)

void icon_coin(Canvas& c, double cx, double cy) {
    c.set_colour(make_colour_rgb(170, 110, 0));
    c.circle(cx, cy, 11, false);
    c.set_colour(make_colour_rgb(255, 200, 40));
    c.circle(cx, cy, 9, false);
    c.set_colour(make_colour_rgb(255, 236, 150));
    c.circle(cx - 3, cy - 3, 3, false);
    c.set_colour(make_colour_rgb(190, 130, 0));
    c.line(cx, cy - 5, cx, cy + 5, 2);
}

void icon_egg(Canvas& c, double cx, double cy) {
    c.set_colour(make_colour_rgb(180, 120, 0));
    c.ellipse(cx - 9, cy - 12, cx + 9, cy + 11, false);
    c.set_colour(make_colour_rgb(255, 214, 60));
    c.ellipse(cx - 7, cy - 10, cx + 7, cy + 9, false);
    c.set_colour(colour::white);
    c.ellipse(cx - 5, cy - 7, cx - 1, cy - 1, false);
}

void icon_ticket(Canvas& c, double cx, double cy) {
    c.set_colour(make_colour_rgb(230, 90, 60));
    c.round_rect(cx - 12, cy - 8, cx + 12, cy + 8, 3, false);
    c.set_colour(make_colour_rgb(40, 30, 40));
    c.circle(cx - 12, cy, 3, false);
    c.circle(cx + 12, cy, 3, false);
    c.set_colour(make_colour_rgb(255, 220, 200));
    c.line(cx - 5, cy - 6, cx - 5, cy + 6, 1);
}

void icon_clock(Canvas& c, double cx, double cy) {
    c.set_colour(make_colour_rgb(60, 60, 70));
    c.circle(cx, cy, 12, false);
    c.set_colour(colour::white);
    c.circle(cx, cy, 10, false);
    c.set_colour(make_colour_rgb(200, 40, 40));
    c.line(cx, cy, cx, cy - 8, 2);
    c.set_colour(colour::black);
    c.line(cx, cy, cx + 6, cy, 2);
}

void icon_monster(Canvas& c, double cx, double cy) {
    c.set_colour(make_colour_rgb(250, 214, 40));
    c.ellipse(cx - 11, cy - 8, cx + 11, cy + 10, false);
    c.triangle(cx - 3, cy - 6, cx + 2, cy - 13, cx + 5, cy - 6, false);
    c.set_colour(colour::black);
    c.line(cx - 6, cy - 1, cx - 2, cy + 3, 2);
    c.line(cx - 6, cy + 3, cx - 2, cy - 1, 2);
    c.line(cx + 2, cy - 1, cx + 6, cy + 3, 2);
    c.line(cx + 2, cy + 3, cx + 6, cy - 1, 2);
}

void draw_hud_plate(Canvas& c, int, double, double) {
    const double cy = kHudTop + kHudHeight / 2;
    c.set_colour(colour::black);
    c.set_alpha(0.45);
    c.round_rect(10, 6, kWaveSlot.x + kWaveSlot.w + 8, 58, 14, false);
    c.round_rect(kClockSlot.x - 2 * kIconGap - 4, 6, 1270, 58, 14, false);
    c.set_alpha(1);
    icon_coin(c, kGoldSlot.x - kIconGap, cy);
    icon_egg(c, kEggSlot.x - kIconGap, cy);
    icon_ticket(c, kTicketSlot.x - kIconGap, cy);
    catnip_icon(c, kCatnipSlot.x - kIconGap, cy);
    hourglass_icon(c, kWaveSlot.x - kIconGap, cy);
    icon_clock(c, kClockSlot.x - kIconGap, cy);
    icon_monster(c, kMonsterSlot.x - kIconGap, cy);
}

const SpriteEntry s_hud_plate{Sprite{"spr_stage_hud", 1280, 64, 0, 0, 1, {}, draw_hud_plate}};

// ---------------------------------------------------------------- the skill row

// The seven skill buttons, in skill order, stand in the frames of the skill row; each
// places itself by global.control (see skill_row() for the places). SKILL_CONTROL,
// which releases the skills, comes with them.
void place_skill_buttons(RoomDef& d) { place_skill_row(d); }

// ---------------------------------------------------------------- the room

RoomDef stage_room() {
    RoomDef d;
    d.name = "STAGE";
    d.speed = 60;
    d.background_colour = make_colour_rgb(120, 170, 220);
    add_stage_world(d);
    // The far-removal anchor lies along the ground, so both spawn points are near it.
    d.place<object114>(0, kGroundTop);
    d.place<global_farm_object>(0, 0);

    // The HUD: its plate behind the counters, then the five resource counters, the clock
    // and the count of monsters gone, and the stage title.
    d.place<ui_image>(0, 0, [](ui_image& i) {
        i.uiSprite = "spr_stage_hud";
        i.set_size(1280, 64);
        i.canfocus = 0;
        i.depth = 100;
    });
    d.place<ui_gold>(kGoldSlot.x, kHudTop, [](ui_gold& l) { wallet_counter(l, kGoldSlot, global.gold); });
    d.place<ui_egg>(kEggSlot.x, kHudTop, [](ui_egg& l) { wallet_counter(l, kEggSlot, global.egg); });
    d.place<ui_ticket>(kTicketSlot.x, kHudTop, [](ui_ticket& l) { resource_style(l, kTicketSlot); });
    d.place<ui_catnip>(kCatnipSlot.x, kHudTop, [](ui_catnip& l) { resource_style(l, kCatnipSlot); });
    d.place<ui_wave>(kWaveSlot.x, kHudTop, [](ui_wave& l) { resource_style(l, kWaveSlot); });
    d.place<ui_time_01>(kClockSlot.x, kHudTop, [](ui_time_01& l) { run_counter_style(l, kClockSlot); });
    d.place<ui_monster>(kMonsterSlot.x, kHudTop, [](ui_monster& l) { run_counter_style(l, kMonsterSlot); });
    d.place<obj_ui_text>(kTitleX, kTitleY,
                         [](obj_ui_text& t) { t.point = "STAGE " + num_text(global.stage_number); });

    // The controls place themselves by the layout in global.control.
    d.place<obj_dock_bar>(0, obj_dock_bar::kTop);
    add_skill_slots(d);
    place_skill_buttons(d);
    d.place<obj_stickman_left_move>(obj_stickman_left_move::kModernX, obj_stickman_left_move::kModernY);
    d.place<obj_stickman_right_move>(obj_stickman_right_move::kModernX, obj_stickman_right_move::kModernY);
    d.place<obj_stickman_jump_move>(0, 0);

    // The result panel waits inactive until the end of the run.
    add_result_panel(d);

    d.place<main_ui_control>(0, 0);
    return d;
}

const RoomEntry s_stage_room(stage_room);

}  // namespace

}  // namespace zembo
