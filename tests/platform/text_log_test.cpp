// The drawing's text log and the readability check read from it: boxes as the screen
// shows them (the font's full line height, alignment, scale, transforms, the view and a
// surface's copy), the boxes a text belongs to, the glyphs its font lacks, and which
// texts count as one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/null_canvas.h"
#include "platform/sdl/fonts.h"
#include "support/text_check.h"

namespace zembo {
namespace {

class TextLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas.set_text_log(&log);
        canvas.reset_view();
        canvas.set_font(10);
    }
    TextSize size(const std::string& s) { return Fonts::shared().measure(10, s); }
    std::vector<std::string> faults() { return test::text_faults(log, {&log}); }

    NullCanvas canvas;
    TextLog log;
};

TEST_F(TextLogTest, OffByDefault) {
    NullCanvas other;
    other.text(10, 10, "nothing kept");
    EXPECT_EQ(other.text_log(), nullptr);
    EXPECT_TRUE(log.texts.empty());
}

TEST_F(TextLogTest, TheBoxIsTheMeasuredLineAtFullHeightAfterAlignmentScaleAndView) {
    const TextSize s = size("Energy blast");
    canvas.set_halign(HAlign::center);
    canvas.set_valign(VAlign::middle);
    canvas.text(400, 300, "Energy blast", 2, 2);
    ASSERT_EQ(log.texts.size(), 1u);
    const TextRect& b = log.texts[0].box;
    EXPECT_DOUBLE_EQ(b.right - b.left, 2 * s.w);
    EXPECT_DOUBLE_EQ(b.bottom - b.top, 2 * s.h);  // descenders included: the font's whole line
    EXPECT_NEAR((b.left + b.right) / 2, 400, 2);
    EXPECT_NEAR((b.top + b.bottom) / 2, 300, 2);

    // A view half the room wide doubles everything on the screen; a local transform moves it.
    log.clear();
    canvas.set_halign(HAlign::left);
    canvas.set_valign(VAlign::top);
    canvas.set_view(100, 0, 640, 360, 0);
    canvas.push_transform(110, 20, 1, 1, 0);
    canvas.text(0, 0, "A#B");
    canvas.pop_transform();
    ASSERT_EQ(log.texts.size(), 1u);
    EXPECT_DOUBLE_EQ(log.texts[0].box.left, (110 - 100) * 2);
    EXPECT_DOUBLE_EQ(log.texts[0].box.top, 20 * 2);
    EXPECT_DOUBLE_EQ(log.texts[0].box.bottom, 40 + 2 * 2 * canvas.line_height());  // two lines
}

TEST_F(TextLogTest, UnseenTextsAreNotKept) {
    canvas.set_alpha(0);
    canvas.text(10, 10, "measured only");
    canvas.set_alpha(1);
    canvas.text(10, 10, "   ");
    EXPECT_TRUE(log.texts.empty());
}

TEST_F(TextLogTest, ACharacterTheFontLacksIsNamed) {
    canvas.text(10, 10, "ok \xF0\x9F\x90\xB1 ok");  // a cat face, which the game's font has not
    ASSERT_EQ(log.texts.size(), 1u);
    EXPECT_EQ(log.texts[0].missing, "\xF0\x9F\x90\xB1");
    const auto f = faults();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_NE(f[0].find("cannot draw"), std::string::npos) << f[0];

    log.clear();
    canvas.set_font(1);
    canvas.text(10, 10, "골드가 부족합니다.");
    EXPECT_TRUE(log.texts[0].missing.empty());
}

TEST_F(TextLogTest, ABoxIsAContainerOnlyWhileItsScopeLasts) {
    {
        const TextContainer box(canvas, 100, 100, 200, 130, "ui_button");
        canvas.text(105, 100, "FITS");
        canvas.text(105, 100, "FAR TOO LONG FOR IT");
    }
    canvas.text(105, 200, "FREE");
    ASSERT_EQ(log.texts.size(), 3u);
    EXPECT_EQ(log.texts[0].containers.size(), 1u);
    EXPECT_TRUE(log.texts[2].containers.empty());
    const auto f = faults();
    ASSERT_EQ(f.size(), 2u);  // the long one leaves the box, and lies over "FITS"
    EXPECT_NE(f[0].find("\"FAR TOO LONG FOR IT\""), std::string::npos) << f[0];
    EXPECT_NE(f[0].find("leaves its container ui_button"), std::string::npos) << f[0];
    EXPECT_NE(f[1].find("overlaps"), std::string::npos) << f[1];
}

TEST_F(TextLogTest, AnOutlinedTextIsOneTextAndBoxesThatOnlyTouchDoNotOverlap) {
    const int h = size("Ag").h;
    // The outline's passes: the same text a pixel or two apart.
    for (int d : {-2, 2, 0}) canvas.text(100 + d, 100 + d, "Ag");
    // A second text starting exactly where the first line's box ends.
    canvas.text(100, 100 + 2 + h, "Ag");
    EXPECT_EQ(test::read_texts(log).size(), 2u);
    EXPECT_TRUE(faults().empty());
    // One pixel higher, the two overlap.
    canvas.text(300, 100, "one");
    canvas.text(300, 100 + h - 1, "two");
    const auto f = faults();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_NE(f[0].find("\"one\""), std::string::npos) << f[0];
}

TEST_F(TextLogTest, AControlsTextPlacedOnAPanelMustLieWholeOnIt) {
    // A control's text: it belongs to the control's box (here the whole view, which holds it).
    auto label = [&](double x, double y, const char* s) {
        const TextContainer own(canvas, 0, 0, 1280, 720, "ui_label");
        canvas.text(x, y, s);
    };
    label(10, 10, "drawn before the board");  // under it: not on it
    canvas.text_panel(100, 100, 400, 200, "obj_board");
    label(110, 110, "reward");                                    // whole on it
    label(300, 150, "reward line far too long for the board");    // placed on it, runs out
    label(100 - size("left").w, 120, "left");                     // ends where the board starts
    label(120, 200, "below");                                     // its top on the board's foot
    canvas.set_valign(VAlign::middle);
    canvas.set_halign(HAlign::center);
    label(250, 100, "ribbon");  // centred on its rim: not placed on it
    canvas.set_valign(VAlign::top);
    canvas.set_halign(HAlign::left);
    canvas.text(200, 120, "a free notice over the board, wider than it");  // not a control's
    {
        const TextContainer bubble(canvas, 50, 300, 600, 350, "ui_bubble");
        canvas.text_panel(40, 290, 300, 360, "obj_plate");
        canvas.text(120, 310, "a bubble's text wider than the plate");
    }
    std::string all;
    for (const std::string& f : faults()) all += f + "\n";
    const auto f = faults();
    ASSERT_EQ(f.size(), 1u) << all;
    EXPECT_NE(f[0].find("\"reward line far too long for the board\""), std::string::npos) << f[0];
    EXPECT_NE(f[0].find("lies on the panel obj_board"), std::string::npos) << f[0];

    // Without a log the panel is not kept.
    NullCanvas other;
    other.text_panel(0, 0, 10, 10, "nothing");
    EXPECT_EQ(log.panels.size(), 2u);
}

TEST_F(TextLogTest, TheLinesOfABlockAreOneText) {
    {
        const TextBlock one(canvas);
        canvas.text(100, 100, "first line");
        canvas.text(100, 110, "second line");  // closer than a line: one label's own lines
    }
    EXPECT_EQ(test::read_texts(log).size(), 1u);
    EXPECT_TRUE(faults().empty());
}

TEST_F(TextLogTest, AHalfShownTextLeavesTheViewAndOneWhollyOutsideIsNotShown) {
    canvas.text(1250, 10, "cut at the edge");
    canvas.text(1400, 10, "off the screen");
    const auto f = faults();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_NE(f[0].find("\"cut at the edge\""), std::string::npos) << f[0];
    EXPECT_NE(f[0].find("leaves the view"), std::string::npos) << f[0];
}

TEST_F(TextLogTest, AMovingTextMayPassOthersAndTheEdgeItMovesAcross) {
    TextLog before;
    auto draw = [&](double rise) {
        canvas.text(600, -5 - rise, "rising off the top");
        canvas.text(600, 40 - rise, "rising over another");
        canvas.text(600, 60, "standing");
        canvas.text(1250, 300 - rise, "rising at the right edge");
    };
    canvas.set_text_log(&before);
    draw(0);
    canvas.set_text_log(&log);
    draw(3);
    const auto f = test::text_faults(log, {&before});
    ASSERT_EQ(f.size(), 1u);
    EXPECT_NE(f[0].find("\"rising at the right edge\""), std::string::npos) << f[0];
    EXPECT_NE(f[0].find("leaves the view"), std::string::npos) << f[0];
}

TEST_F(TextLogTest, ATextOnASurfaceIsPlacedByItsCopyAndHeldByItsCell) {
    auto s = canvas.create_surface(512, 256);
    canvas.set_target(s.get());
    canvas.clear(colour::black, 0);
    const int h = size("Golem grave").h;
    {
        const TextContainer cell(canvas, 0, 0, 260, h + 10, "the list's cell");
        canvas.text(10, 5, "Golem grave");   // whole in its cell
        canvas.text(10, 15, "Energy blast");  // its foot below the cell's
    }
    canvas.text(10, 100, "never copied");  // below the part copied
    EXPECT_TRUE(log.texts.empty());         // nothing on the screen yet
    canvas.set_target(nullptr);
    canvas.draw_surface_part(*s, 0, 0, 300, h + 10, 40, 200);
    ASSERT_EQ(log.texts.size(), 2u);
    EXPECT_DOUBLE_EQ(log.texts[0].box.left, 50);
    EXPECT_DOUBLE_EQ(log.texts[0].box.top, 205);
    ASSERT_EQ(log.texts[0].containers.size(), 1u);
    EXPECT_DOUBLE_EQ(log.texts[0].containers[0].box.top, 200);
    const auto f = faults();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_NE(f[0].find("\"Energy blast\""), std::string::npos) << f[0];
    EXPECT_NE(f[0].find("the list's cell"), std::string::npos) << f[0];

    // Cleared before the next copy, the surface's old texts are gone.
    log.clear();
    canvas.set_target(s.get());
    canvas.clear(colour::black, 0);
    canvas.set_target(nullptr);
    canvas.draw_surface_part(*s, 0, 0, 300, h + 10, 40, 200);
    EXPECT_TRUE(log.texts.empty());
}

}  // namespace
}  // namespace zembo
