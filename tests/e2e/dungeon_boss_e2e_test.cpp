// Each dungeon played through by a strong hero, headless from the lobby: he walks the
// forest to its end (or outlasts the golem grave's clock, or clears the coast), meets the
// boss at the walls until it falls, the player taps the rewards where they lie and
// leaves by EXIT. The save then holds the two tickets paid, the boss's gold and egg,
// and the level its drop raised.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

using zembo::e2e::lines;
using zembo::e2e::run;
using zembo::e2e::RunResult;

struct DungeonBossE2E : zembo::e2e::DataDirTest {
    // A hero whose levels make the enemies' touches light and his strikes heavy.
    void strong_hero() {
        std::ofstream save(dir / "kwado_zembo.ini");
        save << "[game_statement]\nglobal.stage_number=5\nglobal.ticket=7\n"
                "global.stickman_attack_level=200\nglobal.stickman_health_level=200\n"
                "global.stickman_attack_damage=2000\nglobal.stickman_health_total=100000\n";
    }
    // Entry k of the dungeon lobby; a minute of walking right, then to and fro until
    // the boss is down; every reward tapped along the ground; EXIT answered yes.
    std::string script(int entry) {
        std::vector<std::string> s{"frames 10", "tap dungeon", "frames 60",
                                   "tap " + std::to_string(170 + 260 * entry) + " 230", "frames 40",
                                   "tap dungeon_available", "frames 60", "key D down", "frames 3600", "key D up"};
        for (int i = 0; i < 50; ++i)
            for (const char* l : {"key A down", "frames 150", "key A up", "key D down", "frames 150", "key D up"})
                s.emplace_back(l);
        s.emplace_back("dump global");
        for (int x = 190; x <= 1010; x += 25) s.push_back("tap " + std::to_string(x) + " 585");
        for (const char* l : {"frames 5", "dump global", "answer yes", "tap lobby", "frames 5", "dump room"})
            s.emplace_back(l);
        const auto path = dir / "boss_run.txt";
        std::ofstream out(path);
        for (const std::string& l : s) out << l << "\n";
        return path.string();
    }
    struct Outcome {
        zembo::Json cleared, tapped;  // the record when the boss is down, and after the taps
        std::string last_room;
    };
    Outcome play(int entry, int seed) {
        strong_hero();
        const RunResult r = run("--headless --data-dir " + dir.string() + " --lang en --network off --seed " +
                                std::to_string(seed) + " --script " + script(entry));
        EXPECT_EQ(r.code, 0) << r.out;
        const std::vector<std::string> out = lines(r.out);
        Outcome o;
        if (out.size() < 3) {
            ADD_FAILURE() << r.out;
            return o;
        }
        o.cleared = zembo::parse_json(out[0]).value_or(zembo::Json{});
        o.tapped = zembo::parse_json(out[1]).value_or(zembo::Json{});
        o.last_room = out[2];
        return o;
    }
    double saved(const char* key) { return zembo::e2e::saved_number(dir / "kwado_zembo.ini", key); }
    static double at(const zembo::Json& j, const char* key) { return zembo::e2e::json_number(j, key); }
};

struct BossRun {
    const char* name;
    int entry;           // the dungeon lobby's list position
    int seed;            // one whose boss leaves its skill book or artifact
    double stage;        // the difficulty stage the gold scales by
    const char* raised;  // the level its drop raises
};

class DungeonBossRuns : public DungeonBossE2E, public ::testing::WithParamInterface<BossRun> {};

TEST_P(DungeonBossRuns, TheBossFallsItsRewardsArePaidAtTheTapAndTheSaveKeepsThem) {
    const BossRun& b = GetParam();
    const Outcome o = play(b.entry, b.seed);
    EXPECT_EQ(at(o.cleared, "global.game_clear"), 1);
    EXPECT_EQ(at(o.cleared, "global.game_failed"), 0);
    // Nothing is paid until the rewards are tapped.
    EXPECT_EQ(at(o.cleared, "global.gold"), 0);
    EXPECT_EQ(at(o.cleared, b.raised), 0);
    const double gold = at(o.tapped, "global.gold");
    EXPECT_GE(gold, 1500 + b.stage * 200);
    EXPECT_LE(gold, 5000 + b.stage * 500);
    EXPECT_EQ(at(o.tapped, b.raised), 1);
    EXPECT_EQ(o.last_room, "GAME_LOBBY");

    EXPECT_EQ(saved("global.ticket"), 5);
    EXPECT_EQ(saved("global.gold"), gold);
    EXPECT_EQ(saved("global.egg"), at(o.tapped, "global.egg"));
    EXPECT_EQ(saved(b.raised), 1);
}

INSTANTIATE_TEST_SUITE_P(EachDungeon, DungeonBossRuns,
                         ::testing::Values(BossRun{"Forest", 0, 41, 20, "global.item05"},
                                           BossRun{"GolemGrave", 2, 1, 30, "global.skill_throw"},
                                           BossRun{"Coast", 4, 7, 40, "global.skill_throw"}),
                         [](const ::testing::TestParamInfo<BossRun>& i) { return std::string(i.param.name); });

}  // namespace
