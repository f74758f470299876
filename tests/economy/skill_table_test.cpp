#include <gtest/gtest.h>

#include "core/global.h"
#include "economy/skill_table.h"

using namespace zembo;

namespace {

class SkillTable : public ::testing::Test {
protected:
    void SetUp() override { saved_ = global; }
    void TearDown() override { global = saved_; }
    Global saved_;
};

TEST_F(SkillTable, CooldownIsTheFormulaRaisedToItsFloor) {
    struct Case {
        int k;
        double level, seconds;
    };
    const Case cases[] = {
        {0, 1, 29},   {0, 20, 10},  {0, 25, 10},  {0, 40, 10},   // 30 - T, at least 10
        {1, 5, 35},   {1, 21, 20},                               // 40 - T, at least 20
        {2, 12, 21},  {2, 13, 20},  {2, 30, 20},                 // 45 - 2T, at least 20
        {3, 24, 52},  {3, 25, 50},                               // 100 - 2T, at least 50
        {4, 26, 62},  {4, 27, 60},                               // 140 - 3T, at least 60
        {5, 22, 92},  {5, 23, 90},                               // 180 - 4T, at least 90
        {6, 5, 110},  {6, 30, 60},  {6, 31, 60},                 // 120 - 2L, at least 60
    };
    for (const Case& c : cases) EXPECT_EQ(skill_cooldown(c.k, c.level), c.seconds) << "k " << c.k << " level " << c.level;
}

TEST_F(SkillTable, CooldownAtCastCountsThePetBonusExceptForTheThrow) {
    global.skill_fireball = 1;
    global.skill_total[0] = 3;  // own 1 + pet 2
    EXPECT_EQ(skill_cooldown_at_cast(0), 27);
    global.skill_throw = 5;
    global.skill_total[6] = 8;  // own 5 + pet 3
    EXPECT_EQ(skill_cooldown_at_cast(6), 110);
    global.skill_throw = 3;
    global.skill_total[6] = 8;
    EXPECT_EQ(skill_cooldown_at_cast(6), 114);
}

TEST_F(SkillTable, HitDamageAddsTheRoundedLevelBonus) {
    struct Case {
        int k;
        double a, level, b;
    } cases[] = {
        {0, 130, 5, 65},     // P 100, factor 1.3, fireball level 5
        {0, 31.5, 3, 9},     // B rounds, A keeps its fraction: 9.45 -> 9
        {1, 115.5, 2, 26},   // the storm's divisor 9: 25.67 -> 26
        {0, 25, 1, 2},       // halves go to even: 2.5 -> 2
        {0, 100, 40, 400},   // no level cap: at 40 the bonus is four times A
        {5, 25, 7, 35},      // Mjolnir's quarter, divisor 5
        {6, 250, 13, 500},   // the throw's divisor 6.5
        {3, 200, 0, 0},      // an unlearned level adds nothing
    };
    for (const Case& c : cases) {
        const SkillHit h = skill_hit_damage(c.k, c.a, c.level);
        EXPECT_DOUBLE_EQ(h.A_damage, c.a) << c.k << " " << c.a;
        EXPECT_EQ(h.B_damage, c.b) << c.k << " " << c.a;
        EXPECT_DOUBLE_EQ(h.bullet_damage, c.a + c.b) << c.k << " " << c.a;
    }
    EXPECT_EQ(skill_hit_damage(7, 100, 5).bullet_damage, 0);
}

TEST_F(SkillTable, CatalogueOrderAndWindUps) {
    EXPECT_EQ(kSkills[0].level, &Global::skill_fireball);
    EXPECT_EQ(kSkills[6].cooltime, &Global::skill_throw_cooltime);
    for (int k = 0; k < kSkillCount; ++k) EXPECT_EQ(kSkills[k].windup_frames, k == 4 ? 60 : 50) << k;
}

}  // namespace
