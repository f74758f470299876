/*
 * Checks where settings come from: built-in defaults, environment variables and command line
 * options, and how the device derives its language from them. The environment belongs to the whole
 * process, so tests that change it do so through an EnvGuard, which restores the old values at the
 * end of the test.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>

#include "platform/device.h"

namespace zembo {
namespace {

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
public:
    // Passing null removes the variable. The old value is saved only on the first call for a name,
    // because a second call would otherwise save the test's own value as the one to restore.
    void set(const char* name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            // The value is copied into a string, since a later setenv or unsetenv may invalidate
            // the pointer from getenv.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    // Also runs when an ASSERT leaves the test early, so changed variables do not leak into later
    // tests.
    ~EnvGuard() {
        for (const auto& [name, value] : saved_) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }

private:
    // nullopt marks a variable that did not exist, which is restored by unsetting it and not by
    // setting it to an empty string.
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(Settings, DefaultsWithoutEnvironment) {
    EnvGuard env;
    // The shell that starts the tests may have some of these set, so they are removed before the
    // defaults are read.
    for (const char* v : {"ZEMBO_DATA_DIR", "ZEMBO_TIME_URL", "ZEMBO_TIME_KEY", "ZEMBO_STORE_URL", "ZEMBO_LANG",
                          "ZEMBO_NETWORK", "ZEMBO_ID_LEADERBOARDSLAYER"})
        env.set(v, nullptr);
    env.set("XDG_DATA_HOME", "/xdg");
    Settings s = settings_from_env();
    EXPECT_EQ(s.time_url, "https://api.timezonedb.com/v2.1/get-time-zone");
    EXPECT_EQ(s.time_key, "ZZ6ASQYTT5YH");
    EXPECT_EQ(s.data_dir, "/xdg/zembo");
    EXPECT_EQ(s.language, "");
    EXPECT_TRUE(s.network_up);
    EXPECT_EQ(s.ids.leaderboardSlayer, "leaderboard_slayer");
    EXPECT_EQ(s.ids.achievementGodOfProductivityLv3, "achievement_god_of_productivity_3");
}

TEST(Settings, EnvironmentOverrides) {
    EnvGuard env;
    env.set("ZEMBO_DATA_DIR", "/tmp/zdata");
    env.set("ZEMBO_TIME_URL", "http://127.0.0.1:9/");
    env.set("ZEMBO_TIME_KEY", "ABCDEFGHIJKL");
    env.set("ZEMBO_LANG", "ko");
    env.set("ZEMBO_NETWORK", "off");
    // A single service id is overridden by ZEMBO_ID_ followed by the field's name in capitals,
    // here for leaderboardSlayer.
    env.set("ZEMBO_ID_LEADERBOARDSLAYER", "CgkI_slayer");
    Settings s = settings_from_env();
    EXPECT_EQ(s.data_dir, "/tmp/zdata");
    EXPECT_EQ(s.time_url, "http://127.0.0.1:9/");
    EXPECT_EQ(s.time_key, "ABCDEFGHIJKL");
    EXPECT_EQ(s.language, "ko");
    EXPECT_FALSE(s.network_up);
    EXPECT_EQ(s.ids.leaderboardSlayer, "CgkI_slayer");
}

TEST(Settings, DataFolderDefault) {
    EXPECT_EQ(default_data_dir("/x/share", "/home/u"), "/x/share/zembo");
    EXPECT_EQ(default_data_dir(nullptr, "/home/u"), "/home/u/.local/share/zembo");
    // A relative or empty first argument counts as not given, so the folder falls back to
    // .local/share under the home directory.
    EXPECT_EQ(default_data_dir("relative/path", "/home/u"), "/home/u/.local/share/zembo");
    EXPECT_EQ(default_data_dir("", "/home/u"), "/home/u/.local/share/zembo");
}

TEST(Settings, CommandLineOptions) {
    struct Case {
        const char* option;
        const char* value;
        bool taken;
    };
    const Case cases[] = {
        {"--data-dir", "/d", true},         {"--data-dir", "", false},
        {"--time-url", "http://h/", true},  {"--time-key", "KEY", true},
        {"--store-url", "https://s/", true}, {"--lang", "ko", true},
        {"--lang", "korean", false},        {"--lang", "KO", false},
        {"--network", "off", true},         {"--network", "maybe", false},
        {"--service-id", "leaderboardWave=W1", true},
        {"--service-id", "noSuchField=1", false},
        {"--service-id", "leaderboardWave", false},
        {"--seed", "4", false},
    };
    // All rows work on one Settings, so the checks after the loop also show that a refused value
    // leaves the earlier one alone: "korean" and "KO" come after "ko", and the language is still
    // ko.
    Settings s;
    for (const auto& c : cases)
        EXPECT_EQ(apply_setting_option(s, c.option, c.value), c.taken) << c.option << " " << c.value;
    EXPECT_EQ(s.data_dir, "/d");
    EXPECT_EQ(s.time_url, "http://h/");
    EXPECT_EQ(s.time_key, "KEY");
    EXPECT_EQ(s.store_url, "https://s/");
    EXPECT_EQ(s.language, "ko");
    EXPECT_FALSE(s.network_up);
    EXPECT_EQ(s.ids.leaderboardWave, "W1");
}

TEST(Device, LanguageFromLocale) {
    struct Case {
        const char* lc_all;
        const char* lang;
        const char* want;
    };
    // LC_ALL wins over LANG unless it is null or empty. The name is cut at the first _, . or @ and
    // put in lower case, so KO_kr gives ko and de@euro gives de. C, POSIX and no locale at all
    // give en.
    const Case cases[] = {
        {nullptr, "ko_KR.UTF-8", "ko"}, {"en_US.UTF-8", "ko_KR.UTF-8", "en"}, {"", "ko_KR", "ko"},
        {nullptr, "KO_kr", "ko"},       {nullptr, "fr", "fr"},                 {nullptr, "C", "en"},
        {nullptr, "C.UTF-8", "en"},     {nullptr, "POSIX", "en"},              {nullptr, nullptr, "en"},
        {nullptr, "", "en"},            {nullptr, "de@euro", "de"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(language_from_locale(c.lc_all, c.lang), c.want)
            << (c.lc_all ? c.lc_all : "null") << " / " << (c.lang ? c.lang : "null");
}

TEST(Device, DesktopTakesTheSettingFirstAndKeepsItsRequests) {
    EnvGuard env;
    // LC_ALL would take precedence over the LANG value set next, so it has to go.
    env.set("LC_ALL", nullptr);
    env.set("LANG", "ko_KR.UTF-8");
    Settings s;
    // The language setting is still empty here, so the locale decides; once set to en below, it
    // wins over the Korean locale.
    EXPECT_EQ(DesktopDevice(s).language(), "ko");
    s.language = "en";
    s.network_up = false;
    DesktopDevice d(s);
    EXPECT_EQ(d.language(), "en");
    EXPECT_FALSE(d.network_up());

    EXPECT_FALSE(d.stays_awake());
    d.stay_awake();
    EXPECT_TRUE(d.stays_awake());
    EXPECT_FALSE(d.game_ended());
    d.end_game();
    EXPECT_TRUE(d.game_ended());

    // The two clocks are read at slightly different moments, so a small difference is allowed.
    EXPECT_LE(std::abs(d.unix_seconds() - std::int64_t(std::time(nullptr))), 2);
    std::int64_t a = d.micros();
    std::int64_t b = d.micros();
    // Only a reading that is not negative and never runs backwards is required; two equal readings
    // are fine.
    EXPECT_GE(a, 0);
    EXPECT_GE(b, a);
}

}  // namespace
}  // namespace zembo
