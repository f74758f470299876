// The boss drops' pictures: an artifact lies in a ring of light with its catalogue
// picture inside; a skill book is a bound tome with the skill's emblem on its cover.
#include "engine/canvas.h"
#include "engine/sprite.h"

namespace zembo {

namespace {

constexpr Colour rgb(int r, int g, int b) { return make_colour_rgb(r, g, b); }

// The tint is a template argument, fixed for each artifact at compile time, and colours both the
// glow and its ring.
template <int R, int G, int B>
void artifact_glow(Canvas& c, double w, double h, const char* picture) {
    c.set_alpha(0.5);
    c.circle_colour(w / 2, h / 2, w / 2, rgb(255, 255, 255), rgb(R, G, B), false);
    c.set_alpha(0.9);
    c.set_colour(rgb(R, G, B));
    // For a width of 100 the ring has radius 48, just inside the glow's 50.
    c.circle(w / 2, h / 2, w / 2 - 2, true);
    c.set_alpha(1);
    // A picture 100 pixels wide comes out 80 wide in a drop of 100, placed at (10, 10). The alpha
    // is back at 1 by now, so the glow's transparency does not reach it.
    c.sprite(picture, 0, w * 0.1, h * 0.1, w * 0.8 / 100, h * 0.8 / 100);
}

// The layers go from back to front, so their order matters. The cover ends at 0.82 of the width
// and the pages at 0.88, which leaves a strip of paper showing on the right.
void book(Canvas& c, double w, double h, Colour cover, Colour edge, const char* emblem) {
    c.set_colour(rgb(40, 25, 15));
    c.rectangle(w * 0.12, h * 0.08, w * 0.9, h * 0.94, false);  // shadow and spine
    c.set_colour(rgb(245, 235, 210));
    c.rectangle(w * 0.2, h * 0.1, w * 0.88, h * 0.88, false);  // the pages
    c.rectangle_colour(w * 0.1, h * 0.06, w * 0.82, h * 0.9, cover, cover, edge, edge, false);
    c.set_colour(rgb(240, 200, 80));
    c.rectangle(w * 0.1, h * 0.06, w * 0.82, h * 0.9, true);
    c.rectangle(w * 0.1, h * 0.06, w * 0.18, h * 0.9, false);  // the gilded spine
    // An emblem 58 pixels square becomes 36 by 40 on the 72 by 80 book, as width and height are
    // scaled separately.
    c.sprite(emblem, 0, w * 0.22, h * 0.22, w * 0.5 / 58, h * 0.5 / 58);
}

void item05(Canvas& c, int, double w, double h) { artifact_glow<255, 120, 60>(c, w, h, "spr_item_saber"); }
void item06(Canvas& c, int, double w, double h) { artifact_glow<230, 40, 80>(c, w, h, "spr_item_ruby"); }
void item07(Canvas& c, int, double w, double h) { artifact_glow<120, 200, 255>(c, w, h, "spr_item_rapier"); }
void skill06(Canvas& c, int, double w, double h) {
    book(c, w, h, rgb(60, 70, 170), rgb(20, 25, 90), "spr_skill_emblem06");
}
void skill07(Canvas& c, int, double w, double h) {
    book(c, w, h, rgb(40, 130, 110), rgb(10, 60, 50), "spr_skill_emblem07");
}

// The names must match those in the rows of boss_drops.cpp, through which a drop finds its
// picture.
const SpriteEntry s_item05{Sprite{"spr_drop_item05", 100, 100, 50, 50, 1, {}, item05}};
const SpriteEntry s_item06{Sprite{"spr_drop_item06", 100, 100, 50, 50, 1, {}, item06}};
const SpriteEntry s_item07{Sprite{"spr_drop_item07", 100, 100, 50, 50, 1, {}, item07}};
const SpriteEntry s_skill06{Sprite{"spr_drop_skill06", 72, 80, 36, 40, 1, {}, skill06}};
const SpriteEntry s_skill07{Sprite{"spr_drop_skill07", 72, 80, 36, 40, 1, {}, skill07}};

}  // namespace

}  // namespace zembo
