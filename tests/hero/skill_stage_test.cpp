// The skills in a real STAGE run: the row the room places, a wind-up and release under
// the run controller's one-second tick, and a failure during a wind-up under the
// failure's own dimming.
#include <gtest/gtest.h>

#include <array>

#include "hero/move_buttons.h"
#include "hero/skill_buttons.h"
#include "hero/skill_control.h"
#include "hero/skill_effects.h"
#include "hero/stickman_art.h"
#include "stage/controller_fixture.h"

namespace zembo::test {
namespace {

class SkillsInStage : public StageTest {
protected:
    const skill_button& button(int k) {
        const skill_button* found = nullptr;
        room().each<skill_button>([&](const skill_button& b) {
            if (b.skill() == k) found = &b;
        });
        return *found;
    }
    void touch(int k) {
        const skill_button& b = button(k);
        const double x = b.x, y = b.y - 20;
        rt().input().press(0, x, y);
        frames(1);
        rt().input().release(0, x, y);
        frames(1);
    }
};

TEST_F(SkillsInStage, TheRoomPlacesTheRowAndTheRelease) {
    for (double layout : {0.0, 1.0}) {
        global.control = layout;
        start();
        EXPECT_EQ(room().count<skill_button>(), 7);
        EXPECT_EQ(room().count<SKILL_CONTROL>(), 1);
        EXPECT_EQ(button(0).x, layout == 0 ? 254 : 440);
        EXPECT_EQ(button(6).x, layout == 0 ? 1024 : 1208);
        // Every button lies on the dock bar, so touching one never makes the hero jump.
        for (int k = 0; k < 7; ++k) EXPECT_TRUE(on_dock_bar(room(), button(k).x, button(k).y - 20)) << k;
    }
}

TEST_F(SkillsInStage, TheRunsTickCountsTheCooldownDown) {
    global.skill_fireball = 5;
    TOTAL_SKILL();
    start();
    hold_spawns();
    sturdy_hero();
    frames(2);
    touch(0);
    ASSERT_EQ(global.skill_fireball_cooltime, 25);
    ASSERT_EQ(room().speed, 45);
    frames(60);  // the release, and a second of the run
    EXPECT_EQ(room().speed, 60);
    EXPECT_TRUE(hero().sprite_is(art::kIdle));
    frames(120);
    EXPECT_LT(global.skill_fireball_cooltime, 25);
    EXPECT_EQ(button(0).caption()->point, num_text(global.skill_fireball_cooltime));
    EXPECT_EQ(button(0).sprite_index, button(0).cooling_icon());
}

TEST_F(SkillsInStage, AFailureDuringTheWindUpKeepsTheFailuresDimming) {
    global.skill_sword = 1;
    TOTAL_SKILL();
    start();
    hold_spawns();
    frames(2);
    touch(3);
    ASSERT_EQ(hero().skill_bolean, 1);
    hero().player_health = 0;
    frames(3);
    ASSERT_EQ(global.game_failed, 1);
    ASSERT_TRUE(control().result_shown());
    ASSERT_EQ(room().backgrounds[0].blend, 4210752u);
    frames(50);
    EXPECT_EQ(room().speed, 60);
    EXPECT_EQ(room().backgrounds[0].blend, 4210752u);  // the failure's, not the wind-up's
    EXPECT_FALSE(room().exists<obj_stickman_skill04>());
}

}  // namespace
}  // namespace zembo::test
