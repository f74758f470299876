// The skills' pictures: the seven skill objects as they fly or strike, and the skill
// buttons' icons (an emblem per skill on a tile, in its ready, locked and cooling looks).
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/canvas.h"
#include "engine/sprite.h"
#include "hero/skill_buttons.h"
#include "hero/skill_effects.h"
#include "hero/vs_dungeon_boss.h"

namespace zembo {

namespace {

// A convex polygon as a fan of triangles.
template <std::size_t N>
void fan(Canvas& c, const std::array<double, N>& xy) {
    // N counts coordinates, two to a corner, and all triangles share the first corner. With N = 8,
    // i takes 2 and 4 and gives two triangles; with N = 10 it takes 2, 4 and 6 and gives three.
    // Corners must be listed in order round the outline.
    for (std::size_t i = 2; i + 3 < N; i += 2) c.triangle(xy[0], xy[1], xy[i], xy[i + 1], xy[i + 2], xy[i + 3], false);
}

// A jagged bolt from (x1, y1) to (x2, y2) in `steps` kinks of +/- `jag`, the kinks set by `seed`.
void bolt(Canvas& c, double x1, double y1, double x2, double y2, int steps, double jag, int seed, double width) {
    // The previous point is carried from segment to segment, so the pieces join without gaps.
    double px = x1, py = y1;
    // (nx, ny) is the line's direction turned a quarter, and dividing by its length nl gives a
    // unit step sideways. The kinks are therefore at right angles to the bolt, whatever way it
    // runs.
    const double nx = -(y2 - y1), ny = x2 - x1;
    const double nl = std::sqrt(nx * nx + ny * ny);
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        // The sine stands in for a random number between -1 and 1 and depends on seed and i alone,
        // so the same arguments redraw the same bolt. The last kink is 0, which makes the bolt end
        // exactly on (x2, y2).
        const double k = i == steps ? 0 : std::sin((seed * 7 + i * 13) * 1.7) * jag;
        // The test on nl covers a bolt whose two ends coincide, where the division would be by
        // zero; the points then stay on the end point.
        const double qx = x1 + (x2 - x1) * t + (nl > 0 ? nx / nl * k : 0);
        const double qy = y1 + (y2 - y1) * t + (nl > 0 ? ny / nl * k : 0);
        c.line(px, py, qx, qy, width);
        px = qx;
        py = qy;
    }
}

// An electric bolt: a wide soft glow under a thin bright core.
void glowing_bolt(Canvas& c, double x1, double y1, double x2, double y2, int steps, double jag, int seed,
                  Colour glow) {
    // The caller's blend is put back at the end, but its colour and alpha are not: afterwards the
    // colour is near white and the alpha 1, so a caller sets its own again before drawing on.
    const Blend saved = c.blend();
    c.set_blend(Blend::add);
    c.set_colour(glow);
    c.set_alpha(0.45);
    bolt(c, x1, y1, x2, y2, steps, jag, seed, 6);
    c.set_alpha(1);
    c.set_colour(make_colour_rgb(235, 250, 255));
    // Same ends, steps, jag and seed as the glow pass, so the core follows the glow kink for kink;
    // just the width differs, 2 inside 6.
    bolt(c, x1, y1, x2, y2, steps, jag, seed, 2);
    c.set_blend(saved);
}

// A soft additive glow disc.
void glow(Canvas& c, double x, double y, double r, Colour col, double alpha) {
    const Blend saved = c.blend();
    c.set_blend(Blend::add);
    c.set_alpha(alpha);
    // The rim colour is black because black adds nothing in additive blending, so the disc fades
    // out with no visible edge. In normal blending it would show a dark ring.
    c.circle_colour(x, y, r, col, colour::black, false);
    c.set_alpha(1);
    c.set_blend(saved);
}

// ---------------------------------------------------------------- fireball (flies right)

void draw_fireball(Canvas& c, int frame, double w, double h) {
    // With the sprite's 112 x 64 size the head centre is (78, 32), the same point as the origin
    // given in s_fireball. If the width or the 34 changes, that origin must follow, or the head
    // shifts away from the instance's position.
    const double cy = h / 2, hx = w - 34;
    // Moves the tongue tips by at most 3 pixels. The side tongues take it with opposite signs, so
    // they part and close together instead of swaying as one.
    const double flick = std::sin(frame * 1.9) * 3;
    glow(c, hx, cy, 34, make_colour_rgb(255, 90, 20), 0.7);
    // The flame tail, three tongues that flicker.
    c.set_blend(Blend::add);
    c.set_colour(make_colour_rgb(230, 50, 10));
    c.set_alpha(0.85);
    // The tongues are laid from the widest and darkest to the narrowest and brightest. Being
    // additive they build up toward a hot middle line.
    c.triangle(4, cy + flick, hx, cy - 22, hx, cy + 22, false);
    c.set_colour(make_colour_rgb(255, 140, 20));
    c.triangle(18, cy - 10 - flick, hx, cy - 15, hx, cy + 6, false);
    c.triangle(18, cy + 10 + flick, hx, cy - 6, hx, cy + 15, false);
    c.set_colour(make_colour_rgb(255, 220, 90));
    c.triangle(34, cy - flick * 0.5, hx, cy - 9, hx, cy + 9, false);
    c.set_blend(Blend::normal);
    c.set_alpha(1);
    // The burning head.
    c.circle_colour(hx, cy, 21, make_colour_rgb(255, 250, 210), make_colour_rgb(255, 100, 10), false);
    c.circle_colour(hx + 3, cy, 11, colour::white, make_colour_rgb(255, 230, 120), false);
    // Sparks thrown off the tail.
    c.set_colour(make_colour_rgb(255, 200, 80));
    for (int i = 0; i < 4; ++i) {
        // The remainder keeps the sparks between x = 10 and 59 and makes them jump from frame to
        // frame: in frame 1 spark 2 has 17 + 46 = 63, which leaves 13 and puts it at 23.
        const double sx = 10 + ((frame * 17 + i * 23) % 50);
        const double sy = cy + std::sin(frame + i * 2.3) * 18;
        c.circle(sx, sy, 1.8, false);
    }
}

// ---------------------------------------------------------------- storm

// A spinning thunder whirlwind, widest in the middle: translucent purple wind bands
// turning around a dark eye, streaks of wind swept round it and bolts crackling through.
void draw_storm(Canvas& c, int frame, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    glow(c, cx, cy, w * 0.5, make_colour_rgb(120, 50, 200), 0.3);
    constexpr int kBands = 7;
    for (int i = 0; i < kBands; ++i) {
        // Half-step sampling keeps the seven bands clear of the very top and bottom, where the
        // sine would be 0. Band 3 has t = 0.5 and bulge 1.
        const double t = (i + 0.5) / kBands;     // top to bottom
        const double bulge = std::sin(t * std::numbers::pi);  // widest in the middle
        // At the sprite's width of 150 the middle band reaches 14 + 59 = 73 pixels either side of
        // the centre, while the top band, with a bulge near 0.22, reaches about 27.
        const double bw = 14 + bulge * (w / 2 - 16);
        const double by = 12 + t * (h - 24);
        // The sway is scaled by the bulge, so the wide middle swings up to 7 pixels and the ends
        // stay almost still. The i * 0.9 puts neighbouring bands out of step, which reads as
        // turning.
        const double shift = std::sin(frame * 1.6 + i * 0.9) * 7 * bulge;
        const double bh = 10 + bulge * 8;
        c.set_alpha(0.55);
        c.ellipse_colour(cx - bw + shift, by - bh, cx + bw + shift, by + bh, make_colour_rgb(90, 30, 150),
                         make_colour_rgb(190, 130, 255), false);
    }
    c.set_alpha(0.85);
    // Painted after the bands and at higher alpha, so the eye stays dark against them.
    c.ellipse_colour(cx - 18, cy - 40, cx + 18, cy + 40, make_colour_rgb(30, 5, 60), make_colour_rgb(100, 40, 170),
                     false);
    // Wind streaks: arcs running round the bands, a quarter turn further every frame.
    c.set_colour(make_colour_rgb(240, 225, 255));
    for (int i = 0; i < kBands; ++i) {
        const double t = (i + 0.5) / kBands;
        const double bulge = std::sin(t * std::numbers::pi);
        // Repeats the radii and height formulas of the bands above, so the streaks run on the
        // bands' outlines. A change to one loop has to be made in the other as well.
        const double rx = 14 + bulge * (w / 2 - 16), ry = 10 + bulge * 8;
        const double by = 12 + t * (h - 24);
        // The sprite has 4 frames, so four quarter turns make a full circle and the loop closes
        // without a jump. The 70 degrees per band keep the streaks from lining up.
        const double a0 = (frame * 90 + i * 70) * std::numbers::pi / 180;
        double px = cx + std::cos(a0) * rx, py = by + std::sin(a0) * ry;
        c.set_alpha(0.8);
        // Six short chords of 0.22 radians approximate an arc of 1.32 radians, about 76 degrees.
        for (int seg = 1; seg <= 6; ++seg) {
            const double a = a0 + seg * 0.22;
            const double qx = cx + std::cos(a) * rx, qy = by + std::sin(a) * ry;
            c.line(px, py, qx, qy, 2.5);
            px = qx;
            py = qy;
        }
    }
    c.set_alpha(1);
    glowing_bolt(c, cx - 8, 14, cx + 10, h - 14, 6, 9, frame, make_colour_rgb(120, 200, 255));
    // The second bolt leans the other way and takes frame + 5 as seed, so the two have different
    // kinks in the same frame.
    glowing_bolt(c, cx + 30, cy - 30, cx - 34, cy + 24, 4, 7, frame + 5, make_colour_rgb(180, 120, 255));
}

// ---------------------------------------------------------------- big fist (flies right)

void draw_fist(Canvas& c, int, double w, double h, bool left) {
    // The mirror maps x to w - x, so both directions share the drawing code below. The push must
    // be matched by the pop at the end, under the same condition, or later drawing would stay
    // mirrored.
    if (left) c.push_transform(w, 0, -1, 1, 0);
    const double cy = h / 2;
    // Speed lines behind it.
    c.set_colour(make_colour_rgb(200, 220, 255));
    c.set_alpha(0.7);
    for (int i = 0; i < 5; ++i) {
        const double ly = cy - 36 + i * 18;
        // Odd lines start 10 pixels further in, at 12 instead of 2, and they all stop at 36; the
        // forearm, drawn next, begins at 24 and covers their ends.
        c.line(2 + (i % 2) * 10, ly, 36, ly, 3);
    }
    c.set_alpha(1);
    // The iron forearm and its cuff.
    c.round_rect_colour(24, cy - 22, 78, cy + 22, 8, make_colour_rgb(150, 160, 180), make_colour_rgb(70, 78, 96),
                        false);
    c.round_rect_colour(64, cy - 28, 80, cy + 28, 5, make_colour_rgb(230, 190, 80), make_colour_rgb(150, 100, 20),
                        false);
    // The clenched fist.
    c.round_rect_colour(76, cy - 40, 142, cy + 40, 18, make_colour_rgb(205, 215, 232), make_colour_rgb(95, 105, 128),
                        false);
    c.set_colour(make_colour_rgb(45, 50, 64));
    c.round_rect(76, cy - 40, 142, cy + 40, 18, true);
    // Four knuckles along the front.
    for (int i = 0; i < 4; ++i) {
        // A pitch of 18 with a height of 17 leaves a one-pixel gap between knuckles. They span cy
        // - 36 to cy + 35, inside the fist's 40 either way.
        const double ky = cy - 36 + i * 18;
        c.round_rect_colour(124, ky, 154, ky + 17, 7, make_colour_rgb(235, 240, 250), make_colour_rgb(120, 130, 150),
                            false);
        c.set_colour(make_colour_rgb(45, 50, 64));
        c.round_rect(124, ky, 154, ky + 17, 7, true);
    }
    // The thumb across the front of the fingers.
    c.round_rect_colour(92, cy + 6, 134, cy + 26, 9, make_colour_rgb(220, 228, 242), make_colour_rgb(110, 120, 142),
                        false);
    c.set_colour(make_colour_rgb(45, 50, 64));
    // The thumb comes after the knuckles because the two overlap from x = 124 to 134, and it has
    // to lie on top.
    c.round_rect(92, cy + 6, 134, cy + 26, 9, true);
    // A glint of steel.
    c.set_colour(colour::white);
    c.set_alpha(0.8);
    c.line(88, cy - 30, 116, cy - 30, 3);
    c.set_alpha(1);
    if (left) c.pop_transform();
}

// ---------------------------------------------------------------- Excalibur (point down)

void draw_excalibur(Canvas& c, int frame, double w, double h) {
    const double cx = w / 2;
    const double guard = 74, tip = h - 4;
    // The strength switches between 0.35 on even frames and 0.45 on odd ones, a pulse that fits
    // the 4-frame loop.
    glow(c, cx, h * 0.62, w * 0.75, make_colour_rgb(120, 200, 255), 0.35 + 0.1 * (frame % 2));
    // The blade, tapering to its point.
    c.set_colour(make_colour_rgb(200, 230, 255));
    // At 90 x 260 the blade runs from y = 74 to 256. It narrows slightly, from 28 to 24 pixels
    // wide, as far as y = 222 and then comes to its point.
    fan(c, std::array<double, 10>{cx - 14, guard, cx + 14, guard, cx + 12, tip - 34, cx, tip, cx - 12, tip - 34});
    c.set_colour(make_colour_rgb(140, 180, 230));
    // Repaints the right half of the same outline darker, which makes the centre line look like a
    // ridge. Its corners must match those of the full blade above.
    fan(c, std::array<double, 8>{cx, guard, cx + 14, guard, cx + 12, tip - 34, cx, tip});
    // The fuller down its middle.
    c.set_colour(make_colour_rgb(90, 130, 200));
    c.line(cx, guard + 8, cx, tip - 40, 3);
    c.set_colour(colour::white);
    c.line(cx - 7, guard + 6, cx - 6, tip - 40, 2);
    // The crossguard, the grip and the pommel.
    c.round_rect_colour(4, guard - 14, w - 4, guard, 6, make_colour_rgb(255, 230, 120), make_colour_rgb(190, 130, 20),
                        false);
    c.set_colour(make_colour_rgb(255, 60, 80));
    c.circle(cx, guard - 7, 5, false);
    c.round_rect_colour(cx - 7, 18, cx + 7, guard - 14, 3, make_colour_rgb(120, 70, 160), make_colour_rgb(60, 20, 90),
                        false);
    c.set_colour(make_colour_rgb(230, 190, 90));
    for (int i = 0; i < 4; ++i) c.line(cx - 7, 24 + i * 9, cx + 7, 28 + i * 9, 2);
    c.circle_colour(cx, 12, 10, make_colour_rgb(255, 240, 160), make_colour_rgb(190, 130, 20), false);
    // A sparkle that runs down the blade.
    const double sy = guard + 20 + (frame % 4) * 36;
    c.set_blend(Blend::add);
    c.set_colour(colour::white);
    c.line(cx - 10, sy, cx + 10, sy, 2);
    c.line(cx, sy - 10, cx, sy + 10, 2);
    c.set_blend(Blend::normal);
}

// ---------------------------------------------------------------- energy blast (fires right)

// Frames 0 to 10 gather the energy into a ball at the hero's side; from 11 on the wave
// rolls along the ground, and those frames repeat.
void draw_blast(Canvas& c, int frame, double w, double h, bool left) {
    if (left) c.push_transform(w, 0, -1, 1, 0);
    const double cy = h / 2;
    // The frame number picks one of two pictures, so the 16 frames in s_blast and s_blast_mirror
    // split into 11 of gathering and 5 of wave.
    if (frame <= 10) {
        // The ball grows from a radius of 12 in frame 0 to 57 in frame 10.
        const double r = 12 + frame * 4.5;
        glow(c, 30, cy, r * 2.2, make_colour_rgb(40, 200, 255), 0.6);
        // Motes drawn in toward the ball.
        c.set_colour(make_colour_rgb(180, 250, 255));
        for (int i = 0; i < 10; ++i) {
            const double a = (i * 36 + frame * 20) * std::numbers::pi / 180;
            // The distance is measured from the ball's edge: the gap r + 40 - 3 * frame leaves
            // shrinks from 40 to 10 while the ball grows. At frame 10, d is 67 and the mote's
            // inner end 57, exactly on the edge, so motes touch the ball but do not enter it.
            const double d = r + 40 - frame * 3;
            c.line(30 + std::cos(a) * d, cy + std::sin(a) * d, 30 + std::cos(a) * (d - 10),
                   cy + std::sin(a) * (d - 10), 2);
        }
        c.circle_colour(30, cy, r, colour::white, make_colour_rgb(40, 190, 255), false);
    } else {
        const double wob = std::sin(frame * 2.1) * 6;
        glow(c, 40, cy, 80, make_colour_rgb(40, 200, 255), 0.7);
        c.set_blend(Blend::add);
        c.set_alpha(0.6);
        c.set_colour(make_colour_rgb(20, 120, 255));
        // The wobble has opposite signs at the two ends, so as the back of the wave swells the
        // front narrows, by up to 6 pixels on each side.
        fan(c, std::array<double, 8>{20, cy - 58 - wob, w - 2, cy - 34 + wob, w - 2, cy + 34 - wob, 20, cy + 58 + wob});
        c.set_alpha(0.85);
        c.set_colour(make_colour_rgb(60, 220, 255));
        // Here the back edge takes the opposite sign to the outer layer's, so the two layers pulse
        // against each other.
        fan(c, std::array<double, 8>{24, cy - 38 + wob, w - 10, cy - 20, w - 10, cy + 20, 24, cy + 38 - wob});
        c.set_alpha(1);
        c.set_colour(make_colour_rgb(230, 255, 255));
        fan(c, std::array<double, 8>{28, cy - 16, w - 20, cy - 7, w - 20, cy + 7, 28, cy + 16});
        c.set_blend(Blend::normal);
        // Rings rolling outward along the wave.
        c.set_colour(colour::white);
        for (int i = 0; i < 4; ++i) {
            // Rings are 110 apart and move 22 a frame, so the five frames 11 to 15 cover one
            // spacing, and on the jump back to 11 the first three rings appear to carry on. The
            // remainder wraps a ring at w - 80 = 400: in frame 15 ring 3 has 330 + 88 = 418, which
            // leaves 18 and puts it at x = 78.
            const double rx = 60 + std::fmod(i * 110 + (frame - 11) * 22.0, w - 80);
            // The rings shrink toward the front to follow the taper of the wave: about 32 high
            // either way at x = 60 and about 21 near x = 460.
            const double rr = 34 - rx / w * 14;
            c.ellipse(rx - 8, cy - rr, rx + 8, cy + rr, true);
        }
        // Drawn last, so the ball hides the blunt back end of the wave layers.
        c.circle_colour(34, cy, 30, colour::white, make_colour_rgb(40, 190, 255), false);
    }
    if (left) c.pop_transform();
}

// ---------------------------------------------------------------- Mjolnir

void draw_mjolnir(Canvas& c, int frame, double w, double h) {
    const double cx = w / 2;
    glow(c, cx, 40, 60, make_colour_rgb(90, 170, 255), 0.45);
    // The handle, wrapped in leather, with its strap.
    c.round_rect_colour(cx - 7, 58, cx + 7, h - 14, 4, make_colour_rgb(160, 100, 50), make_colour_rgb(90, 50, 20),
                        false);
    c.set_colour(make_colour_rgb(70, 40, 20));
    // The lines slant by 6 over an 11-pixel pitch, which reads as a wrapped strip. The last ends
    // at y = 116, still on the handle, which stops at 126.
    for (int i = 0; i < 5; ++i) c.line(cx - 7, 66 + i * 11, cx + 7, 72 + i * 11, 2);
    c.set_colour(make_colour_rgb(120, 80, 40));
    c.ellipse(cx - 9, h - 16, cx + 9, h - 2, true);
    // The head: a heavy block of grey steel with a rune band.
    c.round_rect_colour(14, 16, w - 14, 62, 6, make_colour_rgb(200, 205, 215), make_colour_rgb(95, 100, 112), false);
    c.set_colour(make_colour_rgb(40, 42, 52));
    c.round_rect(14, 16, w - 14, 62, 6, true);
    // The striking faces stick out 4 pixels beyond the head on each side. They take the dark
    // outline colour set just above, so that call has to stay before them.
    c.rectangle(10, 20, 20, 58, false);
    c.rectangle(w - 20, 20, w - 10, 58, false);
    c.set_colour(make_colour_rgb(120, 200, 255));
    c.rectangle(30, 34, w - 30, 44, false);
    c.set_colour(make_colour_rgb(20, 60, 120));
    for (int i = 0; i < 5; ++i) c.line(36 + i * 10, 35, 40 + i * 10, 43, 2);
    // Lightning crackling off it, a different bolt every frame.
    glowing_bolt(c, 14, 30, 0, 90 + frame * 6, 4, 6, frame, make_colour_rgb(120, 190, 255));
    // The far ends move with the frame as well as the kinks: the left one sinks from 90 to 108
    // over four frames, this one rises from 100 to 85. The seed offsets 0, 3 and 7 give the three
    // bolts different shapes within a frame.
    glowing_bolt(c, w - 14, 44, w, 100 - frame * 5, 4, 6, frame + 3, make_colour_rgb(120, 190, 255));
    glowing_bolt(c, cx, 16, cx + (frame % 2 ? 24 : -24), 0, 3, 5, frame + 7, make_colour_rgb(160, 210, 255));
}

// ---------------------------------------------------------------- magic sword (flies right)

void draw_magic_sword(Canvas& c, int frame, double w, double h) {
    const double cy = h / 2;
    // A glow along the blade.
    c.set_blend(Blend::add);
    c.set_alpha(0.45);
    // The black outer colour with additive blending lets the glow fade out, as in glow, which can
    // make just round discs.
    c.ellipse_colour(50, cy - 34, w + 10, cy + 34, make_colour_rgb(200, 60, 255), colour::black, false);
    c.set_alpha(1);
    c.set_blend(Blend::normal);
    // Streaks behind it.
    c.set_colour(make_colour_rgb(230, 170, 255));
    c.set_alpha(0.7);
    for (int i = 0; i < 4; ++i) c.line(0, cy - 18 + i * 12, 40 + (i % 2) * 16, cy - 18 + i * 12, 2);
    c.set_alpha(1);
    // The blade.
    const double hilt = 78, tip = w - 4;
    c.set_colour(make_colour_rgb(245, 220, 255));
    fan(c, std::array<double, 10>{hilt, cy - 13, tip - 40, cy - 11, tip, cy, tip - 40, cy + 11, hilt, cy + 13});
    c.set_colour(make_colour_rgb(190, 130, 230));
    // Shades a wedge below the centre line, 13 pixels deep at the hilt and running out to nothing
    // at the tip, over the pale blade drawn before it.
    fan(c, std::array<double, 8>{hilt, cy, tip - 40, cy, tip, cy, hilt, cy + 13});
    c.set_colour(make_colour_rgb(120, 40, 170));
    c.line(hilt + 6, cy, tip - 44, cy, 3);
    // Guard, grip and pommel.
    c.round_rect_colour(hilt - 12, cy - 30, hilt, cy + 30, 5, make_colour_rgb(255, 220, 120),
                        make_colour_rgb(170, 110, 20), false);
    c.round_rect_colour(28, cy - 6, hilt - 12, cy + 6, 3, make_colour_rgb(90, 40, 120), make_colour_rgb(40, 10, 60),
                        false);
    c.circle_colour(24, cy, 9, make_colour_rgb(255, 120, 220), make_colour_rgb(150, 20, 120), false);
    // A glint that runs along the edge.
    const double gx = hilt + 20 + (frame % 4) * 44;
    c.set_blend(Blend::add);
    c.set_colour(colour::white);
    c.line(gx - 9, cy - 8, gx + 9, cy - 8, 2);
    c.line(gx, cy - 17, gx, cy + 1, 2);
    c.set_blend(Blend::normal);
}

// The numbers are the size, the origin, the frame count and the bounding box. The drawing code
// mixes w and h with fixed offsets, so a new size here does not simply scale the picture; origin,
// box and offsets need to be reconsidered together.
const SpriteEntry s_fireball{Sprite{skill_art::kFireball, 112, 64, 78, 32, 4, BBox{30, 8, 104, 56}, draw_fireball}};
const SpriteEntry s_storm{Sprite{skill_art::kStorm, 150, 170, 75, 85, 4, BBox{25, 12, 125, 158}, draw_storm}};
const SpriteEntry s_fist{Sprite{skill_art::kFist, 160, 120, 80, 60, 1, BBox{24, 16, 156, 104},
                                [](Canvas& c, int f, double w, double h) { draw_fist(c, f, w, h, false); }}};
// The box is the right-flying one mirrored in the width of 160: 160 - 156 = 4 and 160 - 24 = 136.
// The origin is the centre, so it needs no change.
const SpriteEntry s_fist_mirror{Sprite{skill_art::kFistMirror, 160, 120, 80, 60, 1, BBox{4, 16, 136, 104},
                                       [](Canvas& c, int f, double w, double h) { draw_fist(c, f, w, h, true); }}};
// The box, 50 pixels wide, covers the blade but not the ends of the crossguard, which spans 82.
const SpriteEntry s_excalibur{Sprite{skill_art::kExcalibur, 90, 260, 45, 130, 4, BBox{20, 0, 70, 260}, draw_excalibur}};
const SpriteEntry s_blast{Sprite{skill_art::kBlast, 480, 170, 0, 85, 16, BBox{0, 22, 480, 148},
                                 [](Canvas& c, int f, double w, double h) { draw_blast(c, f, w, h, false); }}};
// The origin moves from the left edge to the right one, x = 480, so the mirrored wave extends
// leftward from the same point that the other extends rightward from.
const SpriteEntry s_blast_mirror{Sprite{skill_art::kBlastMirror, 480, 170, 480, 85, 16, BBox{0, 22, 480, 148},
                                        [](Canvas& c, int f, double w, double h) { draw_blast(c, f, w, h, true); }}};
const SpriteEntry s_mjolnir{Sprite{skill_art::kMjolnir, 120, 140, 60, 70, 4, BBox{10, 10, 110, 130}, draw_mjolnir}};
const SpriteEntry s_sword{Sprite{skill_art::kMagicSword, 300, 80, 150, 40, 4, BBox{14, 10, 300, 70}, draw_magic_sword}};

// ---------------------------------------------------------------- the icons

constexpr double kIcon = 58;
// Centred across the 58-pixel icon but low down, 6 pixels above its bottom edge, so a button's
// position refers to that point and not to the tile's middle.
constexpr double kIconOriginX = 29, kIconOriginY = 52;

// Each skill's emblem, drawn bright on the 58 x 58 tile.
void emblem(Canvas& c, int k) {
    // Some shapes below are placed from the middle, m = 29, and others by fixed numbers, so the
    // emblems fit the 58-pixel tile and do not scale with it.
    const double m = kIcon / 2;
    switch (k) {
        case 0: {  // a fireball rising to the right
            glow(c, 34, 24, 22, make_colour_rgb(255, 90, 20), 0.8);
            c.set_colour(make_colour_rgb(240, 70, 10));
            c.triangle(8, 50, 30, 16, 44, 32, false);
            c.set_colour(make_colour_rgb(255, 170, 40));
            c.triangle(16, 44, 31, 20, 40, 30, false);
            c.circle_colour(35, 24, 13, make_colour_rgb(255, 250, 200), make_colour_rgb(255, 110, 10), false);
            break;
        }
        case 1: {  // the thunder whirlwind
            for (int i = 0; i < 6; ++i) {
                const double t = (i + 0.5) / 6;
                const double bw = 5 + std::sin(t * std::numbers::pi) * 18;
                const double by = 8 + t * 42;
                c.ellipse_colour(m - bw, by - 5, m + bw, by + 5, make_colour_rgb(120, 50, 180),
                                 make_colour_rgb(210, 160, 255), false);
            }
            c.set_colour(make_colour_rgb(255, 240, 90));
            // The flash is made of two fan triangles, which share the edge from (34, 6) to (30,
            // 30), and a third triangle below that widens the lower half to (36, 26).
            fan(c, std::array<double, 8>{34, 6, 22, 30, 30, 30, 24, 52});
            c.triangle(24, 52, 36, 26, 28, 26, false);
            break;
        }
        case 2: {  // the iron fist
            c.round_rect_colour(10, 18, 42, 46, 9, make_colour_rgb(215, 222, 236), make_colour_rgb(100, 110, 132),
                                false);
            for (int i = 0; i < 4; ++i)
                c.round_rect_colour(34, 16 + i * 8, 50, 24 + i * 8, 3, make_colour_rgb(235, 240, 250),
                                    make_colour_rgb(120, 130, 150), false);
            c.round_rect_colour(16, 34, 40, 44, 5, make_colour_rgb(225, 232, 244), make_colour_rgb(110, 120, 142),
                                false);
            c.set_colour(make_colour_rgb(45, 50, 64));
            c.round_rect(10, 18, 42, 46, 9, true);
            c.round_rect_colour(4, 24, 14, 40, 3, make_colour_rgb(230, 190, 80), make_colour_rgb(150, 100, 20), false);
            break;
        }
        case 3: {  // Excalibur, point down
            glow(c, m, 36, 20, make_colour_rgb(120, 200, 255), 0.6);
            c.set_colour(make_colour_rgb(200, 230, 255));
            // Four of the blade's five corners go through the fan; the triangle after it adds the
            // missing corner at the lower left, (m - 4, 46).
            fan(c, std::array<double, 8>{m - 5, 20, m + 5, 20, m + 4, 46, m, 54});
            c.triangle(m - 5, 20, m, 54, m - 4, 46, false);
            c.round_rect_colour(14, 15, 44, 21, 3, make_colour_rgb(255, 230, 120), make_colour_rgb(190, 130, 20),
                                false);
            c.round_rect_colour(m - 3, 6, m + 3, 15, 2, make_colour_rgb(120, 70, 160), make_colour_rgb(60, 20, 90),
                                false);
            c.circle_colour(m, 5, 4, make_colour_rgb(255, 240, 160), make_colour_rgb(190, 130, 20), false);
            break;
        }
        case 4: {  // the energy ball and its rays
            glow(c, m, m, 26, make_colour_rgb(40, 200, 255), 0.8);
            c.set_colour(make_colour_rgb(170, 245, 255));
            for (int i = 0; i < 8; ++i) {
                const double a = i * std::numbers::pi / 4;
                // The rays run from 14 to 24 pixels from the centre, so the ball of radius 12
                // leaves a 2-pixel gap before them.
                c.line(m + std::cos(a) * 14, m + std::sin(a) * 14, m + std::cos(a) * 24, m + std::sin(a) * 24, 3);
            }
            c.circle_colour(m, m, 12, colour::white, make_colour_rgb(40, 190, 255), false);
            break;
        }
        case 5: {  // Mjolnir with a bolt
            c.round_rect_colour(22, 30, 30, 54, 3, make_colour_rgb(160, 100, 50), make_colour_rgb(90, 50, 20), false);
            c.round_rect_colour(8, 10, 44, 32, 4, make_colour_rgb(205, 210, 220), make_colour_rgb(95, 100, 112), false);
            c.set_colour(make_colour_rgb(40, 42, 52));
            c.round_rect(8, 10, 44, 32, 4, true);
            c.set_colour(make_colour_rgb(120, 200, 255));
            c.rectangle(14, 19, 38, 23, false);
            c.set_colour(make_colour_rgb(255, 240, 90));
            fan(c, std::array<double, 8>{52, 4, 42, 22, 48, 22, 40, 40});
            c.triangle(40, 40, 52, 18, 46, 18, false);
            break;
        }
        // Reached for k = 6, the seventh skill, and for any other number without a case of its
        // own.
        default: {  // the magic sword, flying up to the right
            glow(c, m, m, 26, make_colour_rgb(200, 60, 255), 0.6);
            // Moves the zero point to the tile's centre and turns the drawing by 40 degrees, so
            // the coordinates below are relative to it and the sword can be laid out flat. The pop
            // before the break has to stay paired with this.
            c.push_transform(m, m, 1, 1, 40);
            c.set_colour(make_colour_rgb(245, 220, 255));
            fan(c, std::array<double, 8>{-6, -4, 18, -4, 26, 0, 18, 4});
            c.triangle(-6, -4, 18, 4, -6, 4, false);
            c.round_rect_colour(-10, -11, -6, 11, 2, make_colour_rgb(255, 220, 120), make_colour_rgb(170, 110, 20),
                                false);
            c.round_rect_colour(-22, -2, -10, 2, 1, make_colour_rgb(90, 40, 120), make_colour_rgb(40, 10, 60), false);
            c.circle_colour(-23, 0, 4, make_colour_rgb(255, 120, 220), make_colour_rgb(150, 20, 120), false);
            c.pop_transform();
            break;
        }
    }
}

// One base colour for each skill, in the order of the cases in emblem. It is indexed without a
// range check, so k must be 0 to 6.
constexpr std::array<Colour, 7> kTileColours{make_colour_rgb(150, 40, 20), make_colour_rgb(70, 30, 120),
                                             make_colour_rgb(60, 70, 95),  make_colour_rgb(30, 70, 140),
                                             make_colour_rgb(10, 90, 130), make_colour_rgb(30, 50, 110),
                                             make_colour_rgb(100, 20, 120)};

enum class IconLook { ready, locked, cooling };

// Paints in layers: tile, emblem, rim, then the padlock or the veil. The state signs have to come
// last, since the emblem would otherwise cover them.
void draw_icon(Canvas& c, double w, double h, int k, IconLook look) {
    const Colour tile = kTileColours[static_cast<std::size_t>(k)];
    switch (look) {
        case IconLook::ready:
            c.round_rect_colour(1, 1, w - 1, h - 1, 10, merge_colour(tile, colour::white, 0.35), tile, false);
            break;
        case IconLook::locked:
            c.round_rect_colour(1, 1, w - 1, h - 1, 10, make_colour_rgb(90, 90, 96), make_colour_rgb(45, 45, 50),
                                false);
            break;
        case IconLook::cooling:
            c.round_rect_colour(1, 1, w - 1, h - 1, 10, make_colour_rgb(60, 66, 92), make_colour_rgb(28, 30, 46),
                                false);
            break;
    }
    // Rebuilds the name under which IconSet enters the emblem, so the two strings must stay the
    // same. Numbers start at 1: k = 0 gives 01 and k = 6 gives 07.
    const std::string name = "spr_skill_emblem0" + std::to_string(k + 1);
    // White leaves the emblem's colours as they are; the grey and the blue-grey dull it. The
    // emblem code sets its own colours, so the tint is applied by drawing the finished picture as
    // a sprite instead of calling emblem.
    const Colour tint = look == IconLook::ready    ? colour::white
                        : look == IconLook::locked ? make_colour_rgb(95, 95, 100)
                                                   : make_colour_rgb(120, 130, 170);
    c.sprite(name, 0, 0, 0, 1, 1, 0, tint, look == IconLook::ready ? 1 : 0.8);
    // The rim: bright when ready, dull otherwise.
    c.set_colour(look == IconLook::ready ? make_colour_rgb(255, 235, 150) : make_colour_rgb(120, 120, 130));
    c.round_rect(1, 1, w - 1, h - 1, 10, true);
    // A second outline one pixel further in, with the corner radius reduced by one, thickens the
    // rim.
    c.round_rect(2, 2, w - 2, h - 2, 9, true);
    if (look == IconLook::locked) {
        // A padlock over the emblem.
        c.set_colour(make_colour_rgb(200, 200, 210));
        // Two ellipses one pixel apart form the shackle. Their lower part is hidden by the lock's
        // body, which is drawn after them and starts at h / 2 - 4 while they reach down to h / 2 +
        // 4.
        c.ellipse(w / 2 - 9, h / 2 - 14, w / 2 + 9, h / 2 + 4, true);
        c.ellipse(w / 2 - 8, h / 2 - 13, w / 2 + 8, h / 2 + 3, true);
        c.round_rect_colour(w / 2 - 13, h / 2 - 4, w / 2 + 13, h / 2 + 16, 3, make_colour_rgb(250, 210, 90),
                            make_colour_rgb(170, 120, 20), false);
        c.set_colour(make_colour_rgb(60, 40, 10));
        c.circle(w / 2, h / 2 + 4, 3, false);
        c.line(w / 2, h / 2 + 4, w / 2, h / 2 + 11, 2);
    } else if (look == IconLook::cooling) {
        // A veil and an hourglass: the seconds stand in the caption below.
        c.set_colour(colour::black);
        c.set_alpha(0.35);
        // Inset by 3 pixels, so the veil darkens tile and emblem but leaves the rim clear. The
        // alpha goes back to 1 straight after, or the hourglass would be as faint as the veil.
        c.round_rect(3, 3, w - 3, h - 3, 9, false);
        c.set_alpha(1);
        c.set_colour(make_colour_rgb(220, 225, 255));
        // The upper and lower triangles meet point to point at (w - 13, 14), the neck of the
        // hourglass.
        c.triangle(w - 20, 6, w - 6, 6, w - 13, 14, false);
        c.triangle(w - 20, 22, w - 6, 22, w - 13, 14, false);
        c.set_colour(make_colour_rgb(120, 90, 50));
        c.line(w - 22, 5, w - 4, 5, 2);
        c.line(w - 22, 23, w - 4, 23, 2);
    }
}

// A sprite's drawing routine receives canvas, frame, width and height, with no place for a skill
// number. As a template parameter the number becomes part of the function, and each skill gets its
// own.
template <int K>
void emblem_k(Canvas& c, int, double, double) {
    emblem(c, K);
}
template <int K, IconLook L>
void icon_k(Canvas& c, int, double w, double h) {
    draw_icon(c, w, h, K, L);
}

// Creating one IconSet creates the four sprites of a skill: the bare emblem and the three looks.
// The looks need the emblem sprite by name when they are drawn, so the four belong together.
template <int K>
struct IconSet {
    // The origin is (0, 0), unlike that of the icons, because draw_icon places the emblem at the
    // tile's top left corner, and equal sizes make it cover the tile.
    SpriteEntry emblem_entry{Sprite{"spr_skill_emblem0" + std::to_string(K + 1), 58, 58, 0, 0, 1, {}, emblem_k<K>}};
    SpriteEntry ready{Sprite{skill_icon_name(K), 58, 58, kIconOriginX, kIconOriginY, 1, {}, icon_k<K, IconLook::ready>}};
    SpriteEntry locked{
        Sprite{skill_icon_disable_name(K), 58, 58, kIconOriginX, kIconOriginY, 1, {}, icon_k<K, IconLook::locked>}};
    SpriteEntry cooling{
        Sprite{skill_icon_cooltime_name(K), 58, 58, kIconOriginX, kIconOriginY, 1, {}, icon_k<K, IconLook::cooling>}};
};

// The numbers 0 to 6 must each appear once. An eighth skill would need a colour in kTileColours
// and a case in emblem besides a line here.
const IconSet<0> s_icons0;
const IconSet<1> s_icons1;
const IconSet<2> s_icons2;
const IconSet<3> s_icons3;
const IconSet<4> s_icons4;
const IconSet<5> s_icons5;
const IconSet<6> s_icons6;


}  // namespace

// ---------------------------------------------------------------- dungeon boss shot

namespace {

// The shot: a glowing orange orb with a flame tail trailing behind it. Drawn flying
// right; the left-flying one is its mirror.
void draw_boss_bullet(Canvas& c, double w, double h, bool left) {
    // Mirrors the drawing in its own width, as for the fist and the blast; the closing pop depends
    // on the same flag.
    if (left) c.push_transform(w, 0, -1, 1, 0);
    // For the 56 x 34 sprite the orb's centre is x = 39 and its radius 15.3, so it ends just
    // inside the right edge.
    const double cy = h / 2, head = w - h / 2;
    c.set_blend(Blend::add);
    c.set_alpha(0.5);
    c.set_colour(make_colour_rgb(255, 90, 20));
    c.triangle(2, cy, head, cy - h * 0.42, head, cy + h * 0.42, false);
    c.set_alpha(0.8);
    c.set_colour(make_colour_rgb(255, 170, 40));
    c.triangle(w * 0.3, cy, head, cy - h * 0.28, head, cy + h * 0.28, false);
    // Ends the additive tail before the orb is drawn, so the orb covers the tail's base instead of
    // brightening it.
    c.set_blend(Blend::normal);
    c.set_alpha(1);
    c.circle_colour(head, cy, h * 0.45, make_colour_rgb(255, 250, 200), make_colour_rgb(255, 110, 20), false);
    c.set_colour(colour::white);
    c.circle(head + 2, cy - 3, h * 0.14, false);
    if (left) c.pop_transform();
}

// The pairing is the reverse of the skills' sprites: here the plain name is the shot flying left
// and takes the mirrored drawing.
const SpriteEntry s_bullet{Sprite{kBossBulletSprite, 56, 34, 28, 17, 1, {},
                                  [](Canvas& c, int, double w, double h) { draw_boss_bullet(c, w, h, true); }}};
// The mirror name is the shot flying right, drawn without the transform. The origin (28, 17) is
// the centre, so it serves both directions.
const SpriteEntry s_bullet_mirror{
    Sprite{kBossBulletMirrorSprite, 56, 34, 28, 17, 1, {},
           [](Canvas& c, int, double w, double h) { draw_boss_bullet(c, w, h, false); }}};

}  // namespace

}  // namespace zembo
