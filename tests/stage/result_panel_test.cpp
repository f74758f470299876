// The result panel and the stage room's layout: the panel waits inactive, comes up
// with the end of the run (clear or failure), counts the pending results at its
// steps, and its buttons restart or leave the room as the navigation table says,
// crediting the run once. Also the move controls and skill-slot frames by layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controller_fixture.h"
#include "core/real_time.h"
#include "engine/room.h"
#include "hero/move_buttons.h"
#include "hero/skill_buttons.h"
#include "hero/skill_effects.h"
#include "stage/result_panel.h"
#include "ui/ui_button.h"
#include "ui/ui_image.h"
#include "ui/ui_notices.h"

namespace zembo::test {
namespace {

// The rooms the panel leads to, as blank rooms while their screens do not exist yet.
void ensure_room(const char* name) {
    if (find_room(name)) return;
    RoomDef d;
    d.name = name;
    register_room(d);
}

class ResultPanelTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        ensure_room(kFarmRoom);
        ensure_room(kUpgradeRoom);
        ensure_room(kSkillRoom);
    }
    void begin(double stage) {
        global.stage_number = stage;
        start();
        hold_spawns();
    }
    // Every instance of the panel, active or not.
    template <typename T>
    std::vector<T*> all_of() {
        std::vector<T*> v;
        for (Instance* p : room().list(T::kind_info()))
            if (p->alive()) v.push_back(static_cast<T*>(p));
        return v;
    }
    ui_button* button(const std::string& name) {
        for (ui_button* b : all_of<ui_button>())
            if (b->uiControlName == name) return b;
        return nullptr;
    }
    void clear_run() {
        global.game_clear = 1;
        frames(1);
    }
    void fail_run() {
        hero().player_health = 0;
        frames(2);
        ASSERT_DOUBLE_EQ(global.game_failed, 1);
    }
    // A real tap on the button's middle; then frames until the report has been acted on.
    void tap(const std::string& name) {
        ui_button* b = button(name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->active()) << name;
        const Box box = b->bbox();
        const double x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2;
        const int id = control().id();
        rt().input().press(0, x, y);
        frames(1);
        rt().input().release(0, x, y);
        frames(1);
        for (int i = 0; i < 5 && room().name() == "STAGE" && control().id() == id; ++i) frames(1);
    }
};

TEST_F(ResultPanelTest, PanelWaitsInactiveThroughTheRun) {
    begin(3);
    frames(30);
    // The fourteen elements are the room's only inactive instances.
    int waiting = 0;
    for (const auto& p : room().all())
        if (p->alive() && !p->active()) ++waiting;
    EXPECT_EQ(waiting, 14);
    EXPECT_EQ(all_of<ui_result_counter>().size(), 4u);
    EXPECT_EQ(all_of<ui_result_title>().size(), 1u);
    for (const ResultButtonRow& row : kResultButtons) {
        ui_button* b = button(row.name);
        ASSERT_NE(b, nullptr) << row.name;
        EXPECT_FALSE(b->active());
        EXPECT_TRUE(b->uiEventObject.kind == &main_ui_control::kind_info());
    }
    EXPECT_EQ(result_counter(room(), ResultCount::gold), nullptr);
    EXPECT_EQ(room().first<ui_result_title>(), nullptr);
}

TEST_F(ResultPanelTest, ClearShowsClearAndNext) {
    begin(3);
    clear_run();
    int waiting = 0;
    for (const auto& p : room().all())
        if (p->alive() && !p->active()) ++waiting;
    EXPECT_EQ(waiting, 0);
    ASSERT_NE(room().first<ui_result_title>(), nullptr);
    EXPECT_EQ(room().first<ui_result_title>()->uiTextValue, "C L E A R");
    EXPECT_EQ(button("stage")->uiTextValue, "NEXT");
    EXPECT_EQ(button("restage")->uiTextValue, "AGAIN");
    EXPECT_EQ(button("farm")->uiTextValue, "GO TO FARM");
    EXPECT_EQ(button("upgrade")->uiTextValue, "UPGRADE");
}

TEST_F(ResultPanelTest, FailureShowsFailureAndPrevious) {
    struct Case {
        const char* lang;
        const char* previous;
        int caption_font, button_font;
    };
    for (const Case c : {Case{"en", "PREVIOUS", 10, 10}, Case{"ko", "이전단계", 2, 0}}) {
        global.language = c.lang;
        begin(3);
        fail_run();
        EXPECT_EQ(room().first<ui_result_title>()->uiTextValue, "FAILURE") << c.lang;
        EXPECT_EQ(button("stage")->uiTextValue, c.previous);
        EXPECT_EQ(button("stage")->uiFont, c.button_font);
        std::vector<std::string> captions;
        room().each<ui_label>([&](ui_label& l) {
            // The captions: plain labels drawn with the panel, not a bubble's label.
            if (l.kind_name() == std::string("ui_label") && l.depth < 0 && l.depth > -100000) {
                captions.push_back(l.uiTextValue);
                EXPECT_EQ(l.uiFont, c.caption_font) << l.uiTextValue;
            }
        });
        ASSERT_EQ(captions.size(), 4u) << c.lang;
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(captions[i], global.language == "ko" ? kResultCaptions[i].ko : kResultCaptions[i].en);
    }
    EXPECT_EQ(button("restage")->uiTextValue, "다시하기");
}

TEST_F(ResultPanelTest, CountersCountUpAtTheirStepsAndFollowLateGoldAfterAClear) {
    begin(3);
    control().result_money = 1000;
    control().result_egg = 2;
    control().result_monster_kill = 35;
    control().result_monster_get = 1;
    clear_run();
    ui_result_counter* gold = result_counter(room(), ResultCount::gold);
    ui_result_counter* egg = result_counter(room(), ResultCount::egg);
    ui_result_counter* kill = result_counter(room(), ResultCount::kill);
    ui_result_counter* get = result_counter(room(), ResultCount::capture);
    ASSERT_TRUE(gold && egg && kill && get);
    frames(2);
    EXPECT_DOUBLE_EQ(gold->lscurval, 200);
    EXPECT_DOUBLE_EQ(egg->lscurval, 1);
    EXPECT_DOUBLE_EQ(kill->lscurval, 20);
    EXPECT_DOUBLE_EQ(get->lscurval, 1);
    frames(10);
    EXPECT_DOUBLE_EQ(gold->lscurval, 1000);
    EXPECT_DOUBLE_EQ(egg->lscurval, 2);
    EXPECT_DOUBLE_EQ(kill->lscurval, 35);
    EXPECT_EQ(gold->uiTextValue, " 1000");
    // Gold that flies in after the clear still adds up.
    control().result_money = 1250;
    frames(3);
    EXPECT_DOUBLE_EQ(gold->lscurval, 1250);
}

TEST_F(ResultPanelTest, AfterAFailureTheCountersAreSetOnce) {
    begin(3);
    control().result_money = 300;
    fail_run();
    frames(10);
    ui_result_counter* gold = result_counter(room(), ResultCount::gold);
    ASSERT_NE(gold, nullptr);
    EXPECT_DOUBLE_EQ(gold->lscurval, 300);
    control().result_money = 800;
    frames(10);
    EXPECT_DOUBLE_EQ(gold->lscurval, 300);
}

// ---------------------------------------------------------------- navigation

struct NavCase {
    const char* name;
    bool cleared;
    double stage;        // played
    const char* button;
    const char* room;    // where the game goes
    double next_stage;   // the stage number afterwards
};

class ResultNavigation : public ResultPanelTest, public ::testing::WithParamInterface<NavCase> {};

TEST_P(ResultNavigation, ButtonLeadsOnAndCreditsTheRunOnce) {
    const NavCase& c = GetParam();
    global.gold = 1000;
    global.monster_kill = 4;
    begin(c.stage);
    control().result_money = 60;
    control().result_monster_kill = 3;
    if (c.cleared) clear_run();
    else fail_run();
    frames(1);
    audio().clear_calls();
    tap(c.button);
    EXPECT_EQ(room().name(), c.room);
    EXPECT_DOUBLE_EQ(global.stage_number, c.next_stage);
    EXPECT_DOUBLE_EQ(global.gold, 1060);
    EXPECT_DOUBLE_EQ(global.monster_kill, 7);
    const auto played = audio().played();
    EXPECT_NE(std::find(played.begin(), played.end(), "sound_button"), played.end());
    if (room().name() == "STAGE") {
        // A fresh run: nothing pending, flags down, the title back to the next stage.
        EXPECT_DOUBLE_EQ(control().result_money, 0);
        EXPECT_DOUBLE_EQ(global.game_clear, 0);
        EXPECT_DOUBLE_EQ(global.game_failed, 0);
        ASSERT_NE(room().first<obj_ui_text>(), nullptr);
        EXPECT_EQ(room().first<obj_ui_text>()->point.str(), "STAGE " + num_text(c.next_stage));
    }
    frames(3);
    EXPECT_DOUBLE_EQ(global.gold, 1060);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResultNavigation,
    ::testing::Values(
        // A clear at stage 1 makes it 2: "NEXT" plays 2, "AGAIN" plays 1 again.
        NavCase{"clear1_next", true, 1, "stage", "STAGE", 2},
        NavCase{"clear1_again", true, 1, "restage", "STAGE", 1},
        // A failure at stage 1: "PREVIOUS" replays stage 1.
        NavCase{"fail1_previous", false, 1, "stage", "STAGE", 1},
        NavCase{"fail1_again", false, 1, "restage", "STAGE", 1},
        NavCase{"clear7_next", true, 7, "stage", "STAGE", 8},
        NavCase{"clear7_again", true, 7, "restage", "STAGE", 7},
        // A failure at stage 7: "PREVIOUS" plays 6, "AGAIN" plays 7.
        NavCase{"fail7_previous", false, 7, "stage", "STAGE", 6},
        NavCase{"fail7_again", false, 7, "restage", "STAGE", 7},
        NavCase{"clear7_farm", true, 7, "farm", kFarmRoom, 8},
        NavCase{"fail7_upgrade", false, 7, "upgrade", kUpgradeRoom, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultPanelTest, HandlerNamesWithoutButtons) {
    begin(3);
    auto* probe = room().create<ui_button>(10, 10);
    probe->uiControlName = "skill";
    control().user_event(0, probe);
    frames(1);
    EXPECT_EQ(room().name(), kSkillRoom);

    begin(3);
    audio().clear_calls();
    probe = room().create<ui_button>(10, 10);
    probe->uiControlName = "skill06";
    control().user_event(0, probe);
    ASSERT_EQ(room().count<obj_stickman_skill06>(), 1);
    const auto played = audio().played();
    EXPECT_EQ(std::find(played.begin(), played.end(), "sound_button"), played.end());

    probe->uiControlName = "leaderboard";
    auto shown = [&] {
        const auto& log = fake().game_services.log();
        return std::count(log.begin(), log.end(), "show_leaderboards");
    };
    fake().game_services.set_available(false);
    control().user_event(0, probe);
    EXPECT_EQ(shown(), 0);
    fake().game_services.set_available(true);
    control().user_event(0, probe);
    EXPECT_EQ(shown(), 1);

    // Other names and other events do nothing.
    probe->uiControlName = "nothing";
    control().user_event(0, probe);
    probe->uiControlName = "stage";
    control().user_event(1, probe);
    frames(1);
    EXPECT_EQ(room().name(), "STAGE");
    EXPECT_EQ(room().count<obj_stickman_skill06>(), 1);
}

// The room end asks for a fresh server time 2 times in 6, and only once this launch's
// offline catch-up has run (global.bonus not 0). The network is down, so the per-room
// hook asks for nothing itself and every request comes from the controller's room end.
TEST_F(ResultPanelTest, RoomEndSometimesRefreshesTheServerTime) {
    for (const double bonus : {0.0, 3.0}) {
        begin(3);
        room().create<real_time>(0, 0);  // the time client the start room keeps across rooms
        fake().device.set_network_up(false);
        global.realTime = 1700000000;
        global.timeStatus = 1;
        global.bonus = bonus;
        const std::size_t before = fake().http.requested().size();
        constexpr int kRuns = 200;
        for (int i = 0; i < kRuns; ++i) {
            fake().http.push_answer(FakeHttp::ok(200, "1700000000}"));
            rt().room_restart();
            frames(2);  // the restart, then the answer, so no request stays in flight
            global.bonus = bonus;  // the record as the launch left it
        }
        const double asked = static_cast<double>(fake().http.requested().size() - before);
        if (bonus == 0) {
            EXPECT_EQ(asked, 0);
        } else {
            EXPECT_NEAR(asked / kRuns, 2.0 / 6.0, 0.1) << asked;
        }
    }
}

// ---------------------------------------------------------------- layout

TEST_F(ResultPanelTest, ControlsAndSlotsFollowTheLayout) {
    struct Case {
        double control;
        double left_x, right_x;
        const std::array<SkillRowPlace, 7>* row;
    };
    for (const Case c : {Case{0, 24, 1104, &kClassicSkillRow}, Case{1, 32, 196, &kModernSkillRow}}) {
        global.control = c.control;
        begin(2);
        EXPECT_DOUBLE_EQ(room().first<obj_stickman_left_move>()->x, c.left_x);
        EXPECT_DOUBLE_EQ(room().first<obj_stickman_right_move>()->x, c.right_x);
        const double move_y = c.control == 0 ? 632 : 628;
        EXPECT_DOUBLE_EQ(room().first<obj_stickman_left_move>()->y, move_y);
        EXPECT_DOUBLE_EQ(room().first<obj_stickman_right_move>()->y, move_y);
        // The buttons themselves stand where their frames expect them, in skill order.
        std::vector<std::pair<double, double>> buttons(7, {-1, -1});
        room().each<skill_button>([&](skill_button& b) {
            buttons[static_cast<std::size_t>(b.skill())] = {b.x, b.y};
        });
        for (std::size_t k = 0; k < 7; ++k) {
            EXPECT_DOUBLE_EQ(buttons[k].first, (*c.row)[k].button_x) << "control " << c.control << " skill " << k;
            EXPECT_DOUBLE_EQ(buttons[k].second, kSkillButtonY) << k;
        }
        std::vector<std::pair<double, double>> slots;
        room().each<obj_skill_slot>([&](obj_skill_slot& s) { slots.emplace_back(s.x, s.y); });
        ASSERT_EQ(slots.size(), 7u);
        for (std::size_t k = 0; k < 7; ++k) {
            EXPECT_DOUBLE_EQ(slots[k].first, (*c.row)[k].frame_x) << k;
            EXPECT_DOUBLE_EQ(slots[k].second, (*c.row)[k].frame_y) << k;
            // Each frame stands 56 pixels left of its button.
            EXPECT_DOUBLE_EQ((*c.row)[k].button_x - (*c.row)[k].frame_x, 56) << k;
        }
    }
}

}  // namespace
}  // namespace zembo::test
