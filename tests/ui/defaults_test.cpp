// The control base: its per-frame pass, focus, shortcut, click sound and owner protocol.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/room_fixture.h"
#include "ui/recording_canvas.h"
#include "ui/ui.h"

namespace zembo {
namespace {

// A screen controller that logs what its controls report.
struct t_base_owner : Instance {
    ZEMBO_KIND(t_base_owner, Instance)
public:
    std::vector<std::string> reports;
    void user_event(int n, Instance* other) override {
        auto* c = dynamic_cast<ui_defaults*>(other);
        reports.push_back(std::to_string(n) + ":" + (c ? c->uiControlName : "?"));
    }
};

class BaseTest : public ::testing::Test {
protected:
    void SetUp() override { f.start(); }
    RoomFixture f;
};

// ---- the base pass ------------------------------------------------------------

TEST_F(BaseTest, FadeInReachesFullOpacityInThirteenDrawnFrames) {
    auto* c = f.room().create<ui_label>(100, 100);
    c->uiAlpha = 0;
    c->uiVisible = 0;
    c->uiFadeIn = 1;
    f.frames(1);
    EXPECT_EQ(c->uiVisible, 1) << "visible at once";
    f.frames(11);
    EXPECT_NEAR(c->uiAlpha, 0.96, 1e-9);
    EXPECT_EQ(c->uiFadeIn, 1);
    f.frames(1);
    EXPECT_DOUBLE_EQ(c->uiAlpha, 1);
    EXPECT_EQ(c->uiFadeIn, 0);
}

TEST_F(BaseTest, FadeOutHidesAfterThirteenFramesAndMayDestroy) {
    auto* c = f.room().create<ui_label>(100, 100);
    c->uiFadeOut = 1;
    f.frames(12);
    EXPECT_EQ(c->uiVisible, 1);
    f.frames(1);
    EXPECT_EQ(c->uiVisible, 0);
    EXPECT_DOUBLE_EQ(c->uiAlpha, 0);
    EXPECT_EQ(c->uiFadeOut, 0);

    auto* k = f.room().create<ui_label>(100, 100);
    k->uiFadeOut = 1;
    k->killonfade = 1;
    f.frames(13);
    EXPECT_EQ(f.room().count<ui_label>(), 1);
}

TEST_F(BaseTest, FadeInRunsToItsEndBeforeAFadeOut) {
    auto* c = f.room().create<ui_label>(100, 100);
    c->uiAlpha = 0.52;
    c->uiFadeIn = 1;
    c->uiFadeOut = 1;
    std::vector<double> seen;
    for (int i = 0; i < 7; ++i) {
        f.frames(1);
        seen.push_back(c->uiAlpha);
    }
    EXPECT_NEAR(seen[4], 0.92, 1e-9);  // still fading in
    EXPECT_NEAR(seen[5], 0.92, 1e-9);  // in to 1, and the fade-out takes its first step
    EXPECT_NEAR(seen[6], 0.84, 1e-9);
    EXPECT_EQ(c->uiFadeIn, 0);
    EXPECT_EQ(c->uiFadeOut, 1);
}

TEST_F(BaseTest, CollapseAndZoomInStepByTheZoomSpeed) {
    auto* c = f.room().create<ui_button>(100, 100);
    c->uiZoomOut = 1;
    std::vector<double> out;
    for (int i = 0; i < 5; ++i) {
        f.frames(1);
        out.push_back(c->uiZoomFactor);
    }
    EXPECT_EQ(out, (std::vector<double>{0.5, 0.25, 0.125, 0.1, 0.1}));
    EXPECT_EQ(c->uiZoomOut, 0);
    EXPECT_NEAR(c->box_width(), 20, 1e-9) << "the box shrinks toward its top-left corner";

    c->uiZoomIn = 1;
    std::vector<double> in;
    for (int i = 0; i < 4; ++i) {
        f.frames(1);
        in.push_back(c->uiZoomFactor);
    }
    ASSERT_EQ(in.size(), 4u);
    EXPECT_NEAR(in[0], 0.2, 1e-12);
    EXPECT_NEAR(in[1], 0.4, 1e-12);
    EXPECT_NEAR(in[2], 0.8, 1e-12);
    EXPECT_DOUBLE_EQ(in[3], 1);
    EXPECT_EQ(c->uiZoomIn, 0);
    EXPECT_DOUBLE_EQ(c->box_width(), 200);
}

TEST_F(BaseTest, CollapseAskedWhileCollapsedDoesNotFightAZoomIn) {
    auto* c = f.room().create<ui_button>(100, 100);
    c->uiZoomFactor = 0.1;
    c->uiZoomOut = 1;
    f.frames(1);
    c->uiZoomIn = 1;
    f.frames(4);
    EXPECT_DOUBLE_EQ(c->uiZoomFactor, 1);
}

TEST_F(BaseTest, CollapsedControlStillTakesPressesOnItsShrunkBox) {
    auto* c = f.room().create<ui_checkbox>(100, 100);
    c->uiZoomOut = 1;
    f.frames(5);
    f.tap(150, 120);
    EXPECT_EQ(c->checked, 0) << "outside the shrunk box";
    f.tap(105, 102);
    EXPECT_EQ(c->checked, 1);
}

TEST_F(BaseTest, SizeRequestsSetScaleAndSizesAtTheNextDraw) {
    auto* c = f.room().create<ui_label>(100, 100);
    c->uiSetWidth = 480;
    c->uiSetHeight = 30;
    EXPECT_DOUBLE_EQ(c->box_width(), 300);
    f.frames(1);
    EXPECT_DOUBLE_EQ(c->box_width(), 480);
    EXPECT_DOUBLE_EQ(c->box_height(), 30);
    EXPECT_DOUBLE_EQ(c->uiOrigWidth, 480);
    EXPECT_DOUBLE_EQ(c->uiCurWidth, 480);
    EXPECT_DOUBLE_EQ(c->uiOrigXscale, c->image_xscale);
    EXPECT_DOUBLE_EQ(c->uiSetWidth, -1);
    EXPECT_DOUBLE_EQ(c->uiSetHeight, -1);
}

TEST_F(BaseTest, DisabledOrBlockedControlsDrawDimmed) {
    auto* a = f.room().create<ui_label>(100, 100);
    auto* b = f.room().create<ui_label>(100, 200);
    auto* c = f.room().create<ui_label>(100, 300);
    a->uiTextValue = "enabled";
    b->uiTextValue = "disabled";
    c->uiTextValue = "blocked";
    a->uiAlpha = b->uiAlpha = c->uiAlpha = 0.8;
    b->uiEnabled = 0;
    c->uiMouseHandle = 0;
    RecordingCanvas rc;
    f.rt.frame();
    f.rt.draw(rc);
    for (const auto& t : rc.texts) {
        if (t.s == "enabled") EXPECT_DOUBLE_EQ(t.alpha, 0.8);
        else EXPECT_DOUBLE_EQ(t.alpha, 0.5) << t.s;
    }
    EXPECT_DOUBLE_EQ(rc.alpha(), 1) << "each control puts the opacity back";
}

TEST_F(BaseTest, AnchoredChildFollowsItsParent) {
    auto* panel = f.room().create<ui_label>(100, 100);
    auto* child = f.room().create<ui_button>(120, 150);
    child->uiAnchor = panel;
    f.frames(1);
    EXPECT_LT(child->depth, panel->depth);

    panel->x += 40;
    panel->y -= 10;
    panel->uiAlpha = 0.3;
    panel->uiEnabled = 0;
    f.frames(1);
    EXPECT_DOUBLE_EQ(child->x, 160);
    EXPECT_DOUBLE_EQ(child->y, 140);
    EXPECT_DOUBLE_EQ(child->uiAlpha, 0.3);
    EXPECT_EQ(child->uiEnabled, 0);

    // The child's own wish counts with the parent's.
    panel->uiEnabled = 1;
    child->uiVisibleChild = 0;
    f.frames(1);
    EXPECT_EQ(child->uiEnabled, 1);
    EXPECT_EQ(child->uiVisible, 0);
    child->uiVisible = 1;  // no lasting effect while anchored
    f.frames(1);
    EXPECT_EQ(child->uiVisible, 0);

    // A fade of its own waits while it is anchored.
    child->uiVisibleChild = 1;
    child->uiFadeOut = 1;
    f.frames(20);
    EXPECT_DOUBLE_EQ(child->uiAlpha, 0.3);
}

TEST_F(BaseTest, AnchorWithoutPositionOrPropsTakesOnlyTheLook) {
    auto* panel = f.room().create<ui_label>(100, 100);
    auto* child = f.room().create<ui_label>(300, 300);
    child->uiAnchor = panel;
    child->uiAnchorPos = 0;
    child->uiAnchorProps = 0;
    panel->x = 500;
    panel->uiVisible = 0;
    panel->uiZoomFactor = 0.5;
    f.frames(1);
    EXPECT_DOUBLE_EQ(child->x, 300);
    EXPECT_EQ(child->uiVisible, 1);
    EXPECT_DOUBLE_EQ(child->uiZoomFactor, 0.5);
}

TEST_F(BaseTest, HoverModeOneTintsAndFades) {
    auto* b = f.room().create<ui_button_ani>(400, 400);
    f.input().move(0, 410, 410);
    f.frames(1);
    EXPECT_EQ(b->isHovering, 1);
    EXPECT_EQ(b->uiImageBlend, Colour{4210752});
    EXPECT_NEAR(b->uiAniFading, 0.2, 1e-12);
    f.input().move(0, 10, 10);
    f.frames(1);
    EXPECT_EQ(b->isHovering, 0);
    EXPECT_EQ(b->uiImageBlend, colour::white);
    EXPECT_DOUBLE_EQ(b->uiAniFading, 0);
}

TEST_F(BaseTest, HoverGlowBreathesBetweenItsBounds) {
    auto* b = f.room().create<ui_button_ani>(400, 400);
    b->uiHoverMode = 3;
    f.input().move(0, 410, 410);
    double lo = 1, hi = 0;
    for (int i = 0; i < 80; ++i) {
        f.frames(1);
        lo = std::min(lo, b->CurFading);
        hi = std::max(hi, b->CurFading);
    }
    EXPECT_EQ(b->uiAniDrawGlow, 1);
    EXPECT_DOUBLE_EQ(hi, 0.6);
    EXPECT_DOUBLE_EQ(lo, 0.1);
}

TEST_F(BaseTest, TimedDestructionFadesOutThenDestroys) {
    auto* c = f.room().create<ui_label>(100, 100);
    c->uiDestroy = 5;
    f.frames(5);
    EXPECT_EQ(c->uiFadeOut, 0);
    f.frames(1);
    EXPECT_EQ(c->uiFadeOut, 1);
    EXPECT_EQ(c->killonfade, 1);
    f.frames(13);
    EXPECT_EQ(f.room().count<ui_label>(), 0);
}

TEST_F(BaseTest, HiddenInstanceWaitsWithItsRequests) {
    auto* c = f.room().create<ui_label>(100, 100);
    c->visible = false;
    c->uiFadeOut = 1;
    f.frames(20);
    EXPECT_DOUBLE_EQ(c->uiAlpha, 1);
    c->visible = true;
    f.frames(1);
    EXPECT_NEAR(c->uiAlpha, 0.92, 1e-12);
}

TEST_F(BaseTest, RequestsInTheFrameOfDestructionStartNoRunner) {
    auto* c = f.room().create<ui_label>(100, 100);
    c->uiAlpha = 0.05;
    c->uiFadeOut = 1;
    c->killonfade = 1;
    c->uiPopUp = 1;
    c->uiAniMove = 1;
    f.frames(3);
    EXPECT_EQ(f.room().count<ui_label>(), 0);
    EXPECT_EQ(f.room().count<ui_ani_control>(), 0);
}

TEST_F(BaseTest, ControlsLeaveWithTheirRoom) {
    auto* c = f.room().create<ui_button>(100, 100);
    c->uiAnimated = 1;
    c->uiPulse = 0.1;
    f.frames(2);
    f.rt.room_restart();
    f.frames(1);
    EXPECT_EQ(f.room().count<ui_defaults>(), 0);
    EXPECT_EQ(f.room().count<ui_ani_control>(), 0);
}

// ---- focus --------------------------------------------------------------------

TEST_F(BaseTest, PressMovesFocusAndEmptyScreenClearsIt) {
    auto* a = f.room().create<ui_button>(100, 100);
    auto* b = f.room().create<ui_button>(400, 100);
    auto* label = f.room().create<ui_label>(100, 400);
    f.tap(150, 120);
    EXPECT_EQ(a->isFocused, 1);
    EXPECT_EQ(b->isFocused, 0);
    EXPECT_TRUE(b->uiFocusID.is(a));
    EXPECT_TRUE(label->uiFocusID.is(a));
    EXPECT_EQ(label->uiRefresh, 1);

    f.tap(450, 120);
    EXPECT_EQ(a->isFocused, 0);
    EXPECT_EQ(b->isFocused, 1);

    label->uiRefresh = 0;
    f.tap(150, 420);  // a label takes no focus and leaves it alone
    EXPECT_EQ(b->isFocused, 1);
    EXPECT_EQ(label->uiRefresh, 0);

    f.tap(900, 600);
    EXPECT_EQ(b->isFocused, 0);
    EXPECT_TRUE(a->uiFocusID.none());
    EXPECT_EQ(label->uiRefresh, 1);
}

// ---- shortcut, owner protocol and click sound ----------------------------------

TEST_F(BaseTest, ShortcutCharacterClicksTheFirstMatchingControlOnce) {
    auto* owner = f.room().create<t_base_owner>(0, 0);
    auto* a = f.room().create<ui_button>(100, 100);
    auto* b = f.room().create<ui_button>(400, 100);
    a->uiControlName = "a";
    b->uiControlName = "b";
    a->uiEventObject = b->uiEventObject = &t_base_owner::kind_info();
    a->uiClickOnChar = b->uiClickOnChar = "k";
    f.type("K");
    f.frames(1);
    EXPECT_EQ(owner->reports, (std::vector<std::string>{"0:a"}));
    f.type("x");
    f.frames(2);
    EXPECT_EQ(owner->reports.size(), 1u);
}

TEST_F(BaseTest, OwnerKindHearsEveryInstanceAndSoundFollowsWhenOn) {
    auto* o1 = f.room().create<t_base_owner>(0, 0);
    auto* o2 = f.room().create<t_base_owner>(0, 0);
    auto* b = f.room().create<ui_button>(100, 100);
    b->uiControlName = "ok";
    b->uiEventObject = &t_base_owner::kind_info();
    b->uiClickSound = "sound_button";
    global.sound_bolean = 1;
    f.tap(150, 120);
    f.frames(1);
    EXPECT_EQ(o1->reports, (std::vector<std::string>{"0:ok"}));
    EXPECT_EQ(o2->reports, (std::vector<std::string>{"0:ok"}));
    EXPECT_EQ(f.audio.played(), (std::vector<std::string>{"sound_button"}));
    EXPECT_EQ(b->soundindex, 1);

    set_audio_enabled(false);
    f.tap(150, 120);
    f.frames(1);
    EXPECT_EQ(o1->reports.size(), 2u);
    EXPECT_EQ(f.audio.played().size(), 1u);
}

TEST_F(BaseTest, NoOwnerOrNegativeEventStillClicksTheSound) {
    auto* owner = f.room().create<t_base_owner>(0, 0);
    auto* b = f.room().create<ui_button>(100, 100);
    b->uiEventObject = &t_base_owner::kind_info();
    b->uiEventNum = -1;
    b->uiClickSound = "sound_button";
    global.sound_bolean = 1;
    f.tap(150, 120);
    f.frames(1);
    EXPECT_TRUE(owner->reports.empty());
    EXPECT_EQ(f.audio.played().size(), 1u);
}

TEST_F(BaseTest, DefaultClickSoundIsSilent) {
    f.room().create<ui_button>(100, 100);
    f.tap(150, 120);
    f.frames(1);
    EXPECT_TRUE(f.audio.calls().empty());
}

TEST_F(BaseTest, SoundCallbackGetsTheSoundIndex) {
    auto* b = f.room().create<ui_button>(100, 100);
    std::vector<int> calls;
    b->uiCallBackSound = 1;
    b->uiClickScript = [&](int index) { calls.push_back(index); };
    set_audio_enabled(false);  // not consulted for a callback
    f.tap(150, 120);
    f.frames(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_TRUE(f.audio.calls().empty());
}

TEST_F(BaseTest, ScriptedTapFindsControlsByName) {
    auto* c = f.room().create<ui_checkbox>(600, 300);
    c->uiControlName = "sound";
    c->uiTextValue = "SOUND";
    ASSERT_TRUE(f.tap_control("sound"));
    EXPECT_EQ(c->checked, 1);
    EXPECT_EQ(*c->control_text(), "SOUND");
    EXPECT_FALSE(f.tap_control("missing"));
}

}  // namespace
}  // namespace zembo
