// A phase-6 dungeon frame at a full house of enemies: a coast-like ground with eight
// hoppers, four walkers, six flyers and three flowers kept alive (the fallen remade),
// their drops lying about, the hero fighting in the middle; every frame stepped and
// drawn on the null canvas for a minute of play.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench_device.h"
#include "frame_times.h"
#include "core/global.h"
#include "dungeon/dungeon_enemies.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "hero/obj_stickman.h"
#include "platform/headless/null_canvas.h"
#include "world/ground_blocks.h"
#include "world/obj_enemy_parent.h"

using namespace zembo;

namespace {

constexpr const char* kRoom = "BENCH_DUNGEON_ENEMIES";
constexpr int kFrames = 60 * 60;

struct Cap {
    DungeonEnemy kind;
    int count;
};
// The two hopper kinds make up the eight, 5 + 3, and the whole table comes to 21 enemies.
constexpr Cap kCaps[] = {{DungeonEnemy::hopper, 5}, {DungeonEnemy::hopper2, 3}, {DungeonEnemy::walker, 4},
                         {DungeonEnemy::flyer, 6}, {DungeonEnemy::flower, 3}};

// The call at the end is not recursion: this overload takes no argument, and the one taking a
// RoomDef is found through its argument's namespace. Floor and ground cover the same strip, 1280
// wide from y 600 to 720.
void register_room() {
    RoomDef d;
    d.name = kRoom;
    d.place<obj_block_floor>(0, 600, [](obj_block_floor& b) { b.span(0, 600, 1280, 720); });
    d.place<obj_block_ground>(0, 600, [](obj_block_ground& b) { b.span(0, 600, 1280, 720); });
    d.place<object114>(0, 600);
    d.place<dungeon_run_control>(0, 0);
    d.place<dungeon_screen_base>(0, 0);
    d.place<OVER_DUNGEON>(0, 0, [](OVER_DUNGEON& t) { t.in_table = true; });
    register_room(d);
}

template <typename T>
int alive_of(const Room& r) {
    return r.count<T>();
}

int alive(const Room& r, DungeonEnemy k) {
    switch (k) {
        case DungeonEnemy::hopper: return alive_of<obj_dungeon_enemy01>(r);
        case DungeonEnemy::hopper2: return alive_of<obj_dungeon_enemy02>(r);
        case DungeonEnemy::walker: return alive_of<obj_dungeon_enemy03>(r);
        case DungeonEnemy::flyer: return alive_of<obj_dungeon_enemy04>(r);
        case DungeonEnemy::flower: return alive_of<obj_dungeon_enemy05>(r);
    }
    // Reached only by a value outside the enumerators, which counts as none alive.
    return 0;
}

void BM_DungeonEnemiesFullHouse(benchmark::State& state) {
    // Registered once, ahead of the loop, because each iteration starts the room by name.
    register_room();
    bench::BenchDevice device;
    NullCanvas canvas;
    bench::FrameTimes times;
    int most = 0;
    double gone = 0;
    for (auto _ : state) {
        // The record is global and outlives each Runtime, so it is reset every iteration; the
        // values below must follow, or the defaults would overwrite them.
        global_set_defaults("en");
        global.dungeon_phase = 5;
        global.stickman_health_level = 40;
        global.stickman_attack_level = 160;  // two strikes end an enemy, so they fall and drop
        global.sound_bolean = 0;
        Runtime rt;
        // The fixed seed also drives the spawn positions drawn below, so an added or removed draw
        // changes the whole fight.
        rng().set_seed(108);
        times.start(rt, kRoom);
        Room& r = rt.room();
        r.create<obj_stickman>(640, 480);
        for (int f = 0; f < kFrames; ++f) {
            if (obj_stickman* h = r.first<obj_stickman>()) {
                h->player_health = std::max(h->player_health, 1e6);
                h->attack_bolean = 1;
                // He turns every 90 frames: 0 to 89 give direction 0, 90 to 179 give 1, and 180
                // gives 0 again.
                h->stickman_direction = (f / 90) % 2;
            }
            // Counting starts from the living, so 3 hoppers of 5 means two are made. The first
            // pass creates all 21, and later ones replace the fallen before the frame is timed.
            for (const Cap& c : kCaps)
                for (int n = alive(r, c.kind); n < c.count; ++n)
                    create_dungeon_enemy(r, c.kind, rng().random_range(100, 1100),
                                         c.kind == DungeonEnemy::flyer ? 150 : 300);
            times.frame(rt, canvas);
            most = std::max(most, static_cast<int>(r.all().size()));
        }
        // Read while the Runtime still exists, and dependent on the run control that register_room
        // places. Each iteration overwrites it, so the counter reports the last one.
        gone = r.first<dungeon_run_control>()->monster_number_temp;
    }
    times.report(state);
    state.counters["most_instances"] = most;
    state.counters["enemies_gone"] = gone;
}

}  // namespace

// One iteration already spans 3,600 frames, so the count is fixed instead of left to the library.
BENCHMARK(BM_DungeonEnemiesFullHouse)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
