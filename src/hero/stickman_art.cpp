/*
 * Registers the hero's animations as sprites whose pictures are computed when they are drawn. A
 * pose function turns a frame number into the angles of a Pose, joints() walks outward from the
 * hips to turn those into points, and draw_figure() paints the points through a Frame, which
 * turns, lowers and mirrors them. Poses are written for a figure facing right; a left-facing
 * sprite reuses the same pose with a mirror flag. The frame counts given at registration must
 * agree with the pose functions, some of which index four-entry tables by frame.
 */
#include "hero/stickman_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/canvas.h"
#include "engine/gml.h"
#include "engine/sprite.h"

namespace zembo::art {

namespace {

// Bone lengths; standing, the hips are 56 px above the feet at the picture's bottom.
constexpr double kTorso = 40, kNeck = 17, kHeadR = 13;
constexpr double kUpperArm = 22, kForearm = 22, kThigh = 28, kShin = 28;
// The hips stand on the picture's centre line, 80 of 160, so mirroring leaves them in place unless
// a pose shifts hip_x.
constexpr double kHipX = 80, kHipY = 84;

constexpr Colour kInk = make_colour_rgb(24, 24, 28);
constexpr Colour kFarInk = make_colour_rgb(78, 78, 88);
constexpr Colour kSkin = make_colour_rgb(255, 255, 255);
constexpr Colour kBand = make_colour_rgb(222, 30, 36);
constexpr Colour kHurtFlash = make_colour_rgb(255, 70, 60);
constexpr Colour kSpark = make_colour_rgb(255, 214, 60);
constexpr Colour kGlow = make_colour_rgb(120, 220, 255);
constexpr Colour kStreak = make_colour_rgb(150, 150, 160);
// A pale rim around every stroke, so the dark figure reads on the night skies too.
constexpr Colour kHalo = make_colour_rgb(236, 238, 246);
// Added to a stroke's full width, so 1.5 px shows on each side.
constexpr double kHaloWidth = 3;
constexpr double kHaloAlpha = 0.75;

// Angles in degrees. Limbs are measured from straight down, positive toward the way
// he faces; the torso from straight up, positive leaning forward.
struct Pose {
    // Picture y grows downward, so a positive hip_y lowers him and a negative one lifts him. The
    // feet hang from the hips and are not pinned to the floor: changing hip_y or a leg angle moves
    // them too.
    double hip_x = 0, hip_y = 0;  // from the standing hips
    double lean = 0;
    double head = 0;  // the head's extra tilt
    // The lower bone's angle is absolute, not relative to the upper one: {88, 90} is an almost
    // straight arm held forward, {28, 125} a sharply bent one.
    double arm_f[2] = {10, 10}, arm_b[2] = {-10, -10};  // upper, lower
    double leg_f[2] = {12, 6}, leg_b[2] = {-12, -6};
    double turn = 0;  // the whole figure turned about the hips (dying falls backward)
    double drop = 0;  // and lowered
    bool hurt_eyes = false;
};

struct Pt {
    double x, y;
};

// At 0 degrees the bone hangs straight down, at 90 it points forward, and past 90 its end rises
// above its start, because dcos turns negative.
Pt limb_end(Pt from, double deg, double len) {
    return {from.x + dsin(deg) * len, from.y + dcos(deg) * len};
}

// Turns, lowers and mirrors the figure's points into picture coordinates.
class Frame {
public:
    // Keeps references to the canvas and the pose, so both must outlive the Frame.
    Frame(Canvas& c, const Pose& p, bool mirror) : c_(c), p_(p), mirror_(mirror) {}
    // The order matters: turn about the hips, then lower, then mirror. Lowering after the turn
    // keeps the drop vertical at any angle, and mirroring last lets everything before it assume a
    // figure facing right.
    Pt map(Pt q) const {
        const Pt hip{kHipX + p_.hip_x, kHipY + p_.hip_y};
        const double dx = q.x - hip.x, dy = q.y - hip.y;
        // Backward is counter-clockwise for a figure facing right.
        const double a = -p_.turn * std::numbers::pi / 180;
        // With turn 90, a shoulder 40 px above the hips (dx 0, dy -40) lands at dx -40, dy 0: flat
        // on his back, behind the hips.
        Pt r{hip.x + dx * std::cos(a) - dy * std::sin(a), hip.y + dx * std::sin(a) + dy * std::cos(a) + p_.drop};
        if (mirror_) r.x = kHeroWidth - r.x;
        return r;
    }
    // Takes points in figure space and maps them itself; passing mapped points would turn and
    // mirror them twice. The discs at both ends round the stroke off and close the gap where two
    // bones meet at an angle. In the rim pass the caller's colour is ignored.
    void line(Pt a, Pt b, double w, Colour col) {
        const Pt ma = map(a), mb = map(b);
        if (halo_) {
            w += kHaloWidth;
            col = kHalo;
        }
        c_.set_colour(col);
        c_.line(ma.x, ma.y, mb.x, mb.y, w);
        c_.circle(ma.x, ma.y, w / 2, false);
        c_.circle(mb.x, mb.y, w / 2, false);
    }
    // Only the centre is mapped, since a circle looks the same turned or mirrored. The radius
    // grows by half the rim width, which matches the 1.5 px a stroke gains on each side.
    void disk(Pt q, double r, Colour col, bool outline = false) {
        const Pt m = map(q);
        if (halo_) {
            r += kHaloWidth / 2;
            col = kHalo;
        }
        c_.set_colour(col);
        c_.circle(m.x, m.y, r, outline);
    }
    // The rim pass draws every stroke wider in the rim colour, under the figure.
    void set_halo(bool on) { halo_ = on; }
    bool halo() const { return halo_; }
    // Forward in the picture: +1 facing right.
    double fwd() const { return mirror_ ? -1 : 1; }

private:
    Canvas& c_;
    const Pose& p_;
    bool mirror_;
    bool halo_ = false;
};

struct Joints {
    Pt hip, shoulder, head, elbow_f, hand_f, elbow_b, hand_b, knee_f, foot_f, knee_b, foot_b;
};

// Each point builds on the one before it, so shoulders come before elbows and elbows before hands.
// Turn, drop and mirror are left out here; Frame::map applies them later.
Joints joints(const Pose& p) {
    Joints j;
    j.hip = {kHipX + p.hip_x, kHipY + p.hip_y};
    j.shoulder = {j.hip.x + dsin(p.lean) * kTorso, j.hip.y - dcos(p.lean) * kTorso};
    // The head's tilt adds to the lean, unlike the limb angles, which ignore the lean.
    j.head = {j.shoulder.x + dsin(p.lean + p.head) * kNeck, j.shoulder.y - dcos(p.lean + p.head) * kNeck};
    j.elbow_f = limb_end(j.shoulder, p.arm_f[0], kUpperArm);
    j.hand_f = limb_end(j.elbow_f, p.arm_f[1], kForearm);
    j.elbow_b = limb_end(j.shoulder, p.arm_b[0], kUpperArm);
    j.hand_b = limb_end(j.elbow_b, p.arm_b[1], kForearm);
    j.knee_f = limb_end(j.hip, p.leg_f[0], kThigh);
    j.foot_f = limb_end(j.knee_f, p.leg_f[1], kShin);
    j.knee_b = limb_end(j.hip, p.leg_b[0], kThigh);
    j.foot_b = limb_end(j.knee_b, p.leg_b[1], kShin);
    return j;
}

// The figure's strokes: far limbs (lighter, so it reads in depth), torso, head with its
// band, then the near limbs.
void draw_body(Canvas& c, Frame& f, const Joints& j, Colour ink, int frame, bool hurt_eyes) {
    // Painting order is the only depth there is: later strokes cover earlier ones. The far limbs
    // keep their own colour even when the rest of the ink is tinted.
    f.line(j.shoulder, j.elbow_b, 5, kFarInk);
    f.line(j.elbow_b, j.hand_b, 5, kFarInk);
    f.line(j.hip, j.knee_b, 6, kFarInk);
    f.line(j.knee_b, j.foot_b, 6, kFarInk);

    // Torso and head.
    f.line(j.hip, j.shoulder, 7, ink);
    f.line(j.shoulder, j.head, 5, ink);
    // Headband tails flutter behind the head.
    const double flutter = std::sin(frame * 1.7) * 4;
    const double back = -1;  // figure space: behind is toward -x before mirroring
    const Pt knot{j.head.x + back * kHeadR * 0.8, j.head.y - 4};
    // The two tails move against each other. At frame 0 they end 2 and 8 px below the knot; at
    // frame 1 flutter is about 4 and both end near 6.
    f.line(knot, {knot.x + back * 14, knot.y + 2 + flutter}, 3, kBand);
    f.line(knot, {knot.x + back * 12, knot.y + 8 - flutter * 0.5}, 3, kBand);
    f.disk(j.head, kHeadR, ink);
    // The smaller disk leaves a ring of ink 2.5 px wide as the head's outline.
    f.disk(j.head, kHeadR - 2.5, kSkin);
    // The band and the eye below go straight to the canvas with their own colours, so the rim pass
    // has to draw its near limbs here and leave before reaching them.
    if (f.halo()) {
        // The rim needs no face.
        f.line(j.hip, j.knee_f, 6, ink);
        f.line(j.knee_f, j.foot_f, 6, ink);
        f.line(j.shoulder, j.elbow_f, 5, ink);
        f.line(j.elbow_f, j.hand_f, 5, ink);
        f.disk(j.hand_f, 4, ink);
        return;
    }
    // The band across the forehead.
    {
        // At 5 px above the centre a circle of radius 13 is 12 px wide to each side (13² - 5² =
        // 12²), so the band's ends meet the edge of the head.
        const Pt a = f.map({j.head.x - kHeadR + 1, j.head.y - 5});
        const Pt b = f.map({j.head.x + kHeadR - 1, j.head.y - 5});
        c.set_colour(kBand);
        c.line(a.x, a.y, b.x, b.y, 4);
    }
    // Eyes look the way he faces; crosses when he is hurt or dying.
    const Pt eye = f.map({j.head.x + 5, j.head.y + 1});
    // Only the eye's centre is mapped. The cross or oval is laid out around it in picture
    // coordinates, so it stays upright even when the body is turned.
    c.set_colour(kInk);
    if (hurt_eyes) {
        c.line(eye.x - 3, eye.y - 3, eye.x + 3, eye.y + 3, 2);
        c.line(eye.x - 3, eye.y + 3, eye.x + 3, eye.y - 3, 2);
    } else {
        c.ellipse(eye.x - 1.6, eye.y - 3, eye.x + 1.6, eye.y + 3, false);
    }

    // The near limbs.
    f.line(j.hip, j.knee_f, 6, ink);
    f.line(j.knee_f, j.foot_f, 6, ink);
    f.line(j.shoulder, j.elbow_f, 5, ink);
    f.line(j.elbow_f, j.hand_f, 5, ink);
    f.disk(j.hand_f, 4, ink);
}

// Extras drawn over the figure, by animation.
enum class Extra { none, streaks, punch_star, kick_star, glow, stars, flash, ghost };

// Streaks and glow are painted first and end up behind the figure; the other marks come after it
// and lie on top. Strength scales the glow, the strike star and the hurt flash; streaks and stars
// ignore it.
void draw_figure(Canvas& c, const Pose& p, bool mirror, int frame, Extra extra, double strength) {
    Frame f(c, p, mirror);
    const Joints j = joints(p);
    const double fw = f.fwd();
    // The tint never goes beyond 55 percent of the flash colour: strength 1 mixes in 0.55,
    // strength 0.4 mixes in 0.22.
    const Colour ink = extra == Extra::flash ? merge_colour(kInk, kHurtFlash, 0.55 * strength) : kInk;

    if (extra == Extra::streaks) {
        // Speed lines behind him.
        for (int i = 0; i < 3; ++i) {
            // The lines sit 30 and 12 px above the hips and 6 below, and all move 3 px down on odd
            // frames, which makes them flicker.
            const double yy = j.hip.y - 30 + i * 18 + (frame % 2) * 3;
            const Pt a{j.hip.x - 34 - i * 6, yy}, b{j.hip.x - 62 - i * 6, yy};
            f.line(a, b, 2, kStreak);
        }
    }
    if (extra == Extra::glow) {
        // The gathered energy between his hands grows and pulses.
        const Pt mid{(j.hand_f.x + j.hand_b.x) / 2 + 10, (j.hand_f.y + j.hand_b.y) / 2};
        const Pt m = f.map(mid);
        // Over the five blast frames, with strength rising from 0 to 1, r runs 8, 11, 10, 13, 12:
        // growing, with a beat on the odd frames.
        const double r = 8 + 4 * strength + (frame % 2) * 2;
        c.circle_colour(m.x, m.y, r + 6, kGlow, colour::white, false);
        c.set_colour(colour::white);
        c.circle(m.x, m.y, r * 0.55, false);
    }

    // The whole rim goes down before any part of the figure. Drawn limb by limb, the rim of a
    // later stroke would cut across ink already there.
    c.set_alpha(kHaloAlpha);
    f.set_halo(true);
    draw_body(c, f, j, ink, frame, p.hurt_eyes);
    // Full opacity has to be back before the second pass, or the figure and the marks after it
    // would be see-through as well.
    c.set_alpha(1);
    f.set_halo(false);
    draw_body(c, f, j, ink, frame, p.hurt_eyes);
    if (extra == Extra::punch_star || extra == Extra::kick_star) {
        // The radius starts at 9 even at strength 0, so without this test the star would show on
        // frames meant to have none.
        if (strength > 0) {
            const Pt at = f.map(extra == Extra::punch_star ? j.hand_f : j.foot_f);
            const double r = 9 + 5 * strength;
            c.set_colour(kSpark);
            for (int i = 0; i < 8; ++i) {
                const double a = i * 45 + frame * 10;
                // Long and short rays alternate: at strength 1, r is 14 and the rays measure 14
                // and 7.7 px. The 10 degrees per frame in the angle make the star spin.
                const double len = (i % 2 ? 0.55 : 1) * r;
                c.line(at.x, at.y, at.x + dcos(a) * len, at.y - dsin(a) * len, 3);
            }
            c.set_colour(colour::white);
            c.circle(at.x, at.y, 3, false);
        }
    }
    if (extra == Extra::stars) {
        // Three little stars circle over his head.
        const Pt h = f.map({j.head.x, j.head.y - kHeadR - 6});
        for (int i = 0; i < 3; ++i) {
            const double a = frame * 60 + i * 120;
            // These offsets are added after mapping, so fw has to reverse the orbit for a mirrored
            // figure. The path is a flat oval, 16 px by 5, and 60 degrees a frame closes the
            // circle in the six frames of the dizzy animation.
            const double sx = h.x + dcos(a) * 16 * fw, sy = h.y + dsin(a) * 5;
            c.set_colour(kSpark);
            // Two triangles, one pointing up and one down, overlap into a six-pointed star.
            c.triangle(sx - 5, sy + 2, sx + 5, sy + 2, sx, sy - 6, false);
            c.triangle(sx - 5, sy - 3, sx + 5, sy - 3, sx, sy + 5, false);
        }
    }
    if (extra == Extra::flash && strength > 0) {
        // A red hit mark at the chest.
        const Pt at = f.map({j.shoulder.x - 6, j.shoulder.y + 12});
        c.set_colour(kHurtFlash);
        for (int i = 0; i < 6; ++i) {
            const double a = i * 60 + 15;
            // Each ray starts 5 px from the centre, leaving the middle open, and reaches 18 px at
            // strength 1 or 14.4 at strength 0.4.
            c.line(at.x + dcos(a) * 5, at.y - dsin(a) * 5, at.x + dcos(a) * (12 + 6 * strength),
                   at.y - dsin(a) * (12 + 6 * strength), 2.5);
        }
    }
}

// --- the poses, by animation and frame (t runs 0 to 1 over the animation)

Pose idle_pose(int frame) {
    // Takes the values 0, 1, 0, -1 over four frames, so the loop closes smoothly. Frame 0 is the
    // neutral stance that strike_pose and blast_pose build on, so a change here also shows in
    // whatever they do not override.
    const double s = std::sin(frame * std::numbers::pi / 2);
    Pose p;
    p.hip_y = 1 + s;
    p.lean = 4;
    p.head = -2;
    // A fighter's guard: fists up in front.
    p.arm_f[0] = 28 + 3 * s;
    p.arm_f[1] = 125 + 4 * s;
    p.arm_b[0] = 8 + 3 * s;
    p.arm_b[1] = 112 + 4 * s;
    p.leg_f[0] = 18;
    p.leg_f[1] = 6;
    p.leg_b[0] = -16;
    p.leg_b[1] = -20;
    return p;
}

Pose dash_pose(int frame) {
    // Six frames make one full stride, 60 degrees each.
    const double ph = frame * 2 * std::numbers::pi / 6;
    Pose p;
    p.lean = 22;
    // He is lowest, at 3, when the legs pass each other, and rises to about 0.4 when they are
    // spread.
    p.hip_y = 3 - 3 * std::fabs(std::sin(ph));
    // The shin angle is the thigh angle less a bend. At phase 120 the thigh is at 36 and the bend
    // is 37.5, so the shin hangs nearly straight down; at phase 180 the thigh is at 0 and the shin
    // trails at -75.
    auto leg = [](double phase, double out[2]) {
        out[0] = 42 * std::sin(phase);
        // The knee folds as the leg swings back under him.
        out[1] = out[0] - (std::cos(phase) < 0 ? 75 * -std::cos(phase) : 8);
    };
    // The legs run half a stride apart, and each arm swings against the leg of its own side.
    leg(ph, p.leg_f);
    leg(ph + std::numbers::pi, p.leg_b);
    p.arm_f[0] = -45 * std::sin(ph);
    p.arm_f[1] = p.arm_f[0] + 80;
    p.arm_b[0] = 45 * std::sin(ph);
    p.arm_b[1] = p.arm_b[0] + 80;
    return p;
}

Pose jump_pose(int frame) {
    Pose p;
    p.lean = 8;
    p.hip_y = -6;
    p.leg_f[0] = 70 + frame * 5;
    p.leg_f[1] = -15;
    p.leg_b[0] = 15;
    p.leg_b[1] = -55 - frame * 5;
    p.arm_f[0] = 150;
    p.arm_f[1] = 165;
    p.arm_b[0] = -70;
    p.arm_b[1] = -35;
    return p;
}

Pose down_pose(int frame) {
    Pose p;
    p.lean = -4;
    p.hip_y = -4;
    p.leg_f[0] = 24;
    p.leg_f[1] = 12;
    p.leg_b[0] = -20;
    p.leg_b[1] = -8;
    p.arm_f[0] = 115 + frame * 8;
    p.arm_f[1] = 135 + frame * 8;
    p.arm_b[0] = -105 - frame * 8;
    p.arm_b[1] = -125 - frame * 8;
    return p;
}

// Strikes: wind-up, hit, hold, recover.
Pose strike_pose(int kind, int frame) {
    // Fields a case leaves alone keep the idle stance; the punch, for one, keeps its hip_y of 1.
    // The tables are indexed by frame, so frame must be 0 to 3. Frame 1 is the hit, which is also
    // when the registration below shows the spark at full strength.
    Pose p = idle_pose(0);
    switch (kind) {
        case 0: {  // straight punch
            static constexpr double lean[4] = {0, 26, 24, 10};
            // At frame 1 the lean of 26 brings the shoulder about 17.5 px forward and the level
            // arm adds 44, so the fist is near x 141. The spark's 14 px still fit in the 160 px
            // picture; a longer reach could be cut off.
            static constexpr double up[4] = {-25, 88, 90, 45};
            static constexpr double lo[4] = {80, 90, 92, 115};
            p.lean = lean[frame];
            p.arm_f[0] = up[frame];
            p.arm_f[1] = lo[frame];
            p.arm_b[0] = frame == 0 ? 30 : -20;
            p.arm_b[1] = frame == 0 ? 130 : 60;
            p.leg_f[0] = 32;
            p.leg_f[1] = 14;
            p.leg_b[0] = -30;
            p.leg_b[1] = -30;
            break;
        }
        case 1: {  // high kick
            static constexpr double lean[4] = {-5, -22, -22, -8};
            // Angles above 90 lift the leg past level: 112 and 108 put the foot about 53 px ahead
            // of the hips and 19 px above them.
            static constexpr double up[4] = {45, 112, 115, 60};
            static constexpr double lo[4] = {-25, 108, 112, 10};
            p.lean = lean[frame];
            p.leg_f[0] = up[frame];
            p.leg_f[1] = lo[frame];
            p.leg_b[0] = -4;
            p.leg_b[1] = -4;
            p.hip_y = frame == 1 || frame == 2 ? -2 : 0;
            p.arm_f[0] = -40;
            p.arm_f[1] = 20;
            p.arm_b[0] = -95;
            p.arm_b[1] = -60;
            break;
        }
        case 2: {  // rising uppercut
            // Positive is down, so he crouches 8 px, then rises to 10 px above standing before
            // landing.
            static constexpr double hip[4] = {8, -6, -10, 0};
            static constexpr double up[4] = {10, 120, 165, 60};
            static constexpr double lo[4] = {-40, 160, 175, 130};
            p.hip_y = hip[frame];
            p.lean = frame == 0 ? 22 : 2;
            p.arm_f[0] = up[frame];
            p.arm_f[1] = lo[frame];
            p.arm_b[0] = -30;
            p.arm_b[1] = 40;
            p.leg_f[0] = frame == 0 ? 45 : 18;
            p.leg_f[1] = frame == 0 ? -20 : 4;
            p.leg_b[0] = frame == 0 ? -35 : -10;
            p.leg_b[1] = frame == 0 ? -5 : -20;
            break;
        }
        default: {  // flying kick
            static constexpr double hip[4] = {-4, -14, -14, -6};
            p.hip_y = hip[frame];
            p.lean = frame == 0 ? 12 : -12;
            p.leg_f[0] = frame == 0 ? 60 : 96;
            p.leg_f[1] = frame == 0 ? -10 : 96;
            p.leg_b[0] = frame == 0 ? -10 : 25;
            p.leg_b[1] = frame == 0 ? -30 : -75;
            p.arm_f[0] = -60;
            p.arm_f[1] = -20;
            p.arm_b[0] = -120;
            p.arm_b[1] = -95;
            break;
        }
    }
    return p;
}

Pose blast_pose(int frame) {
    Pose p = idle_pose(0);
    p.lean = 14;
    p.hip_y = 4;
    p.arm_f[0] = 78;
    // The hands tremble by 3 degrees on odd frames, in step with the beat of the glow between
    // them.
    p.arm_f[1] = 84 + (frame % 2) * 3;
    p.arm_b[0] = 70;
    p.arm_b[1] = 76 + (frame % 2) * 3;
    p.leg_f[0] = 36;
    p.leg_f[1] = 10;
    p.leg_b[0] = -34;
    p.leg_b[1] = -30;
    return p;
}

Pose boss_strike_pose(int frame) {
    // Borrows the running legs and hip bounce and replaces the lean and arms. With four frames
    // registered, it covers the first four steps of the six-frame stride.
    Pose p = dash_pose(frame);
    p.lean = 32;
    p.arm_f[0] = 100;
    p.arm_f[1] = 70;
    p.arm_b[0] = 60;
    p.arm_b[1] = 100;
    return p;
}

Pose hurt_pose(int frame) {
    // One entry per frame, so frame must be 0 to 3; hip_x meanwhile slides him back 2 px a frame.
    static constexpr double lean[4] = {-14, -28, -24, -12};
    Pose p;
    p.lean = lean[frame];
    p.head = -12;
    p.hip_x = -2.0 * frame;
    p.hurt_eyes = true;
    p.arm_f[0] = 135 + frame * 6;
    p.arm_f[1] = 170;
    p.arm_b[0] = -140;
    p.arm_b[1] = -175;
    p.leg_f[0] = 30;
    p.leg_f[1] = 14;
    p.leg_b[0] = -12;
    p.leg_b[1] = -12;
    return p;
}

Pose dizy_pose(int frame) {
    // One full sway in six frames, matching the registered count.
    const double w = std::sin(frame * std::numbers::pi / 3);
    Pose p;
    p.lean = 10 * w;
    p.head = 14 * w;
    p.hip_x = 3 * w;
    p.hip_y = 3;
    p.arm_f[0] = 18 + 10 * w;
    p.arm_f[1] = 10;
    p.arm_b[0] = -18 + 10 * w;
    p.arm_b[1] = -10;
    // The thighs swing against the hips: 6 degrees moves a knee back by nearly 3 px, cancelling
    // the 3 px hip shift, so the feet stay almost still while the body sways.
    p.leg_f[0] = 16 - 6 * w;
    p.leg_f[1] = -4;
    p.leg_b[0] = -16 - 6 * w;
    p.leg_b[1] = 4;
    return p;
}

Pose die_pose(int frame) {
    // The fall takes frames 0 to 4; frame 5 repeats the final position, because k stops at 1.
    const double k = std::min(1.0, frame / 4.0);
    // A fixed frame of the hurt pose: this animation has six frames, and passing its own frame on
    // would run past hurt_pose's four-entry table. The crossed eyes come from here too.
    Pose p = hurt_pose(1);
    p.turn = 90 * k;
    // Brings the hips from y 84 down to 120 as he ends up lying.
    p.drop = 36 * k;
    p.leg_f[0] = 30 - 20 * k;
    p.leg_f[1] = 14 - 10 * k;
    p.arm_f[0] = 135 + 20 * k;
    return p;
}

// --- registration

using PoseFn = Pose (*)(int);

struct Anim {
    const char* right;
    // Null when the animation has no mirrored sprite.
    const char* left;
    int frames;
    std::function<void(Canvas&, int, bool)> draw;
};

void register_anim(const Anim& a) {
    auto make = [&a](const char* name, bool mirror) {
        Sprite s;
        s.name = name;
        s.width = kHeroWidth;
        s.height = kHeroHeight;
        s.xorigin = kHeroOriginX;
        s.yorigin = kHeroOriginY;
        s.frames = a.frames;
        // The box is symmetric about x 80 (160 - 56 = 104), so the mirrored sprite can use it
        // unchanged.
        s.bbox = BBox{56, 6, 104, 140};
        // The sprite's closure needs its own copy: it outlives this call, while the Anim behind
        // the reference is a temporary in the registrations below.
        auto draw = a.draw;
        s.draw = [draw, mirror](Canvas& c, int frame, double, double) { draw(c, frame, mirror); };
        sprite_register(std::move(s));
    };
    make(a.right, false);
    if (a.left) make(a.left, true);
}

template <typename F>
std::function<void(Canvas&, int, bool)> simple(F pose, Extra extra) {
    // Captures by value, since the closure is kept long after simple() returns. For animations
    // whose extra does not change strength from frame to frame.
    return [pose, extra](Canvas& c, int frame, bool mirror) {
        draw_figure(c, pose(frame), mirror, frame, extra, 1);
    };
}

// The bool is only a vehicle: initialising it runs the lambda once and registers the sprites
// without anyone having to call in.
const bool registered = [] {
    register_anim({kIdle, kIdleMirror, 4, simple(idle_pose, Extra::none)});
    register_anim({kDash, kDashMirror, 6, simple(dash_pose, Extra::streaks)});
    register_anim({kJump, kJumpMirror, 2, simple(jump_pose, Extra::none)});
    register_anim({kDown, kDownMirror, 2, simple(down_pose, Extra::none)});
    for (int k = 0; k < 4; ++k) {
        // Strikes 0 and 2 land with the fist, 1 and 3 with the foot; this picks the joint where
        // the star appears. It must follow the order of cases in strike_pose.
        const Extra extra = k == 0 || k == 2 ? Extra::punch_star : Extra::kick_star;
        register_anim({kAttack[k], kAttackMirror[k], 4, [k, extra](Canvas& c, int frame, bool mirror) {
                           // The spark shows at the moment of the hit and fades while he holds.
                           const double strength = frame == 1 ? 1 : (frame == 2 ? 0.5 : 0);
                           draw_figure(c, strike_pose(k, frame), mirror, frame, extra, strength);
                       }});
    }
    // Dividing by 4.0 takes strength from 0 to 1 over the five frames; with an integer 4 it would
    // stay 0 until the last.
    register_anim({kAttack[4], kAttackMirror[4], 5, [](Canvas& c, int frame, bool mirror) {
                       draw_figure(c, blast_pose(frame), mirror, frame, Extra::glow, frame / 4.0);
                   }});
    register_anim({kDefaultAttack, kDefaultAttackMirror, 4, [](Canvas& c, int frame, bool mirror) {
                       draw_figure(c, boss_strike_pose(frame), mirror, frame, Extra::punch_star,
                                   frame == 1 ? 1 : 0);
                   }});
    register_anim({kHurt, kHurtMirror, 4, [](Canvas& c, int frame, bool mirror) {
                       draw_figure(c, hurt_pose(frame), mirror, frame, Extra::flash, frame < 2 ? 1 : 0.4);
                   }});
    register_anim({kDizy, kDizyMirror, 6, simple(dizy_pose, Extra::stars)});
    // Has no mirrored name, so the flag is ignored and he dies facing right. The flash lasts two
    // frames.
    register_anim({kDie, nullptr, 6, [](Canvas& c, int frame, bool) {
                       draw_figure(c, die_pose(frame), false, frame, Extra::flash, frame < 2 ? 0.6 : 0);
                   }});

    Sprite mask;
    mask.name = kPushBackMask;
    mask.width = 32;
    mask.height = 32;
    // An empty function rather than none: calling an unset std::function throws.
    mask.draw = [](Canvas&, int, double, double) {};
    sprite_register(std::move(mask));
    return true;
}();

}  // namespace

}  // namespace zembo::art
