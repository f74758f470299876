// The start of a STAGE run: the fade, the wallet counters, the bonus-run draw and its
// jump into a dungeon room, the skill hints (only the last that holds stays) and the
// one-time review egg.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "controller_fixture.h"
#include "core/obj_lobby_stickman.h"
#include "hero/particle_bursts.h"
#include "world/pickups.h"
#include "stage/stage_room_start.h"
#include "ui/ui_bubbles.h"
#include "ui/ui_counting.h"
#include "ui/ui_notices.h"

namespace zembo::test {
namespace {

// The dungeon rooms, as blank rooms while the dungeons do not exist yet.
void ensure_dungeon_rooms() {
    for (const char* name : kDungeonRunRooms) {
        // A name that find_room already knows is left as it is, so any test can call this first,
        // and a dungeon room registered elsewhere is not replaced by a blank one.
        if (find_room(name)) continue;
        RoomDef d;
        d.name = name;
        register_room(d);
    }
}

class RoomStartTest : public StageTest {
protected:
    void begin(double stage) {
        // The room's start reads the stage number for the bonus draw and the hints, so it is set
        // before start(). Tests set skills, gold, language and review before calling begin() for
        // the same reason.
        global.stage_number = stage;
        start();
    }
    // The bonus-run notice, if the draw came up.
    obj_ui_text* bonus_notice() {
        obj_ui_text* found = nullptr;
        // The notice is told apart from other texts by its wording, in either language, so a
        // caller need not know which language the run uses.
        room().each<obj_ui_text>([&](obj_ui_text& t) {
            if (t.point == kBonusNoticeEn || t.point == kBonusNoticeKo) found = &t;
        });
        return found;
    }
    // The text of the one hint bubble left, or "" without one.
    std::string hint() {
        // This check does not stop the test: with two bubbles it records a failure and still
        // returns the text of the first.
        EXPECT_LE(room().count<ui_bubble>(), 1);
        // A bubble keeps its text in last_st once it has laid it out.
        if (ui_bubble* b = room().first<ui_bubble>()) return b->uiTextValue.empty() ? b->last_st : b->uiTextValue;
        return {};
    }
    // Starts runs until the bonus draw comes up (false if it never does).
    bool begin_with_bonus(double stage) {
        // At 5 chances in 101 a run, 600 misses in a row have odds of about 6 in 10^14, so false
        // in practice means the draw cannot happen at that stage. On true, the run with the notice
        // is the current one and the test can go on in it.
        for (int i = 0; i < 600; ++i) {
            begin(stage);
            if (bonus_notice()) return true;
        }
        return false;
    }
};

TEST_F(RoomStartTest, FadeInAndTheWalletCounters) {
    global.gold = 4321;
    global.egg = 12;
    begin(1);
    obj_fadeout* fade = room().first<obj_fadeout>();
    ASSERT_NE(fade, nullptr);
    // The fade starts opaque before any frame has run; one frame takes 0.02 off it, which gives
    // the 0.98 below.
    EXPECT_DOUBLE_EQ(fade->alpha, 1);
    frames(1);
    EXPECT_DOUBLE_EQ(room().first<ui_gold>()->lsvalue, 4321);
    EXPECT_DOUBLE_EQ(room().first<ui_egg>()->lsvalue, 12);
    EXPECT_NEAR(fade->alpha, 0.98, 1e-9);
}

TEST_F(RoomStartTest, StageOneNeverDrawsTheBonusNorHintsTheFireball) {
    ensure_dungeon_rooms();
    global.skill_fireball = 0;
    // If stage 1 could draw the bonus at the usual 5 in 101, 200 runs would miss it only about
    // once in 25,000 tries, so a single pass here is strong evidence.
    for (int i = 0; i < 200; ++i) {
        begin(1);
        ASSERT_EQ(bonus_notice(), nullptr) << i;
        ASSERT_EQ(hint(), "") << i;
    }
}

TEST_F(RoomStartTest, BonusRunComesFiveTimesInAHundredAndOne) {
    ensure_dungeon_rooms();
    int bonus = 0;
    // 606 is 6 * 101, so 5 chances in 101 give 30 expected hits.
    for (int i = 0; i < 606; ++i) {
        begin(3);
        if (bonus_notice()) ++bonus;
    }
    // About 30.
    EXPECT_GT(bonus, 12);
    // One standard deviation is about 5.3 hits, so the accepted 13 to 51 leaves more than three on
    // either side: wide enough for chance, narrow enough to catch a wrong rate.
    EXPECT_LT(bonus, 52);
}

TEST_F(RoomStartTest, BonusRunJumpsIntoADungeonAfterFiveSecondsAndCreditsTheRun) {
    ensure_dungeon_rooms();
    global.gold = 100;
    ASSERT_TRUE(begin_with_bonus(6));
    hold_spawns();
    sturdy_hero();
    obj_lobby_stickman* emitter = room().first<obj_lobby_stickman>();
    ASSERT_NE(emitter, nullptr);
    // The emitter is told what to create through its point, which holds a kind and not a number;
    // the count of obj_stickman_skill_motion further down shows it at work.
    EXPECT_TRUE(emitter->point == kind_ref<obj_stickman_skill_motion>());
    EXPECT_DOUBLE_EQ(emitter->x, room().width / 2.0);
    EXPECT_EQ(bonus_notice()->point.str(), kBonusNoticeEn);
    EXPECT_EQ(control().get_alarm(main_ui_control::kBonusRunAlarm), 5 * 60);
    // Money earned in the run so far. The jump must add it to the wallet: 100 + 45 gives the 145
    // checked at the end.
    control().result_money = 45;
    // The run goes on meanwhile.
    frames(5 * 60 - 2);
    // 298 of the alarm's 300 frames have passed, so the run must still be in its own room; the
    // next two bring the jump.
    EXPECT_EQ(room().name(), "STAGE");
    EXPECT_GE(room().count<obj_stickman_skill_motion>(), 20);
    frames(2);
    const std::string where = room().name();
    EXPECT_TRUE(where == "DUNGEON" || where == "DUNGEON02" || where == "DUNGEON03") << where;
    EXPECT_DOUBLE_EQ(global.dungeon_phase, kBonusDungeonPhase);
    EXPECT_DOUBLE_EQ(global.gold, 145);
}

TEST_F(RoomStartTest, BonusRunPicksEachDungeonRoom) {
    ensure_dungeon_rooms();
    std::set<std::string> seen;
    // The loop ends once three different rooms have turned up. The comparison after it is with the
    // exact set, so a room outside the three fails the test as well as a missing one.
    for (int i = 0; i < 60 && seen.size() < 3; ++i) {
        begin(2);
        // Calling the jump directly skips the draw and the five-second wait; the frame after it
        // lets the room change take effect.
        bonus_run_jump();
        frames(1);
        seen.insert(room().name());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"DUNGEON", "DUNGEON02", "DUNGEON03"}));
}

TEST_F(RoomStartTest, LeavingBeforeTheJumpCancelsTheBonusRun) {
    ensure_dungeon_rooms();
    ASSERT_TRUE(begin_with_bonus(4));
    hold_spawns();
    frames(60);
    // The restart comes 60 frames into the wait, with 240 still to go. The 300 frames run
    // afterwards pass the moment when the old alarm would have fired.
    rt().room_restart();
    frames(1);
    // Taken after the restart, so it is the new controller's id. If it is unchanged at the end, no
    // further room change took place, not even one back into STAGE.
    const int id = control().id();
    hold_spawns();
    frames(5 * 60);
    EXPECT_EQ(room().name(), "STAGE");
    EXPECT_EQ(control().id(), id);
    EXPECT_DOUBLE_EQ(global.dungeon_phase, 0);
}

TEST_F(RoomStartTest, KoreanBonusNotice) {
    ensure_dungeon_rooms();
    global.language = "ko";
    ASSERT_TRUE(begin_with_bonus(9));
    EXPECT_EQ(bonus_notice()->point.str(), kBonusNoticeKo);
}

TEST_F(RoomStartTest, BonusNoticeAndHintShowTogether) {
    ensure_dungeon_rooms();
    // Stage 3 with no fireball makes the first hint hold, so the draw and the hint fall in the
    // same run and neither may remove the other.
    global.skill_fireball = 0;
    ASSERT_TRUE(begin_with_bonus(3));
    EXPECT_NE(room().first<obj_lobby_stickman>(), nullptr);
    EXPECT_EQ(hint(), kSkillHints[0].en);
}

// ---------------------------------------------------------------- hints

struct HintCase {
    const char* name;
    // These values go into global before the run begins. The skill fields are learned levels,
    // where 0 means the skill can still be hinted.
    double stage, gold, egg, productivity;
    double fireball, storm, punch, sword, blast;
    int shown;  // index into kSkillHints, -1 none
};

class SkillHintTable : public RoomStartTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(SkillHintTable, OnlyTheLastHintThatHoldsStays) {
    const HintCase& c = GetParam();
    // With a review still due, the rows from stage 5 up would get the egg, which clears the hints.
    global.review = 0;
    global.gold = c.gold;
    global.egg = c.egg;
    global.total_productivity = c.productivity;
    global.skill_fireball = c.fireball;
    global.skill_storm = c.storm;
    global.skill_punch = c.punch;
    global.skill_sword = c.sword;
    global.skill_blast = c.blast;
    begin(c.stage);
    if (c.shown < 0) {
        EXPECT_EQ(hint(), "");
    } else {
        EXPECT_EQ(hint(), kSkillHints[static_cast<std::size_t>(c.shown)].en);
        ui_bubble* b = room().first<ui_bubble>();
        EXPECT_DOUBLE_EQ(b->uiBubbleWidth, 500);
        EXPECT_EQ(b->uiAutoDestroy, 0);
    }
}

// Rows come in pairs around a limit: 5000 gold brings the storm hint and 4999 does not; punch
// needs stage 8, not 7, and productivity 15, not 14. In sword_falls_back_to_storm, productivity 24
// misses the sword's 25 and punch is learned, so storm, still at 0, is the last that holds. In
// blast_over_all the last index wins though nothing is learned.
INSTANTIATE_TEST_SUITE_P(
    Conditions, SkillHintTable,
    ::testing::Values(
        HintCase{"fireball_stage2", 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        HintCase{"fireball_learned", 2, 0, 0, 0, 1, 0, 0, 0, 0, -1},
        HintCase{"storm_over_fireball", 5, 5000, 3, 0, 0, 0, 0, 0, 0, 1},
        HintCase{"storm_short_of_gold", 5, 4999, 3, 0, 1, 0, 0, 0, 0, -1},
        HintCase{"storm_stage4", 4, 9000, 9, 0, 1, 0, 0, 0, 0, -1},
        HintCase{"punch_stage8", 8, 20000, 5, 15, 1, 1, 0, 0, 0, 2},
        HintCase{"punch_stage7_is_too_early", 7, 20000, 5, 15, 1, 1, 0, 0, 0, -1},
        HintCase{"punch_low_productivity", 8, 20000, 5, 14, 1, 1, 0, 0, 0, -1},
        HintCase{"sword", 21, 70000, 7, 25, 1, 1, 1, 0, 0, 3},
        HintCase{"sword_falls_back_to_storm", 21, 70000, 7, 24, 1, 0, 1, 0, 0, 1},
        HintCase{"blast", 31, 150000, 10, 100, 1, 1, 1, 1, 0, 4},
        HintCase{"blast_over_all", 31, 150000, 10, 100, 0, 0, 0, 0, 0, 4},
        HintCase{"all_learned", 40, 1e6, 50, 500, 1, 1, 1, 1, 1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The hint must go by skill_fireball, the learned level, and not by skill_total, which is 2 here
// through the pet alone.
TEST_F(RoomStartTest, PetBonusDoesNotStopAHint) {
    global.review = 0;
    global.skill_fireball = 0;
    global.pet_skill[0] = 2;  // the pet's bonus lifts the total level above 0
    global.skill_total[0] = 2;
    begin(2);
    EXPECT_EQ(hint(), kSkillHints[0].en);
}

TEST_F(RoomStartTest, HintsInKorean) {
    global.review = 0;
    global.language = "ko";
    begin(2);
    // Spelled out in full and not taken from kSkillHints, so a change to the Korean text in the
    // table shows up here.
    EXPECT_EQ(hint(), "불의 기운을 느낄 수 있습니다.#파이어볼 습득이 가능합니다.#스킬 메뉴에서 습득하세요");
}

// ---------------------------------------------------------------- the review egg

TEST_F(RoomStartTest, ReviewEggComesOnceFromStageFiveAndClearsTheHints) {
    global.review = 1;
    global.skill_fireball = 0;  // the fireball hint holds too
    begin(5);
    obj_review_egg* egg = room().first<obj_review_egg>();
    ASSERT_NE(egg, nullptr);
    // The number of eggs a tap pays, not the stage: the tapping test runs at stage 6 and still
    // gets 5.
    EXPECT_DOUBLE_EQ(egg->point, 5);
    EXPECT_DOUBLE_EQ(egg->x, room().width / 2.0);
    EXPECT_DOUBLE_EQ(egg->y, room().height / 2.0);
    // The review is used up when the egg appears, not when it is tapped. That is why the restart
    // below brings no second egg and the hint shows again.
    EXPECT_DOUBLE_EQ(global.review, 0);
    EXPECT_EQ(hint(), "");
    // Gone for good, tapped or not.
    rt().room_restart();
    frames(1);
    EXPECT_EQ(room().count<obj_review_egg>(), 0);
    EXPECT_NE(hint(), "");
}

TEST_F(RoomStartTest, NoReviewEggUpToStageFourOrAfterTheReview) {
    global.review = 1;
    begin(4);
    EXPECT_EQ(room().count<obj_review_egg>(), 0);
    // Too early a stage leaves the review unspent, so the egg can still come in a later run.
    EXPECT_DOUBLE_EQ(global.review, 1);
    global.review = 0;
    begin(9);
    EXPECT_EQ(room().count<obj_review_egg>(), 0);
}

TEST_F(RoomStartTest, TappingTheReviewEggPaysFiveEggs) {
    global.review = 1;
    global.egg = 2;
    begin(6);
    hold_spawns();
    obj_review_egg* egg = room().first<obj_review_egg>();
    ASSERT_NE(egg, nullptr);
    const Box b = egg->bbox();
    // A tap at the middle of the egg's box. Press and release fall in separate frames so that the
    // egg sees each of them.
    rt().input().press(0, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
    frames(1);
    rt().input().release(0, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
    frames(1);
    EXPECT_DOUBLE_EQ(global.egg, 7);
    EXPECT_EQ(room().count<obj_review_egg>(), 0);
}

}  // namespace
}  // namespace zembo::test
