// The text label: its word and line layout, and how it draws its lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/room_fixture.h"
#include "ui/recording_canvas.h"
#include "ui/ui.h"

namespace zembo {
namespace {

using Lines = std::vector<std::string>;

// Tests either call layout() for the bare line breaking or create a ui_label in the room and run
// frames. Both measure text on the fixture's canvas, so expected widths come from width() and not
// from fixed pixels.
class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.start();
        // width() and layout() measure in the canvas's current font, so it is set once before
        // either is used.
        f.canvas.set_font(0);
    }
    double width(const std::string& s) { return f.canvas.string_width(s); }
    // Lays out at scale 1. With spaces true, lines may break between words; with false, just at
    // hashes and line feeds.
    Lines layout(const std::string& s, double w, bool spaces = true) {
        return ui_label_layout(f.canvas, s, w, 1, spaces);
    }
    RoomFixture f;
};

TEST_F(LabelTest, LayoutCases) {
    struct Row {
        const char* name;
        std::string text;
        Lines lines;
    };
    // Each word is stored with a space after it, so "hello" comes back as "hello " and the
    // expected lines all end in one.
    const Row rows[] = {
        {"one word", "hello", {"hello "}},
        {"hash breaks", "top#bottom", {"top ", "bottom "}},
        {"escaped hash stays", "100\\#1 up", {"100\\#1 up "}},
        {"two breaks give a blank line", "a##b", {"a ", " ", "b "}},
        {"line feed breaks", "a\nb", {"a ", "b "}},
        {"CR LF breaks once", "ab\r\ncd\r\nef", {"ab ", "cd ", "ef "}},
        {"leading space is lost", " abc", {"abc "}},
        {"leading break is lost", "#abc", {"abc "}},
        {"empty text, no line", "", {}},
    };
    // A width of 1000 keeps wrapping out of these cases, so the breaks come from the text alone.
    for (const Row& r : rows) EXPECT_EQ(layout(r.text, 1000), r.lines) << r.name;
}

TEST_F(LabelTest, WordsWrapWhenTheLineWouldOverflowTheBox) {
    const double w = width("alpha beta ") + 3 + 2;  // room for two words, not three
    EXPECT_EQ(layout("alpha beta gamma", w), (Lines{"alpha beta ", "gamma "}));
    // A word wider than the box on an empty line gets an empty line before it.
    EXPECT_EQ(layout("extraordinarily", width("extra")), (Lines{"", "extraordinarily "}));
    // Scale counts against the box.
    EXPECT_EQ(ui_label_layout(f.canvas, "alpha beta", 2 * width("alpha ") + 10, 2), (Lines{"alpha ", "beta "}));
}

TEST_F(LabelTest, FloatingRuleKeepsSpacesInsideWords) {
    // The hash still breaks, but "one two" stays together even though it holds a space.
    EXPECT_EQ(layout("one two#three", 1000, false), (Lines{"one two ", "three "}));
    // The leading space survives here, while the word rule drops it.
    EXPECT_EQ(layout(" lead", 1000, false), (Lines{" lead "}));
}

TEST_F(LabelTest, NarrowTextIsOneLineEvenWithSpaces) {
    auto* l = f.room().create<ui_label>(100, 100);
    l->uiTextValue = "two words";
    f.frames(1);
    EXPECT_EQ(l->numitems, 1);
    EXPECT_EQ(l->multLines, 0);
    // The text is kept as it was written, without the added space, which shows that it did not go
    // through the word layout.
    EXPECT_EQ(l->items, (Lines{"two words"}));
}

TEST_F(LabelTest, WideTextIsLaidOutInTheBox) {
    auto* l = f.room().create<ui_label>(100, 100);
    // The same room as in the wrapping test: two words fit and the third goes to the next line.
    l->set_size(width("alpha beta ") + 5, 100);
    l->uiTextValue = "alpha beta gamma";
    f.frames(1);
    EXPECT_EQ(l->items, (Lines{"alpha beta ", "gamma "}));
    EXPECT_EQ(l->multLines, 1);
    const int h = UiLabelCommon::sample_height(f.canvas, 0);
    // Each line takes the font's sample height plus one pixel of spacing.
    EXPECT_DOUBLE_EQ(l->uiCurHeight, 2 * (h + 1));
}

TEST_F(LabelTest, UserEventOneLaysOutAtOnce) {
    auto* l = f.room().create<ui_label>(100, 100);
    l->set_size(width("alpha beta ") + 5, 100);
    l->uiTextValue = "alpha beta gamma delta epsilon";
    // No frame runs before the checks, so the event must do the layout itself.
    l->user_event(1, nullptr);
    EXPECT_GE(l->numitems, 3);
    EXPECT_EQ(l->multLines, 1);
    const int h = UiLabelCommon::sample_height(f.canvas, 0);
    // A layout made through the event counts 5 more than one made by a frame.
    EXPECT_DOUBLE_EQ(l->uiCurHeight, l->numitems * (h + 1) + 5);
}

TEST_F(LabelTest, OnlyANewTextTriggersANewLayout) {
    auto* l = f.room().create<ui_label>(100, 100);
    l->set_size(width("alpha beta ") + 5, 100);
    l->uiTextValue = "alpha beta gamma";
    f.frames(1);
    // A copy, because the label's own list is replaced by a later layout.
    const Lines before = l->items;
    l->uiFont = 11;
    // Neither a new font nor a new width starts a layout, so a caller who changes them must also
    // change the text or send event 1.
    l->uiSetWidth = 40;
    f.frames(2);
    EXPECT_EQ(l->items, before);
    l->uiTextValue = "alpha beta gamma!";
    f.frames(1);
    // The added "!" would still give two lines at the old font and width, so a different count
    // shows that the new ones were used.
    EXPECT_NE(l->items.size(), before.size());
}

TEST_F(LabelTest, OutlinesAndShadowsDrawEachLineTwentyTimes) {
    auto* l = f.room().create<ui_label>(100, 100);
    l->uiTextValue = "HI";
    l->uiDrawOutlines = 2;
    l->uiDrawShadows = 3;
    l->uiTextColor = colour::white;
    l->uiBackColor2 = colour::black;
    RecordingCanvas rc;
    f.rt.frame();
    f.rt.draw(rc);
    // Two outline rings of 8 make 16, three shadows make 19, and the text itself makes 20.
    EXPECT_EQ(rc.texts.size(), 20u);
    EXPECT_EQ(rc.in_colour(colour::black).size(), 19u);
    ASSERT_EQ(rc.in_colour(colour::white).size(), 1u);
    EXPECT_EQ(rc.texts.back().colour, colour::white) << "the text comes last, over its outline";
}

TEST_F(LabelTest, AlignmentKeepsFiveOnTheLeftAndEightOnTheRight) {
    struct Row {
        int align;
        double x;
        HAlign h;
    };
    // The box is 300 wide from x 100: left is 100 + 5, centre is 100 + 150, right is 400 - 8.
    const Row rows[] = {{0, 105, HAlign::left}, {1, 250, HAlign::center}, {2, 392, HAlign::right}};
    for (const Row& r : rows) {
        auto* l = f.room().create<ui_label>(100, 100);
        l->uiTextValue = "x";
        l->uiAlign = r.align;
        RecordingCanvas rc;
        f.rt.frame();
        f.rt.draw(rc);
        ASSERT_EQ(rc.texts.size(), 1u);
        EXPECT_DOUBLE_EQ(rc.texts[0].x, r.x) << "align " << r.align;
        EXPECT_EQ(rc.texts[0].halign, r.h);
        // Removed before the next row, or its text would be counted in that row's drawing.
        l->destroy();
    }
}

TEST_F(LabelTest, LinesStandOneLineHeightPlusSpacingApartAndCentre) {
    auto* l = f.room().create<ui_label>(100, 100);
    l->set_size(300, 200);
    l->uiTextValue = "one#two#three";  // narrow: one line, broken by the text drawing
    RecordingCanvas rc;
    f.rt.frame();
    f.rt.draw(rc);
    ASSERT_EQ(rc.texts.size(), 1u);
    const int h = UiLabelCommon::sample_height(rc, 0);
    // The one line is centred in the 200 pixel box by whole-number division.
    EXPECT_DOUBLE_EQ(rc.texts[0].y, 100 + ui_div(200 - (h + 1), 2));

    l->uiTextValue = "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu";
    // Without centring, the first line starts at the top edge of the box.
    l->uiCenterWrap = 0;
    RecordingCanvas rc2;
    f.rt.frame();
    f.rt.draw(rc2);
    ASSERT_GE(rc2.texts.size(), 2u);
    EXPECT_DOUBLE_EQ(rc2.texts[0].y, 100);
    EXPECT_DOUBLE_EQ(rc2.texts[1].y - rc2.texts[0].y, h + 1);
}

TEST_F(LabelTest, CountersAreKindsOfTheirOwn) {
    f.room().create<ui_label>(0, 0);
    auto* t = f.room().create<ui_ticket>(0, 100);
    f.room().create<ui_catnip>(0, 200);
    f.room().create<ui_wave>(0, 300);
    EXPECT_EQ(f.room().count<ui_label>(), 1);
    EXPECT_EQ(f.room().count<ui_ticket>(), 1);
    // Counting the base kind takes in the derived ones, all four here. The label count stays at 1,
    // so the counters do not derive from ui_label.
    EXPECT_EQ(f.room().count<ui_defaults>(), 4);
    EXPECT_EQ(t->canfocus, 0);
    EXPECT_EQ(t->uiDrawBackColor, 0);
}

TEST_F(LabelTest, LeavesWhenItLeavesTheRoom) {
    auto* l = f.room().create<ui_label>(100, 100);
    // Four frames at -80 take it from y 100 to -220, well past the top edge.
    l->vspeed = -80;
    f.frames(4);
    EXPECT_EQ(f.room().count<ui_label>(), 0);
}

}  // namespace
}  // namespace zembo
