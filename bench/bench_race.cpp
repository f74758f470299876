// The race room in its run: from the countdown's end to the first racer at its post
// (the posts coming in, the slow finish with its shake), each frame stepped and drawn
// on the null canvas. Frames of the choosing and the countdown are not counted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench_device.h"
#include "frame_times.h"
#include "core/global.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "farm/farm.h"
#include "platform/headless/null_canvas.h"
#include "ui/ui_button.h"

using namespace zembo;

namespace {

void BM_RaceRun(benchmark::State& state) {
    bench::BenchDevice device;
    NullCanvas canvas;
    std::vector<double> cpu, wall;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        global_set_defaults("en");
        global.sound_bolean = 0;
        global.gold = 100000;
        rng().set_seed(seed++);
        Runtime rt;
        rt.start(kRaceRoomName);
        rt.frame();
        Room& r = rt.room();
        RACE_ROOM_CONTROL* c = r.first<RACE_ROOM_CONTROL>();
        ui_button* start = nullptr;
        r.each<ui_button>([&](ui_button& b) {
            if (b.uiControlName == "race_start") start = &b;
        });
        if (!c || !start) {
            state.SkipWithError("no race controller or start button");
            return;
        }
        c->user_choice = 1;
        c->user_event(0, start);
        for (int f = 0; f < 400 && global.race_start == 0; ++f) {
            rt.frame();
            rt.draw(canvas);
        }
        for (int f = 0; f < 5000 && global.race_start == 1; ++f) {
            const double c0 = bench::thread_cpu_ms(), w0 = bench::wall_ms();
            rt.frame();
            rt.draw(canvas);
            cpu.push_back(bench::thread_cpu_ms() - c0);
            wall.push_back(bench::wall_ms() - w0);
        }
    }
    std::sort(cpu.begin(), cpu.end());
    std::sort(wall.begin(), wall.end());
    auto& k = state.counters;
    k["frames"] = static_cast<double>(cpu.size());
    k["cpu_p50_ms"] = bench::FrameTimes::percentile(cpu, 0.5);
    k["cpu_p99_ms"] = bench::FrameTimes::percentile(cpu, 0.99);
    k["wall_p50_ms"] = bench::FrameTimes::percentile(wall, 0.5);
    k["wall_p99_ms"] = bench::FrameTimes::percentile(wall, 0.99);
    state.SetLabel("race frames from the start to the finish, step plus draw");
}
BENCHMARK(BM_RaceRun)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
