// A scripted headless run from a fresh data folder: the lobby's every routing button,
// each there and back with the back key, then the quit, which leaves the save and the
// four reminders behind.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "platform/ini.h"
#include "platform/json.h"

namespace fs = std::filesystem;
using namespace zembo;

namespace {

using e2e::lines;
using e2e::run;
using e2e::RunResult;
using e2e::slurp;

struct LobbyE2E : e2e::DataDirTest {};

}  // namespace

TEST_F(LobbyE2E, EveryRoutingButtonThereAndBackThenQuit) {
    const std::string script = std::string(ZEMBO_SOURCE_DIR) + "/tests/e2e/scripts/lobby_routes.txt";
    const RunResult r = run("--headless --data-dir " + dir.string() + " --lang en --network off --seed 3 --script " + script);
    ASSERT_EQ(r.code, 0) << r.out;

    const std::vector<std::string> expected = {
        "GAME_LOBBY",   "STAGE",      "GAME_LOBBY", "WAVE_ROOM",    "GAME_LOBBY", "DUNGEON_LOBBY", "GAME_LOBBY",
        "UPGRADE_ROOM", "GAME_LOBBY", "SKILL_ROOM", "GAME_LOBBY",   "ITEM_ROOM",  "GAME_LOBBY",    "FARM_ROOM",
        "GAME_LOBBY",   "PET_ROOM",   "GAME_LOBBY", "RACE_ROOM",    "GAME_LOBBY", "PREMIUM_SHOP",  "GAME_LOBBY",
    };
    EXPECT_EQ(lines(r.out), expected) << r.out;

    // The save: one section of 146 keys.
    ASSERT_TRUE(fs::exists(dir / "kwado_zembo.ini"));
    const IniData save = parse_ini(slurp(dir / "kwado_zembo.ini"));
    std::size_t keys = 0;
    for (const IniSection& s : save.sections) {
        if (s.name == "game_statement") {
            keys = s.entries.size();
        } else {
            EXPECT_TRUE(s.entries.empty()) << "section " << s.name;
        }
    }
    EXPECT_EQ(keys, 146u);

    // The four reminders of the quit.
    const auto notes = parse_json(slurp(dir / "notifications.json"));
    ASSERT_TRUE(notes.has_value());
    ASSERT_TRUE(notes->is_array());
    std::vector<std::string> got;
    for (const Json& n : notes->items) {
        const Json* key = n.find("key");
        ASSERT_TRUE(key && key->is_string());
        got.push_back(key->text);
        const Json* title = n.find("title");
        ASSERT_TRUE(title && title->is_string());
        EXPECT_EQ(title->text, "Master!");
    }
    EXPECT_EQ(got, (std::vector<std::string>{"farm_reward", "ticket_reward", "catnip_reward", "egg_reward"}));

    // Every room with the per-room hook told the analytics it was entered.
    const std::string analytics = slurp(dir / "analytics.log");
    EXPECT_NE(analytics.find("FARM_ROOM"), std::string::npos);
    EXPECT_NE(analytics.find("GAME_LOBBY"), std::string::npos);
}

TEST_F(LobbyE2E, AMissingControlStopsTheScriptWithItsLine) {
    const fs::path script = dir / "s.txt";
    std::ofstream(script) << "frames 3\ntap guide\n";
    const RunResult r = run("--headless --data-dir " + dir.string() + " --network off --script " + script.string());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("line 2"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("GAME_LOBBY"), std::string::npos) << r.out;
}
