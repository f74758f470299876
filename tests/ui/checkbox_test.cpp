// Check box, check group and image, tapped in a room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/room_fixture.h"
#include "ui/recording_canvas.h"
#include "ui/ui.h"

namespace zembo {
namespace {

// Also stores the sender's checked value as it was during the event, which tells whether the
// control changed before or after it reported. -1 stands for a sender that is not a control.
struct t_check_owner : Instance {
    ZEMBO_KIND(t_check_owner, Instance)
public:
    std::vector<std::string> reports;
    std::vector<int> seen_checked;
    void user_event(int n, Instance* other) override {
        auto* c = dynamic_cast<ui_defaults*>(other);
        reports.push_back(std::to_string(n) + ":" + (c ? c->uiControlName : "?"));
        seen_checked.push_back(c ? c->checked : -1);
    }
};

class CheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.start();
        owner = f.room().create<t_check_owner>(0, 0);
    }
    RoomFixture f;
    t_check_owner* owner = nullptr;
};

TEST_F(CheckTest, CheckBoxFlipsAndReportsInThePress) {
    auto* c = f.room().create<ui_checkbox>(100, 100);
    c->uiControlName = "sound";
    c->uiEventObject = &t_check_owner::kind_info();
    c->uiEventNum = 3;  // a check box always sends user event 0
    // The box acts on the press, so the flip and the report are both checked before the release.
    // That differs from buttons, which wait for the release.
    f.press(150, 120);
    EXPECT_EQ(c->checked, 1);
    EXPECT_EQ(owner->reports, (std::vector<std::string>{"0:sound"}));
    EXPECT_EQ(owner->seen_checked, (std::vector<int>{1})) << "the owner sees the new state";
    f.release(150, 120);
    f.tap(150, 120);
    EXPECT_EQ(c->checked, 0);
    EXPECT_EQ(owner->reports.size(), 2u);
}

// Here the event object is one instance, not a kind. The box still changes its state but sends no
// event.
TEST_F(CheckTest, CheckBoxOwnedByOneInstanceFlipsSilently) {
    auto* c = f.room().create<ui_checkbox>(100, 100);
    c->uiEventObject = owner;
    f.tap(150, 120);
    EXPECT_EQ(c->checked, 1);
    EXPECT_TRUE(owner->reports.empty());
}

TEST_F(CheckTest, CheckBoxIgnoresPressesWhileBlocked) {
    auto* c = f.room().create<ui_checkbox>(100, 100);
    c->uiMouseHandle = 0;
    f.tap(150, 120);
    EXPECT_EQ(c->checked, 0);
}

TEST_F(CheckTest, CheckBoxDrawsItsCaptionAndATickOnlyWhenChecked) {
    auto* c = f.room().create<ui_checkbox>(100, 100);
    c->uiTextValue = "EFFECT";
    RecordingCanvas off;
    f.rt.frame();
    f.rt.draw(off);
    c->checked = 1;
    RecordingCanvas on;
    f.rt.frame();
    f.rt.draw(on);
    ASSERT_EQ(on.texts.size(), 1u);
    EXPECT_EQ(on.texts[0].s, "EFFECT");
    EXPECT_DOUBLE_EQ(on.texts[0].x, 110);  // left-aligned: 5 in, and 5 more
    // The unchecked drawing is the control sample: with no lines there, the two in the checked one
    // can only be the tick.
    EXPECT_EQ(off.lines, 0);
    EXPECT_EQ(on.lines, 2) << "the two strokes of the tick";
}

struct GroupRow {
    int lines;
    double box_h;
    double press_y;  // from the box top
    int lineheight;
    int index;
};

TEST_F(CheckTest, CheckGroupPicksTheLineUnderThePress) {
    const GroupRow rows[] = {
        {4, 100, 10, 25, 0},
        {4, 100, 60, 25, 2},
        {3, 100, 99, 33, 2},  // below the last line: the last line
        {3, 100, 40, 33, 1},
    };
    for (const GroupRow& r : rows) {
        auto* g = f.room().create<ui_checkgroup>(100, 100);
        g->items.assign(static_cast<std::size_t>(r.lines), "line");
        g->set_size(240, r.box_h);
        // The line height is read only after a frame has run with the new size and items.
        f.frames(1);
        EXPECT_EQ(g->lineheight, r.lineheight);
        f.tap(150, 100 + r.press_y);
        EXPECT_EQ(g->itemindex, r.index) << r.lines << " lines, pressed at " << r.press_y;
        // The group is removed, and a frame run, before the next row puts another one in the same
        // place, where the old one could take the tap.
        g->destroy();
        f.frames(1);
    }
}

TEST_F(CheckTest, SingleChoiceKeepsTheTickedLineAndMultipleChoiceFlips) {
    auto* g = f.room().create<ui_checkgroup>(100, 100);
    g->items = {"one", "two", "three"};
    g->set_size(240, 90);
    g->uiControlName = "pick";
    g->uiEventObject = &t_check_owner::kind_info();
    f.frames(1);
    f.tap(150, 140);
    f.tap(150, 140);
    EXPECT_EQ(g->itemindex, 1);
    EXPECT_TRUE(g->line_ticked(1));
    EXPECT_EQ(owner->reports, (std::vector<std::string>{"0:pick", "0:pick"}));

    g->uiMultiSelect = 1;
    g->itemschecked = {0};
    f.tap(150, 170);
    f.tap(150, 110);
    f.tap(150, 170);
    EXPECT_EQ(g->itemschecked, (std::vector<int>{1, 0, 0}));
    EXPECT_FALSE(g->line_ticked(1)) << "a line without a flag is not ticked";
}

TEST_F(CheckTest, CheckGroupTooLowForItsLinesStillPicksALine) {
    auto* g = f.room().create<ui_checkgroup>(100, 100);
    g->items = {"a", "b", "c", "d"};
    // Four lines in 3 pixels give a whole-pixel line height of 0. The pick must still end on an
    // existing line, 0 to 3.
    g->set_size(240, 3);
    f.frames(1);
    f.tap(150, 101);
    EXPECT_GE(g->itemindex, 0);
    EXPECT_LE(g->itemindex, 3);
}

TEST_F(CheckTest, ImageShowsItsSpriteAndReportsATap) {
    auto* img = f.room().create<ui_image>(100, 100);
    img->uiControlName = "egg";
    img->uiEventObject = &t_check_owner::kind_info();
    img->uiSprite = std::string(kUiControlSprite);
    // The image's own sprite reaches the field it shares with buttons only in a frame, so that
    // field is empty until one has run.
    EXPECT_TRUE(img->uiButtonSprite.empty());
    f.frames(1);
    EXPECT_EQ(img->uiButtonSprite, kUiControlSprite);
    EXPECT_EQ(img->uiHoverMode, 0);
    EXPECT_DOUBLE_EQ(img->uiSpriteScale, 0);
    f.press(120, 120);
    EXPECT_EQ(img->drawpress, 0) << "never drawn pressed";
    f.release(120, 120);
    // Like a button, the image sends its report in the frame after the release.
    f.frames(1);
    EXPECT_EQ(owner->reports, (std::vector<std::string>{"0:egg"}));
}

}  // namespace
}  // namespace zembo
