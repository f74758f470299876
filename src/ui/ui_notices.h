// Notices, the room fade and two placed decorations.
//
//  obj_text_info      a centred notice that lives 100 steps (life 5 at 0.05 a step)
//  obj_ui_text        a room-long status line; its holder rewrites `point` at will
//  obj_fadeout        a full-room rectangle fading from opaque to nothing over 50 steps
//  obj_ui_sign        shows sprite343 where a room places it
//  obj_ui_heal_block  shows spr_heal_block where a room places it
//
// Create a notice at the point where its text's centre is to stand, then set `point`
// (and `font`). Creators may give it a speed (the upgrade notices rise 3 a frame).
#pragma once

#include "engine/instance.h"
#include "ui/draw_text.h"

namespace zembo {

// White text, black outline, dark grey shadow: the look of every notice.
inline constexpr Colour kNoticeText = colour::white;
inline constexpr Colour kNoticeOutline = colour::black;
inline constexpr Colour kNoticeShadow = colour::dkgray;
inline constexpr int kNoticeFont = 11;

class obj_text_info : public Instance {
    ZEMBO_KIND(obj_text_info, Instance)
public:
    ShownValue point;       // the text; a number is shown as its text
    double alp = 5;         // remaining life
    double fade_spd = 0.05;  // life lost per step
    int font = kNoticeFont;

    void step() override;
    void draw(Canvas& c) override;
    void room_end() override { destroy(); }
};

class obj_ui_text : public Instance {
    ZEMBO_KIND(obj_ui_text, Instance)
public:
    ShownValue point;
    int font = kNoticeFont;

    void draw(Canvas& c) override;
    void room_end() override { destroy(); }
};

class obj_fadeout : public Instance {
    ZEMBO_KIND(obj_fadeout, Instance)
public:
    static constexpr double kStep = 0.02;
    static constexpr Colour kColour = colour::black;
    static constexpr double kDepth = -1000000;  // over everything else of the room

    double alpha = 1;  // the rectangle's opacity

    void create() override { depth = kDepth; }
    void step() override;
    void draw(Canvas& c) override;
};

class obj_ui_sign : public Instance {
    ZEMBO_KIND(obj_ui_sign, Instance)
public:
    void create() override;
    void room_end() override { destroy(); }
};

class obj_ui_heal_block : public Instance {
    ZEMBO_KIND(obj_ui_heal_block, Instance)
public:
    void create() override;
};

}  // namespace zembo
