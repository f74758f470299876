// The pet in battle: its record at creation, the first shot after five seconds and the
// interval after it, the shot's damage and penetration, following, jumping and hopping,
// and what a failure or a clear does to it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "hero/vs_dungeon_boss.h"
#include "world/obj_dungeon_boss_parent.h"
#include "hero/obj_pet01.h"
#include "skill_fixture.h"
#include "stage/controller_fixture.h"

using namespace zembo;
using namespace zembo::hero_test;

namespace {

// The pet's figures go into global before it is made, because its record is filled at creation.
// Tests of penetration and touch rules fly a bullet of their own and are over in 60 frames, well
// before the pet's first shot at 300.
class Pet : public SkillRoomTest {
protected:
    // The default 15 against the hero's attack of 30 gives the damage of 4.5 seen in the tests,
    // that is 15 percent. The huge health keeps the hero alive through long runs, 400 frames in
    // one test.
    obj_pet01* with_pet(double damage = 15, double speed = 50, double penetration = 0) {
        global.pet_attack_damage = damage;
        global.pet_attack_speed = speed;
        global.pet_penetration = penetration;
        obj_stickman* h = enter_skills();
        h->player_health = 1e9;
        return room().create<obj_pet01>(room().width / 2.0, room().height / 2.0);
    }
    // A shot of the test's own, flying right along y 300 from x 300.
    bullet_pet* shot(double penetration) {
        // Filled by hand, so the result does not hang on the pet's timer or facing. At 15 pixels a
        // frame it covers 900 in 60 frames and would reach x 1200, past the monsters placed at 500
        // to 900.
        auto* b = room().create<bullet_pet>(300, 300);
        b->sprite_index = sprite_find(kBossBulletMirrorSprite);
        b->hspeed = 15;
        b->bullet_damage = 4.5;
        b->bullet_penetration = penetration;
        return b;
    }
    // Moves a monster up onto the shot's line. Nothing pulls it down again: after 60 frames an
    // untouched one still has vspeed 0 and a struck one still -5.
    test_monster* in_the_air(double x) {
        test_monster* m = monster_at(x);
        m->y = 300;
        return m;
    }
};

TEST_F(Pet, ItsRecordComesFromTheSave) {
    global.stickman_attack_damage = 30;
    global.item00 = 10;
    // The totals are worked out with item00 at 10 before the pet is made, yet it still gets 15
    // percent of the bare 30.
    TOTAL_ITEM();
    obj_pet01* p = with_pet(15, 120, 4);
    EXPECT_EQ(p->bullet_damage, 4.5);  // the fraction is kept
    EXPECT_EQ(p->bullet_delay, 120);
    EXPECT_EQ(p->bullet_penetration, 4);
    EXPECT_EQ(p->jump_limited, 3);
    EXPECT_EQ(p->gravity, 1);
    EXPECT_EQ(p->attack_bolean, 0);
    EXPECT_EQ(p->sprite_width_center, p->sprite_width() / 2);
    EXPECT_EQ(p->get_alarm(obj_pet01::kShotAlarm), 300);  // five seconds at 60
    // Combo and artifact bonuses never reach the pet.
    room().first<obj_stickman>()->player_damage = 500;
    EXPECT_EQ(p->bullet_damage, 4.5);
}

TEST_F(Pet, TheFirstShotAfterFiveSecondsThenEveryInterval) {
    obj_pet01* p = with_pet(15, 50);
    frames(299);
    EXPECT_EQ(room().count<bullet_pet>(), 0);
    frames(1);
    bullet_pet* b = room().first<bullet_pet>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->bullet_damage, 4.5);
    EXPECT_EQ(b->hspeed, 15);  // the hero faces right
    EXPECT_EQ(p->get_alarm(obj_pet01::kShotAlarm), 50);
    EXPECT_TRUE(room().exists<obj_explo2>());
    // The alarm was set back to 50 in the very frame of the shot, so the interval is exactly 50
    // frames: 49 bring it to 1, and the next one fires and restarts it.
    frames(49);
    EXPECT_EQ(p->attack_bolean, 0);
    EXPECT_EQ(p->get_alarm(obj_pet01::kShotAlarm), 1);
    frames(1);
    EXPECT_EQ(p->get_alarm(obj_pet01::kShotAlarm), 50);  // the second shot went
}

TEST_F(Pet, AShotFacingLeftStartsLeftOfItsMiddle) {
    global.pet_image[0] = 14;  // a ground look, facing left
    global.pet_image[1] = 15;  // and right
    obj_pet01* p = with_pet();
    obj_stickman* h = room().first<obj_stickman>();
    h->stickman_direction = 0;
    p->set_alarm(obj_pet01::kShotAlarm, 1);
    frames(1);
    EXPECT_EQ(p->sprite_index, p->idle_image);
    bullet_pet* b = room().first<bullet_pet>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->hspeed, -15);
    EXPECT_EQ(b->sprite_index, p->bullet_image);
    // The shot is placed before the pet's own move of that frame, so its start is measured from
    // xprevious; x may already have changed.
    EXPECT_NEAR(b->xstart, p->xprevious + p->sprite_width_center - 30, 1e-9);
}

TEST_F(Pet, AnIntervalOfZeroOrLessStillComesBackEveryFrame) {
    for (double speed : {0.0, -40.0}) {
        // A new room for each speed, or the bullets of the first pass would be counted in the
        // second.
        fresh();
        obj_pet01* p = with_pet(15, speed);
        p->set_alarm(obj_pet01::kShotAlarm, 1);
        frames(1);
        ASSERT_EQ(room().count<bullet_pet>(), 1) << speed;
        // Both 0 and -40 are raised to an interval of 1, which is what brings the second shot one
        // frame later.
        EXPECT_EQ(p->get_alarm(obj_pet01::kShotAlarm), 1) << speed;
        frames(1);
        EXPECT_EQ(room().count<bullet_pet>(), 2) << speed;
    }
}

TEST_F(Pet, AShotPassesThroughItsPenetrationAndEndsAtTheNext) {
    for (double penetration : {0.0, 2.0}) {
        fresh();
        with_pet();
        test_monster* ms[4] = {in_the_air(500), in_the_air(600), in_the_air(700), in_the_air(800)};
        shot(penetration);
        frames(60);
        EXPECT_FALSE(room().exists<bullet_pet>());
        // Penetration is the number of monsters passed, and the next one struck ends the shot: 0
        // hits the one at 500, while 2 hits 500, 600 and 700 and leaves 800 at full health.
        const int hit = static_cast<int>(penetration) + 1;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(ms[i]->enemy_health, i < hit ? 1000 - 4.5 : 1000) << penetration << " monster " << i;
            EXPECT_EQ(ms[i]->vspeed, i < hit ? -5 : 0);
        }
    }
}

TEST_F(Pet, MonstersThatAreNotStandingReadyAreHitButNotCounted) {
    with_pet();
    test_monster* flier = in_the_air(500);
    // Once the monster has spent its own skill_damage, it loses health but the shot finds it not
    // ready: no push of -5, and nothing taken from the penetration.
    flier->clears_skill_damage = true;  // as fliers and stage bosses do
    test_monster* knocked = in_the_air(600);
    // Zero here has the same effect. With penetration 0, the shot could not get to 700 if either
    // of the first two counted.
    knocked->attack_bolean = 0;
    test_monster* ready = in_the_air(700);
    test_monster* behind = in_the_air(800);
    shot(0);
    frames(60);
    EXPECT_FALSE(room().exists<bullet_pet>());
    EXPECT_EQ(flier->enemy_health, 1000 - 4.5);
    EXPECT_EQ(flier->vspeed, 0);
    EXPECT_EQ(knocked->enemy_health, 1000 - 4.5);
    EXPECT_EQ(knocked->vspeed, 0);
    EXPECT_EQ(ready->enemy_health, 1000 - 4.5);
    EXPECT_EQ(ready->vspeed, -5);
    EXPECT_EQ(behind->enemy_health, 1000);
}

TEST_F(Pet, ABossTakesTheShotInItsOwnHandlerAndIsNeverCounted) {
    with_pet();
    auto* boss = room().create<test_dungeon_boss>(500, 220);
    // Stands behind the boss as the proof: with penetration 0 the shot gets to x 900, after 40
    // frames, only if the boss used up nothing.
    test_monster* after = in_the_air(900);
    shot(0);
    frames(60);
    EXPECT_EQ(boss->enemy_health, 10000 - 4.5);
    EXPECT_EQ(boss->skill_damage, 0);
    EXPECT_EQ(after->enemy_health, 1000 - 4.5);  // it went on through the boss
    EXPECT_FALSE(room().exists<bullet_pet>());
}

TEST_F(Pet, TheShotLeavesAfterImagesEveryFiveFrames) {
    with_pet();
    shot(0);
    frames(1);
    EXPECT_EQ(room().count<bullet_dungeon_boss_after01>(), 1);
    // Images are left in frames 1 and 6. Both can be counted because this kind lasts 20 frames.
    frames(5);
    EXPECT_EQ(room().count<bullet_dungeon_boss_after01>(), 2);
    EXPECT_TRUE(room().first<bullet_dungeon_boss_after01>()->sprite_is(kBossBulletMirrorSprite));
}

TEST_F(Pet, ItFollowsTheHeroFromBeyondAHundredTwentyPixels) {
    obj_pet01* p = with_pet();
    p->x = 100;
    frames(30);
    EXPECT_NEAR(p->x, 100 + 3 * 30, 1e-9);
    obj_stickman* h = room().first<obj_stickman>();
    p->x = h->x + 60;  // within reach: it stays
    frames(10);
    EXPECT_NEAR(p->x, h->x + 60, 1e-9);
}

TEST_F(Pet, ItHopsOnTheGround) {
    obj_pet01* p = with_pet();
    // Long enough to fall from the middle of the room and land. By then jump_bolean is 1 and
    // gravity has gone from 1 to 0.5; the jump tests wait the same 120 frames first.
    frames(120);
    EXPECT_EQ(p->jump_bolean, 1);
    EXPECT_EQ(p->gravity, 0.5);
    EXPECT_LE(p->bbox().bottom, kGroundTop + 8);
    EXPECT_GE(p->bbox().bottom, kGroundTop - 40);  // small hops, up to 36 pixels
}

TEST_F(Pet, ItJumpsWithTheFingerUpToItsLimit) {
    obj_pet01* p = with_pet();
    frames(120);
    hold(0, 640, 200);  // above the dock bar
    frames(1);
    EXPECT_EQ(p->jump_timing, 0);
    EXPECT_EQ(p->jump_bolean, 0);
    EXPECT_EQ(p->vspeed, -22);  // -23, then this frame's gravity
    // The jump timer runs 15 frames. At a gravity of 1 the first jump alone would have slowed from
    // -22 to -7 by now, so -22 again means a new jump.
    frames(15);
    EXPECT_EQ(p->jump_number, 1);
    EXPECT_EQ(p->vspeed, -22);  // the second jump of the chain
    frames(15);
    EXPECT_EQ(p->jump_number, 2);
    EXPECT_GT(p->vspeed, -22);  // no third one
    lift(0);
}

TEST_F(Pet, NoJumpDuringAWindUpNorFromTheDockBar) {
    obj_pet01* p = with_pet();
    frames(120);
    room().first<obj_stickman>()->skill_bolean = 1;
    hold(0, 640, 200);
    frames(1);
    // The timer still at 1 means the touch was not used: a running wind-up blocks the jump.
    EXPECT_EQ(p->jump_timing, 1);
    lift(0);
    room().first<obj_stickman>()->skill_bolean = 0;
    frames(1);
    // The dock bar: no jump, but the timer is set.
    hold(0, 100, 650);
    frames(1);
    EXPECT_EQ(p->jump_timing, 1);
    EXPECT_EQ(p->get_alarm(obj_pet01::kJumpAlarm), 15);
    lift(0);
    frames(15);
    // An alarm at rest reads -1: it has run out and, with the finger lifted, was not set again.
    EXPECT_EQ(p->get_alarm(obj_pet01::kJumpAlarm), -1);
}

TEST_F(Pet, AFailureTakesItAwayAClearStopsItsShots) {
    obj_pet01* p = with_pet();
    global.game_clear = 1;
    frames(400);
    ASSERT_TRUE(room().exists<obj_pet01>());
    EXPECT_EQ(room().count<bullet_pet>(), 0);
    EXPECT_EQ(p->attack_bolean, 1);  // due, but never fired
    global.game_failed = 1;
    frames(1);
    EXPECT_FALSE(room().exists<obj_pet01>());
}

TEST(PetLooks, BySpriteNumber) {
    struct Case {
        double number;
        const char* name;
    };
    // The placeholder (18) and numbers outside the table fall back to the pet's own picture;
    // the looks after the placeholder start at 19.
    const Case cases[] = {
        {14, "spr_ground_enemy_01"}, {15, "spr_ground_enemy_01_mirror"}, {19, "spr_ground_enemy_03"},
        {28, "spr_ground_enemy_07_mirror"}, {18, "spr_pet01_mirror"}, {29, "spr_pet01_mirror"},
        {-1, "spr_pet01_mirror"},    {2.5, "spr_pet01_mirror"},
    };
    for (const Case& c : cases) {
        // The flag picks just the fallback picture: 14 gives the unmirrored look although true is
        // passed, while 18, 29, -1 and the fraction 2.5 give the pet's mirrored one.
        const Sprite* s = pet_look_sprite(c.number, true);
        ASSERT_NE(s, nullptr) << c.number;
        EXPECT_EQ(s->name, c.name) << c.number;
    }
    EXPECT_EQ(pet_look_sprite(99, false)->name, "spr_pet01");
}

// ---------------------------------------------------------------- in the stage run

class PetInStage : public zembo::test::StageTest {};

TEST_F(PetInStage, TheControllerBringsItOnlyWhenOwned) {
    global.pet_attack_damage = 0;
    // An attack of 0 stands for a pet not owned. The stage is built from the globals as they are
    // at start(), hence the second start after the change.
    start();
    EXPECT_FALSE(room().exists<obj_pet01>());
    global.pet_attack_damage = 12;
    global.pet_attack_speed = 100;
    start();
    ASSERT_TRUE(room().exists<obj_pet01>());
    EXPECT_EQ(room().first<obj_pet01>()->x, 640);
}

}  // namespace
