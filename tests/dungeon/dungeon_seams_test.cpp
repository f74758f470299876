// The dungeon runs with every part live at once: the real rooms with their controller,
// screen, enemies and boss together, none held still, so that what one part counts,
// writes or stands on is what the others read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dungeon/boss_drops.h"
#include "dungeon/dungeon_bosses.h"
#include "dungeon/dungeon_enemies.h"
#include "dungeon_run_fixture.h"
#include "hero/vs_dungeon_boss.h"
#include "ui/ui_button.h"
#include "world/pickups.h"
#include "world/tap_rewards.h"

namespace zembo::test {
namespace {

constexpr const char* kRunRooms[] = {"DUNGEON", "DUNGEON02", "DUNGEON03"};

class DungeonSeams : public DungeonRunTest {
protected:
    void SetUp() override {
        DungeonRunTest::SetUp();
        // A strong hero: the enemies' and the boss's attack shrink with his health level.
        global.stickman_attack_level = 300;
        global.stickman_health_level = 300;
        global.gold = 0;
    }
    // Every instance runs: no enemy or boss is held still.
    void live(int n = 1) { EconomyRoomTest::frames(n); }
    void enter(const char* name, double phase) {
        global.dungeon_phase = phase;
        start(name);
        live(2);
    }
    // The goal spent (the forest's clock left running), then the 3 seconds to the boss.
    void call_boss() {
        run().time_01 = run().row().goal == DungeonGoal::walk ? 100 : 0;
        run().distance = 0;
        run().phase_number = 6;
        live(3 * 60 + 3);
        ASSERT_EQ(run().dungeon_boss, 1);
    }
    dungeon_boss* boss() { return room().first<dungeon_boss>(); }
    int counted_alive() {
        return room().count<obj_dungeon_enemy01>() + room().count<obj_dungeon_enemy02>() +
               room().count<obj_dungeon_enemy03>() + room().count<obj_dungeon_enemy04>();
    }
    void leave() {
        rt().room_goto(kLobbyRoomName);
        live(2);
    }
};

TEST_F(DungeonSeams, EachRunsCountsFollowItsLiveEnemiesUntilTheBossCall) {
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(kRunRooms[d]);
        enter(kRunRooms[d], 2 * d);
        // The hero walks on against the scroll edge and fights what comes.
        rt().input().key_down(Key::D);
        bool saw_enemy = false;
        for (int i = 0; i < 2400; ++i) {
            live(1);
            ASSERT_EQ(run().monster_number, counted_alive() + 1) << "frame " << i;
            if (const dungeon_enemy* e = room().first<dungeon_enemy>()) {
                saw_enemy = true;
                EXPECT_EQ(e->control(), &run());
                EXPECT_EQ(e->screen(), &screen());
            }
        }
        rt().input().key_up(Key::D);
        EXPECT_TRUE(saw_enemy);
        // The call ends the hoppers and walkers with their counts; coast flyers live on.
        call_boss();
        live(1);
        EXPECT_EQ(room().count<obj_dungeon_enemy01>() + room().count<obj_dungeon_enemy02>() +
                      room().count<obj_dungeon_enemy03>(),
                  0);
        EXPECT_EQ(run().monster_number, counted_alive() + 1);
    }
}

TEST_F(DungeonSeams, TheCoastsFlyersComeUnderTheirCapAndItsFlowersStandOnTheSand) {
    enter("DUNGEON03", 4);
    call_boss();
    int flowers_seen = 0, most_flyers = 0;
    for (int i = 0; i < 60 * 60 && boss(); ++i) {
        const int flowers = room().count<obj_dungeon_enemy05>();
        live(1);
        flowers_seen += std::max(0, room().count<obj_dungeon_enemy05>() - flowers);
        // No flower has died, so the count is the flyers alone.
        ASSERT_EQ(run().monster_number, room().count<obj_dungeon_enemy04>() + 1) << "frame " << i;
        most_flyers = std::max(most_flyers, room().count<obj_dungeon_enemy04>());
        ASSERT_LE(most_flyers, kCoastFlyerCap);
        room().each<obj_dungeon_enemy05>([&](obj_dungeon_enemy05& f) {
            if (f.gravity == 0 && f.vspeed == 0) {
                EXPECT_NEAR(f.bbox().bottom, kDungeonGroundTop, 3);
            }
        });
    }
    EXPECT_GT(flowers_seen, 0);
    EXPECT_EQ(most_flyers, kCoastFlyerCap);
}

// The cap counts flyers, but a dying flower lowers the count too (its summoning never
// raised it): with the cap full, a flower's death lets exactly one more flyer come.
TEST_F(DungeonSeams, AFlowersDeathLetsOneMoreFlyerPastTheFullCap) {
    enter("DUNGEON03", 4);
    call_boss();
    // The boss held still, so no bullet trail takes a flyer away meanwhile.
    room().deactivate(*boss());
    room().destroy_all<bullet_dungeon_boss_after01>();
    for (int i = 0; i < 60 * 60 && room().count<obj_dungeon_enemy04>() < kCoastFlyerCap; ++i) live(1);
    ASSERT_EQ(room().count<obj_dungeon_enemy04>(), kCoastFlyerCap);
    room().each<obj_dungeon_enemy04>([](obj_dungeon_enemy04& f) { f.enemy_health = 1e12; });
    live(201);  // longer than a spawn gap
    ASSERT_EQ(room().count<obj_dungeon_enemy04>(), kCoastFlyerCap) << "no flyer past the cap";
    const double kills_left = run().time_01;
    auto* flower = room().create<obj_dungeon_enemy05>(640, 100);
    ASSERT_NE(flower, nullptr);
    flower->enemy_health = 0;
    live(2);
    EXPECT_EQ(room().count<obj_dungeon_enemy05>(), 0);
    EXPECT_EQ(run().time_01, kills_left - 1);
    EXPECT_EQ(room().count<obj_dungeon_enemy04>(), kCoastFlyerCap + 1);
    EXPECT_EQ(run().monster_number, kCoastFlyerCap + 1);
    // And no more: the count is full again.
    live(201);
    EXPECT_EQ(room().count<obj_dungeon_enemy04>(), kCoastFlyerCap + 1);
}

TEST_F(DungeonSeams, EachBossStandsOnItsRoomsGroundAndFallsToTheHeroIntoAPaidClear) {
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(kRunRooms[d]);
        enter(kRunRooms[d], 2 * d);
        call_boss();
        ASSERT_NE(boss(), nullptr);
        // The hero walks into the boss while it is stunned and stands still otherwise.
        int i = 0;
        for (; i < 60 * 120 && boss(); ++i) {
            const dungeon_boss& b = *boss();
            ASSERT_LE(b.bbox().bottom, kDungeonGroundTop + 0.5) << "frame " << i;
            if (b.vspeed == 0 && b.gravity == 0) {
                ASSERT_NEAR(b.bbox().bottom, kDungeonGroundTop, 0.5) << "frame " << i;
            }
            rt().input().key_up(Key::A);
            rt().input().key_up(Key::D);
            if (b.damage_bolean == 1) rt().input().key_down(b.x < hero()->x ? Key::A : Key::D);
            live(1);
            ASSERT_EQ(global.game_failed, 0);
        }
        rt().input().key_up(Key::A);
        rt().input().key_up(Key::D);
        ASSERT_EQ(boss(), nullptr) << "after " << i << " frames";
        live(120);
        EXPECT_EQ(global.game_clear, 1);
        EXPECT_EQ(status(), "CLEAR");
        EXPECT_NE(control("restage"), nullptr);
        EXPECT_NE(control("lobby"), nullptr);
        // The gold lies on the ground until the room ends, and is paid then.
        double worth = 0;
        room().each<obj_race_gold>([&](obj_race_gold& g) {
            worth += g.point;
            EXPECT_NEAR(g.bbox().bottom, kDungeonGroundTop, 5);  // it stops where it first overlaps
        });
        const double stage = 20.0 + 10 * d;
        EXPECT_GE(worth, 1500 + stage * 200);
        EXPECT_LE(worth, 5000 + stage * 500);
        const double before = global.gold;
        leave();
        EXPECT_EQ(global.gold, before + worth);
    }
}

TEST_F(DungeonSeams, TheBonusRunsEnemiesPayTheirCoinsAndItsBossOnlyItsGold) {
    global.stage_number = 35;
    enter("DUNGEON", kBonusDungeonPhase);
    for (int i = 0; i < 600 && room().count<obj_dungeon_enemy01>() == 0; ++i) live(1);
    obj_dungeon_enemy01* hopper = room().first<obj_dungeon_enemy01>();
    ASSERT_NE(hopper, nullptr);
    EXPECT_EQ(hopper->stage, 35);
    hopper->enemy_health = 0;
    live(1);
    double coins = 0;
    room().each<obj_wave_gold>([&](obj_wave_gold& g) { coins += g.point; });
    EXPECT_EQ(coins, 3 * 35);
    call_boss();
    ASSERT_NE(boss(), nullptr);
    EXPECT_EQ(boss()->stage, 35);
    boss()->enemy_health = 0;
    live(120);
    EXPECT_EQ(global.game_clear, 1);
    double gold = 0;
    room().each<obj_race_gold>([&](obj_race_gold& g) { gold += g.point; });
    EXPECT_EQ(gold, 35 * 100);
    EXPECT_EQ(room().count<obj_race_egg>(), 0);
    EXPECT_EQ(room().count<boss_drop>(), 0);
    // The end screen offers EXIT alone.
    EXPECT_EQ(control("restage"), nullptr);
    EXPECT_NE(control("lobby"), nullptr);
    const double before = global.gold;
    leave();
    EXPECT_EQ(global.gold, before + 3500);
}

}  // namespace
}  // namespace zembo::test
