// The combo box as a player uses it: open, choose, close, and what happens to the
// controls under its drop-down meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/room_fixture.h"
#include "ui/recording_canvas.h"
#include "ui/ui.h"

namespace zembo {
namespace {

struct t_combo_owner : Instance {
    ZEMBO_KIND(t_combo_owner, Instance)
public:
    std::vector<std::string> reports;  // name:text of each report
    void user_event(int, Instance* other) override {
        if (auto* c = dynamic_cast<ui_defaults*>(other)) reports.push_back(c->uiControlName + ":" + c->uiTextValue);
    }
};

class ComboTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.start();
        owner = f.room().create<t_combo_owner>(0, 0);
        cb = f.room().create<ui_combobox>(100, 100);
        cb->uiControlName = "level";
        cb->items = {"Easy", "Normal", "Hard"};
        cb->uiEventObject = &t_combo_owner::kind_info();
        under = button(150, 180, "under");  // inside where the drop-down opens
        aside = button(800, 100, "aside");
        f.frames(1);
    }
    ui_button* button(double x, double y, const std::string& name) {
        auto* b = f.room().create<ui_button>(x, y);
        b->set_size(120, 40);
        b->uiControlName = name;
        b->uiEventObject = &t_combo_owner::kind_info();
        return b;
    }
    void open() {
        f.tap(200, 120);
        ASSERT_TRUE(cb->is_open());
    }
    ui_listbox* list() { return cb->lookupid.get(); }
    // Taps line `i` of the open drop-down.
    void choose(int i) {
        ui_listbox* l = list();
        ASSERT_NE(l, nullptr);
        const double py = l->y + (i + 0.5) * l->lineheight;
        f.press(l->x + 20, py);
        f.release(l->x + 20, py);
    }

    RoomFixture f;
    t_combo_owner* owner = nullptr;
    ui_combobox* cb = nullptr;
    ui_button* under = nullptr;
    ui_button* aside = nullptr;
};

TEST_F(ComboTest, PressOpensAListOfTheChoicesDirectlyBelowTheBox) {
    f.press(200, 120);
    ui_listbox* l = list();
    ASSERT_NE(l, nullptr) << "open in the press itself";
    const double lh = ui_measure(cb->uiFont, "XgpT").h + 5;
    EXPECT_EQ(cb->lineheight, lh);
    EXPECT_EQ(l->x, 110);
    EXPECT_EQ(l->y, 100 + 40 + 1);
    EXPECT_DOUBLE_EQ(l->box_width(), 250);
    EXPECT_DOUBLE_EQ(l->box_height(), 3 * lh);
    EXPECT_DOUBLE_EQ(cb->cy2, cb->cy1 + 3 * lh);
    EXPECT_EQ(l->items, cb->items);
    EXPECT_EQ(l->uiDrawHeader, 0);
    EXPECT_EQ(l->noscroll, 1);
    EXPECT_EQ(l->depth, -10000);
    EXPECT_TRUE(l->uiComboID.is(cb));
    EXPECT_LT(l->uiAlpha, 0.2) << "it fades in";
    f.frames(12);
    EXPECT_EQ(l->uiAlpha, 1);
    EXPECT_EQ(cb->uiDrawArrowUp, 0);
}

TEST_F(ComboTest, ControlsUnderTheOpenListAreBlockedDimmedAndWorkAgainAfterTheClose) {
    open();
    EXPECT_EQ(under->uiMouseHandle, 0);
    EXPECT_EQ(aside->uiMouseHandle, 1);
    EXPECT_EQ(cb->uiMouseHandle, 1);
    under->uiTextValue = "UNDER";
    RecordingCanvas rc;
    f.rt.draw(rc);
    bool seen = false;
    for (const auto& t : rc.texts)
        if (t.s == "UNDER") {
            EXPECT_EQ(t.alpha, 0.5);
            seen = true;
        }
    EXPECT_TRUE(seen);

    // A tap on the blocked button lands on the list only.
    const double py = under->y + 10;
    f.press(under->x + 20, py);
    f.release(under->x + 20, py);
    f.frames(2);
    EXPECT_EQ(under->drawpress, 0);
    ASSERT_EQ(owner->reports.size(), 1u);
    EXPECT_EQ(owner->reports[0].rfind("level:", 0), 0u) << "the combo box reported, not the button";

    f.frames(cb->close_delay());
    EXPECT_FALSE(cb->is_open());
    EXPECT_EQ(under->uiMouseHandle, 1);
    owner->reports.clear();
    f.tap(under->x + 20, py);
    f.frames(1);
    EXPECT_EQ(owner->reports, std::vector<std::string>{"under:UNDER"});
}

TEST_F(ComboTest, ChoiceSetsTheTextAndTellsTheOwnerAtOnceThenClosesAFifthOfASecondLater) {
    for (int speed : {30, 60}) {
        f.room().speed = speed;
        owner->reports.clear();
        cb->modified = 0;
        open();
        choose(2);
        EXPECT_EQ(cb->uiTextValue, "Hard");
        EXPECT_EQ(cb->itemindex, 2);
        EXPECT_EQ(cb->modified, 1);
        EXPECT_EQ(owner->reports, std::vector<std::string>{"level:Hard"}) << "in the release itself";
        ASSERT_EQ(cb->close_delay(), speed / 5);
        f.frames(speed / 5 - 1);
        EXPECT_TRUE(cb->is_open()) << speed << " fps";
        EXPECT_NE(list(), nullptr);
        f.frames(1);
        EXPECT_FALSE(cb->is_open()) << speed << " fps";
        EXPECT_EQ(f.room().count<ui_listbox>(), 0);
        EXPECT_EQ(owner->reports.size(), 1u);
    }
}

TEST_F(ComboTest, PressOnTheOpenBoxClosesItInTheNextFrame) {
    open();
    f.press(200, 120);
    EXPECT_TRUE(cb->is_open());
    f.frames(1);
    EXPECT_FALSE(cb->is_open());
    EXPECT_TRUE(owner->reports.empty());
    f.release(200, 120);
    f.tap(200, 120);
    EXPECT_TRUE(cb->is_open()) << "and opens again";
}

TEST_F(ComboTest, PressingAnotherControlMovesTheFocusClosesTheListAndStillCounts) {
    open();
    f.press(820, 110);
    EXPECT_TRUE(aside->focused());
    EXPECT_TRUE(cb->is_open());
    f.release(820, 110);
    EXPECT_FALSE(cb->is_open()) << "closed in the frame after the press";
    f.frames(1);
    EXPECT_EQ(owner->reports, std::vector<std::string>{"aside:"});
}

TEST_F(ComboTest, PressOnTheEmptyScreenClosesTheList) {
    open();
    f.tap(600, 600);
    EXPECT_FALSE(cb->is_open());
    EXPECT_EQ(cb->uiFocusID.get(), nullptr);
}

TEST_F(ComboTest, FirstOpeningBringsEveryControlIntoFocusHandling) {
    auto* label = f.room().create<ui_label>(500, 500);
    auto* tick = f.room().create<ui_checkbox>(500, 400);
    f.tap(520, 410);
    EXPECT_EQ(tick->isFocused, 0) << "a check box takes no part in focus by itself";
    open();
    f.room().each<ui_defaults>([](ui_defaults& c) { EXPECT_EQ(c.inForm, 1) << c.kind_name(); });
    EXPECT_EQ(label->inForm, 1);
    f.tap(200, 120);  // closed again
    f.frames(1);
    f.tap(520, 410);
    EXPECT_EQ(tick->isFocused, 1);
    EXPECT_TRUE(cb->uiFocusID.is(tick));
    // A press on the empty screen now clears the focus.
    f.tap(600, 650);
    EXPECT_EQ(tick->isFocused, 0);
    EXPECT_EQ(tick->uiFocusID.get(), nullptr);
}

TEST_F(ComboTest, NearTheRoomBottomItOpensUpwardAndAlwaysDoesFromThenOn) {
    cb->y = 660;
    f.frames(1);
    f.tap(200, 680);
    ASSERT_TRUE(cb->is_open());
    EXPECT_EQ(cb->uiDrawArrowUp, 1);
    EXPECT_EQ(cb->cy2, 660 - 2);
    EXPECT_DOUBLE_EQ(cb->cy1, 660 - 3 * cb->lineheight - 2);
    EXPECT_DOUBLE_EQ(list()->y, cb->cy1);
    f.tap(200, 680);  // closes
    f.frames(1);
    ASSERT_FALSE(cb->is_open());

    cb->y = 300;
    f.frames(1);
    f.tap(200, 320);
    ASSERT_TRUE(cb->is_open());
    EXPECT_EQ(cb->cy2, 300 - 2) << "upward, though there is room below now";
}

TEST_F(ComboTest, DestroyingTheOpenComboBoxClosesItsList) {
    open();
    cb->destroy();
    f.frames(1);
    EXPECT_EQ(f.room().count<ui_listbox>(), 0);
    EXPECT_EQ(under->uiMouseHandle, 1);
}

TEST_F(ComboTest, DisabledOrBlockedComboBoxDoesNotOpen) {
    for (int ui_defaults::*field : {&ui_defaults::uiEnabled, &ui_defaults::uiMouseHandle, &ui_defaults::uiVisible}) {
        cb->*field = 0;
        f.tap(200, 120);
        EXPECT_FALSE(cb->is_open());
        cb->*field = 1;
    }
}

TEST_F(ComboTest, LongChoiceIsCutFromItsEndButNeverBelowThreeCharacters) {
    RecordingCanvas rc;
    auto drawn = [&] {
        rc.texts.clear();
        f.rt.draw(rc);
        for (const auto& t : rc.texts)
            if (t.colour == cb->uiTextColor && t.x < 400 && t.y < 150) return t.s;
        return std::string("(none)");
    };
    cb->uiTextColor = 1234;
    cb->uiTextValue = "A choice much longer than the box can show";
    const std::string cut = drawn();
    EXPECT_LT(cut.size(), cb->uiTextValue.size());
    EXPECT_EQ(cb->uiTextValue.rfind(cut, 0), 0u);
    EXPECT_LE(rc.string_width(cut + "X"), 250);
    EXPECT_GT(rc.string_width(cb->uiTextValue.substr(0, cut.size() + 1) + "X"), 250) << "cut no further than needed";

    cb->set_size(30, 40);
    cb->uiTextValue = "Wide";
    EXPECT_EQ(drawn(), "Wid");
    cb->uiTextValue = "한국어로";
    EXPECT_EQ(drawn(), "한국어") << "characters, not bytes";
}

}  // namespace
}  // namespace zembo
