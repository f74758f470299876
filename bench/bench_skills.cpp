// The busiest boss-phase frame of the skills: STAGE at a high stage in its boss phase
// (the boss and the phase's ground monsters out, fliers from stage 11), with every skill
// object alive at once (two fireballs and two storms, the fist, Excalibur, the energy
// blast, Mjolnir and the magic sword), the pet firing every 10 frames, and the trail
// bursts and after-images they leave. Each iteration is one frame, stepped and drawn on
// the null canvas; the scene is rebuilt (untimed) every 30 frames, before the first
// skill object would end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench_device.h"
#include "frame_times.h"
#include "core/global.h"
#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "hero/obj_pet01.h"
#include "hero/obj_stickman.h"
#include "hero/particle_bursts.h"
#include "hero/skill_effects.h"
#include "platform/headless/null_canvas.h"
#include "platform/services.h"
#include "stage/main_ui_control.h"
#include "world/obj_enemy_parent.h"

using namespace zembo;

namespace {

constexpr int kSceneFrames = 30;

void keep_alive(Room& r) {
    if (obj_stickman* h = r.first<obj_stickman>()) h->player_health = std::max(h->player_health, 1e9);
    r.each<obj_enemy_parent>([](obj_enemy_parent& m) { m.enemy_health = std::max(m.enemy_health, 1e9); });
}

// A fresh boss-phase run with the skills in the air.
std::unique_ptr<Runtime> build_scene(NullCanvas& canvas) {
    bench::fighting_record();
    global.item02 = 15;  // two fireballs
    global.item05 = 15;  // two storms
    TOTAL_SKILL();
    TOTAL_ITEM();
    auto rt = std::make_unique<Runtime>();
    rng().set_seed(60);
    rt->start("STAGE");
    main_ui_control* c = rt->room().first<main_ui_control>();
    if (!c) return rt;
    c->phase_number = 5;
    c->monster_number_temp = c->clear_monster;
    // The pet fires from the first frame on, not five seconds in.
    rt->room().each<obj_pet01>([](obj_pet01& p) { p.set_alarm(obj_pet01::kShotAlarm, 1); });
    // The boss comes and the ground monsters of the phase walk in.
    for (int f = 0; f < 240; ++f) {
        keep_alive(rt->room());
        rt->frame();
        rt->draw(canvas);
    }
    Room& r = rt->room();
    obj_stickman* h = r.first<obj_stickman>();
    if (!h) return rt;
    const double hx = h->x, hy = h->y;
    r.create<obj_stickman_skill01>(hx, hy)->hspeed = 0.2;
    r.create<obj_stickman_skill01>(hx, hy)->hspeed = -0.2;
    r.create<obj_stickman_skill02>(hx, hy - 50)->hspeed = 5;
    r.create<obj_stickman_skill02>(hx, hy - 50)->hspeed = -5;
    r.create<obj_stickman_skill03>(hx, hy - 80);
    r.create<obj_stickman_skill04>(r.width / 2.0, 20);
    r.create<obj_stickman_skill05>(hx + 40, hy);
    r.create<obj_stickman_skill06>(640, 300);
    r.create<obj_stickman_skill07>(0, hy);
    // Their trails and the pet's shots build up.
    for (int f = 0; f < 20; ++f) {
        keep_alive(r);
        rt->frame();
        rt->draw(canvas);
    }
    return rt;
}

void BM_BusiestSkillFrame(benchmark::State& state) {
    bench::BenchDevice device;
    NullCanvas canvas;
    std::unique_ptr<Runtime> rt = build_scene(canvas);
    int in_scene = 0;
    bench::FrameTimes times;
    times.adopt(*rt);
    int most_instances = 0, most_particles = 0, least_skills = 100, least_shots = 100, least_monsters = 1000, least_bosses = 1000;
    for (auto _ : state) {
        if (in_scene == kSceneFrames) {
            state.PauseTiming();
            rt.reset();
            rt = build_scene(canvas);
            times.adopt(*rt);
            in_scene = 0;
            state.ResumeTiming();
        }
        Room& r = rt->room();
        keep_alive(r);
        times.frame(*rt, canvas);
        ++in_scene;
        state.PauseTiming();
        Room& now = rt->room();
        most_instances = std::max(most_instances, static_cast<int>(now.all().size()));
        most_particles = std::max(most_particles, rt->particles().particle_count());
        const int skills = now.count<obj_bullet_parent>() + now.count<obj_stickman_skill04>() +
                           now.count<obj_stickman_skill06>() - now.count<bullet_pet>();
        least_skills = std::min(least_skills, skills);
        least_shots = std::min(least_shots, now.count<bullet_pet>());
        least_monsters = std::min(least_monsters, now.count<obj_enemy_parent>());
        int bosses = 0;
        for (const KindRef& k : stage_kinds().boss)
            if (k)
                for (const Instance* i : now.list(*k.info)) bosses += i->active() ? 1 : 0;
        least_bosses = std::min(least_bosses, bosses);
        state.ResumeTiming();
    }
    rt.reset();
    times.report(state);
    if (!times.rooms().empty()) {
        const auto s = bench::FrameTimes::stats(times.rooms().begin()->second);
        state.counters["median_frame_ms"] = s.wall_p50;
        state.counters["p99_frame_ms"] = s.wall_p99;
        state.counters["busiest_frame_ms"] = s.wall_max;
    }
    state.counters["fewest_pet_shots"] = least_shots;
    state.counters["fewest_monsters"] = least_monsters;
    state.counters["fewest_bosses"] = least_bosses;
    state.counters["most_instances"] = most_instances;
    state.counters["most_particles"] = most_particles;
    state.counters["fewest_skill_objects"] = least_skills;
    state.SetLabel("one boss-phase frame, step + draw on the null canvas");
}
BENCHMARK(BM_BusiestSkillFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
