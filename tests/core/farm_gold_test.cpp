#include "core/farm_gold.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/global.h"
#include "core/global_farm_object.h"
#include "core/neighbours.h"
#include "core_room_fixture.h"
#include "engine/sprite.h"

namespace zembo {
namespace {

using test::CoreRoomTest;
using test::ScopedRoom;

// Stand-ins for the farm's monsters, the stage's floor and the hero's burst.
struct t_farm_monster : Instance {
    ZEMBO_KIND(t_farm_monster, Instance)
};
struct t_farm_air_monster : Instance {
    ZEMBO_KIND(t_farm_air_monster, Instance)
};
struct t_floor : Instance {
    ZEMBO_KIND(t_floor, Instance)
public:
    void create() override {
        set_sprite("spr_test_floor");
        solid = true;
    }
};
struct t_burst : Instance {
    ZEMBO_KIND(t_burst, Instance)
};
// Registered at namespace scope, so the sprite exists before a test creates a t_floor. Its origin
// is 0, 0, so a floor created at y 600 has its top edge at 600.
const SpriteEntry s_floor{Sprite{"spr_test_floor", 1280, 40, 0, 0, 1, {}, {}}};

struct GoldText {
    double x, y, point, vspeed;
};

class FarmGoldTest : public CoreRoomTest {
protected:
    void SetUp() override {
        CoreRoomTest::SetUp();
        CoreNeighbours& n = core_neighbours();
        n.farm_monsters[0] = &t_farm_monster::kind_info();
        // Flying kinds follow the seven ground kinds, so flying kind 4 sits at 7 + 3 = 10.
        n.farm_monsters[10] = &t_farm_air_monster::kind_info();  // flying kind 4
        n.block_floor = &t_floor::kind_info();
        n.particle_attack_motion = kind_ref<t_burst>();
        // Records the floating text's arguments, so tests can count the texts and read the
        // credited amount.
        n.gold_get_text = [this](Room&, double x, double y, double point, double vspeed) {
            texts.push_back({x, y, point, vspeed});
        };
        // The record's default is one captured ground monster of kind 1. Without this reset it
        // would add a gold to ticks in tests that set other kinds.
        global.farm_monster01 = 0;
    }

    // A touch pressed and released at one point within one frame.
    void tap(double x, double y) {
        // Press and release are both queued before the frame runs, so the coin has to react to a
        // touch that is already over by the end of that frame.
        rt().input().press(0, x, y);
        rt().input().release(0, x, y);
        frames(1);
    }

    std::vector<GoldText> texts;
    // Members are built before SetUp and the test body, so both rooms exist when a test calls
    // start with their names.
    ScopedRoom farm_{[] {
        RoomDef d;
        d.name = "FARM_ROOM";
        return d;
    }()};
    ScopedRoom other_{[] {
        RoomDef d;
        d.name = "CORE_OTHER_ROOM";
        return d;
    }()};
};

// --- The tick's gold

TEST_F(FarmGoldTest, OutsideTheFarmTheGoldGoesIntoTheStoreWithTheBonusOnTheWholeStore) {
    struct Case {
        double pro_point, store_after;
    };
    start("CORE_OTHER_ROOM");
    // Three ground and one flying monster add 4 to the 100 in store. At 0.1 the bonus is
    // round(10.4) = 10, giving 114; at 0.3 it is round(31.2) = 31, giving 135. A bonus on the new
    // 4 alone would give 105 in the last case.
    for (const Case& c : {Case{0.1, 114}, Case{0, 104}, Case{0.3, 135}}) {
        SCOPED_TRACE(c.pro_point);
        global.farm_monster01 = 3;
        global.farm_monster_air04 = 1;
        global.pro_point = c.pro_point;
        global.farm_gold_temp = 100;
        scr_farm_monster_gold();
        EXPECT_EQ(global.farm_gold_temp, c.store_after);  // 100 + 4, then round(104 x bonus)
        EXPECT_EQ(global.ground_farm_monster_gold01, 0);
        EXPECT_EQ(global.air_farm_monster_gold04, 0);
        EXPECT_EQ(room().count<obj_farm_gold>(), 0);
    }
}

TEST_F(FarmGoldTest, InTheFarmAKindsGoldWaitsUntilItsMonsterIsInTheBand) {
    start("FARM_ROOM");
    global.farm_monster01 = 1;
    global.pro_point = 0.3;
    auto* m = room().create<t_farm_monster>(1020, 400);
    // The waiting gold is kept without the bonus. Rounding 1 x 0.3 at each tick would lose it,
    // whereas the drop below rounds 4 x 0.3 = 1.2 once and pays 1 extra.
    for (int tick = 0; tick < 3; ++tick) scr_farm_monster_gold();
    EXPECT_EQ(global.ground_farm_monster_gold01, 3);
    EXPECT_EQ(room().count<obj_farm_gold>(), 0);
    EXPECT_EQ(global.farm_gold_temp, 0);

    m->x = 500;
    scr_farm_monster_gold();
    ASSERT_EQ(room().count<obj_farm_gold>(), 1);
    const obj_farm_gold* coin = room().first<obj_farm_gold>();
    EXPECT_EQ(coin->point, 4 + 1);  // four ticks' gold, plus round(4 x 0.3)
    EXPECT_EQ(coin->x, 500);
    // The coin starts 30 above the monster's y of 400.
    EXPECT_EQ(coin->y, 370);
    EXPECT_EQ(global.ground_farm_monster_gold01, 0);
}

TEST_F(FarmGoldTest, TheBandIsOpenAtBothEnds) {
    start("FARM_ROOM");
    global.farm_monster01 = 1;
    auto* m = room().create<t_farm_monster>(0, 400);
    // Exactly 50 and exactly 1000 are both outside. The gold of these two ticks stays waiting, so
    // the tick at 50.5 has something to drop and still makes a single coin.
    for (double x : {50.0, 1000.0}) {
        m->x = x;
        scr_farm_monster_gold();
    }
    EXPECT_EQ(room().count<obj_farm_gold>(), 0);
    m->x = 50.5;
    scr_farm_monster_gold();
    EXPECT_EQ(room().count<obj_farm_gold>(), 1);
}

TEST_F(FarmGoldTest, EachKindDropsOverItsOwnMonster) {
    start("FARM_ROOM");
    global.farm_monster01 = 2;
    global.farm_monster_air04 = 5;
    room().create<t_farm_monster>(100, 500);
    room().create<t_farm_air_monster>(900, 200);
    scr_farm_monster_gold();
    std::vector<std::pair<double, double>> coins;
    room().each<obj_farm_gold>([&](obj_farm_gold& c) { coins.push_back({c.x, c.point}); });
    ASSERT_EQ(coins.size(), 2u);
    // The ground kind's coin comes first. The points carry no bonus here, as pro_point is left
    // alone.
    EXPECT_EQ(coins[0], (std::pair<double, double>{100, 2}));
    EXPECT_EQ(coins[1], (std::pair<double, double>{900, 5}));
}

TEST_F(FarmGoldTest, AKindWithoutItsMonsterKeepsItsGold) {
    start("FARM_ROOM");
    global.farm_monster02 = 2;  // no farm monster kind handed over for ground kind 2
    scr_farm_monster_gold();
    EXPECT_EQ(global.ground_farm_monster_gold02, 2);
    EXPECT_EQ(room().count<obj_farm_gold>(), 0);
}

// --- The coin

TEST_F(FarmGoldTest, ACoinJumpsUpUnderGravity) {
    start("FARM_ROOM");
    // The jump speed differs between coins, so the range is checked over twenty of them. Negative
    // vspeed is upwards.
    for (int i = 0; i < 20; ++i) {
        auto* c = room().create<obj_farm_gold>(300, 300);
        EXPECT_GE(c->vspeed, -10);
        EXPECT_LE(c->vspeed, -5);
        EXPECT_EQ(c->vspeed, static_cast<int>(c->vspeed));
        EXPECT_EQ(c->hspeed, 0);
        EXPECT_EQ(c->gravity, 0.5);
        EXPECT_EQ(c->image_xscale, 0.15);
        c->destroy();
    }
}

TEST_F(FarmGoldTest, ATapCreditsTheCoinAtOnceInMidAir) {
    start("FARM_ROOM");
    auto* c = room().create<obj_farm_gold>(300, 300);
    c->point = 25;
    frames(3);
    ASSERT_TRUE(c->alive());
    // The coin has moved for three frames, so the tap aims at where it is now and not at where it
    // was created. The position is copied because the tap destroys the coin.
    const double cx = c->x, cy = c->y;
    tap(cx, cy);
    EXPECT_EQ(room().count<obj_farm_gold>(), 0);
    EXPECT_EQ(global.farm_gold_temp, 25);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].point, 25);
    EXPECT_EQ(texts[0].vspeed, -2);
    EXPECT_EQ(room().count<t_burst>(), 1);
    EXPECT_EQ(audio.played(), std::vector<std::string>{"sound_gold"});
}

TEST_F(FarmGoldTest, EffectsAndSoundFollowTheSettings) {
    start("FARM_ROOM");
    global.screen_effect_bolean = 0;
    global.sound_bolean = 0;
    auto* c = room().create<obj_farm_gold>(300, 300);
    c->point = 3;
    tap(c->x, c->y);
    EXPECT_EQ(global.farm_gold_temp, 3);
    EXPECT_EQ(room().count<t_burst>(), 0);
    EXPECT_TRUE(audio.played().empty());
    // The text is shown whatever the two settings say; they silence just the burst and the sound.
    EXPECT_EQ(texts.size(), 1u);
}

TEST_F(FarmGoldTest, AnUntappedCoinBouncesLandsAndFadesIntoTheStoreOverTwentyFrames) {
    start("FARM_ROOM");
    room().create<t_floor>(0, 600);
    auto* c = room().create<obj_farm_gold>(300, 560);
    c->point = 9;
    int bounces = 0;
    double last_bounce = c->bounce;
    const int landed = frames_until(
        [&] {
            // The predicate also counts: a changed bounce value since the last look means the coin
            // has touched the floor again.
            if (c->bounce != last_bounce) {
                ++bounces;
                last_bounce = c->bounce;
            }
            return c->landing == 1;
        },
        2000);
    ASSERT_GT(landed, 0);
    EXPECT_GE(bounces, 3);  // from -10 up by 1 to 3 a touch
    EXPECT_EQ(c->bounce, 1);
    EXPECT_EQ(c->gravity, 0);
    // Resting on the floor's top, and staying there while it fades.
    EXPECT_NEAR(c->bbox().bottom, 600, 10);
    const double rest_y = c->y;
    EXPECT_EQ(global.farm_gold_temp, 0);
    // The landing frame already took one fade step of 0.05. Eighteen more make 19, leaving 1 -
    // 0.95 = 0.05, and the twentieth step ends the coin and credits it.
    frames(18);
    ASSERT_TRUE(c->alive());
    EXPECT_EQ(c->y, rest_y);
    EXPECT_NEAR(c->image_alpha, 0.05, 1e-9);
    frames(1);
    EXPECT_EQ(room().count<obj_farm_gold>(), 0);
    EXPECT_EQ(global.farm_gold_temp, 9);
    EXPECT_EQ(texts.size(), 1u);
}

TEST_F(FarmGoldTest, ACoinIsNotCappedByTheStoreSize) {
    start("FARM_ROOM");
    global.total_productivity = 1;
    global.capa_point = 100;
    // The store already holds 100 with capa_point at 100, and the tap still adds the full 40.
    global.farm_gold_temp = 100;
    auto* c = room().create<obj_farm_gold>(300, 300);
    c->point = 40;
    tap(c->x, c->y);
    EXPECT_EQ(global.farm_gold_temp, 140);
}

}  // namespace
}  // namespace zembo
