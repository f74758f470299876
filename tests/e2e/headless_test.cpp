// The headless binary as CI and scripts use it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "e2e/e2e_support.h"
#include "platform/json.h"

namespace fs = std::filesystem;
using namespace zembo;

namespace {

using e2e::run;
using Result = e2e::RunResult;

// Runs the headless binary in a data folder made for the test and judges it by exit code, printed
// output and JSON dump. A test first puts its save in place with write(), since the binary takes
// its values from there at start, then runs through dump() or through run() with flags(). number()
// picks single values out of a dump. reset() empties the folder between runs that must not see
// each other's save.
struct HeadlessRun : e2e::DataDirTest {
    std::string flags() const { return "--headless --data-dir " + dir.string() + " --lang en"; }
    double number(const Json& j, const std::string& key) const {
        const Json* v = j.find(key);
        // No test here expects -12345, so a key missing from the dump cannot pass for a real
        // value.
        return v && v->is_number() ? v->number : -12345;
    }
    Json dump(const std::string& extra = "") const {
        Result r = run(flags() + " --frames 5 --dump global " + extra);
        EXPECT_EQ(r.code, 0) << r.out;
        // run() joins standard error to standard output, so one stray warning beside the JSON is
        // enough to fail this parse.
        auto j = parse_json(r.out);
        EXPECT_TRUE(j.has_value()) << r.out;
        // An empty object lets the calling test go on: each number() then gives -12345 and names
        // its key in the failure.
        return j ? *j : Json{};
    }
};

}  // namespace

TEST_F(HeadlessRun, FreshStartPrintsTheDefaults) {
    const Json j = dump();
    struct Case {
        const char* key;
        double value;
    } cases[] = {{"global.stage_number", 1}, {"global.gold", 0},          {"global.egg", 0},
                 {"global.ticket", 7},       {"global.catnip", 5},        {"global.farm_monster01", 1},
                 {"global.pet_image[2]", 18}, {"global.sound_bolean", 1}, {"global.control", 1},
                 {"global.stage_clear_lv1", 1}, {"global.wave_waiting_time", 300}};
    for (const auto& c : cases) EXPECT_EQ(number(j, c.key), c.value) << c.key;
    const Json* lang = j.find("global.language");
    ASSERT_TRUE(lang && lang->is_string());
    EXPECT_EQ(lang->text, "en");
}

TEST_F(HeadlessRun, CraftedSaveIsNormalised) {
    // Each value meets a different rule: -3 is raised to 0, 6.6 and 4.4 go to the nearest whole
    // numbers 7 and 4, level 0 becomes 1, and 9999 and nan fall back to the defaults 18 and 1. The
    // gold of 1234 shows that a good value among bad ones is kept.
    write("kwado_zembo.ini",
          "[game_statement]\n"
          "global.egg=-3\nglobal.ticket=6.6\nglobal.catnip=4.4\nglobal.gold=1234\n"
          "global.stickman_attack_level=0\nglobal.pet_image[2]=9999\nglobal.stage_number=nan\n");
    const Json j = dump();
    EXPECT_EQ(number(j, "global.egg"), 0);
    EXPECT_EQ(number(j, "global.ticket"), 7);
    EXPECT_EQ(number(j, "global.catnip"), 4);
    EXPECT_EQ(number(j, "global.gold"), 1234);
    EXPECT_EQ(number(j, "global.stickman_attack_level"), 1);
    EXPECT_EQ(number(j, "global.pet_image[2]"), 18);
    EXPECT_EQ(number(j, "global.stage_number"), 1);
}

TEST_F(HeadlessRun, RandomBytesLoadAsTheDefaults) {
    // The fixed seed makes the same 8192 bytes on each run, so a failure can be repeated.
    std::mt19937 gen(1234);
    std::string junk(8192, '\0');
    for (auto& ch : junk) ch = static_cast<char>(gen() & 0xFF);
    write("kwado_zembo.ini", junk);
    const Json j = dump();
    EXPECT_EQ(number(j, "global.ticket"), 7);
    EXPECT_EQ(number(j, "global.stage_number"), 1);
}

TEST_F(HeadlessRun, SameSeedSameRun) {
    const Result a = run(flags() + " --seed 9 --frames 30 --dump global");
    // Without this the second run would start from whatever the first one saved. The path stays
    // the same, so flags() still fits.
    reset();
    const Result b = run(flags() + " --seed 9 --frames 30 --dump global");
    EXPECT_EQ(a.code, 0);
    EXPECT_EQ(a.out, b.out);
}

TEST_F(HeadlessRun, WithoutASeedTheRunIsSeedOne) {
    // A race: its winner is drawn, so the dump after it shows the seed.
    auto race = [&](const std::string& seed) {
        // Each race needs the same 20000 gold and no record of the race before, or the dumps would
        // differ for reasons other than the seed.
        reset();
        write("kwado_zembo.ini", "[game_statement]\nglobal.gold=20000\n");
        return run(flags() + " --network off " + seed + " --script " + e2e::script_path("race_bet.txt") +
                   " --frames 0 --dump global");
    };
    const Result none = race(""), one = race("--seed 1"), four = race("--seed 4"), five = race("--seed 5");
    EXPECT_EQ(none.code, 0) << none.out;
    EXPECT_EQ(none.out, one.out);
    // Seeds 4 and 5 draw different winners, so one of them differs from seed 1.
    EXPECT_NE(four.out, five.out);
    EXPECT_TRUE(four.out != one.out || five.out != one.out);
}

TEST_F(HeadlessRun, BadFlagsAndScriptLinesExitWithTwo) {
    Result r = run(flags() + " --frames lots");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("--frames"), std::string::npos) << r.out;
    r = run(flags() + " --dump everything");
    EXPECT_EQ(r.code, 2);
    write("s.txt", "frames 2\nfly away\n");
    r = run(flags() + " --script " + (dir / "s.txt").string());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("line 2"), std::string::npos) << r.out;
    r = run(flags() + " --script " + (dir / "missing.txt").string());
    EXPECT_EQ(r.code, 2);
}

TEST_F(HeadlessRun, DumpsTheRoomAndAShot) {
    const fs::path shot = dir / "start.png";
    Result r = run(flags() + " --frames 3 --dump room --shot " + shot.string());
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.out, "GAME_LOBBY\n");
    ASSERT_TRUE(fs::exists(shot));
    // This only tells a written picture from an empty or broken-off file; what it shows is not
    // looked at.
    EXPECT_GT(fs::file_size(shot), 100u);
    r = run(flags() + " --frames 1 --dump instances");
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(parse_json(r.out).has_value()) << r.out;
}
