// A scripted headless run from a fresh data folder into the forest run through the
// dungeon lobby: the two tickets it costs are in the save once the run has started,
// the walk to the right goes on until the back key's question is answered yes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

using zembo::e2e::lines;
using zembo::e2e::run;
using zembo::e2e::RunResult;

struct DungeonE2E : zembo::e2e::DataDirTest {};

TEST_F(DungeonE2E, TheForestRunCostsTwoTicketsAndTheBackKeyAsksFirst) {
    const RunResult r = run("--headless --data-dir " + dir.string() + " --lang en --network off --seed 5 --script " +
                            zembo::e2e::script_path("dungeon_run.txt") + " --dump global");
    ASSERT_EQ(r.code, 0) << r.out;
    const std::vector<std::string> out = lines(r.out);
    ASSERT_GE(out.size(), 3u) << r.out;
    EXPECT_EQ(out[0], "DUNGEON");
    EXPECT_EQ(out[1], "DUNGEON");
    EXPECT_EQ(out[2], "GAME_LOBBY");
    EXPECT_EQ(zembo::e2e::saved_number(dir / "kwado_zembo.ini", "global.ticket"), 5);
}

}  // namespace
