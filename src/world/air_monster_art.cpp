// The pictures of the seven fliers and the bomb.

#include "engine/sprite.h"
#include "world/monster_art.h"

namespace zembo {

namespace {

// Every flier is drawn facing left; the mirrors flip it.
using monster_art::Pose;

void eye(Canvas& c, double x, double y, double r, bool hit, Colour iris = colour::black) {
    monster_art::eye(c, x, y, r, hit, iris, 0.5);
}

using monster_art::outlined_ellipse;

// A bat wing from the shoulder (sx, sy) out to the tip, with a scalloped trailing edge.
void bat_wing(Canvas& c, double sx, double sy, double tip_x, double tip_y, double flap, Colour col) {
    c.set_colour(col);
    const double ty = tip_y + flap;
    c.triangle(sx, sy - 4, tip_x, ty, sx, sy + 10, false);
    const double mx = (sx + tip_x) / 2, my = (sy + ty) / 2;
    c.triangle(sx, sy + 10, mx, my + 4, tip_x, ty, false);
    c.set_colour(make_colour_rgb(30, 10, 40));
    c.line(sx, sy, tip_x, ty, 1.5);
    c.line(sx, sy + 4, mx, my + 6, 1);
}

// 1. Purple bat: big membrane wings, pointed ears, fangs.
void draw_bat(Canvas& c, double w, double h, const Pose& p) {
    const Colour body = make_colour_rgb(110, 60, 150), dark = make_colour_rgb(60, 24, 90);
    const Colour wing = make_colour_rgb(80, 40, 120);
    const double cy = h * 0.52 + p.bob;
    bat_wing(c, w * 0.5, cy, w * 0.02, cy - 14, p.flap, wing);
    bat_wing(c, w * 0.5, cy, w * 0.98, cy - 14, p.flap, wing);
    c.set_colour(body);
    c.triangle(w * 0.34, cy - 10, w * 0.36, cy - 26, w * 0.46, cy - 12, false);
    c.triangle(w * 0.54, cy - 12, w * 0.64, cy - 26, w * 0.66, cy - 10, false);
    outlined_ellipse(c, w * 0.32, cy - 16, w * 0.68, cy + 16, body, dark);
    eye(c, w * 0.42, cy - 4, 4.5, p.hit, make_colour_rgb(220, 30, 30));
    eye(c, w * 0.57, cy - 4, 4.5, p.hit, make_colour_rgb(220, 30, 30));
    c.set_colour(colour::white);
    c.triangle(w * 0.44, cy + 6, w * 0.46, cy + 12, w * 0.48, cy + 6, false);
    c.triangle(w * 0.52, cy + 6, w * 0.54, cy + 12, w * 0.56, cy + 6, false);
}

// 2. Winged eye: a bloodshot eyeball on little feathered wings.
void draw_eyeball(Canvas& c, double w, double h, const Pose& p) {
    const double cx = w * 0.5, cy = h * 0.55 + p.bob, r = h * 0.32;
    const Colour feather = make_colour_rgb(230, 230, 240), quill = make_colour_rgb(120, 120, 150);
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 3; ++i) {
            const double bx = cx + side * (r - 2), by = cy - 4;
            const double tx = cx + side * (r + 16 + i * 3), ty = cy - 18 + i * 9 + p.flap * (1 - i * 0.3);
            c.set_colour(feather);
            c.triangle(bx, by - 5, tx, ty, bx, by + 7, false);
            c.set_colour(quill);
            c.line(bx, by, tx, ty, 1);
        }
    }
    outlined_ellipse(c, cx - r, cy - r, cx + r, cy + r, colour::white, make_colour_rgb(150, 40, 40));
    c.set_colour(make_colour_rgb(210, 60, 60));
    c.line(cx + r * 0.9, cy - 4, cx + r * 0.4, cy - 2, 1);
    c.line(cx + r * 0.8, cy + 8, cx + r * 0.35, cy + 4, 1);
    c.line(cx - r * 0.2, cy + r * 0.95, cx - r * 0.1, cy + r * 0.55, 1);
    if (p.hit) {
        eye(c, cx - 3, cy, 8, true);
    } else {
        c.set_colour(make_colour_rgb(40, 160, 90));
        c.circle(cx - r * 0.3, cy, r * 0.5, false);
        c.set_colour(colour::black);
        c.ellipse(cx - r * 0.42, cy - r * 0.34, cx - r * 0.18, cy + r * 0.34, false);
        c.set_colour(colour::white);
        c.circle(cx - r * 0.45, cy - r * 0.2, 2.5, false);
    }
}

// 3. Hornet: a striped abdomen with a sting, glassy wings, a mean little face.
void draw_hornet(Canvas& c, double w, double h, const Pose& p) {
    const Colour yellow = make_colour_rgb(250, 200, 30), black = make_colour_rgb(30, 26, 20);
    const double cy = h * 0.58 + p.bob;
    // Wings behind, see-through.
    c.set_colour(make_colour_rgb(200, 230, 255));
    c.set_alpha(0.7);
    c.ellipse(w * 0.34, cy - 30 + p.flap * 0.6, w * 0.62, cy - 6, false);
    c.ellipse(w * 0.48, cy - 26 + p.flap, w * 0.80, cy - 4, false);
    c.set_alpha(1);
    // Abdomen with stripes, and the sting at the back.
    c.set_colour(black);
    c.triangle(w * 0.88, cy - 2, w * 1.0, cy + 6, w * 0.86, cy + 10, false);
    outlined_ellipse(c, w * 0.44, cy - 12, w * 0.92, cy + 14, yellow, black);
    c.set_colour(black);
    c.rectangle(w * 0.56, cy - 11, w * 0.62, cy + 13, false);
    c.rectangle(w * 0.70, cy - 11, w * 0.76, cy + 12, false);
    // Thorax and head.
    outlined_ellipse(c, w * 0.30, cy - 10, w * 0.50, cy + 10, black, black);
    outlined_ellipse(c, w * 0.06, cy - 13, w * 0.34, cy + 11, yellow, black);
    eye(c, w * 0.14, cy - 3, 5, p.hit, make_colour_rgb(180, 20, 20));
    c.set_colour(black);
    c.line(w * 0.10, cy - 10, w * 0.20, cy - 6, 2.5);  // scowl
    c.line(w * 0.16, cy - 12, w * 0.10, cy - 24, 1.5);  // feelers
    c.line(w * 0.22, cy - 12, w * 0.22, cy - 26, 1.5);
    c.line(w * 0.06, cy + 6, w * 0.14, cy + 8, 2);
    // Legs.
    c.line(w * 0.36, cy + 9, w * 0.32, cy + 20, 1.5);
    c.line(w * 0.44, cy + 9, w * 0.44, cy + 21, 1.5);
}

// 4. Ghost: a pale sheet with a ragged, waving tail and hollow eyes.
void draw_ghost(Canvas& c, double w, double h, const Pose& p) {
    const Colour sheet = make_colour_rgb(226, 238, 255), edge = make_colour_rgb(120, 140, 190);
    const double top = 4 + p.bob;
    c.set_alpha(0.92);
    // Tail trails to the right (it floats leftward), waving with the frame.
    c.set_colour(sheet);
    const double wave = p.flap * 0.5;
    c.triangle(w * 0.50, top + 20, w * 0.98, top + 34 + wave, w * 0.50, h - 8, false);
    c.triangle(w * 0.60, top + 30, w * 0.90, h - 4 - wave, w * 0.40, h - 10, false);
    outlined_ellipse(c, w * 0.12, top, w * 0.66, h - 10, sheet, edge);
    c.set_colour(sheet);
    c.ellipse(w * 0.14, top + 8, w * 0.64, h - 12, false);
    c.set_alpha(1);
    // Arms raised, spooking.
    c.set_colour(sheet);
    c.ellipse(w * 0.02, top + 18 + wave * 0.5, w * 0.20, top + 28 + wave * 0.5, false);
    const double ey = top + 18;
    if (p.hit) {
        eye(c, w * 0.28, ey, 5, true);
        eye(c, w * 0.46, ey, 5, true);
    } else {
        c.set_colour(make_colour_rgb(30, 30, 60));
        c.ellipse(w * 0.22, ey - 6, w * 0.34, ey + 6, false);
        c.ellipse(w * 0.40, ey - 6, w * 0.52, ey + 6, false);
    }
    c.set_colour(make_colour_rgb(30, 30, 60));
    c.ellipse(w * 0.30, ey + 10, w * 0.42, ey + 20, false);
}

// 5. Fire bird: red and orange, a flame crest, a hooked beak.
void draw_firebird(Canvas& c, double w, double h, const Pose& p) {
    const Colour red = make_colour_rgb(220, 50, 30), orange = make_colour_rgb(255, 150, 30);
    const Colour yellow = make_colour_rgb(255, 230, 80);
    const double cy = h * 0.56 + p.bob;
    // Tail flames.
    c.set_colour(orange);
    c.triangle(w * 0.70, cy - 4, w * 1.0, cy - 14, w * 0.78, cy + 8, false);
    c.set_colour(yellow);
    c.triangle(w * 0.70, cy, w * 0.98, cy + 10, w * 0.74, cy + 8, false);
    // Far wing.
    c.set_colour(make_colour_rgb(160, 30, 20));
    c.triangle(w * 0.44, cy - 6, w * 0.70, cy - 26 + p.flap, w * 0.62, cy + 4, false);
    // Body.
    outlined_ellipse(c, w * 0.24, cy - 14, w * 0.76, cy + 14, red, make_colour_rgb(120, 20, 10));
    c.set_colour(orange);
    c.ellipse(w * 0.30, cy - 2, w * 0.62, cy + 12, false);
    // Near wing.
    c.set_colour(orange);
    c.triangle(w * 0.40, cy - 4, w * 0.62, cy - 30 + p.flap, w * 0.66, cy + 2, false);
    c.set_colour(yellow);
    c.triangle(w * 0.46, cy - 4, w * 0.60, cy - 22 + p.flap, w * 0.62, cy, false);
    // Head, crest and beak.
    outlined_ellipse(c, w * 0.10, cy - 20, w * 0.36, cy + 2, red, make_colour_rgb(120, 20, 10));
    c.set_colour(yellow);
    c.triangle(w * 0.20, cy - 18, w * 0.26, cy - 32, w * 0.30, cy - 16, false);
    c.set_colour(orange);
    c.triangle(w * 0.26, cy - 18, w * 0.36, cy - 28, w * 0.34, cy - 14, false);
    c.set_colour(make_colour_rgb(250, 200, 60));
    c.triangle(w * 0.12, cy - 12, w * 0.0, cy - 6, w * 0.12, cy - 4, false);
    eye(c, w * 0.20, cy - 11, 4, p.hit, colour::black);
}

// 6. Wyvern: a small green dragon with bat wings, horns and a spiked tail.
void draw_wyvern(Canvas& c, double w, double h, const Pose& p) {
    const Colour green = make_colour_rgb(60, 160, 70), dark = make_colour_rgb(24, 80, 30);
    const Colour belly = make_colour_rgb(210, 220, 130);
    const double cy = h * 0.58 + p.bob;
    // Tail with its spade.
    c.set_colour(green);
    c.line(w * 0.66, cy + 4, w * 0.94, cy - 6, 5);
    c.set_colour(dark);
    c.triangle(w * 0.90, cy - 12, w * 1.0, cy - 6, w * 0.92, cy + 2, false);
    bat_wing(c, w * 0.52, cy - 6, w * 0.86, cy - 26, p.flap, make_colour_rgb(40, 120, 60));
    outlined_ellipse(c, w * 0.30, cy - 12, w * 0.72, cy + 12, green, dark);
    c.set_colour(belly);
    c.ellipse(w * 0.36, cy - 2, w * 0.64, cy + 10, false);
    // Neck and head.
    c.set_colour(green);
    c.line(w * 0.34, cy - 4, w * 0.22, cy - 16, 8);
    outlined_ellipse(c, w * 0.04, cy - 26, w * 0.30, cy - 8, green, dark);
    c.set_colour(make_colour_rgb(240, 230, 200));
    c.triangle(w * 0.22, cy - 24, w * 0.30, cy - 36, w * 0.28, cy - 22, false);
    eye(c, w * 0.14, cy - 19, 4, p.hit, make_colour_rgb(220, 160, 0));
    c.set_colour(dark);
    c.line(w * 0.04, cy - 12, w * 0.14, cy - 12, 1.5);
    bat_wing(c, w * 0.48, cy - 6, w * 0.70, cy - 30, p.flap, make_colour_rgb(70, 180, 80));
}

// 7. Thunder cloud: a dark, scowling storm cloud with a bolt hanging under it.
void draw_cloud(Canvas& c, double w, double h, const Pose& p) {
    const Colour cloud = make_colour_rgb(90, 96, 120), dark = make_colour_rgb(50, 54, 72);
    const double cy = h * 0.42 + p.bob;
    // The bolt flickers on alternate frames.
    if ((p.frame & 1) == 0 || p.hit) {
        c.set_colour(make_colour_rgb(255, 240, 90));
        c.triangle(w * 0.40, cy + 10, w * 0.56, cy + 10, w * 0.42, cy + 26, false);
        c.triangle(w * 0.42, cy + 22, w * 0.54, cy + 22, w * 0.38, h, false);
    }
    c.set_colour(dark);
    for (const double dx : {0.20, 0.42, 0.64, 0.82}) c.circle(w * dx, cy + 4, h * 0.20, false);
    c.set_colour(cloud);
    c.circle(w * 0.22, cy + 2, h * 0.19, false);
    c.circle(w * 0.44, cy - 6, h * 0.26, false);
    c.circle(w * 0.66, cy - 2, h * 0.22, false);
    c.circle(w * 0.82, cy + 4, h * 0.16, false);
    c.ellipse(w * 0.10, cy, w * 0.92, cy + 14, false);
    const double ey = cy - 2;
    eye(c, w * 0.32, ey, 5, p.hit, make_colour_rgb(255, 220, 60));
    eye(c, w * 0.52, ey, 5, p.hit, make_colour_rgb(255, 220, 60));
    c.set_colour(colour::black);
    c.line(w * 0.25, ey - 9, w * 0.37, ey - 5, 2.5);
    c.line(w * 0.59, ey - 9, w * 0.47, ey - 5, 2.5);
    c.line(w * 0.34, ey + 10, w * 0.50, ey + 10, 2);
}

// In the kinds' order.
constexpr std::array<monster_art::KindArt, 7> kArt{{
    {draw_bat, 80, 56},
    {draw_eyeball, 78, 60},
    {draw_hornet, 76, 58},
    {draw_ghost, 70, 66},
    {draw_firebird, 80, 64},
    {draw_wyvern, 84, 66},
    {draw_cloud, 84, 64},
}};

// Hovering: wings beating, the body rising as they come down. Knocked: wings thrown
// up and down, tumbling about the middle, flashing red on alternate frames; no
// shadow this high up.
// clang-format off
constexpr monster_art::Family kAir{
    .idle = {.bob = {0, 1, 3, 1}, .squash = {0, 0, 0, 0}, .flap = {-12, -4, 8, -4}},
    .hit = {.bob = {0, 0, 0, 0}, .squash = {0, 0, 0, 0}, .flap = {-8, 10, -8, 10}},
    .shadow = {.alpha = 0, .left = 0, .right = 0, .depth = 0},
    .knock = {.pivot = 0.5, .odd_tilt = -14, .even_tilt = 8, .flash = make_colour_rgb(255, 170, 170),
              .stars = {.count = 3, .spin = 40, .centre = 0.5, .spread = 0.25, .y = 6, .swing = 4, .size = 1}},
};
// clang-format on

// The bomb: a black ball with a shine, a cap and a fuse whose spark flickers; it glows
// red on every other frame, so the faster fuse reads as a hurried blink.
void draw_bomb(Canvas& c, int frame, double w, double h) {
    const double cx = w * 0.5, cy = h * 0.62, r = w * 0.40;
    c.set_colour(make_colour_rgb(60, 40, 20));
    c.line(cx + 3, cy - r - 2, cx + 8, cy - r - 10, 2.5);
    c.set_colour(make_colour_rgb(40, 40, 50));
    c.rectangle(cx - 4, cy - r - 4, cx + 6, cy - r + 3, false);
    const bool glow = (frame & 1) == 1;
    c.set_colour(glow ? make_colour_rgb(120, 20, 20) : make_colour_rgb(24, 24, 30));
    c.circle(cx, cy, r, false);
    c.set_colour(colour::black);
    c.circle(cx, cy, r, true);
    c.set_colour(colour::white);
    c.set_alpha(0.6);
    c.circle(cx - r * 0.4, cy - r * 0.4, r * 0.22, false);
    c.set_alpha(1);
    // The spark.
    const double sx = cx + 8, sy = cy - r - 11;
    c.set_colour(make_colour_rgb(255, 140, 20));
    const double s = (frame & 1) ? 6 : 4;
    c.triangle(sx - s, sy, sx, sy - s, sx + s, sy, false);
    c.triangle(sx - s, sy, sx, sy + s, sx + s, sy, false);
    c.set_colour(make_colour_rgb(255, 250, 160));
    c.circle(sx, sy, s * 0.4, false);
}

struct AirArtEntries {
    AirArtEntries() {
        monster_art::register_family(monster_art::kAirLooks, kArt, kAir);
        sprite_register(Sprite{"spr_air_bomb", 30, 36, 15, 18, 2, BBox{3, 10, 27, 36}, draw_bomb});
    }
};
const AirArtEntries s_air_art;

}  // namespace

}  // namespace zembo
