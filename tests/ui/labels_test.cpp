// The floating label: its life, its motion out of the room, its line breaks and the
// alpha it draws at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/room_fixture.h"
#include "ui/obj_ui_label.h"
#include "ui/recording_canvas.h"
#include "ui/ui_ani_control.h"
#include "ui/ui_defaults.h"

namespace zembo {
namespace {

// Labels are made through show_label with a style, then aged with f.frames. Tests that outlast a
// label hold it in a UiRef, which turns null when the label goes; a plain pointer would be left
// dangling.
class FloatingLabelTest : public ::testing::Test {
protected:
    void SetUp() override { f.start(); }

    // A still label with no pulse, so positions and scales are exact.
    obj_ui_label* still(double x, double y, const std::string& text) {
        LabelStyle s = label_style::info(5, colour::white);
        // Centres the text on x. The info style itself is left aligned and would add 5 pixels.
        s.align = 1;
        return show_label(x, y, text, s);
    }
    // The lines drawn in the text colour in one drawn frame.
    std::vector<RecordingCanvas::Text> drawn(Colour c) {
        RecordingCanvas rc;
        // Draws without running a step, so a test can draw repeatedly without the label ageing or
        // moving. The colour filter leaves out outlines and shadows drawn in another colour.
        f.rt.draw(rc);
        return rc.in_colour(c);
    }

    RoomFixture f;
};

TEST_F(FloatingLabelTest, LivesCeilOfLifeOverFadeSteps) {
    struct Row {
        double alp;
        int steps;
    };
    // Each step uses up 0.08 of the life, rounded up to whole steps: 3 / 0.08 = 37.5 gives 38, and
    // 8 / 0.08 gives exactly 100.
    for (const Row r : {Row{3, 38}, Row{5, 63}, Row{8, 100}, Row{15, 188}, Row{20, 250}}) {
        LabelStyle s = label_style::boss_name(r.alp);
        UiRef<obj_ui_label> l = show_label(640, 360, "BOSS", s);
        ASSERT_NE(l.get(), nullptr);
        f.frames(r.steps);
        // Both sides of the limit are checked: alive after the last step and gone one frame later.
        EXPECT_NE(l.get(), nullptr) << "alp " << r.alp << " gone too early";
        f.frames(1);
        EXPECT_EQ(l.get(), nullptr) << "alp " << r.alp << " outlived its life";
    }
}

TEST_F(FloatingLabelTest, NoFadeLivesUntilTheRoomEnds) {
    UiRef<obj_ui_label> l = show_label(100, 100, "0 COMBO", label_style::combo_counter());
    // The combo counter does not fade, so its alp is still 1 after 2000 frames and something else
    // has to remove it, here the room restart.
    f.frames(2000);
    ASSERT_NE(l.get(), nullptr);
    EXPECT_DOUBLE_EQ(l->alp, 1);
    f.rt.room_restart();
    f.frames(1);
    EXPECT_EQ(f.room().count<obj_ui_label>(), 0);
}

TEST_F(FloatingLabelTest, HurtNumberRisesThreeAFrameAndGoesThroughTheTop) {
    // Two equal labels at different heights separate the two ways to end: this one has room to
    // live out its time, the other reaches the top edge first.
    UiRef<obj_ui_label> low = show_label(640, 600, "-25", label_style::hurt());
    UiRef<obj_ui_label> high = show_label(640, 100, "-25", label_style::hurt());
    // After 33 frames the high label is at 100 - 99 = 1, still inside the room.
    for (int k = 1; k <= 33; ++k) {
        f.frames(1);
        ASSERT_NE(high.get(), nullptr) << "frame " << k;
        EXPECT_DOUBLE_EQ(high->y, 100 - 3 * k);
        EXPECT_DOUBLE_EQ(low->y, 600 - 3 * k);
    }
    // Frame 34 takes it to y = -2: out through the top edge, removed at once.
    f.frames(1);
    EXPECT_EQ(high.get(), nullptr);
    // The low one lives its full 63 steps.
    f.frames(63 - 34);
    ASSERT_NE(low.get(), nullptr);
    // 600 - 189 = 411, so this label is far from the edge and ends by its life alone.
    EXPECT_DOUBLE_EQ(low->y, 600 - 3 * 63);
    EXPECT_GT(f.room().count<ui_ani_control>(), 0) << "it pulses";
    f.frames(1);
    EXPECT_EQ(low.get(), nullptr);
    // The pulse is an instance of its own, so it would stay behind in the room if the label did
    // not take it along.
    EXPECT_EQ(f.room().count<ui_ani_control>(), 0) << "its pulse ends with it";
}

TEST_F(FloatingLabelTest, StrikeFliesAwayFromTheHeroUnderGravity) {
    // The second argument gives the direction, -1 for left and 1 for right; the third marks a
    // boss.
    UiRef<obj_ui_label> away_left = show_label(500, 400, "-10", label_style::strike(false, -1, false));
    UiRef<obj_ui_label> lucky = show_label(500, 400, "-22", label_style::strike(true, 1, false));
    UiRef<obj_ui_label> boss = show_label(500, 400, "-10", label_style::strike(false, 1, true));
    f.frames(10);
    // 3 pixels a frame sideways, 30 after ten frames.
    EXPECT_DOUBLE_EQ(away_left->x, 500 - 30);
    EXPECT_DOUBLE_EQ(lucky->x, 500 + 30);
    EXPECT_DOUBLE_EQ(boss->x, 500);  // no sideways speed against a dungeon boss
    // Gravity adds 0.1 a frame to a start of -5, giving -4 after ten. The tolerance covers the
    // rounding of repeated additions.
    EXPECT_NEAR(away_left->vspeed, -5 + 10 * 0.1, 1e-9);
    EXPECT_NEAR(boss->vspeed, -3 + 10 * 0.1, 1e-9);
    EXPECT_LT(away_left->y, 400);
}

TEST_F(FloatingLabelTest, BreaksOnlyAtHashesAndStaysCentredOnItsPoint) {
    struct Row {
        const char* text;
        std::vector<std::string> lines;
    };
    // Long lines are not wrapped, however many words they hold. In the second row "COMBO!" ends in
    // two spaces: its own before the hash and the one the layout adds.
    const Row rows[] = {
        {"SINGLE X 10 COMBO! and many more words", {"SINGLE X 10 COMBO! and many more words "}},
        {"SINGLE X 10 COMBO! #Increase damage +10%", {"SINGLE X 10 COMBO!  ", "Increase damage +10% "}},
        {"one\ntwo\nthree", {"one ", "two ", "three "}},
        {"100\\#1 up", {"100\\#1 up "}},
    };
    for (const Row& r : rows) {
        // Clears the previous row's label, whose lines would otherwise be counted with this one's.
        f.room().destroy_all<obj_ui_label>();
        still(640, 300, r.text);
        f.frames(1);
        const auto lines = drawn(colour::white);
        ASSERT_EQ(lines.size(), r.lines.size()) << r.text;
        double top = 1e9, bottom = -1e9;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].s, r.lines[i]) << r.text;
            EXPECT_DOUBLE_EQ(lines[i].x, 640) << r.text;
            EXPECT_EQ(lines[i].halign, HAlign::center);
            EXPECT_EQ(lines[i].valign, VAlign::middle);
            // Lines are drawn by their middle, so the mean of the highest and lowest y is the
            // centre of the whole block. With a single line both are the same value.
            top = std::min(top, lines[i].y);
            bottom = std::max(bottom, lines[i].y);
        }
        EXPECT_NEAR((top + bottom) / 2, 300, 1.0) << r.text << ": the block is centred on the point";
    }
}

TEST_F(FloatingLabelTest, InfoTextStartsFivePixelsRightOfItsPoint) {
    show_label(200, 150, "Lv. 12#ATK 300", label_style::info(10, 4235519));
    f.frames(1);
    const auto lines = drawn(4235519);
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& t : lines) {
        // The left margin of 5 moves the text from x 200 to 205, the same for both lines.
        EXPECT_DOUBLE_EQ(t.x, 205);
        EXPECT_EQ(t.halign, HAlign::left);
        EXPECT_EQ(t.font, 10);
    }
}

TEST_F(FloatingLabelTest, RewrittenTextIsLaidOutAnew) {
    obj_ui_label* l = still(640, 300, "1 COMBO");
    f.frames(1);
    // Goes from one line to two, so keeping the old layout would fail on the count as well as on
    // the text.
    l->uiTextValue = "2 COMBO#GREAT";
    f.frames(1);
    const auto lines = drawn(colour::white);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].s, "2 COMBO ");
    EXPECT_EQ(lines[1].s, "GREAT ");
}

TEST_F(FloatingLabelTest, DrawsAtItsEffectiveAlpha) {
    obj_ui_label* l = still(640, 300, "DEFENCE!");
    l->uiDrawOutlines = 0;
    l->uiDrawShadows = 0;
    l->uiEnabled = 0;  // a plain label would draw at half
    f.frames(1);
    auto lines = drawn(colour::white);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].alpha, 1);

    // Set without a frame in between: the fading is taken off when drawing, 1 - 0.4 = 0.6.
    l->uiAniFading = 0.4;
    lines = drawn(colour::white);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].alpha, 0.6, 1e-9);
}

TEST_F(FloatingLabelTest, CombatPresetDrawsOutlinesShadowsAndText) {
    show_label(640, 300, "-99", label_style::hurt());  // 2 outlines, 3 shadows, black
    f.frames(1);
    RecordingCanvas rc;
    f.rt.draw(rc);
    // Two outline rings of 8 copies and three shadows, 19 in all, with the white text on top.
    EXPECT_EQ(rc.in_colour(colour::black).size(), 2u * 8 + 3);
    ASSERT_EQ(rc.in_colour(colour::white).size(), 1u);
    EXPECT_EQ(rc.in_colour(colour::white)[0].font, 5);
}

TEST_F(FloatingLabelTest, HiddenLabelKeepsLivingAndDrawsNothing) {
    obj_ui_label* l = show_label(300, 300, "Phase 2", label_style::info(1, colour::white));
    l->visible = false;
    // The label goes on stepping while hidden, but none of its text reaches the canvas.
    f.frames(5);
    EXPECT_TRUE(drawn(colour::white).empty());
    l->visible = true;
    // It shows again in the next drawing, with no step needed after the switch.
    EXPECT_EQ(drawn(colour::white).size(), 1u);
}

}  // namespace
}  // namespace zembo
