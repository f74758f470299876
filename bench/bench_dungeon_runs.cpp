// The dungeons in their own rooms (DUNGEON, DUNGEON02, DUNGEON03), entered as the lobby
// enters them (the hard row of each) and run by their own controllers; every frame
// stepped and drawn on the null canvas.
//
// Boss fight: the controller's goal met at once, so the boss comes after its three-second
// call; then a minute of the fight with the boss dashing, shooting and landing with its
// bullets and trails, on the coast its flyers (spawned on while at most three are out) and
// flowers, the pet shooting and all seven skills tapped whenever their cooldowns allow.
// The hero, the boss and the enemies are kept alive, so the fight holds; the hero walks
// to and fro.
//
// Phase 6 at the cap: 18 enemies out (the room filled at once, then kept full by the
// controller), kept alive with the hero; he walks to and fro so the world scrolls and the
// screen drops its potions, and the goal is held short of phase 7.
//
// Forest run: a strong hero, his levels bought as the upgrade room buys them, walks right
// through the 500 m and fights the boss, meeting it stunned at the walls, until the run is
// cleared; its game time against the wall and CPU time it took.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>

#include "bench_device.h"
#include "frame_times.h"
#include "skill_taps.h"
#include "core/global.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_enemies.h"
#include "dungeon/dungeon_run_control.h"
#include "dungeon/dungeon_screens.h"
#include "economy/skill_table.h"
#include "economy/upgrade_room.h"
#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "hero/obj_pet01.h"
#include "hero/obj_stickman.h"
#include "hero/skill_effects.h"
#include "platform/headless/null_canvas.h"
#include "world/obj_dungeon_boss_parent.h"
#include "world/obj_enemy_parent.h"

using namespace zembo;

namespace {

struct Dungeon {
    const char* room;
    double entry;  // the lobby's hard row: global.dungeon_phase
};
constexpr Dungeon kForest{"DUNGEON", 1}, kGolem{"DUNGEON02", 3}, kCoast{"DUNGEON03", 5};

constexpr int kFightFrames = 60 * 60;
constexpr int kCapFrames = 60 * 60;
constexpr int kBossCallLimit = 10 * 60;  // the call takes three seconds
constexpr int kFightWarmFrames = 120;    // the boss's entry dash
constexpr int kCapWarmFrames = 300;
constexpr int kWalkFrames = 180;  // one leg of the to and fro
constexpr int kTapEvery = 12;     // frames per skill in the rotation of taps
constexpr long long kRunFrameLimit = 60LL * 60 * 60;

void hold_key(Runtime& rt, bool right) {
    rt.input().key_up(right ? Key::A : Key::D);
    rt.input().key_down(right ? Key::D : Key::A);
}

void keep_alive(Room& r) {
    if (obj_stickman* h = r.first<obj_stickman>()) h->player_health = std::max(h->player_health, 1e9);
    r.each<obj_enemy_parent>([](obj_enemy_parent& m) { m.enemy_health = std::max(m.enemy_health, 1e9); });
    r.each<obj_dungeon_boss_parent>(
        [](obj_dungeon_boss_parent& b) { b.enemy_health = std::max(b.enemy_health, 1e12); });
}

dungeon_room_control* enter(Runtime& rt, const Dungeon& d, std::uint64_t seed) {
    global.dungeon_phase = d.entry;
    rng().set_seed(seed);
    rt.start(d.room);
    return rt.room().first<dungeon_room_control>();
}

// The fighting record with its totals made, then the room entered.
dungeon_room_control* enter_fighting(Runtime& rt, const Dungeon& d, std::uint64_t seed) {
    bench::fighting_record();
    TOTAL_SKILL();
    TOTAL_ITEM();
    return enter(rt, d, seed);
}

void frame(Runtime& rt, NullCanvas& canvas) {
    rt.frame();
    rt.draw(canvas);
}

double& cooldown(int k) { return global.*(kSkills[static_cast<std::size_t>(k)].cooltime); }

// The skills in turn, each tapped when ready: a cooling button is left alone.
struct SkillTapper {
    bool pressed = false;
    void frame(Runtime& rt, int f) {
        const int k = (f / kTapEvery) % kSkillCount;
        const int at = f % kTapEvery;
        if (at == 0) pressed = cooldown(k) <= 0;
        if (pressed && at <= 1) bench::tap_skill(rt, k, at);
    }
};

// The skills cast, told by the cooldowns a frame sets going.
struct Casts {
    double before[kSkillCount] = {};
    long long count = 0;
    unsigned kinds = 0;  // bit k: skill k was cast
    void before_frame() {
        for (int k = 0; k < kSkillCount; ++k) before[k] = cooldown(k);
    }
    void after_frame() {
        for (int k = 0; k < kSkillCount; ++k)
            if (before[k] <= 0 && cooldown(k) > 0) {
                ++count;
                kinds |= 1u << k;
            }
    }
};

// The frames whose CPU time passed the frame budget the scenes are held to.
constexpr double kFrameBudgetMs = 0.2;
double frames_over_budget(const bench::FrameTimes& times) {
    double n = 0;
    for (const auto& [name, t] : times.rooms())
        for (const bench::FrameTimes::Frame& f : t.frames) n += f.cpu_ms > kFrameBudgetMs ? 1 : 0;
    return n;
}

int skill_objects(const Room& r) {
    return r.count<obj_bullet_parent>() - r.count<bullet_pet>() + r.count<obj_stickman_skill04>() +
           r.count<obj_stickman_skill06>();
}

// ---------------------------------------------------------------- the boss fight

void BM_DungeonBossFight(benchmark::State& state, const Dungeon& d) {
    bench::BenchDevice device;
    NullCanvas canvas;
    bench::FrameTimes times;
    int most_instances = 0, most_bullets = 0, most_flyers = 0, most_flowers = 0, most_pet_shots = 0,
        most_skills = 0, most_particles = 0, fewest_bosses = 1, call_frame = 0, timed_from = 0;
    Casts casts;
    SkillTapper taps;
    for (auto _ : state) {
        state.PauseTiming();
        Runtime rt;
        dungeon_room_control* c = enter_fighting(rt, d, 7);
        if (!c) {
            state.SkipWithError("no run controller in the room");
            break;
        }
        // The goal met: phase 7 on the next step, the boss three seconds later.
        c->phase_number = 6;
        if (c->row().goal == DungeonGoal::walk) c->distance = 0;
        else c->time_01 = 0;
        rt.room().each<obj_pet01>([](obj_pet01& p) { p.set_alarm(obj_pet01::kShotAlarm, 1); });
        int f = 0;
        for (; f < kBossCallLimit && c->dungeon_boss == 0; ++f) {
            keep_alive(rt.room());
            frame(rt, canvas);
        }
        if (c->dungeon_boss == 0) {
            state.SkipWithError("the boss was not called");
            break;
        }
        call_frame = f;
        for (int w = 0; w < kFightWarmFrames; ++w, ++f) {
            keep_alive(rt.room());
            frame(rt, canvas);
        }
        times.adopt(rt);
        timed_from = static_cast<int>(rt.frame_count());
        state.ResumeTiming();
        for (int t = 0; t < kFightFrames; ++t, ++f) {
            Room& r = rt.room();
            keep_alive(r);
            hold_key(rt, (t / kWalkFrames) % 2 == 0);
            taps.frame(rt, t);
            casts.before_frame();
            times.frame(rt, canvas);
            state.PauseTiming();
            casts.after_frame();
            most_instances = std::max(most_instances, static_cast<int>(r.all().size()));
            most_bullets = std::max(most_bullets, r.count<bullet_dungeon_boss01>());
            most_flyers = std::max(most_flyers, r.count<obj_dungeon_enemy04>());
            most_flowers = std::max(most_flowers, r.count<obj_dungeon_enemy05>());
            most_pet_shots = std::max(most_pet_shots, r.count<bullet_pet>());
            most_skills = std::max(most_skills, skill_objects(r));
            most_particles = std::max(most_particles, rt.particles().particle_count());
            fewest_bosses = std::min(fewest_bosses, r.count<obj_dungeon_boss_parent>());
            state.ResumeTiming();
        }
    }
    times.report(state);
    auto& k = state.counters;
    k["frames_over_0.2ms_cpu"] = frames_over_budget(times);
    // Frame numbers count from the room's entry.
    k["boss_called_at"] = call_frame;
    k["timed_from_frame"] = timed_from;
    k["fewest_bosses"] = fewest_bosses;
    k["most_instances"] = most_instances;
    k["most_boss_bullets"] = most_bullets;
    k["most_flyers"] = most_flyers;
    k["most_flowers"] = most_flowers;
    k["most_pet_shots"] = most_pet_shots;
    k["most_skill_objects"] = most_skills;
    k["most_particles"] = most_particles;
    k["skill_casts_per_run"] =
        static_cast<double>(casts.count) / static_cast<double>(std::max<long long>(1, state.iterations()));
    k["skills_cast"] = std::popcount(casts.kinds);
    state.SetLabel("a minute of the boss fight in its room, step + draw");
}

BENCHMARK_CAPTURE(BM_DungeonBossFight, forest, kForest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_DungeonBossFight, golem, kGolem)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_DungeonBossFight, coast, kCoast)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---------------------------------------------------------------- phase 6 at the cap

constexpr int kEnemyCap = 18;  // phase 6 x 3
constexpr double kHeldDistance = 250, kHeldClock = 60, kHeldKills = 20;

// Phase 6, its mark never met: the forest's distance and clock, the grave's survival
// clock, the coast's kills held where they are.
void hold_phase6(dungeon_room_control& c) {
    c.phase_number = 6;
    switch (c.row().goal) {
        case DungeonGoal::walk:
            c.distance = kHeldDistance;
            c.time_01 = std::max(c.time_01, kHeldClock);
            break;
        case DungeonGoal::survive: c.time_01 = std::max(c.time_01, kHeldClock); break;
        case DungeonGoal::kills: c.time_01 = std::max(c.time_01, kHeldKills); break;
    }
}

void BM_DungeonPhase6Cap(benchmark::State& state, const Dungeon& d) {
    bench::BenchDevice device;
    NullCanvas canvas;
    bench::FrameTimes times;
    int fewest = 1000, most = 0, most_potions = 0, most_instances = 0, timed_from = 0;
    long long scroll_frames = 0, potions_made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Runtime rt;
        dungeon_room_control* c = enter_fighting(rt, d, 6);
        if (!c) {
            state.SkipWithError("no run controller in the room");
            break;
        }
        hold_phase6(*c);
        // The room filled at once, one short of the cap, spread across the ground.
        for (int i = 0; i + 1 < kEnemyCap; ++i) {
            c->monster_number += 1;
            create_dungeon_enemy(rt.room(), c->ground_enemy[static_cast<std::size_t>(i % 2)], 100 + 64.0 * i,
                                 c->row().spawn_y);
        }
        for (int f = 0; f < kCapWarmFrames; ++f) {
            hold_phase6(*c);
            keep_alive(rt.room());
            hold_key(rt, (f / kWalkFrames) % 2 == 0);
            frame(rt, canvas);
        }
        times.adopt(rt);
        timed_from = static_cast<int>(rt.frame_count());
        int potions_before = rt.room().count<obj_dungeon_potion>();
        state.ResumeTiming();
        for (int f = 0; f < kCapFrames; ++f) {
            Room& r = rt.room();
            hold_phase6(*c);
            keep_alive(r);
            hold_key(rt, (f / kWalkFrames) % 2 == 0);
            times.frame(rt, canvas);
            state.PauseTiming();
            const int alive = r.count<dungeon_enemy>();
            fewest = std::min(fewest, alive);
            most = std::max(most, alive);
            const int potions = r.count<obj_dungeon_potion>();
            most_potions = std::max(most_potions, potions);
            if (potions > potions_before) potions_made += potions - potions_before;
            potions_before = potions;
            most_instances = std::max(most_instances, static_cast<int>(r.all().size()));
            if (const dungeon_screen_base* s = over_dungeon_screen(r); s && s->move_bolean != 2) ++scroll_frames;
            state.ResumeTiming();
        }
    }
    times.report(state);
    const double runs = static_cast<double>(std::max<long long>(1, state.iterations()));
    auto& k = state.counters;
    k["frames_over_0.2ms_cpu"] = frames_over_budget(times);
    k["timed_from_frame"] = timed_from;
    k["fewest_enemies"] = fewest;
    k["most_enemies"] = most;
    k["most_potions"] = most_potions;
    k["potions_per_run"] = static_cast<double>(potions_made) / runs;
    k["scroll_frames_per_run"] = static_cast<double>(scroll_frames) / runs;
    k["most_instances"] = most_instances;
    state.SetLabel("a minute of phase 6 at 18 enemies in its room, step + draw");
}

BENCHMARK_CAPTURE(BM_DungeonPhase6Cap, forest, kForest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_DungeonPhase6Cap, golem, kGolem)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_DungeonPhase6Cap, coast, kCoast)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---------------------------------------------------------------- the forest run

constexpr int kStrongLevels = 100;
// An unregistered name: a blank room for the upgrade purchases' notices.
constexpr const char* kShopRoom = "BENCH_DUNGEON_RUNS_SHOP";

// A record as the save holds it after kStrongLevels purchases of attack and of health.
void strong_record() {
    global_set_defaults("en");
    global.stage_number = 60;
    global.sound_bolean = 0;
    global.screen_effect_bolean = 1;
    Runtime shop;
    shop.start(kShopRoom);
    for (int i = 0; i < kStrongLevels; ++i) {
        global.gold = global.egg = 1e300;
        upgrade_buy(Upgrade::attack);
        upgrade_buy(Upgrade::health);
    }
    global.gold = global.egg = 0;
    TOTAL_SKILL();
    TOTAL_ITEM();
}

void BM_DungeonForestRun(benchmark::State& state) {
    bench::BenchDevice device;
    NullCanvas canvas;
    double game_s = 0, wall_s = 0, cpu_s = 0, phase7_at = 0, boss_legs = 0, cleared = 0;
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        strong_record();
        state.ResumeTiming();
        const double c0 = bench::thread_cpu_ms();
        const auto w0 = std::chrono::steady_clock::now();
        Runtime rt;
        dungeon_room_control* c = enter(rt, kForest, 500);
        if (!c) {
            state.SkipWithError("no run controller in DUNGEON");
            break;
        }
        long long f = 0, boss_leg_start = -1;
        for (; global.game_clear == 0 && global.game_failed == 0 && f < kRunFrameLimit; ++f) {
            Room& r = rt.room();
            const obj_stickman* h = r.first<obj_stickman>();
            bool right = true;
            if (c->phase_number == 7 && h) {
                if (boss_leg_start < 0) {
                    boss_leg_start = f;
                    phase7_at += static_cast<double>(f);
                }
                // To and fro; towards the boss while it lies stunned.
                right = ((f - boss_leg_start) / kWalkFrames) % 2 == 1;
                if (const obj_dungeon_boss_parent* b = r.first<obj_dungeon_boss_parent>();
                    b && b->damage_bolean == 1)
                    right = b->x > h->x;
            }
            hold_key(rt, right);
            frame(rt, canvas);
        }
        wall_s += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
        cpu_s += (bench::thread_cpu_ms() - c0) / 1000;
        game_s += static_cast<double>(f) / 60;
        frames += f;
        if (boss_leg_start >= 0) boss_legs += static_cast<double>(f - boss_leg_start);
        cleared += global.game_clear;
        if (global.game_clear != 1) {
            state.SkipWithError(global.game_failed == 1 ? "the hero fell" : "no clear within an hour of play");
            break;
        }
    }
    const double runs = static_cast<double>(std::max<long long>(1, state.iterations()));
    auto& k = state.counters;
    k["frames_per_run"] = static_cast<double>(frames) / runs;
    k["phase7_at_frame"] = phase7_at / runs;
    k["phase7_to_clear_frames"] = boss_legs / runs;
    k["attack_damage"] = global.stickman_attack_damage;
    k["health_total"] = global.stickman_health_total;
    k["cleared"] = cleared / runs;
    k["x_real_time_wall"] = wall_s > 0 ? game_s / wall_s : 0;
    k["x_real_time_cpu"] = cpu_s > 0 ? game_s / cpu_s : 0;
    k["wall_s_per_run"] = wall_s / runs;
    k["cpu_s_per_run"] = cpu_s / runs;
    state.SetLabel("the forest from entry to the boss's death, step + draw");
}
BENCHMARK(BM_DungeonForestRun)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
