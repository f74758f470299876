// Message bubbles: their close timers, how they fit their text, where they stand for
// each placement, taps, and the scripts that show them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global.h"
#include "core/not_enough_gold.h"
#include "engine/sprite.h"
#include "support/room_fixture.h"
#include "ui/recording_canvas.h"
#include "ui/ui_ani_control.h"
#include "ui/ui_bubbles.h"
#include "ui/ui_label.h"

namespace zembo {
namespace {

// Gives each test its own started room. The tests put up bubbles through the same script calls the
// screens use, advance the room frame by frame and then read the bubble's fields or what it drew.
class BubbleTest : public ::testing::Test {
protected:
    void SetUp() override { f.start(); }

    // A wrong count is recorded as a failure but does not stop the test, because gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    ui_bubble* only_bubble() {
        EXPECT_EQ(f.room().count<ui_bubble>(), 1);
        return f.room().first<ui_bubble>();
    }
    int line_height(int font) { return UiLabelCommon::sample_height(f.canvas, font); }
    // The laid-out block of n lines of the label (lines x (line height + 1) + 5).
    double block(int n, int font) { return n * (line_height(font) + 1.0) + 5; }
    static std::string lines(int n) {
        std::string s = "line 1";
        for (int i = 2; i <= n; ++i) s += "#line " + std::to_string(i);
        return s;
    }

    RoomFixture f;
};

TEST_F(BubbleTest, CloseTimerGrowsWithTheMessage) {
    struct Row {
        std::string text;
        int frames;
    };
    // The expected times are four frames per character, but at least 30: 7 characters would give
    // 28 and are raised to 30, while 8 give 32. The Korean row has 10 characters and so 40 frames;
    // counting its UTF-8 bytes would give far more.
    const Row rows[] = {
        {"OK", 30},
        {"Got it!", 30},                    // 7 characters
        {"Got it!!", 32},                   // 8
        {std::string(40, 'x'), 160},
        {"골드가 부족합니다.", 40},          // characters, not bytes
    };
    for (const Row& r : rows) {
        f.room().destroy_all<ui_bubble>();
        scr_bubble_attack(440, 360, r.text, 450, 0, 1);
        // A UiRef turns null when its instance is destroyed, so the test can still ask about the
        // bubble after it has gone. A raw pointer would dangle there.
        UiRef<ui_bubble> b = f.room().first<ui_bubble>();
        f.frames(1);  // laid out in its first step
        ASSERT_EQ(b->last_st, r.text);
        EXPECT_TRUE(b->uiTextValue.empty());
        // One frame has already run for the layout, so this reaches exactly r.frames frames with
        // the bubble still open. The next single frame must start the close, which pins the timer
        // to the frame.
        f.frames(r.frames - 1);
        EXPECT_EQ(b->alpha_destroy, 0) << r.text;
        f.frames(1);
        EXPECT_EQ(b->alpha_destroy, 1) << r.text;
        EXPECT_EQ(b->uiFadeOut, 1);
        // It fades out, then goes with its text.
        const UiRef<ui_label> text = b->label();
        f.frames(16);
        EXPECT_EQ(b.get(), nullptr) << r.text;
        EXPECT_EQ(text.get(), nullptr);
    }
}

TEST_F(BubbleTest, NewTextLaysOutAnewAndRestartsTheTimer) {
    scr_bubble_attack(440, 360, "first", 450, 0, 1);
    ui_bubble* b = only_bubble();
    f.frames(20);
    // The first text would close at 30 frames and 20 have run, so a timer that was not restarted
    // would fire some 10 frames from here. One frame takes in the new text, 79 more leave the
    // bubble open, and the next one closes it.
    b->uiTextValue = std::string(20, 'y');  // 80 frames
    f.frames(1);
    EXPECT_EQ(b->last_st, std::string(20, 'y'));
    EXPECT_EQ(b->label()->uiTextValue, std::string(20, 'y'));
    f.frames(79);
    EXPECT_EQ(b->alpha_destroy, 0);
    f.frames(1);
    EXPECT_EQ(b->alpha_destroy, 1);
}

TEST_F(BubbleTest, InformationBubbleStaysUntilTapped) {
    scr_infomation(340, 360, "Rewards are paid every day at midnight.", 650, 0, 0);
    UiRef<ui_bubble> b = f.room().first<ui_bubble>();
    // The message has 39 characters, which on the timer would mean 156 frames. 600 is far beyond
    // that, so the bubble is shown to have no timer running.
    f.frames(600);
    ASSERT_NE(b.get(), nullptr);
    EXPECT_EQ(b->alpha_destroy, 0);
    EXPECT_EQ(b->uiFont, 0);
    EXPECT_EQ(b->uiBubbleSprite, kBubbleInfoSprite);
    const Box box = b->box();
    f.tap(box.left + 30, box.top + 30);
    EXPECT_EQ(b->alpha_destroy, 1);
    f.frames(16);
    EXPECT_EQ(b.get(), nullptr);
}

TEST_F(BubbleTest, TapClosesItWhilePoppingUpButNotWhenTapsAreOff) {
    scr_bubble_attack(440, 360, "Not enough gold", 450, 0, 1);
    UiRef<ui_bubble> b = f.room().first<ui_bubble>();
    f.frames(2);
    // A pulse below 0 means the size animation is still running. The assertion makes sure that the
    // tap below really comes before the bubble has reached full size.
    ASSERT_LT(b->uiAniPulse, 0) << "still growing";
    // Near its far corner: the whole drawn box takes the tap.
    f.tap(440 + 440, 360 - 5);
    EXPECT_EQ(b->alpha_destroy, 1);

    scr_bubble_attack(440, 360, "Stay", 450, 0, 1);
    ui_bubble* other = nullptr;
    // The bubble closed above may still be fading out in the room, so first() could return that
    // one. The new bubble is the one whose close has not begun.
    f.room().each<ui_bubble>([&](ui_bubble& x) {
        if (x.alpha_destroy == 0) other = &x;
    });
    ASSERT_NE(other, nullptr);
    other->uiKillPress = 0;
    f.frames(2);
    f.tap(500, 330);
    EXPECT_EQ(other->alpha_destroy, 0);
    // A tap beside it does nothing either.
    other->uiKillPress = 1;
    // The box begins at x 440, so this tap lands 20 pixels to the left of it, with closing by tap
    // switched on again.
    f.tap(420, 330);
    EXPECT_EQ(other->alpha_destroy, 0);
}

TEST_F(BubbleTest, PopDownWhenNotFading) {
    scr_bubble_attack(440, 360, "Bye", 450, 0, 1);
    UiRef<ui_bubble> b = f.room().first<ui_bubble>();
    // With this at 0 the close plays the size animation backwards instead of fading: the pulse
    // goes below 0 while the opacity stays 1. The bubble must still be destroyed at the end.
    b->uiFadeOnKill = 0;
    f.frames(40);
    b->close();
    f.frames(2);
    EXPECT_LT(b->uiAniPulse, 0) << "shrinking";
    EXPECT_DOUBLE_EQ(b->uiAlpha, 1) << "not fading";
    f.frames(40);
    EXPECT_EQ(b.get(), nullptr);
}

TEST_F(BubbleTest, PlacementsAroundThePoint) {
    struct Row {
        int pos;
        bool left, below;
    };
    const double px = 600, py = 360;
    // The point is a corner of the box, and the placement says which one. At 0 the box stands to
    // the right of the point and above it, at 1 right and below, at 2 left and below, at 3 left
    // and above. With a width of 450, placements 2 and 3 put x at 600 - 450 = 150.
    for (const Row r : {Row{0, false, false}, Row{1, false, true}, Row{2, true, true}, Row{3, true, false}}) {
        f.room().destroy_all<ui_bubble>();
        scr_bubble_attack(px, py, "Quest complete!#Reward +500", 450, r.pos, 1);
        ui_bubble* b = only_bubble();
        f.frames(40);  // popped up
        const double w = b->box_width(), h = b->box_height();
        EXPECT_DOUBLE_EQ(w, 450);
        EXPECT_DOUBLE_EQ(b->x, r.left ? px - w : px) << "pos " << r.pos;
        EXPECT_DOUBLE_EQ(b->y, r.below ? py : py - h) << "pos " << r.pos;

        // The text sits in the bubble's body, mirrored with the image.
        ui_label* l = b->label();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->uiVisible, 1);
        EXPECT_LT(l->depth, b->depth);
        EXPECT_GE(l->x, b->x);
        EXPECT_LE(l->x + l->box_width(), b->x + w + 1e-9);
        EXPECT_GE(l->y, b->y);
        EXPECT_LE(l->y + l->uiCurHeight, b->y + h);
        // The image's text area is not centred: its wider margin is on the left, and moves to the
        // right when the image is mirrored. The small tolerance lets equal margins pass in both
        // cases.
        const double left_margin = l->x - b->x, right_margin = b->x + w - (l->x + l->box_width());
        if (r.left) EXPECT_LT(left_margin, right_margin + 1e-9) << "mirrored";
        else EXPECT_GT(left_margin, right_margin - 1e-9);

        // Touches hit the drawn bubble.
        const double in_x = r.left ? px - 20 : px + 20, in_y = r.below ? py + 20 : py - 20;
        // The outside point is the inside one reflected through the anchor. For placement 0, (620,
        // 340) must hit and (580, 380) must miss.
        const double out_x = r.left ? px + 20 : px - 20, out_y = r.below ? py - 20 : py + 20;
        EXPECT_TRUE(b->hit_test(in_x, in_y)) << "pos " << r.pos;
        EXPECT_FALSE(b->hit_test(out_x, out_y)) << "pos " << r.pos;
    }
}

// Records where the canvas puts each sprite (its outer transform).
struct TransformCanvas : RecordingCanvas {
    struct Push {
        double x, y, xs, ys;
    };
    // Kept in drawing order, so front() is the first transform pushed in a frame.
    std::vector<Push> pushes;
    // Only notes the position and scale; the rotation is dropped and the call is not passed on to
    // RecordingCanvas.
    void push_transform(double x, double y, double xs, double ys, double) override { pushes.push_back({x, y, xs, ys}); }
};

TEST_F(BubbleTest, DrawsItsImageMirroredForThePlacementWithOutlinedText) {
    // Positions 1 and 2 flip the image vertically, 2 and 3 horizontally, so the tail
    // always points at the point.
    struct Row {
        int pos;
        bool flip_x, flip_y;
    };
    const double px = 600, py = 360;
    for (const Row r : {Row{0, false, false}, Row{1, false, true}, Row{2, true, true}, Row{3, true, false}}) {
        f.room().destroy_all<ui_bubble>();
        // The last argument is 0 so that the bubble stays up. With 1, the five characters of
        // "Hello" would start the close after 30 frames, before the 40 that let it pop up have
        // passed.
        scr_bubble_attack(px, py, "Hello", 450, r.pos, 0);
        ui_bubble* b = only_bubble();
        f.frames(40);
        TransformCanvas tc;
        f.rt.draw(tc);
        ASSERT_FALSE(tc.pushes.empty());
        const auto& img = tc.pushes.front();
        const double w = b->box_width(), h = b->box_height();
        // The scale is the box's size over the image's own 300 x 120, negative when mirrored. A
        // 450 wide box gives 1.5 or -1.5.
        EXPECT_DOUBLE_EQ(img.xs, (r.flip_x ? -1 : 1) * w / 300) << "pos " << r.pos;
        EXPECT_DOUBLE_EQ(img.ys, (r.flip_y ? -1 : 1) * h / 120) << "pos " << r.pos;
        // Mirrored about the box's edges, so the tail's corner of the image is at the point.
        EXPECT_DOUBLE_EQ(img.x, px);
        // A negative scale draws back from the origin. Flipped vertically, the image starts at py
        // + h and reaches up to the point; otherwise it starts at py - h and reaches down to it.
        // Horizontally the origin is px either way, and the sign alone picks the side.
        EXPECT_DOUBLE_EQ(img.y, r.flip_y ? py + h : py - h);
        const auto text = tc.in_colour(colour::white);
        ASSERT_EQ(text.size(), 1u) << "pos " << r.pos;
        EXPECT_EQ(text[0].s, "Hello");
        EXPECT_EQ(text[0].font, 1);
        EXPECT_EQ(tc.in_colour(colour::black).size(), 8u) << "one outline pass in black";
    }
}

TEST_F(BubbleTest, PoppingTextStaysInsideThePoppingBubble) {
    for (int pos = 0; pos < 4; ++pos) {
        f.room().destroy_all<ui_bubble>();
        scr_bubble_attack(600, 360, "Not enough gold", 450, pos, 0);
        ui_bubble* b = only_bubble();
        // Every frame of the pop-up is checked, not only its end, because the text and the image
        // are scaled separately and could drift apart in between.
        for (int k = 1; k <= 32; ++k) {
            f.frames(1);
            RecordingCanvas rc;
            f.rt.draw(rc);
            const auto text = rc.in_colour(colour::white);
            if (text.empty()) continue;  // not laid out yet, or too small
            const double zoom = b->curZoomFactor, w = b->box_width(), h = b->box_height();
            // The zoomed box stays centred in the full one: at zoom 0.5 a width of 450 leaves 225
            // over, half on each side.
            const double left = b->x + ui_div(w - w * zoom, 2), top = b->y + ui_div(h - h * zoom, 2);
            const double line = UiLabelCommon::sample_height(f.canvas, 1) * text[0].yscale;
            EXPECT_NEAR(text[0].x, left + w * zoom / 2, 1.0) << "pos " << pos << " frame " << k;
            EXPECT_GE(text[0].y, top) << "pos " << pos << " frame " << k;
            EXPECT_LE(text[0].y + line, top + h * zoom) << "pos " << pos << " frame " << k;
        }
        f.frames(3);
        EXPECT_DOUBLE_EQ(b->curZoomFactor, 1) << "popped up";
        // Popping moves the label's y along with the zoom. It must end on the very value the
        // layout gave it, with no rounding left over.
        EXPECT_DOUBLE_EQ(b->label()->y, b->label()->ystart) << "at rest where it was laid out";
    }
}

TEST_F(BubbleTest, FadingBubbleDrawsItsImageAtItsOwnAlphaOnce) {
    scr_bubble_attack(600, 360, "Hello", 450, 0, 0);
    ui_bubble* b = only_bubble();
    f.frames(40);
    b->close();
    f.frames(5);
    // Each frame takes 0.08 off the opacity, so five frames leave 1 - 5 x 0.08 = 0.6.
    ASSERT_NEAR(b->uiAlpha, 0.6, 1e-9);
    // Keeps the opacity of the first triangle drawn, which belongs to the bubble's image; -1 means
    // that none has been seen yet. The effective opacity is the draw alpha times the canvas's
    // multiplier, so both have to be read.
    struct AlphaCanvas : TransformCanvas {
        double image_alpha = -1;
        void triangle(double, double, double, double, double, double, bool) override {
            if (image_alpha < 0) image_alpha = alpha() * alpha_mul();
        }
    } ac;
    f.rt.draw(ac);  // a drawn frame fades it a step further
    ASSERT_NEAR(b->uiAlpha, 0.52, 1e-9);
    // Were the bubble's opacity applied twice, this would be about 0.52 x 0.52 = 0.27.
    EXPECT_NEAR(ac.image_alpha, b->uiAlpha, 1e-9) << "not the base pass's alpha times its own";
    const auto text = ac.in_colour(colour::white);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_NEAR(text[0].alpha, b->uiAlpha, 1e-9);
}

TEST_F(BubbleTest, TextAreaGrowsOnlyWhenTheTextDoesNotFit) {
    const Sprite* img = sprite_find(kBubbleAttackSprite);
    ASSERT_NE(img, nullptr);
    const double A = img->bbox.bottom - img->bbox.top;  // area height at the image's own height
    const double min = 100;
    // Without this gap between the image's own area and the least height, the middle case below
    // could not occur.
    ASSERT_LT(A, min);
    bool saw_fit = false, saw_min = false, saw_grow = false;
    for (int n = 1; n <= 6; ++n) {
        f.room().destroy_all<ui_bubble>();
        scr_bubble_attack(600, 600, lines(n), 450, 0, 1);
        ui_bubble* b = only_bubble();
        f.frames(1);
        // The height the text needs. With a line height of 20, three lines would take 3 x 21 + 5 =
        // 68.
        const double T = block(n, 1);
        ui_label* l = b->label();
        ASSERT_EQ(l->numitems, n);
        double area;
        // Text that fits leaves the area alone. Text that does not fit grows the area to the least
        // height, 100, or to the text's own height if that is 100 or more.
        if (T <= A) {
            area = A;
            saw_fit = true;
            EXPECT_DOUBLE_EQ(b->box_height(), img->height) << n << " lines keep the bubble's height";
        } else if (T < min) {
            area = min;
            saw_min = true;
        } else {
            area = T;
            saw_grow = true;
        }
        EXPECT_NEAR(b->uiTextHeight, area, 1e-6) << n << " lines";
        // Centred in the area.
        const double area_top = 600 - b->box_height() + img->bbox.top * b->box_height() / img->height;
        EXPECT_NEAR(l->y - area_top, ui_div(area - T, 2), 1e-6) << n << " lines";
    }
    EXPECT_TRUE(saw_fit && saw_min && saw_grow) << "the table covers all three cases";
}

TEST_F(BubbleTest, PlainBubbleGrowsItsAreaToTheLeastHeight) {
    // No image: the area is the box less 10 pixels each side.
    auto* b = f.room().create<ui_bubble>(300, 400);
    // An 80 high box has an area of 80 - 20 = 60. Three lines exceed that but stay under 100, so
    // the area grows to 100 and the box to 120, while the width available to the text is 400 - 20
    // = 380.
    b->set_size(400, 80);
    b->uiBubbleWidth = 400;
    b->uiBubbleMin = 100;
    b->uiFont = 0;
    b->uiTextValue = lines(3);  // taller than the 60-pixel area, shorter than the least height
    f.frames(1);
    ASSERT_GT(block(3, 0), 60);
    ASSERT_LT(block(3, 0), b->uiBubbleMin);
    EXPECT_NEAR(b->uiTextHeight, b->uiBubbleMin, 1e-6);
    EXPECT_NEAR(b->box_height(), b->uiBubbleMin + 20, 1e-6);
    EXPECT_DOUBLE_EQ(b->uiTextWidth, 380);

    // Without an image it draws a rounded box over its shadow.
    f.frames(40);
    RecordingCanvas rc;
    f.rt.draw(rc);
    EXPECT_EQ(rc.round_rects, 2);
    EXPECT_EQ(rc.in_colour(0).size(), 3u) << "three lines of black text, no outline on a plain bubble";
}

TEST_F(BubbleTest, NotEnoughGoldPicksItsTextByLanguage) {
    struct Row {
        const char* language;
        const char* shown;
    };
    // Only "ko" selects the first text. The "ja" row shows that any other language falls back to
    // the second one.
    for (const Row r : {Row{"ko", "골드가 부족합니다."}, Row{"en", "Not enough gold"}, Row{"ja", "Not enough gold"}}) {
        global.language = r.language;
        // This older bubble has no timer, so finding a single bubble later proves that the call
        // itself removed it, along with its running animations.
        scr_infomation(100, 100, "an older message", 500, 0, 0);
        f.frames(3);
        // Forgets earlier sounds, so the list checked below holds just what the call plays.
        f.audio.clear_calls();
        not_enough_gold("골드가 부족합니다.", "Not enough gold");
        EXPECT_EQ(f.room().count<ui_ani_control>(), 0) << "animations cleared";
        f.frames(1);
        ui_bubble* b = only_bubble();
        EXPECT_EQ(b->last_st, r.shown) << r.language;
        EXPECT_DOUBLE_EQ(b->drawX, f.room().width / 2.0 - 200);
        EXPECT_DOUBLE_EQ(b->drawY, f.room().height / 2.0);
        EXPECT_DOUBLE_EQ(b->box_width(), 450);
        EXPECT_EQ(b->uiBubbleSprite, kBubbleAttackSprite);
        EXPECT_EQ(b->uiAutoDestroy, 1);
        EXPECT_EQ(b->depth, -9999999);
        EXPECT_EQ(f.audio.played(), std::vector<std::string>{"sound_button"});
        f.room().destroy_all<ui_bubble>();
    }
}

TEST_F(BubbleTest, NotEnoughGoldIsSilentWhileSoundIsOff) {
    set_audio_enabled(false);
    not_enough_gold("골드가 부족합니다.", "Not enough gold");
    f.frames(1);
    EXPECT_TRUE(f.audio.played().empty());
    // Turning the sound off must not suppress the message itself.
    EXPECT_EQ(f.room().count<ui_bubble>(), 1);
}

TEST_F(BubbleTest, RoomEndTakesTheBubbleAndItsText) {
    scr_infomation(340, 360, "Stays until the room ends", 650, 0, 0);
    f.frames(3);
    f.rt.room_restart();
    // The label and the animation control are instances of their own, so they are counted
    // separately. One frame is run before they are counted.
    f.frames(1);
    EXPECT_EQ(f.room().count<ui_bubble>(), 0);
    EXPECT_EQ(f.room().count<ui_label>(), 0);
    EXPECT_EQ(f.room().count<ui_ani_control>(), 0);
}

TEST_F(BubbleTest, DestroyingABubbleTakesItsText) {
    scr_bubble_attack(440, 360, "Cleared by the screen", 450, 0, 1);
    f.frames(5);
    // Unlike a close, this removes the bubble at once with no fade, and its helpers must not be
    // left behind in the room.
    f.room().destroy_all<ui_bubble>();
    f.frames(1);
    EXPECT_EQ(f.room().count<ui_label>(), 0);
    EXPECT_EQ(f.room().count<ui_ani_control>(), 0);
}

}  // namespace
}  // namespace zembo
