/*
 * Builds the settings from defaults and the environment, and applies single options on top.
 * Environment variables are translated to option names and go through the same checks as the
 * command line, so both accept the same values. The service identifiers are reached through one
 * table, which serves lookup by name and the environment scan alike.
 */
#include "platform/settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <utility>

namespace zembo {

namespace {

// Pairs an identifier's outside name with a pointer to member, so the same row works on whichever
// GameServiceIds object is at hand.
struct IdField {
    const char* name;
    std::string GameServiceIds::*member;
};

// A new identifier needs a row here besides its field; without one neither --service-id nor a
// ZEMBO_ID_ variable can reach it.
constexpr IdField kIdFields[] = {
    {"achievementStageClearLv1", &GameServiceIds::achievementStageClearLv1},
    {"achievementStageClearLv2", &GameServiceIds::achievementStageClearLv2},
    {"achievementStageClearLv3", &GameServiceIds::achievementStageClearLv3},
    {"achievementQuiteARichPersonLv1", &GameServiceIds::achievementQuiteARichPersonLv1},
    {"achievementQuiteARichPersonLv2", &GameServiceIds::achievementQuiteARichPersonLv2},
    {"achievementQuiteARichPersonLv3", &GameServiceIds::achievementQuiteARichPersonLv3},
    {"achievementDestroyerLv1", &GameServiceIds::achievementDestroyerLv1},
    {"achievementDestroyerLv2", &GameServiceIds::achievementDestroyerLv2},
    {"achievementDestroyerLv3", &GameServiceIds::achievementDestroyerLv3},
    {"achievementGodOfProductivityLv1", &GameServiceIds::achievementGodOfProductivityLv1},
    {"achievementGodOfProductivityLv2", &GameServiceIds::achievementGodOfProductivityLv2},
    {"achievementGodOfProductivityLv3", &GameServiceIds::achievementGodOfProductivityLv3},
    {"leaderboardSlayer", &GameServiceIds::leaderboardSlayer},
    {"leaderboardPickUpMoney", &GameServiceIds::leaderboardPickUpMoney},
    {"leaderboardProductivity", &GameServiceIds::leaderboardProductivity},
    {"leaderboardStageClear", &GameServiceIds::leaderboardStageClear},
    {"leaderboardCatch", &GameServiceIds::leaderboardCatch},
    {"leaderboardItem", &GameServiceIds::leaderboardItem},
    {"leaderboardCombo", &GameServiceIds::leaderboardCombo},
    {"leaderboardWave", &GameServiceIds::leaderboardWave},
};

// Matches exact lower-case words only: "On" or an empty string gives nullopt, which the caller
// must keep apart from a parsed false.
std::optional<bool> parse_switch(std::string_view v) {
    if (v == "1" || v == "on" || v == "true" || v == "yes") return true;
    if (v == "0" || v == "off" || v == "false" || v == "no") return false;
    return std::nullopt;
}

// Two lower-case letters, as device language codes are.
bool language_ok(std::string_view v) {
    // "ko" passes, "KO" and "ko-KR" do not. The casts are needed because islower is undefined for
    // negative char values.
    return v.size() == 2 && std::islower(static_cast<unsigned char>(v[0])) &&
           std::islower(static_cast<unsigned char>(v[1]));
}

// A variable set to an empty string counts as unset, so it cannot blank out a default.
const char* env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

}  // namespace

// The match is case-sensitive. The pointer leads into this object and is valid only while the
// object lives.
std::string* GameServiceIds::field(std::string_view name) {
    for (const auto& f : kIdFields)
        if (name == f.name) return &(this->*f.member);
    return nullptr;
}

std::string default_data_dir(const char* xdg_data_home, const char* home) {
    // XDG asks that a relative XDG_DATA_HOME be ignored.
    if (xdg_data_home && xdg_data_home[0] == '/') return std::string(xdg_data_home) + "/zembo";
    if (home && home[0] == '/') return std::string(home) + "/.local/share/zembo";
    // Without a usable HOME the user database is asked. The last resort below is a relative path,
    // so it depends on the working directory.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        return std::string(pw->pw_dir) + "/.local/share/zembo";
    return "zembo-data";
}

bool apply_setting_option(Settings& s, std::string_view option, std::string_view value) {
    if (option == "--data-dir") {
        if (value.empty()) return false;
        s.data_dir = std::string(value);
    } else if (option == "--time-url") {
        if (value.empty()) return false;
        s.time_url = std::string(value);
    } else if (option == "--time-key") {
        s.time_key = std::string(value);
    } else if (option == "--store-url") {
        s.store_url = std::string(value);
    } else if (option == "--lang") {
        // An empty value fails here too, so this option cannot switch back to the device's locale.
        if (!language_ok(value)) return false;
        s.language = std::string(value);
    } else if (option == "--network") {
        auto on = parse_switch(value);
        if (!on) return false;
        s.network_up = *on;
    } else if (option == "--service-id") {
        // Only the first equals sign splits: "leaderboardWave=a=b" stores "a=b", and
        // "leaderboardWave=" stores an empty identifier.
        std::size_t eq = value.find('=');
        if (eq == std::string_view::npos) return false;
        std::string* field = s.ids.field(value.substr(0, eq));
        if (!field) return false;
        *field = std::string(value.substr(eq + 1));
    } else {
        return false;
    }
    return true;
}

Settings settings_from_env() {
    Settings s;
    s.data_dir = default_data_dir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    const std::pair<const char*, const char*> simple[] = {
        {"ZEMBO_DATA_DIR", "--data-dir"}, {"ZEMBO_TIME_URL", "--time-url"},
        {"ZEMBO_TIME_KEY", "--time-key"}, {"ZEMBO_STORE_URL", "--store-url"},
        {"ZEMBO_LANG", "--lang"},         {"ZEMBO_NETWORK", "--network"},
    };
    // The result is ignored on purpose of falling back: a refused value such as ZEMBO_LANG=english
    // leaves the default in place.
    for (const auto& [var, option] : simple)
        if (const char* v = env(var)) apply_setting_option(s, option, v);
    for (const auto& f : kIdFields) {
        std::string var = "ZEMBO_ID_";
        // The variable name is derived from the table, so "leaderboardWave" is read from
        // ZEMBO_ID_LEADERBOARDWAVE.
        for (const char* c = f.name; *c; ++c) var += char(std::toupper(static_cast<unsigned char>(*c)));
        if (const char* v = env(var.c_str())) s.ids.*f.member = v;
    }
    return s;
}

}  // namespace zembo
