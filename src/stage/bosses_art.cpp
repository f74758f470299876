// The pictures of the stage bosses.
#include "stage/bosses.h"

#include "engine/gml.h"
#include "world/monster_art.h"

namespace zembo {

namespace {

// Every boss is drawn facing left, feet on the bottom edge; the mirrors flip it.
using monster_art::Pose;

// An angry eye: a slit pupil under a brow slanting down toward the face's front (left).
void angry_eye(Canvas& c, double x, double y, double r, bool hit, Colour sclera, Colour pupil) {
    // This black serves only the hit cross. An open eye sets its own three colours below, so
    // callers never need to set one first, but the colour they had is gone afterwards.
    c.set_colour(colour::black);
    if (hit) {
        // The cross fills the square of side 2r around the centre, and the early return leaves out
        // the brow too. The stroke stays 3.5 thick whatever r is.
        c.line(x - r, y - r, x + r, y + r, 3.5);
        c.line(x - r, y + r, x + r, y - r, 3.5);
        return;
    }
    // Painted back to front: the white, the pupil, then the rim over both, so that the pupil
    // cannot cover the outline.
    c.set_colour(sclera);
    c.ellipse(x - r, y - r * 0.7, x + r, y + r * 0.7, false);
    c.set_colour(pupil);
    // The pupil sits left of centre so the eye looks forward. With r = 13 it runs from x - 7.15 to
    // x - 1.95, and its half height of 0.6r stays within the white's 0.7r.
    c.ellipse(x - r * 0.55, y - r * 0.6, x - r * 0.15, y + r * 0.6, false);
    c.set_colour(colour::black);
    c.ellipse(x - r, y - r * 0.7, x + r, y + r * 0.7, true);
    // The brow: heavy, low at the inner corner.
    c.triangle(x - r * 1.2, y - r * 0.4, x + r * 1.2, y - r * 1.3, x + r * 1.2, y - r * 0.6, false);
}

// A row of n pointed teeth hanging from (x1, y) to (x2, y), `len` long (negative: pointing up).
void teeth(Canvas& c, double x1, double x2, double y, double len, int n, Colour col = colour::white) {
    // The colour stays set after the call, so a caller that goes on drawing has to choose its own
    // again.
    c.set_colour(col);
    // The teeth share the whole width without gaps: from 34 to 95.2 with n = 6, each is 10.2 wide.
    // An n of 0 draws nothing, as the loop never runs.
    const double step = (x2 - x1) / n;
    for (int i = 0; i < n; ++i) {
        const double a = x1 + i * step;
        // The base lies on y and the tip halfway along it at y + len. As y grows downward, a
        // positive len hangs down and a negative one stands up.
        c.triangle(a, y, a + step / 2, y + len, a + step, y, false);
    }
}

// 1. King slime: a towering orange slime crowned in gold, with a toothy scowl.
void draw_boss_slime(Canvas& c, double w, double h, const Pose& p) {
    // A positive squash lowers the top and pushes both sides out by the same amount, so the slime
    // flattens and widens together: 4 puts the top at 34 and each side 4 further out. A negative
    // squash makes it taller and thinner.
    const Colour body = make_colour_rgb(250, 170, 30), edge = make_colour_rgb(160, 80, 0);
    const double top = 30 + p.squash, spread = p.squash;
    c.set_colour(body);
    c.triangle(w * 0.40, top + 30, w * 0.56, top - 4, w * 0.70, top + 30, false);
    monster_art::outlined_ellipse(c, 4 - spread, top + 10, w - 4 + spread, h - 4, body, edge);
    // The wide foot of the slime. Its bottom at h - 2 takes no bob or squash, so the slime stays
    // on the ground while the rest moves.
    c.set_colour(body);
    c.ellipse(-2 - spread, h - 30, w + 2 + spread, h - 2, false);
    c.set_colour(edge);
    c.ellipse(-2 - spread, h - 30, w + 2 + spread, h - 2, true);
    // A second, smaller fill hides the middle of the foot's upper outline, which would otherwise
    // cut across the belly. It is inset from the body so that the body's own edge stays visible.
    c.set_colour(body);
    c.ellipse(6 - spread, top + 16, w - 6 + spread, h - 12, false);
    c.set_colour(make_colour_rgb(255, 230, 150));
    c.ellipse(w * 0.60, top + 24, w * 0.82, top + 40, false);
    // Drips.
    c.set_colour(body);
    c.ellipse(w * 0.72, h - 14, w * 0.80, h + 2, false);
    // The crown.
    const double cy = top + 12 - p.bob;
    // The crown follows the top of the body and rises by the bob as well, so it moves a little
    // against the head: squash 2 and bob 2 give cy = 32 + 12 - 2 = 42.
    c.set_colour(make_colour_rgb(250, 210, 40));
    c.rectangle(w * 0.30, cy - 10, w * 0.66, cy + 8, false);
    for (int i = 0; i < 4; ++i) {
        const double a = w * 0.30 + i * w * 0.12;
        c.triangle(a, cy - 10, a + w * 0.06, cy - 32, a + w * 0.12, cy - 10, false);
    }
    c.set_colour(make_colour_rgb(160, 110, 0));
    c.rectangle(w * 0.30, cy - 10, w * 0.66, cy + 8, true);
    c.set_colour(make_colour_rgb(220, 20, 40));
    c.circle(w * 0.40, cy - 1, 4, false);
    c.set_colour(make_colour_rgb(40, 120, 230));
    c.circle(w * 0.56, cy - 1, 4, false);
    // Face.
    const double ey = top + (h - top) * 0.42;
    // The eyes sit at 0.24 and 0.50 of the width, left of the middle, because the boss faces left.
    // Their height is measured from the top, so the face sinks with the squash.
    angry_eye(c, w * 0.24, ey, 13, p.hit, colour::white, colour::black);
    angry_eye(c, w * 0.50, ey, 13, p.hit, colour::white, colour::black);
    const double my = ey + 30;
    // Everything in the mouth hangs on my. The upper teeth end at my + 1 and the lower ones at my
    // + 7, which leaves a gap of 6. The lower row is shorter because the ellipse narrows there.
    c.set_colour(make_colour_rgb(110, 30, 10));
    c.ellipse(w * 0.18, my - 10, w * 0.58, my + 16, false);
    teeth(c, w * 0.20, w * 0.56, my - 8, 9, 6);
    teeth(c, w * 0.24, w * 0.52, my + 14, -7, 4);
}

// 2. Skull warlord: a giant skull in a horned iron helm, fire in its sockets, a cape behind.
void draw_boss_skull(Canvas& c, double w, double h, const Pose& p) {
    // Painted back to front: cape, legs, ribs, skull, sockets, helm. Moving a block changes what
    // covers what.
    const Colour bone = make_colour_rgb(236, 228, 200), bone_edge = make_colour_rgb(110, 100, 80);
    const Colour iron = make_colour_rgb(90, 96, 110), iron_dark = make_colour_rgb(40, 44, 54);
    const double lift = p.bob;
    // Cape and bony legs.
    c.set_colour(make_colour_rgb(90, 20, 60));
    // The cape's peak and hem take no lift, so it hangs still while the skull and ribs move in
    // front of it.
    c.triangle(w * 0.50, h * 0.40, w * 1.0, h - 6, w * 0.36, h - 6, false);
    c.set_colour(bone_edge);
    // Odd and even frames swing the feet in opposite directions. With w = 170 they stand at 57 and
    // 109.6 on odd frames, and at 45 and 121.6 on even ones. The hips stay put.
    const double step = (p.frame & 1) ? 6 : -6;
    c.line(w * 0.36, h - 44, w * 0.30 + step, h - 6, 8);
    c.line(w * 0.62, h - 44, w * 0.68 - step, h - 6, 8);
    // Rib cage.
    monster_art::outlined_ellipse(c, w * 0.26, h * 0.56 - lift, w * 0.74, h - 36, make_colour_rgb(60, 40, 60), iron_dark);
    c.set_colour(bone);
    for (int i = 0; i < 3; ++i) {
        // The ribs are 12 apart and rise with the lift, as the top of the cage does. The cage's
        // bottom at h - 36 is fixed, so breathing stretches it.
        const double ry = h * 0.62 + i * 12 - lift;
        c.line(w * 0.32, ry, w * 0.68, ry, 4);
    }
    // Skull and jaw.
    const double sy = 30 - lift + p.squash;
    // The top takes lift and squash, the bottom only the lift, so a squash flattens the skull down
    // onto a jaw that does not move with it.
    monster_art::outlined_ellipse(c, w * 0.10, sy, w * 0.88, h * 0.62 - lift, bone, bone_edge);
    c.set_colour(bone);
    c.rectangle(w * 0.20, h * 0.50 - lift, w * 0.70, h * 0.64 - lift, false);
    c.set_colour(bone_edge);
    c.rectangle(w * 0.20, h * 0.50 - lift, w * 0.70, h * 0.64 - lift, true);
    teeth(c, w * 0.22, w * 0.68, h * 0.54 - lift, 8, 7, colour::white);
    c.set_colour(bone_edge);
    for (int i = 1; i < 7; ++i) {
        // The dividers use the same start, width and count as the teeth above (0.22 to 0.68 of w,
        // seven teeth), so each falls where two teeth meet: with w = 170 the first is at 37.4 +
        // 11.17 = 48.57. Change both together.
        const double tx = w * 0.22 + w * 0.46 * i / 7;
        c.line(tx, h * 0.54 - lift, tx, h * 0.64 - lift, 1.5);
    }
    // Sockets with fire, and the nose.
    const double ey = h * 0.38 - lift + p.squash * 0.5;
    // The sockets are drawn in both poses. Their height takes half the squash, between the skull's
    // top, which takes all of it, and the jaw, which takes none.
    c.set_colour(make_colour_rgb(30, 16, 20));
    c.ellipse(w * 0.16, ey - 14, w * 0.40, ey + 12, false);
    c.ellipse(w * 0.48, ey - 14, w * 0.70, ey + 12, false);
    if (p.hit) {
        // A hit puts the fire out: the crosses replace the flames and their cores in the dark
        // sockets.
        c.set_colour(bone_edge);
        c.line(w * 0.20, ey - 8, w * 0.36, ey + 6, 3);
        c.line(w * 0.20, ey + 6, w * 0.36, ey - 8, 3);
        c.line(w * 0.52, ey - 8, w * 0.66, ey + 6, 3);
        c.line(w * 0.52, ey + 6, w * 0.66, ey - 8, 3);
    } else {
        // Only the flame tips move, 3 higher on odd frames. The base and the bright cores keep
        // their place, which makes the fire flicker.
        const double flick = (p.frame & 1) ? 3 : 0;
        c.set_colour(make_colour_rgb(255, 60, 20));
        c.triangle(w * 0.22, ey + 8, w * 0.28, ey - 10 - flick, w * 0.34, ey + 8, false);
        c.triangle(w * 0.53, ey + 8, w * 0.59, ey - 10 - flick, w * 0.65, ey + 8, false);
        c.set_colour(make_colour_rgb(255, 220, 80));
        c.circle(w * 0.28, ey + 2, 4, false);
        c.circle(w * 0.59, ey + 2, 4, false);
    }
    c.set_colour(make_colour_rgb(30, 16, 20));
    c.triangle(w * 0.40, ey + 24, w * 0.44, ey + 12, w * 0.48, ey + 24, false);
    // The helm with its horns.
    const double hy = sy + 4;
    // The helm comes after the skull to cover its top. It hangs on hy, 4 below the skull's top, so
    // it follows both lift and squash without sliding off.
    c.set_colour(iron);
    c.ellipse(w * 0.08, hy - 26, w * 0.90, hy + 24, false);
    c.rectangle(w * 0.06, hy, w * 0.92, hy + 12, false);
    c.set_colour(iron_dark);
    c.rectangle(w * 0.06, hy, w * 0.92, hy + 12, true);
    // Rivet centres run from 0.14 to 0.82 of the width, inside the brim's 0.06 to 0.92, and hy + 6
    // is the middle of the 12 high brim.
    for (int i = 0; i < 5; ++i) c.circle(w * (0.14 + i * 0.17), hy + 6, 2.5, false);
    c.set_colour(make_colour_rgb(240, 232, 210));
    c.triangle(w * 0.10, hy - 6, w * 0.0, hy - 44, w * 0.24, hy - 16, false);
    c.triangle(w * 0.76, hy - 16, w * 0.98, hy - 46, w * 0.90, hy - 4, false);
}

// 3. Cyclops brute: a hulking green giant with one blazing eye and a spiked club.
void draw_boss_cyclops(Canvas& c, double w, double h, const Pose& p) {
    const Colour skin = make_colour_rgb(90, 170, 70), dark = make_colour_rgb(36, 86, 30);
    const double lift = p.bob;
    const double step = (p.frame & 1) ? 5 : -5;
    // Legs and loincloth.
    c.set_colour(dark);
    // Whole legs shift here, in opposite directions by 5. Their square tops at h - 46 are hidden
    // by the loincloth, which reaches down to h - 40, and the belly is then drawn over the cloth.
    c.round_rect(w * 0.28 + step, h - 46, w * 0.44 + step, h - 4, 8, false);
    c.round_rect(w * 0.56 - step, h - 46, w * 0.72 - step, h - 4, 8, false);
    c.set_colour(make_colour_rgb(130, 80, 40));
    c.rectangle(w * 0.26, h - 62, w * 0.74, h - 40, false);
    // Body.
    monster_art::outlined_ellipse(c, w * 0.16, 34 - lift + p.squash, w * 0.86, h - 44, skin, dark);
    c.set_colour(make_colour_rgb(150, 210, 120));
    c.ellipse(w * 0.30, h * 0.52, w * 0.70, h - 56, false);
    // Horn.
    c.set_colour(make_colour_rgb(240, 230, 200));
    // The horn uses the same lift and squash as the body's top at 34. Its root at 40 lies 6 inside
    // the body, so no gap opens in any pose.
    c.triangle(w * 0.40, 40 - lift + p.squash, w * 0.48, 4 - lift + p.squash, w * 0.56, 40 - lift + p.squash,
               false);
    // The eye.
    const double ey = h * 0.30 - lift + p.squash * 0.5;
    // The hit cross replaces the brow as well as the eye.
    if (p.hit) {
        c.set_colour(colour::black);
        c.line(w * 0.30, ey - 14, w * 0.56, ey + 14, 5);
        c.line(w * 0.30, ey + 14, w * 0.56, ey - 14, 5);
    } else {
        c.set_colour(colour::white);
        // Iris and pupil are shifted left to look ahead. With w = 180 the iris centre is about 7.3
        // from the eye's centre, so its radius of 12 reaches 19.3 of the white's 20; a larger
        // shift would spill over the rim.
        c.circle(w * 0.43, ey, 20, false);
        c.set_colour(make_colour_rgb(200, 30, 30));
        c.circle(w * 0.39, ey + 1, 12, false);
        c.set_colour(colour::black);
        c.circle(w * 0.38, ey + 1, 6, false);
        c.circle(w * 0.43, ey, 20, true);
        c.triangle(w * 0.24, ey - 22, w * 0.62, ey - 30, w * 0.62, ey - 18, false);
    }
    // Mouth with tusks.
    const double my = ey + 40;
    c.set_colour(make_colour_rgb(60, 20, 20));
    c.ellipse(w * 0.24, my - 8, w * 0.60, my + 12, false);
    c.set_colour(colour::white);
    // The tusks grow upward from the lower lip: their tips at my - 16 stand 8 above the mouth's
    // upper edge.
    c.triangle(w * 0.28, my + 6, w * 0.32, my - 16, w * 0.36, my + 6, false);
    c.triangle(w * 0.48, my + 6, w * 0.52, my - 16, w * 0.56, my + 6, false);
    // Arm raising a spiked club in front.
    const double ax = w * 0.16, ay = h * 0.52 - lift;
    // The arm is drawn after the body so that it passes in front, and the fist comes last, over
    // the handle, so that it seems to grip the club.
    c.set_colour(skin);
    c.line(w * 0.26, h * 0.48 - lift, ax, ay, 16);
    c.set_colour(make_colour_rgb(120, 70, 30));
    // Handle top, club head and spikes share one step, so they move as a piece, 5 down on odd
    // frames and 5 up on even ones, while the fist stays still. The handle ends 20 above the
    // head's lower edge, hidden inside it.
    c.line(ax, ay + 10, ax - 2, ay - 70 + step, 12);
    monster_art::outlined_ellipse(c, ax - 18, ay - 96 + step, ax + 14, ay - 50 + step, make_colour_rgb(140, 90, 40),
                   make_colour_rgb(70, 40, 10));
    c.set_colour(make_colour_rgb(220, 220, 230));
    c.triangle(ax - 20, ay - 80 + step, ax - 30, ay - 74 + step, ax - 18, ay - 68 + step, false);
    c.triangle(ax - 6, ay - 96 + step, ax - 2, ay - 108 + step, ax + 4, ay - 94 + step, false);
    c.triangle(ax + 12, ay - 78 + step, ax + 22, ay - 72 + step, ax + 12, ay - 64 + step, false);
    c.set_colour(skin);
    c.circle(ax, ay, 12, false);
}

// 4. Maw beast: a pink horror that is mostly jaws, with spines down its back and a lashing tongue.
void draw_boss_maw(Canvas& c, double w, double h, const Pose& p) {
    const Colour hide = make_colour_rgb(220, 90, 150), dark = make_colour_rgb(120, 30, 80);
    const double lift = p.bob;
    // Spines along the back.
    c.set_colour(make_colour_rgb(90, 20, 60));
    for (int i = 0; i < 5; ++i) {
        // Each spine stands 0.11 of the width further back and 8 lower than the last, following
        // the curve of the back. They come before the body, which covers their roots.
        const double sx = w * (0.42 + i * 0.11), sy = 30 + i * 8 - lift;
        c.triangle(sx - 10, sy + 14, sx + 4, sy - 18, sx + 12, sy + 16, false);
    }
    // Stubby legs.
    c.set_colour(dark);
    c.ellipse(w * 0.26, h - 30, w * 0.46, h - 2, false);
    c.ellipse(w * 0.62, h - 30, w * 0.82, h - 2, false);
    monster_art::outlined_ellipse(c, w * 0.08, 28 - lift + p.squash, w * 0.96, h - 16, hide, dark);
    // The jaws, open wide toward the front.
    const double open = p.hit ? 10 : 18 + (p.frame & 1) * 6;
    // The mouth's centre takes half the lift, so the jaws lag behind the rising back. Mouth,
    // teeth, tongue and eyes are all placed from it.
    const double my = h * 0.56 - lift * 0.5;
    c.set_colour(make_colour_rgb(70, 10, 30));
    c.ellipse(w * 0.04, my - open - 14, w * 0.62, my + open + 8, false);
    // The teeth follow the opening. Between upper and lower tips there is a gap of 2 * open - 14:
    // 22 on even frames, 34 on odd ones and 6 when hit. An opening below 7 would make the rows
    // cross.
    teeth(c, w * 0.08, w * 0.58, my - open - 10, 16, 7);
    teeth(c, w * 0.10, w * 0.56, my + open + 6, -14, 6);
    // The tongue lolling out.
    c.set_colour(make_colour_rgb(240, 40, 70));
    // Only the tongue's front end moves, 6 further out on odd frames; its root stays in the mouth.
    // The groove's front end below needs the same shift to stay on it.
    c.ellipse(w * 0.0 - (p.frame & 1) * 6, my - 4, w * 0.34, my + 14, false);
    c.set_colour(make_colour_rgb(150, 10, 40));
    c.line(w * 0.04 - (p.frame & 1) * 6, my + 5, w * 0.28, my + 5, 2);
    // Three small eyes above the maw.
    const double ey = my - open - 30;
    // The eyes are placed 16 above the mouth's upper edge, so they rise as the jaws open and drop
    // when a hit narrows them.
    angry_eye(c, w * 0.18, ey, 9, p.hit, make_colour_rgb(255, 240, 120), colour::black);
    angry_eye(c, w * 0.38, ey - 6, 9, p.hit, make_colour_rgb(255, 240, 120), colour::black);
    angry_eye(c, w * 0.56, ey, 7, p.hit, make_colour_rgb(255, 240, 120), colour::black);
}

// 5. Demon lord: horned, winged and red, with burning eyes and a trident.
void draw_boss_demon(Canvas& c, double w, double h, const Pose& p) {
    const Colour skin = make_colour_rgb(200, 30, 30), dark = make_colour_rgb(100, 10, 10);
    const Colour wing = make_colour_rgb(70, 10, 30);
    const double lift = p.bob;
    const double flap = (p.frame & 1) ? -8 : 4;
    // Wings behind.
    c.set_colour(wing);
    // The flap is added only to the wing tips, so the wings turn about still roots. It is -8 (up)
    // on odd frames and 4 (down) on even ones, a swing of 12.
    c.triangle(w * 0.56, h * 0.30 - lift, w * 1.0, h * 0.02 - lift + flap, w * 0.92, h * 0.60 - lift, false);
    c.triangle(w * 0.56, h * 0.34 - lift, w * 0.88, h * 0.60 - lift, w * 0.70, h * 0.66 - lift, false);
    c.triangle(w * 0.44, h * 0.30 - lift, w * 0.70, h * 0.0 - lift + flap, w * 0.66, h * 0.40 - lift, false);
    // Tail.
    c.set_colour(dark);
    c.line(w * 0.70, h - 40, w * 0.96, h - 70, 5);
    c.triangle(w * 0.90, h - 82, w * 1.0, h - 78, w * 0.96, h - 64, false);
    // Legs.
    const double step = (p.frame & 1) ? 4 : -4;
    c.set_colour(dark);
    // The legs start at h - 60, above the torso's lower edge at h - 46, and the torso is drawn
    // next, so it hides the hips.
    c.line(w * 0.38, h - 60, w * 0.34 + step, h - 6, 14);
    c.line(w * 0.60, h - 60, w * 0.64 - step, h - 6, 14);
    // Torso and head.
    monster_art::outlined_ellipse(c, w * 0.22, h * 0.36 - lift + p.squash, w * 0.76, h - 46, skin, dark);
    c.set_colour(make_colour_rgb(150, 20, 20));
    c.line(w * 0.36, h * 0.52, w * 0.62, h * 0.52, 3);
    c.line(w * 0.38, h * 0.60, w * 0.60, h * 0.60, 3);
    const double hy = h * 0.26 - lift + p.squash * 0.5;
    // Horns, eyes and mouth are all offsets from hy, so the head moves as one piece with the whole
    // lift and half the squash.
    monster_art::outlined_ellipse(c, w * 0.18, hy - 28, w * 0.58, hy + 30, skin, dark);
    // Great horns.
    c.set_colour(make_colour_rgb(50, 40, 40));
    c.triangle(w * 0.22, hy - 20, w * 0.06, hy - 62, w * 0.32, hy - 26, false);
    c.triangle(w * 0.46, hy - 26, w * 0.62, hy - 66, w * 0.56, hy - 16, false);
    angry_eye(c, w * 0.28, hy - 4, 8, p.hit, make_colour_rgb(255, 230, 40), make_colour_rgb(200, 60, 0));
    angry_eye(c, w * 0.46, hy - 4, 8, p.hit, make_colour_rgb(255, 230, 40), make_colour_rgb(200, 60, 0));
    c.set_colour(colour::black);
    // Two strokes meet at 0.38 of the width, lower than their outer ends, and form a grin. The
    // three fangs are centred on the same point.
    c.line(w * 0.26, hy + 14, w * 0.38, hy + 20, 3);
    c.line(w * 0.38, hy + 20, w * 0.50, hy + 14, 3);
    teeth(c, w * 0.30, w * 0.46, hy + 17, 6, 3);
    // The trident in front.
    const double tx = w * 0.12;
    c.set_colour(make_colour_rgb(60, 50, 50));
    // The shaft's foot stays on the spot while its top and the prongs rise with the lift, so the
    // trident stretches slightly instead of leaving the ground.
    c.line(tx, h - 20, tx, 28 - lift, 5);
    c.set_colour(make_colour_rgb(200, 200, 210));
    c.line(tx - 14, 40 - lift, tx + 14, 40 - lift, 4);
    // The prongs start 2 below the crossbar's centre line, so they join it without a gap. The
    // middle one reaches 8 higher than the outer two.
    c.triangle(tx - 18, 42 - lift, tx - 14, 14 - lift, tx - 10, 42 - lift, false);
    c.triangle(tx - 4, 42 - lift, tx, 6 - lift, tx + 4, 42 - lift, false);
    c.triangle(tx + 10, 42 - lift, tx + 14, 14 - lift, tx + 18, 42 - lift, false);
    c.set_colour(skin);
    // Arm and fist follow the trident so that the hand closes over the shaft. Both use the torso's
    // lift.
    c.line(w * 0.28, h * 0.46 - lift, tx, h * 0.52 - lift, 12);
    c.circle(tx, h * 0.52 - lift, 9, false);
}

// 6. Frost yeti: a shaggy blue-white beast with icy horns, fangs and long claws.
void draw_boss_yeti(Canvas& c, double w, double h, const Pose& p) {
    const Colour fur = make_colour_rgb(200, 220, 250), shade = make_colour_rgb(110, 140, 200);
    const Colour face = make_colour_rgb(70, 100, 170);
    const double lift = p.bob;
    const double step = (p.frame & 1) ? 5 : -5;
    // Legs.
    c.set_colour(shade);
    c.round_rect(w * 0.28 + step, h - 44, w * 0.46 + step, h - 4, 10, false);
    c.round_rect(w * 0.56 - step, h - 44, w * 0.74 - step, h - 4, 10, false);
    // Shaggy body: a ring of tufts around a big oval.
    const double cx = w * 0.52, cy = h * 0.50 - lift * 0.5, rx = w * 0.36, ry = h * 0.34 - p.squash * 0.5;
    // A positive squash shrinks ry by half its value, so the body gets lower but, unlike the
    // slime, no wider. With h = 190 and a squash of 4, ry is 64.6 - 2 = 62.6.
    c.set_colour(shade);
    for (int i = 0; i < 16; ++i) {
        // Sixteen steps of 22.5 degrees close the circle. Each frame turns the ring by 6 degrees,
        // less than one step, so the fur ripples.
        const double a = i * 22.5 + p.frame * 6;
        // The sine is subtracted because y grows downward.
        c.circle(cx + dcos(a) * rx, cy - dsin(a) * ry, 14, false);
    }
    c.set_colour(fur);
    for (int i = 0; i < 16; ++i) {
        const double a = i * 22.5 + p.frame * 6;
        // The light tufts must use the same angles as the dark ones. They reach rx + 8 against the
        // dark rx + 14, so a shaded rim 6 wide remains.
        c.circle(cx + dcos(a) * (rx - 4), cy - dsin(a) * (ry - 4), 12, false);
    }
    // The tufts form only a ring; this oval fills its middle.
    c.ellipse(cx - rx, cy - ry, cx + rx, cy + ry, false);
    // Horns of ice.
    c.set_colour(make_colour_rgb(170, 240, 255));
    // The horns are placed from cy - ry, the top of the oval, so they sink with the squash too.
    c.triangle(w * 0.26, cy - ry + 10, w * 0.14, cy - ry - 30, w * 0.36, cy - ry + 2, false);
    c.triangle(w * 0.58, cy - ry + 2, w * 0.72, cy - ry - 32, w * 0.68, cy - ry + 12, false);
    // Face.
    const double fy = cy - ry * 0.35;
    monster_art::outlined_ellipse(c, w * 0.16, fy - 26, w * 0.58, fy + 30, face, make_colour_rgb(40, 60, 120));
    angry_eye(c, w * 0.28, fy - 8, 8, p.hit, colour::white, make_colour_rgb(0, 160, 220));
    angry_eye(c, w * 0.46, fy - 8, 8, p.hit, colour::white, make_colour_rgb(0, 160, 220));
    c.set_colour(make_colour_rgb(30, 20, 50));
    c.ellipse(w * 0.24, fy + 6, w * 0.50, fy + 24, false);
    c.set_colour(colour::white);
    // The fangs hang from the mouth's upper edge and end 2 above its lower edge.
    c.triangle(w * 0.27, fy + 6, w * 0.30, fy + 22, w * 0.33, fy + 6, false);
    c.triangle(w * 0.41, fy + 6, w * 0.44, fy + 22, w * 0.47, fy + 6, false);
    // The front arm reaching out, claws first.
    const double hx = w * 0.10, hy2 = h * 0.62 - lift + step;
    c.set_colour(fur);
    // The hand's height includes the legs' step, so the arm swings 5 either way about a shoulder
    // that moves only with the lift.
    c.line(w * 0.30, h * 0.48 - lift, hx, hy2, 22);
    c.set_colour(shade);
    c.circle(hx, hy2, 14, false);
    c.set_colour(make_colour_rgb(40, 40, 60));
    for (int i = 0; i < 3; ++i) {
        const double ky = hy2 - 8 + i * 8;
        // The three claws are 8 apart, centred on the hand. They start inside its radius of 14 and
        // stick out 10 beyond it.
        c.triangle(hx - 8, ky - 3, hx - 24, ky + 2, hx - 8, ky + 3, false);
    }
}

// 7. Shadow dragon: a black-violet dragon with spread wings and a fiery maw.
void draw_boss_dragon(Canvas& c, double w, double h, const Pose& p) {
    const Colour scale = make_colour_rgb(70, 40, 100), dark = make_colour_rgb(30, 14, 50);
    const Colour belly = make_colour_rgb(150, 110, 170);
    const double lift = p.bob;
    const double flap = (p.frame & 1) ? -10 : 6;
    // Tail sweeping out behind.
    c.set_colour(scale);
    // Two strokes, 16 and then 10 thick, share the point at 0.90 of the width, so the tail tapers
    // without a break.
    c.line(w * 0.70, h - 40, w * 0.90, h - 30, 16);
    c.line(w * 0.90, h - 30, w * 0.99, h - 60, 10);
    c.set_colour(dark);
    c.triangle(w * 0.95, h - 76, w * 1.0, h - 56, w * 0.90, h - 58, false);
    // Far wing.
    c.set_colour(dark);
    // The far wing comes before the body and the near one after it, in a lighter colour; this
    // order alone gives the depth.
    c.triangle(w * 0.50, h * 0.40 - lift, w * 0.88, h * 0.0 - lift + flap, w * 0.92, h * 0.46 - lift, false);
    // Legs.
    c.set_colour(dark);
    const double step = (p.frame & 1) ? 4 : -4;
    c.round_rect(w * 0.34 + step, h - 50, w * 0.46 + step, h - 4, 8, false);
    c.round_rect(w * 0.60 - step, h - 50, w * 0.72 - step, h - 4, 8, false);
    // Body.
    monster_art::outlined_ellipse(c, w * 0.28, h * 0.40 - lift + p.squash, w * 0.84, h - 34, scale, dark);
    c.set_colour(belly);
    c.ellipse(w * 0.34, h * 0.56, w * 0.66, h - 40, false);
    c.set_colour(dark);
    for (int i = 0; i < 3; ++i) c.line(w * 0.36, h * 0.62 + i * 10, w * 0.64, h * 0.62 + i * 10, 1.5);
    // Near wing with its bones.
    c.set_colour(make_colour_rgb(100, 50, 140));
    // The two triangles share the edge from the root to the rear corner, so the wing has no seam
    // when the tip flaps.
    c.triangle(w * 0.46, h * 0.44 - lift, w * 0.74, h * 0.02 - lift + flap, w * 0.80, h * 0.50 - lift, false);
    c.triangle(w * 0.46, h * 0.44 - lift, w * 0.80, h * 0.50 - lift, w * 0.62, h * 0.60 - lift, false);
    c.set_colour(dark);
    c.line(w * 0.46, h * 0.44 - lift, w * 0.74, h * 0.02 - lift + flap, 3);
    // This bone starts about halfway along the wing's front edge, so it takes half the flap: when
    // the tip moves by -10, this point moves by -5 and stays on the edge.
    c.line(w * 0.60, h * 0.24 - lift + flap * 0.5, w * 0.80, h * 0.50 - lift, 2);
    // Neck and head, jaws open with fire inside.
    c.set_colour(scale);
    c.line(w * 0.34, h * 0.50 - lift, w * 0.22, h * 0.30 - lift, 26);
    const double hx = w * 0.20, hy = h * 0.26 - lift;
    monster_art::outlined_ellipse(c, hx - 26, hy - 24, hx + 30, hy + 18, scale, dark);
    // The snout has no outline and is drawn over the head, so it hides the head's front edge and
    // the two read as one shape.
    c.set_colour(scale);
    c.ellipse(hx - 46, hy - 8, hx + 4, hy + 10, false);  // snout
    const double open = p.hit ? 4 : 10;
    // The fire goes in before the lower jaw, and the smaller yellow flame over the orange one.
    // Their tips hang by 2 * open and by open, so a hit, with 4 in place of 10, shrinks both.
    c.set_colour(make_colour_rgb(255, 120, 20));
    c.triangle(hx - 46, hy + 6, hx + 4, hy + 4, hx - 40, hy + 6 + open * 2, false);
    c.set_colour(make_colour_rgb(255, 230, 90));
    c.triangle(hx - 36, hy + 7, hx - 6, hy + 6, hx - 32, hy + 6 + open, false);
    c.set_colour(scale);
    // The front of the jaw drops by twice the opening while its hinge at hx + 2 stays put. It ends
    // 2 below the orange flame's tip: hy + 28 against hy + 26 when open is 10.
    c.triangle(hx - 44, hy + 8 + open * 2, hx + 2, hy + 8, hx + 4, hy + 16 + open, false);  // lower jaw
    teeth(c, hx - 42, hx - 8, hy + 6, 5, 5);
    // Horns and eye.
    c.set_colour(make_colour_rgb(220, 210, 190));
    // The horns and all that follows are placed from hx and hy, so they ride with the head's lift;
    // the head takes no squash.
    c.triangle(hx + 4, hy - 20, hx + 30, hy - 54, hx + 18, hy - 14, false);
    c.triangle(hx + 16, hy - 14, hx + 44, hy - 36, hx + 26, hy - 6, false);
    angry_eye(c, hx - 6, hy - 8, 8, p.hit, make_colour_rgb(255, 200, 30), make_colour_rgb(200, 0, 0));
    c.set_colour(dark);
    c.circle(hx - 40, hy - 2, 2, false);
}

// In the kinds' order.
constexpr std::array<monster_art::KindArt, 7> kArt{{
    {draw_boss_slime, 170, 150},
    {draw_boss_skull, 170, 180},
    {draw_boss_cyclops, 180, 200},
    {draw_boss_maw, 190, 160},
    {draw_boss_demon, 200, 200},
    {draw_boss_yeti, 190, 190},
    {draw_boss_dragon, 230, 200},
}};

// Idle: breathing, the upper body lifting and squashing. Hit: squashed hard, rocked
// back about the feet, flashing red on alternate frames, big stars circling the head.
// clang-format off
constexpr monster_art::Family kBoss{
    .idle = {.bob = {0, 2, 4, 2}, .squash = {4, 2, 0, 2}, .flap = {0, 0, 0, 0}},
    .hit = {.bob = {0, 0, 0, 0}, .squash = {-6, 8, -3, 4}, .flap = {0, 0, 0, 0}},
    .shadow = {.alpha = 0.3, .left = 0.08, .right = 0.92, .depth = 10},
    .knock = {.pivot = 1, .odd_tilt = -6, .even_tilt = -3, .flash = make_colour_rgb(255, 160, 160),
              .stars = {.count = 4, .spin = 30, .centre = 0.4, .spread = 0.28, .y = 14, .swing = 6, .size = 1.5}},
};
// clang-format on

const bool s_registered = monster_art::register_family(monster_art::kBossLooks, kArt, kBoss);

}  // namespace

}  // namespace zembo
