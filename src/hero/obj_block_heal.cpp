#include "hero/obj_block_heal.h"

#include "engine/canvas.h"
#include "engine/collision.h"
#include "engine/sprite.h"
#include "hero/obj_stickman.h"

namespace zembo {

namespace {

constexpr const char* kSprite = "spr_block_heal";

// A broad flat-topped tree: a trunk from the ground up to a crown he can stand on.
void draw_tree(Canvas& c, int, double w, double h) {
    const double crown = 58;
    c.set_colour(make_colour_rgb(110, 72, 40));
    c.rectangle(w * 0.42, crown - 6, w * 0.58, h, false);
    c.triangle(w * 0.34, h, w * 0.66, h, w * 0.5, h - 26, false);
    c.set_colour(make_colour_rgb(80, 50, 28));
    c.line(w * 0.47, crown, w * 0.47, h - 4, 2);
    c.set_colour(make_colour_rgb(40, 120, 50));
    c.round_rect(0, 6, w, crown, 18, false);
    c.set_colour(make_colour_rgb(70, 170, 70));
    c.round_rect(6, 0, w - 6, crown - 14, 16, false);
    c.set_colour(make_colour_rgb(130, 215, 110));
    c.round_rect(16, 2, w - 16, 12, 6, false);
    // Small green crosses: the tree heals.
    c.set_colour(make_colour_rgb(220, 255, 210));
    for (const double cx : {w * 0.25, w * 0.5, w * 0.75}) {
        c.rectangle(cx - 2, 20, cx + 2, 34, false);
        c.rectangle(cx - 7, 25, cx + 7, 29, false);
    }
}

const SpriteEntry s_tree{Sprite{kSprite, obj_block_heal::kWidth, obj_block_heal::kHeight, 0, 0, 1,
                                BBox{8, 0, obj_block_heal::kWidth - 8.0, obj_block_heal::kCrownDepth}, draw_tree}};

// He lands on the crown from above: rising through it from below he jumps on. Landing,
// his feet sink one pixel into the crown, so the touch, and with it the combo's loss,
// goes on while he stands there.
const int reg_touch = collides<obj_stickman, obj_block_heal>([](obj_stickman& h, obj_block_heal& b) {
    if (h.vspeed < 0) return;
    const bool was_on = h.contact_heal_block == 1;
    stickman_touch_heal_block(h);
    if (!was_on && h.contact_heal_block == 1) h.y -= h.bbox().bottom - (b.bbox().top + 1);
});

}  // namespace

void obj_block_heal::create() { set_sprite(kSprite); }

}  // namespace zembo
