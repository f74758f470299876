// The one resource bar: every room that shows it has the five counters in its screen's
// slots, the wallets read in full after one frame, and no icon runs into a box.
#include <gtest/gtest.h>

#include <string>

#include "core/resource_bar.h"
#include "core_room_fixture.h"
#include "ui/ui_counting.h"
#include "ui/recording_canvas.h"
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
// the box before it by a few pixels, and the last box must end inside the plate.
TEST(ResourceBarLayout, IconsClearTheBoxBeforeThemAndTheBoxesStayOnThePlate) {
    // The stage bar ends before the wave room's own plate, which starts at 740.
    const LayoutCase cases[] = {{"menu", kMenuResourceBar, kResourceBarRight - 8},
                                {"stage", kStageResourceBar, 740 - 8}};
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        double right = 10;  // the plate's left edge
        for (const ResourceSlot& s : c.bar.slots) {
            EXPECT_LE(right + 8, s.x - kResourceIconGap - 12) << "icon left of x=" << s.x;
            EXPECT_GT(s.w, 0);
            right = s.x + s.w;
        }
        EXPECT_LE(right, c.plate_right);
    }
}

// The rooms that show the bar, with the bar each shows.
struct BarRoom {
    const char* room;
    const ResourceBarLayout& bar;
};
const BarRoom kBarRooms[] = {{"GAME_LOBBY", kMenuResourceBar},   {"FARM_ROOM", kMenuResourceBar},
                             {"SKILL_ROOM", kMenuResourceBar},   {"ITEM_ROOM", kMenuResourceBar},
                             {"RACE_ROOM", kMenuResourceBar},    {"UPGRADE_ROOM", kMenuResourceBar},
                             {"PREMIUM_SHOP", kMenuResourceBar}, {"STAGE", kStageResourceBar},
                             {"WAVE_ROOM", kStageResourceBar},   {"DUNGEON", kStageResourceBar}};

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
    for (const BarRoom& c : kBarRooms) {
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

// The largest wallet a save holds, and huge tickets and catnip, stay on one line inside
// their slots in every room with the bar: nothing wraps under the bar or runs into the
// next counter's icon, and the counters are centred with five places, as the bar gives.
TEST_F(ResourceBarRoomTest, TwelveDigitWalletsStayWholeInTheirSlots) {
    for (const BarRoom& c : kBarRooms) {
        SCOPED_TRACE(c.room);
        global.gold = 123456789012;
        global.egg = 999999999999;
        global.ticket = 999999;
        global.catnip = 999999;
        global.wave_time = 300;
        start(c.room);
        frames(2);
        RecordingCanvas rec;
        rt().draw(rec);
        const std::string texts[5] = {room().get<ui_gold>(&ui_gold::uiTextValue, std::string()),
                                      room().get<ui_egg>(&ui_egg::uiTextValue, std::string()),
                                      room().get<ui_ticket>(&ui_ticket::uiTextValue, std::string()),
                                      room().get<ui_catnip>(&ui_catnip::uiTextValue, std::string()),
                                      room().get<ui_wave>(&ui_wave::uiTextValue, std::string())};
        EXPECT_EQ(texts[0], "123456789012");
        EXPECT_EQ(texts[1], "999999999999");
        EXPECT_EQ(texts[2], "999999 / 7");
        EXPECT_EQ(room().first<ui_gold>()->uiScoreLength, 5);
        for (std::size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(texts[i]);
            const ResourceSlot& s = c.bar.slots[i];
            const Box b = rec.box_of(texts[i]);
            ASSERT_FALSE(b.empty());
            EXPECT_GE(b.left, s.x);
            EXPECT_LE(b.right, s.x + s.w);
            EXPECT_GE(b.top, c.bar.top);
            EXPECT_LE(b.bottom, c.bar.top + c.bar.height);
            // Centred in the slot.
            EXPECT_NEAR((b.left + b.right) / 2, s.x + s.w / 2, 2);
        }
    }
}

}  // namespace
}  // namespace zembo
