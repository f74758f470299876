// Ease curves and the animation runner, driven through a room.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/particles.h"
#include "support/room_fixture.h"
#include "ui/ui.h"

namespace zembo {
namespace {

// One row gives a curve number and its expected values at the four times. Curve 1 at t = 5 is 100
// * (5/20)^2 = 6.25.
struct CurveRow {
    int curve;
    double at[4];  // t = 0, 5, 10 and 20 of d = 20, from 0 by a change of 100
};

// Worked out by hand from the curve formulas.
constexpr CurveRow kCurveTable[] = {
    {0, {0, 25, 50, 100}},
    {1, {0, 6.25, 25, 100}},
    {2, {0, 43.75, 75, 100}},
    {3, {0, 12.5, 50, 100}},
    {4, {0, 37.5, 50, 100}},
    {5, {0, 1.5625, 12.5, 100}},
    {6, {0, 57.8125, 87.5, 100}},
    {7, {0, 6.25, 50, 100}},
    {8, {0, 43.75, 50, 100}},
    {9, {0, 0.390625, 6.25, 100}},
    {10, {0, 68.359375, 93.75, 100}},
    {11, {0, 3.125, 50, 100}},
    {12, {0, 46.875, 50, 100}},
    {13, {0, 0.09765625, 3.125, 100}},
    {14, {0, 76.26953125, 96.875, 100}},
    {15, {0, 1.5625, 50, 100}},
    {16, {0, 48.4375, 50, 100}},
    {17, {0, 7.612046749, 29.28932188, 100}},
    {18, {0, 38.26834324, 70.71067812, 100}},
    {19, {0, 14.64466094, 50, 100}},
    {20, {0, 35.35533906, 50, 100}},
    {21, {0, 0.4524271728, 3.025, 99.9}},
    {22, {0, 82.4046528, 96.971875, 100}},
    {23, {-0.001171875, 1.5125, 50.025, 100.0011475}},
    {24, {0, 48.4859375, 50, 99.95}},
    {25, {0, 3.175416345, 13.39745962, 100}},
    {26, {0, 66.14378278, 86.60254038, 100}},
    {27, {0, 6.698729811, 50, 100}},
    {28, {0, 43.30127019, 50, 100}},
    {29, {-0.048828125, -0.5524271728, -1.5625, 100}},
    {30, {0, 91.16116524, 101.5625, 100.0488281}},
    {31, {0.008478914925, 1.196944442, 50, 99.99152109}},
    {32, {0, 50.78125, 50, 100}},
    {33, {0, -6.41365625, -8.76975, 100}},
    {34, {0, 81.74096875, 108.76975, 100}},
    {35, {0, -9.968184375, 50, 100}},
    {36, {0, 54.384875, 50, 100}},
    {37, {0, 47.265625, 76.5625, 100}},
    {38, {0, 2.734375, 23.4375, 100}},
    {39, {0, 11.71875, 50, 100}},
    {40, {0, 68.3772234, 90, 99}},
};

// The expected values are pinned as the curves really give them, not as an ideal 0 and 100: curve
// 21 ends at 99.9, curve 23 starts slightly below 0 and curve 40 ends at 99. Evening out such an
// end in a curve fails here.
TEST(EaseCurves, EveryCurveAtItsStartQuarterMiddleAndEnd) {
    // Fails at once when a curve is added without a row, since the loop below walks the table and
    // would pass over it.
    ASSERT_EQ(std::size(kCurveTable), static_cast<std::size_t>(kEaseCurveCount));
    const double steps[4] = {0, 5, 10, 20};
    for (const CurveRow& row : kCurveTable)
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(ease(row.curve, steps[i], 0, 100, 20), row.at[i], 1e-6)
                << "curve " << row.curve << " (" << ease_name(row.curve) << ") at t=" << steps[i];
}

// The loop stops before curve 40, the one curve whose start is not simply added to the result.
TEST(EaseCurves, StartOffsetShiftsEveryCurveButTheApproach) {
    for (int k = 0; k < 40; ++k)
        EXPECT_NEAR(ease(k, 7, 10, 100, 20), ease(k, 7, 0, 100, 20) + 10, 1e-9) << "curve " << k;
    // The approach counts from 0 and toward the change less the start.
    EXPECT_NEAR(ease(40, 20, 10, 100, 20), 89, 1e-9);
}

// Valid numbers run from 0 to 40, so -1 and 41 are the nearest ones outside. Linear gives 100 *
// 5/20 = 25.
TEST(EaseCurves, NumbersOutsideTheTableAreLinear) {
    EXPECT_DOUBLE_EQ(ease(-1, 5, 0, 100, 20), 25);
    EXPECT_DOUBLE_EQ(ease(41, 5, 0, 100, 20), 25);
    EXPECT_EQ(ease_name(99), ease_name(0));
}

// With t and d both 0, a plain t/d would be 0/0 and spread NaN into positions and sizes. The
// result must be start plus change, 5 + 100 = 105, even for curve 40, which otherwise ends short.
TEST(EaseCurves, ZeroDurationEndsAtTheTargetOnEveryCurve) {
    for (int k = 0; k < kEaseCurveCount; ++k) {
        const double v = ease(k, 0, 5, 100, 0);
        EXPECT_TRUE(std::isfinite(v)) << "curve " << k;
        EXPECT_DOUBLE_EQ(v, 105) << "curve " << k;
    }
}

// ---- the runner, through a control in a room ------------------------------------

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.start();
        ctl = f.room().create<ui_label>(100, 100);
    }
    // Counts the runners of the whole room, not just those of ctl, so a test with a second control
    // sees both together.
    int runners() { return f.room().count<ui_ani_control>(); }

    RoomFixture f;
    ui_label* ctl = nullptr;
};

// No duration is set, so the default of 30 steps applies: the frame that draws the label creates
// the runner, which then lives through 31 steps and is gone at the 32nd. uiAniPulse is an offset
// from full size, so -0.55 means 0.45 and 0 means at rest.
TEST_F(RunnerTest, OneShotRunLastsItsDurationPlusTwoFrames) {
    ctl->uiPopUp = 1;
    f.frames(1);  // drawn: the pop-up starts its runner
    ASSERT_EQ(runners(), 1);
    f.frames(1);
    EXPECT_DOUBLE_EQ(ctl->uiAniPulse, -0.55);  // 45 % of its size at first
    f.frames(30);
    EXPECT_EQ(runners(), 1) << "alive for 31 steps";
    f.frames(1);
    EXPECT_EQ(runners(), 0) << "gone at its 32nd step";
    EXPECT_DOUBLE_EQ(ctl->uiAniPulse, 0);
    EXPECT_EQ(ctl->uiVisible, 1);
}

TEST_F(RunnerTest, PopUpOvershootsThenSettles) {
    ctl->uiPopUp = 1;
    // Starts below the lowest offset of the run, -0.55, so the first frame already replaces it.
    double top = -1;
    for (int i = 0; i < 34; ++i) {
        f.frames(1);
        top = std::max(top, ctl->uiAniPulse);
    }
    // Elastic out over 30 steps peaks at its fourth step, near 137 % of the size.
    EXPECT_NEAR(top, 0.3729172636905764, 1e-9);
    EXPECT_DOUBLE_EQ(ctl->uiAniPulse, 0);
}

// One frame starts the run and 31 steps follow, so the label still shows after 32 frames and hides
// on the 33rd. The same step puts both offsets back to 0, so a later show begins at full size.
TEST_F(RunnerTest, PopDownHidesWhenItsRunEnds) {
    ctl->uiPopDown = 1;
    f.frames(32);
    EXPECT_EQ(ctl->uiVisible, 1);
    EXPECT_GT(ctl->uiAniFading, 0.5);
    EXPECT_NEAR(ctl->uiAniPulse, -0.6, 1e-9);  // shrunk to 40 % in its last steps
    f.frames(1);
    EXPECT_EQ(ctl->uiVisible, 0);
    EXPECT_DOUBLE_EQ(ctl->uiAniFading, 0);
    EXPECT_DOUBLE_EQ(ctl->uiAniPulse, 0);
}

// Hiding the label and clearing its offsets is done by a run that reaches its end. Destroyed after
// 25 frames, the runners do neither: the label stays visible, partly shrunk and faded.
TEST_F(RunnerTest, DestroyingRunnersMidPopDownLeavesTheOffsets) {
    ctl->uiPopDown = 1;
    f.frames(25);
    const double pulse = ctl->uiAniPulse, fading = ctl->uiAniFading;
    ASSERT_NE(fading, 0);
    f.room().destroy_all<ui_ani_control>();
    f.frames(3);
    EXPECT_DOUBLE_EQ(ctl->uiAniPulse, pulse);
    EXPECT_DOUBLE_EQ(ctl->uiAniFading, fading);
    EXPECT_EQ(ctl->uiVisible, 1);
}

TEST_F(RunnerTest, RepeatingPulseCycleIsDurationPlusTwoFrames) {
    ctl->uiAnimated = 1;
    ctl->uiPulse = 1;
    ctl->uiEasePulseType = 0;
    ctl->uiEasePulseDur = 10;
    f.frames(2);  // starts, then applies the value handed over
    std::vector<double> seen;
    for (int i = 0; i < 26; ++i) {
        f.frames(1);
        seen.push_back(ctl->uiAniPulse);
    }
    // Ten steps of one sine turn, then two frames at 0, make a cycle of 12. The 26 frames seen
    // cover two cycles and the start of a third, so a cycle one frame too long or short would
    // drift out of step.
    std::vector<double> cycle;
    for (int t = 0; t < 10; ++t) cycle.push_back(std::sin(2 * std::numbers::pi * t / 10));
    cycle.push_back(0);
    cycle.push_back(0);
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], cycle[i % 12], 1e-9) << "frame " << i;
}

// The curve is left at its default. The approach leaves a rest of 1 whatever the distance: 500 -
// 500^0 = 499, so x ends at 100 + 499 = 599, while uiAniX keeps the full distance of 500.
TEST_F(RunnerTest, GlideOnTheApproachCurveStopsOnePixelShort) {
    ctl->x = 100;
    ctl->uiMoveX = 600;
    ctl->uiMoveY = 400;  // ignored: the glide takes one axis
    ctl->uiAniMove = 1;
    f.frames(40);
    EXPECT_DOUBLE_EQ(ctl->x, 599);
    EXPECT_DOUBLE_EQ(ctl->y, 100);
    EXPECT_DOUBLE_EQ(ctl->uiAniX, 500);
    EXPECT_DOUBLE_EQ(ctl->uiAniY, 0);
    EXPECT_EQ(runners(), 0);
}

TEST_F(RunnerTest, GlideTable) {
    struct Row {
        int curve;
        // Start, target and expected end. The rows share one label, so each must finish within its
        // 40 frames before the next one sets a new start.
        double x0, y0, tx, ty, x1, y1;
    };
    const Row rows[] = {
        {0, 100, 100, 600, 100, 600, 100},    // right
        {2, 600, 100, 100, 100, 100, 100},    // left
        {37, 100, 500, 100, 200, 100, 200},   // up, on the vertical axis only
        {0, 100, 100, 100, 100, 100, 100},    // nowhere to go
    };
    for (const Row& r : rows) {
        ctl->x = r.x0;
        ctl->y = r.y0;
        ctl->uiMoveX = r.tx;
        ctl->uiMoveY = r.ty;
        ctl->uiEaseMoveType = r.curve;
        ctl->uiAniMove = 1;
        f.frames(40);
        EXPECT_NEAR(ctl->x, r.x1, 1e-9) << "curve " << r.curve;
        EXPECT_NEAR(ctl->y, r.y1, 1e-9) << "curve " << r.curve;
    }
}

// Curve 40 would stop at 299 over a normal duration. With zero steps the glide takes the target
// itself.
TEST_F(RunnerTest, GlideOfZeroStepsLandsOnTheTarget) {
    ctl->x = 100;
    ctl->uiMoveX = 300;
    ctl->uiEaseMoveType = 40;
    ctl->uiEaseMoveDur = 0;
    ctl->uiAniMove = 1;
    f.frames(5);
    EXPECT_DOUBLE_EQ(ctl->x, 300);
    EXPECT_EQ(runners(), 0);
}

TEST_F(RunnerTest, HiddenControlFreezesItsRunnersAndRestsTheOffsets) {
    ctl->uiAnimated = 1;
    ctl->uiWobble = 10;
    f.frames(8);
    auto* r = f.room().first<ui_ani_control>();
    ASSERT_NE(r, nullptr);
    const double t = r->EaseCurTime;
    ctl->uiVisible = 0;
    // Set by hand, so that the 0 below shows the hidden label clearing the offset and not merely a
    // wobble that happened to be at 0.
    ctl->uiAniWobble = 3;
    f.frames(5);
    EXPECT_DOUBLE_EQ(r->EaseCurTime, t);
    EXPECT_DOUBLE_EQ(ctl->uiAniWobble, 0);
    ctl->uiVisible = 1;
    // The runner goes on from the step where it froze; the hidden frames are not caught up.
    f.frames(1);
    EXPECT_DOUBLE_EQ(r->EaseCurTime, t + 1);
}

// While paused the runner keeps its time, and the pulse offset reads 0.
TEST_F(RunnerTest, PausedRunnerStandsStill) {
    ctl->uiAnimated = 1;
    ctl->uiPulse = 0.2;
    f.frames(6);
    auto* r = f.room().first<ui_ani_control>();
    ASSERT_NE(r, nullptr);
    r->EasePause = 1;
    const double t = r->EaseCurTime;
    f.frames(4);
    EXPECT_DOUBLE_EQ(r->EaseCurTime, t);
    EXPECT_DOUBLE_EQ(ctl->uiAniPulse, 0);
}

// Amplitudes are looked at when the animation starts. The glow set midway therefore waits until
// uiAnimated has been off for a frame, which clears inAnimation; the next start then makes four
// runners.
TEST_F(RunnerTest, ContinuousEffectsStartOnePerAmplitudeAndStopTogether) {
    ctl->uiAnimated = 1;
    ctl->uiWobble = 5;
    ctl->uiPulse = 0.1;
    ctl->uiFading = 0.2;
    f.frames(1);
    EXPECT_EQ(runners(), 3);
    EXPECT_EQ(ctl->inAnimation, 1);
    // A new amplitude while running starts nothing.
    ctl->uiGlowing = 0.5;
    f.frames(1);
    EXPECT_EQ(runners(), 3);
    ctl->uiAnimated = 0;
    f.frames(1);
    EXPECT_EQ(runners(), 0);
    EXPECT_EQ(ctl->inAnimation, 0);
    ctl->uiAnimated = 1;
    f.frames(1);
    EXPECT_EQ(runners(), 4);
}

// Clearing uiAnimated also removes the runner of a glide. The label neither jumps to its target
// nor returns to its start.
TEST_F(RunnerTest, StoppingAnimationEndsAGlideWhereItStands) {
    ctl->uiAnimated = 1;
    f.frames(1);
    ctl->x = 0;
    ctl->uiMoveX = 500;
    ctl->uiEaseMoveType = 0;
    ctl->uiAniMove = 1;
    f.frames(10);
    ctl->uiAnimated = 0;
    f.frames(1);
    const double stopped = ctl->x;
    f.frames(30);
    EXPECT_GT(stopped, 0);
    EXPECT_LT(stopped, 500);
    EXPECT_DOUBLE_EQ(ctl->x, stopped);
}

TEST_F(RunnerTest, SparksOnlyWithADivisor) {
    ctl->uiAnimated = 1;
    ctl->uiPulse = 0.1;
    f.frames(40);
    EXPECT_EQ(f.rt.particles().effects().count(), 0);

    // The first label keeps pulsing without sparks, so any effects counted from here on come from
    // this one.
    auto* other = f.room().create<ui_label>(300, 300);
    other->uiAnimated = 1;
    other->uiSparkle = 1;
    f.frames(40);
    EXPECT_GT(f.rt.particles().effects().count(), 0);
}

TEST_F(RunnerTest, RunnersGoWithTheirControl) {
    ctl->uiAnimated = 1;
    ctl->uiPulse = 0.1;
    ctl->uiWobble = 3;
    f.frames(2);
    ASSERT_EQ(runners(), 2);
    ctl->destroy();
    f.frames(1);
    EXPECT_EQ(runners(), 0);
}

// Shrink and restore both drive uiAniPulse. No runner may be left at the end, or a leftover shrink
// could pull the button away from 0 again.
TEST_F(RunnerTest, HoverShrinkGivesWayToTheRestore) {
    auto* b = f.room().create<ui_button_ani>(400, 400);
    b->uiHoverMode = 2;
    f.input().move(0, 450, 420);
    f.frames(4);
    EXPECT_EQ(b->isHovering, 1);
    EXPECT_LT(b->uiAniPulse, 0);
    f.input().move(0, 10, 10);
    f.frames(1);  // drawn: the leave starts the restore
    EXPECT_EQ(b->isHovering, 0);
    f.frames(14);
    EXPECT_EQ(runners(), 0);
    EXPECT_DOUBLE_EQ(b->uiAniPulse, 0);
}

}  // namespace
}  // namespace zembo
