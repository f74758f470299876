/*
 * Pins the artifact rules as tables of a total level against the expected result, with many rows
 * placed around the level where a value steps, so a shifted threshold fails with the total that
 * exposes it. Most tests pass the total straight to a lookup and share nothing between cases. The
 * shown-cost test is the exception: it writes levels into the shared `global`, refreshes the
 * totals, reads the cost and puts `global` back at the end. The rest check the catalogue, the
 * effect texts, the pictures and the agreement with the core's farm table.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/artifact_table.h"
#include "engine/sprite.h"

#include <set>

using namespace zembo;

namespace {

// One row: the total level, then the three results expected for it. In the rows below skill is 0
// up to 9 and 5 from 10 on.
struct Item02Case {
    double total, damage, lucky, skill;
};

TEST(ArtifactTable, Item02ByTotalLevel) {
    // 7 and 8 give no lucky share though 5 and 6 do; beyond 10 reads as 10.
    const Item02Case cases[] = {{0, 0, 0, 0},       {1, 0.05, 0, 0},    {2, 0.05, 0, 0},    {4, 0.10, 0, 0},
                                {5, 0.10, 0.03, 0}, {6, 0.10, 0.03, 0}, {7, 0.20, 0, 0},    {8, 0.20, 0, 0},
                                {9, 0.20, 0.06, 0}, {10, 0.20, 0.06, 5}, {11, 0.20, 0.06, 5}, {40, 0.20, 0.06, 5}};
    for (const Item02Case& c : cases) {
        const Item02Effect e = artifact_item02(c.total);
        // Shares such as 0.05 have no exact binary form, so they are compared within a few
        // rounding steps rather than bit for bit.
        EXPECT_DOUBLE_EQ(e.damage, c.damage) << "total " << c.total;
        EXPECT_DOUBLE_EQ(e.lucky, c.lucky) << "total " << c.total;
        EXPECT_DOUBLE_EQ(e.skill, c.skill) << "total " << c.total;
    }
}

TEST(ArtifactTable, Item05ByTotalLevel) {
    struct Case {
        double total, attack, combo, skill;
    };
    // Attack and combo step at different totals: 2 gives attack 1 with no combo, 3 adds the first
    // combo, and 8 raises attack to 3 while combo waits for 9.
    const Case cases[] = {{0, 0, 0, 0}, {2, 1, 0, 0}, {3, 1, 1, 0}, {6, 2, 1, 0}, {7, 2, 2, 0},
                          {8, 3, 2, 0}, {9, 3, 3, 0}, {10, 3, 3, 5}, {16, 3, 3, 5}};
    for (const Case& c : cases) {
        const Item05Effect e = artifact_item05(c.total);
        EXPECT_EQ(e.attack, c.attack) << "total " << c.total;
        EXPECT_EQ(e.combo, c.combo) << "total " << c.total;
        EXPECT_EQ(e.skill, c.skill) << "total " << c.total;
    }
}

TEST(ArtifactTable, Item06ByTotalLevel) {
    struct Case {
        double total, heal, skill;
    };
    const Case cases[] = {{0, 0, 0},    {1, 0.01, 0}, {4, 0.03, 0},  {5, 0.05, 0},  {6, 0.06, 0},
                          {7, 0.07, 0}, {8, 0.10, 0}, {9, 0.15, 0}, {10, 0.15, 5}, {12, 0.15, 5}};
    for (const Case& c : cases) {
        const Item06Effect e = artifact_item06(c.total);
        EXPECT_DOUBLE_EQ(e.heal, c.heal) << "total " << c.total;
        EXPECT_EQ(e.skill, c.skill) << "total " << c.total;
    }
}

TEST(ArtifactTable, Item07AddsToItem02SharesExceptAtEight) {
    struct Case {
        double total, defence, add_damage, add_lucky, skill;
    };
    // Total 7 adds 0.1 and 0.03, 8 adds nothing though defence rises to 9, and 9 adds 0.3 and
    // 0.09. The add columns therefore do not grow steadily and must not be interpolated.
    const Case cases[] = {{0, 0, 0, 0, 0},      {2, 3, 0, 0, 0},        {3, 5, 0, 0, 0},      {6, 7, 0, 0, 0},
                          {7, 7, 0.1, 0.03, 0}, {8, 9, 0, 0, 0},        {9, 9, 0.3, 0.09, 0}, {10, 9, 0.3, 0.09, 5},
                          {11, 9, 0.3, 0.09, 5}};
    for (const Case& c : cases) {
        const Item07Effect e = artifact_item07(c.total);
        EXPECT_EQ(e.defence, c.defence) << "total " << c.total;
        EXPECT_DOUBLE_EQ(e.add_damage, c.add_damage) << "total " << c.total;
        EXPECT_DOUBLE_EQ(e.add_lucky, c.add_lucky) << "total " << c.total;
        EXPECT_EQ(e.skill, c.skill) << "total " << c.total;
    }
}

TEST(ArtifactTable, BootsGiveRunSpeedJumpsAndComboKeeping) {
    // Pairs of total and run speed. The even totals 2 and 8 keep the speed of 1 and 7.
    const double speed[][2] = {{0, 5}, {1, 6}, {2, 6}, {3, 7}, {5, 8}, {7, 9}, {8, 9}, {9, 10}, {10, 10}, {30, 10}};
    for (const auto& s : speed) EXPECT_EQ(artifact_run_speed(s[0]), s[1]) << "total " << s[0];
    // Level 9 is already the top speed but still two jumps.
    EXPECT_EQ(artifact_jump_limit(0), 2);
    EXPECT_EQ(artifact_jump_limit(9), 2);
    EXPECT_EQ(artifact_jump_limit(10), 3);
    EXPECT_EQ(artifact_jump_limit(25), 3);
    EXPECT_FALSE(artifact_keeps_combo(14));
    EXPECT_TRUE(artifact_keeps_combo(15));
}

TEST(ArtifactTable, AmpouleShares) {
    // Columns are total, potion share and dungeon potion share; the dungeon share is 0.10 higher
    // in each row.
    const double cases[][3] = {{0, 0.10, 0.20}, {2, 0.15, 0.25}, {3, 0.20, 0.30},
                               {6, 0.25, 0.35}, {7, 0.30, 0.40}, {15, 0.30, 0.40}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(artifact_potion_share(c[0]), c[1]) << "total " << c[0];
        EXPECT_DOUBLE_EQ(artifact_dungeon_potion_share(c[0]), c[2]) << "total " << c[0];
    }
}

TEST(ArtifactTable, EmeraldTalismanStageAndDungeonRowsPart) {
    // Columns are total, stage and dungeon. They agree up to 6, part from 7 (0.20 against 0.25),
    // and meet again at 15, when the stage share jumps from 0.30 to 0.50.
    const double cases[][3] = {{0, 0, 0},         {1, 0.05, 0.05},  {4, 0.10, 0.10},  {6, 0.15, 0.15},
                               {7, 0.20, 0.25},   {8, 0.25, 0.35},  {9, 0.30, 0.50},  {10, 0.30, 0.50},
                               {14, 0.30, 0.50},  {15, 0.50, 0.50}, {99, 0.50, 0.50}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(artifact_gold_fraction_stage(c[0]), c[1]) << "total " << c[0];
        EXPECT_DOUBLE_EQ(artifact_gold_fraction_dungeon(c[0]), c[2]) << "total " << c[0];
    }
    EXPECT_FALSE(artifact_auto_loot(9));
    EXPECT_TRUE(artifact_auto_loot(10));
    EXPECT_TRUE(artifact_auto_loot(15));
}

TEST(ArtifactTable, TwoProjectilesFromFifteen) {
    EXPECT_FALSE(artifact_double_fireball(14));
    EXPECT_TRUE(artifact_double_fireball(15));
    EXPECT_FALSE(artifact_double_storm(14));
    EXPECT_TRUE(artifact_double_storm(20));
}

TEST(ArtifactTable, CatalogueHoldsFourteenWithPricesOnlyForTheBuyable) {
    // Fatal on purpose: the checks below index up to 13, which a shorter table would not hold.
    ASSERT_EQ(kArtifacts.size(), 14u);
    EXPECT_EQ(std::string(kArtifacts[2].name_en), "Damascus");
    EXPECT_EQ(std::string(kArtifacts[7].name_ko), "왕의 레이피어");
    for (int i = 0; i < 5; ++i) EXPECT_GT(kArtifacts[i].price, 0) << i;
    for (int i = 5; i < 14; ++i) EXPECT_EQ(kArtifacts[i].price, 0) << i;
    // Entry 7 has no price yet does have a step, so its upgrades cost gold even though it cannot
    // be bought.
    EXPECT_EQ(kArtifacts[7].step, 14500);
    for (int i = 8; i < 14; ++i) EXPECT_EQ(kArtifacts[i].step, 0) << i;
}

TEST(ArtifactTable, ShownSuccessFigureAndItsRealChanceDiffer) {
    // Shown min(100, 125 / T), kept as the item room has always shown it; 100 at T 0.
    const double shown[][2] = {{0, 100}, {1, 100}, {2, 62.5}, {4, 31.25}, {5, 25}, {10, 12.5}, {15, 125.0 / 15}};
    // At total 1, 125 / 1 is capped to 100; at 2 the cap no longer bites and 62.5 shows.
    for (const auto& c : shown) EXPECT_DOUBLE_EQ(artifact_success_figure(c[0]), c[1]) << "total " << c[0];
    EXPECT_EQ(artifact_attempt_cost(0, 1), 2 * 5500);
    // The second argument is the total: 5 gives (5 + 1) * 5500 = 33000.
    EXPECT_EQ(artifact_attempt_cost(0, 5), 6 * 5500);
    EXPECT_EQ(artifact_attempt_cost(7, 9), 10 * 14500);
}

TEST(ArtifactTable, ShownCostIsThePriceUntilOwnedThenTheStepEachTimesTheTotalAndOne) {
    // A full copy, put back on the last line, so levels and defaults set here do not reach other
    // tests. An assertion that returns early from this body would skip that restore.
    const Global keep = global;
    global_set_defaults("en");
    struct Case {
        int i;
        double own, pet, cost;
    } cases[] = {
        {0, 0, 0, 7500},      {0, 0, 3, 4 * 7500},  // a pet bonus raises the shown price, not the charge
        {0, 1, 0, 2 * 5500},  {0, 4, 2, 7 * 5500},  {4, 0, 0, 18700},
        {5, 1, 0, 2 * 10200}, {7, 3, 1, 5 * 14500},
    };
    for (const Case& c : cases) {
        artifact_own_level(c.i) = c.own;
        global.pet_item[c.i] = c.pet;
        // Must run after both levels are written and before the cost is read. Own 3 and pet 1 on
        // entry 7 make a total of 4, shown as 5 * 14500 = 72500.
        TOTAL_ITEM();
        EXPECT_EQ(artifact_shown_cost(c.i), c.cost) << c.i << " own " << c.own << " pet " << c.pet;
        // Entry 0 appears in several cases, so its levels are cleared before the next one.
        artifact_own_level(c.i) = 0;
        global.pet_item[c.i] = 0;
    }
    global = keep;
}

TEST(ArtifactTable, EffectTextsPairTheirEntriesAndKoreanDescribesUnownedDrops) {
    for (int i = 0; i < 8; ++i)
        for (bool ko : {true, false}) {
            const std::string t = artifact_effect_text(i, ko, 1);
            ASSERT_EQ(t.rfind("+1 - ", 0), 0u) << i;
            // Two entries to a line: every line holds at most two "+level - ".
            std::size_t from = 0;
            // With no '#' left, `end` is the text's size and `from` passes it, ending the loop.
            // The `<=` also visits an empty line after a trailing '#', which then fails for having
            // no entry.
            while (from <= t.size()) {
                const std::size_t end = std::min(t.find('#', from), t.size());
                const std::string line = t.substr(from, end - from);
                int entries = 0;
                for (std::size_t p = line.find(" - "); p != std::string::npos; p = line.find(" - ", p + 1)) ++entries;
                EXPECT_GE(entries, 1) << i << ": " << line;
                EXPECT_LE(entries, 2) << i << ": " << line;
                from = end + 1;
            }
        }
    EXPECT_NE(artifact_effect_text(2, false, 1).find("Chance cast meteor strike"), std::string::npos);
    EXPECT_NE(artifact_effect_text(0, true, 0).find("3단 점프"), std::string::npos);
    for (int i = 5; i < 8; ++i) {
        // Searching backwards from position 0 tests only the start of the text. An unowned drop
        // must not open with its level list in Korean, while English still does.
        EXPECT_EQ(artifact_effect_text(i, true, 0).rfind("+1", 0), std::string::npos) << i;
        EXPECT_EQ(artifact_effect_text(i, false, 0).rfind("+1 - ", 0), 0u) << i;
    }
    EXPECT_EQ(artifact_effect_text(-1, true, 0), "");
}

TEST(ArtifactTable, EveryArtifactHasItsOwnPicture) {
    // A set drops duplicates, so its size reaches the artifact count only if no two share a sprite
    // name.
    std::set<std::string> names;
    for (int i = 0; i < kArtifactCount; ++i) {
        EXPECT_NE(sprite_find(artifact_sprite(i)), nullptr) << i;
        names.insert(artifact_sprite(i));
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kArtifactCount));
}

TEST(ArtifactTable, FarmRowAndComboRuleComeFromTheCoresTable) {
    // Compares addresses, not values: an equal copy of the row would fail.
    EXPECT_EQ(&artifact_farm_row(10), &farm_table_row(10));
    EXPECT_EQ(artifact_farm_row(10).catch_point, 4);
    EXPECT_EQ(artifact_farm_row(11).catch_point, 3);
    EXPECT_EQ(artifact_farm_row(0).capa_point, 100);
    // Taken from the constant, so this pair follows it if it moves, while the literal 14 and 15 in
    // the boots test do not.
    EXPECT_FALSE(artifact_keeps_combo(kComboKeptFromItem0 - 1));
    EXPECT_TRUE(artifact_keeps_combo(kComboKeptFromItem0));
}

}  // namespace
