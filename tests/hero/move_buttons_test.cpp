/*
 * Drives the hero's run pads, jump control and layout switch through simulated touches and keys,
 * and checks his speed, facing and jumps frame by frame. A test enters a room, settles it, puts a
 * finger or key down, then runs whole frames and reads the hero back. Boots level and layout go
 * into global before enter, because the controls get their speed, jump limit and place from them.
 * Jumps are counted by the sounds played, which is not the same as the number of pushes.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/global.h"
#include "hero/move_buttons.h"
#include "hero/obj_stickman.h"
#include "hero_fixture.h"
#include "ui/ui_bubbles.h"

using namespace zembo;
using namespace zembo::hero_test;

namespace {

// Smaller y is higher up: 200 is well clear of the pads near 630 and of the touch at 700 that
// counts as the dock bar.
constexpr double kAir = 200;  // a point of the screen above the dock bar

class MoveButtons : public HeroRoomTest {
protected:
    // Works from the bounding box of the one T in the room, so the control must already exist. The
    // pair goes straight to hold.
    template <typename T>
    std::pair<double, double> centre() {
        const Box b = only<T>()->bbox();
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
};

TEST_F(MoveButtons, RunSpeedAndJumpsByTheBootsLevel) {
    // Speed climbs from 5 to a cap of 10 at level 9, while the third jump comes at level 10, so
    // levels 9 and 10 differ in jumps alone.
    const struct {
        double level, speed, jumps;
    } cases[] = {{0, 5, 2}, {1, 6, 2}, {4, 7, 2}, {6, 8, 2}, {8, 9, 2}, {9, 10, 2}, {10, 10, 3}, {15, 10, 3}};
    for (const char* room_name : {"STAGE", "DUNGEON", "WAVE_ROOM"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(room_name) + " level " + std::to_string(c.level));
            fresh();
            global.item_total[0] = c.level;
            enter(room_name);
            // The sign carries the direction, so a pad's point can serve as the hero's hspeed as
            // it stands.
            EXPECT_EQ(only<obj_stickman_left_move>()->point, -c.speed);
            EXPECT_EQ(only<obj_stickman_right_move>()->point, c.speed);
            EXPECT_EQ(only<obj_stickman_jump_move>()->jump_limited, c.jumps);
        }
    }
}

TEST_F(MoveButtons, PlacedByTheLayoutAtCreation) {
    // Layout 0 spreads the pads to both ends of the screen, x 24 and 1104; layout 1 keeps them
    // together on the left, 164 apart.
    global.control = 0;
    enter();
    EXPECT_EQ(only<obj_stickman_left_move>()->x, 24);
    EXPECT_EQ(only<obj_stickman_left_move>()->y, 632);
    EXPECT_EQ(only<obj_stickman_right_move>()->x, 1104);
    EXPECT_EQ(only<obj_stickman_right_move>()->y, 632);
    // A new start is needed here, since changing global.control does not move pads that are
    // already placed.
    fresh();
    global.control = 1;
    enter();
    EXPECT_EQ(only<obj_stickman_left_move>()->x, 32);
    EXPECT_EQ(only<obj_stickman_left_move>()->y, 628);
    EXPECT_EQ(only<obj_stickman_right_move>()->x, 196);
    EXPECT_EQ(only<obj_stickman_right_move>()->y, 628);
}

TEST_F(MoveButtons, EveryTouchPointSteersOnEitherPad) {
    // Each touch index is tried alone, so a pad that listened to the first finger and no other
    // would fail.
    for (int t = 0; t < kTouchCount; ++t) {
        SCOPED_TRACE(t);
        fresh();
        obj_stickman* h = enter();
        settle();
        auto [lx, ly] = centre<obj_stickman_left_move>();
        hold(t, lx, ly);
        frames(1);
        EXPECT_DOUBLE_EQ(h->hspeed, -4.5);  // the pad's -5, less a frame of friction
        EXPECT_EQ(h->stickman_direction, 0);
        EXPECT_LT(h->x, 640);
        lift(t);
        frames(1);
        auto [rx, ry] = centre<obj_stickman_right_move>();
        hold(t, rx, ry);
        frames(1);
        // The pad sets the speed and does not add to it: after the lift he still slides left at
        // -4, and adding 5 would leave about 0.5 instead of 4.5.
        EXPECT_DOUBLE_EQ(h->hspeed, 4.5);
        EXPECT_EQ(h->stickman_direction, 1);
        // A touch on the pads is on the dock bar: no jump.
        EXPECT_EQ(h->jump_bolean, 1);
    }
}

TEST_F(MoveButtons, TheLeftPadTakesItsRoundedShapeTheRightOneItsBox) {
    obj_stickman* h = enter();
    settle();
    const Box l = only<obj_stickman_left_move>()->bbox();
    // One pixel inside the corner of the box lies outside a rounded outline, so the same offset
    // misses the left pad and hits the right one.
    hold(0, l.left + 1, l.top + 1);
    frames(1);
    EXPECT_EQ(h->hspeed, 0);
    lift(0);
    const Box r = only<obj_stickman_right_move>()->bbox();
    hold(0, r.left + 1, r.top + 1);
    frames(1);
    EXPECT_DOUBLE_EQ(h->hspeed, 4.5);
}

TEST_F(MoveButtons, KeysAAndDRunLikeThePads) {
    // Level 5 falls between the table's rows for 4 and 6 and gives a speed of 8, which a frame of
    // friction cuts to 7.5.
    global.item_total[0] = 5;
    obj_stickman* h = enter();
    settle();
    input().key_down(Key::A);
    frames(1);
    EXPECT_DOUBLE_EQ(h->hspeed, -7.5);
    EXPECT_EQ(h->stickman_direction, 0);
    input().key_up(Key::A);
    input().key_down(Key::D);
    frames(1);
    EXPECT_DOUBLE_EQ(h->hspeed, 7.5);
    EXPECT_EQ(h->stickman_direction, 1);
}

TEST_F(MoveButtons, NeitherPadsNorKeysSteerDuringAWindUpOrAfterAFailure) {
    // The four rounds pair two blocks with two inputs: even c is a wind-up and odd c a failure,
    // while c below 2 uses the pad and the rest use the key. Round 2, for example, is a wind-up
    // with D held.
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        fresh();
        obj_stickman* h = enter();
        settle();
        if (c % 2 == 0)
            h->skill_bolean = 1;
        else
            global.game_failed = 1;
        if (c < 2) {
            auto [x, y] = centre<obj_stickman_right_move>();
            hold(1, x, y);
        } else {
            input().key_down(Key::D);
        }
        frames(2);
        EXPECT_EQ(h->hspeed, 0);
        EXPECT_DOUBLE_EQ(h->x, 640);
    }
}

TEST_F(MoveButtons, DungeonAndWavePadsWaitForTheStrikeLockButKeysDoNot) {
    for (const char* room_name : {"DUNGEON", "DUNGEON03", "WAVE_ROOM"}) {
        SCOPED_TRACE(room_name);
        fresh();
        obj_stickman* h = enter(room_name);
        settle();
        h->attack_bolean = 0;
        auto [x, y] = centre<obj_stickman_left_move>();
        hold(0, x, y);
        frames(1);
        EXPECT_EQ(h->hspeed, 0);
        // The finger stays down on the blocked pad, so the speed that now appears can come from
        // the key alone.
        input().key_down(Key::A);
        frames(1);
        EXPECT_DOUBLE_EQ(h->hspeed, -4.5);
    }
    // The stage pads steer regardless.
    fresh();
    obj_stickman* h = enter("STAGE");
    settle();
    h->attack_bolean = 0;
    auto [x, y] = centre<obj_stickman_left_move>();
    hold(0, x, y);
    frames(1);
    EXPECT_DOUBLE_EQ(h->hspeed, -4.5);
}

TEST_F(MoveButtons, ReleasingLetsHimSlideToAStop) {
    global.item_total[0] = 9;
    obj_stickman* h = enter();
    settle();
    auto [x, y] = centre<obj_stickman_right_move>();
    hold(0, x, y);
    frames(1);
    lift(0);
    // Boots level 9 gives a speed of 10, and friction takes 0.5 a frame, so 20 frames bring him to
    // rest. The frame with the finger down already took the first half, hence the start at 1. The
    // bound of 100 ends the loop if he never stops.
    int slide = 1;  // the frame that started from 10
    while (h->hspeed != 0 && slide < 100) {
        frames(1);
        ++slide;
    }
    EXPECT_EQ(slide, 20);
}

// ---------------------------------------------------------------- jump control

class JumpControl : public HeroRoomTest {
protected:
    // Counts plays of the sound, so it can exceed the real jumps when two fingers land together,
    // and it stays 0 while sound is off.
    int jumps() { return sounds("sound_jump"); }
};

TEST_F(JumpControl, AHeldFingerJumpsAtOnceThenFifteenFramesLaterThenWaitsForTheLanding) {
    obj_stickman* h = enter();
    settle();
    hold(0, 640, kAir);
    frames(1);
    EXPECT_EQ(jumps(), 1);
    EXPECT_EQ(h->jump_bolean, 0);
    EXPECT_LT(h->vspeed, 0);
    // The jumps fall on frames 1 and 16 of the hold; stopping after 14 more frames and then
    // running one pins the second to its exact frame.
    frames(14);
    EXPECT_EQ(jumps(), 1);
    frames(1);
    EXPECT_EQ(jumps(), 2);
    // Bounds the wait for the landing, so a hero who never comes down fails the test instead of
    // hanging it.
    int guard = 0;
    while (h->jump_bolean == 0 && ++guard < 300) frames(1);
    ASSERT_LT(guard, 300);
    EXPECT_EQ(jumps(), 2);
    // The count is cleared on the first frame after the landing, the jump comes on the second.
    frames(1);
    EXPECT_EQ(only<obj_stickman_jump_move>()->jump_number, 0);
    EXPECT_EQ(jumps(), 2);
    frames(1);
    EXPECT_EQ(jumps(), 3);
}

TEST_F(JumpControl, BootsLevelTenAllowThreeJumps) {
    global.item_total[0] = 10;
    enter();
    settle();
    hold(0, 640, kAir);
    // At 15 frames apart the jumps fall on frames 1, 16 and 31, which leaves time for a fourth
    // that the limit has to refuse.
    frames(60);
    EXPECT_EQ(jumps(), 3);
}

TEST_F(JumpControl, ATouchOnTheDockBarNeverJumpsButStillRunsTheTimer) {
    obj_stickman* h = enter();
    settle();
    hold(0, 640, 700);
    frames(40);
    EXPECT_EQ(jumps(), 0);
    EXPECT_EQ(h->jump_bolean, 1);
    // With the hero off the ground, the count rises 15 frames after the touch ends.
    h->jump_bolean = 0;
    lift(0);
    frames(14);
    EXPECT_EQ(only<obj_stickman_jump_move>()->jump_number, 0);
    frames(1);
    EXPECT_EQ(only<obj_stickman_jump_move>()->jump_number, 1);
}

TEST_F(JumpControl, TwoFingersInOneFrameGiveOneJumpAndTwoSounds) {
    obj_stickman* h = enter();
    settle();
    hold(0, 300, kAir);
    hold(1, 900, kAir);
    frames(1);
    EXPECT_EQ(jumps(), 2);
    // Upward speed is negative, so a larger vspeed one frame later means he is already slowing; a
    // second push would have made it more negative again.
    const double vy = h->vspeed;
    frames(1);
    EXPECT_GT(h->vspeed, vy);  // no second push in the air yet
}

TEST_F(JumpControl, ASecondFingerAloneDoesNotJump) {
    enter();
    settle();
    // Index 1 adds a sound when finger 0 is down too, as the test above shows, but without finger
    // 0 it starts nothing.
    hold(1, 640, kAir);
    frames(20);
    EXPECT_EQ(jumps(), 0);
}

TEST_F(JumpControl, NoJumpDuringAWindUpNorAfterAFailureNorWithSoundOff) {
    obj_stickman* h = enter();
    settle();
    h->skill_bolean = 1;
    hold(0, 640, kAir);
    frames(5);
    EXPECT_EQ(h->jump_bolean, 1);
    h->skill_bolean = 0;
    global.game_failed = 1;
    frames(5);
    EXPECT_EQ(h->jump_bolean, 1);
    // The finger has been down all along, so the jump follows as soon as both blocks are gone.
    // With sound off he still jumps, as jump_bolean 0 shows, but silently, and the sound count
    // cannot tell.
    global.game_failed = 0;
    global.sound_bolean = 0;
    frames(1);
    EXPECT_EQ(h->jump_bolean, 0);
    EXPECT_EQ(jumps(), 0);
}

TEST_F(JumpControl, AJumpLeavesTheHealPlatform) {
    obj_stickman* h = enter("WAVE_ROOM");
    settle();
    h->contact_heal_block = 1;
    hold(0, 640, kAir);
    frames(1);
    EXPECT_EQ(h->contact_heal_block, 0);
    EXPECT_EQ(h->gravity, 1);
}

// ---------------------------------------------------------------- layout switch

TEST_F(MoveButtons, TheLayoutSwitchTogglesForControlsMadeLater) {
    global.control = 1;
    enter();
    auto* sw = room().create<obj_control_button>(600, 100);
    const Box b = sw->bbox();
    f().tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    EXPECT_EQ(global.control, 0);
    // The pads already placed stay where they are; new ones take the classic corners.
    EXPECT_EQ(only<obj_stickman_left_move>()->x, 32);
    // The position passed in is overridden: the pad asks for (0, 0) and lands at 1104, its place
    // in layout 0.
    auto* later = room().create<obj_stickman_right_move>(0, 0);
    EXPECT_EQ(later->x, 1104);
    ASSERT_EQ(room().count<ui_bubble>(), 1);
    // The second tap goes back to 1, which shows that the switch alternates and does not merely
    // select layout 0.
    f().tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    EXPECT_EQ(global.control, 1);
}

TEST_F(MoveButtons, TheSwitchNoticeFollowsTheDevicesLanguage) {
    // The Korean text names the layout just chosen, 0 or 1, while the other text is the same for
    // both.
    EXPECT_EQ(std::string(control_switch_notice(0, true)), "컨트롤키가 클래식으로 변경 되었습니다.");
    EXPECT_EQ(std::string(control_switch_notice(1, true)), "컨트롤키가 모던으로 변경 되었습니다.");
    EXPECT_EQ(std::string(control_switch_notice(0, false)), "Control key has been changed.");
    EXPECT_EQ(std::string(control_switch_notice(1, false)), "Control key has been changed.");
    // The two language settings disagree on purpose, so a Korean notice can only have followed the
    // device.
    f().fake.device.set_language("ko");
    global.language = "en";  // the device's, not the record's
    enter();
    auto* sw = room().create<obj_control_button>(600, 100);
    const Box b = sw->bbox();
    f().tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    // The word searched for appears in the notice for layout 0 and not in the one for 1, so the
    // tap must have ended on layout 0.
    bool korean = false;
    room().each<ui_label>([&](ui_label& l) { korean = korean || l.uiTextValue.find("클래식") != std::string::npos; });
    EXPECT_TRUE(korean);
}

}  // namespace
