/*
 * Follows a drop from creation to rest, drift, homing or removal by stepping frames and reading
 * its fields. Two of them act as state: bounce climbs from a negative jump speed to 0 and becomes
 * 1 at rest, and game_over goes from 0 to 1 when homing is scheduled and to 2 when the drop flies.
 * Creation reads the globals and the way the hero faces, so tests set these before they make a
 * drop. Most tests keep the hero far to the right so that he does not collect what is being
 * watched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "stage/main_ui_control.h"
#include "world/pickups.h"
#include "world_fixture.h"

namespace zembo::test {
namespace {

class DropTest : public WorldTest {
protected:
    // The hero stands well right of where the drops are thrown, out of their reach.
    Room& enter(double item0 = 0, double hero_x = 1150, const char* room = kWorldRoom) {
        // The qualified name reaches the base fixture; a plain enter() would call this function
        // again. The parameter hides the room() accessor inside this body.
        return WorldTest::enter(item0, hero_x, room);
    }
    // A drop made away from the hero, so he does not collect it.
    template <typename T>
    T* drop(double x = 200, double y = 450) {
        return room().create<T>(x, y);
    }
    int count_played(const std::string& name) {
        const auto p = fixture().audio.played();
        return static_cast<int>(std::count(p.begin(), p.end(), name));
    }
    // Frames until `done` holds, at most `limit`; the frames spent.
    template <typename F>
    int frames_until(F done, int limit = 600) {
        // The condition is tested before the first frame, so 0 means it held already, and a result
        // equal to the limit can mean it did not hold in time. It runs once per frame, which lets
        // a caller record values inside it.
        int n = 0;
        while (!done() && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }
};

// --- worth

TEST_F(DropTest, CoinWorth) {
    struct Row {
        double stage, bonus, worth;
    };
    // Below stage 10 a coin is worth twice the stage, so 9 gives 18 but 10 gives 10. The base
    // stops at 150 and the bonus comes on top of that: 200 with 0.5 gives 225. The result is
    // rounded, as 18 * 1.05 = 18.9 becomes 19.
    const Row rows[] = {
        {1, 0, 2},   {9, 0, 18},    {10, 0, 10},   {74, 0, 74},      {150, 0, 150},
        {200, 0, 150}, {30, 0.2, 36}, {9, 0.05, 19}, {200, 0.5, 225},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "stage " << r.stage << " bonus " << r.bonus);
        EXPECT_EQ(coin_worth(r.stage, r.bonus), r.worth);
    }
    enter();
    global.stage_number = 30;
    global.item04_option = 0.2;
    EXPECT_EQ(drop<obj_gold>()->point, 36);
    EXPECT_EQ(drop<obj_wave_gold>()->point, 36);
    // The bonus of 0.2 is still set here, yet the boss coin's 24 is plainly twice the stage
    // number.
    global.stage_number = 12;
    EXPECT_EQ(drop<obj_boss_gold>()->point, 24) << "the boss then adds ten times that: 264";
    EXPECT_EQ(drop<obj_egg>()->point, 1);
    EXPECT_EQ(drop<obj_catnip>()->point, 1);
}

TEST_F(DropTest, ItemFourTableSetsTheCoinBonusAndAutoLoot) {
    struct Row {
        double level, option, auto_loot, stage30_coin;
    };
    // Halves go to the even neighbour: 31.5 becomes 32, 34.5 becomes 34 and 37.5 becomes 38. Auto
    // loot starts at level 10, and level 40 shows that nothing grows after 15.
    const Row rows[] = {
        {0, 0, 0, 30},     {1, 0.05, 0, 32},  {2, 0.05, 0, 32},  {3, 0.1, 0, 33},   {4, 0.1, 0, 33},
        {5, 0.15, 0, 34},  {6, 0.15, 0, 34},  {7, 0.2, 0, 36},   {8, 0.25, 0, 38},  {9, 0.3, 0, 39},
        {10, 0.3, 1, 39},  {14, 0.3, 1, 39},  {15, 0.5, 1, 45},  {40, 0.5, 1, 45},
    };
    enter();
    global.stage_number = 30;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        const Item4Row got = item4_row(r.level);
        EXPECT_DOUBLE_EQ(got.item04_option, r.option);
        EXPECT_EQ(got.auto_loot, r.auto_loot);
        // The row is just a returned value; a coin sees the bonus through the global, so it is
        // copied there before the drop is made.
        global.item04_option = got.item04_option;
        EXPECT_EQ(drop<obj_gold>()->point, r.stage30_coin);
    }
}

TEST_F(DropTest, HealthPotionShareByItemOne) {
    // Indexed by level: 0.1 at level 0, then 0.05 more at levels 1, 3, 5 and 7, and flat at 0.3
    // from there.
    const double share[] = {0.1, 0.15, 0.15, 0.2, 0.2, 0.25, 0.25, 0.3, 0.3, 0.3, 0.3};
    enter();
    for (int level = 0; level <= 10; ++level) {
        SCOPED_TRACE(level);
        global.item_total[1] = level;
        EXPECT_DOUBLE_EQ(drop<obj_health_potion>()->point, share[level]);
    }
}

// --- creation

TEST_F(DropTest, WithoutAHeroADropRemovesItselfAtOnce) {
    // A hero_x of -1 enters the room without a hero.
    enter(0, -1);
    // No frame has run yet, so the removal must happen during creation itself.
    EXPECT_FALSE(drop<obj_gold>()->alive());
    EXPECT_FALSE(drop<obj_health_potion>()->alive());
    EXPECT_EQ(room().count<bouncing_drop>(), 0);
}

struct LaunchRow {
    const char* what;
    DropKind kind;
    bool hero_right;
    double dx;                 // moved this far from where it was made
    // Compared as whole sets, so a value that is missing fails the row just as a stray one does.
    std::set<double> hspeeds;  // every value seen, and no other
    std::set<double> vspeeds;
};

// Lets the tests loop over kinds although each is a class of its own. Callers use the result
// without a check, so a new kind needs a case here.
bouncing_drop* make(Room& r, DropKind k, double x, double y) {
    switch (k) {
        case DropKind::gold: return r.create<obj_gold>(x, y);
        case DropKind::boss_gold: return r.create<obj_boss_gold>(x, y);
        case DropKind::egg: return r.create<obj_egg>(x, y);
        case DropKind::catnip: return r.create<obj_catnip>(x, y);
        case DropKind::wave_gold: return r.create<obj_wave_gold>(x, y);
        case DropKind::wave_egg: return r.create<obj_wave_egg>(x, y);
        case DropKind::health_potion: return r.create<obj_health_potion>(x, y);
        case DropKind::mana_potion: return r.create<obj_mana_potion>(x, y);
    }
    return nullptr;
}

TEST_F(DropTest, LaunchTable) {
    // Stage coins and catnip go the way the hero faces and wave coins go the opposite way, each
    // starting 20 pixels along its path. Eggs and potions start unshifted. With the hero facing
    // left, eggs and potions draw from the two coin heights instead of their full range.
    const std::set<double> right{5, 7}, left{-5, -7}, high{-9, -12};
    const LaunchRow rows[] = {
        {"coin, hero right", DropKind::gold, true, 20, right, high},
        {"coin, hero left", DropKind::gold, false, -20, left, high},
        {"boss coin, hero right", DropKind::boss_gold, true, 20, right, high},
        {"catnip, hero left", DropKind::catnip, false, -20, left, high},
        {"wave coin, hero right", DropKind::wave_gold, true, -20, left, high},
        {"wave coin, hero left", DropKind::wave_gold, false, 20, right, high},
        {"egg, hero right", DropKind::egg, true, 0, right, {-15, -14, -13, -12, -11, -10, -9}},
        {"egg, hero left", DropKind::egg, false, 0, left, high},
        {"wave egg, hero right", DropKind::wave_egg, true, 0, right, {-15, -14, -13, -12, -11, -10, -9}},
        {"potion, hero right", DropKind::health_potion, true, 0, right, {-12, -11, -10, -9}},
        {"potion, hero left", DropKind::mana_potion, false, 0, left, high},
    };
    enter();
    for (const LaunchRow& r : rows) {
        SCOPED_TRACE(r.what);
        hero().stickman_direction = r.hero_right ? 1 : 0;
        std::set<double> hs, vs;
        // The throw is random. If the seven egg heights are about equally likely, 120 throws make
        // it very improbable that one is missed.
        for (int i = 0; i < 120; ++i) {
            bouncing_drop* d = make(room(), r.kind, 300, 400);
            EXPECT_EQ(d->x, 300 + r.dx);
            EXPECT_EQ(d->y, 400);
            hs.insert(d->hspeed);
            vs.insert(d->vspeed);
            EXPECT_EQ(d->gravity, 0.5);
            EXPECT_EQ(d->gravity_direction, 270);
            // The starting value is the speed of the first jump, so potions begin one step lower
            // than the others.
            EXPECT_EQ(d->bounce, d->potion() ? -10 : -12);
            d->destroy();
        }
        EXPECT_EQ(hs, r.hspeeds);
        EXPECT_EQ(vs, r.vspeeds);
    }
}

TEST_F(DropTest, FrictionAndSize) {
    enter();
    EXPECT_EQ(drop<obj_egg>()->friction, 0.08);
    EXPECT_EQ(drop<obj_wave_egg>()->image_xscale, 0.5);
    EXPECT_EQ(drop<obj_gold>()->friction, 0.1);
    EXPECT_EQ(drop<obj_mana_potion>()->friction, 0.1);
    EXPECT_EQ(drop<obj_gold>()->image_xscale, 1);
}

TEST_F(DropTest, CreationSounds) {
    enter();
    drop<obj_gold>();
    drop<obj_catnip>();
    drop<obj_wave_gold>();
    drop<obj_egg>();
    // Four drops but three sounds: the egg does not play this one.
    EXPECT_EQ(count_played("sound_gold_create"), 3);
    // A potion sounds only while fewer than five of its kind lie about, itself counted.
    for (int i = 0; i < 6; ++i) drop<obj_health_potion>();
    // The first four potions sound; the fifth already counts five with itself and stays silent, as
    // does the sixth.
    EXPECT_EQ(count_played("sound_create_potion"), 4);
    drop<obj_mana_potion>();
    // The limit counts each kind by itself, so six health potions do not silence a mana potion.
    EXPECT_EQ(count_played("sound_create_potion"), 5);
    global.sound_bolean = 0;
    drop<obj_gold>();
    EXPECT_EQ(count_played("sound_gold_create"), 3);
}

// --- bounce and rest

TEST_F(DropTest, EachFloorTouchJumpsTwoLessUntilRest) {
    enter();
    auto* coin = drop<obj_gold>();
    std::vector<double> ups;
    for (int i = 0; i < 8; ++i) {  // the last two touches change nothing
        // 99 is a marker: if it is still there after the touch, floor_touch() left the speed
        // alone.
        coin->vspeed = 99;
        coin->floor_touch();
        if (coin->vspeed != 99) ups.push_back(coin->vspeed);
    }
    // Each touch uses bounce as the upward speed and then raises it by 2, so starting at -12 gives
    // six jumps before it reaches 0.
    EXPECT_EQ(ups, (std::vector<double>{-12, -10, -8, -6, -4, -2}));
    EXPECT_EQ(coin->bounce, 0);
    EXPECT_EQ(coin->vspeed, 99);

    auto* potion = drop<obj_health_potion>();
    ups.clear();
    // Ends because each touch brings bounce nearer to 0; from -10 that makes five jumps.
    while (potion->bounce < 0) {
        potion->floor_touch();
        ups.push_back(potion->vspeed);
    }
    EXPECT_EQ(ups, (std::vector<double>{-10, -8, -6, -4, -2}));
}

TEST_F(DropTest, ADroppedCoinBouncesThenRestsOnTheGround) {
    enter();
    auto* coin = drop<obj_gold>(200, 450);
    double first_up = 0;
    const int n = frames_until([&] {
        // bounce turns -10 in the frame of the first touch. It keeps that value through the whole
        // jump, so without the test for 0 a later, slower speed would overwrite the one wanted.
        if (first_up == 0 && coin->bounce == -10) first_up = coin->vspeed;
        return coin->bounce == 1;
    });
    EXPECT_LT(n, 300);
    EXPECT_EQ(first_up, -12);
    EXPECT_EQ(coin->gravity, 0);
    EXPECT_EQ(coin->vspeed, 0);
    frames(30);
    EXPECT_EQ(coin->bounce, 1);
    EXPECT_GE(coin->bbox().bottom, kGroundTop);
    EXPECT_LE(coin->bbox().bottom, kGroundTop + 14) << "lies on the ground, not sunk into it";
    // A second stretch of frames shows that a resting coin does not creep downwards.
    const double rest_y = coin->y;
    frames(30);
    EXPECT_EQ(coin->y, rest_y);
}

TEST_F(DropTest, LeavingTheRoomMeansRestingAtOnce) {
    enter();
    hero().stickman_direction = 1;
    // The throw to the right also shifts the coin by 20, so it starts at 1310.
    auto* coin = drop<obj_gold>(1290, 450);  // thrown rightward, out of the room
    frames(1);
    // Leaving the room takes two frames: the first drops the remaining jumps by setting bounce to
    // 0, the second sets the coin down and marks it resting.
    EXPECT_EQ(coin->bounce, 0);
    frames(1);
    EXPECT_EQ(coin->bounce, 1);
    EXPECT_NEAR(coin->bbox().bottom, kGroundTop, 1) << "set straight down onto the ground below it";
}

// A drop off the room's side with no ground under it stops at the ground's level, or at
// the room's bottom, and the search for ground ends.
TEST_F(DropTest, OffTheSideWithoutGroundItStillComesToRestInTheRoom) {
    struct Row {
        double y;
        double rest_bottom;
    };
    // From 450 the coin stops at the ground's level. 690 is already below that level, so the
    // room's bottom at 720 holds it, and from 900 it is brought back up to 720.
    for (const Row row : {Row{450, kGroundTop}, Row{690, 720}, Row{900, 720}}) {
        SCOPED_TRACE(row.y);
        enter(0, 640, kNarrowGroundRoom);
        hero().stickman_direction = 1;
        auto* coin = drop<obj_gold>(1300, row.y);
        const int id = coin->id();
        frames(2);
        // Asserted, not just expected, because the lines after it read through the pointer.
        ASSERT_TRUE(lives(id));
        EXPECT_EQ(coin->bounce, 1);
        EXPECT_DOUBLE_EQ(coin->bbox().bottom, row.rest_bottom);
        EXPECT_EQ(coin->vspeed, 0);
    }
}

TEST_F(DropTest, TheBossCoinStopsWhereItIs) {
    enter();
    auto* coin = drop<obj_boss_gold>(200, 300);
    // Setting 0 by hand skips the jumps. An ordinary coin would now be set down on the ground, but
    // this one rests in mid-air, more than 100 pixels above it.
    coin->bounce = 0;
    frames(1);
    EXPECT_EQ(coin->bounce, 1);
    EXPECT_LT(coin->bbox().bottom, kGroundTop - 100);
}

// --- drift and removal

TEST_F(DropTest, DriftFollowsTheGroundAfterTheDelay) {
    struct Row {
        DropKind kind;
        int delay;
    };
    // Coins wait 120 frames, eggs and potions 60. Stopping one frame short and then adding one
    // pins the exact frame in which the drift begins.
    for (const Row row : {Row{DropKind::gold, 120}, Row{DropKind::egg, 60}, Row{DropKind::mana_potion, 60}}) {
        SCOPED_TRACE(row.delay);
        enter(3);
        bouncing_drop* d = make(room(), row.kind, 200, 450);
        push_right();  // the ground runs left at 7
        frames(row.delay - 1);
        EXPECT_EQ(d->move_bolean, 0);
        EXPECT_NE(d->hspeed, -7);
        frames(1);
        EXPECT_EQ(d->move_bolean, 1);
        EXPECT_NEAR(d->hspeed, -7, 0.11) << "the ground's speed, less the friction of the frame";
        // The idle sprite is what tells the ground that the hero stands still, and the drop then
        // follows the ground's zero speed.
        hero().sprite_index = hero().idle_image;  // the scroll stops
        frames(2);
        EXPECT_NEAR(d->hspeed, 0, 1e-9);
    }
}

TEST_F(DropTest, FarFromTheGroundADropIsRemoved) {
    enter();
    // 680 lies between the two limits, so the same height keeps a coin and removes an egg. From
    // -400 the distance is about 980, too far for a coin as well.
    const int coin_kept = drop<obj_gold>(200, -100)->id();  // about 680 px above the ground
    const int egg_gone = drop<obj_egg>(200, -100)->id();    // eggs go beyond 600
    const int coin_gone = drop<obj_gold>(200, -400)->id();  // coins beyond 800
    frames(1);
    EXPECT_TRUE(lives(coin_kept));
    EXPECT_FALSE(lives(egg_gone));
    EXPECT_FALSE(lives(coin_gone));
}

TEST_F(DropTest, AFailedRunRemovesEveryDropButNotTheReviewEgg) {
    enter();
    for (int k = 0; k < kDropKinds; ++k) make(room(), static_cast<DropKind>(k), 200, 450);
    const int review = room().create<obj_review_egg>(300, 300)->id();
    frames(1);
    // The frame before the failure shows that the drops would otherwise stay. The count equals
    // kDropKinds with the review egg present, so that egg is not a bouncing_drop.
    EXPECT_EQ(room().count<bouncing_drop>(), kDropKinds);
    global.game_failed = 1;
    frames(1);
    EXPECT_EQ(room().count<bouncing_drop>(), 0);
    EXPECT_TRUE(lives(review));
}

// --- homing

TEST_F(DropTest, AfterAClearCoinsEggsAndCatnipFlyToTheHeroThreeSecondsLater) {
    enter();
    std::vector<bouncing_drop*> drops;
    for (int k = 0; k < kDropKinds; ++k) drops.push_back(make(room(), static_cast<DropKind>(k), 200, 450));
    frames(200);  // all resting
    global.game_clear = 1;
    // This frame schedules the flight and sets game_over to 1; the 90 frames of waiting follow it.
    frames(1);
    for (bouncing_drop* d : drops) {
        SCOPED_TRACE(d->kind_name());
        EXPECT_EQ(d->game_over, d->potion() ? 0 : 1);
    }
    frames(89);  // three seconds at 30 frames a second, counted from the scheduling frame
    for (bouncing_drop* d : drops) EXPECT_EQ(d->game_over, d->potion() ? 0 : 1) << d->kind_name();
    frames(1);
    for (bouncing_drop* d : drops) EXPECT_EQ(d->game_over, d->potion() ? 0 : 2) << d->kind_name();
    frames(1);
    auto* coin = static_cast<bouncing_drop*>(drops[0]);
    EXPECT_NEAR(coin->speed(), 7, 0.11) << "7 a frame, less the friction of the frame";
    const double gold_before = global.gold, egg_before = global.egg;
    // Collected drops are destroyed during the long run below, so ids and the potion flag are
    // copied out while the pointers are still good.
    std::vector<std::pair<int, bool>> ids;  // id, is a potion
    for (bouncing_drop* d : drops) ids.emplace_back(d->id(), d->potion());
    frames(250);
    for (const auto& [id, potion] : ids) EXPECT_EQ(lives(id), potion);
    EXPECT_GT(global.gold, gold_before);
    // Two eggs, one from the stage kind and one from the wave kind.
    EXPECT_EQ(global.egg, egg_before + 2);
}

TEST_F(DropTest, HomingAimsAtTheKindsTargetPoint) {
    struct Row {
        DropKind kind;
        double dy;
    };
    enter();
    for (const Row row : {Row{DropKind::gold, -50}, Row{DropKind::boss_gold, -100}, Row{DropKind::egg, 0}}) {
        bouncing_drop* d = make(room(), row.kind, 200, 300);
        // Puts the drop straight into resting flight. The boss coin needs the rest to fly at all,
        // and gravity would bend the direction being measured.
        d->bounce = 1;
        d->gravity = 0;
        d->game_over = 2;
        frames(1);
        // The frame has already moved the drop, so the expected angle is taken from its previous
        // position, where it aimed. The target is the hero's y plus dy, so -50 lies above it.
        const double want = point_direction(d->xprevious, d->yprevious, hero().x, hero().y + row.dy);
        EXPECT_NEAR(d->direction(), want, 0.01) << d->kind_name();
        d->destroy();
    }
}

TEST_F(DropTest, TheBossCoinFliesOnlyWhileResting) {
    enter();
    auto* coin = drop<obj_boss_gold>(200, 300);
    coin->game_over = 2;
    coin->hspeed = 0;
    coin->vspeed = 0;
    frames(1);
    EXPECT_NEAR(coin->hspeed, 0, 1e-9) << "still in the air: no homing";
    // The first of the two frames turns 0 into rest, and the second can then start the flight.
    coin->bounce = 0;
    frames(2);
    EXPECT_GT(coin->hspeed, 3);
}

TEST_F(DropTest, AutoLootHomesCoinsAndCatnipButNotEggsOrTheBossCoin) {
    enter();
    global.auto_loot = 1;
    std::vector<bouncing_drop*> drops;
    for (int k = 0; k < kDropKinds; ++k) drops.push_back(make(room(), static_cast<DropKind>(k), 200, 450));
    frames(1);
    // The set holds kind names because the drops are reached through their base class. The rest
    // must stay at 0, as no clear has been flagged.
    const std::set<std::string> homing{"obj_gold", "obj_catnip", "obj_wave_gold"};
    for (bouncing_drop* d : drops)
        EXPECT_EQ(d->game_over, homing.count(d->kind_name()) ? 1 : 0) << d->kind_name();
    frames(90);
    for (bouncing_drop* d : drops)
        EXPECT_EQ(d->game_over, homing.count(d->kind_name()) ? 2 : 0) << d->kind_name();
}

TEST_F(DropTest, WaveDropsHomePastX760InAnyRoomCatnipOnlyInTheWaveRoom) {
    enter();
    // The throw shifts the coin by 20 either way, to 880 or 920, and both are past 760. The room
    // entered is not the wave room, which is why the catnip stays at 0.
    auto* wave_gold = drop<obj_wave_gold>(900, 450);
    auto* wave_egg = drop<obj_wave_egg>(900, 450);
    auto* catnip = drop<obj_catnip>(900, 450);
    auto* gold = drop<obj_gold>(900, 450);
    frames(1);
    EXPECT_EQ(wave_gold->game_over, 1);
    EXPECT_EQ(wave_egg->game_over, 1);
    EXPECT_EQ(catnip->game_over, 0);
    EXPECT_EQ(gold->game_over, 0);
}

TEST_F(DropTest, WaveDropsTurnRightAtTheRoomsEdge) {
    enter();
    hero().stickman_direction = 1;  // the wave coin flies the other way: leftward, into the edge
    auto* wave_gold = drop<obj_wave_gold>(25, 450);
    // Facing left sends the stage coin leftward too. Both coins then start at x 5 and move the
    // same way, so the different outcome comes from the kind.
    hero().stickman_direction = 0;
    auto* gold = drop<obj_gold>(25, 450);
    ASSERT_LT(wave_gold->hspeed, 0);
    frames(2);
    EXPECT_GT(wave_gold->hspeed, 2.5) << "turned rightward at the edge";
    EXPECT_LT(gold->hspeed, 0) << "the stage coin keeps its way";
}

}  // namespace
}  // namespace zembo::test
