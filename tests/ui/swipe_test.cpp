// The swipe area's timing and directions, the slider's drag and snap, and the gauge's
// movement, colours and blink.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "support/room_fixture.h"
#include "ui/recording_canvas.h"
#include "ui/ui.h"

namespace zembo {
namespace {

// Receives the events of both swipe areas and sliders and sorts them by the sender's real type.
// The slider's value is copied during the event, so later snapping does not alter what is kept in
// `values`.
struct t_swipe_owner : Instance {
    ZEMBO_KIND(t_swipe_owner, Instance)
public:
    std::vector<std::string> reports;
    std::vector<double> values;  // a slider's value as the owner reads it
    void user_event(int n, Instance* other) override {
        if (auto* s = dynamic_cast<ui_swipe*>(other)) {
            reports.push_back(std::to_string(n) + ":" + s->uiControlName);
        } else if (auto* sl = dynamic_cast<ui_slider*>(other)) {
            values.push_back(sl->uiValue);
        }
    }
};

// ---- swipe ---------------------------------------------------------------------------

struct SwipeCase {
    const char* name;
    double dx, dy;  // travel, in shares of the room's width (1280)
    int millis;
    const char* expect;  // "left", "right", "up", "down" or ""
};

class SwipeTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.start();
        owner = f.room().create<t_swipe_owner>(0, 0);
        swipe = f.room().create<ui_swipe>(0, 0);
        swipe->uiControlName = "swipe";
        swipe->uiEventObject = &t_swipe_owner::kind_info();
        // Gives presses a start time other than zero; durations come from moving this clock, not
        // from real time.
        f.fake.device.set_micros(5'000'000);
    }
    // The clock moves between press and release, so `millis` is the length of the gesture. There
    // is no move in between: the travel comes from the two end points alone.
    void drag(double x0, double y0, double x1, double y1, int millis) {
        f.press(x0, y0);
        f.fake.device.advance_micros(millis * 1000LL);
        f.release(x1, y1);
    }
    // Joins all flags that are set, so two at once give a text such as "leftup", which matches no
    // expected direction.
    std::string flags() const {
        std::string s;
        if (swipe->SwipedLeft) s += "left";
        if (swipe->SwipedRight) s += "right";
        if (swipe->SwipedUp) s += "up";
        if (swipe->SwipedDown) s += "down";
        return s;
    }

    RoomFixture f;
    t_swipe_owner* owner = nullptr;
    ui_swipe* swipe = nullptr;
};

class SwipeTiming : public SwipeTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeTiming, QuickLongEnoughTravelIsASwipe) {
    const SwipeCase& c = GetParam();
    const double w = 1280;
    // A share of 0.2 is 256 pixels, so "right" goes from 600 to 856. Vertical shares are
    // multiplied by the width as well.
    drag(600, 300, 600 + c.dx * w, 300 + c.dy * w, c.millis);
    EXPECT_EQ(flags(), c.expect);
    EXPECT_EQ(owner->reports.size(), std::string(c.expect).empty() ? 0u : 1u);
    EXPECT_DOUBLE_EQ(swipe->mouse_origx, 600);
}

// The longer axis decides: "left" travels 256 pixels across and only 64 down. An equal travel on
// both axes counts as vertical. The time limit includes 400 ms itself, and 0.1 of the width, 128
// pixels, is too short on either axis.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwipeTiming,
    ::testing::Values(SwipeCase{"right_in_300ms", 0.2, 0, 300, "right"},
                      SwipeCase{"left", -0.2, 0.05, 300, "left"},
                      SwipeCase{"too_slow", 0.2, 0, 500, ""},
                      SwipeCase{"exactly_400ms_counts", 0.2, 0, 400, "right"},
                      SwipeCase{"diagonal_tie_is_vertical", 0.2, 0.2, 100, "down"},
                      SwipeCase{"up", 0.05, -0.2, 100, "up"},
                      // 0.15 of the width is 192 pixels, also upward: 150 is short
                      SwipeCase{"vertical_measured_by_width", 0, 150.0 / 1280, 100, ""},
                      SwipeCase{"too_short", 0.1, 0.1, 100, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwipeTest, EveryReleaseClearsTheFlags) {
    drag(600, 300, 900, 300, 100);
    EXPECT_EQ(flags(), "right");
    // Ten pixels are no swipe, yet this release still clears the earlier "right", and it sends no
    // second report.
    drag(600, 300, 610, 300, 100);
    EXPECT_EQ(flags(), "");
    EXPECT_EQ(owner->reports, (std::vector<std::string>{"0:swipe"}));
}

// ---- slider ----------------------------------------------------------------------------

class SliderTest : public ::testing::Test {
protected:
    // The slider spans 100 to 400 across and its knob moves along y 120. The frame at the end lets
    // the knob and the label take their places before a test reads them.
    void SetUp() override {
        f.start();
        owner = f.room().create<t_swipe_owner>(0, 0);
        s = f.room().create<ui_slider>(100, 100);  // 300 x 40, knob radius 20
        s->uiEventObject = &t_swipe_owner::kind_info();
        label = f.room().create<ui_label>(500, 100);
        s->uiUpdateLabel = label;
        f.frames(1);
    }
    // The knob's x for a value: left + 20 + round(260 x share).
    double knob_for(double v) const { return 120 + std::round(260 * (v - 1) / 99); }

    RoomFixture f;
    t_swipe_owner* owner = nullptr;
    ui_slider* s = nullptr;
    ui_label* label = nullptr;
};

TEST_F(SliderTest, StartsAtItsValueWithTheKnobWhereTheValueSays) {
    EXPECT_DOUBLE_EQ(s->uiSelectSize, 20);
    EXPECT_DOUBLE_EQ(s->uiValue, 50);
    EXPECT_DOUBLE_EQ(s->select_xpos, knob_for(50));
    EXPECT_DOUBLE_EQ(s->select_ypos, 120);
    EXPECT_EQ(label->uiTextValue, "50");
}

// A move works in two stages: the exact value under the finger goes to the owner's event, then the
// drawing snaps `uiValue`, and the label and knob follow the snapped value. Swapping the stages
// would hand the owner 45 instead of 47.3.
TEST_F(SliderTest, DragMovesTheValueAndTheOwnerReadsItBeforeTheSnap) {
    f.press(s->select_xpos, 120);
    EXPECT_EQ(s->mouse_move, 1);
    // (x - 120) / 260 x 99 + 1 = 47.3 at x = 235.8...
    const double x = 120 + (47.3 - 1) / 99 * 260;
    f.move(x, 120);
    ASSERT_FALSE(owner->values.empty());
    EXPECT_NEAR(owner->values.back(), 47.3, 1e-9);
    EXPECT_DOUBLE_EQ(s->uiValue, 45) << "the drawing snaps down to a multiple of 5";
    EXPECT_EQ(label->uiTextValue, "45");
    EXPECT_DOUBLE_EQ(s->select_xpos, knob_for(45));

    f.release(x, 120);
    EXPECT_EQ(s->mouse_move, 0);
}

TEST_F(SliderTest, FarLeftStaysInsideTheRange) {
    f.press(s->select_xpos, 120);
    // At 101 the formula gives about -6.2, which is limited to 1 before the owner reads it. At 399
    // it gives about 107, limited to 100.
    f.move(101, 120);
    EXPECT_DOUBLE_EQ(owner->values.back(), 1);
    EXPECT_DOUBLE_EQ(s->uiValue, 1) << "the snap would give 0, below the range";
    EXPECT_DOUBLE_EQ(s->select_xpos, 120);
    f.move(399, 120);
    EXPECT_DOUBLE_EQ(s->uiValue, 100);
}

TEST_F(SliderTest, DraggedPastTheLeftEdgeKeepsTheLastValue) {
    f.press(s->select_xpos, 120);
    // This gives 12.4, snapped to 10, so `last` differs from both the starting value and the
    // minimum.
    f.move(150, 120);
    const double last = s->uiValue;
    f.move(100, 120);  // on the edge, not right of it
    EXPECT_DOUBLE_EQ(s->uiValue, last);
    f.move(60, 120);  // off the slider: no update at all
    EXPECT_DOUBLE_EQ(s->uiValue, last);
    // Leaving the slider does not end the drag; it only pauses the updates.
    EXPECT_EQ(s->mouse_move, 1);
}

TEST_F(SliderTest, PressAwayFromTheKnobDoesNotDrag) {
    s->inForm = 1;
    // The knob's radius is 20, so 25 pixels from its centre is still on the slider but off the
    // knob.
    f.press(s->select_xpos + 25, 120);
    EXPECT_EQ(s->mouse_move, 0);
    f.move(300, 120);
    EXPECT_TRUE(owner->values.empty());
    EXPECT_FALSE(s->focused()) << "a slider never takes the focus";
}

// A release off the slider goes unnoticed, so the drag stays on until a release that falls on the
// slider.
TEST_F(SliderTest, ReleaseElsewhereDoesNotEndTheDrag) {
    f.press(s->select_xpos, 120);
    f.move(600, 400);
    f.release(600, 400);
    EXPECT_EQ(s->mouse_move, 1);
    f.press(300, 120);
    f.release(300, 120);
    EXPECT_EQ(s->mouse_move, 0);
}

TEST_F(SliderTest, ClickSoundWhenTheValueChangedSinceTheLastOne) {
    s->uiClickSound = "sound_button";
    global.sound_bolean = 1;
    f.press(s->select_xpos, 120);
    // The sound check sees the value from before the move is applied, so a change is heard one
    // move later. That is why the same position is sent three times.
    f.move(180, 120);  // 50 differs from the last sound's 0: a click; then 23.85, drawn as 20
    f.move(180, 120);  // 20 differs from 50: a click
    f.move(180, 120);  // 20 again: none
    EXPECT_EQ(f.audio.played(), (std::vector<std::string>{"sound_button", "sound_button"}));
    EXPECT_DOUBLE_EQ(s->last_per, 20);
}

struct SnapCase {
    double min, max, interval, value, expect;
};

class SliderSnap : public SliderTest, public ::testing::WithParamInterface<SnapCase> {};

// Checks the rule twice: directly through snapped(), and through a frame that must bring `uiValue`
// to the same result. The knob's centre must also stay a radius away from both ends, with a small
// allowance for rounding.
TEST_P(SliderSnap, SnapsDownToTheStepInsideTheRange) {
    const SnapCase& c = GetParam();
    s->uiMin = c.min;
    s->uiMax = c.max;
    s->uiInterval = c.interval;
    EXPECT_DOUBLE_EQ(s->snapped(c.value), c.expect);
    s->uiValue = c.value;
    f.frames(1);
    EXPECT_DOUBLE_EQ(s->uiValue, c.expect);
    EXPECT_GE(s->select_xpos, s->x + s->uiSelectSize - 1e-9);
    EXPECT_LE(s->select_xpos, s->x + s->box_width() - s->uiSelectSize + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderSnap,
                         ::testing::Values(SnapCase{1, 100, 5, 47, 45}, SnapCase{1, 100, 5, 50, 50},
                                           SnapCase{1, 100, 5, 99.9, 95}, SnapCase{1, 100, 5, 1, 1},
                                           SnapCase{1, 100, 5, -7, 1}, SnapCase{1, 100, 5, 140, 100},
                                           SnapCase{0, 1, 0.1, 0.3, 0.3}, SnapCase{0, 10, 0, 3.7, 3.7},
                                           SnapCase{-50, 50, 10, -17, -10}, SnapCase{5, 5, 5, 9, 5}));

TEST_F(SliderTest, NoWiderThanTallStillSlides) {
    // Width 30 less two radii of 20 is -10, so a share of the track has no meaning. The value must
    // still be finite: a move to the right side gives the maximum, one to the left side the
    // minimum.
    s->set_size(30, 40);  // knob radius 20: no track left
    f.frames(1);
    ASSERT_TRUE(std::isfinite(s->select_xpos));
    f.press(s->select_xpos, 120);
    ASSERT_EQ(s->mouse_move, 1);
    f.move(125, 120);
    EXPECT_TRUE(std::isfinite(s->uiValue));
    EXPECT_DOUBLE_EQ(owner->values.back(), 100);
    f.move(105, 120);
    EXPECT_DOUBLE_EQ(owner->values.back(), 1);
}

// ---- gauge -----------------------------------------------------------------------------

// Keeps the filled rounded rectangles drawn: the gauge's background and bar.
class ShapeCanvas : public RecordingCanvas {
public:
    // Heights are left out, since the gauge tests only check how far the bar reaches and its
    // colour.
    struct Rect {
        double x1, x2;
        Colour c;
        bool outline;
    };
    struct Part {
        int left, w;
        double x;
    };
    std::vector<Rect> rects;
    std::vector<Part> parts;
    void round_rect_colour(double x1, double, double x2, double, double, Colour c, Colour, bool outline) override {
        rects.push_back({x1, x2, c, outline});
    }
    // Filled only when part of a surface is drawn, which is how these tests recognise a bar sprite
    // with cut caps.
    void draw_surface_part(Surface&, int left, int, int w, int, double x, double, double) override {
        parts.push_back({left, w, x});
    }
};

// A bar of three pieces, 10 pixels a cap.
const SpriteEntry s_test_bar{Sprite{"spr_t_gauge_bar", 10, 20, 0, 0, 3, {}, [](Canvas& c, int, double w, double h) {
                                        c.rectangle(0, 0, w, h, false);
                                    }}};

class GaugeTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.start();
        g = f.room().create<ui_gauge>(100, 100);  // 300 x 30
    }
    // One frame; the bar's drawn rectangle, if any.
    const ShapeCanvas::Rect* frame() {
        // The records are emptied first, so the result belongs to this frame alone. The returned
        // pointer leads into `canvas.rects` and is no longer valid after the next call.
        canvas.rects.clear();
        canvas.parts.clear();
        f.rt.frame();
        f.rt.draw(canvas);
        // The bar is the first filled rectangle that is not in the background colour. None is
        // found when the gauge is empty or blinked out.
        for (const auto& r : canvas.rects)
            if (!r.outline && r.c != g->uiBackColor) return &r;
        return nullptr;
    }

    RoomFixture f;
    ui_gauge* g = nullptr;
    ShapeCanvas canvas;
};

TEST_F(GaugeTest, FirstValueShowsAtOnce) {
    g->uiValue = 60;
    const auto* bar = frame();
    // The first value is not animated: 60 percent of 300 pixels gives a bar of 180 at once.
    EXPECT_DOUBLE_EQ(g->curValue, 60);
    ASSERT_NE(bar, nullptr);
    EXPECT_DOUBLE_EQ(bar->x2 - bar->x1, 180);
    EXPECT_EQ(bar->c, Colour{32768});
}

TEST_F(GaugeTest, MovesOnePercentAFrameAndTurnsYellowBelowTheFirstLevel) {
    // One frame shows the full gauge first, so the change to 20 that follows is animated.
    frame();
    g->uiSetValue = 20;
    std::vector<double> shown;
    std::vector<Colour> colours;
    for (int i = 0; i < 85; ++i) {
        frame();
        shown.push_back(g->curValue);
        colours.push_back(g->bar_colour());
    }
    // Entry i holds 99 - i until the target is reached: entry 64 is 35, entry 79 is 20, and it
    // stays there.
    EXPECT_DOUBLE_EQ(shown[0], 99);
    EXPECT_DOUBLE_EQ(shown[1], 98);
    EXPECT_DOUBLE_EQ(shown[79], 20) << "there after 80 frames";
    EXPECT_DOUBLE_EQ(shown[84], 20);
    EXPECT_DOUBLE_EQ(g->uiValue, 20);
    // On arrival the target becomes the gauge's value and `uiSetValue` returns to -1, which means
    // no change is pending.
    EXPECT_EQ(g->uiSetValue, -1);
    EXPECT_EQ(colours[64], Colour{32768}) << "35: still green";
    EXPECT_EQ(colours[65], Colour{65535}) << "34: yellow";
    EXPECT_FALSE(g->blinked_out());
}

TEST_F(GaugeTest, BelowTheSecondLevelItIsRedAndBlinksOneFrameInFifteen) {
    g->uiAniDraw = 0;
    frame();
    g->uiSetValue = 5;
    std::vector<int> blinked;
    for (int i = 0; i < 45; ++i) {
        const auto* bar = frame();
        EXPECT_EQ(g->bar_colour(), Colour{255});
        // The bar must be missing in exactly the frames in which blinked_out() says so.
        EXPECT_EQ(bar == nullptr, g->blinked_out());
        if (g->blinked_out()) blinked.push_back(i);
    }
    EXPECT_DOUBLE_EQ(g->curValue, 5) << "without animation the value shows at once";
    EXPECT_EQ(blinked, (std::vector<int>{1, 16, 31}));
}

TEST_F(GaugeTest, SquareCornersAndNoBlinkWhenFlashIsOff) {
    g->uiDrawSquare = 1;
    g->uiBarFlash = 0;
    // 3 is low enough to blink, and twenty frames are more than one blink period of fifteen.
    g->uiValue = 3;
    for (int i = 0; i < 20; ++i) EXPECT_NE(frame(), nullptr);
    EXPECT_DOUBLE_EQ(g->uiRadiusX, 0);
}

TEST_F(GaugeTest, ShortBarSpriteShowsTheCapsCutToHalfItsLength) {
    g->uiBarSprite = "spr_t_gauge_bar";
    g->uiValue = 6;  // 18 pixels of 300: too short for two whole caps
    frame();
    // Half of the 18 pixels goes to each cap. The left one shows its first 9 columns at x 100; the
    // right one starts at column 11 and is placed at 109, where the left one ends.
    ASSERT_EQ(canvas.parts.size(), 2u);
    EXPECT_EQ(canvas.parts[0].left, 0);
    EXPECT_EQ(canvas.parts[0].w, 9);
    EXPECT_DOUBLE_EQ(canvas.parts[0].x, 100);
    EXPECT_EQ(canvas.parts[1].left, 20 - 9) << "the right cap's columns, 9 before its end";
    EXPECT_EQ(canvas.parts[1].w, 8);
    EXPECT_DOUBLE_EQ(canvas.parts[1].x, 109);

    g->uiSetValue = 50;
    // Without animation the bar is at 150 pixels in the next frame, enough for both caps.
    g->uiAniDraw = 0;
    frame();
    EXPECT_TRUE(canvas.parts.empty()) << "long enough: the three pieces whole";
}

TEST_F(GaugeTest, NothingAtOrBelowZeroAndNoSpeedJumps) {
    g->uiValue = 0;
    EXPECT_EQ(frame(), nullptr);
    // At speed 0 an animated gauge would never arrive, so it takes the new value at once.
    g->uiAniSpeed = 0;
    g->uiSetValue = 70;
    frame();
    EXPECT_DOUBLE_EQ(g->curValue, 70);
}

}  // namespace
}  // namespace zembo
