// A whole stage run from the lobby, headless: the hero walks, jumps and fights, the
// clock runs out into a failure, and leaving the room commits the run to the save.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "platform/ini.h"
#include "platform/json.h"

using namespace zembo;

namespace {

struct StageE2E : e2e::DataDirTest {
    e2e::RunResult play(int seed) {
        return e2e::run("--headless --data-dir " + dir.string() + " --lang en --network off --seed " +
                        std::to_string(seed) + " --script " + e2e::script_path("stage_run.txt") + " --frames 0");
    }
};

double value(const Json& j, const char* key) {
    const Json* v = j.find(key);
    return v && v->is_number() ? v->number : -1;
}

}  // namespace

TEST_F(StageE2E, ARunEndsInAFailureAndLeavingCommitsIt) {
    const e2e::RunResult r = play(5);
    ASSERT_EQ(r.code, 0) << r.out;
    const auto out = e2e::lines(r.out);
    ASSERT_EQ(out.size(), 3u) << r.out;
    EXPECT_EQ(out[0], "STAGE");
    EXPECT_EQ(out[2], "GAME_LOBBY");

    const auto mid = parse_json(out[1]);
    ASSERT_TRUE(mid.has_value());
    EXPECT_EQ(value(*mid, "global.game_failed"), 1);  // the clock ran out
    EXPECT_EQ(value(*mid, "global.monster_kill"), 0); // nothing is committed before the room ends

    const e2e::SavedNumbers saved(dir / "kwado_zembo.ini");
    EXPECT_GT(saved("global.monster_kill"), 0);
    EXPECT_GT(saved("global.pickup_gold"), 0);
    EXPECT_EQ(saved("global.gold"), saved("global.pickup_gold"));
    EXPECT_EQ(saved("global.stage_number"), 1);  // a failure at stage 1 stays at stage 1
}

TEST_F(StageE2E, TheSameSeedAndScriptGiveTheSameRun) {
    const e2e::RunResult a = play(11);
    reset();
    const e2e::RunResult b = play(11);
    ASSERT_EQ(a.code, 0) << a.out;
    EXPECT_EQ(a.out, b.out);
}

TEST_F(StageE2E, StageOneIsClearedByItsBossAndNextLeadsToStageTwo) {
    const e2e::RunResult r =
        e2e::run("--headless --data-dir " + dir.string() + " --lang en --network off --seed 4 --script " +
                 e2e::script_path("stage_clear.txt") + " --frames 0");
    ASSERT_EQ(r.code, 0) << r.out;
    const auto out = e2e::lines(r.out);
    ASSERT_EQ(out.size(), 3u) << r.out;
    EXPECT_EQ(out[0], "STAGE");
    EXPECT_EQ(out[1], "STAGE");  // "stage" on the result panel starts the next one
    const auto after = parse_json(out[2]);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(value(*after, "global.stage_number"), 2);
    EXPECT_EQ(value(*after, "global.game_clear"), 0);  // the new run is live
    EXPECT_GE(value(*after, "global.monster_kill"), 30);  // the cleared run was committed
    EXPECT_GT(value(*after, "global.gold"), 0);
}
