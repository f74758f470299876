// The shared list-screen pattern, driven by taps: a tap on an entry raises the panel,
// and a release on empty background either lowers it and clears the choice or leaves
// both, by the screen's hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "economy/list_screen.h"
#include "economy_room_fixture.h"
#include "engine/room.h"
#include "support/room_fixture.h"
#include "ui/recording_canvas.h"
#include "ui/ui_button.h"

namespace zembo {
namespace {

// Stands in for a screen's controller: it steps a ListScreen each frame and notes every release
// that the screen reports, together with the choice at that moment. The two lists grow in step, so
// the last entries of both belong to the same release. Two test rooms, alike except for their
// hold, place this owner beside a four-entry strip and a panel that carries one button. The tests
// tap by coordinates and read the lists, while a last test checks the captions of the real
// screens.
struct t_list_owner : Instance {
    ZEMBO_KIND(t_list_owner, Instance)
public:
    ListScreen screen;
    std::vector<ListRelease> seen;
    std::vector<int> chosen;
    void step() override {
        const ListRelease r = screen.step(room());
        if (r == ListRelease::none) return;
        seen.push_back(r);
        chosen.push_back(screen.choice(room()));
    }
};

// Leaves every measure at its default and changes the hold alone, so differences between the two
// rooms come from the hold.
ListScreenLayout layout(PanelHold hold) {
    ListScreenLayout l;
    l.hold = hold;
    return l;
}

// The same layout goes to the placed strip and panel and to the owner's ListScreen. The two must
// agree, since the owner judges releases and panel height by its own copy.
RoomDef list_room(const char* name, PanelHold hold) {
    RoomDef d;
    d.name = name;
    place_list_screen(d, layout(hold), ListEntries{{"a", "b", "c", "d"}, {}}, {});
    d.place<ui_button>(1000, 40, [](ui_button& b) {
        b.set_size(100, 40);
        b.uiControlName = "on_panel";
        anchor_to_list_panel(b);
    });
    d.place<t_list_owner>(0, 0, [hold](t_list_owner& o) { o.screen = ListScreen(layout(hold)); });
    return d;
}

// These are namespace-scope objects, built before any test runs, so that SetUp can start the rooms
// by name.
const RoomEntry s_stays([] { return list_room("TEST_LIST_STAYS", PanelHold::stays_up); });
const RoomEntry s_slides([] { return list_room("TEST_LIST_SLIDES", PanelHold::slides_down); });

struct ListScreenTest : ::testing::TestWithParam<PanelHold> {
    RoomFixture f;
    t_list_owner* owner = nullptr;
    void SetUp() override {
        f.start(GetParam() == PanelHold::stays_up ? "TEST_LIST_STAYS" : "TEST_LIST_SLIDES");
        owner = f.room().first<t_list_owner>();
        ASSERT_NE(owner, nullptr);
    }
    double panel_top() { return find_list_panel(f.room())->y; }
    // The centre of cell i.
    void tap_entry(int i) {
        // Takes the strip as unscrolled: cell 1 is tapped 1.5 cell widths from the list's left
        // edge.
        const ListScreenLayout l = owner->screen.layout();
        f.tap(l.list_x + l.cell_width * (i + 0.5), l.list_y + l.list_h / 2);
    }
};

TEST_P(ListScreenTest, PanelWaitsBelowTheRoomAndAnEntryTapRaisesIt) {
    EXPECT_EQ(panel_top(), f.room().height + 10);
    EXPECT_FALSE(owner->screen.panel_up(f.room()));
    ASSERT_NE(find_list_panel(f.room()), nullptr);
    EXPECT_TRUE(f.room().first<ui_button>()->uiAnchor.is(find_list_panel(f.room())));

    tap_entry(1);
    // Exactly one release is reported for the tap; the frames without a release return none and
    // are not recorded.
    ASSERT_EQ(owner->seen, std::vector<ListRelease>{ListRelease::over_list});
    EXPECT_EQ(owner->chosen.back(), 1);  // the strip chose before the owner's step
    f.frames(300);
    EXPECT_TRUE(owner->screen.panel_up(f.room()));
    EXPECT_NEAR(panel_top(), f.room().height - owner->screen.layout().panel_h, 2);
}

TEST_P(ListScreenTest, BackgroundReleaseFollowsTheHold) {
    tap_entry(2);
    f.frames(300);
    f.tap(640, 380);  // between strip and raised panel: no control there
    ASSERT_EQ(owner->seen.back(), ListRelease::background);
    f.frames(300);
    if (GetParam() == PanelHold::slides_down) {
        // The owner reads the choice right after the screen's step, so a -1 here means that the
        // step had already cleared it when it reported the background release. Controllers can
        // therefore rely on the choice as soon as step() returns.
        EXPECT_EQ(owner->chosen.back(), -1);
        EXPECT_EQ(find_list_strip(f.room())->itemindex, -1);
        EXPECT_NEAR(panel_top(), f.room().height + 10, 2);
    } else {
        EXPECT_EQ(owner->chosen.back(), 2);
        EXPECT_TRUE(owner->screen.panel_up(f.room()));
    }
}

TEST_P(ListScreenTest, ReleaseOnAPanelControlIsNeitherListNorBackground) {
    tap_entry(0);
    f.frames(300);
    const std::size_t before = owner->seen.size();
    ui_button* b = f.room().first<ui_button>();
    const Box box = b->box();
    f.tap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    // The step returned none for this tap, so a controller does not take a press of a panel button
    // for a choice or a dismissal. This matters most under slides_down, where a background release
    // would lower the panel.
    EXPECT_EQ(owner->seen.size(), before);
    EXPECT_TRUE(owner->screen.panel_up(f.room()));
}

// Runs each parameterised test once per hold; SetUp and the branches on GetParam() pick what is
// expected.
INSTANTIATE_TEST_SUITE_P(Holds, ListScreenTest, ::testing::Values(PanelHold::stays_up, PanelHold::slides_down));

using ListCaptionTest = test::EconomyRoomTest;

// Each screen's captions, drawn at the cell's foot (30 pixels above the strip's bottom),
// lie whole in their cell, descenders and all, in both languages.
TEST_F(ListCaptionTest, EveryCaptionLiesWholeInItsCell) {
    const std::pair<const char*, const char*> screens[] = {
        {"item", "ITEM_ROOM"}, {"skill", "SKILL_ROOM"}, {"shop", "PREMIUM_SHOP"}, {"dungeon", "DUNGEON_LOBBY"}};
    for (const char* lang : {"en", "ko"}) {
        for (const auto& [button, name] : screens) {
            SCOPED_TRACE(std::string(name) + " " + lang);
            // Set before entering, as the strip must be built with the captions of this language.
            global.language = lang;
            ASSERT_TRUE(enter(button, name));
            frames(2);
            const ui_listbox_horz* strip = find_list_strip(room());
            ASSERT_NE(strip, nullptr);
            RecordingCanvas rec;
            rt().draw(rec);
            int seen = 0;
            for (const RecordingCanvas::Text& t : rec.texts) {
                // The canvas records all text drawn in the room, so only strings equal to one of
                // the strip's entries are measured.
                if (std::find(strip->items.begin(), strip->items.end(), t.s) == strip->items.end()) continue;
                SCOPED_TRACE(t.s);
                const Box b = rec.box(t);
                // The recorded boxes are compared with 0 and the strip's own height, so they count
                // from the strip's top and not from the room's.
                EXPECT_GE(b.top, 0);
                EXPECT_LE(b.bottom, strip->box_height());
                EXPECT_LE(b.right - b.left, strip->uiItemWidth);
                ++seen;
            }
            // Guards against a pass in which no drawn text matched a caption and nothing was
            // measured.
            EXPECT_GE(seen, 3);
        }
    }
}

}  // namespace
}  // namespace zembo
