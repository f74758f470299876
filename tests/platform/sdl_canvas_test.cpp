// The SDL canvas over a software surface: what lands in the pixels.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/sprite.h"
#include "platform/sdl/sdl_canvas.h"

namespace zembo {
namespace {

// Gives each test its own software canvas, cleared to opaque black. ink() takes black as the
// background, so a test that measures ink has to draw in another colour on a black screen.
class SdlCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = SdlCanvas::software();
        // A fatal failure in SetUp keeps the test body from running, so the tests use canvas
        // without a null check of their own.
        ASSERT_NE(canvas, nullptr) << SDL_GetError();
        canvas->clear(colour::black, 1);
    }

    SdlCanvas::Pixel at(int x, int y) { return canvas->read_pixel(x, y); }
    Colour colour_at(int x, int y) { return at(x, y).colour(); }

    // The box of every pixel that is not the background, within a search rectangle.
    struct Ink {
        // The box starts inside out, so the first inked pixel sets all four edges through min and
        // max. If nothing is inked, count stays 0 and x2 stays below x1.
        int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1, count = 0;
    };
    // Scans columns left to right - 1 and rows top to bottom - 1. The resulting x2 and y2 are
    // themselves inked, so a width is x2 - x1 + 1. The rectangle is not clipped here and has to
    // lie within the surface.
    Ink ink(int left, int top, int right, int bottom) {
        // The loop reads the surface's memory directly, so pending drawing has to be carried out
        // first.
        canvas->present();
        SDL_Surface* s = canvas->pixels();
        Ink r;
        for (int y = top; y < bottom; ++y) {
            // pitch is the length of a row in bytes and may include padding, so the offset is
            // added to a byte pointer before the cast to 32-bit pixels.
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            for (int x = left; x < right; ++x) {
                // Only the low 24 bits are compared, so the top byte cannot turn background into
                // ink.
                if ((row[x] & 0xFFFFFF) == 0) continue;
                ++r.count;
                r.x1 = std::min(r.x1, x);
                r.y1 = std::min(r.y1, y);
                r.x2 = std::max(r.x2, x);
                r.y2 = std::max(r.y2, y);
            }
        }
        return r;
    }

    std::unique_ptr<SdlCanvas> canvas;
};

TEST_F(SdlCanvasTest, FilledRectangleCoversExactlyItsBox) {
    canvas->set_colour(colour::red);
    canvas->rectangle(100, 100, 200, 150, false);
    EXPECT_EQ(colour_at(100, 100), colour::red);
    EXPECT_EQ(colour_at(150, 125), colour::red);
    // The right and bottom edges are exclusive: 100 to 200 fills columns 100..199 and 100 to 150
    // fills rows 100..149, which gives the 100 * 50 pixels counted below.
    EXPECT_EQ(colour_at(199, 149), colour::red);
    EXPECT_EQ(colour_at(99, 125), colour::black);
    EXPECT_EQ(colour_at(200, 125), colour::black);
    EXPECT_EQ(colour_at(150, 150), colour::black);
    EXPECT_EQ(colour_at(10, 10), colour::black);
    const Ink i = ink(0, 0, 1280, 720);
    EXPECT_EQ(i.count, 100 * 50);
}

TEST_F(SdlCanvasTest, HalfAlphaBlendsWithWhatIsBelow) {
    canvas->clear(colour::white, 1);
    canvas->set_colour(colour::black);
    // Half of white shows through the black, 255 * 0.5 or about 128 in each channel; the tolerance
    // of 2 absorbs rounding.
    canvas->set_alpha(0.5);
    canvas->rectangle(0, 0, 50, 50, false);
    const auto p = at(25, 25);
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_NEAR(p.g, 128, 2);
    EXPECT_NEAR(p.b, 128, 2);
}

TEST_F(SdlCanvasTest, RoundRectShadesFromCentreToEdge) {
    canvas->round_rect_colour(100, 100, 500, 300, 20, colour::white, colour::black, false);
    const auto centre = at(300, 200);
    EXPECT_GE(centre.r, 240);
    EXPECT_GE(centre.b, 240);
    // The centre is (300, 200) and the left edge is 200 pixels away. Column 102 is 198 pixels out,
    // so only about 2 / 200 of the white is left, roughly 3 of 255.
    const auto near_edge = at(102, 200);
    EXPECT_LE(near_edge.r, 30);
    const auto half_way = at(200, 200);  // half way from the centre to the left edge
    EXPECT_NEAR(half_way.r, 128, 12);
    // The corner is cut round: the box's very corner stays background.
    EXPECT_EQ(at(101, 101).colour(), colour::black);
    EXPECT_EQ(at(99, 200).colour(), colour::black);
}

TEST_F(SdlCanvasTest, AdditiveBlendBrightens) {
    canvas->clear(make_colour_rgb(64, 64, 64), 1);
    canvas->set_colour(make_colour_rgb(64, 32, 200));
    canvas->rectangle(0, 0, 20, 20, false);
    canvas->set_blend(Blend::add);
    canvas->rectangle(40, 0, 60, 20, false);
    canvas->set_alpha(0.5);
    canvas->rectangle(80, 0, 100, 20, false);
    // Blend mode and alpha stay in force until they are changed, so both are put back once the
    // additive boxes are drawn.
    canvas->set_blend(Blend::normal);
    canvas->set_alpha(1);

    EXPECT_EQ(colour_at(10, 10), make_colour_rgb(64, 32, 200));
    const auto added = at(50, 10);
    // The source is added to the grey below: 64 + 64 = 128 for red and 64 + 32 = 96 for green.
    // Blue would be 64 + 200 = 264 and is held at 255.
    EXPECT_NEAR(added.r, 128, 1);
    EXPECT_NEAR(added.g, 96, 1);
    EXPECT_EQ(added.b, 255);  // saturates
    const auto half = at(90, 10);
    // Alpha scales the source before it is added: 64 + 0.5 * 64 = 96 and 64 + 0.5 * 32 = 80.
    EXPECT_NEAR(half.r, 96, 2);
    EXPECT_NEAR(half.g, 80, 2);
}

TEST_F(SdlCanvasTest, RotatedTransformMovesThePoint) {
    canvas->set_colour(colour::lime);
    // Coordinates under the transform are relative to the pivot at (400, 300). A positive angle
    // turns counter-clockwise on the screen, so the box around (55, 0) lands around (400, 245).
    canvas->push_transform(400, 300, 1, 1, 90);
    canvas->rectangle(50, -5, 60, 5, false);  // right of the pivot before the turn
    canvas->pop_transform();
    EXPECT_EQ(colour_at(400, 245), colour::lime);  // above it after
    EXPECT_EQ(colour_at(455, 300), colour::black);
}

TEST_F(SdlCanvasTest, ViewShiftsAndScalesTheRoom) {
    canvas->set_view(100, 50, 640, 360, 0);
    canvas->set_colour(colour::yellow);
    // The 640 by 360 view fills the 1280 by 720 screen, so x runs from (150 - 100) * 2 = 100 to
    // (160 - 100) * 2 = 120, and y from (100 - 50) * 2 = 100 to (110 - 50) * 2 = 120.
    canvas->rectangle(150, 100, 160, 110, false);  // 50, 50 from the view's corner, doubled
    canvas->reset_view();
    EXPECT_EQ(colour_at(105, 105), colour::yellow);
    EXPECT_EQ(colour_at(118, 118), colour::yellow);
    EXPECT_EQ(colour_at(95, 105), colour::black);
    // A box drawn without the view would cover this point, so black here shows that the view was
    // applied.
    EXPECT_EQ(colour_at(155, 105), colour::black);
}

TEST_F(SdlCanvasTest, SurfaceTargetDrawsOffScreenThenCopies) {
    auto s = canvas->create_surface(64, 32);
    ASSERT_TRUE(s->exists());
    canvas->set_view(500, 0, 1280, 720, 0);  // a view never applies inside a surface
    // Until the target is set back to null, both drawing and read_pixel work on the surface
    // instead of the screen.
    canvas->set_target(s.get());
    // Clearing with alpha 0 makes the whole surface transparent, so the half that is not painted
    // blue stays see-through in the copies below.
    canvas->clear(colour::black, 0);
    canvas->set_colour(colour::blue);
    canvas->rectangle(0, 0, 32, 32, false);
    EXPECT_EQ(colour_at(5, 5), colour::blue);  // reading the surface itself
    EXPECT_EQ(at(40, 5).a, 0);
    canvas->set_target(nullptr);
    canvas->reset_view();
    EXPECT_EQ(colour_at(5, 5), colour::black);  // the screen is untouched

    canvas->clear(colour::white, 1);
    canvas->draw_surface(*s, 200, 100);
    EXPECT_EQ(colour_at(210, 110), colour::blue);
    EXPECT_EQ(colour_at(250, 110), colour::white);  // the transparent half shows the screen
    EXPECT_EQ(colour_at(199, 110), colour::white);

    canvas->draw_surface_part(*s, 16, 0, 32, 32, 400, 100);  // columns 16..47 of the surface
    // Blue ends at column 31 of the surface, so the copied part has 16 blue columns at 400..415
    // and 16 transparent ones at 416..431.
    EXPECT_EQ(colour_at(405, 110), colour::blue);
    EXPECT_EQ(colour_at(420, 110), colour::white);
    EXPECT_EQ(colour_at(440, 110), colour::white);

    canvas->draw_surface(*s, 600, 100, 2, 2, 1);
    // At double size the surface covers 128 by 64 pixels from (600, 100), and its blue half ends
    // at 600 + 32 * 2 = 664.
    EXPECT_EQ(colour_at(660, 160), colour::blue);
    EXPECT_EQ(colour_at(670, 110), colour::white);

    // Lost with the render targets: no longer exists, drawing it does nothing, a new one works.
    canvas->targets_reset();
    EXPECT_FALSE(s->exists());
    canvas->clear(colour::white, 1);
    canvas->draw_surface(*s, 200, 100);
    EXPECT_EQ(colour_at(210, 110), colour::white);
    s = canvas->create_surface(64, 32);
    EXPECT_TRUE(s->exists());
}

TEST_F(SdlCanvasTest, SpriteDrawsAtItsOriginAdjustedPlace) {
    // A 20 by 10 sprite with its origin at (10, 5). Constructing the entry is enough for the
    // canvas to find the sprite by name, and static makes that happen once and keeps the entry
    // until the program ends.
    static const SpriteEntry box{Sprite{"spr_test_sdl_box", 20, 10, 10, 5, 1, {}, [](Canvas& c, int, double w, double h) {
                                            c.rectangle(0, 0, w, h, false);
                                        }}};
    canvas->sprite("spr_test_sdl_box", 0, 300, 200, 1, 1, 0, colour::red, 1);
    // With the origin placed on (300, 200) the box spans columns 290..309 and rows 195..204, so
    // the ink count below is 20 * 10 = 200.
    EXPECT_EQ(colour_at(291, 196), colour::red);
    EXPECT_EQ(colour_at(309, 204), colour::red);
    EXPECT_EQ(colour_at(289, 200), colour::black);
    EXPECT_EQ(colour_at(311, 200), colour::black);
    EXPECT_EQ(colour_at(300, 206), colour::black);
    const Ink i = ink(250, 150, 350, 250);
    EXPECT_EQ(i.count, 200);

    canvas->sprite("spr_test_sdl_box", 0, 600, 200, 1, 1, 90, colour::white, 1);  // stands upright
    const Ink up = ink(550, 150, 650, 250);
    // A quarter turn swaps the sides, so the 20 by 10 box measures 10 by 20.
    EXPECT_EQ(up.x2 - up.x1 + 1, 10);
    EXPECT_EQ(up.y2 - up.y1 + 1, 20);
}

TEST_F(SdlCanvasTest, TextIsInkedInsideItsMeasuredBox) {
    canvas->set_font(2);
    canvas->set_colour(colour::white);
    const std::string label = "골드가 부족합니다.";
    // The expected places are built from the canvas's own measurements, so the drawing is checked
    // against string_width and string_height and not against fixed numbers for one font.
    const int w = canvas->string_width(label);
    const int h = canvas->string_height(label);
    ASSERT_GT(w, 50);

    struct Case {
        HAlign ha;
        VAlign va;
        int left, top;  // where the measured box starts for an anchor at (640, 360)
    };
    // The anchor is the box's top left corner, its middle or its bottom right corner, so the box
    // starts at the anchor, half its size before it or its full size before it.
    const Case cases[] = {
        {HAlign::left, VAlign::top, 640, 360},
        {HAlign::center, VAlign::middle, 640 - w / 2, 360 - h / 2},
        {HAlign::right, VAlign::bottom, 640 - w, 360 - h},
    };
    for (const auto& k : cases) {
        // ink() scans the whole screen, so text left from the previous alignment would widen the
        // measured box.
        canvas->clear(colour::black, 1);
        canvas->set_halign(k.ha);
        canvas->set_valign(k.va);
        canvas->text(640, 360, label);
        const Ink i = ink(0, 0, 1280, 720);
        ASSERT_GT(i.count, 200);
        EXPECT_GE(i.x1, k.left);
        EXPECT_LE(i.x2, k.left + w);
        EXPECT_GE(i.y1, k.top);
        EXPECT_LE(i.y2, k.top + h);
        EXPECT_LE(i.x1 - k.left, 4);  // the ink fills the box, not a corner of it
        EXPECT_GE(i.x2 - k.left, w - 6);
    }

    // Turned a quarter: the line reads upwards from the anchor.
    canvas->clear(colour::black, 1);
    canvas->set_halign(HAlign::left);
    canvas->set_valign(VAlign::top);
    // Turned by 90 degrees, the line advances towards smaller y and its height extends to the
    // right. The ink should therefore lie in x from 640 to 640 + h and in y from 360 - tw - 1 to
    // 360. h was measured on the earlier label and still fits, because the font has not changed.
    canvas->text(640, 360, "HHHH", 1, 1, 90);
    const Ink t = ink(0, 0, 1280, 720);
    const int tw = canvas->string_width("HHHH");
    EXPECT_GE(t.x1, 640);
    EXPECT_LE(t.x2, 640 + h);
    EXPECT_LE(t.y2, 360);
    EXPECT_GE(t.y1, 360 - tw - 1);
    EXPECT_GT(t.y2 - t.y1, tw / 2);

    // Colour comes from the drawing colour, on the same white texture.
    canvas->clear(colour::black, 1);
    canvas->set_colour(colour::red);
    canvas->text(100, 100, "HHHH");
    const Ink r = ink(0, 0, 400, 300);
    ASSERT_GT(r.count, 0);
    // Pixels at the edge of a letter may be a darker mix of red and black, so one pixel of full
    // red is enough.
    bool some_red = false;
    for (int y = r.y1; y <= r.y2 && !some_red; ++y) {
        for (int x = r.x1; x <= r.x2 && !some_red; ++x) some_red = colour_at(x, y) == colour::red;
    }
    EXPECT_TRUE(some_red);
    // Red text on black has no green anywhere, so this holds whether the middle falls on a stroke
    // or in a gap.
    EXPECT_EQ(at((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2).g, 0);
}

TEST_F(SdlCanvasTest, TextCacheRendersALabelOnce) {
    canvas->set_font(7);
    // Renders are counted from here, so the checks below look at differences and not at absolute
    // numbers.
    const long long start = canvas->text_cache().renders();
    canvas->text(10, 10, "12345 골드");
    EXPECT_EQ(canvas->text_cache().renders(), start + 1);
    for (int frame = 0; frame < 5; ++frame) {
        // Colour and position both change in this loop while the render count stands still, so
        // neither may become part of the cache key.
        canvas->set_colour(frame % 2 ? colour::white : colour::black);  // outline passes in other colours
        canvas->text(10 + frame, 10, "12345 골드");
        canvas->present();
    }
    EXPECT_EQ(canvas->text_cache().renders(), start + 1);
    // The # breaks the label into two lines that are cached separately, so the count rises by one
    // and not by two.
    canvas->text(10, 40, "12345 골드#second");  // one new line, one known
    EXPECT_EQ(canvas->text_cache().renders(), start + 2);
    canvas->set_font(8);  // another font is another texture
    canvas->text(10, 10, "12345 골드");
    EXPECT_EQ(canvas->text_cache().renders(), start + 3);
    canvas->text(10, 10, "");
    EXPECT_EQ(canvas->text_cache().renders(), start + 3);

    // Bounded: past the capacity the least recently used line goes first.
    canvas->set_text_cache_capacity(3);
    EXPECT_EQ(canvas->text_cache().size(), 3u);
    const long long r0 = canvas->text_cache().renders();
    canvas->set_font(0);
    for (const char* s : {"a", "b", "c"}) canvas->text(0, 0, s);
    canvas->text(0, 0, "a");  // a is now the most recent
    canvas->text(0, 0, "d");  // drops b
    EXPECT_EQ(canvas->text_cache().size(), 3u);
    // The renders are a, b, c and d; the repeated a was a hit that only made it more recent.
    EXPECT_EQ(canvas->text_cache().renders(), r0 + 4);
    canvas->text(0, 0, "a");
    EXPECT_EQ(canvas->text_cache().renders(), r0 + 4);
    // b was dropped and has to be rendered again, which in turn pushes out c, by now the least
    // recently used.
    canvas->text(0, 0, "b");
    EXPECT_EQ(canvas->text_cache().renders(), r0 + 5);
    canvas->present();  // evicted textures were handed over before they went
}

TEST_F(SdlCanvasTest, ShotIsWrittenAsPng) {
    canvas->clear(make_colour_rgb(10, 20, 30), 1);
    canvas->set_colour(colour::red);
    canvas->rectangle(100, 100, 200, 150, false);
    canvas->set_font(11);
    canvas->set_colour(colour::white);
    canvas->text(640, 360, "STAGE 1 스테이지");

    const auto dir = std::filesystem::path(::testing::TempDir()) / "zembo_canvas_shot";
    std::filesystem::create_directories(dir);
    const auto path = (dir / "shot.png").string();
    // A shot left by an earlier run would let the exists check pass even if nothing had been
    // written.
    std::filesystem::remove(path);
    ASSERT_TRUE(canvas->save_png(path)) << SDL_GetError();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_GT(std::filesystem::file_size(path), 100u);

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 1280);
    EXPECT_EQ(loaded->h, 720);
    // The pixel layout of the loaded surface depends on the PNG and its decoder, so it is
    // converted to a known one before pixels are read as 32-bit values.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(argb, nullptr);
    auto pixel = [&](int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch)[x];
    };
    EXPECT_EQ(pixel(150, 125), 0xFFFF0000u);
    // 10, 20 and 30 are 0A, 14 and 1E in hexadecimal, after an alpha of FF.
    EXPECT_EQ(pixel(10, 10), 0xFF0A141Eu);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    std::filesystem::remove_all(dir);
}

TEST(SdlCanvasSoftware, SmallerShotScalesTheWholeRoom) {
    auto half = SdlCanvas::software(640, 360);
    ASSERT_NE(half, nullptr);
    half->clear(colour::black, 1);
    half->set_colour(colour::white);
    // Drawing stays in 1280 by 720 room coordinates while the surface has half that size. The box
    // starts at (1180 / 2, 620 / 2) = (590, 310), so (635, 355) is inside and (585, 305) is just
    // outside.
    half->rectangle(1180, 620, 1280, 720, false);  // the room's bottom-right corner
    EXPECT_EQ(half->read_pixel(635, 355).colour(), colour::white);
    EXPECT_EQ(half->read_pixel(585, 305).colour(), colour::black);
    // A size of zero gives null and no canvas.
    EXPECT_EQ(SdlCanvas::software(0, 10), nullptr);
}

TEST(SdlCanvasWindow, KeepsTheRoomsAspectWithBarsAndWritesShots) {
    // On a machine without a usable video driver the test is skipped and does not fail.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("zembo test", 0, 0, 640, 480, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The canvas lives in an inner block so that it is destroyed before the window it draws
        // to.
        auto canvas = SdlCanvas::for_window(window);
        ASSERT_NE(canvas, nullptr) << SDL_GetError();
        canvas->clear(colour::black, 1);
        canvas->set_colour(colour::white);
        canvas->rectangle(0, 0, 1280, 720, false);
        canvas->set_colour(colour::red);
        canvas->rectangle(0, 0, 20, 20, false);
        // 1280 x 720 onto 640 x 480: half size, 60-pixel bars above and below.
        EXPECT_EQ(canvas->read_pixel(320, 30).colour(), colour::black);
        EXPECT_EQ(canvas->read_pixel(320, 240).colour(), colour::white);
        EXPECT_EQ(canvas->read_pixel(320, 450).colour(), colour::black);
        // read_pixel takes window pixels here. The red box of 20 by 20 room units becomes 10 by 10
        // pixels below the top bar, in rows 60..69, so (4, 64) lies inside it.
        EXPECT_EQ(canvas->read_pixel(4, 64).colour(), colour::red);

        const auto dir = std::filesystem::path(::testing::TempDir()) / "zembo_window_shot";
        std::filesystem::create_directories(dir);
        const auto path = (dir / "window.png").string();
        ASSERT_TRUE(canvas->save_png(path)) << SDL_GetError();
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr);
        // The file has the size of the window, bars included, and not that of the room.
        EXPECT_EQ(loaded->w, 640);
        EXPECT_EQ(loaded->h, 480);
        SDL_FreeSurface(loaded);
        // Saving leaves the logical size as it was.
        canvas->rectangle(1260, 700, 1280, 720, false);
        // Room point (1260, 700) maps to (630, 60 + 350) = (630, 410), so this pixel lies in the
        // new box while the scale and the bars are still in force.
        EXPECT_EQ(canvas->read_pixel(636, 416).colour(), colour::red);
        canvas->present();
        std::filesystem::remove_all(dir);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace zembo
