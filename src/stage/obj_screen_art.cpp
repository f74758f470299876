// The pictures of the stage's world: backgrounds, ground strip, scenery, spikes.
#include "stage/obj_screen.h"

#include <algorithm>
#include <cmath>
#include "core/global.h"
#include "core/neighbours.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "hero/move_buttons.h"
#include "hero/obj_stickman.h"
#include "hero/particle_bursts.h"
#include "hero/skill_effects.h"
#include "world/obj_enemy_parent.h"
#include "ui/obj_ui_label.h"

namespace zembo {

namespace {

// A full turn in radians, which lets wave phases be given in whole periods.
constexpr double kTau = 6.283185307179586;

// A stable pseudo-random number in [0, 1) for decoration placed by index.
double hash01(int i, int salt) {
    // The casts come before the products because unsigned overflow wraps, while signed overflow
    // would be undefined. The shifts bring high bits down, since only the low 16 bits form the
    // result: the largest value is 65535 / 65536, so 1 is never reached. The same index and salt
    // give the same number on every redraw, so decoration does not jump about.
    unsigned h = static_cast<unsigned>(i) * 2654435761u ^ static_cast<unsigned>(salt) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xFFFFu) / 65536.0;
}

// One term of a periodic profile: `amp` pixels, `k` whole periods over the picture's width.
struct Wave {
    double amp;
    // Must be whole: the phase at the right edge is then a whole number of periods past the one at
    // the left edge, and the two edges meet at the same height.
    int k;
    double phase;  // in periods
    bool peaked;   // a triangle wave (mountains) instead of a sine (hills)
};

// Height y of the outline at x. Smaller y is higher, so each wave is subtracted from the base. A
// sine moves the line both above and below the base by amp; a triangle wave only raises it, from 0
// up to amp.
double profile(double x, double w, double base, std::initializer_list<Wave> waves) {
    double y = base;
    for (const Wave& v : waves) {
        const double t = x / w * v.k + v.phase;
        if (v.peaked) {
            const double f = t - std::floor(t);
            // Gives 0 at the ends of a period and 1 in its middle. With amp 110, k 2, phase 0.1
            // and w 1280, x 256 gives t = 0.4 + 0.1 = 0.5, the top of a peak, and y drops by the
            // full 110.
            y -= v.amp * (1 - 2 * std::abs(f - 0.5));
        } else {
            y -= v.amp * std::sin(kTau * t);
        }
    }
    return y;
}

// Fills from the profile down to `bottom`. The profile repeats over `w`, so the
// picture tiles without a seam.
void silhouette(Canvas& c, double w, double bottom, Colour col, double base, std::initializer_list<Wave> waves) {
    c.set_colour(col);
    constexpr double kStep = 10;
    double px = 0, py = profile(0, w, base, waves);
    // Columns of 10 px; the extra 0.5 lets the last one reach w despite rounding. The width should
    // be a multiple of 10, as 1280 and 640 are: a width of 1285 would stop after x 1280 and leave
    // the rest of the right edge unfilled.
    for (double x = kStep; x <= w + 0.5; x += kStep) {
        const double y = profile(x, w, base, waves);
        // Each strip overlaps the next by a pixel, so no hairline shows between them.
        const double x2 = std::min(w, x + 1);
        // Two triangles make up one column, whose top slopes from the previous height to the new
        // one and whose foot lies flat at bottom.
        c.triangle(px, py, x2, y, x2, bottom, false);
        c.triangle(px, py, x2, bottom, px, bottom, false);
        px = x;
        py = y;
    }
}

// Three overlapping ellipses around (cx, cy); at scale 1 the widest spans 120 px.
void cloud(Canvas& c, double cx, double cy, double s, Colour col, double alpha) {
    c.set_colour(col);
    c.set_alpha(alpha);
    c.ellipse(cx - 60 * s, cy - 14 * s, cx + 60 * s, cy + 16 * s, false);
    c.ellipse(cx - 40 * s, cy - 34 * s, cx + 10 * s, cy + 6 * s, false);
    c.ellipse(cx - 6 * s, cy - 42 * s, cx + 46 * s, cy + 4 * s, false);
    // Alpha stays set on the canvas, so it goes back to 1 here; otherwise whatever is drawn next
    // would be see-through too.
    c.set_alpha(1);
}

// The trunk goes first, so the lowest tier covers its upper end.
void pine(Canvas& c, double x, double ground, double h, Colour leaf, Colour trunk) {
    c.set_colour(trunk);
    c.rectangle(x - h * 0.05, ground - h * 0.25, x + h * 0.05, ground, false);
    c.set_colour(leaf);
    for (int i = 0; i < 3; ++i) {
        // The tiers overlap as they widen downwards. For h 100 they span heights 100 to 56, 78 to
        // 38 and 56 to 20 above the ground, with half widths of 18, 25 and 32.
        const double top = ground - h + i * h * 0.22, base = ground - h * 0.2 - (2 - i) * h * 0.18;
        const double half = h * (0.18 + i * 0.07);
        c.triangle(x, top, x - half, base, x + half, base, false);
    }
}

void round_tree(Canvas& c, double x, double ground, double h, Colour leaf, Colour light, Colour trunk) {
    c.set_colour(trunk);
    c.rectangle(x - h * 0.06, ground - h * 0.45, x + h * 0.06, ground, false);
    // The crown covers the top of the trunk. The highest circle ends at 0.62 + 0.32 = 0.94 of h,
    // so the tree is slightly lower than the height asked for.
    c.circle_colour(x, ground - h * 0.62, h * 0.32, light, leaf, false);
    c.circle_colour(x - h * 0.2, ground - h * 0.5, h * 0.22, light, leaf, false);
    c.circle_colour(x + h * 0.2, ground - h * 0.52, h * 0.22, light, leaf, false);
}

// The stem is 2r wide. Each arm is an upright piece plus a bar that ends inside the stem, so no
// gap shows, and the right arm sits higher than the left one.
void cactus(Canvas& c, double x, double ground, double h, Colour col) {
    c.set_colour(col);
    const double r = h * 0.1;
    c.round_rect(x - r, ground - h, x + r, ground, r, false);
    c.round_rect(x - r * 3.2, ground - h * 0.7, x - r * 1.6, ground - h * 0.35, r * 0.8, false);
    c.rectangle(x - r * 3.2, ground - h * 0.45, x - r * 0.5, ground - h * 0.35, false);
    c.round_rect(x + r * 1.6, ground - h * 0.85, x + r * 3.2, ground - h * 0.5, r * 0.8, false);
    c.rectangle(x + r * 0.5, ground - h * 0.6, x + r * 3.2, ground - h * 0.5, false);
}

void stars(Canvas& c, double w, double h, int n, int salt) {
    c.set_colour(colour::white);
    for (int i = 0; i < n; ++i) {
        // The position, brightness and size of a star come from four salts in a row, starting at
        // the given one, so they vary independently. The 6 px margin at the sides keeps stars from
        // being cut where the picture repeats.
        const double sx = 6 + hash01(i, salt) * (w - 12), sy = 6 + hash01(i, salt + 1) * h;
        c.set_alpha(0.4 + 0.6 * hash01(i, salt + 2));
        // About 85 in 100 stars are small; the rest have a radius of 2.2.
        c.circle(sx, sy, hash01(i, salt + 3) < 0.85 ? 1.2 : 2.2, false);
    }
    c.set_alpha(1);
}

// The nine back-layer pictures, each a sky, far and near ranges and a few features.
enum class Feature { meadow, forest, desert, snow, night, autumn, volcano, sea, crystal };

// One picture's recipe. The asset number becomes part of the sprite's name, so it has to match an
// entry of kStageBackgrounds; the feature selects the branch in draw_back.
struct BackTheme {
    int asset;
    Feature feature;
    Colour sky_top, sky_bottom, far, mid, near;
};

// Pictures are found by name, so the order of these rows does not matter to the stage, though it
// follows kStageBackgrounds.
const BackTheme kThemes[] = {
    {31, Feature::meadow, make_colour_rgb(92, 170, 240), make_colour_rgb(196, 232, 255), make_colour_rgb(150, 180, 215),
     make_colour_rgb(120, 190, 110), make_colour_rgb(80, 160, 80)},
    {0, Feature::forest, make_colour_rgb(120, 190, 235), make_colour_rgb(210, 238, 250), make_colour_rgb(110, 160, 140),
     make_colour_rgb(60, 130, 80), make_colour_rgb(40, 100, 60)},
    {32, Feature::desert, make_colour_rgb(250, 150, 80), make_colour_rgb(255, 220, 150), make_colour_rgb(205, 140, 100),
     make_colour_rgb(225, 170, 100), make_colour_rgb(200, 140, 80)},
    {33, Feature::snow, make_colour_rgb(150, 190, 230), make_colour_rgb(230, 240, 250), make_colour_rgb(150, 165, 195),
     make_colour_rgb(200, 215, 235), make_colour_rgb(235, 242, 250)},
    {34, Feature::night, make_colour_rgb(14, 20, 56), make_colour_rgb(56, 60, 120), make_colour_rgb(58, 64, 112),
     make_colour_rgb(28, 56, 60), make_colour_rgb(20, 40, 44)},
    {35, Feature::autumn, make_colour_rgb(240, 180, 120), make_colour_rgb(255, 228, 180),
     make_colour_rgb(190, 130, 110), make_colour_rgb(200, 120, 60), make_colour_rgb(160, 90, 40)},
    {36, Feature::volcano, make_colour_rgb(70, 20, 20), make_colour_rgb(220, 90, 40), make_colour_rgb(60, 30, 30),
     make_colour_rgb(80, 40, 36), make_colour_rgb(50, 28, 26)},
    {1, Feature::sea, make_colour_rgb(80, 170, 240), make_colour_rgb(200, 235, 255), make_colour_rgb(120, 170, 200),
     make_colour_rgb(40, 120, 190), make_colour_rgb(230, 210, 150)},
    {2, Feature::crystal, make_colour_rgb(40, 20, 70), make_colour_rgb(110, 60, 140), make_colour_rgb(70, 40, 100),
     make_colour_rgb(56, 34, 84), make_colour_rgb(40, 26, 64)},
};

void draw_back(Canvas& c, const BackTheme& t, double w, double h) {
    if (c.is_null()) return;  // pure decoration
    c.rectangle_colour(0, 0, w, h, t.sky_top, t.sky_top, t.sky_bottom, t.sky_bottom, false);
    // The ranges are placed relative to this y, and a larger offset lies lower on the picture.
    // Painting goes from far to near, so each nearer range hides the foot of those behind it;
    // moving a call changes what covers what.
    const double horizon = 470;
    switch (t.feature) {
        case Feature::meadow:
            c.set_colour(make_colour_rgb(255, 240, 150));
            c.circle(1000, 120, 54, false);
            c.set_colour(make_colour_rgb(255, 250, 210));
            c.circle(1000, 120, 44, false);
            cloud(c, 220, 130, 1.2, colour::white, 0.9);
            cloud(c, 640, 90, 0.9, colour::white, 0.85);
            cloud(c, 840, 200, 0.7, colour::white, 0.8);
            silhouette(c, w, h, t.far, horizon - 40, {{110, 2, 0.1, true}, {40, 5, 0.3, true}});
            silhouette(c, w, h, t.mid, horizon + 20, {{40, 3, 0.2, false}, {15, 7, 0.5, false}});
            silhouette(c, w, h, t.near, horizon + 70, {{25, 2, 0.6, false}, {10, 9, 0.1, false}});
            // The trees ask for the outline of the near range at their own x, and the 6 px sink
            // their trunks into it. The base and waves repeat those of the silhouette call above,
            // so a change to one needs the same change in the other, or the trees float or sink.
            for (int i = 0; i < 6; ++i) {
                const double tx = 100 + i * 210 + hash01(i, 7) * 60;
                round_tree(c, tx, profile(tx, w, horizon + 70, {{25, 2, 0.6, false}, {10, 9, 0.1, false}}) + 6,
                           70 + hash01(i, 8) * 30, make_colour_rgb(50, 130, 60), make_colour_rgb(100, 180, 90),
                           make_colour_rgb(110, 80, 50));
            }
            break;
        case Feature::forest: {
            silhouette(c, w, h, t.far, horizon - 60, {{60, 3, 0.0, true}, {30, 8, 0.4, true}});
            for (int i = 0; i < 22; ++i) {
                // An even step of 58 px with up to 20 px of random shift keeps the row filled
                // without looking regular. The last pine stands below x 1268, inside a 1280 px
                // picture.
                const double tx = 30 + i * 58 + hash01(i, 3) * 20;
                pine(c, tx, horizon + 10, 150 + hash01(i, 4) * 60, make_colour_rgb(70, 130, 100),
                     make_colour_rgb(80, 70, 60));
            }
            silhouette(c, w, h, t.mid, horizon + 30, {{12, 4, 0.2, false}});
            for (int i = 0; i < 14; ++i) {
                const double tx = 45 + i * 90 + hash01(i, 5) * 30;
                pine(c, tx, horizon + 110, 190 + hash01(i, 6) * 70, t.near, make_colour_rgb(70, 50, 30));
            }
            // Painted after the front pines on purpose: its edge runs between y 562 and 578, while
            // their trunks end at 580, so the ground hides their feet.
            silhouette(c, w, h, t.near, horizon + 100, {{8, 5, 0.0, false}});
            break;
        }
        case Feature::desert:
            c.set_colour(make_colour_rgb(255, 245, 200));
            c.circle(300, 170, 70, false);
            silhouette(c, w, h, t.far, horizon - 20, {{70, 2, 0.3, true}});
            // A mesa on the left third.
            c.set_colour(t.far);
            // The two triangles add slopes to the sides, widening the block from 210 px at the top
            // to 290 px at the foot.
            c.rectangle(120, horizon - 130, 330, horizon + 10, false);
            c.triangle(120, horizon - 130, 80, horizon + 10, 120, horizon + 10, false);
            c.triangle(330, horizon - 130, 370, horizon + 10, 330, horizon + 10, false);
            silhouette(c, w, h, t.mid, horizon + 40, {{30, 2, 0.7, false}, {12, 5, 0.2, false}});
            silhouette(c, w, h, t.near, horizon + 90, {{20, 3, 0.1, false}});
            // Painted after the near dunes, so the cacti stand in front of them instead of being
            // buried.
            for (int i = 0; i < 5; ++i)
                cactus(c, 150 + i * 240 + hash01(i, 9) * 60, horizon + 80 + hash01(i, 10) * 20, 70 + hash01(i, 11) * 40,
                       make_colour_rgb(70, 140, 70));
            break;
        case Feature::snow: {
            cloud(c, 300, 120, 1.1, colour::white, 0.8);
            cloud(c, 900, 90, 1.3, colour::white, 0.75);
            // Kept in a variable because the range and its snow caps must use the same outline.
            // The list's elements live as long as the variable does, so the later calls may read
            // them.
            const std::initializer_list<Wave> far{{170, 3, 0.15, true}, {40, 7, 0.4, true}};
            silhouette(c, w, h, t.far, horizon - 10, far);
            c.set_colour(colour::white);
            for (int p = 0; p < 3; ++p) {
                // The x of each peak, solved from x / w * 3 + 0.15 = p + 0.5; on 1280 px the peaks
                // are near 149, 576 and 1003. The 3 and the 0.15 repeat the first wave above and
                // must change with it.
                const double px = ((p + 0.5 - 0.15) / 3.0) * w;
                const double d = 38;
                // All three corners are taken from the outline, so the cap's lower ends, 38 px to
                // each side, lie on the mountain's slopes.
                c.triangle(px - d, profile(px - d, w, horizon - 10, far), px, profile(px, w, horizon - 10, far),
                           px + d, profile(px + d, w, horizon - 10, far), false);
            }
            silhouette(c, w, h, t.mid, horizon + 40, {{50, 4, 0.3, true}, {10, 9, 0.1, false}});
            for (int i = 0; i < 10; ++i)
                pine(c, 60 + i * 125 + hash01(i, 12) * 40, horizon + 95, 90 + hash01(i, 13) * 40,
                     make_colour_rgb(60, 110, 100), make_colour_rgb(90, 70, 60));
            silhouette(c, w, h, t.near, horizon + 90, {{15, 3, 0.5, false}});
            c.set_colour(colour::white);
            for (int i = 0; i < 80; ++i) {
                c.set_alpha(0.7);
                // A flake's radius is at most 4 and its centre keeps 5 px from the sides, so none
                // is cut at the seam.
                c.circle(5 + hash01(i, 14) * (w - 10), 5 + hash01(i, 15) * (h - 200), 2 + hash01(i, 16) * 2, false);
            }
            c.set_alpha(1);
            break;
        }
        case Feature::night:
            // The stars come before the moon and the ranges, which cover those that fall behind
            // them.
            stars(c, w, horizon - 60, 160, 20);
            c.set_colour(make_colour_rgb(250, 245, 210));
            c.circle(980, 130, 50, false);
            // The fraction is the place of y 116 in the sky's gradient, about 0.16 for a height of
            // 720. It belongs to the centre of the circle below: if that circle moves up or down,
            // the fraction has to move with it, or the dark part of the moon shows as a disc.
            c.set_colour(merge_colour(t.sky_top, t.sky_bottom, 116 / h));
            c.circle(1004, 116, 44, false);  // the crescent's shadow, in the sky's colour there
            silhouette(c, w, h, t.far, horizon - 30, {{120, 2, 0.6, true}, {40, 6, 0.1, true}});
            silhouette(c, w, h, t.mid, horizon + 30, {{35, 3, 0.4, false}});
            for (int i = 0; i < 9; ++i)
                pine(c, 70 + i * 140 + hash01(i, 21) * 50, horizon + 100, 110 + hash01(i, 22) * 50,
                     make_colour_rgb(16, 34, 36), make_colour_rgb(16, 26, 30));
            silhouette(c, w, h, t.near, horizon + 90, {{12, 4, 0.0, false}});
            break;
        case Feature::autumn:
            c.set_colour(make_colour_rgb(255, 220, 160));
            c.circle(900, 160, 60, false);
            cloud(c, 420, 110, 1.0, make_colour_rgb(255, 240, 225), 0.85);
            silhouette(c, w, h, t.far, horizon - 30, {{90, 2, 0.4, true}, {30, 5, 0.2, true}});
            silhouette(c, w, h, t.mid, horizon + 30, {{30, 3, 0.1, false}});
            for (int i = 0; i < 9; ++i) {
                const double tx = 80 + i * 140 + hash01(i, 23) * 40;
                // Decided once per tree, so that its leaf and light colours belong together;
                // roughly half the trees turn out red and the others yellow.
                const bool red = hash01(i, 24) < 0.5;
                round_tree(c, tx, horizon + 105, 100 + hash01(i, 25) * 40,
                           red ? make_colour_rgb(200, 70, 40) : make_colour_rgb(230, 150, 40),
                           red ? make_colour_rgb(240, 120, 70) : make_colour_rgb(250, 200, 90),
                           make_colour_rgb(100, 60, 40));
            }
            // This ground comes after the trees and covers the ends of their trunks: its edge lies
            // between y 555 and 575, and the trunks end at 575.
            silhouette(c, w, h, t.near, horizon + 95, {{10, 5, 0.3, false}});
            break;
        case Feature::volcano: {
            for (int i = 0; i < 4; ++i)
                cloud(c, 150 + i * 320, 80 + hash01(i, 26) * 60, 1.3, make_colour_rgb(60, 40, 40), 0.7);
            silhouette(c, w, h, t.far, horizon, {{60, 3, 0.2, true}});
            // The volcano, its glowing crater and lava runs.
            c.set_colour(t.mid);
            // A cone with its tip at y 170 and a foot 620 px wide at y 530. It follows the far
            // range and comes before the near one, so it stands between them.
            c.triangle(640, 170, 330, horizon + 60, 950, horizon + 60, false);
            c.set_colour(make_colour_rgb(255, 120, 30));
            c.triangle(600, 185, 680, 185, 640, 230, false);
            c.line(640, 200, 600, 330, 6);
            c.line(640, 200, 700, 360, 5);
            c.set_colour(make_colour_rgb(255, 200, 60));
            // The glow is a see-through ellipse over the finished crater, so the lava still shows
            // beneath it. Alpha must be back at 1 before the near range, which has to be solid.
            c.set_alpha(0.6);
            c.ellipse(590, 160, 690, 200, false);
            c.set_alpha(1);
            silhouette(c, w, h, t.near, horizon + 80, {{20, 3, 0.0, false}, {8, 8, 0.3, true}});
            break;
        }
        case Feature::sea: {
            cloud(c, 260, 120, 1.1, colour::white, 0.9);
            cloud(c, 980, 160, 0.8, colour::white, 0.85);
            const double sea_top = 380;
            c.rectangle_colour(0, sea_top, w, h, make_colour_rgb(60, 140, 210), make_colour_rgb(60, 140, 210),
                               make_colour_rgb(30, 90, 170), make_colour_rgb(30, 90, 170), false);
            // An island on the horizon.
            c.set_colour(t.far);
            // The ellipse reaches 14 px below the waterline and is painted over the sea, so the
            // island sits in the water instead of touching it at a single point.
            c.ellipse(760, sea_top - 30, 980, sea_top + 14, false);
            c.set_colour(colour::white);
            c.set_alpha(0.5);
            for (int i = 0; i < 30; ++i) {
                // A glint starts no farther right than w - 60 and is at most 60 px long, so none
                // runs over the picture's edge. Their y stays between 400 and 520.
                const double wx = 20 + hash01(i, 27) * (w - 80), wy = sea_top + 20 + hash01(i, 28) * 120;
                c.line(wx, wy, wx + 30 + hash01(i, 29) * 30, wy, 2);
            }
            c.set_alpha(1);
            silhouette(c, w, h, t.near, horizon + 60, {{15, 2, 0.3, false}, {6, 7, 0.2, false}});
            break;
        }
        case Feature::crystal: {
            // A cave: a ceiling with stalactites, glowing crystals on the rock.
            silhouette(c, w, h, t.far, horizon - 20, {{80, 3, 0.2, true}, {30, 9, 0.1, true}});
            c.set_colour(make_colour_rgb(24, 14, 40));
            c.rectangle(0, 0, w, 46, false);
            for (int i = 0; i < 26; ++i) {
                // With a step of 49 px and a width of 40 px, the 26th stalactite ends at x 1269,
                // inside the picture. Their tops start at y 45, one pixel inside the ceiling, so
                // no line of background shows between.
                const double sx = 4 + i * 49;
                c.triangle(sx, 45, sx + 40, 45, sx + 20, 100 + hash01(i, 30) * 90, false);
            }
            silhouette(c, w, h, t.mid, horizon + 50, {{30, 4, 0.5, true}});
            for (int i = 0; i < 8; ++i) {
                const double cx = 90 + i * 150 + hash01(i, 31) * 40, cy = horizon + 70;
                const double ch = 50 + hash01(i, 32) * 50;
                c.set_colour(make_colour_rgb(200, 140, 255));
                // The faint halo goes first and lies behind the crystal; the crystal itself needs
                // full alpha again.
                c.set_alpha(0.15);
                c.ellipse(cx - ch * 0.6, cy - ch * 0.9, cx + ch * 0.6, cy + ch * 0.1, false);
                c.set_alpha(1);
                c.set_colour(make_colour_rgb(170, 100, 240));
                c.triangle(cx - 14, cy, cx + 14, cy, cx, cy - ch, false);
                c.set_colour(make_colour_rgb(230, 200, 255));
                // A narrower, lighter triangle inside the first gives the crystal a lit face. The
                // one after it is a small side crystal, 55% as high.
                c.triangle(cx - 4, cy, cx + 6, cy, cx, cy - ch * 0.9, false);
                c.set_colour(make_colour_rgb(140, 80, 220));
                c.triangle(cx + 10, cy, cx + 30, cy, cx + 22, cy - ch * 0.55, false);
            }
            silhouette(c, w, h, t.near, horizon + 95, {{10, 6, 0.0, true}});
            break;
        }
    }
}

// The ground strip: a grass edge at y 40 of the picture, then layered soil with pebbles.
void draw_ground_strip(Canvas& c, int, double w, double h) {
    if (c.is_null()) return;
    // Must agree with the offset of 40 in add_stage_world, which lifts the layer by that much so
    // that this line of the picture falls on kGroundTop.
    const double line = 40;
    c.rectangle_colour(0, line + 24, w, h, make_colour_rgb(150, 98, 56), make_colour_rgb(150, 98, 56),
                       make_colour_rgb(98, 62, 36), make_colour_rgb(98, 62, 36), false);
    // Soil layers.
    for (int band = 0; band < 3; ++band) {
        // The bands start at y 90, 120 and 150. Each is filled only down to 6 px below its base,
        // and with waves of 4 px it comes out as a thin stripe, 2 to 10 px thick. The wave counts
        // 4, 6 and 8 are whole, so the stripes join when the strip repeats.
        const double base = line + 50 + band * 30;
        silhouette(c, w, base + 6, band % 2 ? make_colour_rgb(130, 84, 48) : make_colour_rgb(118, 76, 44), base,
                   {{4, 4 + band * 2, 0.1 * band, false}});
    }
    for (int i = 0; i < 26; ++i) {
        // The margins fit the largest pebble: its half width is below 12.6 px against 14 px at the
        // sides, and its radius below 9 against 10 px at the bottom, so no pebble is cut off.
        const double px = 14 + hash01(i, 40) * (w - 28), py = line + 40 + hash01(i, 41) * (h - line - 50);
        const double r = 3 + hash01(i, 42) * 6;
        c.set_colour(hash01(i, 43) < 0.5 ? make_colour_rgb(170, 150, 130) : make_colour_rgb(120, 100, 90));
        c.ellipse(px - r * 1.4, py - r, px + r * 1.4, py + r, false);
    }
    // Grass band with a dark lip and blades standing above the line.
    c.rectangle_colour(0, line, w, line + 26, make_colour_rgb(110, 200, 80), make_colour_rgb(110, 200, 80),
                       make_colour_rgb(60, 150, 50), make_colour_rgb(60, 150, 50), false);
    c.set_colour(make_colour_rgb(50, 120, 40));
    c.rectangle(0, line + 24, w, line + 28, false);
    for (int i = 0; i < 40; ++i) {
        // On a strip 640 px wide the blades stand 15.7 px apart, each shifted by up to 8 px. The
        // last one stays clear of the right edge.
        const double bx = 6 + i * (w - 12) / 40.0 + hash01(i, 44) * 8;
        const double bh = 6 + hash01(i, 45) * 12;
        c.set_colour(hash01(i, 46) < 0.5 ? make_colour_rgb(90, 180, 70) : make_colour_rgb(130, 210, 90));
        // Rooted 2 px inside the band, so no gap shows under a blade; its tip leans at most 4 px
        // to either side.
        c.triangle(bx - 4, line + 2, bx + 4, line + 2, bx + (hash01(i, 47) - 0.5) * 8, line - bh, false);
    }
    // Tufts hanging over the soil.
    c.set_colour(make_colour_rgb(60, 150, 50));
    for (int i = 0; i < 16; ++i) {
        const double tx = 20 + i * (w - 40) / 16.0 + hash01(i, 48) * 10;
        // Starts within the dark lip and ends 36 to 44 px below the grass line, so the band's
        // lower edge does not look ruled.
        c.triangle(tx - 8, line + 26, tx + 8, line + 26, tx, line + 36 + hash01(i, 49) * 8, false);
    }
}

// ---- scenery tiles: each stands on the ground line, 77 px below its top.

constexpr double kTileLine = 77;

// Here and in the other tile pictures, positions across are mostly shares of the width, while
// heights are fixed pixels measured from the ground line g. A wider picture is therefore stretched
// sideways only.
void tile_bush(Canvas& c, int, double w, double) {
    const double g = kTileLine;
    const Colour dark = make_colour_rgb(40, 120, 50), light = make_colour_rgb(110, 200, 90);
    c.circle_colour(w * 0.3, g - 26, 28, light, dark, false);
    c.circle_colour(w * 0.7, g - 24, 26, light, dark, false);
    // The middle ball is painted last and stands in front of the other two. Its top is 72 px above
    // the ground line, which is y 5 of the picture.
    c.circle_colour(w * 0.5, g - 40, 32, light, dark, false);
    c.set_colour(make_colour_rgb(230, 60, 70));
    // Six berries spread over the middle half of the width, each at its own height between 30 and
    // 56 px above the ground line.
    for (int i = 0; i < 6; ++i) c.circle(w * (0.25 + 0.1 * i), g - 30 - hash01(i, 50) * 26, 3.5, false);
}

void tile_rock(Canvas& c, int, double w, double) {
    const double g = kTileLine;
    c.set_colour(make_colour_rgb(60, 60, 70));
    // The shadow is faint and goes under the stone, so it is painted first, and alpha is restored
    // before the solid parts.
    c.set_alpha(0.3);
    c.ellipse(w * 0.08, g - 6, w * 0.92, g + 10, false);
    c.set_alpha(1);
    c.ellipse_colour(w * 0.1, g - 56, w * 0.85, g + 6, make_colour_rgb(190, 190, 200), make_colour_rgb(110, 110, 125),
                     false);
    c.ellipse_colour(w * 0.55, g - 34, w * 0.95, g + 6, make_colour_rgb(170, 170, 180), make_colour_rgb(100, 100, 115),
                     false);
    c.set_colour(make_colour_rgb(90, 90, 105));
    c.line(w * 0.35, g - 40, w * 0.45, g - 22, 2);
    c.line(w * 0.45, g - 22, w * 0.42, g - 8, 2);
    c.set_colour(make_colour_rgb(90, 170, 80));
    c.ellipse(w * 0.2, g - 52, w * 0.45, g - 42, false);  // moss
}

void tile_sign(Canvas& c, int, double w, double) {
    const double g = kTileLine;
    const Colour wood = make_colour_rgb(170, 112, 58), dark = make_colour_rgb(100, 62, 30);
    c.set_colour(dark);
    c.rectangle(w * 0.45, g - 70, w * 0.55, g + 4, false);
    c.set_colour(wood);
    c.rectangle(w * 0.12, g - 72, w * 0.74, g - 46, false);
    // The arrow head is centred at g - 59, the middle height of the board, as are the line and the
    // small arrow on it; the four have to move together.
    c.triangle(w * 0.74, g - 78, w * 0.74, g - 40, w * 0.92, g - 59, false);
    c.set_colour(dark);
    // The last argument asks for an outline, which frames the board painted just above.
    c.rectangle(w * 0.12, g - 72, w * 0.74, g - 46, true);
    c.line(w * 0.2, g - 59, w * 0.66, g - 59, 3);
    c.triangle(w * 0.66, g - 65, w * 0.66, g - 53, w * 0.74, g - 59, false);
}

void tile_flowers(Canvas& c, int, double w, double) {
    const double g = kTileLine;
    const Colour petals[] = {make_colour_rgb(240, 70, 90), make_colour_rgb(250, 210, 60),
                             make_colour_rgb(240, 130, 200), make_colour_rgb(255, 255, 255)};
    for (int i = 0; i < 7; ++i) {
        const double fx = w * (0.1 + 0.12 * i) + hash01(i, 51) * 6, fh = 22 + hash01(i, 52) * 26;
        c.set_colour(make_colour_rgb(60, 150, 50));
        c.line(fx, g, fx, g - fh, 2);
        c.triangle(fx, g - fh * 0.4, fx + 9, g - fh * 0.55, fx + 2, g - fh * 0.3, false);
        // Seven flowers share four colours in turn, so the fifth repeats the first.
        c.set_colour(petals[i % 4]);
        // Five petals 72 degrees apart make a full turn, 5 px from the centre. The yellow middle
        // is painted afterwards and covers the place where they meet.
        for (int p = 0; p < 5; ++p)
            c.circle(fx + lengthdir_x(5, p * 72), g - fh + lengthdir_y(5, p * 72), 4, false);
        c.set_colour(make_colour_rgb(250, 180, 40));
        c.circle(fx, g - fh, 3, false);
    }
}

void tile_stump(Canvas& c, int, double w, double) {
    const double g = kTileLine;
    const Colour bark = make_colour_rgb(120, 78, 42), dark = make_colour_rgb(80, 50, 26),
                 ring = make_colour_rgb(220, 180, 120);
    c.set_colour(bark);
    c.rectangle(w * 0.22, g - 40, w * 0.78, g, false);
    c.triangle(w * 0.22, g, w * 0.08, g + 2, w * 0.22, g - 14, false);
    c.triangle(w * 0.78, g, w * 0.92, g + 2, w * 0.78, g - 14, false);
    c.set_colour(dark);
    for (int i = 0; i < 4; ++i) c.line(w * (0.3 + 0.13 * i), g - 36, w * (0.3 + 0.13 * i), g - 4, 2);
    // The cut face is centred on the top edge of the bark, at g - 40, and painted after the bark
    // lines, so it hides their upper ends. The two rings share its centre.
    c.ellipse_colour(w * 0.22, g - 50, w * 0.78, g - 30, ring, make_colour_rgb(170, 120, 70), false);
    c.set_colour(make_colour_rgb(150, 100, 60));
    c.ellipse(w * 0.36, g - 45, w * 0.64, g - 35, true);
    c.ellipse(w * 0.46, g - 42, w * 0.54, g - 38, true);
}

void tile_mushrooms(Canvas& c, int, double w, double) {
    const double g = kTileLine;
    // x is a share of the picture's width, h the height of the stalk and r the size of the cap,
    // both in pixels. The cap and its spots scale with r, so a further mushroom needs just one
    // more row.
    const struct {
        double x, h, r;
    } caps[] = {{0.3, 34, 22}, {0.62, 24, 16}, {0.8, 16, 11}};
    for (const auto& m : caps) {
        const double mx = w * m.x;
        c.set_colour(make_colour_rgb(245, 235, 215));
        c.round_rect(mx - m.r * 0.35, g - m.h, mx + m.r * 0.35, g, 3, false);
        c.set_colour(make_colour_rgb(220, 40, 40));
        // Painted after the stalk and reaching 0.35 r below its top, so the cap overlaps it and no
        // joint shows.
        c.ellipse(mx - m.r, g - m.h - m.r * 0.8, mx + m.r, g - m.h + m.r * 0.35, false);
        c.set_colour(colour::white);
        c.circle(mx - m.r * 0.45, g - m.h - m.r * 0.25, m.r * 0.18, false);
        c.circle(mx + m.r * 0.35, g - m.h - m.r * 0.45, m.r * 0.15, false);
        c.circle(mx + m.r * 0.05, g - m.h - m.r * 0.05, m.r * 0.12, false);
    }
}

void tile_fence(Canvas& c, int, double w, double) {
    const double g = kTileLine;
    const Colour wood = make_colour_rgb(200, 150, 90), dark = make_colour_rgb(120, 80, 40);
    c.set_colour(wood);
    c.rectangle(w * 0.04, g - 48, w * 0.96, g - 40, false);
    c.rectangle(w * 0.04, g - 24, w * 0.96, g - 16, false);
    // The posts come after the two rails and so stand in front of them. The last is at 0.92 of the
    // width: x 175 of 190, with its 7 px half width still inside the picture.
    for (int i = 0; i < 5; ++i) {
        const double px = w * (0.08 + 0.21 * i);
        c.set_colour(wood);
        c.rectangle(px - 7, g - 58, px + 7, g + 2, false);
        c.triangle(px - 7, g - 58, px + 7, g - 58, px, g - 68, false);
        c.set_colour(dark);
        c.rectangle(px - 7, g - 58, px + 7, g + 2, true);
    }
}

void tile_grass(Canvas& c, int, double w, double) {
    const double g = kTileLine;
    for (int i = 0; i < 14; ++i) {
        // Fourteen blades from 0.12 to about 0.84 of the width, 30 to 70 px high. Their tips lean
        // up to 15 px to either side, for which the free margins leave room.
        const double bx = w * (0.12 + 0.055 * i), bh = 30 + hash01(i, 53) * 40;
        c.set_colour(hash01(i, 54) < 0.5 ? make_colour_rgb(70, 160, 60) : make_colour_rgb(120, 200, 80));
        c.triangle(bx - 5, g + 2, bx + 5, g + 2, bx + (hash01(i, 55) - 0.5) * 30, g - bh, false);
    }
}

void tile_barrel(Canvas& c, int, double w, double) {
    const double g = kTileLine;
    const Colour wood = make_colour_rgb(160, 100, 50), dark = make_colour_rgb(90, 55, 25),
                 hoop = make_colour_rgb(90, 90, 100);
    c.round_rect_colour(w * 0.2, g - 64, w * 0.8, g, 14, make_colour_rgb(190, 130, 70), wood, false);
    c.set_colour(dark);
    // Starts at 1 and stops before 4 because steps 0 and 4 would be the barrel's own sides, at 0.2
    // and 0.8 of the width. The hoops are painted after these lines and cross over them.
    for (int i = 1; i < 4; ++i) c.line(w * (0.2 + 0.15 * i), g - 62, w * (0.2 + 0.15 * i), g - 2, 2);
    c.set_colour(hoop);
    c.rectangle(w * 0.2, g - 54, w * 0.8, g - 48, false);
    c.rectangle(w * 0.2, g - 16, w * 0.8, g - 10, false);
}

// ---- spikes

void draw_spike_row(Canvas& c, double w, double h, Colour light, Colour dark, Colour base, int n) {
    // The base is 10 px high and the teeth start at h - 8, 2 px inside it, so no gap opens between
    // them.
    c.set_colour(base);
    c.rectangle(0, h - 10, w, h, false);
    const double sw = w / n;
    for (int i = 0; i < n; ++i) {
        const double x0 = i * sw, tip = x0 + sw / 2;
        c.set_colour(dark);
        // The whole tooth is dark, and the light triangle that follows covers only its left half,
        // so the right half looks shaded. For a width of 64 and three teeth, each is about 21 px
        // wide.
        c.triangle(x0 + 1, h - 8, x0 + sw - 1, h - 8, tip, 2, false);
        c.set_colour(light);
        c.triangle(x0 + 3, h - 8, tip, h - 8, tip, 4, false);
    }
}

void spike01(Canvas& c, int, double w, double h) {
    draw_spike_row(c, w, h, make_colour_rgb(235, 235, 245), make_colour_rgb(140, 140, 155), make_colour_rgb(80, 80, 90),
                   3);
    c.set_colour(make_colour_rgb(200, 30, 30));
    // Covers only the upper 3 px of the base, so it has to follow the row.
    c.rectangle(0, h - 10, w, h - 7, false);
}

void spike02(Canvas& c, int, double w, double h) {
    // Sharpened stakes in a wooden base.
    draw_spike_row(c, w, h, make_colour_rgb(220, 180, 120), make_colour_rgb(150, 100, 60), make_colour_rgb(100, 64, 30),
                   4);
    c.set_colour(make_colour_rgb(240, 240, 240));
    for (int i = 0; i < 4; ++i) {
        // The middle of each stake, which repeats the spacing inside draw_spike_row. The 4 here
        // and in the loop must equal the count passed above, or the pale points miss the stakes.
        const double tip = (i + 0.5) * w / 4;
        c.triangle(tip - 3, 14, tip + 3, 14, tip, 4, false);
    }
}

// A stone block with an hourglass.
void block_time(Canvas& c, int, double w, double h) {
    c.round_rect_colour(0, 0, w, h, 6, make_colour_rgb(170, 170, 180), make_colour_rgb(110, 110, 125), false);
    c.set_colour(make_colour_rgb(80, 80, 90));
    c.round_rect(0, 0, w, h, 6, true);
    c.set_colour(make_colour_rgb(140, 100, 60));
    c.rectangle(w * 0.28, h * 0.16, w * 0.72, h * 0.22, false);
    c.rectangle(w * 0.28, h * 0.78, w * 0.72, h * 0.84, false);
    c.set_colour(make_colour_rgb(200, 230, 255));
    // The two halves of the glass are triangles that meet at the centre of the block.
    c.triangle(w * 0.32, h * 0.22, w * 0.68, h * 0.22, w * 0.5, h * 0.5, false);
    c.triangle(w * 0.32, h * 0.78, w * 0.68, h * 0.78, w * 0.5, h * 0.5, false);
    c.set_colour(make_colour_rgb(240, 200, 90));
    // The sand comes after the glass and stays inside it. The upper part starts below the top of
    // the glass and the lower one is a heap on its floor, so the glass looks partly run through.
    c.triangle(w * 0.4, h * 0.3, w * 0.6, h * 0.3, w * 0.5, h * 0.48, false);
    c.triangle(w * 0.36, h * 0.78, w * 0.64, h * 0.78, w * 0.5, h * 0.62, false);
}

const SpriteEntry s_block_time{Sprite{"spr_block_time", 64, 64, 0, 0, 1, {}, block_time}};
// Half as wide as the back pictures; the ground layer is tiled sideways, so copies of this strip
// fill the screen.
const SpriteEntry s_ground{Sprite{kGroundLayerSprite, 640, 160, 0, 0, 1, {}, draw_ground_strip}};

// With the origin at y 60, a tile created at kTileY 583 has its top at 523 and its ground line at
// 523 + 77 = 600. Changing the origin, kTileLine or kTileY alone would lift the tiles off the
// ground or sink them.
const SpriteEntry s_tiles[] = {
    SpriteEntry{Sprite{"spr_tile01", 150, 140, 0, 60, 1, {}, tile_bush}},
    SpriteEntry{Sprite{"spr_tile02", 130, 140, 0, 60, 1, {}, tile_rock}},
    SpriteEntry{Sprite{"spr_tile03", 110, 140, 0, 60, 1, {}, tile_sign}},
    SpriteEntry{Sprite{"spr_tile04", 150, 140, 0, 60, 1, {}, tile_flowers}},
    SpriteEntry{Sprite{"spr_tile05", 110, 140, 0, 60, 1, {}, tile_stump}},
    SpriteEntry{Sprite{"spr_tile06", 110, 140, 0, 60, 1, {}, tile_mushrooms}},
    SpriteEntry{Sprite{"spr_tile07", 190, 140, 0, 60, 1, {}, tile_fence}},
    SpriteEntry{Sprite{"spr_tile08", 110, 140, 0, 60, 1, {}, tile_grass}},
    SpriteEntry{Sprite{"spr_tile09", 90, 140, 0, 60, 1, {}, tile_barrel}},
};

// The collision box is smaller than the 64 by 50 picture: 4 px are left off at each side and 8 px
// above, so brushing the very tips does not count as a touch.
const SpriteEntry s_spike01{Sprite{"spr_spike01", 64, 50, 0, 0, 1, BBox{4, 8, 60, 50}, spike01}};
const SpriteEntry s_spike02{Sprite{"spr_spike02", 64, 50, 0, 0, 1, BBox{4, 8, 60, 50}, spike02}};

// The back pictures register one entry per theme.
const bool kBacksRegistered = [] {
    // The drawing functions keep a reference to the table row, not a copy. That works because
    // kThemes lives until the program ends and is iterated by reference; with a copied loop
    // variable they would point at something already gone. The table stands earlier in the same
    // source, so it is filled before this runs.
    for (const BackTheme& t : kThemes)
        sprite_register(Sprite{stage_background_name(t.asset), 1280, 720, 0, 0, 1, {},
                               [&t](Canvas& c, int, double w, double h) { draw_back(c, t, w, h); }});
    // The value itself says nothing; the constant exists so that the registration runs while
    // static objects are being set up.
    return true;
}();

}  // namespace

}  // namespace zembo
