// A whole 90-second stage run (5,400 frames at 60 fps) at the largest ground cap:
// a stage from 140 on (all seven kinds, five ground monsters a phase), the boss
// called at once so the cap is six phases' worth (30), fliers and their bombs, the
// hero fighting and collecting, every frame stepped and drawn on the null canvas.
// The hero and the boss are kept alive, so the run ends as the clock runs out. A second
// run plays the sounds, as a player hears them. Three seconds of the result panel follow,
// in the per-frame times only.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench_device.h"
#include "frame_times.h"
#include "core/global.h"
#include "engine/gml.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "hero/obj_stickman.h"
#include "platform/headless/null_canvas.h"
#include "platform/services.h"
#include "stage/bosses.h"
#include "stage/ground_monsters.h"
#include "stage/main_ui_control.h"

using namespace zembo;

namespace {

constexpr int kRunFrames = 90 * 60;
constexpr int kResultFrames = 180;

// With `sound`, the game plays its sounds into a null sink, each synthesised before the
// run as the window does at start-up.
void run_stage(benchmark::State& state, bool sound) {
    bench::BenchDevice device;
    if (sound)
        for (const SoundInfo& info : sound_catalogue()) sound_find(info.name);
    NullCanvas canvas;
    bench::FrameTimes times;
    double busiest_ms = 0, total_ms = 0, busiest_at = 0, busiest_after_first_second = 0;
    int most_ground = 0, most_instances = 0, run_frames = 0;
    for (auto _ : state) {
        global_set_defaults("en");
        global.stage_number = 150;
        global.sound_bolean = sound ? 1 : 0;
        Runtime rt;
        rng().set_seed(150);
        times.start(rt, "STAGE");
        main_ui_control* c = rt.room().first<main_ui_control>();
        if (!c) {
            state.SkipWithError("no run controller in STAGE");
            break;
        }
        // Straight into the boss phase: the ground cap is phase 6 x 5.
        c->phase_number = 5;
        c->monster_number_temp = c->clear_monster;
        const auto run_start = std::chrono::steady_clock::now();
        // The clock ends the run within a frame or two of the 5,400th.
        int frames = 0;
        for (int f = 0; f < kRunFrames + 5 && global.game_failed == 0; ++f, ++frames) {
            Room& r = rt.room();
            if (obj_stickman* h = r.first<obj_stickman>()) {
                h->player_health = std::max(h->player_health, 1e6);
                // He runs to and fro, so the world scrolls and the drops ride it.
                const bool right = (f / 240) % 2 == 0;
                rt.input().key_up(right ? Key::A : Key::D);
                rt.input().key_down(right ? Key::D : Key::A);
            }
            r.each<stage_boss>([](stage_boss& b) { b.enemy_health = std::max(b.enemy_health, 1e9); });
            times.frame(rt, canvas);
            const double ms = times.last().wall_ms;
            if (ms > busiest_ms) {
                busiest_ms = ms;
                busiest_at = f;
            }
            // The first second holds the one-off costs (fonts measured, sprites first drawn).
            if (f >= 60) busiest_after_first_second = std::max(busiest_after_first_second, ms);
            most_ground = std::max(most_ground, rt.room().count<ground_monster>());
            most_instances = std::max(most_instances, static_cast<int>(rt.room().all().size()));
        }
        total_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - run_start).count();
        run_frames += frames;
        if (global.game_failed != 1) state.SkipWithError("the run did not end with the clock");
        // The result panel comes up and settles; in the frame times only.
        state.PauseTiming();
        for (int f = 0; f < kResultFrames; ++f) times.frame(rt, canvas);
        state.ResumeTiming();
    }
    times.report(state);
    state.counters["busiest_frame_ms"] = busiest_ms;
    state.counters["busiest_frame_at"] = busiest_at;
    state.counters["busiest_after_1s_ms"] = busiest_after_first_second;
    state.counters["mean_frame_ms"] = run_frames ? total_ms / run_frames : 0;
    state.counters["frames_per_run"] = run_frames / static_cast<double>(std::max<long long>(1, state.iterations()));
    state.counters["most_ground"] = most_ground;
    state.counters["most_instances"] = most_instances;
    state.SetLabel(sound ? "5400 frames, step + draw, sounds played" : "5400 frames, step + draw on the null canvas");
}

void BM_StageRunLargestCap(benchmark::State& state) { run_stage(state, false); }
BENCHMARK(BM_StageRunLargestCap)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StageRunSoundOn(benchmark::State& state) { run_stage(state, true); }
BENCHMARK(BM_StageRunSoundOn)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
