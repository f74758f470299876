#include <gtest/gtest.h>

#include <string>

#include "economy/artifact_table.h"

using namespace zembo;

namespace {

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
        EXPECT_DOUBLE_EQ(e.damage, c.damage) << "total " << c.total;
        EXPECT_DOUBLE_EQ(e.lucky, c.lucky) << "total " << c.total;
        EXPECT_DOUBLE_EQ(e.skill, c.skill) << "total " << c.total;
    }
}

TEST(ArtifactTable, Item05ByTotalLevel) {
    struct Case {
        double total, attack, combo, skill;
    };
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
    const double cases[][3] = {{0, 0.10, 0.20}, {2, 0.15, 0.25}, {3, 0.20, 0.30},
                               {6, 0.25, 0.35}, {7, 0.30, 0.40}, {15, 0.30, 0.40}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(artifact_potion_share(c[0]), c[1]) << "total " << c[0];
        EXPECT_DOUBLE_EQ(artifact_dungeon_potion_share(c[0]), c[2]) << "total " << c[0];
    }
}

TEST(ArtifactTable, EmeraldTalismanStageAndDungeonRowsPart) {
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
    ASSERT_EQ(kArtifacts.size(), 14u);
    EXPECT_EQ(std::string(kArtifacts[2].name_en), "Damascus");
    EXPECT_EQ(std::string(kArtifacts[7].name_ko), "왕의 레이피어");
    for (int i = 0; i < 5; ++i) EXPECT_GT(kArtifacts[i].price, 0) << i;
    for (int i = 5; i < 14; ++i) EXPECT_EQ(kArtifacts[i].price, 0) << i;
    EXPECT_EQ(kArtifacts[7].step, 14500);
    for (int i = 8; i < 14; ++i) EXPECT_EQ(kArtifacts[i].step, 0) << i;
}

}  // namespace
