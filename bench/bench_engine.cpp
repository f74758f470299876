// 1,000 moving instances with collisions, stepped and drawn on the null canvas.
#include <benchmark/benchmark.h>

#include "frame_times.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/runtime.h"
#include "platform/headless/null_canvas.h"

using namespace zembo;

namespace {

// Fills an otherwise bare room with 900 balls and 100 walls and times its frames. The
// namespace-scope constants register the collision handler and the room during static
// initialisation, so both are in place before the benchmark starts the room by name. One runtime
// serves the whole loop, so each iteration carries on from the scene the last one left.
const Sprite* bench_sprite() {
    // The static's initialiser runs once, so the name is registered a single time. The pointer
    // comes from the lookup because the local sprite dies with the lambda.
    static const Sprite* s = [] {
        Sprite sp;
        sp.name = "spr_bench_ball";
        sp.width = 24;
        sp.height = 24;
        sp.xorigin = 12;
        sp.yorigin = 12;
        sp.draw = [](Canvas& c, int, double w, double h) { c.ellipse(0, 0, w, h, false); };
        sprite_register(sp);
        return sprite_find("spr_bench_ball");
    }();
    return s;
}

struct b_ball : Instance {
    ZEMBO_KIND(b_ball, Instance)
public:
    int hits = 0;
    void create() override {
        sprite_index = bench_sprite();
        motion_set(rng().random(360), 1 + rng().random(3));
    }
    void step() override {
        if (x < 0 || x > 1280) hspeed = -hspeed;
        if (y < 0 || y > 720) vspeed = -vspeed;
    }
};
struct b_wall : Instance {
    ZEMBO_KIND(b_wall, Instance)
public:
    void create() override { sprite_index = bench_sprite(); }
};

// The handler only counts; it never separates the pair.
const int reg = collides<b_ball, b_wall>([](b_ball& a, b_wall&) { ++a.hits; });
const RoomEntry room([] {
    RoomDef d;
    d.name = "BENCH_ROOM";
    return d;
});

void BM_ThousandMovers(benchmark::State& state) {
    Runtime rt;
    // Seeded before the instances are placed, so their random positions repeat between runs.
    rng().set_seed(7);
    rt.start("BENCH_ROOM");
    for (int i = 0; i < 900; ++i) rt.room().create<b_ball>(rng().random(1280), rng().random(720));
    for (int i = 0; i < 100; ++i) rt.room().create<b_wall>(rng().random(1280), rng().random(720));
    NullCanvas canvas;
    bench::FrameTimes times;
    times.adopt(rt);
    for (auto _ : state) times.frame(rt, canvas);
    times.report(state);
    state.SetLabel("1000 instances, step + draw per iteration");
}
BENCHMARK(BM_ThousandMovers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
