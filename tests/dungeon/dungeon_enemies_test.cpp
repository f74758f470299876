// The dungeon enemies' shared model (stats by difficulty stage, deaths with their counts
// and drops, far removal) and the hoppers' and walker's rules: the defence roll, the
// combo reset only from behind, the walker's shove, the lunge, the boss call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "dungeon_enemy_fixture.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_counting.h"
#include "world/explosions.h"
#include "world/obj_dungeon_boss_parent.h"
#include "world/pickups.h"

namespace zembo::test {
namespace {

// ---------------------------------------------------------------- the stat rule

struct StatCase {
    const char* what;
    bool flower;
    // Health works out as 30 * (1 + 2 * stage / attack_level), and attack as 100 over a divisor of
    // base + 3 * health_level - stage, held at 1 or more. The base is 20, or 140 when stage equals
    // stage_number; a flower has 10 and 40. The golem grave row gives 30 * (1 + 120 / 4) = 30 * 31
    // and 20 + 90 - 60 = 50; coast HARD gives 20 + 3 - 80 = -57, which becomes 1.
    double stage, stage_number, attack_level, health_level;
    double health, attack;
};

TEST(DungeonEnemyStats, ByDifficultyAndAtThePlayersStage) {
    const StatCase cases[] = {
        {"forest EASY", false, 20, 1, 1, 1, 30 * 41, 100.0 / 3},
        {"forest EASY at the player's stage 20", false, 20, 20, 1, 1, 30 * 41, 100.0 / 123},
        {"coast HARD held at 1", false, 80, 1, 1, 1, 30 * 161, 100},
        {"golem grave HARD, strong hero", false, 60, 1, 4, 30, 30 * 31, 100.0 / 50},
        {"flower on the coast EASY held at 1", true, 40, 1, 1, 1, 30 * 81, 100},
        {"flower with high health level", true, 40, 1, 1, 20, 30 * 81, 100.0 / 30},
        {"flower at the player's stage", true, 40, 40, 1, 20, 30 * 81, 100.0 / 60},
        {"bonus run at stage 7", false, 7, 7, 2, 3, 30 * 8, 100.0 / 142},
        {"phase outside the table: stage 0", false, 0, 1, 1, 1, 30, 100.0 / 23},
    };
    for (const StatCase& c : cases) {
        SCOPED_TRACE(c.what);
        const DungeonStats s = dungeon_enemy_stats(c.flower ? kDungeonFlowerBase : kDungeonEnemyBase, c.stage,
                                                   c.stage_number, c.attack_level, c.health_level, 100, 30);
        EXPECT_DOUBLE_EQ(s.health, c.health);
        EXPECT_DOUBLE_EQ(s.attack, c.attack);
        // random_attack is the divisor of the attack. Below 1 it would push a touch past the 100
        // health passed in, and a negative one would turn the damage into healing.
        EXPECT_GE(s.random_attack, 1);
    }
    // A damaged save's attack level 0 must not make health infinite.
    EXPECT_TRUE(std::isfinite(dungeon_enemy_stats(kDungeonEnemyBase, 20, 1, 0, 1, 100, 30).health));
}

TEST_F(DungeonEnemyTest, EveryKindTakesItsStageFromTheDungeonPhase) {
    struct PhaseStage {
        double phase, stage;
    };
    // 7 equals the stage of just one row, the bonus phase 100, so that row alone takes the larger
    // base. Phase 9 has no stage of its own and falls to 0.
    global.stage_number = 7;
    const PhaseStage phases[] = {{0, 20}, {1, 40}, {2, 30}, {3, 60}, {4, 40}, {5, 80}, {100, 7}, {9, 0}};
    for (const KindName& k : kAllKinds) {
        const bool flower = k.kind == DungeonEnemy::flower;
        for (const PhaseStage& p : phases) {
            SCOPED_TRACE(testing::Message() << k.name << " in phase " << p.phase);
            global.dungeon_phase = p.phase;
            const dungeon_enemy& m = make_any(k.kind, 300, 300);
            EXPECT_EQ(m.stage, p.stage);
            // Health level 20, attack level 1: divisor B + 60 - stage, or B2 at the player's stage.
            const double b = p.stage == 7 ? (flower ? 40 : 140) : (flower ? 10 : 20);
            // In phase 5 a hopper has 20 + 60 - 80 = 0 and a flower 10 + 60 - 80 = -10, both held
            // at 1. In the bonus phase a hopper has 140 + 60 - 7 = 193.
            const double divisor = std::max(1.0, b + 60 - p.stage);
            EXPECT_DOUBLE_EQ(m.random_attack, divisor);
            EXPECT_DOUBLE_EQ(m.enemy_health_total, 30 * (1 + 2 * p.stage));
            EXPECT_DOUBLE_EQ(m.enemy_health, m.enemy_health_total);
            EXPECT_DOUBLE_EQ(m.enemy_attack, 100 / divisor);
        }
    }
}

TEST_F(DungeonEnemyTest, HoppersAndWalkerStartHoppingLeftward) {
    for (DungeonEnemy k : {DungeonEnemy::hopper, DungeonEnemy::hopper2, DungeonEnemy::walker}) {
        const dungeon_enemy& m = make_any(k, 300, 300);
        EXPECT_EQ(m.hspeed, -3);
        EXPECT_EQ(m.vspeed, -3);
        EXPECT_EQ(m.gravity, 0.4);
        // Direction 1 means leftward and has to agree with the negative hspeed; the scroll rules
        // below use 0 for rightward.
        EXPECT_EQ(m.move_direction, 1);
        EXPECT_TRUE(m.sprite_index == m.idle_image);
    }
}

// ---------------------------------------------------------------- the touch

// A hopper touching the hero from behind, `n` times, each on a fresh touch; the number of
// touches he parried.
int parried_of(obj_stickman& hero, obj_dungeon_enemy01& m, int n) {
    int parried = 0;
    for (int i = 0; i < n; ++i) {
        // A touch spends this flag, so without re-arming it the later passes would do nothing and
        // be counted as parries. Health is refilled for the same reason: one landed hit would
        // otherwise hide every parry after it.
        m.damage_bolean = 1;
        hero.player_health = 100;
        m.touch_hero(hero);
        if (hero.player_health == 100) ++parried;
    }
    return parried;
}

TEST_F(DungeonEnemyTest, DefenceRollParriesWhenTheDrawIsAtMostTheDefence) {
    hero().stickman_direction = 0;
    auto& m = make<obj_dungeon_enemy01>(DungeonEnemy::hopper, hero().x + 20, hero().y);
    // 0 still parries the draw 0 (1 in 101); 9 parries ten draws of 101; 100 parries all.
    struct Row {
        double defence;
        int low, high;
    };
    // This is 200 times the 101 possible draws, so defence 0 expects 200 parries and defence 9
    // expects 2000. The limits allow about three standard deviations (14 and 42) each way, while
    // defence 100 must parry every touch.
    constexpr int kTouches = 20200;
    for (const Row& r : {Row{0, 155, 245}, Row{9, 1870, 2130}, Row{100, kTouches, kTouches}}) {
        SCOPED_TRACE(r.defence);
        hero().item07_defence = r.defence;
        const int p = parried_of(hero(), m, kTouches);
        EXPECT_GE(p, r.low);
        EXPECT_LE(p, r.high);
    }
}

TEST_F(DungeonEnemyTest, DefenceRollBoundaryDrawByDraw) {
    // Face-on the roll is the touch's only draw: replayed, it tells each outcome.
    hero().stickman_direction = 1;
    auto& m = make<obj_dungeon_enemy01>(DungeonEnemy::hopper, hero().x + 20, hero().y);
    for (double defence : {0.0, 9.0, 50.0}) {
        SCOPED_TRACE(defence);
        hero().item07_defence = defence;
        int wrong = 0, at_boundary = 0;
        for (int seed = 1; seed <= 3000; ++seed) {
            rng().set_seed(static_cast<std::uint64_t>(seed));
            // The copy starts from the same state as the room's generator, so its first draw
            // foretells the one touch_hero is about to make without using it up. The copy has to
            // be taken after seeding and before the touch.
            Random replay = rng();
            const long long draw = replay.irandom(100);
            m.damage_bolean = 1;
            hero().player_health = 100;
            m.touch_hero(hero());
            const bool parried = hero().player_health == 100;
            wrong += parried != (static_cast<double>(draw) <= defence);
            // Draws equal to the defence are where "at most" and "less than" part ways. About 3000
            // / 101, or 30, are expected for each defence; with none, the zero in wrong would not
            // prove the boundary.
            at_boundary += static_cast<double>(draw) == defence;
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(at_boundary, 0) << "the draws reach the boundary";
    }
}

struct TouchCase {
    const char* what;
    double hero_faces;  // 1 right
    double enemy_dx;    // enemy x - hero x
    double skill_bolean;
    // combo_reset stands for two effects, the combo going to 0 and player_damage falling back to
    // player_total_damage. A wind-up spares the hero both the hurt and the reset, yet the sound
    // and the enemy's rebound still happen.
    bool hurt, combo_reset, sound;
    // The enemy is thrown back at 12 on its own side, away from the hero. At the same x there is
    // no side to choose, so it keeps its starting -3.
    double enemy_hspeed;
};

TEST_F(DungeonEnemyTest, HopperTouchBySideAndWindUp) {
    const TouchCase cases[] = {
        {"from behind, hero faces left", 0, 30, 0, true, true, true, 12},
        {"from behind, hero faces right", 1, -30, 0, true, true, true, -12},
        {"face-on, hero faces right", 1, 30, 0, true, false, true, 12},
        {"face-on, hero faces left", 0, -30, 0, true, false, true, -12},
        {"from behind during a wind-up", 0, 30, 1, false, false, true, 12},
        {"face-on during a wind-up", 1, 30, 1, false, false, true, 12},
        {"at the same x", 1, 0, 0, false, false, false, -3},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.what);
        hero().stickman_direction = c.hero_faces;
        hero().skill_bolean = c.skill_bolean;
        // Zero would not do here, since it still parries a draw of 0; -1 lies below every draw.
        hero().item07_defence = -1;  // every draw lands
        hero().player_health = 100;
        hero().player_total_damage = 30;
        hero().player_damage = 45;
        global.combo = 12;
        // Played sounds pile up over the cases, so each case checks the increase and not the
        // total.
        const int before = sounds("sound_default_attack_impact");
        auto& m = make<obj_dungeon_enemy01>(DungeonEnemy::hopper, hero().x + c.enemy_dx, hero().y);
        m.touch_hero(hero());
        // Both flags are spent in every case, even at the same x where nothing else happens.
        EXPECT_EQ(m.damage_bolean, 0);
        EXPECT_EQ(m.attack_bolean, 0);
        EXPECT_EQ(m.hspeed, c.enemy_hspeed);
        EXPECT_DOUBLE_EQ(hero().player_health, c.hurt ? 100 - m.enemy_attack : 100);
        EXPECT_EQ(global.combo, c.combo_reset ? 0 : 12);
        EXPECT_EQ(hero().player_damage, c.combo_reset ? 30 : 45);
        EXPECT_EQ(sounds("sound_default_attack_impact") - before, c.sound ? 1 : 0);
        // A spent touch does nothing until re-armed.
        m.touch_hero(hero());
        EXPECT_DOUBLE_EQ(hero().player_health, c.hurt ? 100 - m.enemy_attack : 100);
    }
}

TEST_F(DungeonEnemyTest, HitLabelShowsTheAttackAndParryShowsDefence) {
    hero().stickman_direction = 0;
    auto& m = make<obj_dungeon_enemy02>(DungeonEnemy::hopper2, hero().x + 20, hero().y);
    hero().item07_defence = -1;
    m.touch_hero(hero());
    hero().item07_defence = 100;
    m.damage_bolean = 1;
    m.touch_hero(hero());
    std::vector<std::string> texts;
    room().each<obj_ui_label>([&](obj_ui_label& l) {
        // The hero owns a combo label of the same type; left in, it would add a text that belongs
        // to neither touch.
        if (&l != hero().ui_combo.get()) texts.push_back(l.uiTextValue);
    });
    EXPECT_EQ(texts, (std::vector<std::string>{"-" + num_text(m.enemy_attack), "DEFENCE!"}));
}

TEST_F(DungeonEnemyTest, WalkerShovesTheHeroFromBehindEvenWhenParried) {
    struct Shove {
        const char* what;
        // The shove goes the way he faces, away from the walker at his back: facing left with the
        // walker 30 px to his right, he gets -10. Unlike the hurt, it depends on neither the
        // defence roll nor a wind-up.
        double hero_faces, enemy_dx, skill_bolean, hero_hspeed;
    };
    const Shove cases[] = {
        {"hero faces left, left of it", 0, 30, 0, -10},
        {"hero faces right, right of it", 1, -30, 0, 10},
        {"during a wind-up", 0, 30, 1, -10},
        {"face-on: no shove", 1, 30, 0, 0},
    };
    hero().item07_defence = 100;  // every draw parries
    for (const Shove& c : cases) {
        SCOPED_TRACE(c.what);
        hero().stickman_direction = c.hero_faces;
        hero().skill_bolean = c.skill_bolean;
        // Cleared for each case, or the face-on row would still read the -10 left by the row
        // before it.
        hero().hspeed = 0;
        hero().player_health = 100;
        auto& w = make<obj_dungeon_enemy03>(DungeonEnemy::walker, hero().x + c.enemy_dx, hero().y);
        w.touch_hero(hero());
        EXPECT_EQ(hero().hspeed, c.hero_hspeed);
        EXPECT_EQ(hero().player_health, 100);
    }
    // A hopper never shoves.
    hero().stickman_direction = 0;
    hero().hspeed = 0;
    make<obj_dungeon_enemy01>(DungeonEnemy::hopper, hero().x + 30, hero().y).touch_hero(hero());
    EXPECT_EQ(hero().hspeed, 0);
}

TEST_F(DungeonEnemyTest, ATouchThroughTheRoomHurtsTheHero) {
    hero().stickman_direction = 0;  // his back to the hopper
    hero().item07_defence = -1;
    frames(30);  // he lands
    const Box hb = hero().bbox();
    // Overlapping him, its origin on his right.
    auto& m = make<obj_dungeon_enemy01>(DungeonEnemy::hopper, std::max(hero().x + 10, hb.right - 40),
                                        (hb.top + hb.bottom) / 2 - 30);
    // Without speed or gravity the hopper stays in the overlap for the one frame that runs, so the
    // room's own collision pass has to deliver the touch.
    m.hspeed = 0;
    m.gravity = 0;
    frames(1);
    EXPECT_DOUBLE_EQ(hero().player_health, 100 - m.enemy_attack);
    EXPECT_EQ(m.damage_bolean, 0);
}

// ---------------------------------------------------------------- the step

TEST_F(DungeonEnemyTest, HopperLungesOnceUntilItReachesARoomEdge) {
    hero().stickman_direction = 1;
    // 30 px behind his back: within lunge reach.
    const double behind = hero().bbox().left - 64 - 30;
    auto& m = make<obj_dungeon_enemy01>(DungeonEnemy::hopper, behind, hero().y);
    // Hoppers start leftward at -3; from behind his back this one must be walking right to head
    // for him.
    m.hspeed = 3;
    m.step();
    EXPECT_EQ(m.attack_bolean, 0);
    // The lunge sets a total speed between 11 and 12, split over hspeed and vspeed, so the length
    // is checked; the tiny margin absorbs rounding in that split.
    EXPECT_GE(m.speed(), 11 - 1e-9);
    EXPECT_LE(m.speed(), 12 + 1e-9);
    EXPECT_GT(m.hspeed, 0) << "toward the hero";

    // Near him again, walking his way: no second lunge, even once the touch is re-armed.
    m.hspeed = 3;
    m.vspeed = 0;
    m.damage_bolean = 0;
    // At 400 px from the hero the step re-arms the touch flags, but attack_bolean stays 0. The two
    // are restored by different events: distance brings back the touch, a room edge the lunge.
    m.x = hero().x - 400;
    m.step();
    EXPECT_EQ(m.damage_bolean, 1);
    EXPECT_EQ(m.collision_bolean, 1);
    m.x = behind;
    m.hspeed = 3;
    m.step();
    EXPECT_EQ(m.attack_bolean, 0);
    EXPECT_EQ(m.hspeed, 3);

    // The right edge turns it back and restores the lunge.
    m.x = room().width - m.sprite_width() + 1;
    m.step();
    EXPECT_EQ(m.attack_bolean, 1);
    EXPECT_EQ(m.move_direction, 1);
    // The turn draws a new leftward speed from 3 to 6, so only the range can be checked.
    EXPECT_LE(m.hspeed, -3);
    EXPECT_GE(m.hspeed, -6);
}

TEST_F(DungeonEnemyTest, ScrollRulesByScreenState) {
    struct Scroll {
        bool walker;
        // With screen state 1 a leftward hopper loses 3 of its speed (-4 becomes -1) and a
        // rightward walker goes from 4 to 6. State 0 mirrors this: a rightward hopper drops from 4
        // to 1 and a leftward walker goes from -4 to -6. State 2 leaves a speed of 3 as it is.
        double move_direction, screen, hspeed, expect;  // expect NAN: drawn in the range
    };
    const Scroll cases[] = {
        {false, 1, 1, -4, -1}, {false, 0, 1, 4, 4},  {false, 1, 0, -4, -4}, {false, 0, 0, 4, 1},
        {true, 0, 1, 4, 6},    {true, 1, 0, -4, -6}, {false, 1, 2, -3, -3}, {false, 0, 2, 3, 3},
    };
    hero().x = 1200;  // out of lunge reach
    for (const Scroll& c : cases) {
        SCOPED_TRACE(testing::Message() << "walker " << c.walker << " dir " << c.move_direction << " screen "
                                        << c.screen);
        screen().move_bolean = c.screen;
        auto& m = make_any(c.walker ? DungeonEnemy::walker : DungeonEnemy::hopper, 400, 300);
        m.move_direction = c.move_direction;
        m.hspeed = c.hspeed;
        m.step();
        EXPECT_EQ(m.hspeed, c.expect);
    }
    // Standing still, a slow walker gets a walking speed its way.
    screen().move_bolean = 2;
    auto& m = make_any(DungeonEnemy::hopper, 400, 300);
    m.move_direction = 0;
    m.hspeed = 1;
    // A speed of 1 is below the walking range, so the step draws a new one from 3 to 6, positive
    // because direction 0 is rightward.
    m.step();
    EXPECT_GE(m.hspeed, 3);
    EXPECT_LE(m.hspeed, 6);
}

// ---------------------------------------------------------------- death and removal

TEST_F(DungeonEnemyTest, DeathCountsOnceAndTheCoastKillsOnlyByItsOwnKinds) {
    auto* counter = room().create<ui_monster>(0, 0);
    for (const KindName& k : kAllKinds) {
        SCOPED_TRACE(k.name);
        set_counts(5, 2, 10);
        // -1 marks the counter as untouched, so the 3 read later must have been written by this
        // death and not by the previous kind's.
        counter->uiSetScore = -1;
        dungeon_enemy& m = make_any(k.kind, 300, 300);
        m.enemy_health = 0;
        const int explosions = room().count<obj_explo>();
        frames(1);
        // lives() compares addresses with the room's list and does not read the enemy itself, so
        // it can be asked after the room has dropped the object.
        EXPECT_FALSE(lives(m));
        EXPECT_EQ(control().monster_number, 4);
        EXPECT_EQ(control().monster_number_temp, 3);
        EXPECT_EQ(counter->uiSetScore, 3);
        const bool coast_kill = k.kind == DungeonEnemy::walker || k.kind == DungeonEnemy::flyer ||
                                k.kind == DungeonEnemy::flower;
        // The walker, the flyer and the flower take one off time_01 (10 becomes 9); a hopper's
        // death leaves it alone.
        EXPECT_EQ(control().time_01, coast_kill ? 9 : 10);
        EXPECT_EQ(room().count<obj_explo>(), explosions + 1);
        frames(1);
        EXPECT_EQ(control().monster_number, 4) << "counted once";
    }
}

// The drop chances of each kind: k in n + 1 means a draw from 0 to n below k.
struct DropChances {
    DungeonEnemy kind;
    const char* name;
    // For the hopper's health potion, 3 and 100 mean that draws 0, 1 and 2 out of 0 to 100
    // succeed, 3 in 101. A zero k stands for a drop the kind does not have, and then no draw is
    // made for it.
    int health_k, health_n, catnip_k, catnip_n, mana_k, mana_n;
    bool coin;
    int catnip2_k, catnip2_n;
};

TEST_F(DungeonEnemyTest, DropsAreDrawnAtTheirExactChances) {
    const DropChances table[] = {
        {DungeonEnemy::hopper, "hopper", 3, 100, 3, 200, 5, 100, true, 3, 170},
        {DungeonEnemy::hopper2, "second hopper", 3, 100, 3, 200, 5, 100, true, 3, 170},
        {DungeonEnemy::walker, "walker", 5, 100, 2, 200, 5, 100, true, 0, 0},
        {DungeonEnemy::flyer, "flyer", 2, 100, 2, 180, 5, 100, true, 0, 0},
        {DungeonEnemy::flower, "flower", 10, 100, 0, 0, 10, 100, false, 0, 0},
    };
    hero().x = 1200;  // out of the drops' way
    global.stage_number = 37;
    for (const DropChances& d : table) {
        for (double phase : {4.0, kBonusDungeonPhase}) {
            SCOPED_TRACE(testing::Message() << d.name << " phase " << phase);
            global.dungeon_phase = phase;
            const bool bonus = phase == kBonusDungeonPhase;
            int mismatches = 0, healths = 0;
            for (int seed = 1; seed <= 1500; ++seed) {
                dungeon_enemy& m = make_any(d.kind, 300, 300);
                m.enemy_health = 0;
                // Seeding comes after the enemy is made, so anything drawn while creating it
                // cannot shift the sequence that is replayed.
                rng().set_seed(static_cast<std::uint64_t>(seed));
                Random draws = rng();
                const bool health = draws.irandom(d.health_n) < d.health_k;
                // The four draws must follow the order in which the step makes them. The test on k
                // comes first so that a missing drop uses up no number: for the flower, the mana
                // draw is the second one, not the third.
                const bool catnip = d.catnip_k > 0 && draws.irandom(d.catnip_n) < d.catnip_k;
                const bool mana = draws.irandom(d.mana_n) < d.mana_k;
                const bool catnip2 = bonus && d.catnip2_k > 0 && draws.irandom(d.catnip2_n) < d.catnip2_k;
                // The step is called directly, so no other instance runs and draws between the
                // seeding and the drops.
                m.step();
                const int coins = room().count<obj_wave_gold>();
                mismatches += room().count<obj_health_potion>() != (health ? 1 : 0);
                mismatches += room().count<obj_mana_potion>() != (mana ? 1 : 0);
                // The sum is formed before the comparison, so in a bonus run two catnips are
                // expected when both draws succeed.
                mismatches += room().count<obj_catnip>() != (catnip ? 1 : 0) + (catnip2 ? 1 : 0);
                mismatches += coins != (bonus && d.coin ? 1 : 0);
                if (coins == 1) {
                    // A coin is worth three times the player's stage, here 111.
                    EXPECT_EQ(room().first<obj_wave_gold>()->point, 3 * 37);
                }
                healths += health;
                // Drops left lying would be counted again for the next seed.
                room().destroy_all<bouncing_drop>();
            }
            EXPECT_EQ(mismatches, 0);
            // Guards against a table that agrees merely because nothing ever drops. Even the
            // flyer's 2 in 101 should give about 30 potions over 1500 seeds.
            EXPECT_GT(healths, 0) << "the draws reach the chance";
        }
    }
}

TEST_F(DungeonEnemyTest, FarRemovalCountsWithoutDropsOrKills) {
    auto* counter = room().create<ui_monster>(0, 0);
    for (DungeonEnemy k : {DungeonEnemy::hopper, DungeonEnemy::hopper2, DungeonEnemy::walker}) {
        set_counts(5, 0, 10);
        dungeon_enemy& m = make_any(k, -700, 300);
        const int explosions = room().count<obj_explo>();
        frames(1);
        EXPECT_FALSE(lives(m));
        // One fewer alive and one more gone, as with a death, but time_01 stays at 10 even for the
        // walker, whose death would take one off.
        expect_counts(4, 1, 10);
        EXPECT_EQ(counter->uiSetScore, -1);
        EXPECT_EQ(room().count<obj_explo>(), explosions);
        EXPECT_EQ(room().count<bouncing_drop>(), 0);
    }
    // 600 px is not yet far.
    dungeon_enemy& near = make_any(DungeonEnemy::hopper, -600 - 64 + 1, kEnemyGroundTop - 40);
    // At x -663 an enemy 64 px wide has its right edge at -599, one pixel short of the limit.
    near.step();
    EXPECT_TRUE(lives(near));
}

TEST_F(DungeonEnemyTest, BossCallEndsHoppersAndWalkersButNotFlyers) {
    control().monster_number = 5;
    control().time_01 = 0;
    hero().x = 1100;
    auto& h1 = make_any(DungeonEnemy::hopper, 200, 300);
    auto& h2 = make_any(DungeonEnemy::hopper2, 300, 300);
    auto& w = make_any(DungeonEnemy::walker, 400, 300);
    auto& f = make_any(DungeonEnemy::flyer, 900, 150);
    control().dungeon_boss = 1;
    frames(1);
    EXPECT_FALSE(lives(h1));
    EXPECT_FALSE(lives(h2));
    EXPECT_FALSE(lives(w));
    EXPECT_TRUE(lives(f));
    // Three of the five counted are ended by the call, one for each hopper kind and one for the
    // walker. Of these the walker alone lowers time_01.
    EXPECT_EQ(control().monster_number, 2);
    EXPECT_EQ(control().time_01, -1) << "the walker's kill takes the count below 0";
    // The longer wait shows that the flyer is exempt from the call and not just slower to answer
    // it; game_clear is what ends it.
    frames(30);
    EXPECT_TRUE(lives(f));
    global.game_clear = 1;
    frames(1);
    EXPECT_FALSE(lives(f));
}

TEST_F(DungeonEnemyTest, ProjectileHitRearmsAfterTheKindsDelay) {
    struct Rearm {
        DungeonEnemy kind;
        int frames;
    };
    for (const Rearm& r : {Rearm{DungeonEnemy::hopper, 50}, Rearm{DungeonEnemy::walker, 50},
                           Rearm{DungeonEnemy::flyer, 80}}) {
        dungeon_enemy& m = make_any(r.kind, 300, 300);
        m.hspeed = -2;
        const double before = m.enemy_health;
        m.projectile_hit(25);
        EXPECT_DOUBLE_EQ(m.enemy_health, before - 25);
        // projectile_hit is called directly and no frame has run since, so the alarm still holds
        // its full delay.
        EXPECT_EQ(m.get_alarm(obj_enemy_parent::kSkillRearmAlarm), r.frames);
        EXPECT_TRUE(m.sprite_index == m.hit_image);
    }
}

TEST_F(DungeonEnemyTest, WalkerStandsOnTheGroundWhereHoppersHop) {
    hero().x = 1200;
    screen().move_bolean = 0;  // the hopper walks leftward unhindered
    auto& w = make_any(DungeonEnemy::walker, 300, 500);
    auto& h = make_any(DungeonEnemy::hopper, 700, 500);
    double hopper_top = 1e9, walker_low = 1e9, walker_high = -1e9;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        // The first 60 frames are left out, as both enemies fall from y 500 and settle then; what
        // follows shows how they move on the ground.
        if (i < 60) continue;
        hopper_top = std::min(hopper_top, h.y);
        walker_low = std::min(walker_low, w.y);
        walker_high = std::max(walker_high, w.y);
    }
    EXPECT_EQ(w.gravity, 0);
    EXPECT_EQ(w.vspeed, 0);
    // Equal extremes mean that y did not change at all over the last 60 frames.
    EXPECT_EQ(walker_low, walker_high) << "it stays on the ground";
    // y grows downward, so the smallest value is the top of the hop. Standing on the ground the
    // hopper's y would be the ground top less its height sh, and a hop has to rise more than 20 px
    // above that.
    EXPECT_LT(hopper_top, kEnemyGroundTop - h.sh - 20) << "it keeps hopping";
}

TEST_F(DungeonEnemyTest, RoomEndRemovesEveryEnemyWithoutDropsOrCounts) {
    room().create<obj_dungeon_boss_parent>(1200, 50);
    hero().attack_bolean = 0;
    for (const KindName& k : kAllKinds) make_any(k.kind, 300, 300);
    // A flower that has struck and still holds the hero's melee.
    auto& fl = make<obj_dungeon_enemy05>(DungeonEnemy::flower, hero().x, hero().y);
    // Together with attack_bolean at 0 this sets up the middle of a flower's strike by hand: the
    // alarm that gives the melee back is still pending when the room ends.
    fl.set_alarm(obj_dungeon_enemy05::kGiveBackAlarm, 50);
    rt().room_goto(kAfterEnemyRoom);
    frames(2);
    // The counts below are read from whichever room is current, so they mean something only once
    // the change has taken place.
    ASSERT_EQ(room().name(), kAfterEnemyRoom);
    EXPECT_EQ(room().count<dungeon_enemy>(), 0);
    EXPECT_EQ(room().count<bouncing_drop>(), 0);
    EXPECT_EQ(room().count<obj_explo>(), 0);
}

// ---------------------------------------------------------------- other rooms

TEST(DungeonEnemyOutsideTheTable, DiesAndDropsWithNoControllerToCount) {
    RoomFixture f;
    global_set_defaults("en");
    Room& r = f.start();
    // The flower is not created without a hero, so he has to be there before the loop reaches it.
    r.create<obj_stickman>(640, 400);
    for (const KindName& k : kAllKinds) {
        SCOPED_TRACE(k.name);
        auto* m = static_cast<dungeon_enemy*>(create_dungeon_enemy(r, k.kind, 300, 300));
        ASSERT_NE(m, nullptr);
        // This room has no run controller, so a death here has no counts to change and must still
        // finish and remove the enemy.
        EXPECT_EQ(m->control(), nullptr);
        m->enemy_health = 0;
        f.frames(1);
        EXPECT_EQ(r.count<dungeon_enemy>(), 0);
    }
}

TEST(DungeonEnemyOutsideTheTable, FlowerWithoutAHeroRemovesItself) {
    RoomFixture f;
    global_set_defaults("en");
    Room& r = f.start();
    // Creation reports the flower's removal as a null pointer, so callers have to check the
    // result. The hopper made in the same room shows that the missing hero matters to the flower
    // and not to creation as such.
    EXPECT_EQ(create_dungeon_enemy(r, DungeonEnemy::flower, 300, 300), nullptr);
    EXPECT_NE(create_dungeon_enemy(r, DungeonEnemy::hopper, 300, 300), nullptr);
}

}  // namespace
}  // namespace zembo::test
