// Start-up to the lobby's first frame, one save of the record, and a large save's load.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// A save holding the game's keys and `keys` more in a section of their own, as a later
// version might write.
std::size_t write_large_save(const Settings& settings, long keys) {
    global_set_defaults("en");
    {
        DesktopServices svc(settings, DesktopServices::Mode::headless);
        scr_save();
    }
    std::ofstream out(settings.data_dir + "/" + kSaveFileName, std::ios::app | std::ios::binary);
    out << "[later]\n";
    for (long i = 0; i < keys; ++i) out << "later_key_" << i << '=' << i * 7 << ".25\n";
    return std::size_t(out.tellp());
}

// The launch's load of the save, then three room changes, each of which saves.
void BM_LargeSaveLoadAndRoomChanges(benchmark::State& state) {
    Settings settings;
    settings.data_dir = temp_dir("zembo_bench_large_save");
    settings.network_up = false;
    const std::size_t bytes = write_large_save(settings, state.range(0));
    for (auto _ : state) {
        DesktopServices svc(settings, DesktopServices::Mode::headless);  // a new launch
        global_set_defaults("en");
        load_save(*svc.ini);
        for (int room = 0; room < 3; ++room) scr_save();
    }
    state.counters["save_MiB"] = double(bytes) / (1 << 20);
}
BENCHMARK(BM_LargeSaveLoadAndRoomChanges)
    ->Arg(50'000)
    ->Arg(550'000)  // just under the 16 MiB a save may have
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
