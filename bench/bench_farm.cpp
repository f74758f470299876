// The monster farm with all fourteen kinds wandering and full stores, the upgrade
// window open: one iteration is one frame, step plus draw, on the null canvas (the
// game's own work). The counters give the median and the 99th percentile of the
// frames, CPU time beside wall time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/global.h"
#include "engine/runtime.h"
#include "frame_times.h"
#include "platform/headless/null_canvas.h"
#include "platform/services.h"

using namespace zembo;

namespace {

void full_farm() {
    global_set_defaults("en");
    global.stage_number = 10;  // no help bubble
    for (double Global::*f :
         {&Global::farm_monster01, &Global::farm_monster02, &Global::farm_monster03, &Global::farm_monster04,
          &Global::farm_monster05, &Global::farm_monster06, &Global::farm_monster07, &Global::farm_monster_air01,
          &Global::farm_monster_air02, &Global::farm_monster_air03, &Global::farm_monster_air04,
          &Global::farm_monster_air05, &Global::farm_monster_air06, &Global::farm_monster_air07})
        global.*f = 25;
    global.farm_gold_temp = 1e6;
    global.farm_ticket_temp = global.farm_ticket_capa;
    global.farm_catnip_temp = global.farm_catnip_capa;
}

void BM_FarmRoom(benchmark::State& state) {
    Settings settings;
    const auto dir = std::filesystem::temp_directory_path() / "zembo_bench_farm";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    settings.data_dir = dir.string();
    settings.network_up = false;
    DesktopServices svc(settings, DesktopServices::Mode::headless);
    full_farm();
    NullCanvas canvas;
    Runtime rt;
    rt.start("FARM_ROOM");
    for (int i = 0; i < 60; ++i) {
        rt.frame();
        rt.draw(canvas);
    }
    // The upgrade window shown: every instance of the room runs.
    rt.room().activate_all();
    bench::FrameTimes times;
    times.adopt(rt);
    for (auto _ : state) times.frame(rt, canvas);
    times.report(state);
    state.SetLabel("FARM_ROOM, 14 kinds, full stores, null canvas");
}

BENCHMARK(BM_FarmRoom)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
