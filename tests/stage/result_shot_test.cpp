// The stage's fliers, bombs, bosses and result panel drawn on the software canvas, as
// a shot of the window would show them: every sprite paints, the boss phase shows its
// monsters over the dimmed world, and the panel covers the middle of the screen.
// Set ZEMBO_STAGE_SHOT=/path/prefix to keep the pictures (prefix-boss.png, ...).
#include <gtest/gtest.h>

#include <string>

#include "controller_fixture.h"
#include "ui/ui_button.h"
#include "stage/air_monsters.h"
#include "stage/bosses.h"
#include "stage/obj_screen.h"
#include "stage/result_panel.h"
#include "support/shot_test.h"

namespace zembo::test {
namespace {

class StageShot : public ShotTest<StageTest> {
protected:
    StageShot() : ShotTest("ZEMBO_STAGE_SHOT") {}
};

TEST_F(StageShot, EveryFlierBombAndBossSpritePaints) {
    RoomDef d;
    d.name = "TEST_STAGE_GALLERY";
    d.background_colour = make_colour_rgb(40, 44, 60);
    register_room(d);
    start("TEST_STAGE_GALLERY");
    struct Item {
        std::string sprite;
        double frame;
    };
    std::vector<Item> items;
    for (const BossKindRow& b : kBossKinds) {
        items.push_back({b.sprite, 0});
        items.push_back({std::string(b.sprite) + "_hit_mirror", 1});
    }
    for (const AirKindRow& a : kAirKinds) {
        items.push_back({a.sprite, 0});
        items.push_back({std::string(a.sprite) + "_hit", 0});
    }
    items.push_back({"spr_air_bomb", 0});
    items.push_back({"spr_air_bomb", 1});
    std::vector<shot_sprite*> shown;
    double x = 10, y = 10, row_h = 0;
    for (const Item& it : items) {
        auto* s = room().create<shot_sprite>(0, 0);
        s->set_sprite(it.sprite);
        ASSERT_NE(s->sprite_index, nullptr) << it.sprite;
        s->image_index = it.frame;
        if (x + s->sprite_width() > 1270) {
            x = 10;
            y += row_h + 10;
            row_h = 0;
        }
        s->x = x + s->sprite_index->xorigin;
        s->y = y + s->sprite_index->yorigin;
        x += s->sprite_width() + 10;
        row_h = std::max(row_h, static_cast<double>(s->sprite_height()));
        shown.push_back(s);
    }
    shoot("gallery");
    for (shot_sprite* s : shown) EXPECT_GE(painted(s->bbox(), make_colour_rgb(40, 44, 60)), 15) << s->sprite_index->name;
}

TEST_F(StageShot, BossPhaseShowsTheBossFliersAndBombsOverTheDimmedWorld) {
    global.stage_number = 61;
    start();
    hold_spawns();
    sturdy_hero();
    frames(30);
    control().phase_number = 5;
    control().monster_number_temp = control().clear_monster;
    frames(1);
    stage_boss* boss = room().first<stage_boss>();
    ASSERT_NE(boss, nullptr);
    boss->x = 820;
    boss->y = kGroundTop - boss->sprite_height();
    boss->attack_bolean = 0;
    boss->hspeed = -1;
    for (int k = 1; k <= 3; ++k) {
        control().monster_number += 1;
        stage_kinds().ground[static_cast<std::size_t>(k - 1)].create(room(), 150.0 + k * 140, 455);
    }
    auto* flier = static_cast<air_monster*>(stage_kinds().air[4].create(room(), 420, 90));
    control().air_monster_number += 1;
    auto* bomb = room().create<obj_air_bomb>(560, 150);
    hero().player_health = 1e15;  // stage 61's touches cost up to the whole (test-sized) maximum
    frames(20);
    EXPECT_EQ(room().backgrounds[kBackLayer].blend, 4210752u);
    ASSERT_EQ(room().count<stage_boss>(), 1);
    ASSERT_EQ(room().count<air_monster>(), 1);
    (void)flier;
    boss->image_speed = 0;
    frames(1);
    shoot("boss");
    // The boss is drawn in the colours of its art, not the dimmed ground behind it.
    const Box bb = boss->bbox();
    EXPECT_GE(painted(Box{bb.left + 20, bb.top + 30, bb.right - 20, bb.bottom - 20}, at(bb.left - 40, bb.top + 30)), 20);
    EXPECT_EQ(room().count<obj_air_bomb>(), 1);
    (void)bomb;
}

TEST_F(StageShot, ResultPanelCoversTheMiddleWithItsTitleAndButtons) {
    for (const bool cleared : {true, false}) {
        global.stage_number = 4;
        start();
        hold_spawns();
        sturdy_hero();
        control().result_money = 1234;
        control().result_egg = 2;
        control().result_monster_kill = 31;
        control().result_monster_get = 1;
        frames(10);
        if (cleared) {
            global.game_clear = 1;
        } else {
            hero().player_health = 0;
        }
        frames(60);
        shoot(cleared ? "clear" : "failure");
        // The panel's dark board stands where the world was.
        const Colour board = at(300, 300);
        EXPECT_LT(board & 0xFF, 90u);
        EXPECT_GT(painted(Box{320, 140, 960, 220}, board), 20);  // the title's letters
        for (const ResultButtonRow& row : kResultButtons) {
            Instance* b = nullptr;
            room().each<ui_button>([&](ui_button& u) {
                if (u.uiControlName == row.name) b = &u;
            });
            ASSERT_NE(b, nullptr);
            const Box box = b->bbox();
            const Colour mid = at((box.left + box.right) / 2, box.top + 8);
            EXPECT_GT(mid & 0xFF, 180u) << row.name;  // the orange picture: strong red
        }
    }
}

}  // namespace
}  // namespace zembo::test
