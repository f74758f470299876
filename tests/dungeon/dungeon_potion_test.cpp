// The dungeon potions: when the screens drop them (the forest at the hero every 200
// frames, the golem grave and the coast only in the room's left part, one draw per 800
// frames), how they fall, bounce and rest on the ground, what they heal, and when they go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/dungeon_run_fixture.h"
#include "ui/obj_ui_label.h"
#include "world/ground_blocks.h"

namespace zembo {
namespace {

using test::DungeonRunTest;

// The tests enter a run room, step it frame by frame and look at which potions the room holds
// afterwards. Two of them hold A, because the screens draw potions while the hero walks back; most
// others create a potion at a chosen spot and watch it fall, heal or vanish. The helpers search
// the room afresh on each call, so their results hold only for the frame just stepped.
class DungeonPotion : public DungeonRunTest {
protected:
    std::vector<obj_dungeon_potion*> potions() {
        std::vector<obj_dungeon_potion*> out;
        room().each<obj_dungeon_potion>([&](obj_dungeon_potion& p) { out.push_back(&p); });
        return out;
    }
    std::string heal_label() {
        std::string text;
        room().each<obj_ui_label>([&](obj_ui_label& l) {
            // rfind with position 0 tests the prefix only, so "+200" matches and "1+2" does not.
            // With several matches the last visited wins; with none the text stays empty.
            if (l.uiTextValue.rfind("+", 0) == 0) text = l.uiTextValue;
        });
        return text;
    }
};

TEST_F(DungeonPotion, TheGolemGraveAndTheCoastDrawOnlyTheLeftPartOncePerGap) {
    for (const char* name : {"DUNGEON02", "DUNGEON03"}) {
        SCOPED_TRACE(name);
        enter_run(name, 30);
        rt().input().key_down(Key::A);
        frames(90);  // to the left edge
        ASSERT_EQ(screen().move_bolean, 1);
        // The first frame walking back drew; the next draw waits 800 frames.
        EXPECT_EQ(screen().potion, 0);
        // The alarm was set to 800 somewhere within the 90 walked frames, so more than 710 must be
        // left.
        EXPECT_GT(screen().get_alarm(dungeon_screen_model::kPotionAlarm), 800 - 90);
        int draws = 0, fell = 0;
        double min_x = 1e9, max_x = -1e9;
        for (int i = 0; i < 400; ++i) {
            room().destroy_all<obj_dungeon_potion>();
            // The draw leaves potion at 0 until the alarm ends. Setting it back to 1 makes each
            // pass draw once instead of once in 800 frames.
            screen().potion = 1;
            frames(1);
            ++draws;
            for (obj_dungeon_potion* p : potions()) {
                ++fell;
                min_x = std::min(min_x, p->xstart);
                max_x = std::max(max_x, p->xstart);
                EXPECT_EQ(p->ystart, 0);
            }
        }
        rt().input().key_up(Key::A);
        // 400 in 1001 fall.
        EXPECT_GT(fell, draws * 0.3);
        // 400 draws give about 160 potions. The bounds 120 and 200 lie some four standard
        // deviations away, so chance alone hardly ever breaks them.
        EXPECT_LT(fell, draws * 0.5);
        EXPECT_GE(min_x, 100);
        EXPECT_LT(max_x, 500);
        EXPECT_LT(min_x, 130);
        EXPECT_GT(max_x, 470);
    }
}

TEST_F(DungeonPotion, TheForestDropsOneAtTheHeroEveryTwoHundredFrames) {
    enter_run("DUNGEON", 30);
    rt().input().key_down(Key::A);
    std::vector<int> dropped_at;
    int seen = 0;
    for (int f = 0; f < 700; ++f) {
        frames(1);
        const int n = room().count<obj_dungeon_potion>();
        // A rising count marks a drop. Because seen also follows the count down, a potion that
        // vanished does not hide the next one.
        if (n > seen) {
            dropped_at.push_back(f);
            const obj_dungeon_potion* p = potions().back();
            EXPECT_NEAR(p->xstart, hero()->x, 10);
        }
        seen = n;
    }
    rt().input().key_up(Key::A);
    ASSERT_GE(dropped_at.size(), 3u);
    EXPECT_EQ(dropped_at[1] - dropped_at[0], 200);
    EXPECT_EQ(dropped_at[2] - dropped_at[1], 200);
}

TEST_F(DungeonPotion, NoPotionWhileWalkingForwardOrStanding) {
    enter_run("DUNGEON02", 30);
    hold_run(true, 300);
    frames(200);
    EXPECT_EQ(room().count<obj_dungeon_potion>(), 0);
}

TEST_F(DungeonPotion, ItBouncesFiveTimesAndRestsOnTheGround) {
    enter_run("DUNGEON02", 30);
    obj_dungeon_potion* p = room().create<obj_dungeon_potion>(200, 0);
    std::vector<double> bounces;
    for (int f = 0; f < 600; ++f) {
        // The speed is kept from before the frame: a change from falling or still to rising within
        // one frame is one bounce.
        const double v = p->vspeed;
        frames(1);
        if (p->vspeed < 0 && v >= 0) bounces.push_back(p->vspeed);
    }
    EXPECT_EQ(bounces, (std::vector<double>{-10, -8, -6, -4, -2}));
    EXPECT_EQ(p->bounce, 1);
    EXPECT_EQ(p->vspeed, 0);
    EXPECT_NEAR(p->bbox().bottom, kDungeonGroundTop, 1);
}

TEST_F(DungeonPotion, ItHealsItsShareUpToTheMaximumAndIsUsedUpAtFullHealth) {
    struct Case {
        double item1, health, after;
        const char* label;
    };
    // The label shows the full share even when the maximum cuts the gain: at 900 of 1000 the hero
    // gains 100 and still reads "+400".
    const Case cases[] = {
        {0, 500, 700, "+200"}, {2, 500, 750, "+250"}, {5, 100, 450, "+350"},
        {7, 900, 1000, "+400"}, {20, 1000, 1000, "+400"}, {0, 1000, 1000, "+200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " at " + std::to_string(c.health));
        global.stickman_health_total = 1000;
        global.item_total[1] = c.item1;
        enter_run("DUNGEON02", 30);
        hero()->player_health = c.health;
        room().create<obj_dungeon_potion>(hero()->x, hero()->y);
        frames(2);
        EXPECT_EQ(room().count<obj_dungeon_potion>(), 0);
        EXPECT_DOUBLE_EQ(hero()->player_health, c.after);
        EXPECT_EQ(heal_label(), c.label);
    }
}

TEST_F(DungeonPotion, ItGoesOnFailureOrFarFromTheGroundButStaysOnClear) {
    struct Case {
        const char* what;
        double x, y;
        void (*act)();
        bool stays;
    };
    const Case cases[] = {
        {"failure", 200, 0, [] { global.game_failed = 1; }, false},
        {"far away", 2600, 300, [] {}, false},
        {"clear", 200, 0, [] { global.game_clear = 1; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Entering the room clears both end flags, so one case's failure or clear cannot leak into
        // the next.
        enter_run("DUNGEON03", 30);
        room().create<obj_dungeon_potion>(c.x, c.y);
        frames(1);
        c.act();
        frames(2);
        EXPECT_EQ(room().count<obj_dungeon_potion>(), c.stays ? 1 : 0);
    }
}

TEST_F(DungeonPotion, NoHeroNoPotion) {
    enter_run("DUNGEON02", 30);
    room().destroy_all<obj_stickman>();
    frames(1);
    room().create<obj_dungeon_potion>(200, 0);
    // No frame runs in between: the potion must already be gone when create returns.
    EXPECT_EQ(room().count<obj_dungeon_potion>(), 0);
}

}  // namespace
}  // namespace zembo
