// The pet screens' pictures: the gold and grey stars, the portrait of no pet, the
// frames and panels, the catnip, the draw button and the two choice buttons.
#include <cmath>
#include <numbers>

#include "core/resource_bar.h"
#include "engine/canvas.h"
#include "engine/sprite.h"
#include "farm/pet_record.h"
#include "farm/pet_room.h"

namespace zembo {

namespace {

// Both star pictures are squares of this size, and draw_star takes half of it, 22, as the centre
// and outer radius, so shape and square change together.
constexpr int kStarSize = 44;

// A five-pointed star centred on (cx, cy), point up.
void star_shape(Canvas& c, double cx, double cy, double outer, double inner) {
    // Ten rim points alternate between the outer and the inner radius in steps of 36 degrees. The
    // start at -90 degrees puts point 0 straight above the centre, because y grows downward.
    double px[10], py[10];
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 == 0 ? outer : inner;
        const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        px[k] = cx + r * std::cos(a);
        py[k] = cy + r * std::sin(a);
    }
    // A star is not convex, so it is filled as a fan of ten triangles around its centre, from
    // which every rim point is in plain view. The modulo closes the outline: k = 9 joins point 9
    // to point 0.
    for (int k = 0; k < 10; ++k) c.triangle(cx, cy, px[k], py[k], px[(k + 1) % 10], py[(k + 1) % 10], false);
}

// Layers three shapes, so their order matters. The edge star has an outer radius of 22 and lies
// one pixel low, the body has 18, and what the body leaves uncovered reads as an outline that is
// heavier below. The tips sit at y = 1 and y = 4, so the rim is 3 pixels at the top.
void draw_star(Canvas& c, Colour edge, Colour body, Colour shine) {
    const double m = kStarSize / 2.0;
    c.set_colour(edge);
    star_shape(c, m, m + 1, m, m * 0.45);
    c.set_colour(body);
    star_shape(c, m, m, m - 4, m * 0.45 - 2);
    c.set_colour(shine);
    c.set_alpha(0.6);
    c.circle(m - 5, m - 5, 3, false);
    // Alpha is canvas state and outlives this call; left at 0.6 it would fade whatever is drawn
    // next.
    c.set_alpha(1);
}

// The gold and the grey star share draw_star and one size and differ in colours alone, so one
// covers the other exactly when both are drawn at the same spot.
const SpriteEntry s_star{Sprite{kPetStarSprite, kStarSize, kStarSize, kStarSize / 2.0, kStarSize / 2.0, 1, {},
                                [](Canvas& c, int, double, double) {
                                    draw_star(c, make_colour_rgb(150, 90, 10), make_colour_rgb(255, 204, 40),
                                              colour::white);
                                }}};
const SpriteEntry s_star_gray{Sprite{kPetStarGraySprite, kStarSize, kStarSize, kStarSize / 2.0, kStarSize / 2.0, 1,
                                     {}, [](Canvas& c, int, double, double) {
                                         draw_star(c, make_colour_rgb(40, 40, 48), make_colour_rgb(96, 96, 110),
                                                   make_colour_rgb(150, 150, 160));
                                     }}};

// No pet yet: an egg-shaped shadow with a question mark.
void draw_placeholder(Canvas& c, double w, double h) {
    // Sizes are fractions of w and h, so the portrait keeps its proportions at another size. At
    // 128 by 128 the dark ellipse spans about x 28 to 100 and y 15 to 113, and the lighter one
    // inside it leaves a slightly thicker rim at the bottom.
    c.set_colour(make_colour_rgb(60, 64, 90));
    c.ellipse(w * 0.22, h * 0.12, w * 0.78, h * 0.88, false);
    c.set_colour(make_colour_rgb(90, 96, 130));
    c.ellipse(w * 0.28, h * 0.18, w * 0.72, h * 0.80, false);
    c.set_colour(make_colour_rgb(210, 214, 240));
    // At 128 by 128 this gives cx = 64, top = 38.4 and r = 12.8, which puts the centre of the hook
    // at y = 51.2.
    const double cx = w / 2, top = h * 0.30, r = w * 0.10;
    // The hook of the mark, an arc of short strokes, then its stem and dot.
    for (int k = 0; k < 12; ++k) {
        // Twelve strokes of 22.5 degrees make 270 degrees: from the left end over the top and the
        // right side to the lowest point of the circle, at top + 2r.
        const double a0 = std::numbers::pi * (1 + k / 8.0), a1 = std::numbers::pi * (1 + (k + 1) / 8.0);
        c.line(cx + r * std::cos(a0), top + r + r * std::sin(a0), cx + r * std::cos(a1), top + r + r * std::sin(a1),
               w * 0.035);
    }
    // The stem begins where the last stroke of the arc ends, so hook and stem join without a gap.
    // At 128 pixels it runs from y = 64 to about 74, and the dot starts at 80.
    c.line(cx, top + 2 * r, cx, top + 2.8 * r, w * 0.035);
    c.circle(cx, top + 3.5 * r, w * 0.025, false);
}

const SpriteEntry s_placeholder{Sprite{kPetPlaceholderSprite, 128, 128, 0, 0, 1, {},
                                       [](Canvas& c, int, double w, double h) { draw_placeholder(c, w, h); }}};

// A rounded panel with a lighter rim.
void panel(Canvas& c, double w, double h, Colour body, Colour rim, double alpha) {
    // The rim is a full filled rectangle, not an outline, and the body is laid over it 5 pixels
    // further in. With an alpha below 1 the rim colour therefore also tints the body. The smaller
    // corner radius, 14 against 18, keeps the rim even around the corners.
    c.set_alpha(alpha);
    c.set_colour(rim);
    c.round_rect(0, 0, w, h, 18, false);
    c.set_colour(body);
    c.round_rect(5, 5, w - 5, h - 5, 14, false);
    c.set_alpha(1);
}

const SpriteEntry s_frame{Sprite{"spr_pet_frame", 160, 160, 0, 0, 1, {}, [](Canvas& c, int, double w, double h) {
                                     panel(c, w, h, make_colour_rgb(34, 38, 70), make_colour_rgb(230, 180, 70), 1);
                                 }}};
const SpriteEntry s_list_panel{Sprite{"spr_pet_list_panel", 200, 260, 0, 0, 1, {},
                                      [](Canvas& c, int, double w, double h) {
                                          panel(c, w, h, make_colour_rgb(20, 22, 44), make_colour_rgb(90, 96, 150),
                                                0.8);
                                          // panel has set alpha back to 1, so this divider is
                                          // opaque although the panel under it is not. It splits
                                          // the panel into two equal halves, at y = 130 for a
                                          // height of 260.
                                          c.set_colour(make_colour_rgb(90, 96, 150));
                                          c.line(20, h / 2, w - 20, h / 2, 2);
                                      }}};
const SpriteEntry s_choice_stats{Sprite{"spr_pet_choice_stats", 200, 40, 0, 0, 1, {},
                                        [](Canvas& c, int, double w, double h) {
                                            panel(c, w, h, make_colour_rgb(20, 22, 44), make_colour_rgb(90, 96, 150),
                                                  0.8);
                                        }}};

// The stat rows: a sword for the damage, an hourglass for the frames, an arrow through
// a target for the penetration, each at the left of its row.
void draw_stats(Canvas& c, double w, double h) {
    // The panel comes first because it fills the whole area and would cover the icons.
    panel(c, w, h, make_colour_rgb(20, 22, 44), make_colour_rgb(90, 96, 150), 0.8);
    // Level with the labels' text, which the room places 82 pixels apart.
    const double row = (h - 30) / 3, x = 36;
    const double y0 = 37;
    c.set_colour(make_colour_rgb(220, 224, 240));
    // The blade rises from (24, 49) to (48, 25). The guard below crosses it at a right angle at
    // (28, 45), near the lower end, which makes that end the hilt.
    c.line(x - 12, y0 + 12, x + 12, y0 - 12, 5);
    c.set_colour(make_colour_rgb(230, 180, 70));
    c.line(x - 14, y0 + 2, x - 2, y0 + 14, 4);
    hourglass_icon(c, x, y0 + row);
    const double y2 = y0 + 2 * row;
    c.set_colour(make_colour_rgb(220, 60, 60));
    // The discs go from large to small, radius 12, 7 and 3, so each leaves a ring of the one
    // before. The arrow is drawn last to lie across the target and stick out on both sides.
    c.circle(x, y2, 12, false);
    c.set_colour(colour::white);
    c.circle(x, y2, 7, false);
    c.set_colour(make_colour_rgb(220, 60, 60));
    c.circle(x, y2, 3, false);
    c.set_colour(make_colour_rgb(240, 220, 160));
    c.line(x - 22, y2, x + 20, y2, 3);
}

const SpriteEntry s_stats{Sprite{"spr_pet_stats", 200, 270, 0, 0, 1, {},
                                 [](Canvas& c, int, double w, double h) { draw_stats(c, w, h); }}};

const SpriteEntry s_catnip{Sprite{"spr_pet_catnip", 24, 24, 0, 0, 1, {},
                                  [](Canvas& c, int, double w, double h) { catnip_icon(c, w / 2, h / 2); }}};

// A glossy button face in `body` with a darker rim; the choice buttons carry a mark.
void button_face(Canvas& c, double w, double h, Colour body, Colour rim) {
    // The body stops 5 pixels short of the rim at the sides and the top but 8 at the bottom, which
    // gives the button a thicker lower lip.
    c.set_colour(rim);
    c.round_rect(0, 0, w, h, 20, false);
    c.set_colour(body);
    c.round_rect(5, 5, w - 5, h - 8, 16, false);
    c.set_colour(colour::white);
    c.set_alpha(0.25);
    // The gloss covers only the upper part, from y = 9 to 42 percent of the height, about 34 on a
    // button 80 high. Alpha returns to 1 afterwards, so the marks that the callers add come out
    // opaque.
    c.round_rect(12, 9, w - 12, h * 0.42, 12, false);
    c.set_alpha(1);
}

const SpriteEntry s_button{Sprite{"spr_pet_button", 200, 80, 0, 0, 1, {}, [](Canvas& c, int, double w, double h) {
                                      button_face(c, w, h, make_colour_rgb(120, 70, 200), make_colour_rgb(60, 30, 110));
                                  }}};
const SpriteEntry s_cancel{Sprite{"spr_pet_cancel", 150, 96, 0, 0, 1, {}, [](Canvas& c, int, double w, double h) {
                                      button_face(c, w, h, make_colour_rgb(200, 60, 60), make_colour_rgb(110, 30, 30));
                                      c.set_colour(colour::white);
                                      // The mark has to follow button_face, which would paint over
                                      // it. Both strokes pass through the middle of the button, so
                                      // the cross stays centred at other sizes.
                                      c.line(w / 2 - 18, h / 2 - 18, w / 2 + 18, h / 2 + 18, 8);
                                      c.line(w / 2 - 18, h / 2 + 18, w / 2 + 18, h / 2 - 18, 8);
                                  }}};
const SpriteEntry s_choice{Sprite{"spr_pet_choice", 150, 96, 0, 0, 1, {}, [](Canvas& c, int, double w, double h) {
                                      button_face(c, w, h, make_colour_rgb(60, 170, 80), make_colour_rgb(30, 90, 40));
                                      c.set_colour(colour::white);
                                      // The two strokes of the tick share the point (w/2 - 6, h/2
                                      // + 16), (69, 64) on a button of 150 by 96; move it in both
                                      // lines or the tick breaks apart.
                                      c.line(w / 2 - 22, h / 2, w / 2 - 6, h / 2 + 16, 8);
                                      c.line(w / 2 - 6, h / 2 + 16, w / 2 + 24, h / 2 - 18, 8);
                                  }}};
// The arrow from the current pet to the candidate.
const SpriteEntry s_versus{Sprite{"spr_pet_versus", 80, 80, 0, 0, 1, {}, [](Canvas& c, int, double w, double h) {
                                      c.set_colour(make_colour_rgb(255, 204, 40));
                                      // The shaft ends at 0.55 of the width and the head starts at
                                      // 0.5, so at 80 pixels they overlap by 4 and no seam shows
                                      // between them.
                                      c.rectangle(w * 0.1, h * 0.4, w * 0.55, h * 0.6, false);
                                      c.triangle(w * 0.5, h * 0.2, w * 0.92, h * 0.5, w * 0.5, h * 0.8, false);
                                  }}};

}  // namespace

}  // namespace zembo
