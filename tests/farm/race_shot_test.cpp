// The race room as the player sees it: the lanes with their racers before the bet, and
// a won race with its struck post and the two rewards lying on the ground.
#include <gtest/gtest.h>

#include "economy/economy_room_fixture.h"
#include "farm/farm.h"
#include "farm/race_fixture.h"
#include "support/shot_test.h"
#include "world/tap_rewards.h"

namespace zembo {
namespace {

class RaceShot : public test::RaceFixture<test::ShotTest<test::EconomyRoomTest>> {
protected:
    RaceShot() : RaceFixture("ZEMBO_RACE_SHOTS") {}
    // The racer of each lane stands on its track, drawn over the dirt.
    void expect_racers_drawn() {
        room().each<obj_race_parent>([&](obj_race_parent& p) {
            EXPECT_GT(painted(p.bbox(), at(p.bbox().left - 3, p.bbox().bottom - 12)), 10) << p.lane();
        });
    }
};

TEST_F(RaceShot, LanesBeforeTheBet) {
    enter_race();
    frames(30);
    shoot("race-choosing");
    expect_racers_drawn();
    // The start button's face is green.
    const Colour face = at(1070, 670);
    EXPECT_GT(colour_green(face), colour_red(face) + 40);
    EXPECT_GT(colour_green(face), colour_blue(face) + 40);
}

TEST_F(RaceShot, WonRaceWithItsRewards) {
    global.winning_counter = 2;
    enter_race();
    ASSERT_GT(bet_and_run(2), 0);
    ASSERT_GT(won_by(2), 0);
    frames(90);
    obj_race_gold* g = room().first<obj_race_gold>();
    obj_race_egg* e = room().first<obj_race_egg>();
    ASSERT_NE(g, nullptr);
    ASSERT_NE(e, nullptr);
    room().views[1].angle = 0;
    shoot("race-won");
    const Colour grass = at(640, 650);
    EXPECT_GT(painted(g->bbox(), grass), 10);
    EXPECT_GT(painted(e->bbox(), grass), 10);
    expect_racers_drawn();
}

}  // namespace
}  // namespace zembo
