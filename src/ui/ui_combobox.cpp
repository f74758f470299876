/*
 * Opens a list box as a drop-down, receives its choice as user event 0 and closes it through alarm
 * 0. Opening blocks the controls that overlap the rectangle cx1 to cy2 and closing unblocks by the
 * same rectangle, so it must not change while the list is open. Focus moving elsewhere is noticed
 * in the drawing, which sets the same alarm.
 */
#include "ui/ui_combobox.h"

#include <algorithm>

namespace zembo {

void ui_combobox::create() {
    ui_defaults::create();
    set_size(250, 40);
}

// At room speed 60 this is 12 frames. At 4 the integer division gives 0, which is raised to 1.
int ui_combobox::close_delay() const { return std::max(1, room().speed / 5); }

void ui_combobox::alarm(int n) {
    if (n == 0) close_list();
    else ui_defaults::alarm(n);
}

void ui_combobox::pointer_pressed(int) {
    if (!handled()) return;
    base_press();
    if (is_open()) set_alarm(0, 1);  // it closes in the next frame
    else open_list();
}

void ui_combobox::user_event(int n, Instance* other) {
    // Other events go to the base, among them the click sound, which is sent with a null instance.
    if (n != 0 || !other || !other->is<ui_listbox>()) {
        ui_defaults::user_event(n, other);
        return;
    }
    // A line of the drop-down was chosen.
    const auto* list = static_cast<const ui_listbox*>(other);
    const int i = list->itemindex;
    if (i < 0 || i >= list->line_count()) return;
    // Text, index and flag are set before the owner is told, since it reads them in its event.
    uiTextValue = list->items[static_cast<std::size_t>(i)];
    itemindex = i;
    modified = 1;
    notify_owner(uiEventNum, false);
    set_alarm(0, close_delay());
    click_sound();
}

void ui_combobox::open_list() {
    const int n = static_cast<int>(items.size());
    // The sample has tall letters and letters that reach below the line. A text height of 20 at
    // scale 1 gives lines of 25.
    lineheight = ui_measure(uiFont, "XgpT").h * uiYscale + 5;
    const double w = box_width(), h = box_height();
    cx1 = x + 10;
    cy1 = y + h + 1;
    cx2 = cx1 + w;
    cy2 = cy1 + n * lineheight;
    // With y 400, a box 40 high and five lines of 25, the list would end at 566. In a room 500
    // high it flips to 273 through 398.
    if (cy2 > room().height || uiDrawArrowUp == 1) {
        cy1 = y - n * lineheight - 2;
        cy2 = y - 2;
        uiDrawArrowUp = 1;
    }
    const Box under = dropdown_box();
    // Runs before the list is created, as the list overlaps this rectangle and would block itself.
    room().each<ui_defaults>([&](ui_defaults& c) {
        if (c.box().overlaps(under)) c.uiMouseHandle = 0;
    });

    auto* list = room().create<ui_listbox>(cx1, cy1);
    list->uiDrawHeader = 0;
    list->uiDrawSquare = 1;
    list->noscroll = 1;
    list->uiScrollArrows = 0;
    list->depth = -10000;
    list->uiBackColor = uiBackColor;
    list->uiDrawBackColor = uiDrawBackColor;
    list->uiTextColor = uiTextColor;
    list->uiHiliteColor = uiHiliteColor;
    list->uiAlign = uiAlign;
    list->uiFont = uiFont;
    list->items = items;
    list->set_size(w, n * lineheight);  // the combo box's width, exactly n lines high
    list->uiComboID = this;
    // Starts invisible; the list's base pass then raises the opacity.
    list->uiAlpha = 0;
    list->uiFadeIn = 1;
    lookupid = list;

    // From the first opening on, every control takes part in focus handling, so a press
    // elsewhere moves the focus away and closes the list.
    room().each<ui_defaults>([](ui_defaults& c) { c.inForm = 1; });
}

void ui_combobox::close_list() {
    // The alarm can ring with no list open, for instance after focus moved while closed, and then
    // nothing must be unblocked.
    if (lookupid.none()) return;
    const Box under = dropdown_box();
    room().each<ui_defaults>([&](ui_defaults& c) {
        if (c.box().overlaps(under)) c.uiMouseHandle = 1;
    });
    if (ui_listbox* list = lookupid.get()) list->destroy();
    lookupid = nullptr;
}

void ui_combobox::draw_control(Canvas& c) {
    if (uiRefresh == 1) {
        uiRefresh = 0;
        // Focus on the box itself or on its own list keeps the list open; focus anywhere else, or
        // none, closes it.
        if (!uiFocusID.is(this) && !(is_open() && uiFocusID.id() == lookupid.id())) set_alarm(0, 1);
    }
    if (collapsed() || uiVisible == 0) return;
    const double w = box_width(), h = box_height();
    c.set_colour(uiBackColor);
    c.round_rect(x, y, x + w, y + h, ui_radius(uiRadiusX, uiRadiusY, w, h), false);

    c.set_font(uiFont);
    // At least three characters stay, however narrow the box.
    const std::string cap = trim_to_width(c, uiTextValue, w, uiXscale, 3);
    if (!cap.empty()) {
        const double ax = uiAlign == 0 ? x + 5 : uiAlign == 1 ? x + ui_div(w, 2) : x + w - 5;
        const double ty = y + ui_div(h - c.string_height(cap) * uiYscale, 2);
        c.set_halign(uiAlign == 0 ? HAlign::left : uiAlign == 1 ? HAlign::center : HAlign::right);
        c.set_valign(VAlign::top);
        c.set_colour(uiTextColor);
        c.text(ax, ty, cap, uiXscale, uiYscale);
    }
    const double sh = sprite_index ? sprite_index->height : 0;
    draw_own_frame(c, uiDrawArrowUp == 1 ? 5 : 4, x + w - 34, y + (h - sh) / 2 + 1);
}

}  // namespace zembo
