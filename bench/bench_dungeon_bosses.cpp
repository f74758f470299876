// A minute of each dungeon boss's fight (3,600 frames at 60 fps) in an arena of the
// dungeons' ground: the boss dashing, shooting and landing with its bullets and their
// trails, the hero standing in the middle (kept alive, the boss too), the pet shooting,
// and a magic sword and a fireball cast every two seconds, every frame stepped and drawn
// on the null canvas. The regular enemies are gone by the boss phase, so none are here.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench_device.h"
#include "frame_times.h"
#include "core/global.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_run.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "hero/obj_pet01.h"
#include "hero/obj_stickman.h"
#include "hero/skill_effects.h"
#include "platform/headless/null_canvas.h"
#include "ui/ui_notices.h"
#include "world/ground_blocks.h"

using namespace zembo;

namespace {

constexpr int kFightFrames = 60 * 60;
constexpr int kCastEvery = 120;
// An unregistered name: a blank room, given the dungeons' ground and status line.
constexpr const char* kArena = "BENCH_DUNGEON_BOSS_ARENA";

void fight(benchmark::State& state, int boss) {
    bench::BenchDevice device;
    NullCanvas canvas;
    bench::FrameTimes times;
    int most_instances = 0, most_bullets = 0;
    for (auto _ : state) {
        global_set_defaults("en");
        global.dungeon_phase = 0;
        global.stickman_attack_damage = 100;
        global.pet_attack_damage = 50;
        global.pet_attack_speed = 30;
        global.pet_penetration = 2;
        global.skill_total[6] = 5;
        Runtime rt;
        rng().set_seed(106 + static_cast<std::uint64_t>(boss));
        times.start(rt, kArena);
        Room& r = rt.room();
        r.speed = 60;
        r.create<obj_block_ground>(0, 0)->span(kGroundLeft, kGroundTop, kGroundRight, r.height);
        r.create<obj_block_floor>(0, 0)->span(kGroundLeft, kGroundTop, kGroundRight, r.height);
        r.create<obj_ui_text>(640, 200);
        auto* h = r.create<obj_stickman>(640, 360);
        r.create<obj_pet01>(600, 360);
        create_dungeon_boss(r, boss, boss == 3 ? 0 : 1280, boss == 1 ? 370 : 395);
        for (int f = 0; f < kFightFrames; ++f) {
            h->player_health = std::max(h->player_health, 1e9);
            r.each<obj_dungeon_boss_parent>(
                [](obj_dungeon_boss_parent& b) { b.enemy_health = std::max(b.enemy_health, 1e12); });
            if (f % kCastEvery == 0) {
                r.create<obj_stickman_skill07>(h->x, h->y);
                r.create<obj_stickman_skill01>(h->x, h->y);
            }
            times.frame(rt, canvas);
            most_instances = std::max(most_instances, static_cast<int>(r.all().size()));
            most_bullets = std::max(most_bullets, r.count<bullet_dungeon_boss01>());
        }
    }
    times.report(state);
    state.counters["most_instances"] = most_instances;
    state.counters["most_boss_bullets"] = most_bullets;
    state.SetLabel("3600 frames of the boss fight, step + draw on the null canvas");
}

void BM_DungeonBoss01Fight(benchmark::State& state) { fight(state, 1); }
BENCHMARK(BM_DungeonBoss01Fight)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_DungeonBoss02Fight(benchmark::State& state) { fight(state, 2); }
BENCHMARK(BM_DungeonBoss02Fight)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_DungeonBoss03Fight(benchmark::State& state) { fight(state, 3); }
BENCHMARK(BM_DungeonBoss03Fight)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
