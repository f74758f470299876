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
    const e2e::RunResult r = e2e::run("--headless --data-dir " + dir.string() + " --lang en --time-url " +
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
