// The mouse wheel over the catalogue strip of each list screen, reached from the lobby:
// a notch moves the strip a cell, as a drag that far would, and stops at either end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "economy/economy_room_fixture.h"
#include "economy/list_screen.h"
#include "ui/ui_listbox_horz.h"

namespace zembo::test {
namespace {

struct Screen {
    const char* button;
    const char* room;
};
constexpr Screen kScreens[] = {
    {"item", "ITEM_ROOM"}, {"skill", "SKILL_ROOM"}, {"shop", "PREMIUM_SHOP"}, {"dungeon", "DUNGEON_LOBBY"}};

class ListWheel : public EconomyRoomTest {
protected:
    // Turns the wheel at (x, y) for one frame.
    void wheel(double x, double y, double notches) {
        rt().input().turn_wheel(x, y, notches);
        frames(1);
    }
};

TEST_F(ListWheel, ANotchMovesTheStripACellAndItStopsAtEitherEnd) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.room);
        global_set_defaults("en");
        ASSERT_TRUE(enter(s.button, s.room));
        frames(5);
        ui_listbox_horz* strip = find_list_strip(room());
        ASSERT_NE(strip, nullptr);
        const double cell = strip->uiItemWidth;
        const Box b = strip->bbox();
        const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
        const int chosen = strip->itemindex;
        if (!strip->scrollable()) {
            // Every entry in sight (the shop's few): nothing to scroll, as a drag finds.
            wheel(cx, cy, -1);
            EXPECT_EQ(strip->drawy, 0);
            rt().room_goto(kLobbyRoomName);
            frames(2);
            continue;
        }

        // Toward the player: on to the later cells, a cell a notch, no further than the end.
        ASSERT_LT(strip->bottomline, -cell);
        wheel(cx, cy, -1);
        EXPECT_EQ(strip->drawy, -cell);
        wheel(cx, cy, -2);
        EXPECT_EQ(strip->drawy, std::max(-3 * cell, strip->bottomline));
        wheel(cx, cy, 1);
        const double here = std::max(-3 * cell, strip->bottomline) + cell;
        EXPECT_EQ(strip->drawy, here);
        frames(30);  // it stays put: no fling, no spring
        EXPECT_EQ(strip->drawy, here);
        EXPECT_EQ(strip->itemindex, chosen);  // scrolling chooses nothing

        // Off the strip the wheel does nothing.
        wheel(cx, b.top - 20, -1);
        EXPECT_EQ(strip->drawy, here);

        // Far either way: at the ends, as the springs would leave it.
        wheel(cx, cy, -1000);
        EXPECT_EQ(strip->drawy, strip->bottomline);
        frames(30);
        EXPECT_EQ(strip->drawy, strip->bottomline);
        wheel(cx, cy, 1000);
        EXPECT_EQ(strip->drawy, 0);

        // A finger holding the strip keeps it; the wheel waits for the release.
        rt().input().press(0, cx, cy);
        frames(1);
        wheel(cx, cy, -1);
        EXPECT_EQ(strip->drawy, 0);
        rt().input().release(0, cx, cy);
        frames(3);
        rt().room_goto(kLobbyRoomName);
        frames(2);
    }
}

}  // namespace
}  // namespace zembo::test
