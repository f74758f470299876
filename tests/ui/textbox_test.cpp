// Text boxes ask through the input dialog; edit boxes edit in place with keys, the
// on-screen keyboard's input and tab order.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/room_fixture.h"
#include "ui/recording_canvas.h"
#include "ui/ui.h"

namespace zembo {
namespace {

// Presses, types and answers dialogs against ui_textbox and ui_editbox, then reads back their
// text, cursor and focus. A text box opens a dialog through the services; the fake dialogs record
// what was asked and deliver a queued answer, or a cancel, in a later frame. Edit boxes take held
// keys and typed characters frame by frame, and on-screen keyboard input as a user event. A
// control whose uiEventObject names t_text_owner reports to it instead of asking, and the owner
// keeps each report as number and control name.
struct t_text_owner : Instance {
    ZEMBO_KIND(t_text_owner, Instance)
public:
    std::vector<std::string> reports;
    bool open_dialog = false;  // take a press over with an input dialog of its own
    void user_event(int n, Instance* other) override {
        // A null sender or one that is not a control gives a null pointer here and is recorded as
        // a question mark.
        auto* c = dynamic_cast<ui_defaults*>(other);
        reports.push_back(std::to_string(n) + ":" + (c ? c->uiControlName : "?"));
        if (open_dialog) services().dialogs->get_string("own", "");
    }
};

class TextBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.start();
        box = f.room().create<ui_textbox>(100, 100);
        box->uiControlName = "name";
        box->uiTextLabel = "Your name";
        // A control apart from the box: its uiMouseHandle tells whether the whole screen is
        // blocked or just the box.
        other = f.room().create<ui_button>(600, 100);
    }
    void tap_box() { f.tap(150, 120); }
    // Valid only after something was asked, since back() on an empty list is undefined.
    const OpenDialog& last_asked() { return f.fake.dialogs.asked().back(); }

    RoomFixture f;
    ui_textbox* box = nullptr;
    ui_button* other = nullptr;
};

TEST_F(TextBoxTest, PressAsksWithTheTextAndBlocksUntilTheAnswer) {
    box->uiTextValue = "old";
    f.fake.dialogs.push_text("Kim");
    // A press without its release stops the test while the dialog is still open, so the blocked
    // state can be checked. The queued answer waits for the next frame.
    f.press(150, 120);
    ASSERT_EQ(f.fake.dialogs.asked().size(), 1u);
    EXPECT_EQ(last_asked().kind, DialogKind::text);
    EXPECT_EQ(last_asked().text, "Your name");
    EXPECT_EQ(last_asked().default_text, "old");
    EXPECT_EQ(other->uiMouseHandle, 0);
    EXPECT_EQ(box->uiMouseHandle, 0);
    // Holds the number of the open dialog, above 0 while one is pending and -1 once it is
    // answered.
    EXPECT_GT(box->uitextboxmsg, 0);

    f.release(150, 120);  // the answer arrives at the start of this frame
    EXPECT_EQ(box->uiTextValue, "Kim");
    EXPECT_EQ(box->modified, 1);
    EXPECT_EQ(other->uiMouseHandle, 1);
    EXPECT_EQ(box->uitextboxmsg, -1);
}

TEST_F(TextBoxTest, HashKeepsItsOwnCharacterThroughEveryRoundTrip) {
    box->uiTextValue = "a#b";
    // Several trips are needed because an escape added on the way out and not removed on the way
    // back would pile up: a#b, then a\#b, and so on.
    for (int trip = 0; trip < 3; ++trip) {
        f.press(150, 120);
        EXPECT_EQ(last_asked().default_text, "a#b") << "trip " << trip;
        f.fake.dialogs.push_text(last_asked().default_text);  // confirmed as offered
        f.release(150, 120);
        EXPECT_EQ(box->uiTextValue, "a#b") << "trip " << trip;
    }
    // Drawn as a hash sign, not a line break.
    RecordingCanvas rec;
    f.rt.draw(rec);
    ASSERT_FALSE(rec.in_colour(box->uiTextColor).empty());
    // The escape exists only in what is drawn; the stored value keeps the plain hash.
    EXPECT_EQ(rec.in_colour(box->uiTextColor).front().s, "a\\#b");
}

// One dialog answer with the settings it meets and the result it must leave. A limit of 0 means no
// limit. The modified flag follows the answer and not a change of text: confirming an empty text
// keeps the old one yet sets the flag, while a cancel or an unreadable number does not.
struct AnswerCase {
    const char* name;
    int get_number;
    int limit;
    std::optional<std::string> typed;  // none: the dialog is cancelled
    std::string expect;
    int modified;
};

class TextBoxAnswers : public TextBoxTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(TextBoxAnswers, AnswerSetsTheTextAsItsKindSays) {
    const AnswerCase& c = GetParam();
    box->uiTextValue = "old";
    box->uiGetNumber = c.get_number;
    box->uiTextLimit = c.limit;
    // Nothing is queued for a cancelled case, and the fake dialogs then answer with a cancel.
    if (c.typed) f.fake.dialogs.push_text(*c.typed);
    tap_box();
    EXPECT_EQ(last_asked().kind, c.get_number == 1 ? DialogKind::number : DialogKind::text);
    EXPECT_EQ(box->uiTextValue, c.expect);
    EXPECT_EQ(box->modified, c.modified);
    EXPECT_EQ(other->uiMouseHandle, 1) << "any answer lifts the block";
}

// The limit counts characters, not bytes: the Korean text has five characters of three bytes each
// in UTF-8, and a limit of 2 keeps six bytes. For numbers, blanks around the digits are accepted
// and 7.6 is rounded to 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextBoxAnswers,
    ::testing::Values(AnswerCase{"text", 0, 0, "Lee", "Lee", 1},
                      AnswerCase{"empty_keeps_old", 0, 0, "", "old", 1},
                      AnswerCase{"cancelled", 0, 0, std::nullopt, "old", 0},
                      AnswerCase{"cut_to_limit", 0, 5, "abcdefgh", "abcde", 1},
                      AnswerCase{"limit_counts_characters", 0, 2, "한글입니다", "한글", 1},
                      AnswerCase{"number", 1, 0, "42", "42", 1},
                      AnswerCase{"number_rounded", 1, 0, " 7.6 ", "8", 1},
                      AnswerCase{"not_a_number", 1, 0, "abc", "old", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextBoxTest, OwnerThatOpensNoDialogLeavesTheScreenUsable) {
    auto* owner = f.room().create<t_text_owner>(0, 0);
    // The control is given a kind and not an instance; the report reaches the owner of that kind
    // in the room.
    box->uiEventObject = &t_text_owner::kind_info();
    tap_box();
    EXPECT_EQ(owner->reports, (std::vector<std::string>{"0:name"}));
    EXPECT_TRUE(f.fake.dialogs.asked().empty()) << "the box opens no dialog of its own";
    // No dialog means no answer will ever arrive to lift the block, so the box must not leave one
    // behind.
    EXPECT_EQ(other->uiMouseHandle, 1);
    EXPECT_EQ(box->uiMouseHandle, 1);
}

TEST_F(TextBoxTest, OwnerThatOpensADialogKeepsTheScreenBlockedUntilItsAnswer) {
    auto* owner = f.room().create<t_text_owner>(0, 0);
    owner->open_dialog = true;
    box->uiEventObject = &t_text_owner::kind_info();
    f.press(150, 120);
    ASSERT_EQ(f.fake.dialogs.asked().size(), 1u);
    EXPECT_EQ(last_asked().text, "own");
    EXPECT_EQ(other->uiMouseHandle, 0);
    // The box has to tell its own dialog from the owner's: this answer lifts the block but must
    // not touch the text.
    f.release(150, 120);  // the owner's dialog is answered (cancelled)
    EXPECT_EQ(other->uiMouseHandle, 1);
    EXPECT_EQ(box->uiTextValue, "") << "an answer to someone else's dialog sets nothing";
}

TEST_F(TextBoxTest, ShortcutCharacterActsAsATap) {
    box->uiClickOnChar = "n";
    // The shortcut is set in lower case and typed in upper case, so the match ignores case.
    f.type("N");
    ASSERT_EQ(f.fake.dialogs.asked().size(), 1u);
    EXPECT_EQ(last_asked().text, "Your name");
}

TEST_F(TextBoxTest, DrawingCutsToTheLimitAndMasksAtLeastTenCharacters) {
    box->uiTextLimit = 5;
    box->uiTextValue = "abcdefgh";  // set by the owner, past the limit
    f.frames(1);
    // The cut is written back to the value itself, so the owner reads the short text too.
    EXPECT_EQ(box->uiTextValue, "abcde");

    box->uiTextValue = "";
    box->uiPasswordChar = "*";
    RecordingCanvas rec;
    f.rt.draw(rec);
    ASSERT_EQ(rec.in_colour(box->uiTextColor).size(), 1u);
    EXPECT_EQ(rec.in_colour(box->uiTextColor).front().s, "**********");
    box->uiTextValue = "abcde";
    // Five characters still show ten masks, so the picture does not give away a short length. An
    // edit box differs, with one mask per character.
    EXPECT_EQ(box->shown_text(), "**********");
}

TEST_F(TextBoxTest, LongTextIsTrimmedToTheBoxButNeverBelowTwoCharacters) {
    box->uiTextValue = std::string(200, 'W');
    RecordingCanvas rec;
    f.rt.draw(rec);
    ASSERT_EQ(rec.in_colour(box->uiTextColor).size(), 1u);
    const std::string shown = rec.in_colour(box->uiTextColor).front().s;
    EXPECT_LT(shown.size(), 200u);
    // The text is trimmed until one more character would still fit, not merely until it fits by
    // itself.
    EXPECT_LE(ui_measure(box->uiFont, shown + "X").w, box->box_width());

    // A box 10 wide cannot hold two of these letters, so this reaches the lower bound of the
    // trimming.
    box->set_size(10, 48);
    RecordingCanvas narrow;
    f.rt.draw(narrow);
    EXPECT_EQ(narrow.in_colour(box->uiTextColor).front().s, "WW");
}

// ---- the edit box ---------------------------------------------------------------------

class EditBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.start();
        box = make(100, 100, "hello");
    }
    // A tab order of -1, the default here, keeps the box out of the tab chain.
    ui_editbox* make(double x, double y, const std::string& text, int tab = -1) {
        auto* b = f.room().create<ui_editbox>(x, y);
        b->uiTextValue = text;
        b->uiTabOrder = tab;
        return b;
    }
    // Gives the focus through the same event other code would send. The cursor is set after the
    // event and before the frame, so that frame already works from the wanted place; a negative
    // cursor keeps the one the control chose.
    void focus(ui_editbox* b, int cursor = -1) {
        b->user_event(editbox_event::take_focus, nullptr);
        if (cursor >= 0) b->cursor_pos = cursor;
        f.frames(1);
    }
    // A key pressed for one frame and let go the next.
    void key(Key k) {
        f.input().key_down(k);
        f.frames(1);
        // The frame with the key up ends the hold, so the next call counts as a new press and not
        // as a repeat.
        f.input().key_up(k);
        f.frames(1);
    }

    RoomFixture f;
    ui_editbox* box = nullptr;
};

// One key press with the text and cursor before and after it. The cursor counts characters and
// stands before the one with its index: 2 in "hello" lies between e and the first l. In the Korean
// case a backspace at 2 removes the whole second character, three bytes, and leaves the cursor at
// 1.
struct KeyCase {
    const char* name;
    std::string text;
    int cursor;
    Key key;
    std::string expect_text;
    int expect_cursor;
};

class EditBoxKeys : public EditBoxTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EditBoxKeys, EditingKeyActsOnce) {
    const KeyCase& c = GetParam();
    box->uiTextValue = c.text;
    focus(box, c.cursor);
    key(c.key);
    EXPECT_EQ(box->uiTextValue, c.expect_text);
    EXPECT_EQ(box->cursor_pos, c.expect_cursor);
    // The shown window may never begin past the cursor, or the cursor would be out of sight.
    EXPECT_LE(box->start_pos, box->cursor_pos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditBoxKeys,
    ::testing::Values(KeyCase{"backspace_removes_before", "hello", 5, Key::backspace, "hell", 4},
                      KeyCase{"backspace_in_the_middle", "hello", 2, Key::backspace, "hllo", 1},
                      KeyCase{"backspace_at_start_removes_nothing", "hello", 0, Key::backspace, "hello", 0},
                      KeyCase{"delete_removes_after", "hello", 2, Key::del, "helo", 2},
                      KeyCase{"delete_at_end_removes_nothing", "hello", 5, Key::del, "hello", 5},
                      KeyCase{"left", "hello", 2, Key::left, "hello", 1},
                      KeyCase{"left_stops_at_start", "hello", 0, Key::left, "hello", 0},
                      KeyCase{"right", "hello", 2, Key::right, "hello", 3},
                      KeyCase{"right_stops_at_end", "hello", 5, Key::right, "hello", 5},
                      KeyCase{"home", "hello", 3, Key::home, "hello", 0},
                      KeyCase{"end", "hello", 1, Key::end, "hello", 5},
                      KeyCase{"backspace_takes_a_whole_character", "한글ab", 2, Key::backspace, "한ab", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditBoxTest, HeldKeyActsAtOnceThenEverySecondFrame) {
    focus(box, 5);
    f.input().key_down(Key::left);
    std::vector<int> cursor;
    for (int i = 0; i < 6; ++i) {
        f.frames(1);
        cursor.push_back(box->cursor_pos);
    }
    // From 5 the cursor moves in the first, third and fifth frame: 4, wait, 3, wait, 2, wait.
    EXPECT_EQ(cursor, (std::vector<int>{4, 4, 3, 3, 2, 2}));
    f.input().key_up(Key::left);
    f.frames(3);
    EXPECT_EQ(box->cursor_pos, 2);
    // The repeat state returns to 0 on release, which lets the next press act at once.
    EXPECT_EQ(box->repeat_last, 0);
}

TEST_F(EditBoxTest, TypedCharactersGoInAtTheCursorAndHashStaysAHash) {
    focus(box, 2);
    f.type("X#");
    EXPECT_EQ(box->uiTextValue, "heX#llo");
    // Both characters go in at 2, between he and llo, and the cursor moves on by two to stand
    // after them.
    EXPECT_EQ(box->cursor_pos, 4);
    f.type("\n");
    EXPECT_EQ(box->uiTextValue, "heX#llo") << "a box holds one line";
}

TEST_F(EditBoxTest, TypingIsIgnoredWithoutFocusOrWithPopupOnly) {
    f.type("zz");
    EXPECT_EQ(box->uiTextValue, "hello");
    box->uiPopupOnly = 1;
    // Here the box does have the focus, so it is uiPopupOnly alone that turns away both the typed
    // characters and the backspace.
    focus(box);
    f.type("zz");
    key(Key::backspace);
    EXPECT_EQ(box->uiTextValue, "hello");
}

TEST_F(EditBoxTest, LimitCutsAtTheNextEdit) {
    box->uiTextLimit = 5;
    box->uiInLineEditing = 0;
    f.fake.dialogs.push_text("abcdefgh");
    f.tap(150, 120);
    EXPECT_EQ(box->uiTextValue, "abcdefgh");
    EXPECT_EQ(box->modified, 1);
    f.frames(5);
    EXPECT_EQ(box->uiTextValue, "abcdefgh") << "an answer stays whole until the next edit";
    // Even a key that only moves the cursor counts as an edit: the text is cut to five and the
    // cursor goes from 5 to 4.
    key(Key::left);  // the cursor stood at 5, from the press on "hello"
    EXPECT_EQ(box->uiTextValue, "abcde");
    EXPECT_EQ(box->cursor_pos, 4);
    // Inserting at 4 gives abcdxyze, of which the first five remain. The cursor would stand at 7
    // but is held at the new end, 5.
    f.type("xyz");  // goes in at the cursor, then the text is cut
    EXPECT_EQ(box->uiTextValue, "abcdx");
    EXPECT_EQ(box->cursor_pos, 5);
}

TEST_F(EditBoxTest, InputDialogWhenNotEditingInPlace) {
    box->uiInLineEditing = 0;
    box->uiTextLabel = "Mail";
    f.fake.dialogs.push_text("me@home");
    f.press(150, 120);
    ASSERT_EQ(f.fake.dialogs.asked().size(), 1u);
    EXPECT_EQ(f.fake.dialogs.asked().back().default_text, "hello");
    EXPECT_EQ(box->uiMouseHandle, 0);
    f.release(150, 120);
    EXPECT_EQ(box->uiTextValue, "me@home");
    EXPECT_EQ(box->uiMouseHandle, 1);

    box->uiInLineEditing = 1;
    f.tap(150, 120);
    // The count stays at the 1 from the earlier press, since the list of asked dialogs is never
    // cleared.
    EXPECT_EQ(f.fake.dialogs.asked().size(), 1u) << "in place: no dialog";
}

TEST_F(EditBoxTest, PressWithAnOwnerReportsInsteadOfAsking) {
    auto* owner = f.room().create<t_text_owner>(0, 0);
    box->uiControlName = "mail";
    box->uiEventObject = &t_text_owner::kind_info();
    // With this setting a press would normally open a dialog, so the empty list below shows that
    // the owner goes first. The box still takes the focus.
    box->uiInLineEditing = 0;
    f.tap(150, 120);
    EXPECT_EQ(owner->reports, (std::vector<std::string>{"0:mail"}));
    EXPECT_TRUE(f.fake.dialogs.asked().empty());
    EXPECT_TRUE(box->focused());
}

TEST_F(EditBoxTest, TabMovesFocusOneStepAlongTheTabOrder) {
    auto* a = make(100, 200, "a", 1);
    auto* b = make(100, 300, "b", 2);
    auto* c = make(100, 400, "c", 3);
    focus(a);
    key(Key::tab);
    // Both boxes see Tab down in this frame. If b acted on it after gaining the focus, the focus
    // would run on to c.
    EXPECT_TRUE(b->focused()) << "one step, though b reads the same key in the same frame";
    EXPECT_FALSE(c->focused());
    EXPECT_FALSE(a->focused());
    // Focus gained by Tab puts the cursor at the end of the text, which is 1 for a single
    // character.
    EXPECT_EQ(b->cursor_pos, 1);

    // Shift is held by hand across the following key() calls, because each of them presses and
    // releases only its own key.
    f.input().key_down(Key::shift);
    key(Key::tab);
    EXPECT_TRUE(a->focused());
    key(Key::tab);  // shift + tab from tab order 1: no tab order 0
    EXPECT_TRUE(a->focused());
    f.input().key_up(Key::shift);
    f.frames(1);

    focus(box);  // tab order -1
    // A box outside the tab order keeps the focus, though others with an order exist.
    key(Key::tab);
    EXPECT_TRUE(box->focused());
}

TEST_F(EditBoxTest, KeyboardInputEditsAndEnterMovesOn) {
    auto* next = make(100, 200, "", 2);
    box->uiTabOrder = 1;
    focus(box, 5);
    // The text goes into keyboard_press first, since the event carries only a number and the box
    // reads the field while handling it.
    auto send = [&](const std::string& s) {
        box->keyboard_press = s;
        box->user_event(editbox_event::keyboard_input, nullptr);
    };
    send("");
    EXPECT_EQ(box->uiTextValue, "hello");
    send("#1");
    EXPECT_EQ(box->uiTextValue, "hello#1");
    // The field is emptied once used, so a later event cannot enter the same text again.
    EXPECT_EQ(box->keyboard_press, "");
    // The words back and enter are commands and not text: back removes the last character, taking
    // the cursor from 7 to 6, and enter hands the focus to tab order 2.
    send("back");
    EXPECT_EQ(box->uiTextValue, "hello#");
    EXPECT_EQ(box->cursor_pos, 6);
    send("enter");
    EXPECT_TRUE(next->focused());
    EXPECT_FALSE(box->focused());
}

TEST_F(EditBoxTest, FocusLostForgetsTheCursor) {
    focus(box, 3);
    f.tap(900, 600);  // the empty screen
    EXPECT_FALSE(box->focused());
    // Cursor, window start and pending mouse position all go back to their resting values, so the
    // next focus does not begin from old ones.
    EXPECT_EQ(box->cursor_pos, -1);
    EXPECT_EQ(box->start_pos, 0);
    EXPECT_EQ(box->set_mouse_pos, -1);
}

TEST_F(EditBoxTest, WindowFollowsTheCursorAndAPressPlacesIt) {
    const std::string text = "abcdefghijklmnopqrstuvwxyz0123456789abcdefghij";
    box->uiTextValue = text;
    focus(box, 30);
    f.frames(1);
    ASSERT_GT(box->start_pos, 0) << "the text before the cursor is wider than the box";
    const std::string shown = box->shown_text();
    // The shown text must be one unbroken piece starting at start_pos. The text is plain ASCII, so
    // byte positions and character positions agree in substr.
    EXPECT_EQ(shown, text.substr(static_cast<std::size_t>(box->start_pos), shown.size()));
    EXPECT_GE(box->start_pos + static_cast<int>(shown.size()), 30) << "the character before the cursor shows";

    // A press on the middle of the fourth shown character puts the cursor before it.
    double at = 0;
    for (int i = 0; i < 3; ++i) at += ui_measure(box->uiFont, shown.substr(static_cast<std::size_t>(i), 1)).w;
    at += ui_measure(box->uiFont, shown.substr(3, 1)).w / 2.0;
    // Kept from before the press, because the window may move once the cursor has been placed.
    const int start = box->start_pos;
    f.tap(box->x + at, 120);
    EXPECT_EQ(box->cursor_pos, start + 3);
    // The pending mouse position is used up when the cursor is placed; left set, it would pull the
    // cursor back in later frames.
    EXPECT_EQ(box->set_mouse_pos, -1);
}

TEST_F(EditBoxTest, PressPastTheTextPutsTheCursorAtTheEnd) {
    box->uiTextValue = "abc";
    // Far to the right of three letters, so no character lies under the press and the cursor goes
    // after the last, at 3.
    f.tap(330, 120);
    EXPECT_TRUE(box->focused());
    EXPECT_EQ(box->cursor_pos, 3);
}

TEST_F(EditBoxTest, PasswordShowsOneMaskPerCharacterAndTheCursorFollowsThem) {
    box->uiTextValue = "abc#";
    box->uiPasswordChar = "*";
    focus(box);
    f.frames(1);
    EXPECT_EQ(box->shown_text(), "****");
    // The cursor is measured over the masks and not the hidden letters: the left edge, an inset of
    // 5, then four mask widths.
    EXPECT_NEAR(box->cursor_x(), box->x + 5 + 4 * ui_measure(box->uiFont, "*").w, 0.01);
}

TEST_F(EditBoxTest, CursorPulsesBetweenItsBounds) {
    focus(box);
    double lo = 1, hi = 0;
    // The run must be long enough for the pulse to reach both bounds, and the tolerances allow it
    // to turn slightly off them.
    for (int i = 0; i < 60; ++i) {
        f.frames(1);
        lo = std::min(lo, box->curCursorPulse);
        hi = std::max(hi, box->curCursorPulse);
    }
    EXPECT_NEAR(lo, 0.25, 0.051);
    EXPECT_NEAR(hi, 1.05, 0.051);
}

}  // namespace
}  // namespace zembo
