#include "stage/result_panel.h"

#include <algorithm>
#include <string>

#include "core/global.h"
#include "engine/gml.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "engine/sprite.h"
#include "hero/skill_effects.h"
#include "platform/game_services.h"
#include "platform/services.h"
#include "stage/main_ui_control.h"
#include "ui/ui_button.h"
#include "ui/ui_image.h"

namespace zembo {

namespace {

// --- the panel's geometry (the backdrop's art follows the same numbers)

constexpr double kPanelX = 280, kPanelY = 130, kPanelW = 720, kPanelH = 450;
constexpr double kTitleTop = 18, kTitleH = 72;        // inside the panel
constexpr double kRowTop = 118, kRowStep = 55, kRowH = 44;
constexpr double kCaptionLeft = 90, kCaptionW = 300;
constexpr double kCounterLeft = 440, kCounterW = 220;
constexpr double kButtonTop = 362, kButtonW = 150, kButtonH = 64, kButtonGap = 18;
constexpr double kPanelDepth = -9000;  // over the world and the HUD, under bubbles and the fade
constexpr double kPanelItemDepth = kPanelDepth - 10;

constexpr Colour kPanelGrey = 4210752;  // the captions' and counters' outline and shadow

constexpr const char* kPanelSprite = "spr_result_panel";
constexpr const char* kButtonSprite = "spr_result_button";
constexpr const char* kSlotSprite = "spr_skill_slot";

double row_y(int i) { return kPanelY + kRowTop + i * kRowStep; }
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
            l.counts = static_cast<ResultCount>(i);
            l.set_size(kCounterW, kRowH);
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
            l.uiEffectColor = 65535;
            wait_inactive(l);
        });
    }
    for (int i = 0; i < 4; ++i) {
        d.place<ui_button>(button_x(i), kPanelY + kButtonTop, [i](ui_button& b) {
            const ResultButtonRow& row = kResultButtons[static_cast<std::size_t>(i)];
            b.set_size(kButtonW, kButtonH);
            b.depth = kPanelItemDepth;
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
        if (global.game_failed == 1 && global.stage_number > 1) global.stage_number -= 1;
        rt.room_restart();
    }
    // "AGAIN" replays the stage just played, after a clear or a failure.
    if (name == "restage") {
        button_sound();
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
        Services* s = current_services();
        if (s && s->game_services && s->game_services->available()) s->game_services->show_leaderboards();
    }
}

// ---------------------------------------------------------------- the skill row

void obj_skill_slot::create() {
    set_sprite(kSlotSprite);
    depth = kDepth;
}

const std::array<SkillRowPlace, 7>& skill_row(double control) {
    return control == 0 ? kClassicSkillRow : kModernSkillRow;
}

void add_skill_slots(RoomDef& d) {
    for (std::size_t k = 0; k < 7; ++k) {
        d.place<obj_skill_slot>(0, 0, [k](obj_skill_slot& s) {
            const SkillRowPlace& p = skill_row(global.control)[k];
            s.x = p.frame_x;
            s.y = p.frame_y;
        });
    }
}

// ---------------------------------------------------------------- art

namespace {

void icon_coin(Canvas& c, double cx, double cy) {
    c.set_colour(make_colour_rgb(170, 110, 0));
    c.circle(cx, cy, 15, false);
    c.set_colour(make_colour_rgb(255, 200, 40));
    c.circle(cx, cy, 12, false);
    c.set_colour(make_colour_rgb(255, 236, 150));
    c.circle(cx - 4, cy - 4, 4, false);
    c.set_colour(make_colour_rgb(190, 130, 0));
    c.line(cx, cy - 7, cx, cy + 7, 3);
}

void icon_egg(Canvas& c, double cx, double cy) {
    c.set_colour(make_colour_rgb(180, 120, 0));
    c.ellipse(cx - 12, cy - 16, cx + 12, cy + 15, false);
    c.set_colour(make_colour_rgb(255, 214, 60));
    c.ellipse(cx - 10, cy - 14, cx + 10, cy + 13, false);
    c.set_colour(colour::white);
    c.ellipse(cx - 7, cy - 10, cx - 2, cy - 2, false);
}

void icon_swords(Canvas& c, double cx, double cy) {
    for (int s = -1; s <= 1; s += 2) {
        c.set_colour(make_colour_rgb(220, 226, 240));
        c.line(cx - 13 * s, cy + 13, cx + 12 * s, cy - 12, 4);
        c.set_colour(make_colour_rgb(140, 90, 40));
        c.line(cx - 14 * s, cy + 14, cx - 8 * s, cy + 8, 5);
        c.set_colour(make_colour_rgb(240, 200, 60));
        c.line(cx - 11 * s, cy + 4, cx - 4 * s, cy + 11, 3);
    }
}

void icon_cage(Canvas& c, double cx, double cy) {
    c.set_colour(make_colour_rgb(250, 214, 40));
    c.ellipse(cx - 9, cy - 2, cx + 9, cy + 13, false);  // a little slime inside
    c.set_colour(make_colour_rgb(200, 200, 210));
    c.line(cx - 14, cy - 10, cx + 14, cy - 10, 3);
    c.line(cx - 14, cy + 15, cx + 14, cy + 15, 3);
    for (int i = 0; i < 5; ++i) c.line(cx - 14 + i * 7, cy - 10, cx - 14 + i * 7, cy + 15, 2);
    c.circle(cx, cy - 15, 4, true);
}

// The backdrop: a dark framed board, a ribbon behind the title, a band for each result
// row with its icon, and a rule above the buttons.
void draw_panel(Canvas& c, int, double w, double h) {
    const double sx = w / kPanelW, sy = h / kPanelH;
    c.push_transform(0, 0, sx, sy, 0);
    c.set_colour(colour::black);
    c.set_alpha(0.35);
    c.round_rect(8, 10, kPanelW + 2, kPanelH + 4, 30, false);
    c.set_alpha(0.92);
    c.round_rect_colour(0, 0, kPanelW - 6, kPanelH - 6, 28, make_colour_rgb(52, 44, 92), make_colour_rgb(24, 20, 46),
                        false);
    c.set_alpha(1);
    c.set_colour(make_colour_rgb(230, 180, 60));
    c.round_rect(0, 0, kPanelW - 6, kPanelH - 6, 28, true);
    c.round_rect(6, 6, kPanelW - 12, kPanelH - 12, 24, true);
    // Ribbon.
    const double rt = kTitleTop + 6, rb = kTitleTop + kTitleH - 6;
    c.set_colour(make_colour_rgb(150, 30, 40));
    c.triangle(60, rt + 10, 110, rt + 10, 110, rb + 10, false);
    c.triangle(60, rb + 10, 110, rb + 10, 80, (rt + rb) / 2 + 10, false);
    c.triangle(kPanelW - 66, rt + 10, kPanelW - 116, rt + 10, kPanelW - 116, rb + 10, false);
    c.triangle(kPanelW - 66, rb + 10, kPanelW - 116, rb + 10, kPanelW - 86, (rt + rb) / 2 + 10, false);
    c.round_rect_colour(96, rt, kPanelW - 102, rb, 10, make_colour_rgb(230, 60, 60), make_colour_rgb(170, 30, 40),
                        false);
    c.set_colour(make_colour_rgb(255, 200, 90));
    c.line(104, rt + 6, kPanelW - 110, rt + 6, 2);
    // Result rows.
    for (int i = 0; i < 4; ++i) {
        const double top = kRowTop + i * kRowStep;
        c.set_colour(colour::white);
        c.set_alpha(i % 2 == 0 ? 0.10 : 0.05);
        c.round_rect(34, top - 2, kPanelW - 40, top + kRowH + 2, 10, false);
        c.set_alpha(1);
        c.set_colour(make_colour_rgb(14, 12, 28));
        c.set_alpha(0.55);
        c.round_rect(kCounterLeft - 4, top + 2, kCounterLeft + kCounterW + 4, top + kRowH - 2, 8, false);
        c.set_alpha(1);
        const double cy = top + kRowH / 2;
        switch (i) {
            case 0: icon_coin(c, 60, cy); break;
            case 1: icon_egg(c, 60, cy); break;
            case 2: icon_swords(c, 60, cy); break;
            default: icon_cage(c, 60, cy); break;
        }
    }
    c.set_colour(make_colour_rgb(230, 180, 60));
    c.set_alpha(0.6);
    c.line(40, kButtonTop - 14, kPanelW - 46, kButtonTop - 14, 2);
    c.set_alpha(1);
    c.pop_transform();
}

// The button picture: a glossy orange pill with a dark lip under it.
void draw_button(Canvas& c, int, double w, double h) {
    const double r = std::min(w, h) * 0.3;
    c.set_colour(make_colour_rgb(120, 50, 10));
    c.round_rect(0, 4, w, h, r, false);
    c.round_rect_colour(0, 0, w, h - 4, r, make_colour_rgb(255, 170, 50), make_colour_rgb(220, 100, 20), false);
    c.set_colour(colour::white);
    c.set_alpha(0.30);
    c.round_rect(6, 4, w - 6, h * 0.42, r * 0.7, false);
    c.set_alpha(1);
    c.set_colour(make_colour_rgb(120, 50, 10));
    c.round_rect(0, 0, w, h - 4, r, true);
}

// A skill-slot frame: a dark recessed square with a bright rim.
void draw_slot(Canvas& c, int, double w, double h) {
    c.set_colour(colour::black);
    c.set_alpha(0.45);
    c.round_rect(4, 4, w - 4, h - 2, 16, false);
    c.set_alpha(1);
    c.set_colour(make_colour_rgb(200, 200, 220));
    c.round_rect(4, 4, w - 4, h - 2, 16, true);
    c.set_colour(make_colour_rgb(90, 90, 110));
    c.round_rect(8, 8, w - 8, h - 6, 12, true);
}

const SpriteEntry s_panel{Sprite{kPanelSprite, static_cast<int>(kPanelW), static_cast<int>(kPanelH), 0, 0, 1, {},
                                 draw_panel}};
const SpriteEntry s_button{Sprite{kButtonSprite, static_cast<int>(kButtonW), static_cast<int>(kButtonH), 0, 0, 1, {},
                                  draw_button}};
const SpriteEntry s_slot{Sprite{kSlotSprite, 112, 90, 0, 0, 1, {}, draw_slot}};

}  // namespace

}  // namespace zembo
