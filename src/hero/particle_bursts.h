// The thirteen particle bursts: a short puff of particles for hits, pickups,
// skills and deaths. One class and a table of settings; each kind below is a
// row of that table.
//
// A burst owns a particle system with one particle type and a single-point
// emitter at its position. The emitter streams 5 particles once (it is removed
// at the burst's first step after it has streamed), the particles live out their
// own life, and after five seconds (or at room end) the burst removes its system,
// with any particle still alive, and itself. obj_particle_critical instead drops
// its whole system at its second step, so its particles show only briefly.
//
// Whether a burst is made is the creator's call: hit, pickup, trail and death
// bursts are made through create_burst_if_effects (only while the lobby's effects
// switch global.screen_effect_bolean is 1); the hero's wind-up burst, the
// celebration emitter's bursts, the lightning bolts and a dungeon boss's death
// burst are made with a plain room.create, whatever the switch says.
#pragma once

#include <optional>
#include <type_traits>

#include "engine/instance.h"
#include "engine/particles.h"
#include "engine/room.h"

namespace zembo {

// The rows of the settings table, in its order.
enum class BurstKind {
    attack,
    attack_motion,
    jump_effect,
    critical,
    stickman_skill_motion,
    failed,
    skill_01,
    skill_02,
    skill_05,
    skill_04,
    skill_03,
    skill06,
    excal,
};
inline constexpr int kBurstKindCount = 13;

// The particle type a burst of this kind makes.
ParticleType burst_particle_type(BurstKind k);

class particle_burst : public Instance {
    ZEMBO_KIND(particle_burst, Instance)
public:
    static constexpr int kStreamCount = 5;     // particles the emitter makes in its one stream
    static constexpr double kLifeSeconds = 5;  // the system is removed after this long

    ParticleSystemId Sname;                 // its particle system
    std::optional<ParticleType> particle1;  // its particle type (empty once removed)
    EmitterId emitter1 = 0;                 // its emitter, a single point at the burst

    BurstKind burst_kind() const { return row_; }
    ParticleSystem* system() const;

    void create() override;
    void alarm(int n) override;
    void step() override;
    void room_end() override { destroy(); }
    void destroyed() override;

protected:
    explicit particle_burst(BurstKind row) : row_(row) {}

private:
    BurstKind row_;
};

#define ZEMBO_PARTICLE_BURST(NAME, ROW)                  \
    class NAME : public particle_burst {                 \
        ZEMBO_KIND(NAME, particle_burst)                 \
    public:                                              \
        NAME() : particle_burst(BurstKind::ROW) {}       \
    };

ZEMBO_PARTICLE_BURST(obj_particle_attack, attack)
ZEMBO_PARTICLE_BURST(obj_particle_attack_motion, attack_motion)
ZEMBO_PARTICLE_BURST(obj_particle_jump_effect, jump_effect)
ZEMBO_PARTICLE_BURST(obj_particle_critical, critical)
ZEMBO_PARTICLE_BURST(obj_stickman_skill_motion, stickman_skill_motion)
ZEMBO_PARTICLE_BURST(obj_particle_failed, failed)
ZEMBO_PARTICLE_BURST(obj_particle_skill_01, skill_01)
ZEMBO_PARTICLE_BURST(obj_particle_skill_02, skill_02)
ZEMBO_PARTICLE_BURST(obj_particle_skill_05, skill_05)
ZEMBO_PARTICLE_BURST(obj_particle_skill_04, skill_04)
ZEMBO_PARTICLE_BURST(obj_particle_skill_03, skill_03)
ZEMBO_PARTICLE_BURST(obj_particle_skill06, skill06)
ZEMBO_PARTICLE_BURST(obj_particle_excal, excal)

#undef ZEMBO_PARTICLE_BURST

// True while the lobby's effects switch is on.
bool screen_effects_on();

// Makes a burst of kind T at (x, y) only while the effects switch is on; nullptr otherwise.
template <typename T>
T* create_burst_if_effects(Room& room, double x, double y) {
    static_assert(std::is_base_of_v<particle_burst, T>, "only particle bursts");
    return screen_effects_on() ? room.create<T>(x, y) : nullptr;
}

}  // namespace zembo
