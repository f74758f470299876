/*
 * Plays the lobby's quit from launch to saved game, and checks the messages the lobby shows on
 * entry. The quit tests run whole launches over one fake device, so the save file and pending
 * notifications of one launch feed the next, and they compare the reminders, the saved values and
 * the ended flags. The message tests call lobby_messages directly with a recording view; one runs
 * it with the real bubble view. Both groups steer the code through the shared global record.
 */
#include "core/lobby_quit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/lobby_control.h"
#include "core/save.h"
#include "core/startup.h"
#include "core_room_fixture.h"
#include "engine/input.h"
#include "ui/ui_bubbles.h"

namespace zembo {
namespace {

using test::CoreRoomTest;
using test::ScopedRoom;

// The quit as the player reaches it: a launch from the start room into the lobby, then
// the device back key and the answer to the question.
class QuitFlowTest : public CoreRoomTest {
protected:
    // A new launch over the same fake device, its save file and its notifications.
    void launch() {
        start(kStartRoom);
        frames(2);
        ASSERT_EQ(room().name(), kLobbyRoomName);
    }
    void quit(bool yes) {
        // The answer has to be queued before the key press, because the question has been asked
        // and answered by the time press_back returns.
        fake.dialogs.push_answer(yes);
        press_back();
    }
    // Minutes from now of each scheduled notification, by key, in order.
    std::vector<std::pair<std::string, double>> scheduled() {
        std::vector<std::pair<std::string, double>> out;
        // n.at is in unix seconds; the difference is cast to double before the division so that
        // part minutes are not cut off.
        for (const Notification& n : fake.notifications.pending())
            out.push_back({n.key, static_cast<double>(n.at - fake.device.unix_seconds()) / 60});
        return out;
    }
    using Schedule = std::vector<std::pair<std::string, double>>;
};

// With one minute per free gold, 60 per free star point and 100 per free catnip, the fresh record
// gives 1 * 100 = 100, 7 * 60 = 420 and 5 * 100 = 500 minutes. The egg's 360 does not come from a
// store.
TEST_F(QuitFlowTest, YesToTheBackKeysQuestionSchedulesFourRemindersSavesAndEnds) {
    launch();
    quit(true);
    ASSERT_EQ(fake.dialogs.asked().size(), 1u);
    EXPECT_EQ(fake.dialogs.asked()[0].text, "Are you sure that you want to quit the game?");
    // A fresh record: 1 gold a tick into a store of 100 ticks, 7 free star points, 5 free catnip.
    EXPECT_EQ(scheduled(), (Schedule{{"farm_reward", 100}, {"ticket_reward", 420}, {"catnip_reward", 500},
                                     {"egg_reward", 360}}));
    EXPECT_TRUE(fake.device.game_ended());
    EXPECT_TRUE(rt().ended());
    EXPECT_EQ(saved("global.stage_number"), 1);
    EXPECT_EQ(saved("global.game_end_time"), 0);  // no server time in this launch
}

TEST_F(QuitFlowTest, NoLeavesTheLobbyAsItWasAndEveryPressAsksOnce) {
    launch();
    quit(false);
    frames(1);
    EXPECT_TRUE(fake.notifications.pending().empty());
    EXPECT_FALSE(fake.device.game_ended());
    EXPECT_FALSE(fake.ini.exists(kSaveFileName));
    EXPECT_EQ(room().name(), kLobbyRoomName);
    EXPECT_EQ(fake.dialogs.asked().size(), 1u);

    // A back key held down asks once, not once a frame; the next press asks again.
    rt().input().key_down(Key::back);
    // No answer is queued for this press, and the last check shows that it did not end the game.
    // The count goes from 1 to 2 over five held frames.
    frames(5);
    rt().input().key_up(Key::back);
    frames(1);
    EXPECT_EQ(fake.dialogs.asked().size(), 2u);
    quit(false);
    EXPECT_EQ(fake.dialogs.asked().size(), 3u);
    EXPECT_FALSE(fake.device.game_ended());
}

// The three functions read global directly, so no launch is needed. Gold minutes are productivity
// * capacity - stored gold: 12 * 120 - 1000 = 440. When nothing is free, or the store is overfull
// as with 1 * 100 - 150, fixed delays replace the result: 210 for gold, 330 for star points, 230
// for catnip. Two free places give 2 * 60 = 120 and 2 * 100 = 200.
TEST_F(QuitFlowTest, TheDelaysFollowTheFreeRoomOfEachStore) {
    struct Case {
        const char* what;
        double productivity, capa, gold, ticket_capa, tickets, catnip_capa, catnip;
        double gold_minutes, ticket_minutes, catnip_minutes;
    };
    const Case cases[] = {
        {"an empty farm", 0, 0, 0, 7, 0, 5, 0, 210, 420, 500},
        {"productivity 12, capacity 120, store 1000", 12, 120, 1000, 7, 7, 5, 5, 440, 330, 230},
        {"two free places in each small store", 1, 100, 100, 7, 5, 5, 3, 210, 120, 200},
        {"overfull stores", 1, 100, 150, 7, 9, 5, 8, 210, 330, 230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global.total_productivity = c.productivity;
        global.capa_point = c.capa;
        global.farm_gold_temp = c.gold;
        global.farm_ticket_capa = c.ticket_capa;
        global.farm_ticket_temp = c.tickets;
        global.farm_catnip_capa = c.catnip_capa;
        global.farm_catnip_temp = c.catnip;
        EXPECT_EQ(gold_full_minutes(), c.gold_minutes);
        EXPECT_EQ(tickets_full_minutes(), c.ticket_minutes);
        EXPECT_EQ(catnip_full_minutes(), c.catnip_minutes);
    }
}

TEST_F(QuitFlowTest, APendingEggNotificationIsNotScheduledTwice) {
    // First launch: a server time arrives, and the quit schedules all four.
    fake.http.push_answer(FakeHttp::ok(200, "1700000000"));
    launch();
    frames(2);
    ASSERT_EQ(global.realTime, 1700000000);
    quit(true);
    ASSERT_EQ(saved("global.egg_reward_time"), 1700000000);

    // Second launch: the three store reminders are cancelled, the egg one stays...
    fake.http.push_answer(FakeHttp::ok(200, "1700003600"));
    launch();
    EXPECT_EQ(scheduled(), (Schedule{{"egg_reward", 360}}));
    EXPECT_EQ(global.egg_reward_push, 1);
    frames(2);
    ASSERT_EQ(global.realTime, 1700003600);
    // ...so this quit does not schedule a second one, and the egg's time stays.
    quit(true);
    std::vector<std::string> keys;
    for (const auto& [key, minutes] : scheduled()) keys.push_back(key);
    // The egg comes first because it was kept from the first quit, while the other three were
    // cancelled and scheduled anew behind it.
    EXPECT_EQ(keys, (std::vector<std::string>{"egg_reward", "farm_reward", "ticket_reward", "catnip_reward"}));
    EXPECT_EQ(saved("global.egg_reward_time"), 1700000000);
    EXPECT_EQ(saved("global.game_end_time"), 1700003600);
}

TEST_F(QuitFlowTest, TheQuitStoresTheServerTimeNow) {
    fake.http.push_answer(FakeHttp::ok(200, "1700000000"));
    launch();
    frames(2);
    ASSERT_EQ(global.realTime, 1700000000);
    // 45 minutes of play since the answer came: those were produced by live ticks.
    fake.device.advance_micros(45LL * 60 * 1'000'000);
    quit(true);
    // 45 * 60 = 2700 seconds are added to the answer's time, giving 1700002700. The LL in the
    // clock step is needed since 45 * 60 * 1000000 is 2700000000, more than a 32-bit int holds.
    EXPECT_EQ(saved("global.game_end_time"), 1700000000 + 45 * 60);
    EXPECT_EQ(saved("global.egg_reward_time"), 1700000000 + 45 * 60);
}

TEST_F(QuitFlowTest, AFarmTooLargeForAnyDateIsStillRemindedOfItsGoldStore) {
    // 1e15 monsters in a store of 200 ticks: 2e17 minutes, more seconds than 64 bits hold.
    struct Case {
        const char* farm;
        double reminder_at;  // from now, in seconds; -1 for the latest time a reminder may have
    } cases[] = {
        {"global.farm_monster07=1000000000000000\nglobal.farm_gold_capa=100\n", -1},
        {"global.farm_monster07=1e300\n", -1},
        {"global.farm_monster07=11\n", (12.0 * 100 - 0) * 60},
    };
    // Each farm_monster07 adds 1 to a base productivity of 1, so 11 of them give 12 * 100 = 1200
    // minutes. farm_gold_capa adds to the base store of 100 ticks, hence 200 in the first case.
    // Its 2e17 minutes are 1.2e19 seconds, above the 64-bit limit of about 9.2e18, so the time has
    // to be capped before it becomes an integer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.farm);
        // Reminders and the save of the previous case would otherwise carry over into this launch.
        for (const Notification& n : fake.notifications.pending()) fake.notifications.cancel(n.id);
        fake.ini.set_file(kSaveFileName, std::string("[") + kSaveSection + "]\n" + c.farm);
        launch();
        quit(true);
        const std::int64_t now = fake.device.unix_seconds();
        std::int64_t at = 0;
        for (const Notification& n : fake.notifications.pending())
            if (n.key == "farm_reward") at = n.at;
        EXPECT_EQ(at, c.reminder_at < 0 ? kLatestNotificationTime : now + static_cast<std::int64_t>(c.reminder_at));
    }
}

TEST_F(QuitFlowTest, RemindersSpeakThePlayersLanguage) {
    fake.device.set_language("ko");
    launch();
    quit(true);
    const auto ko = fake.notifications.pending();
    ASSERT_EQ(ko.size(), 4u);
    EXPECT_EQ(ko[0].title, "주인님!");
    EXPECT_EQ(ko[0].body, "농장에 생산된 골드가 가득 차 더이상 생산이 불가 합니다.");
    EXPECT_EQ(ko[1].body, "농장에 생산된 스타포인트가 가득 차 더이상 생산이 불가 합니다.");
    EXPECT_EQ(ko[2].body, "농장에 생산된 캣닢이 가득 차 더이상 생산이 불가 합니다.");
    EXPECT_EQ(ko[3].body, "몬스터들이 골드 에그를 발견 하였습니다. 확인해 보세요.");
    // An egg reminder left pending would not be scheduled again, so the English run would still
    // find the Korean one.
    for (const Notification& n : ko) fake.notifications.cancel(n.id);

    fake.device.set_language("en");
    launch();
    quit(true);
    const auto en = fake.notifications.pending();
    ASSERT_EQ(en.size(), 4u);
    EXPECT_EQ(en[0].title, "Master!");
    EXPECT_EQ(en[0].body, "Gold is produced on the farm full production is not possible anymore.");
    EXPECT_EQ(en[1].body, "Star point is produced on the farm full production is not possible anymore.");
    EXPECT_EQ(en[2].body, "Catnip is produced on the farm full production is not possible anymore.");
    EXPECT_EQ(en[3].body, "Monsters have found a gold egg. Check.");
}

// --- The lobby's messages

struct Shown {
    double x, y;
    std::string text;
    double width;
    bool operator==(const Shown&) const = default;
};

class LobbyMessagesTest : public CoreRoomTest {
protected:
    void SetUp() override {
        CoreRoomTest::SetUp();
        start("CORE_MSG_ROOM");
        view.clear = [this] { ++clears; };
        view.information = [this](double x, double y, const std::string& text, double width) {
            shown.push_back({x, y, text, width});
        };
        global.stage_number = 5;  // past the beginner's welcome unless a test says otherwise
        global.total_productivity = 10;
        global.capa_point = 120;
    }
    // The three variables are bound by reference: lobby_messages writes guide and
    // productivity_bonus back, and the tests read them afterwards.
    void run() { lobby_messages(room(), {scr_ok, guide, productivity_bonus}, view); }

    double scr_ok = 1, guide = 1, productivity_bonus = 0;
    LobbyMessageView view;
    int clears = 0;
    std::vector<Shown> shown;
    // Members are built before SetUp runs, so the room is registered by the time start asks for
    // it.
    ScopedRoom room_{[] {
        RoomDef d;
        d.name = "CORE_MSG_ROOM";
        return d;
    }()};
};

TEST_F(LobbyMessagesTest, WelcomeBackReportsTheGoldUpToTheFullStore) {
    struct Case {
        double bonus, amount;
        Shown message;
    };
    // The amount is bonus * productivity, capped at the full store of 10 * 120 = 1200: 5 * 10 =
    // 50, and 170 * 10 = 1700 becomes 1200. A negative bonus keeps its -30 and selects the other
    // message, placed at y 410 instead of 460.
    const Case cases[] = {
        {5, 50, {390, 460, "The monster is a gold production is#50Gold #You can acquire monster farm .", 500}},
        {170, 1200, {390, 460, "The monster is a gold production is#1200Gold #You can acquire monster farm .", 500}},
        {-3, -30, {390, 410, "It does not yet produced gold", 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        // Showing the message sets login to 0, so each case has to arm it again.
        global.login = 1;
        global.bonus = c.bonus;
        shown.clear();
        run();
        EXPECT_EQ(productivity_bonus, c.amount);
        EXPECT_EQ(global.login, 0);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], c.message);
    }
    // Once per launch.
    shown.clear();
    run();
    EXPECT_TRUE(shown.empty());
}

TEST_F(LobbyMessagesTest, WelcomeBackInKorean) {
    global.language = "ko";
    global.bonus = 5;
    run();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "주인님께서 자리를 비운 동안#몬스터가 생산한 골드는#50입니다.#몬스터 농장에서 획득 할 수 있습니다.");
    global.login = 1;
    global.bonus = -1;
    run();
    EXPECT_EQ(shown.back().text, "아직 생산된 골드가 없습니다.");
}

TEST_F(LobbyMessagesTest, WelcomeBackNeedsTheCatchUpAndProductivity) {
    // Either a zero bonus or zero productivity holds the message back, and login stays 1 so that
    // it can still come later.
    global.bonus = 0;
    run();
    global.bonus = 5;
    global.total_productivity = 0;
    run();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(global.login, 1);
}

TEST_F(LobbyMessagesTest, EveryMessageWaitsForTheHundredthFrame) {
    global.bonus = 5;
    global.egg_bonus = 1;
    global.stage_number = 1;
    // While scr_ok is 0, three messages that are otherwise due change nothing: no clear, no flag
    // moved.
    scr_ok = 0;
    run();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(clears, 0);
    EXPECT_EQ(global.login, 1);
    EXPECT_EQ(global.egg_bonus, 1);
    EXPECT_EQ(guide, 1);
}

TEST_F(LobbyMessagesTest, TheEggMessageMovesTheRewardOn) {
    global.egg_bonus = 1;
    run();
    // 1 means the message is due; moving to 2 keeps the second run from showing it again.
    EXPECT_EQ(global.egg_bonus, 2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (Shown{390, 440, "Monsters have picked up the egg.#Check on the farm!", 500}));
    run();
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(LobbyMessagesTest, AtStageOneTheBeginnersWelcomeComesLastAndStays) {
    global.language = "ko";
    global.bonus = 5;
    global.egg_bonus = 1;
    global.stage_number = 1;
    run();
    EXPECT_EQ(clears, 3);  // each message clears what came before
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown.back().x, 240);
    EXPECT_EQ(shown.back().y, 460);
    EXPECT_EQ(shown.back().width, 800);
    EXPECT_EQ(shown.back().text.rfind("주인님 환영합니다!#", 0), 0u);
    EXPECT_EQ(guide, 0);
}

TEST_F(LobbyMessagesTest, TheBeginnersWelcomeShowsNothingInEnglishButStillClears) {
    global.egg_bonus = 1;
    global.stage_number = 1;
    run();
    EXPECT_EQ(clears, 2);
    EXPECT_EQ(shown.size(), 1u);  // the egg message, cleared on screen by the welcome's turn
    EXPECT_EQ(guide, 0);
}

}  // namespace
}  // namespace zembo

namespace zembo {
namespace {

// A reopened unnamed namespace is the same one within a source file, so the fixture above is still
// visible. Four messages are raised here, the older one and three from the lobby, and each lobby
// message clears the bubbles before it.
TEST_F(LobbyMessagesTest, TheKitViewLeavesOnlyTheLastMessagesBubble) {
    global.language = "ko";
    global.bonus = 5;
    global.egg_bonus = 1;
    global.stage_number = 1;
    scr_infomation(10, 10, "an older message", 300, 0, 0);
    lobby_messages(room(), {scr_ok, guide, productivity_bonus}, kit_message_view(room()));
    frames(1);
    ASSERT_EQ(room().count<ui_bubble>(), 1);
    const ui_bubble* b = room().first<ui_bubble>();
    EXPECT_EQ(b->last_st.rfind("주인님 환영합니다!#", 0), 0u);
    EXPECT_EQ(b->uiAutoDestroy, 0);
    EXPECT_EQ(b->uiBubblePos, 0);
    EXPECT_EQ(b->uiBubbleWidth, 800);
}

}  // namespace
}  // namespace zembo
