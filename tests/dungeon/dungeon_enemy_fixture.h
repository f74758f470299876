// A piece of a dungeon run without its controller's own work: the ground, the
// far-removal anchor, a plain run controller and scroll screen found through the room
// table, and the hero standing in the middle. Tests place enemies and drive them by
// frames or by calling their events.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/global.h"
#include "dungeon/dungeon_enemies.h"
#include "dungeon/dungeon_run.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "hero/obj_stickman.h"
#include "support/room_fixture.h"
#include "world/ground_blocks.h"
#include "world/obj_enemy_parent.h"

namespace zembo::test {

inline constexpr const char* kEnemyRoom = "TEST_DUNGEON_ENEMY_ROOM";
inline constexpr double kEnemyGroundTop = 600;
inline constexpr const char* kAfterEnemyRoom = "TEST_DUNGEON_ENEMY_NEXT_ROOM";

inline void register_enemy_room() {
    RoomDef d;
    d.name = kEnemyRoom;
    d.place<obj_block_floor>(0, kEnemyGroundTop,
                             [](obj_block_floor& b) { b.span(0, kEnemyGroundTop, 1280, 720); });
    d.place<obj_block_ground>(0, kEnemyGroundTop,
                              [](obj_block_ground& b) { b.span(0, kEnemyGroundTop, 1280, 720); });
    d.place<object114>(0, kEnemyGroundTop);
    d.place<dungeon_run_control>(0, 0);
    d.place<dungeon_screen_base>(0, 0);
    // The table answers for this room as it does for the dungeon rooms.
    d.place<OVER_DUNGEON>(0, 0, [](OVER_DUNGEON& t) { t.in_table = true; });
    register_room(d);
    RoomDef next;
    next.name = kAfterEnemyRoom;
    register_room(next);
}

class DungeonEnemyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { register_enemy_room(); }

    void SetUp() override {
        global_set_defaults("en");
        global.stickman_attack_damage = 30;
        global.stickman_health_total = 100;
        global.stickman_attack_level = 1;
        global.stickman_health_level = 20;  // the coast's divisors stay above 1
        global.stage_number = 1;
        global.dungeon_phase = 4;  // the coast, EASY
        global.sound_bolean = 1;
        rng().set_seed(9105);
        f_.start(kEnemyRoom);
        hero_ = room().create<obj_stickman>(640, 480);
    }

    Room& room() { return f_.room(); }
    Runtime& rt() { return f_.rt; }
    obj_stickman& hero() { return *hero_; }
    dungeon_run_control& control() { return *room().first<dungeon_run_control>(); }
    dungeon_screen_base& screen() { return *room().first<dungeon_screen_base>(); }
    void frames(int n) { f_.frames(n); }
    // The controller's enemies alive + 1, enemies gone, and the clock or kills left.
    void set_counts(double alive, double gone, double time) {
        control().monster_number = alive;
        control().monster_number_temp = gone;
        control().time_01 = time;
    }
    void expect_counts(double alive, double gone, double time) {
        EXPECT_EQ(control().monster_number, alive);
        EXPECT_EQ(control().monster_number_temp, gone);
        EXPECT_EQ(control().time_01, time);
    }

    template <typename T>
    T& make(DungeonEnemy kind, double x, double y) {
        Instance* m = create_dungeon_enemy(room(), kind, x, y);
        EXPECT_NE(m, nullptr);
        return *static_cast<T*>(m);
    }
    dungeon_enemy& make_any(DungeonEnemy kind, double x, double y) { return make<dungeon_enemy>(kind, x, y); }

    bool lives(const Instance& i) {
        for (const auto& p : room().all())
            if (p.get() == &i && p->alive()) return true;
        return false;
    }
    int sounds(const std::string& name) {
        const auto p = f_.audio.played();
        return static_cast<int>(std::count(p.begin(), p.end(), name));
    }

    RoomFixture f_;
    obj_stickman* hero_ = nullptr;
};

// The five kinds with a name for traces.
struct KindName {
    DungeonEnemy kind;
    const char* name;
};
inline constexpr KindName kAllKinds[] = {{DungeonEnemy::hopper, "hopper"},
                                         {DungeonEnemy::hopper2, "second hopper"},
                                         {DungeonEnemy::walker, "walker"},
                                         {DungeonEnemy::flyer, "flyer"},
                                         {DungeonEnemy::flower, "flower"}};

}  // namespace zembo::test
