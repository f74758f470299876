// The pictures of the three dungeon bosses and their bullets. Each boss is drawn facing
// left with its feet on the bottom edge, in one pose per picture and frame; the shared
// frame around it leans it, flashes it when hit, circles stars over a stunned head and
// trails speed lines behind a dash. The mirrors flip it.
#include <string>

#include "dungeon/dungeon_bosses.h"
#include "engine/gml.h"
#include "engine/sprite.h"
#include "world/monster_art.h"

namespace zembo {

namespace {

enum class Act { idle, dash, shot, hit, dizzy, jump };

// One frame's pose: `bob` lifts the body, `lean` tilts it forward (degrees, about the
// feet), `mouth` and `arm` open the jaw and raise the striking arm (0 to 1), `glow` is
// the charge of a shot, `tuck` draws the legs up in a jump.
struct BossPose {
    Act act;
    int frame;
    double bob, lean, mouth, arm, glow, tuck;
    bool eyes_shut, eyes_spiral;
};

BossPose pose_for(Act a, int f) {
    BossPose p{a, f, 0, 0, 0, 0, 0, 0, false, false};
    const double wave[4] = {0, 3, 5, 3};
    switch (a) {
        case Act::idle: p.bob = wave[f & 3]; break;
        case Act::dash:
            p.lean = 14;
            p.bob = (f & 1) ? 6 : 0;
            p.mouth = 0.4;
            p.arm = 0.2;
            break;
        case Act::shot:
            p.mouth = 0.25 + 0.25 * f;
            p.arm = 0.3 * f;
            p.glow = (f + 1) / 4.0;
            p.lean = -4 + 4 * f;
            break;
        case Act::hit:
            p.lean = -10 - 4 * (f & 1);
            p.mouth = 0.6;
            p.eyes_shut = true;
            break;
        case Act::dizzy:
            p.lean = (f & 1) ? -6 : 6;
            p.bob = -6;
            p.mouth = 0.3;
            p.eyes_spiral = true;
            break;
        case Act::jump:
            p.tuck = 1;
            p.arm = 1;
            p.mouth = 0.5;
            break;
    }
    return p;
}

// A spiral eye of a stunned boss.
void spiral_eye(Canvas& c, double x, double y, double r, int frame) {
    c.set_colour(colour::white);
    c.circle(x, y, r, false);
    c.set_colour(colour::black);
    double px = x, py = y;
    for (int i = 1; i <= 14; ++i) {
        const double a = i * 50.0 + frame * 40, d = r * i / 15;
        const double nx = x + dcos(a) * d, ny = y - dsin(a) * d;
        c.line(px, py, nx, ny, 2);
        px = nx, py = ny;
    }
    c.circle(x, y, r, true);
}

// A glaring eye facing left, or shut, or spinning.
void boss_eye(Canvas& c, double x, double y, double r, const BossPose& p, Colour iris) {
    if (p.eyes_spiral) {
        spiral_eye(c, x, y, r, p.frame);
        return;
    }
    if (p.eyes_shut) {
        c.set_colour(colour::black);
        c.line(x - r, y - r * 0.6, x + r, y + r * 0.2, 3);
        c.line(x - r, y + r * 0.6, x + r, y - r * 0.2, 3);
        return;
    }
    c.set_colour(iris);
    c.ellipse(x - r, y - r * 0.7, x + r, y + r * 0.7, false);
    c.set_colour(colour::black);
    c.ellipse(x - r * 0.6, y - r * 0.5, x - r * 0.1, y + r * 0.5, false);
    c.set_colour(colour::white);
    c.circle(x - r * 0.5, y - r * 0.3, r * 0.18, false);
}

void star(Canvas& c, double x, double y, double s) {
    c.triangle(x - 4 * s, y, x, y - 6 * s, x + 4 * s, y, false);
    c.triangle(x - 4 * s, y - 2 * s, x, y + 4 * s, x + 4 * s, y - 2 * s, false);
}

// ---------------------------------------------------------------- 1. Aduchi

// A hulking forest ape in a carved red-and-white wooden mask, a leafy mane down its
// back and knuckles the size of boulders; a shot gathers green fire in its fist.
void draw_aduchi(Canvas& c, double w, double h, const BossPose& p) {
    const Colour fur = make_colour_rgb(96, 62, 38), fur_dark = make_colour_rgb(58, 36, 22);
    const Colour leaf = make_colour_rgb(60, 140, 50), leaf_dark = make_colour_rgb(30, 90, 30);
    const Colour mask = make_colour_rgb(236, 224, 196), paint = make_colour_rgb(200, 30, 30);
    const double b = p.bob;
    // The leafy mane behind.
    for (int i = 0; i < 6; ++i) {
        const double lx = w * 0.50 + i * 16, ly = 70 + i * 26 - b;
        c.set_colour((i & 1) ? leaf : leaf_dark);
        c.ellipse(lx - 10, ly - 30, lx + 46, ly + 22, false);
    }
    // Legs.
    const double tuck = p.tuck * 40;
    c.set_colour(fur_dark);
    const double step = (p.act == Act::dash && (p.frame & 1)) ? 14 : 0;
    c.ellipse(w * 0.26 - step, h - 80 - tuck, w * 0.50 - step, h - 2 - tuck * 0.6, false);
    c.ellipse(w * 0.56 + step, h - 80 - tuck, w * 0.80 + step, h - 2 - tuck * 0.6, false);
    // Body.
    monster_art::outlined_ellipse(c, w * 0.16, 90 - b, w * 0.90, h - 50 - tuck * 0.5, fur, fur_dark);
    c.set_colour(make_colour_rgb(150, 110, 76));
    c.ellipse(w * 0.28, 150 - b, w * 0.66, h - 80 - tuck * 0.5, false);
    // The back arm, hanging.
    c.set_colour(fur_dark);
    c.ellipse(w * 0.62, 130 - b, w * 0.92, h - 60, false);
    // The front arm: down to the ground, or raised and thrust forward for a shot.
    const double ax = w * 0.20 - p.arm * 30, ay = h - 40 - p.arm * 150 - b;
    c.set_colour(fur);
    c.line(w * 0.36, 140 - b, ax, ay, 44);
    monster_art::outlined_ellipse(c, ax - 36, ay - 30, ax + 30, ay + 30, fur_dark, colour::black);
    if (p.glow > 0) {
        c.set_blend(Blend::add);
        c.set_alpha(0.35 + 0.5 * p.glow);
        c.circle_colour(ax - 10, ay, 26 + 30 * p.glow, make_colour_rgb(220, 255, 160), make_colour_rgb(40, 160, 30),
                        false);
        c.set_blend(Blend::normal);
        c.set_alpha(1);
    }
    // Head and the wooden mask.
    const double hy = 40 - b;
    monster_art::outlined_ellipse(c, w * 0.10, hy, w * 0.62, hy + 120, fur, fur_dark);
    c.set_colour(mask);
    c.round_rect(w * 0.06, hy + 14, w * 0.50, hy + 112, 22, false);
    c.set_colour(make_colour_rgb(120, 80, 40));
    c.round_rect(w * 0.06, hy + 14, w * 0.50, hy + 112, 22, true);
    // Painted stripes and a pair of short horns on the mask.
    c.set_colour(paint);
    c.rectangle(w * 0.10, hy + 52, w * 0.46, hy + 58, false);
    c.triangle(w * 0.12, hy + 20, w * 0.20, hy - 14, w * 0.24, hy + 20, false);
    c.triangle(w * 0.32, hy + 20, w * 0.38, hy - 12, w * 0.42, hy + 20, false);
    boss_eye(c, w * 0.16, hy + 42, 12, p, make_colour_rgb(255, 220, 40));
    boss_eye(c, w * 0.36, hy + 42, 12, p, make_colour_rgb(255, 220, 40));
    // The carved mouth.
    const double my = hy + 80, open = 6 + p.mouth * 22;
    c.set_colour(make_colour_rgb(60, 20, 10));
    c.ellipse(w * 0.12, my - open / 2, w * 0.44, my + open / 2, false);
    c.set_colour(colour::white);
    for (int i = 0; i < 5; ++i) {
        const double tx = w * 0.14 + i * w * 0.06;
        c.triangle(tx, my - open / 2, tx + w * 0.03, my - open / 2 + 8, tx + w * 0.06, my - open / 2, false);
    }
}

// ---------------------------------------------------------------- 2. the giant golem

// A towering granite giant of stacked blocks, moss on its shoulders and cyan runes
// glowing in its chest; its strike brings a fist down, its jump shakes the grave.
void draw_golem(Canvas& c, double w, double h, const BossPose& p) {
    const Colour stone = make_colour_rgb(128, 124, 116), stone_dark = make_colour_rgb(70, 68, 64);
    const Colour stone_light = make_colour_rgb(170, 166, 156), moss = make_colour_rgb(80, 130, 60);
    const Colour rune = make_colour_rgb(60, 230, 240);
    const double b = p.bob, tuck = p.tuck * 36;
    auto block = [&](double x1, double y1, double x2, double y2, Colour fill) {
        c.set_colour(fill);
        c.round_rect(x1, y1, x2, y2, 10, false);
        c.set_colour(stone_dark);
        c.round_rect(x1, y1, x2, y2, 10, true);
    };
    // Legs.
    const double step = (p.act == Act::dash && (p.frame & 1)) ? 12 : 0;
    block(w * 0.24 - step, h - 90 - tuck, w * 0.44 - step, h - tuck * 0.5, stone_dark);
    block(w * 0.56 + step, h - 90 - tuck, w * 0.76 + step, h - tuck * 0.5, stone_dark);
    // Back arm.
    block(w * 0.74, 100 - b, w * 0.96, h - 70, stone_dark);
    // Torso and the runes.
    block(w * 0.16, 80 - b, w * 0.84, h - 80 - tuck * 0.5, stone);
    c.set_colour(stone_light);
    c.rectangle(w * 0.24, 96 - b, w * 0.50, 110 - b, false);
    c.set_colour(stone_dark);
    c.line(w * 0.30, 140 - b, w * 0.42, 190 - b, 3);
    c.line(w * 0.60, 120 - b, w * 0.66, 170 - b, 3);
    c.set_blend(Blend::add);
    c.set_alpha(0.6 + 0.4 * (p.glow > 0 ? p.glow : (p.frame & 1) * 0.5));
    c.set_colour(rune);
    c.circle(w * 0.50, 160 - b, 16, false);
    c.line(w * 0.50, 130 - b, w * 0.50, 190 - b, 4);
    c.line(w * 0.38, 160 - b, w * 0.62, 160 - b, 4);
    c.set_blend(Blend::normal);
    c.set_alpha(1);
    // Moss on the shoulders.
    c.set_colour(moss);
    c.ellipse(w * 0.14, 70 - b, w * 0.40, 96 - b, false);
    c.ellipse(w * 0.62, 72 - b, w * 0.88, 96 - b, false);
    // Head: a small block sunk between the shoulders.
    const double hy = 24 - b;
    block(w * 0.28, hy, w * 0.62, hy + 70, stone_light);
    boss_eye(c, w * 0.36, hy + 30, 9, p, rune);
    boss_eye(c, w * 0.52, hy + 30, 9, p, rune);
    c.set_colour(stone_dark);
    c.rectangle(w * 0.34, hy + 50, w * 0.56, hy + 52 + p.mouth * 12, false);
    // Front arm: hanging, or raised high for the strike.
    const double fx = w * 0.12 - p.arm * 10, fy = h - 70 - p.arm * 190 - b;
    c.set_colour(stone);
    c.line(w * 0.26, 110 - b, fx + 20, fy, 40);
    block(fx - 26, fy - 30, fx + 46, fy + 36, stone_light);
    if (p.glow > 0) {
        c.set_blend(Blend::add);
        c.set_alpha(0.5 * p.glow);
        c.circle_colour(fx + 10, fy, 40 * p.glow + 10, colour::white, rune, false);
        c.set_blend(Blend::normal);
        c.set_alpha(1);
    }
}

// ---------------------------------------------------------------- 3. the tyrannosaurus

// An olive-green tyrannosaurus with dark stripes, a great jaw of teeth and tiny arms, its
// tail stretched out behind; its shot is magma boiling up out of its throat.
void draw_rex(Canvas& c, double w, double h, const BossPose& p) {
    const Colour skin = make_colour_rgb(110, 140, 60), skin_dark = make_colour_rgb(60, 80, 30);
    const Colour belly = make_colour_rgb(210, 200, 130), stripe = make_colour_rgb(70, 90, 40);
    const double b = p.bob, tuck = p.tuck * 30;
    // The tail, out behind (right).
    c.set_colour(skin);
    c.triangle(w * 0.56, 150 - b, w * 1.0, 200 - b + (p.frame & 1) * 8, w * 0.56, 230 - b, false);
    c.set_colour(skin_dark);
    c.line(w * 0.56, 150 - b, w * 1.0, 200 - b + (p.frame & 1) * 8, 2);
    // Legs: a thick thigh and a clawed foot each.
    const double step = (p.act == Act::dash && (p.frame & 1)) ? 16 : 0;
    for (int i = 0; i < 2; ++i) {
        const double lx = w * (i == 0 ? 0.40 : 0.58) + (i == 0 ? -step : step);
        c.set_colour(i == 0 ? skin : skin_dark);
        c.ellipse(lx - 30, 180 - b - tuck, lx + 40, h - 50 - tuck, false);
        c.rectangle(lx - 10, h - 70 - tuck, lx + 16, h - 10 - tuck * 0.5, false);
        c.ellipse(lx - 30, h - 24 - tuck * 0.5, lx + 22, h - tuck * 0.5, false);
    }
    // Body.
    monster_art::outlined_ellipse(c, w * 0.22, 110 - b, w * 0.74, 250 - b - tuck * 0.3, skin, skin_dark);
    c.set_colour(belly);
    c.ellipse(w * 0.24, 170 - b, w * 0.52, 244 - b - tuck * 0.3, false);
    c.set_colour(stripe);
    for (int i = 0; i < 4; ++i) {
        const double sx = w * 0.50 + i * 22;
        c.line(sx, 116 - b, sx - 10, 160 - b, 6);
    }
    // Tiny arms.
    c.set_colour(skin_dark);
    c.line(w * 0.28, 170 - b, w * 0.20, 196 - b - p.arm * 20, 8);
    // Head with the jaw dropping open.
    const double hy = 40 - b, jaw = p.mouth * 40;
    c.set_colour(skin);
    c.round_rect(w * 0.02, hy + 40, w * 0.36, hy + 78 + jaw, 14, false);  // lower jaw
    c.set_colour(skin_dark);
    c.round_rect(w * 0.02, hy + 40, w * 0.36, hy + 78 + jaw, 14, true);
    c.set_colour(skin);
    c.round_rect(w * 0.0, hy, w * 0.40, hy + 54, 20, false);  // skull
    c.set_colour(skin_dark);
    c.round_rect(w * 0.0, hy, w * 0.40, hy + 54, 20, true);
    c.ellipse(w * 0.22, hy + 30, w * 0.48, hy + 120, false);  // neck
    c.set_colour(skin);
    c.ellipse(w * 0.23, hy + 32, w * 0.47, hy + 118, false);
    // Teeth, top and bottom.
    c.set_colour(colour::white);
    for (int i = 0; i < 6; ++i) {
        const double tx = w * 0.03 + i * w * 0.05;
        c.triangle(tx, hy + 52, tx + w * 0.025, hy + 64, tx + w * 0.05, hy + 52, false);
        c.triangle(tx, hy + 66 + jaw, tx + w * 0.025, hy + 56 + jaw, tx + w * 0.05, hy + 66 + jaw, false);
    }
    if (p.glow > 0) {
        c.set_blend(Blend::add);
        c.set_alpha(0.4 + 0.5 * p.glow);
        c.circle_colour(w * 0.06, hy + 60 + jaw / 2, 12 + 24 * p.glow, make_colour_rgb(255, 240, 120),
                        make_colour_rgb(230, 60, 0), false);
        c.set_blend(Blend::normal);
        c.set_alpha(1);
    }
    boss_eye(c, w * 0.20, hy + 20, 9, p, make_colour_rgb(255, 120, 20));
    c.set_colour(skin_dark);
    c.line(w * 0.12, hy + 8, w * 0.28, hy + 14, 5);  // the brow ridge
    c.circle(w * 0.04, hy + 16, 3, false);            // the nostril
}

using BossDraw = void (*)(Canvas&, double, double, const BossPose&);

// The frame around every pose: lean about the feet, the hit flash, the stun's stars,
// the dash's speed lines.
void draw_boss(Canvas& c, double w, double h, BossDraw draw, Act a, int f, bool mirror) {
    const BossPose p = pose_for(a, f);
    if (mirror) c.push_transform(w, 0, -1, 1, 0);
    c.set_colour(colour::black);
    c.set_alpha(0.25);
    c.ellipse(w * 0.12, h - 14, w * 0.88, h, false);
    c.set_alpha(1);
    if (a == Act::dash) {
        c.set_colour(colour::white);
        c.set_alpha(0.6);
        for (int i = 0; i < 4; ++i) {
            const double ly = h * (0.3 + 0.15 * i) + (f & 1) * 6;
            c.line(w * 0.78 + i * 6, ly, w * 1.0, ly, 3);
        }
        c.set_alpha(1);
    }
    c.push_transform(w / 2, h, 1, 1, p.lean);
    c.push_transform(-w / 2, -h, 1, 1, 0);
    if (a == Act::hit && (f & 1) == 0) c.set_tint(make_colour_rgb(255, 110, 110));
    draw(c, w, h, p);
    c.set_tint(colour::white);
    c.pop_transform();
    c.pop_transform();
    if (a == Act::dizzy || a == Act::hit) {
        c.set_colour(colour::yellow);
        for (int i = 0; i < 4; ++i) {
            const double ang = f * 30 + i * 90;
            star(c, w * 0.30 + dcos(ang) * w * 0.2, 26 - dsin(ang) * 10, 2);
        }
    }
    if (mirror) c.pop_transform();
}

struct BossArt {
    const BossLooks* looks;
    BossDraw draw;
    int w, h;
    double xorigin, yorigin;
    BBox box;
};

// Each stands with its feet at the ground line when made where its run places it.
const BossArt kArt[3] = {
    {&dungeon_boss_art::kAduchi, draw_aduchi, 260, 320, 130, 90, {40, 40, 220, 320}},
    {&dungeon_boss_art::kGolem, draw_golem, 300, 300, 150, 95, {30, 24, 270, 300}},
    {&dungeon_boss_art::kRex, draw_rex, 340, 315, 170, 110, {20, 40, 300, 315}},
};

void register_act(const BossArt& art, const char* name, Act a, int frames) {
    for (bool mirror : {false, true}) {
        const std::string n = mirror ? std::string(name) + "_mirror" : std::string(name);
        sprite_register(Sprite{n, art.w, art.h, art.xorigin, art.yorigin, frames, art.box,
                               [draw = art.draw, a, mirror](Canvas& c, int f, double w, double h) {
                                   draw_boss(c, w, h, draw, a, f, mirror);
                               }});
    }
}

// ---------------------------------------------------------------- bullets

// Aduchi's burst: a green fireball with a leafy tail. Flies left; the mirror right.
void draw_green_burst(Canvas& c, double w, double h) {
    const double cy = h / 2, head = h / 2;
    c.set_blend(Blend::add);
    c.set_alpha(0.55);
    c.set_colour(make_colour_rgb(60, 200, 40));
    c.triangle(w - 2, cy, head, cy - h * 0.4, head, cy + h * 0.4, false);
    c.set_blend(Blend::normal);
    c.set_alpha(1);
    c.circle_colour(head, cy, h * 0.45, make_colour_rgb(240, 255, 200), make_colour_rgb(40, 170, 30), false);
}

// The golem's strike: a tumbling boulder.
void draw_boulder(Canvas& c, double w, double h) {
    c.set_colour(make_colour_rgb(120, 116, 108));
    c.ellipse(4, 4, w - 4, h - 4, false);
    c.set_colour(make_colour_rgb(70, 68, 64));
    c.ellipse(4, 4, w - 4, h - 4, true);
    c.line(w * 0.3, h * 0.3, w * 0.5, h * 0.6, 3);
    c.set_colour(make_colour_rgb(60, 230, 240));
    c.circle(w * 0.35, h * 0.4, 4, false);
}

// The seismic wave: a ridge of rock bursting up out of the ground, front to the left.
void draw_wave(Canvas& c, double w, double h) {
    c.set_colour(make_colour_rgb(110, 90, 70));
    c.triangle(0, h, w * 0.25, h * 0.1, w * 0.5, h, false);
    c.triangle(w * 0.3, h, w * 0.55, h * 0.35, w * 0.8, h, false);
    c.triangle(w * 0.6, h, w * 0.8, h * 0.6, w, h, false);
    c.set_colour(make_colour_rgb(60, 230, 240));
    c.set_alpha(0.6);
    c.line(w * 0.1, h * 0.9, w * 0.25, h * 0.15, 3);
    c.set_alpha(1);
    c.set_colour(make_colour_rgb(200, 180, 150));
    c.ellipse(w * 0.05, h * 0.85, w * 0.45, h, false);
}

// The magma ball: round, the same both ways.
void draw_magma(Canvas& c, double w, double h) {
    c.set_blend(Blend::add);
    c.set_alpha(0.5);
    c.circle_colour(w / 2, h / 2, w / 2, make_colour_rgb(255, 120, 20), make_colour_rgb(120, 0, 0), false);
    c.set_blend(Blend::normal);
    c.set_alpha(1);
    c.circle_colour(w / 2, h / 2, w * 0.32, make_colour_rgb(255, 250, 160), make_colour_rgb(240, 70, 0), false);
    c.set_colour(make_colour_rgb(60, 20, 10));
    for (int i = 0; i < 5; ++i) c.circle(w * (0.3 + 0.1 * i), h * (0.62 - 0.05 * (i & 1)), 3 + (i % 3), false);
}

// Centred on its position; `yorigin` below the top when given.
void register_bullet(const std::string& name, int w, int h, void (*draw)(Canvas&, double, double), bool mirrored,
                     double yorigin = -1) {
    const double oy = yorigin < 0 ? h / 2.0 : yorigin;
    sprite_register(Sprite{name, w, h, w / 2.0, oy, 1, {}, [draw](Canvas& c, int, double sw, double sh) {
                               draw(c, sw, sh);
                           }});
    if (!mirrored) return;
    sprite_register(Sprite{name + "_mirror", w, h, w / 2.0, oy, 1, {},
                           [draw](Canvas& c, int, double sw, double sh) {
                               c.push_transform(sw, 0, -1, 1, 0);
                               draw(c, sw, sh);
                               c.pop_transform();
                           }});
}

const bool registered = [] {
    for (const BossArt& art : kArt) {
        const BossLooks& l = *art.looks;
        register_act(art, l.idle, Act::idle, 4);
        register_act(art, l.dash, Act::dash, 4);
        register_act(art, l.shot, Act::shot, 4);
        register_act(art, l.hit, Act::hit, 3);
        register_act(art, l.dizzy, Act::dizzy, 4);
        if (std::string(l.jump) != l.idle) register_act(art, l.jump, Act::jump, 2);
    }
    // The shots fly above the ground line, so they are big enough to reach a hero
    // standing on it when they fly level.
    register_bullet(dungeon_boss_art::kAduchi.bullet, 150, 120, draw_green_burst, true);
    register_bullet(dungeon_boss_art::kGolem.bullet, 100, 100, draw_boulder, true);
    // The wave runs along the ground: from where it is made down to the ground line.
    register_bullet(dungeon_boss_art::kGolem.bullet2, 120, 165, draw_wave, true, 0);
    register_bullet(dungeon_boss_art::kRex.bullet, 150, 150, draw_magma, false);
    return true;
}();

}  // namespace

}  // namespace zembo
