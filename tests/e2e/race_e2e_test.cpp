// A scripted headless race from the lobby: the bet, the run to the finish and the way
// back; the save file has the paid start, the counted race, the lane's win and the
// streak with its reward, whichever lane won.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/e2e_support.h"

using namespace zembo;

namespace {

struct RaceE2E : e2e::DataDirTest {};

}  // namespace

// With seed 4 lane 2 wins, with seed 5 lane 3 does.
TEST_F(RaceE2E, BetRunAndWayBackReachTheSave) {
    for (const int seed : {4, 5}) {
        SCOPED_TRACE(seed);
        const bool won = seed == 4;
        {
            std::ofstream save(dir / "kwado_zembo.ini");
            save << "[game_statement]\nglobal.gold=20000\nglobal.winning_counter=4\n";
        }
        const auto r = e2e::run("--headless --data-dir " + dir.string() + " --lang en --network off --seed " +
                                std::to_string(seed) + " --script " + e2e::script_path("race_bet.txt"));
        ASSERT_EQ(r.code, 0) << r.out;
        const auto out = e2e::lines(r.out);
        ASSERT_EQ(out.size(), 2u) << r.out;
        EXPECT_EQ(out[0], "RACE_ROOM");
        EXPECT_EQ(out[1], "GAME_LOBBY");

        auto saved = [&](const char* key) { return e2e::saved_number(dir / "kwado_zembo.ini", key); };
        EXPECT_EQ(saved("global.race_counter"), 1);
        EXPECT_EQ(saved("global.race_lane02"), won ? 1 : 0);
        EXPECT_EQ(saved("global.race_lane01") + saved("global.race_lane02") + saved("global.race_lane03") +
                      saved("global.race_lane04"),
                  1);
        // The fifth win in a row pays 40,000 gold and 3 eggs, untapped, so paid as the room ended.
        EXPECT_EQ(saved("global.winning_counter"), won ? 5 : 0);
        EXPECT_EQ(saved("global.gold"), 20000 - 3000 + (won ? 40000 : 0));
        EXPECT_EQ(saved("global.egg"), won ? 3 : 0);
    }
}
