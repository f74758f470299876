// Per-frame times of a bench, room by room: the thread's CPU time beside the wall
// time, so a slow frame of the game can be told from a machine that took the thread
// away. A room's first frame holds its set-up and is kept apart from the others. The
// step's CPU time is kept beside the frame's, so a slow frame tells whether the game's
// rules or its drawing took it.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime.h"

namespace zembo::bench {

inline double thread_cpu_ms() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

inline double wall_ms() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class FrameTimes {
public:
    struct Frame {
        double cpu_ms = 0;
        double wall_ms = 0;
        double step_cpu_ms = 0;
        long long at = 0;  // frames since the room was entered (0 = its first)
    };
    struct RoomTimes {
        std::vector<Frame> frames;  // every frame after the room's first
        std::vector<Frame> first;   // the first frame of each visit
    };

    // Enters the first room, timed: its set-up counts in that room's first frame, as a
    // room change's does.
    void start(Runtime& rt, const std::string& room) {
        const double c0 = thread_cpu_ms(), w0 = wall_ms();
        rt.start(room);
        start_cpu_ = thread_cpu_ms() - c0;
        start_wall_ = wall_ms() - w0;
    }

    // Steps and draws one frame of rt, timed. A runtime's first frame, and a frame that
    // enters another room, count as the room's first.
    void frame(Runtime& rt, Canvas& canvas) {
        const double c0 = thread_cpu_ms(), w0 = wall_ms();
        rt.frame();
        const double step_cpu = thread_cpu_ms() - c0;
        rt.draw(canvas);
        double cpu = thread_cpu_ms() - c0, wall = wall_ms() - w0;
        const Room* room = &rt.room();
        if (rt.frame_count() <= 1 || room != room_ || rt.room().name() != name_) {
            room_ = room;
            name_ = rt.room().name();
            at_ = 0;
            if (rt.frame_count() <= 1) {
                cpu += start_cpu_;
                wall += start_wall_;
            }
        }
        start_cpu_ = start_wall_ = 0;
        RoomTimes& t = rooms_[name_];
        last_ = Frame{cpu, wall, step_cpu, at_};
        (at_ == 0 ? t.first : t.frames).push_back(last_);
        ++at_;
    }
    const Frame& last() const { return last_; }

    // rt's room was entered and run before timing began: its next frames are later frames.
    void adopt(Runtime& rt) {
        room_ = &rt.room();
        name_ = rt.room().name();
        at_ = static_cast<long long>(rt.frame_count());
    }

    const std::map<std::string, RoomTimes>& rooms() const { return rooms_; }

    // Median, p99 and largest frame after the room's first, in CPU and wall time; the
    // frame the largest CPU time fell on; the largest first frame.
    struct Stats {
        double cpu_p50 = 0, cpu_p99 = 0, cpu_max = 0, wall_p50 = 0, wall_p99 = 0, wall_max = 0;
        double step_cpu_p50 = 0, step_cpu_p99 = 0;
        long long cpu_max_at = -1;
        // Seeded runs replay the same frames: a frame's lowest CPU time over the runs is its
        // own cost, with what the shared machine added taken out. The largest of those.
        double steady_cpu_max = 0;
        long long steady_cpu_max_at = -1;
        double first_cpu = 0, first_wall = 0;
    };
    static Stats stats(const RoomTimes& t) {
        Stats s;
        std::vector<double> cpu, wall, step_cpu;
        for (const Frame& f : t.frames) {
            cpu.push_back(f.cpu_ms);
            wall.push_back(f.wall_ms);
            step_cpu.push_back(f.step_cpu_ms);
            if (f.cpu_ms > s.cpu_max) {
                s.cpu_max = f.cpu_ms;
                s.cpu_max_at = f.at;
            }
        }
        std::map<long long, double> lowest;
        for (const Frame& f : t.frames) {
            auto [it, fresh] = lowest.try_emplace(f.at, f.cpu_ms);
            if (!fresh) it->second = std::min(it->second, f.cpu_ms);
        }
        for (const auto& [at, ms] : lowest)
            if (ms > s.steady_cpu_max) {
                s.steady_cpu_max = ms;
                s.steady_cpu_max_at = at;
            }
        std::sort(cpu.begin(), cpu.end());
        std::sort(wall.begin(), wall.end());
        std::sort(step_cpu.begin(), step_cpu.end());
        s.step_cpu_p50 = percentile(step_cpu, 0.5);
        s.step_cpu_p99 = percentile(step_cpu, 0.99);
        s.cpu_p50 = percentile(cpu, 0.5);
        s.cpu_p99 = percentile(cpu, 0.99);
        s.wall_p50 = percentile(wall, 0.5);
        s.wall_p99 = percentile(wall, 0.99);
        s.wall_max = wall.empty() ? 0 : wall.back();
        for (const Frame& f : t.first) {
            s.first_cpu = std::max(s.first_cpu, f.cpu_ms);
            s.first_wall = std::max(s.first_wall, f.wall_ms);
        }
        return s;
    }

    // Counters per room, named "ROOM.cpu_p50_ms" and so on.
    void report(benchmark::State& state) const {
        for (const auto& [name, t] : rooms_) {
            const Stats s = stats(t);
            const std::string p = name + ".";
            auto& c = state.counters;
            if (!t.frames.empty()) {
                c[p + "cpu_p50_ms"] = s.cpu_p50;
                c[p + "cpu_p99_ms"] = s.cpu_p99;
                c[p + "cpu_max_ms"] = s.cpu_max;
                c[p + "cpu_max_at"] = static_cast<double>(s.cpu_max_at);
                c[p + "steady_cpu_max_ms"] = s.steady_cpu_max;
                c[p + "steady_cpu_max_at"] = static_cast<double>(s.steady_cpu_max_at);
                c[p + "wall_p50_ms"] = s.wall_p50;
                c[p + "wall_p99_ms"] = s.wall_p99;
                c[p + "wall_max_ms"] = s.wall_max;
                c[p + "step_cpu_p50_ms"] = s.step_cpu_p50;
                c[p + "step_cpu_p99_ms"] = s.step_cpu_p99;
            }
            if (!t.first.empty()) {
                c[p + "first_cpu_ms"] = s.first_cpu;
                c[p + "first_wall_ms"] = s.first_wall;
            }
        }
    }

    static double percentile(const std::vector<double>& sorted, double p) {
        if (sorted.empty()) return 0;
        return sorted[static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1))];
    }

private:
    std::map<std::string, RoomTimes> rooms_;
    const Room* room_ = nullptr;
    std::string name_;
    long long at_ = 0;
    Frame last_;
    double start_cpu_ = 0, start_wall_ = 0;
};

}  // namespace zembo::bench
