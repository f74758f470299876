// The on-screen keyboard: its layout, coming up with the focus, the form it lifts and
// blocks, and the keys as the edit box hears them. Set ZEMBO_KEYBOARD_SHOT to a .png
// path to keep the picture of the keyboard under a form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_canvas.h"
#include "support/room_fixture.h"
#include "ui/ui.h"

namespace zembo {
namespace {

// Built at static initialisation, so the room is known by name before a test starts it. At 800 by
// 600 both keyboard scales are 1, which lets the layout test state unscaled pixels.
const RoomEntry r_small([] {
    RoomDef d;
    d.name = "TEST_KEYBOARD_800";
    d.width = 800;
    d.height = 600;
    return d;
});

// Stands in for the screen that owns the keyboard. It keeps each event as "number:sender kind",
// for example "3:ui_keyboard", with "?" for a null sender.
struct t_keyboard_owner : Instance {
    ZEMBO_KIND(t_keyboard_owner, Instance)
public:
    std::vector<std::string> reports;
    void user_event(int n, Instance* other) override {
        reports.push_back(std::to_string(n) + ":" + (other ? other->kind_name() : "?"));
    }
};

// The keyboard already exists when a test adds its edit boxes, so each test starts with a hidden,
// laid out board. Tests then tap a box, settle the glide and press keys through tap_key.
class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.start("TEST_KEYBOARD_800");
        kb = f.room().create<ui_keyboard>(0, 0);
        // The tests index kb->buttons right after SetUp, so this frame has to run first.
        f.frames(1);  // the layout
        // Ten seconds on the clock keep the first shift tap away from time zero, a case with a
        // test of its own.
        f.fake.device.set_micros(10'000'000);
    }
    // Without a tab argument the box gets order -1. The enter test passes 1 and 2, because it
    // depends on which box comes next.
    ui_editbox* edit(double x, double y, int tab = -1) {
        auto* b = f.room().create<ui_editbox>(x, y);
        b->uiTabOrder = tab;
        return b;
    }
    // Taps the middle of a key; it reports one frame after the release.
    void tap_key(ui_button_ani* k) {
        // A fatal assertion in a helper leaves just the helper: the test records the failure and
        // runs on without the tap.
        ASSERT_NE(k, nullptr);
        // The box is read at the moment of the tap, so the key is hit where it stands now. Settle
        // first: on a lowered board "q" is at y 615, under the 600 pixel screen.
        const Box b = k->bbox();
        f.tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        f.frames(1);
    }
    // Searches the character keys by the caption they show now. After shift "h" reads "H" and is
    // no longer found, so tests that change state use an index instead. Space, enter and the other
    // special keys are not in this list.
    ui_button_ani* letter(const std::string& caption) {
        for (auto& r : kb->buttons)
            if (ui_button_ani* k = r.get(); k && k->uiTextValue == caption) return k;
        return nullptr;
    }
    void settle(int n = 45) { f.frames(n); }
    // Glides use the approach curve, which stops a pixel short of the target.
    static constexpr double kGlide = 1.0;

    RoomFixture f;
    // A plain pointer that nothing resets, so it must not be followed once the keyboard has been
    // destroyed.
    ui_keyboard* kb = nullptr;
};

TEST_F(KeyboardTest, LayoutOnAnEightHundredBySixHundredScreen) {
    EXPECT_DOUBLE_EQ(kb->xfc, 1);
    EXPECT_DOUBLE_EQ(kb->yfc, 1);
    // The board fills the bottom of the screen: 600 - 270 = 330 is its top edge.
    EXPECT_DOUBLE_EQ(kb->boardh, 270);
    EXPECT_DOUBLE_EQ(kb->boardy, 330);
    EXPECT_DOUBLE_EQ(kb->butwidth, 71);
    EXPECT_DOUBLE_EQ(kb->butheight, 67);
    // Rows of 10, 9 and 9 keys, starting at indices 0, 10 and 19.
    EXPECT_EQ(kb->numkeys, 28);
    // Rows count from 1, so entry 0 stays 0. The first starts 5 below the board's top and each
    // next one a key height lower: 335 + 67 = 402.
    EXPECT_EQ(kb->uiRowStartY, (std::array<double, 5>{0, 335, 402, 469, 536}));
    EXPECT_DOUBLE_EQ(kb->depth, -99998);

    struct Place {
        ui_button_ani* key;
        const char* caption;
        const char* name;
        double x, y, w, h, depth;
    };
    // The first and last key of each character row pin down the whole row, since keys stand one
    // width apart: "p" is at 10 + 9 * 71 = 649, "l" at 30 + 8 * 71 = 598. The depths all lie below
    // the board's -99998, which puts the keys in front of it.
    const std::vector<Place> places{
        {kb->buttons[0].get(), "q", "key", 10, 335, 71, 67, -100000},
        {kb->buttons[9].get(), "p", "key", 649, 335, 71, 67, -100000},
        {kb->buttons[10].get(), "a", "key", 30, 402, 71, 67, -100001},
        {kb->buttons[18].get(), "l", "key", 598, 402, 71, 67, -100001},
        {kb->buttons[19].get(), "z", "key", 130, 469, 71, 67, -100002},
        {kb->buttons[27].get(), ".", "key", 698, 469, 71, 67, -100002},
        {kb->back_key.get(), "", "back", 724, 341, 71, 55, -99999},
        {kb->shift_key.get(), "", "shift", 3, 475, 110, 55, -99999},
        {kb->space_key.get(), " ", "key", 150, 538, 500, 55, -99999},
        {kb->enter_key.get(), "", "enter", 685, 408, 110, 55, -99999},
        {kb->state_key.get(), "?123", "state", 3, 542, 100, 55, -99999},
        {kb->hide_key.get(), "", "hide", 720, 542, 78, 55, -99999},
    };
    for (const Place& p : places) {
        ASSERT_NE(p.key, nullptr) << p.caption;
        SCOPED_TRACE(std::string(p.name) + " '" + p.caption + "'");
        EXPECT_EQ(p.key->uiTextValue, p.caption);
        EXPECT_EQ(p.key->uiControlName, p.name);
        EXPECT_DOUBLE_EQ(p.key->xstart, p.x);
        // ystart is the place on the raised board, while y follows the glide. The two differ by
        // 280 as long as the board is down.
        EXPECT_DOUBLE_EQ(p.key->ystart, p.y);
        EXPECT_DOUBLE_EQ(p.key->box_width(), p.w);
        EXPECT_DOUBLE_EQ(p.key->box_height(), p.h);
        EXPECT_DOUBLE_EQ(p.key->depth, p.depth);
        // A key that took the focus would take it from the edit box, and keys type nothing unless
        // an edit box has it.
        EXPECT_EQ(p.key->canfocus, 0);
        EXPECT_EQ(p.key->uiEnforceFocus, 0);
        // Hidden with the board below the screen.
        EXPECT_DOUBLE_EQ(p.key->y, p.y + (610 - 330));
        EXPECT_EQ(p.key->uiVisible, 0);
    }
    // Icons stand in for the empty captions; the hide key has no background.
    EXPECT_EQ(kb->back_key->uiButtonSprite, kUiKeyboardIcons);
    EXPECT_DOUBLE_EQ(kb->back_key->uiSpriteIndex, 6);
    EXPECT_DOUBLE_EQ(kb->enter_key->uiSpriteIndex, 7);
    EXPECT_DOUBLE_EQ(kb->shift_key->uiSpriteIndex, 8);
    EXPECT_DOUBLE_EQ(kb->hide_key->uiSpriteIndex, 4);
    EXPECT_EQ(kb->hide_key->uiDrawBackColor, 0);
    EXPECT_EQ(kb->hide_key->uiDownColor, kb->uiKeyBackColor);
    // Character keys and the space key in their colours, the others in the special ones.
    EXPECT_EQ(kb->buttons[0]->uiBackColor, Colour{12632256});
    EXPECT_EQ(kb->buttons[0]->uiTouchKey, 1);
    EXPECT_DOUBLE_EQ(kb->buttons[0]->uiBackScale, 0.85);
    EXPECT_EQ(kb->space_key->uiBackColor, Colour{12632256});
    EXPECT_EQ(kb->state_key->uiTextColor, Colour{65535});
    EXPECT_EQ(kb->state_key->uiCanHover, 0);

    // Ten pixels below the bottom of the 600 pixel screen.
    EXPECT_DOUBLE_EQ(kb->y, 610);
    EXPECT_EQ(kb->uiVisible, 0);
    EXPECT_FALSE(kb->shown());
}

TEST_F(KeyboardTest, ComesUpForAFocusedEditBoxAndGoesWhenFocusLeaves) {
    auto* box = edit(100, 100);
    // The box covers y 100 to 148, so this lands inside it and gives it the focus.
    f.tap(150, 120);
    settle();
    EXPECT_TRUE(kb->shown());
    EXPECT_NEAR(kb->y, 330, kGlide);
    EXPECT_DOUBLE_EQ(kb->uiAlpha, 1);
    EXPECT_NEAR(kb->buttons[0]->y, 335, kGlide);
    EXPECT_EQ(kb->buttons[0]->uiVisible, 1);
    EXPECT_DOUBLE_EQ(box->y, 100) << "a box above the board moves nothing";

    f.tap(400, 250);  // the empty screen above the board
    settle();
    EXPECT_FALSE(kb->shown());
    EXPECT_EQ(kb->uiVisible, 0);
    // The way down ends exactly on its target, so unlike the way up this needs no tolerance.
    EXPECT_DOUBLE_EQ(kb->y, 610);
}

TEST_F(KeyboardTest, FocusedBoxAtTheBottomIsLiftedAboveTheBoardAndComesBack) {
    auto* low = edit(100, 500);
    auto* top = edit(100, 40);
    f.tap(150, 520);
    settle();
    // The slide is 170 below the board's top, plus the box height of 48, plus a gap of 50: 268.
    // The box's bottom edge goes from 548 to 280.
    EXPECT_DOUBLE_EQ(kb->guiSlide, (500 - 330) + 48 + 50);
    EXPECT_NEAR(low->y + low->box_height(), 330 - 50, kGlide) << "50 above the board";
    // The upper box leaves the screen, 40 - 268 = -228, because the slide applies to the form and
    // not just to the focused box.
    EXPECT_NEAR(top->y, 40 - kb->guiSlide, kGlide) << "the whole form moves";
    EXPECT_NEAR(kb->y, 330, kGlide);

    tap_key(kb->hide_key.get());
    settle();
    EXPECT_FALSE(kb->shown());
    EXPECT_NEAR(low->y, 500, kGlide);
    EXPECT_NEAR(top->y, 40, kGlide);
    EXPECT_TRUE(low->focused()) << "the hide key leaves the focus where it is";
}

TEST_F(KeyboardTest, BoxPartlyUnderTheBoardIsLiftedToo) {
    auto* box = edit(100, 300);  // 300 .. 348 reaches over the board's top at 330
    f.tap(150, 320);
    settle();
    // The top edge at 300 is above the board, so the bottom edge has to decide. The slide is (300
    // - 330) + 48 + 50 = 68, which takes 348 to 280.
    EXPECT_NEAR(box->y + box->box_height(), 280, kGlide);
}

TEST_F(KeyboardTest, BoxPlacedAfterItsCreationIsMeasuredWhereItStands) {
    auto* box = edit(100, 40);
    // Moves y but not the place of creation. Measured from y 40 the box would seem clear of the
    // board and stay hidden behind it.
    box->y = 520;  // as a form places its parts
    f.tap(150, 540);
    settle();
    EXPECT_NEAR(box->y + box->box_height(), 280, kGlide);
}

TEST_F(KeyboardTest, ControlsUnderTheBoardAreBlockedWhileItIsUp) {
    edit(100, 100);
    auto* under = f.room().create<ui_button>(300, 400);
    auto* above = f.room().create<ui_button>(300, 200);
    f.tap(150, 120);
    // Checked without settling: blocking must not wait for the glide, or a tap could reach a
    // control while the board rises over it.
    EXPECT_EQ(under->uiMouseHandle, 0);
    EXPECT_EQ(above->uiMouseHandle, 1);
    EXPECT_EQ(kb->buttons[0]->uiMouseHandle, 1) << "its own keys are not";
    f.tap(700, 150);
    settle();
    EXPECT_FALSE(kb->shown());
    // Blocking has to be undone when the board goes, otherwise the button would stay dead.
    EXPECT_EQ(under->uiMouseHandle, 1);
}

TEST_F(KeyboardTest, KeysTypeIntoTheFocusedBox) {
    auto* box = edit(100, 100);
    f.tap(150, 120);
    settle();
    tap_key(letter("h"));
    tap_key(letter("i"));
    tap_key(kb->space_key.get());
    tap_key(letter("k"));
    EXPECT_EQ(box->uiTextValue, "hi k");
    // Removes one character from the end, so the space typed before "k" remains.
    tap_key(kb->back_key.get());
    EXPECT_EQ(box->uiTextValue, "hi ");
}

TEST_F(KeyboardTest, ShiftOnceGivesOneCapitalAndTwiceLocksIt) {
    auto* box = edit(100, 100);
    f.tap(150, 120);
    settle();
    // One tap arms upper case for a single character. The captions change with the state, and the
    // key types the caption it shows.
    tap_key(kb->shift_key.get());
    EXPECT_EQ(kb->curState, 1);
    EXPECT_EQ(kb->buttons[10]->uiTextValue, "A");
    // The first tap uses up the capital and drops the state to 0, so the same key gives "a" the
    // second time. It is reached by index because its caption changes in between.
    tap_key(kb->buttons[10].get());
    tap_key(kb->buttons[10].get());
    EXPECT_EQ(box->uiTextValue, "Aa");
    EXPECT_EQ(kb->curState, 0);

    // Two seconds separate this tap from the earlier shift tap, so the two do not count as a
    // double tap.
    f.fake.device.advance_micros(2'000'000);
    tap_key(kb->shift_key.get());
    // 200 ms after the last tap is still a double tap, which sets the lock.
    f.fake.device.advance_micros(200'000);
    tap_key(kb->shift_key.get());
    EXPECT_EQ(kb->cap_lock, 1);
    EXPECT_EQ(kb->curState, 1);
    EXPECT_EQ(kb->shift_key->uiButtonState, 1) << "drawn pressed while locked";
    // With the lock on, typing does not reset the state: both "S" and "D" come out as capitals.
    tap_key(kb->buttons[11].get());
    tap_key(kb->buttons[12].get());
    EXPECT_EQ(box->uiTextValue, "AaSD");
    EXPECT_EQ(kb->curState, 1);

    // After a pause, a single tap releases the lock and goes straight to lower case.
    f.fake.device.advance_micros(2'000'000);
    tap_key(kb->shift_key.get());
    EXPECT_EQ(kb->cap_lock, 0);
    EXPECT_EQ(kb->curState, 0);
    EXPECT_EQ(kb->buttons[10]->uiTextValue, "a");
}

TEST_F(KeyboardTest, FirstShiftTapIsASingleTapEvenAtTheClocksStart) {
    // A remembered tap time that began at zero would make a first tap near clock zero look like
    // the second of a pair and lock the capitals.
    f.fake.device.set_micros(0);
    edit(100, 100);
    f.tap(150, 120);
    settle();
    tap_key(kb->shift_key.get());
    EXPECT_EQ(kb->cap_lock, 0);
    EXPECT_EQ(kb->curState, 1);
}

TEST_F(KeyboardTest, DigitsAndSignsState) {
    auto* box = edit(100, 100);
    f.tap(150, 120);
    settle();
    tap_key(kb->state_key.get());
    EXPECT_EQ(kb->curState, 2);
    // The mode key shows what the next tap leads to: "ABC" among the signs, "?123" among the
    // letters.
    EXPECT_EQ(kb->state_key->uiTextValue, "ABC");
    EXPECT_EQ(kb->buttons[0]->uiTextValue, "1");
    std::string third;
    // Joins the captions of the nine third-row keys, so one comparison covers their order too.
    for (int i = 19; i < 28; ++i) third += kb->buttons[static_cast<std::size_t>(i)]->uiTextValue;
    EXPECT_EQ(third, "[]~\\/:;'\"");
    // Index 22 is the fourth key of the third row, 19 + 3, which carries the backslash.
    tap_key(kb->buttons[22].get());
    EXPECT_EQ(box->uiTextValue, "\\");
    tap_key(kb->state_key.get());
    EXPECT_EQ(kb->curState, 0);
    EXPECT_EQ(kb->state_key->uiTextValue, "?123");

    // With caps lock the mode key goes back to upper case.
    tap_key(kb->shift_key.get());
    // 100 ms between the shift taps makes them a double tap, so the lock is on before the mode
    // changes.
    f.fake.device.advance_micros(100'000);
    tap_key(kb->shift_key.get());
    tap_key(kb->state_key.get());
    tap_key(kb->state_key.get());
    EXPECT_EQ(kb->curState, 1);
}

TEST_F(KeyboardTest, ComingUpResetsAnyStateButUpperCase) {
    edit(100, 100);
    f.tap(150, 120);
    settle();
    tap_key(kb->state_key.get());
    tap_key(kb->hide_key.get());
    settle();
    EXPECT_FALSE(kb->shown());
    // No focus change happens here, so the tap itself must bring the board back after the hide
    // key.
    f.tap(150, 120);  // the box again, which still holds the focus
    settle();
    EXPECT_TRUE(kb->shown());
    EXPECT_EQ(kb->curState, 0);
    EXPECT_EQ(kb->buttons[0]->uiTextValue, "q");
}

TEST_F(KeyboardTest, KeysDoNothingWhileTheFocusIsNotOnAnEditBox) {
    auto* box = edit(100, 100);
    auto* button = f.room().create<ui_button>(500, 50);
    f.tap(150, 120);
    settle();
    // The focus moves to the button without the keyboard noticing yet.
    f.room().each<ui_defaults>([&](ui_defaults& c) {
        // Each control holds its own copy of the focus id, so all of them are rewritten to agree
        // on the button.
        c.uiFocusID = button;
        c.isFocused = 0;
    });
    // Must follow the loop, which clears this flag on the button as well.
    button->isFocused = 1;
    tap_key(letter("q"));
    // Shift is ignored like the letters, so the state stays at 0.
    tap_key(kb->shift_key.get());
    EXPECT_EQ(box->uiTextValue, "");
    EXPECT_EQ(kb->curState, 0);
    EXPECT_TRUE(kb->shown());

    f.tap(600, 80);  // the next focus change
    settle();
    EXPECT_FALSE(kb->shown());
}

TEST_F(KeyboardTest, EnterMovesToTheNextBoxAndTellsTheKeyboardsOwner) {
    auto* owner = f.room().create<t_keyboard_owner>(0, 0);
    // The receiver is named by kind, not by instance. uiEventNum is the number it gets, here the 3
    // in "3:ui_keyboard".
    kb->uiEventObject = &t_keyboard_owner::kind_info();
    kb->uiEventNum = 3;
    auto* a = edit(100, 100, 1);
    auto* b = edit(100, 200, 2);
    f.tap(150, 120);
    settle();
    tap_key(kb->enter_key.get());
    EXPECT_TRUE(b->focused());
    EXPECT_FALSE(a->focused());
    EXPECT_EQ(owner->reports, (std::vector<std::string>{"3:ui_keyboard"}));
    settle();
    EXPECT_TRUE(kb->shown()) << "the focus is still on an edit box";
}

TEST_F(KeyboardTest, RemovingTheKeyboardRemovesItsKeys) {
    // 28 character keys plus back, shift, space, enter, mode and hide.
    EXPECT_EQ(f.room().count<ui_button_ani>(), 34);
    kb->destroy();
    f.frames(1);
    EXPECT_EQ(f.room().count<ui_button_ani>(), 0);
}

TEST(KeyboardScale, ScalesToTheScreen) {
    RoomFixture big;
    big.start();  // 1280 x 720
    auto* k = big.room().create<ui_keyboard>(0, 0);
    big.frames(1);
    // 1280 / 800 = 1.6 across and 720 / 600 = 1.2 down; the two axes scale separately.
    EXPECT_DOUBLE_EQ(k->xfc, 1.6);
    EXPECT_DOUBLE_EQ(k->yfc, 1.2);
    EXPECT_DOUBLE_EQ(k->boardy, 720 - 324);
    // Key sizes round up: 67 * 1.2 = 80.4 becomes 81, and 71 * 1.6 = 113.6 becomes 114.
    EXPECT_DOUBLE_EQ(k->butheight, 81);
    EXPECT_DOUBLE_EQ(k->butwidth, 114);
    // The same rule gives 805 - 71 - 10 = 724 on the small screen; the margin of 10 scales to 16.
    EXPECT_DOUBLE_EQ(k->back_key->xstart, 805 * 1.6 - 114 - 16);
}

// ---- a picture of it --------------------------------------------------------------------

TEST(KeyboardShot, FormWithEditBoxSliderAndGaugeUnderTheKeyboard) {
    RoomFixture f;
    f.start();
    f.room().background_colour = make_colour_rgb(40, 44, 60);
    auto canvas = SdlCanvas::software();
    ASSERT_NE(canvas, nullptr) << SDL_GetError();

    auto* title = f.room().create<ui_label>(80, 30);
    title->set_size(1120, 60);
    title->uiFont = 11;
    title->uiTextValue = "SETTINGS";
    title->uiTextColor = colour::white;

    auto* name = f.room().create<ui_editbox>(380, 120);
    name->set_size(420, 56);
    name->uiFont = 10;
    name->uiTextLabel = "Name";
    name->uiTextValue = "Hero #1";

    auto* value = f.room().create<ui_label>(880, 200);
    value->set_size(160, 40);
    value->uiFont = 10;
    value->uiTextColor = colour::white;
    auto* slider = f.room().create<ui_slider>(380, 200);
    slider->set_size(460, 40);
    slider->uiSelectSize = 20;
    slider->uiValue = 65;
    // The slider writes its value into this label, which is why the label reads "65" at the end
    // without being given a text.
    slider->uiUpdateLabel = value;

    auto* gauge = f.room().create<ui_gauge>(380, 270);
    gauge->set_size(460, 36);
    gauge->uiValue = 30;

    auto* kb = f.room().create<ui_keyboard>(0, 0);
    kb->uiFont = 10;
    f.frames(1);
    // Gives the focus directly, without a tap. The box ends at y 176, well above the board at 396,
    // so the form is not lifted and the fixed pixel positions below hold.
    name->user_event(editbox_event::take_focus, nullptr);
    f.frames(50);
    ASSERT_TRUE(kb->shown());

    f.rt.frame();
    f.rt.draw(*canvas);
    canvas->present();
    const char* path = std::getenv("ZEMBO_KEYBOARD_SHOT");
    if (path) {
        EXPECT_TRUE(canvas->save_png(path)) << SDL_GetError();
    }

    auto at = [&](int x, int y) { return canvas->read_pixel(x, y).colour(); };
    const Colour background = make_colour_rgb(40, 44, 60);
    // The board fills the bottom of the screen; a letter key's face is light grey.
    EXPECT_NE(at(640, 715), background);
    // Taken from the key's current place, since the glide may stop a little short of its target.
    const Box q = kb->buttons[0]->bbox();
    EXPECT_EQ(at(static_cast<int>(q.left + 12), static_cast<int>(q.top + 40)), Colour{12632256});
    // The focused box is grey with its cursor; the gauge shows yellow below 35 percent.
    EXPECT_EQ(at(700, 126), Colour{8421504});
    // Inside the filled part: 30 percent of 460 is 138, so the bar runs from x 380 to 518.
    EXPECT_EQ(at(400, 288), Colour{65535});
    EXPECT_EQ(value->uiTextValue, "65");
}

}  // namespace
}  // namespace zembo
