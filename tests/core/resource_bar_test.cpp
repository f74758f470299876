// The one resource bar: every room that shows it has the five counters in its screen's
// slots, the wallets read in full after one frame, and no icon runs into a box.
#include <gtest/gtest.h>

#include <string>

#include "core/resource_bar.h"
#include "core_room_fixture.h"
#include "ui/ui_counting.h"
#include "ui/ui_label.h"

namespace zembo {
namespace {

using test::CoreRoomTest;

struct LayoutCase {
    const char* name;
    const ResourceBarLayout& bar;
    double plate_right;  // where the screen's plate behind the five ends
};

// An icon is about 24 wide and centred kResourceIconGap left of its box: it must clear
// the box before it, and the last box must end inside the plate.
TEST(ResourceBarLayout, IconsClearTheBoxBeforeThemAndTheBoxesStayOnThePlate) {
    const LayoutCase cases[] = {{"menu", kMenuResourceBar, kResourceBarRight - 8},
                                {"stage", kStageResourceBar, 690 + 8}};
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        double right = 10;  // the plate's left edge
        for (const ResourceSlot& s : c.bar.slots) {
            EXPECT_LE(right, s.x - kResourceIconGap - 12) << "icon left of x=" << s.x;
            EXPECT_GT(s.w, 0);
            right = s.x + s.w;
        }
        EXPECT_LE(right, c.plate_right);
    }
}

class ResourceBarRoomTest : public CoreRoomTest {
protected:
    template <typename T>
    void expect_in_slot(const ResourceBarLayout& bar, std::size_t slot, const char* what) {
        SCOPED_TRACE(what);
        ASSERT_EQ(room().count<T>(), 1);
        const T* l = room().first<T>();
        EXPECT_EQ(l->x, bar.slots[slot].x);
        EXPECT_EQ(l->y, bar.top);
        EXPECT_EQ(l->uiFont, bar.font);
        EXPECT_EQ(l->uiAlign, bar.align);
    }
};

TEST_F(ResourceBarRoomTest, EveryRoomWithTheBarHasTheFiveInItsScreensSlots) {
    struct Case {
        const char* room;
        const ResourceBarLayout& bar;
    };
    const Case cases[] = {{"GAME_LOBBY", kMenuResourceBar},  {"FARM_ROOM", kMenuResourceBar},
                          {"SKILL_ROOM", kMenuResourceBar},  {"ITEM_ROOM", kMenuResourceBar},
                          {"STAGE", kStageResourceBar}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        global.gold = 98765;
        global.egg = 321;
        start(c.room);
        frames(1);
        expect_in_slot<ui_gold>(c.bar, 0, "gold");
        expect_in_slot<ui_egg>(c.bar, 1, "egg");
        expect_in_slot<ui_ticket>(c.bar, 2, "ticket");
        expect_in_slot<ui_catnip>(c.bar, 3, "catnip");
        expect_in_slot<ui_wave>(c.bar, 4, "wave");
        // A wallet counts up to the whole wallet in its first frame, however large.
        EXPECT_NE(room().get<ui_gold>(&ui_gold::uiTextValue, std::string()).find("98765"), std::string::npos);
        EXPECT_NE(room().get<ui_egg>(&ui_egg::uiTextValue, std::string()).find("321"), std::string::npos);
        EXPECT_EQ(room().get<ui_ticket>(&ui_ticket::uiTextValue, std::string()), "7 / 7");
    }
}

}  // namespace
}  // namespace zembo
