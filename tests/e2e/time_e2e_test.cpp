// The real HTTP path end to end: the game asks a local time service, and the minutes
// since the stored quit time are credited once.
#include <gtest/gtest.h>

#include <optional>

#include "e2e/e2e_support.h"
#include "platform/json.h"
#include "support/tiny_http_server.h"

using namespace zembo;

namespace {

// Each run quits 170 minutes before the service's default answer and asks the local service.
struct TimeE2E : e2e::DataDirTest {
    TinyServer server;
    e2e::RunResult run;
    std::optional<Json> global;

    void play(int frames) {
        write("kwado_zembo.ini", "[game_statement]\nglobal.game_end_time=1699989800\n");
        run = e2e::run("--headless --data-dir " + dir.string() + " --lang en --network on --time-url " +
                       server.url("/") + " --time-key TESTKEY12345 --frames " + std::to_string(frames) +
                       " --dump global");
        EXPECT_EQ(run.code, 0) << run.out;
        global = parse_json(run.out);
        EXPECT_TRUE(global.has_value()) << run.out;
    }
    double num(const char* key) const {
        const Json* v = global ? global->find(key) : nullptr;
        return v && v->is_number() ? v->number : -1;
    }
};

}  // namespace

TEST_F(TimeE2E, ALocalTimeServiceCreditsTheMinutesAway) {
    ASSERT_GT(server.port(), 0);  // answers {"timestamp":1700000000}
    play(400);
    EXPECT_EQ(num("global.realTime"), 1700000000);
    EXPECT_EQ(num("global.bonus"), 170);
    EXPECT_GT(num("global.farm_gold_temp"), 0);  // the farm produced while away
    // The query carries the zone and format; the key never shows in the output.
    ASSERT_FALSE(server.targets().empty());
    EXPECT_NE(server.targets()[0].find("zone=America/Toronto&format=json&key="), std::string::npos)
        << server.targets()[0];
    EXPECT_EQ(run.out.find("TESTKEY12345"), std::string::npos);
    for (const auto& f : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(e2e::slurp(f.path()).find("TESTKEY12345"), std::string::npos) << f.path();
}

// A 200 answer whose digits are no plausible moment (an error code, the far future) counts
// as a failed request: no time, no credit, the stored quit time kept.
TEST_F(TimeE2E, OnlyAPlausibleTimeIsTaken) {
    ASSERT_GT(server.port(), 0);
    struct Case {
        const char* body;
        double real_time;  // 0: none taken
        double status;
        bool credited;     // a time after the quit time credits the (capped) farm
    } cases[] = {
        {R"({"code":429})", 0, -1, false},
        {R"({"timestamp":99999999999})", 0, -1, false},
        {R"({"timestamp":1577836799})", 0, -1, false},
        {R"({"timestamp":1577836800})", 1577836800, 1, false},
        {R"({"timestamp":4102444800})", 4102444800, 1, true},
        {R"({"timestamp":4102444801})", 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        reset();
        server.set_body(c.body);
        play(200);
        EXPECT_EQ(num("global.realTime"), c.real_time);
        EXPECT_EQ(num("global.timeStatus"), c.status);
        EXPECT_EQ(num("global.game_end_time"), 1699989800);
        EXPECT_EQ(num("global.farm_gold_temp") > 0, c.credited);
    }
    EXPECT_GE(server.targets().size(), std::size(cases));
}

// libcurl and SDL_image are opened when first used, not at launch: a run that asks nothing
// of the web and saves no picture never loads them. The dynamic loader's log names every
// library it opens.
TEST_F(TimeE2E, TheWebAndPictureLibrariesAreOpenedOnlyWhenUsed) {
    ASSERT_GT(server.port(), 0);
    ::setenv("LD_DEBUG", "files", 1);
    const e2e::RunResult quiet = e2e::run("--headless --data-dir " + dir.string() + " --network off --frames 30");
    const e2e::RunResult asking = e2e::run("--headless --data-dir " + dir.string() + " --network on --time-url " +
                                           server.url("/") + " --frames 400 --shot " + (dir / "shot.png").string());
    ::unsetenv("LD_DEBUG");
    EXPECT_EQ(quiet.code, 0);
    EXPECT_EQ(asking.code, 0);
    EXPECT_NE(quiet.out.find("file=libSDL2"), std::string::npos) << "no loader log to read";
    EXPECT_EQ(quiet.out.find("libcurl"), std::string::npos);
    EXPECT_EQ(quiet.out.find("libSDL2_image"), std::string::npos);
    EXPECT_NE(asking.out.find("file=libcurl.so.4"), std::string::npos);
    EXPECT_NE(asking.out.find("file=libSDL2_image"), std::string::npos);
    EXPECT_FALSE(server.targets().empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "shot.png"));
}
