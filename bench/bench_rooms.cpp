// Every room of the game entered straight from a fresh record and left to run for five
// seconds untouched, stepped and drawn on the null canvas: the per-frame CPU and wall
// times of each room (and of any room it moves on to), its first frame apart.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_device.h"
#include "frame_times.h"
#include "core/global.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "platform/headless/null_canvas.h"

using namespace zembo;

namespace {

constexpr int kFramesPerRoom = 5 * 60;

void BM_EveryRoomIdle(benchmark::State& state) {
    bench::BenchDevice device;
    NullCanvas canvas;
    bench::FrameTimes times;
    for (auto _ : state) {
        for (const std::string& name : room_names()) {
            global_set_defaults("en");
            global.sound_bolean = 0;
            rng().set_seed(5);
            Runtime rt;
            times.start(rt, name);
            for (int f = 0; f < kFramesPerRoom && !rt.ended(); ++f) times.frame(rt, canvas);
        }
    }
    times.report(state);
    state.SetLabel("each room 300 frames from a fresh record");
}
BENCHMARK(BM_EveryRoomIdle)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
