// Buttons as a player uses them: press, slide, release, and what the screen hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "support/room_fixture.h"
#include "ui/recording_canvas.h"
#include "ui/ui.h"

namespace zembo {
namespace {

// Receives the buttons' events and notes each as "event:control name", such as "0:ok". A sender
// that is not a control shows up as "?" instead of crashing the test.
struct t_button_owner : Instance {
    ZEMBO_KIND(t_button_owner, Instance)
public:
    std::vector<std::string> reports;
    void user_event(int n, Instance* other) override {
        auto* c = dynamic_cast<ui_defaults*>(other);
        reports.push_back(std::to_string(n) + ":" + (c ? c->uiControlName : "?"));
    }
};

// Both button kinds take input alike.
template <typename T>
class ButtonInput : public ::testing::Test {
protected:
    void SetUp() override {
        f.start();
        owner = f.room().create<t_button_owner>(0, 0);
        b = make(100, 100, "ok");
    }
    // Points the button at the owner's kind rather than at one instance. That matters, because the
    // plain button reports only to a kind, as a test further down shows.
    T* make(double x, double y, const std::string& name) {
        auto* p = f.room().template create<T>(x, y);
        p->uiControlName = name;
        p->uiEventObject = &t_button_owner::kind_info();
        return p;
    }
    std::size_t reports() const { return owner->reports.size(); }

    RoomFixture f;
    t_button_owner* owner = nullptr;
    T* b = nullptr;
};

using ButtonKinds = ::testing::Types<ui_button, ui_button_ani>;
// Each TYPED_TEST runs once per kind. Members are reached through this-> because the fixture is a
// template and its names depend on the type parameter.
TYPED_TEST_SUITE(ButtonInput, ButtonKinds);

TYPED_TEST(ButtonInput, ReportsOneFrameAfterTheRelease) {
    auto& f = this->f;
    f.press(150, 120);
    EXPECT_EQ(this->b->drawpress, 1);
    f.release(150, 120);
    // Nothing may be sent during the release itself; the report belongs to the next frame. The
    // five further frames at the end show that it is not repeated.
    EXPECT_EQ(this->reports(), 0u);
    f.frames(1);
    EXPECT_EQ(this->owner->reports, (std::vector<std::string>{"0:ok"}));
    EXPECT_EQ(this->b->drawpress, 0);
    EXPECT_EQ(this->b->hasfocus, 0);
    f.frames(5);
    EXPECT_EQ(this->reports(), 1u);
}

TYPED_TEST(ButtonInput, PressFlashDelaysTheReportByAThirdOfASecond) {
    auto& f = this->f;
    // The delay is speed / 3 frames: 10 at 30 fps and 20 at 60 fps. The report must be missing
    // after 9 or 19 frames and present one frame later, so the time is the same at both speeds.
    for (int speed : {30, 60}) {
        f.room().speed = speed;
        this->owner->reports.clear();
        this->b->uiPressFlash = 1;
        f.tap(150, 120);
        EXPECT_EQ(this->b->uiFlashButton, 1);
        f.frames(speed / 3 - 1);
        EXPECT_EQ(this->reports(), 0u) << speed << " fps";
        f.frames(1);
        EXPECT_EQ(this->reports(), 1u) << speed << " fps";
        EXPECT_EQ(this->b->uiFlashButton, 0);
    }
}

TYPED_TEST(ButtonInput, SlidingOffAndReleasingOutsideReportsNothing) {
    auto& f = this->f;
    f.press(150, 120);
    f.move(600, 500);
    EXPECT_EQ(this->b->drawpress, 0) << "drawn up as soon as the pointer leaves";
    f.release(600, 500);
    f.frames(3);
    EXPECT_EQ(this->reports(), 0u);
}

// Leaving the button does not give up the press: it still has the focus when the pointer returns,
// so the release counts as a click.
TYPED_TEST(ButtonInput, SlidingOffAndBackOnStillClicksOnce) {
    auto& f = this->f;
    f.press(150, 120);
    f.move(600, 500);
    f.move(160, 130);
    EXPECT_EQ(this->b->drawpress, 1);
    EXPECT_EQ(this->b->hasfocus, 1);
    f.release(160, 130);
    f.frames(2);
    EXPECT_EQ(this->reports(), 1u);
}

// A pointer that slides in from elsewhere makes the button look pressed, but the press did not
// start there, so the release is no click. With uiEnforceFocus at 0 the place where the press
// began no longer matters.
TYPED_TEST(ButtonInput, PressBeganOnTheEmptyScreenDoesNotClick) {
    auto& f = this->f;
    f.press(700, 600);
    f.move(150, 120);
    EXPECT_EQ(this->b->drawpress, 1);
    f.release(150, 120);
    f.frames(2);
    EXPECT_EQ(this->reports(), 0u);

    this->b->uiEnforceFocus = 0;  // the keyboard's keys
    f.press(700, 600);
    f.move(150, 120);
    f.release(150, 120);
    f.frames(2);
    EXPECT_EQ(this->reports(), 1u);
}

TYPED_TEST(ButtonInput, LockedButtonTakesFocusButNeverPressesOrReports) {
    auto& f = this->f;
    this->b->uiButtonLocked = 1;
    f.press(150, 120);
    EXPECT_EQ(this->b->isFocused, 1);
    EXPECT_EQ(this->b->drawpress, 0);
    f.release(150, 120);
    f.frames(2);
    EXPECT_EQ(this->reports(), 0u);
}

TYPED_TEST(ButtonInput, IgnoredWhileDisabledHiddenOrBlocked) {
    auto& f = this->f;
    // Pointers to members let one loop clear each flag in turn. The flag is set back to 1 at the
    // end of the pass, so each one is shown to block the button by itself.
    int TypeParam::*fields[] = {&TypeParam::uiEnabled, &TypeParam::uiVisible, &TypeParam::uiMouseHandle};
    for (auto field : fields) {
        this->b->*field = 0;
        f.tap(150, 120);
        f.frames(2);
        EXPECT_EQ(this->reports(), 0u);
        EXPECT_EQ(this->b->isFocused, 0);
        this->b->*field = 1;
    }
}

TYPED_TEST(ButtonInput, RadioGroupKeepsExactlyOneLatched) {
    auto& f = this->f;
    auto* first = this->b;
    auto* second = this->make(100, 250, "two");
    auto* third = this->make(100, 400, "three");
    for (auto* p : {first, second, third}) p->uiButtonGroup = 1;
    // Latched in a group with another number, so it shows that a click unlatches only members of
    // the clicked button's own group.
    auto* outsider = this->make(500, 400, "other");
    outsider->uiButtonGroup = 2;
    outsider->uiButtonState = 1;
    first->uiButtonState = 1;

    f.tap(150, 270);
    f.frames(1);
    EXPECT_EQ(first->uiButtonState, 0);
    EXPECT_EQ(second->uiButtonState, 1);
    EXPECT_EQ(third->uiButtonState, 0);
    EXPECT_EQ(outsider->uiButtonState, 1) << "another group";

    f.tap(150, 270);  // the latched one again: stays latched, reports again
    f.frames(1);
    EXPECT_EQ(second->uiButtonState, 1);
    EXPECT_EQ(this->owner->reports, (std::vector<std::string>{"0:two", "0:two"}));
}

// With no group set, a second click releases the latch. In a group, the same click leaves it on.
TYPED_TEST(ButtonInput, ToggleFlipsOnEachClick) {
    auto& f = this->f;
    this->b->uiIsToggle = 1;
    f.tap(150, 120);
    f.frames(1);
    EXPECT_EQ(this->b->uiButtonState, 1);
    f.tap(150, 120);
    f.frames(1);
    EXPECT_EQ(this->b->uiButtonState, 0);
}

TYPED_TEST(ButtonInput, SecondReleaseDuringTheFlashGivesOneLaterReport) {
    auto& f = this->f;
    this->b->uiPressFlash = 1;  // 10 frames at 30 fps
    f.tap(150, 120);
    f.frames(3);
    // The second tap comes 3 frames into the first tap's 10 and starts the count again. Nine
    // frames after it there is still no report, the tenth brings one, and 20 more bring none, so
    // the two taps merge into one report.
    f.tap(150, 120);
    f.frames(9);
    EXPECT_EQ(this->reports(), 0u) << "the first delay was started again";
    f.frames(1);
    EXPECT_EQ(this->reports(), 1u);
    f.frames(20);
    EXPECT_EQ(this->reports(), 1u);
}

// ---- what differs between the kinds --------------------------------------------

TEST(ButtonOwner, OnlyTheAnimatedButtonReportsToOneInstance) {
    RoomFixture f;
    f.start();
    auto* owner = f.room().create<t_button_owner>(0, 0);
    auto* plain = f.room().create<ui_button>(100, 100);
    auto* ani = f.room().create<ui_button_ani>(400, 100);
    plain->uiControlName = "plain";
    ani->uiControlName = "ani";
    plain->uiEventObject = owner;
    ani->uiEventObject = owner;
    plain->uiClickSound = ani->uiClickSound = "sound_button";
    global.sound_bolean = 1;
    f.tap(150, 120);
    f.frames(1);
    f.tap(450, 120);
    f.frames(1);
    EXPECT_EQ(owner->reports, (std::vector<std::string>{"0:ani"}));
    EXPECT_EQ(f.audio.played().size(), 2u) << "the plain button still clicks its sound";
}

// Both buttons carry group number 1, yet latching the plain one leaves the animated one latched: a
// group holds buttons of a single kind.
TEST(ButtonOwner, GroupsOfTheTwoKindsAreApart) {
    RoomFixture f;
    f.start();
    auto* plain = f.room().create<ui_button>(100, 100);
    auto* ani = f.room().create<ui_button_ani>(400, 100);
    plain->uiButtonGroup = ani->uiButtonGroup = 1;
    ani->uiButtonState = 1;
    f.tap(150, 120);
    f.frames(1);
    EXPECT_EQ(plain->uiButtonState, 1);
    EXPECT_EQ(ani->uiButtonState, 1);
}

// ---- drawing ----------------------------------------------------------------------

TEST(ButtonDrawing, LongCaptionIsCutToTheBoxButKeepsTwoCharacters) {
    RoomFixture f;
    f.start();
    auto* b = f.room().create<ui_button>(100, 100);
    b->uiTextValue = "A caption far too long for a button of this width";
    auto* tiny = f.room().create<ui_button>(100, 300);
    // At 10 pixels wide not even two characters fit, so this button shows where the cutting stops:
    // "Wide" becomes "Wi".
    tiny->set_size(10, 40);
    tiny->uiTextValue = "Wide";
    RecordingCanvas rc;
    f.rt.frame();
    f.rt.draw(rc);
    ASSERT_EQ(rc.texts.size(), 2u);
    const std::string& cut = rc.texts[0].s;
    EXPECT_LT(cut.size(), b->uiTextValue.size());
    EXPECT_EQ(b->uiTextValue.compare(0, cut.size(), cut), 0) << "cut from its end";
    rc.set_font(b->uiFont);
    // The cut leaves room to spare: even with one more letter the text fits the button's 200
    // pixels.
    EXPECT_LE(rc.string_width(cut + "X"), 200);
    EXPECT_EQ(rc.texts[1].s, "Wi");
}

TEST(ButtonDrawing, PressedButtonMovesThreePixelsAndCaptionIsCentred) {
    RoomFixture f;
    f.start();
    auto* b = f.room().create<ui_button>(100, 100);
    b->uiTextValue = "GO";
    RecordingCanvas up;
    f.rt.frame();
    f.rt.draw(up);
    // Puts the press into the input without running a frame, so the one frame() below both handles
    // it and precedes the draw.
    f.input().press(0, 150, 120);
    RecordingCanvas down;
    f.rt.frame();
    f.rt.draw(down);
    ASSERT_EQ(up.texts.size(), 1u);
    ASSERT_EQ(down.texts.size(), 1u);
    // The middle of the button: 100 + 200 / 2. A pressed button shifts this by 3 in both
    // directions.
    EXPECT_DOUBLE_EQ(up.texts[0].x, 200);
    EXPECT_EQ(up.texts[0].halign, HAlign::center);
    EXPECT_DOUBLE_EQ(down.texts[0].x, up.texts[0].x + 3);
    EXPECT_DOUBLE_EQ(down.texts[0].y, up.texts[0].y + 3);
    EXPECT_EQ(up.texts[0].colour, colour::white);
}

// A picture that notes the opacity it is drawn at.
std::vector<double> g_probe_alpha;
// A sprite whose picture is a callback, entered under its name before the tests run, so a button
// can ask for it like any other sprite. Instead of drawing, it stores the canvas's opacity
// multiplier.
const SpriteEntry s_probe{Sprite{"spr_test_ui_probe", 32, 32, 0, 0, 1, {},
                                 [](Canvas& c, int, double, double) { g_probe_alpha.push_back(c.alpha_mul()); }}};

TEST(ButtonDrawing, DisabledPlainButtonKeepsItsPictureOpaqueTheAnimatedOneDims) {
    RoomFixture f;
    f.start();
    auto* plain = f.room().create<ui_button>(100, 100);
    auto* ani = f.room().create<ui_button_ani>(100, 300);
    for (UiButtonCommon* b : {static_cast<UiButtonCommon*>(plain), static_cast<UiButtonCommon*>(ani)}) {
        b->uiButtonSprite = "spr_test_ui_probe";
        b->uiEnabled = 0;
    }
    // The list is shared by the whole file, so it is emptied before the one frame that is checked.
    // The plain button was created first and is drawn first: 1 is its opacity and 0.5 the animated
    // one's.
    g_probe_alpha.clear();
    f.frames(1);
    EXPECT_EQ(g_probe_alpha, (std::vector<double>{1, 0.5}));
}

TEST(ButtonDrawing, PulsingAnimatedButtonGrowsItsBoxFromTheCorner) {
    RoomFixture f;
    f.start();
    auto* b = f.room().create<ui_button_ani>(100, 100);
    b->uiAnimated = 1;
    b->uiPulse = 0.2;
    // The pulse swings the size, so a single frame could catch the button small. The widest of 30
    // frames has to pass 220, a tenth over its resting 200, while x stays at 100 throughout.
    double widest = 0;
    for (int i = 0; i < 30; ++i) {
        f.frames(1);
        widest = std::max(widest, b->box_width());
        EXPECT_DOUBLE_EQ(b->x, 100);
    }
    EXPECT_GT(widest, 220);
}

}  // namespace
}  // namespace zembo
