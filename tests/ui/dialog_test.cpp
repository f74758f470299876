// The dialog as a screen and a player use it: filled in, shown, laid out and centred,
// modal over every other control, and closed by one of its buttons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_canvas.h"
#include "support/room_fixture.h"
#include "ui/recording_canvas.h"
#include "ui/ui.h"

namespace zembo {
namespace {

struct t_dialog_owner : Instance {
    ZEMBO_KIND(t_dialog_owner, Instance)
public:
    std::vector<int> results;  // uiDialogResult at each report
    std::function<void(ui_dialog&)> on_report;
    void user_event(int, Instance* other) override {
        auto* d = dynamic_cast<ui_dialog*>(other);
        if (!d) return;
        results.push_back(d->uiDialogResult);
        if (on_report) on_report(*d);
    }
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.start();
        owner = f.room().create<t_dialog_owner>(0, 0);
        d = f.room().create<ui_dialog>(0, 0);
        d->uiEventObject = &t_dialog_owner::kind_info();
        d->uiTitle->uiTextValue = "Quit the game?";
        d->uiSubTitle->uiTextValue = "Your progress is saved.";
    }
    void show(int frames = 3) {
        d->uiShowDialog = 1;
        f.frames(frames);
    }
    void captions(const std::vector<std::string>& c) {
        for (int i = 1; i <= 4; ++i) d->button(i)->uiTextValue = i <= static_cast<int>(c.size()) ? c[i - 1] : "";
    }
    // Taps the middle of button i and waits for its report.
    void click(int i) {
        ui_button_ani* b = d->button(i);
        const Box bb = b->box();
        f.tap((bb.left + bb.right) / 2, (bb.top + bb.bottom) / 2);
        f.frames(1);
    }

    RoomFixture f;
    t_dialog_owner* owner = nullptr;
    ui_dialog* d = nullptr;
};

// ---- showing and the layout -----------------------------------------------------------------

TEST_F(DialogTest, StartsHiddenWithItsNineParts) {
    f.frames(1);
    EXPECT_EQ(d->uiVisible, 0);
    EXPECT_EQ(d->canfocus, 0);
    EXPECT_EQ(d->uiDialogWidth, 640);
    EXPECT_EQ(f.room().count<ui_label>(), 2);
    EXPECT_EQ(f.room().count<ui_checkbox>(), 1);
    EXPECT_EQ(f.room().count<ui_editbox>(), 2);
    EXPECT_EQ(f.room().count<ui_button_ani>(), 4);
    for (int i = 1; i <= 4; ++i) {
        ui_button_ani* b = d->button(i);
        EXPECT_EQ(b->uiControlName, "button" + std::to_string(i));
        EXPECT_TRUE(b->uiEventObject.instance.is(d));
        EXPECT_EQ(b->uiVisible, 0);
        EXPECT_EQ(b->box_height(), 50);
    }
    EXPECT_EQ(d->uiTitle->uiVisible, 0) << "through its anchor";
    EXPECT_EQ(d->uiEditBox2->uiPasswordChar, "*");
    EXPECT_EQ(d->uiEditBox1->uiTabOrder, 90001);
    EXPECT_EQ(d->uiEditBox2->uiTabOrder, 90002);
}

TEST_F(DialogTest, ShownWithoutCaptionsItHasOneOkButtonAndIsCentred) {
    show();
    EXPECT_EQ(d->uiVisible, 1);
    EXPECT_EQ(d->uiSetModal, 1);
    EXPECT_EQ(d->uiNumButtons, 1);
    ui_button_ani* ok = d->button(1);
    EXPECT_EQ(ok->uiTextValue, "OK");
    EXPECT_EQ(ok->uiVisible, 1);
    EXPECT_DOUBLE_EQ(ok->box_width(), 640 - 640 / 14);  // 595
    EXPECT_EQ(d->x, (1280 - 640) / 2);
    EXPECT_EQ(ok->x, d->x + 22);
    EXPECT_EQ(d->y, ui_div(720 - d->box_height(), 2));
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(d->button(i)->uiVisible, 0);
}

TEST_F(DialogTest, ButtonsShareTheRowByTheirCountAndCaptionsFillThemFromOneUp) {
    struct Case {
        std::vector<std::string> captions;
        int n;
        std::vector<double> left;  // of buttons 1 to 4 from the dialog's left; -1 hidden
    };
    // 640 wide: gap 45; widths 275 (two), 168 (three), 115 (four).
    const Case cases[] = {
        {{"Yes", "No"}, 2, {22, 342, -1, -1}},
        {{"A", "B", "C"}, 3, {23, 236, 449, -1}},
        {{"A", "B", "C", "D"}, 4, {22, 182, 342, 502}},
        {{"Yes", "", "Maybe"}, 2, {22, -1, -1, -1}},  // two slots; the second stays empty
    };
    for (const Case& k : cases) {
        for (int i = 1; i <= 4; ++i) d->button(i)->uiVisible = 0;
        captions(k.captions);
        show();
        EXPECT_EQ(d->uiNumButtons, k.n);
        const double bw = ui_div(640, k.n) - 45;
        for (int i = 1; i <= 4; ++i) {
            ui_button_ani* b = d->button(i);
            const double want = k.left[static_cast<std::size_t>(i - 1)];
            if (want < 0) {
                EXPECT_EQ(b->uiVisible, 0) << k.n << " buttons, button " << i;
                continue;
            }
            EXPECT_EQ(b->uiVisible, 1) << k.n << " buttons, button " << i;
            EXPECT_EQ(b->x - d->x, want) << k.n << " buttons, button " << i;
            EXPECT_DOUBLE_EQ(b->box_width(), bw);
        }
    }
}

TEST_F(DialogTest, PartsStackFromTheTopAndTheDialogFitsAndCentresOnThem) {
    captions({"Yes", "No"});
    d->uiSubTitle->uiTextValue = "A subtitle long enough to be broken into lines in a dialog of this width, "
                                 "so that the stack is taller than one line each.";
    show(4);
    d->layout(nullptr);  // the heights the layout used, read straight after it
    ui_label* t = d->uiTitle.get();
    ui_label* s = d->uiSubTitle.get();
    EXPECT_EQ(t->x, d->x + 10) << "10 in, the dialog's full width: centred 10 right of the middle";
    EXPECT_EQ(t->y, d->y + 10);
    EXPECT_DOUBLE_EQ(t->box_width(), 640);
    EXPECT_EQ(s->x, d->x + 10);
    EXPECT_DOUBLE_EQ(s->box_width(), 620);
    EXPECT_DOUBLE_EQ(s->y, t->y + t->uiCurHeight);
    EXPECT_GT(s->numitems, 1);
    const double row = s->y + s->uiCurHeight + 8 + 20;
    EXPECT_DOUBLE_EQ(d->button(1)->y, row);
    EXPECT_DOUBLE_EQ(d->button(2)->y, row);
    EXPECT_DOUBLE_EQ(d->box_height(), row + 50 + 10 - d->y);
    EXPECT_EQ(d->y, ui_div(720 - d->box_height(), 2));
    EXPECT_EQ(d->x, 320);
}

TEST_F(DialogTest, CheckBoxAndEditBoxesAppearOnlyWithACaptionOrLabel) {
    show();
    EXPECT_EQ(d->uiCheckBox->uiVisible, 0);
    EXPECT_EQ(d->uiEditBox1->uiVisible, 0);
    EXPECT_EQ(d->uiEditBox2->uiVisible, 0);
    const double plain_height = d->box_height();

    d->uiCheckBox->uiTextValue = "Remember me";
    d->uiEditBox1->uiTextLabel = "Name";
    f.frames(3);
    d->layout(nullptr);
    ui_checkbox* k = d->uiCheckBox.get();
    ui_editbox* e = d->uiEditBox1.get();
    EXPECT_EQ(k->uiVisible, 1);
    EXPECT_EQ(e->uiVisible, 1);
    EXPECT_EQ(d->uiEditBox2->uiVisible, 0);
    ui_label* s = d->uiSubTitle.get();
    EXPECT_EQ(e->x, d->x + 320);
    EXPECT_DOUBLE_EQ(e->y, s->y + s->uiCurHeight + 8);
    EXPECT_DOUBLE_EQ(e->box_width(), 270);
    const double cw = ui_measure(k->uiFont, k->uiTextValue).w;
    EXPECT_EQ(k->x, d->x + ui_div(640 - (cw + 150), 2));
    EXPECT_DOUBLE_EQ(k->y, e->y + e->uiCurHeight + 5);
    EXPECT_DOUBLE_EQ(k->box_width(), cw + 100);
    EXPECT_DOUBLE_EQ(d->button(1)->y, k->y + k->uiCurHeight + 5 + 20);
    EXPECT_DOUBLE_EQ(d->box_height(), plain_height + e->uiCurHeight + 5 + k->uiCurHeight + 5);
}

TEST_F(DialogTest, FixedTopMakesItGrowDownwardAndFixedLeftKeepsItsEdge) {
    d->uiDialogPosY = 40;
    show();
    EXPECT_EQ(d->y, 40);
    EXPECT_EQ(d->x, 320);
    const double before = d->box_height();
    d->uiSubTitle->uiTextValue = "Line one#Line two#Line three#Line four";
    f.frames(3);
    EXPECT_EQ(d->y, 40);
    EXPECT_GT(d->box_height(), before);

    d->uiDialogPosX = 15;
    d->uiDialogPosY = -1;
    f.frames(3);
    EXPECT_EQ(d->x, 15);
    EXPECT_EQ(d->y, ui_div(720 - d->box_height(), 2));
    EXPECT_EQ(d->uiTitle->x, 25);
}

TEST_F(DialogTest, FadesInOverTwelveFrames) {
    d->uiShowDialog = 1;
    f.frames(11);
    EXPECT_LT(d->uiAlpha, 1);
    f.frames(1);
    EXPECT_EQ(d->uiAlpha, 1);
    EXPECT_EQ(d->uiSubTitle->uiAlpha, 1) << "the parts take the dialog's opacity";
}

// ---- clicks and the owner ---------------------------------------------------------------------

TEST_F(DialogTest, ClickRecordsTheButtonTellsTheOwnerAndClosesTheDialog) {
    for (int pick = 1; pick <= 3; ++pick) {
        owner->results.clear();
        captions({"One", "Two", "Three"});
        show(14);
        click(pick);
        EXPECT_EQ(d->uiDialogResult, pick);
        EXPECT_EQ(owner->results, std::vector<int>{pick});
        EXPECT_EQ(d->uiFadeOut, 1);
        EXPECT_EQ(d->uiSetModal, 0);
        f.frames(14);
        EXPECT_EQ(d->uiVisible, 0);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(d->button(i)->uiVisible, 0);
        EXPECT_EQ(d->uiSubTitle->uiVisible, 0);
        EXPECT_EQ(d->uiTitle->uiVisible, 0);
        EXPECT_EQ(d->uiDialogResult, pick) << "kept until the next click";
    }
}

TEST_F(DialogTest, OwnerMayBeOneInstance) {
    auto* other = f.room().create<t_dialog_owner>(0, 0);
    d->uiEventObject = UiOwner(static_cast<Instance*>(other));
    captions({"Yes", "No"});
    show(14);
    click(2);
    EXPECT_EQ(other->results, std::vector<int>{2});
    EXPECT_TRUE(owner->results.empty());
}

TEST_F(DialogTest, WhileFadingOutItsButtonsAreDisabledSoASecondClickCannotReport) {
    captions({"Yes", "No"});
    show(14);
    click(1);
    EXPECT_EQ(d->button(2)->uiEnabled, 0);
    click(2);
    EXPECT_EQ(owner->results, std::vector<int>{1});
    EXPECT_EQ(d->uiDialogResult, 1);
}

TEST_F(DialogTest, ShownAgainFromTheOwnersHandlerItStaysAndStaysModal) {
    auto* outside = f.room().create<ui_button>(40, 600);
    captions({"Next"});
    owner->on_report = [](ui_dialog& dlg) {
        if (dlg.uiTitle->uiTextValue == "Step 2") return;
        dlg.uiTitle->uiTextValue = "Step 2";
        dlg.uiShowDialog = 1;
    };
    show(14);
    click(1);
    f.frames(30);
    EXPECT_EQ(d->uiVisible, 1);
    EXPECT_EQ(d->uiAlpha, 1);
    EXPECT_EQ(d->uiSetModal, 1);
    EXPECT_EQ(outside->uiMouseHandle, 0);
    EXPECT_EQ(d->button(1)->uiEnabled, 1);
    EXPECT_EQ(d->button(1)->uiVisible, 1);
    click(1);
    EXPECT_EQ(owner->results.size(), 2u);
    f.frames(15);
    EXPECT_EQ(d->uiVisible, 0);
    EXPECT_EQ(outside->uiMouseHandle, 1);
}

// ---- the modal block ----------------------------------------------------------------------------

TEST_F(DialogTest, WhileShownEveryOtherControlIsDimmedAndIgnoresInputUntilItCloses) {
    auto* outside = f.room().create<ui_button>(40, 600);
    outside->uiControlName = "outside";
    outside->uiTextValue = "OUTSIDE";
    auto* front = f.room().create<ui_button>(1000, 600);
    front->depth = -50;
    auto* blocked_before = f.room().create<ui_button>(400, 640);
    blocked_before->uiMouseHandle = 0;
    captions({"Yes"});
    show(14);

    EXPECT_EQ(outside->uiMouseHandle, 0);
    EXPECT_EQ(front->uiMouseHandle, 0);
    EXPECT_EQ(d->uiMouseHandle, 1);
    EXPECT_EQ(d->panelfocused, 1);
    EXPECT_EQ(d->depth, -51) << "in front of the frontmost control";
    for (int i = 1; i <= 4; ++i) EXPECT_LT(d->button(i)->depth, d->depth);
    EXPECT_LT(d->uiTitle->depth, d->depth);
    EXPECT_EQ(d->button(1)->uiMouseHandle, 1);

    RecordingCanvas rc;
    f.rt.draw(rc);
    bool seen = false;
    for (const auto& t : rc.texts)
        if (t.s == "OUTSIDE") {
            EXPECT_EQ(t.alpha, 0.5);
            seen = true;
        }
    EXPECT_TRUE(seen);

    f.tap(100, 620);
    f.frames(1);
    EXPECT_EQ(outside->drawpress, 0);
    EXPECT_EQ(outside->get_alarm(0), -1) << "no click under the dialog";

    click(1);
    EXPECT_EQ(d->panelfocused, 0) << "the block ends in the step after the click";
    EXPECT_EQ(outside->uiMouseHandle, 1);
    EXPECT_EQ(front->uiMouseHandle, 1);
    EXPECT_EQ(blocked_before->uiMouseHandle, 1) << "also one a screen had blocked";
}

// ---- destruction ----------------------------------------------------------------------------------

TEST_F(DialogTest, DestroyingTheDialogDestroysEveryPartEvenADeactivatedOne) {
    f.frames(1);
    ui_label* title = d->uiTitle.get();
    f.room().deactivate(*title);
    d->destroy();
    EXPECT_FALSE(title->alive());
    f.frames(1);
    EXPECT_EQ(f.room().count<ui_defaults>(), 0);
}

TEST_F(DialogTest, CustomBackgroundIsDrawnInPlaceOfTheStandardOne) {
    std::vector<double> got;
    d->uiBackColor2 = 77;
    d->uiCustomDrawBack = [&](Canvas&, double l, double t, double r, double b, Colour c1, Colour c2) {
        got = {l, t, r, b, double(c1), double(c2)};
    };
    show();
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0], d->x);
    EXPECT_EQ(got[1], d->y);
    EXPECT_DOUBLE_EQ(got[2], d->x + d->box_width());
    EXPECT_DOUBLE_EQ(got[3], d->y + d->box_height());
    EXPECT_EQ(got[4], 16776960);
    EXPECT_EQ(got[5], 77);
}

// ---- a look at the lists, the combo box and the dialog together -------------------------------------

// Set ZEMBO_LISTS_SHOT=/path/to/file.png to keep the picture.
// A dialog asking for a name: its edit box takes the focus, the keyboard comes up over
// the blocked screen, and every one of the keyboard's keys types into the box.
TEST(DialogWithKeyboard, EveryKeyOfTheKeyboardWorksInAModalDialog) {
    RoomFixture f;
    f.start();
    auto* behind = f.room().create<ui_button>(40, 40);
    auto* d = f.room().create<ui_dialog>(0, 0);
    d->uiTitle->uiTextValue = "Your name?";
    d->uiEditBox1->uiTextLabel = "Name";
    d->button(1)->uiTextValue = "OK";
    auto* kb = f.room().create<ui_keyboard>(0, 0);
    f.frames(1);
    d->uiShowDialog = 1;
    f.frames(3);
    ASSERT_EQ(behind->uiMouseHandle, 0);

    ui_editbox* box = d->uiEditBox1.get();
    const Box eb = box->box();
    f.tap((eb.left + eb.right) / 2, (eb.top + eb.bottom) / 2);
    f.frames(45);
    ASSERT_TRUE(kb->shown());
    ASSERT_TRUE(box->focused());

    auto tap_key = [&](ui_button_ani* k) {
        ASSERT_NE(k, nullptr);
        const Box b = k->bbox();
        f.tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        f.frames(1);
    };
    auto letter = [&](const std::string& caption) -> ui_button_ani* {
        for (auto& r : kb->buttons)
            if (ui_button_ani* k = r.get(); k && k->uiTextValue == caption) return k;
        return nullptr;
    };
    tap_key(kb->shift_key.get());
    tap_key(letter("J"));
    tap_key(letter("o"));
    tap_key(kb->space_key.get());
    tap_key(kb->state_key.get());
    tap_key(letter("7"));
    tap_key(kb->back_key.get());
    tap_key(letter("2"));
    EXPECT_EQ(box->uiTextValue, "Jo 2");
    tap_key(kb->hide_key.get());
    f.frames(30);
    EXPECT_FALSE(kb->shown());
    EXPECT_TRUE(box->focused());
    EXPECT_EQ(behind->uiMouseHandle, 0) << "the dialog still holds the screen";
}

TEST(ListsAndDialogShot, ListsAnOpenComboBoxAndADialogDrawTheirParts) {
    RoomFixture f;
    f.start();
    f.room().background_colour = make_colour_rgb(40, 44, 60);
    auto canvas = SdlCanvas::software();
    ASSERT_NE(canvas, nullptr) << SDL_GetError();

    auto* plain = f.room().create<ui_listbox>(40, 60);
    plain->set_size(300, 330);
    plain->uiFont = 10;
    plain->uiTextLabel = "HEROES";
    plain->uiBorderBackColor = make_colour_rgb(70, 90, 130);
    plain->uiShowArrows = 1;
    plain->items = {"Stickman", "Ninja", "Archer", "Wizard", "Knight", "Monk", "Pirate",
                    "Robot", "Viking", "Samurai", "Cowboy", "Alien", "Zombie", "Clown"};
    plain->itemindex = 2;

    auto* shop = f.room().create<ui_listbox_ext>(380, 100);
    shop->set_size(360, 330);
    shop->uiFont = 10;
    shop->uiTextLabel = "SHOP";
    shop->uiCustomDrawScript = scr_listbox_drawline;
    shop->items = {"Potion", "Elixir", "Treasure chest", "Scroll", "Bomb", "Arrow", "Shield",
                   "Helmet", "Boots", "Golden chest", "Ring", "Amulet"};
    shop->itemindex = 1;

    auto* combo = f.room().create<ui_combobox>(40, 450);
    combo->set_size(300, 44);
    combo->uiFont = 10;
    combo->uiBackColor = make_colour_rgb(236, 240, 246);
    combo->uiHiliteColor = colour::white;
    combo->items = {"Easy", "Normal", "Hard", "Nightmare"};
    combo->uiTextValue = "Normal";

    auto* dlg = f.room().create<ui_dialog>(0, 0);
    dlg->set_size(440, 200);
    dlg->uiDialogWidth = 440;
    dlg->uiDialogPosX = 800;
    dlg->uiTitle->uiFont = 11;
    dlg->uiTitle->uiTextValue = "Leave the stage?";
    dlg->uiSubTitle->uiFont = 10;
    dlg->uiSubTitle->uiTextValue = "The gold of this run is kept.#Your hero rests in the lobby.";
    dlg->uiCheckBox->uiFont = 10;
    dlg->uiCheckBox->uiTextValue = "Do not ask again";
    for (int i = 1; i <= 2; ++i) dlg->button(i)->uiFont = 10;
    dlg->button(1)->uiTextValue = "Leave";
    dlg->button(2)->uiTextValue = "Stay";
    f.frames(2);

    f.tap(150, 470);  // opens the drop-down
    ASSERT_TRUE(combo->is_open());
    dlg->uiShowDialog = 1;
    f.frames(14);
    f.rt.frame();
    f.rt.draw(*canvas);
    canvas->present();
    if (const char* path = std::getenv("ZEMBO_LISTS_SHOT")) {
        EXPECT_TRUE(canvas->save_png(path)) << SDL_GetError();
    }

    const Colour background = make_colour_rgb(40, 44, 60);
    auto colour_at = [&](double x, double y) {
        return canvas->read_pixel(static_cast<int>(x), static_cast<int>(y)).colour();
    };
    // The dialog's face, centred on its box, is cyan shading toward navy.
    const Box db = dlg->box();
    const auto face = canvas->read_pixel(static_cast<int>((db.left + db.right) / 2), static_cast<int>(db.top + 6));
    EXPECT_GT(face.b, 100);
    EXPECT_NE(colour_at(db.right + 2, (db.top + db.bottom) / 2), background) << "drop shadow";
    // The drop-down covers the room below the combo box.
    const Box lb = combo->dropdown_box();
    EXPECT_NE(colour_at(lb.left + 5, (lb.top + lb.bottom) / 2), background);
    // The clipped list shows nothing outside its box but its header band.
    EXPECT_EQ(colour_at(400, 100 + 330 + 6), background);
    EXPECT_NE(colour_at(400, 100 - 5), background);
}


// One screen of the kit: a catalogue strip and its detail panel, a dialog asking for a
// name, and the keyboard that came up for the dialog's edit box. Set ZEMBO_KIT_SHOT to
// a .png path to keep the picture.
TEST(KitShot, StripPanelDialogAndKeyboardShareTheScreen) {
    RoomFixture f;
    f.start();
    const Colour background = make_colour_rgb(40, 44, 60);
    f.room().background_colour = background;
    auto canvas = SdlCanvas::software();
    ASSERT_NE(canvas, nullptr) << SDL_GetError();

    const Colour cell = make_colour_rgb(230, 120, 40), chosen = make_colour_rgb(60, 170, 90);
    auto* strip = f.room().create<ui_listbox_horz>(20, 40);
    strip->set_size(600, 170);
    strip->uiItemWidth = 180;
    strip->uiDrawLines = 0;
    strip->uiDrawBackColor = 0;
    strip->uiScrollColor = colour::white;
    strip->uiFont = 10;
    strip->uiBorderColor = colour::white;
    strip->uiTextLabel = "ARTIFACTS";
    strip->items = {"Sword", "Shield", "Ring", "Boots", "Amulet", "Cloak"};
    strip->sprites = {std::string(kUiControlSprite)};
    strip->itemindex = 1;
    strip->uiCustomDrawScript = [&](Canvas& c, ui_listbox_horz&, int, double left, double top, double h, double w,
                                    const std::string& caption, int selected, std::string_view picture) {
        c.set_colour(selected ? chosen : cell);
        c.round_rect(left + 6, top + 6, left + w - 6, top + h - 6, 16, false);
        c.set_colour(colour::white);
        c.round_rect(left + 6, top + 6, left + w - 6, top + h - 6, 16, true);
        c.sprite(picture, 2, left + w / 2 - 24, top + 30, 2, 2);
        c.set_halign(HAlign::center);
        c.text(left + w / 2, top + h - 50, caption);
        return w;
    };

    auto* panel = f.room().create<ui_panel>(20, 230);
    panel->set_size(600, 150);
    panel->uiBackColor = make_colour_rgb(30, 60, 150);
    auto* info = f.room().create<ui_label>(40, 250);
    info->set_size(380, 40);
    info->uiFont = 10;
    info->uiTextColor = colour::white;
    info->uiAlign = 0;
    info->uiTextValue = "Shield: blocks one hit";
    info->uiAnchor = panel;
    auto* buy = f.room().create<ui_button>(440, 300);
    buy->set_size(160, 60);
    buy->uiFont = 2;
    buy->uiTextValue = "BUY";
    buy->uiAnchor = panel;

    auto* dlg = f.room().create<ui_dialog>(0, 0);
    dlg->set_size(600, 200);
    dlg->uiDialogWidth = 600;
    dlg->uiDialogPosX = 660;
    dlg->uiDialogPosY = 20;
    dlg->uiTitle->uiFont = 11;
    dlg->uiTitle->uiTextValue = "Name your hero";
    dlg->uiSubTitle->uiFont = 10;
    dlg->uiSubTitle->uiTextValue = "It shows on the leaderboard.";
    dlg->uiEditBox1->uiFont = 10;
    dlg->uiEditBox1->uiTextLabel = "Name";
    for (int i = 1; i <= 2; ++i) dlg->button(i)->uiFont = 10;
    dlg->button(1)->uiTextValue = "OK";
    dlg->button(2)->uiTextValue = "Cancel";

    auto* kb = f.room().create<ui_keyboard>(0, 0);
    kb->uiFont = 10;
    f.frames(1);
    strip->drawy = -90;  // half a cell scrolled: cells cut at both edges
    dlg->uiShowDialog = 1;
    f.frames(3);
    ui_editbox* name = dlg->uiEditBox1.get();
    const Box eb = name->box();
    f.tap((eb.left + eb.right) / 2, (eb.top + eb.bottom) / 2);
    f.type("Zed");
    f.frames(45);
    ASSERT_TRUE(kb->shown());
    ASSERT_EQ(name->uiTextValue, "Zed");

    f.rt.frame();
    f.rt.draw(*canvas);
    canvas->present();
    if (const char* path = std::getenv("ZEMBO_KIT_SHOT")) {
        EXPECT_TRUE(canvas->save_png(path)) << SDL_GetError();
    }
    auto at = [&](double x, double y) {
        return canvas->read_pixel(static_cast<int>(x), static_cast<int>(y)).colour();
    };
    // The strip's cells are cut at its box; outside it, the room. The strip and the
    // panel are blocked by the modal dialog, so drawn dimmed: neither their own colours
    // nor the room's.
    const Colour cut = at(strip->x + 2, strip->y + 80);
    EXPECT_NE(cut, cell);
    EXPECT_NE(cut, background);
    EXPECT_EQ(at(strip->x - 3, strip->y + 80), background);
    const Colour face = at(panel->x + 300, panel->y + 140);
    EXPECT_NE(face, background);
    EXPECT_NE(face, panel->uiBackColor);
    EXPECT_EQ(buy->uiMouseHandle, 0);
    EXPECT_EQ(strip->uiMouseHandle, 0);
    // Every key of the keyboard takes presses, the dialog's block notwithstanding.
    EXPECT_EQ(kb->space_key->uiMouseHandle, 1);
    EXPECT_EQ(kb->shift_key->uiMouseHandle, 1);
    // The dialog, not blocked, and its focused edit box (grey).
    EXPECT_EQ(at(eb.right - 8, (eb.top + eb.bottom) / 2), Colour{8421504});
    // The board fills the bottom of the screen; a letter key's face is light grey.
    EXPECT_NE(at(640, 715), background);
    const Box q = kb->buttons[0]->bbox();
    EXPECT_EQ(at(q.left + 12, q.top + 40), Colour{12632256});
}

}  // namespace
}  // namespace zembo
