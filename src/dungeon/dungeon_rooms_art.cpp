// The dungeon rooms' art, drawn in code: each dungeon's parallax layers from the sky
// (layer 0) to the ground in front, the light and mist pieces behind the fighters, the
// AGAIN / EXIT button, the skill-slot backdrop, the HUD plate and the potion.
#include <array>
#include <cmath>
#include <cstdint>

#include "core/resource_bar.h"
#include "dungeon/dungeon_rooms.h"
#include "engine/gml.h"
#include "engine/sprite.h"
#include "world/ground_blocks.h"

namespace zembo {

namespace {

// The layer painters use these absolute sizes and ignore the width and height passed to them, so
// the 1280 and 720 given at registration below must stay equal to kW and kH.
constexpr double kW = 1280, kH = 720;
// Each room's front layers fill from this line down, hiding whatever the layers behind them leave
// below it.
constexpr double kTop = kGroundTop;  // the ground line in every layer picture

// A steady pseudo-random 0..1 for element i of a set, so the art is the same every frame.
double noise(int i, int set) {
    // The casts to unsigned make a negative i and the overflowing products wrap in a defined way,
    // so the result depends on i and set alone. Each use below has a set number of its own;
    // sharing one would tie two traits together, such as a tree's position and its height.
    std::uint32_t h = static_cast<std::uint32_t>(i) * 2654435761u ^ static_cast<std::uint32_t>(set) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    // The low 16 bits divided by 65535 give a range with both ends included, so callers must cope
    // with exactly 0 and exactly 1.
    return (h & 0xffff) / 65535.0;
}

void vgradient(Canvas& c, double y1, double y2, Colour top, Colour bottom) {
    c.rectangle_colour(0, y1, kW, y2, top, top, bottom, bottom, false);
}

// A row of rounded hills whose tops wave about `base` by `amp`.
void hills(Canvas& c, double base, double amp, int count, Colour col, int set, double bottom = kH) {
    c.set_colour(col);
    const double step = kW / count;
    // Runs one hill past each edge so the row has no gap at the sides. With count 5 the step is
    // 256 and the seven centres go from -128 to 1408.
    for (int i = -1; i <= count; ++i) {
        // The shift by 50 keeps the index positive for i = -1. A base of 360 with amp 90 puts the
        // tops between 270 and 360.
        const double cx = i * step + step / 2, top = base - amp * noise(i + 50, set);
        // The ellipse is centred on `bottom`, so only its upper half forms the hill. It is 1.7
        // steps wide and overlaps its neighbours. The lower half falls outside the picture when
        // bottom is kH; with a smaller bottom, a nearer layer has to cover it.
        c.ellipse(cx - step * 0.85, top, cx + step * 0.85, bottom + (bottom - top), false);
    }
    // Closes the notches left between neighbouring hills from `base` down.
    c.rectangle(0, base, kW, bottom, false);
}

// A pine: trunk and three stacked triangles.
void pine(Canvas& c, double x, double base, double h, Colour leaf, Colour trunk) {
    c.set_colour(trunk);
    c.rectangle(x - h * 0.04, base - h * 0.25, x + h * 0.04, base, false);
    c.set_colour(leaf);
    // Each tier starts 0.22 h lower and is wider than the one above. For h = 200 the tiers start
    // 200, 156 and 112 above the base and the lowest ends 36 above it, so the leaves hide the top
    // of the 50 high trunk.
    for (int k = 0; k < 3; ++k) {
        const double top = base - h + k * h * 0.22, w = h * (0.22 + 0.08 * k);
        c.triangle(x, top, x - w, top + h * 0.38, x + w, top + h * 0.38, false);
    }
}

// A broad-leaved tree: trunk and three overlapping crowns.
void round_tree(Canvas& c, double x, double base, double h, Colour leaf, Colour dark, Colour trunk) {
    c.set_colour(trunk);
    c.rectangle(x - h * 0.06, base - h * 0.55, x + h * 0.06, base, false);
    // The two darker side crowns come first so that the lighter middle one overlaps them and reads
    // as the nearest.
    c.set_colour(dark);
    c.circle(x - h * 0.18, base - h * 0.62, h * 0.24, false);
    c.circle(x + h * 0.2, base - h * 0.6, h * 0.22, false);
    c.set_colour(leaf);
    c.circle(x, base - h * 0.78, h * 0.26, false);
}

// ---------------------------------------------------------------- the forest

void forest0(Canvas& c, int, double, double) {  // dusky green sky with a pale moon
    vgradient(c, 0, kH, make_colour_rgb(36, 62, 70), make_colour_rgb(120, 170, 140));
    c.set_colour(make_colour_rgb(230, 240, 210));
    c.set_alpha(0.8);
    c.circle(980, 130, 46, false);
    // The alpha stays in force for later drawing, so every picture here that lowers it sets it
    // back to 1 before returning.
    c.set_alpha(1);
}
void forest1(Canvas& c, int, double, double) { hills(c, 360, 90, 5, make_colour_rgb(70, 110, 100), 1); }
void forest2(Canvas& c, int, double, double) {
    for (int i = 0; i < 22; ++i)
        pine(c, i * 60 + 20 * noise(i, 2), 470, 160 + 60 * noise(i, 3), make_colour_rgb(52, 92, 78),
             make_colour_rgb(40, 60, 50));
    // Same colour as the needles, so the row merges into one dark band. It starts at 465, five
    // above the pines' base of 470, and buries the trunks' feet.
    c.set_colour(make_colour_rgb(52, 92, 78));
    c.rectangle(0, 465, kW, kH, false);
}
void forest3(Canvas& c, int, double, double) {
    for (int i = 0; i < 14; ++i)
        pine(c, i * 95 + 30 * noise(i, 4), 540, 240 + 60 * noise(i, 5), make_colour_rgb(38, 80, 52),
             make_colour_rgb(50, 40, 30));
}
void forest4(Canvas& c, int, double, double) {
    // The base lies 4 below the ground line, where the path in forest6 covers it; without that the
    // trunks could seem to hover.
    for (int i = 0; i < 8; ++i)
        round_tree(c, i * 170 + 60 * noise(i, 6), kTop + 4, 300 + 80 * noise(i, 7), make_colour_rgb(48, 110, 50),
                   make_colour_rgb(30, 80, 40), make_colour_rgb(70, 48, 30));
}
void forest5(Canvas& c, int, double, double) {  // bushes along the ground
    c.set_colour(make_colour_rgb(34, 96, 40));
    for (int i = 0; i < 18; ++i) {
        const double x = i * 75 + 30 * noise(i, 8), r = 22 + 20 * noise(i, 9);
        // Both circles of a bush reach below the ground line; the path layer in front cuts them
        // off flat.
        c.circle(x, kTop - 4, r, false);
        c.circle(x + r, kTop, r * 0.8, false);
    }
}
void forest6(Canvas& c, int, double, double) {  // the path: dark loam with roots
    c.rectangle_colour(0, kTop, kW, kH, make_colour_rgb(92, 66, 40), make_colour_rgb(92, 66, 40),
                       make_colour_rgb(46, 32, 22), make_colour_rgb(46, 32, 22), false);
    c.set_colour(make_colour_rgb(60, 44, 28));
    for (int i = 0; i < 30; ++i) {
        // Roots start 20 to 110 below the ground line, and the far end rises or falls by at most
        // 4, which keeps them nearly level.
        const double x = noise(i, 10) * kW, y = kTop + 20 + noise(i, 11) * 90;
        c.line(x, y, x + 30 + 30 * noise(i, 12), y + 8 * (noise(i, 13) - 0.5), 3);
    }
}
void forest7(Canvas& c, int, double, double) {  // moss lip, grass blades and fireflies
    c.set_colour(make_colour_rgb(70, 140, 60));
    c.rectangle(0, kTop - 2, kW, kTop + 10, false);
    for (int i = 0; i < 90; ++i) {
        // The 90 blades stand about 14.2 apart, each moved right by up to 6. Their feet at kTop +
        // 4 lie inside the moss strip of the same colour, so no lower edge shows.
        const double x = i * kW / 90 + 6 * noise(i, 14), h = 8 + 14 * noise(i, 15);
        c.triangle(x - 3, kTop + 4, x + 3, kTop + 4, x + 2 * (noise(i, 16) - 0.5), kTop - h, false);
    }
    c.set_colour(make_colour_rgb(230, 255, 150));
    for (int i = 0; i < 16; ++i) {
        // Brightness comes from the fixed noise, so a firefly keeps its own strength from frame to
        // frame and does not flicker.
        c.set_alpha(0.5 + 0.5 * noise(i, 17));
        c.circle(noise(i, 18) * kW, 300 + noise(i, 19) * 260, 2 + 2 * noise(i, 20), false);
    }
    c.set_alpha(1);
}
void forest_light(Canvas& c, int, double, double) {  // slanting shafts of light
    c.set_colour(make_colour_rgb(240, 255, 210));
    for (int i = 0; i < 5; ++i) {
        c.set_alpha(0.07 + 0.05 * noise(i, 21));
        const double x = 120 + i * 260;
        // The two triangles share the edge from (x, 0) to (x + 260, kTop) and form one slanted
        // band 70 wide. They must meet without overlapping, or the faint alpha would add up to a
        // brighter strip.
        c.triangle(x, 0, x + 70, 0, x + 260, kTop, false);
        c.triangle(x, 0, x + 190, kTop, x + 260, kTop, false);
    }
    c.set_alpha(1);
}
void forest_mist(Canvas& c, int, double, double) {
    c.set_colour(colour::white);
    c.set_alpha(0.12);
    // The ellipses are 300 wide but only 180 apart, so at most two overlap. There the 0.12 builds
    // up to about 0.23, which gives the mist its uneven density.
    for (int i = 0; i < 8; ++i) c.ellipse(i * 180 - 80, 470, i * 180 + 220, 560, false);
    c.set_alpha(1);
}

// ---------------------------------------------------------------- the golem grave

void golem0(Canvas& c, int, double, double) {  // violet dusk over the grave
    vgradient(c, 0, kH, make_colour_rgb(34, 24, 56), make_colour_rgb(150, 90, 110));
    c.set_colour(make_colour_rgb(255, 220, 200));
    for (int i = 0; i < 40; ++i) {
        // Stars get an alpha of 0.3 to 0.9 and stay in the top 300 rows, above the brighter part
        // of the dusk.
        c.set_alpha(0.3 + 0.6 * noise(i, 30));
        c.circle(noise(i, 31) * kW, noise(i, 32) * 300, 1 + noise(i, 33) * 1.5, false);
    }
    c.set_alpha(1);
}
void golem1(Canvas& c, int, double, double) {  // jagged far cliffs
    c.set_colour(make_colour_rgb(70, 52, 88));
    // Starts at -1 because the cliff for i = 0 slopes up from x = -40 and would leave the left
    // edge open; i + 3 keeps the noise index positive.
    for (int i = -1; i < 12; ++i) {
        const double x = i * 120, top = 250 + 120 * noise(i + 3, 34);
        c.triangle(x - 40, kH, x + 60, top, x + 180, kH, false);
    }
}
void golem2(Canvas& c, int, double, double) {  // broken giants' statues far away
    c.set_colour(make_colour_rgb(92, 72, 100));
    for (int i = 0; i < 6; ++i) {
        const double x = 80 + i * 220 + 40 * noise(i, 35), base = 520, h = 150 + 70 * noise(i, 36);
        c.rectangle(x - 30, base - h, x + 30, base, false);
        // The head's radius is 30 but its centre is only 26 above the shoulders, so it sinks 4
        // into the body and no gap shows.
        c.circle(x, base - h - 26, 30, false);
        c.rectangle(x - 60, base - h + 10, x - 34, base - h * 0.45, false);
    }
    // Must follow the statues: in the same colour, and solid from 500 down, it buries their feet
    // at 520.
    hills(c, 500, 30, 6, make_colour_rgb(92, 72, 100), 37);
}
void golem3(Canvas& c, int, double, double) {  // leaning pillars and tombstones
    for (int i = 0; i < 10; ++i) {
        const double x = i * 135 + 50 * noise(i, 38);
        c.set_colour(make_colour_rgb(120, 110, 120));
        // The noise acts as a fixed coin toss for each i: below 0.5 gives a pillar 170 to 230
        // high, otherwise a tombstone with a cross. The same places get the same shapes in every
        // frame.
        if (noise(i, 39) < 0.5) {
            c.rectangle(x - 18, kTop - 170 - 60 * noise(i, 40), x + 18, kTop, false);
            c.set_colour(make_colour_rgb(96, 88, 98));
            c.rectangle(x - 26, kTop - 14, x + 26, kTop, false);
        } else {
            // Reaches 4 below the ground line so that golem4's earth hides the rounded lower
            // corners.
            c.round_rect(x - 26, kTop - 70, x + 26, kTop + 4, 22, false);
            c.set_colour(make_colour_rgb(80, 74, 84));
            c.line(x, kTop - 58, x, kTop - 24, 4);
            c.line(x - 12, kTop - 46, x + 12, kTop - 46, 4);
        }
    }
}
void golem4(Canvas& c, int, double, double) {  // packed grey earth with stones
    c.rectangle_colour(0, kTop, kW, kH, make_colour_rgb(104, 96, 100), make_colour_rgb(104, 96, 100),
                       make_colour_rgb(52, 46, 54), make_colour_rgb(52, 46, 54), false);
    c.set_colour(make_colour_rgb(140, 130, 136));
    c.rectangle(0, kTop, kW, kTop + 8, false);
    for (int i = 0; i < 34; ++i) {
        // The highest stone centre is at kTop + 24 and the largest radius is 11, so stones stay
        // clear of the 8 high lighter edge.
        const double x = noise(i, 41) * kW, y = kTop + 24 + noise(i, 42) * 90, r = 4 + 7 * noise(i, 43);
        c.set_colour(noise(i, 44) < 0.5 ? make_colour_rgb(130, 122, 128) : make_colour_rgb(76, 70, 78));
        c.ellipse(x - r * 1.5, y - r, x + r * 1.5, y + r, false);
    }
}
void golem5(Canvas& c, int, double, double) {  // glowing crystals at the front edge
    for (int i = 0; i < 12; ++i) {
        const double x = i * 110 + 50 * noise(i, 45), h = 20 + 30 * noise(i, 46);
        c.set_colour(make_colour_rgb(120, 220, 240));
        c.set_alpha(0.85);
        c.triangle(x - 8, kTop + 6, x + 8, kTop + 6, x, kTop + 6 - h, false);
        // A smaller crystal at 0.6 of the height leans against the first; their feet overlap by 4,
        // so the pair reads as one cluster.
        c.triangle(x + 4, kTop + 6, x + 16, kTop + 6, x + 12, kTop + 6 - h * 0.6, false);
    }
    c.set_alpha(1);
}
void golem_light(Canvas& c, int, double, double) {  // a cold glow along the ground
    // The glow fades by colour, not by alpha, and so relies on the alpha being 1 on entry.
    c.ellipse_colour(140, kTop - 160, 1140, kTop + 60, make_colour_rgb(120, 200, 230), make_colour_rgb(50, 40, 70),
                     false);
}

// ---------------------------------------------------------------- the coast

void coast0(Canvas& c, int, double, double) {  // bright sky, the sun, the sea's horizon
    vgradient(c, 0, 420, make_colour_rgb(70, 150, 230), make_colour_rgb(200, 230, 250));
    c.set_colour(make_colour_rgb(255, 244, 180));
    c.circle(260, 120, 54, false);
    // The sea begins exactly where the sky gradient ends, at 420; that row is the horizon the
    // other coast pictures are placed against.
    vgradient(c, 420, kH, make_colour_rgb(40, 120, 190), make_colour_rgb(20, 80, 150));
    c.set_colour(colour::white);
    for (int i = 0; i < 5; ++i) {
        // Clouds come after the sun so they can pass in front of it, and their lowest edge is at
        // 210, well above the horizon.
        const double x = 180 + i * 260 + 60 * noise(i, 50), y = 70 + 120 * noise(i, 51);
        c.ellipse(x - 70, y - 20, x + 70, y + 20, false);
        c.ellipse(x - 30, y - 38, x + 40, y + 10, false);
    }
}
void coast1(Canvas& c, int, double, double) {  // the waves and far sea cliffs
    c.set_colour(make_colour_rgb(110, 120, 110));
    // The cliffs' feet are at 430, 10 below the horizon, so no sky shows under them; the waves
    // start at 440 and never cross them.
    c.triangle(900, 430, 1020, 300, 1160, 430, false);
    c.triangle(1060, 430, 1150, 340, 1280, 430, false);
    c.set_colour(make_colour_rgb(220, 240, 255));
    for (int i = 0; i < 30; ++i) {
        const double x = noise(i, 52) * kW, y = 440 + noise(i, 53) * 120;
        c.line(x, y, x + 26, y, 2);
    }
}
// A palm's six fronds as offsets from its crown, worked out once: the layer draws every frame.
struct Frond {
    // The two outer corners of a frond's triangle; the third corner is the crown itself.
    double x0, y0, x1, y1;
};
// Stands above kRegistered because constants in one file are initialised from top to bottom, so
// the table is filled before a sprite that draws from it is registered.
const std::array<Frond, 6> kFronds = [] {
    std::array<Frond, 6> f{};
    for (int k = 0; k < 6; ++k) {
        const double a = 200 + k * 28;
        // Angles are in degrees, and the sine is negated because y grows downwards. From 200 to
        // 340 the sine is negative, so every frond hangs below the crown. For k = 0 the corners
        // are about (-103, 31) and (-95, 50).
        f[k] = {dcos(a) * 110, -dsin(a) * 60 + 10, dcos(a + 10) * 110, -dsin(a + 10) * 60 + 20};
    }
    return f;
}();

void coast2(Canvas& c, int, double, double) {  // palms and giant ferns
    for (int i = 0; i < 6; ++i) {
        const double x = 100 + i * 220 + 60 * noise(i, 54), h = 250 + 70 * noise(i, 55);
        c.set_colour(make_colour_rgb(140, 100, 60));
        // The trunk leans 24 to the right, so the crown is at x + 24, which cx below must match.
        c.line(x, kTop, x + 24, kTop - h, 12);
        c.set_colour(make_colour_rgb(50, 140, 70));
        const double cx = x + 24, cy = kTop - h;
        for (const Frond& f : kFronds) c.triangle(cx, cy, cx + f.x0, cy + f.y0, cx + f.x1, cy + f.y1, false);
    }
}
void coast3(Canvas& c, int, double, double) {  // dunes and rocks
    // The bottom of kTop + 20 makes these dunes low and flat, with tops 10 to 50 above the ground
    // line. Their lower halves reach further down, where the sand of coast4 covers them.
    hills(c, kTop - 10, 40, 7, make_colour_rgb(226, 200, 140), 56, kTop + 20);
    c.set_colour(make_colour_rgb(120, 110, 100));
    for (int i = 0; i < 6; ++i) {
        const double x = noise(i, 57) * kW, r = 18 + 20 * noise(i, 58);
        c.ellipse(x - r * 1.4, kTop - r, x + r * 1.4, kTop + 6, false);
    }
}
void coast4(Canvas& c, int, double, double) {  // wet sand with shells
    c.rectangle_colour(0, kTop, kW, kH, make_colour_rgb(236, 212, 150), make_colour_rgb(236, 212, 150),
                       make_colour_rgb(176, 146, 96), make_colour_rgb(176, 146, 96), false);
    c.set_colour(make_colour_rgb(250, 236, 190));
    c.rectangle(0, kTop, kW, kTop + 6, false);
    for (int i = 0; i < 24; ++i) {
        c.set_colour(noise(i, 59) < 0.5 ? make_colour_rgb(250, 180, 170) : colour::white);
        const double x = noise(i, 60) * kW, y = kTop + 20 + noise(i, 61) * 90;
        c.ellipse(x - 5, y - 3, x + 5, y + 3, false);
    }
}
void coast_light(Canvas& c, int, double, double) {  // the sun's glare on the water
    c.set_colour(make_colour_rgb(255, 250, 220));
    c.set_alpha(0.25);
    // Lies just under the horizon at 420 and centred on x = 270, close to the sun's 260 in coast0.
    c.ellipse(120, 430, 420, 470, false);
    c.set_alpha(1);
}

// ---------------------------------------------------------------- kit pictures

void run_button(Canvas& c, int, double w, double h) {  // carved stone plate with a gold rim
    c.round_rect_colour(0, 0, w, h, 18, make_colour_rgb(96, 70, 150), make_colour_rgb(40, 26, 70), false);
    c.set_colour(make_colour_rgb(240, 200, 90));
    c.round_rect(2, 2, w - 2, h - 2, 16, true);
    c.round_rect(7, 7, w - 7, h - 7, 12, true);
}

void skill_slot(Canvas& c, int, double w, double h) {
    c.set_alpha(0.55);
    c.round_rect_colour(0, 0, w, h, 14, make_colour_rgb(40, 40, 60), make_colour_rgb(10, 10, 20), false);
    // Only the plate is translucent; the outline needs full alpha to stay crisp.
    c.set_alpha(1);
    c.set_colour(make_colour_rgb(150, 150, 190));
    c.round_rect(1, 1, w - 1, h - 1, 14, true);
}

void hud_plate(Canvas& c, int, double, double) {
    c.set_colour(colour::black);
    c.set_alpha(0.45);
    // The plate's right end comes from the same bar description that places the icons here and the
    // counters in the room, so a change to that bar moves all of them together.
    c.round_rect(10, 6, bar_plate_right(kStageResourceBar), 58, 14, false);
    c.set_alpha(1);
    draw_resource_icons(c, kStageResourceBar);
}

void potion(Canvas& c, int, double w, double h) {  // a round red flask with a cork
    const double cx = w / 2;
    c.set_colour(make_colour_rgb(150, 100, 60));
    c.rectangle(cx - 5, 0, cx + 5, 8, false);
    c.set_colour(make_colour_rgb(220, 230, 240));
    c.rectangle(cx - 6, 7, cx + 6, 16, false);
    // For the registered height of 44 the flask is centred at 30 with radius 14, so it spans 16 to
    // 44 and starts where the neck ends.
    c.circle_colour(cx, h - 14, 14, make_colour_rgb(255, 90, 110), make_colour_rgb(170, 20, 40), false);
    c.set_colour(colour::white);
    c.set_alpha(0.7);
    c.circle(cx - 5, h - 19, 3, false);
    c.set_alpha(1);
}

struct Layer {
    // Must match, letter for letter, the name in the room rows of dungeon_rooms.cpp, since the
    // rooms find these pictures by name only.
    const char* name;
    void (*draw)(Canvas&, int, double, double);
};

// The order here does not decide what lies in front; that comes from the layer lists and depths in
// the room rows.
constexpr Layer kLayers[] = {
    {"dungeon_forest_bg0", forest0}, {"dungeon_forest_bg1", forest1}, {"dungeon_forest_bg2", forest2},
    {"dungeon_forest_bg3", forest3}, {"dungeon_forest_bg4", forest4}, {"dungeon_forest_bg5", forest5},
    {"dungeon_forest_bg6", forest6}, {"dungeon_forest_bg7", forest7}, {"dungeon_golem_bg0", golem0},
    {"dungeon_golem_bg1", golem1},   {"dungeon_golem_bg2", golem2},   {"dungeon_golem_bg3", golem3},
    {"dungeon_golem_bg4", golem4},   {"dungeon_golem_bg5", golem5},   {"dungeon_coast_bg0", coast0},
    {"dungeon_coast_bg1", coast1},   {"dungeon_coast_bg2", coast2},   {"dungeon_coast_bg3", coast3},
    {"dungeon_coast_bg4", coast4},   {"spr_dungeon_forest_light", forest_light},
    {"spr_dungeon_forest_mist", forest_mist}, {"spr_dungeon_golem_light", golem_light},
    {"spr_dungeon_coast_light", coast_light},
};

// The constant exists to run this block during start-up, which registers the pictures without any
// call from the rooms.
const bool kRegistered = [] {
    for (const Layer& l : kLayers) sprite_register(Sprite{l.name, 1280, 720, 0, 0, 1, {}, l.draw});
    // 230 by 86 equals kButtonW and kButtonH in dungeon_rooms.cpp; change them together.
    sprite_register(Sprite{kDungeonButtonSprite, 230, 86, 0, 0, 1, {}, run_button});
    // The width of 112 is twice kLeftOfButton, so a slot placed 56 left of its button's x is
    // centred on that x.
    sprite_register(Sprite{kDungeonSkillSlotSprite, 112, 90, 0, 0, 1, {}, skill_slot});
    sprite_register(Sprite{kDungeonHudSprite, 1280, 64, 0, 0, 1, {}, hud_plate});
    // The origin (16, 22) is the middle of the 32 by 44 picture, unlike the others here, which are
    // placed by their top left corner.
    sprite_register(Sprite{"spr_dungeon_potion", 32, 44, 16, 22, 1, {}, potion});
    return true;
}();

}  // namespace

}  // namespace zembo
