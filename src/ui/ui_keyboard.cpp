/*
 * Builds the typing board for the current screen size, slides it in and out, and turns key presses
 * into input for the focused edit box. Requests come as flags that step takes up one per frame, or
 * as user events. The first step runs build_layout, because show and hide work from the board
 * position it sets. A key's press arrives as user event 0, key_report, and is told apart by the
 * key's uiControlName. The mode is held in curState and cap_lock; refresh_captions must follow a
 * change so the keys show the matching rows.
 */
#include "ui/ui_keyboard.h"

#include <algorithm>

#include "engine/sprite.h"
#include "platform/services.h"
#include "ui/ui_textbox.h"

namespace zembo {

namespace {

// Icons drawn in white on a 48 x 48 frame; the key's tint colours them.
void draw_keyboard_icon(Canvas& c, int frame, double w, double h) {
    // The frame stays square and sits in the middle of the area: for 96 x 60, u is 1.25, the icon
    // is 60 wide and X starts 18 in from the left.
    const double u = std::min(w, h) / 48;
    auto X = [&](double v) { return v * u + (w - 48 * u) / 2; };
    auto Y = [&](double v) { return v * u + (h - 48 * u) / 2; };
    c.set_colour(colour::white);
    switch (frame) {
        case 4: {  // hide: a small keyboard over a chevron pointing down
            c.round_rect(X(8), Y(6), X(40), Y(26), 3 * u, true);
            for (int i = 0; i < 4; ++i) c.rectangle(X(12 + i * 7), Y(10), X(16 + i * 7), Y(14), false);
            c.rectangle(X(15), Y(18), X(33), Y(22), false);
            c.line(X(16), Y(32), X(24), Y(40), 3 * u);
            c.line(X(24), Y(40), X(32), Y(32), 3 * u);
            break;
        }
        case 6: {  // backspace: a key-shaped arrow to the left with a cross in it
            c.line(X(4), Y(24), X(16), Y(10), 3 * u);
            c.line(X(4), Y(24), X(16), Y(38), 3 * u);
            c.line(X(16), Y(10), X(44), Y(10), 3 * u);
            c.line(X(16), Y(38), X(44), Y(38), 3 * u);
            c.line(X(44), Y(10), X(44), Y(38), 3 * u);
            c.line(X(22), Y(17), X(36), Y(31), 3 * u);
            c.line(X(36), Y(17), X(22), Y(31), 3 * u);
            break;
        }
        case 7: {  // enter: down from the top right, then to the left, with an arrow head
            c.line(X(38), Y(8), X(38), Y(30), 3 * u);
            c.line(X(38), Y(30), X(12), Y(30), 3 * u);
            c.triangle(X(4), Y(30), X(16), Y(21), X(16), Y(39), false);
            break;
        }
        case 8: {  // shift: a hollow arrow pointing up
            c.line(X(24), Y(6), X(6), Y(26), 3 * u);
            c.line(X(24), Y(6), X(42), Y(26), 3 * u);
            c.line(X(6), Y(26), X(16), Y(26), 3 * u);
            c.line(X(42), Y(26), X(32), Y(26), 3 * u);
            c.line(X(16), Y(26), X(16), Y(42), 3 * u);
            c.line(X(32), Y(26), X(32), Y(42), 3 * u);
            c.line(X(16), Y(42), X(32), Y(42), 3 * u);
            break;
        }
        default:  // frames the keyboard does not use
            break;
    }
}

const SpriteEntry s_keyboard_icons{Sprite{std::string(kUiKeyboardIcons), 48, 48, 0, 0, 9, {}, draw_keyboard_icon}};

constexpr int kIconHide = 4, kIconBack = 6, kIconEnter = 7, kIconShift = 8;
constexpr std::int64_t kDoubleTapMicros = 500000;

}  // namespace

// ---- creation ---------------------------------------------------------------------

void ui_keyboard::create() {
    ui_defaults::create();
    uiBackColor = colour::blue;
    uiDrawBackColor = 1;
    uiEaseMoveType = 40;
    uiEaseMoveDur = 20;
    canfocus = 0;
    depth = uiSetDepth + 1;
    // The keys wait off screen, hidden, until the layout places them.
    auto make = [this] {
        auto* k = room().create<ui_button_ani>(-10000, -10000);
        k->uiVisible = 0;
        k->uiVisibleChild = 1;
        k->canfocus = 0;
        k->uiEnforceFocus = 0;
        // Ties the key's report to this keyboard: with event number 0 it comes in as
        // keyboard_event::key_report.
        k->uiEventObject = UiOwner(static_cast<Instance*>(this));
        k->uiEventNum = 0;
        return UiRef<ui_button_ani>(k);
    };
    for (auto& b : buttons) b = make();
    shift_key = make();
    space_key = make();
    state_key = make();
    back_key = make();
    enter_key = make();
    hide_key = make();
}

template <typename F>
void ui_keyboard::each_key(F&& fn) {
    for (auto& b : buttons)
        if (ui_button_ani* k = b.get()) fn(*k);
    for (auto* r : {&shift_key, &space_key, &state_key, &back_key, &enter_key, &hide_key})
        if (ui_button_ani* k = r->get()) fn(*k);
}

bool ui_keyboard::is_own(const Instance& c) const {
    if (&c == this) return true;
    for (const auto& b : buttons)
        if (b.is(&c)) return true;
    for (const auto* r : {&shift_key, &space_key, &state_key, &back_key, &enter_key, &hide_key})
        if (r->is(&c)) return true;
    return false;
}

// The row is not checked, so callers keep to 1 to 3. A curState other than 1 or 2 gives the
// lower-case row.
const std::string& ui_keyboard::row_string(int row) const {
    const auto r = static_cast<std::size_t>(row);
    return curState == 1 ? uiRowShift[r] : curState == 2 ? uiRowAlt[r] : uiRow[r];
}

// ---- the frame --------------------------------------------------------------------

void ui_keyboard::step() {
    // The branches return after their job, so a frame does one of them. A show asked for before
    // the first step waits in uiKeyboardShow until the layout exists. With both flags set, the
    // board is shown first and hidden a frame later.
    if (initkeys == 1) {
        initkeys = 0;
        build_layout();
        return;
    }
    if (uiKeyboardShow == 1) {
        uiKeyboardShow = 0;
        if (!shown_) show();
        return;
    }
    if (uiKeyboardHide == 1) {
        uiKeyboardHide = 0;
        if (shown_) hide();
        return;
    }
    if (!shown_) {
        // Once faded out the slide stops where it is (runners rest while their control
        // is hidden), so the board is put below the screen, out of every press's way.
        const double below = uiGUIHeight + 10;
        if (uiVisible == 0 && uiFadeOut == 0 && y != below) {
            destroy_runners();
            y = below;
        }
        return;
    }
    if (uiRefresh == 1) {
        uiRefresh = 0;
        ui_defaults* f = uiFocusID.get();
        if (!f || !f->is<ui_editbox>()) hide();
    }
}

void ui_keyboard::user_event(int n, Instance* other) {
    switch (n) {
        case keyboard_event::key_report: key_report(other); break;
        case keyboard_event::build: build_layout(); break;
        case keyboard_event::hide: hide(); break;
        case keyboard_event::refresh: refresh_captions(); break;
        case keyboard_event::show: show(); break;
        case keyboard_event::remove_keys: remove_keys(); break;
        case keyboard_event::report_owner: notify_owner(uiEventNum, false); break;
        default: ui_defaults::user_event(n, other); break;
    }
}

// ---- layout -----------------------------------------------------------------------

void ui_keyboard::build_layout() {
    // On a screen 1200 high yfc is 2, so the board is 540 high, starts at 660 and has four bands
    // of 135. The keys are first set at their places on the shown board, then moved below the
    // screen with it.
    const double W = uiGUIWidth, H = uiGUIHeight;
    xfc = W / 800;
    yfc = H / 600;
    boardh = uiKeyboardHeight * yfc;
    boardy = H - boardh;
    butheight = ui_div(boardh, 4);
    // Row 1 sets the width of the character keys: the space right of its margin is split by its
    // length plus one, the extra part being for backspace, so ten letters give eleven parts.
    butwidth =
        ui_div(W - uiRowStartX[1] * xfc, static_cast<double>(utf8_length(uiRow[1]) + 1)) - uiRowSpacingX[1] * xfc;

    x = xstart = 0;
    y = ystart = boardy;
    set_size(W, boardh);
    depth = uiSetDepth + 1;
    uiVisible = 0;
    uiAlpha = 0;
    shown_ = false;

    // A key at its place on the shown board; anchored, it follows the board from there.
    auto place = [this](ui_button_ani& k, double kx, double ky, double w, double h, double d) {
        k.x = k.xstart = kx;
        k.y = k.ystart = ky;
        k.set_size(w, h);
        k.depth = d;
        k.canfocus = 0;
        k.uiEnforceFocus = 0;
        k.uiFont = uiFont;
        k.uiAnchor = this;
        k.uiAnchorPos = 1;
        k.uiAnchorProps = 1;
    };
    auto key_colours = [this](ui_button_ani& k) {
        k.uiBackColor = uiKeyBackColor;
        k.uiBackColor2 = uiKeyBackColor2;
        k.uiTextColor = uiKeyTextColor;
        k.uiDownColor = uiKeyDownColor;
    };
    // A caption wins over the icon; an icon of -1 means the key has none.
    auto special = [this](ui_button_ani& k, const char* name, const std::string& caption, int icon) {
        k.uiControlName = name;
        k.uiBackColor = uiSKeyBackColor;
        k.uiBackColor2 = uiSKeyBackColor2;
        k.uiTextColor = uiSKeyTextColor;
        k.uiDownColor = uiSKeyDownColor;
        k.uiCanHover = 0;
        k.uiTextValue = caption;
        if (caption.empty() && icon >= 0) {
            k.uiButtonSprite = std::string(kUiKeyboardIcons);
            k.uiSpriteIndex = icon;
        }
    };

    const double band = ui_div(boardh, 4);
    std::size_t k = 0;
    for (int row = 1; row <= 3; ++row) {
        const auto r = static_cast<std::size_t>(row);
        const double ry = boardy + (row - 1) * band + linespacing * yfc;
        uiRowStartY[r] = ry;
        const std::vector<std::string> chars = utf8_chars(row_string(row));
        double kx = uiRowStartX[r] * xfc;
        for (const std::string& ch : chars) {
            // Buttons are handed out in reading order, 10 + 9 + 9 = 28 with the default rows;
            // characters past the last button get no key.
            if (k >= buttons.size()) break;
            // k and kx move on even when the button is gone, so the later keys keep their places
            // and still match refresh_captions.
            if (ui_button_ani* b = buttons[k++].get()) {
                place(*b, kx, ry, butwidth, butheight, uiSetDepth - row);
                key_colours(*b);
                b->uiControlName = "key";
                b->uiTextValue = ch;
                b->uiAlign = 1;
                b->uiAlignV = 1;
                b->uiTouchKey = uiTouchKey;
                b->uiBackScale = uiBackScale;
                b->uiButtonSprite = uiKeySprite;
                b->uiSpriteScale = uiKeySpriteScale;
            }
            kx += butwidth + uiRowSpacingX[r] * xfc;
        }
    }
    numkeys = static_cast<int>(k);
    // Keys the rows do not use stay hidden.
    for (; k < buttons.size(); ++k)
        if (ui_button_ani* b = buttons[k].get()) b->uiVisibleChild = 0;

    const double row4 = boardy + 3 * band + linespacing * yfc;
    uiRowStartY[4] = row4;
    const double sh = butheight - 12;  // the special keys are a little shorter, not scaled
    if (ui_button_ani* b = back_key.get()) {
        // The right edge falls at 795 design units, 5 from the screen's side. The 6 added to the
        // row's top is half of the 12 taken off the height, which centres the key on its row.
        place(*b, 805 * xfc - butwidth - 10 * xfc, uiRowStartY[1] + 6, butwidth, sh, uiSetDepth);
        special(*b, "back", uiBackStr, kIconBack);
    }
    if (ui_button_ani* b = shift_key.get()) {
        place(*b, 3 * xfc, uiRowStartY[3] + 6, 110 * xfc, sh, uiSetDepth);
        special(*b, "shift", uiShiftStr, kIconShift);
    }
    if (ui_button_ani* b = space_key.get()) {
        place(*b, 150 * xfc, row4 + 2, 500 * xfc, sh, uiSetDepth);
        key_colours(*b);
        // Named like a character key, so it types its caption and also ends a one-shot shift. It
        // is not in buttons, so refresh_captions leaves its caption alone.
        b->uiControlName = "key";
        b->uiTextValue = " ";
    }
    if (ui_button_ani* b = enter_key.get()) {
        place(*b, 685 * xfc, uiRowStartY[2] + 6, 110 * xfc, sh, uiSetDepth);
        special(*b, "enter", uiEnterStr, kIconEnter);
    }
    if (ui_button_ani* b = state_key.get()) {
        place(*b, 3 * xfc, row4 + 6, 100 * xfc, sh, uiSetDepth);
        special(*b, "state", uiStateStr, -1);
    }
    if (ui_button_ani* b = hide_key.get()) {
        place(*b, 720 * xfc, row4 + 6, 78 * xfc, sh, uiSetDepth);
        special(*b, "hide", uiHideStr, kIconHide);
        b->uiDrawBackColor = 0;
        b->uiDownColor = uiKeyBackColor;
    }

    // Below the screen, the keys with it.
    y = H + 10;
    // The board's offset from its shown place is added to the keys: at 1200 high y is 1210, the
    // offset 550, and a key at 805 waits at 1355.
    each_key([this](ui_button_ani& b) {
        b.x = b.xstart + (x - xstart);
        b.y = b.ystart + (y - ystart);
        b.uiVisible = 0;
    });
}

// ---- showing and hiding -------------------------------------------------------------

void ui_keyboard::show() {
    guiSlide = 0;
    ui_defaults* f = uiFocusID.get();
    // A focused box that the board would cover, even in part, is lifted to stand
    // 50 (scaled) above the board, and the form with it. Measured from where the
    // controls stand now: forms such as the dialog place their parts after creating them.
    if (f && f->y + f->box_height() > boardy) {
        // With the board at 660, yfc 2 and a box 60 high at 700, the slide is 40 + 60 + 100 = 200:
        // the box rises to 500 and ends at 560, 100 above the board.
        guiSlide = (f->y - boardy) + f->box_height() + 50 * yfc;
        room().each<ui_defaults>([this](ui_defaults& c) {
            if (is_own(c)) return;
            c.uiMoveX = c.x;
            c.uiMoveY = c.y - guiSlide;
            c.uiAniMove = 1;
        });
    }
    // The controls have not moved yet, so those the board will cover are looked for guiSlide
    // lower. With a slide of 200, a control now at 900 ends at 700, under a board that starts at
    // 660.
    const double top = boardy + guiSlide, bottom = boardy + guiSlide + boardh;
    room().each<ui_defaults>([&](ui_defaults& c) {
        if (is_own(c)) return;
        const Box b = c.box();
        if (!b.empty() && b.bottom > top && b.top < bottom) c.uiMouseHandle = 0;
    });

    destroy_runners();
    uiVisible = 1;
    uiMoveX = x;
    uiMoveY = boardy;
    uiAniMove = 1;
    uiFadeOut = 0;
    uiFadeIn = 1;
    // Upper case survives a hide, with its lock if that was set; lower case and digits both come
    // back as lower case without a lock.
    if (curState != 1) {
        curState = 0;
        cap_lock = 0;
        if (ui_button_ani* s = shift_key.get()) s->uiButtonState = 0;
    }
    refresh_captions();
    shown_ = true;
}

void ui_keyboard::hide() {
    // A lift is more than 50 * yfc, so this tells a lifted form from one left in place. Clearing
    // guiSlide afterwards keeps a second hide from lowering the form again.
    if (guiSlide > 1) {
        room().each<ui_defaults>([this](ui_defaults& c) {
            if (is_own(c)) return;
            c.uiMoveX = c.x;
            c.uiMoveY = c.y + guiSlide;
            c.uiAniMove = 1;
        });
        guiSlide = 0;
    }
    // The form still stands lifted here, its way down having just been set, so the covered band is
    // the board's own place with no slide added.
    const double top = boardy, bottom = boardy + boardh;
    room().each<ui_defaults>([&](ui_defaults& c) {
        if (is_own(c)) return;
        const Box b = c.box();
        if (!b.empty() && b.bottom > top && b.top < bottom) c.uiMouseHandle = 1;
    });

    destroy_runners();
    uiMoveX = x;
    uiMoveY = uiGUIHeight + 10;
    uiAniMove = 1;
    uiFadeIn = 0;
    uiFadeOut = 1;
    // uiVisible is left at 1 for the fade to run; once that is over, step finds shown_ false and
    // parks the board.
    shown_ = false;
}

// Walks the rows in the order build_layout used, so with the default lengths the first key of row
// 2 is button 10. The three row sets must match in length row by row, or captions land on keys of
// another row.
void ui_keyboard::refresh_captions() {
    std::size_t k = 0;
    for (int row = 1; row <= 3; ++row) {
        for (const std::string& ch : utf8_chars(row_string(row))) {
            if (k >= buttons.size()) break;
            if (ui_button_ani* b = buttons[k].get()) {
                b->uiTextValue = ch;
                b->uiMouseHandle = 1;
            }
            ++k;
        }
    }
    // Every key takes presses again, not only the character keys: a modal dialog that
    // asks for a text blocks every control, the keys included, and its edit box still
    // needs shift, space, enter, the mode key and the hide key.
    each_key([](ui_button_ani& b) { b.uiMouseHandle = 1; });
    if (ui_button_ani* b = enter_key.get()) b->uiTextValue = uiEnterStr;
    if (ui_button_ani* b = state_key.get()) b->uiTextValue = curState == 2 ? uiStateStrAlt : uiStateStr;
}

// ---- keys -----------------------------------------------------------------------------

void ui_keyboard::key_report(Instance* other) {
    auto* key = dynamic_cast<ui_button_ani*>(other);
    if (!key || !is_own(*key)) return;
    const std::string text = key->uiTextValue == "\\#" ? "#" : key->uiTextValue;
    ui_defaults* f = uiFocusID.get();
    // Without a focused edit box no key does anything, shift and hide included.
    if (!f || !f->is<ui_editbox>()) return;
    auto* box = static_cast<ui_editbox*>(f);
    const std::string& name = key->uiControlName;

    // The box is given its input in keyboard_press, so that must be set before the event runs.
    // Backspace and enter travel the same way, as words.
    auto send = [&](const std::string& s) {
        box->keyboard_press = s;
        box->user_event(editbox_event::keyboard_input, this);
    };
    if (name == "key") {
        send(text);
        if (cap_lock == 0 && curState == 1) {  // a one-shot shift ends with its key
            curState = 0;
            refresh_captions();
        }
    } else if (name == "back") {
        send("back");
    } else if (name == "enter") {
        send("enter");
        user_event(keyboard_event::report_owner, this);
    } else if (name == "shift") {
        const std::int64_t now = current_services() && current_services()->device ? services().device->micros() : 0;
        // shift_tapped_ keeps the first tap from counting as a second one while the clock is near
        // 0, where last_stime starts. A double tap sets curState to 0 so that the toggle below
        // brings it to 1. From lower case, taps at 0, 0.2 and 1 second give one-shot upper case,
        // locked upper case, then lower case.
        if (shift_tapped_ && now - last_stime < kDoubleTapMicros) {
            cap_lock = 1;
            curState = 0;
        } else {
            cap_lock = 0;
            last_stime = now;
            shift_tapped_ = true;
        }
        curState = curState == 0 ? 1 : 0;
        refresh_captions();
    } else if (name == "state") {
        // Leaving the digits goes back to upper case when the lock is on; a one-shot shift does
        // not outlive the trip.
        curState = curState == 2 ? (cap_lock == 1 ? 1 : 0) : 2;
        refresh_captions();
    } else if (name == "hide") {
        hide();
    }
}

void ui_keyboard::remove_keys() {
    each_key([](ui_button_ani& b) { b.destroy(); });
}

// The keys are instances of their own in the room, so the board has to take them along when it
// goes.
void ui_keyboard::control_destroyed() { remove_keys(); }

// ---- drawing --------------------------------------------------------------------------

void ui_keyboard::draw_control(Canvas& c) {
    // The keys draw after the board, so the shift key shows the caps lock this frame.
    if (ui_button_ani* s = shift_key.get()) s->uiButtonState = cap_lock;
    // The shift key was set before this return, so it follows cap_lock even when the board is not
    // painted.
    if (collapsed() || uiVisible == 0 || uiDrawBackColor != 1) return;
    const Box b = box();
    c.round_rect_colour(b.left, b.top, b.right, b.bottom,
                        ui_radius(uiRadiusX, uiRadiusY, b.right - b.left, b.bottom - b.top), uiBackColor,
                        ui_colour_or(uiBackColor2, uiBackColor), uiDrawOutline == 1);
}

}  // namespace zembo
