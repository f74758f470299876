// Achievements and leaderboards: posted by the lobby at its room start. Each achievement
// goes out once per player (its tier flag is saved); the scores once per lobby visit.
#pragma once

#include "platform/settings.h"

namespace zembo {

// The lobby's room start: TOTAL_ITEM and TOTAL_SKILL, then, when the game services are
// available, every achievement now reached and still to post, and, while `leaderboard`
// is 1, the eight scores (`leaderboard` then becomes 0).
void lobby_post_progress(const GameServiceIds& ids, double& leaderboard);

// The twelve achievements due now, each posted at 100 percent and its tier flag cleared.
void post_achievements(const GameServiceIds& ids);
// The eight leaderboard scores, in their order.
void post_leaderboards(const GameServiceIds& ids);

// The lobby's "achievement" and "leaderboard" icons: sign in when not signed in, then
// show the platform's list when the services are available.
void show_achievement_list();
void show_leaderboard_list();

}  // namespace zembo
