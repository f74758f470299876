/*
 * Paints the notices, the room fade and two decorations in code, without picture files. The sign
 * and tree painters place their shapes as shares of the width and height they are given, and two
 * static entries tie them to the sprite names that the decorations ask for in create. The timed
 * notice and the fade each count a value down in step and destroy themselves once it is used up.
 */
#include "ui/ui_notices.h"

#include "engine/gml.h"
#include "engine/room.h"
#include "engine/sprite.h"

namespace zembo {

namespace {

// A wooden signboard on a post.
void draw_sign(Canvas& c, int, double w, double h) {
    const Colour wood = make_colour_rgb(176, 118, 60), dark = make_colour_rgb(104, 64, 28);
    // The post goes first so that the board hides its top: it starts at 0.45 of the height, the
    // board ends at 0.62.
    const double post_w = w * 0.1;
    c.set_colour(dark);
    c.rectangle(w / 2 - post_w / 2, h * 0.45, w / 2 + post_w / 2, h, false);
    c.round_rect_colour(w * 0.04, h * 0.06, w * 0.96, h * 0.62, 8, make_colour_rgb(214, 160, 96), wood, false);
    c.set_colour(dark);
    c.round_rect(w * 0.04, h * 0.06, w * 0.96, h * 0.62, 8, true);
    // Plank seams and nails.
    c.line(w * 0.08, h * 0.25, w * 0.92, h * 0.25, 2);
    c.line(w * 0.08, h * 0.43, w * 0.92, h * 0.43, 2);
    for (double nx : {w * 0.12, w * 0.88}) {
        c.circle(nx, h * 0.15, 3, false);
        c.circle(nx, h * 0.53, 3, false);
    }
    // Grass at the foot of the post.
    c.set_colour(make_colour_rgb(70, 150, 60));
    c.triangle(w * 0.36, h, w * 0.42, h * 0.9, w * 0.48, h, false);
    c.triangle(w * 0.52, h, w * 0.58, h * 0.88, w * 0.64, h, false);
}

// The healing tree of the wave room: a leafy crown with a green cross on it.
void draw_heal_block(Canvas& c, int, double w, double h) {
    const Colour bark = make_colour_rgb(120, 78, 40), leaf = make_colour_rgb(56, 150, 64),
                 leaf_light = make_colour_rgb(110, 200, 96);
    c.set_colour(bark);
    c.rectangle(w * 0.42, h * 0.5, w * 0.58, h, false);
    c.triangle(w * 0.42, h, w * 0.32, h, w * 0.42, h * 0.86, false);
    c.triangle(w * 0.58, h, w * 0.68, h, w * 0.58, h * 0.86, false);
    // Painted after the trunk, so the overlapping circles cover its upper end.
    c.circle_colour(w * 0.28, h * 0.4, w * 0.22, leaf_light, leaf, false);
    c.circle_colour(w * 0.72, h * 0.4, w * 0.22, leaf_light, leaf, false);
    c.circle_colour(w * 0.5, h * 0.28, w * 0.28, leaf_light, leaf, false);
    c.circle_colour(w * 0.5, h * 0.48, w * 0.2, leaf_light, leaf, false);
    // The heal mark.
    const double cx = w * 0.5, cy = h * 0.32, arm = w * 0.1, half = w * 0.035;
    c.set_colour(colour::white);
    // The white plates reach 3 pixels past the green bars on each side, which leaves a rim. That
    // margin is in pixels and does not scale with the tree.
    c.round_rect(cx - arm - 3, cy - half - 3, cx + arm + 3, cy + half + 3, 4, false);
    c.round_rect(cx - half - 3, cy - arm - 3, cx + half + 3, cy + arm + 3, 4, false);
    c.set_colour(make_colour_rgb(30, 200, 70));
    c.rectangle(cx - arm, cy - half, cx + arm, cy + half, false);
    c.rectangle(cx - half, cy - arm, cx + half, cy + arm, false);
}

const SpriteEntry s_sign{Sprite{"sprite343", 128, 112, 0, 0, 1, {}, draw_sign}};
const SpriteEntry s_heal_block{Sprite{"spr_heal_block", 200, 220, 0, 0, 1, {}, draw_heal_block}};

}  // namespace

void obj_text_info::step() {
    // The test uses kEpsilon because repeated subtraction can leave a tiny remainder where zero is
    // expected. alp is only a countdown: draw does not read it.
    if (alp > kEpsilon) alp -= fade_spd;
    else destroy();
}

void obj_text_info::draw(Canvas& c) {
    draw_text_outline_shadow(c, point, x, y, kNoticeText, kNoticeOutline, kNoticeShadow, font);
}

void obj_ui_text::draw(Canvas& c) {
    draw_text_outline_shadow(c, point, x, y, kNoticeText, kNoticeOutline, kNoticeShadow, font);
}

void obj_fadeout::step() {
    if (alpha > kEpsilon) alpha -= kStep;
    else destroy();
}

void obj_fadeout::draw(Canvas& c) {
    const Colour was = c.colour();
    c.set_colour(kColour);
    c.set_alpha(alpha);
    c.rectangle(0, 0, room().width, room().height, false);
    // Opacity is set to 1, not to its earlier value; only the colour is saved and put back.
    c.set_alpha(1);
    c.set_colour(was);
}

void obj_ui_sign::create() { set_sprite("sprite343"); }

void obj_ui_heal_block::create() { set_sprite("spr_heal_block"); }

}  // namespace zembo
