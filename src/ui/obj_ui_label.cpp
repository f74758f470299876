#include "ui/obj_ui_label.h"

#include <algorithm>
#include <cmath>

#include "engine/gml.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "ui/draw_text.h"

namespace zembo {

void obj_ui_label::create() {
    ui_label::create();
    // A box of no size: centred texts stand centred on the creation point, left-aligned
    // ones start 5 pixels right of it, whatever the text's length.
    set_size(0, 0);
}

void obj_ui_label::step() {
    if (alp > 0 && !real_eq(alp, 0)) {
        alp -= fade_spd;
    } else {
        destroy();
    }
}

void obj_ui_label::draw_control(Canvas& c) {
    if (keep_in_view == 0 || uiVisible == 0) {
        ui_label::draw_control(c);
        return;
    }
    // The widest line (as laid out, with the blank its layout may end it with) at the
    // largest scale its pulse reaches, so the text does not jitter as it pulses at a wall.
    const int saved = c.font();
    c.set_font(uiFont);
    int widest = c.string_width(uiTextValue);
    for (const std::string& line : items) widest = std::max(widest, c.string_width(line));
    const double w = widest * (uiXscale + std::max(std::abs(uiPulse), std::abs(uiAniPulse)));
    c.set_font(saved);
    const double passes = std::max(uiDrawOutlines, uiDrawShadows);
    const double left = uiAlign == 0 ? x + 5 : x - w / 2;
    const double was = x;
    x += shift_inside(left - passes, left + w + passes, room().width);
    ui_label::draw_control(c);
    x = was;
}

void obj_ui_label::set_text_alpha(Canvas& c) {
    // The effective alpha, so a fading animation dims the text and a disabled state
    // does not halve it.
    c.set_alpha(curAlpha);
}

namespace label_style {
namespace {

constexpr Colour kGreen = colour::lime, kDarkGreen = colour::green, kRed = colour::red, kDarkRed = colour::maroon,
                 kTeal = colour::teal, kOrange = 4235519;

// The combat texts: centred, pulsing, 5 / 0.08 of life.
LabelStyle combat(int font, Colour c, Colour outline, int shadows, double pulse) {
    LabelStyle s;
    s.font = font;
    s.colour = c;
    s.outlines = 2;
    s.outline_colour = outline;
    s.shadows = shadows;
    s.pulse = pulse;
    s.alp = 5;
    s.fade_spd = 0.08;
    return s;
}

// The texts over the hero's head rise 3 pixels a frame, and stay in the room when he
// stands at a wall.
LabelStyle rising(LabelStyle s) {
    s.vspeed = -3;
    s.keep_in_view = true;
    return s;
}

// Still titles: no motion, long life.
LabelStyle title(int font, Colour c, int outlines, int shadows, double alp) {
    LabelStyle s = combat(font, c, colour::black, shadows, 0.2);
    s.outlines = outlines;
    s.alp = alp;
    return s;
}

}  // namespace

LabelStyle hurt(int font) { return rising(combat(font, colour::white, colour::black, 3, 0.1)); }

LabelStyle hurt_enemy04(bool doubled) {
    return rising(combat(5, doubled ? kRed : kTeal, colour::white, 3, 0.1));
}

LabelStyle defence() { return rising(combat(5, kGreen, colour::black, 3, 0.2)); }

LabelStyle heal(int font) { return rising(combat(font, kDarkGreen, colour::white, 3, 0.1)); }

LabelStyle spike_hurt() { return rising(combat(9, kOrange, colour::white, 3, 0.1)); }

LabelStyle mana_potion() { return rising(combat(2, colour::white, colour::black, 3, 0.1)); }

LabelStyle strike(bool lucky, double away_sign, bool vs_boss) {
    LabelStyle s = lucky ? combat(9, kOrange, colour::white, 2, 0.1) : combat(5, colour::white, colour::black, 2, 0.1);
    s.gravity = 0.1;
    if (vs_boss && !lucky) {
        s.vspeed = -3;
    } else {
        s.vspeed = -5;
        s.hspeed = 3 * (away_sign < 0 ? -1 : 1);
    }
    return s;
}

LabelStyle lucky_double() {
    LabelStyle s = combat(5, kOrange, colour::white, 2, 0.2);
    s.vspeed = -5;
    s.gravity = 0.1;
    return s;
}

LabelStyle skill_name(Colour c) {
    LabelStyle s = title(11, c, 3, 3, 8);
    s.keep_in_view = true;  // shown over the hero
    return s;
}

LabelStyle combo_milestone() { return title(2, colour::white, 1, 2, 20); }

LabelStyle boss_name(double alp) { return title(11, colour::white, 1, 3, alp); }

LabelStyle combo_counter() {
    LabelStyle s = combat(5, colour::white, kDarkRed, 3, 0);
    s.alp = 1;
    s.fade_spd = 0;
    return s;
}

LabelStyle info(int font, Colour c) {
    LabelStyle s = combat(font, c, colour::black, 3, 0);
    s.alp = 1;
    s.fade_spd = 0;
    s.align = 0;
    s.valign = 1;
    return s;
}

}  // namespace label_style

void set_steady_notice(obj_ui_label& l, int font, int align) {
    l.uiFont = font;
    l.uiTextColor = colour::white;
    l.uiBackColor = 0;
    l.uiDrawBackColor = 0;
    l.uiBackColor2 = colour::black;
    l.uiDrawOutlines = 2;
    l.uiDrawShadows = 3;
    l.uiAlign = align;
    l.uiAnimated = 1;
    l.alp = 1;
    l.fade_spd = 0;
}

void apply_label_style(obj_ui_label& l, const LabelStyle& s) {
    l.uiFont = s.font;
    l.uiTextColor = s.colour;
    l.uiDrawOutlines = s.outlines;
    l.uiBackColor2 = s.outline_colour;
    l.uiDrawShadows = s.shadows;
    l.uiPulse = s.pulse;
    l.uiAnimated = s.pulse != 0 ? 1 : 0;
    l.alp = s.alp;
    l.fade_spd = s.fade_spd;
    l.hspeed = s.hspeed;
    l.vspeed = s.vspeed;
    l.gravity = s.gravity;
    l.gravity_direction = 270;
    l.uiAlign = s.align;
    l.uiAlignV = s.valign;
    l.keep_in_view = s.keep_in_view ? 1 : 0;
    l.uiBackColor = 0;
    l.uiDrawBackColor = 0;
}

obj_ui_label* show_label(double x, double y, const std::string& text, const LabelStyle& style) {
    if (!has_runtime() || !runtime().has_room()) return nullptr;
    auto* l = runtime().room().create<obj_ui_label>(x, y);
    apply_label_style(*l, style);
    l->uiTextValue = text;
    return l;
}

}  // namespace zembo
