// The skill room and the premium shop as a player leaves them: list dragged along, an
// entry chosen, the detail panel up. Each iteration is one frame, step plus draw, on
// the null canvas (the game's own work) and on the software canvas (with the pixels).
// The counters give the median and the 99th percentile of the frames, wall and CPU.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/global.h"
#include "engine/runtime.h"
#include "platform/headless/null_canvas.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/services.h"

using namespace zembo;

namespace {

double thread_cpu_us() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

// The room with its list dragged by 300 pixels and then entry `choose` tapped.
void set_up(Runtime& rt, Canvas& canvas, const char* room, double choose_x) {
    rt.start(room);
    auto frame = [&] {
        rt.frame();
        rt.draw(canvas);
    };
    for (int i = 0; i < 3; ++i) frame();
    rt.input().press(0, 1000, 230);
    frame();
    for (double x = 980; x >= 700; x -= 20) {
        rt.input().move(0, x, 230);
        frame();
    }
    rt.input().release(0, 700, 230);
    for (int i = 0; i < 90; ++i) frame();
    rt.input().press(0, choose_x, 230);
    frame();
    rt.input().release(0, choose_x, 230);
    for (int i = 0; i < 90; ++i) frame();
}

template <bool Pixels>
void BM_ListScreenFrame(benchmark::State& state, const char* room, double choose_x) {
    Settings settings;
    const auto dir = std::filesystem::temp_directory_path() / "zembo_bench_skill_room";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    settings.data_dir = dir.string();
    settings.network_up = false;
    DesktopServices svc(settings, DesktopServices::Mode::headless);
    global_set_defaults("en");
    std::unique_ptr<Canvas> canvas;
    if constexpr (Pixels) {
        canvas = SdlCanvas::software();
        if (!canvas) {
            state.SkipWithError("no software canvas");
            return;
        }
    } else {
        canvas = std::make_unique<NullCanvas>();
    }
    Runtime rt;
    set_up(rt, *canvas, room, choose_x);
    std::vector<double> wall, cpu;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = thread_cpu_us();
        rt.frame();
        rt.draw(*canvas);
        cpu.push_back(thread_cpu_us() - c0);
        wall.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["wall_p50_us"] = percentile(wall, 0.5);
    state.counters["wall_p99_us"] = percentile(wall, 0.99);
    state.counters["cpu_p50_us"] = percentile(cpu, 0.5);
    state.counters["cpu_p99_us"] = percentile(cpu, 0.99);
    state.SetLabel(std::string(room) + (Pixels ? ", software canvas" : ", null canvas"));
}

void BM_SkillRoom(benchmark::State& s) { BM_ListScreenFrame<false>(s, "SKILL_ROOM", 385); }
void BM_SkillRoomPixels(benchmark::State& s) { BM_ListScreenFrame<true>(s, "SKILL_ROOM", 385); }
void BM_PremiumShop(benchmark::State& s) { BM_ListScreenFrame<false>(s, "PREMIUM_SHOP", 385); }

BENCHMARK(BM_SkillRoom)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SkillRoomPixels)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(300);
BENCHMARK(BM_PremiumShop)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
