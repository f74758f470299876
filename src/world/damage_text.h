// Damage numbers: a short-lived "-N" over a struck monster (or over the hero for
// a bomb hit). The creator sets `point` and the motion (speeds and gravity); the
// number only spends its life, it is drawn fully opaque to the end.
//
//  obj_damage_text    dark red on a white outline, black shadow
//  obj_damage_text02  white on black; also removes itself at room end
#pragma once

#include <string>

#include "engine/instance.h"
#include "ui/draw_text.h"

namespace zembo {

// What the two kinds share; neither is the other's parent.
class damage_number : public Instance {
    ZEMBO_KIND(damage_number, Instance)
public:
    ShownValue point;       // the text, e.g. damage_label(damage)
    double alp = 4;         // remaining life
    double fade_spd = 0.1;  // life lost per frame
    int uiFont = 7;
    Colour color_text;

    void step() override;
    void draw(Canvas& c) override;

protected:
    damage_number(Colour text, Colour outline, Colour shadow)
        : color_text(text), outline_(outline), shadow_(shadow) {}

private:
    Colour outline_, shadow_;
};

class obj_damage_text : public damage_number {
    ZEMBO_KIND(obj_damage_text, damage_number)
public:
    obj_damage_text() : damage_number(make_colour_rgb(136, 0, 0), 16777215, 0) {}
};

class obj_damage_text02 : public damage_number {
    ZEMBO_KIND(obj_damage_text02, damage_number)
public:
    obj_damage_text02() : damage_number(16777215, 0, 0) {}
    void room_end() override { destroy(); }
};

// The damage as the game writes it: "-" and the number (whole: no decimals, else two).
std::string damage_label(double damage);

}  // namespace zembo
