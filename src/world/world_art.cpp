// The pictures of the shared world's pieces: the invisible boxes' mask and the two
// one-shot explosions.
#include "engine/canvas.h"
#include "engine/gml.h"
#include "engine/sprite.h"
#include "world/explosions.h"
#include "world/ground_blocks.h"

namespace zembo {

namespace {

// Fills the frame from edge to edge, leaving no empty border in the mask.
void block_mask(Canvas& c, int, double w, double h) {
    c.set_colour(make_colour_rgb(120, 90, 60));
    c.rectangle(0, 0, w, h, false);
}

// ---- explosions

void explo(Canvas& c, int frame, double w, double h) {
    // Over the eight frames t runs from 0.3 to 1, so the blast already has some size on frame 0.
    // At width 128 the radius grows from 17.28 to 57.6 while alpha falls from 0.76 to 0.2.
    const double t = (frame + 3) / 10.0, cx = w / 2, cy = h / 2, r = w * 0.45 * t;
    c.set_alpha(1 - t * 0.8);
    for (int i = 0; i < 8; ++i) {
        const double a = i * 45 + frame * 9;
        c.set_colour(make_colour_rgb(220, 220, 225));
        c.circle(cx + lengthdir_x(r * 0.7, a), cy + lengthdir_y(r * 0.7, a), r * 0.35, false);
    }
    c.set_colour(colour::white);
    c.circle(cx, cy, r * 0.55, false);
    // The rays reach 1.3 times the radius: 44.9 pixels at frame 3, but 74.9 at frame 7, past the
    // 64 between the centre and the edge.
    if (frame < 4) {
        c.set_colour(make_colour_rgb(255, 230, 90));
        for (int i = 0; i < 8; ++i) {
            // The offset of 22 puts the rays between the puffs on frame 0; the puffs then turn by
            // 9 degrees a frame and the rays stand still.
            const double a = i * 45 + 22;
            c.triangle(cx + lengthdir_x(r * 0.2, a - 20), cy + lengthdir_y(r * 0.2, a - 20),
                       cx + lengthdir_x(r * 0.2, a + 20), cy + lengthdir_y(r * 0.2, a + 20),
                       cx + lengthdir_x(r * 1.3, a), cy + lengthdir_y(r * 1.3, a), false);
        }
    }
    c.set_alpha(1);
}

void explo2(Canvas& c, int frame, double w, double h) {
    const double t = (frame + 3) / 10.0, cx = w / 2, cy = h * 0.6, r = w * 0.4 * t;
    c.set_alpha(1 - t * 0.7);
    c.set_colour(make_colour_rgb(90, 80, 80));
    c.circle(cx - r * 0.5, cy - r * 0.7, r * 0.45, false);
    c.circle(cx + r * 0.5, cy - r * 0.8, r * 0.4, false);
    c.circle_colour(cx, cy - r * 0.2, r * 0.8, make_colour_rgb(255, 240, 120), make_colour_rgb(240, 90, 20), false);
    c.circle_colour(cx, cy - r * 0.2, r * 0.45, colour::white, make_colour_rgb(255, 200, 60), false);
    c.set_colour(make_colour_rgb(120, 90, 60));
    for (int i = 0; i < 6; ++i) {
        // The angles run from 20 to 160 degrees, so the bits fly in a fan above the centre and
        // none go downwards.
        const double a = 20 + i * 28;
        c.rectangle(cx + lengthdir_x(r * 1.1, a) - 3, cy + lengthdir_y(r * 1.1, a) - 3,
                    cx + lengthdir_x(r * 1.1, a) + 3, cy + lengthdir_y(r * 1.1, a) + 3, false);
    }
    c.set_alpha(1);
}

const SpriteEntry s_block{Sprite{kBlockMaskSprite, 32, 32, 0, 0, 1, {}, block_mask}};
const SpriteEntry s_explo{Sprite{"spr_explo", 128, 128, 64, 64, 8, {}, explo}};
// The origin's y of 84 is 0.6 of the height, the blast centre used in explo2; the two must change
// together.
const SpriteEntry s_explo2{Sprite{"spr_explo2", 160, 140, 80, 84, 8, {}, explo2}};

}  // namespace

}  // namespace zembo
