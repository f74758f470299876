// The real HTTP path end to end: the game asks a local time service, and the minutes
// since the stored quit time are credited once.
#include <gtest/gtest.h>

#include "e2e/e2e_support.h"
#include "platform/json.h"
#include "support/tiny_http_server.h"

using namespace zembo;

namespace {
struct TimeE2E : e2e::DataDirTest {};
}  // namespace

TEST_F(TimeE2E, ALocalTimeServiceCreditsTheMinutesAway) {
    TinyServer server;  // answers {"timestamp":1700000000}
    ASSERT_GT(server.port(), 0);
    // Quit 170 minutes before the service's time.
    write("kwado_zembo.ini", "[game_statement]\nglobal.game_end_time=1699989800\n");
    const e2e::RunResult r = e2e::run("--headless --data-dir " + dir.string() + " --lang en --network on --time-url " +
                                      server.url("/") + " --time-key TESTKEY12345 --frames 400 --dump global");
    ASSERT_EQ(r.code, 0) << r.out;
    const auto j = parse_json(r.out);
    ASSERT_TRUE(j.has_value()) << r.out;
    auto num = [&](const char* k) {
        const Json* v = j->find(k);
        return v && v->is_number() ? v->number : -1;
    };
    EXPECT_EQ(num("global.realTime"), 1700000000);
    EXPECT_EQ(num("global.bonus"), 170);
    EXPECT_GT(num("global.farm_gold_temp"), 0);  // the farm produced while away
    // The query carries the zone and format; the key never shows in the output.
    ASSERT_FALSE(server.targets().empty());
    EXPECT_NE(server.targets()[0].find("zone=America/Toronto&format=json&key="), std::string::npos)
        << server.targets()[0];
    EXPECT_EQ(r.out.find("TESTKEY12345"), std::string::npos);
    for (const auto& f : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(e2e::slurp(f.path()).find("TESTKEY12345"), std::string::npos) << f.path();
}

// A 200 answer whose digits are no plausible moment (an error code, the far future) counts
// as a failed request: no time, no credit, the stored quit time kept.
TEST_F(TimeE2E, OnlyAPlausibleTimeIsTaken) {
    TinyServer server;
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
        write("kwado_zembo.ini", "[game_statement]\nglobal.game_end_time=1699989800\n");
        server.set_body(c.body);
        const e2e::RunResult r = e2e::run("--headless --data-dir " + dir.string() + " --lang en --network on --time-url " +
                                          server.url("/") + " --time-key TESTKEY12345 --frames 200 --dump global");
        ASSERT_EQ(r.code, 0) << r.out;
        const auto j = parse_json(r.out);
        ASSERT_TRUE(j.has_value()) << r.out;
        auto num = [&](const char* k) {
            const Json* v = j->find(k);
            return v && v->is_number() ? v->number : -1;
        };
        EXPECT_EQ(num("global.realTime"), c.real_time);
        EXPECT_EQ(num("global.timeStatus"), c.status);
        EXPECT_EQ(num("global.game_end_time"), 1699989800);
        EXPECT_EQ(num("global.farm_gold_temp") > 0, c.credited);
    }
    EXPECT_GE(server.targets().size(), std::size(cases));
}
