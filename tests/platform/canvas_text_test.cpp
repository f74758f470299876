// Lines, colours, the font table, the sprite catalogue, and the null canvas measuring
// text exactly as the software canvas does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/sprite.h"
#include "platform/headless/null_canvas.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/sdl_canvas.h"

namespace zembo {
namespace {

// A break always leaves a line on each side, so n breaks give n + 1 lines: "#" gives two empty
// ones and "" still gives one. The escape is decided by the character right after a backslash. In
// a\\#b the first backslash is followed by another backslash and stays, while the second is
// followed by the hash and is dropped, which leaves a\#b.
TEST(CanvasText, SplitLinesBreaksOnHashButNotOnEscapedHash) {
    struct Case {
        const char* in;
        std::vector<std::string> out;
    };
    const Case cases[] = {
        {"", {""}},
        {"abc", {"abc"}},
        {"a#b", {"a", "b"}},
        {"a\\#b", {"a#b"}},
        {"#", {"", ""}},
        {"a##b", {"a", "", "b"}},
        {"a#", {"a", ""}},
        {"a\\b", {"a\\b"}},        // a backslash before anything else stays
        {"a\\", {"a\\"}},          // also at the end
        {"a\\\\#b", {"a\\#b"}},    // the second backslash escapes the hash
        {"a\nb", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},    // a pair breaks once
        {"골드#부족", {"골드", "부족"}},
    };
    for (const auto& k : cases) EXPECT_EQ(split_lines(k.in), k.out) << '"' << k.in << '"';
}

TEST(CanvasText, EscapedTextSplitsBackToItself) {
    for (const char* s : {"a#b", "##", "\\#", "x\\", "plain", ""}) {
        EXPECT_EQ(split_lines(escape_hashes(s)), std::vector<std::string>{s}) << s;
    }
}

// Red sits in the low byte, the reverse of the usual RRGGBB notation. For (208, 17, 24) the bytes
// are D0, 11 and 18, packed as 0x1811D0. Likewise 4235519 is 0x40A0FF, which reads as blue 64,
// green 160, red 255.
TEST(CanvasText, ColoursKeepBlueInTheHighByte) {
    EXPECT_EQ(make_colour_rgb(255, 0, 0), 0x0000FFu);
    EXPECT_EQ(make_colour_rgb(0, 0, 255), 0xFF0000u);
    EXPECT_EQ(make_colour_rgb(208, 17, 24), 0x1811D0u);
    EXPECT_EQ(colour_red(4235519), 255);  // the game's orange
    EXPECT_EQ(colour_green(4235519), 160);
    EXPECT_EQ(colour_blue(4235519), 64);
    EXPECT_EQ(colour::orange, 4235519u);
    EXPECT_EQ(colour::ltgray, 12632256u);
    EXPECT_EQ(colour::dkgray, 4210752u);

    struct Case {
        Colour a, b;
        double t;
        Colour out;
    };
    // Channels are blended one by one and rounded to the nearest whole number, not cut off. Black
    // to white at 0.5 is 127.5 and gives 128. Red to blue at 0.25 gives red 191.25, so 191, and
    // blue 63.75, so 64. Truncating would fail the second, third and fourth kinds of row here.
    const Case cases[] = {
        {colour::black, colour::white, 0, colour::black},
        {colour::black, colour::white, 1, colour::white},
        {colour::black, colour::white, 0.5, make_colour_rgb(128, 128, 128)},
        {colour::red, colour::blue, 0.25, make_colour_rgb(191, 0, 64)},
        {colour::ltgray, colour::white, 0.5, make_colour_rgb(224, 224, 224)},
        {colour::black, colour::white, -1, colour::black},  // held to 0..1
        {colour::black, colour::white, 2, colour::white},
    };
    for (const auto& k : cases) EXPECT_EQ(merge_colour(k.a, k.b, k.t), k.out) << k.t;
}

TEST(CanvasText, FontTableCoversEveryNumber) {
    for (int f = 0; f < font_count; ++f) {
        EXPECT_GE(font_info(f).size, 10) << f;
        EXPECT_LE(font_info(f).size, 72) << f;
    }
    // Titles are the largest of the caption fonts, Korean captions grow from 0 to 2.
    EXPECT_GT(font_info(11).size, font_info(10).size);
    EXPECT_LT(font_info(0).size, font_info(1).size);
    EXPECT_LT(font_info(1).size, font_info(2).size);
    EXPECT_TRUE(font_info(11).bold);
    // A number outside the table, below or above, falls back to font 0 instead of reading past the
    // table's ends.
    EXPECT_EQ(font_info(-1).size, font_info(0).size);
    EXPECT_EQ(font_info(99).size, font_info(0).size);
}

TEST(CanvasText, FontsAreFoundAndCarryHangul) {
    Fonts& fonts = Fonts::shared();
    // Fatal, because the path and glyph checks below mean nothing without the font files.
    ASSERT_TRUE(fonts.available()) << "fonts-nanum missing";
    EXPECT_NE(fonts.regular_path().find("NanumGothic"), std::string::npos);
    for (int f : {0, 1, 2, 10, 11, 7}) {
        EXPECT_TRUE(fonts.has_glyph(f, U'골')) << f;
        EXPECT_TRUE(fonts.has_glyph(f, U'A')) << f;
    }
    // Bigger numbers of the table measure bigger.
    EXPECT_GT(fonts.measure(11, "STAGE").h, fonts.measure(0, "STAGE").h);
    EXPECT_GT(fonts.measure(11, "STAGE").w, fonts.measure(0, "STAGE").w);
}

TEST(CanvasText, NullAndSoftwareCanvasesMeasureAlike) {
    NullCanvas null_canvas;
    auto soft = SdlCanvas::software();
    ASSERT_NE(soft, nullptr) << SDL_GetError();
    const char* texts[] = {
        "골드가 부족합니다.",
        "Not enough gold",
        "스타포인트와 생산된 골드를 받기위해#서버와 통신 중 입니다",
        "first#second line, longer",
        "100\\#1",
        "a##b",
        "",
        "  MIN",
    };
    for (int font : {0, 1, 2, 5, 7, 9, 10, 11}) {
        // The font is state of each canvas, so both must be switched before their numbers are
        // compared.
        null_canvas.set_font(font);
        soft->set_font(font);
        EXPECT_EQ(null_canvas.line_height(), soft->line_height()) << font;
        for (const char* t : texts) {
            EXPECT_EQ(null_canvas.string_width(t), soft->string_width(t)) << font << " " << t;
            EXPECT_EQ(null_canvas.string_height(t), soft->string_height(t)) << font << " " << t;
            EXPECT_EQ(null_canvas.string_height_ext(t, -1, 120), soft->string_height_ext(t, -1, 120)) << t;
        }
    }
}

TEST(CanvasText, MeasuringFollowsTheLineRules) {
    NullCanvas c;
    c.set_font(10);
    // Heights are checked as multiples of the canvas's own line height, so the test does not
    // depend on the pixel size of the installed font.
    const int lh = c.line_height();
    ASSERT_GT(lh, 0);
    EXPECT_EQ(c.string_height("one"), lh);
    EXPECT_EQ(c.string_height("one#two"), 2 * lh);
    EXPECT_EQ(c.string_height("one\\#two"), lh);
    // Empty text is one line high yet has no width, in step with split_lines giving one empty line
    // for it.
    EXPECT_EQ(c.string_height(""), lh);
    // The width of a text is that of its widest line, not the sum of the lines and not the first
    // or last.
    EXPECT_EQ(c.string_width("a#bbbbbb#cc"), c.string_width("bbbbbb"));
    // measure_line takes a single line as it stands, so its hash is an ordinary character. The
    // escaped hash must measure the same, without its backslash.
    EXPECT_EQ(c.string_width("x\\#y"), c.measure_line("x#y").w);
    EXPECT_GT(c.string_width("골드"), 0);
    EXPECT_EQ(c.string_width(""), 0);
    // Measuring is cached: the same line again costs no new measurement.
    const long long before = Fonts::shared().measured();
    // The counter belongs to the fonts shared by the whole process, so this text must be one that
    // nothing else measures. Otherwise it could already be cached and the count would not rise by
    // one.
    c.string_width("cached line for the counter");
    const long long once = Fonts::shared().measured();
    c.string_width("cached line for the counter");
    EXPECT_EQ(Fonts::shared().measured(), once);
    EXPECT_EQ(once, before + 1);
}

TEST(CanvasText, NullCanvasRunsEveryCallAndDrawsSprites) {
    // The draw callback below captures nothing, so it can reach the counter only because it is
    // static.
    static int drawn = 0;
    static const SpriteEntry entry{Sprite{"spr_test_null_probe", 8, 8, 4, 4, 1, {}, [](Canvas& c, int, double, double) {
                                              ++drawn;
                                              c.circle(4, 4, 4, false);
                                              c.text(0, 0, "x");
                                          }}};
    NullCanvas c;
    EXPECT_TRUE(c.is_null());
    auto s = c.create_surface(100, 40);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->exists());
    EXPECT_EQ(s->width(), 100);
    EXPECT_EQ(s->height(), 40);
    c.set_target(s.get());
    EXPECT_EQ(c.target(), s.get());
    c.clear(colour::black, 0);
    c.round_rect(0, 0, 10, 10, 3, false);
    // The canvas was given a plain pointer while s keeps the surface. The target is cleared before
    // the surface serves as a source, and before s goes out of scope.
    c.set_target(nullptr);
    c.draw_surface_part(*s, 0, 0, 10, 10, 5, 5);

    // Taken after the surface calls, so that the difference below counts the sprite call alone.
    const long long before = c.calls();
    c.sprite("spr_test_null_probe", 0, 10, 10, 2, 2, 45);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(c.calls(), before + 6);  // two transforms in and out, the circle, the text
    // Depth zero shows that each transform the sprite call put on was taken off again, so later
    // drawing is not shifted or scaled.
    EXPECT_EQ(c.transform_depth(), 0);
    c.text_ext(0, 0, "a b c d e", -1, 10);
    EXPECT_EQ(c.transform_depth(), 0);
}

TEST(CanvasText, SpriteCatalogueRegistersAndReplaces) {
    // The catalogue is shared with whatever else is registered in this binary, so counts are
    // compared with this starting value.
    const int before = sprite_count();
    // Zero frames and an empty box are both filled in on registering: frames becomes 1 and the box
    // takes the sprite's size, 32 by 16.
    sprite_register(Sprite{"spr_test_catalogue", 32, 16, 16, 8, 0, {}, nullptr});
    const Sprite* s = sprite_find("spr_test_catalogue");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(sprite_count(), before + 1);
    EXPECT_EQ(s->frames, 1);  // at least one frame
    EXPECT_DOUBLE_EQ(s->bbox.right, 32);
    EXPECT_DOUBLE_EQ(s->bbox.bottom, 16);

    sprite_register(Sprite{"spr_test_catalogue", 64, 16, 0, 0, 3, BBox{2, 2, 60, 14}, nullptr});
    EXPECT_EQ(sprite_count(), before + 1);
    // The pointer found earlier stays valid and shows the new contents, so code holding a Sprite
    // pointer survives a second registration of that name.
    EXPECT_EQ(sprite_find("spr_test_catalogue"), s);  // replaced in place
    EXPECT_EQ(s->width, 64);
    EXPECT_DOUBLE_EQ(s->bbox.left, 2);
    // Lookup needs the full name; a prefix finds nothing.
    EXPECT_EQ(sprite_find("spr_test_catalogu"), nullptr);

    int seen = 0;
    std::string last;
    bool ordered = true;
    sprite_each([&](const Sprite& sp) {
        ++seen;
        // The first sprite has no predecessor, so the comparison is skipped while last is empty.
        if (!last.empty() && sp.name < last) ordered = false;
        last = sp.name;
    });
    EXPECT_EQ(seen, sprite_count());
    EXPECT_TRUE(ordered);
}

}  // namespace
}  // namespace zembo
