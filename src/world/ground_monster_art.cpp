// The pictures of the seven ground monsters.

#include "engine/gml.h"
#include "world/monster_art.h"

namespace zembo {

namespace {

// Every monster is drawn facing left (the way it walks in); the mirrors flip it.
using monster_art::Pose;

// Paints nothing itself: it sets the colour that stays in force for the shapes up to the next
// colour change.
void fill(Canvas& c, Colour col) { c.set_colour(col); }

// The ground kinds' glint sits 0.55 radii left of centre; on a hit the shared eye draws a cross
// and the iris colour no longer matters.
void eye(Canvas& c, double x, double y, double r, bool hit, Colour iris = colour::black) {
    monster_art::eye(c, x, y, r, hit, iris, 0.55);
}

using monster_art::outlined_ellipse;

// 1. Yellow slime: a wobbling drop of jelly.
void draw_slime(Canvas& c, double w, double h, const Pose& p) {
    // Squash pushes the top down and the sides out while the base stays at h - 2: squash 3 puts
    // the top at 7 instead of 4 and widens each side by 2.4. A negative squash, as in the first
    // knocked frame, makes the slime taller and narrower.
    const double top = 4 + p.squash;
    const double spread = p.squash * 0.8;
    const Colour body = make_colour_rgb(250, 214, 40), edge = make_colour_rgb(170, 120, 0);
    // The drop's tip, then the wide body, then a flat puddle where it meets the ground.
    fill(c, body);
    c.triangle(w * 0.32, top + 18, w * 0.58, top, w * 0.72, top + 18, false);
    outlined_ellipse(c, 2 - spread, top + 10, w - 2 + spread, h - 2, body, edge);
    fill(c, body);
    c.ellipse(-2 - spread, h - 14, w + 2 + spread, h - 1, false);
    fill(c, edge);
    c.ellipse(-2 - spread, h - 14, w + 2 + spread, h - 1, true);
    // Covers the part of the puddle's upper outline that crosses the body, so the two shapes read
    // as one; it has to come after that outline.
    fill(c, body);
    c.ellipse(2 - spread, top + 14, w - 2 + spread, h - 6, false);
    c.set_colour(colour::white);
    c.set_alpha(0.75);
    c.ellipse(w * 0.58, top + 14, w * 0.80, top + 22, false);
    // The alpha stays set on the canvas, so it goes back to 1 before the eyes, or they would be
    // see-through too.
    c.set_alpha(1);
    // Just above halfway between the moving top and the ground, so the face sinks with the squash:
    // with h 56, y is 28.96 at squash 0 and 30.52 at squash 3.
    const double ey = top + (h - top) * 0.48;
    eye(c, w * 0.24, ey, 6, p.hit);
    eye(c, w * 0.48, ey, 6, p.hit);
    c.set_colour(make_colour_rgb(150, 70, 0));
    c.ellipse(w * 0.31, ey + 9, w * 0.41, ey + 15, false);
}

// 2. Bowl skull: a skull under an upturned gourd bowl, on bony legs.
void draw_skull(Canvas& c, double w, double h, const Pose& p) {
    const double lift = p.bob;
    const Colour bone = make_colour_rgb(236, 230, 206), bone_edge = make_colour_rgb(120, 110, 90);
    // Legs.
    c.set_colour(bone_edge);
    // The feet move against each other while the hips stay put: at width 60 they stand at 15.2 and
    // 44.8 on even frames and at 23.2 and 36.8 on odd ones.
    const double step = (p.frame & 1) ? 4 : -4;
    c.line(w * 0.38, h - 20, w * 0.32 + step, h - 4, 4);
    c.line(w * 0.62, h - 20, w * 0.68 - step, h - 4, 4);
    // Head and jaw.
    outlined_ellipse(c, 6, 16 - lift + p.squash, w - 6, h - 18 - lift, bone, bone_edge);
    fill(c, bone);
    c.rectangle(w * 0.22, h - 30 - lift, w * 0.72, h - 18 - lift, false);
    fill(c, bone_edge);
    c.rectangle(w * 0.22, h - 30 - lift, w * 0.72, h - 18 - lift, true);
    // Four lines split the jaw, half the sprite wide, into five equal teeth; i runs from 1 to 4
    // because the outline already draws both ends.
    for (int i = 1; i < 5; ++i) {
        const double tx = w * 0.22 + (w * 0.5) * i / 5;
        c.line(tx, h - 30 - lift, tx, h - 18 - lift, 1.5);
    }
    // Sockets with red sparks.
    const double ey = h * 0.48 - lift + p.squash * 0.5;
    c.set_colour(make_colour_rgb(30, 20, 20));
    c.ellipse(w * 0.16, ey - 7, w * 0.40, ey + 7, false);
    c.ellipse(w * 0.48, ey - 7, w * 0.70, ey + 7, false);
    if (!p.hit) {
        c.set_colour(make_colour_rgb(255, 60, 40));
        c.circle(w * 0.27, ey, 2.5, false);
        c.circle(w * 0.58, ey, 2.5, false);
    }
    c.set_colour(make_colour_rgb(30, 20, 20));
    c.triangle(w * 0.40, ey + 13, w * 0.46, ey + 6, w * 0.50, ey + 13, false);
    // The bowl with its handle sticking out behind.
    const Colour wood = make_colour_rgb(156, 96, 44), wood_edge = make_colour_rgb(90, 50, 20);
    // Bob and squash enter just as they do for the top edge of the head, so the bowl stays seated
    // on the skull in every pose.
    const double by = 20 - lift + p.squash;
    fill(c, wood);
    c.ellipse(2, by - 18, w - 4, by + 6, false);
    fill(c, wood_edge);
    c.ellipse(2, by - 18, w - 4, by + 6, true);
    c.set_colour(wood);
    c.rectangle(0, by - 3, w, by + 4, false);
    c.set_colour(wood_edge);
    c.rectangle(0, by - 3, w, by + 4, true);
    c.line(w * 0.85, by - 8, w, by - 16, 5);
}

// 3. One-eyed Clops: a green ball with one great eye, a horn and fangs.
void draw_clops(Canvas& c, double w, double h, const Pose& p) {
    const Colour body = make_colour_rgb(96, 178, 72), edge = make_colour_rgb(40, 90, 30);
    const double lift = p.bob;
    // Feet.
    fill(c, edge);
    c.ellipse(w * 0.18, h - 12, w * 0.42, h - 2, false);
    c.ellipse(w * 0.58, h - 12, w * 0.82, h - 2, false);
    // Horn.
    c.set_colour(make_colour_rgb(240, 232, 200));
    // The horn goes first and its base reaches 6 pixels below the body's topmost point, so the
    // body covers the joint.
    c.triangle(w * 0.40, 18 - lift + p.squash, w * 0.52, 0 - lift + p.squash, w * 0.60, 18 - lift + p.squash,
               false);
    // Only the top edge follows the bob; the bottom stays at h - 8, over the feet. At 76 by 80,
    // walking frame 0 (bob 0, squash 3) spans x 2.5 to 73.5 from y 15, and frame 2 (bob 4, squash
    // 0) spans 4 to 72 from y 8.
    outlined_ellipse(c, 4 - p.squash * 0.5, 12 - lift + p.squash, w - 4 + p.squash * 0.5, h - 8, body, edge);
    c.set_colour(make_colour_rgb(150, 210, 120));
    c.ellipse(w * 0.25, h * 0.55, w * 0.75, h - 14, false);
    eye(c, w * 0.42, h * 0.40 - lift + p.squash * 0.5, 13, p.hit, make_colour_rgb(150, 30, 30));
    // Mouth with fangs.
    const double my = h * 0.66 - lift * 0.5;
    c.set_colour(make_colour_rgb(60, 20, 20));
    c.ellipse(w * 0.24, my - 4, w * 0.56, my + 6, false);
    c.set_colour(colour::white);
    c.triangle(w * 0.28, my - 4, w * 0.32, my + 4, w * 0.36, my - 4, false);
    c.triangle(w * 0.44, my - 4, w * 0.48, my + 4, w * 0.52, my - 4, false);
}

// 4. Perori: a pink round licker with a long tongue and ears.
void draw_perori(Canvas& c, double w, double h, const Pose& p) {
    const Colour body = make_colour_rgb(244, 130, 180), edge = make_colour_rgb(160, 50, 100);
    const double lift = p.bob;
    // Ears.
    fill(c, body);
    // The ears are drawn before the body so that it hides their lower ends; they follow the bob
    // but not the squash.
    c.triangle(w * 0.18, 22 - lift, w * 0.22, 2 - lift, w * 0.40, 16 - lift, false);
    c.triangle(w * 0.60, 16 - lift, w * 0.78, 2 - lift, w * 0.82, 22 - lift, false);
    fill(c, edge);
    c.triangle(w * 0.18, 22 - lift, w * 0.22, 2 - lift, w * 0.40, 16 - lift, true);
    c.triangle(w * 0.60, 16 - lift, w * 0.78, 2 - lift, w * 0.82, 22 - lift, true);
    outlined_ellipse(c, 6 - p.squash * 0.5, 10 - lift + p.squash, w - 6 + p.squash * 0.5, h - 4, body, edge);
    // Eyes closed in delight (or crossed when hit).
    const double ey = h * 0.40 - lift + p.squash * 0.5;
    // The shared eye has only an open form and the cross, so the closed lids are drawn here and
    // eye() serves the knocked frames alone.
    if (p.hit) {
        eye(c, w * 0.30, ey, 5, true);
        eye(c, w * 0.54, ey, 5, true);
    } else {
        c.set_colour(colour::black);
        c.line(w * 0.24, ey + 2, w * 0.30, ey - 3, 2.5);
        c.line(w * 0.30, ey - 3, w * 0.36, ey + 2, 2.5);
        c.line(w * 0.48, ey + 2, w * 0.54, ey - 3, 2.5);
        c.line(w * 0.54, ey - 3, w * 0.60, ey + 2, 2.5);
    }
    // Blush.
    c.set_colour(make_colour_rgb(255, 90, 120));
    c.set_alpha(0.6);
    c.circle(w * 0.20, ey + 10, 4, false);
    c.circle(w * 0.66, ey + 10, 4, false);
    c.set_alpha(1);
    // The tongue, licking out to the left.
    const double ty = h * 0.64 - lift * 0.5;
    // On odd frames the tip reaches 6 pixels further while the root stays at w * 0.40: at width 70
    // the tongue runs from -8 to 28 rather than from -2. Both tips lie left of the sprite's own
    // left edge.
    const double reach = (p.frame & 1) ? 6 : 0;
    c.set_colour(make_colour_rgb(220, 30, 60));
    c.ellipse(-2 - reach, ty - 4, w * 0.40, ty + 8, false);
    c.set_colour(make_colour_rgb(140, 10, 30));
    c.line(2 - reach, ty + 2, w * 0.30, ty + 2, 1.5);
}

// 5. Red Zeppy: a horned red imp with flapping bat wings.
void draw_zeppy(Canvas& c, double w, double h, const Pose& p) {
    const Colour body = make_colour_rgb(214, 44, 40), edge = make_colour_rgb(110, 10, 10);
    const Colour wing = make_colour_rgb(120, 20, 40);
    const double lift = p.bob;
    // The wing beat comes from the frame's parity, since this family's flap values are all 0. y
    // grows downwards, so -10 raises the tips: at height 78 the outer tip is at 19.6 on walking
    // frame 0 and, with bob 2, at 3.6 on frame 1.
    const double flap = (p.frame & 1) ? -10 : 4;
    // Wings behind.
    c.set_colour(wing);
    c.triangle(w * 0.55, h * 0.42 - lift, w + 0, h * 0.20 - lift + flap, w * 0.88, h * 0.62 - lift, false);
    c.triangle(w * 0.45, h * 0.42 - lift, w * 0.72, h * 0.08 - lift + flap, w * 0.70, h * 0.55 - lift, false);
    // Tail.
    c.set_colour(edge);
    c.line(w * 0.75, h - 16, w - 2, h - 26, 3);
    c.triangle(w - 8, h - 30, w, h - 34, w - 2, h - 22, false);
    // Body: a pear.
    outlined_ellipse(c, 10 - p.squash * 0.5, 16 - lift + p.squash, w - 14 + p.squash * 0.5, h - 6, body, edge);
    // Horns.
    c.set_colour(make_colour_rgb(60, 30, 30));
    c.triangle(w * 0.18, 24 - lift + p.squash, w * 0.14, 4 - lift + p.squash, w * 0.32, 18 - lift + p.squash, false);
    c.triangle(w * 0.48, 18 - lift + p.squash, w * 0.62, 2 - lift + p.squash, w * 0.64, 22 - lift + p.squash, false);
    const double ey = h * 0.42 - lift + p.squash * 0.5;
    eye(c, w * 0.28, ey, 6, p.hit, make_colour_rgb(230, 170, 0));
    eye(c, w * 0.50, ey, 6, p.hit, make_colour_rgb(230, 170, 0));
    // Grin.
    c.set_colour(colour::black);
    c.line(w * 0.24, ey + 14, w * 0.38, ey + 18, 2);
    c.line(w * 0.38, ey + 18, w * 0.52, ey + 14, 2);
}

// 6. Blue Fuzzle: a round blue furball.
void draw_fuzzle(Canvas& c, double w, double h, const Pose& p) {
    const Colour fur = make_colour_rgb(60, 110, 226), dark = make_colour_rgb(24, 50, 140);
    const double lift = p.bob;
    // Centre and radius share the squash so that it cancels at the bottom: cy + ry is h - 8 - lift
    // / 2 whatever the squash, and only the top sinks. The 8 pixels kept free at the sides match
    // the radius of the dark tufts.
    const double cx = w / 2, cy = (h - 4) / 2 + 4 - lift * 0.5 + p.squash * 0.5;
    const double rx = w / 2 - 8 + p.squash * 0.4, ry = (h - 4) / 2 - 8 - p.squash * 0.5;
    // Tufts around the edge, wiggling with the walk.
    const double twist = p.frame * 11.0;
    c.set_colour(dark);
    for (int i = 0; i < 14; ++i) {
        const double a = i * 360.0 / 14 + twist;
        c.circle(cx + dcos(a) * rx, cy - dsin(a) * ry, 8, false);
    }
    c.set_colour(fur);
    for (int i = 0; i < 14; ++i) {
        const double a = i * 360.0 / 14 + twist;
        // This ring sits 2 pixels further in with a radius 1 smaller, so it reaches rx + 5 against
        // the dark ring's rx + 8 and leaves a 3 pixel rim. Both loops need the same angles for the
        // rim to follow each tuft.
        c.circle(cx + dcos(a) * (rx - 2), cy - dsin(a) * (ry - 2), 7, false);
    }
    c.ellipse(cx - rx, cy - ry, cx + rx, cy + ry, false);
    c.set_colour(make_colour_rgb(140, 180, 250));
    c.ellipse(cx - rx * 0.55, cy, cx + rx * 0.35, cy + ry * 0.8, false);
    eye(c, cx - rx * 0.45, cy - ry * 0.25, 8, p.hit);
    eye(c, cx + rx * 0.02, cy - ry * 0.25, 8, p.hit);
    c.set_colour(dark);
    c.circle(cx - rx * 0.22, cy + ry * 0.28, 3, false);
}

// 7. Stone Golem: a heavy purple rock with glowing eyes and fists.
void draw_golem(Canvas& c, double w, double h, const Pose& p) {
    const Colour rock = make_colour_rgb(124, 84, 164), dark = make_colour_rgb(62, 36, 90);
    const Colour light = make_colour_rgb(168, 130, 204);
    const double lift = p.bob * 0.5;
    // Legs.
    c.set_colour(dark);
    // The same step drives legs and fists: on odd frames the left leg moves 3 pixels right and the
    // left fist 3 down, while the right leg goes left and the right fist up; even frames reverse
    // it.
    const double step = (p.frame & 1) ? 3 : -3;
    c.round_rect(w * 0.24 + step, h - 18, w * 0.42 + step, h - 2, 4, false);
    c.round_rect(w * 0.58 - step, h - 18, w * 0.76 - step, h - 2, 4, false);
    // Body.
    c.set_colour(rock);
    // The body overlaps the tops of the legs by 4 pixels, and its bottom edge ignores bob and
    // squash, so no gap opens between them.
    c.round_rect(w * 0.14 - p.squash * 0.5, 14 - lift + p.squash, w * 0.86 + p.squash * 0.5, h - 14, 14, false);
    c.set_colour(dark);
    c.round_rect(w * 0.14 - p.squash * 0.5, 14 - lift + p.squash, w * 0.86 + p.squash * 0.5, h - 14, 14, true);
    // Cracks and plates.
    c.set_colour(light);
    c.round_rect(w * 0.24, 22 - lift + p.squash, w * 0.60, 36 - lift + p.squash, 5, false);
    c.set_colour(dark);
    c.line(w * 0.62, h * 0.55, w * 0.72, h * 0.66, 2);
    c.line(w * 0.72, h * 0.66, w * 0.68, h * 0.76, 2);
    // Glowing eyes.
    const double ey = h * 0.46 - lift + p.squash * 0.5;
    if (p.hit) {
        eye(c, w * 0.30, ey, 5, true);
        eye(c, w * 0.50, ey, 5, true);
    } else {
        c.set_colour(make_colour_rgb(255, 150, 30));
        c.ellipse(w * 0.22, ey - 4, w * 0.38, ey + 4, false);
        c.ellipse(w * 0.44, ey - 4, w * 0.58, ey + 4, false);
        c.set_colour(make_colour_rgb(255, 240, 160));
        c.circle(w * 0.28, ey, 2, false);
        c.circle(w * 0.50, ey, 2, false);
    }
    // Fists.
    c.set_colour(rock);
    c.circle(w * 0.10, h * 0.62 - lift + step, 10, false);
    c.circle(w * 0.90, h * 0.62 - lift - step, 10, false);
    c.set_colour(dark);
    c.circle(w * 0.10, h * 0.62 - lift + step, 10, true);
    c.circle(w * 0.90, h * 0.62 - lift - step, 10, true);
}

// In the kinds' order.
constexpr std::array<monster_art::KindArt, 7> kArt{{
    {draw_slime, 64, 56},
    {draw_skull, 60, 76},
    {draw_clops, 76, 80},
    {draw_perori, 70, 68},
    {draw_zeppy, 72, 78},
    {draw_fuzzle, 76, 72},
    {draw_golem, 88, 84},
}};

// Walking: bobbing and squashing with each step. Knocked back: squashed hard, tilted
// away about the feet, flashing red on alternate frames.
// clang-format off
constexpr monster_art::Family kGround{
    .idle = {.bob = {0, 2, 4, 2}, .squash = {3, 1, 0, 1}, .flap = {0, 0, 0, 0}},
    .hit = {.bob = {0, 0, 0, 0}, .squash = {-4, 6, -2, 3}, .flap = {0, 0, 0, 0}},
    .shadow = {.alpha = 0.25, .left = 0.12, .right = 0.88, .depth = 6},
    .knock = {.pivot = 1, .odd_tilt = -8, .even_tilt = -4, .flash = make_colour_rgb(255, 175, 175),
              .stars = {.count = 3, .spin = 40, .centre = 0.5, .spread = 0.3, .y = 6, .swing = 4, .size = 1}},
};
// clang-format on

const bool s_registered = monster_art::register_family(monster_art::kGroundLooks, kArt, kGround);

}  // namespace

}  // namespace zembo
