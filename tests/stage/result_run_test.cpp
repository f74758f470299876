// A whole stage-1 run played from a seed, as a player would: the hero runs to and fro
// (keys D and A), strikes what he meets, the quota calls the boss, the boss's death
// clears the stage and brings the panel up, and "stage" leads on to stage 2.
#include <gtest/gtest.h>

#include "controller_fixture.h"
#include "stage/bosses.h"
#include "stage/result_panel.h"
#include "ui/ui_button.h"

namespace zembo::test {
namespace {

TEST_F(StageTest, SeededStageOneIsClearedByPlayAndNextLeadsToStageTwo) {
    global.gold = 0;
    rng().set_seed(7);
    start();
    bool boss_seen = false;
    int f = 0;
    for (; f < 92 * 60 && global.game_clear == 0 && global.game_failed == 0; ++f) {
        const bool right = (f / 150) % 2 == 0;
        rt().input().key_up(right ? Key::A : Key::D);
        rt().input().key_down(right ? Key::D : Key::A);
        frames(1);
        boss_seen |= room().exists<stage_boss>();
    }
    rt().input().key_up(Key::A);
    rt().input().key_up(Key::D);
    ASSERT_DOUBLE_EQ(global.game_clear, 1) << "after " << f << " frames, " << control().monster_number_temp
                                           << " monsters gone";
    EXPECT_TRUE(boss_seen);
    EXPECT_EQ(room().count<stage_boss>(), 0);
    EXPECT_GE(control().monster_number_temp, control().clear_monster);
    frames(1);
    EXPECT_TRUE(control().result_shown());
    EXPECT_DOUBLE_EQ(global.stage_number, 2);
    ASSERT_NE(result_counter(room(), ResultCount::kill), nullptr);

    // Let the last gold fly in, then "NEXT".
    frames(6 * 60);
    const double pending = control().result_money;
    EXPECT_GT(pending, 0);
    ui_button* next = nullptr;
    room().each<ui_button>([&](ui_button& b) {
        if (b.uiControlName == "stage") next = &b;
    });
    ASSERT_NE(next, nullptr);
    const Box b = next->bbox();
    rt().input().press(0, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
    frames(1);
    rt().input().release(0, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
    frames(3);
    EXPECT_EQ(room().name(), "STAGE");
    EXPECT_DOUBLE_EQ(global.stage_number, 2);
    EXPECT_DOUBLE_EQ(global.game_clear, 0);
    EXPECT_FALSE(control().result_shown());
    // Credited once (a coin may still have landed during the tap).
    EXPECT_GE(global.gold, pending);
    EXPECT_LT(global.gold, 2 * pending);
}

}  // namespace
}  // namespace zembo::test
