/*
 * Lets the user enter text, either through a dialog that answers later or by editing in place with
 * keys, pointer and cursor. Opening a dialog blocks the controls of the room and keeps the
 * request's number; async() lifts the block and matches the answer to that number. The edit box
 * gains focus through an event, takes keys in step() or through keyboard events, and settles its
 * visible window and a waiting pointer press while drawing, where text can be measured. Cursor and
 * window start count characters, not bytes, and are turned into byte offsets only where the string
 * is changed.
 */
#include "ui/ui_textbox.h"

#include <algorithm>
#include <array>

#include "engine/gml.h"
#include "platform/services.h"
#include "ui/ui_keyboard.h"

namespace zembo {

namespace {

// One character as the canvas must be given it to draw it as itself.
std::string drawable(const std::string& ch) { return ch == "#" ? "\\#" : ch; }

// Typed text without control characters: a box holds one line.
std::string printable(std::string_view s) {
    // Works on bytes: the unsigned cast keeps the bytes of multi-byte UTF-8 characters, which
    // could be negative as plain char and be dropped as control characters. Line breaks and tabs
    // are removed.
    std::string out;
    for (char ch : s)
        if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F) out.push_back(ch);
    return out;
}

// Watches the dialogs opened while it lives: a text box's owner that takes a press over
// is expected to open an input dialog of its own, whose answer lifts the block.
class DialogWatch final : public Dialogs {
public:
    // Puts itself in place of the dialog service and passes each call on to the real one. Without
    // a service nothing is installed and inner_ stays null, so no call can arrive here through the
    // services.
    DialogWatch() : services_(current_services()) {
        if (services_ && services_->dialogs) {
            inner_ = services_->dialogs;
            services_->dialogs = this;
        }
    }
    ~DialogWatch() override {
        // Puts the real service back. Watches that overlap must therefore end in the reverse order
        // of their start, and the Services object must outlive them.
        if (inner_) services_->dialogs = inner_;
    }
    DialogWatch(const DialogWatch&) = delete;
    DialogWatch& operator=(const DialogWatch&) = delete;

    // True when a dialog that answers later was opened.
    bool opened() const { return opened_; }

    int ask(const std::string& q) override { return note(inner_->ask(q)); }
    // Gives its result at once and leaves no answer to wait for, so it is passed on without being
    // noted.
    bool question(const std::string& text) override { return inner_->question(text); }
    void rating_prompt(const std::string& text, const std::string& yes, const std::string& later,
                       const std::string& url) override {
        inner_->rating_prompt(text, yes, later, url);
    }
    int show_message(const std::string& text) override { return note(inner_->show_message(text)); }
    int get_string(const std::string& p, const std::string& d) override { return note(inner_->get_string(p, d)); }
    int get_integer(const std::string& p, double d) override { return note(inner_->get_integer(p, d)); }
    std::vector<DialogAnswer> poll() override { return inner_->poll(); }

private:
    int note(int id) {
        opened_ = true;
        return id;
    }
    Services* services_;
    Dialogs* inner_ = nullptr;
    bool opened_ = false;
};

// The text's x for an alignment inside a box `w` wide at `left`.
double aligned_x(int align, double left, double w) {
    // The left and right alignments keep 5 pixels from the edge. The result is only the anchor of
    // the text: halign_of() must be given the same alignment so that the text extends to the
    // matching side.
    return align == 0 ? left + 5 : align == 1 ? left + ui_div(w, 2) : left + w - 5;
}
HAlign halign_of(int align) { return align == 0 ? HAlign::left : align == 1 ? HAlign::center : HAlign::right; }

}  // namespace

// ---- shared -----------------------------------------------------------------------

void UiTextCommon::block_all(bool blocked) {
    // Reaches every ui_defaults control in the room, the caller included, and sets the flag
    // outright: lifting the block gives each one a 1 whatever it held before.
    room().each<ui_defaults>([blocked](ui_defaults& c) { c.uiMouseHandle = blocked ? 0 : 1; });
}

void UiTextCommon::open_dialog(const std::string& default_text) {
    Services* s = current_services();
    if (!s || !s->dialogs) return;  // nothing would ever answer, so nothing is blocked
    block_all(true);
    // Remembered because the answer comes in a later event, when uiGetNumber may have changed;
    // async() then still reads the field that fits the question asked.
    asked_number_ = uiGetNumber == 1;
    if (asked_number_) {
        double n = 0;
        // A present text that cannot be read as a number makes the dialog start from 0.
        if (!dialog_number(default_text, n)) n = 0;
        uitextboxmsg = s->dialogs->get_integer(uiTextLabel, n);
    } else {
        uitextboxmsg = s->dialogs->get_string(uiTextLabel, default_text);
    }
}

void UiTextCommon::async(const AsyncEvent& e) {
    if (e.kind != AsyncEvent::Kind::dialog) return;
    // Comes before the tests so that a cancelled dialog, or one this control did not open, still
    // makes the screen usable again.
    block_all(false);
    if (uitextboxmsg >= 0 && e.id == uitextboxmsg && e.status == 1) {
        // An empty text answer keeps the old value, yet it still sets modified and is reported to
        // the owner.
        if (asked_number_) uiTextValue = num_text(e.number);
        else if (!e.text.empty()) uiTextValue = e.text;
        modified = 1;
        // Runs before the owner is told, so the owner of a ui_textbox reads a text already cut to
        // its limit.
        answered();
        if (uiEventObject.kind) room().user_event_kind(*uiEventObject.kind, 0, this);
    }
    uitextboxmsg = -1;
}

// ---- ui_textbox ---------------------------------------------------------------------

void ui_textbox::create() {
    ui_defaults::create();
    set_size(240, 48);
}

void ui_textbox::pointer_pressed(int) {
    if (!handled()) return;
    base_press();
    if (uiEventObject.none()) {
        open_dialog(uiTextValue);
        return;
    }
    // The owner takes the press over. The screen stays blocked only while a dialog it
    // opened is waiting for its answer; an owner that opens none leaves it usable.
    block_all(true);
    bool opened = false;
    {
        // The inner block ends the watch as soon as the owner's event has run, which puts the real
        // service back. Only a dialog opened during that event counts; one the owner opens later
        // does not keep the screen blocked.
        DialogWatch watch;
        notify_owner(uiEventNum, false);
        opened = watch.opened();
    }
    if (!opened) block_all(false);
}

void ui_textbox::answered() {
    // The limit counts characters, and 0 or less means no limit. The test also keeps a negative
    // number from turning into a huge one in the cast.
    if (uiTextLimit > 0) uiTextValue = utf8_prefix(uiTextValue, static_cast<std::size_t>(uiTextLimit));
}

std::string ui_textbox::shown_text() const {
    if (uiPasswordChar.empty()) return uiTextValue;
    // The mask is at least 10 long, so a text of 4 characters, or none, shows the same as one of
    // 10; beyond that it grows with the text.
    const std::size_t n = std::max<std::size_t>(utf8_length(uiTextValue), 10);
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += uiPasswordChar;
    return out;
}

void ui_textbox::draw_control(Canvas& c) {
    if (collapsed() || uiVisible == 0) return;
    // Also catches text set directly rather than through a dialog. It shortens the stored value
    // itself, not just what is shown.
    if (uiTextLimit > 0 && static_cast<int>(utf8_length(uiTextValue)) > uiTextLimit)
        uiTextValue = utf8_prefix(uiTextValue, static_cast<std::size_t>(uiTextLimit));
    const double w = box_width(), h = box_height();
    c.set_colour(uiBackColor);
    c.round_rect(x, y, x + w, y + h, ui_radius(uiRadiusX, uiRadiusY, w, h), false);

    c.set_font(uiFont);
    // Kept as separate characters so that cutting removes a whole one, never part of a UTF-8
    // sequence or half of an escaped "#".
    std::vector<std::string> chars = utf8_chars(shown_text());
    auto text_of = [&] {
        std::string s;
        for (const auto& ch : chars) s += drawable(ch);
        return s;
    };
    std::string s = text_of();
    // Drops characters from the end until the text and one more "X" fit the width. The last two
    // are kept even when they do not fit.
    while (chars.size() >= 3 && c.string_width(s + "X") * uiXscale > w) {
        chars.pop_back();
        s = text_of();
    }
    if (s.empty()) return;
    const double th = c.string_height(s) * uiYscale;
    c.set_halign(halign_of(uiAlign));
    c.set_valign(VAlign::top);
    c.set_colour(uiTextColor);
    c.text(aligned_x(uiAlign, x, w), y + ui_div(h - th, 2), s, uiXscale, uiYscale);
}

// ---- ui_editbox ---------------------------------------------------------------------

void ui_editbox::create() {
    ui_defaults::create();
    uiTextLimit = 999;
    inForm = 1;
    set_size(240, 48);
    // Discards what was typed before the box existed, so it cannot turn up as its first input.
    runtime().input().typed.clear();
}

void ui_editbox::step() {
    // The request is set on every control when a box takes focus, but only the one holding the
    // focus brings up the popup keyboard.
    if (uiRefresh == 1) {
        uiRefresh = 0;
        if (focused() && uiPopupKeyboard == 1) room().each<ui_keyboard>([](ui_keyboard& k) { k.uiKeyboardShow = 1; });
    }
    if (!focused()) {
        // A cursor of -1 means not placed yet: the next key or press puts it at the end of the
        // text. With the window back at 0, a box without focus shows the start of its text.
        cursor_pos = -1;
        start_pos = 0;
        set_mouse_pos = -1;
        held_key_ = Key::count;
        return;
    }
    if (uiPopupOnly == 0) physical_keys();
}

void ui_editbox::physical_keys() {
    static constexpr std::array<Key, 6> editing{Key::backspace, Key::del, Key::left, Key::right, Key::home, Key::end};
    Input& in = runtime().input();
    if (cursor_pos < 0) cursor_pos = length();

    // The held key is the editing key pressed last, or any other still held.
    for (Key k : editing)
        if (in.key_pressed(k)) held_key_ = k;
    // When the held key goes up while another editing key is still down, that one takes over
    // instead of the repeat stopping.
    if (held_key_ != Key::count && !in.key_held(held_key_)) {
        held_key_ = Key::count;
        for (Key k : editing)
            if (in.key_held(k)) held_key_ = k;
    }
    bool any_held = false, any_released = false;
    for (int k = 0; k < static_cast<int>(Key::count); ++k) {
        any_held |= in.key_held(static_cast<Key>(k));
        any_released |= in.key_released(static_cast<Key>(k));
    }

    bool edited = false;
    // The count runs only while some key is down, and a release sets it to 0, so the next press
    // acts at once. With a repeat_delay of 5 a held key acts on frames 1, 6, 11 and so on. A key
    // that is not an editing key restarts the count too but changes nothing.
    if (any_held && --repeat_last <= 0) {
        switch (held_key_) {
            case Key::backspace: backspace(); break;
            case Key::del: erase_forward(); break;
            case Key::left: cursor_pos = std::max(0, cursor_pos - 1); break;
            case Key::right: cursor_pos = std::min(length(), cursor_pos + 1); break;
            case Key::home: cursor_pos = start_pos = 0; break;
            case Key::end: cursor_pos = length(); break;
            default: break;
        }
        repeat_last = repeat_delay;
        edited = held_key_ != Key::count;
    }
    // The typed buffer lasts one frame, so it is read in every frame that has some.
    if (!in.typed.empty()) {
        insert(printable(in.typed));
        // Emptied once read, so no other box stepping in this frame inserts the same text again.
        in.typed.clear();
        edited = true;
    }
    if (edited) apply_limits();

    if (in.key_pressed(Key::tab)) {
        const int target = uiTabOrder + (in.key_held(Key::shift) ? -1 : 1);
        // The mark lets one press move the focus only once. Without it, going from box 1 to box 2
        // could let box 2, stepping later in the same frame, see the same press and pass the focus
        // on to box 3. It is set on all edit boxes because the next one to hold the focus is the
        // one that must see it.
        if (target > 0 && keyboard_lasttab == 0) {
            focus_tab_order(target);
            room().each<ui_editbox>([](ui_editbox& b) { b.keyboard_lasttab = 1; });
        }
        repeat_last = repeat_delay;
    }
    // Any key going up counts, not only Tab; it readies the repeat for an immediate start and
    // allows the next Tab.
    if (any_released) {
        repeat_last = 0;
        keyboard_lasttab = 0;
    }
}

void ui_editbox::focus_tab_order(int order) {
    // If no control has this number nothing receives the event, and the focus stays where it is.
    room().each<ui_defaults>([&](ui_defaults& c) {
        if (c.uiTabOrder == order) c.user_event(editbox_event::take_focus, this);
    });
}

void ui_editbox::backspace() {
    if (cursor_pos <= 0) return;
    // The character before the cursor may take several bytes: in "aé" with the cursor at 2 the
    // offsets are 1 and 3, so both bytes of "é" go.
    const std::size_t from = utf8_offset(uiTextValue, static_cast<std::size_t>(cursor_pos - 1));
    const std::size_t to = utf8_offset(uiTextValue, static_cast<std::size_t>(cursor_pos));
    uiTextValue.erase(from, to - from);
    cursor_pos -= 1;
    // The window moves back with the cursor, so that text hidden on the left comes into view while
    // deleting.
    start_pos = std::max(0, start_pos - 1);
}

void ui_editbox::erase_forward() {
    // At the end of the text there is nothing to remove. Otherwise the cursor keeps its number and
    // the following text moves up to it.
    if (cursor_pos < 0 || cursor_pos >= length()) return;
    const std::size_t from = utf8_offset(uiTextValue, static_cast<std::size_t>(cursor_pos));
    const std::size_t to = utf8_offset(uiTextValue, static_cast<std::size_t>(cursor_pos + 1));
    uiTextValue.erase(from, to - from);
}

// Does not apply the length limit; both callers run apply_limits() afterwards.
void ui_editbox::insert(std::string_view s) {
    if (s.empty()) return;
    if (cursor_pos < 0) cursor_pos = length();
    uiTextValue.insert(utf8_offset(uiTextValue, static_cast<std::size_t>(cursor_pos)), s);
    cursor_pos += static_cast<int>(utf8_length(s));
}

void ui_editbox::apply_limits() {
    // The cut is made at the end, not at the cursor: with a limit of 4, typing X after the "a" of
    // "abcd" gives "aXbc" and the cursor stays behind the X.
    if (uiTextLimit > 0 && length() > uiTextLimit)
        uiTextValue = utf8_prefix(uiTextValue, static_cast<std::size_t>(uiTextLimit));
    hold_cursor();
}

// Restores the order the editing code relies on: 0 <= start_pos <= cursor_pos <= length().
void ui_editbox::hold_cursor() {
    cursor_pos = std::clamp(cursor_pos, 0, length());
    if (start_pos > cursor_pos) start_pos = cursor_pos;
    if (start_pos < 0) start_pos = 0;
}

void ui_editbox::pointer_pressed(int touch) {
    if (!handled()) return;
    base_press();
    if (cursor_pos == -1) cursor_pos = length();
    // Only the distance from the box's left edge is kept here. Finding the character needs the
    // widths in the box's font, so draw_control() turns it into a cursor position.
    if (set_mouse_pos == -1) set_mouse_pos = runtime().input().touch[static_cast<std::size_t>(touch)].x - x;
    keyboard_lasttab = 0;
    runtime().input().typed.clear();
    if (uiEventObject.none()) {
        if (uiInLineEditing == 0) open_dialog(uiTextValue);
    } else {
        notify_owner(uiEventNum, false);
    }
    room().each<ui_defaults>([](ui_defaults& c) { c.inForm = 1; });
}

void ui_editbox::user_event(int n, Instance* other) {
    switch (n) {
        case editbox_event::take_focus:
            // This loop clears isFocused on this box as well, so its own flag must be set after
            // it.
            room().each<ui_defaults>([this](ui_defaults& c) {
                c.uiFocusID = this;
                c.isFocused = 0;
                c.uiRefresh = 1;
            });
            isFocused = 1;
            cursor_pos = length();
            // Text still waiting was typed for the box that had the focus before, so it is not
            // taken over.
            runtime().input().typed.clear();
            break;
        case editbox_event::keyboard_input:
            // The sender puts its input in keyboard_press before raising the event. "back" and
            // "enter" act as commands; anything else is inserted as text.
            if (keyboard_press.empty()) return;
            if (cursor_pos < 0) cursor_pos = length();
            if (keyboard_press == "back") {
                backspace();
            } else if (keyboard_press == "enter") {
                if (uiTabOrder + 1 > 0) focus_tab_order(uiTabOrder + 1);
            } else {
                insert(printable(keyboard_press));
            }
            // Emptied after use, so a repeated event without new input does nothing.
            keyboard_press.clear();
            apply_limits();
            break;
        default:
            ui_defaults::user_event(n, other);
            break;
    }
}

void ui_editbox::draw_control(Canvas& c) {
    if (collapsed() || uiVisible == 0) return;
    c.set_font(uiFont);
    const double w = box_width(), h = box_height();
    const double xw = c.string_width("X");
    // Keeps the width of one "X" and 5 pixels free, because the loop that fills the window may end
    // with a character that runs past this limit.
    const double room_w = w - xw - 5;

    // Widths of the characters as they are drawn (the mask, with a password character).
    const std::vector<std::string> chars = utf8_chars(uiTextValue);
    const int n = static_cast<int>(chars.size());
    const bool masked = !uiPasswordChar.empty();
    const double mask_w = masked ? c.string_width(drawable(uiPasswordChar)) : 0;
    std::vector<double> wid(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) wid[i] = masked ? mask_w : c.string_width(drawable(chars[i]));
    auto sum = [&](int from, int to) {
        double s = 0;
        for (int i = std::max(0, from); i < to && i < n; ++i) s += wid[static_cast<std::size_t>(i)];
        return s;
    };

    // The window: it starts late enough for the text up to the cursor to fit.
    const int cur = std::clamp(cursor_pos, 0, n);
    // The window moves right only as far as needed. With characters 10 wide, room for 50 and the
    // cursor at 8, a start of 0 becomes 3, because the five characters before the cursor then just
    // fit.
    start_pos = std::clamp(start_pos, 0, cur);
    while (start_pos < cur && sum(start_pos, cur) > room_w) ++start_pos;

    // The characters shown, and a waiting press placed among them.
    double s = 0;
    int end = start_pos;
    bool placed = false;
    const bool waiting = set_mouse_pos > 0;
    while (s < room_w && end < n) {
        s += wid[static_cast<std::size_t>(end)];
        // The cursor goes in front of the first character whose right edge reaches the press: with
        // characters 10 wide, a press at 25 falls in the third one shown and gives start_pos + 2.
        if (waiting && !placed && s >= set_mouse_pos) {
            cursor_pos = end;
            placed = true;
        }
        ++end;
    }
    // A press to the right of the characters shown puts the cursor behind the last of them.
    if (waiting && !placed) cursor_pos = end;
    // Cleared so that one press places the cursor once and later frames leave it to the keys.
    set_mouse_pos = -1;

    shown_.clear();
    std::string drawn;
    for (int i = start_pos; i < end; ++i) {
        const std::string& ch = masked ? uiPasswordChar : chars[static_cast<std::size_t>(i)];
        // Two strings are built: shown_ holds the characters as the user sees them, while drawn
        // carries the escapes the canvas needs.
        shown_ += ch;
        drawn += drawable(ch);
    }

    const bool focus = focused();
    c.set_colour(focus ? uiFocusColor : uiBackColor);
    c.round_rect(x, y, x + w, y + h, ui_radius(uiRadiusX, uiRadiusY, w, h), false);

    if (!drawn.empty()) {
        const double th = c.string_height(drawn) * uiYscale;
        c.set_halign(halign_of(uiAlign));
        c.set_valign(VAlign::top);
        c.set_colour(focus ? uiFocusTextColor : uiTextColor);
        c.text(aligned_x(uiAlign, x, w), y + ui_div(h - th, 2), drawn, uiXscale, uiYscale);
    }

    if (focus) {
        // Measured from the window's start, not the text's, and with the mask's width when a
        // password character is set, so the cursor lines up with what is shown.
        double offset = sum(start_pos, std::clamp(cursor_pos, start_pos, end));
        if (offset > w - 10) offset = w - uiCursorWidth;
        curCursorPulse += curCursorSpeed;
        // The opacity swings between about 0.3 and 1, moving once per drawing, and the sign of
        // curCursorSpeed holds the direction.
        if (curCursorPulse > 1 || curCursorPulse < 0.3) curCursorSpeed = -curCursorSpeed;
        cursor_x_ = x + offset + 5;
        const double saved = c.alpha();
        c.set_alpha(curCursorPulse);
        c.set_colour(uiCursorColor);
        c.rectangle(cursor_x_, y, x + offset + uiCursorWidth, y + h, false);
        c.set_alpha(saved);
    }

    if (!uiTextLabel.empty()) {
        const double th = c.string_height(uiTextLabel);
        // Aligned to the right at one "X" left of the box, so a longer label grows away from it.
        c.set_halign(HAlign::right);
        c.set_valign(VAlign::top);
        c.set_colour(uiLabelTextColor);
        c.text(x - xw, y + ui_div(h - th, 2), uiTextLabel);
    }
}

}  // namespace zembo
