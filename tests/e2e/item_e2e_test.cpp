// The game binary bought and enhanced an artifact from a scripted run: the save file
// afterwards holds the wallet, the level and the ranking.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "platform/ini.h"

using namespace zembo;

namespace {

// Plays scripted visits to the artifact list and judges them by the save file left behind. Each
// test writes a wallet, lets the binary run to its end, parses the save once and asks saved() for
// one key after another.
struct ItemE2E : e2e::DataDirTest {};

// Gives -1 only for an absent key. A value that does not start with a number makes std::stod
// throw, which fails the test.
double saved(const IniData& save, const std::string& key) {
    for (const IniSection& s : save.sections)
        if (s.name == "game_statement")
            for (const auto& [k, v] : s.entries)
                if (k == key) return std::stod(v);
    return -1;
}

TEST_F(ItemE2E, BuyAndEnhanceReachTheSaveFile) {
    write("kwado_zembo.ini", "[game_statement]\nglobal.gold=\"30000.000000\"\n");
    const std::string script = std::string(ZEMBO_SOURCE_DIR) + "/tests/e2e/scripts/item_trades.txt";
    const e2e::RunResult r =
        e2e::run("--headless --data-dir " + dir.string() + " --lang en --network off --seed 5 --script " + script);
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(e2e::lines(r.out), (std::vector<std::string>{"ITEM_ROOM", "GAME_LOBBY"})) << r.out;
    const IniData save = parse_ini(e2e::slurp(dir / "kwado_zembo.ini"));
    // The two payments of 7500 and 11000 leave 11500, and the artifact's level of 2 below matches
    // them.
    EXPECT_EQ(saved(save, "global.gold"), 30000 - 7500 - 11000);
    EXPECT_EQ(saved(save, "global.item00"), 2);
    EXPECT_EQ(saved(save, "global.item_rangking"), 2);
}

TEST_F(ItemE2E, TheWheelScrollsTheListBeforeATap) {
    write("kwado_zembo.ini", "[game_statement]\nglobal.gold=20000\n");
    const e2e::RunResult r = e2e::run("--headless --data-dir " + dir.string() +
                                      " --lang en --network off --script " + e2e::script_path("item_wheel_buy.txt"));
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.out, "GAME_LOBBY\n");
    const IniData save = parse_ini(e2e::slurp(dir / "kwado_zembo.ini"));
    // The 0 here and the 1 below show that the tap met the list after it had scrolled. The gold
    // left, 10500, shows that one price of 9500 was paid.
    EXPECT_EQ(saved(save, "global.item00"), 0);
    EXPECT_EQ(saved(save, "global.item02"), 1);
    EXPECT_EQ(saved(save, "global.gold"), 20000 - 9500);
}

}  // namespace
