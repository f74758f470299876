// What the touch-scrolled lists share, the vertical ones (ui_listbox, ui_listbox_ext)
// and the horizontal strip (ui_listbox_horz): their lines, the drag, the fling that
// runs on after a quick flick, the springs past either end, the credits roll and the
// scroll arrows' pulse. Each kind keeps its own axis, tuning and tap rules; this is not
// a kind of its own.
//
// `drawy` is the scroll offset along the list's axis (y for the columns, x for the
// strip): 0 shows the first line at the start, `bottomline` (negative) the last at the end.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services.h"
#include "ui/ui_defaults.h"
#include "ui/ui_label.h"

namespace zembo {

class UiScrollList : public ui_defaults {
public:
    // ---- the lines
    std::vector<std::string> items;
    int itemindex = -1;

    // ---- scrolling
    double drawy = 0;       // 0: first line at the start; negative: scrolled on
    double bottomline = 0;  // the least drawy
    int noscroll = 0;       // 1 while every line fits in the box
    double flicked = 0;     // fling distance still to travel, signed
    int rubberbanding = 0;
    double bandstep = 0;

    // ---- the touch
    int mouse_move = 0;  // 1 while a touch drags the list
    double mouse_pressedx = 0, mouse_pressedy = 0;
    std::int64_t mouse_time = 0;  // device microseconds at the press
    int mouse_click = 0;
    int first_press = 0;

    // ---- the built-in line drawing
    int uiDrawLines = 1;
    int uiDrawHilite = 1;

    // ---- behaviour
    UiRef<ui_defaults> uiComboID;  // a combo box told of every tap at once
    std::string uiMemo;            // a text cut into lines at the next step
    int uiCredits = 0;             // 1: scrolls by itself toward the end, then starts over
    int uiScrollArrows = 1;
    Colour uiScrollColor = colour::dkgray;
    double curArrowPulse = 1, curArrowSpeed = 0.05;

    bool scrollable() const { return noscroll == 0; }

    // Within this many pixels of the press a release is a tap; under this many
    // milliseconds a throw is quick.
    static constexpr double kTapSlop = 15;
    static constexpr double kQuickThrowMs = 160;

protected:
    static std::int64_t now_micros() {
        Services* s = current_services();
        return s && s->device ? s->device->micros() : 0;
    }
    static HAlign halign_of(int align) {
        return align == 0 ? HAlign::left : align == 1 ? HAlign::center : HAlign::right;
    }

    // The start of a drag: the touch that presses, or null when the press starts none
    // (the list is not handled, or another touch already drags it).
    const TouchPoint* press_drag(int touch) {
        if (!handled()) return nullptr;
        base_press();
        if (mouse_move == 1) return nullptr;
        const TouchPoint& tp = runtime().input().touch[static_cast<std::size_t>(touch)];
        mouse_move = 1;
        first_press = 1;
        mouse_click = 0;
        flicked = 0;
        mouse_pressedx = tp.x;
        mouse_pressedy = tp.y;
        mouse_time = now_micros();
        drag_touch_ = touch;
        return &tp;
    }
    // The touch that drags a scrollable list, or null; the caller scrolls by its move
    // since the last frame, then calls follow().
    const TouchPoint* held_drag(int touch) const {
        if (!handled() || mouse_move != 1 || touch != drag_touch_ || !scrollable()) return nullptr;
        return &runtime().input().touch[static_cast<std::size_t>(touch)];
    }
    void follow(const TouchPoint& tp) {
        mouse_pressedx = tp.x;
        mouse_pressedy = tp.y;
    }
    // The drag is over: the springs work again.
    void end_drag() {
        mouse_move = 0;
        first_press = 0;
        rubberbanding = 0;
        drag_touch_ = -1;
    }
    // A throw of `travelled` pixels along the axis since the press: a quick one flings,
    // `gain` pixels of fling a pixel thrown; the fling's sign follows the throw.
    void throw_fling(double travelled, double gain) {
        const double ms = static_cast<double>(now_micros() - mouse_time) / 1000.0;
        if (ms < kQuickThrowMs) flicked = std::fabs(50 - ms + gain * std::fabs(travelled));
        if (travelled < 0) flicked = -flicked;
    }

    // The mouse wheel over the list: each notch moves it `step` pixels along its axis, as
    // a drag that far would, toward the start for a notch away from the player; it stops
    // at either end rather than springing back. A list held by a touch keeps to the touch.
    void wheel_scroll(double notches, double step) {
        if (!handled() || !scrollable() || mouse_move == 1) return;
        flicked = 0;
        rubberbanding = 0;
        drawy = std::clamp(drawy + notches * step, std::min(bottomline, 0.0), 0.0);
    }

    // Cuts uiMemo into lines `width` wide in uiFont, once a canvas can measure.
    void take_memo(double width) {
        if (uiMemo.empty()) return;
        if (Canvas* c = Canvas::measurer()) {
            const int saved = c->font();
            c->set_font(uiFont);
            items = ui_label_layout(*c, uiMemo, width, 1);
            c->set_font(saved);
            drawy = 0;
            uiMemo.clear();
        }
    }
    // One step of the fling: `share` of what is left is travelled, `keep` of it stays;
    // within `stop` pixels it ends, the rest travelled at once when `land` holds or
    // dropped otherwise. A spring in progress cancels it.
    void coast(double share, double keep, double stop, bool land) {
        if (flicked == 0) return;
        if (rubberbanding == 0) {
            drawy += flicked * share;
            flicked *= keep;
        } else {
            flicked = 0;
        }
        if (std::fabs(flicked) <= stop) {
            if (land) drawy += flicked;
            flicked = 0;
        }
    }
    // The credits roll, while no touch drags: true in the step in which it starts over.
    bool roll_credits() {
        if (mouse_move != 0 || uiCredits != 1) return false;
        drawy -= 0.6;
        if (!(drawy <= bottomline)) return false;
        drawy = 0;
        return true;
    }
    // Springs back from before the start, while no touch drags.
    void spring_to_start() {
        if (mouse_move != 0 || !(drawy > 0)) return;
        if (rubberbanding == 0) {
            rubberbanding = 1;
            bandstep = ui_div(drawy, 6) + 2;
        }
        drawy -= bandstep;
        if (drawy <= 0) {
            drawy = 0;
            rubberbanding = 0;
            flicked = 0;
        }
    }
    // Springs back from past `end`, while no touch drags.
    void spring_to_end(double end) {
        if (mouse_move != 0 || !(drawy < end)) return;
        if (rubberbanding == 0) {
            rubberbanding = 1;
            bandstep = std::fabs(ui_div(drawy - end, 6)) + 2;
        }
        drawy += bandstep;
        if (drawy >= end) {
            drawy = end;
            rubberbanding = 0;
            flicked = 0;
        }
    }
    // A drag pulled past either end by more than a third of the box's `span` along the axis.
    bool pulled_too_far(double span) const {
        return mouse_move == 1 && (drawy < bottomline - ui_div(span, 3) || drawy > ui_div(span, 3));
    }
    // Tells the combo box of a tap.
    void tell_combo() {
        if (uiEventNum >= 0)
            if (ui_defaults* combo = uiComboID.get()) combo->user_event(uiEventNum, this);
    }
    // The scroll arrows' opacity swings between 0.3 and 1, a step each draw.
    void pulse_arrows() {
        curArrowPulse += curArrowSpeed;
        if (curArrowPulse > 1 || curArrowPulse < 0.3) curArrowSpeed = -curArrowSpeed;
    }

    int drag_touch_ = -1;  // the touch that holds the list
};

}  // namespace zembo
