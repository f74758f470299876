// A scripted headless run through the spending screens from a save on stage 2: the
// trades reach the save file, and the stage entered afterwards has the stronger hero.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/e2e_support.h"
#include "platform/ini.h"
#include "platform/json.h"

using namespace zembo;

namespace {

struct EconomyE2E : e2e::DataDirTest {};

double json_value(const Json& j, const char* key) {
    const Json* v = j.find(key);
    return v && v->is_number() ? v->number : -1;
}

}  // namespace

TEST_F(EconomyE2E, TradesOfEveryScreenReachTheSaveAndTheStage) {
    {
        std::ofstream save(dir / "kwado_zembo.ini");
        save << "[game_statement]\nglobal.stage_number=2\nglobal.gold=20000\nglobal.egg=12\n";
    }
    const auto r = e2e::run("--headless --data-dir " + dir.string() + " --lang en --network off --seed 5 --script " +
                            e2e::script_path("economy_trades.txt"));
    ASSERT_EQ(r.code, 0) << r.out;
    const auto out = e2e::lines(r.out);
    ASSERT_EQ(out.size(), 5u) << r.out;
    EXPECT_EQ(out[0], "UPGRADE_ROOM");
    EXPECT_EQ(out[1], "SKILL_ROOM");
    EXPECT_EQ(out[2], "PREMIUM_SHOP");
    EXPECT_EQ(out[3], "STAGE");

    // The stage's hero: the upgraded attack, the learned fireball.
    const auto stage = parse_json(out[4]);
    ASSERT_TRUE(stage.has_value());
    EXPECT_EQ(json_value(*stage, "global.stickman_attack_damage"), 32);
    EXPECT_EQ(json_value(*stage, "global.skill_total[0]"), 2);

    const e2e::SavedNumbers saved(dir / "kwado_zembo.ini");
    EXPECT_EQ(saved("global.stickman_attack_level"), 2);
    EXPECT_EQ(saved("global.stickman_lucky_chance"), 1.1);
    EXPECT_EQ(saved("global.skill_fireball"), 2);
    // 20000 - 50 (attack) - 100 (lucky) - 14500 (fireball level 2); the stage's run adds its pickups.
    EXPECT_GE(saved("global.gold"), 20000 - 50 - 100 - 14500);
    EXPECT_GE(saved("global.egg"), 2);  // 12 - 10 for the catnip, and what the stage found
    EXPECT_EQ(saved("global.catnip"), 5 + 15);
}
