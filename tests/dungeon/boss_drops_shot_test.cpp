/*
 * Drops seven pickup kinds in a row 160 apart in the room without a block, lets them fall for 60
 * frames, takes the picture and then requires a painted count above 40 against black in each one's
 * box.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dungeon/dungeon.h"
#include "support/shot_test.h"
#include "world/tap_fixture.h"

namespace zembo::test {
namespace {

class PickupShot : public ShotTest<TapTest> {
protected:
    PickupShot() : ShotTest("ZEMBO_TAP_SHOT") {}
};

TEST_F(PickupShot, EveryTapRewardAndBossDropPaintsWhereItRests) {
    Room& r = enter(kNoBlockRoom);
    const std::vector<Instance*> lying{
        r.create<obj_race_gold>(140, 500), r.create<obj_race_egg>(300, 500), r.create<obj_item05>(460, 500),
        r.create<obj_item06>(620, 500),   r.create<obj_item07>(780, 500),  r.create<obj_skill06>(940, 500),
        r.create<obj_skill07>(1100, 500),
    };
    frames(60);
    shoot("pickups");
    // The boxes are read after the fall, so each is measured at its resting place.
    for (const Instance* i : lying) EXPECT_GT(painted(i->bbox(), colour::black), 40) << i->kind().name;
}

}  // namespace
}  // namespace zembo::test
