// The item room's figures: one frame of the room with its list scrolled half-way and
// the detail panel up (step plus draw on the null canvas), and one enhancement attempt
// from the button's tap to the shown result, its countdown frames stepped as fast as
// they go. Each reports the median and p99 of wall time and of the thread's CPU time.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/global.h"
#include "economy/item_room.h"
#include "economy/list_screen.h"
#include "engine/gml.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "platform/headless/null_canvas.h"
#include "platform/services.h"
#include "ui/ui_button.h"

using namespace zembo;

namespace {

// Two benchmarks share a scene that enters the item room headless and drives it by simulated taps.
// Each takes thread CPU and steady-clock readings around the work, stores the differences as
// samples, and turns them into percentile counters once the loop ends. The scene must have entered
// the room before the list strip, controller or button is used.
double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Samples {
    std::vector<double> wall, cpu;
    void report(benchmark::State& state, const char* what) {
        // Sorts the caller's vector in place, so afterwards wall and cpu entries no longer pair up
        // by index. The rank is truncated: with 10 samples, p99 gives 0.99 * 9 = 8.91, hence index
        // 8. No samples gives 0.
        const auto pct = [](std::vector<double>& v, double p) {
            if (v.empty()) return 0.0;
            std::sort(v.begin(), v.end());
            return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
        };
        state.counters[std::string("median_") + what + "_ms"] = pct(wall, 0.5);
        state.counters[std::string("p99_") + what + "_ms"] = pct(wall, 0.99);
        state.counters[std::string("median_cpu_") + what + "_ms"] = pct(cpu, 0.5);
        state.counters[std::string("p99_cpu_") + what + "_ms"] = pct(cpu, 0.99);
    }
};

// Member order matters: the old sink is saved before the constructor body installs the null one,
// and the destructor body puts it back before the audio member is destroyed. The runtime is
// declared last, so it goes first, while the services and canvas still exist.
struct Scene {
    FakeServices fake;
    NullAudioSink audio;
    AudioSink* saved_sink = audio_sink();
    NullCanvas canvas;
    Runtime rt;
    Scene() { set_audio_sink(&audio); }
    ~Scene() { set_audio_sink(saved_sink); }
    void frame() {
        rt.frame();
        rt.draw(canvas);
    }
    // A frame runs between press and release so that the room steps once with the pointer down;
    // each tap therefore costs two frames.
    void tap(double x, double y) {
        rt.input().press(0, x, y);
        frame();
        rt.input().release(0, x, y);
        frame();
    }
    // Call only after enter(), as the controller pointer is dereferenced directly.
    ITEM_ROOM_CONTROL& control() { return *rt.room().first<ITEM_ROOM_CONTROL>(); }
    // Enters the room, chooses artifact 0 and lets the panel rise.
    void enter() {
        // Defaults come first, since they would otherwise overwrite the values set below.
        global_set_defaults("en");
        global.sound_bolean = 0;
        global.gold = 1e12;
        global.egg = 1e6;
        global.item00 = 1;
        for (int i = 1; i < 8; ++i) global.pet_item[i] = 2;
        rng().set_seed(7);
        rt.start(kItemRoomName);
        frame();
        ui_listbox_horz* s = find_list_strip(rt.room());
        // Half a cell in from the strip's left edge falls inside the first cell while the list is
        // unscrolled.
        tap(s->x + s->uiItemWidth / 2, s->y + 100);
        for (int f = 0; f < 60; ++f) frame();
    }
    // Searches by control name and returns null when no button matches.
    ui_button* button() {
        for (Instance* p : rt.room().list(ui_button::kind_info()))
            if (static_cast<ui_button*>(p)->uiControlName == kEnhanceButtonName) return static_cast<ui_button*>(p);
        return nullptr;
    }
};

void BM_ItemRoomFrame(benchmark::State& state) {
    Scene sc;
    sc.enter();
    ui_listbox_horz* s = find_list_strip(sc.rt.room());
    Samples samples;
    for (auto _ : state) {
        // Scrolled half-way along the fourteen cells, every frame.
        s->drawy = -s->uiItemWidth * 5;
        // The CPU clock is read first here and last below, so its interval encloses the wall-clock
        // one.
        const double c0 = cpu_ms();
        const auto t0 = std::chrono::steady_clock::now();
        sc.frame();
        const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        const double cpu = cpu_ms() - c0;
        // Storing samples stays outside the benchmark's own timing, as the vectors may reallocate.
        state.PauseTiming();
        samples.wall.push_back(wall);
        samples.cpu.push_back(cpu);
        state.ResumeTiming();
    }
    // Read after the loop, so it shows whether the panel was still up at the end.
    state.counters["panel_up"] = sc.control().screen().panel_up(sc.rt.room()) ? 1 : 0;
    samples.report(state, "frame");
    state.SetLabel("ITEM_ROOM frame, list scrolled, panel up: step + draw on the null canvas");
}
BENCHMARK(BM_ItemRoomFrame)->Unit(benchmark::kMicrosecond);

void BM_EnhancementAttempt(benchmark::State& state) {
    Scene sc;
    sc.enter();
    Samples samples;
    int frames_max = 0;
    long long saves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Gold and eggs are not refilled here; they carry over from enter().
        global.item00 = 1;  // each attempt from the same level
        TOTAL_ITEM();
        const Box b = sc.button()->bbox();
        const double x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
        state.ResumeTiming();
        const double c0 = cpu_ms();
        const auto t0 = std::chrono::steady_clock::now();
        sc.tap(x, y);
        int f = 0;
        // At least two frames run even if the controller is already idle, and 200 is the cap
        // should it never become so. The tap's own two frames are timed but not counted in f, so
        // most_frames at 200 means an attempt reached the cap.
        while ((sc.control().enhance != ITEM_ROOM_CONTROL::kIdle || f < 2) && f < 200) {
            sc.frame();
            ++f;
        }
        const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        const double cpu = cpu_ms() - c0;
        state.PauseTiming();
        samples.wall.push_back(wall);
        samples.cpu.push_back(cpu);
        frames_max = std::max(frames_max, f);
        // Tests presence only, so a file left by an earlier attempt counts again.
        saves += sc.fake.ini.exists("kwado_zembo.ini") ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["most_frames"] = frames_max;
    state.counters["saved_runs"] = static_cast<double>(saves);
    samples.report(state, "attempt");
    state.SetLabel("tap to shown result, countdown frames stepped headless");
}
BENCHMARK(BM_EnhancementAttempt)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
