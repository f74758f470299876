// The lobby as the player drives it: its buttons and where they lead, the option panel,
// the time notice, the quit question, the messages and the progress posts.
#include "core/lobby_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/core.h"  // the folder's public header stands on its own
#include "core/core_settings.h"
#include "core/global.h"
#include "core/global_farm_object.h"
#include "core/lobby_art.h"
#include "core/lobby_quit.h"
#include "core/save.h"
#include "core/startup.h"
#include "core_room_fixture.h"
#include "engine/sprite.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "ui/ui_bubbles.h"
#include "ui/ui_button.h"
#include "ui/ui_checkbox.h"
#include "ui/ui_counting.h"
#include "ui/ui_image.h"
#include "ui/recording_canvas.h"
#include "ui/ui_label.h"

namespace zembo {
namespace {

using test::CoreRoomTest;

// Tests drive the lobby through touches, keys and frames. They then read the result from the room,
// the globals and the fakes. Controls are looked up by name at each use, which matters because
// entering a room again puts new ones in place.
class LobbyTest : public CoreRoomTest {
protected:
    // Language and settings have to be in `global` before this call, since the captions and boxes
    // are built from them. Tests that count frames from the room's very start call start()
    // themselves instead, as the two settling frames here would shift their count.
    void enter_lobby(int settle = 2) {
        start(kLobbyRoomName);
        frames(settle);
    }
    ui_defaults* control(const std::string& name) {
        // Dead and deactivated instances are skipped, but hidden ones are not, so a closed option
        // panel is still found. The first match in room order wins. The cast is unchecked and
        // relies on anything that has a control name being a ui_defaults.
        for (const auto& p : room().all()) {
            const std::string* n = p->control_name();
            if (p->alive() && p->active() && n && *n == name) return static_cast<ui_defaults*>(p.get());
        }
        return nullptr;
    }
    // Press and release the middle of a control, then the frames a button takes to report.
    void tap(const std::string& name) {
        // A failed ASSERT in a helper returns from the helper only, so the calling test goes on
        // after a missing control.
        ui_defaults* c = control(name);
        ASSERT_NE(c, nullptr) << name;
        // The touch goes to a place, not to the control itself. A hidden control can therefore be
        // tapped too, which is how the tests show that it ignores the touch.
        const Box b = c->bbox();
        const double x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
        // Press and release fall on different frames, so the control meets each one separately. A
        // tap costs four frames in all, and the fade tests rely on that being too short for a fade
        // to finish.
        rt().input().press(0, x, y);
        frames(1);
        rt().input().release(0, x, y);
        frames(3);
    }
    // Counts exact names since the last audio.clear_calls(), so tests clear just before the tap
    // they measure.
    int played(const std::string& sound) const {
        const auto names = audio.played();
        return static_cast<int>(std::count(names.begin(), names.end(), sound));
    }
    // Dereferences without a check, so it is valid only while the lobby is the current room.
    LOBBY_ROOM_CONTROL& lobby() { return *room().first<LOBBY_ROOM_CONTROL>(); }
    std::vector<std::string> bubble_texts() {
        std::vector<std::string> out;
        // A bubble hands its text to its own label once laid out.
        room().each<ui_bubble>([&](ui_bubble& b) { out.push_back(b.uiTextValue.empty() ? b.last_st : b.uiTextValue); });
        return out;
    }
    // Keys come in the order the reminders are pending. The tests compare whole vectors, so that
    // order is part of what they check.
    std::vector<std::string> scheduled_keys() {
        std::vector<std::string> out;
        for (const Notification& n : fake.notifications.pending()) out.push_back(n.key);
        return out;
    }
};

// ---------------------------------------------------------------- routing

struct RouteCase {
    const char* button;
    const char* room;
    // True means the click sound plays exactly once, false means it does not play at all.
    bool sound;
    bool asks_on_back;  // a combat room: the back key asks first
};

// Each table row runs as its own test on a fresh fixture, so no row sees the room, sounds or
// answers left by another.
class LobbyRouting : public LobbyTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(LobbyRouting, EachButtonReachesItsRoomAndTheBackKeyReturns) {
    const RouteCase& c = GetParam();
    enter_lobby();
    // Drops whatever the lobby played on entry, so the count below belongs to the tap alone.
    audio.clear_calls();
    tap(c.button);
    EXPECT_EQ(room().name(), c.room);
    EXPECT_EQ(played("sound_button"), c.sound ? 1 : 0);
    // Every room the lobby leads to shows the five counters and holds the per-room hook,
    // which tells the analytics the room was entered.
    EXPECT_EQ(room().count<global_farm_object>(), 1);
    EXPECT_EQ(room().count<ui_gold>() + room().count<ui_egg>() + room().count<ui_ticket>() +
                  room().count<ui_catnip>() + room().count<ui_wave>(),
              5);
    EXPECT_EQ(room().get<ui_ticket>(&ui_ticket::uiTextValue, std::string()), "7 / 7");
    // Has to stop the test when the list is empty, because back() on an empty vector is undefined.
    ASSERT_FALSE(fake.analytics.events().empty());
    EXPECT_EQ(fake.analytics.events().back(), c.room);

    if (c.asks_on_back) {
        // The answer is queued before the key press so that it is waiting when the question comes
        // up.
        fake.dialogs.push_answer(false);
        press_back();
        frames(1);
        EXPECT_EQ(room().name(), c.room) << "a no stays";
        // This yes is meant for the shared press_back() below, which leaves combat rooms and plain
        // rooms alike.
        fake.dialogs.push_answer(true);
    }
    // Taken after the refused question, so only the last key press is measured. For STAGE the "no"
    // is already counted and the "yes" adds one more; for SKILL_ROOM the number must not move.
    const std::size_t asked = fake.dialogs.asked().size();
    press_back();
    frames(1);
    EXPECT_EQ(room().name(), kLobbyRoomName);
    EXPECT_EQ(fake.dialogs.asked().size(), asked + (c.asks_on_back ? 1 : 0));
}

// The last argument names each case after its button, as in "TheTable/LobbyRouting.…/wave".
// GoogleTest needs these names to be unique and free of spaces and punctuation, so a new row needs
// a button name that fits.
INSTANTIATE_TEST_SUITE_P(
    TheTable, LobbyRouting,
    ::testing::Values(RouteCase{"gamestart", "STAGE", true, true}, RouteCase{"wave", "WAVE_ROOM", true, true},
                      RouteCase{"dungeon", "DUNGEON_LOBBY", false, false},
                      RouteCase{"upgrade", "UPGRADE_ROOM", true, false}, RouteCase{"skill", "SKILL_ROOM", true, false},
                      RouteCase{"item", "ITEM_ROOM", false, false}, RouteCase{"farm", "FARM_ROOM", true, false},
                      RouteCase{"pet", "PET_ROOM", false, false}, RouteCase{"race", "RACE_ROOM", true, false},
                      RouteCase{"shop", "PREMIUM_SHOP", true, false}),
    [](const auto& info) { return std::string(info.param.button); });

TEST_F(LobbyTest, TheRoutingTableMatchesTheButtonsAndEveryRoomExists) {
    enter_lobby();
    // Goes from the table to the screen: each route must name a known room and, apart from the
    // exception below, a control that is live in the lobby.
    for (const LobbyRoute& r : lobby_routes()) {
        EXPECT_NE(find_room(r.room), nullptr) << r.room;
        // "guide" is the one route no lobby button carries.
        if (std::string(r.control) != "guide") {
            EXPECT_NE(control(r.control), nullptr) << r.control;
        }
    }
}

TEST_F(LobbyTest, TheGuideControlLeadsToTheHelpScreenWithoutTheSound) {
    enter_lobby();
    auto* b = room().create<ui_button>(600, 300);
    b->uiControlName = "guide";
    // Names the kind that receives the button's events. With the lobby control's kind here, a
    // button made by the test reports to the same handler as the lobby's own buttons.
    b->uiEventObject = LOBBY_ROOM_CONTROL::kind_info();
    frames(1);
    audio.clear_calls();
    tap("guide");
    EXPECT_EQ(room().name(), "GAME_GUIDE");
    EXPECT_EQ(played("sound_button"), 0);
    press_back();
    frames(1);
    EXPECT_EQ(room().name(), kLobbyRoomName);
}

TEST_F(LobbyTest, TheWaveModeIsRefusedWithTheMinutesWhileTheLockOutRuns) {
    struct Case {
        const char* language;
        double minutes;
        const char* text;
        const char* image;
    };
    const Case cases[] = {
        {"en", 1, "Available in 1 minutes.", "spr_bubble_info"},
        {"en", 299, "Available in 299 minutes.", "spr_bubble_info"},
        {"ko", 1, "1 분 후 이용 가능 합니다.", "spr_bubble_attack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.minutes));
        // The language selects both the wording and the bubble's sprite, so each row carries the
        // two together.
        global.language = c.language;
        enter_lobby();
        // The remaining minutes go into the message as a whole number: 299 gives "Available in 299
        // minutes.", and 1 keeps the same plural form.
        global.wave_time = c.minutes;
        // A bubble already open stays: the refusal clears nothing.
        scr_infomation(100, 100, "open before", 300, 0, 0);
        audio.clear_calls();
        tap("wave");
        EXPECT_EQ(room().name(), kLobbyRoomName);
        EXPECT_EQ(played("sound_button"), 0);
        const auto texts = bubble_texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "open before"), texts.end());
        ASSERT_NE(std::find(texts.begin(), texts.end(), c.text), texts.end());
        // At least two bubbles are open here, so the sprite is compared only on the one that
        // carries the refusal text.
        room().each<ui_bubble>([&](ui_bubble& b) {
            if (b.last_st == c.text) {
                EXPECT_EQ(b.uiBubbleSprite, c.image);
            }
        });
    }
    // Once the lock-out has run down, the same button opens the mode.
    global.language = "en";
    enter_lobby();
    // Zero is the open state: the same tap that was refused at 1 minute now changes the room.
    global.wave_time = 0;
    tap("wave");
    EXPECT_EQ(room().name(), "WAVE_ROOM");
}

TEST_F(LobbyTest, TheFarmRoomHoldsTheHookAndTheCounters) {
    // Set before the farm is entered; it is the 40 that the gold store shows as "40/100" further
    // down.
    global.farm_gold_temp = 40;
    enter_lobby();
    tap("farm");
    ASSERT_EQ(room().name(), "FARM_ROOM");
    frames(10);  // the store counters roll up to their values
    EXPECT_NE(room().first<global_farm_object>(), nullptr);
    EXPECT_EQ(room().get<ui_ticket>(&ui_ticket::uiTextValue, std::string()), "7 / 7");
    EXPECT_EQ(room().get<ui_catnip>(&ui_catnip::uiTextValue, std::string()), "5");
    EXPECT_EQ(room().get<ui_wave>(&ui_wave::uiTextValue, std::string()), "0 MIN");
    EXPECT_EQ(room().count<ui_gold>() + room().count<ui_egg>(), 2);
    // The gold store of a first monster: 40 of 100.
    EXPECT_EQ(room().get<ui_productivity_gold>(&ui_productivity_gold::uiTextValue, std::string()), "40/100");
    EXPECT_EQ(room().get<ui_productivity_ticket>(&ui_productivity_ticket::uiTextValue, std::string()), "0/7");
}

// ---------------------------------------------------------------- the option panel

TEST_F(LobbyTest, TheOptionBoxesWriteTheTwoSettings) {
    enter_lobby();
    // The panel exists from the start and is merely invisible, so this pointer stays good while
    // the panel opens and closes within the same room.
    auto* panel = static_cast<ui_image*>(control(kOptionPanelName));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->uiVisible, 0);
    // Hidden, the boxes take no touch.
    tap(kSoundBoxName);
    EXPECT_EQ(global.sound_bolean, 1);

    tap("option");
    // The tap has already run three frames after its release; fifteen more let the fade-in reach
    // full opacity.
    frames(15);
    EXPECT_EQ(panel->uiAlpha, 1);

    audio.clear_calls();
    tap(kSoundBoxName);
    EXPECT_EQ(global.sound_bolean, 0);
    EXPECT_FALSE(audio.calls().empty());
    // Unticking sound has to end with a stop of everything, so that music already running falls
    // silent as well.
    EXPECT_EQ(audio.calls().back().op, NullAudioSink::Op::stop_all);
    tap(kEffectBoxName);
    EXPECT_EQ(global.screen_effect_bolean, 0);

    // Ticking sound again starts the lobby music, and nothing else.
    audio.clear_calls();
    tap(kSoundBoxName);
    EXPECT_EQ(global.sound_bolean, 1);
    // Compares the whole list, so a click sound or a second start of the music would fail as well.
    EXPECT_EQ(audio.played(), std::vector<std::string>{"sound_lobby"});
    EXPECT_TRUE(audio.calls().back().loop);
    tap(kEffectBoxName);
    EXPECT_EQ(global.screen_effect_bolean, 1);

    // Saved with the record when the lobby ends.
    tap(kSoundBoxName);
    // Leaving for another room ends the lobby, which writes the save. The two settings now differ,
    // 0 and 1, so values stored under each other's key would show.
    tap("skill");
    EXPECT_EQ(saved("global.sound_bolean"), 0);
    EXPECT_EQ(saved("global.screen_effect_bolean"), 1);
}

TEST_F(LobbyTest, TheBoxesStartAsTheSettingsStand) {
    global.sound_bolean = 0;
    global.screen_effect_bolean = 1;
    enter_lobby();
    // The settings are given opposite values so that a box reading the wrong one is noticed.
    EXPECT_EQ(control(kSoundBoxName)->checked, 0);
    EXPECT_EQ(control(kEffectBoxName)->checked, 1);
    // Building an unticked box must not write back to the setting it was read from.
    EXPECT_EQ(global.sound_bolean, 0);
}

// The audio switch follows the setting from the save on: a launch with sound saved off
// plays nothing, not the music, not a control's click, until the box is ticked again.
TEST_F(LobbyTest, ALaunchWithSoundSavedOffIsSilentUntilTheBoxIsTicked) {
    global.sound_bolean = 0;
    scr_save();
    // Puts the setting back to 1 in memory, as the next line confirms. The 0 seen after the launch
    // can then only have come from the save.
    global_set_defaults("en");
    ASSERT_EQ(global.sound_bolean, 1);
    // Starts at the launch room rather than the lobby, so the save is loaded on the way and the
    // lobby follows within two frames.
    start(kStartRoom);
    frames(2);
    ASSERT_EQ(room().name(), kLobbyRoomName);
    EXPECT_EQ(global.sound_bolean, 0);
    EXPECT_FALSE(audio_enabled());
    EXPECT_TRUE(audio.played().empty());
    auto* click = room().create<ui_button>(300, 200);  // clear of the lobby's buttons
    click->set_size(60, 60);
    click->uiClickSound = "sound_button";
    click->uiControlName = "click";
    tap("click");
    EXPECT_TRUE(audio.played().empty()) << "the kit plays through the switch";

    tap("option");
    frames(15);
    tap(kSoundBoxName);
    EXPECT_TRUE(audio_enabled());
    EXPECT_EQ(audio.played(), std::vector<std::string>{"sound_lobby"});
    tap("click");
    // The sounds are not cleared in this test, so a count of one also shows that the earlier,
    // silent tap left nothing behind.
    EXPECT_EQ(played("sound_button"), 1);
}

TEST_F(LobbyTest, OnlyAPressAtFullOpacityClosesThePanel) {
    enter_lobby();
    auto* panel = static_cast<ui_image*>(control(kOptionPanelName));
    tap("option");
    // The frames inside tap() are fewer than the fade needs, so the next press lands while the
    // panel is still fading in.
    ASSERT_LT(panel->uiAlpha, 1);
    tap("option");  // still fading in: asks for the fade-in again
    frames(15);
    EXPECT_EQ(panel->uiAlpha, 1);
    EXPECT_EQ(panel->uiVisible, 1);

    tap("option");
    frames(15);
    EXPECT_EQ(panel->uiAlpha, 0);
    EXPECT_EQ(panel->uiVisible, 0);
    // The boxes must be hidden together with their panel, or they would stay on screen and take
    // touches by themselves.
    EXPECT_EQ(control(kSoundBoxName)->uiVisible, 0);
}

TEST_F(LobbyTest, APressWhileThePanelClosesOpensItAndThenItClosesAgain) {
    enter_lobby();
    auto* panel = static_cast<ui_image*>(control(kOptionPanelName));
    auto* sound = static_cast<ui_checkbox*>(control(kSoundBoxName));
    tap("option");
    frames(15);
    ASSERT_EQ(panel->uiAlpha, 1);

    tap("option");
    // Both bounds are needed: the panel must be caught part-way, neither still fully open nor
    // already closed.
    ASSERT_GT(panel->uiAlpha, 0);
    ASSERT_LT(panel->uiAlpha, 1);
    tap("option");  // caught while closing: the fade-in holds the pending fade-out back
    // The second press does not cancel the fade-out. Its flag stays set while the fade-in runs,
    // and that is what closes the panel afterwards.
    EXPECT_EQ(panel->uiFadeOut, 1);
    // The frame the fade-in ends at full opacity, the fade-out takes its first step.
    double highest = panel->uiAlpha;
    // The condition is also the probe: it records the highest opacity each time it is asked, and
    // the wait ends when the opacity is back at 0 or after 40 frames.
    const int closed = frames_until(
        [&] {
            highest = std::max(highest, panel->uiAlpha);
            return panel->uiAlpha == 0;
        },
        40);
    ASSERT_GT(closed, 0) << "then the held-back fade-out closes it";
    // The frame that brings the opacity to 1 also takes the first fade-out step, so a full 1 is
    // never seen between frames. The peak is one step lower: with a fade speed of 1 it would be
    // 0.9.
    EXPECT_DOUBLE_EQ(highest, 1 - 0.1 * panel->uiFadeSpeed) << "it opened first";
    // Runs on well past the close to show that the panel stays shut and that neither fade flag is
    // left set to start it again.
    frames(30);
    EXPECT_EQ(panel->uiAlpha, 0);
    EXPECT_EQ(panel->uiVisible, 0);
    EXPECT_EQ(panel->uiFadeIn, 0);
    EXPECT_EQ(panel->uiFadeOut, 0);
    EXPECT_EQ(sound->uiVisible, 0);
    EXPECT_EQ(sound->uiAlpha, 0);

    // Its toggles are dead while it is closed.
    tap(kSoundBoxName);
    EXPECT_EQ(sound->checked, 1);
    EXPECT_EQ(global.sound_bolean, 1);

    // The next press opens it, and it stays open.
    tap("option");
    // Long enough for a fade-out left over from the earlier presses to show itself by closing the
    // panel again.
    frames(30);
    EXPECT_EQ(panel->uiAlpha, 1);
    EXPECT_EQ(sound->uiVisible, 1);
    tap(kSoundBoxName);
    EXPECT_EQ(global.sound_bolean, 0);
}

// ---------------------------------------------------------------- the time notice

TEST_F(LobbyTest, TheTimeNoticeStaysUntilTheServerTimeComes) {
    enter_lobby();
    // The lobby holds the label through a reference whose get() gives null once the label is gone,
    // which is how its removal is seen below.
    obj_ui_label* notice = lobby().time_notice.get();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->uiTextValue, "It is communicating with the server for time synchronization.");
    EXPECT_EQ(notice->uiFont, 10);
    frames(200);
    ASSERT_NE(lobby().time_notice.get(), nullptr) << "it does not fade by itself";
    // A non-zero server time is what removes the notice, and one frame is enough for the lobby to
    // see it.
    global.realTime = 1'700'000'000;
    frames(1);
    EXPECT_EQ(lobby().time_notice.get(), nullptr);
    EXPECT_EQ(room().count<obj_ui_label>(), 0);
}

TEST_F(LobbyTest, WithTheTimeKnownTheNoticeNeverShows) {
    global.realTime = 1'700'000'000;
    // Uses start() with no frames after it, so a notice created and then removed at once would
    // still be caught.
    start(kLobbyRoomName);
    EXPECT_EQ(room().count<obj_ui_label>(), 0);
    EXPECT_EQ(lobby().time_notice.get(), nullptr);
}

TEST_F(LobbyTest, TheKoreanNoticeUsesItsOwnFont) {
    global.language = "ko";
    enter_lobby();
    obj_ui_label* notice = lobby().time_notice.get();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->uiFont, 2);
    EXPECT_EQ(notice->uiTextValue, time_notice_text());
    // The wording is pinned here by a literal piece of the Korean text, besides the comparison
    // with time_notice_text().
    EXPECT_NE(notice->uiTextValue.find("(네트워크 상태가 아닐 경우 지급 안됨)"), std::string::npos);
}

// The notice's lines (three in Korean), outline and shadow included, keep clear of the
// bottom row of buttons and of every other control, and stay in the view.
TEST_F(LobbyTest, TheTimeNoticeKeepsClearOfTheButtons) {
    for (const char* lang : {"en", "ko"}) {
        SCOPED_TRACE(lang);
        global.language = lang;
        enter_lobby();
        frames(30);  // its fade-in done
        const obj_ui_label* notice = lobby().time_notice.get();
        ASSERT_NE(notice, nullptr);
        // Draws one frame into a recorder, so the area measured is what was really painted and not
        // the label's own box.
        RecordingCanvas rec;
        rt().draw(rec);
        const Box text = rec.box_of(notice->uiTextValue);
        // An empty box would mean that the text was not drawn, and the position checks below would
        // then say nothing about it.
        ASSERT_FALSE(text.empty());
        EXPECT_GE(text.left, 0);
        EXPECT_LE(text.right, room().width);
        room().each<ui_button>([&](ui_button& b) {
            // y grows downwards, so taking 16 from the top stretches the button's box upwards: a
            // button whose top is at 500 keeps the text out from 484 on.
            const Box clear{b.bbox().left, b.bbox().top - 16, b.bbox().right, b.bbox().bottom};
            EXPECT_FALSE(text.overlaps(clear)) << b.uiControlName;
        });
    }
}

// ---------------------------------------------------------------- quitting

TEST_F(LobbyTest, YesToTheBackKeyWritesTheSaveAndTheFourReminders) {
    enter_lobby();
    // Changed after the lobby was entered, so a saved 777 shows that quitting writes the current
    // value.
    global.gold = 777;
    fake.dialogs.push_answer(true);
    press_back();
    ASSERT_EQ(fake.dialogs.asked().size(), 1u);
    EXPECT_EQ(fake.dialogs.asked()[0].text, kQuitQuestion);
    EXPECT_TRUE(fake.device.game_ended());
    EXPECT_TRUE(rt().ended());
    EXPECT_EQ(scheduled_keys(),
              (std::vector<std::string>{"farm_reward", "ticket_reward", "catnip_reward", "egg_reward"}));

    const auto bytes = fake.ini.file(kSaveFileName);
    ASSERT_TRUE(bytes.has_value());
    const IniData data = parse_ini(*bytes);
    // Stays 0 when the section is missing, so that case fails the comparison too. The number of
    // entries must equal kSavedFieldCount exactly, which ties the constant to the fields really
    // written.
    std::size_t keys = 0;
    for (const IniSection& s : data.sections)
        if (s.name == kSaveSection) keys = s.entries.size();
    EXPECT_EQ(keys, kSavedFieldCount);
    EXPECT_EQ(saved("global.gold"), 777);
}

TEST_F(LobbyTest, NoToTheBackKeyLeavesTheLobbyAsItWas) {
    enter_lobby();
    fake.dialogs.push_answer(false);
    press_back();
    frames(2);
    EXPECT_FALSE(fake.device.game_ended());
    EXPECT_TRUE(fake.notifications.pending().empty());
    // No save file at all also shows that merely entering the lobby writes none.
    EXPECT_FALSE(fake.ini.file(kSaveFileName).has_value());
    EXPECT_EQ(room().name(), kLobbyRoomName);
}

TEST_F(LobbyTest, TheLobbyControlQuitsWithTheGoldReminderOnly) {
    enter_lobby();
    global.farm_gold_temp = 50;  // the back key's form would wait for the 50 free places
    auto* b = room().create<ui_button>(600, 300);
    b->uiControlName = "lobby";
    b->uiEventObject = LOBBY_ROOM_CONTROL::kind_info();
    frames(1);
    audio.clear_calls();
    fake.dialogs.push_answer(true);
    tap("lobby");
    EXPECT_EQ(played("sound_button"), 1);
    EXPECT_EQ(fake.dialogs.asked().back().text, kQuitQuestion);
    // Unlike the back key, this path leaves out the ticket and catnip reminders. The assertion
    // must stop the test on a mismatch, since the lines below index both entries.
    ASSERT_EQ(scheduled_keys(), (std::vector<std::string>{"farm_reward", "egg_reward"}));
    // The gold reminder at a fixed delay whatever the store holds, then the egg as always.
    EXPECT_EQ(fake.notifications.pending()[0].at - fake.device.unix_seconds(), 210 * 60);
    // Both times are in seconds, so the delays are 12600 for the gold and 21600 for the egg.
    EXPECT_EQ(fake.notifications.pending()[1].at - fake.device.unix_seconds(), 360 * 60);
    EXPECT_TRUE(fake.device.game_ended());
}

// ---------------------------------------------------------------- messages and progress

TEST_F(LobbyTest, TheBeginnersWelcomeWaitsAHundredFrames) {
    global.language = "ko";
    // Started directly, so the frames are counted from the room's first one: nothing after 98, the
    // welcome by 101.
    start(kLobbyRoomName);
    frames(98);
    EXPECT_TRUE(bubble_texts().empty());
    frames(3);
    const auto texts = bubble_texts();
    ASSERT_EQ(texts.size(), 1u);
    // rfind with position 0 tests for a prefix; the rest of the message is left open.
    EXPECT_EQ(texts[0].rfind("주인님 환영합니다!", 0), 0u);
    EXPECT_EQ(lobby().guide, 0);
}

TEST_F(LobbyTest, TheLobbyStartPostsAchievementsOnceAndScoresEveryVisit) {
    global.stage_number = 5;
    enter_lobby();
    const GameServiceIds ids;
    EXPECT_EQ(fake.game_services.record().achievements, std::vector<std::string>{ids.achievementStageClearLv1});
    // The flag drops to 0 once the achievement is posted, and the second visit below posts no
    // further one.
    EXPECT_EQ(global.stage_clear_lv1, 0);
    // Counts over the whole log, not since the last call, so two visits at eight posts each give
    // 16.
    auto score_posts = [&] {
        int n = 0;
        for (const std::string& l : fake.game_services.log())
            if (l.rfind("score ", 0) == 0) ++n;
        return n;
    };
    EXPECT_EQ(score_posts(), 8);
    // A trip to another room and back makes the lobby start a second time.
    tap("pet");
    press_back();
    frames(1);
    ASSERT_EQ(room().name(), kLobbyRoomName);
    EXPECT_EQ(score_posts(), 16);
    EXPECT_EQ(fake.game_services.record().achievements.size(), 1u);
}

TEST_F(LobbyTest, TheServiceIconsSignInAndShowTheLists) {
    struct Case {
        const char* button;
        bool available;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"achievement", true, {"sign_in", "show_achievements"}},
        {"leaderboard", true, {"sign_in", "show_leaderboards"}},
        {"achievement", false, {"sign_in"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        fake.game_services.set_available(c.available);
        enter_lobby();
        // Signed out only after the lobby is entered, so the sign-in caused by the tap appears in
        // the part of the log that is compared.
        fake.game_services.set_signed_in(false);
        const std::size_t before = fake.game_services.log().size();
        audio.clear_calls();
        tap(c.button);
        const auto& log = fake.game_services.log();
        // Compares just the entries added since `before`. With the service unavailable the sign-in
        // is still tried, but no list is shown after it.
        EXPECT_EQ(std::vector<std::string>(log.begin() + static_cast<long>(before), log.end()), c.log);
        EXPECT_EQ(played("sound_button"), 0);
        EXPECT_EQ(room().name(), kLobbyRoomName);
    }
}

TEST_F(LobbyTest, TheSaveControlStoresTheSampleTextInTheCloudAndTheDataFolder) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zembo_lobby_" + std::to_string(::getpid()));
    // Clears what an earlier run may have left. remove_all accepts a path that does not exist.
    std::filesystem::remove_all(dir);
    Settings s;
    s.data_dir = dir.string();
    // The data folder must be set before the button is pressed, because the sample file is
    // expected there.
    set_core_settings(s);
    enter_lobby();
    auto* b = room().create<ui_button>(600, 300);
    b->uiControlName = "save";
    b->uiEventObject = LOBBY_ROOM_CONTROL::kind_info();
    frames(1);
    tap("save");
    EXPECT_EQ(fake.cloud.stored(), "This is a sample text to store in the cloud.");
    ASSERT_FALSE(fake.cloud.log().empty());
    EXPECT_EQ(fake.cloud.log().back(), "put sample text This is a sample text to store in the cloud.");
    EXPECT_EQ(read_file((dir / "sample.txt").string()), "This is a sample text to store in the cloud.");
    std::filesystem::remove_all(dir);
}

TEST_F(LobbyTest, TheUpdateControlAsksInThePlayersLanguageAndSaves) {
    for (const char* lang : {"en", "ko"}) {
        global.language = lang;
        enter_lobby();
        auto* b = room().create<ui_button>(600, 300);
        b->uiControlName = "update";
        b->uiEventObject = LOBBY_ROOM_CONTROL::kind_info();
        frames(1);
        // The first language's press leaves a save behind. Removing it makes the check below prove
        // that this pass wrote its own.
        fake.ini.remove_file(kSaveFileName);
        tap("update");
        EXPECT_EQ(fake.dialogs.asked().back().text, std::string(lang) == "ko" ? "업데이트를 확인 하시겠습니까?"
                                                                              : "Would you like to check for updates?");
        EXPECT_EQ(fake.dialogs.asked().back().yes_caption, std::string(lang) == "ko" ? "네" : "Yes");
        EXPECT_EQ(fake.dialogs.asked().back().no_caption, std::string(lang) == "ko" ? "나중에" : "Later");
        EXPECT_TRUE(fake.ini.file(kSaveFileName).has_value());
        EXPECT_EQ(room().name(), kLobbyRoomName);
    }
    // A yes opens the store page of the settings.
    fake.dialogs.push_answer(true);
    // The lobby of the last pass is still running with its added button, so no new one is needed.
    // Exactly one opened page also shows that the presses in the loop opened none.
    tap("update");
    ASSERT_EQ(fake.dialogs.opened().size(), 1u);
    EXPECT_EQ(fake.dialogs.opened()[0], core_settings().store_url);
}

// ---------------------------------------------------------------- the screen

struct CaptionCase {
    const char* button;
    const char* ko;
    const char* en;
    // The fonts are kept per language because of the shop button, the one row where they differ: 1
    // in Korean, 2 in English.
    int font_ko, font_en;
};

TEST_F(LobbyTest, ThirteenButtonsWithTheirCaptionsIconsAndOwner) {
    const CaptionCase cases[] = {
        {"gamestart", "###탐 험", "###STAGE", 2, 2}, {"wave", "###WAVE", "###WAVE", 2, 2},
        {"dungeon", "###던전", "###DUNGEON", 2, 2},  {"upgrade", "업그레이드", "UPGRADE", 2, 2},
        {"skill", "스 킬", "SKILL", 2, 2},           {"item", "젬보의유물", "Artifact", 2, 2},
        {"farm", "몬스터농장", "FARM", 2, 2},        {"pet", "펫", "PET", 2, 2},
        {"race", "레이스", "RACE", 2, 2},            {"shop", "###상 점", "###SHOP", 1, 2},
        {"option", "", "", 2, 2},                    {"achievement", "", "", 2, 2},
        {"leaderboard", "", "", 2, 2},
    };
    for (const char* lang : {"en", "ko"}) {
        global.language = lang;
        enter_lobby();
        // Equals the number of rows above, so a button added to the lobby needs a row here and a
        // new count.
        EXPECT_EQ(room().count<ui_button>(), 13);
        const bool ko = std::string(lang) == "ko";
        for (const CaptionCase& c : cases) {
            SCOPED_TRACE(std::string(lang) + " " + c.button);
            auto* b = static_cast<ui_button*>(control(c.button));
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(b->is<ui_button>());
            EXPECT_EQ(b->uiTextValue, ko ? c.ko : c.en);
            // The icon buttons have an empty caption, so their font is not checked.
            if (!b->uiTextValue.empty()) {
                EXPECT_EQ(b->uiFont, ko ? c.font_ko : c.font_en);
            }
            EXPECT_EQ(b->uiEventObject.kind, &LOBBY_ROOM_CONTROL::kind_info());
            EXPECT_NE(sprite_find(b->uiButtonSprite), nullptr) << b->uiButtonSprite;
        }
    }
}

TEST_F(LobbyTest, NoTwoControlsShareATouchAndEveryCaptionFits) {
    for (const char* lang : {"en", "ko"}) {
        global.language = lang;
        enter_lobby();
        tap("option");
        frames(15);  // the panel and its boxes open too
        std::vector<ui_defaults*> touchable;
        room().each<ui_defaults>([&](ui_defaults& c) {
            // Leaves out controls that take no touch at the moment or have no name, as only the
            // others can compete for a press.
            if (c.handled() && !c.uiControlName.empty()) touchable.push_back(&c);
        });
        // Sixteen is the thirteen buttons plus the option panel and its two boxes. Fewer would
        // mean that the panel had not opened.
        ASSERT_GE(touchable.size(), 16u);
        for (std::size_t i = 0; i < touchable.size(); ++i) {
            const Box a = touchable[i]->bbox();
            EXPECT_GE(a.left, 0);
            EXPECT_GE(a.top, 0);
            EXPECT_LE(a.right, room().width);
            EXPECT_LE(a.bottom, room().height);
            // Starting at i + 1 compares each pair once and never a control with itself.
            for (std::size_t j = i + 1; j < touchable.size(); ++j) {
                // A box inside its own panel is meant to be there.
                if (touchable[j]->uiAnchor.is(touchable[i]) || touchable[i]->uiAnchor.is(touchable[j])) continue;
                const Box b = touchable[j]->bbox();
                // Boxes that only share an edge count as apart: one ending at 100 and another
                // starting at 100 pass.
                const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
                EXPECT_TRUE(apart) << lang << ": " << touchable[i]->uiControlName << " and "
                                   << touchable[j]->uiControlName;
            }
        }
        NullCanvas measure;
        room().each<ui_button>([&](ui_button& b) {
            // The font must be set before measuring, since the measured size depends on it.
            measure.set_font(b.uiFont);
            // Keeps ten units of the width free: in a button 120 wide the caption may take up to
            // 110.
            EXPECT_LE(measure.string_width(b.uiTextValue), b.box_width() - 10) << lang << " " << b.uiControlName;
            EXPECT_LE(measure.string_height(b.uiTextValue), b.box_height()) << lang << " " << b.uiControlName;
        });
    }
}

TEST_F(LobbyTest, TheHeroStandsInTheMiddleAndTheCountersShowTheWallet) {
    // The wallet is filled before the lobby is entered, so the counters are built with these
    // values.
    global.gold = 1234;
    global.egg = 5;
    enter_lobby();
    const obj_lobby_hero* hero = room().first<obj_lobby_hero>();
    ASSERT_NE(hero, nullptr);
    // Dividing by 2.0 keeps the half of an odd size: a width of 721 would give 360.5.
    EXPECT_EQ(hero->x, room().width / 2.0);
    EXPECT_EQ(hero->y, room().height / 2.0);
    // Asks only that the digits appear somewhere in the text, so anything the counter writes
    // around them is allowed.
    EXPECT_NE(room().get<ui_gold>(&ui_gold::uiTextValue, std::string()).find("1234"), std::string::npos);
    EXPECT_NE(room().get<ui_egg>(&ui_egg::uiTextValue, std::string()).find("5"), std::string::npos);
    EXPECT_EQ(room().get<ui_ticket>(&ui_ticket::uiTextValue, std::string()), "7 / 7");
    EXPECT_EQ(room().get<ui_wave>(&ui_wave::uiTextValue, std::string()), "0 MIN");
}

}  // namespace
}  // namespace zembo
