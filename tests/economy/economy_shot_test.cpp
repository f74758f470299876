// The skill room and the shop as drawn: every list picture its own at a glance, and the
// screens with the list dragged to the locked places and the panel up (kept as
// pictures when ZEMBO_ECONOMY_SHOTS names a prefix).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/premium_shop.h"
#include "economy/skill_room.h"
#include "economy_room_fixture.h"
#include "support/shot_test.h"
#include "ui/ui_listbox_horz.h"

namespace zembo {
namespace {

class EconomyShot : public test::ShotTest<test::EconomyRoomTest> {
protected:
    EconomyShot() : ShotTest("ZEMBO_ECONOMY_SHOTS") {}

    // A 12 x 12 grid of the picture's colours, drawn alone at 200 x 200.
    std::vector<Colour> signature(const std::string& sprite) {
        canvas_->reset_view();
        canvas_->set_target(nullptr);
        canvas_->clear(colour::black, 1);
        canvas_->sprite(sprite, 0, 0, 0, 1, 1);
        canvas_->present();
        std::vector<Colour> s;
        for (int i = 1; i <= 12; ++i)
            for (int j = 1; j <= 12; ++j) s.push_back(at(i * 200.0 / 13, j * 200.0 / 13));
        return s;
    }
};

TEST_F(EconomyShot, EveryListPictureIsItsOwn) {
    start(kLobbyRoomName);
    frames(1);
    std::vector<std::string> names;
    for (int k = 1; k <= 7; ++k) {
        names.push_back("spr_skill_card0" + std::to_string(k));
        names.push_back("spr_skill_lock0" + std::to_string(k));
    }
    for (const ShopExchange& x : kShopExchanges) names.push_back(x.picture);
    std::vector<std::vector<Colour>> sigs;
    for (const std::string& n : names) sigs.push_back(signature(n));
    for (std::size_t a = 0; a < names.size(); ++a) {
        for (std::size_t b = a + 1; b < names.size(); ++b) {
            int differ = 0;
            for (std::size_t i = 0; i < sigs[a].size(); ++i) differ += sigs[a][i] != sigs[b][i];
            EXPECT_GT(differ, 20) << names[a] << " and " << names[b] << " look alike";
        }
    }
}

TEST_F(EconomyShot, SkillRoomDraggedToTheLocksWithThePanelUp) {
    ASSERT_TRUE(enter("skill", "SKILL_ROOM"));
    for (int i = 0; i < 3; ++i) drag(1200, 200, 230, 20);
    frames(60);
    tap_at(1240 - 115, 230, 60);
    frames(30);
    const ui_listbox_horz* s = find_list_strip(room());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->itemindex, kSkillRoomEntries - 1);
    shoot("skill-locks");
    // The last place's padlock stands in its cell.
    EXPECT_GT(painted(Box{1240 - 200, 120, 1240 - 30, 300}, at(640, 380)), 40);
}

// The chosen "Ruby Dragon" keeps its blue caption, and a light outline makes it read on
// the room's navy: pixels much brighter than the backdrop stand around the caption.
TEST_F(EconomyShot, ItemRoomsBlueCaptionReadsOnTheNavy) {
    ASSERT_TRUE(enter("item", "ITEM_ROOM"));
    drag(700, 400, 230, 20);
    frames(60);
    const ui_listbox_horz* s = find_list_strip(room());
    ASSERT_NE(s, nullptr);
    // The cell of entry 6, where the list now shows it.
    const double cell_left = s->x + 6 * s->uiItemWidth - s->view_left();
    ASSERT_GT(cell_left, s->x);
    ASSERT_LT(cell_left + s->uiItemWidth, s->x + s->box_width());
    tap_at(cell_left + s->uiItemWidth / 2, s->y + 120, 30);
    ASSERT_EQ(s->itemindex, 6);
    shoot("item-ruby-dragon");
    const double cap_top = s->y + s->box_height() - 30;
    int blue = 0, light = 0;
    for (double x = cell_left + 10; x < cell_left + s->uiItemWidth - 10; x += 1) {
        for (double y = cap_top; y < cap_top + 28; y += 1) {
            const Colour p = at(x, y);
            if (colour_blue(p) > 200 && colour_red(p) < 60 && colour_green(p) < 60) ++blue;
            if (colour_red(p) + colour_green(p) + colour_blue(p) > 600) ++light;
        }
    }
    EXPECT_GT(blue, 40);   // the caption's own colour
    EXPECT_GT(light, 60);  // its outline
}

}  // namespace
}  // namespace zembo
