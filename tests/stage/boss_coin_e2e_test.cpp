// After a clear every coin flies to the hero and is collected, also the boss coin, whose
// target point lies above his head: leaving by the back key then keeps all its gold.
// Stage 1 is cleared by the scripted run of tests/e2e, then the back key leaves the room.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/e2e_support.h"
#include "platform/json.h"

using namespace zembo;

namespace {

struct BossCoinE2E : e2e::DataDirTest {
    // The scripted clear up to the boss's fall, five seconds for the coins to come home,
    // the record and the room, then the back key with a yes and the record once more.
    std::string write_script() const {
        const auto clear = e2e::lines(e2e::slurp(e2e::script_path("stage_clear.txt")));
        std::string s;
        for (const std::string& l : clear) {
            if (l == "dump room") break;
            s += l + "\n";
        }
        s += "frames 300\ndump global\ndump instances\nanswer yes\nback\nframes 5\ndump global\n";
        const auto path = dir / "clear_and_back.txt";
        std::ofstream(path) << s;
        return path.string();
    }
};

double value(const Json& j, const char* key) {
    const Json* v = j.find(key);
    return v && v->is_number() ? v->number : -1;
}

}  // namespace

TEST_F(BossCoinE2E, LeavingAClearByTheBackKeyKeepsTheBossCoinsGold) {
    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        reset();
        const std::string script = write_script();
        const e2e::RunResult r = e2e::run("--headless --data-dir " + dir.string() +
                                          " --lang en --network off --seed " + std::to_string(seed) + " --script " +
                                          script + " --frames 0");
        ASSERT_EQ(r.code, 0) << r.out;
        const auto out = e2e::lines(r.out);
        ASSERT_EQ(out.size(), 3u) << r.out;
        const auto before = parse_json(out[0]);
        const auto after = parse_json(out[2]);
        ASSERT_TRUE(before && after);
        ASSERT_EQ(value(*before, "global.game_clear"), 1) << "the script clears stage 1";
        EXPECT_EQ(out[1].find("\"kind\":\"obj_boss_gold\""), std::string::npos) << "the boss coin was never collected";
        EXPECT_EQ(out[1].find("\"kind\":\"obj_gold\""), std::string::npos) << "a coin was never collected";
        // Stage 1's boss coin is worth 2 + 10 x 2; all the run's gold reached the wallet.
        EXPECT_GE(value(*after, "global.gold"), 22);
        EXPECT_EQ(value(*after, "global.gold"), value(*after, "global.pickup_gold"));
    }
}
