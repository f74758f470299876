// The skill room from the lobby: learning conditions and prices, level prices from the
// own level, the messages and sounds, the panel that rises on a choice and falls on a
// release over empty background, the locked and the unchosen entries, and the save.
#include "economy/skill_room.h"

#include <gtest/gtest.h>

#include <string>

#include "core/global.h"
#include "economy/screen_parts.h"
#include "economy/skill_table.h"
#include "economy_room_fixture.h"
#include "ui/ui_button.h"
#include "ui/ui_counting.h"
#include "ui/ui_image.h"
#include "ui/ui_listbox_horz.h"
#include "ui/ui_panel.h"

namespace zembo {
namespace {

using test::EconomyRoomTest;

class SkillRoomTest : public EconomyRoomTest {
protected:
    void SetUp() override {
        EconomyRoomTest::SetUp();
        ASSERT_TRUE(enter("skill", "SKILL_ROOM"));
    }
    SKILL_ROOM_CONTROL& control() { return *room().first<SKILL_ROOM_CONTROL>(); }
    // A tap on one of the five entries in sight at the start, and the panel's rise.
    void choose(int k) {
        tap_at(40 + 115 + 230 * k, 230, 1);
        raised();
    }
    void buy() { tap(kSkillButtonName); }
    ui_panel& panel() { return *find_list_panel(room()); }
    ui_listbox_horz& strip() { return *find_list_strip(room()); }
    std::string level_label() { return control().ui_skill_level.get() ? control().ui_skill_level->uiTextValue : "<none>"; }
    std::string info_label() { return control().ui_skill_info.get() ? control().ui_skill_info->uiTextValue : "<none>"; }
    std::string button_caption() { return find_named<ui_button>(room(), kSkillButtonName)->uiTextValue; }
    ui_label_score& price() { return *find_named<ui_label_score>(room(), kSkillPriceName); }
    std::string icon() { return find_named<ui_image>(room(), kSkillCurrencyName)->uiSprite; }
    void raised() { frames(60); }
};

TEST_F(SkillRoomTest, LearningConditionsAreTestedTogetherAndPaidOnlyWhenAllHold) {
    struct Case {
        int k;
        double stage, gold, eggs, productivity;
        bool learned;
    };
    const Case cases[] = {
        {0, 1, 1e6, 99, 999, false},  {0, 2, 0, 0, 0, true},                                  // fireball: stage above 1
        {1, 4, 5000, 3, 0, false},    {1, 5, 4999, 3, 0, false}, {1, 5, 5000, 2, 0, false},    // storm: stage 5 itself
        {1, 5, 5000, 3, 0, true},
        {2, 7, 20000, 5, 15, false},  {2, 8, 20000, 5, 14, false}, {2, 8, 20000, 5, 15, true},  // punch
        {3, 20, 70000, 7, 25, false}, {3, 21, 70000, 7, 24, false}, {3, 21, 70000, 6, 25, false},
        {3, 21, 70000, 7, 25, true},
        {4, 30, 150000, 10, 100, false}, {4, 31, 149999, 10, 100, false}, {4, 31, 150000, 10, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("skill " + std::to_string(c.k) + " stage " + std::to_string(int(c.stage)));
        global.*kSkills[c.k].level = 0;
        global.stage_number = c.stage;
        global.gold = c.gold;
        global.egg = c.eggs;
        global.total_productivity = c.productivity;
        choose(c.k);
        buy();
        EXPECT_EQ(global.*kSkills[c.k].level, c.learned ? 1 : 0);
        EXPECT_EQ(global.gold, c.learned ? c.gold - kSkillLearning[c.k].gold : c.gold);
        EXPECT_EQ(global.egg, c.learned ? c.eggs - kSkillLearning[c.k].eggs : c.eggs);
        EXPECT_EQ(bubbles(), std::vector<std::string>{c.learned ? skill_texts(c.k).learned_en : kSkillRefusalEn});
        if (c.learned) {
            EXPECT_EQ(global.skill_total[c.k], 1 + global.pet_skill[c.k]);
        }
    }
}

TEST_F(SkillRoomTest, RefusalsListTheConditionsInKorean) {
    global.language = "ko";
    global.stage_number = 1;
    choose(2);
    buy();
    EXPECT_EQ(bubbles(), std::vector<std::string>{"습득 조건에 도달하지 못하였습니다.#*습득조건*#스테이지 7 돌파#농장 총 "
                                                  "생산량 15 이상#골드 20,000 필요#에그 5개 필요"});
    // The storm learned: its own message, and the price of level 2 at once, while the
    // caption keeps "배우기" until the entry is chosen again.
    global.stage_number = 5;
    global.gold = 5000 + 17000;
    global.egg = 3;
    choose(1);
    EXPECT_EQ(button_caption(), "배우기");
    buy();
    EXPECT_EQ(bubbles(), std::vector<std::string>{"선더스톰을 습득 하였습니다."});
    EXPECT_EQ(price().lsvalue, 17000);
    EXPECT_EQ(icon(), kGoldIconSprite);
    EXPECT_EQ(button_caption(), "배우기");
    buy();  // a second press levels it up
    EXPECT_EQ(global.skill_storm, 2);
    EXPECT_EQ(global.gold, 0);
    EXPECT_EQ(bubbles(), std::vector<std::string>{"스킬 강화에 성공 하였습니다."});
    choose(1);
    EXPECT_EQ(button_caption(), "레벨업");
}

TEST_F(SkillRoomTest, LevelPricesCountTheOwnLevelOnly) {
    global.skill_fireball = 2;
    global.pet_skill[0] = 3;
    TOTAL_SKILL();
    choose(0);
    EXPECT_EQ(level_label(), "LEVEL 5 (PET 3)");
    frames(2);
    EXPECT_EQ(price().lsvalue, 2 * 14500);
    EXPECT_EQ(price().uiVisible, 1);
    EXPECT_EQ(button_caption(), "Enhance");

    global.gold = 2 * 14500 - 1;
    buy();
    EXPECT_EQ(global.skill_fireball, 2);
    EXPECT_EQ(bubbles(), std::vector<std::string>{"Not enough gold"});
    global.gold = 2 * 14500;
    const int upgrades = played("sound_upgrade"), clicks = played("sound_button");
    buy();
    EXPECT_EQ(global.skill_fireball, 3);
    EXPECT_EQ(global.gold, 0);
    EXPECT_EQ(level_label(), "LEVEL 6 (PET 3)");
    EXPECT_EQ(bubbles(), std::vector<std::string>{"It was successfully enhanced."});
    // The fireball's level-up: the message's click and the button's, no upgrade sound.
    EXPECT_EQ(played("sound_upgrade"), upgrades);
    EXPECT_GT(played("sound_button"), clicks);
    frames(3);
    EXPECT_EQ(price().lsvalue, 3 * 14500);

    // Any other skill's level-up sounds the upgrade.
    global.skill_sword = 1;
    global.gold = 25000;
    choose(3);
    buy();
    EXPECT_EQ(global.skill_sword, 2);
    EXPECT_EQ(played("sound_upgrade"), upgrades + 1);
}

TEST_F(SkillRoomTest, APetBonusMakesNoSkillLearned) {
    global.pet_skill[4] = 2;
    TOTAL_SKILL();
    choose(4);
    EXPECT_EQ(level_label(), "LEVEL 2 (PET 2)");
    EXPECT_EQ(button_caption(), "Acquisition");
    EXPECT_EQ(price().uiVisible, 0);
    EXPECT_EQ(icon(), "");
    buy();
    EXPECT_EQ(bubbles(), std::vector<std::string>{"Lack of qualifications"});

    // Skills 5 and 6 only from the bosses' books, pet bonus or not.
    global.language = "ko";
    global.pet_skill[5] = 1;
    global.gold = 1e9;
    global.egg = 1e3;
    global.stage_number = 999;
    TOTAL_SKILL();
    for (int k : {5, 6}) {
        SKILL_BUY(k);
        EXPECT_EQ(global.*kSkills[k].level, 0);
        EXPECT_EQ(bubbles(), std::vector<std::string>{skill_texts(k).learned_ko}) << k;
    }
    EXPECT_EQ(global.gold, 1e9);
}

TEST_F(SkillRoomTest, IndexesOutsideTheSkillsDoNothing) {
    global.gold = 1e9;
    global.egg = 1e3;
    global.stage_number = 999;
    global.total_productivity = 999;
    const Global before = global;
    for (int k : {-1, 7, 13, 14}) SKILL_BUY(k);
    frames(2);
    EXPECT_TRUE(bubbles().empty());
    EXPECT_EQ(global.gold, before.gold);
    for (int k = 0; k < kSkillCount; ++k) EXPECT_EQ(global.*kSkills[k].level, 0);
}

TEST_F(SkillRoomTest, PanelRisesOnAChoiceAndFallsOnABackgroundRelease) {
    const double below = room().height + 10, up = room().height - panel().uiOrigHeight;
    EXPECT_EQ(panel().y, below);
    choose(1);
    EXPECT_NEAR(panel().y, up, 2);
    EXPECT_EQ(strip().itemindex, 1);
    EXPECT_NE(info_label().find("whirlwind"), std::string::npos);

    // A tap on the panel's own controls keeps it up.
    tap(kSkillButtonName);
    frames(30);
    EXPECT_NEAR(panel().y, up, 2);
    EXPECT_EQ(strip().itemindex, 1);

    // Empty background (between the list and the panel's top): down, choice cleared, labels hidden.
    // The fade-out hides it before the slide ends, and the kit stops a hidden control's slide.
    tap_at(640, 380, 1);
    frames(120);
    EXPECT_EQ(panel().uiVisible, 0);
    EXPECT_GT(panel().y, up + 20);
    EXPECT_EQ(strip().itemindex, -1);
    EXPECT_EQ(control().ui_skill_info->uiVisible, 0);
    EXPECT_EQ(price().uiVisible, 0);

    // The button with nothing chosen: no lookup, no message, nothing bought.
    room().destroy_all<ui_bubble>();
    global.stage_number = 9;
    SKILL_BUY(strip().itemindex);
    frames(2);
    EXPECT_TRUE(bubbles().empty());
    EXPECT_EQ(global.skill_fireball, 0);

    // The next choice brings it back up from wherever it stopped.
    choose(2);
    EXPECT_EQ(panel().uiVisible, 1);
    EXPECT_NEAR(panel().y, up, 2);
}

TEST_F(SkillRoomTest, ADragThatChoosesNothingOpensTheLockedTexts) {
    drag(900, 700, 230);
    EXPECT_EQ(strip().itemindex, -1);
    EXPECT_NEAR(panel().y, room().height - panel().uiOrigHeight, 2);
    EXPECT_EQ(button_caption(), "LOCK");
    EXPECT_EQ(level_label(), "LOCK");
    EXPECT_EQ(info_label(), "\r\n                Acquisition condition unknown");
    EXPECT_EQ(control().ui_skill_info->uiFont, 10);
}

TEST_F(SkillRoomTest, LabelsComeBackUntilTheFirstChoiceAndThenStay) {
    // The empty labels made at the room start run out their default life and are made again.
    const int first = control().ui_skill_info.id();
    frames(60);
    ASSERT_TRUE(control().ui_skill_info.get());
    EXPECT_NE(control().ui_skill_info.id(), first);
    EXPECT_EQ(room().count<obj_ui_label>(), 2);
    choose(0);
    const int kept = control().ui_skill_info.id();
    frames(200);
    EXPECT_EQ(control().ui_skill_info.id(), kept);
    EXPECT_EQ(room().count<obj_ui_label>(), 2);
}

TEST_F(SkillRoomTest, TheRoomEndSavesTheTrade) {
    global.stage_number = 2;
    choose(0);
    buy();
    leave();
    EXPECT_EQ(room().name(), kLobbyRoomName);
    EXPECT_EQ(saved("global.skill_fireball"), 1);
}

}  // namespace
}  // namespace zembo
