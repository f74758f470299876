/*
 * Turns touches on a button into one delayed click and draws the button in its matching state.
 * Press, hold and leave keep drawpress (how it looks) and hasfocus (whether a release counts); an
 * accepted release only arms alarm 0. That alarm does the real work: it updates the latch, clears
 * the press fields and then tells the owner. Drawing reads the same fields through drawn_down(),
 * painting background, flash, picture and caption in that order, so each covers the one before.
 */
#include "ui/ui_button.h"

#include <cmath>

#include "engine/gml.h"
#include "engine/sprite.h"

namespace zembo {

// ---- shared by both button kinds ----------------------------------------------------

void UiButtonCommon::create() {
    ui_defaults::create();
    uiAlign = 1;
    uiAlignV = 1;
    uiTextColor = colour::white;
    uiBackColor = colour::navy;
    inForm = 1;
}

// With the flash on, a room speed of 30 gives 10 frames and 60 gives 20. The floor of 1 keeps very
// low speeds from giving a delay of 0.
int UiButtonCommon::click_delay() const {
    if (uiPressFlash != 1) return 1;
    const int frames = to_int(room().speed / 3);
    return frames < 1 ? 1 : frames;
}

void UiButtonCommon::alarm(int n) {
    // Alarm 0 is taken by the click; other numbers go to the base.
    if (n != 0) {
        ui_defaults::alarm(n);
        return;
    }
    // The click.
    if (uiIsToggle == 1) uiButtonState = uiButtonState == 1 ? 0 : 1;
    // A group overrides the toggle: the loop clears each active latched member, this button
    // included, and the line after it latches this one again. Clicking the chosen button therefore
    // leaves it chosen.
    if (uiButtonGroup > 0) {
        for (Instance* p : room().list(button_family())) {
            auto* b = static_cast<UiButtonCommon*>(p);
            if (b->active() && b->uiButtonState == 1 && b->uiButtonGroup == uiButtonGroup) b->uiButtonState = 0;
        }
        uiButtonState = 1;
    }
    drawpress = 0;
    hasfocus = 0;
    uiFlashButton = 0;
    // Reported after the state is settled, so an owner reading uiButtonState here sees the new
    // value.
    notify_owner(uiEventNum, owner_may_be_instance());
    click_sound();
}

void UiButtonCommon::pointer_pressed(int) {
    if (!handled()) return;
    // Runs before the lock test, so a locked button still gets the base's press handling.
    base_press();
    if (uiButtonLocked == 1) return;
    drawpress = 1;
    hasfocus = 1;
}

void UiButtonCommon::pointer_held(int) {
    if (!handled() || uiButtonLocked == 1) return;
    drawpress = 1;
    // A touch that slid off and came back draws the button down again, but its release counts only
    // if uiFocusID still refers to this button.
    if (uiFocusID.is(this)) hasfocus = 1;
}

void UiButtonCommon::pointer_left(int) {
    if (!handled() || uiButtonLocked == 1) return;
    drawpress = 0;
    hasfocus = 0;
}

void UiButtonCommon::pointer_released(int) {
    if (!handled()) return;
    if (uiEnforceFocus == 1 && hasfocus == 0) {
        drawpress = 0;
        return;
    }
    if (uiButtonLocked == 1) return;
    if (uiPressFlash == 1) uiFlashButton = 1;
    // drawpress stays 1 until the alarm fires, so the button remains drawn down during the delay.
    set_alarm(0, click_delay());
}

void UiButtonCommon::draw_back(Canvas& c, double left, double top, double w, double h, double off) {
    if (uiDrawBackColor != 1) return;
    const double r = ui_radius(uiRadiusX, uiRadiusY, w, h);
    const bool outline = uiDrawOutline == 1;
    // Tests the latch, not drawn_down(): a merely pressed button keeps its shadow, a latched one
    // has none.
    if (uiButtonState == 0 && !outline) {
        // The shadow stays put while the button is drawn down, so the button covers it.
        c.set_colour(uiShadowColor);
        c.round_rect(left + 3, top + 3, left + w + 3, top + h + 3, r, false);
    }
    if (drawn_down()) {
        c.round_rect_colour(left + off, top + off, left + w + off, top + h + off, r, uiDownColor, uiDownColor,
                            outline);
    } else {
        c.round_rect_colour(left, top, left + w, top + h, r, uiBackColor, ui_colour_or(uiBackColor2, uiBackColor),
                            outline);
    }
}

void UiButtonCommon::draw_flash(Canvas& c, double left, double top, double w, double h, double off) {
    if (uiFlashButton != 1) return;
    uiFlashCounter += 1;
    const double f = room().speed / 30.0;
    // At a room speed of 60, f is 2: the fill is painted while the counter modulo 10 is below 6.
    if (std::fmod(uiFlashCounter, 5 * f) < 3 * f) {
        c.set_colour(uiDownColor);
        c.round_rect(left + off, top + off, left + w + off, top + h + off, ui_radius(uiRadiusX, uiRadiusY, w, h),
                     false);
    }
}

// ---- ui_button --------------------------------------------------------------------

void ui_button::create() {
    UiButtonCommon::create();
    set_size(200, 64);
}

void ui_button::draw_control(Canvas& c) {
    if (collapsed() || uiVisible == 0) return;
    const double w = box_width(), h = box_height();
    // Equals the shadow's shift in draw_back, so a pressed button lands exactly on its shadow.
    const double off = drawn_down() ? 3 : 0;
    draw_back(c, x, y, w, h, off);
    draw_flash(c, x, y, w, h, off);

    if (!uiButtonSprite.empty()) {
        if (const Sprite* s = sprite_find(uiButtonSprite)) {
            const double sc = uiSpriteScale;
            const double pw = s->width, ph = s->height;
            double left, top, sx, sy;
            if (sc == 0) {
                left = x + 2;
                top = y + 2;
                sx = (w - 2) / pw;
                sy = (h - 2) / ph;
            } else {
                left = uiSpriteAlign == 0   ? x + 5
                       : uiSpriteAlign == 1 ? x + ui_div(w - pw * sc, 2)
                                            : x + w - pw * sc - 5;
                top = uiSpriteAlignV == 0   ? y + 5
                      : uiSpriteAlignV == 1 ? y + ui_div(h - ph * sc, 2)
                                            : y + h - ph * sc - 5;
                sx = sy = sc;
            }
            // The picture keeps the control's own opacity, even while it is dimmed.
            const double saved = c.alpha();
            c.set_alpha(uiAlpha);
            // Adding the scaled origin cancels the sprite's own, so the picture's top-left corner
            // lands on left, top whatever its origin.
            c.sprite(s->name, uiSpriteIndex, left + s->xorigin * sx + off, top + s->yorigin * sy + off, sx, sy, 0,
                     drawn_down() ? uiBackColor : colour::white);
            c.set_alpha(saved);
        }
    }

    if (uiTextValue.empty()) return;
    c.set_font(uiFont);
    const std::string cap = trim_to_width(c, uiTextValue, w, uiXscale);
    const double th = c.string_height(cap) * uiYscale;
    const double ax = uiAlign == 0 ? x + 5 : uiAlign == 1 ? x + ui_div(w, 2) : x + w - 5;
    // Centred, a caption 20 high in a box of 64 starts 22 below the top.
    const double ty = uiAlignV == 0 ? y + 5 : uiAlignV == 1 ? y + ui_div(h - th, 2) : y + h - th;
    c.set_halign(uiAlign == 0 ? HAlign::left : uiAlign == 1 ? HAlign::center : HAlign::right);
    c.set_valign(VAlign::top);
    c.set_colour(uiTextColor);
    c.text(ax + off, ty + off, cap, uiXscale, uiYscale);
}

}  // namespace zembo
