// The monster record's stat rule and contact rules, and the ground monsters' step:
// capture and kill with their counts, drops, far removal, lunge, re-arming, walking.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "controller_fixture.h"
#include "engine/particles.h"
#include "world/damage_text.h"
#include "stage/monster_rules.h"
#include "world/obj_enemy_parent.h"
#include "stage/obj_screen.h"
#include "world/pickups.h"

namespace zembo::test {
namespace {

// ---------------------------------------------------------------- the stat rule

struct StatCase {
    // Becomes the test's printed name once the lambda below has cleaned it, so each row needs text
    // that is still unique after that.
    const char* what;
    int kind;
    // The rows fill these by position, and five doubles in a row give no type error when swapped,
    // so keep this order in step with the table.
    double stage, attack_level, health_level, health_total, player_total_damage;
    // The expected results, written in the table as the products and quotients they come from.
    double health, attack;
};

class StageStatsTable : public ::testing::TestWithParam<StatCase> {};

// Runs once for each row of the table. The double comparison allows a few units in the last place,
// so a row such as (1 + 32.0 / 3) * 31.5 needs no rounding by hand.
TEST_P(StageStatsTable, GivesHealthAndAttack) {
    const StatCase& c = GetParam();
    const StageStats s =
        stage_stats(c.kind, c.stage, c.attack_level, c.health_level, c.health_total, c.player_total_damage);
    EXPECT_DOUBLE_EQ(s.health, c.health) << c.what;
    EXPECT_DOUBLE_EQ(s.attack, c.attack) << c.what;
}

// The rows up to stage 15 fit health 30 + 5 * stage and attack 4 + 2 * stage: stage 10 gives 80
// and 24. Later ground and flier health fits (1 + 2 * stage / attack level) * damage, so stage 20
// at level 4 gives 1 + 40 / 4 = 11 times 50. A boss starts from 5 instead of 1, which gives 15
// times 50. Attack is the hero's maximum health over a divisor that differs by kind: 12, 8 and 5
// for the same hero at stage 20.
INSTANTIATE_TEST_SUITE_P(
    Rule, StageStatsTable,
    ::testing::Values(
        // Up to stage 15 the three kinds are alike, whatever the hero's levels.
        StatCase{"stage 1 ground", kStageGround, 1, 1, 1, 100, 30, 35, 6},
        StatCase{"stage 1 boss", kStageBoss, 1, 7, 9, 500, 80, 35, 6},
        StatCase{"stage 5 boss", kStageBoss, 5, 1, 1, 100, 30, 55, 14},
        StatCase{"stage 10 flier", kStageFlier, 10, 3, 2, 100, 30, 80, 24},
        StatCase{"stage 15 ground", kStageGround, 15, 1, 1, 100, 30, 105, 34},
        StatCase{"stage 15 flier", kStageFlier, 15, 1, 1, 100, 30, 105, 34},
        StatCase{"stage 15 boss", kStageBoss, 15, 1, 1, 100, 30, 105, 34},
        // From stage 16 the hero's damage and health decide, and the kinds differ.
        StatCase{"stage 20 ground", kStageGround, 20, 4, 8, 240, 50, 11 * 50, 240.0 / 12},
        StatCase{"stage 20 flier", kStageFlier, 20, 4, 8, 240, 50, 11 * 50, 240.0 / 8},
        StatCase{"stage 20 boss", kStageBoss, 20, 4, 8, 240, 50, 15 * 50, 240.0 / 5},
        // The attack divisor is held at 1: one touch costs the whole maximum health.
        StatCase{"stage 16 low levels", kStageGround, 16, 1, 1, 100, 30, 33 * 30, 100},
        StatCase{"stage 16 fractional", kStageGround, 16, 3, 2, 130, 31.5, (1 + 32.0 / 3) * 31.5, 130},
        // A damaged save's attack level 0 counts as level 1: finite health.
        StatCase{"attack level 0", kStageGround, 20, 0, 8, 240, 50, 41 * 50, 240.0 / 12},
        StatCase{"negative attack level", kStageBoss, 30, -2, 20, 300, 40, 65 * 40, 300.0 / 25}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "stage 1
        // ground" becomes "stage_1_ground".
        std::string n = info.param.what;
        // The cast to unsigned char in this loop matters because isalnum is undefined for a
        // negative char.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(StageStats, NeverInfiniteWhateverTheLevels) {
    // Covers a negative level, zero, a fraction below one and a value close enough to zero to make
    // a plain division enormous.
    for (double a : {-5.0, 0.0, 0.5, 1.0, 1e-9}) {
        const StageStats s = stage_stats(kStageGround, 200, a, 1, 100, 30);
        EXPECT_TRUE(std::isfinite(s.health)) << a;
        EXPECT_TRUE(std::isfinite(s.attack)) << a;
    }
}

// The fill is a percentage held to 0..100: 30 of 120 gives 25, health below zero gives an empty
// bar, and 500 of 120 stays at 100 instead of about 417.
TEST(MonsterRecord, HealthBarFill) {
    obj_enemy_parent m;
    m.enemy_health_total = 120;
    m.enemy_health = 30;
    EXPECT_DOUBLE_EQ(m.health_percent(), 25);
    m.enemy_health = -5;
    EXPECT_DOUBLE_EQ(m.health_percent(), 0);
    m.enemy_health = 500;
    EXPECT_DOUBLE_EQ(m.health_percent(), 100);
}

// Overlapping boxes have no gap. Boxes apart on one axis give that distance (30 - 10 = 20), and
// boxes apart on both give the straight line between corners: 3 across and 4 down make 5.
TEST(BoxGap, GapsBetweenBoxes) {
    EXPECT_DOUBLE_EQ(box_gap({0, 0, 10, 10}, {5, 5, 20, 20}), 0);
    EXPECT_DOUBLE_EQ(box_gap({0, 0, 10, 10}, {30, 0, 40, 10}), 20);
    EXPECT_DOUBLE_EQ(box_gap({0, 0, 10, 10}, {13, 14, 20, 20}), 5);
}

// ---------------------------------------------------------------- in the room

class GroundMonsterTest : public StageTest {
protected:
    void SetUp() override {
        // The override replaces the base's set-up, so the base has to be called by hand, before
        // anything uses the room.
        StageTest::SetUp();
        start();
        hold_spawns();
        sturdy_hero();
    }
    // Potions are left out on purpose: they can fall in addition to the one egg, catnip or gold,
    // so counting them would break the checks for exactly one.
    int drops_of_one_kind() { return room().count<obj_gold>() + room().count<obj_egg>() + room().count<obj_catnip>(); }
};

TEST_F(GroundMonsterTest, CreationTakesTheStatRuleAndTheStartValues) {
    // The stage and levels must be set before the monster is placed, since its stats are worked
    // out at creation. With these values the health factor is 1 + 2 * 20 / 4 = 11 and the attack
    // divisor is 12.
    global.stage_number = 20;
    global.stickman_attack_level = 4;
    global.stickman_health_level = 8;
    ground_monster& m = place_ground(3, 100, 455);
    EXPECT_DOUBLE_EQ(m.enemy_health_total, 11 * hero().player_total_damage);
    EXPECT_DOUBLE_EQ(m.enemy_health, m.enemy_health_total);
    EXPECT_DOUBLE_EQ(m.enemy_attack, global.stickman_health_total / 12);
    EXPECT_DOUBLE_EQ(m.hspeed, -3);
    EXPECT_DOUBLE_EQ(m.vspeed, -3);
    EXPECT_DOUBLE_EQ(m.gravity, 0.4);
    EXPECT_DOUBLE_EQ(m.sw, m.sprite_width());
    EXPECT_DOUBLE_EQ(m.sprite_width_center, m.sw / 2);
    EXPECT_DOUBLE_EQ(m.sprite_height_center, m.sh / 2);
    EXPECT_TRUE(m.sprite_index == m.idle_image);
}

TEST_F(GroundMonsterTest, SevenKindsLookDifferentAndOnlyKindOneWalksLeftByRecord) {
    std::set<const Sprite*> sprites;
    for (int n = 1; n <= 7; ++n) {
        ground_monster& m = place_ground(n, 300, 455);
        ASSERT_NE(m.idle_image, nullptr) << n;
        ASSERT_NE(m.idle_mirror, nullptr) << n;
        ASSERT_NE(m.hit_image, nullptr) << n;
        ASSERT_NE(m.hit_mirror, nullptr) << n;
        // The set holds sprite pointers, so a picture shared between two kinds, or between two
        // poses of one kind, would leave it short of 7 * 4 = 28.
        sprites.insert({m.idle_image, m.idle_mirror, m.hit_image, m.hit_mirror});
        // A move_direction of 1 means left and 0 means right. This is the walking direction, not
        // the launch speed: kind 3 has 0 here yet is created with hspeed -3.
        EXPECT_DOUBLE_EQ(m.move_direction, n == 1 ? 1 : 0) << n;
        EXPECT_EQ(m.skill_rearm_frames, n == 4 ? 80 : 50) << n;
        EXPECT_EQ(m.damage_drifts, n == 4) << n;
    }
    EXPECT_EQ(sprites.size(), 28u);
}

TEST_F(GroundMonsterTest, CaptureRaisesTheFarmCountAtOnce) {
    global.catch_point = 150;  // every death is a capture
    for (int n = 1; n <= 7; ++n) {
        // farm_count is a pointer to a member of the global record, so each kind names the counter
        // it raises. Kinds run from 1 while the table runs from 0, hence n - 1.
        const double before = global.*(kGroundKinds[static_cast<std::size_t>(n - 1)].farm_count);
        const double gets = control().result_monster_get;
        const double gone = control().monster_number_temp;
        // Read before the monster is placed, so the check below says that placing and capturing
        // together leave this count where it was.
        const double present = control().monster_number;
        ground_monster& m = place_ground(n, 200, 455);
        // Setting the health does not remove the monster by itself; the next frame's step finds it
        // spent and settles the death.
        m.enemy_health = 0;
        frames(1);
        EXPECT_DOUBLE_EQ(global.*(kGroundKinds[static_cast<std::size_t>(n - 1)].farm_count), before + 1) << n;
        EXPECT_DOUBLE_EQ(control().result_monster_get, gets + 1) << n;
        EXPECT_DOUBLE_EQ(control().monster_number_temp, gone + 1) << n;
        EXPECT_DOUBLE_EQ(control().monster_number, present) << n;
        EXPECT_EQ(room().count<ground_monster>(), 0) << n;
    }
    // A capture and a kill exclude each other: seven captures leave the kill tally at zero.
    EXPECT_DOUBLE_EQ(control().result_monster_kill, 0);
    // Only the pending tallies wait for the room's end; the record has nothing yet.
    EXPECT_DOUBLE_EQ(global.monster_get, 0);
}

TEST_F(GroundMonsterTest, CaptureMessageFollowsTheLanguage) {
    EXPECT_EQ(ground_capture_message(1, "en"), kGroundCaptureEn);
    EXPECT_EQ(ground_capture_message(1, "ko"), "*옐로우 슬라임 획득!*#옐로우 슬라임에 골드 생산력이#증가합니다.");
    // Kind 7 tells the same story as kind 6.
    EXPECT_EQ(ground_capture_message(7, "ko"), ground_capture_message(6, "ko"));
    // The message is chosen when the monster is created, so the language has to be set before
    // place_ground.
    global.language = "ko";
    EXPECT_EQ(place_ground(2, 200, 455).str, ground_capture_message(2, "ko"));
}

TEST_F(GroundMonsterTest, KillCountsAndExplodesAtTheCentre) {
    global.catch_point = -1;  // never a capture
    const double farm = global.farm_monster01;
    ground_monster& m = place_ground(1, 200, 455);
    // Health below zero counts as dead just like exactly zero, as a strong hit rarely lands on
    // zero.
    m.enemy_health = -3;
    frames(1);
    EXPECT_DOUBLE_EQ(control().result_monster_kill, 1);
    EXPECT_DOUBLE_EQ(control().result_monster_get, 0);
    EXPECT_DOUBLE_EQ(control().monster_number_temp, 1);
    // A kill leaves the farm alone; a capture is what raises this counter.
    EXPECT_DOUBLE_EQ(global.farm_monster01, farm);
    ASSERT_EQ(room().count<obj_explo>(), 1);
}

TEST_F(GroundMonsterTest, EveryDeathDropsExactlyOneOfEggCatnipGold) {
    global.catch_point = -1;
    hero().x = 1100;  // far from the drops, so none is collected at once
    for (int i = 0; i < 40; ++i) {
        // Clears the previous round's drops so that the count below belongs to this round's
        // monster alone.
        room().destroy_all<bouncing_drop>();
        frames(1);
        // Cycles through the kinds 1 to 7, so i = 7 is kind 1 again and forty rounds meet each
        // kind at least five times.
        ground_monster& m = place_ground(1 + i % 7, 120, 455);
        m.enemy_health = 0;
        frames(1);
        EXPECT_EQ(drops_of_one_kind(), 1) << i;
        EXPECT_LE(room().count<obj_health_potion>(), 1) << i;
        EXPECT_LE(room().count<obj_mana_potion>(), 1) << i;
    }
}

TEST_F(GroundMonsterTest, ClearedRunKillsEveryMonsterWithCountsAndDrops) {
    global.catch_point = -1;
    hero().x = 1100;
    place_ground(1, 100, 455);
    place_ground(2, 300, 455);
    // Both monsters still have their health; the cleared flag alone makes them die, and by the
    // ordinary route with tally and drop.
    global.game_clear = 1;
    frames(1);
    EXPECT_EQ(room().count<ground_monster>(), 0);
    EXPECT_DOUBLE_EQ(control().result_monster_kill, 2);
    EXPECT_EQ(drops_of_one_kind(), 2);
}

TEST_F(GroundMonsterTest, FarAwayMonsterVanishesCountedButWithoutDrop) {
    ground_monster& m = place_ground(1, 200, 455);
    // Far outside the room on the left. The monster is counted as gone, so the wave can still move
    // on, but neither as killed nor as captured.
    m.x = -900;
    m.hspeed = 0;
    frames(1);
    EXPECT_EQ(room().count<ground_monster>(), 0);
    EXPECT_DOUBLE_EQ(control().monster_number_temp, 1);
    EXPECT_DOUBLE_EQ(control().monster_number, 1);
    EXPECT_DOUBLE_EQ(control().result_monster_kill, 0);
    EXPECT_DOUBLE_EQ(control().result_monster_get, 0);
    EXPECT_EQ(drops_of_one_kind(), 0);
}

// The counterpart of the removal test: monsters placed at 0 and 1280, the two sides of the room,
// must survive their first step.
TEST_F(GroundMonsterTest, SpawnPointsAreNearTheAnchor) {
    place_ground(1, 0, 455);
    place_ground(1, 1280, 455);
    frames(1);
    EXPECT_EQ(room().count<ground_monster>(), 2);
}

TEST_F(GroundMonsterTest, TurnsAtTheRoomEdgesWithTheStageSpeed) {
    struct Case {
        double stage;
        int top;
    };
    // The top speed rises after stages 5, 12 and 20, and the pairs sit on both sides of each
    // border: 5 and 6, 12 and 13, 20 and 21. Stage 90 shows that it stops at 6.
    for (const Case c : {Case{5, 3}, Case{6, 4}, Case{12, 4}, Case{13, 5}, Case{20, 5}, Case{21, 6}, Case{90, 6}}) {
        global.stage_number = c.stage;
        std::set<int> seen;
        // The speed is drawn at random, so many draws are needed to see each value. Sixty draws
        // from at most five speeds make a missing one very unlikely if they are evenly drawn.
        for (int i = 0; i < 60; ++i) {
            ground_monster& m = place_ground(1, 1279, 300);
            // Starts disarmed, so the 1 expected below shows that the edge armed it again.
            m.attack_bolean = 0;
            m.gravity = 0;
            m.vspeed = 0;
            // The step is called directly instead of running a frame, so no movement or collision
            // comes between the rule and the checks. Several tests below do the same.
            monster_step(m, 1, m.str);
            EXPECT_DOUBLE_EQ(m.move_direction, 1);
            EXPECT_DOUBLE_EQ(m.attack_bolean, 1);
            // Leftward speed is negative, so the sign is turned to collect plain sizes.
            seen.insert(static_cast<int>(-m.hspeed));
            m.destroy();
        }
        EXPECT_EQ(*seen.begin(), 2) << c.stage;
        EXPECT_EQ(*seen.rbegin(), c.top) << c.stage;
        // Whole speeds from 2 to the top make top - 1 values: a top of 4 must show 2, 3 and 4.
        // Together with the two ends this proves that none in between is missing.
        EXPECT_EQ(static_cast<int>(seen.size()), c.top - 1) << c.stage;
    }
}

TEST_F(GroundMonsterTest, CrawlsWhileTheWorldScrollsAgainstIt) {
    auto* screen = room().first<obj_screen>();
    ASSERT_NE(screen, nullptr);
    ground_monster& m = place_ground(1, 600, 300);
    m.move_direction = 1;
    m.hspeed = -4;
    // With move_bolean at 1 a monster heading left drops from 4 to 1; with 0 the one heading right
    // does. The expected sign follows move_direction, not the old speed.
    screen->move_bolean = 1;
    monster_step(m, 1, m.str);
    EXPECT_DOUBLE_EQ(m.hspeed, -1);
    m.move_direction = 0;
    screen->move_bolean = 0;
    monster_step(m, 1, m.str);
    EXPECT_DOUBLE_EQ(m.hspeed, 1);
    // A thrown monster keeps its speed until an edge arms it again.
    m.attack_bolean = 0;
    m.hspeed = 12;
    monster_step(m, 1, m.str);
    EXPECT_DOUBLE_EQ(m.hspeed, 12);
}

TEST_F(GroundMonsterTest, LungesAtTheHerosBackOnlyFromStageEleven) {
    // Stage 10 and 11 lie on either side of the border, with the same placement, so the stage is
    // the only difference between the passes.
    for (double stage : {10.0, 11.0}) {
        global.stage_number = stage;
        hero().x = 640;
        hero().stickman_direction = 1;  // facing right, his back to the left
        ground_monster& m = place_ground(1, 0, 0);
        // Puts the monster's right edge 40 pixels left of the hero's box, and the next line
        // centres it on his y, so it is close behind him without touching.
        m.x = hero().bbox().left - m.sw - 40;
        m.y = hero().y - m.sh / 2;
        m.hspeed = 3;  // walking right, the way he faces
        m.move_direction = 0;
        monster_step(m, 1, m.str);
        if (stage == 10) {
            EXPECT_DOUBLE_EQ(m.attack_bolean, 1);
            EXPECT_DOUBLE_EQ(m.hspeed, 3);
        } else {
            // A lunge spends attack_bolean, which keeps the walking rules from overwriting the
            // lunge speed in later steps.
            EXPECT_DOUBLE_EQ(m.attack_bolean, 0);
            // The speed is put together from its two components, so the bounds allow a little
            // rounding.
            EXPECT_GE(m.speed(), 11 - 1e-9);
            EXPECT_LE(m.speed(), 12 + 1e-9);
            EXPECT_GT(m.hspeed, 0);
        }
        m.destroy();
    }
}

TEST_F(GroundMonsterTest, TouchFlagsReturnAtAHundredPixels) {
    ground_monster& m = place_ground(1, 0, 0);
    m.damage_bolean = 0;
    m.collision_bolean = 0;
    // Leaves a gap of 99 pixels, one short of the distance that restores the flags. Moving 2
    // further left makes it 101, which does.
    m.x = hero().bbox().left - m.sw - 99;
    m.y = hero().y;
    m.hspeed = 0;
    monster_step(m, 1, m.str);
    EXPECT_DOUBLE_EQ(m.damage_bolean, 0);
    m.x -= 2;
    monster_step(m, 1, m.str);
    EXPECT_DOUBLE_EQ(m.damage_bolean, 1);
    EXPECT_DOUBLE_EQ(m.collision_bolean, 1);
}

TEST_F(GroundMonsterTest, HitAnimationEndsInTheWalk) {
    ground_monster& m = place_ground(1, 400, 300);
    m.gravity = 0;
    m.show_animation(m.hit_image, 0.2);
    m.hspeed = -2;
    // Jumps to the last frame of the hit animation, the point at which the step may return to
    // walking.
    m.image_index = m.image_number() - 1;
    monster_step(m, 1, m.str);
    EXPECT_TRUE(m.sprite_index == m.idle_image);
    EXPECT_DOUBLE_EQ(m.image_speed, 0.2);
    // Walking right shows the mirror.
    m.hspeed = 3;
    monster_step(m, 1, m.str);
    EXPECT_TRUE(m.sprite_index == m.idle_mirror);
}

// A flash marker with a body, so it can be touched.
class test_flash : public obj_hit_flash {
    ZEMBO_KIND(test_flash, obj_hit_flash)
public:
    void create() override { set_sprite("spr_block"); }
};

TEST_F(GroundMonsterTest, FlashShowsTheHitAndTheGroundMakesItHop) {
    // A flash shows the hit facing the motion with a flare, and changes nothing else.
    struct Case {
        double hspeed;
        bool hit_left, hit_right;
    };
    // The cases cover both directions and rest. At rest neither hit sprite nor flare is expected,
    // because the hit has no motion to face.
    for (const Case c : {Case{-2, true, false}, Case{2, false, true}, Case{0, false, false}}) {
        SCOPED_TRACE(c.hspeed);
        room().destroy_all<ground_monster>();
        room().destroy_all<test_flash>();
        frames(1);
        ground_monster& m = place_ground(1, 400, 200);
        m.gravity = 0;
        m.vspeed = 0;
        m.hspeed = c.hspeed;
        m.attack_bolean = 0;  // thrown: the walking rules leave its speed alone
        m.enemy_health = 50;
        // Placed where this frame's movement will take the monster, plus a few pixels: at hspeed
        // -2 that is m.x + 2. The two then overlap when collisions are tested.
        room().create<test_flash>(m.x + m.hspeed + 4, m.y + 4);
        // Emptied just before the frame, so anything counted afterwards was made by this touch.
        runtime().particles().effect_clear();
        frames(1);
        EXPECT_EQ(m.sprite_index == m.hit_image, c.hit_left);
        EXPECT_EQ(m.sprite_index == m.hit_mirror, c.hit_right);
        EXPECT_EQ(runtime().particles().effects().count() > 0, c.hit_left || c.hit_right);
        EXPECT_DOUBLE_EQ(m.enemy_health, 50);
        EXPECT_EQ(room().count<obj_damage_text>(), 0);
    }
    // Touching the ground block it hops: a fresh upward speed of 6 or 7 every touch.
    room().destroy_all<test_flash>();
    std::set<double> hops;
    for (int i = 0; i < 30; ++i) {
        room().destroy_all<ground_monster>();
        frames(1);
        ground_monster& m = place_ground(2, 400, kGroundTop - 20);
        // The bottom edge ends 2 pixels below the ground's top, so the contact is certain on the
        // next frame.
        m.y = kGroundTop - m.sh + 2;  // standing a little into the ground
        m.vspeed = 0;
        frames(1);
        hops.insert(m.vspeed);
    }
    // Both values must turn up in the thirty touches, and exactly. A hop that added to the old
    // speed, or was followed by gravity in the same frame, would give other numbers.
    EXPECT_EQ(hops, (std::set<double>{-7, -6}));
}

TEST_F(GroundMonsterTest, KilledMonsterExplodesAtItsCentreAndDropsAboveIt) {
    global.catch_point = -1;
    hero().x = 1100;
    ground_monster& m = place_ground(3, 200, 300);
    m.gravity = 0;
    m.vspeed = 0;
    m.hspeed = 0;
    m.enemy_health = 0;
    // Copied before the frame because the monster dies in it; m must not be read afterwards.
    const double x = m.x, y = m.y, sw = m.sw, sh = m.sh, cx = m.sprite_width_center;
    frames(1);
    ASSERT_EQ(room().count<obj_explo>(), 1);
    // Uses the creation point, which stays put even if the object has moved since. The drop below
    // is checked the same way.
    EXPECT_DOUBLE_EQ(room().first<obj_explo>()->xstart, x + sw / 2);
    EXPECT_DOUBLE_EQ(room().first<obj_explo>()->ystart, y + sh / 2);
    // The one drop of egg, catnip or gold is made at x + half the width, 20 above.
    const bouncing_drop* d = nullptr;
    room().each<bouncing_drop>([&](const bouncing_drop& b) {
        // Other kinds of bouncing drop are passed over, since a potion may lie beside the one
        // being looked for.
        if (b.is<obj_gold>() || b.is<obj_egg>() || b.is<obj_catnip>()) d = &b;
    });
    ASSERT_NE(d, nullptr);
    EXPECT_DOUBLE_EQ(d->xstart, x + cx);
    EXPECT_DOUBLE_EQ(d->ystart, y - 20);
}

// ---------------------------------------------------------------- contact rules

class ContactTest : public GroundMonsterTest {
protected:
    // A monster on the hero's left (`left` true) or right, overlapping him.
    ground_monster& beside(bool left) {
        ground_monster& m = place_ground(1, 0, 0);
        const Box h = hero().bbox();
        // The contact rules compare the x of monster and hero, so the left case keeps m.x below
        // his while its right edge reaches 5 past it, and the right case starts just 1 beyond.
        m.x = left ? hero().x - m.sw + 5 : hero().x + 1;
        m.y = (h.top + h.bottom) / 2 - m.sh / 2;
        // Replaces the attack from the stat rule with a round number, so the expected losses can
        // be read as multiples of 7.
        m.enemy_attack = 7;
        return m;
    }
};

TEST_F(ContactTest, HitFromBehindHurtsAndResetsTheCombo) {
    hero().stickman_direction = 1;  // faces right: a monster on his left is behind him
    hero().item07_defence = -1;     // never parried
    // Stands for damage built up by a combo. It differs from the base value, so the check below
    // can tell that the hit reset it.
    hero().player_damage = hero().player_total_damage * 1.5;
    global.combo = 23;
    const double health = hero().player_health;
    ground_monster& m = beside(true);
    collision_mon_player(m);
    EXPECT_DOUBLE_EQ(hero().player_health, health - 7);
    EXPECT_DOUBLE_EQ(global.combo, 0);
    EXPECT_DOUBLE_EQ(hero().player_damage, hero().player_total_damage);
    EXPECT_DOUBLE_EQ(m.hspeed, -12);  // thrown away, to the left
    EXPECT_GE(m.vspeed, -15);
    EXPECT_LE(m.vspeed, -5);
    EXPECT_DOUBLE_EQ(m.damage_bolean, 0);
    EXPECT_DOUBLE_EQ(m.attack_bolean, 0);
    // Spent: a second touch does nothing.
    collision_mon_player(m);
    EXPECT_DOUBLE_EQ(hero().player_health, health - 7);
}

TEST_F(ContactTest, ParriedHitCostsNothing) {
    hero().stickman_direction = 0;  // faces left: a monster on his right is behind him
    hero().item07_defence = 100;    // every roll is parried
    global.combo = 12;
    const double health = hero().player_health;
    ground_monster& m = beside(false);
    collision_mon_player(m);
    EXPECT_DOUBLE_EQ(hero().player_health, health);
    EXPECT_DOUBLE_EQ(global.combo, 12);
    // Parrying saves the hero's health and combo but still throws the monster, here to the right
    // because it stands on his right.
    EXPECT_DOUBLE_EQ(m.hspeed, 12);
}

TEST_F(ContactTest, WindUpProtectsTheHeroButStillThrowsTheMonster) {
    hero().stickman_direction = 1;
    hero().item07_defence = -1;
    // While skill_bolean is set the hit from behind costs neither health nor combo, although the
    // parry has been ruled out above.
    hero().skill_bolean = 1;
    global.combo = 5;
    const double health = hero().player_health;
    ground_monster& m = beside(true);
    collision_mon_player(m);
    EXPECT_DOUBLE_EQ(hero().player_health, health);
    EXPECT_DOUBLE_EQ(global.combo, 5);
    EXPECT_DOUBLE_EQ(m.hspeed, -12);
}

TEST_F(ContactTest, FaceOnPushesTheMonsterAndShowsItsHit) {
    hero().stickman_direction = 1;
    const double health = hero().player_health;
    ground_monster& m = beside(false);
    const double vspeed = m.vspeed;
    collision_mon_player(m);
    EXPECT_DOUBLE_EQ(hero().player_health, health);
    EXPECT_DOUBLE_EQ(m.hspeed, 12);
    // The push is only sideways; a hit from behind also gives the monster a new upward speed.
    EXPECT_DOUBLE_EQ(m.vspeed, vspeed);
    // The monster flies right but shows the unmirrored hit, so here the sprite follows the side it
    // was struck from and not its motion, unlike after a flash.
    EXPECT_TRUE(m.sprite_index == m.hit_image);
    EXPECT_DOUBLE_EQ(m.image_speed, 0.2);
    EXPECT_EQ(audio().played().back(), "sound_default_attack_impact");
}

TEST_F(ContactTest, EqualXOnlyClearsTheFlags) {
    ground_monster& m = beside(true);
    // With equal x the monster is on neither side, so no hurt and no push applies, yet the touch
    // still uses up both flags.
    m.x = hero().x;
    m.hspeed = -3;
    const double health = hero().player_health;
    collision_mon_player(m);
    EXPECT_DOUBLE_EQ(m.damage_bolean, 0);
    EXPECT_DOUBLE_EQ(m.attack_bolean, 0);
    EXPECT_DOUBLE_EQ(m.hspeed, -3);
    EXPECT_DOUBLE_EQ(hero().player_health, health);
}

TEST_F(ContactTest, BossCostsTwiceFromBehindOnceFaceOnAndKeepsTheCombo) {
    hero().stickman_direction = 1;
    global.combo = 9;
    obj_enemy_parent& behind = beside(true);
    // Marks a ground monster as a boss so the boss rule can be tried without creating a real one;
    // the rule is called directly.
    behind.family = MonsterFamily::boss;
    const double health = hero().player_health;
    collision_boss_player(behind);
    // From behind the attack of 7 counts twice, 14. The face-on touch below adds 7 more, for 21 in
    // all.
    EXPECT_DOUBLE_EQ(hero().player_health, health - 14);
    // Unlike a ground monster, a boss stays armed after the touch.
    EXPECT_DOUBLE_EQ(behind.attack_bolean, 1);
    EXPECT_DOUBLE_EQ(behind.hspeed, -12);
    obj_enemy_parent& front = beside(false);
    collision_boss_player(front);
    EXPECT_DOUBLE_EQ(hero().player_health, health - 21);
    EXPECT_DOUBLE_EQ(front.hspeed, 14);
    EXPECT_DOUBLE_EQ(global.combo, 9);
}

TEST_F(ContactTest, FlierNeverHurts) {
    const double health = hero().player_health;
    for (double facing : {1.0, 0.0}) {
        hero().stickman_direction = facing;
        obj_enemy_parent& m = beside(true);
        collision_airmon_player(m);
        EXPECT_DOUBLE_EQ(hero().player_health, health);
        // The flier stands on the hero's left both times, but is thrown the way he faces: right
        // when he faces right, left when he faces left. The speed is random between 10 and 14.
        if (facing == 1) {
            EXPECT_GE(m.hspeed, 10);
            EXPECT_LE(m.hspeed, 14);
            EXPECT_TRUE(m.sprite_index == m.hit_image);
        } else {
            EXPECT_GE(m.hspeed, -14);
            EXPECT_LE(m.hspeed, -10);
            EXPECT_TRUE(m.sprite_index == m.hit_mirror);
        }
    }
}

TEST_F(ContactTest, TouchInTheRoomHurtsOnceUntilRearmed) {
    hero().stickman_direction = 1;
    hero().item07_defence = -1;
    hero().hspeed = 0;
    ground_monster& m = beside(true);
    m.enemy_attack = 3;
    m.hspeed = 0;
    const double health = hero().player_health;
    // Goes through the room's own collision pass, not a direct call, so it also shows that the
    // contact rule is connected to the touch.
    frames(1);
    EXPECT_DOUBLE_EQ(hero().player_health, health - 3);
    EXPECT_DOUBLE_EQ(m.damage_bolean, 0);
}

// ---------------------------------------------------------------- projectiles

TEST_F(GroundMonsterTest, ProjectileHitCostsHealthAndRearms) {
    ground_monster& m = place_ground(4, 400, 300);
    m.enemy_health = 100;
    m.hspeed = -2;
    m.projectile_hit(30);
    EXPECT_DOUBLE_EQ(m.enemy_health, 70);
    // A ground monster leaves skill_damage to the projectile, so a second hit counts too.
    EXPECT_DOUBLE_EQ(m.skill_damage, 1);
    m.projectile_hit(30);
    EXPECT_DOUBLE_EQ(m.enemy_health, 40);
    EXPECT_TRUE(m.sprite_index == m.hit_image);
    // Kind 4 waits 80 frames for its re-arming, where the others wait 50.
    EXPECT_EQ(m.get_alarm(obj_enemy_parent::kSkillRearmAlarm), 80);
    // Each hit that counts makes its own damage text, so two hits leave two.
    ASSERT_EQ(room().count<obj_damage_text>(), 2);
    obj_damage_text* t = room().first<obj_damage_text>();
    EXPECT_EQ(t->point.str(), "-30");
    EXPECT_DOUBLE_EQ(t->vspeed, -6);
    EXPECT_DOUBLE_EQ(t->hspeed, 3);  // kind 4 drifts right
    // Spent skill_damage ignores the next hit until alarm 1 re-arms it.
    m.skill_damage = 0;
    m.projectile_hit(30);
    EXPECT_DOUBLE_EQ(m.enemy_health, 40);
    // Runs the alarm's event directly rather than waiting out its 80 frames.
    m.alarm(obj_enemy_parent::kSkillRearmAlarm);
    EXPECT_DOUBLE_EQ(m.skill_damage, 1);
}

TEST_F(GroundMonsterTest, ProjectileHitAtRestKeepsTheSprite) {
    ground_monster& m = place_ground(2, 400, 300);
    m.hspeed = 0;
    m.enemy_health = 50;
    m.projectile_hit(12.5);
    // With no horizontal motion there is no side to face, so the hit sprite is not shown, though
    // the damage still counts.
    EXPECT_TRUE(m.sprite_index == m.idle_image);
    EXPECT_DOUBLE_EQ(m.enemy_health, 37.5);
    // Whole damage is shown without decimals ("-30" above), a fraction with two places.
    EXPECT_EQ(room().first<obj_damage_text>()->point.str(), "-12.50");
    EXPECT_DOUBLE_EQ(room().first<obj_damage_text>()->hspeed, 0);
    EXPECT_EQ(m.get_alarm(obj_enemy_parent::kSkillRearmAlarm), 50);
}

TEST_F(GroundMonsterTest, FliersAndBossesSpendSkillDamageThemselves) {
    ground_monster& m = place_ground(1, 400, 300);
    // Turns a ground monster into one that spends skill_damage on its first hit. The second is
    // then ignored, so the health is 50 - 10 = 40 and not 30.
    m.clears_skill_damage = true;
    m.enemy_health = 50;
    m.projectile_hit(10);
    m.projectile_hit(10);
    EXPECT_DOUBLE_EQ(m.enemy_health, 40);
}

}  // namespace
}  // namespace zembo::test
