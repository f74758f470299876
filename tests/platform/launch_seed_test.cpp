// The generator's seed at launch: the one given, else 1 headless, else fresh from the system.
#include <gtest/gtest.h>

#include <optional>

#include "platform/launch_seed.h"

using namespace zembo;

TEST(LaunchSeed, GivenWinsElseOneHeadlessElseTheSystemsEntropy) {
    struct Case {
        std::optional<std::uint64_t> given;
        bool headless;
        std::uint64_t seed;
        bool asks_entropy;
    } cases[] = {
        {7, true, 7, false},  {7, false, 7, false},   {0, false, 0, false},
        {std::nullopt, true, 1, false}, {std::nullopt, false, 0xFEEDu, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.given ? std::to_string(*c.given) : "none") << " headless " << c.headless);
        int asked = 0;
        EXPECT_EQ(launch_seed(c.given, c.headless, [&] { return ++asked, std::uint64_t{0xFEED}; }), c.seed);
        EXPECT_EQ(asked, c.asks_entropy ? 1 : 0);
    }
}

TEST(LaunchSeed, TheSystemGivesADifferentSeedEachTime) {
    // Two 64-bit draws alike would be a broken source (or a fixed fallback).
    const std::uint64_t a = system_entropy(), b = system_entropy(), c = system_entropy();
    EXPECT_FALSE(a == b && b == c);
    EXPECT_NE(launch_seed(std::nullopt, false), launch_seed(std::nullopt, false));
}
