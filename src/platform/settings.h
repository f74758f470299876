// Settings of the game: where the data lives and the addresses and identifiers of the
// outside services. They come from the command line or the environment, with defaults.
// The time service's key is a secret of the service account: nothing prints or logs a
// Settings value.
#pragma once

#include <string>
#include <string_view>

namespace zembo {

// Identifiers of the game services, named as the lobby's fields that hold them.
struct GameServiceIds {
    std::string achievementStageClearLv1 = "achievement_stage_clear_1";
    std::string achievementStageClearLv2 = "achievement_stage_clear_2";
    std::string achievementStageClearLv3 = "achievement_stage_clear_3";
    std::string achievementQuiteARichPersonLv1 = "achievement_quite_a_rich_person_1";
    std::string achievementQuiteARichPersonLv2 = "achievement_quite_a_rich_person_2";
    std::string achievementQuiteARichPersonLv3 = "achievement_quite_a_rich_person_3";
    std::string achievementDestroyerLv1 = "achievement_destroyer_1";
    std::string achievementDestroyerLv2 = "achievement_destroyer_2";
    std::string achievementDestroyerLv3 = "achievement_destroyer_3";
    std::string achievementGodOfProductivityLv1 = "achievement_god_of_productivity_1";
    std::string achievementGodOfProductivityLv2 = "achievement_god_of_productivity_2";
    std::string achievementGodOfProductivityLv3 = "achievement_god_of_productivity_3";
    std::string leaderboardSlayer = "leaderboard_slayer";
    std::string leaderboardPickUpMoney = "leaderboard_pick_up_money";
    std::string leaderboardProductivity = "leaderboard_productivity";
    std::string leaderboardStageClear = "leaderboard_stage_clear";
    std::string leaderboardCatch = "leaderboard_catch";
    std::string leaderboardItem = "leaderboard_item";
    std::string leaderboardCombo = "leaderboard_combo";
    std::string leaderboardWave = "leaderboard_wave";

    // The field of that name, or null; for the "--service-id NAME=ID" option.
    std::string* field(std::string_view name);
};

struct Settings {
    std::string data_dir;  // the data folder
    // https, so the key in the query is not sent in the clear.
    std::string time_url = "https://api.timezonedb.com/v2.1/get-time-zone";
    std::string time_key = "ZZ6ASQYTT5YH";
    std::string store_url = "https://store.example.com/apps/zembo";
    std::string language;  // "" = the device's locale decides
    bool network_up = true;
    GameServiceIds ids;
};

// Defaults, overridden by the environment: ZEMBO_DATA_DIR, ZEMBO_TIME_URL, ZEMBO_TIME_KEY,
// ZEMBO_STORE_URL, ZEMBO_LANG, ZEMBO_NETWORK (on/off, 1/0, true/false) and, per game
// service identifier, ZEMBO_ID_ plus the field name in capitals (ZEMBO_ID_LEADERBOARDSLAYER).
// The data folder otherwise is $XDG_DATA_HOME/zembo, else ~/.local/share/zembo.
Settings settings_from_env();

// Applies one command-line option and its value: --data-dir, --time-url, --time-key,
// --store-url, --lang, --network, --service-id NAME=ID. False for an option that is not
// a setting or a value it does not take (the setting is then unchanged).
bool apply_setting_option(Settings& settings, std::string_view option, std::string_view value);

// The default data folder from the values of XDG_DATA_HOME and HOME (either may be null).
std::string default_data_dir(const char* xdg_data_home, const char* home);

}  // namespace zembo
