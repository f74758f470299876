// A whole wave run from the lobby, headless: the room opens at once while the lock-out
// has run down, the hero fights until the run fails, the result pays its bonus, and
// back in the lobby the room is refused with the minutes the save file holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "platform/json.h"

using namespace zembo;

namespace {

struct WaveE2E : e2e::DataDirTest {
    e2e::RunResult play(int seed) {
        return e2e::run("--headless --data-dir " + dir.string() + " --lang en --network off --seed " +
                        std::to_string(seed) + " --script " + e2e::script_path("wave_run.txt") + " --frames 0");
    }
};

// The texts of the dumped instances of one kind, in creation order.
std::vector<std::string> texts_of(const Json& instances, const std::string& kind) {
    std::vector<std::string> out;
    for (const Json& i : instances.items) {
        const Json* k = i.find("kind");
        const Json* t = i.find("uiTextValue");
        if (k && k->is_string() && k->text == kind && t && t->is_string()) out.push_back(t->text);
    }
    return out;
}

// The text of the first dumped instance whose text starts with `prefix`.
std::string text_starting(const Json& instances, const std::string& prefix) {
    for (const Json& i : instances.items) {
        const Json* t = i.find("uiTextValue");
        if (t && t->is_string() && t->text.rfind(prefix, 0) == 0) return t->text;
    }
    return {};
}

}  // namespace

TEST_F(WaveE2E, ARunFailsPaysItsBonusAndTheLobbyThenRefusesWithTheMinutesLeft) {
    const e2e::RunResult r = play(3);
    ASSERT_EQ(r.code, 0) << r.out;
    const auto out = e2e::lines(r.out);
    ASSERT_EQ(out.size(), 4u) << r.out;

    const auto end = parse_json(out[0]);
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(e2e::json_number(*end, "global.game_failed"), 1);
    EXPECT_GE(e2e::json_number(*end, "global.wave_rangking"), 1);
    const double gold = e2e::json_number(*end, "global.gold");

    // The panel: gold picked up, eggs, kills and the bonus of 50 a kill. The coins went
    // to the empty wallet as they were picked up, the bonus at the failure.
    const auto panel_dump = parse_json(out[1]);
    ASSERT_TRUE(panel_dump.has_value());
    const auto panel = texts_of(*panel_dump, "wave_result_counter");
    ASSERT_EQ(panel.size(), 4u);
    const double picked = std::stod(panel[0]), kills = std::stod(panel[2]), bonus = std::stod(panel[3]);
    EXPECT_GT(kills, 0);
    EXPECT_EQ(bonus, 50 * kills);
    EXPECT_EQ(gold, picked + bonus);
    EXPECT_EQ(out[2], "GAME_LOBBY");

    const e2e::SavedNumbers saved(dir / "kwado_zembo.ini");
    EXPECT_EQ(saved("global.gold"), gold);
    // Entered at 300 minutes; the run took over a minute of play.
    const double minutes = saved("global.wave_time");
    EXPECT_GT(minutes, 290);
    EXPECT_LT(minutes, 300);

    const auto instances = parse_json(out[3]);
    ASSERT_TRUE(instances.has_value());
    EXPECT_EQ(text_starting(*instances, "Available in"),
              "Available in " + std::to_string(static_cast<int>(minutes)) + " minutes.");
}

TEST_F(WaveE2E, TheSameSeedAndScriptGiveTheSameRun) {
    const e2e::RunResult a = play(8);
    reset();
    const e2e::RunResult b = play(8);
    ASSERT_EQ(a.code, 0) << a.out;
    EXPECT_EQ(a.out, b.out);
}
