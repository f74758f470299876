/*
 * Checks what a boss drop does from its fall to its credit: it rests, a touch raises one level in
 * global by 1, a bubble opens and the drop is gone. The text depends on the level before the
 * touch, so the table rows set that level first and compare the bubble afterwards. Leaving the
 * room credits drops that were never touched, silently, and before the save is written.
 */
#include "dungeon/dungeon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global.h"
#include "ui/ui_bubbles.h"
#include "world/tap_fixture.h"

namespace zembo::test {
namespace {

using BossDropTest = TapTest;

// The texts of the open bubbles, in creation order.
std::vector<std::string> bubble_texts(Room& r) {
    std::vector<std::string> v;
    // last_st wins when it holds something; uiTextValue answers for a bubble whose last_st is
    // still empty.
    r.each<ui_bubble>([&](const ui_bubble& b) { v.push_back(b.last_st.empty() ? b.uiTextValue : b.last_st); });
    return v;
}

boss_drop* make_drop(Room& r, BossDrop d, double x, double y) {
    switch (d) {
        case BossDrop::item05: return r.create<obj_item05>(x, y);
        case BossDrop::item06: return r.create<obj_item06>(x, y);
        case BossDrop::item07: return r.create<obj_item07>(x, y);
        case BossDrop::skill06: return r.create<obj_skill06>(x, y);
        case BossDrop::skill07: return r.create<obj_skill07>(x, y);
    }
    // Reached only by a value outside the five cases. The caller uses the result unchecked, so a
    // new BossDrop needs its own case here.
    return nullptr;
}

TEST_F(BossDropTest, ATouchRaisesTheOwnLevelOnceWithTheTextOfTheLevelBefore) {
    struct Row {
        BossDrop drop;
        // Points into global, so one row can both set the level and read it back: item07 goes in
        // at 30 and must come out at 31.
        double* level;
        double before;
        const char* language;
        std::string text;
    };
    const Row rows[] = {
        {BossDrop::item05, &global.item05, 0, "en", "Fast and Furious has acquired"},
        {BossDrop::item05, &global.item05, 1, "ko", "맹렬한 세이버가 +1 강화 되었습니다."},
        {BossDrop::item06, &global.item06, 0, "ko", "아이템 드래곤 루비를 획득 하였습니다."},
        {BossDrop::item06, &global.item06, 14, "en", "Ruby Dragon has been strengthened by +1."},
        {BossDrop::item07, &global.item07, 0, "en", "Obtained a rapier of a king."},
        {BossDrop::item07, &global.item07, 30, "en", "Rapier of a king has been strengthened by +1."},  // no cap
        {BossDrop::skill06, &global.skill_lightning, 0, "ko", "스킬 묠니르 소환을 습득 하였습니다."},
        {BossDrop::skill06, &global.skill_lightning, 2, "en", "Strengthen the skills Mjolnir been +1."},
        {BossDrop::skill07, &global.skill_throw, 0, "en", "Throw sword was summoned acquire skills."},
        {BossDrop::skill07, &global.skill_throw, 1, "ko", "스킬 이기 어검술에 강화가 +1 되었습니다."},
    };
    for (const Row& row : rows) {
        // The counts of exactly one bubble and one sound below hold per row, so each row enters
        // its room afresh.
        Room& r = enter();
        global.language = row.language;
        *row.level = row.before;
        global.gold = 321;
        global.egg = 9;
        const double item_total5 = global.item_total[5], skill_total5 = global.skill_total[5];
        boss_drop* d = make_drop(r, row.drop, 640, 100);
        EXPECT_DOUBLE_EQ(d->image_xscale, row.drop == BossDrop::skill06 || row.drop == BossDrop::skill07 ? 1 : 0.7);
        frames(80);
        ASSERT_TRUE(d->resting());
        // The centre is taken before the press because the press removes the drop, after which d
        // must not be read.
        const double x = cx(*d), y = cy(*d);
        fix().press(x, y);
        fix().move(x, y);  // still held over where it lay
        fix().release(x, y);
        EXPECT_DOUBLE_EQ(*row.level, row.before + 1) << row.text;
        EXPECT_EQ(bubble_texts(r), std::vector<std::string>{row.text});
        EXPECT_EQ(played("sound_button"), 1) << row.text;
        EXPECT_EQ(played("sound_skill_storm"), 1) << row.text;
        EXPECT_DOUBLE_EQ(gold_target(), 321);
        EXPECT_DOUBLE_EQ(egg_target(), 9);
        // The totals wait for their next recompute.
        EXPECT_DOUBLE_EQ(global.item_total[5], item_total5);
        EXPECT_DOUBLE_EQ(global.skill_total[5], skill_total5);
        EXPECT_EQ(r.count<boss_drop>(), 0);
    }
}

TEST_F(BossDropTest, TwoDropsUnderOneFingerRaiseBothAndOpenTwoBubbles) {
    Room& r = enter();
    global.item05 = 3;
    // The two lie 10 apart, so a press on the centre of the first falls inside both. Levels 3 and
    // 0 give one strengthening text and one acquiring text, in creation order.
    auto* a = r.create<obj_item05>(640, 100);
    r.create<obj_skill06>(650, 100);
    frames(80);
    fix().press(cx(*a), cy(*a));
    EXPECT_DOUBLE_EQ(global.item05, 4);
    EXPECT_DOUBLE_EQ(global.skill_lightning, 1);
    EXPECT_EQ(bubble_texts(r), (std::vector<std::string>{"Fast and Furious has been strengthened by +1.",
                                                          "Mjolnir was summoned acquire skills."}));
}

TEST_F(BossDropTest, SharesTheRewardsMotionAndRestsOnTheFloorWithNoBlock) {
    Room& r = enter(kNoBlockRoom);
    auto* d = r.create<obj_item07>(400, 0);
    EXPECT_EQ(played("sound_gold_create"), 1);
    EXPECT_DOUBLE_EQ(d->gravity, tap_pickup::kGravity);
    EXPECT_DOUBLE_EQ(d->friction, tap_pickup::kFriction);
    frames(120);
    EXPECT_TRUE(d->resting());
    // With no block to stop it, the fall ends at the room's height, and x has not moved on the
    // way.
    EXPECT_DOUBLE_EQ(d->bbox().bottom, r.height);
    EXPECT_DOUBLE_EQ(d->x, 400);
}

TEST_F(BossDropTest, ADropStillLyingAtTheRoomsEndRaisesItsLevelAndReachesTheSave) {
    Room& r = enter(kTapHookRoom);
    global.item06 = 2;
    r.create<obj_item06>(300, 100);
    r.create<obj_skill07>(900, 100);
    frames(80);
    leave_room();
    EXPECT_DOUBLE_EQ(global.item06, 3);
    EXPECT_DOUBLE_EQ(global.skill_throw, 1);
    // The level in global alone would not show the order; the saved value proves that the credit
    // came before the save was written.
    EXPECT_DOUBLE_EQ(saved("global.item06"), 3);
    EXPECT_DOUBLE_EQ(saved("global.skill_throw"), 1);
    EXPECT_EQ(played("sound_skill_storm"), 0);  // credited without the show
}

}  // namespace
}  // namespace zembo::test
