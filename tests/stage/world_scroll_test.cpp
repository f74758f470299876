/*
 * Checks when the world scrolls under the hero and what the scrolling brings with it: scenery
 * tiles, ground spikes and falling spikes. The first group of tests writes the hero's position,
 * facing, sprite and flags directly, runs frames, then reads the screen's move_bolean and the
 * background layers' speeds. In move_bolean, 0 means the layers move left, 1 that they move right
 * and 2 that they stand. Where the outcome is a random draw, a test calls the screen's alarm
 * handler itself many times instead of waiting for the timer. The last test goes through a whole
 * stage with key input.
 */
#include <gtest/gtest.h>

#include <set>

#include "controller_fixture.h"
#include "world_fixture.h"

namespace zembo::test {
namespace {

class ScrollTest : public WorldTest {};

// Which of the hero's sprites a row gives him.
enum class Pose { dash, dash_mirror, jump, idle, idle_mirror, hurt, hurt_mirror };

// The rows name a pose rather than hold a sprite because the sprites are read from the hero, and
// the table is built before enter() has been called.
const Sprite* pose_sprite(const obj_stickman& h, Pose p) {
    switch (p) {
        case Pose::dash: return h.dash_image;
        case Pose::dash_mirror: return h.dash_mirror;
        case Pose::jump: return h.jump_image;
        case Pose::idle: return h.idle_image;
        case Pose::idle_mirror: return h.idle_mirror;
        case Pose::hurt: return h.hurt_image;
        case Pose::hurt_mirror: return h.hurt_mirror;
    }
    return nullptr;
}

// One situation and its expected outcome. A direction of 1 faces right and 0 faces left; the back
// layer runs 3 slower than the ground layer, so -7 goes with -4 and 7 with 4.
struct ScrollRow {
    const char* what;
    double x;
    double direction;
    Pose pose;
    double attack_image;
    double skill_bolean;
    double move_bolean;  // expected
    double ground;       // expected ground layer speed (run speed 7)
    double back;         // expected back layer speed
};

// All rows share one world, so each row has to set every input, or a value would carry over from
// the row before. The limits are strict: 915 scrolls facing right while 910 does not, and 365
// scrolls facing left while 370 does not.
TEST_F(ScrollTest, DecisionTable) {
    const ScrollRow rows[] = {
        {"running right past 910", 915, 1, Pose::dash, 0, 0, 0, -7, -4},
        {"jumping right past 910", 915, 1, Pose::jump, 0, 0, 0, -7, -4},
        {"idle right past 910", 915, 1, Pose::idle, 0, 0, 2, 0, 0},
        {"hurt right past 910", 915, 1, Pose::hurt, 0, 0, 2, 0, 0},
        {"striking right past 910", 915, 1, Pose::dash, 1, 0, 2, 0, 0},
        {"winding up right past 910", 915, 1, Pose::dash, 0, 1, 2, 0, 0},
        {"the left idle sprite does not count facing right", 915, 1, Pose::idle_mirror, 0, 0, 0, -7, -4},
        {"exactly at 910", 910, 1, Pose::dash, 0, 0, 2, 0, 0},
        {"inside the band", 640, 1, Pose::dash, 0, 0, 2, 0, 0},
        {"past 910 facing left", 915, 0, Pose::dash_mirror, 0, 0, 2, 0, 0},
        {"running left past 370", 365, 0, Pose::dash_mirror, 0, 0, 1, 7, 4},
        {"idle left past 370", 365, 0, Pose::idle_mirror, 0, 0, 2, 0, 0},
        {"hurt left past 370", 365, 0, Pose::hurt_mirror, 0, 0, 2, 0, 0},
        {"winding up left past 370", 365, 0, Pose::dash_mirror, 0, 1, 2, 0, 0},
        {"exactly at 370", 370, 0, Pose::dash_mirror, 0, 0, 2, 0, 0},
        {"past 370 facing right", 365, 1, Pose::dash, 0, 0, 2, 0, 0},
    };
    enter(3);  // item 0 at level 3: run speed 7
    for (const ScrollRow& r : rows) {
        SCOPED_TRACE(r.what);
        hero().x = r.x;
        hero().stickman_direction = r.direction;
        hero().sprite_index = pose_sprite(hero(), r.pose);
        hero().attack_image = r.attack_image;
        hero().skill_bolean = r.skill_bolean;
        frames(1);
        EXPECT_EQ(screen().move_bolean, r.move_bolean);
        EXPECT_EQ(ground_speed(), r.ground);
        EXPECT_EQ(back_speed(), r.back);
    }
}

// At level 0 the run speed is 5, so the ground layer moves at -5 and the back layer at -5 + 3 =
// -2.
TEST_F(ScrollTest, RunSpeedComesFromTheMoveControls) {
    enter(0);
    EXPECT_EQ(screen().left, -5);
    EXPECT_EQ(screen().right, 5);
    push_right();
    frames(1);
    EXPECT_EQ(ground_speed(), -5);
    EXPECT_EQ(back_speed(), -2);
}

TEST_F(ScrollTest, NoHeroNoScroll) {
    enter(3, -1);
    frames(2);
    EXPECT_EQ(screen().move_bolean, 2);
    EXPECT_EQ(ground_speed(), 0);
}

// The scroll has to be running before the failure is set, so that there are speeds to keep. The
// idle sprite would give 2, 0 and 0 in the decision table; the unchanged 0, -7 and -4 show that
// the decision is no longer taken.
TEST_F(ScrollTest, AfterAFailureTheLayersKeepTheirSpeeds) {
    enter(3);
    push_right();
    frames(1);
    global.game_failed = 1;
    hero().sprite_index = hero().idle_image;  // would stop the scroll in a live run
    frames(3);
    EXPECT_EQ(screen().move_bolean, 0);
    EXPECT_EQ(ground_speed(), -7);
    EXPECT_EQ(back_speed(), -4);
}

TEST_F(ScrollTest, AfterAClearTheWorldStillScrolls) {
    enter(3);
    global.game_clear = 1;
    push_right();
    frames(1);
    EXPECT_EQ(ground_speed(), -7);
    // spike0 is 1 while the right edge timer is free and 0 while it is armed; an alarm that is not
    // running reads -1.
    EXPECT_EQ(screen().spike0, 1) << "no timer is armed after a clear";
    EXPECT_EQ(screen().get_alarm(obj_screen::kRightEdgeAlarm), -1);
}

// Ten full steps, 10 x -7 = -70 and 10 x -4 = -40: the frame that starts the scroll already moves
// the layers.
TEST_F(ScrollTest, LayersMoveByTheirSpeeds) {
    enter(3);
    push_right();
    frames(10);
    EXPECT_DOUBLE_EQ(room().backgrounds[kGroundLayer].x, -70);
    EXPECT_DOUBLE_EQ(room().backgrounds[kBackLayer].x, -40);
}

// --- scenery and its spawning

TEST_F(ScrollTest, RightEdgeTimerSendsATileFromTheRight) {
    enter(3);
    push_right();
    frames(1);
    // The delay varies from 120 to 180 frames, so the test counts from the value it reads. With
    // 150, for example, 149 frames bring nothing and the next one brings the tile.
    const int armed = screen().get_alarm(obj_screen::kRightEdgeAlarm);
    EXPECT_GE(armed, 120);
    EXPECT_LE(armed, 180);
    EXPECT_EQ(screen().spike0, 0);
    EXPECT_EQ(screen().get_alarm(obj_screen::kLeftEdgeAlarm), -1);
    frames(armed - 1);
    EXPECT_EQ(room().count<scenery_tile>(), 0);
    frames(1);
    ASSERT_EQ(room().count<scenery_tile>(), 1);
    const scenery_tile* t = room().first<scenery_tile>();
    // Created at (1350, 583) and moved by one frame of scroll since.
    EXPECT_EQ(t->y, 583);
    EXPECT_NEAR(t->x, 1350, 7);
    // Freed as it fired, and armed again in the same frame while the push goes on.
    EXPECT_EQ(screen().spike0, 0);
    EXPECT_GE(screen().get_alarm(obj_screen::kRightEdgeAlarm), 120);
}

TEST_F(ScrollTest, LeftEdgeTimerOnlyWhileScrollingRight) {
    enter(3);
    hero().x = 365;
    hero().stickman_direction = 0;
    hero().sprite_index = hero().dash_mirror;
    frames(1);
    EXPECT_EQ(screen().spike1, 0);
    EXPECT_EQ(screen().get_alarm(obj_screen::kRightEdgeAlarm), -1);
    // Cuts the wait short: an alarm set to 1 fires in the next frame.
    screen().set_alarm(obj_screen::kLeftEdgeAlarm, 1);
    frames(1);
    ASSERT_EQ(room().count<scenery_tile>(), 1);
    EXPECT_NEAR(room().first<scenery_tile>()->x, -300, 7);
}

TEST_F(ScrollTest, GroundSpikesComeOnlyAfterStageTen) {
    struct Row {
        double stage;
        bool spikes;
    };
    for (const Row row : {Row{10, false}, Row{11, true}}) {
        SCOPED_TRACE(row.stage);
        enter(3, -1);
        global.stage_number = row.stage;
        constexpr int kArrivals = 210;
        // No frame runs between the calls, so the tiles and spikes stay where they were created
        // and none is removed. That is why the count of tiles and the spikes' positions can be
        // checked exactly.
        for (int i = 0; i < kArrivals; ++i) screen().alarm(obj_screen::kRightEdgeAlarm);
        EXPECT_EQ(room().count<scenery_tile>(), kArrivals) << "every arrival brings a tile";
        const int spikes = room().count<ground_spike>();
        if (!row.spikes) {
            EXPECT_EQ(spikes, 0);
            continue;
        }
        // 5 chances in 21: about 50 of 210.
        EXPECT_GT(spikes, 25);
        EXPECT_LT(spikes, 80);
        EXPECT_GT(room().count<obj_spike01>(), 0);
        EXPECT_GT(room().count<obj_spike02>(), 0);
        room().each<ground_spike>([](const ground_spike& s) {
            EXPECT_EQ(s.x, 1296);
            EXPECT_EQ(s.y, 550);
        });
    }
}

TEST_F(ScrollTest, EveryTileKindComes) {
    enter(3, -1);
    std::set<std::string> kinds;
    for (int i = 0; i < 200; ++i) screen().alarm(obj_screen::kLeftEdgeAlarm);
    // The walk over scenery_tile takes in the kinds derived from it, and the set drops repeats, so
    // its size is the number of different kinds that came.
    room().each<scenery_tile>([&](const scenery_tile& t) { kinds.insert(t.kind_name()); });
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(kTileKinds));
}

// An ordinary tile follows screen().left at every level tried, while obj_tile04 has its own
// expected value: at level 0 left is -5 and it stands still, at level 3 left is -7 and it moves
// along.
TEST_F(ScrollTest, TileFourMovesOnlyAtRunSpeedSeven) {
    struct Row {
        double item0;
        double tile04_speed;
    };
    for (const Row row : {Row{0, 0}, Row{3, -7}, Row{4, -7}, Row{5, 0}}) {
        SCOPED_TRACE(row.item0);
        enter(row.item0);
        auto* t1 = room().create<obj_tile01>(700, 583);
        auto* t4 = room().create<obj_tile04>(900, 583);
        push_right();
        frames(2);
        EXPECT_EQ(t1->hspeed, screen().left);
        EXPECT_EQ(t4->hspeed, row.tile04_speed);
    }
}

TEST_F(ScrollTest, TilesEndAtABarrierOrFarFromTheGround) {
    enter(3, -1);
    // Ids are kept instead of pointers, because two of these tiles are gone after the frame and a
    // pointer to them could not be used.
    const int near_barrier = room().create<obj_tile02>(-440, 583)->id();
    const int far_up = room().create<obj_tile03>(600, -300)->id();
    const int kept = room().create<obj_tile05>(600, 583)->id();
    frames(1);
    EXPECT_FALSE(lives(near_barrier));
    EXPECT_FALSE(lives(far_up));
    EXPECT_TRUE(lives(kept));
}

// --- falling spikes

TEST_F(ScrollTest, FallingSpikeTimerFromStageTwentyOne) {
    enter(3);
    global.stage_number = 20;
    frames(5);
    EXPECT_EQ(screen().spike2, 1);
    EXPECT_EQ(screen().get_alarm(obj_screen::kFallingSpikeAlarm), -1);
    // The stage changes within the same world, which shows that the number is looked at while
    // frames run and not just on entry.
    global.stage_number = 21;
    frames(1);
    EXPECT_EQ(screen().spike2, 0);
    // The full 400 is still there, so the frame that arms the timer does not count it down.
    EXPECT_EQ(screen().get_alarm(obj_screen::kFallingSpikeAlarm), 400);
}

TEST_F(ScrollTest, FallingSpikeDrawDropsOneOnTheHeroOneTimeInThree) {
    enter(3, 500);
    global.stage_number = 25;
    constexpr int kDraws = 300;
    for (int i = 0; i < kDraws; ++i) screen().alarm(obj_screen::kFallingSpikeAlarm);
    const int n = room().count<obj_spike03>();
    // One in three of 300 draws is 100 on average, with a standard deviation of about 8. The
    // spikes are still at y 0 because no frame has let them fall.
    EXPECT_GT(n, 70);
    EXPECT_LT(n, 130);
    room().each<obj_spike03>([](const obj_spike03& s) {
        EXPECT_EQ(s.x, 500);
        EXPECT_EQ(s.y, 0);
    });
}

TEST_F(ScrollTest, WithoutTheHeroASuccessfulDrawRemovesTheScreen) {
    enter(3);
    push_right();
    frames(1);
    global.stage_number = 25;
    // The failure comes before the hero goes, so the next frame leaves the layers at their speeds;
    // in a live run, a world without a hero stands still.
    global.game_failed = 1;
    hero().destroy();
    frames(1);
    int draws = 0;
    // The screen's existence is tested before each call, since a successful draw takes it away.
    // The cap of 100 ends the loop if that never happens; at one chance in three, missing every
    // time is practically impossible.
    while (room().exists<obj_screen>() && draws < 100) {
        screen().alarm(obj_screen::kFallingSpikeAlarm);
        ++draws;
    }
    EXPECT_FALSE(room().exists<obj_screen>());
    EXPECT_EQ(room().count<obj_spike03>(), 0);
    frames(2);
    EXPECT_EQ(ground_speed(), -7) << "the layers go on at their last speeds";
}

}  // namespace
}  // namespace zembo::test

// --- in the stage itself, with the hero's own frame script and the keys

namespace zembo::test {
namespace {

class StageScrollTest : public StageTest {
protected:
    // Dereferences the first screen found, so the stage must have been started and its screen must
    // still exist.
    obj_screen& screen() { return *room().first<obj_screen>(); }
    double ground_speed() { return room().backgrounds[kGroundLayer].hspeed; }
};

TEST_F(StageScrollTest, RunningAgainstTheRightEdgeScrollsJumpingKeepsItIdleStopsIt) {
    start();
    hold_spawns();
    sturdy_hero();
    frames(2);
    hero().x = 915;
    hero().stickman_direction = 1;
    hero().sprite_index = hero().idle_image;
    frames(2);
    EXPECT_EQ(screen().move_bolean, 2) << "standing idle past the line";

    rt().input().key_down(Key::D);
    frames(3);
    EXPECT_EQ(hero().x, 915) << "held at the clamp";
    EXPECT_EQ(screen().move_bolean, 0);
    EXPECT_EQ(ground_speed(), screen().left);
    EXPECT_EQ(room().backgrounds[kBackLayer].hspeed, screen().left + 3);

    hero().vspeed = -28;  // a jump, as the jump control makes it
    hero().gravity = 1;
    hero().jump_bolean = 0;
    frames(5);
    EXPECT_EQ(hero().sprite_index, hero().jump_image);
    EXPECT_EQ(screen().move_bolean, 0) << "still scrolling in the air";

    // The key goes up while he is in the air, so that he lands idle instead of running on.
    rt().input().key_up(Key::D);
    // At -28 with gravity 1 he climbs for about 28 frames and falls for about as many, so 120
    // frames leave ample room. The loop stops at the first idle frame, and the assertion after it
    // tells a landing from a timeout.
    for (int i = 0; i < 120 && hero().sprite_index != hero().idle_image; ++i) frames(1);
    ASSERT_EQ(hero().sprite_index, hero().idle_image) << "landed";
    frames(2);
    EXPECT_EQ(screen().move_bolean, 2);
    EXPECT_EQ(ground_speed(), 0);
}

}  // namespace
}  // namespace zembo::test
