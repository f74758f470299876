// The dungeon lobby as drawn: every entry's picture its own, EASY and HARD told apart
// by their rims, and the list dragged to the coast with the panel up (kept as pictures
// when ZEMBO_DUNGEON_SHOTS names a prefix).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "economy/economy_room_fixture.h"
#include "support/shot_test.h"
#include "ui/ui_listbox_horz.h"

namespace zembo {
namespace {

class DungeonShot : public test::ShotTest<test::EconomyRoomTest> {
protected:
    DungeonShot() : ShotTest("ZEMBO_DUNGEON_SHOTS") {}

    // The entry's card drawn alone at the screen's corner.
    void draw_card(int k) {
        canvas_->reset_view();
        canvas_->set_target(nullptr);
        canvas_->clear(colour::black, 1);
        canvas_->sprite(kDungeons[static_cast<std::size_t>(k)].picture, 0, 0, 0, 1, 1);
        canvas_->present();
    }
};

TEST_F(DungeonShot, EveryEntryHasItsOwnPictureAndTheRimTellsTheDifficulty) {
    start(kLobbyRoomName);
    frames(1);
    std::vector<std::vector<Colour>> grids;
    for (int k = 0; k < kDungeonEntries; ++k) {
        draw_card(k);
        std::vector<Colour> g;
        for (int i = 1; i <= 12; ++i)
            for (int j = 1; j <= 12; ++j) g.push_back(at(i * 200.0 / 13, j * 200.0 / 13));
        grids.push_back(g);
        // The left rim's middle: green for EASY, red for HARD.
        const Colour rim = at(5, 100);
        const bool hard = k % 2 == 1;
        SCOPED_TRACE(kDungeons[static_cast<std::size_t>(k)].picture);
        EXPECT_GT(hard ? colour_red(rim) : colour_green(rim), 180);
        EXPECT_LT(hard ? colour_green(rim) : colour_red(rim), 120);
    }
    for (int a = 0; a < kDungeonEntries; ++a)
        for (int b = a + 1; b < kDungeonEntries; ++b) {
            int differ = 0;
            for (std::size_t i = 0; i < grids[0].size(); ++i) differ += grids[a][i] != grids[b][i];
            EXPECT_GT(differ, 60) << kDungeons[a].picture << " and " << kDungeons[b].picture << " look alike";
        }
}

TEST_F(DungeonShot, LobbyDraggedToTheCoastWithThePanelUp) {
    global.language = "ko";
    ASSERT_TRUE(enter("dungeon", kDungeonLobbyRoomName));
    drag(1200, 600, 230, 60);
    const ui_listbox_horz* s = find_list_strip(room());
    ASSERT_NE(s, nullptr);
    tap_at(1240 - 130, 230, 60);
    frames(30);
    EXPECT_EQ(s->itemindex, kDungeonEntries - 1);
    shoot("dungeon-coast");
    // The last card stands in its cell, the panel on the bottom edge.
    EXPECT_GT(painted(Box{1240 - 230, 120, 1240 - 40, 300}, at(640, 380)), 40);
    EXPECT_GT(painted(Box{60, 420, 1220, 700}, at(640, 380)), 40);
}

}  // namespace
}  // namespace zembo
