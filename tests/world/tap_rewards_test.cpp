/*
 * Follows gold and egg rewards from creation to payment: the fall, the landing on a block or on
 * the room's bottom edge, then the credit to global.gold or global.egg by a touch or at the room's
 * end. Each case enters a fresh room, so wallet and sound counts start over, then creates rewards,
 * sets their point and steps frames until they are where the case needs them. Payment removes the
 * reward, so anything needed afterwards, such as its id or centre, is read before the touch.
 */
#include "world/tap_rewards.h"

#include <gtest/gtest.h>

#include <vector>

#include "tap_fixture.h"
#include "world/pickups.h"

namespace zembo::test {
namespace {

using TapRewardTest = TapTest;

// Collects the amounts shown by the texts in the room. Comparing the result with a one-element
// list therefore checks the number of texts as well as the amount.
std::vector<double> plus_texts(Room& r) {
    std::vector<double> v;
    r.each<obj_gold_get_text>([&](const obj_gold_get_text& t) { v.push_back(t.point); });
    return v;
}

TEST_F(TapRewardTest, FallsAcceleratingStraightDownAndRestsInTheTopOfTheBlock) {
    Room& r = enter();
    auto* g = r.create<obj_race_gold>(300, 100);
    g->point = 40;
    EXPECT_EQ(played("sound_gold_create"), 1);
    EXPECT_DOUBLE_EQ(g->image_xscale, 0.5);
    EXPECT_DOUBLE_EQ(r.create<obj_race_egg>(900, 100)->image_xscale, 1);

    double last_y = g->y, last_fall = 0;
    int frames_to_rest = 0;
    // The cap of 200 frames ends the loop if the reward never lands; the assertion after it then
    // fails.
    while (!g->resting() && frames_to_rest < 200) {
        frames(1);
        ++frames_to_rest;
        const double fall = g->y - last_y;
        // The frame that brings it to rest is left out, so last_fall keeps the last full step for
        // the bound below.
        if (!g->resting()) {
            EXPECT_GT(fall, last_fall) << "frame " << frames_to_rest;  // gravity 0.5 beats friction 0.2
            last_fall = fall;
        }
        last_y = g->y;
        EXPECT_DOUBLE_EQ(g->x, 300);
    }
    ASSERT_TRUE(g->resting());
    EXPECT_GT(g->bbox().bottom, kFloorTop + 1);              // sunk into the block...
    // Before that last step the bottom was at 601 or higher up, or it would have rested already; a
    // step of 9 can thus leave it at 610 at most.
    EXPECT_LE(g->bbox().bottom, kFloorTop + last_fall + 1);  // ...by at most the last fall
    const double rest_y = g->y;
    frames(60);
    EXPECT_DOUBLE_EQ(g->y, rest_y);
    EXPECT_DOUBLE_EQ(global.gold, 0);  // nothing until a touch
}

TEST_F(TapRewardTest, RestsOnlyOnceSunkMoreThanOnePixelIntoTheBlock) {
    struct Row {
        double sink;  // how far the box's bottom starts inside the block
        bool rests_at_once;
    };
    // A sink of exactly 1 is the boundary and must still fall.
    for (const Row row : {Row{-1, false}, Row{0, false}, Row{1, false}, Row{1.5, true}, Row{20, true}}) {
        Room& r = enter();
        auto* e = r.create<obj_race_egg>(300, 0);
        // Shifts by the box's own bottom, so the origin's offset doesn't matter: a sink of 1.5
        // puts the bottom at 601.5.
        e->y += kFloorTop + row.sink - e->bbox().bottom;
        const double start = e->y;
        frames(1);
        EXPECT_EQ(e->resting(), row.rests_at_once) << "sink " << row.sink;
        if (row.rests_at_once) EXPECT_DOUBLE_EQ(e->y, start) << "sink " << row.sink;
        else EXPECT_GT(e->y, start) << "sink " << row.sink;
        frames(10);
        EXPECT_TRUE(e->resting()) << "sink " << row.sink;
    }
}

TEST_F(TapRewardTest, WithNoBlockBelowItComesToRestOnTheRoomsFloor) {
    Room& r = enter(kNoBlockRoom);
    auto* g = r.create<obj_race_gold>(640, 50);
    auto* e = r.create<obj_race_egg>(200, 700);  // already over the floor's line by its box
    frames(120);
    ASSERT_TRUE(g->resting());
    // Equality is exact here: unlike in a block, nothing may sink below the room's height.
    EXPECT_DOUBLE_EQ(g->bbox().bottom, r.height);
    EXPECT_DOUBLE_EQ(e->bbox().bottom, r.height);
    frames(30);
    EXPECT_DOUBLE_EQ(g->bbox().bottom, r.height);
}

TEST_F(TapRewardTest, PressingPaysTheWalletAtOnceWithTextCountersAndSound) {
    struct Row {
        bool egg;
        double point;
    };
    // The zero row shows that a reward worth nothing is still removed, with its text and sound.
    for (const Row row : {Row{false, 1500}, Row{true, 3}, Row{false, 0}}) {
        Room& r = enter();
        global.gold = 100;
        global.egg = 7;
        tap_reward* t = row.egg ? static_cast<tap_reward*>(r.create<obj_race_egg>(500, 200))
                                : static_cast<tap_reward*>(r.create<obj_race_gold>(500, 200));
        t->point = row.point;
        frames(80);
        ASSERT_TRUE(t->resting());
        const int id = t->id();
        fix().press(cx(*t), cy(*t));
        EXPECT_FALSE(lives(id));
        // With gold 100 and a point of 1500 the wallet reads 1600, while the eggs stay at 7.
        EXPECT_DOUBLE_EQ(global.gold, row.egg ? 100 : 100 + row.point);
        EXPECT_DOUBLE_EQ(global.egg, row.egg ? 7 + row.point : 7);
        EXPECT_EQ(plus_texts(r), std::vector<double>{row.point});
        // Both counters count to the wallet, whichever kind was touched.
        EXPECT_DOUBLE_EQ(gold_target(), global.gold);
        EXPECT_DOUBLE_EQ(egg_target(), global.egg);
        EXPECT_EQ(played(row.egg ? "sound_egg" : "sound_gold"), 1);
        EXPECT_EQ(played(row.egg ? "sound_gold" : "sound_egg"), 0);
    }
}

TEST_F(TapRewardTest, HeldOverItPaysButAReleaseOrASecondFingerDoesNot) {
    Room& r = enter();
    auto* g = r.create<obj_race_gold>(500, 200);
    g->point = 10;
    frames(80);
    // Kept as plain numbers because g must not be read once it has been paid.
    const double x = cx(*g), y = cy(*g);

    fix().press(100, 400);
    fix().release(x, y);  // lifted over it, never held there
    EXPECT_DOUBLE_EQ(global.gold, 0);

    fix().press(x, y, 1);  // another finger than the first
    fix().release(x, y, 1);
    EXPECT_DOUBLE_EQ(global.gold, 0);

    fix().press(100, 400);
    fix().move(x, y);  // dragged onto it while down
    EXPECT_DOUBLE_EQ(global.gold, 10);
    // The finger is still down where the reward was; a second payment would make the gold 20.
    fix().move(x + 1, y);
    fix().release(x, y);
    EXPECT_DOUBLE_EQ(global.gold, 10);  // paid once
}

TEST_F(TapRewardTest, EveryRewardUnderTheFingerIsPaidInTheSameFrameEvenWhileFalling) {
    Room& r = enter();
    auto* a = r.create<obj_race_gold>(500, 100);
    auto* b = r.create<obj_race_gold>(505, 100);
    auto* e = r.create<obj_race_egg>(500, 100);
    a->point = 30;
    b->point = 70;
    e->point = 2;
    frames(3);
    ASSERT_FALSE(a->resting());
    // The boxes lie at most 5 pixels apart, so the centre of one falls inside all three.
    fix().press(cx(*a), cy(*a));
    EXPECT_DOUBLE_EQ(global.gold, 100);
    EXPECT_DOUBLE_EQ(global.egg, 2);
    EXPECT_EQ(plus_texts(r).size(), 3u);
    EXPECT_EQ(r.count<tap_pickup>(), 0);
}

TEST_F(TapRewardTest, ALingeringRewardIsCreditedAtTheRoomsEndAndReachesTheSave) {
    Room& r = enter(kTapHookRoom);
    global.gold = 5;
    global.egg = 1;
    auto* g = r.create<obj_race_gold>(300, 100);
    auto* e = r.create<obj_race_egg>(900, 100);
    auto* taken = r.create<obj_race_gold>(640, 100);
    g->point = 500;
    e->point = 4;
    taken->point = 1000;
    frames(80);
    fix().tap(cx(*taken), cy(*taken));
    EXPECT_DOUBLE_EQ(global.gold, 1005);
    leave_room();
    // The tap took 5 to 1005, and the remaining 500 is added at the room's end.
    EXPECT_DOUBLE_EQ(global.gold, 1505);  // the tapped one is not paid again
    EXPECT_DOUBLE_EQ(global.egg, 5);
    // Holds only if the credit comes before the hook's save; the other way round the file would
    // keep 1005.
    EXPECT_DOUBLE_EQ(saved("global.gold"), 1505);
    EXPECT_DOUBLE_EQ(saved("global.egg"), 5);
    EXPECT_EQ(played("sound_gold"), 1);  // no show for the room-end credit
}

}  // namespace
}  // namespace zembo::test
