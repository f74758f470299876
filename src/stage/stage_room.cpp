// Room STAGE, the numbered-stage mode: the scrolling world, the per-room hook, the
// HUD, the hero's controls and the run controller, which creates the hero. The
// controls come before the controller, so their steps run before the hero's.
#include <string>

#include "core/global.h"
#include "core/resource_bar.h"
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
#include "ui/ui_label.h"
#include "ui/ui_notices.h"

namespace zembo {

namespace {

// ---------------------------------------------------------------- the HUD

constexpr const ResourceBarLayout& kHudBar = kStageResourceBar;
constexpr double kHudTop = kHudBar.top, kHudHeight = kHudBar.height;
constexpr double kTitleX = 640, kTitleY = 96;

// The run's two counters right of the five, each with its icon just left of its box.
constexpr ResourceSlot kClockSlot{1050, 80}, kMonsterSlot{1170, 90};

// --- the HUD plate's own icons, each centred on (cx, cy)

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
    c.round_rect(10, 6, bar_plate_right(kHudBar), 58, 14, false);
    c.round_rect(kClockSlot.x - 2 * kResourceIconGap - 4, 6, 1270, 58, 14, false);
    c.set_alpha(1);
    draw_resource_icons(c, kHudBar);
    icon_clock(c, kClockSlot.x - kResourceIconGap, cy);
    icon_monster(c, kMonsterSlot.x - kResourceIconGap, cy);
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
    place_run_hud(d, "spr_stage_hud");
    d.place<ui_time_01>(kClockSlot.x, kHudTop, [](ui_time_01& l) { style_run_counter(l, kClockSlot); });
    d.place<ui_monster>(kMonsterSlot.x, kHudTop, [](ui_monster& l) { style_run_counter(l, kMonsterSlot); });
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
