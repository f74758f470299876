// A scripted headless run through the farm from a save with full stores: the three
// stores move into the wallet, one gold store upgrade is bought, and the save file
// holds every change.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/e2e_support.h"

using namespace zembo;

namespace {

struct FarmE2E : e2e::DataDirTest {};

}  // namespace

TEST_F(FarmE2E, CollectingAndAnUpgradeReachTheSave) {
    {
        std::ofstream save(dir / "kwado_zembo.ini");
        save << "[game_statement]\nglobal.stage_number=5\nglobal.gold=20000\nglobal.ticket=2\n"
                "global.farm_gold_temp=90\nglobal.farm_ticket_temp=4\nglobal.farm_catnip_temp=3\n";
    }
    const auto r = e2e::run("--headless --data-dir " + dir.string() + " --lang en --network off --seed 5 --script " +
                            e2e::script_path("farm_collect.txt"));
    ASSERT_EQ(r.code, 0) << r.out;
    const auto out = e2e::lines(r.out);
    ASSERT_EQ(out.size(), 2u) << r.out;
    EXPECT_EQ(out[0], "FARM_ROOM");
    EXPECT_EQ(out[1], "GAME_LOBBY");

    auto saved = [&](const char* key) { return e2e::saved_number(dir / "kwado_zembo.ini", key); };
    EXPECT_EQ(saved("global.gold"), 20000 + 90 - 15000);
    EXPECT_EQ(saved("global.ticket"), 2 + 4);
    EXPECT_EQ(saved("global.catnip"), 5 + 3);
    EXPECT_EQ(saved("global.farm_ticket_temp"), 0);
    EXPECT_EQ(saved("global.farm_catnip_temp"), 0);
    EXPECT_EQ(saved("global.farm_gold_level"), 1);
    EXPECT_EQ(saved("global.farm_gold_capa"), 10);
}
