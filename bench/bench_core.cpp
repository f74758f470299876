// Start-up to the lobby's first frame, and one save of the record.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/game.h"
#include "core/global.h"
#include "core/save.h"
#include "engine/runtime.h"
#include "platform/headless/null_canvas.h"
#include "platform/services.h"

using namespace zembo;

namespace {

std::string temp_dir(const char* name) {
    auto d = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d.string();
}

void BM_StartupToLobbyFirstFrame(benchmark::State& state) {
    Settings settings;
    settings.data_dir = temp_dir("zembo_bench_start");
    settings.network_up = false;  // no time request leaves the machine
    NullCanvas canvas;
    for (auto _ : state) {
        DesktopServices svc(settings, DesktopServices::Mode::headless);
        Runtime rt;
        rt.start(kFirstRoom);
        rt.frame();
        rt.draw(canvas);
        if (rt.room().name() != "GAME_LOBBY") state.SkipWithError("did not reach the lobby");
    }
}
BENCHMARK(BM_StartupToLobbyFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ScrSave(benchmark::State& state) {
    Settings settings;
    settings.data_dir = temp_dir("zembo_bench_save");
    settings.network_up = false;
    DesktopServices svc(settings, DesktopServices::Mode::headless);
    global_set_defaults("en");
    for (auto _ : state) {
        global.gold += 1;
        scr_save();
    }
}
BENCHMARK(BM_ScrSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
