/*
 * Flips a tick on a handled press and draws it to the right of a caption. The new state is stored
 * before the owner is told, so the owner reads the current value.
 */
#include "ui/ui_checkbox.h"

#include <string>

namespace zembo {

void ui_checkbox::create() {
    ui_defaults::create();
    uiDrawBackColor = 0;
    set_size(200, 40);
}

void ui_checkbox::pointer_pressed(int) {
    if (!handled()) return;
    base_press();
    checked = checked == 1 ? 0 : 1;
    // Only a kind is told, and always with user event 0.
    notify_owner(0, false);
    click_sound();
}

void ui_checkbox::draw_control(Canvas& c) {
    if (collapsed() || uiVisible == 0) return;
    const double w = box_width(), h = box_height();
    if (uiDrawBackColor == 1) {
        c.set_colour(uiBackColor);
        c.round_rect(x, y, x + w, y + h, ui_radius(uiRadiusX, uiRadiusY, w, h), false);
    }
    c.set_font(uiFont);
    // The right 40 pixels are kept for the tick: a 200 wide box trims its caption to 160.
    const std::string cap = trim_to_width(c, uiTextValue, w - 40, uiXscale);
    if (!cap.empty()) {
        const double ax = (uiAlign == 0 ? x + 5 : uiAlign == 1 ? x + ui_div(w - 40, 2) : x + w - 40) + 5;
        const double ty = y + ui_div(h - c.string_height(cap) * uiYscale, 2);
        c.set_halign(uiAlign == 0 ? HAlign::left : uiAlign == 1 ? HAlign::center : HAlign::right);
        c.set_valign(VAlign::top);
        c.set_colour(uiTextColor);
        c.text(ax, ty, cap, uiXscale, uiYscale);
    }
    const double sh = sprite_index ? sprite_index->height : 0;
    // Frame 2 is the ticked box and frame 1 the empty one. A sprite 24 high in a box 40 high sits
    // 8 pixels down at scale 1.
    draw_own_frame(c, checked == 1 ? 2 : 1, x + w - 30, y + ui_div(h - sh * uiYscale, 2));
}

}  // namespace zembo
