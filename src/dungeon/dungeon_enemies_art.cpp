// The pictures of the dungeon enemies: a cap toad of the forest, a rune pebble of the
// golem grave, the coast's crab, its sea ray and the boss's flower with its bite.
// All face left; the mirrors flip them.

#include <array>
#include <string>

#include "dungeon/dungeon_enemies.h"
#include "engine/gml.h"
#include "engine/sprite.h"
#include "world/monster_art.h"

namespace zembo {

namespace {

using monster_art::outlined_ellipse;
using monster_art::Pose;

void eye(Canvas& c, double x, double y, double r, bool hit, Colour iris) {
    monster_art::eye(c, x, y, r, hit, iris, 0.5);
}

// 1. Cap toad: a squat toad under a red, white-spotted mushroom cap.
void draw_cap_toad(Canvas& c, double w, double h, const Pose& p) {
    const double lift = p.bob;
    const Colour skin = make_colour_rgb(120, 150, 70), skin_edge = make_colour_rgb(60, 80, 30);
    // Hind legs folded at the sides.
    c.set_colour(skin_edge);
    c.ellipse(w * 0.62, h - 16, w - 2, h - 2, false);
    c.ellipse(2, h - 12, w * 0.30, h - 2, false);
    outlined_ellipse(c, 6, h * 0.42 - lift + p.squash, w - 6, h - 4, skin, skin_edge);
    c.set_colour(make_colour_rgb(200, 210, 140));
    c.ellipse(w * 0.14, h * 0.66, w * 0.6, h - 6, false);
    eye(c, w * 0.24, h * 0.52 - lift + p.squash * 0.5, 6, p.hit, make_colour_rgb(200, 120, 0));
    eye(c, w * 0.44, h * 0.50 - lift + p.squash * 0.5, 6, p.hit, make_colour_rgb(200, 120, 0));
    c.set_colour(skin_edge);
    c.line(w * 0.10, h * 0.70 - lift * 0.5, w * 0.34, h * 0.74 - lift * 0.5, 2);
    // The cap.
    const double top = 2 - lift + p.squash;
    outlined_ellipse(c, 0, top, w, h * 0.5 - lift + p.squash, make_colour_rgb(214, 40, 40),
                     make_colour_rgb(120, 10, 10));
    c.set_colour(colour::white);
    c.circle(w * 0.26, top + 9, 5, false);
    c.circle(w * 0.56, top + 6, 4, false);
    c.circle(w * 0.78, top + 14, 5, false);
    c.circle(w * 0.42, top + 18, 3, false);
}

// 2. Rune pebble: a cracked grey boulder whose runes glow cyan, on stubby feet.
void draw_rune_pebble(Canvas& c, double w, double h, const Pose& p) {
    const double lift = p.bob;
    const Colour stone = make_colour_rgb(128, 126, 136), stone_edge = make_colour_rgb(58, 56, 66);
    c.set_colour(stone_edge);
    c.rectangle(w * 0.18, h - 12, w * 0.38, h - 1, false);
    c.rectangle(w * 0.60, h - 12, w * 0.80, h - 1, false);
    // The boulder: a wide body and a knobbly crown.
    outlined_ellipse(c, 2, 10 - lift + p.squash, w - 2, h - 8, stone, stone_edge);
    outlined_ellipse(c, w * 0.2, 2 - lift + p.squash, w * 0.7, h * 0.45 - lift, stone, stone_edge);
    c.set_colour(make_colour_rgb(160, 158, 170));
    c.ellipse(w * 0.5, 16 - lift + p.squash, w * 0.86, h * 0.5, false);
    // Cracks.
    c.set_colour(stone_edge);
    c.line(w * 0.62, 14 - lift, w * 0.70, h * 0.40, 2);
    c.line(w * 0.70, h * 0.40, w * 0.84, h * 0.52, 2);
    // Rune eyes and a glowing mouth slit; dark when knocked.
    const Colour glow = p.hit ? make_colour_rgb(40, 60, 70) : make_colour_rgb(90, 240, 255);
    const double ey = h * 0.42 - lift + p.squash * 0.5;
    c.set_colour(glow);
    c.triangle(w * 0.14, ey + 5, w * 0.22, ey - 6, w * 0.30, ey + 5, false);
    c.triangle(w * 0.38, ey + 5, w * 0.46, ey - 6, w * 0.54, ey + 5, false);
    c.rectangle(w * 0.16, ey + 14, w * 0.48, ey + 17, false);
    c.line(w * 0.58, h * 0.62, w * 0.66, h * 0.72, 2);
    c.line(w * 0.66, h * 0.62, w * 0.58, h * 0.72, 2);
}

// 3. Coast crab: an orange shell on jointed legs, one great claw raised, eyes on stalks.
void draw_crab(Canvas& c, double w, double h, const Pose& p) {
    const double lift = p.bob;
    const Colour shell = make_colour_rgb(236, 110, 40), shell_edge = make_colour_rgb(130, 44, 10);
    const double step = (p.frame & 1) ? 3 : -3;
    c.set_colour(shell_edge);
    for (int i = 0; i < 3; ++i) {
        const double lx = w * (0.32 + 0.14 * i);
        c.line(lx, h * 0.62 - lift, lx - 8 + step, h - 2, 3);
        c.line(lx + 6, h * 0.62 - lift, lx + 14 - step, h - 2, 3);
    }
    // Eye stalks.
    const double ey = 10 - lift + p.squash;
    c.line(w * 0.36, h * 0.36 - lift, w * 0.34, ey + 4, 3);
    c.line(w * 0.52, h * 0.36 - lift, w * 0.54, ey + 4, 3);
    eye(c, w * 0.34, ey, 5, p.hit, colour::black);
    eye(c, w * 0.54, ey, 5, p.hit, colour::black);
    outlined_ellipse(c, w * 0.18, h * 0.30 - lift + p.squash, w * 0.92, h * 0.74 - lift, shell, shell_edge);
    c.set_colour(make_colour_rgb(255, 170, 100));
    c.ellipse(w * 0.30, h * 0.36 - lift + p.squash, w * 0.70, h * 0.50 - lift, false);
    // The claw in front, pincers open except when knocked.
    const double cy = h * 0.40 - lift - p.squash * 0.5;
    c.set_colour(shell_edge);
    c.line(w * 0.22, h * 0.56 - lift, w * 0.12, cy + 8, 4);
    outlined_ellipse(c, 0, cy - 10, w * 0.22, cy + 10, shell, shell_edge);
    c.set_colour(shell);
    const double gape = p.hit ? 0 : 7;
    c.triangle(0, cy - 4 - gape, w * 0.06, cy - 16 - gape, w * 0.14, cy - 6, false);
}

// 4. Sea ray: a violet ray with broad flapping wings and a whip tail.
void draw_sea_ray(Canvas& c, double w, double h, const Pose& p) {
    const Colour skin = make_colour_rgb(120, 90, 200), edge = make_colour_rgb(50, 30, 110);
    const double cy = h * 0.5 + p.bob;
    const double flap = p.flap;
    // The tail trails behind (right, since it faces left).
    c.set_colour(edge);
    c.line(w * 0.66, cy, w - 2, cy + 8 - flap * 0.3, 2.5);
    c.triangle(w - 8, cy + 4 - flap * 0.3, w, cy + 8 - flap * 0.3, w - 8, cy + 12 - flap * 0.3, false);
    // Wings: upper and lower sweeps.
    c.set_colour(skin);
    c.triangle(w * 0.18, cy, w * 0.46, 2 + flap, w * 0.66, cy, false);
    c.triangle(w * 0.18, cy, w * 0.46, h - 2 - flap, w * 0.66, cy, false);
    c.set_colour(edge);
    c.triangle(w * 0.18, cy, w * 0.46, 2 + flap, w * 0.66, cy, true);
    c.triangle(w * 0.18, cy, w * 0.46, h - 2 - flap, w * 0.66, cy, true);
    outlined_ellipse(c, w * 0.06, cy - 16, w * 0.72, cy + 16, make_colour_rgb(160, 130, 230), edge);
    c.set_colour(make_colour_rgb(230, 220, 255));
    c.circle(w * 0.44, cy - 2, 2, false);
    c.circle(w * 0.52, cy + 3, 2, false);
    eye(c, w * 0.20, cy - 3, 5, p.hit, make_colour_rgb(220, 30, 60));
    c.set_colour(edge);
    c.line(w * 0.10, cy + 6, w * 0.22, cy + 8, 2);
}

// 5. Monster flower: a fanged bloom on a thorny stem with two leaves.
void draw_flower(Canvas& c, double w, double h, double reach, double gape, double sway) {
    const Colour stem = make_colour_rgb(50, 140, 60), stem_edge = make_colour_rgb(20, 70, 30);
    const double hx = w * 0.5 - reach, hy = h * 0.34;
    // Stem and leaves.
    c.set_colour(stem_edge);
    c.line(w * 0.5, h - 4, hx + 4, hy + 8, 7);
    c.set_colour(stem);
    c.line(w * 0.5, h - 4, hx + 4, hy + 8, 4);
    outlined_ellipse(c, w * 0.5, h * 0.70 - sway, w - 2, h * 0.80 - sway, stem, stem_edge);
    outlined_ellipse(c, 2, h * 0.76 + sway, w * 0.5, h * 0.86 + sway, stem, stem_edge);
    c.set_colour(make_colour_rgb(110, 70, 40));
    c.ellipse(w * 0.24, h - 8, w * 0.76, h, false);
    // Petals round the head.
    const Colour petal = make_colour_rgb(236, 60, 150), petal_edge = make_colour_rgb(130, 10, 70);
    for (int i = 0; i < 6; ++i) {
        const double a = i * 60 + sway * 4;
        const double px = hx + dcos(a) * 20, py = hy - dsin(a) * 20;
        outlined_ellipse(c, px - 11, py - 11, px + 11, py + 11, petal, petal_edge);
    }
    outlined_ellipse(c, hx - 20, hy - 20, hx + 20, hy + 20, make_colour_rgb(255, 210, 60),
                     make_colour_rgb(160, 110, 0));
    // The mouth opens on the left, teeth up and down.
    const double open = 3 + gape * 13;
    c.set_colour(make_colour_rgb(90, 0, 20));
    c.ellipse(hx - 18, hy - open, hx + 6, hy + open, false);
    c.set_colour(colour::white);
    for (int i = 0; i < 3; ++i) {
        const double tx = hx - 15 + i * 7;
        c.triangle(tx, hy - open, tx + 3, hy - open + 6, tx + 6, hy - open, false);
        c.triangle(tx, hy + open, tx + 3, hy + open - 6, tx + 6, hy + open, false);
    }
    c.set_colour(colour::black);
    c.circle(hx + 10, hy - 8, 3, false);
}

constexpr int kFlowerW = 80, kFlowerH = 100;
constexpr int kStrikeFrames = 6;
constexpr std::array<double, kStrikeFrames> kStrikeReach{0, 10, 22, 30, 20, 8};
constexpr std::array<double, kStrikeFrames> kStrikeGape{0.3, 0.6, 1, 1, 0.6, 0.3};
constexpr std::array<double, monster_art::kPoseFrames> kFlowerSway{0, 2, 3, 1};

// Ground kinds: a hop squashes and lifts. Knocked: tilted about the feet, red flash.
// clang-format off
constexpr monster_art::Family kHopperFamily{
    .idle = {.bob = {0, 4, 8, 4}, .squash = {4, 1, 0, 2}, .flap = {0, 0, 0, 0}},
    .hit = {.bob = {0, 0, 0, 0}, .squash = {-5, 6, -2, 4}, .flap = {0, 0, 0, 0}},
    .shadow = {.alpha = 0.25, .left = 0.10, .right = 0.90, .depth = 6},
    .knock = {.pivot = 1, .odd_tilt = -10, .even_tilt = -5, .flash = make_colour_rgb(255, 170, 170),
              .stars = {.count = 3, .spin = 45, .centre = 0.5, .spread = 0.3, .y = 4, .swing = 4, .size = 1}},
};
constexpr monster_art::Family kCrabFamily{
    .idle = {.bob = {0, 1, 2, 1}, .squash = {1, 0, 0, 0}, .flap = {0, 0, 0, 0}},
    .hit = {.bob = {0, 0, 0, 0}, .squash = {-3, 4, -1, 2}, .flap = {0, 0, 0, 0}},
    .shadow = {.alpha = 0.22, .left = 0.10, .right = 0.95, .depth = 5},
    .knock = {.pivot = 1, .odd_tilt = 8, .even_tilt = 4, .flash = make_colour_rgb(255, 200, 150),
              .stars = {.count = 4, .spin = 30, .centre = 0.5, .spread = 0.35, .y = 2, .swing = 3, .size = 1}},
};
// The ray: its wings beat; knocked, it spins about its middle with no shadow.
constexpr monster_art::Family kRayFamily{
    .idle = {.bob = {0, -2, 0, 2}, .squash = {0, 0, 0, 0}, .flap = {0, 4, 8, 4}},
    .hit = {.bob = {0, 0, 0, 0}, .squash = {0, 0, 0, 0}, .flap = {8, 0, 8, 0}},
    .shadow = {.alpha = 0, .left = 0, .right = 0, .depth = 0},
    .knock = {.pivot = 0.5, .odd_tilt = 20, .even_tilt = -20, .flash = make_colour_rgb(255, 160, 200),
              .stars = {.count = 3, .spin = 60, .centre = 0.3, .spread = 0.2, .y = 8, .swing = 3, .size = 0.9}},
};
// clang-format on

constexpr monster_art::KindArt kCapToad{draw_cap_toad, 64, 60};
constexpr monster_art::KindArt kRunePebble{draw_rune_pebble, 66, 62};
constexpr monster_art::KindArt kCrab{draw_crab, 84, 58};
constexpr monster_art::KindArt kSeaRay{draw_sea_ray, 92, 64};

// A kind whose origin is its centre (the flyer's four posed sprites).
void register_centred(const std::string& base, const monster_art::KindArt& art, const monster_art::Family& fam) {
    for (int k = 0; k < 4; ++k) {
        const bool hit = k >= 2, mirror = (k & 1) == 1;
        const std::string name = base + (hit ? "_hit" : "") + (mirror ? "_mirror" : "");
        sprite_register(Sprite{name, art.w, art.h, art.w / 2.0, art.h / 2.0, monster_art::kPoseFrames, {},
                               [art, fam, hit, mirror](Canvas& c, int f, double w, double h) {
                                   monster_art::draw_posed(c, w, h, f, hit, mirror, fam, art);
                               }});
    }
}

// The flower's idle sway and its bite, each facing left and mirrored.
void register_flower() {
    auto sprite = [](const std::string& name, int frames, bool mirror, bool strike) {
        sprite_register(Sprite{name, kFlowerW, kFlowerH, kFlowerW / 2.0, kFlowerH / 2.0, frames, {},
                               [mirror, strike](Canvas& c, int f, double w, double h) {
                                   if (mirror) c.push_transform(w, 0, -1, 1, 0);
                                   const auto i = static_cast<std::size_t>(f);
                                   if (strike)
                                       draw_flower(c, w, h, kStrikeReach[i % kStrikeFrames],
                                                   kStrikeGape[i % kStrikeFrames], 0);
                                   else
                                       draw_flower(c, w, h, 0, 0.15, kFlowerSway[i % kFlowerSway.size()]);
                                   if (mirror) c.pop_transform();
                               }});
    };
    const std::string idle = dungeon_enemy_art::kFlower, bite = dungeon_enemy_art::kFlowerStrike;
    sprite(idle, monster_art::kPoseFrames, false, false);
    sprite(idle + "_mirror", monster_art::kPoseFrames, true, false);
    sprite(bite, kStrikeFrames, false, true);
    sprite(bite + "_mirror", kStrikeFrames, true, true);
}

struct DungeonEnemyArt {
    DungeonEnemyArt() {
        monster_art::register_kind(dungeon_enemy_art::kHopper, kCapToad, kHopperFamily);
        monster_art::register_kind(dungeon_enemy_art::kHopper2, kRunePebble, kHopperFamily);
        monster_art::register_kind(dungeon_enemy_art::kWalker, kCrab, kCrabFamily);
        register_centred(dungeon_enemy_art::kFlyer, kSeaRay, kRayFamily);
        register_flower();
    }
};
const DungeonEnemyArt s_dungeon_enemy_art;

}  // namespace

}  // namespace zembo
