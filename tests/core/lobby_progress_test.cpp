/*
 * Checks how lobby progress turns the counters in the shared global record into achievements,
 * leaderboard scores and list screens on a fake game service. The tests set counters, call the
 * functions, then read the fake's log or record and the flags left in global. Two kinds of state
 * decide what is posted: a flag per achievement tier in global, which lasts across visits, and the
 * caller's leaderboard variable, which covers a single visit.
 */
#include "core/lobby_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/global.h"
#include "platform/services.h"

namespace zembo {
namespace {

class LobbyProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        // global is shared by the whole process, so it is copied here and put back in TearDown;
        // otherwise counters set by one test would leak into the next.
        saved_ = global;
        global_set_defaults("en");
    }
    void TearDown() override { global = saved_; }

    std::vector<std::string> posted() const { return fake.game_services.record().achievements; }
    std::vector<std::string> scores() const {
        std::vector<std::string> out;
        for (const std::string& line : fake.game_services.log())
            if (line.rfind("score ", 0) == 0) out.push_back(line);
        return out;
    }

    FakeServices fake;
    GameServiceIds ids;
    // 1 means this visit still owes its scores. lobby_post_progress takes it by reference and sets
    // it to 0 once they are out.
    double leaderboard = 1;

private:
    Global saved_;
};

TEST_F(LobbyProgressTest, EachTierPostsFromItsThreshold) {
    struct Case {
        const char* what;
        double Global::*value;
        double amount;
        std::vector<std::string> posted;
    };
    const GameServiceIds d;
    const Case cases[] = {
        {"stage 4", &Global::stage_number, 4, {}},
        {"stage 5", &Global::stage_number, 5, {d.achievementStageClearLv1}},
        {"stage 30", &Global::stage_number, 30, {d.achievementStageClearLv1, d.achievementStageClearLv2}},
        {"stage 100", &Global::stage_number, 100,
         {d.achievementStageClearLv1, d.achievementStageClearLv2, d.achievementStageClearLv3}},
        {"gold 4999", &Global::pickup_gold, 4999, {}},
        {"gold 5000", &Global::pickup_gold, 5000, {d.achievementQuiteARichPersonLv1}},
        {"gold 500000", &Global::pickup_gold, 500000,
         {d.achievementQuiteARichPersonLv1, d.achievementQuiteARichPersonLv2}},
        {"gold 5000000", &Global::pickup_gold, 5000000,
         {d.achievementQuiteARichPersonLv1, d.achievementQuiteARichPersonLv2, d.achievementQuiteARichPersonLv3}},
        {"kills 99", &Global::monster_kill, 99, {}},
        {"kills 500", &Global::monster_kill, 500, {d.achievementDestroyerLv1, d.achievementDestroyerLv2}},
        {"kills 1000", &Global::monster_kill, 1000,
         {d.achievementDestroyerLv1, d.achievementDestroyerLv2, d.achievementDestroyerLv3}},
        {"productivity 4", &Global::total_productivity, 4, {}},
        {"productivity 20", &Global::total_productivity, 20,
         {d.achievementGodOfProductivityLv1, d.achievementGodOfProductivityLv2}},
        {"productivity 50", &Global::total_productivity, 50,
         {d.achievementGodOfProductivityLv1, d.achievementGodOfProductivityLv2, d.achievementGodOfProductivityLv3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fake per case starts with an empty record and takes over from the fixture's one.
        // global is reset too, or stage 100 would still be set when gold 4999 expects an empty
        // list.
        FakeServices fresh;
        global_set_defaults("en");
        global.*c.value = c.amount;
        post_achievements(ids);
        EXPECT_EQ(fresh.game_services.record().achievements, c.posted);
    }
}

TEST_F(LobbyProgressTest, AnAchievementIsPostedOncePerPlayer) {
    // A tier flag is 1 while the achievement is owed and 0 once it is posted. Stage 30 settles the
    // first two stage tiers but not the third, and 100 kills settle the first kill tier.
    global.stage_number = 30;
    global.monster_kill = 100;
    lobby_post_progress(ids, leaderboard);
    EXPECT_EQ(global.stage_clear_lv1, 0);
    EXPECT_EQ(global.stage_clear_lv2, 0);
    EXPECT_EQ(global.stage_clear_lv3, 1);
    EXPECT_EQ(global.destroyer_lv1, 0);
    // The second visit posts scores again, so the log does grow; the check looks past this mark
    // for achievement lines alone.
    const auto first = fake.game_services.log().size();
    leaderboard = 1;  // a new lobby visit
    lobby_post_progress(ids, leaderboard);
    std::vector<std::string> achievements_second_time;
    for (std::size_t i = first; i < fake.game_services.log().size(); ++i)
        if (fake.game_services.log()[i].rfind("achievement ", 0) == 0)
            achievements_second_time.push_back(fake.game_services.log()[i]);
    EXPECT_TRUE(achievements_second_time.empty());
}

TEST_F(LobbyProgressTest, ScoresGoOutOncePerVisitInTheirOrder) {
    // A different value per counter makes a swapped leaderboard visible, and comparing whole
    // vectors checks the order too.
    global.monster_kill = 11;
    global.pickup_gold = 22;
    global.farm_monster01 = 3;
    global.total_productivity = 33;
    global.monster_get = 44;
    global.stage_number = 2;
    global.item_rangking = 55;
    global.combo = 66;
    global.wave_rangking = 77;
    lobby_post_progress(ids, leaderboard);
    EXPECT_EQ(leaderboard, 0);
    const std::vector<std::string> want = {
        "score leaderboard_slayer 11",      "score leaderboard_pick_up_money 22", "score leaderboard_productivity 33",
        "score leaderboard_catch 44",       "score leaderboard_stage_clear 2",    "score leaderboard_item 55",
        "score leaderboard_combo 66",       "score leaderboard_wave 77",
    };
    EXPECT_EQ(scores(), want);

    // The same visit posts no scores again; the next visit does.
    lobby_post_progress(ids, leaderboard);
    EXPECT_EQ(scores().size(), want.size());
    leaderboard = 1;
    global.combo = 3;
    lobby_post_progress(ids, leaderboard);
    EXPECT_EQ(scores().size(), 2 * want.size());
    EXPECT_EQ(*fake.game_services.record().score("leaderboard_combo"), 3);
}

TEST_F(LobbyProgressTest, IdentifiersComeFromTheSettings) {
    GameServiceIds mine;
    mine.achievementStageClearLv1 = "CgkI-stage-1";
    mine.leaderboardWave = "CgkI-wave";
    global.stage_number = 5;
    lobby_post_progress(mine, leaderboard);
    EXPECT_TRUE(fake.game_services.record().has_achievement("CgkI-stage-1"));
    EXPECT_NE(fake.game_services.record().score("CgkI-wave"), nullptr);
}

TEST_F(LobbyProgressTest, WithoutTheServicesNothingIsPostedAndTheTiersWait) {
    // An unavailable service must leave the tier flags and the leaderboard variable at 1, because
    // clearing them would lose the posts for good.
    fake.game_services.set_available(false);
    global.stage_number = 100;
    global.item03 = 4;
    // item_total[3] becomes 4 from item03 plus 2 from pet_item[3], which is 6.
    global.pet_item[3] = 2;
    lobby_post_progress(ids, leaderboard);
    EXPECT_TRUE(fake.game_services.log().empty());
    EXPECT_EQ(global.stage_clear_lv1, 1);
    EXPECT_EQ(leaderboard, 1);
    EXPECT_EQ(global.item_total[3], 6);  // the totals are recomputed first in any case

    fake.game_services.set_available(true);
    // Nothing was used up by the visit without services, so stage 100 now yields its three stage
    // tiers.
    lobby_post_progress(ids, leaderboard);
    EXPECT_EQ(posted().size(), 3u);
}

TEST_F(LobbyProgressTest, TheListsSignInFirstAndShowOnlyWhenAvailable) {
    fake.game_services.set_signed_in(false);
    show_achievement_list();
    EXPECT_EQ(fake.game_services.log(), (std::vector<std::string>{"sign_in", "show_achievements"}));
    // With the service gone the second call adds neither a sign-in nor a show line, so the log
    // stays at two.
    fake.game_services.set_available(false);
    show_leaderboard_list();
    EXPECT_EQ(fake.game_services.log().size(), 2u);
}

}  // namespace
}  // namespace zembo
