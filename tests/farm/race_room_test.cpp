// The monster race from the lobby's "race" button: the bet and its refusals, the
// countdown's timing and the gold it takes at its end, the run to the posts with its
// slow finish and shake, wins and losses with the streak rewards, the statistics, the
// rematch and the back key in each phase.
#include "farm/farm.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/lobby_art.h"
#include "core/lobby_control.h"
#include "economy/economy_room_fixture.h"
#include "farm/race_fixture.h"
#include "engine/gml.h"
#include "hero/particle_bursts.h"
#include "ui/recording_canvas.h"
#include "ui/ui_button.h"
#include "ui/ui_label.h"
#include "world/tap_rewards.h"

namespace zembo {
namespace {

using test::EconomyRoomTest;

using RaceRoomTest = test::RaceFixture<EconomyRoomTest>;

TEST_F(RaceRoomTest, LobbyButtonLeadsToTheRaceWithItsControls) {
    enter_race();
    for (const char* name : {"horse01", "horse02", "horse03", "horse04", "race_start"})
        EXPECT_NE(control(name), nullptr) << name;
    // The # is a line break in the button's text, and the second line is the price that the
    // countdown takes at its end.
    EXPECT_EQ(control("race_start")->uiTextValue, "START#3,000");
    EXPECT_EQ(global.race_start, 0);
    EXPECT_EQ(room().count<obj_race_parent>(), 4);
    EXPECT_EQ(room().count<obj_race_finish_parent>(), 4);
    EXPECT_EQ(room().count<obj_race_block_parent>(), 4);
    EXPECT_EQ(streak_label(), "0 Winning streak");
}

TEST_F(RaceRoomTest, CountdownShowsThreeTwoOneASecondEachAndChargesAtItsEnd) {
    enter_race();
    tap("horse03");
    EXPECT_EQ(race().user_choice, 3);
    EXPECT_EQ(bubbles(), std::vector<std::string>{"Your lane is lane 3"});
    // Asks for no extra frames after the tap, so the test itself counts each frame of the
    // countdown.
    tap("race_start", 0);
    // The button reports one frame after the release; the caption follows at the next step.
    frames(2);
    EXPECT_EQ(caption(), "3");
    EXPECT_EQ(played("sound_race"), 1);
    frames(60);
    EXPECT_EQ(caption(), "2");
    frames(60);
    EXPECT_EQ(caption(), "1");
    EXPECT_EQ(global.gold, 10000) << "nothing is paid before the race runs";
    EXPECT_EQ(global.race_counter, 0);
    // The last second is measured instead of stepped, with a few frames of slack. A result of -1,
    // meaning the race did not start within 100 frames, fails the lower bound as well.
    const int left = frames_until([] { return global.race_start == 1; }, 100);
    EXPECT_GE(left, 58);
    EXPECT_LE(left, 61);
    EXPECT_EQ(global.gold, 7000);
    EXPECT_EQ(global.race_counter, 1);
    EXPECT_EQ(played("sound_race_start"), 1);
    frames(120);
    EXPECT_EQ(caption(), "gone") << "no number after the start";
    EXPECT_EQ(global.gold, 7000) << "paid once";
    EXPECT_EQ(control("race_rematch")->uiTextValue, "REMATCH");
    EXPECT_EQ(control("race_start"), nullptr);
}

TEST_F(RaceRoomTest, PressingStartAgainHoldsTheNumberAFullSecondMoreAndTheLastLaneIsTheBet) {
    enter_race();
    tap("horse01");
    tap("race_start", 0);
    // Partway through the 60 frames of the first number, so the second press finds the countdown
    // already running.
    frames(35);
    EXPECT_EQ(caption(), "3");
    tap("horse04");
    tap("race_start", 0);
    // 85 frames after the first press but 50 after the second, so "3" can only still be there if
    // the wait restarted. After 15 more it is 65 from the second press, and "2" is due.
    frames(50);
    EXPECT_EQ(caption(), "3") << "the wait began again";
    frames(15);
    EXPECT_EQ(caption(), "2");
    EXPECT_EQ(race().user_choice, 4);
    EXPECT_EQ(played("sound_race"), 1) << "one copy of the song";
}

TEST_F(RaceRoomTest, StartRefusesWithoutALaneOrGold) {
    struct Case {
        // 0 means that no lane button is tapped. The rows fix the order of the checks: with
        // neither a lane nor enough gold, the message is about the gold, and 3,000 exactly is
        // enough to get past that check to the lane question.
        int lane;
        double gold;
        const char* ko;
        const char* en;
    };
    const Case cases[] = {
        {0, 3000, "레인을 선택 하세요.", "What is your lane?"},
        {0, 2999, "골드가 부족합니다.", "Not enough gold"},
        {2, 2999, "골드가 부족합니다.", "Not enough gold"},
    };
    for (const Case& c : cases)
        for (const std::string lang : {"ko", "en"}) {
            SCOPED_TRACE(std::to_string(c.lane) + " " + lang);
            global.gold = c.gold;
            enter_race(lang);
            if (c.lane) tap("horse0" + std::to_string(c.lane));
            tap("race_start");
            EXPECT_EQ(bubbles(), std::vector<std::string>{lang == "ko" ? c.ko : c.en});
            // Longer than the full countdown of 3 x 60 = 180 frames, so a refused press that had
            // quietly started it would show up as a running race or missing gold.
            frames(250);
            EXPECT_EQ(global.race_start, 0);
            EXPECT_EQ(global.gold, c.gold);
        }
}

TEST_F(RaceRoomTest, LaneButtonsDoNothingOnceTheRaceRuns) {
    enter_race();
    ASSERT_GT(bet_and_run(2), 0);
    tap("horse01");
    EXPECT_EQ(race().user_choice, 2);
}

TEST_F(RaceRoomTest, BackKeyInEachPhase) {
    struct Case {
        const char* phase;
        double gold_after, streak_after;
    };
    // The finish's 40,000 gold, lying untapped, is paid as the room ends.
    const Case cases[] = {{"choosing", 10000, 4}, {"countdown", 10000, 4}, {"running", 7000, 0}, {"finished", 47000, 5}};
    // Up to the end of the countdown, leaving costs nothing. Once the race runs, the 3,000 is gone
    // and leaving counts as a loss, so the streak of 4 falls to 0. After a win the streak is 5 and
    // the gold is 10,000 - 3,000 + 40,000 = 47,000.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        global.gold = 10000;
        global.winning_counter = 4;
        enter_race();
        const std::string phase = c.phase;
        if (phase != "choosing") {
            tap("horse02");
            tap("race_start", 0);
            // Well inside the 180-frame countdown, so the countdown case leaves before anything is
            // paid; the two later phases go on waiting from here.
            frames(30);
        }
        if (phase == "running" || phase == "finished") {
            ASSERT_GT(frames_until([] { return global.race_start == 1; }, 300), 0);
        }
        if (phase == "finished") {
            ASSERT_GT(won_by(2), 0);
        }
        audio.clear_calls();
        leave();
        EXPECT_EQ(room().name(), kLobbyRoomName);
        EXPECT_EQ(global.gold, c.gold_after);
        EXPECT_EQ(global.winning_counter, c.streak_after);
        EXPECT_EQ(saved("global.winning_counter"), c.streak_after);
        EXPECT_FALSE(audio_is_playing("sound_race"));
    }
}

TEST_F(RaceRoomTest, StreakRewardTable) {
    struct Case {
        double before, gold, eggs;
    };
    // The first column is the streak before the win, so the reward belongs to one more: 2 gives
    // the third win's 20,000 and 2 eggs, and 19 the twentieth's 300,000 and 40. The rows between
    // the steps and just past them, such as 3, 10 and 20, fall back to the base 7,000.
    const Case cases[] = {{0, 7000, 0},      {1, 7000, 0},    {2, 20000, 2}, {3, 7000, 0},  {4, 40000, 3},
                          {6, 100000, 8},    {9, 150000, 14}, {10, 7000, 0}, {19, 300000, 40}, {20, 7000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        global.gold = 10000;
        global.egg = 5;
        global.winning_counter = c.before;
        enter_race();
        ASSERT_GT(bet_and_run(1), 0);
        ASSERT_GT(won_by(1), 0);
        EXPECT_EQ(global.winning_counter, c.before + 1);
        EXPECT_EQ(streak_label(), num_text(c.before + 1) + " Winning streak");
        EXPECT_EQ(points<obj_race_gold>(), std::vector<double>{c.gold});
        // With no eggs to give, no egg object may exist at all, not one worth 0; the empty list
        // checks that.
        EXPECT_EQ(points<obj_race_egg>(), c.eggs > 0 ? std::vector<double>{c.eggs} : std::vector<double>{});
        EXPECT_EQ(room().first<obj_room_title>()->text_en, "VICTORY");
        EXPECT_EQ(global.race_lane01, 1);
        // Untapped, they are paid as the room ends, and the file has them.
        leave();
        EXPECT_EQ(global.gold, 7000 + c.gold);
        EXPECT_EQ(global.egg, 5 + c.eggs);
        EXPECT_EQ(saved("global.gold"), 7000 + c.gold);
        // The lane and race counts carry over between visits, so they are cleared here; otherwise
        // the check for exactly one win on lane 1 would fail from the second row on.
        global.race_lane01 = 0;
        global.race_counter = 0;
    }
}

TEST_F(RaceRoomTest, RewardsRestOnTheGroundAndPayWhenTapped) {
    global.winning_counter = 2;
    enter_race();
    ASSERT_GT(bet_and_run(3), 0);
    ASSERT_GT(won_by(3), 0);
    obj_race_gold* g = room().first<obj_race_gold>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->x, room().width / 2.0 + 100);
    // The pile is still moving when it appears. Its box is read once it lies still, so the tap
    // lands on it and the check against the room's bottom edge uses its final place.
    ASSERT_GT(frames_until([&] { return g->resting(); }, 200), 0);
    EXPECT_LE(g->bbox().bottom, room().height);
    const Box b = g->bbox();
    // Aims at the middle of the box and not at x and y, which need not lie inside the picture's
    // centre. The tap pays at once: 7,000 + 20,000, without waiting for the room to end.
    tap_at((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    EXPECT_EQ(global.gold, 7000 + 20000);
    EXPECT_EQ(room().count<obj_race_gold>(), 0);
}

TEST_F(RaceRoomTest, DefeatResetsTheStreakAndTheLabelSaysSo) {
    global.winning_counter = 19;
    enter_race();
    EXPECT_EQ(streak_label(), "19 Winning streak");
    ASSERT_GT(bet_and_run(1), 0);
    // Lane 2 wins while the bet is on lane 1. The lane statistics count the winning lane whatever
    // the bet was, so lane 2 gets the win and lane 1 stays at 0.
    ASSERT_GT(won_by(2), 0);
    EXPECT_EQ(global.winning_counter, 0);
    EXPECT_EQ(streak_label(), "0 Winning streak");
    EXPECT_EQ(room().first<obj_room_title>()->text_en, "DEFEAT");
    EXPECT_EQ(room().count<obj_race_gold>(), 0);
    EXPECT_EQ(global.race_lane02, 1);
    EXPECT_EQ(global.race_lane01, 0);
}

TEST_F(RaceRoomTest, FinishSlowsTheRoomShakesTheViewAndThePostGoes) {
    enter_race();
    ASSERT_GT(bet_and_run(4), 0);
    EXPECT_EQ(room().speed, 60);
    only_lane_runs(4);
    // Two frames are enough, because only_lane_runs puts the racer at 1000, already past the point
    // that brings the posts.
    frames(2);
    int shown = 0;
    room().each<obj_race_finish_parent>([&](obj_race_finish_parent& p) { shown += p.shown(); });
    EXPECT_EQ(shown, 4) << "a racer past the width / 1.3 brings the posts";
    // The view is switched on and the room halved to 30 frames a second while the racer is still
    // approaching; the race counts as finished only at the later touch. The order of these two
    // waits is what the test fixes.
    ASSERT_GT(frames_until([&] { return room().views_enabled; }, 300), 0);
    EXPECT_EQ(room().speed, 30);
    EXPECT_EQ(global.race_start, 1) << "slowed before the touch";
    ASSERT_GT(frames_until([] { return global.race_start == 2; }, 300), 0);
    EXPECT_EQ(played("sound_box_crack"), 1);
    for (const BackgroundLayer& l : room().backgrounds) EXPECT_EQ(l.hspeed, 0);
    bool tilted = false;
    // The tilt is sampled on each frame of the wait, since by the time the post is gone the shake
    // is over and the view is off, with nothing left to read.
    const int gone = frames_until([&] {
        tilted = tilted || room().views[1].angle != 0;
        return room().count<obj_race_finish04>() == 0;
    }, 200);
    ASSERT_GT(gone, 0);
    EXPECT_TRUE(tilted);
    EXPECT_FALSE(room().views_enabled);
    EXPECT_EQ(room().speed, 30) << "slow until the room is left or restarted";
}

TEST_F(RaceRoomTest, LayersAndLabelsMoveOnceTheRaceRuns) {
    enter_race();
    const double label_x = race().lane_labels[0].get()->x;
    ASSERT_GT(bet_and_run(1), 0);
    // One speed per background layer, in layer order, and the sixth layer stands still. The sizes
    // are compared first, so that adding or removing a layer fails cleanly instead of reading past
    // the end.
    const std::vector<double> speeds{-1, -2, -3, -5, -5, 0, -5, -5};
    ASSERT_EQ(room().backgrounds.size(), speeds.size());
    for (std::size_t i = 0; i < speeds.size(); ++i) EXPECT_EQ(room().backgrounds[i].hspeed, speeds[i]) << i;
    frames(2);
    EXPECT_LT(race().lane_labels[0].get()->x, label_x);
}

TEST_F(RaceRoomTest, RacersStandOnTheirBlocksUntilTheStartThenHop) {
    enter_race();
    frames(30);
    // Resting heights stored by lane and not by visiting order, so the hop check further down
    // compares each racer with itself.
    std::vector<double> rest(4);
    room().each<obj_race_parent>([&](obj_race_parent& p) {
        const double top = kRaceLaneTop[static_cast<std::size_t>(p.lane() - 1)];
        EXPECT_EQ(p.vspeed, 0) << p.lane();
        EXPECT_EQ(p.gravity, 0) << p.lane();
        EXPECT_GT(p.bbox().bottom, top) << "still touching its block";
        // At rest a racer overlaps its block by more than 0 and at most 1 pixel, with no speed and
        // no gravity. That small overlap is the contact that keeps it standing.
        EXPECT_LE(p.bbox().bottom, top + 1) << p.lane();
        rest[static_cast<std::size_t>(p.lane() - 1)] = p.y;
    });
    ASSERT_GT(bet_and_run(1), 0);
    std::vector<bool> hopped(4, false);
    for (int f = 0; f < 10; ++f) {
        frames(1);
        room().each<obj_race_parent>([&](obj_race_parent& p) {
            const std::size_t i = static_cast<std::size_t>(p.lane() - 1);
            // Up is the smaller y, so a hop is a rise of more than one pixel above the resting
            // height. Each racer has ten frames to show one, and the flag stays set after it comes
            // down again.
            if (p.y < rest[i] - 1) hopped[i] = true;
            EXPECT_LT(p.bbox().bottom, kRaceLaneTop[i] + 10) << "never sinks through its block";
        });
    }
    EXPECT_EQ(hopped, std::vector<bool>(4, true));
}

TEST_F(RaceRoomTest, RematchRestartsAndCreditsLyingRewards) {
    struct Case {
        const char* phase;
        double streak_after;
    };
    for (const Case c : {Case{"running", 0}, Case{"finished", 3}}) {
        SCOPED_TRACE(c.phase);
        global.gold = 10000;
        global.egg = 0;
        global.winning_counter = 2;
        enter_race();
        // The bet is on lane 1 in both cases. Asking for a rematch while the race runs gives up
        // the paid bet and the streak, 2 to 0; after the win the streak is 3 and the untapped
        // rewards are credited first, 7,000 + 20,000 gold and 2 eggs.
        ASSERT_GT(bet_and_run(1), 0);
        const bool finished = std::string(c.phase) == "finished";
        if (finished) {
            ASSERT_GT(won_by(1), 0);
        }
        tap("race_rematch");
        EXPECT_EQ(room().name(), kRaceRoomName);
        EXPECT_EQ(global.race_start, 0);
        // A finished race has slowed the room to 30, so the restart must bring the normal speed
        // back.
        EXPECT_EQ(room().speed, 60);
        EXPECT_EQ(global.winning_counter, c.streak_after);
        EXPECT_EQ(global.gold, 7000 + (finished ? 20000 : 0));
        EXPECT_EQ(global.egg, finished ? 2 : 0);
        EXPECT_EQ(saved("global.egg"), finished ? 2 : 0);
        EXPECT_NE(control("race_start"), nullptr);
        EXPECT_FALSE(audio_is_playing("sound_race"));
    }
}

TEST_F(RaceRoomTest, StatisticsText) {
    struct Case {
        double races;
        std::array<double, 4> wins;
        int lane;
        const char* en;
        const char* ko;
    };
    // The share is wins / races x 100: whole results have no decimals and others have two, so 1 of
    // 3 reads 33.33, 2 of 3 reads 66.67 and 1 of 8 reads 12.50. With no races the text is 0% even
    // when wins are stored, which covers the division by zero.
    const Case cases[] = {
        {0, {0, 0, 0, 0}, 1, "Lane 1  (Win-loss statistics - 0%)", "Lane 1  (승패통계 - 0%)"},
        {3, {1, 2, 0, 0}, 1, "Lane 1  (Win-loss statistics - 33.33%)", "Lane 1  (승패통계 - 33.33%)"},
        {3, {1, 2, 0, 0}, 2, "Lane 2  (Win-loss statistics - 66.67%)", "Lane 2  (승패통계 - 66.67%)"},
        {3, {1, 2, 0, 0}, 3, "Lane 3  (Win-loss statistics - 0%)", "Lane 3  (승패통계 - 0%)"},
        {4, {0, 0, 0, 4}, 4, "Lane 4  (Win-loss statistics - 100%)", "Lane 4  (승패통계 - 100%)"},
        {8, {0, 0, 1, 0}, 3, "Lane 3  (Win-loss statistics - 12.50%)", "Lane 3  (승패통계 - 12.50%)"},
        {0, {2, 0, 0, 0}, 1, "Lane 1  (Win-loss statistics - 0%)", "Lane 1  (승패통계 - 0%)"},
    };
    for (const Case& c : cases)
        for (const std::string lang : {"en", "ko"}) {
            SCOPED_TRACE(c.en);
            global.race_counter = c.races;
            global.race_lane01 = c.wins[0];
            global.race_lane02 = c.wins[1];
            global.race_lane03 = c.wins[2];
            global.race_lane04 = c.wins[3];
            enter_race(lang);
            EXPECT_EQ(lane_label(c.lane), lang == "ko" ? c.ko : c.en);
        }
}

TEST_F(RaceRoomTest, StatisticsStayAsTheVisitBeganAndTheChosenLaneTurnsYellow) {
    enter_race();
    tap("horse02");
    EXPECT_EQ(race().lane_labels[1].get()->uiTextColor, colour::yellow);
    EXPECT_EQ(race().lane_labels[0].get()->uiTextColor, colour::white);
    ASSERT_GT(bet_and_run(2), 0);
    ASSERT_GT(won_by(2), 0);
    // Lane 2 has just won its first race, yet its label still reads 0%: the text is made when the
    // visit begins, and the new win shows from the next visit.
    EXPECT_EQ(lane_label(2), "Lane 2  (Win-loss statistics - 0%)");
}

TEST_F(RaceRoomTest, ChoosingALaneBurstsAtItsRacerOnlyWithEffectsOn) {
    for (const int effects : {1, 0}) {
        SCOPED_TRACE(effects);
        global.screen_effect_bolean = effects;
        enter_race();
        // Clears bursts that were there before the tap, so one found afterwards can only come from
        // choosing the lane.
        room().destroy_all<obj_particle_attack_motion>();
        tap("horse03");
        obj_race_parent* racer = nullptr;
        room().each<obj_race_parent>([&](obj_race_parent& p) {
            if (p.lane() == 3) racer = &p;
        });
        ASSERT_NE(racer, nullptr);
        obj_particle_attack_motion* burst = room().first<obj_particle_attack_motion>();
        // Checks both directions: a burst must appear with effects on, and none with them off. Its
        // position is checked only when it exists.
        EXPECT_EQ(burst != nullptr, effects == 1);
        if (burst) {
            EXPECT_TRUE(racer->bbox().contains(burst->x, burst->y));
        }
    }
}

TEST_F(RaceRoomTest, KoreanRewardTextOpensWithTheBaseWin) {
    enter_race("ko");
    const std::string info = race().ui_race_info.get()->uiTextValue;
    // A search limited to position 0 succeeds only if the text starts with these words, so the
    // rest of the reward list can change without touching this test.
    EXPECT_EQ(info.rfind("기본 승리시 + 7,000 골드#3연승", 0), 0u);
    EXPECT_EQ(streak_label(), "0 연승");
    enter_race("en");
    EXPECT_EQ(race().ui_race_info.get()->uiTextValue.rfind("3 Winning streak - EGG 2EA", 0), 0u);
}

// The reward text and the four lane statistics, at their longest (33.33 %) and at
// 100 %, all read whole: the reward text lies on its board and over no statistics
// label, and the statistics stay in their boxes, in both languages.
TEST_F(RaceRoomTest, RewardTextAndLaneStatisticsNeverOverlap) {
    for (const char* lang : {"en", "ko"}) {
        SCOPED_TRACE(lang);
        // These wins add up to more than the races, which does no harm here: each lane's share is
        // worked out alone, and 3, 1, 2 and 0 of 3 give texts of different widths, 100%, 33.33%,
        // 66.67% and 0%.
        global.race_counter = 3;
        global.race_lane01 = 3;
        global.race_lane02 = 1;
        global.race_lane03 = 2;
        global.race_lane04 = 0;
        enter_race(lang);
        frames(2);
        // Records what the room draws, so the boxes compared below are those of the text as drawn
        // and not the sizes the labels claim.
        RecordingCanvas rec;
        rt().draw(rec);
        const Box board{kRaceBoardX, kRaceBoardY, kRaceBoardX + kRaceBoardW, kRaceBoardY + kRaceBoardH};
        // The reward text, drawn as one block of lines.
        const Box reward = rec.box_of(race().ui_race_info.get()->uiTextValue);
        // A text that was not drawn gives an empty box, which could pass the overlap check
        // unnoticed, so that is ruled out first, here and for each lane.
        ASSERT_FALSE(reward.empty());
        EXPECT_GE(reward.left, board.left);
        EXPECT_LE(reward.right, board.right);
        EXPECT_GE(reward.top, board.top);
        EXPECT_LE(reward.bottom, board.bottom);
        for (int lane = 1; lane <= 4; ++lane) {
            const std::string text = lane_label(lane);
            SCOPED_TRACE(text);
            const Box b = rec.box_of(text);
            ASSERT_FALSE(b.empty());
            const ui_label& l = *race().lane_labels[static_cast<std::size_t>(lane - 1)].get();
            EXPECT_GE(b.left, l.x);
            EXPECT_LE(b.right, l.x + l.box_width());
            EXPECT_FALSE(b.overlaps(reward));
        }
        // Makes sure that the widest texts were really on screen; with other statistics the
        // overlap checks above would pass without testing the tight case.
        EXPECT_NE(lane_label(1).find("100%"), std::string::npos);
        EXPECT_NE(lane_label(2).find("33.33%"), std::string::npos);
    }
}

}  // namespace
}  // namespace zembo
