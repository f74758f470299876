// The panel as screens drive it: its children follow it, take its enabled and visible
// states and get their own back, and a modal panel keeps the rest of the screen still.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "support/room_fixture.h"
#include "ui/recording_canvas.h"
#include "ui/ui.h"

namespace zembo {
namespace {

// Stands in for the object that receives the controls' events, and keeps the name of each sender
// in order. The cast is unchecked, so only controls derived from ui_defaults may send events to
// it.
struct t_panel_owner : Instance {
    ZEMBO_KIND(t_panel_owner, Instance)
public:
    std::vector<std::string> reports;
    void user_event(int, Instance* other) override {
        reports.push_back(static_cast<ui_defaults*>(other)->uiControlName);
    }
};

class Panel : public ::testing::Test {
protected:
    // The panel covers 600 to 1100 across and 100 to 500 down. Buttons the tests place at x 650
    // lie inside it, those at x 100 outside.
    void SetUp() override {
        f.start();
        owner = f.room().create<t_panel_owner>(0, 0);
        panel = f.room().create<ui_panel>(600, 100);
        panel->set_size(500, 400);
    }
    // The name doubles as the button's text, so a test can find the same button in `reports` and
    // among recorded texts. Position alone does not make a button a child; `uiAnchor` does. Tests
    // of saved states pass 0 for `props`, the others mostly keep 1.
    ui_button* button(double x, double y, const std::string& name, bool child, int props = 1) {
        auto* b = f.room().create<ui_button>(x, y);
        b->uiControlName = name;
        b->uiTextValue = name;
        b->uiEventObject = &t_panel_owner::kind_info();
        if (child) b->uiAnchor = panel;
        b->uiAnchorProps = props;
        return b;
    }

    RoomFixture f;
    t_panel_owner* owner = nullptr;
    ui_panel* panel = nullptr;
};

// `off` is disabled before the panel is, so simply enabling every child on the way back would fail
// here. The button without an anchor must not be touched, and only the two children are recorded
// in `array_ids`.
TEST_F(Panel, ChildrenGetTheirOwnEnabledStateBack) {
    auto* on = button(650, 150, "on", true, 0);
    auto* off = button(650, 250, "off", true, 0);
    off->uiEnabled = 0;
    auto* elsewhere = button(100, 100, "elsewhere", false);
    f.frames(1);

    panel->uiEnabled = 0;
    f.frames(1);
    EXPECT_EQ(panel->whatchanged, 1);
    EXPECT_EQ(on->uiEnabled, 0);
    EXPECT_EQ(off->uiEnabled, 0);
    EXPECT_EQ(elsewhere->uiEnabled, 1);
    EXPECT_EQ(panel->array_ids.size(), 2u);

    panel->uiEnabled = 1;
    f.frames(1);
    EXPECT_EQ(on->uiEnabled, 1);
    EXPECT_EQ(off->uiEnabled, 0) << "it was disabled before the panel";
    // The record is emptied once the states are given back, so the next change starts with the
    // children and states of that moment.
    EXPECT_TRUE(panel->array_Enabled.empty());
    EXPECT_TRUE(panel->array_ids.empty());
}

TEST_F(Panel, ChildrenGetTheirOwnVisibilityBack) {
    auto* shown = button(650, 150, "shown", true, 0);
    auto* hidden = button(650, 250, "hidden", true, 0);
    hidden->uiVisible = 0;
    f.frames(1);

    panel->uiVisible = 0;
    f.frames(1);
    // `whatchanged` tells the two kinds of change apart: 1 after the enabled state changed, 2
    // after visibility did.
    EXPECT_EQ(panel->whatchanged, 2);
    EXPECT_EQ(shown->uiVisible, 0);
    panel->uiVisible = 1;
    f.frames(1);
    EXPECT_EQ(shown->uiVisible, 1);
    EXPECT_EQ(hidden->uiVisible, 0);
}

// The two changes overlap: enabled goes off first and also returns first, while the panel is still
// hidden. Giving the enabled states back must not lose the saved visibility. `b` starts with both
// off and must end that way.
TEST_F(Panel, BothStatesComeBackWhicheverReturnsFirst) {
    auto* a = button(650, 150, "a", true, 0);
    auto* b = button(650, 250, "b", true, 0);
    b->uiEnabled = 0;
    b->uiVisible = 0;
    f.frames(1);

    panel->uiEnabled = 0;
    f.frames(1);
    panel->uiVisible = 0;
    f.frames(1);
    panel->uiEnabled = 1;
    f.frames(1);
    panel->uiVisible = 1;
    f.frames(1);
    EXPECT_EQ(a->uiEnabled, 1);
    EXPECT_EQ(a->uiVisible, 1);
    EXPECT_EQ(b->uiEnabled, 0);
    EXPECT_EQ(b->uiVisible, 0);
}

TEST_F(Panel, TheCarryOverWorksOnTheChildrenOfTheMoment) {
    auto* early = button(650, 150, "early", true, 0);
    f.frames(1);
    panel->uiEnabled = 0;
    f.frames(1);
    // Both are created after the panel took over its children, so neither is in the record. `gone`
    // is also destroyed before the next frame, and the return must cope with that.
    auto* late = button(650, 250, "late", true, 0);  // attached while the panel is off
    auto* gone = button(650, 350, "gone", true, 0);
    gone->destroy();
    panel->uiEnabled = 1;
    f.frames(1);
    EXPECT_EQ(early->uiEnabled, 1);
    EXPECT_EQ(late->uiEnabled, 1) << "never taken over, so left alone";

    // Now `late` is present when the panel goes off, so its own 0 is saved and comes back instead
    // of being left alone.
    late->uiEnabled = 0;
    panel->uiEnabled = 0;
    f.frames(1);
    panel->uiEnabled = 1;
    f.frames(1);
    EXPECT_EQ(late->uiEnabled, 0) << "taken over at the second change, and given back";
}

TEST_F(Panel, AnchoredChildrenFollowThePanel) {
    // With the default `props` of 1 the child copies position, enabled state and opacity. Moving
    // the panel by 120 takes it from 650 to 770, and its smaller depth puts it in front of the
    // panel.
    auto* child = button(650, 150, "child", true);
    f.frames(1);
    panel->x += 120;
    panel->uiEnabled = 0;
    panel->uiAlpha = 0.4;
    f.frames(1);
    EXPECT_EQ(child->x, 770);
    EXPECT_EQ(child->uiEnabled, 0);
    EXPECT_EQ(child->uiAlpha, 0.4);
    EXPECT_LT(child->depth, panel->depth);
}

TEST_F(Panel, AModalPanelLeavesOnlyItsChildrenTouchable) {
    auto* inside = button(650, 150, "inside", true);
    auto* outside = button(100, 100, "outside", false);
    auto* before = button(100, 300, "blocked before", false);
    // Blocked before the panel turns modal, to show below what the release does with it.
    before->uiMouseHandle = 0;
    f.frames(1);

    panel->uiSetModal = 1;
    f.frames(1);
    EXPECT_EQ(panel->panelfocused, 1);
    EXPECT_EQ(panel->uiMouseHandle, 1);
    EXPECT_EQ(inside->uiMouseHandle, 1);
    EXPECT_EQ(outside->uiMouseHandle, 0);

    // `outside` is tapped first, so a tap that got through would stand first in `reports`.
    f.tap_control("outside");
    f.tap_control("inside");
    f.frames(2);
    EXPECT_EQ(owner->reports, std::vector<std::string>{"inside"});

    // Everything outside is drawn dimmed; the child is not.
    RecordingCanvas rec;
    f.rt.draw(rec);
    for (const auto& t : rec.texts) {
        if (t.s == "inside") EXPECT_EQ(t.alpha, 1);
        else EXPECT_EQ(t.alpha, 0.5) << t.s;
    }

    panel->uiSetModal = 0;
    f.frames(1);
    EXPECT_EQ(panel->panelfocused, 0);
    EXPECT_EQ(outside->uiMouseHandle, 1);
    // Unlike the enabled and visible states, touch handling is not saved: the release sets it to 1
    // even for a control that had 0 before.
    EXPECT_EQ(before->uiMouseHandle, 1) << "the release gives every control its touches back";
    f.tap_control("outside");
    f.frames(2);
    EXPECT_EQ(owner->reports, (std::vector<std::string>{"inside", "outside"}));
}

TEST_F(Panel, AModalPanelThatGoesUnblocksTheScreen) {
    auto* outside = button(100, 100, "outside", false);
    panel->uiSetModal = 1;
    f.frames(1);
    ASSERT_EQ(outside->uiMouseHandle, 0);
    // The panel is destroyed while still modal, without `uiSetModal` being cleared first, so its
    // end has to release the other controls.
    panel->destroy();
    f.frames(1);
    EXPECT_EQ(outside->uiMouseHandle, 1);
}

TEST_F(Panel, PressesOnThePanelLeaveTheFocusAlone) {
    auto* focused = button(100, 100, "focused", false);
    // The button takes the focus from a press inside it; the later tap at 800,300 falls on the
    // panel.
    f.press(150, 120);
    f.release(150, 120);
    ASSERT_EQ(focused->isFocused, 1);
    f.tap(800, 300);  // the panel's middle
    EXPECT_EQ(focused->isFocused, 1);
}

// Records the shaded rounded rectangles the panel draws.
struct ShapeCanvas : RecordingCanvas {
    struct Shape {
        double x1, y1, x2, y2, r;
        Colour centre, edge;
        bool outline;
    };
    std::vector<Shape> shapes;
    // Replaces the counting version of the base class, so `round_rects` stays at 0 for this
    // canvas.
    void round_rect_colour(double x1, double y1, double x2, double y2, double r, Colour centre, Colour edge,
                           bool outline) override {
        shapes.push_back({x1, y1, x2, y2, r, centre, edge, outline});
    }
};

TEST_F(Panel, BackgroundColoursCornersAndOutline) {
    struct Case {
        Colour back2;
        int square, outline;
        Colour edge;
        double radius;
    };
    const Colour back = make_colour_rgb(10, 20, 30);
    // Each row sets the second colour, square corners and outline, then gives the expected edge
    // colour and radius. Square corners are drawn as radius 0.
    const Case cases[] = {
        {make_colour_rgb(200, 0, 0), 0, 0, make_colour_rgb(200, 0, 0), 15},
        {0, 0, 0, back, 15},  // black stands for "the first colour alone"
        {0, 1, 1, back, 0},
    };
    for (const Case& c : cases) {
        panel->uiBackColor = back;
        panel->uiBackColor2 = c.back2;
        panel->uiDrawRectangle = c.square;
        panel->uiDrawOutline = c.outline;
        ShapeCanvas rec;
        f.rt.draw(rec);
        // One shape even with the outline on: it is a flag of that same call, not a second
        // rectangle.
        ASSERT_EQ(rec.shapes.size(), 1u);
        const auto& s = rec.shapes[0];
        EXPECT_EQ(s.centre, back);
        EXPECT_EQ(s.edge, c.edge);
        EXPECT_EQ(s.r, c.radius);
        EXPECT_EQ(s.outline, c.outline == 1);
        EXPECT_EQ(s.x1, 600);
        EXPECT_EQ(s.x2, 1100);
        EXPECT_EQ(s.y2, 500);
    }
    panel->uiVisible = 0;
    ShapeCanvas rec;
    f.rt.draw(rec);
    EXPECT_TRUE(rec.shapes.empty()) << "a hidden panel draws nothing";
}


// The detail-panel picture, recorded as the sprite is drawn: where, how scaled, tinted
// and how opaque.
struct PictureCanvas : RecordingCanvas {
    struct Draw {
        double x, y, xs, ys;
        Colour tint;
        double alpha;
    };
    // The sprite's draw function is a plain function that cannot carry a canvas of its own, so it
    // finds the recorder here. It is set only around a draw.
    static inline PictureCanvas* current = nullptr;
    std::vector<Draw> draws;
    double px = 0, py = 0, pxs = 1, pys = 1;
    int depth = 0;
    // Keeps only the outermost transform, the one that places and scales the picture; nested ones
    // just raise `depth`. The count returns to 0 only if each push has its pop.
    void push_transform(double x, double y, double xs, double ys, double) override {
        if (depth++ == 0) {
            px = x;
            py = y;
            pxs = xs;
            pys = ys;
        }
    }
    void pop_transform() override { --depth; }
};

// Records nothing while no recorder is set, so other draws can use the sprite too.
void draw_test_panel_picture(Canvas& c, int, double, double) {
    if (PictureCanvas* p = PictureCanvas::current)
        p->draws.push_back({p->px, p->py, p->pxs, p->pys, c.tint(), c.alpha_mul()});
}
// Makes the picture, 100 by 50, available under its name, which is how the panel refers to it.
const SpriteEntry s_test_panel_picture{Sprite{"spr_test_panel_picture", 100, 50, 0, 0, 2, {}, draw_test_panel_picture}};

TEST_F(Panel, PictureSitsInsideTheBackgroundTintedWithThePanelsBlend) {
    struct Case {
        int back;
        double scale;
        double x, y, xs, ys;
    };
    // A scale of 0 means stretch. With the inset of 2, a 500 by 400 panel leaves 498 by 398, so
    // the 100 by 50 picture is scaled by 4.98 and 7.96, without keeping its proportions.
    const Case cases[] = {
        {1, 1, 602, 102, 1, 1},                       // inset by 2 inside the background
        {0, 2, 600, 100, 2, 2},                       // no background: at the corner
        {1, 0, 602, 102, 498.0 / 100, 398.0 / 50},    // stretched over the rest of the box
    };
    panel->uiPanelSprite = "spr_test_panel_picture";
    panel->image_blend = make_colour_rgb(255, 200, 100);
    panel->uiImageBlend = make_colour_rgb(0, 0, 255);  // the strip's and buttons' tint, not the panel's
    panel->uiAlpha = 0.6;
    for (const Case& c : cases) {
        panel->uiDrawBackColor = c.back;
        panel->uiSpriteScale = c.scale;
        PictureCanvas rec;
        PictureCanvas::current = &rec;
        f.rt.draw(rec);
        // Cleared in each pass, since `rec` ends with the pass and the pointer would outlive it.
        PictureCanvas::current = nullptr;
        ASSERT_EQ(rec.draws.size(), 1u);
        const auto& d = rec.draws[0];
        EXPECT_DOUBLE_EQ(d.x, c.x) << c.scale;
        EXPECT_DOUBLE_EQ(d.y, c.y) << c.scale;
        EXPECT_DOUBLE_EQ(d.xs, c.xs) << c.scale;
        EXPECT_DOUBLE_EQ(d.ys, c.ys) << c.scale;
        EXPECT_EQ(d.tint, panel->image_blend);
        EXPECT_DOUBLE_EQ(d.alpha, 0.6);
    }
}

}  // namespace
}  // namespace zembo
