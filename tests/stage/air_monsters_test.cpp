// The fliers and their bombs: creation, headings and the height band, the room
// edges, the bomb timer and drop, death with capture or kill and the fliers' drop
// chances, and the bomb's fuse, landing, scroll, far removal and hit.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "controller_fixture.h"
#include "world/damage_text.h"
#include "hero/move_buttons.h"
#include "stage/air_monsters.h"
#include "stage/obj_screen.h"
#include "world/pickups.h"
#include "ui/ui_bubbles.h"
#include "ui/ui_counting.h"

namespace zembo::test {
namespace {

// Places fliers and bombs in a running stage, drives them and checks what they leave on
// themselves, the controller, the hero and the room. A test either calls air_monster_step or an
// alarm directly, to look at one decision alone, or runs frames, to let alarms, steps and motion
// work together. Random outcomes are repeated many times and their counts held between wide
// bounds. The controller's tallies and the globals last through a whole test, so loops compare
// with a value read beforehand or clear what the last round left.
class AirMonsterTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // Set before start, and the stat test relies on it: at stage 11 a flier's health and
        // attack come from the stage alone, not from the hero.
        global.stage_number = 11;
        start();
        hold_spawns();
        sturdy_hero();
        control().clear_monster = 1e9;  // many deaths here must not call the boss
    }
    // A flier of kind n placed by the test, counted as the controller counts a spawn.
    air_monster& place_air(int n, double x, double y) {
        // A flier's death takes one off this count, so placing one without adding it would leave
        // the count one short.
        control().air_monster_number += 1;
        // Kinds count from 1 and the table from 0, so n must be 1 to 7. The cast is unchecked and
        // relies on each entry used here creating an air_monster.
        return *static_cast<air_monster*>(stage_kinds().air[static_cast<std::size_t>(n - 1)].create(room(), x, y));
    }
    // A flier held still where it is put, for stepping by hand.
    air_monster& still_air(int n, double x, double y) {
        air_monster& m = place_air(n, x, y);
        m.gravity = 0;
        // With move_bolean at 0 the step draws no new heading, so the hspeed set below lasts
        // unless an edge turns the flier. A test that wants a draw sets it back to 1.
        m.move_bolean = 0;
        m.hspeed = -2;
        m.vspeed = 0;
        return m;
    }
    void clear_drops() {
        room().destroy_all<bouncing_drop>();
        frames(1);
    }
};

TEST_F(AirMonsterTest, SevenKindsRegisteredInOrderWithTheirOwnLooks) {
    std::set<const Sprite*> sprites;
    for (int n = 1; n <= 7; ++n) {
        air_monster& m = place_air(n, 600, 100);
        EXPECT_EQ(m.kind_number(), n);
        ASSERT_NE(m.idle_image, nullptr) << n;
        ASSERT_NE(m.idle_mirror, nullptr) << n;
        ASSERT_NE(m.hit_image, nullptr) << n;
        ASSERT_NE(m.hit_mirror, nullptr) << n;
        // Seven kinds with four pictures each make 28 pointers. The set drops duplicates, so a
        // picture shared by two kinds, or used twice in one, would bring the size below 28.
        sprites.insert({m.idle_image, m.idle_mirror, m.hit_image, m.hit_mirror});
        EXPECT_EQ(m.family, MonsterFamily::flier);
        EXPECT_EQ(m.skill_rearm_frames, 80);
        EXPECT_TRUE(m.damage_drifts);
        EXPECT_TRUE(m.clears_skill_damage);
    }
    EXPECT_EQ(sprites.size(), 28u);
    EXPECT_TRUE(stage_kinds().air[0].info == &obj_air_enemy_01::kind_info());
    EXPECT_TRUE(stage_kinds().air[6].info == &obj_air_enemy_07::kind_info());
}

TEST_F(AirMonsterTest, CreationTakesTheStatRuleAndTheStartValues) {
    air_monster& m = place_air(1, 600, 100);
    // Stage 11 is below the hero-based rule: 30 + 5 x 11 and 4 + 2 x 11.
    EXPECT_DOUBLE_EQ(m.enemy_health_total, 85);
    EXPECT_DOUBLE_EQ(m.enemy_health, 85);
    EXPECT_DOUBLE_EQ(m.enemy_attack, 26);
    EXPECT_DOUBLE_EQ(m.rw, 1280);
    // A third of the 720 px room height.
    EXPECT_DOUBLE_EQ(m.rh_3, 240);
    EXPECT_DOUBLE_EQ(m.gravity, 0.05);
    EXPECT_DOUBLE_EQ(m.image_speed, 0.2);
    EXPECT_DOUBLE_EQ(m.hspeed, 0);
    EXPECT_DOUBLE_EQ(m.move_bolean, 1);
    EXPECT_DOUBLE_EQ(m.sw, m.sprite_width());
    EXPECT_DOUBLE_EQ(m.sprite_height_center, m.sh / 2);
    // From stage 16 the flier's own bases: attack base 8.
    global.stage_number = 20;
    // Stage and levels must be set before the next flier is placed, because its stats are worked
    // out at creation. The expected values are read from the hero and the globals, so the test
    // repeats no level formula.
    global.stickman_attack_level = 4;
    global.stickman_health_level = 8;
    air_monster& f = place_air(2, 600, 100);
    EXPECT_DOUBLE_EQ(f.enemy_health_total, 11 * hero().player_total_damage);
    EXPECT_DOUBLE_EQ(f.enemy_attack, global.stickman_health_total / 8);
}

TEST_F(AirMonsterTest, NewFlierAtTheRightEdgeTurnsLeftWhateverItDrew) {
    for (int i = 0; i < 30; ++i) {
        // The first heading is random, so thirty fliers are tried, going through the kinds in
        // turn: i = 0 gives kind 1, i = 6 kind 7, i = 7 kind 1 again. At the spawn point the edge
        // must override each draw with -3.
        air_monster& m = place_air(1 + i % 7, main_ui_control::kAirSpawnX, main_ui_control::kAirSpawnY);
        air_monster_step(m, m.kind_number());
        EXPECT_DOUBLE_EQ(m.hspeed, -3) << i;
        EXPECT_EQ(m.get_alarm(air_monster::kHeadingAlarm), air_monster::kHeadingFrames);
        m.destroy();
    }
    // Just past the left edge and heading further out at -2, so the step has to turn it to 3.
    air_monster& m = still_air(3, -1, 100);
    air_monster_step(m, 3);
    EXPECT_DOUBLE_EQ(m.hspeed, 3);
}

TEST_F(AirMonsterTest, HeightBandDecidesThePull) {
    // Directions are in degrees, 90 up and 270 down. The cases 96 and 96.5 sit on either side of
    // the switch.
    struct Case {
        double y, direction;
    };
    // In a 720 px room: down while y is at most 96, up above it (and above 200).
    for (const Case c : {Case{40, 270}, Case{96, 270}, Case{96.5, 90}, Case{150, 90}, Case{199, 90}, Case{300, 90}}) {
        air_monster& m = still_air(1, 600, c.y);
        // Starts with the opposite pull, so a step that left the direction alone would fail. For y
        // = 40 it begins at 90 and must end at 270.
        m.gravity_direction = c.direction == 90 ? 270 : 90;
        air_monster_step(m, 1);
        EXPECT_DOUBLE_EQ(m.gravity_direction, c.direction) << c.y;
        m.destroy();
    }
}

TEST_F(AirMonsterTest, BobsAboutTheBandWithinFourPixelsAFrame) {
    air_monster& m = place_air(1, 600, 200);
    double lo = 1e9, hi = -1e9;
    for (int f = 0; f < 1200; ++f) {
        frames(1);
        // The speed limit is 4, but one frame's pull may be added on top of it. The last term only
        // absorbs rounding.
        ASSERT_LE(std::fabs(m.vspeed), 4 + air_monster::kGravity + 1e-9) << f;
        // The first frames are left out, since the flier starts at 200, well below the band, and
        // needs time to settle into its swing.
        if (f > 400) {
            lo = std::min(lo, m.y);
            hi = std::max(hi, m.y);
        }
    }
    EXPECT_LT(lo, 96);
    EXPECT_GT(hi, 96);
    EXPECT_GT(lo, -100);
    EXPECT_LT(hi, 300);
}

TEST_F(AirMonsterTest, HeadingsAreWholeSpeedsOrAFractionInsteadOfZero) {
    std::set<double> whole;
    int fractions = 0;
    for (int i = 0; i < 400; ++i) {
        air_monster& m = still_air(1, 600, 100);
        m.move_bolean = 1;
        air_monster_step(m, 1);
        EXPECT_DOUBLE_EQ(m.move_bolean, 0);
        EXPECT_GE(m.hspeed, -5);
        EXPECT_LE(m.hspeed, 5);
        EXPECT_NE(m.hspeed, 0);
        EXPECT_TRUE(m.gravity_direction == 90 || m.gravity_direction == 270);
        // A whole number is a plain draw, a fraction is what stands in for a drawn 0. If the
        // eleven values from -5 to 5 are equally likely, 0 comes up about 36 times in 400, well
        // over the 10 asked for below.
        if (m.hspeed == std::floor(m.hspeed)) {
            whole.insert(m.hspeed);
        } else {
            ++fractions;
            EXPECT_LT(std::fabs(m.hspeed), 3);
        }
        m.destroy();
    }
    EXPECT_EQ(whole.size(), 10u);  // -5 to 5 without 0
    EXPECT_GT(fractions, 10);
}

TEST_F(AirMonsterTest, TurnAlarmRearmsTheTouchAndTheHeading) {
    air_monster& m = place_air(1, 600, 100);
    // Uses up the draw a new flier starts with, so the heading checked later can only come from
    // the alarm.
    frames(1);
    m.damage_bolean = 0;
    m.collision_bolean = 0;
    m.set_alarm(air_monster::kHeadingAlarm, 1);
    frames(1);
    // The alarm armed everything; the same frame's step already drew the next heading.
    EXPECT_DOUBLE_EQ(m.damage_bolean, 1);
    EXPECT_DOUBLE_EQ(m.collision_bolean, 1);
    EXPECT_DOUBLE_EQ(m.move_bolean, 0);
    EXPECT_EQ(m.get_alarm(air_monster::kHeadingAlarm), air_monster::kHeadingFrames);
}

TEST_F(AirMonsterTest, BombTimerStartsOnlyFarFromTheHero) {
    const Box hb = hero().bbox();
    // Right above him: well within 400 px.
    air_monster& near = still_air(1, hero().x, hb.top - 300);
    air_monster_step(near, 1);
    EXPECT_DOUBLE_EQ(near.attack_bolean, 1);
    // -1 is an alarm that is not set. attack_bolean stays at 1 while no bomb is timed, drops to 0
    // when the timer starts, and the bomb alarm puts it back to 1.
    EXPECT_EQ(near.get_alarm(air_monster::kBombAlarm), -1);
    // Far to the side.
    air_monster& far = still_air(1, hb.right + 450, 100);
    air_monster_step(far, 1);
    EXPECT_DOUBLE_EQ(far.attack_bolean, 0);
    EXPECT_EQ(far.get_alarm(air_monster::kBombAlarm), air_monster::kBombFrames);
}

TEST_F(AirMonsterTest, BombDropCarriesTheAttackFiveTimesInTwentyOne) {
    air_monster& m = still_air(4, 900, 100);
    int bombs = 0;
    for (int i = 0; i < 2100; ++i) {
        // Puts the flier in the state it has while the timer runs. Calling the alarm directly then
        // skips the wait, so 2100 tries need no frames.
        m.attack_bolean = 0;
        const int before = room().count<obj_air_bomb>();
        m.alarm(air_monster::kBombAlarm);
        EXPECT_DOUBLE_EQ(m.attack_bolean, 1);
        if (room().count<obj_air_bomb>() > before) {
            ++bombs;
            obj_air_bomb* b = nullptr;
            // Ends with whichever bomb is visited last. The order does not matter: all of them
            // came from this one flier, which has not moved or changed.
            room().each<obj_air_bomb>([&](obj_air_bomb& x) { b = &x; });
            EXPECT_DOUBLE_EQ(b->point, m.enemy_attack);
            EXPECT_DOUBLE_EQ(b->x, m.x + m.sprite_width_center);
            EXPECT_DOUBLE_EQ(b->y, m.y + m.sprite_height_center);
        }
    }
    // 5 in 21 of 2100 tries is 500 on average, and the bounds leave 100 either way for chance.
    EXPECT_GT(bombs, 400);
    EXPECT_LT(bombs, 600);
}

TEST_F(AirMonsterTest, FlierFarFromTheHeroBombsHimInARealRun) {
    hero().x = 1000;
    air_monster& m = place_air(1, 100, 100);
    const double attack = m.enemy_attack;
    int f = 0;
    // Each ring of the timer may drop nothing, so the wait can last several rounds. The frame
    // limit ends the loop if no bomb ever comes.
    while (room().count<obj_air_bomb>() == 0 && f < 20000) {
        m.x = 100;  // kept far from him
        frames(1);
        ++f;
    }
    ASSERT_EQ(room().count<obj_air_bomb>(), 1);
    // No bomb can fall before the first full countdown is over.
    EXPECT_GE(f, air_monster::kBombFrames);
    EXPECT_DOUBLE_EQ(room().first<obj_air_bomb>()->point, attack);
}

TEST_F(AirMonsterTest, KillCountsTheFlierGoneWithoutTheGroundTallies) {
    global.catch_point = 150;  // ground monsters would always be captured; fliers ignore it
    int captures = 0, kills = 0;
    for (int i = 0; i < 1510; ++i) {
        air_monster& m = still_air(1 + i % 7, 600, 100);
        const double present = control().air_monster_number;
        const double ground = control().monster_number;
        m.enemy_health = 0;
        air_monster_step(m, m.kind_number());
        EXPECT_FALSE(m.alive());
        EXPECT_DOUBLE_EQ(control().air_monster_number, present - 1);
        EXPECT_DOUBLE_EQ(control().monster_number, ground);
        // These are running totals, not counts for this round, so they are overwritten and the
        // last round leaves the sum over all deaths.
        captures = static_cast<int>(control().result_monster_get);
        kills = static_cast<int>(control().result_monster_kill);
        if (i % 100 == 99) clear_drops();
    }
    EXPECT_DOUBLE_EQ(control().monster_number_temp, 1510);
    EXPECT_EQ(captures + kills, 1510);
    // 4 in 151: about 40 in 1510.
    EXPECT_GT(captures, 22);
    EXPECT_LT(captures, 62);
    // The counter on the screen is read only after a frame has let it take up the new total.
    frames(1);
    EXPECT_DOUBLE_EQ(room().first<ui_monster>()->lsvalue, 1510);
}

TEST_F(AirMonsterTest, CaptureRaisesItsKindsFarmCountAndSaysSo) {
    for (int n = 1; n <= 7; ++n) {
        const double before = global.*(kAirKinds[static_cast<std::size_t>(n - 1)].farm_count);
        double gets = control().result_monster_get;
        int tries = 0;
        // At 4 in 151 a capture takes about 38 deaths on average, so 3000 tries are ample. The
        // loop ends on the first capture, leaving exactly one for each kind.
        while (control().result_monster_get == gets && tries++ < 3000) {
            // Removes older bubbles, so the one read after the loop belongs to the capture that
            // ended it.
            room().destroy_all<ui_bubble>();
            air_monster& m = still_air(n, 600, 100);
            m.enemy_health = -1;
            air_monster_step(m, n);
            if (tries % 100 == 0) clear_drops();
        }
        ASSERT_EQ(control().result_monster_get, gets + 1) << n;
        EXPECT_DOUBLE_EQ(global.*(kAirKinds[static_cast<std::size_t>(n - 1)].farm_count), before + 1) << n;
        ui_bubble* b = room().first<ui_bubble>();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->uiTextValue, air_capture_message("en"));
    }
    // Exactly 1 everywhere shows that no capture was credited to another kind's farm.
    for (const AirKindRow& row : kAirKinds) EXPECT_DOUBLE_EQ(global.*(row.farm_count), 1) << row.kind;
    EXPECT_EQ(air_capture_message("ko"), "몬스터 획득! 농장에 골드 생산력이#증가합니다.");
    EXPECT_EQ(air_capture_message("en"), "It has captured the monster . Gold production increased.");
}

TEST_F(AirMonsterTest, EveryDeathDropsOneOfEggCatnipGoldAndPotionsByTheFliersChances) {
    global.catch_point = -1;
    // Keeps the hero 1000 px from the drops, so that he does not pick them up.
    hero().x = 1100;
    int health = 0, mana = 0, eggs = 0;
    const int deaths = 3020;
    for (int i = 0; i < deaths; ++i) {
        air_monster& m = still_air(1, 100, 300);
        m.enemy_health = 0;
        air_monster_step(m, 1);
        // Gold, egg and catnip exclude each other, so their sum must be 1. Potions are counted
        // apart, as extras that may come with any of them.
        const int one = room().count<obj_gold>() + room().count<obj_egg>() + room().count<obj_catnip>();
        ASSERT_EQ(one, 1) << i;
        eggs += room().count<obj_egg>();
        health += room().count<obj_health_potion>();
        mana += room().count<obj_mana_potion>();
        obj_gold* g = room().first<obj_gold>();
        if (g) {
            // xstart is where the gold was created, whatever its motion does later: the middle of
            // the flier.
            EXPECT_DOUBLE_EQ(g->xstart, 100 + m.sprite_width_center);
        }
        // The room must hold no drops before the next death, or the sum above would be 2 and the
        // egg and potion totals would count old drops again.
        room().destroy_all<bouncing_drop>();
        if (i % 50 == 49) frames(1);
    }
    // 2 in 151 eggs (40), 5 in 151 for each potion (100).
    EXPECT_GT(eggs, 20);
    EXPECT_LT(eggs, 62);
    EXPECT_GT(health, 72);
    EXPECT_LT(health, 130);
    EXPECT_GT(mana, 72);
    EXPECT_LT(mana, 130);
}

TEST_F(AirMonsterTest, ClearedRunKillsTheFlierWithItsCount) {
    global.catch_point = -1;
    hero().x = 1100;
    place_air(2, 300, 100);
    global.game_clear = 1;
    frames(1);
    EXPECT_EQ(room().count<air_monster>(), 0);
    // Whether the death is a capture or a kill is left to chance, so only the sum is fixed.
    EXPECT_DOUBLE_EQ(control().result_monster_kill + control().result_monster_get, 1);
    // Placing the flier added one and its death took one off, so this is the count from before it
    // was placed.
    EXPECT_DOUBLE_EQ(control().air_monster_number, 1);
}

TEST_F(AirMonsterTest, FlierIsNeverRemovedForBeingFarAndGoesAtRoomEnd) {
    air_monster& m = still_air(1, 600, -900);
    air_monster_step(m, 1);
    EXPECT_TRUE(m.alive());
    rt().room_goto("GAME_LOBBY");
    frames(1);
    EXPECT_EQ(room().count<air_monster>(), 0);
}

TEST_F(AirMonsterTest, TouchNeverHurtsTheHero) {
    const double health = hero().player_health;
    air_monster& m = place_air(1, 0, 0);
    m.x = hero().x - 10;
    m.y = hero().y - 10;
    m.gravity = 0;
    frames(3);
    EXPECT_DOUBLE_EQ(hero().player_health, health);
    // The touch did take place and used up the flier's damage flag, so the unchanged health is not
    // due to a miss.
    EXPECT_DOUBLE_EQ(m.damage_bolean, 0);
}

// ---------------------------------------------------------------- the bomb

TEST_F(AirMonsterTest, BombFuseSpeedsUpEveryTwoSecondsToOne) {
    auto* b = room().create<obj_air_bomb>(200, 100);  // away from the hero
    EXPECT_DOUBLE_EQ(b->image_speed, 0.1);
    frames(1);
    EXPECT_NEAR(b->image_speed, 0.2, 1e-9);
    frames(2 * 60);
    // The first frame already raised the speed from 0.1 to 0.2, and each further 120 frames add
    // 0.1. The 16 seconds below are eight more steps, which would reach 1.1 without the cap at 1.
    EXPECT_NEAR(b->image_speed, 0.3, 1e-9);
    frames(16 * 60);
    EXPECT_NEAR(b->image_speed, 1, 1e-9);
    frames(6 * 60);
    EXPECT_NEAR(b->image_speed, 1, 1e-9);
    EXPECT_EQ(room().count<obj_air_bomb>(), 1);  // it never goes off by itself
}

TEST_F(AirMonsterTest, BombFallsOntoTheGroundAndRestsThere) {
    hero().x = 1100;
    auto* b = room().create<obj_air_bomb>(300, 150);
    EXPECT_DOUBLE_EQ(b->gravity, 0.05);
    int f = 0;
    while (b->gravity != 0 && f++ < 600) frames(1);
    // Gravity turning 0 is the sign that the bomb has landed. The assertion stops the test if the
    // loop ran out of frames first.
    ASSERT_DOUBLE_EQ(b->gravity, 0);
    EXPECT_DOUBLE_EQ(b->vspeed, 0);
    EXPECT_NEAR(b->bbox().bottom, kGroundTop, 1.0);
    const double y = b->y;
    frames(120);
    EXPECT_DOUBLE_EQ(b->y, y);
    EXPECT_DOUBLE_EQ(b->x, 300);
}

TEST_F(AirMonsterTest, BombRidesTheScroll) {
    auto* b = room().create<obj_air_bomb>(300, 150);
    EXPECT_DOUBLE_EQ(b->left, left_move_point(room()));
    EXPECT_DOUBLE_EQ(b->right, right_move_point(room()));
    // The direction of the ground layer picks which of the bomb's two stored speeds it takes, left
    // for a negative hspeed and right for a positive one. A ground at rest must stop the bomb
    // again.
    room().backgrounds[kGroundLayer].hspeed = -7;
    b->step();
    EXPECT_DOUBLE_EQ(b->hspeed, b->left);
    room().backgrounds[kGroundLayer].hspeed = 7;
    b->step();
    EXPECT_DOUBLE_EQ(b->hspeed, b->right);
    room().backgrounds[kGroundLayer].hspeed = 0;
    b->step();
    EXPECT_DOUBLE_EQ(b->hspeed, 0);
}

TEST_F(AirMonsterTest, BombFarFromEveryBlockIsGone) {
    // Without gravity the bomb stays level, so only its distance decides. At 620 px past the
    // ground's end it goes and at 500 px it stays, so the limit lies between the two.
    room().create<obj_air_bomb>(kGroundRight + 620, 590)->gravity = 0;
    frames(1);
    EXPECT_EQ(room().count<obj_air_bomb>(), 0);
    room().create<obj_air_bomb>(kGroundRight + 500, 590)->gravity = 0;
    frames(1);
    EXPECT_EQ(room().count<obj_air_bomb>(), 1);
}

TEST_F(AirMonsterTest, BombCostsExactlyTheAttackEvenDuringAWindUp) {
    hero().player_health = 500;
    // A wind-up, item defence and a running combo are set together to show that none of them
    // changes the hit: 500 - 31.5 leaves 468.5, and the combo is still 7.
    hero().skill_bolean = 1;
    hero().item07_defence = 100;
    global.combo = 7;
    auto* b = room().create<obj_air_bomb>(hero().x, hero().y);
    b->point = 31.5;
    // Keeps the bomb on the hero for the one frame in which the hit must happen.
    b->gravity = 0;
    frames(1);
    EXPECT_EQ(room().count<obj_air_bomb>(), 0);
    EXPECT_DOUBLE_EQ(hero().player_health, 500 - 31.5);
    EXPECT_DOUBLE_EQ(global.combo, 7);
    obj_damage_text* t = room().first<obj_damage_text>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->point.str(), "-31.50");
    // Negative is upwards, so the number rises from the hero.
    EXPECT_DOUBLE_EQ(t->vspeed, -5);
}

TEST_F(AirMonsterTest, BombOutlivesItsFlier) {
    air_monster& m = still_air(1, 600, 100);
    m.set_alarm(air_monster::kBombAlarm, 1);
    // A ring drops a bomb in only 5 of 21 cases, so it is repeated until the first one appears.
    // 200 tries make a run without any practically impossible.
    for (int i = 0; i < 200 && room().count<obj_air_bomb>() == 0; ++i) {
        m.alarm(air_monster::kBombAlarm);
    }
    ASSERT_GE(room().count<obj_air_bomb>(), 1);
    m.destroy();
    frames(30);
    EXPECT_GE(room().count<obj_air_bomb>(), 1);
}

}  // namespace
}  // namespace zembo::test
