/*
 * Simulates short-lived particles and draws them on a canvas. Creating particles interns their
 * type into the system's table, so each particle carries only a small index, and spawn() fixes its
 * random settings at birth. update() then ages and moves the particles and runs the emitter
 * streams, while draw() derives colour, alpha, size and angle from age without changing anything.
 * The effects fill in types and feed them through the same creation path. The world hands out
 * systems by slot and generation, and steps and draws them in creation order. A type index holds
 * only until the next intern(), which may renumber the table.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/gml.h"

namespace zembo {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;

// A triangle wave over 16 frames, -1 .. 1: cheaper than a sine and just as lively.
double wobble(const Particle& p) {
    // The mask repeats the wave every 16 frames. k = 0 gives -1, k = 4 gives 0, k = 8 gives the
    // peak of 1 and k = 12 is back at 0. Since only age and phase go in, update() and draw() get
    // the same value for a particle within a frame.
    const int k = (p.phase + p.age) & 15;
    return k < 8 ? -1.0 + k * 0.25 : 3.0 - k * 0.25;
}

// Divides by life - 1 because a particle is removed when its age reaches life, so the last age
// drawn is life - 1. With a life of 14 the ages 0 to 13 map onto 0 to 1, and the end colour and
// alpha are really reached. A life of 1 would divide by zero, so it stays at 0.
double life_fraction(const Particle& p) { return p.life > 1 ? static_cast<double>(p.age) / (p.life - 1) : 0.0; }

// A fixed setting takes no number from rng(). Changing a range from fixed to varying therefore
// shifts every later random choice in the run.
double pick(const ParticleRange& r) { return r.min == r.max ? r.min : rng().random_range(r.min, r.max); }

double wrap_degrees(double d) {
    if (d >= 360 || d < 0) {
        // fmod keeps the sign of its input: 750 becomes 30, but -30 stays -30 and needs the extra
        // 360 to become 330.
        d = std::fmod(d, 360.0);
        if (d < 0) d += 360;
    }
    return d;
}

struct UnitPoint {
    double x, y;
};

// Five-pointed star, outer and inner corners alternating, first point up.
const std::array<UnitPoint, 10>& star_points() {
    // Built on the first call and kept, so drawing a star costs no trigonometry.
    static const std::array<UnitPoint, 10> pts = [] {
        std::array<UnitPoint, 10> a{};
        for (int i = 0; i < 10; ++i) {
            const double r = (i % 2 == 0) ? 1.0 : 0.42;
            const double ang = (90.0 + 36.0 * i) * kDegToRad;
            // The sine is negated because y points down: corner 0, at 90 degrees, lands at (0,
            // -1), the top.
            a[i] = {r * std::cos(ang), -r * std::sin(ang)};
        }
        return a;
    }();
    return pts;
}

// Soft round light: rings of falling alpha under a bright core.
void glow(Canvas& c, double r, double a) {
    // The three discs overlap, so the centre collects all of them. The alpha is left at `a` on
    // return, and callers that want another value set it themselves.
    c.set_alpha(a * 0.3);
    c.circle(0, 0, r, false);
    c.set_alpha(a * 0.5);
    c.circle(0, 0, r * 0.55, false);
    c.set_alpha(a);
    c.circle(0, 0, r * 0.22, false);
}

// Draws around the origin, as the caller has already pushed position, scale and rotation. `r` is
// half the shape's width before scaling. Colour and alpha must be set to `col` and `a` beforehand;
// they are also passed in because some shapes derive further shades from them. Those shapes leave
// the canvas changed, which is why draw() sets both again for each particle.
void draw_shape(Canvas& c, ParticleShape shape, double r, Colour col, double a) {
    switch (shape) {
    case ParticleShape::pixel:
    case ParticleShape::square:
        c.rectangle(-r, -r, r, r, false);
        break;
    case ParticleShape::disk:
        c.circle(0, 0, r, false);
        break;
    case ParticleShape::line:
        // The width has a floor of 1, which applies while r is below about 8.3, so small lines do
        // not thin away.
        c.line(-r, 0, r, 0, std::max(1.0, r * 0.12));
        break;
    case ParticleShape::star: {
        const auto& p = star_points();
        for (int i = 0; i < 10; ++i) {
            const auto& q = p[i];
            // The modulo joins corner 9 back to corner 0. Each triangle runs from the centre to
            // two neighbouring corners, and ten of them fill the star.
            const auto& n = p[(i + 1) % 10];
            c.triangle(0, 0, q.x * r, q.y * r, n.x * r, n.y * r, false);
        }
        break;
    }
    case ParticleShape::circle:
        c.circle(0, 0, r, true);
        break;
    case ParticleShape::ring:
        c.circle(0, 0, r, true);
        c.circle(0, 0, r * 0.93, true);
        c.set_alpha(a * 0.5);
        c.circle(0, 0, r * 0.86, true);
        break;
    case ParticleShape::sphere: c.circle_colour(0, 0, r, col, merge_colour(col, colour::black, 0.55), false); break;
    case ParticleShape::flare:
        glow(c, r, a);
        c.set_alpha(a * 0.6);
        c.line(-r, 0, r, 0, std::max(1.0, r * 0.06));
        c.line(0, -r * 0.7, 0, r * 0.7, std::max(1.0, r * 0.06));
        break;
    case ParticleShape::spark: {
        const double w = std::max(1.0, r * 0.08);
        c.line(-r, 0, r, 0, w);
        c.line(0, -r, 0, r, w);
        c.set_alpha(a * 0.6);
        c.line(-r * 0.45, -r * 0.45, r * 0.45, r * 0.45, w);
        c.line(-r * 0.45, r * 0.45, r * 0.45, -r * 0.45, w);
        c.set_alpha(a);
        c.circle(0, 0, r * 0.15, false);
        break;
    }
    case ParticleShape::explosion:
        c.set_alpha(a * 0.55);
        c.circle(0, 0, r * 0.6, false);
        c.circle(r * 0.35, -r * 0.2, r * 0.45, false);
        c.circle(-r * 0.3, r * 0.25, r * 0.45, false);
        c.circle(r * 0.1, r * 0.4, r * 0.35, false);
        c.set_alpha(a);
        c.set_colour(merge_colour(col, colour::white, 0.5));
        c.circle(0, 0, r * 0.25, false);
        break;
    case ParticleShape::cloud:
        c.set_alpha(a * 0.5);
        c.circle(-r * 0.42, r * 0.12, r * 0.45, false);
        c.circle(r * 0.42, r * 0.12, r * 0.45, false);
        c.circle(0, -r * 0.15, r * 0.58, false);
        break;
    case ParticleShape::smoke:
        c.set_alpha(a * 0.25);
        c.circle(0, 0, r, false);
        c.circle(0, 0, r * 0.7, false);
        c.circle(0, 0, r * 0.4, false);
        break;
    case ParticleShape::snow: {
        const double w = std::max(1.0, r * 0.12);
        constexpr double kS = 0.8660254037844386;  // sin 60
        c.line(-r, 0, r, 0, w);
        c.line(-r * 0.5, -r * kS, r * 0.5, r * kS, w);
        c.line(-r * 0.5, r * kS, r * 0.5, -r * kS, w);
        break;
    }
    }
}

}  // namespace

double particle_shape_base(ParticleShape s) { return s == ParticleShape::pixel ? 4.0 : 64.0; }

Colour ParticleType::colour_at(double t) const {
    if (colour_count <= 1) return colours[0];
    if (colour_count == 2) return merge_colour(colours[0], colours[1], t);
    // Each half of the life gets its own blend from 0 to 1. At t = 0.75 the second half is at 0.5,
    // midway between colours 1 and 2, and at t = 0.5 both formulas agree on colour 1.
    return t < 0.5 ? merge_colour(colours[0], colours[1], t * 2) : merge_colour(colours[1], colours[2], t * 2 - 1);
}

double ParticleType::alpha_at(double t) const {
    if (alpha_count <= 1) return alphas[0];
    if (alpha_count == 2) return lerp(alphas[0], alphas[1], clamp(t, 0, 1));
    return t < 0.5 ? lerp(alphas[0], alphas[1], clamp(t * 2, 0, 1)) : lerp(alphas[1], alphas[2], clamp(t * 2 - 1, 0, 1));
}

// ---- ParticleSystem ----

std::uint16_t ParticleSystem::intern(const ParticleType& t) {
    // Searches from the newest type back, as repeated calls tend to use the type added last. Types
    // match only if every field is equal, so an effect in a new colour makes a new entry.
    for (std::size_t i = types_.size(); i-- > 0;) {
        if (types_[i] == t) return static_cast<std::uint16_t>(i);
    }
    // Compacting comes before the push: the new type has no user yet and would be dropped. It also
    // renumbers the table, so any index held outside particles_ and emitters_ is stale after this.
    if (types_.size() >= compact_at_) compact_types();
    types_.push_back(t);
    return static_cast<std::uint16_t>(types_.size() - 1);
}

// Effects bake their colour into the type, so a long run would pile up types:
// drop those no particle or stream uses any more.
void ParticleSystem::compact_types() {
    // -1 marks an unused type and 0 a used one. The loop over the table then replaces each 0 with
    // the type's new index. With four types of which only type 1 is unused, the result is 0, -1,
    // 1, 2.
    std::vector<int> remap(types_.size(), -1);
    for (const Particle& p : particles_) remap[p.type] = 0;
    for (const Emitter& e : emitters_) {
        if (e.stream_count != 0) remap[e.stream_type] = 0;
    }
    std::size_t n = 0;
    for (std::size_t i = 0; i < types_.size(); ++i) {
        if (remap[i] < 0) continue;
        remap[i] = static_cast<int>(n);
        // n never passes i, so moving entries down in place cannot overwrite one that is still to
        // be read.
        if (n != i) types_[n] = types_[i];
        ++n;
    }
    types_.resize(n);
    for (Particle& p : particles_) p.type = static_cast<std::uint16_t>(remap[p.type]);
    for (Emitter& e : emitters_) {
        // A stopped stream did not mark its type, so its old index may be gone. It gets 0, which
        // is not read while stream_count is 0.
        e.stream_type = e.stream_count != 0 ? static_cast<std::uint16_t>(remap[e.stream_type]) : 0;
    }
    // Live types beyond the limit are allowed; look again only when the table has doubled.
    compact_at_ = std::max<std::size_t>(32, n * 2);
    // With 10 live types the limit stays at 32, with 20 it becomes 40. The cap keeps the next
    // compaction from being put off beyond the range of the 16-bit type index.
    if (compact_at_ > 65535) compact_at_ = 65535;
}

void ParticleSystem::spawn(std::uint16_t type, double x, double y) {
    // This reference holds throughout, as only particles_ grows here.
    const ParticleType& t = types_[type];
    Particle p;
    p.x = x;
    p.y = y;
    p.type = type;
    // The order of the random draws from here to the phase is part of a run's result: swapping two
    // of them gives different particles for the same seed.
    p.life = static_cast<int>(t.life_min == t.life_max ? t.life_min : rng().irandom_range(t.life_min, t.life_max));
    // A life of 1 still shows for the frame it is made in, because age starts at 0 and the first
    // update() removes it.
    if (p.life < 1) p.life = 1;
    p.size = std::max(0.0, pick(t.size));
    p.speed = std::max(0.0, pick(t.speed));
    p.direction = wrap_degrees(pick(t.direction));
    p.orientation = pick(t.orientation);
    p.phase = static_cast<std::uint8_t>(rng().irandom(15));
    particles_.push_back(p);
}

void ParticleSystem::create(const ParticleType& type, double x, double y, int count) {
    if (count <= 0) return;
    // Interned once for the whole batch. The index stays good because spawn() does not touch the
    // table.
    const std::uint16_t t = intern(type);
    for (int i = 0; i < count; ++i) spawn(t, x, y);
}

EmitterId ParticleSystem::emitter_create() {
    Emitter e;
    // Ids count up and are not reused after an emitter is destroyed, so an old id finds nothing.
    // Only reset() starts again at 1.
    e.id = next_emitter_++;
    emitters_.push_back(e);
    return e.id;
}

// Returns null for an unknown id. The pointer goes stale when an emitter is added or removed, so
// it is looked up afresh and not stored.
ParticleSystem::Emitter* ParticleSystem::find(EmitterId id) {
    for (Emitter& e : emitters_) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

const ParticleSystem::Emitter* ParticleSystem::find(EmitterId id) const {
    for (const Emitter& e : emitters_) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

bool ParticleSystem::emitter_exists(EmitterId id) const { return find(id) != nullptr; }

void ParticleSystem::emitter_region(EmitterId id, double xmin, double xmax, double ymin, double ymax,
                                    EmitterShape shape) {
    Emitter* e = find(id);
    if (!e) return;
    e->xmin = xmin;
    e->xmax = xmax;
    e->ymin = ymin;
    e->ymax = ymax;
    e->shape = shape;
}

void ParticleSystem::spawn_in(const Emitter& e, std::uint16_t type, int count) {
    // An emitter whose region was not set has all bounds at 0 and so makes its particles at (0,
    // 0). A point takes no random numbers for the position.
    const bool point = e.xmin == e.xmax && e.ymin == e.ymax;
    for (int i = 0; i < count; ++i) {
        if (point) {
            spawn(type, e.xmin, e.ymin);
            continue;
        }
        // Positions are the centre plus u and v times the half extents. For an x range of 10 to
        // 30, the centre is 20 and the half width 10, so u = -0.5 gives 15.
        const double cx = (e.xmin + e.xmax) / 2, cy = (e.ymin + e.ymax) / 2;
        const double hw = (e.xmax - e.xmin) / 2, hh = (e.ymax - e.ymin) / 2;
        double u = 0, v = 0;  // -1 .. 1 across the region
        switch (e.shape) {
        case EmitterShape::rectangle:
            u = rng().random_range(-1, 1);
            v = rng().random_range(-1, 1);
            break;
        case EmitterShape::ellipse: {
            // The square root spreads particles evenly over the area. The inner half of the radius
            // holds a quarter of the disc, and a draw of 0.25 gives exactly r = 0.5. Without the
            // root they would crowd at the centre.
            const double r = std::sqrt(rng().random(1));
            const double a = rng().random(360) * kDegToRad;
            u = r * std::cos(a);
            v = r * std::sin(a);
            break;
        }
        case EmitterShape::diamond: {
            // A square turned by 45 degrees covers the diamond evenly.
            const double s = rng().random_range(-1, 1), t = rng().random_range(-1, 1);
            // |u| + |v| equals the larger of |s| and |t|, so it never exceeds 1. The corner s = t
            // = 1 maps to (1, 0), and s = 1, t = -1 to (0, 1).
            u = (s + t) / 2;
            v = (s - t) / 2;
            break;
        }
        case EmitterShape::line: {
            const double t = rng().random(1);
            // One t serves both axes, which keeps the point on the segment from (xmin, ymin) to
            // (xmax, ymax). The `continue` moves on to the next particle and skips the shared
            // spawn below the switch.
            spawn(type, e.xmin + (e.xmax - e.xmin) * t, e.ymin + (e.ymax - e.ymin) * t);
            continue;
        }
        }
        spawn(type, cx + u * hw, cy + v * hh);
    }
}

void ParticleSystem::emitter_burst(EmitterId id, const ParticleType& type, int count) {
    if (count <= 0 || !find(id)) return;
    const std::uint16_t t = intern(type);  // may compact, so look the emitter up after
    spawn_in(*find(id), t, count);
}

void ParticleSystem::emitter_stream(EmitterId id, const ParticleType& type, int count) {
    if (!find(id)) return;
    // Stopping a stream adds no type. Otherwise the new index must go into the emitter straight
    // away, since until then nothing marks the type as used.
    const std::uint16_t t = count != 0 ? intern(type) : 0;
    Emitter* e = find(id);
    e->stream_count = count;
    e->stream_type = t;
}

void ParticleSystem::emitter_destroy(EmitterId id) {
    std::erase_if(emitters_, [id](const Emitter& e) { return e.id == id; });
}

void ParticleSystem::emitter_destroy_all() { emitters_.clear(); }

int ParticleSystem::emitter_count() const { return static_cast<int>(emitters_.size()); }

void ParticleSystem::update() {
    // Survivors are copied down over the ended particles in one pass. w never passes r, and the
    // order is kept, so the oldest stay first for draw().
    std::size_t w = 0;
    const std::size_t n = particles_.size();
    for (std::size_t r = 0; r < n; ++r) {
        Particle p = particles_[r];
        if (++p.age >= p.life) continue;
        const ParticleType& t = types_[p.type];
        p.size += t.size.increase;
        if (p.size < 0) p.size = 0;
        p.speed += t.speed.increase;
        if (p.speed < 0) p.speed = 0;
        p.direction = wrap_degrees(p.direction + t.direction.increase);
        p.orientation += t.orientation.increase;
        if (t.gravity != 0) {
            const double g = t.gravity_direction * kDegToRad, d = p.direction * kDegToRad;
            // Gravity is added as a vector. Speed 3 to the right (0) with gravity 4 at 270 gives
            // vx = 3 and vy = -4, so the speed becomes 5 and the direction about 307.
            const double vx = p.speed * std::cos(d) + t.gravity * std::cos(g);
            const double vy = p.speed * std::sin(d) + t.gravity * std::sin(g);  // up is positive
            p.speed = std::hypot(vx, vy);
            // At a standstill the angle would come out as 0, so the old direction is kept.
            if (p.speed > 0) p.direction = wrap_degrees(std::atan2(vy, vx) / kDegToRad);
        }
        const double wv = wobble(p);
        // The wiggle bends only this frame's movement and is not stored in speed or direction,
        // otherwise it would build up from frame to frame.
        const double sp = std::max(0.0, p.speed + t.speed.wiggle * wv);
        if (sp > 0) {
            const double d = (p.direction + t.direction.wiggle * wv) * kDegToRad;
            p.x += sp * std::cos(d);
            // Subtracted because angles count upwards while y grows downwards.
            p.y -= sp * std::sin(d);
        }
        particles_[w++] = p;
    }
    particles_.resize(w);

    for (const Emitter& e : emitters_) {
        // Streams run after the ageing loop, so new particles are first drawn at age 0 where they
        // were made. For a count of -4 the draw is from 0 to 3 and one value in four spawns. The
        // count is widened before it is negated because the lowest int has no positive
        // counterpart.
        if (e.stream_count > 0) {
            spawn_in(e, e.stream_type, e.stream_count);
        } else if (e.stream_count < 0 && rng().irandom_range(0, -static_cast<long long>(e.stream_count) - 1) == 0) {
            spawn_in(e, e.stream_type, 1);
        }
    }
}

void ParticleSystem::draw(Canvas& c) const {
    if (particles_.empty()) return;
    const Colour old_colour = c.colour();
    const double old_alpha = c.alpha();
    const Blend old_blend = c.blend();
    // Tracks the blend in force, so the canvas is only told when it changes between neighbouring
    // particles.
    Blend blend = old_blend;
    for (const Particle& p : particles_) {
        const ParticleType& t = types_[p.type];
        const double frac = life_fraction(p);
        const double a = t.alpha_at(frac);
        if (a <= 0) continue;
        const double wv = wobble(p);
        const double size = p.size + t.size.wiggle * wv;
        const double r = particle_shape_base(t.shape) * size * 0.5;
        // The larger scale decides, so a shape flattened on one axis is still drawn. A wiggle that
        // pushes the size below zero gives a negative r and is skipped here too.
        if (r * std::max(std::fabs(t.xscale), std::fabs(t.yscale)) < 0.2) continue;  // too small to see
        const Blend want = t.additive ? Blend::add : Blend::normal;
        if (want != blend) {
            c.set_blend(want);
            blend = want;
        }
        double angle = p.orientation + t.orientation.wiggle * wv;
        // Uses the wiggled direction, the same one update() moved along, so the shape points where
        // it is really heading.
        if (t.orientation_relative) angle += p.direction + t.direction.wiggle * wv;
        const Colour col = t.colour_at(frac);
        c.set_colour(col);
        c.set_alpha(a);
        c.push_transform(p.x, p.y, t.xscale, t.yscale, angle);
        draw_shape(c, t.shape, r, col, a);
        c.pop_transform();
    }
    if (blend != old_blend) c.set_blend(old_blend);
    c.set_colour(old_colour);
    c.set_alpha(old_alpha);
}

// The types stay, because running streams still refer to them by index. reset() can drop the table
// only because it removes particles and emitters as well.
void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::reset() {
    particles_.clear();
    types_.clear();
    emitters_.clear();
    next_emitter_ = 1;
    compact_at_ = 32;
    auto_update_ = true;
    auto_draw_ = true;
    layer_ = ParticleLayer::above;
}

// ---- Effects ----

std::optional<EffectKind> effect_kind_from_int(int n) {
    // The cast is only valid inside the enum, so effect_kind_count has to grow with it.
    if (n < 0 || n >= effect_kind_count) return std::nullopt;
    return static_cast<EffectKind>(n);
}

void Effects::create_above(EffectKind kind, double x, double y, int size, Colour c) {
    spawn(above_, kind, x, y, size, c);
}

void Effects::create_below(EffectKind kind, double x, double y, int size, Colour c) {
    spawn(below_, kind, x, y, size, c);
}

void Effects::clear() {
    above_.clear();
    below_.clear();
}

void Effects::step() {
    above_.update();
    below_.update();
}

void Effects::spawn(ParticleSystem& s, EffectKind kind, double x, double y, int size, Colour c) {
    // Held to 0..3 because it indexes kFactor and the count tables below.
    const int si = size < 0 ? 0 : (size > 3 ? 3 : size);
    static constexpr double kFactor[4] = {0.6, 1.0, 1.6, 2.4};
    const double f = kFactor[si];
    const Colour dark = merge_colour(c, colour::black, 0.5);

    ParticleType t;
    switch (kind) {
    case EffectKind::explosion: {
        ParticleType flash;
        flash.shape = ParticleShape::flare;
        flash.size = {1.0 * f, 1.0 * f, -0.03 * f, 0};
        // Lasts 14 frames and shrinks by 0.03 in each: at medium size it goes from 1 to 0.61 by
        // its last frame. Being made first, it is drawn under the puffs.
        flash.life_min = flash.life_max = 14;
        flash.set_colours(colour::white, c).set_alphas(1, 0);
        flash.additive = true;
        s.create(flash, x, y, 1);

        t.shape = ParticleShape::explosion;
        t.size = {0.25 * f, 0.45 * f, 0.01 * f, 0};
        t.speed = {0.6 * f, 1.8 * f, -0.05 * f, 0};
        t.direction = {0, 360, 0, 0};
        t.orientation = {0, 360, 1, 0};
        t.life_min = 24;
        t.life_max = 36;
        t.set_colours(c, dark).set_alphas(0.9, 0.6, 0);
        static constexpr int kPuffs[4] = {5, 8, 12, 18};
        s.create(t, x, y, kPuffs[si]);
        return;
    }
    case EffectKind::ring:
    case EffectKind::ellipse:
        t.shape = ParticleShape::ring;
        // Grows steadily: at medium size 0.15 + 17 * 0.06 = 1.17 in the last frame, a radius of
        // about 37 pixels.
        t.size = {0.15 * f, 0.15 * f, 0.06 * f, 0};
        if (kind == EffectKind::ellipse) t.yscale = 0.5;
        t.life_min = t.life_max = 18;
        t.set_colours(c).set_alphas(1, 0.8, 0);
        s.create(t, x, y, 1);
        return;
    case EffectKind::firework: {
        t.shape = ParticleShape::spark;
        t.size = {0.12 * f, 0.2 * f, -0.002 * f, 0};
        t.speed = {1.5 * f, 3.5 * f, -0.05 * f, 0};
        t.direction = {0, 360, 0, 0};
        t.orientation = {0, 360, 8, 0};
        t.gravity = 0.08;
        t.life_min = 30;
        t.life_max = 50;
        // Turns from white to the given colour by half of its life, then holds it while the alpha
        // fades.
        t.set_colours(colour::white, c, c).set_alphas(1, 1, 0);
        t.additive = true;
        static constexpr int kSparks[4] = {15, 25, 40, 60};
        s.create(t, x, y, kSparks[si]);
        return;
    }
    case EffectKind::smoke:
    case EffectKind::smokeup: {
        t.shape = ParticleShape::smoke;
        t.size = {0.3 * f, 0.5 * f, 0.005 * f, 0};
        if (kind == EffectKind::smoke) {
            t.speed = {0.1 * f, 0.5 * f, 0, 0};
            t.direction = {0, 360, 0, 0};
            t.life_min = 40;
            t.life_max = 60;
        } else {
            t.speed = {0.6 * f, 1.4 * f, 0, 0};
            // Within 10 degrees of straight up, swaying by up to another 10.
            t.direction = {80, 100, 0, 10};
            t.life_min = 50;
            t.life_max = 70;
        }
        t.set_colours(c).set_alphas(0.7, 0);
        static constexpr int kPuffs[4] = {3, 5, 8, 12};
        s.create(t, x, y, kPuffs[si]);
        return;
    }
    case EffectKind::star:
        t.shape = ParticleShape::star;
        t.size = {0.3 * f, 0.3 * f, 0.02 * f, 0};
        t.orientation = {0, 360, 4, 0};
        t.life_min = t.life_max = 24;
        t.set_colours(colour::white, c).set_alphas(1, 1, 0);
        t.additive = true;
        s.create(t, x, y, 1);
        return;
    case EffectKind::spark:
        t.shape = ParticleShape::spark;
        t.size = {0.5 * f, 0.5 * f, -0.02 * f, 0};
        t.orientation = {0, 360, 6, 0};
        t.life_min = t.life_max = 16;
        t.set_colours(colour::white, c).set_alphas(1, 0);
        t.additive = true;
        s.create(t, x, y, 1);
        return;
    case EffectKind::flare:
        t.shape = ParticleShape::flare;
        t.size = {0.4 * f, 0.4 * f, 0.04 * f, 0};
        t.life_min = t.life_max = 20;
        t.set_colours(colour::white, c).set_alphas(1, 0.6, 0);
        t.additive = true;
        s.create(t, x, y, 1);
        return;
    case EffectKind::cloud:
        t.shape = ParticleShape::cloud;
        t.size = {1.2 * f, 1.2 * f, 0.004 * f, 0};
        t.life_min = t.life_max = 70;
        // Starts and ends at alpha 0, so it fades in and out and draw() skips it in its very first
        // frame.
        t.set_colours(c).set_alphas(0, 0.6, 0);
        s.create(t, x, y, 1);
        return;
    case EffectKind::rain:
    case EffectKind::snow: {
        // A band as wide as the room at the largest size, centred on the point.
        const double w = 1280 * f / kFactor[3];
        const double h = w * 0.5;
        int n = 0;
        if (kind == EffectKind::rain) {
            t.shape = ParticleShape::line;
            t.size = {0.25, 0.35, 0, 0};
            t.speed = {10, 14, 0, 0};
            t.direction = {258, 262, 0, 0};
            // The line shape lies along its own x axis, so adding the direction of motion tilts
            // each drop along its fall.
            t.orientation_relative = true;
            t.life_min = 40;
            t.life_max = 60;
            t.set_colours(c).set_alphas(0.7, 0);
            static constexpr int kDrops[4] = {15, 30, 55, 90};
            n = kDrops[si];
        } else {
            t.shape = ParticleShape::snow;
            t.size = {0.12, 0.22, 0, 0};
            t.speed = {1, 2.5, 0, 0};
            t.direction = {260, 280, 0, 12};
            t.orientation = {0, 360, 2, 0};
            t.life_min = 160;
            t.life_max = 240;
            t.set_colours(c).set_alphas(1, 1, 0);
            static constexpr int kFlakes[4] = {20, 40, 80, 140};
            n = kFlakes[si];
        }
        // A temporary emitter only spreads the particles over the band. They hold no link to it,
        // so it can go as soon as the burst is made.
        const EmitterId e = s.emitter_create();
        s.emitter_region(e, x - w / 2, x + w / 2, y - h / 2, y + h / 2);
        s.emitter_burst(e, t, n);
        s.emitter_destroy(e);
        return;
    }
    }
}

// ---- ParticleWorld ----

ParticleSystemId ParticleWorld::system_create(ParticleLayer layer) {
    std::uint32_t i;
    if (!free_.empty()) {
        i = free_.back();
        free_.pop_back();
    } else {
        i = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[i];
    // reset() puts the layer back to above, so set_layer() must follow it. The generation is left
    // alone, having moved on when the slot was last freed.
    s.system.reset();
    s.system.set_layer(layer);
    s.live = true;
    order_.push_back(i);
    return {i, s.generation};
}

const ParticleWorld::Slot* ParticleWorld::slot_of(ParticleSystemId id) const {
    if (!id.valid() || id.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.slot];
    // A handle {2, 1} fails once slot 2 has been freed, because the slot is then at generation 2
    // even if a new system lives there.
    return s.live && s.generation == id.generation ? &s : nullptr;
}

ParticleSystem* ParticleWorld::system(ParticleSystemId id) {
    const Slot* s = slot_of(id);
    // Indexes slots_ again to get a mutable system, since slot_of() returns a const slot.
    return s ? &slots_[id.slot].system : nullptr;
}

const ParticleSystem* ParticleWorld::system(ParticleSystemId id) const {
    const Slot* s = slot_of(id);
    return s ? &s->system : nullptr;
}

void ParticleWorld::system_destroy(ParticleSystemId id) {
    if (!slot_of(id)) return;
    Slot& s = slots_[id.slot];
    s.system.reset();  // keeps its storage for the next system made in this slot
    s.live = false;
    // Skips 0 when the counter wraps, as generation 0 means no system.
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(id.slot);
    // A live slot is in order_ exactly once, so the search succeeds. Erasing, not swapping with
    // the last, keeps the drawing order.
    order_.erase(std::find(order_.begin(), order_.end(), id.slot));
}

void ParticleWorld::system_destroy_all() {
    for (std::uint32_t i : order_) {
        Slot& s = slots_[i];
        s.system.reset();
        s.live = false;
        if (++s.generation == 0) s.generation = 1;
        free_.push_back(i);
    }
    // Cleared only after the loop, which walks this list.
    order_.clear();
}

int ParticleWorld::particle_count() const {
    int n = effects_.count();
    // Systems with automatic update or drawing off are counted too.
    for (std::uint32_t i : order_) n += slots_[i].system.count();
    return n;
}

void ParticleWorld::step() {
    for (std::uint32_t i : order_) {
        ParticleSystem& s = slots_[i].system;
        if (s.automatic_update()) s.update();
    }
    effects_.step();
}

void ParticleWorld::draw_layer(Canvas& c, ParticleLayer layer) const {
    for (std::uint32_t i : order_) {
        const ParticleSystem& s = slots_[i].system;
        if (s.automatic_draw() && s.layer() == layer) s.draw(c);
    }
}

void ParticleWorld::draw_below(Canvas& c) const {
    if (c.is_null()) return;
    effects_.draw_below(c);
    draw_layer(c, ParticleLayer::below);
}

void ParticleWorld::draw_above(Canvas& c) const {
    if (c.is_null()) return;
    draw_layer(c, ParticleLayer::above);
    effects_.draw_above(c);
}

void ParticleWorld::reset() {
    // The slots and their generations remain, so handles from before the reset stay invalid.
    system_destroy_all();
    effects_.clear();
}

}  // namespace zembo
