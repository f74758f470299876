// The on-screen keyboard: a board of 34 animated buttons that slides up from the
// bottom of the screen while an edit box has the focus, and feeds that box. Three key
// states (lower case, upper case, digits and signs), a one-shot shift and a caps lock
// by double tap. Coming up, it lifts the whole form when the focused box would be
// covered, and blocks the controls it covers.
//
// The layout is drawn for an 800 x 600 screen and scaled to the screen's size
// (uiGUIWidth x uiGUIHeight); it is built in the keyboard's first step, so set-up code
// may change the fields first.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/ui_button_ani.h"
#include "ui/ui_defaults.h"

namespace zembo {

// The keyboard's icons: frame 4 hide, 6 backspace, 7 enter, 8 shift.
constexpr std::string_view kUiKeyboardIcons = "spr_ui_keyboard_icons";

// User events of the keyboard.
namespace keyboard_event {
constexpr int key_report = 0, build = 1, hide = 2, refresh = 3, show = 4, remove_keys = 5, report_owner = 6;
}

class ui_keyboard : public ui_defaults {
    ZEMBO_KIND(ui_keyboard, ui_defaults)
public:
    // ---- layout, in design units of an 800 x 600 screen; rows are numbered 1 to 3
    std::array<std::string, 4> uiRow{"", "qwertyuiop", "asdfghjkl", "zxcvbnm,."};
    std::array<std::string, 4> uiRowShift{"", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM<>"};
    std::array<std::string, 4> uiRowAlt{"", "1234567890", "!@$%&-+()", "[]~\\/:;'\""};
    std::array<double, 4> uiRowStartX{0, 10, 30, 130};
    std::array<double, 4> uiRowSpacingX{0, 0, 0, 0};
    std::array<double, 5> uiRowStartY{0, 0, 0, 0, 0};  // rows 1 to 4, set by the layout
    double linespacing = 5;
    double uiKeyboardHeight = 270;

    // ---- captions and settings
    std::string uiStateStr = "?123";
    std::string uiStateStrAlt = "ABC";
    std::string uiBackStr, uiEnterStr, uiShiftStr, uiHideStr;  // empty: an icon
    double uiSetDepth = -99999;
    Colour uiBackColor2 = colour::navy;
    Colour uiKeyBackColor = colour::ltgray, uiKeyBackColor2 = colour::ltgray, uiKeyTextColor = colour::black,
           uiKeyDownColor = colour::yellow;
    Colour uiSKeyBackColor = colour::dkgray, uiSKeyBackColor2 = colour::dkgray, uiSKeyTextColor = colour::yellow,
           uiSKeyDownColor = colour::teal;
    int uiTouchKey = 1;
    double uiBackScale = 0.85;
    std::string uiKeySprite;  // empty: none
    double uiKeySpriteScale = 0.8;

    // ---- state
    int curState = 0;  // 0 lower case, 1 upper case, 2 digits and signs
    int cap_lock = 0;
    std::int64_t last_stime = 0;
    int uiKeyboardShow = 0, uiKeyboardHide = 0;
    double guiSlide = 0;
    double xfc = 1, yfc = 1;
    double boardy = 0, boardh = 0;
    double butwidth = 0, butheight = 0;
    int initkeys = 1;
    int numkeys = 28;

    // ---- the keys
    std::array<UiRef<ui_button_ani>, 28> buttons{};
    UiRef<ui_button_ani> shift_key, space_key, state_key, back_key, enter_key, hide_key;

    void create() override;
    void step() override;
    void user_event(int n, Instance* other) override;

    // True from a show until the next hide.
    bool shown() const { return shown_; }
    // The keyboard itself and its keys are not part of the form it slides and blocks.
    bool is_own(const Instance& c) const;

protected:
    void draw_control(Canvas& c) override;
    void control_destroyed() override;

private:
    void build_layout();
    void show();
    void hide();
    void refresh_captions();
    void key_report(Instance* key);
    void remove_keys();
    const std::string& row_string(int row) const;
    template <typename F>
    void each_key(F&& fn);

    bool shown_ = false;
    bool shift_tapped_ = false;  // a single shift tap happened (last_stime holds when)
};

}  // namespace zembo
