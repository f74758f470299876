// The floating label: a text put anywhere on the screen by game code (combat numbers,
// "DEFENCE!", skill and boss names, combo counter, screen info texts). It is a text
// label whose life `alp` runs down by `fade_spd` every step, whose lines break only at
// "#" and line feeds (spaces never split it), which draws at its effective alpha, and
// which goes at room end or when it leaves the room.
//
// Callers normally use show_label() with one of the label_style presets.
#pragma once

#include <string>

#include "engine/canvas.h"
#include "ui/ui_label.h"

namespace zembo {

class obj_ui_label : public ui_label {
    ZEMBO_KIND(obj_ui_label, ui_label)
public:
    double alp = 3;         // remaining life
    double fade_spd = 0.08;  // life lost per step; 0 = lives until its room ends
    // 1: drawn moved across as far as its text needs to lie inside the room (a label over
    // the hero, who may stand at a wall); its place itself is not changed.
    int keep_in_view = 0;

    void create() override;
    void step() override;

protected:
    void draw_control(Canvas& c) override;
    bool spaces_end_words() const override { return false; }
    void set_text_alpha(Canvas& c) override;
};

// How a floating label looks and moves. Colours 0xBBGGRR.
struct LabelStyle {
    int font = 5;
    Colour colour = colour::white;
    int outlines = 2;
    Colour outline_colour = colour::black;
    int shadows = 3;
    double pulse = 0.1;  // fraction of its size; 0 = no pulse (and no animation)
    double alp = 5;
    double fade_spd = 0.08;
    double hspeed = 0, vspeed = 0, gravity = 0;  // gravity pulls down
    int align = 1, valign = 1;
    bool keep_in_view = false;  // see obj_ui_label::keep_in_view
};

// The presets the game's callers use, by role.
namespace label_style {
// Damage taken by the hero (font 9 for the stage boss's touch).
LabelStyle hurt(int font = 5);
// Damage taken from dungeon enemy 04: red when doubled, teal otherwise.
LabelStyle hurt_enemy04(bool doubled);
// A blocked hit: "DEFENCE!".
LabelStyle defence();
// "+" and the amount healed: font 9 for potions and regeneration, 1 for life drain.
LabelStyle heal(int font);
LabelStyle spike_hurt();
LabelStyle mana_potion();
// Damage dealt by the hero's strike. `away_sign` is +1 or -1: the side away from the hero.
LabelStyle strike(bool lucky, double away_sign, bool vs_boss);
// "LUCKY", "DOUBBLE!".
LabelStyle lucky_double();
LabelStyle skill_name(Colour c);
LabelStyle combo_milestone();
// 20 for the dungeon bosses, 15 for the stage's "BOSS".
LabelStyle boss_name(double alp = 20);
// The hero's combo counter; lives until room end.
LabelStyle combo_counter();
// Screen info texts: left-aligned, middle, until room end.
LabelStyle info(int font, Colour c);
}  // namespace label_style

// Sets the label's fields from a style.
void apply_label_style(obj_ui_label& l, const LabelStyle& style);

// A notice that stays put at full strength: white on a black outline with a shadow,
// no back colour, aligned `align`.
void set_steady_notice(obj_ui_label& l, int font, int align);

// Creates a floating label at (x, y) in the current room: centred labels are centred on
// the point, left-aligned ones start 5 pixels right of it.
obj_ui_label* show_label(double x, double y, const std::string& text, const LabelStyle& style);

}  // namespace zembo
