/*
 * Drives the hero frame by frame and checks how he moves and looks: running, jumping, landing,
 * one-shot animations, death, room edges, screen shake and the wave room's heal platform. Tests
 * write his speed, position or flags directly, step the room, then read back his sprite and state.
 * Most sprite checks come a frame after the change, because the hero picks his sprite while the
 * room steps. Record values that should apply from his creation are set before enter().
 */
#include <gtest/gtest.h>

#include "core/global.h"
#include "engine/collision.h"
#include "hero/obj_stickman.h"
#include "hero/particle_bursts.h"
#include "hero/stickman_art.h"
#include "hero_fixture.h"
#include "ui/obj_ui_label.h"

using namespace zembo;
using namespace zembo::hero_test;

namespace {

// The wave room's heal platform, as that room will place it: 200 wide, on the ground.
class test_heal_block : public Instance {
    ZEMBO_KIND(test_heal_block, Instance)
public:
    void create() override {
        // A static local is initialised once, so the sprite is registered on the first creation
        // and reused by later ones. Its origin is the top left corner, so a platform placed at x
        // 1000 reaches to 1200.
        static const bool reg = [] {
            sprite_register(Sprite{"spr_hero_test_heal_block", 200, 40, 0, 0, 1, {}, {}});
            return true;
        }();
        (void)reg;
        set_sprite("spr_hero_test_heal_block");
    }
};
const int reg_heal = collides<obj_stickman, test_heal_block>([](obj_stickman& h, test_heal_block&) {
    stickman_touch_heal_block(h);
});

class HeroMotion : public HeroRoomTest {};

TEST_F(HeroMotion, RunningFollowsTheSpeedNotTheFacingThenStands) {
    obj_stickman* h = enter();
    settle();
    // Facing right while moving left: the mirrored run shows that the sign of hspeed decides, not
    // stickman_direction.
    h->stickman_direction = 1;
    h->hspeed = -5;
    frames(1);
    EXPECT_TRUE(h->sprite_is(art::kDashMirror));
    // Friction brings him to a stop and the run ends in the standing sprite of the run.
    frames(10);
    EXPECT_EQ(h->hspeed, 0);
    EXPECT_TRUE(h->sprite_is(art::kIdleMirror));
}

TEST_F(HeroMotion, NoRunningSpriteWhileTheStrikeIsLocked) {
    obj_stickman* h = enter();
    settle();
    // One frame is all this can cover, since the hero's strike gate opens again as the room steps.
    h->attack_bolean = 0;
    h->hspeed = 5;
    frames(1);
    EXPECT_TRUE(h->sprite_is(art::kIdle));
}

TEST_F(HeroMotion, RisingFallingAndLanding) {
    obj_stickman* h = enter();
    settle();
    // With gravity 1 the upward speed of 20 is used up after about twenty frames, which leaves
    // time to see the rising sprite before the fall.
    h->vspeed = -20;
    h->gravity = 1;
    h->image_speed = 0.2;
    frames(1);
    EXPECT_TRUE(h->sprite_is(art::kJump));
    EXPECT_EQ(h->image_speed, 0.4);
    h->image_speed = 0.3;  // set only at the switch
    frames(1);
    EXPECT_EQ(h->image_speed, 0.3);
    while (h->vspeed <= 0) frames(1);
    // The loop ends on the first frame with a downward speed; the falling sprite is checked one
    // frame later.
    frames(1);
    EXPECT_TRUE(h->sprite_is(art::kDown));
    // Gravity going back to 0 marks the landing. The limit of 60 frames keeps a hero who never
    // lands from hanging the test.
    for (int i = 0; i < 60 && h->gravity != 0; ++i) frames(1);
    EXPECT_TRUE(h->sprite_is(art::kIdle));
    EXPECT_EQ(h->image_speed, 0.2);
    EXPECT_EQ(h->vspeed, 0);
    EXPECT_EQ(h->jump_bolean, 1);
    // Put back above the ground, then moved down to touch it in whole pixels.
    EXPECT_LE(h->bbox().bottom, kGroundTop);
    // The box bottom ends above 599 and at most at 600, so the gap to the ground is less than a
    // pixel.
    EXPECT_GT(h->bbox().bottom, kGroundTop - 1);
}

TEST_F(HeroMotion, FacingLeftHeRisesAndFallsMirrored) {
    obj_stickman* h = enter();
    settle();
    h->stickman_direction = 0;
    h->vspeed = -10;
    h->gravity = 1;
    frames(1);
    EXPECT_TRUE(h->sprite_is(art::kJumpMirror));
    while (h->vspeed <= 0) frames(1);
    frames(1);
    EXPECT_TRUE(h->sprite_is(art::kDownMirror));
    for (int i = 0; i < 60 && h->gravity != 0; ++i) frames(1);
    EXPECT_TRUE(h->sprite_is(art::kIdleMirror));
}

// Which way he stands afterwards follows from the animation that ended, not from his facing: the
// last case plays the mirrored dizzy sprite while he faces right and ends in the mirrored stand.
TEST_F(HeroMotion, AOneShotAnimationEndsStanding) {
    const struct {
        const char* sprite;
        double facing;
        double attack_image;
        const char* ends_on;
    } cases[] = {
        {art::kAttack[0], 1, 1, art::kIdle},
        {art::kAttackMirror[2], 0, 1, art::kIdleMirror},
        {art::kHurt, 1, 0, art::kIdle},
        {art::kHurtMirror, 0, 0, art::kIdleMirror},
        {art::kDizy, 1, 0, art::kIdle},
        {art::kDizyMirror, 1, 0, art::kIdleMirror},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        fresh();
        obj_stickman* h = enter();
        settle();
        h->stickman_direction = c.facing;
        h->attack_image = c.attack_image;
        h->show_animation(sprite_find(c.sprite), 0.2);
        // Frames until the last image is reached: with 4 images, 3 / 0.2 = 15. Adding 0.5 before
        // the cast rounds to the nearest whole number, so a quotient just under 15 is not cut to
        // 14.
        const int frames_needed = static_cast<int>((h->image_number() - 1) / 0.2 + 0.5);
        frames(frames_needed);
        EXPECT_TRUE(h->sprite_is(c.sprite)) << "not before its last frame";
        frames(1);
        EXPECT_TRUE(h->sprite_is(c.ends_on));
        EXPECT_EQ(h->attack_image, 0);
        EXPECT_EQ(h->image_speed, 0.1);
    }
}

TEST_F(HeroMotion, DizzyOfHisOwnFacingKeepsItWhileThrownUp) {
    obj_stickman* h = enter();
    settle();
    h->show_animation(h->dizy_image, 0.5);
    // A rise of 28 at gravity 1 lasts about 28 frames, long enough for the dizzy animation to
    // finish while he is still going up.
    h->vspeed = -28;
    h->gravity = 1;
    frames(5);
    EXPECT_TRUE(h->sprite_is(art::kDizy));
    // Then stands, then shows rising on the next frame.
    while (h->sprite_is(art::kDizy)) frames(1);
    EXPECT_TRUE(h->sprite_is(art::kIdle));
    // If he were already falling here, the check for the rising sprite below would mean nothing.
    ASSERT_LT(h->vspeed, 0);
    frames(1);
    EXPECT_TRUE(h->sprite_is(art::kJump));
}

TEST_F(HeroMotion, DizzyOfTheOtherFacingGivesWayToRisingAtOnce) {
    obj_stickman* h = enter();
    settle();
    // Same throw as above, but the dizzy sprite is the mirrored one while he faces right, and it
    // is replaced after a single frame.
    h->show_animation(h->dizy_mirror, 0.2);  // facing right
    h->vspeed = -28;
    h->gravity = 1;
    frames(1);
    EXPECT_TRUE(h->sprite_is(art::kJump));
}

TEST_F(HeroMotion, DeathRemovesEveryMonsterFailsTheRunAndFadesOut) {
    obj_stickman* h = enter();
    settle();
    // Both monsters stand far from the hero at x 640, so their removal comes from his death and
    // not from a contact.
    room().create<test_monster>(200, 500);
    room().create<test_monster>(1100, 500);
    h->player_health = 0;
    frames(1);
    EXPECT_EQ(global.game_failed, 1);
    EXPECT_EQ(room().count<obj_enemy_parent>(), 0);
    EXPECT_TRUE(h->sprite_is(art::kDie));
    EXPECT_EQ(h->image_speed, 0.1);
    EXPECT_EQ(room().count<obj_particle_failed>(), 1);
    // The dying animation plays out, then he is gone.
    frames(45);
    ASSERT_TRUE(hero());
    // From here the hero is looked up again through hero(); h may no longer point to a living
    // instance.
    frames(15);
    EXPECT_FALSE(hero());
}

TEST_F(HeroMotion, AfterAClearHeCannotDie) {
    obj_stickman* h = enter();
    settle();
    global.game_clear = 1;
    room().create<test_monster>(200, 500);
    // Health below zero would end the run, but a cleared stage blocks the whole death: no failure,
    // no dying sprite, and the monster stays.
    h->player_health = -5;
    frames(2);
    EXPECT_EQ(global.game_failed, 0);
    EXPECT_EQ(room().count<obj_enemy_parent>(), 1);
    EXPECT_FALSE(h->sprite_is(art::kDie));
}

TEST_F(HeroMotion, WithEffectsOffDeathMakesNoBurst) {
    global.screen_effect_bolean = 0;
    obj_stickman* h = enter();
    settle();
    h->player_health = 0;
    frames(1);
    // The switch silences the burst only; the run fails all the same.
    EXPECT_EQ(global.game_failed, 1);
    EXPECT_EQ(room().count<obj_particle_failed>(), 0);
}

struct ClampCase {
    const char* room;
    double x, facing;
    bool held;  // the clamp holds him there
};

// The cases bracket the limits: between 909 and 911 on the right and 369 and 371 on the left for
// the stage, 899 to 901 and about 49 for the wave room. A limit works only towards the side he
// faces, so at 911 facing left he walks away freely.
TEST_F(HeroMotion, EdgeClampsByRoom) {
    const ClampCase cases[] = {
        {"STAGE", 911, 1, true},      {"STAGE", 909, 1, false},    {"STAGE", 369, 0, true},
        {"STAGE", 371, 0, false},     {"STAGE", 911, 0, false},    {"DUNGEON02", 911, 1, true},
        {"DUNGEON", 369, 0, true},    {"WAVE_ROOM", 901, 1, true}, {"WAVE_ROOM", 911, 1, true},
        {"WAVE_ROOM", 899, 1, false}, {"WAVE_ROOM", 49, 0, true},  {"WAVE_ROOM", 369, 0, false},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " x " + std::to_string(c.x));
        fresh();
        obj_stickman* h = enter(c.room);
        settle();
        h->x = c.x;
        h->stickman_direction = c.facing;
        // The key matches the facing, so he pushes towards the edge under test.
        input().key_down(c.facing == 1 ? Key::D : Key::A);
        frames(1);
        if (c.held) {
            EXPECT_DOUBLE_EQ(h->x, c.x);
            // A held hero keeps running on the spot: x does not change but the running sprite
            // shows.
            EXPECT_TRUE(h->sprite_is(c.facing == 1 ? art::kDash : art::kDashMirror));
        } else {
            EXPECT_NE(h->x, c.x);
        }
    }
}

TEST_F(HeroMotion, PushingAtTheStageClampShowsRunningThenStandsOnRelease) {
    obj_stickman* h = enter("STAGE");
    settle();
    h->x = 911;
    input().key_down(Key::D);
    frames(5);
    EXPECT_DOUBLE_EQ(h->x, 911);
    EXPECT_TRUE(h->sprite_is(art::kDash));
    input().key_up(Key::D);
    frames(1);
    EXPECT_TRUE(h->sprite_is(art::kIdle));
}

TEST_F(HeroMotion, DungeonBossPhaseLetsHimToTheWallsThatPushBack) {
    // This hook is shared state that the fixture does not restore, so the test clears it at its
    // end. The checks are EXPECTs, which do not leave the function early, so that line is reached.
    hero_neighbours().dungeon_phase = [](const Room&) { return 7.0; };
    obj_stickman* h = enter("DUNGEON");
    settle();
    // Already beyond the usual right limit near 910, and he can still go further.
    h->x = 1000;
    input().key_down(Key::D);
    frames(1);
    EXPECT_GT(h->x, 1000);
    // Near the right wall the push back wins over the key.
    h->x = 1250;  // the box's right edge at 1274
    frames(1);
    EXPECT_LT(h->x, 1250);
    // The key is let go first, so the move to the right at the left wall can only come from the
    // push.
    input().key_up(Key::D);
    h->x = 30;  // the box's left edge at 6
    frames(1);
    EXPECT_GT(h->x, 30);
    hero_neighbours().dungeon_phase = nullptr;
}

TEST_F(HeroMotion, ShakeOfAStrikeLastsNineFrames) {
    obj_stickman* h = enter();
    settle();
    // Starting the shake turns on view 1 and the room's views; its end turns both off and sets the
    // angle counter back to 10.
    h->start_shake();
    EXPECT_TRUE(room().views_enabled);
    EXPECT_TRUE(room().views[1].visible);
    frames(8);
    EXPECT_EQ(h->screen_effect, 1);
    EXPECT_NE(room().views[1].angle, 0);
    EXPECT_LE(std::abs(room().views[1].angle), 1.6);
    frames(1);
    EXPECT_EQ(h->screen_effect, 0);
    EXPECT_EQ(h->angle, 10);
    EXPECT_EQ(room().views[1].angle, 0);
    EXPECT_FALSE(room().views[1].visible);
    EXPECT_FALSE(room().views_enabled);
}

TEST_F(HeroMotion, WithEffectsOffNothingTiltsNorCountsDown) {
    global.screen_effect_bolean = 0;
    obj_stickman* h = enter();
    settle();
    h->start_shake();
    // More than twice the length of a normal shake, yet screen_effect is still 1: with effects off
    // the countdown does not run either.
    frames(20);
    EXPECT_EQ(h->screen_effect, 1);
    EXPECT_EQ(h->angle, 10);
    EXPECT_EQ(room().views[1].angle, 0);
}

TEST_F(HeroMotion, WindUpMakesABurstEveryFiveFramesAndShakesUntilTheRelease) {
    global.screen_effect_bolean = 0;  // the wind-up burst comes whatever the switch says
    obj_stickman* h = enter();
    settle();
    global.screen_effect_bolean = 1;
    h->skill_bolean = 1;
    h->particle = 1;
    frames(1);
    EXPECT_EQ(room().count<obj_stickman_skill_motion>(), 1);
    // Bursts come on frames 1, 6 and 11, which makes three after eleven frames.
    frames(10);
    EXPECT_EQ(room().count<obj_stickman_skill_motion>(), 3);
    EXPECT_EQ(h->screen_effect, 1);  // the shake goes on past its nine frames
    // The release: the shake stops on the first frame after it.
    h->skill_bolean = 0;
    h->particle = 0;
    frames(1);
    EXPECT_EQ(h->screen_effect, 0);
}

TEST_F(HeroMotion, HealPlatformCostsTheComboAndHealsOnceASecond) {
    global.stickman_health_total = 200;
    obj_stickman* h = enter("WAVE_ROOM", [](RoomDef& d) { d.place<test_heal_block>(1000, 560); });
    settle();
    global.combo = 25;
    // A value unlike the base damage, so that the reset on landing can be seen.
    h->player_damage = 99;
    h->player_health = 150;
    h->x = 1100;
    h->y = 400;
    h->gravity = 1;
    frames(40);  // falls onto the platform
    EXPECT_EQ(h->contact_heal_block, 1);
    EXPECT_EQ(h->gravity, 0);
    EXPECT_EQ(global.combo, 0);
    EXPECT_EQ(h->player_damage, h->player_total_damage);
    EXPECT_EQ(h->ui_combo->uiTextValue, "0 COMBO");
    // Read after the landing, so healing during the fall frames is not counted.
    const double before = h->player_health;
    frames(61);
    EXPECT_EQ(h->player_health, before + 6);  // 3 % of 200
    frames(60);
    EXPECT_EQ(h->player_health, before + 12);
}

TEST_F(HeroMotion, HealTickAtFullHealthStillShowsItsLabel) {
    obj_stickman* h = enter("WAVE_ROOM");
    settle();
    // The flag is set by hand and no platform is placed; the healing depends on the flag alone.
    h->contact_heal_block = 1;
    frames(62);
    // The tick of 3 (3 % of 100) is shown, but health stays at the full 100.
    EXPECT_EQ(h->player_health, 100);
    bool shown = false;
    room().each<obj_ui_label>([&](obj_ui_label& l) { shown = shown || l.uiTextValue == "+3"; });
    EXPECT_TRUE(shown);
}

TEST_F(HeroMotion, WalkingLeftOffTheHealPlatformHeFalls) {
    obj_stickman* h = enter("WAVE_ROOM");
    settle();
    h->contact_heal_block = 1;
    h->stickman_direction = 0;
    h->y = 300;  // as on the platform, above the ground
    h->x = 800;
    // The flag holds him up at y 300 with nothing below him. Facing left, he loses that hold
    // somewhere between x 800 and 789, and gravity comes back.
    frames(1);
    EXPECT_EQ(h->gravity, 0);
    h->x = 789;
    frames(1);
    EXPECT_EQ(h->gravity, 1);
}

}  // namespace
