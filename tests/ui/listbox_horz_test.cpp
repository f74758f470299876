// The item strip as a finger drives it: drags, throws timed on the device clock,
// springs at both ends, taps, and the cells its renderer draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "platform/sdl/sdl_canvas.h"
#include "support/room_fixture.h"
#include "ui/recording_canvas.h"
#include "ui/ui.h"

namespace zembo {
namespace {

constexpr double kLeft = 40, kTop = 200, kWidth = 800, kHeight = 200, kCell = 230;

struct t_strip_owner : Instance {
    ZEMBO_KIND(t_strip_owner, Instance)
public:
    int reports = 0;
    std::vector<int> seen_in_step;  // itemindex read by the screen's step at a release
    ui_listbox_horz* strip = nullptr;
    void user_event(int, Instance*) override { ++reports; }
    void step() override {
        if (strip && runtime().input().touch[0].released) seen_in_step.push_back(strip->itemindex);
    }
};

// Stands for a combo box that owns a strip.
struct t_strip_combo : ui_defaults {
    ZEMBO_KIND(t_strip_combo, ui_defaults)
public:
    int told = 0;
    void user_event(int n, Instance* other) override {
        if (n == 0) ++told;
        else ui_defaults::user_event(n, other);
    }
};

class Strip : public ::testing::Test {
protected:
    void SetUp() override { f.start(); }

    ui_listbox_horz* make(int cells) {
        auto* s = f.room().create<ui_listbox_horz>(kLeft, kTop);
        s->set_size(kWidth, kHeight);
        s->uiItemWidth = kCell;
        s->items.clear();
        for (int i = 0; i < cells; ++i) s->items.push_back("cell " + std::to_string(i));
        f.frames(1);  // laid out by its first draw
        return s;
    }
    // Press at x0, slide to x1, lift `ms` milliseconds after the press.
    void drag(double x0, double x1, double ms) {
        f.fake.device.set_micros(1'000'000);
        f.press(x0, kTop + 100);
        f.move(x1, kTop + 100);
        f.fake.device.advance_micros(static_cast<std::int64_t>(ms * 1000));
        f.release(x1, kTop + 100);
    }
    void settle(ui_listbox_horz* s) {
        for (int i = 0; i < 200 && (s->flicked != 0 || s->rubberbanding != 0); ++i) f.frames(1);
    }

    RoomFixture f;
};

TEST_F(Strip, ThreeCellsInAWideBoxDoNotScroll) {
    auto* s = make(3);
    EXPECT_EQ(s->noscroll, 1);
    EXPECT_EQ(s->bottomline, 0);
    drag(600, 300, 50);
    settle(s);
    EXPECT_EQ(s->drawy, 0);
    EXPECT_EQ(s->flicked, 0);

    // No end arrows: the only triangles a strip draws are its arrows.
    struct Count : RecordingCanvas {
        int triangles = 0;
        void triangle(double, double, double, double, double, double, bool) override { ++triangles; }
    } rec;
    f.rt.draw(rec);
    EXPECT_EQ(rec.triangles, 0);
}

TEST_F(Strip, ArrowsShowWhichWaysTheStripCanScroll) {
    auto* s = make(10);
    struct Count : RecordingCanvas {
        int triangles = 0;
        void triangle(double, double, double, double, double, double, bool) override { ++triangles; }
    };
    struct Case {
        double drawy;
        int arrows;
    };
    for (const Case& c : {Case{0, 1}, Case{-700, 2}, Case{-1500, 1}}) {
        s->drawy = c.drawy;
        Count rec;
        f.rt.draw(rec);
        EXPECT_EQ(rec.triangles, c.arrows) << "drawy " << c.drawy;
    }
    s->uiEnabled = 0;
    Count rec;
    f.rt.draw(rec);
    EXPECT_EQ(rec.triangles, 0) << "a disabled strip shows no arrows";
}

TEST_F(Strip, FourteenPixelsIsATapFifteenAThrow) {
    struct Case {
        double dx;
        bool tap;
    };
    for (const Case& c : {Case{-14, true}, Case{14, true}, Case{-15, false}, Case{15, false}}) {
        auto* s = make(10);
        const double press = kLeft + 300;  // content 300: cell 1
        drag(press, press + c.dx, 100);
        EXPECT_EQ(s->mouse_click, c.tap ? 1 : 0) << c.dx;
        EXPECT_EQ(s->itemindex, c.tap ? 1 : -1) << c.dx;
        if (!c.tap) {
            EXPECT_NE(s->flicked, 0) << c.dx;
        }
        s->destroy();
    }
}

TEST_F(Strip, AQuickThrowFlingsItsWholeDistance) {
    struct Case {
        double from_drawy;
        double dx;
        double ms;
        double fling;  // 50 - ms + 2 * |dx|, signed by the throw, 0 when slow
    };
    const Case cases[] = {
        {0, -100, 60, -190},
        {0, -100, 159, -91},
        {0, -100, 160, 0},
        {-1000, 100, 60, 190},
    };
    for (const Case& c : cases) {
        auto* s = make(10);
        s->drawy = c.from_drawy;
        f.frames(1);
        drag(600, 600 + c.dx, c.ms);
        const double start = c.from_drawy + c.dx;
        // Most of it at once: the release's own step already travels 15 per cent.
        EXPECT_NEAR(s->drawy, start + c.fling * 0.15, 1e-9) << c.ms;
        settle(s);
        EXPECT_NEAR(s->drawy, start + c.fling, 1e-9) << c.ms << " ms";
        EXPECT_EQ(s->flicked, 0);
        s->destroy();
    }
}

TEST_F(Strip, SnappingEndsAFlingOnACellBoundary) {
    struct Case {
        double dx, ms;
        double aim;  // drawy + fling without snapping
        double end;
    };
    for (const Case& c : {Case{-100, 90, -260, -230}, Case{-150, 140, -360, -460}}) {
        auto* s = make(10);
        s->uiSnapLeft = 1;
        drag(600, 600 + c.dx, c.ms);
        EXPECT_NEAR(c.dx + (50 - c.ms + 2 * -c.dx) * -1, c.aim, 1e-9);
        settle(s);
        EXPECT_NEAR(s->drawy, c.end, 1e-9) << "aimed at " << c.aim;
        s->destroy();
    }
}

TEST_F(Strip, PulledPastAnEndItSpringsBack) {
    struct Case {
        double from_drawy, dx;
        std::vector<double> path;  // drawy in the frames after letting go
    };
    const std::vector<Case> cases = {
        // 120 past the start: 120 div 6 + 2 = 22 a frame.
        {0, 120, {98, 76, 54, 32, 10, 0, 0}},
        // 120 past the end (bottomline -1500): the same step the other way.
        {-1500, -120, {-1598, -1576, -1554, -1532, -1510, -1500, -1500}},
    };
    for (const Case& c : cases) {
        auto* s = make(10);
        ASSERT_EQ(s->bottomline, -1500);
        s->drawy = c.from_drawy;
        f.frames(1);
        drag(500, 500 + c.dx, 400);  // slow: no fling
        std::vector<double> path{s->drawy};
        for (std::size_t i = 1; i < c.path.size(); ++i) {
            f.frames(1);
            path.push_back(s->drawy);
        }
        EXPECT_EQ(path, c.path);
        EXPECT_EQ(s->rubberbanding, 0);
        s->destroy();
    }
}

TEST_F(Strip, OverPullingEndsTheDragAtOnce) {
    auto* s = make(10);
    f.fake.device.set_micros(0);
    f.press(300, kTop + 100);
    f.fake.device.advance_micros(500'000);  // slow, so the ended drag flings nowhere
    f.move(300 + 260, kTop + 100);  // 260: within a third of 800
    EXPECT_EQ(s->mouse_move, 1);
    f.move(300 + 270, kTop + 100);  // 270 > 266
    EXPECT_EQ(s->mouse_move, 0);
    const double after = s->drawy;
    f.move(300 + 400, kTop + 100);
    EXPECT_LT(s->drawy, after) << "the finger no longer drags it; it springs back";
    // Back near the press and lifted: the drag has ended, so this is no tap.
    f.move(305, kTop + 100);
    f.release(305, kTop + 100);
    EXPECT_EQ(s->mouse_click, 0);
    EXPECT_EQ(s->itemindex, -1);
    settle(s);
    EXPECT_EQ(s->drawy, 0);
}

TEST_F(Strip, ADragLiftedOffTheStripEndsAtTheNextStep) {
    auto* s = make(10);
    f.press(600, kTop + 100);
    f.move(500, kTop + 100);
    // Moved off and lifted within one frame: no leave or release reaches the strip.
    f.release(500, kTop + kHeight + 50);
    EXPECT_EQ(s->mouse_move, 0);
    EXPECT_EQ(s->first_press, 0);
}

TEST_F(Strip, ATapSelectsTheCellUnderIt) {
    struct Case {
        int cells;
        double content_x;
        int before, after;
    };
    const Case cases[] = {
        {3, 10, -1, 0},
        {3, 229, -1, 0},
        {3, 230, -1, 1},
        {3, 689, 2, 2},
        // Right of the last cell: on no cell, so the selection stays as it was, held within
        // the list: nothing chosen becomes the first cell, one past the end the last.
        {3, 750, -1, 0},
        {3, 750, 1, 1},
        {3, 750, 5, 2},
    };
    for (const Case& c : cases) {
        auto* s = make(c.cells);
        s->itemindex = c.before;
        f.tap(kLeft + c.content_x, kTop + 50);
        EXPECT_EQ(s->itemindex, c.after) << "content x " << c.content_x << ", before " << c.before;
        EXPECT_EQ(s->mouse_click, 1);
        s->destroy();
    }
}

TEST_F(Strip, TapsCountFromTheScrolledRow) {
    auto* s = make(10);
    s->drawy = -700;  // content 700 at the left edge
    f.frames(1);
    f.tap(kLeft + 10, kTop + 50);  // content 710: cell 3 (690..920)
    EXPECT_EQ(s->itemindex, 3);
}

TEST_F(Strip, TheScreenReadsTheNewSelectionInTheReleaseFrame) {
    auto* owner = f.room().create<t_strip_owner>(0, 0);
    auto* combo = f.room().create<t_strip_combo>(0, 0);
    auto* s = make(5);
    owner->strip = s;
    s->uiEventObject = &t_strip_owner::kind_info();
    s->uiComboID = combo;
    s->uiDelayEvent = 3;

    f.press(kLeft + 500, kTop + 50);
    f.release(kLeft + 500, kTop + 50);
    EXPECT_EQ(owner->seen_in_step, std::vector<int>{2});
    EXPECT_EQ(combo->told, 1) << "the combo box hears at once";
    EXPECT_EQ(owner->reports, 0);
    f.frames(2);
    EXPECT_EQ(owner->reports, 0);
    f.frames(1);
    EXPECT_EQ(owner->reports, 1) << "three frames after the tap";
}

TEST_F(Strip, DisabledOrBlockedStripsIgnoreTouches) {
    for (int which = 0; which < 2; ++which) {
        auto* s = make(10);
        (which == 0 ? s->uiEnabled : s->uiMouseHandle) = 0;
        drag(600, 500, 50);
        EXPECT_EQ(s->drawy, 0);
        EXPECT_EQ(s->mouse_move, 0);
        f.tap(kLeft + 10, kTop + 50);
        EXPECT_EQ(s->itemindex, -1);
        s->destroy();
    }
}

TEST_F(Strip, RendererDrawsTheWindowAndMeasuresCellsLeftOfIt) {
    struct Call {
        int index;
        double left, top, height, width;
        std::string caption;
        int selected;
        std::string picture;
        double alpha;
        bool on_surface;
        int font;
        HAlign halign;
    };
    std::vector<Call> calls;
    static const SpriteEntry pic{Sprite{"spr_t_strip_pic", 16, 16, 0, 0, 1, {}, nullptr}};

    auto* s = make(8);
    s->uiFont = 10;
    s->uiAlign = 2;
    s->sprites = {"spr_t_strip_pic", "no such sprite"};
    s->itemindex = 3;
    s->uiCustomDrawScript = [&](Canvas& c, ui_listbox_horz&, int i, double left, double top, double h, double w,
                                const std::string& caption, int selected, std::string_view picture) {
        auto* null = dynamic_cast<NullCanvas*>(&c);
        calls.push_back({i, left, top, h, w, caption, selected, std::string(picture), c.alpha(),
                         null && null->target() != nullptr, c.font(), c.halign()});
        c.set_colour(colour::red);  // a renderer may leave the colour changed
        return i == 1 ? 300.0 : w;
    };
    s->drawy = -700;  // content 700 at the left edge; the window with its margin: 470 .. 1501
    f.frames(1);

    // Cell 1 is 300 wide, so every later cell starts 70 further right.
    EXPECT_EQ(s->itemspos, (std::vector<double>{230, 530, 760, 990, 1220, 1450, 1680, 1910}));
    ASSERT_EQ(calls.size(), 7u) << "cell 7 starts at 1680, past the window: not called";
    for (const Call& c : calls) {
        EXPECT_TRUE(c.on_surface) << c.index;
        EXPECT_EQ(c.top, 0);
        EXPECT_EQ(c.height, kHeight);
        EXPECT_EQ(c.width, kCell);
        EXPECT_EQ(c.caption, "cell " + std::to_string(c.index));
        EXPECT_EQ(c.selected, c.index == 3 ? 1 : 0);
        EXPECT_EQ(c.font, 10);
        EXPECT_EQ(c.halign, HAlign::right);
    }
    EXPECT_EQ(calls[0].picture, "spr_t_strip_pic");
    EXPECT_EQ(calls[1].picture, "") << "no such sprite";
    EXPECT_EQ(calls[2].picture, "") << "no entry in sprites";
    // Cells 0 and 1 lie left of the window: measured only, at x 0, fully transparent.
    for (int i : {0, 1}) {
        EXPECT_EQ(calls[i].left, 0);
        EXPECT_EQ(calls[i].alpha, 0);
    }
    // The others at content x - 700 + one cell of margin, drawn opaque.
    const double lefts[] = {60, 290, 520, 750, 980};
    for (int i = 2; i < 7; ++i) {
        EXPECT_EQ(calls[i].left, lefts[i - 2]) << i;
        EXPECT_EQ(calls[i].alpha, 1) << i;
    }
    EXPECT_EQ(s->bottomline, -(1910 - kWidth));
}

TEST_F(Strip, AutoSelectPicksTheFirstCellRightOfTheLeftEdge) {
    auto* s = make(10);
    s->uiAutoSelect = 1;
    s->itemindex = 7;
    s->drawy = -100;
    f.frames(1);
    EXPECT_EQ(s->itemindex, 1);
    s->drawy = -500;
    f.frames(1);
    EXPECT_EQ(s->itemindex, 3);
}

TEST_F(Strip, CreditsRollOnAndStartOver) {
    auto* s = make(10);
    s->uiCredits = 1;
    f.frames(10);
    EXPECT_NEAR(s->drawy, -6, 1e-9);
    s->drawy = s->bottomline + 0.5;
    f.frames(1);
    EXPECT_EQ(s->drawy, 0);
}

TEST_F(Strip, RequestsMoveToTopAndCutAMemoIntoCells) {
    auto* s = make(10);
    s->drawy = -900;
    s->uiMoveToTop = 1;
    f.frames(1);
    EXPECT_EQ(s->drawy, 0);
    EXPECT_EQ(s->uiMoveToTop, 0);

    s->drawy = -300;
    s->uiMemo = "first line#second line";
    f.frames(1);
    EXPECT_EQ(s->items.size(), 2u);
    EXPECT_EQ(s->items[0].rfind("first line", 0), 0u);
    EXPECT_EQ(s->items[1].rfind("second line", 0), 0u);
    EXPECT_EQ(s->drawy, 0);
    EXPECT_TRUE(s->uiMemo.empty());
}

TEST_F(Strip, BuiltInCellsDrawCaptionsHighlightAndLabel) {
    auto* s = make(4);
    s->items[2] = "a caption far too long to fit in one cell of the strip";
    s->itemindex = 1;
    s->uiTextColor = colour::black;
    s->uiHiliteColor = colour::yellow;
    s->uiBorderColor = colour::aqua;
    s->uiTextLabel = "ITEMS";
    RecordingCanvas rec;
    f.rt.draw(rec);

    ASSERT_EQ(rec.in_colour(colour::yellow).size(), 1u);
    const auto sel = rec.in_colour(colour::yellow)[0];
    EXPECT_EQ(sel.s, "cell 1");
    EXPECT_EQ(sel.x, kCell + kCell + 2 + kCell / 2) << "surface x: one cell of margin, then the cell's centre";
    EXPECT_EQ(sel.halign, HAlign::center);
    const auto others = rec.in_colour(colour::black);
    ASSERT_EQ(others.size(), 3u);
    EXPECT_LT(others[1].s.size(), s->items[2].size()) << "cut to the cell";
    EXPECT_GE(others[1].s.size(), 2u);
    const auto label = rec.in_colour(colour::aqua);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].s, "ITEMS");
    EXPECT_EQ(label[0].x, kLeft + kWidth / 2);
    EXPECT_LT(label[0].y, kTop);
}

// A canvas whose surfaces the test can take away, as a phone does.
class LosingCanvas : public RecordingCanvas {
public:
    struct Lost : Surface {
        Lost(int w, int h) : w_(w), h_(h) {}
        int width() const override { return w_; }
        int height() const override { return h_; }
        bool exists() const override { return !gone; }
        int w_, h_;
        bool gone = false;
    };
    std::unique_ptr<Surface> create_surface(int w, int h) override {
        auto s = std::make_unique<Lost>(w, h);
        made.push_back(s.get());
        return s;
    }
    std::vector<Lost*> made;
};

TEST_F(Strip, ALostSurfaceIsMadeAgain) {
    auto* s = make(10);
    LosingCanvas c;
    f.rt.draw(c);
    ASSERT_EQ(c.made.size(), 1u) << "a surface of another canvas is not used";
    EXPECT_EQ(c.made[0]->width(), 2048) << "800 + 2 x 230 rounded up to a power of two";
    EXPECT_EQ(c.made[0]->height(), 256);
    f.rt.draw(c);
    EXPECT_EQ(c.made.size(), 1u) << "kept while it lives";
    c.made[0]->gone = true;
    f.rt.draw(c);
    EXPECT_EQ(c.made.size(), 2u);
    EXPECT_EQ(s->CurSurface.get(), c.made[1]);
}

// The strip and a panel drawn as the window shows them. Set ZEMBO_STRIP_SHOT to a
// .png path to keep the picture.
TEST(StripShot, CellsAreClippedAtTheBoxAndChildrenDrawOnThePanel) {
    RoomFixture f;
    f.start();
    const Colour back = make_colour_rgb(40, 44, 60);
    f.room().background_colour = back;
    auto canvas = SdlCanvas::software();
    ASSERT_NE(canvas, nullptr) << SDL_GetError();

    const Colour cell = make_colour_rgb(230, 120, 40), chosen = make_colour_rgb(60, 170, 90);
    auto* s = f.room().create<ui_listbox_horz>(60, 120);
    s->set_size(700, 260);
    s->uiItemWidth = 230;
    s->uiDrawLines = 0;
    s->uiDrawBackColor = 0;
    s->uiScrollColor = colour::white;
    s->uiFont = 10;
    s->uiTextLabel = "ARTIFACTS";
    s->items = {"Sword", "Shield", "Ring", "Boots", "Amulet", "Cloak"};
    s->sprites = {std::string(kUiControlSprite)};
    s->itemindex = 1;
    s->uiCustomDrawScript = [&](Canvas& c, ui_listbox_horz&, int, double left, double top, double h, double w,
                                const std::string& caption, int selected, std::string_view picture) {
        c.set_colour(selected ? chosen : cell);
        c.round_rect(left + 6, top + 6, left + w - 6, top + h - 6, 18, false);
        c.set_colour(colour::white);
        c.round_rect(left + 6, top + 6, left + w - 6, top + h - 6, 18, true);
        c.sprite(picture, 2, left + w / 2 - 36, top + 50, 3, 3);
        c.set_colour(colour::white);
        c.set_halign(HAlign::center);
        c.text(left + w / 2, top + h - 60, caption);
        return w;
    };
    s->uiBorderColor = colour::white;

    // The built-in cells, on the strip's own background.
    auto* plain = f.room().create<ui_listbox_horz>(60, 460);
    plain->set_size(700, 120);
    plain->uiItemWidth = 160;
    plain->uiFont = 10;
    plain->uiAlignV = 1;
    plain->items = {"Easy", "Normal", "Hard", "Nightmare", "Hell"};
    plain->itemindex = 2;

    auto* p = f.room().create<ui_panel>(820, 120);
    p->set_size(400, 460);
    p->uiBackColor = make_colour_rgb(30, 60, 150);
    auto* buy = f.room().create<ui_button>(920, 480);
    buy->uiFont = 2;
    buy->uiTextValue = "BUY";
    buy->uiAnchor = p;

    f.frames(1);
    s->drawy = -115;  // half a cell scrolled: cells cut at both edges
    f.frames(1);
    f.rt.draw(*canvas);
    canvas->present();
    if (const char* path = std::getenv("ZEMBO_STRIP_SHOT")) {
        EXPECT_TRUE(canvas->save_png(path)) << SDL_GetError();
    }
    auto at = [&](int x, int y) { return canvas->read_pixel(x, y).colour(); };

    // Inside the box the cut cells show; just outside it, the room's background.
    EXPECT_EQ(at(62, 250), cell) << "cell 0, cut at the left edge";
    EXPECT_EQ(at(58, 250), back);
    EXPECT_EQ(at(758, 250), cell) << "cell 3, cut at the right edge";
    EXPECT_EQ(at(762, 250), back);
    EXPECT_EQ(at(60 + 230 - 115 + 20, 140), chosen) << "the selected cell 1";
    // The built-in strip: white cells, a divider between them, the chosen one shaded.
    EXPECT_EQ(at(60 + 80, 470), colour::white);
    EXPECT_EQ(at(60 + 159, 470), Colour{8421504}) << "divider";
    EXPECT_NE(at(60 + 330, 470), colour::white) << "the highlight";
    // The panel is drawn, and its child in front of it.
    EXPECT_NE(at(830, 300), back);
    EXPECT_LT(buy->depth, p->depth);
}

}  // namespace
}  // namespace zembo
