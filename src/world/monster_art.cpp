/*
 * Turns a kind's drawing function into four registered sprites. Registration wraps each hit and
 * mirror combination in a closure; when a frame is drawn, the closure picks the pose, sets up the
 * transforms and tint, and calls the kind's function over the shadow. Colour, alpha, tint and
 * transforms are canvas state, so whatever is changed for one step has to be undone before the
 * next, except the colour, which callers set afresh.
 */
#include "world/monster_art.h"

#include "engine/gml.h"
#include "engine/sprite.h"

namespace zembo::monster_art {

Pose pose_at(const PoseCycle& cycle, int frame, bool hit) {
    // The mask wraps the frame and works only while kPoseFrames is a power of two: with 4, frame 5
    // reads entry 1. The pose keeps the unwrapped frame.
    const auto i = static_cast<std::size_t>(frame & (kPoseFrames - 1));
    return Pose{cycle.bob[i], cycle.squash[i], cycle.flap[i], hit, frame};
}

void eye(Canvas& c, double x, double y, double r, bool hit, Colour iris, double glint) {
    if (hit) {
        // Screwed-shut eyes: a cross.
        c.set_colour(colour::black);
        c.line(x - r, y - r, x + r, y + r, 2.5);
        c.line(x - r, y + r, x + r, y - r, 2.5);
        return;
    }
    c.set_colour(colour::white);
    c.circle(x, y, r, false);
    c.set_colour(iris);
    // Reaches 0.9 radii left of centre, so the iris stays inside the white.
    c.circle(x - r * 0.35, y + r * 0.1, r * 0.55, false);
    c.set_colour(colour::white);
    c.circle(x - r * glint, y - r * 0.2, r * 0.18, false);
    c.set_colour(colour::black);
    c.circle(x, y, r, true);
}

void outlined_ellipse(Canvas& c, double x1, double y1, double x2, double y2, Colour body, Colour edge) {
    c.set_colour(body);
    c.ellipse(x1, y1, x2, y2, false);
    c.set_colour(edge);
    c.ellipse(x1, y1, x2, y2, true);
}

namespace {

void shadow(Canvas& c, double w, double h, const Shadow& s) {
    if (s.alpha <= 0) return;
    c.set_colour(colour::black);
    c.set_alpha(s.alpha);
    c.ellipse(w * s.left, h - s.depth, w * s.right, h, false);
    c.set_alpha(1);
}

// A four-pointed star: two overlapping triangles, the upper one taller.
void stars(Canvas& c, double w, int frame, const Stars& s) {
    c.set_colour(colour::yellow);
    const double step = 360.0 / s.count;
    for (int i = 0; i < s.count; ++i) {
        const double a = frame * s.spin + i * step;
        // The ring is a flattened ellipse: at width 64, centre 0.5 and spread 0.3 it runs 19.2
        // pixels either side of x 32, but only `swing` up and down.
        const double sx = w * s.centre + dcos(a) * w * s.spread, sy = s.y - dsin(a) * s.swing;
        const double half = 4 * s.size;
        c.triangle(sx - half, sy, sx, sy - 5 * s.size, sx + half, sy, false);
        c.triangle(sx - half, sy - 2 * s.size, sx, sy + 4 * s.size, sx + half, sy - 2 * s.size, false);
    }
}

}  // namespace

void draw_posed(Canvas& c, double w, double h, int frame, bool hit, bool mirror, const Family& family,
                const KindArt& art) {
    const Pose p = pose_at(hit ? family.hit : family.idle, frame, hit);
    auto draw = [&] {
        shadow(c, w, h, family.shadow);
        art.draw(c, w, h, p);
    };
    // Maps x to w - x, so the flipped picture stays within the same box.
    if (mirror) c.push_transform(w, 0, -1, 1, 0);
    if (hit) {
        const KnockLook& look = family.knock;
        // Moving to the pivot, tilting and moving back keeps the pivot still; with pivot 1 that is
        // the middle of the bottom edge.
        c.push_transform(w / 2, h * look.pivot, 1, 1, (frame & 1) ? look.odd_tilt : look.even_tilt);
        c.push_transform(-w / 2, -h * look.pivot, 1, 1, 0);
        if ((frame & 1) == 0) c.set_tint(look.flash);
        draw();
        c.set_tint(colour::white);
        c.pop_transform();
        c.pop_transform();
        // Drawn after the tilt and tint are undone, so the stars stay level and yellow, but still
        // inside the mirror.
        stars(c, w, frame, look.stars);
    } else {
        draw();
    }
    if (mirror) c.pop_transform();
}

void register_kind(const std::string& base, const KindArt& art, const Family& family) {
    // Captures copies, because the closures run after this call has returned.
    auto posed = [art, family](bool hit, bool mirror) {
        return [art, family, hit, mirror](Canvas& c, int f, double w, double h) {
            draw_posed(c, w, h, f, hit, mirror, family, art);
        };
    };
    sprite_register(Sprite{base, art.w, art.h, 0, 0, kPoseFrames, {}, posed(false, false)});
    sprite_register(Sprite{base + "_mirror", art.w, art.h, 0, 0, kPoseFrames, {}, posed(false, true)});
    sprite_register(Sprite{base + "_hit", art.w, art.h, 0, 0, kPoseFrames, {}, posed(true, false)});
    sprite_register(Sprite{base + "_hit_mirror", art.w, art.h, 0, 0, kPoseFrames, {}, posed(true, true)});
}

bool register_family(const std::array<const char*, 7>& looks, const std::array<KindArt, 7>& art,
                     const Family& family) {
    for (std::size_t k = 0; k < looks.size(); ++k) register_kind(looks[k], art[k], family);
    return true;
}

}  // namespace zembo::monster_art
