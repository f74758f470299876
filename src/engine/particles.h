// Particle systems and the built-in one-shot effects.
//
// A ParticleType is a plain value: the settings of one kind of particle.
// A ParticleSystem holds live particles (plain structs in one vector that is
// reused frame after frame) and its emitters. The ParticleWorld owns every
// live system and the one-shot effects; the runner calls `step()` once a frame
// after the end-step events and before drawing, `draw_below()` before the
// instances are drawn and `draw_above()` after them.
//
// Angles are degrees, 0 to the right and 90 up (the room's y axis points
// down). Sizes are multiples of the shape's base size (64 pixels across; 4
// for the pixel shape). Every random choice is drawn from `rng()` when a
// particle is made, never while drawing, so runs replay exactly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/canvas.h"

namespace zembo {

enum class ParticleShape : std::uint8_t {
    pixel, disk, square, line, star, circle, ring, sphere, flare, spark, explosion, cloud, smoke, snow
};
constexpr int particle_shape_count = 14;
// Pixels across at size 1 and scale 1.
double particle_shape_base(ParticleShape s);

// A setting picked at random in [min, max] when a particle is made, changed by
// `increase` every frame, plus a wobble of +/- `wiggle` that swings back and
// forth over 16 frames (out of step from one particle to the next).
struct ParticleRange {
    double min = 0, max = 0, increase = 0, wiggle = 0;
    bool operator==(const ParticleRange&) const = default;
};

// An aggregate, so a kind's settings can be a constexpr table row with designated initialisers.
struct ParticleType {
    ParticleShape shape = ParticleShape::pixel;
    ParticleRange size{1, 1, 0, 0};  // never shrinks below 0
    double xscale = 1, yscale = 1;
    // 1 colour: fixed; 2: start to end; 3: start, middle, end (the same for alpha).
    std::array<Colour, 3> colours{colour::white, colour::white, colour::white};
    int colour_count = 1;
    std::array<double, 3> alphas{1, 1, 1};
    int alpha_count = 1;
    ParticleRange speed{};  // pixels a frame, never below 0
    ParticleRange direction{};
    ParticleRange orientation{};
    bool orientation_relative = false;  // orientation adds the direction of motion
    double gravity = 0;                 // pixels a frame per frame
    double gravity_direction = 270;     // straight down
    int life_min = 100, life_max = 100; // frames
    bool additive = false;

    ParticleType& set_colours(Colour a) { return set_colours_n(1, a, a, a); }
    ParticleType& set_colours(Colour a, Colour b) { return set_colours_n(2, a, b, b); }
    ParticleType& set_colours(Colour a, Colour b, Colour c) { return set_colours_n(3, a, b, c); }
    ParticleType& set_alphas(double a) { return set_alphas_n(1, a, a, a); }
    ParticleType& set_alphas(double a, double b) { return set_alphas_n(2, a, b, b); }
    ParticleType& set_alphas(double a, double b, double c) { return set_alphas_n(3, a, b, c); }

    // Colour and alpha at `t` in [0, 1] of a particle's life.
    Colour colour_at(double t) const;
    double alpha_at(double t) const;

    bool operator==(const ParticleType&) const = default;

private:
    ParticleType& set_colours_n(int n, Colour a, Colour b, Colour c) {
        colour_count = n;
        colours = {a, b, c};
        return *this;
    }
    ParticleType& set_alphas_n(int n, double a, double b, double c) {
        alpha_count = n;
        alphas = {a, b, c};
        return *this;
    }
};

struct Particle {
    double x = 0, y = 0;
    double speed = 0, direction = 0;
    double size = 0, orientation = 0;
    int age = 0;   // frames lived
    int life = 1;  // removed when age reaches it
    std::uint16_t type = 0;   // index into the system's table of types
    std::uint8_t phase = 0;   // where in its wobble the particle started
};

enum class ParticleLayer : std::uint8_t { below, above };  // drawn behind or in front of the instances
enum class EmitterShape : std::uint8_t { rectangle, ellipse, diamond, line };
using EmitterId = int;

class ParticleSystem {
public:
    explicit ParticleSystem(ParticleLayer layer = ParticleLayer::above) : layer_(layer) {}

    ParticleLayer layer() const { return layer_; }
    void set_layer(ParticleLayer l) { layer_ = l; }
    // With automatic update / draw off, the world skips this system and the owner calls update() / draw().
    void set_automatic_update(bool on) { auto_update_ = on; }
    void set_automatic_draw(bool on) { auto_draw_ = on; }
    bool automatic_update() const { return auto_update_; }
    bool automatic_draw() const { return auto_draw_; }

    // Makes `count` particles of `type` at (x, y) now; they show from this frame.
    void create(const ParticleType& type, double x, double y, int count);

    // Emitters: a region that makes particles, all at once (burst) or every frame (stream).
    // A region with min == max on both axes is a single point.
    EmitterId emitter_create();
    bool emitter_exists(EmitterId id) const;
    void emitter_region(EmitterId id, double xmin, double xmax, double ymin, double ymax,
                        EmitterShape shape = EmitterShape::rectangle);
    // `count` particles now, spread over the region.
    void emitter_burst(EmitterId id, const ParticleType& type, int count);
    // `count` particles at every update from now on; a negative count makes one particle with a
    // chance of 1 in -count each update; 0 stops the stream.
    void emitter_stream(EmitterId id, const ParticleType& type, int count);
    void emitter_destroy(EmitterId id);
    void emitter_destroy_all();
    int emitter_count() const;

    // One frame: every particle ages, moves and may end; then the streams make their particles.
    void update();
    // Draws every particle, oldest first. The canvas's colour, alpha and blend are restored after.
    void draw(Canvas& c) const;

    // Removes every particle (emitters stay).
    void clear();
    // Removes particles and emitters and forgets the types: as new, storage kept for reuse.
    void reset();
    int count() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    const ParticleType& type_of(const Particle& p) const { return types_[p.type]; }

private:
    struct Emitter {
        EmitterId id = 0;
        double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
        EmitterShape shape = EmitterShape::rectangle;
        int stream_count = 0;
        std::uint16_t stream_type = 0;
    };

    std::uint16_t intern(const ParticleType& t);
    void compact_types();
    void spawn(std::uint16_t type, double x, double y);
    void spawn_in(const Emitter& e, std::uint16_t type, int count);
    Emitter* find(EmitterId id);
    const Emitter* find(EmitterId id) const;

    ParticleLayer layer_;
    bool auto_update_ = true;
    bool auto_draw_ = true;
    std::vector<Particle> particles_;
    std::vector<ParticleType> types_;
    std::vector<Emitter> emitters_;
    EmitterId next_emitter_ = 1;
    std::size_t compact_at_ = 32;  // type-table size that triggers dropping unused types
};

// The built-in one-shot effects, numbered as the game numbers them (0 explosion ... 11 snow).
enum class EffectKind : std::uint8_t {
    explosion, ring, ellipse, firework, smoke, smokeup, star, spark, flare, cloud, rain, snow
};
constexpr int effect_kind_count = 12;
std::optional<EffectKind> effect_kind_from_int(int n);

// Sizes: 0 small, 1 medium, 2 large, 3 one step above large; others are held to 0..3.
// Rain and snow fall over a band centred on the point, as wide as the room at size 3.
class Effects {
public:
    void create_above(EffectKind kind, double x, double y, int size, Colour c);
    void create_below(EffectKind kind, double x, double y, int size, Colour c);
    void clear();
    int count() const { return above_.count() + below_.count(); }
    const ParticleSystem& above() const { return above_; }
    const ParticleSystem& below() const { return below_; }

    void step();
    void draw_below(Canvas& c) const { below_.draw(c); }
    void draw_above(Canvas& c) const { above_.draw(c); }

    static void spawn(ParticleSystem& s, EffectKind kind, double x, double y, int size, Colour c);

private:
    ParticleSystem above_{ParticleLayer::above};
    ParticleSystem below_{ParticleLayer::below};
};

// A handle that stays invalid once its system is destroyed, even when the slot is reused.
struct ParticleSystemId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no system
    bool valid() const { return generation != 0; }
    bool operator==(const ParticleSystemId&) const = default;
};

class ParticleWorld {
public:
    ParticleSystemId system_create(ParticleLayer layer = ParticleLayer::above);
    // nullptr once destroyed. The pointer stays valid until the system is destroyed.
    ParticleSystem* system(ParticleSystemId id);
    const ParticleSystem* system(ParticleSystemId id) const;
    bool system_exists(ParticleSystemId id) const { return system(id) != nullptr; }
    // Removes the system with every particle and emitter in it; unknown handles are ignored.
    void system_destroy(ParticleSystemId id);
    void system_destroy_all();
    int system_count() const { return static_cast<int>(order_.size()); }
    // Particles of every system and effect.
    int particle_count() const;

    void effect_create_above(EffectKind kind, double x, double y, int size, Colour c) {
        effects_.create_above(kind, x, y, size, c);
    }
    void effect_create_below(EffectKind kind, double x, double y, int size, Colour c) {
        effects_.create_below(kind, x, y, size, c);
    }
    void effect_clear() { effects_.clear(); }
    Effects& effects() { return effects_; }
    const Effects& effects() const { return effects_; }

    // Once a frame: updates every system with automatic update on, then the effects.
    void step();
    // Below: effects below, then the systems below. Above: the systems above, then effects above.
    // Systems draw in the order they were made. A null canvas draws nothing (pure decoration).
    void draw_below(Canvas& c) const;
    void draw_above(Canvas& c) const;

    // Destroys every system and clears the effects.
    void reset();

private:
    struct Slot {
        ParticleSystem system;
        std::uint32_t generation = 1;
        bool live = false;
    };
    const Slot* slot_of(ParticleSystemId id) const;
    void draw_layer(Canvas& c, ParticleLayer layer) const;

    std::deque<Slot> slots_;             // a deque so systems never move
    std::vector<std::uint32_t> free_;    // slots to reuse
    std::vector<std::uint32_t> order_;   // live slots in creation order
    Effects effects_;
};

}  // namespace zembo
