// The pictures of the pickups.
#include "world/pickups.h"

#include "world/pickups.h"
#include <algorithm>
#include <cmath>
#include "core/global.h"
#include "engine/gml.h"
#include "engine/sound.h"
#include "world/obj_enemy_parent.h"
#include "ui/draw_text.h"

namespace zembo {

namespace {

// A coin turning about its upright axis: frame 0 faces the player.
void coin_face(Canvas& c, int frame, double w, double h, Colour rim, Colour face, Colour shine, int emblem) {
    // It turns only part way, so a coin at rest always reads as a coin.
    static constexpr double kWidths[] = {1, 0.9, 0.72, 0.55, 0.72, 0.9};
    // Reads its width factor from the table and stays in step with the six frames: the factors
    // shrink up to frame 3 and grow back by the same values, so the wrap from frame 5 (0.9) to
    // frame 0 (1) shows no jump. Only the horizontal radius is scaled. At 32 x 32, rx is 15 at
    // frame 0 and 8.25 at frame 3, while ry stays 15.
    const double k = kWidths[frame % 6], cx = w / 2, cy = h / 2, rx = (w / 2 - 1) * k, ry = h / 2 - 1;
    c.set_colour(make_colour_rgb(120, 80, 10));
    // The dark edge goes down first and is one pixel wider on the left and right only; the face
    // drawn next covers the rest of it.
    c.ellipse(cx - rx - 1, cy - ry, cx + rx + 1, cy + ry + 1, false);
    c.ellipse_colour(cx - rx, cy - ry, cx + rx, cy + ry, face, rim, false);
    {
        c.set_colour(rim);
        c.ellipse(cx - rx * 0.7, cy - ry * 0.7, cx + rx * 0.7, cy + ry * 0.7, true);
        c.set_colour(make_colour_rgb(150, 100, 10));
        // Emblems are sized from the height, which the turn does not change: 6 pixels for the
        // 32-pixel coin, 15.6 for the 80-pixel one. Below, each x offset takes the factor k and
        // each y offset does not, so the emblem narrows together with the coin.
        const double s = ry * 0.4;
        switch (emblem) {
            case 0:  // a star
                for (int i = 0; i < 5; ++i) {
                    // The first point is at 90 degrees, straight up, and the others follow every
                    // 72. A point is two triangles that share the line from centre to tip, with
                    // the inner corners 36 degrees to either side at 0.45 of the radius.
                    const double a = 90 + i * 72;
                    c.triangle(cx, cy, cx + lengthdir_x(s * 0.45 * k, a - 36), cy + lengthdir_y(s * 0.45, a - 36),
                               cx + lengthdir_x(s * k, a), cy + lengthdir_y(s, a), false);
                    c.triangle(cx, cy, cx + lengthdir_x(s * 0.45 * k, a + 36), cy + lengthdir_y(s * 0.45, a + 36),
                               cx + lengthdir_x(s * k, a), cy + lengthdir_y(s, a), false);
                }
                break;
            case 1:  // a crown
                // A band with three teeth standing on its top edge; the middle tooth is the
                // tallest and the outer two have their tips above the ends of the band.
                c.rectangle(cx - s * k, cy, cx + s * k, cy + s * 0.5, false);
                c.triangle(cx - s * k, cy, cx - s * 0.5 * k, cy, cx - s * k, cy - s * 0.8, false);
                c.triangle(cx - s * 0.4 * k, cy, cx + s * 0.4 * k, cy, cx, cy - s, false);
                c.triangle(cx + s * 0.5 * k, cy, cx + s * k, cy, cx + s * k, cy - s * 0.8, false);
                break;
            default:  // a wave
                // Three joined strokes, so each one must start where the last one ended. The
                // stroke width of 2 does not shrink with the turn.
                c.line(cx - s * k, cy + s * 0.2, cx - s * 0.3 * k, cy - s * 0.3, 2);
                c.line(cx - s * 0.3 * k, cy - s * 0.3, cx + s * 0.3 * k, cy + s * 0.3, 2);
                c.line(cx + s * 0.3 * k, cy + s * 0.3, cx + s * k, cy - s * 0.2, 2);
                break;
        }
    }
    c.set_colour(shine);
    c.set_alpha(0.8);
    c.ellipse(cx - rx * 0.55, cy - ry * 0.75, cx - rx * 0.1, cy - ry * 0.45, false);
    // Alpha belongs to the canvas and not to the shape, so it goes back to 1 or whatever is drawn
    // next would be faint too.
    c.set_alpha(1);
}

void gold(Canvas& c, int frame, double w, double h) {
    coin_face(c, frame, w, h, make_colour_rgb(230, 160, 20), make_colour_rgb(255, 225, 80), colour::white, 0);
}
void boss_gold(Canvas& c, int frame, double w, double h) {
    coin_face(c, frame, w, h, make_colour_rgb(220, 140, 10), make_colour_rgb(255, 215, 60), colour::white, 1);
}
void wave_gold(Canvas& c, int frame, double w, double h) {
    coin_face(c, frame, w, h, make_colour_rgb(210, 170, 40), make_colour_rgb(250, 235, 130),
              make_colour_rgb(200, 240, 255), 2);
}

void egg(Canvas& c, int, double w, double h) {
    c.set_colour(make_colour_rgb(150, 100, 10));
    // The dark shell shows as a border of two pixels at the sides and bottom. Both ellipses start
    // at y = 3, so the border thins out to nothing at the top.
    c.ellipse(1, 3, w - 1, h, false);
    c.ellipse_colour(3, 3, w - 3, h - 2, make_colour_rgb(255, 240, 140), make_colour_rgb(235, 170, 30), false);
    c.set_colour(colour::white);
    c.set_alpha(0.85);
    c.ellipse(w * 0.26, h * 0.18, w * 0.44, h * 0.42, false);
    c.set_alpha(1);
    // Sparkles.
    c.set_colour(make_colour_rgb(255, 255, 220));
    // Two triangles sharing the upright edge at 0.7 of the width form one diamond.
    c.triangle(w * 0.7, h * 0.3, w * 0.78, h * 0.38, w * 0.7, h * 0.46, false);
    c.triangle(w * 0.7, h * 0.3, w * 0.62, h * 0.38, w * 0.7, h * 0.46, false);
}

void catnip(Canvas& c, int, double w, double h) {
    const Colour stem = make_colour_rgb(40, 110, 40), leaf = make_colour_rgb(60, 170, 60),
                 light = make_colour_rgb(150, 230, 120);
    c.set_colour(stem);
    c.line(w * 0.5, h - 2, w * 0.5, h * 0.15, 3);
    const struct {
        // The height is a fraction from the top of the picture and dir is the side of the stem, -1
        // for left and 1 for right.
        double y, dir;
    } leaves[] = {{0.75, -1}, {0.6, 1}, {0.42, -1}, {0.28, 1}};
    for (const auto& l : leaves) {
        // The leaf's centre is 0.22 of the width off the stem and its rim reaches 0.23, so the
        // inner end just crosses the stem's middle line and no leaf floats free. At width 36 the
        // right-hand leaves end at 34.2, still inside the picture.
        const double lx = w * 0.5 + l.dir * w * 0.22, ly = h * l.y;
        c.set_colour(stem);
        c.ellipse(lx - w * 0.23, ly - h * 0.11, lx + w * 0.23, ly + h * 0.11, false);
        c.ellipse_colour(lx - w * 0.2, ly - h * 0.09, lx + w * 0.2, ly + h * 0.09, light, leaf, false);
    }
    c.set_colour(make_colour_rgb(200, 150, 230));
    c.circle(w * 0.5, h * 0.14, w * 0.1, false);  // the blossom
    c.circle(w * 0.42, h * 0.2, w * 0.07, false);
    c.circle(w * 0.58, h * 0.2, w * 0.07, false);
}

void flask(Canvas& c, double w, double h, Colour liquid, Colour light, bool cross) {
    // Glass, a cork, the liquid and its mark.
    c.set_colour(make_colour_rgb(140, 90, 50));
    // The cork is drawn before the glass and reaches to 0.14 of the height, while the neck starts
    // at 0.12; the overlap leaves no gap between them.
    c.rectangle(w * 0.36, 0, w * 0.64, h * 0.14, false);
    c.set_colour(make_colour_rgb(220, 235, 245));
    c.rectangle(w * 0.38, h * 0.12, w * 0.62, h * 0.34, false);
    c.circle(w * 0.5, h * 0.64, w * 0.46, false);
    // The liquid is smaller than the body and sits slightly lower, so more glass shows above it
    // than below.
    c.circle_colour(w * 0.5, h * 0.66, w * 0.4, light, liquid, false);
    c.set_colour(colour::white);
    if (cross) {
        // Both bars are centred on 0.66 of the height, the centre of the liquid; moving the liquid
        // means moving them too.
        c.rectangle(w * 0.44, h * 0.52, w * 0.56, h * 0.8, false);
        c.rectangle(w * 0.33, h * 0.6, w * 0.67, h * 0.72, false);
    } else {
        for (int i = 0; i < 5; ++i) {
            const double a = 90 + i * 72, cx = w * 0.5, cy = h * 0.66, s = w * 0.2;
            c.triangle(cx, cy, cx + lengthdir_x(s * 0.45, a - 36), cy + lengthdir_y(s * 0.45, a - 36),
                       cx + lengthdir_x(s, a), cy + lengthdir_y(s, a), false);
            c.triangle(cx, cy, cx + lengthdir_x(s * 0.45, a + 36), cy + lengthdir_y(s * 0.45, a + 36),
                       cx + lengthdir_x(s, a), cy + lengthdir_y(s, a), false);
        }
    }
    c.set_alpha(0.7);
    c.ellipse(w * 0.22, h * 0.45, w * 0.36, h * 0.62, false);
    c.set_alpha(1);
}

void health_potion(Canvas& c, int, double w, double h) {
    flask(c, w, h, make_colour_rgb(200, 20, 40), make_colour_rgb(255, 110, 110), true);
}
void mana_potion(Canvas& c, int, double w, double h) {
    flask(c, w, h, make_colour_rgb(30, 60, 210), make_colour_rgb(110, 170, 255), false);
}

// Six frames match the six widths in coin_face. The tap reward's coin draws this sprite by name
// and divides by 32 to scale it, (96 - 16) / 32 = 2.5, so a change of size here has to be made
// there as well.
const SpriteEntry s_gold{Sprite{"spr_gold", 32, 32, 16, 16, 6, {}, gold}};
const SpriteEntry s_boss_gold{Sprite{"spr_boss_gold", 80, 80, 40, 40, 6, {}, boss_gold}};
const SpriteEntry s_wave_gold{Sprite{"spr_wave_gold", 32, 32, 16, 16, 6, {}, wave_gold}};
// obj_race_egg wears this sprite too. With a single frame, tap_pickup::create sets its image_speed
// to 0.
const SpriteEntry s_egg{Sprite{"spr_egg", 48, 60, 24, 30, 1, {}, egg}};
const SpriteEntry s_catnip{Sprite{"spr_catnip", 36, 40, 18, 20, 1, {}, catnip}};
const SpriteEntry s_health_potion{Sprite{"spr_health_potion", 32, 40, 16, 20, 1, {}, health_potion}};
const SpriteEntry s_mana_potion{Sprite{"spr_mana_potion", 32, 40, 16, 20, 1, {}, mana_potion}};

}  // namespace

}  // namespace zembo
