// The skill buttons: their places, first state and captions, the wind-up a touch
// starts (cooldown spent, 45 frames a second, tint, pose, SKILL_CONTROL armed), the
// refusals, the 50-frame rest, and the cooldown tick's captions.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "economy/skill_table.h"
#include "hero/particle_bursts.h"
#include "hero/stickman_art.h"
#include "skill_fixture.h"
#include "stage/main_ui_control.h"
#include "ui/recording_canvas.h"

using namespace zembo;
using namespace zembo::hero_test;

namespace {

// Skills and cooldowns are mostly set before enter_skills(), since the buttons take their first
// icon and caption when they are made; later changes show at the next skill_cooldown_tick().
class SkillButtons : public SkillRoomTest {};

// ---------------------------------------------------------------- cooldown formulas

TEST(SkillCooldowns, ByLevelWithTheirFloors) {
    struct Case {
        int k;
        double level, seconds;
    };
    // In each row a straight fall with the level meets a floor. The storm's pair fits 40 - L: 35
    // at level 5, and 19 raised to 20 at level 21. In the third row level 12 gives 21, one above
    // the floor, and level 13 gives 19, raised to 20.
    const Case cases[] = {
        {0, 1, 29},  {0, 20, 10}, {0, 25, 10},  // 30 - 25 = 5, raised to 10
        {1, 5, 35},  {1, 21, 20},               // storm floor 20
        {2, 5, 35},  {2, 13, 20}, {2, 12, 21},  // 45 - 2L
        {3, 10, 80}, {3, 30, 50},               // 100 - 2L, floor 50
        {4, 10, 110}, {4, 27, 60},              // 140 - 3L, floor 60
        {5, 10, 140}, {5, 23, 90},              // 180 - 92 = 88, raised to 90
        {6, 5, 110}, {6, 30, 60},               // 120 - 2L, floor 60
    };
    for (const Case& c : cases) EXPECT_EQ(skill_cooldown(c.k, c.level), c.seconds) << c.k << " at " << c.level;
}

TEST_F(SkillButtons, TheThrowsCooldownCountsItsOwnLevelOnly) {
    learn(6, 5);
    global.pet_skill[6] = 3;
    learn(0, 1);
    global.pet_skill[0] = 2;
    // Sums the own level and the pet's bonus into skill_total, 5 + 3 = 8 here. The throw must
    // ignore that sum, while the fireball uses it: 30 - (1 + 2) = 27.
    TOTAL_SKILL();
    ASSERT_EQ(global.skill_total[6], 8);
    obj_stickman* h = enter_skills();
    settle();
    touch(6);
    EXPECT_EQ(global.skill_throw_cooltime, 110);  // 120 - 2 x 5, not 104
    h->skill_bolean = 0;                           // as if the release had come
    touch(0);
    EXPECT_EQ(global.skill_fireball_cooltime, 27);  // the pet's bonus shortens the others
}

// ---------------------------------------------------------------- places and first state

TEST_F(SkillButtons, StandInTheRowOfTheLayout) {
    // The modern row steps by an even 128, but 254 and 380 in the classic one are off that step,
    // so no single step gives both rows.
    const std::array<double, 7> classic{254, 380, 512, 640, 768, 896, 1024};
    const std::array<double, 7> modern{440, 568, 696, 824, 952, 1080, 1208};
    for (double layout : {0.0, 1.0}) {
        fresh();
        global.control = layout;
        enter_skills();
        for (int k = 0; k < 7; ++k) {
            const skill_button& b = button(k);
            EXPECT_EQ(b.x, layout == 0 ? classic[k] : modern[k]) << k;
            EXPECT_EQ(b.y, 688);
            ASSERT_NE(b.caption(), nullptr);
            EXPECT_EQ(b.caption()->x, b.x);
            EXPECT_EQ(b.caption()->font, 1);
            // 1 means the button takes touches; it is 0 during the rest after one.
            EXPECT_EQ(b.delay, 1);
        }
    }
}

TEST_F(SkillButtons, FirstStateIsLockedReadyOrCooling) {
    learn(1, 2);
    learn(2, 2);
    global.skill_punch_cooltime = 12;
    enter_skills();
    const skill_button& locked = button(0);
    EXPECT_EQ(locked.sprite_index, locked.locked_icon());
    EXPECT_EQ(locked.caption()->point, "LOCK");
    const skill_button& ready = button(1);
    EXPECT_EQ(ready.sprite_index, ready.ready_icon());
    EXPECT_EQ(ready.caption()->point, "READY");
    // Cooling at the start: the caption reads 0 until the first tick.
    const skill_button& cooling = button(2);
    EXPECT_EQ(cooling.sprite_index, cooling.cooling_icon());
    EXPECT_EQ(cooling.caption()->point, "0");
    // The tick takes one off first and then writes the result, so 12 shows as 11.
    skill_cooldown_tick();
    EXPECT_EQ(cooling.caption()->point, "11");
    EXPECT_EQ(locked.caption()->point, "LOCK");
}

// ---------------------------------------------------------------- the wind-up

TEST_F(SkillButtons, ATouchStartsTheWindUp) {
    learn(0, 5);
    obj_stickman* h = enter_skills();
    settle();
    ASSERT_EQ(room().speed, 60);
    touch(0);
    EXPECT_EQ(h->skill_bolean, 1);
    // 30 - 5, spent at the touch and not at the release.
    EXPECT_EQ(global.skill_fireball_cooltime, 25);
    EXPECT_EQ(room().speed, 45);
    EXPECT_EQ(tint(), kDim);
    EXPECT_TRUE(h->sprite_is(art::kAttack[0]));
    EXPECT_EQ(h->image_speed, 0.2);
    EXPECT_TRUE(room().exists<obj_stickman_skill_motion>());  // the hero's step took particle = 1
    EXPECT_EQ(control().skill_choose, 1);
    EXPECT_EQ(control().get_alarm(SKILL_CONTROL::kReleaseAlarm), 49);  // armed one frame ago at 50
    const skill_button& b = button(0);
    EXPECT_EQ(b.sprite_index, b.cooling_icon());
    EXPECT_EQ(b.caption()->point, "READY");  // until the next tick
    EXPECT_EQ(b.delay, 0);
}

TEST_F(SkillButtons, PoseAndWindUpLengthPerSkill) {
    struct Case {
        int k;
        bool facing_right;
        const char* pose;
        int windup;
    };
    // Skills 3, 5 and 6 share the fourth pose, and of the rows here skill 4 alone winds up for 60
    // frames. The alarm is read one frame after it was armed, so it shows 49 or 59.
    const Case cases[] = {
        {0, false, "spr_stickman_attack_mirror01", 50}, {1, true, "spr_stickman_attack_02", 50},
        {2, false, "spr_stickman_attack_mirror03", 50}, {3, true, "spr_stickman_attack_04", 50},
        {4, true, "spr_stickman_attack_05", 60},        {4, false, "spr_stickman_attack_mirror05", 60},
        {5, false, "spr_stickman_attack_mirror04", 50}, {6, true, "spr_stickman_attack_04", 50},
    };
    for (const Case& c : cases) {
        fresh();
        learn(c.k, 1);
        obj_stickman* h = enter_skills();
        settle();
        // Set before the touch, because the pose is picked at that moment.
        h->stickman_direction = c.facing_right ? 1 : 0;
        touch(c.k);
        EXPECT_TRUE(h->sprite_is(c.pose)) << c.k << " " << h->sprite_name();
        // skill_choose counts from 1, so the fireball is 1 and the throw 7.
        EXPECT_EQ(control().skill_choose, c.k + 1);
        EXPECT_EQ(control().get_alarm(SKILL_CONTROL::kReleaseAlarm), c.windup - 1) << c.k;
    }
}

TEST_F(SkillButtons, ASecondSkillDuringTheWindUpIsRefused) {
    learn(0, 1);
    learn(1, 1);
    obj_stickman* h = enter_skills();
    settle();
    touch(0);
    ASSERT_EQ(h->skill_bolean, 1);
    // The second button has not been touched yet and is not resting, so it is the hero's
    // skill_bolean that refuses it. A refusal spends no cooldown and leaves the armed choice
    // alone.
    touch(1);
    EXPECT_EQ(global.skill_storm_cooltime, 0);  // not spent
    EXPECT_EQ(control().skill_choose, 1);
    const std::vector<std::string> texts = texts_of_refusals();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Not ready yet");
    const obj_skiil_text_01* t = room().first<obj_skiil_text_01>();
    EXPECT_NEAR(t->x, h->x + h->sprite_width() / 2, 1e-9);
    EXPECT_LT(t->y, h->y - 45);  // made 45 above him, already rising
    EXPECT_EQ(t->vspeed, -1);
}

TEST_F(SkillButtons, TwoButtonsInOneFrameStartOneSkill) {
    learn(0, 1);
    learn(1, 1);
    obj_stickman* h = enter_skills();
    settle();
    hold(0, button(0).x, button(0).y - 20);
    hold(1, button(1).x, button(1).y - 20);
    // Both fingers are down before the frame runs. The first button's step sets skill_bolean, and
    // the second finds it set in the same frame and refuses.
    frames(1);
    EXPECT_EQ(h->skill_bolean, 1);
    EXPECT_EQ(control().skill_choose, 1);
    EXPECT_GT(global.skill_fireball_cooltime, 0);
    EXPECT_EQ(global.skill_storm_cooltime, 0);
    EXPECT_EQ(texts_of_refusals().size(), 1u);
}

TEST_F(SkillButtons, RefusalsInTheDeviceLanguage) {
    struct Case {
        const char* language;
        int k;
        bool learned;
        const char* text;
    };
    const Case cases[] = {
        {"en", 0, false, "I did not learn the skill."},
        {"ko", 0, false, "배우지 않은 스킬입니다."},
        {"en", 5, true, "Not ready yet"},
        {"ko", 0, true, "불을 지피는 중입니다."},
        {"ko", 3, true, "엑스칼리버가 준비 되지 않았습니다."},
        {"ko", 6, true, "마력이 부족합니다."},
    };
    for (const Case& c : cases) {
        fresh();
        global.language = c.language;
        if (c.learned) {
            learn(c.k, 1);
            // kSkills holds a pointer to a member of global for the cooldown, so a row can be made
            // to cool by its index without naming the variable.
            global.*(kSkills[static_cast<std::size_t>(c.k)].cooltime) = 5;  // learned, not ready
        }
        obj_stickman* h = enter_skills();
        settle();
        touch(c.k);
        const obj_skiil_text_01* t = room().first<obj_skiil_text_01>();
        ASSERT_NE(t, nullptr) << c.text;
        EXPECT_EQ(t->point, c.text);
        if (!c.learned) {
            // The text for an unlearned skill stands in the middle of the room, not over the hero.
            EXPECT_EQ(t->x, room().width / 2.0);
        }
        EXPECT_EQ(h->skill_bolean, 0);
        EXPECT_EQ(room().speed, 60);
    }
}

TEST_F(SkillButtons, AHeldFingerStartsOnceThenIsRefusedEveryFiftyFrames) {
    learn(0, 1);
    obj_stickman* h = enter_skills();
    settle();
    hold(0, button(0).x, button(0).y - 20);
    frames(1);
    ASSERT_EQ(h->skill_bolean, 1);
    EXPECT_EQ(texts_of_refusals().size(), 0u);
    // The start set a rest of 50 frames, so up to frame 50 the held finger does nothing. In frame
    // 51 the button is tried again and refuses, since the cooldown of 29 is not over.
    frames(49);
    EXPECT_EQ(texts_of_refusals().size(), 0u);
    frames(1);  // the rest is over and the finger is still down
    EXPECT_EQ(texts_of_refusals().size(), 1u);
    // Frame 101 adds the second. The first is 50 frames old then and lasts 60, so both are there
    // to count.
    frames(50);
    EXPECT_EQ(texts_of_refusals().size(), 2u);
}

TEST_F(SkillButtons, TheRefusalTextRisesAndGoesAfterSixtyFrames) {
    obj_stickman* h = enter_skills();
    settle();
    (void)h;
    touch(0);
    obj_skiil_text_01* t = room().first<obj_skiil_text_01>();
    ASSERT_NE(t, nullptr);
    const double y0 = t->y;
    frames(10);
    EXPECT_NEAR(t->y, y0 - 10, 1e-9);
    // That makes 62 frames since the touch, just past the text's 60.
    frames(52);
    EXPECT_FALSE(room().exists<obj_skiil_text_01>());
}

TEST_F(SkillButtons, NoTouchesAfterAFailureOrWithoutTheHero) {
    learn(0, 1);
    obj_stickman* h = enter_skills();
    settle();
    global.game_failed = 1;
    touch(0);
    EXPECT_EQ(h->skill_bolean, 0);
    EXPECT_EQ(global.skill_fireball_cooltime, 0);
    // Still 1: the touch was not taken at all, where a refusal would have begun a rest.
    EXPECT_EQ(button(0).delay, 1);
    global.game_failed = 0;
    // With the hero gone the cooldown stays at 0 and no refusal appears either, so the button
    // needs him for both outcomes.
    h->destroy();
    touch(0);
    EXPECT_EQ(global.skill_fireball_cooltime, 0);
    EXPECT_TRUE(texts_of_refusals().empty());
    // After a clear they still work.
    fresh();
    learn(0, 1);
    h = enter_skills();
    settle();
    global.game_clear = 1;
    touch(0);
    EXPECT_EQ(h->skill_bolean, 1);
}

// ---------------------------------------------------------------- the tick

TEST_F(SkillButtons, TheTickWritesTheSecondsThenReady) {
    learn(0, 25);  // cooldown 10 at the cast
    obj_stickman* h = enter_skills();
    settle();
    (void)h;
    touch(0);
    const skill_button& b = button(0);
    ASSERT_EQ(global.skill_fireball_cooltime, 10);
    skill_cooldown_tick();
    EXPECT_EQ(b.caption()->point, "9");  // the first number shown is the cooldown less one
    // From 9 down to 1. The tick after these reaches 0, and that one changes both the caption and
    // the icon.
    for (int i = 0; i < 8; ++i) skill_cooldown_tick();
    EXPECT_EQ(b.caption()->point, "1");
    EXPECT_EQ(b.sprite_index, b.cooling_icon());
    skill_cooldown_tick();
    EXPECT_EQ(global.skill_fireball_cooltime, 0);
    EXPECT_EQ(b.caption()->point, "READY");
    EXPECT_EQ(b.sprite_index, b.ready_icon());
}

TEST_F(SkillButtons, TheTickSkipsUnlearnedSkillsAndLeavesNegativeCooldowns) {
    global.skill_storm_cooltime = 7;  // not learned: stays
    learn(2, 1);
    // Ready means 0 or less: the tick neither counts -3 further down nor lifts it to 0.
    global.skill_punch_cooltime = -3;  // pushed below 0 elsewhere: ready, unchanged
    enter_skills();
    skill_cooldown_tick();
    EXPECT_EQ(global.skill_storm_cooltime, 7);
    EXPECT_EQ(button(1).caption()->point, "LOCK");
    EXPECT_EQ(global.skill_punch_cooltime, -3);
    EXPECT_EQ(button(2).caption()->point, "READY");
}

TEST_F(SkillButtons, ALockedButtonTurnsReadyAtTheFirstTickThatFindsItLearned) {
    enter_skills();
    const skill_button& b = button(3);
    ASSERT_EQ(b.caption()->point, "LOCK");
    // Learned with the button already made. The button keeps its lock until the tick looks at the
    // skill again.
    learn(3, 1);
    skill_cooldown_tick();
    EXPECT_EQ(b.caption()->point, "READY");
    EXPECT_EQ(b.sprite_index, b.ready_icon());
}

// ---------------------------------------------------------------- texts in the room

// The captions under the icons ("LOCK", "READY", the seconds) read whole above the
// room's bottom edge in both layouts, outline and shadow included.
TEST_F(SkillButtons, CaptionsShowWholeAboveTheBottomEdge) {
    for (int layout : {0, 1}) {
        SCOPED_TRACE(layout);
        fresh();
        global.control = layout;
        learn(0, 1);  // ready
        learn(1, 1);
        global.skill_storm_cooltime = 25;  // cooling: "0" until the tick
        enter_skills();
        settle();
        RecordingCanvas rec;
        // Draws one whole frame into the recorder, which then gives the box of a text by its
        // words.
        f().rt.draw(rec);
        for (int k = 0; k < 7; ++k) {
            const obj_skill_cooltime_info* cap = button(k).caption();
            ASSERT_NE(cap, nullptr);
            SCOPED_TRACE(cap->point.str());
            const Box b = rec.box_of(cap->point.str());
            // A text that was not drawn has an empty box, and the bounds below would say nothing
            // about it.
            ASSERT_FALSE(b.empty());
            // Every pass: the outline a pixel out, the shadow two below.
            EXPECT_LE(b.bottom, room().height);
            EXPECT_GE(b.top, button(k).y);  // still under the icon's centre
            EXPECT_GE(b.left, 0);
            EXPECT_LE(b.right, room().width);
        }
    }
}

// With the hero at either wall, the refusal over him and the name of the skill he casts
// are drawn whole inside the room (the long Korean texts too); they keep their places.
TEST_F(SkillButtons, TextsOverTheHeroStayInTheRoomAtAWall) {
    struct Case {
        const char* language;
        double hero_x;
    };
    const Case cases[] = {{"en", 1270}, {"ko", 1270}, {"en", 8}, {"ko", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " at " + std::to_string(c.hero_x));
        fresh();
        global.language = c.language;
        learn(2, 1);
        global.skill_punch_cooltime = 5;  // not ready: the longest Korean refusal
        learn(5, 1);
        obj_stickman* h = enter_skills();
        settle();
        h->x = c.hero_x;
        // This one is refused and leaves skill_bolean at 0, so the touch on 5 can start its
        // wind-up at once.
        touch(2);
        touch(5);
        // The wind-up takes 50 frames and the refusal lasts 60, so both texts are in the room when
        // it is drawn.
        until_released();
        frames(1);
        // He is put back at the wall for the drawing, since many frames have run in between.
        h->x = c.hero_x;
        RecordingCanvas rec;
        f().rt.draw(rec);
        const obj_skiil_text_01* refusal = room().first<obj_skiil_text_01>();
        ASSERT_NE(refusal, nullptr);
        std::vector<std::string> shown{refusal->point.str()};
        room().each<obj_ui_label>([&](obj_ui_label& l) {
            if (l.uiTextValue == kSkills[5].cast_en || l.uiTextValue == kSkills[5].cast_ko) shown.push_back(l.uiTextValue);
        });
        // One refusal and exactly one label with the cast name, in whichever language is set.
        ASSERT_EQ(shown.size(), 2u) << "no skill name shown";
        for (const std::string& text : shown) {
            SCOPED_TRACE(text);
            const Box b = rec.box_of(text);
            ASSERT_FALSE(b.empty());
            EXPECT_GE(b.left, 0);
            EXPECT_LE(b.right, room().width);
        }
    }
}

}  // namespace
