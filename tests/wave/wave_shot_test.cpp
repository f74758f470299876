// The wave room drawn on the software canvas, as a shot of the window shows it: the
// fourteen kinds in their stage looks over the backdrop, the "2x" button's two states,
// and the result panel over the middle in either language.
// Set ZEMBO_WAVE_SHOT=/path/prefix to keep the pictures (prefix-kinds.png, ...).
#include <gtest/gtest.h>

#include <string>

#include "support/shot_test.h"
#include "wave_fixture.h"
#include "world/monster_art.h"

namespace zembo::test {
namespace {

class WaveShot : public ShotTest<WaveTest> {
protected:
    WaveShot() : ShotTest("ZEMBO_WAVE_SHOT") {}
};

TEST_F(WaveShot, TheFourteenKindsWearTheStageLooks) {
    start();
    hold_spawns();
    control().phase_number = 30;
    control().monster_phase = 1e6;
    frames(30);
    std::vector<wave_monster*> ms;
    for (int k = 1; k <= 14; ++k) {
        wave_monster& m = place(k, 40 + ((k - 1) % 7) * 170, k <= 7 ? 170 : 330);
        freeze(m);
        ms.push_back(&m);
    }
    frames(1);
    shoot("kinds");
    for (int k = 1; k <= 14; ++k) {
        const wave_monster& m = *ms[static_cast<std::size_t>(k - 1)];
        const std::string look = k <= 7 ? monster_art::kGroundLooks[static_cast<std::size_t>(k - 1)]
                                        : monster_art::kAirLooks[static_cast<std::size_t>(k - 8)];
        ASSERT_NE(m.idle_image, nullptr) << k;
        EXPECT_EQ(m.idle_image->name, look) << k;
        EXPECT_EQ(m.hit_mirror->name, look + "_hit_mirror") << k;
        // The sprite paints over the sky around it.
        const Box b = m.bbox();
        EXPECT_GE(painted(b, at(b.left + 2, b.top - 20)), 15) << look;
    }
}

TEST_F(WaveShot, TheSpeedButtonShowsItsStateAndThePanelCoversTheMiddle) {
    for (const char* language : {"en", "ko"}) {
        SCOPED_TRACE(language);
        global.language = language;
        global.item_rangking = 60;
        start();
        hold_spawns();
        frames(60);  // the fade-in has gone
        const Box sb = room().first<wave_speed_button>()->bbox();
        shoot("speed-off");
        const Colour off = at(sb.left + 10, (sb.top + sb.bottom) / 2);
        fix().tap_control(kSpeedButtonName);
        frames(2);
        shoot("speed-on");
        const Colour on = at(sb.left + 10, (sb.top + sb.bottom) / 2);
        EXPECT_NE(off, on);
        EXPECT_GT(on & 0xFF, 180u);  // the lit button: strong red in its orange
        control().result_money = 1234;
        control().result_egg = 1;
        control().result_monster_kill = 17;
        hero()->player_health = 0;
        frames(90);
        shoot((std::string("result-") + language).c_str());
        const Colour board = at(400, 300);
        EXPECT_LT(board & 0xFF, 90u);  // the dark board where the world was
        EXPECT_GT(painted(Box{360, 170, 920, 240}, board), 15);  // "RESULT"
        EXPECT_GT(painted(Box{680, 270, 880, 510}, board), 15);  // the counters
    }
}

}  // namespace
}  // namespace zembo::test
