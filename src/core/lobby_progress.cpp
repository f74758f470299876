/*
 * Posts the player's totals as achievements and leaderboard scores, and opens the platform's own
 * lists. Two constant tables of member pointers pair an id in GameServiceIds with fields of
 * global, so posting is a plain loop over rows. lobby_post_progress is the entry for the room
 * start and calls both posting functions; the two show functions share one helper. Without game
 * services nothing is posted or shown.
 */
#include "core/lobby_progress.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/global.h"
#include "platform/services.h"

namespace zembo {

namespace {

// Member pointers name fields without holding an object: id is read from the ids passed in, value
// and tier from global.
struct AchievementRow {
    std::string GameServiceIds::*id;
    double Global::*value;
    // Inclusive: with a threshold of 5, a value of 5 posts and 4 does not.
    double threshold;
    double Global::*tier;  // 1 = still to post
};

// Rows of one family share a value but have separate tier flags, so when stage_number goes from 4
// to 30, one pass posts Lv1 and Lv2 and Lv3 waits for 100.
constexpr std::array<AchievementRow, 12> kAchievements{{
    {&GameServiceIds::achievementStageClearLv1, &Global::stage_number, 5, &Global::stage_clear_lv1},
    {&GameServiceIds::achievementStageClearLv2, &Global::stage_number, 30, &Global::stage_clear_lv2},
    {&GameServiceIds::achievementStageClearLv3, &Global::stage_number, 100, &Global::stage_clear_lv3},
    {&GameServiceIds::achievementQuiteARichPersonLv1, &Global::pickup_gold, 5000, &Global::rich_person_lv1},
    {&GameServiceIds::achievementQuiteARichPersonLv2, &Global::pickup_gold, 500000, &Global::rich_person_lv2},
    {&GameServiceIds::achievementQuiteARichPersonLv3, &Global::pickup_gold, 5000000, &Global::rich_person_lv3},
    {&GameServiceIds::achievementDestroyerLv1, &Global::monster_kill, 100, &Global::destroyer_lv1},
    {&GameServiceIds::achievementDestroyerLv2, &Global::monster_kill, 500, &Global::destroyer_lv2},
    {&GameServiceIds::achievementDestroyerLv3, &Global::monster_kill, 1000, &Global::destroyer_lv3},
    {&GameServiceIds::achievementGodOfProductivityLv1, &Global::total_productivity, 5, &Global::productivity_lv1},
    {&GameServiceIds::achievementGodOfProductivityLv2, &Global::total_productivity, 20, &Global::productivity_lv2},
    {&GameServiceIds::achievementGodOfProductivityLv3, &Global::total_productivity, 50, &Global::productivity_lv3},
}};

struct LeaderboardRow {
    std::string GameServiceIds::*id;
    double Global::*score;
};

constexpr std::array<LeaderboardRow, 8> kLeaderboards{{
    {&GameServiceIds::leaderboardSlayer, &Global::monster_kill},
    {&GameServiceIds::leaderboardPickUpMoney, &Global::pickup_gold},
    {&GameServiceIds::leaderboardProductivity, &Global::total_productivity},
    {&GameServiceIds::leaderboardCatch, &Global::monster_get},
    {&GameServiceIds::leaderboardStageClear, &Global::stage_number},
    {&GameServiceIds::leaderboardItem, &Global::item_rangking},
    {&GameServiceIds::leaderboardCombo, &Global::combo},
    {&GameServiceIds::leaderboardWave, &Global::wave_rangking},
}};

// Null both when there are no services and when they lack game services, so callers need one test.
GameServices* game_services() {
    Services* s = current_services();
    return s ? s->game_services : nullptr;
}

void show_list(void (GameServices::*show)()) {
    GameServices* gs = game_services();
    if (!gs) return;
    if (!gs->signed_in()) gs->sign_in();
    // Asked after the sign-in attempt, so a sign-in that takes effect at once opens the list on
    // the same tap.
    if (gs->available()) (gs->*show)();
}

}  // namespace

void post_achievements(const GameServiceIds& ids) {
    GameServices* gs = game_services();
    if (!gs) return;
    for (const AchievementRow& a : kAchievements) {
        if (global.*a.value >= a.threshold && global.*a.tier == 1) {
            // Clearing the flag makes later passes skip this row, even though its value stays
            // above the threshold.
            global.*a.tier = 0;
            gs->post_achievement(ids.*a.id);
        }
    }
}

void post_leaderboards(const GameServiceIds& ids) {
    GameServices* gs = game_services();
    if (!gs) return;
    std::vector<std::pair<std::string, double>> scores;
    // Collected first, so all rows go out in a single call, in table order.
    for (const LeaderboardRow& l : kLeaderboards) scores.emplace_back(ids.*l.id, global.*l.score);
    gs->post_scores(scores);
}

void lobby_post_progress(const GameServiceIds& ids, double& leaderboard) {
    // These two run before the availability test, so they also happen when nothing can be posted.
    TOTAL_ITEM();
    TOTAL_SKILL();
    GameServices* gs = game_services();
    // Returning here leaves leaderboard at 1, so the scores stay due for a later call.
    if (!gs || !gs->available()) return;
    post_achievements(ids);
    if (leaderboard == 1) {
        leaderboard = 0;
        post_leaderboards(ids);
    }
}

void show_achievement_list() { show_list(&GameServices::show_achievements); }
void show_leaderboard_list() { show_list(&GameServices::show_leaderboards); }

}  // namespace zembo
