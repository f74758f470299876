// Animated text: the patterns, the typewriter and the text running along a path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/room_fixture.h"
#include "ui/recording_canvas.h"
#include "ui/ui.h"

namespace zembo {
namespace {

// Runs a single ui_textani control in a live room and reads back both its public state and the
// texts it draws. A test sets the effect fields, calls start() to leave a request, then calls
// frame(), which steps the runtime once before drawing, so state and picture belong to the same
// frame. The per-character arrays (zoom, rotation, alpha) are indexed like the drawn texts. The
// path tests also register a UiPath and hand its number to the control. The typewriter cases reuse
// the fixture with a table of speeds and frame rates.
class TextAniTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.start();
        t = f.room().create<ui_textani>(200, 200);
        t->uiFont = 10;
    }
    // This only leaves a request: the control takes the text over in the next frame, so nothing is
    // captured or drawn until frame() runs.
    void start(const std::string& text) {
        t->uiTextValue = text;
        t->uiAnimated = 1;
    }
    // One frame drawn on a canvas that keeps the texts.
    std::vector<RecordingCanvas::Text> frame() {
        // A new canvas for each call keeps the texts of earlier frames out of the result. The step
        // comes before the draw, so a request made just before shows its first result here.
        RecordingCanvas rec;
        f.rt.frame();
        f.rt.draw(rec);
        return rec.texts;
    }
    // How many characters the typewriter shows now.
    int visible() const {
        // Only an alpha of exactly 1 counts, so a character at 0 or partly faded is not visible.
        return static_cast<int>(std::count_if(t->uiCArrayAlpha.begin(), t->uiCArrayAlpha.end(),
                                              [](double a) { return a == 1; }));
    }

    RoomFixture f;
    ui_textani* t = nullptr;
};

TEST_F(TextAniTest, StartCapturesTheTextAndClearsTheRequest) {
    start("Hi #1");
    const auto texts = frame();
    EXPECT_EQ(t->uiAnimated, 0);
    EXPECT_EQ(t->inAnimation, 0) << "the base's own animations never start";
    EXPECT_EQ(t->runner_count(), 0);
    EXPECT_EQ(t->CurDispText, "Hi #1");
    // The blank is drawn as a text of its own: H, i, blank, hash and 1 make five, which puts the
    // hash at index 3.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[3].s, "\\#") << "a hash is drawn as itself";
    // Left to right along one line, centred in the box.
    for (std::size_t i = 1; i < texts.size(); ++i) EXPECT_GT(texts[i].x, texts[i - 1].x);
    EXPECT_EQ(texts[0].y, texts[4].y);
    EXPECT_GT(texts[0].x, t->x + 5);
    // Each character stands at the middle of its own slot, so narrow and wide ones space
    // evenly, and the line sits in the middle of the box.
    const double w0 = std::ceil(ui_measure(10, "H").w), w1 = std::ceil(ui_measure(10, "i").w);
    // Neighbouring centres lie half of each width apart: widths of 10 and 4 would give 7. The
    // widths are rounded up first, as the slots are whole pixels.
    EXPECT_DOUBLE_EQ(texts[1].x - texts[0].x, (w0 + w1) / 2);
    EXPECT_EQ(texts[0].halign, HAlign::center);
    EXPECT_EQ(texts[0].valign, VAlign::middle);
    EXPECT_NEAR(texts[0].y, t->y + 30, 1);

    t->uiTextValue = "changed";
    frame();
    EXPECT_EQ(t->CurDispText, "Hi #1") << "a new text shows only after the next start";
}

TEST_F(TextAniTest, EmptyOrUnstartedTextDrawsNothing) {
    t->uiTextValue = "waiting";
    EXPECT_TRUE(frame().empty());
    start("");
    EXPECT_TRUE(frame().empty());
    // An empty text is still accepted as a start; it just has no characters to draw.
    EXPECT_EQ(t->CurCanDraw, 1);
}

TEST_F(TextAniTest, AlternateCharactersPulseOppositeBetweenTheBounds) {
    t->uiTextEffect = 1;
    t->uiPulse = 0.2;
    start("abcd");
    // Both start beyond the far side of the expected range, so the first sample replaces them.
    double lo = 2, hi = 0;
    for (int i = 0; i < 200; ++i) {
        frame();
        const double odd = t->uiCArrayZoom[0], even = t->uiCArrayZoom[1];
        // The two scales mirror each other around 1: when one stands at 1.2 the other is at 0.8.
        EXPECT_DOUBLE_EQ(odd + even, 2);
        EXPECT_DOUBLE_EQ(t->uiCArrayZoom[2], odd);
        lo = std::min(lo, odd);
        hi = std::max(hi, odd);
    }
    // A pulse of 0.2 swings between 1 - 0.2 and 1 + 0.2. The tolerance lets the swing turn
    // slightly short of a bound or past it.
    EXPECT_NEAR(lo, 0.8, 0.011);
    EXPECT_NEAR(hi, 1.2, 0.011);
}

TEST_F(TextAniTest, AlternateWordsSwingOppositeAndABlankStartsTheNextWord) {
    t->uiTextEffect = 2;
    t->uiWobble = 10;
    start("ab cd ef");
    frame();
    frame();
    const double w = t->CurWobble;
    // With a swing of 0, w and -w would compare equal and the list below would prove nothing about
    // the signs.
    ASSERT_NE(w, 0);
    // The blank takes the sign of the word after it: a and b get w, then blank, c and d get -w,
    // then blank, e and f get w again.
    const std::vector<double> expect{w, w, -w, -w, -w, w, w, w};
    EXPECT_EQ(t->uiCArrayRot, expect);
}

TEST_F(TextAniTest, AllCharactersAlikeAddTheSwingEveryFrame) {
    t->uiTextEffect = 0;
    t->uiWobble = 30;
    t->uiFading = 0.5;
    start("ab");
    // With effect 0 the rotation builds up over the frames, while effect 2 sets it to the current
    // swing. The sum has to be gathered frame by frame, because CurWobble changes in between.
    double sum = 0;
    for (int i = 0; i < 5; ++i) {
        frame();
        sum += t->CurWobble;
    }
    EXPECT_DOUBLE_EQ(t->uiCArrayRot[0], sum);
    EXPECT_DOUBLE_EQ(t->uiCArrayRot[1], sum);
    // The fade is assigned and not added up, so the alpha equals the current value even after five
    // frames.
    EXPECT_DOUBLE_EQ(t->uiCArrayAlpha[0], t->CurFading);
    EXPECT_DOUBLE_EQ(t->uiCArrayZoom[0], 1) << "no pulse set, the scale stays";
}

TEST_F(TextAniTest, TypewriterRevealsACharacterEveryIntervalAtSixtyFramesASecond) {
    f.room().speed = 60;
    t->uiTextEffect = 3;
    t->uiTypeSpeed = 3;
    start("hello");
    std::vector<int> reveal_frames;
    int shown = 0;
    // At 60 frames and speed 3 the interval is 20, so five characters appear at frames 20, 40, 60,
    // 80 and 100. The frames left over would show a reveal too many.
    for (int frame_no = 1; frame_no <= 130; ++frame_no) {
        const auto texts = frame();
        // One entry is kept per frame in which the count grows, so two characters revealed
        // together would leave the list short of five.
        if (visible() > shown) {
            shown = visible();
            reveal_frames.push_back(frame_no);
        }
        // Hidden characters are still drawn, with alpha 0, and the visible ones are always the
        // leading ones.
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(texts[i].alpha, static_cast<int>(i) < shown ? 1 : 0);
    }
    ASSERT_EQ(reveal_frames.size(), 5u);
    for (std::size_t i = 1; i < reveal_frames.size(); ++i) EXPECT_EQ(reveal_frames[i] - reveal_frames[i - 1], 20);
    EXPECT_EQ(reveal_frames.front(), 20) << "the first shows only after the first interval";
}

// One row of the speed table: the type speed, the room's frame rate, the interval they must give
// and whether any character ever shows. Speed 3 at 60 gives 20; speeds 0 and -4 act like 1, giving
// 60 and 30; speed 100 is held at 1.
struct TypeCase {
    int speed;
    int fps;
    int interval;
    bool reveals;
};

class TypewriterSpeeds : public TextAniTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(TypewriterSpeeds, IntervalIsTheFrameRateDividedByTheSpeedHeldInRange) {
    const TypeCase& c = GetParam();
    f.room().speed = c.fps;
    t->uiTextEffect = 3;
    t->uiTypeSpeed = c.speed;
    start("abc");
    EXPECT_EQ(t->type_interval(), c.interval);
    // The longest interval in the table equals the frame rate, so this covers two full intervals
    // and a little more.
    for (int i = 0; i < 2 * c.fps + 2; ++i) frame();
    EXPECT_EQ(visible() > 0, c.reveals);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypewriterSpeeds,
                         ::testing::Values(TypeCase{3, 60, 20, true}, TypeCase{1, 30, 30, true},
                                           TypeCase{30, 60, 2, true},
                                           // above half the frame rate: 1 frame, and x mod 1 is never 1
                                           TypeCase{31, 60, 1, false}, TypeCase{60, 60, 1, false},
                                           // no division by zero either way
                                           TypeCase{0, 60, 60, true}, TypeCase{-4, 30, 30, true},
                                           TypeCase{100, 60, 1, false}));

// ---- paths -------------------------------------------------------------------------------

TEST(UiPathTest, PointsAlongOpenAndClosedPaths) {
    UiPath open{{{0, 0}, {100, 0}, {100, 100}}, false};
    EXPECT_DOUBLE_EQ(open.length(), 200);
    // A quarter of 200 is 50, halfway along the first leg. Three quarters is 150, which is 50 down
    // the second.
    EXPECT_DOUBLE_EQ(open.at(0.25).x, 50);
    EXPECT_DOUBLE_EQ(open.at(0.75).y, 50);
    EXPECT_DOUBLE_EQ(open.at(1.5).y, 100) << "held to the end";
    UiPath square{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true};
    EXPECT_DOUBLE_EQ(square.length(), 400);
    // The closing leg counts towards the length: 0.875 of 400 is 350, so the point is 50 up the
    // way back from (0, 100) to (0, 0).
    EXPECT_DOUBLE_EQ(square.at(0.875).y, 50);
    EXPECT_DOUBLE_EQ(square.at(1.125).x, 50) << "wrapped around";
    EXPECT_EQ(ui_path_get(-1), nullptr);
    // Adding returns the number under which the path is found again; controls hold this number in
    // uiPath, and -1 finds no path.
    const int n = ui_path_add(open);
    ASSERT_NE(ui_path_get(n), nullptr);
    EXPECT_DOUBLE_EQ(ui_path_get(n)->length(), 200);
}

TEST_F(TextAniTest, ForwardTextLoopsAlongItsPathFacingItsWay) {
    const int path = ui_path_add(UiPath{{{0, 0}, {0, 100}}, false});  // straight down
    t->uiPath = path;
    t->uiPathSpeed = 10;
    t->uiPathAbsolute = 0;
    start("ab");
    frame();
    EXPECT_EQ(t->CurInMotion, 1);
    EXPECT_DOUBLE_EQ(t->x, 200) << "relative: the path starts where the control stands";
    // With the frame before, 26 frames at speed 10 cover about 260 on a path 100 long. That is
    // over two rounds, ending near 0.6, whereas a path that stopped at its end would stand at 1.
    for (int i = 0; i < 25; ++i) frame();
    EXPECT_TRUE(t->path_running());
    EXPECT_EQ(t->CurStartIndex, 1);
    EXPECT_LT(t->path_position, 0.7) << "it came round again";
    const auto texts = frame();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_DOUBLE_EQ(texts[0].x, 200);
    EXPECT_GT(texts[1].y, texts[0].y) << "the second character follows down the path";
    EXPECT_NEAR(texts[0].angle, 270, 1e-9) << "turned to the path's direction";
}

TEST_F(TextAniTest, BackwardTextLosesACharacterAtEachReturnAndStops) {
    const int path = ui_path_add(UiPath{{{300, 300}, {400, 300}}, false});
    t->uiPath = path;
    t->uiPathSpeed = -10;
    t->uiPathAbsolute = 1;
    start("abc");
    std::vector<int> starts;
    // Motion begins inside this frame. The loop below runs only while CurInMotion is 1, so it
    // would never be entered without it.
    frame();
    ASSERT_EQ(t->CurInMotion, 1);
    for (int i = 0; i < 60 && t->CurInMotion == 1; ++i) {
        frame();
        if (starts.empty() || starts.back() != t->CurStartIndex) starts.push_back(t->CurStartIndex);
    }
    // The start index is the first character still shown, counted from 1. For three characters, 4
    // lies past the last one, and the motion ends there.
    EXPECT_EQ(starts, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(t->CurInMotion, 0);
    EXPECT_FALSE(t->path_running());
    EXPECT_TRUE(frame().empty()) << "every character is gone";
}

TEST_F(TextAniTest, BackwardPassesRunTheWholePath) {
    const int path = ui_path_add(UiPath{{{300, 300}, {400, 300}}, false});
    t->uiPath = path;
    t->uiPathSpeed = -10;
    t->uiPathAbsolute = 1;
    start("abc");
    int frames_in_second_pass = 0;
    for (int i = 0; i < 60; ++i) {
        frame();
        if (t->CurStartIndex == 2) ++frames_in_second_pass;
    }
    // The path is 100 long and the speed 10, so a pass takes about ten frames; nine leaves room
    // for the frame of the turn. A pass that began partway along would be shorter.
    EXPECT_GE(frames_in_second_pass, 9) << "a pass is the path's length at the path's speed";
}

TEST_F(TextAniTest, FadeOutDrawsAtTheControlsOpacity) {
    t->uiFading = 0.4;
    start("ab");
    frame();
    // Set after the first frame, so the fading is already under way when the fade-out takes over.
    t->uiFadeOut = 1;
    const auto texts = frame();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_DOUBLE_EQ(texts[0].alpha, t->uiAlpha);
    EXPECT_DOUBLE_EQ(t->CurFading, 1 - t->uiAlpha);
}

}  // namespace
}  // namespace zembo
