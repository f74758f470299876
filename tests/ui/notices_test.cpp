/*
 * Checks the outlined text routines, the number-to-text value type, and the notice, fade and
 * decoration objects built on the engine's rooms. The fixture registers two rooms and starts the
 * runtime in the first; a test then creates instances there and runs frames to age them. Those
 * frames draw into a null canvas, while `rec` receives only what a test draws into it on purpose,
 * so recorded texts and rectangles can be checked by index. A pointer from create() is read only
 * while its instance still exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/sprite.h"
#include "platform/headless/null_canvas.h"
#include "support/text_recorder.h"
#include "ui/draw_text.h"
#include "ui/ui_notices.h"

namespace zembo {
namespace {

constexpr const char* kRoom = "NOTICES_TEST";
constexpr const char* kOtherRoom = "NOTICES_TEST_OTHER";

class NoticesTest : public ::testing::Test {
protected:
    // Both rooms are registered before the start, so a test can leave for the second one at any
    // point.
    void SetUp() override {
        RoomDef a;
        a.name = kRoom;
        a.speed = 60;
        register_room(a);
        RoomDef b;
        b.name = kOtherRoom;
        register_room(b);
        rt.start(kRoom);
    }
    Room& room() { return rt.room(); }
    // A frame here is a step followed by a draw, as in play.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            rt.frame();
            rt.draw(null);
        }
    }
    // The room change is only requested by room_goto; the frame after it lets the change take
    // place before a test looks at room().
    void go_to_other_room() {
        rt.room_goto(kOtherRoom);
        rt.frame();
    }

    Runtime rt;
    NullCanvas null;
    TextRecorder rec;
};

// ---- the two routines

TEST_F(NoticesTest, OutlineShadowDrawsShadowThenEightNeighboursThenText) {
    // Font, alignments and position differ from what the routine should use, so the checks below
    // show that it sets its own: font 3 becomes 7, left and top become center and middle.
    rec.set_font(3);
    rec.set_halign(HAlign::left);
    rec.set_valign(VAlign::top);
    draw_text_outline_shadow(rec, "HIT", 100, 50, 0x112233, 0x445566, 0x778899, 7);

    struct Want {
        double x, y;
        Colour c;
    };
    // In drawing order: the shadow at +2,+2, the eight neighbours one pixel away, and the text
    // last at 100,50 so that it covers the rest. The loop compares by index, so a changed order
    // fails even when the same ten passes are drawn.
    const Want want[] = {{102, 52, 0x778899}, {101, 51, 0x445566}, {99, 49, 0x445566},  {100, 51, 0x445566},
                         {101, 50, 0x445566}, {100, 49, 0x445566}, {99, 50, 0x445566},  {99, 51, 0x445566},
                         {101, 49, 0x445566}, {100, 50, 0x112233}};
    ASSERT_EQ(rec.texts.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rec.texts[i].x, want[i].x);
        EXPECT_EQ(rec.texts[i].y, want[i].y);
        EXPECT_EQ(rec.texts[i].colour, want[i].c);
        EXPECT_EQ(rec.texts[i].s, "HIT");
        EXPECT_EQ(rec.texts[i].font, 7);
        EXPECT_EQ(rec.texts[i].h, HAlign::center);
        EXPECT_EQ(rec.texts[i].v, VAlign::middle);
    }
    // Left set for whatever is drawn next.
    EXPECT_EQ(rec.font(), 7);
    EXPECT_EQ(rec.halign(), HAlign::center);
    EXPECT_EQ(rec.valign(), VAlign::middle);
    EXPECT_EQ(rec.colour(), 0x112233u);
}

TEST_F(NoticesTest, OutlineDrawsFourSidesInTheFontSetAndRestoresTheColour) {
    // Unlike the routine above, this one takes no font, so font and alignment set here must show
    // up in its passes, and the colour must be back afterwards.
    rec.set_font(5);
    rec.set_halign(HAlign::right);
    rec.set_colour(0xABCDEF);
    draw_text_outline(rec, 10, 20, "A#B", colour::white, colour::black);

    ASSERT_EQ(rec.texts.size(), 5u);
    // One pixel left, right, then to either side vertically, and the text itself fifth. Only that
    // last pass has the text colour.
    const double want[5][2] = {{9, 20}, {11, 20}, {10, 21}, {10, 19}, {10, 20}};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rec.texts[i].x, want[i][0]);
        EXPECT_EQ(rec.texts[i].y, want[i][1]);
        EXPECT_EQ(rec.texts[i].colour, i < 4 ? colour::black : colour::white);
        EXPECT_EQ(rec.texts[i].font, 5);
        EXPECT_EQ(rec.texts[i].h, HAlign::right);
        EXPECT_EQ(rec.texts[i].s, "A#B");  // line breaks are the canvas's business
    }
    EXPECT_EQ(rec.colour(), 0xABCDEFu);
    EXPECT_EQ(rec.font(), 5);
}

TEST_F(NoticesTest, ShownValueWritesNumbersTheGameWay) {
    struct Case {
        ShownValue v;
        const char* want;
    };
    // Whole numbers print without decimals and others with two, so 30 gives "30" and 31.5 gives
    // "31.50". A value never set reads as "0".
    const Case cases[] = {
        {ShownValue{}, "0"}, {30, "30"}, {31.5, "31.50"}, {-2, "-2"}, {"BOSS", "BOSS"}, {std::string("a#b"), "a#b"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.v.str(), c.want);
    ShownValue v;
    v = 195.5;  // an int or double is never taken for a character
    EXPECT_EQ(v, "195.50");
    v = 65;
    EXPECT_EQ(v, "65");
}

// ---- obj_text_info

TEST_F(NoticesTest, TextInfoLivesOneHundredSteps) {
    // After 100 frames the opacity has only just reached zero, within rounding, and the notice
    // still exists; the next step removes it. `t` must not be read after that.
    auto* t = room().create<obj_text_info>(640, 360);
    frames(100);
    ASSERT_TRUE(room().exists<obj_text_info>());
    EXPECT_NEAR(t->alp, 0, 1e-9);
    frames(1);
    EXPECT_FALSE(room().exists<obj_text_info>());
}

TEST_F(NoticesTest, TextInfoLifeFollowsItsSettings) {
    auto* t = room().create<obj_text_info>(0, 0);
    // Four steps of 0.25 take 1 to exactly 0, yet the notice outlives the fourth and goes on the
    // fifth: removal comes one step after the opacity is used up.
    t->alp = 1;
    t->fade_spd = 0.25;
    frames(4);
    EXPECT_TRUE(room().exists<obj_text_info>());
    frames(1);
    EXPECT_FALSE(room().exists<obj_text_info>());
}

TEST_F(NoticesTest, NoticesDrawTheirPointCentredWhiteOnBlackWithGreyShadow) {
    auto* info = room().create<obj_text_info>(640, 360);
    auto* line = room().create<obj_ui_text>(200, 100);
    line->point = "WAVE  3";
    line->font = 2;
    rec.set_alpha(1);
    // Drawn without a frame before it, so no step has changed the notices yet.
    rt.draw(rec);

    // Ten passes for each notice, in creation order: 0 to 9 belong to `info`, 10 to 19 to `line`.
    // Within a ten, the first is the shadow, the next eight the outline and the last the text.
    ASSERT_EQ(rec.texts.size(), 20u);
    // The notice whose point was never set shows "0", in font 11.
    EXPECT_EQ(rec.texts[0].s, "0");
    EXPECT_EQ(rec.texts[0].colour, 4210752u);
    EXPECT_EQ(rec.texts[0].x, 642);
    EXPECT_EQ(rec.texts[1].colour, 0u);
    EXPECT_EQ(rec.texts[9].colour, 16777215u);
    EXPECT_EQ(rec.texts[9].x, 640);
    EXPECT_EQ(rec.texts[9].y, 360);
    EXPECT_EQ(rec.texts[9].font, 11);
    EXPECT_EQ(rec.texts[9].h, HAlign::center);
    EXPECT_EQ(rec.texts[9].v, VAlign::middle);
    EXPECT_EQ(rec.texts[19].s, "WAVE  3");
    EXPECT_EQ(rec.texts[19].font, 2);
    EXPECT_EQ(rec.texts[19].x, 200);

    // A holder rewrites the line at will.
    line->point = 12;
    info->point = "+3";
    // Drops the earlier twenty texts, so that indices 9 and 19 mean the final passes of the new
    // draw.
    rec.forget();
    rt.draw(rec);
    EXPECT_EQ(rec.texts[9].s, "+3");
    EXPECT_EQ(rec.texts[19].s, "12");
}

TEST_F(NoticesTest, RisingNoticeMovesByTheSpeedItsCreatorGives) {
    auto* t = room().create<obj_text_info>(640, 400);
    // Ten steps of -3 take y from 400 to 370.
    t->vspeed = -3;
    frames(10);
    EXPECT_EQ(t->y, 370);
    EXPECT_EQ(t->x, 640);
}

TEST_F(NoticesTest, StatusLineHasNoLifeAndGoesWithItsRoom) {
    room().create<obj_ui_text>(640, 360);
    frames(2000);
    EXPECT_TRUE(room().exists<obj_ui_text>());
    go_to_other_room();
    EXPECT_FALSE(room().exists<obj_ui_text>());
}

// Which kinds end themselves at room end, seen with instances that would otherwise carry on.
TEST_F(NoticesTest, RoomEndRulesPerKind) {
    // Persistent instances survive a room change, so a kind that is missing afterwards must have
    // ended itself.
    room().create<obj_text_info>(0, 0)->persistent = true;
    room().create<obj_ui_text>(0, 0)->persistent = true;
    room().create<obj_ui_sign>(0, 0)->persistent = true;
    room().create<obj_fadeout>(0, 0)->persistent = true;
    room().create<obj_ui_heal_block>(0, 0)->persistent = true;
    go_to_other_room();
    EXPECT_FALSE(room().exists<obj_text_info>());
    EXPECT_FALSE(room().exists<obj_ui_text>());
    EXPECT_FALSE(room().exists<obj_ui_sign>());
    EXPECT_TRUE(room().exists<obj_fadeout>());
    EXPECT_TRUE(room().exists<obj_ui_heal_block>());
}

// ---- obj_fadeout

TEST_F(NoticesTest, FadeMadeOnTheFirstFrameIsGoneOnItsFiftyFirstStep) {
    RoomDef d;
    d.name = "NOTICES_TEST_FADE";
    // The fade is created while the room starts, so the frame that enters the room already gives
    // it its first step.
    d.creation_code = [](Room& r) { r.create<obj_fadeout>(0, 0); };
    register_room(d);
    rt.room_goto("NOTICES_TEST_FADE");
    frames(1);
    auto* f = room().first<obj_fadeout>();
    ASSERT_NE(f, nullptr);
    // Each step takes 0.02: 0.98 after one, 0.5 after 25, 0 after 50. The fade still exists at 0
    // and goes on step 51.
    EXPECT_NEAR(f->alpha, 0.98, 1e-9);
    frames(24);
    EXPECT_NEAR(f->alpha, 0.5, 1e-9);
    frames(25);
    ASSERT_TRUE(room().exists<obj_fadeout>());
    EXPECT_NEAR(f->alpha, 0, 1e-9);
    frames(1);
    EXPECT_FALSE(room().exists<obj_fadeout>());
}

TEST_F(NoticesTest, FadeCoversTheRoomAtItsOpacityOverEverythingThenResetsIt) {
    // A width other than the usual one shows that the fade reads the room's size, and its own
    // position of 300,200 must not shift the rectangle.
    room().width = 1600;
    auto* f = room().create<obj_fadeout>(300, 200);
    room().create<obj_ui_text>(640, 360)->depth = -500;  // made later and nearer the front
    f->alpha = 0.4;
    rec.set_colour(colour::red);
    rt.draw(rec);

    ASSERT_EQ(rec.rects.size(), 1u);
    const auto& r = rec.rects[0];
    EXPECT_EQ(r.x1, 0);
    EXPECT_EQ(r.y1, 0);
    EXPECT_EQ(r.x2, 1600);
    EXPECT_EQ(r.y2, 720);
    EXPECT_DOUBLE_EQ(r.alpha, 0.4);
    EXPECT_EQ(r.colour, colour::black);
    // `seq` has one letter per draw: ten texts, then the rectangle. The fade comes last although
    // the status line has the nearer depth.
    EXPECT_EQ(rec.seq, std::string(10, 't') + "r");  // the status line first, the fade over it
    EXPECT_EQ(rec.alpha(), 1);
}

// ---- decorations

TEST_F(NoticesTest, DecorationsShowTheirImage) {
    auto* sign = room().create<obj_ui_sign>(100, 500);
    auto* block = room().create<obj_ui_heal_block>(900, 400);
    EXPECT_TRUE(sign->sprite_is("sprite343"));
    EXPECT_TRUE(block->sprite_is("spr_heal_block"));
    ASSERT_NE(sprite_find("sprite343"), nullptr);
    ASSERT_NE(sprite_find("spr_heal_block"), nullptr);
    rt.draw(rec);
    EXPECT_GT(rec.shapes, 8);  // both pictures were drawn
    // Far more frames than a text notice lives, to show that decorations have no life of their
    // own.
    frames(300);
    EXPECT_TRUE(room().exists<obj_ui_sign>());
    EXPECT_TRUE(room().exists<obj_ui_heal_block>());
}

}  // namespace
}  // namespace zembo
