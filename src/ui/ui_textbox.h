// Text entry. ui_textbox shows one line and, when pressed, asks for a new text (or a
// whole number) through the platform's input dialog. ui_editbox edits in place: a
// pulsing cursor, a window that scrolls sideways over a long text, editing keys with
// repeat, tab order between boxes, and input from the on-screen keyboard, which it
// calls up when it takes the focus; it can fall back to the input dialog.
//
// Texts hold what the player typed: a "#" stays a "#" (it is shown as a hash sign,
// never as a line break), so a text survives any number of trips through a dialog.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/utf8.h"
#include "ui/ui_defaults.h"

namespace zembo {

// What both text controls share; not a kind of its own.
class UiTextCommon : public ui_defaults {
public:
    int uiGetNumber = 0;  // 1: ask for a whole number
    int uiTextLimit = 0;  // most characters; 0 = no limit

    void async(const AsyncEvent& e) override;

protected:
    // Every control's input blocked (1) or unblocked (0).
    void block_all(bool blocked);
    // Opens the text (or number) dialog for this control; its id goes to uitextboxmsg.
    void open_dialog(const std::string& default_text);
    // A confirmed answer has just set the text.
    virtual void answered() {}

private:
    bool asked_number_ = false;  // the open dialog asks for a number
};

class ui_textbox : public UiTextCommon {
    ZEMBO_KIND(ui_textbox, ui_defaults)
public:
    void create() override;
    void pointer_pressed(int touch) override;

    // The text as drawn: the text, or max(length, 10) mask characters.
    std::string shown_text() const;

protected:
    void draw_control(Canvas& c) override;
    void answered() override;
};

// User events of the edit box.
namespace editbox_event {
constexpr int take_focus = 0, keyboard_input = 1;
}

class ui_editbox : public UiTextCommon {
    ZEMBO_KIND(ui_editbox, ui_defaults)
public:
    int uiInLineEditing = 1;
    Colour uiFocusColor = colour::gray;
    Colour uiFocusTextColor = colour::white;
    Colour uiLabelTextColor = colour::white;
    Colour uiCursorColor = colour::white;
    double uiCursorWidth = 6;
    int uiPopupKeyboard = 1;
    int uiPopupOnly = 0;
    double curCursorPulse = 1;
    double curCursorSpeed = 0.05;
    int repeat_delay = 2;
    int repeat_last = 0;
    int cursor_pos = -1;
    int start_pos = 0;
    double set_mouse_pos = -1;
    int keyboard_lasttab = 0;
    std::string keyboard_press;

    void create() override;
    void step() override;
    void pointer_pressed(int touch) override;
    void user_event(int n, Instance* other) override;

    // The characters shown in the box as last drawn (masked when a password character is
    // set), and where the cursor bar was drawn (left edge, room pixels).
    const std::string& shown_text() const { return shown_; }
    double cursor_x() const { return cursor_x_; }

protected:
    void draw_control(Canvas& c) override;
    // Keys edit the text in step(); the edit box has no shortcut character.
    void key_press() override {}

private:
    // The editing keys, each acting once.
    void backspace();
    void erase_forward();
    void insert(std::string_view s);
    // Cuts the text to its limit and holds the cursor and window inside it.
    void apply_limits();
    void hold_cursor();
    void focus_tab_order(int order);
    void physical_keys();
    int length() const { return static_cast<int>(utf8_length(uiTextValue)); }

    Key held_key_ = Key::count;  // the editing key pressed last, while it is held
    std::string shown_;
    double cursor_x_ = 0;
};

}  // namespace zembo
