// Room WAVE_ROOM: a still room with one backdrop, the ground and the heal tree, the
// per-room hook with its counters, the run's own counters and notice line, the "2x"
// button, the hero's controls, the result panel (inactive until the failure), the
// spike spawner and the run controller, which creates the hero. The controls come
// before the controller, so their steps run before the hero's.
#include "wave/wave_room.h"

#include <algorithm>
#include <string>

#include "core/global.h"
#include "core/global_farm_object.h"
#include "core/resource_bar.h"
#include "engine/room.h"
#include "hero/move_buttons.h"
#include "hero/obj_block_heal.h"
#include "hero/skill_buttons.h"
#include "ui/ui_image.h"
#include "ui/ui_label.h"
#include "wave/wave_room_control.h"
#include "world/ground_blocks.h"
#include "world/obj_enemy_parent.h"

namespace zembo {

namespace {

constexpr double kHudTop = kStageResourceBar.top, kHudHeight = kStageResourceBar.height;
// The run's three counters right of the five: gold of the run, monsters gone, passes left.
constexpr ResourceSlot kRunGoldSlot{790, 110}, kGoneSlot{960, 90}, kPassesSlot{1110, 60};
constexpr double kNoticeX = 640, kNoticeY = 112;
constexpr double kSpeedX = 1190, kSpeedY = 78, kSpeedW = 76, kSpeedH = 52;
constexpr double kHealTreeX = 770, kHealTreeY = 430;

constexpr double kPanelX = 340, kPanelY = 150, kPanelW = 600, kPanelH = 400;
constexpr double kPanelDepth = -9000;
constexpr double kPanelItemDepth = kPanelDepth - 10;
constexpr double kRowTop = 120, kRowStep = 62, kRowH = 44;
constexpr double kCaptionLeft = 70, kCaptionW = 260, kCounterLeft = 330, kCounterW = 210;

bool korean() { return global.language == "ko"; }
void wait_inactive(Instance& i) { i.room().deactivate(i); }

// The run's counters: the HUD's style, no background, never focused.
void run_counter_style(UiCountingLabel& l, const ResourceSlot& s) {
    style_run_counter(l, s);
    l.uiDrawBackColor = 0;
    l.canfocus = 0;
}

void panel_text(ui_label& l) {
    l.uiDrawBackColor = 0;
    l.canfocus = 0;
    l.depth = kPanelItemDepth;
    l.uiTextColor = colour::white;
    l.uiDrawOutlines = 1;
    l.uiDrawShadows = 2;
    l.uiBackColor2 = colour::dkgray;
}

void add_result_panel(RoomDef& d) {
    d.place<ui_image>(kPanelX, kPanelY, [](ui_image& i) {
        i.uiSprite = kWavePanelSprite;
        i.set_size(kPanelW, kPanelH);
        i.canfocus = 0;
        i.depth = kPanelDepth;
        wait_inactive(i);
    });
    d.place<ui_label>(kPanelX, kPanelY + 18, [](ui_label& t) {
        panel_text(t);
        t.set_size(kPanelW, 72);
        t.uiTextValue = kWaveResultTitle;
        t.uiFont = 11;
        t.uiDrawOutlines = 3;
        t.uiDrawShadows = 3;
        t.uiBackColor2 = colour::black;
        t.uiAlign = 1;
        wait_inactive(t);
    });
    for (int i = 0; i < 4; ++i) {
        const double y = kPanelY + kRowTop + i * kRowStep;
        d.place<ui_label>(kPanelX + kCaptionLeft, y, [i](ui_label& l) {
            panel_text(l);
            l.set_size(kCaptionW, kRowH);
            const WaveCaption& c = kWaveResultCaptions[static_cast<std::size_t>(i)];
            l.uiTextValue = korean() ? c.ko : c.en;
            l.uiFont = korean() ? 2 : 10;
            l.uiAlign = 0;
            wait_inactive(l);
        });
        d.place<wave_result_counter>(kPanelX + kCounterLeft, y, [i](wave_result_counter& l) {
            panel_text(l);
            l.counts = static_cast<WaveResult>(i);
            l.set_size(kCounterW, kRowH);
            l.uiScoreInc = kWaveResultSteps[static_cast<std::size_t>(i)];
            l.uiFont = 7;
            l.uiPulse = 0.1;
            l.uiEasePulseType = 0;
            l.uiEasePulseDur = 10;
            l.uiAnimated = 0;
            l.uiAlign = 2;
            l.uiScoreLength = 5;
            l.uiEffectColor = colour::yellow;
            wait_inactive(l);
        });
    }
}

RoomDef wave_room() {
    RoomDef d;
    d.name = kWaveRoomName;
    d.speed = 60;
    d.background_colour = make_colour_rgb(120, 170, 220);
    d.backgrounds.resize(1);
    d.backgrounds[0].sprite = wave_backdrop_name(0);
    d.backgrounds[0].htiled = false;

    const double bottom = d.height;
    d.place<obj_block_ground>(kGroundLeft, kGroundTop, [bottom](obj_block_ground& b) {
        b.span(kGroundLeft, kGroundTop, kGroundRight, bottom);
    });
    d.place<obj_block_floor>(kGroundLeft, kGroundTop, [bottom](obj_block_floor& b) {
        b.span(kGroundLeft, kGroundTop, kGroundRight, bottom);
    });
    d.place<obj_block_heal>(kHealTreeX, kHealTreeY);
    // Along the ground across the whole room: a monster anywhere on its way stays near it.
    d.place<object114>(0, kWaveAnchorY);
    d.place<global_farm_object>(0, 0);

    // The HUD: its plate, the five resource counters, the run's counters, the notice line.
    place_run_hud(d, "spr_wave_hud");
    d.place<wave_run_gold>(kRunGoldSlot.x, kHudTop, [](wave_run_gold& l) {
        run_counter_style(l, kRunGoldSlot);
        l.uiScoreInc = 0.1;
        l.uiScoreLength = 1;
    });
    d.place<wave_monsters_gone>(kGoneSlot.x, kHudTop, [](wave_monsters_gone& l) { run_counter_style(l, kGoneSlot); });
    d.place<wave_passes_text>(kPassesSlot.x + kPassesSlot.w / 2, kHudTop + kHudHeight / 2,
                              [](wave_passes_text& t) {
                                  t.point = 1;
                                  t.font = 7;
                              });
    d.place<wave_notice_text>(kNoticeX, kNoticeY, [](wave_notice_text& t) { t.point = wave_hint_text(); });
    d.place<wave_speed_button>(kSpeedX, kSpeedY, [](wave_speed_button& b) {
        b.set_size(kSpeedW, kSpeedH);
        b.uiControlName = kSpeedButtonName;
        b.uiEventObject = UiOwner(WAVE_ROOM_CONTROL::kind_info());
        b.uiEventNum = 0;
        b.uiDrawBackColor = 0;
        b.uiSpriteScale = 0;
        b.wave_speed2x = 0;
        b.show_state();
    });

    // The controls place themselves by the layout in global.control.
    d.place<obj_dock_bar>(0, obj_dock_bar::kTop);
    for (int i = 0; i < 7; ++i) d.place<wave_skill_backing>(0, 0, [i](wave_skill_backing& b) { b.take_place(i); });
    place_skill_row(d);
    d.place<obj_stickman_left_move_wave>(obj_stickman_left_move::kModernX, obj_stickman_left_move::kModernY);
    d.place<obj_stickman_right_move_wave>(obj_stickman_right_move::kModernX, obj_stickman_right_move::kModernY);
    d.place<obj_stickman_jump_move>(0, 0);

    add_result_panel(d);
    d.place<WAVE_SCREEN>(0, 0);
    d.place<WAVE_ROOM_CONTROL>(0, 0);
    return d;
}

const RoomEntry s_wave_room(wave_room);

}  // namespace

void wave_speed_button::show_state() { uiButtonSprite = wave_speed2x == 1 ? kSpeedOnSprite : kSpeedOffSprite; }

const BackingPlace& backing_place(double control, int slot) {
    const auto& row = control == 0 ? kClassicBackings : kModernBackings;
    return row[static_cast<std::size_t>(std::clamp(slot, 0, 6))];
}

void wave_skill_backing::create() {
    set_sprite(kWaveBackingSprite);
    depth = 60;  // at the back of the room, behind its button
}

void wave_skill_backing::take_place(int skill) {
    slot = skill;
    const BackingPlace& p = backing_place(global.control, slot);
    x = p.x;
    y = p.y;
}

std::string wave_backdrop_name(int i) { return "wave_background" + std::to_string(i + 1); }

}  // namespace zembo
