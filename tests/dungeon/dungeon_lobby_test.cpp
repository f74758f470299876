// The dungeon lobby from the main lobby: the two-ticket entry into each run and its
// refusal, the info panel that rises on a choice and falls on a release over empty
// background, the panel texts, the labels' lives, the phase and the back key.
#include "dungeon/dungeon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global.h"
#include "economy/economy_room_fixture.h"
#include "economy/screen_parts.h"
#include "ui/ui_button.h"
#include "ui/ui_counting.h"
#include "ui/ui_image.h"
#include "ui/ui_label.h"
#include "ui/ui_listbox_horz.h"
#include "ui/ui_panel.h"

namespace zembo {
namespace {

using test::EconomyRoomTest;

class DungeonLobbyTest : public EconomyRoomTest {
protected:
    void SetUp() override {
        EconomyRoomTest::SetUp();
        global.dungeon_phase = 100;  // what a bonus run leaves behind
    }
    void enter_lobby(const std::string& language = "en") {
        global.language = language;
        ASSERT_TRUE(enter("dungeon", kDungeonLobbyRoomName));
    }
    DUNGEON_LOBBY_CONTROL& control() { return *room().first<DUNGEON_LOBBY_CONTROL>(); }
    ui_panel& panel() { return *find_list_panel(room()); }
    ui_listbox_horz& strip() { return *find_list_strip(room()); }
    double panel_up() { return room().height - panel().uiOrigHeight; }
    // A tap on entry k's cell, the list first dragged to it when it lies beyond the
    // right edge (or sent back to the start when it lies left of the box), then the
    // panel's rise.
    void choose(int k) {
        const double list_x = 40, cell = 260, right = list_x + 1200;
        if (cell * k < strip().view_left()) {
            strip().uiMoveToTop = 1;
            frames(60);
        }
        if (list_x + cell * (k + 1) - strip().view_left() > right) drag(1000, 400, 230);
        tap_at(list_x + cell * k + cell / 2 - strip().view_left(), 230, 1);
        frames(60);
    }
    void go() { tap(kDungeonGoName); }
    std::string title() { return control().ui_dungeon_level.get() ? control().ui_dungeon_level->uiTextValue : "<none>"; }
    std::string info() { return control().ui_dungeon_info.get() ? control().ui_dungeon_info->uiTextValue : "<none>"; }
    std::string go_caption() { return find_named<ui_button>(room(), kDungeonGoName)->uiTextValue; }
    ui_label_score& cost() { return *find_named<ui_label_score>(room(), kDungeonCostName); }
};

TEST_F(DungeonLobbyTest, EachEntryPaysTwoTicketsAndEntersItsRun) {
    const char* rooms[kDungeonEntries] = {"DUNGEON", "DUNGEON", "DUNGEON02", "DUNGEON02", "DUNGEON03", "DUNGEON03"};
    for (int k = 0; k < kDungeonEntries; ++k) {
        SCOPED_TRACE("entry " + std::to_string(k));
        global.ticket = 2;  // exactly the price
        enter_lobby();
        EXPECT_EQ(global.dungeon_phase, 0);
        choose(k);
        EXPECT_EQ(strip().itemindex, k);
        go();
        EXPECT_EQ(room().name(), rooms[k]);
        EXPECT_EQ(global.ticket, 0);
        EXPECT_EQ(global.dungeon_phase, k);
        // The lobby's room end wrote the paid tickets.
        EXPECT_EQ(saved("global.ticket"), 0);
    }
}

TEST_F(DungeonLobbyTest, OneTicketIsRefusedInKoreanWhateverTheLanguage) {
    for (const char* language : {"en", "ko"}) {
        SCOPED_TRACE(language);
        global.ticket = 1;
        enter_lobby(language);
        choose(3);
        const int clicks = played("sound_button");
        go();
        EXPECT_EQ(bubbles(), std::vector<std::string>{kNotEnoughTicketsKo});
        EXPECT_GT(played("sound_button"), clicks);
        EXPECT_EQ(room().name(), kDungeonLobbyRoomName);
        EXPECT_EQ(global.ticket, 1);
        EXPECT_EQ(global.dungeon_phase, 0);
        // The panel and the choice stay, so a paid farm visit can come back to it.
        frames(30);
        EXPECT_NEAR(panel().y, panel_up(), 2);
        EXPECT_EQ(strip().itemindex, 3);
    }
}

TEST_F(DungeonLobbyTest, TheEntryWritesTheCountersBeforeTheRoomChanges) {
    global.ticket = 9;
    global.gold = 1234;
    global.egg = 56;
    enter_lobby();
    // Nothing chosen, or an index past the list: nothing happens.
    for (int k : {-1, 6, 100}) DUNGEON_ENTRANCE(k);
    EXPECT_FALSE(rt().room_change_pending());
    EXPECT_EQ(global.ticket, 9);

    const double saved_before = saved("global.ticket");
    DUNGEON_ENTRANCE(5);
    EXPECT_TRUE(rt().room_change_pending());
    EXPECT_EQ(room().first<ui_ticket>()->uiTextValue, "7  /  7");
    EXPECT_EQ(room().first<ui_gold>()->uiSetScore, 1234);
    EXPECT_EQ(room().first<ui_egg>()->uiSetScore, 56);
    EXPECT_EQ(global.dungeon_phase, 5);
    // The entry itself saves nothing; the room's end does.
    EXPECT_EQ(saved("global.ticket"), saved_before);
    frames(1);
    EXPECT_EQ(room().name(), "DUNGEON03");
}

TEST_F(DungeonLobbyTest, PanelRisesOnAChoiceAndFallsOnABackgroundRelease) {
    global.ticket = 0;
    enter_lobby();
    const double below = room().height + 10;
    EXPECT_EQ(panel().y, below);
    EXPECT_EQ(cost().uiVisible, 0);
    EXPECT_EQ(find_named<ui_image>(room(), kDungeonCostIconName)->uiSprite, "");

    // A drag that chooses nothing leaves the panel down.
    drag(900, 700, 230);
    EXPECT_EQ(strip().itemindex, -1);
    EXPECT_EQ(panel().y, below);

    choose(0);
    EXPECT_NEAR(panel().y, panel_up(), 2);
    EXPECT_EQ(cost().uiVisible, 1);
    EXPECT_EQ(cost().lsvalue, 2);
    EXPECT_EQ(find_named<ui_image>(room(), kDungeonCostIconName)->uiSprite, kDungeonTicketIcon);
    EXPECT_EQ(title(), "PHASE 1");

    // Another choice with the panel up refreshes the texts only.
    tap_at(40 + 260 + 130 - strip().view_left(), 230, 1);
    for (int i = 0; i < 30; ++i) {
        frames(1);
        ASSERT_NEAR(panel().y, panel_up(), 2) << i;
    }
    EXPECT_EQ(title(), "PHASE 2");

    // Releases on the panel and on its GO button keep it up and the choice.
    tap_at(600, 600);
    go();
    frames(30);
    EXPECT_NEAR(panel().y, panel_up(), 2);
    EXPECT_EQ(strip().itemindex, 1);

    // Empty background between the list and the panel: down, choice cleared, cost and labels hidden.
    tap_at(640, 380, 1);
    frames(120);
    EXPECT_EQ(panel().uiVisible, 0);
    EXPECT_GT(panel().y, panel_up() + 20);
    EXPECT_EQ(strip().itemindex, -1);
    EXPECT_EQ(cost().uiVisible, 0);
    EXPECT_EQ(control().ui_dungeon_level->uiVisible, 0);
    EXPECT_EQ(control().ui_dungeon_info->uiVisible, 0);

    // GO with nothing chosen: no message, no entry.
    room().destroy_all<ui_bubble>();
    global.ticket = 5;
    DUNGEON_ENTRANCE(strip().itemindex);
    frames(2);
    EXPECT_TRUE(bubbles().empty());
    EXPECT_EQ(global.ticket, 5);

    // The next choice brings it back up from wherever it stopped.
    choose(2);
    EXPECT_EQ(panel().uiVisible, 1);
    EXPECT_NEAR(panel().y, panel_up(), 2);
    EXPECT_EQ(title(), "PHASE 3");
}

TEST_F(DungeonLobbyTest, EnglishCaptionsRepeatWhileTitlesAndLevelsTellEntriesApart) {
    enter_lobby();
    const std::vector<std::string> captions{"ADUCHI's forest", "ADUCHI's forest",    "Golem grave",
                                            "Golem grave",     "Jurassic cost EASY", "Jurassic cost HARD"};
    EXPECT_EQ(strip().items, captions);
    std::vector<std::string> infos;
    for (int k = 0; k < kDungeonEntries; ++k) {
        choose(k);
        EXPECT_EQ(title(), "PHASE " + std::to_string(k + 1));
        EXPECT_EQ(go_caption(), "GO");
        EXPECT_EQ(control().ui_dungeon_info->uiFont, 10);
        EXPECT_EQ(control().ui_dungeon_level->uiTextColor, kChosenOrange);
        infos.push_back(info());
    }
    EXPECT_NE(infos[0], infos[1]);
    EXPECT_NE(infos[2], infos[3]);
    EXPECT_NE(infos[0].find("attack level 20, health level 20"), std::string::npos);
    EXPECT_NE(infos[1].find("attack level 30, health level 30"), std::string::npos);
    EXPECT_NE(infos[3].find("attack level 65, health level 65"), std::string::npos);
    EXPECT_EQ(infos[4], infos[5]);
}

TEST_F(DungeonLobbyTest, KoreanTextsAndTheDescriptionsForm) {
    enter_lobby("ko");
    EXPECT_EQ(strip().items[0], "아두치의 숲 EASY");
    EXPECT_EQ(strip().items[5], "서아벨 해안 HARD");
    choose(4);
    EXPECT_EQ(go_caption(), "입장");
    EXPECT_EQ(control().ui_dungeon_info->uiFont, 1);
    EXPECT_EQ(info(), dungeon_description(4, true));

    // Lines as "\r\n" and an indent of nine blanks (Korean) or eight; every description
    // opens with a break but the coast's English one; EASY and HARD share the Korean.
    struct Case {
        int k;
        bool korean;
        int lines;
    };
    const Case cases[] = {{0, true, 3}, {2, true, 3}, {4, true, 4}, {0, false, 3}, {3, false, 3}, {5, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.k) + (c.korean ? " ko" : " en"));
        const std::string d = dungeon_description(c.k, c.korean);
        const bool opens_with_break = !(c.k >= 4 && !c.korean);
        EXPECT_EQ(d.rfind("\r\n", 0) == 0, opens_with_break);
        int breaks = 0;
        for (std::size_t at = d.find("\r\n"); at != std::string::npos; at = d.find("\r\n", at + 2)) ++breaks;
        EXPECT_EQ(breaks, opens_with_break ? c.lines : 0);
        const std::string indent(c.korean ? 9 : 8, ' ');
        const std::size_t start = opens_with_break ? 2 : 0;
        EXPECT_EQ(d.substr(start, indent.size()), indent);
        EXPECT_NE(d[start + indent.size()], ' ');
        if (c.korean) {
            EXPECT_EQ(d, dungeon_description(c.k + 1, true));
        }
    }
    EXPECT_NE(dungeon_description(4, true).find("\r\n" + std::string(15, ' ') + "몬스터"), std::string::npos);
    for (int k : {-1, 6}) EXPECT_EQ(dungeon_description(k, false), "");
}

TEST_F(DungeonLobbyTest, LabelsComeBackUntilTheFirstChoiceAndThenStay) {
    enter_lobby();
    const int first = control().ui_dungeon_info.id();
    frames(60);
    ASSERT_TRUE(control().ui_dungeon_info.get());
    EXPECT_NE(control().ui_dungeon_info.id(), first);
    EXPECT_EQ(room().count<obj_ui_label>(), 2);
    choose(0);
    const int kept = control().ui_dungeon_info.id();
    frames(200);
    EXPECT_EQ(control().ui_dungeon_info.id(), kept);
    EXPECT_EQ(room().count<obj_ui_label>(), 2);
}

TEST_F(DungeonLobbyTest, BackKeyLeavesAtOnceAndThePhaseStaysZero) {
    enter_lobby();
    EXPECT_EQ(global.dungeon_phase, 0);
    choose(1);
    const int clicks = played("sound_button");
    leave();
    EXPECT_EQ(room().name(), kLobbyRoomName);
    EXPECT_EQ(played("sound_button"), clicks);
    EXPECT_EQ(global.dungeon_phase, 0);
}

TEST_F(DungeonLobbyTest, TheStandInRunsAskBeforeReturningToTheLobby) {
    global.ticket = 2;
    enter_lobby();
    choose(2);
    go();
    ASSERT_EQ(room().name(), "DUNGEON02");
    fake.dialogs.push_answer(false);
    press_back();
    frames(1);
    EXPECT_EQ(room().name(), "DUNGEON02");
    ASSERT_EQ(fake.dialogs.asked().size(), 1u);
    EXPECT_EQ(fake.dialogs.asked()[0].text, "Returning to the lobby?");
    fake.dialogs.push_answer(true);
    press_back();
    frames(1);
    EXPECT_EQ(room().name(), kLobbyRoomName);
}

}  // namespace
}  // namespace zembo
