// The stage bosses: kinds and start values, the clear with its single drop, the
// stage raised once, the lunge from a reach drawn every frame, re-arming, far
// removal and the slow turn at the room edges.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "controller_fixture.h"
#include "stage/bosses.h"
#include "stage/obj_screen.h"
#include "world/pickups.h"
#include "stage/result_panel.h"

namespace zembo::test {
namespace {

// Drives the bosses in two ways. Tests that place a boss beside the hero call boss_step on it
// directly, so a single step is judged without the controller or the hero reacting. Tests that run
// frames let the whole room answer, which is how the clear flag, the stage number and the result
// panel are reached. Both need shut spawn gates and a hero who cannot fall, and since start()
// builds a new room, a test that calls it again must repeat hold_spawns() and sturdy_hero().
class BossTest : public StageTest {
protected:
    // The order matters: the base resets and seeds the record, start() carries that record into
    // the new room, and the last two calls need the controller and hero found there.
    void SetUp() override {
        StageTest::SetUp();
        start();
        hold_spawns();
        sturdy_hero();
    }
    // Boss numbers run from 1 but the table from 0, hence n - 1. The cast is unchecked, so the
    // table must hold real stage_boss kinds when this is called.
    stage_boss& place_boss(int n, double x, double y) {
        return *static_cast<stage_boss*>(stage_kinds().boss[static_cast<std::size_t>(n - 1)].create(room(), x, y));
    }
    // A boss held where it is put, beside the hero on his left at a gap of `gap` pixels.
    stage_boss& boss_left_of_hero(int n, double gap) {
        // It is created at 0, 0 first because its place depends on its own sprite width, which is
        // known only once it exists.
        stage_boss& b = place_boss(n, 0, 0);
        b.gravity = 0;
        b.vspeed = 0;
        // The boss heads away from the hero, so a positive hspeed after a step can be told apart
        // as a turn toward him.
        b.hspeed = -2;
        const Box hb = hero().bbox();
        // With the hero's left edge at 600, a sprite 200 wide and a gap of 50, x becomes 350 and
        // the boss's right edge 550.
        b.x = hb.left - gap - b.sprite_width();
        b.y = hb.top;
        return b;
    }
    // Calls the run's boss the way the controller does, at the current stage.
    void call_boss() {
        // Phase 5 with as many monsters gone as the quota asks is the state just before the call,
        // so the one frame below brings the boss.
        control().phase_number = 5;
        control().monster_number_temp = control().clear_monster;
        frames(1);
    }
};

TEST_F(BossTest, SevenKindsWithTheirStartValues) {
    std::set<const Sprite*> sprites;
    for (int n = 1; n <= 7; ++n) {
        stage_boss& b = place_boss(n, 700, 100);
        EXPECT_EQ(b.kind_number(), n);
        EXPECT_EQ(std::string(stage_kinds().boss[static_cast<std::size_t>(n - 1)].info->name), b.kind_name());
        sprites.insert({b.idle_image, b.idle_mirror, b.hit_image, b.hit_mirror});
        EXPECT_TRUE(b.sprite_index == b.idle_image);
        EXPECT_EQ(b.family, MonsterFamily::boss);
        EXPECT_TRUE(b.clears_skill_damage);
        // Kind 2 is the exception twice over: it re-arms after 80 frames instead of 50, and its
        // damage drifts.
        EXPECT_EQ(b.skill_rearm_frames, n == 2 ? 80 : 50) << n;
        EXPECT_EQ(b.damage_drifts, n == 2) << n;
        EXPECT_DOUBLE_EQ(b.sprite_center, b.sprite_width() / 2);
        EXPECT_DOUBLE_EQ(b.hspeed, -3);
        EXPECT_DOUBLE_EQ(b.vspeed, -3);
        EXPECT_DOUBLE_EQ(b.gravity, 0.4);
        EXPECT_DOUBLE_EQ(b.image_speed, 0.2);
        // Big: well above the ground monsters' size.
        EXPECT_GE(b.sprite_width(), 150) << n;
        EXPECT_GE(b.sprite_height(), 140) << n;
        b.destroy();
    }
    // Seven kinds with four images each give 28 only if no two share a sprite. One null pointer
    // would still count as a distinct entry, so it is looked for separately.
    EXPECT_EQ(sprites.size(), 28u);
    EXPECT_FALSE(sprites.count(nullptr));
}

TEST_F(BossTest, StatsMatchTheGroundUpToStageFifteenThenOutgrowThem) {
    global.stage_number = 5;
    stage_boss& b = place_boss(1, 700, 100);
    EXPECT_DOUBLE_EQ(b.enemy_health, 55);
    EXPECT_DOUBLE_EQ(b.enemy_attack, 14);
    // The stage and the levels are changed before the second boss is placed, because its values
    // are read right after creation with no frame in between.
    global.stage_number = 20;
    global.stickman_attack_level = 4;
    global.stickman_health_level = 8;
    stage_boss& s = place_boss(3, 700, 100);
    EXPECT_DOUBLE_EQ(s.enemy_health_total, 15 * hero().player_total_damage);
    EXPECT_DOUBLE_EQ(s.enemy_attack, global.stickman_health_total / 5);
}

TEST_F(BossTest, ControllerSendsTheBossOfTheStage) {
    struct Case {
        double stage;
        int kind;
    };
    // The stages sit on both sides of each tested change (9 and 10, 19 and 20, 59 and 60), and 61
    // and 250 show that the seventh kind stays from 60 on.
    for (const Case c : {Case{1, 1}, Case{9, 1}, Case{10, 2}, Case{19, 2}, Case{20, 3}, Case{45, 5}, Case{59, 6},
                         Case{60, 7}, Case{61, 7}, Case{250, 7}}) {
        global.stage_number = c.stage;
        // Each case needs a fresh run, since only a new controller has not yet called its boss.
        start();
        hold_spawns();
        sturdy_hero();
        call_boss();
        ASSERT_EQ(room().count<stage_boss>(), 1) << c.stage;
        stage_boss* b = room().first<stage_boss>();
        EXPECT_EQ(b->kind_number(), c.kind) << c.stage;
        EXPECT_DOUBLE_EQ(b->xstart, main_ui_control::kBossX);
        EXPECT_DOUBLE_EQ(b->ystart, main_ui_control::kBossY);
    }
}

TEST_F(BossTest, DeathClearsTheStageOnceAndRaisesItOnce) {
    global.stage_number = 3;
    start();
    hold_spawns();
    sturdy_hero();
    call_boss();
    stage_boss* b = room().first<stage_boss>();
    ASSERT_NE(b, nullptr);
    // These counts are taken before the death, so the checks below show that the boss changes none
    // of them.
    const double kills = control().result_monster_kill, gets = control().result_monster_get;
    const double gone = control().monster_number_temp;
    // Setting the health is not yet a death: the boss dies in the frame that follows.
    b->enemy_health = 0;
    frames(1);
    EXPECT_DOUBLE_EQ(global.game_clear, 1);
    EXPECT_EQ(room().count<stage_boss>(), 0);
    frames(1);  // the panel may come up in the frame after the flag
    EXPECT_DOUBLE_EQ(global.stage_number, 4);
    EXPECT_TRUE(control().result_shown());
    ASSERT_NE(result_counter(room(), ResultCount::gold), nullptr);
    // The boss counts as neither kill nor capture.
    EXPECT_DOUBLE_EQ(control().result_monster_kill, kills);
    EXPECT_DOUBLE_EQ(control().result_monster_get, gets);
    EXPECT_DOUBLE_EQ(control().monster_number_temp, gone);
    // However long the panel stays, nothing more happens to the stage or the flag.
    frames(600);
    EXPECT_DOUBLE_EQ(global.stage_number, 4);
    EXPECT_DOUBLE_EQ(global.game_clear, 1);
    EXPECT_EQ(room().count<stage_boss>(), 0);
}

TEST_F(BossTest, DeathLeavesOneEggThreeTimesInThreeHundredAndOneElseElevenfoldBossGold) {
    global.stage_number = 7;
    hero().x = 1100;
    int eggs = 0, golds = 0;
    for (int i = 0; i < 3010; ++i) {
        // The flag is lowered each round, otherwise the clear of the round before would satisfy
        // the check after the step.
        global.game_clear = 0;
        // The kinds take turns: 3010 rounds are 430 deaths for each of the seven.
        stage_boss& b = boss_left_of_hero(1 + i % 7, 200);
        b.x = 200;
        b.enemy_health = -5;
        boss_step(b);
        ASSERT_FALSE(b.alive());
        ASSERT_DOUBLE_EQ(global.game_clear, 1);
        const int e = room().count<obj_egg>(), g = room().count<obj_boss_gold>();
        ASSERT_EQ(e + g, 1) << i;
        EXPECT_EQ(room().count<obj_gold>() + room().count<obj_catnip>() + room().count<obj_health_potion>() +
                      room().count<obj_mana_potion>(),
                  0);
        eggs += e;
        golds += g;
        if (obj_boss_gold* gold = room().first<obj_boss_gold>()) {
            // At stage 7 the coin is worth 11 x 2 x 7 = 154.
            EXPECT_DOUBLE_EQ(gold->point, 11 * 2 * 7);
            EXPECT_DOUBLE_EQ(gold->image_xscale, 0.5);
            EXPECT_DOUBLE_EQ(gold->image_yscale, 0.5);
            // The coin starts at the middle of the boss's width and 50 pixels above its y.
            EXPECT_DOUBLE_EQ(gold->xstart, 200 + b.sprite_center);
            EXPECT_DOUBLE_EQ(gold->ystart, b.y - 50);
        }
        // Drops left lying would be counted again in the next round, and e + g would no longer be
        // 1.
        room().destroy_all<bouncing_drop>();
    }
    // Three in 301 over 3010 deaths makes 30 eggs on average, and the bounds leave wide room for
    // chance on either side.
    EXPECT_GT(eggs, 12);
    EXPECT_LT(eggs, 55);
    EXPECT_EQ(eggs + golds, 3010);
}

TEST_F(BossTest, NoClearWhenTheHeroFallsInTheSameFrame) {
    // Both healths are at zero before the same frame runs. The failure wins: the boss goes without
    // raising the clear flag and without a drop.
    stage_boss& b = boss_left_of_hero(1, 300);
    b.enemy_health = 0;
    hero().player_health = 0;
    frames(1);
    EXPECT_DOUBLE_EQ(global.game_clear, 0);
    EXPECT_DOUBLE_EQ(global.game_failed, 1);
    EXPECT_EQ(room().count<stage_boss>(), 0);
    EXPECT_EQ(room().count<obj_boss_gold>() + room().count<obj_egg>(), 0);
}

TEST_F(BossTest, LungesAtOnceWithinOneTwentyNeverBeyondFourFifty) {
    struct Case {
        double gap;
        int lo, hi;  // lunges out of 400 tries
    };
    // Between the two bounds the chance is (450 - gap + 1) in 331.
    hero().x = 1000;  // room on his left, so no room edge turns the boss after its lunge
    // At a gap of 300 the chance is 151 in 331, about 182 lunges in 400 tries; at 449 it is 2 in
    // 331, about 2 or 3. At 120 it is 331 in 331, and beyond 450 none is left.
    for (const Case c : {Case{0, 400, 400}, Case{120, 400, 400}, Case{300, 140, 225}, Case{449, 0, 12},
                         Case{451, 0, 0}, Case{700, 0, 0}}) {
        int lunges = 0;
        for (int i = 0; i < 400; ++i) {
            // Every try takes a new boss, because a lunge disarms the one that made it.
            stage_boss& b = boss_left_of_hero(1, c.gap);
            boss_step(b);
            if (b.attack_bolean == 0) {
                ++lunges;
                EXPECT_EQ(b.get_alarm(stage_boss::kLungeAlarm), stage_boss::kLungeFrames);
                // The small tolerance allows for rounding in the speed.
                EXPECT_GE(b.speed(), 11 - 1e-9);
                EXPECT_LE(b.speed(), 15 + 1e-9);
                EXPECT_GT(b.hspeed, 0);  // toward the hero on its right
            }
            b.destroy();
        }
        EXPECT_GE(lunges, c.lo) << c.gap;
        EXPECT_LE(lunges, c.hi) << c.gap;
    }
}

TEST_F(BossTest, OnlyTheLungeTimerArmsTheLungeAgain) {
    // A gap of 50 lies within 120 pixels, so the first step is certain to lunge.
    stage_boss& b = boss_left_of_hero(1, 50);
    boss_step(b);
    ASSERT_DOUBLE_EQ(b.attack_bolean, 0);
    // The timer's handler is called directly, which spares waiting out kLungeFrames.
    b.alarm(stage_boss::kLungeAlarm);
    EXPECT_DOUBLE_EQ(b.attack_bolean, 1);
    // Cleared with no lunge pending (the pet's shot does this): it never lunges again.
    stage_boss& shot = boss_left_of_hero(2, 50);
    shot.attack_bolean = 0;
    for (int i = 0; i < 300; ++i) {
        // Place and speed are put back before each step, so the gap is 50 all 300 times and an
        // armed boss would lunge at once.
        shot.x = hero().bbox().left - 50 - shot.sprite_width();
        shot.hspeed = -2;
        shot.vspeed = 0;
        boss_step(shot);
        ASSERT_DOUBLE_EQ(shot.attack_bolean, 0);
    }
}

TEST_F(BossTest, TouchFlagsReturnAtOneFiftyPixels) {
    stage_boss& b = boss_left_of_hero(1, 149);
    b.attack_bolean = 0;  // no lunge in the way
    b.damage_bolean = 0;
    b.collision_bolean = 0;
    boss_step(b);
    EXPECT_DOUBLE_EQ(b.damage_bolean, 0);
    EXPECT_DOUBLE_EQ(b.collision_bolean, 0);
    // One pixel further left takes the gap from 149 to 150, the first distance at which both flags
    // return.
    b.x -= 1;
    boss_step(b);
    EXPECT_DOUBLE_EQ(b.damage_bolean, 1);
    EXPECT_DOUBLE_EQ(b.collision_bolean, 1);
}

TEST_F(BossTest, FarRemovalLeavesNoClearNoDropNoCount) {
    // So far left of the room the boss is removed in one frame. It still has its health, so this
    // is not a death and none of a death's results may follow.
    stage_boss& b = place_boss(1, -900, 300);
    b.gravity = 0;
    const double gone = control().monster_number_temp;
    frames(1);
    EXPECT_EQ(room().count<stage_boss>(), 0);
    EXPECT_DOUBLE_EQ(global.game_clear, 0);
    EXPECT_DOUBLE_EQ(control().monster_number_temp, gone);
    EXPECT_EQ(room().count<bouncing_drop>(), 0);
}

TEST_F(BossTest, RoomEdgesTurnItBackSlowlyAndArmItsTouch) {
    // The sets gather the different speeds drawn over the 80 tries, so the comparison at the end
    // demands both possible values and no other.
    std::set<double> right, left;
    hero().x = room().width - 60;  // close by, so only the edge may arm anything
    for (int i = 0; i < 80; ++i) {
        stage_boss& b = boss_left_of_hero(1, 300);
        b.attack_bolean = 0;
        b.y = hero().bbox().top;
        // The right edge of the sprite lies one pixel past the room: with a width of 1280 and a
        // boss 200 wide, x is 1081.
        b.x = room().width - b.sprite_width() + 1;
        b.damage_bolean = 0;
        b.collision_bolean = 0;
        boss_step(b);
        right.insert(b.hspeed);
        EXPECT_DOUBLE_EQ(b.damage_bolean, 1);
        EXPECT_DOUBLE_EQ(b.collision_bolean, 0);  // the edge arms only the touch
        b.x = -1;
        b.y = 100;
        b.damage_bolean = 0;
        boss_step(b);
        left.insert(b.hspeed);
        EXPECT_DOUBLE_EQ(b.damage_bolean, 1);
        b.destroy();
    }
    EXPECT_EQ(right, (std::set<double>{-2, -1}));
    EXPECT_EQ(left, (std::set<double>{1, 2}));
}

TEST_F(BossTest, SpriteFollowsItsHeadingAndItsHitEnds) {
    stage_boss& b = boss_left_of_hero(4, 400);
    // With the lunge disarmed, only the hspeed set here decides the heading.
    b.attack_bolean = 0;
    b.hspeed = 2;
    boss_step(b);
    EXPECT_TRUE(b.sprite_index == b.idle_mirror);
    b.show_animation(b.hit_mirror, 0.2);
    // On the last image of the hit animation the next step must end it, going back to the idle
    // sprite for the heading, at speed 0.1.
    b.image_index = b.image_number() - 1;
    boss_step(b);
    EXPECT_TRUE(b.sprite_index == b.idle_mirror);
    EXPECT_DOUBLE_EQ(b.image_speed, 0.1);
    b.hspeed = -2;
    boss_step(b);
    EXPECT_TRUE(b.sprite_index == b.idle_image);
}

TEST_F(BossTest, HopsAlongTheGround) {
    stage_boss& b = place_boss(1, 300, 0);
    // The feet are set 2 pixels into the ground so that the boss counts as landed. Up is negative,
    // so the hop shows as a vspeed between -7 and -6.
    b.y = kGroundTop - b.sprite_height() + 2;
    b.vspeed = 0;
    b.attack_bolean = 0;
    frames(1);
    EXPECT_GE(b.vspeed, -7);
    EXPECT_LE(b.vspeed, -6);
}

TEST_F(BossTest, ClearedRunZeroesItsHealthButOnlyItsOwnDeathClears) {
    stage_boss& b = boss_left_of_hero(1, 400);
    b.attack_bolean = 0;
    // The flag is already up before the step, as when something else cleared the run. The step
    // takes the health to 0 but leaves the boss alive.
    global.game_clear = 1;
    boss_step(b);
    EXPECT_DOUBLE_EQ(b.enemy_health, 0);
    EXPECT_TRUE(b.alive());
}

}  // namespace
}  // namespace zembo::test
