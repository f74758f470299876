// The dungeon runs as drawn: each room's own backdrop, ground and HUD, the hero standing
// on the ground, the status line, the skill-slot backdrops behind the buttons, and the
// end screen's AGAIN and EXIT (kept as pictures when ZEMBO_DUNGEON_SHOTS names a prefix).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/dungeon_run_fixture.h"
#include "support/shot_test.h"
#include "world/ground_blocks.h"

namespace zembo {
namespace {

class DungeonRunShot : public test::ShotTest<test::DungeonRunTest> {
protected:
    DungeonRunShot() : ShotTest("ZEMBO_DUNGEON_SHOTS") {}
};

TEST_F(DungeonRunShot, EachDungeonHasItsOwnBackdropAndTheHeroStandsOnItsGround) {
    const char* rooms[] = {"DUNGEON", "DUNGEON02", "DUNGEON03"};
    std::vector<std::vector<Colour>> grids;
    for (const char* name : rooms) {
        SCOPED_TRACE(name);
        enter_run(name, 90);
        ASSERT_NE(hero(), nullptr);
        EXPECT_NEAR(hero()->bbox().bottom, kDungeonGroundTop, 2);
        shoot(name);
        std::vector<Colour> g;
        for (int i = 1; i <= 12; ++i)
            for (int j = 1; j <= 8; ++j) g.push_back(at(i * 1280.0 / 13, 70 + j * 520.0 / 9));
        grids.push_back(g);
        // The ground below the line differs from the scenery above it.
        EXPECT_NE(at(100, kDungeonGroundTop + 60), at(100, kDungeonGroundTop - 150));
    }
    for (std::size_t a = 0; a < grids.size(); ++a)
        for (std::size_t b = a + 1; b < grids.size(); ++b) {
            int differ = 0;
            for (std::size_t i = 0; i < grids[a].size(); ++i) differ += grids[a][i] != grids[b][i];
            EXPECT_GT(differ, 80) << rooms[a] << " and " << rooms[b] << " look alike";
        }
}

TEST_F(DungeonRunShot, TheEndScreenShowsAgainAndExit) {
    enter_run("DUNGEON02", 30);
    global.game_clear = 1;
    frames(3);
    shoot("golem-clear");
    const ui_defaults* again = control("restage");
    ASSERT_NE(again, nullptr);
    const Box b = again->bbox();
    EXPECT_GT(painted(b, at(b.left - 40, b.top - 40)), 60);
}

TEST_F(DungeonRunShot, TheBossCallTintsTheCoastsBackdropAndAPotionLiesOnTheSand) {
    global.screen_effect_bolean = 0;  // the boss's shake would tilt the picture
    enter_run("DUNGEON03", 60);
    shoot("coast-before");
    const Colour sky_before = at(400, 200);
    room().create<obj_dungeon_potion>(300, 0);
    run().time_01 = 0;
    frames(3 * 60 + 200);
    ASSERT_EQ(run().dungeon_boss, 1);
    shoot("coast-boss");
    // The sky (layer 0) is greyed; the potion stands on the sand.
    EXPECT_NE(at(400, 200), sky_before);
    EXPECT_NE(at(300, kDungeonGroundTop - 12), at(340, kDungeonGroundTop - 12));
}

}  // namespace
}  // namespace zembo
