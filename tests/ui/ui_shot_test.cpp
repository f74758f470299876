// The base controls drawn on the software canvas, as a shot of the window would show
// them. Set ZEMBO_UI_SHOT=/path/to/file.png to keep the picture for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "hero/particle_bursts.h"
#include "platform/sdl/sdl_canvas.h"
#include "support/room_fixture.h"
#include "ui/ui.h"

namespace zembo {
namespace {

// Draws real controls onto a software canvas and judges the picture by single pixels, mostly
// against the room's background colour. The fixture opens the room and canvas; a test places
// controls, runs frames so they settle, then calls shoot(), which steps, draws and presents before
// any pixel is read. The second test builds the same setup for itself and adds short-lived
// effects, so the order and number of its frames matter. Either picture is saved only when its
// environment variable is set.
class UiShot : public ::testing::Test {
protected:
    void SetUp() override {
        f.start();
        // The test compares pixels with this same colour, so the two must be changed together.
        f.room().background_colour = make_colour_rgb(40, 44, 60);
        canvas = SdlCanvas::software();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null canvas.
        ASSERT_NE(canvas, nullptr) << SDL_GetError();
    }
    void shoot() {
        f.rt.frame();
        f.rt.draw(*canvas);
        // Presenting comes before saving and reading, so that both see the finished frame.
        canvas->present();
        // An unset variable gives null and no file is written, so an ordinary run leaves nothing
        // behind.
        if (const char* path = std::getenv("ZEMBO_UI_SHOT")) {
            EXPECT_TRUE(canvas->save_png(path)) << SDL_GetError();
        }
    }
    Colour at(int x, int y) { return canvas->read_pixel(x, y).colour(); }

    RoomFixture f;
    std::unique_ptr<SdlCanvas> canvas;
};

TEST_F(UiShot, ButtonsCheckBoxesAndLabelsShowTheirParts) {
    auto* title = f.room().create<ui_label>(80, 40);
    title->set_size(1120, 70);
    title->uiFont = 11;
    title->uiAlign = 1;
    title->uiTextValue = "CONTROL KIT";
    title->uiTextColor = colour::white;
    title->uiDrawOutlines = 2;
    title->uiDrawShadows = 3;
    title->uiBackColor2 = colour::black;

    auto* start = f.room().create<ui_button>(80, 160);
    start->set_size(240, 80);
    start->uiFont = 2;
    start->uiTextValue = "START";

    auto* pressed = f.room().create<ui_button>(360, 160);
    pressed->set_size(240, 80);
    pressed->uiFont = 2;
    pressed->uiTextValue = "PRESSED";
    // Set directly and not through a press, so the button stays down for the shot without any
    // mouse input.
    pressed->uiButtonState = 1;

    auto* ani = f.room().create<ui_button_ani>(640, 160);
    ani->set_size(240, 80);
    ani->uiFont = 10;
    ani->uiTextValue = "OPTIONS";
    ani->uiBackColor = make_colour_rgb(200, 80, 30);
    ani->uiBackColor2 = make_colour_rgb(140, 40, 10);

    auto* off = f.room().create<ui_button>(920, 160);
    off->set_size(240, 80);
    off->uiFont = 10;
    off->uiTextValue = "DISABLED";
    off->uiEnabled = 0;

    auto* sound = f.room().create<ui_checkbox>(80, 300);
    sound->set_size(260, 44);
    sound->uiFont = 10;
    sound->uiTextValue = "SOUND";
    sound->uiTextColor = colour::white;
    sound->checked = 1;

    auto* effect = f.room().create<ui_checkbox>(80, 360);
    effect->set_size(260, 44);
    effect->uiFont = 10;
    effect->uiTextValue = "EFFECT";
    effect->uiTextColor = colour::white;
    effect->uiDrawBackColor = 1;
    effect->uiBackColor = make_colour_rgb(70, 76, 96);

    auto* group = f.room().create<ui_checkgroup>(420, 330);
    group->set_size(300, 120);
    group->uiFont = 10;
    group->items = {"Easy", "Normal", "Hard"};
    group->itemindex = 1;
    group->uiTextLabel = "LEVEL";
    group->uiBackColor = make_colour_rgb(236, 240, 246);

    auto* info = f.room().create<ui_label>(780, 300);
    info->set_size(400, 200);
    info->uiFont = 10;
    // Covers both uses of the hash at once: a bare one breaks the line, an escaped one is drawn.
    info->uiTextValue =
        "A label wraps its words to the width of its box, line by line.#A hash breaks a line; \\# stays.";
    info->uiTextColor = colour::white;
    info->uiDrawOutlines = 1;
    info->uiBackColor2 = colour::black;
    info->uiDrawBackColor = 1;
    info->uiBackColor = make_colour_rgb(60, 66, 90);

    auto* image = f.room().create<ui_image>(80, 560);
    image->uiSprite = std::string(kUiControlSprite);

    // Lets the new controls live through one frame before the one that shoot() runs itself.
    f.frames(1);
    shoot();

    const Colour background = make_colour_rgb(40, 44, 60);
    // The plain button's face shades to its edge colour; its shadow lies below right.
    EXPECT_NE(at(200, 175), background);
    // The button spans 80 to 320 across, so 200 is its middle and 90 lies 10 pixels inside the
    // left edge, at the same height.
    EXPECT_EQ(at(200, 200) != at(90, 200), true) << "shaded from centre to edge";
    // The face ends at 320, so a pixel at 321 that is not background can only come from the
    // shadow.
    EXPECT_NE(at(80 + 240 + 1, 160 + 40), background) << "drop shadow";
    // The latched button is drawn down: no shadow, its face moved 3 pixels.
    EXPECT_EQ(at(360 + 240 + 4, 160 + 40), background);
    // Unmoved, the face would end at 600. Shifted by 3 it reaches 602 but not 604, which is why
    // the pixel above is still background.
    EXPECT_EQ(at(360 + 240 + 2, 160 + 40), Colour{32768});
    // The ticked box has green in it, the empty one has none.
    auto greenish = [&](int x0, int y0) {
        for (int yy = y0; yy < y0 + 24; ++yy)
            for (int xx = x0; xx < x0 + 24; ++xx) {
                const auto p = canvas->read_pixel(xx, yy);
                if (p.g > 120 && p.r < 90 && p.b < 110) return true;
            }
        return false;
    };
    EXPECT_TRUE(greenish(80 + 260 - 30, 300 + 10));
    // The same offsets inside the second check box, whose checked field was left alone, so the
    // tick is what makes the difference.
    EXPECT_FALSE(greenish(80 + 260 - 30, 360 + 10));
    // Outlined white title text over the background.
    bool white = false, black = false;
    // The search covers the middle of the title's strip and ends after the column in which both
    // colours have been seen.
    for (int xx = 400; xx < 900 && !(white && black); ++xx)
        for (int yy = 45; yy < 105; ++yy) {
            const Colour c = at(xx, yy);
            // Only exact matches count, so the smoothed edges of the letters are passed over and a
            // solid pixel of each colour is required.
            white |= c == colour::white;
            black |= c == colour::black;
        }
    EXPECT_TRUE(white);
    EXPECT_TRUE(black);
}

// One room holding a control of every common kind at once, as a player would meet
// them mid-game. Set ZEMBO_UI_ROOM_SHOT=/path/to/file.png to keep the picture.
TEST(UiRoomShot, EveryCommonControlShowsAtOnce) {
    RoomFixture f;
    f.start();
    const Colour background = make_colour_rgb(40, 44, 60);
    f.room().background_colour = background;
    auto canvas = SdlCanvas::software();
    ASSERT_NE(canvas, nullptr) << SDL_GetError();

    auto* play = f.room().create<ui_button>(80, 80);
    play->set_size(260, 90);
    play->uiFont = 2;
    play->uiTextValue = "PLAY";

    auto* sound = f.room().create<ui_checkbox>(80, 220);
    sound->set_size(260, 44);
    sound->uiFont = 10;
    sound->uiTextValue = "SOUND";
    sound->uiTextColor = colour::white;
    sound->checked = 1;

    auto* title = f.room().create<ui_label>(420, 80);
    title->set_size(780, 90);
    title->uiFont = 11;
    title->uiAlign = 1;
    title->uiTextValue = "STAGE 3";
    title->uiTextColor = colour::white;
    title->uiDrawOutlines = 2;
    title->uiBackColor2 = colour::black;

    auto* gold = f.room().create<ui_gold>(420, 220);
    gold->set_size(300, 60);
    gold->uiFont = 7;
    gold->uiTextColor = make_colour_rgb(255, 220, 60);
    gold->uiDrawOutlines = 1;
    gold->uiBackColor2 = colour::black;
    // If the count rises by 25 a frame, 1250 takes 50 frames. Only 32 run before the check below,
    // so the shot catches it partway.
    gold->uiScoreInc = 25;
    gold->uiSetScore = 1250;

    // The frames between the creations are staggered: the bubble gets the longest time to appear,
    // while the burst and the label come late so they are still there when the picture is taken.
    f.frames(2);
    scr_bubble_attack(f.room().width / 2 - 200, 560, "Not enough gold", 450, 0, 1);
    f.frames(20);
    auto* burst = f.room().create<obj_particle_attack>(1040, 560);
    f.frames(4);
    obj_ui_label* hurt = show_label(1040, 420, "-120", label_style::hurt(5));
    f.frames(6);

    // These stop the test early when an effect is missing or already over, which would otherwise
    // look like a drawing failure.
    ASSERT_NE(hurt, nullptr);
    ASSERT_TRUE(hurt->alive());
    ASSERT_TRUE(burst->alive());
    // This also guarantees that first() below finds a bubble to take the box from.
    ASSERT_EQ(f.room().count<ui_bubble>(), 1);
    // Counting, not yet at its target.
    EXPECT_GT(gold->lscurval, 0);
    EXPECT_LT(gold->lscurval, 1250);

    f.rt.frame();
    f.rt.draw(*canvas);
    canvas->present();
    if (const char* path = std::getenv("ZEMBO_UI_ROOM_SHOT")) {
        EXPECT_TRUE(canvas->save_png(path)) << SDL_GetError();
    }
    auto at = [&](int x, int y) { return canvas->read_pixel(x, y).colour(); };
    // Something is drawn over each of them.
    auto drawn = [&](const Box& b) {
        for (int yy = static_cast<int>(b.top); yy < static_cast<int>(b.bottom); yy += 2)
            for (int xx = static_cast<int>(b.left); xx < static_cast<int>(b.right); xx += 2)
                if (at(xx, yy) != background) return true;
        return false;
    };
    EXPECT_TRUE(drawn(play->box()));
    EXPECT_TRUE(drawn(sound->box()));
    EXPECT_TRUE(drawn(title->box()));
    EXPECT_TRUE(drawn(gold->box()));
    ui_bubble* bubble = f.room().first<ui_bubble>();
    EXPECT_TRUE(drawn(bubble->box()));
    // The area is taken around the label's present position, 40 to each side and 20 up and down,
    // so it still fits if the label has moved since it was made.
    EXPECT_TRUE(drawn(Box{hurt->x - 40, hurt->y - 20, hurt->x + 40, hurt->y + 20}));
    // The burst was created at (1040, 560), and this square reaches 40 pixels from there each way
    // to catch particles that have spread.
    EXPECT_TRUE(drawn(Box{1000, 520, 1080, 600})) << "the burst's particles";
}

}  // namespace
}  // namespace zembo
