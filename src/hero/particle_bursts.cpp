/*
 * Turns one row of a constant settings table into a live puff of particles. The kind fixed at
 * construction picks the row; create builds a particle type from it, opens a particle system and
 * starts an emitter, and a later step takes the emitter away once particles have appeared. The
 * instance keeps ids rather than pointers, so create and step look the system up afresh, and step
 * copes with one that is gone. The alarm and the room end both go through destroy, whose destroyed
 * event removes the system. During start-up two of the kinds are also handed to the core's
 * neighbour table.
 */
#include "hero/particle_bursts.h"

#include <array>
#include <cstddef>

#include "core/global.h"
#include "core/neighbours.h"
#include "engine/runtime.h"

namespace zembo {

namespace {

struct BurstRow {
    ParticleShape shape;
    ParticleRange size;  // min, max, change per frame, wiggle
    double xscale, yscale;
    Colour colours[3];  // start, middle, end
    double alphas[3];
    // The three ranges below carry the same four numbers as size. A row that ends in 0, 0 gives
    // neither drift nor wiggle, as in the attack row's direction of 0 to 359.
    ParticleRange speed;
    ParticleRange direction;
    ParticleRange orientation;
    bool orientation_relative;
    bool additive;
    int life_min, life_max;
    double gravity;  // straight down
    bool drops_system_early;  // removes its type with the emitter, then its system a step later
};

using S = ParticleShape;

// clang-format off
constexpr BurstRow kSkillMotion{
    .shape = S::flare, .size = {0.1, 0.55, -0.06, 1}, .xscale = 1.51, .yscale = 2.97,
    .colours = {7423994, 9882048, 8412483}, .alphas = {0.75, 0.32, 0.07},
    .speed = {7.37, 12.17, 0.28, 7}, .direction = {0, 359, -1, 7}, .orientation = {78, 334, 0.4, 5},
    .orientation_relative = false, .additive = true,
    .life_min = 57, .life_max = 88, .gravity = 0, .drops_system_early = false,
};

// Rows are found by position, so their order must be that of BurstKind: skill_05 is 8 and stands
// before skill_04 at 9, and excal is 12, the last. One row too few would still compile and leave a
// zeroed row at the end; one too many would not compile.
constexpr std::array<BurstRow, kBurstKindCount> kBursts{{
    // obj_particle_attack
    {.shape = S::explosion, .size = {0.1, 0.5, 0, 0}, .xscale = 1, .yscale = 1,
     .colours = {32896, 16776960, 255}, .alphas = {1, 1, 1},
     .speed = {1, 1, 0, 0}, .direction = {0, 359, 0, 0}, .orientation = {0, 0, 0, 0},
     .orientation_relative = true, .additive = true,
     .life_min = 60, .life_max = 60, .gravity = 0, .drops_system_early = false},
    // obj_particle_attack_motion
    {.shape = S::pixel, .size = {0.5, 0.8, -0.13, 5}, .xscale = 1.7, .yscale = 1.67,
     .colours = {4893550, 4076089, 1579946}, .alphas = {0.78, 0.74, 0},
     .speed = {3.12, 7.52, -0.27, 4}, .direction = {78, 324, -1, 5}, .orientation = {26, 126, -0.6, 0},
     .orientation_relative = false, .additive = true,
     .life_min = 44, .life_max = 46, .gravity = 0, .drops_system_early = false},
    // obj_particle_jump_effect
    {.shape = S::flare, .size = {0.43, 0.93, -0.04, 0}, .xscale = 1.23, .yscale = 2.06,
     .colours = {16777215, 16776960, 8776944}, .alphas = {0.68, 0.6, 0.07},
     .speed = {4.73, 5.94, 0.14, 2}, .direction = {200, 330, 1, 5}, .orientation = {27, 211, -0.6, 8},
     .orientation_relative = false, .additive = false,
     .life_min = 46, .life_max = 76, .gravity = 0, .drops_system_early = false},
    // obj_particle_critical
    {.shape = S::flare, .size = {0.4, 0.8, -0.02, 1}, .xscale = 3.38, .yscale = 2.41,
     .colours = {6112960, 12625573, 887158}, .alphas = {0.91, 0.45, 0.1},
     .speed = {6.79, 9.75, -0.01, 5}, .direction = {0, 333, 0, 3}, .orientation = {23, 358, -0.6, 7},
     .orientation_relative = true, .additive = true,
     .life_min = 58, .life_max = 82, .gravity = 0, .drops_system_early = true},
    // obj_stickman_skill_motion
    kSkillMotion,
    // obj_particle_failed
    {.shape = S::explosion, .size = {0.55, 0.55, -0.12, 1}, .xscale = 3.43, .yscale = 2.97,
     .colours = {5858844, 16051402, 1701473}, .alphas = {0.68, 0.54, 0.09},
     .speed = {3.85, 6.91, 0.23, 6}, .direction = {0, 358, -1, 7}, .orientation = {24, 306, 0.4, 2},
     .orientation_relative = false, .additive = true,
     .life_min = 40, .life_max = 46, .gravity = 0, .drops_system_early = false},
    // obj_particle_skill_01: the same as the wind-up burst in every setting
    kSkillMotion,
    // obj_particle_skill_02
    {.shape = S::cloud, .size = {0.1, 0.1, -0.06, 1}, .xscale = 1.22, .yscale = 2.89,
     .colours = {3043425, 3425737, 10651826}, .alphas = {0.57, 0.41, 0.09},
     .speed = {3.83, 7.27, -0.15, 7}, .direction = {0, 359, -1, 7}, .orientation = {78, 334, 0.4, 5},
     .orientation_relative = false, .additive = true,
     .life_min = 31, .life_max = 55, .gravity = 0, .drops_system_early = false},
    // obj_particle_skill_05
    {.shape = S::cloud, .size = {0.1, 0.64, -0.02, 1}, .xscale = 3.08, .yscale = 2.02,
     .colours = {2769052, 6433382, 4858228}, .alphas = {1, 0.74, 0.03},
     .speed = {2.15, 7.25, 0.25, 4}, .direction = {12, 335, -1, 2}, .orientation = {69, 283, 0.4, 10},
     .orientation_relative = false, .additive = true,
     .life_min = 56, .life_max = 75, .gravity = 0, .drops_system_early = false},
    // obj_particle_skill_04
    {.shape = S::flare, .size = {0.73, 0.93, -0.01, 1}, .xscale = 1.36, .yscale = 2.71,
     .colours = {14750347, 7981961, 1709546}, .alphas = {0.95, 0.44, 0.08},
     .speed = {3.6, 4.32, 0.04, 3}, .direction = {0, 359, -1, 7}, .orientation = {50, 178, -0.6, 5},
     .orientation_relative = true, .additive = true,
     .life_min = 68, .life_max = 102, .gravity = 0, .drops_system_early = false},
    // obj_particle_skill_03
    {.shape = S::star, .size = {0.16, 0.66, -0.07, 1}, .xscale = 3.2, .yscale = 3.39,
     .colours = {5863838, 7130314, 6242610}, .alphas = {0.52, 0.58, 0.08},
     .speed = {1.3, 8.19, -0.35, 2}, .direction = {149, 297, 0, 1}, .orientation = {61, 149, -0.6, 5},
     .orientation_relative = false, .additive = true,
     .life_min = 39, .life_max = 70, .gravity = 0, .drops_system_early = false},
    // obj_particle_skill06
    {.shape = S::flare, .size = {0.76, 0.86, 0.13, 1}, .xscale = 3.5, .yscale = 1.48,
     .colours = {255, 16644683, 16711808}, .alphas = {0.98, 0.51, 0.09},
     .speed = {1.18, 7.43, -0.32, 4}, .direction = {0, 359, 0, 0}, .orientation = {41, 170, -0.6, 4},
     .orientation_relative = false, .additive = true,
     .life_min = 32, .life_max = 59, .gravity = 10, .drops_system_early = false},
    // obj_particle_excal
    {.shape = S::disk, .size = {0.1, 0.69, 0.24, 1}, .xscale = 2.02, .yscale = 0.2,
     .colours = {533111, 4711814, 5658505}, .alphas = {0.98, 0.48, 0.02},
     .speed = {6.21, 7, -0.27, 5}, .direction = {63, 279, -1, 3}, .orientation = {32, 312, -0.6, 8},
     .orientation_relative = true, .additive = true,
     .life_min = 41, .life_max = 51, .gravity = 0, .drops_system_early = false},
}};
// clang-format on

const BurstRow& row_of(BurstKind k) { return kBursts[static_cast<std::size_t>(k)]; }

// The core's farm coins and celebration emitter make these without seeing this header.
const bool reg_core = [] {
    // This runs during static initialisation, as the initialiser of reg_core, so no start-up
    // function has to call it. The bool is there to give the lambda a moment to run.
    core_neighbours().particle_critical = kind_ref<obj_particle_critical>();
    core_neighbours().particle_attack_motion = kind_ref<obj_particle_attack_motion>();
    return true;
}();

}  // namespace

// Builds a fresh type from the row, so bursts of one kind share the constant settings while each
// holds its own type and can drop it without touching another burst.
ParticleType burst_particle_type(BurstKind k) {
    const BurstRow& r = row_of(k);
    ParticleType t;
    t.shape = r.shape;
    t.size = r.size;
    t.xscale = r.xscale;
    t.yscale = r.yscale;
    t.set_colours(r.colours[0], r.colours[1], r.colours[2]);
    t.set_alphas(r.alphas[0], r.alphas[1], r.alphas[2]);
    t.speed = r.speed;
    t.direction = r.direction;
    t.orientation = r.orientation;
    t.orientation_relative = r.orientation_relative;
    t.gravity = r.gravity;
    // Straight down in degrees. It matters to the row with a gravity other than 0,
    // obj_particle_skill06 with 10.
    t.gravity_direction = 270;
    t.life_min = r.life_min;
    t.life_max = r.life_max;
    t.additive = r.additive;
    return t;
}

// Compares with exactly 1, so a switch holding any other value counts as off.
bool screen_effects_on() { return global.screen_effect_bolean == 1; }

// Looks the system up by id on each call. The result is null once the system has been removed, so
// a caller must check it and should not keep the pointer across steps.
ParticleSystem* particle_burst::system() const { return room().runtime().particles().system(Sname); }

// The order is fixed: the system must exist before it can give an emitter, and particle1 must be
// filled before the stream call dereferences it.
void particle_burst::create() {
    ParticleWorld& world = room().runtime().particles();
    Sname = world.system_create();
    ParticleSystem* s = world.system(Sname);
    particle1 = burst_particle_type(row_);
    emitter1 = s->emitter_create();
    // Equal left and right, and equal top and bottom, shrink the region to the single point (x,
    // y).
    s->emitter_region(emitter1, x, x, y, y);
    s->emitter_stream(emitter1, *particle1, kStreamCount);
    // Alarm 0 is the end of the burst in the normal course; it is set here once and not renewed.
    set_alarm_seconds(0, kLifeSeconds);
}

void particle_burst::alarm(int n) {
    if (n == 0) destroy();  // the Destroy event removes the system
}

// Works as a small state machine without a state field: emitter present, emitter gone, system
// gone. For obj_particle_critical with 5 particles out, the first step removes emitter and type,
// the second removes the system, and later steps leave at the null check until the alarm fires.
void particle_burst::step() {
    ParticleWorld& world = room().runtime().particles();
    ParticleSystem* s = world.system(Sname);
    if (!s) return;
    if (s->emitter_exists(emitter1)) {
        // A burst made before this frame's particle update (in a begin step or an alarm)
        // has not streamed yet; waiting one step keeps its one puff of 5.
        if (s->count() == 0) return;
        // Removing the emitter is what limits the burst to one puff, since a stream would go on
        // making particles at further updates. The particles already out stay in the system.
        s->emitter_destroy(emitter1);
        if (row_of(row_).drops_system_early) particle1.reset();
        return;
    }
    // Reached on a step after the one that removed the emitter, because that branch returns. For
    // the other rows this step does nothing and the particles live on.
    if (row_of(row_).drops_system_early) world.system_destroy(Sname);
}

// Runs for the alarm and for the room end alike. For the row that drops its system early, the id
// passed here has already been destroyed in step, so system_destroy has to accept an id that is
// gone.
void particle_burst::destroyed() { room().runtime().particles().system_destroy(Sname); }

}  // namespace zembo
