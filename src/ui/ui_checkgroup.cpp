/*
 * Maps a press to a line by dividing its distance from the top of the box by the line height, and
 * draws the lines at that same height. Drawing computes the height, so a press works with the
 * value of the last draw. The choice lives in itemindex, or in itemschecked for multiple choice,
 * and line_ticked hides the difference from the drawing.
 */
#include "ui/ui_checkgroup.h"
#include "engine/gml.h"

#include <algorithm>
#include <cmath>

namespace zembo {

void ui_checkgroup::create() {
    ui_defaults::create();
    set_size(240, 120);
}

bool ui_checkgroup::line_ticked(int i) const {
    // The range test lets itemschecked be shorter than items. In single choice an itemindex of -1
    // matches no line.
    if (uiMultiSelect == 1)
        return i >= 0 && i < static_cast<int>(itemschecked.size()) && itemschecked[static_cast<std::size_t>(i)] == 1;
    return i == itemindex;
}

void ui_checkgroup::pointer_pressed(int touch) {
    if (!handled()) return;
    base_press();
    const double py = runtime().input().touch[static_cast<std::size_t>(touch)].y;
    // A box lower than its lines would give a line height of 0; one pixel keeps the
    // division sound.
    const int lh = std::max(lineheight, 1);
    itemindex = std::clamp(to_int(ui_div(py - y, lh)), 0, line_count() - 1);
    if (uiMultiSelect == 1) {
        const auto line = static_cast<std::size_t>(itemindex);
        if (itemschecked.size() <= line) itemschecked.resize(line + 1, 0);
        int& flag = itemschecked[line];
        flag = flag == 1 ? 0 : 1;
    }
    notify_owner(uiEventNum, false);
    click_sound();
}

void ui_checkgroup::draw_control(Canvas& c) {
    const int n = line_count();
    const double w = box_width(), h = box_height();
    // Done before the early return so that the height stays current while nothing is drawn. The
    // division drops the remainder: 125 over 3 lines gives 41.
    lineheight = to_int(ui_div(h, n));
    if (collapsed() || uiVisible == 0) return;
    const double r = ui_radius(uiRadiusX, uiRadiusY, w, h);
    c.set_font(uiFont);
    c.set_valign(VAlign::top);

    if (!uiTextLabel.empty()) {
        const double th = c.string_height(uiTextLabel) + 5;
        c.set_colour(uiBorderBackColor);
        c.round_rect(x, y - th, x + w, y, ui_radius(uiRadiusX, uiRadiusY, w, th), false);
        c.set_colour(uiBorderColor);
        c.set_halign(HAlign::center);
        c.text(x + ui_div(w, 2), y - th + 2, uiTextLabel, uiXscale, uiYscale);
    }
    if (uiDrawBackColor == 1) {
        c.set_colour(uiBackColor);
        c.round_rect(x, y, x + w, y + h, r, false);
        c.set_colour(uiBorderBackColor);
        c.round_rect(x, y, x + w, y + h, r, true);
    }
    const double sh = sprite_index ? sprite_index->height : 0;
    c.set_halign(uiAlign == 0 ? HAlign::left : uiAlign == 1 ? HAlign::center : HAlign::right);
    const double ax = uiAlign == 0 ? x + 5 : uiAlign == 1 ? x + ui_div(w - 40, 2) : x + w - 40;
    for (int i = 0; i < n; ++i) {
        const double top = y + i * lineheight;
        // With no items, line_count is still 1 and one blank line is drawn. The reference keeps
        // the temporary string alive for the loop pass.
        const std::string& text = items.empty() ? std::string() : items[static_cast<std::size_t>(i)];
        const std::string cap = trim_to_width(c, text, w - 40, uiXscale);
        if (!cap.empty()) {
            c.set_colour(uiTextColor);
            c.text(ax, top + ui_div(lineheight - c.string_height(cap), 2), cap, uiXscale, uiYscale);
        }
        if (i < n - 1) {
            c.set_colour(uiBorderBackColor);
            c.line(x, top + lineheight, x + w, top + lineheight, 1);
        }
        draw_own_frame(c, line_ticked(i) ? 2 : 1, x + w - 40, top + ui_div(lineheight - sh, 2));
    }
}

}  // namespace zembo
