/*
 * Builds the end-of-run panel and the skill-slot frames into a room definition, then fills and
 * answers the panel while the room runs. add_result_panel registers set-up code that styles each
 * element and leaves it inactive, with the texts of a cleared run. Once the elements are active,
 * result_panel_show swaps two texts after a failure and result_panel_count hands the controller's
 * totals to the counters. A press comes back as a control name to result_button_pressed, which
 * corrects the stage number where needed before it restarts or leaves the room.
 */
#include "stage/result_panel.h"

#include <string>

#include "core/global.h"
#include "engine/gml.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "hero/skill_effects.h"
#include "platform/game_services.h"
#include "platform/services.h"
#include "stage/main_ui_control.h"
#include "stage/result_panel_layout.h"
#include "ui/ui_button.h"
#include "ui/ui_image.h"

namespace zembo {

using namespace result_panel_layout;

namespace {

constexpr double kPanelDepth = -9000;  // over the world and the HUD, under bubbles and the fade
// Ten lower than the backdrop, so captions, counters and buttons draw in front of it.
constexpr double kPanelItemDepth = kPanelDepth - 10;

constexpr Colour kPanelGrey = colour::dkgray;  // the captions' and counters' outline and shadow

// Top edge of a row in room coordinates. The backdrop picture places its bands with the same
// kRowTop and kRowStep, so labels and bands move together.
double row_y(int i) { return kPanelY + kRowTop + i * kRowStep; }
// Centres four equal buttons and their three gaps: the width left over is split evenly between
// both sides. The 4 and 3 must follow the size of kResultButtons.
double button_x(int i) {
    const double row_w = 4 * kButtonW + 3 * kButtonGap;
    return kPanelX + (kPanelW - row_w) / 2 + i * (kButtonW + kButtonGap);
}

bool korean() { return global.language == "ko"; }

// Every element waits inactive until the end of the run.
void wait_inactive(Instance& i) { i.room().deactivate(i); }

// Labels centre their lines in the box themselves; their vertical anchor stays at the top.
void no_background(ui_defaults& l) {
    l.uiDrawBackColor = 0;
    l.canfocus = 0;
    l.depth = kPanelItemDepth;
}

void button_sound() {
    if (global.sound_bolean == 1) audio_play_sound("sound_button");
}

// The first match wins and later ones are ignored. The result is null when no visited button has
// the name, so callers must check it.
ui_button* panel_button(const Room& r, const std::string& name) {
    ui_button* found = nullptr;
    r.each<ui_button>([&](ui_button& b) {
        if (!found && b.uiControlName == name) found = &b;
    });
    return found;
}

}  // namespace

const char* result_text(const ResultCaption& pair) { return korean() ? pair.ko : pair.en; }

void add_result_panel(RoomDef& d) {
    d.place<ui_image>(kPanelX, kPanelY, [](ui_image& i) {
        i.uiSprite = kPanelSprite;
        i.set_size(kPanelW, kPanelH);
        i.canfocus = 0;
        i.depth = kPanelDepth;
        wait_inactive(i);
    });
    d.place<ui_result_title>(kPanelX, kPanelY + kTitleTop, [](ui_result_title& t) {
        no_background(t);
        t.set_size(kPanelW, kTitleH);
        t.uiTextValue = kResultClearTitle;
        t.uiFont = 11;
        t.uiTextColor = colour::white;
        t.uiDrawOutlines = 3;
        t.uiDrawShadows = 3;
        t.uiBackColor2 = colour::black;
        t.uiAlign = 1;
        wait_inactive(t);
    });
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value because the set-up code runs at room creation, after this
        // loop has ended.
        d.place<ui_label>(kPanelX + kCaptionLeft, row_y(i), [i](ui_label& l) {
            no_background(l);
            l.set_size(kCaptionW, kRowH);
            l.uiTextValue = result_text(kResultCaptions[static_cast<std::size_t>(i)]);
            l.uiFont = korean() ? 2 : 10;
            l.uiTextColor = colour::white;
            l.uiDrawOutlines = 1;
            l.uiDrawShadows = 2;
            l.uiBackColor2 = kPanelGrey;
            l.uiAlign = 0;
            wait_inactive(l);
        });
    }
    for (int i = 0; i < 4; ++i) {
        d.place<ui_result_counter>(kPanelX + kCounterLeft, row_y(i), [i](ui_result_counter& l) {
            no_background(l);
            // The loop index doubles as the ResultCount value, so the enum, the captions, the
            // steps and the backdrop's icons must keep one order.
            l.counts = static_cast<ResultCount>(i);
            l.set_size(kCounterW, kRowH);
            // At a step of 100, 3000 gold takes 30 frames to count up; at 0.5, 3 eggs take 6.
            l.uiScoreInc = kResultCounterSteps[static_cast<std::size_t>(i)];
            l.uiFont = 7;
            l.uiTextColor = colour::white;
            l.uiDrawOutlines = 1;
            l.uiDrawShadows = 2;
            l.uiBackColor2 = kPanelGrey;
            l.uiPulse = 0.1;
            l.uiEasePulseType = 0;
            l.uiEasePulseDur = 10;
            l.uiAnimated = 0;
            l.uiAlign = 1;
            l.uiScoreLength = 5;
            l.uiEffectColor = colour::yellow;
            wait_inactive(l);
        });
    }
    for (int i = 0; i < 4; ++i) {
        d.place<ui_button>(button_x(i), kPanelY + kButtonTop, [i](ui_button& b) {
            const ResultButtonRow& row = kResultButtons[static_cast<std::size_t>(i)];
            b.set_size(kButtonW, kButtonH);
            b.depth = kPanelItemDepth;
            // The name decides what a press does, so the caption can change with language or
            // outcome without affecting result_button_pressed.
            b.uiControlName = row.name;
            b.uiTextValue = korean() ? row.ko : row.en;
            b.uiFont = korean() ? 0 : 10;
            b.uiAlign = 1;
            b.uiAlignV = 1;
            b.uiTextColor = colour::white;
            b.uiDrawBackColor = 0;
            b.uiButtonSprite = kButtonSprite;
            b.uiSpriteScale = 0;
            b.uiBackColor = make_colour_rgb(190, 190, 190);  // the picture's tint while pressed
            b.uiEventObject = main_ui_control::kind_info();
            wait_inactive(b);
        });
    }
}

// A cleared run returns at once because the set-up code already gave the title and the "stage"
// button their clear texts.
void result_panel_show(Room& r, bool cleared) {
    if (cleared) return;
    r.each<ui_result_title>([](ui_result_title& t) { t.uiTextValue = kResultFailureTitle; });
    if (ui_button* b = panel_button(r, "stage")) b->uiTextValue = result_text(kResultPreviousCaption);
}

void result_panel_count(Room& r, const main_ui_control& c) {
    r.each<ui_result_counter>([&c](ui_result_counter& l) {
        switch (l.counts) {
            case ResultCount::gold: l.uiSetScore = c.result_money; break;
            case ResultCount::egg: l.uiSetScore = c.result_egg; break;
            case ResultCount::kill: l.uiSetScore = c.result_monster_kill; break;
            case ResultCount::capture: l.uiSetScore = c.result_monster_get; break;
        }
    });
}

ui_result_counter* result_counter(const Room& r, ResultCount which) {
    ui_result_counter* found = nullptr;
    r.each<ui_result_counter>([&](ui_result_counter& l) {
        if (!found && l.counts == which) found = &l;
    });
    return found;
}

void result_button_pressed(main_ui_control& c, const std::string& name) {
    Runtime& rt = runtime();
    // After a clear the stage number has already risen: "stage" plays the next stage;
    // after a failure it steps back one (stage 1 stays 1).
    if (name == "stage") {
        button_sound();
        // After failing stage 5 the number is still 5, so this restarts into stage 4. After a
        // clear it is left alone, and the restart plays the stage it already names.
        if (global.game_failed == 1 && global.stage_number > 1) global.stage_number -= 1;
        rt.room_restart();
    }
    // "AGAIN" replays the stage just played, after a clear or a failure.
    if (name == "restage") {
        button_sound();
        // Clearing stage 5 has raised the number to 6, so it goes back to 5 here. After a failure
        // it still names the stage just played. The change must come before the restart.
        if (global.game_clear == 1 && global.stage_number > 1) global.stage_number -= 1;
        rt.room_restart();
    }
    if (name == "farm") {
        button_sound();
        rt.room_goto(kFarmRoom);
    }
    if (name == "upgrade") {
        button_sound();
        rt.room_goto(kUpgradeRoom);
    }
    if (name == "skill") {
        button_sound();
        rt.room_goto(kSkillRoom);
    }
    if (name == "skill06") c.room().create<obj_stickman_skill06>(c.x, c.y);
    if (name == "leaderboard") {
        // Each pointer is tested before use, so the press does nothing where no service is present
        // or available.
        Services* s = current_services();
        if (s && s->game_services && s->game_services->available()) s->game_services->show_leaderboards();
    }
}

// ---------------------------------------------------------------- the skill row

void obj_skill_slot::create() {
    set_sprite(kSlotSprite);
    depth = kDepth;
}

// Exactly 0 selects the classic row and any other value the modern one. The reference is to a
// constant table, so it stays valid for the whole run.
const std::array<SkillRowPlace, 7>& skill_row(double control) {
    return control == 0 ? kClassicSkillRow : kModernSkillRow;
}

void add_skill_slots(RoomDef& d) {
    for (std::size_t k = 0; k < 7; ++k) {
        // The slot is placed at 0, 0 and moved here, so global.control is read when the room is
        // created and not when its definition is built.
        d.place<obj_skill_slot>(0, 0, [k](obj_skill_slot& s) {
            const SkillRowPlace& p = skill_row(global.control)[k];
            s.x = p.frame_x;
            s.y = p.frame_y;
        });
    }
}

}  // namespace zembo
