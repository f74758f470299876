// The vertical lists as a player uses them: tapping lines, dragging, flinging and
// pulling past the ends, and what the owner and a combo box hear.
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

struct t_list_owner : Instance {
    ZEMBO_KIND(t_list_owner, Instance)
public:
    std::vector<int> picked;  // the list's itemindex at each report
    void user_event(int, Instance* other) override {
        // Senders that are not vertical lists are ignored. The index is copied now, so later
        // selection changes do not alter the log.
        if (auto* l = dynamic_cast<UiVListCommon*>(other)) picked.push_back(l->itemindex);
    }
};

// Stands in for a combo box: hears the list's event at once.
struct t_combo_ear : ui_defaults {
    // Derives from ui_defaults, unlike the owner, so it can be assigned to a list's uiComboID.
    ZEMBO_KIND(t_combo_ear, ui_defaults)
public:
    std::vector<int> heard;
    void user_event(int n, Instance* other) override {
        // Only event number 0 is logged; other numbers still reach the base handler below.
        if (n == 0)
            if (auto* l = dynamic_cast<UiVListCommon*>(other)) heard.push_back(l->itemindex);
        ui_defaults::user_event(n, other);
    }
};

std::vector<std::string> numbered(int n) {
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) v.push_back("Line " + std::to_string(i));
    return v;
}

class ListTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.start();
        owner = f.room().create<t_list_owner>(0, 0);
    }
    // T selects the plain or the extended list. With the default size the box covers 100 to 400 on
    // both axes, which is why presses at x = 200 hit it and a press at y = 380 is still inside.
    template <typename T>
    T* make(int lines, double w = 300, double h = 300) {
        auto* l = f.room().create<T>(100, 100);
        l->set_size(w, h);
        l->items = numbered(lines);
        // The receiver is named by its kind, not by pointer; the owner made in SetUp is the
        // instance of that kind whose log the tests read.
        l->uiEventObject = &t_list_owner::kind_info();
        f.frames(1);  // measured and laid out once
        return l;
    }
    // A drag from (x, y0) to (x, y1) over `ms` milliseconds, released there.
    void drag(double x, double y0, double y1, int ms) {
        // The clock is moved by hand between press and move, because the duration decides whether
        // a throw flings. The whole distance is covered in one move.
        f.press(x, y0);
        f.fake.device.advance_micros(ms * 1000LL);
        f.move(x, y1);
        f.release(x, y1);
    }

    RoomFixture f;
    t_list_owner* owner = nullptr;
};

// ---- ui_listbox: fitting and scrolling ---------------------------------------------------

TEST_F(ListTest, HeaderAndFooterBandsDecideWhetherTheListScrolls) {
    struct Case {
        int header, lines;
        // Given in line heights so that the table holds for whatever height the font yields; the
        // loop turns it into pixels.
        double box;  // box height in line heights h
        int noscroll;
        // For a list that fits, this is the spare room: 12.5 - 10 = 2.5. For one that scrolls, a
        // further line is taken off, plus one more with a header: 12.5 - 12 - 2 = -1.5.
        double bottomline;  // in line heights
    };
    // With h = 24 and a box of 300 (12.5 h): 10 lines fit (60 >= 24); 12 scroll (12 - 48 = -36).
    const Case cases[] = {
        {1, 10, 12.5, 1, 2.5}, {1, 11, 12.5, 1, 1.5}, {1, 12, 12.5, 0, 0.5 - 2},
        {1, 11, 12, 1, 1},  // exactly one line to spare: fits
        {0, 12, 12.5, 1, 0.5}, {0, 12, 12, 1, 0}, {0, 13, 12.5, 0, -0.5 - 1},
    };
    for (const Case& k : cases) {
        auto* l = make<ui_listbox>(k.lines);
        const double h = l->lineheight;
        // The box is resized after the first measurement, since its height depends on lineheight.
        // The frame that follows works out noscroll and bottomline again.
        l->set_size(300, k.box * h);
        l->uiDrawHeader = k.header;
        f.frames(1);
        EXPECT_EQ(l->noscroll, k.noscroll) << k.header << " header, " << k.lines << " lines";
        EXPECT_NEAR(l->bottomline, k.bottomline * h, 1e-9) << k.header << " header, " << k.lines << " lines";
        EXPECT_EQ(l->totheight, static_cast<int>(k.lines * h));
        // Removed before the next case, so two lists never share the same place and owner.
        l->destroy();
    }
}

TEST_F(ListTest, LineHeightIsTheSampleTextHeightScaledPlusFive) {
    auto* l = make<ui_listbox>(3);
    l->uiFont = 11;
    l->uiYscale = 2;
    f.frames(1);
    // A separate canvas with the same font supplies the expected text height, so no pixel size is
    // written into the test.
    RecordingCanvas probe;
    probe.set_font(11);
    EXPECT_DOUBLE_EQ(l->lineheight, probe.string_height("XgpT") * 2 + 5);
}

// ---- ui_listbox: taps --------------------------------------------------------------------

TEST_F(ListTest, TapChoosesTheLineUnderThePressAndTellsOwnerAndComboAtOnce) {
    auto* l = make<ui_listbox>(20);
    auto* ear = f.room().create<t_combo_ear>(900, 600);
    l->uiComboID = ear;
    const double h = l->lineheight;
    struct Case {
        int header;
        double drawy;  // in line heights
        double dy;     // the press below the box top, in line heights
        int line;
    };
    const Case cases[] = {
        {1, 0, 0.1, 0},  // on the header band: -1, held at line 0
        {1, 0, 1.5, 0},  {1, 0, 2.5, 1}, {0, 0, 0.5, 0}, {0, 0, 2.5, 2},
        {1, -2, 1.5, 2},  // scrolled two lines down
        {0, -3, 0.2, 3},
    };
    for (const Case& k : cases) {
        l->uiDrawHeader = k.header;
        // Cleared for each case so that a selection left by the one before cannot pass as a hit.
        l->itemindex = -1;
        f.frames(1);
        // Set after the frame so that the press meets exactly this offset.
        l->drawy = k.drawy * h;
        const double py = 100 + k.dy * h;
        owner->picked.clear();
        ear->heard.clear();
        f.press(200, py);
        f.release(200, py);
        EXPECT_EQ(l->itemindex, k.line) << "header " << k.header << " drawy " << k.drawy << " at " << k.dy;
        EXPECT_EQ(owner->picked, std::vector<int>{k.line}) << "told in the release itself";
        EXPECT_EQ(ear->heard, std::vector<int>{k.line});
        EXPECT_EQ(l->mouse_click, 1);
    }
}

// The press is 280 pixels below the box top, far past three lines, so the computed line is held at
// index 2. The extended list behaves differently and leaves the selection alone.
TEST_F(ListTest, TapBelowTheLastLineOfAShortListChoosesTheLastLine) {
    auto* l = make<ui_listbox>(3);
    f.tap(200, 380);
    EXPECT_EQ(l->itemindex, 2);
}

TEST_F(ListTest, FourteenPixelsIsATapFifteenAThrow) {
    auto* l = make<ui_listbox>(40);
    l->itemindex = -1;
    drag(200, 200, 214, 300);
    // The drag moved the lines 14 pixels down; the tap chooses the line under the press.
    EXPECT_EQ(l->itemindex, static_cast<int>((200 - 100 - 14) / l->lineheight) - 1);
    EXPECT_EQ(owner->picked.size(), 1u);

    // Starts the second drag from the middle of the list, clear of the spring at the top.
    l->drawy = -100;
    l->itemindex = -1;
    drag(200, 200, 215, 300);
    EXPECT_EQ(l->itemindex, -1);
    EXPECT_EQ(owner->picked.size(), 1u) << "a throw reports nothing";
}

TEST_F(ListTest, AQuickThrowFlingsByItsSpeedAndASlowOneDoesNot) {
    auto* l = make<ui_listbox>(60);
    l->drawy = -400;
    // 100 pixels up in 60 ms: |50 - 60 + 3 x 100| = 290, upward so negative.
    f.press(200, 300);
    f.fake.device.advance_micros(60'000);
    // Move and release are queued straight into the input so that a single frame handles both. The
    // check then sees exactly one fling step: -290 x 0.9 = -261.
    f.rt.input().move(0, 200, 200);
    f.rt.input().release(0, 200, 200);
    f.rt.frame();  // the release, then this frame's first fling step
    EXPECT_NEAR(l->flicked, -290 * 0.9, 1e-9);
    f.frames(1);

    // Slow: 200 ms, no fling.
    l->flicked = 0;
    drag(200, 200, 300, 200);
    EXPECT_EQ(l->flicked, 0);
}

TEST_F(ListTest, AFlingStopsOnceItsRestFallsToFivePixelsWithoutAddingIt) {
    auto* l = make<ui_listbox>(200);
    // Two hundred lines leave plenty of room on both sides, so neither end can cut the fling
    // short.
    l->drawy = -1000;
    l->flicked = -100;
    // Each step moves a tenth of what is left and keeps nine tenths: after 29 steps
    // 100 x 0.9^29 = 4.7 is left, and dropped.
    f.frames(28);
    // After 28 steps 100 x 0.9^28 = 5.2 is left, still above the limit of five.
    EXPECT_LT(l->flicked, -5);
    f.frames(1);
    EXPECT_EQ(l->flicked, 0);
    // The distance covered is the sum of the steps, about 95.3 pixels. The dropped 4.7 must not
    // appear in drawy.
    EXPECT_NEAR(l->drawy, -1000 - 100 * (1 - std::pow(0.9, 29)), 1e-6);
    const double rest = l->drawy;
    f.frames(5);
    EXPECT_EQ(l->drawy, rest);
}

TEST_F(ListTest, DragMovesTheLinesWithTheFinger) {
    auto* l = make<ui_listbox>(60, 300, 480);
    l->drawy = -300;
    f.press(200, 300);
    f.move(200, 260);
    // The finger went up 40 pixels, so -300 becomes -340. Going back down 30 gives -310, which
    // shows that the lines follow both directions.
    EXPECT_EQ(l->drawy, -340);
    f.move(200, 290);
    EXPECT_EQ(l->drawy, -310);
    EXPECT_EQ(l->mouse_move, 1);
}

TEST_F(ListTest, PulledPastTheTopItSpringsBackByASixthPlusTwo) {
    auto* l = make<ui_listbox>(60, 300, 480);
    f.press(200, 200);
    // Half a second makes the drag too slow for a fling, so the spring alone moves the lines
    // afterwards.
    f.fake.device.advance_micros(500'000);
    f.move(200, 320);
    EXPECT_EQ(l->drawy, 120);
    f.release(200, 320);  // the spring starts in the release's own step
    // 120 / 6 + 2 = 22. The step is fixed when the spring starts, not worked out again as the
    // distance shrinks: 98 after one step, 10 after five.
    EXPECT_EQ(l->bandstep, 22);
    EXPECT_EQ(l->drawy, 98);
    f.frames(4);
    EXPECT_EQ(l->drawy, 10);
    f.frames(1);
    // A full step would overshoot to -12; the last one is cut so that the lines land on 0.
    EXPECT_EQ(l->drawy, 0);
    EXPECT_EQ(l->rubberbanding, 0);
}

TEST_F(ListTest, PulledPastTheEndItSpringsBackToTheLastLine) {
    auto* l = make<ui_listbox>(30, 300, 480);
    const double end = l->bottomline;
    // Placed past the end without a finger, which shows that the spring needs no release to start.
    // The step is 60 / 6 + 2 = 12.
    l->drawy = end - 60;
    f.frames(1);
    EXPECT_EQ(l->bandstep, 12);
    EXPECT_EQ(l->drawy, end - 48);
    // Four steps of 12 cover the remaining 48; the other frames check that the list then stays
    // put.
    f.frames(10);
    EXPECT_EQ(l->drawy, end);
}

// The box is 480 high, so the limit is 160 pixels. Once it is passed the drag ends by itself, and
// the later release must not count as a tap.
TEST_F(ListTest, PullingFurtherThanAThirdOfTheBoxEndsTheDrag) {
    auto* l = make<ui_listbox>(60, 300, 480);
    f.press(200, 200);
    f.fake.device.advance_micros(500'000);
    f.move(200, 350);  // 150: under 480 div 3
    EXPECT_EQ(l->mouse_move, 1);
    f.move(200, 370);  // 170: past it
    EXPECT_EQ(l->mouse_move, 0) << "the finger is still down";
    const double pulled = l->drawy;
    f.frames(1);
    EXPECT_LT(l->drawy, pulled) << "springing back at once";
    f.release(200, 370);
    EXPECT_EQ(owner->picked.size(), 0u);
}

TEST_F(ListTest, AListThatFitsCannotBeDraggedOrFlung) {
    auto* l = make<ui_listbox>(4);
    ASSERT_EQ(l->noscroll, 1);
    // Fast and long enough to fling a scrolling list, so the zeros below come from noscroll.
    drag(200, 300, 200, 50);
    EXPECT_EQ(l->drawy, 0);
    EXPECT_EQ(l->flicked, 0);
}

TEST_F(ListTest, TheWheelScrollsALineANotchWithinTheEndsUnlessTheListIsBlockedOrFits) {
    auto* l = make<ui_listbox>(30);
    const double h = l->lineheight;
    // Turns the wheel at a given point and runs the frame that handles it. Negative notches move
    // towards the end of the list.
    auto wheel = [&](double x, double y, double notches) {
        f.rt.input().turn_wheel(x, y, notches);
        f.frames(1);
    };
    wheel(200, 200, -3);
    EXPECT_EQ(l->drawy, -3 * h);
    wheel(200, 200, 1);
    EXPECT_EQ(l->drawy, -2 * h);
    wheel(50, 200, -1);  // beside the box
    EXPECT_EQ(l->drawy, -2 * h);
    // Far more notches than there are lines, so the result must be held at bottomline, and on the
    // way back at 0.
    wheel(200, 200, -100);
    EXPECT_EQ(l->drawy, l->bottomline);
    wheel(200, 200, 100);
    EXPECT_EQ(l->drawy, 0);
    // Scrolling by wheel neither selects a line nor reports to the owner.
    EXPECT_EQ(l->itemindex, -1);
    EXPECT_TRUE(owner->picked.empty());
    // Pointers to members let one loop clear each flag in turn. It is restored at the end of the
    // pass, so every flag is shown to block the wheel on its own.
    int ui_defaults::*fields[] = {&ui_defaults::uiMouseHandle, &ui_defaults::uiEnabled, &ui_defaults::uiVisible};
    for (auto field : fields) {
        l->*field = 0;
        wheel(200, 200, -1);
        EXPECT_EQ(l->drawy, 0);
        l->*field = 1;
    }
    auto* fits = make<ui_listbox>(4);
    // Moved clear of the first list, so the wheel at x = 600 lies over this one alone.
    fits->x = 500;
    wheel(600, 200, -1);
    EXPECT_EQ(fits->drawy, 0);
}

TEST_F(ListTest, ListLeftScrolledWhenItsLinesShrankSpringsBackToTheTop) {
    auto* l = make<ui_listbox>(60);
    l->drawy = -600;
    // The old offset of -600 now lies far beyond the three lines, and nothing but the frames that
    // follow brings it back.
    l->items = numbered(3);
    f.frames(20);
    EXPECT_EQ(l->drawy, 0);
}

TEST_F(ListTest, CreditsRollDownAndStartOver) {
    auto* l = make<ui_listbox>(14);
    l->uiCredits = 1;
    f.frames(10);
    // Ten frames move the lines by 6, so 0.6 a frame.
    EXPECT_NEAR(l->drawy, -6, 1e-9);
    // Closer to the end than one step of 0.6, so the next frame passes bottomline and the roll
    // starts again at 0.
    l->drawy = l->bottomline + 0.3;
    f.frames(1);
    EXPECT_EQ(l->drawy, 0);
}

TEST_F(ListTest, BlockedOrHiddenListIgnoresTouches) {
    auto* l = make<ui_listbox>(5);
    int ui_defaults::*fields[] = {&ui_defaults::uiMouseHandle, &ui_defaults::uiEnabled, &ui_defaults::uiVisible};
    for (auto field : fields) {
        l->*field = 0;
        // An unblocked list would choose a line here, as the point lies 50 pixels into the box.
        f.tap(200, 150);
        EXPECT_EQ(l->itemindex, -1);
        l->*field = 1;
    }
    EXPECT_TRUE(owner->picked.empty());
}

TEST_F(ListTest, MemoIsCutIntoLinesThatFitTheBox) {
    auto* l = make<ui_listbox>(1, 200, 300);
    l->uiMemo = "one two three four five six seven eight nine ten#eleven";
    f.frames(1);
    // The memo is used up once it has been turned into items.
    EXPECT_TRUE(l->uiMemo.empty());
    ASSERT_GE(l->items.size(), 3u);
    // The # forces a new line, so the last word stands alone; the wrapped words keep their
    // trailing space.
    EXPECT_EQ(l->items.back(), "eleven ");
    RecordingCanvas probe;
    for (const auto& line : l->items) EXPECT_LT(probe.string_width(line), 200 - 3) << line;
}

// ---- ui_listbox: drawing ------------------------------------------------------------------

TEST_F(ListTest, DrawsCaptionsInTheirColoursUnderAHeaderBand) {
    auto* l = make<ui_listbox>(20);
    l->uiTextLabel = "ITEMS";
    l->itemindex = 1;
    // Three different colours let the recorded text be split into header, chosen line and plain
    // lines.
    l->uiTextColor = 111;
    l->uiHiliteColor = 222;
    l->uiBorderColor = 333;
    l->items[2] = "A caption far too long to be shown whole in a box three hundred wide";
    RecordingCanvas rc;
    f.rt.frame();
    f.rt.draw(rc);
    const auto header = rc.in_colour(333);
    ASSERT_EQ(header.size(), 1u);
    EXPECT_EQ(header[0].s, "ITEMS");
    EXPECT_EQ(header[0].y, 102);
    EXPECT_EQ(header[0].x, 250);
    const auto chosen = rc.in_colour(222);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].s, "Line 1");
    EXPECT_EQ(chosen[0].y, 100 + 2 * l->lineheight + 2);
    EXPECT_EQ(chosen[0].x, 105);
    // The lines drawn: those whose top lies inside the box above the footer band.
    const auto plain = rc.in_colour(111);
    // With h = 24 the tops run from 24 to at most 276, so 11 lines are drawn: one highlighted and
    // ten plain.
    const int visible = static_cast<int>((300 - l->lineheight) / l->lineheight);  // tops from h to 300 - h
    EXPECT_EQ(static_cast<int>(plain.size()) + 1, visible);
    const std::string& cut = plain[1].s;
    EXPECT_LT(cut.size(), l->items[2].size());
    EXPECT_EQ(l->items[2].rfind(cut, 0), 0u) << "cut from its end";
    EXPECT_LE(rc.string_width(cut + "X"), 300);
}

TEST_F(ListTest, LineRendererIsCalledForEachDrawnLineInPlaceOfTheCaption) {
    auto* l = make<ui_listbox>(30);
    struct Call {
        int i;
        double left, top, h;
    };
    std::vector<Call> calls;
    // The renderer gets its position in room coordinates, so the checks take off the box top of
    // 100.
    l->uiCustomDrawScript = [&](Canvas&, ui_listbox& self, int i, double left, double top, double h) {
        EXPECT_EQ(&self, l);
        calls.push_back({i, left, top, h});
    };
    const double h = l->lineheight;
    l->drawy = -1.5 * h;
    RecordingCanvas rc;
    f.rt.draw(rc);
    ASSERT_FALSE(calls.empty());
    // Line 0's top lies at -0.5 h: skipped; line 1 is the first drawn, under the header band.
    EXPECT_EQ(calls.front().i, 1);
    EXPECT_DOUBLE_EQ(calls.front().top, 100 + 0.5 * h);
    EXPECT_EQ(calls.front().left, 100);
    EXPECT_EQ(calls.front().h, h);
    for (const Call& c : calls) EXPECT_LE(c.top - 100, 300 - h);
    EXPECT_TRUE(rc.in_colour(l->uiTextColor).empty()) << "no built-in captions";
}

// ---- ui_listbox_ext -----------------------------------------------------------------------

class ExtListTest : public ListTest {
protected:
    // An extended list with the sample renderer, followed by a frame so that the lines pass
    // through it once before a test taps them.
    ui_listbox_ext* sample(int lines) {
        auto* l = make<ui_listbox_ext>(lines);
        l->uiCustomDrawScript = scr_listbox_drawline;
        f.frames(1);
        return l;
    }
};

TEST_F(ExtListTest, SampleRendererMakesEverySeventhLineFromLineTwoTaller) {
    auto* l = sample(20);
    const double h = l->lineheight;
    const Sprite* pic = sprite_find(kListItemSprite);
    ASSERT_NE(pic, nullptr);
    const double tall = pic->height + 4;
    // If the tall lines had the plain height, the position checks below would prove nothing.
    ASSERT_NE(tall, h);
    // Scrolled far past the end every line lies above the window and is measured.
    l->drawy = -5000;
    f.rt.draw(f.canvas);
    double bottom = 0;
    for (int i = 0; i < 20; ++i) {
        bottom += (i == 2 || i == 9 || i == 16) ? tall : h;
        EXPECT_DOUBLE_EQ(l->itemspos[static_cast<std::size_t>(i)], bottom) << "line " << i;
    }
    EXPECT_EQ(l->noscroll, 0);
    // The end is the total height less the box; unlike the plain list, no extra lines are added
    // for bands.
    EXPECT_DOUBLE_EQ(l->bottomline, -(bottom - 300));
}

TEST_F(ExtListTest, LinesAboveTheWindowAreMeasuredTransparentAndLinesBelowAreNotCalled) {
    auto* l = make<ui_listbox_ext>(40);
    struct Call {
        int i;
        double top, alpha;
    };
    std::vector<Call> calls;
    l->uiCustomDrawScript = [&](Canvas& c, ui_listbox_ext& self, int i, double x, double top, double h, double w,
                                const std::string& caption, int selected) {
        calls.push_back({i, top, c.alpha()});
        // The sample's result is handed back unchanged, so the wrapper records calls without
        // affecting the line heights.
        return scr_listbox_drawline(c, self, i, x, top, h, w, caption, selected);
    };
    const double h = l->lineheight;

    l->drawy = -10000;  // every line above the window
    f.rt.draw(f.canvas);
    ASSERT_EQ(calls.size(), 40u);
    for (const Call& c : calls) {
        EXPECT_EQ(c.top, 0) << c.i;
        EXPECT_EQ(c.alpha, 0) << c.i << " is measured, not drawn";
    }
    // Copied while every line has just been measured; later draws may store different positions
    // for lines they do not call.
    const std::vector<double> all = l->itemspos;

    // Line 20 at the box's top: lines from the margin above it on are drawn on the
    // surface at their start - V + the margin.
    l->drawy = -all[19];
    calls.clear();
    f.rt.draw(f.canvas);
    const double v = -l->drawy;
    int drawn = 0;
    for (const Call& c : calls) {
        const double start = c.i == 0 ? 0 : all[static_cast<std::size_t>(c.i - 1)];
        if (c.alpha == 0) {
            // A line starting within the margin above the window may still reach into it, so only
            // those starting higher are drawn transparent.
            EXPECT_LT(start, v - l->maxLineHeight) << c.i;
        } else {
            ++drawn;
            EXPECT_DOUBLE_EQ(c.top, start - v + l->maxLineHeight) << "line " << c.i;
            EXPECT_LE(start, v + 300 + 1) << c.i;
        }
    }
    EXPECT_GT(drawn, 5);
    EXPECT_EQ(l->itemspos[19], all[19]);

    // At the top, lines past the window are counted one line high, uncalled: the tall
    // line 37 is not measured.
    l->drawy = 0;
    calls.clear();
    f.rt.draw(f.canvas);
    EXPECT_LT(calls.back().i, 30);
    // 37 is one of the tall lines (2, 9, 16 and so on), yet it takes a plain height here because
    // its renderer was not called.
    EXPECT_EQ(l->itemspos[37] - l->itemspos[36], h);
    EXPECT_GT(all[37] - all[36], h);
}

TEST_F(ExtListTest, TapChoosesTheLineWhoseBottomLiesBelowThePress) {
    auto* l = sample(20);
    const double h = l->lineheight;
    const double tall_top = 2 * h;  // line 2 starts after two plain lines
    f.tap(200, 100 + tall_top + 40);  // inside the tall line, past where a plain one would end
    EXPECT_EQ(l->itemindex, 2);
    f.tap(200, 100 + l->itemspos[3] + 1);
    EXPECT_EQ(l->itemindex, 4) << "every line below the tall one lies lower";
}

TEST_F(ExtListTest, TapBelowTheLastLineKeepsTheSelection) {
    auto* l = sample(3);
    ASSERT_EQ(l->noscroll, 1);
    f.tap(200, 380);
    EXPECT_EQ(l->itemindex, -1) << "nothing chosen";
    l->itemindex = 1;
    f.tap(200, 380);
    EXPECT_EQ(l->itemindex, 1);
}

TEST_F(ExtListTest, OwnerHearsDelayEventFramesAfterTheTapAndComboAtOnce) {
    auto* l = sample(10);
    auto* ear = f.room().create<t_combo_ear>(900, 600);
    l->uiComboID = ear;
    // A delay of 1 checks the shortest wait, where the owner still hears nothing in the release
    // itself; 4 checks that the count is exact.
    for (int delay : {1, 4}) {
        l->uiDelayEvent = delay;
        owner->picked.clear();
        ear->heard.clear();
        f.press(200, 110);
        f.release(200, 110);
        EXPECT_EQ(ear->heard, std::vector<int>{0});
        EXPECT_TRUE(owner->picked.empty());
        f.frames(delay - 1);
        EXPECT_TRUE(owner->picked.empty()) << delay;
        f.frames(1);
        EXPECT_EQ(owner->picked, std::vector<int>{0}) << delay;
    }
}

TEST_F(ExtListTest, HoverSelectFollowsAPointerThatIsNotPressing) {
    auto* l = sample(20);
    l->uiHoverSelect = 1;
    const double h = l->lineheight;
    f.move(200, 100 + 0.5 * h);
    EXPECT_EQ(l->itemindex, 0);
    f.move(200, 100 + 2 * h + 30);
    EXPECT_EQ(l->itemindex, 2);
    f.move(700, 100 + 0.5 * h);  // off the list
    EXPECT_EQ(l->itemindex, 2);
    l->uiHoverSelect = 0;
    f.move(200, 100 + 0.5 * h);
    EXPECT_EQ(l->itemindex, 2);
}

TEST_F(ExtListTest, MoveToTopScrollsBackAndClearsTheRequest) {
    auto* l = sample(40);
    l->drawy = -200;
    l->uiMoveToTop = 1;
    f.frames(1);
    // The jump takes a single frame. The flag is cleared with it, so the list can be scrolled
    // again afterwards.
    EXPECT_EQ(l->drawy, 0);
    EXPECT_EQ(l->uiMoveToTop, 0);
}

// A canvas whose surfaces the test can take away, as a lost render target would be.
class LosingCanvas : public RecordingCanvas {
public:
    struct Lost : Surface {
        // Counts live surfaces through a reference into the canvas, so the canvas must outlive
        // every surface it hands out.
        Lost(int w, int h, int& alive) : w_(w), h_(h), alive_(alive) { ++alive_; }
        ~Lost() override { --alive_; }
        int width() const override { return w_; }
        int height() const override { return h_; }
        bool exists() const override { return !gone; }
        // Set by a test to make exists() fail while the object itself stays alive, leaving its
        // owner to replace it.
        bool gone = false;
        int w_, h_;
        int& alive_;
    };
    std::unique_ptr<Surface> create_surface(int w, int h) override {
        auto s = std::make_unique<Lost>(w, h, alive);
        // The caller owns the surface; this plain pointer is valid only until the caller frees it.
        last = s.get();
        ++made;
        return s;
    }
    int made = 0;
    int alive = 0;
    Lost* last = nullptr;
};

TEST_F(ExtListTest, SurfaceIsAPowerOfTwoMadeAgainWhenLostAndFreedWithTheList) {
    auto* l = make<ui_listbox_ext>(10, 300, 240);
    LosingCanvas c;
    f.rt.draw(c);
    ASSERT_EQ(c.made, 1);
    // 300 is rounded up to the next power of two, as is the height of 496.
    EXPECT_EQ(c.last->width(), 512);
    EXPECT_EQ(c.last->height(), 512) << "240 + 2 x 128 margin";
    f.rt.draw(c);
    EXPECT_EQ(c.made, 1) << "kept while it exists";
    c.last->gone = true;
    f.rt.draw(c);
    EXPECT_EQ(c.made, 2);
    // Two were made and one is alive, so the lost surface was released when its replacement came.
    EXPECT_EQ(c.alive, 1);
    // Destroying the list must free its surface at once, while the local canvas holding the
    // counter still exists.
    l->destroy();
    EXPECT_EQ(c.alive, 0);
}

}  // namespace
}  // namespace zembo
