// The wave room at its busiest and over a whole run.
//
// Busiest: wave 15 and beyond, the cap at 30, so 31 monsters alive (the room filled at
// once, then kept full by the spawns); falling spikes, all seven skills cast again and
// again, the pet shooting. The hero, the monsters and the passes allowance are kept
// from running out, so the scene holds; every frame stepped and drawn on the null
// canvas, per-frame median and p99 in CPU and wall time.
//
// Whole run: ten waves played as they come, the hero holding the middle and striking
// what walks into him, kept alive, with the passes allowance unlimited so the run does
// not end early; its game time against the wall time it took.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench_device.h"
#include "frame_times.h"
#include "skill_taps.h"
#include "core/global.h"
#include "economy/artifact_table.h"
#include "economy/skill_table.h"
#include "engine/gml.h"
#include "engine/runtime.h"
#include "hero/obj_pet01.h"
#include "hero/obj_stickman.h"
#include "hero/skill_effects.h"
#include "hero/spikes.h"
#include "platform/headless/null_canvas.h"
#include "wave/wave.h"

using namespace zembo;

namespace {

constexpr int kWarmFrames = 600;
constexpr int kBusyFrames = 60 * 60;

void setup_record() {
    bench::fighting_record();
    global.wave_time = 0;
    TOTAL_SKILL();
    TOTAL_ITEM();
}

void keep_hero(Room& r) {
    if (obj_stickman* h = r.first<obj_stickman>()) h->player_health = std::max(h->player_health, 1e9);
}

// Every 45 frames the next skill button is tapped, its cooldown waived.
void cast_skills(Runtime& rt, int f) {
    const int k = (f / 45) % 7;
    double bx = 0, by = 0;
    if (!bench::skill_button_centre(rt, k, bx, by)) return;
    if (f % 45 == 0) global.*(kSkills[static_cast<std::size_t>(k)].cooltime) = 0;
    bench::tap_skill(rt, k, f % 45);
}

void BM_WaveBusiest(benchmark::State& state) {
    bench::BenchDevice device;
    NullCanvas canvas;
    bench::FrameTimes times;
    int most_monsters = 0, fewest_monsters = 1000, most_instances = 0, spikes = 0, pet_shots = 0, skills = 0;
    for (auto _ : state) {
        setup_record();
        Runtime rt;
        rng().set_seed(15);
        rt.start(kWaveRoomName);
        WAVE_ROOM_CONTROL* c = rt.room().first<WAVE_ROOM_CONTROL>();
        if (!c) {
            state.SkipWithError("no run controller in WAVE_ROOM");
            break;
        }
        c->phase_number = 15;
        c->set_alarm(WAVE_ROOM_CONTROL::kWaveStartAlarm, 1);
        // The room full at once: 31 monsters spread over the right half.
        for (int i = 0; i < 31; ++i) {
            c->monster_number += 1;
            c->ground_enemy[static_cast<std::size_t>(i % 14)].create(rt.room(), 700 + 18 * i, 455);
        }
        rt.room().each<obj_pet01>([](obj_pet01& p) { p.set_alarm(obj_pet01::kShotAlarm, 1); });
        times.adopt(rt);
        for (int f = 0; f < kWarmFrames + kBusyFrames; ++f) {
            Room& r = rt.room();
            keep_hero(r);
            c->monster_phase = 1e6;
            c->left_monster = 1e6;
            r.each<wave_monster>([](wave_monster& m) { m.enemy_health = std::max(m.enemy_health, 1e9); });
            cast_skills(rt, f);
            if (f < kWarmFrames) {
                rt.frame();
                rt.draw(canvas);
                continue;
            }
            times.frame(rt, canvas);
            state.PauseTiming();
            const int alive = r.count<wave_monster>();
            most_monsters = std::max(most_monsters, alive);
            fewest_monsters = std::min(fewest_monsters, alive);
            most_instances = std::max(most_instances, static_cast<int>(r.all().size()));
            spikes = std::max(spikes, r.count<obj_spike03>());
            pet_shots = std::max(pet_shots, r.count<bullet_pet>());
            skills = std::max(skills, r.count<obj_bullet_parent>() - r.count<bullet_pet>());
            state.ResumeTiming();
        }
    }
    times.report(state);
    state.counters["most_monsters"] = most_monsters;
    state.counters["fewest_monsters"] = fewest_monsters;
    state.counters["most_instances"] = most_instances;
    state.counters["most_spikes"] = spikes;
    state.counters["most_pet_shots"] = pet_shots;
    state.counters["most_skill_shots"] = skills;
    state.SetLabel("wave 15+, 31 alive, skills, pet, spikes; step + draw per frame");
}
BENCHMARK(BM_WaveBusiest)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WaveTenWaves(benchmark::State& state) {
    bench::BenchDevice device;
    NullCanvas canvas;
    double game_seconds = 0, wall_seconds = 0, cpu_seconds = 0;
    long long frames = 0;
    for (auto _ : state) {
        setup_record();
        Runtime rt;
        rng().set_seed(10);
        rt.start(kWaveRoomName);
        WAVE_ROOM_CONTROL* c = rt.room().first<WAVE_ROOM_CONTROL>();
        if (!c) {
            state.SkipWithError("no run controller in WAVE_ROOM");
            break;
        }
        const double c0 = bench::thread_cpu_ms();
        const auto w0 = std::chrono::steady_clock::now();
        long long f = 0;
        for (; c->phase_number <= 10 && f < 60LL * 60 * 60; ++f) {
            keep_hero(rt.room());
            c->left_monster = std::max(c->left_monster, 1e6);
            rt.frame();
            rt.draw(canvas);
        }
        wall_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
        cpu_seconds += (bench::thread_cpu_ms() - c0) / 1000;
        game_seconds += static_cast<double>(f) / 60;
        frames += f;
        if (c->phase_number <= 10) state.SkipWithError("ten waves did not end within an hour of play");
    }
    state.counters["frames_per_run"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["x_real_time_wall"] = wall_seconds > 0 ? game_seconds / wall_seconds : 0;
    state.counters["x_real_time_cpu"] = cpu_seconds > 0 ? game_seconds / cpu_seconds : 0;
    state.SetLabel("ten waves from the room's opening, step + draw");
}
BENCHMARK(BM_WaveTenWaves)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
