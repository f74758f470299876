/*
 * Turns touches into scrolling and selection for the two vertical lists, and draws them. Pointer
 * events record the press and shift drawy; each step then applies the fling, the credits roll and
 * the springs to that same offset. Drawing measures the line height, the scroll limit and, for the
 * surface-backed list, each line's bottom edge. Taps and steps work from those figures, so after
 * the lines change they lag until the next draw. The shared base runs the gesture and asks each
 * kind which line was hit and how to report it.
 */
#include "ui/ui_listbox.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/sprite.h"
#include "engine/gml.h"

namespace zembo {

namespace {

// A tap that found no line.
constexpr int kNoLine = INT_MIN;

// Doubles from 1 until n is reached, so 300 gives 512 and zero or a negative size gives 1. The cap
// at 2^24 ends the loop before the shift could overflow.
int pow2_at_least(double n) {
    int p = 1;
    while (p < n && p < (1 << 24)) p <<= 1;
    return p;
}

// The picture of the sample renderer's tall lines: a small treasure chest.
void draw_item_chest(Canvas& c, int, double w, double h) {
    const Colour wood = make_colour_rgb(150, 88, 40), dark = make_colour_rgb(92, 52, 22);
    const Colour gold = make_colour_rgb(240, 196, 60);
    // Painted back to front in fractions of w and h: dark outline, lid and body, gold bands and
    // lock, then keyhole and glint. Reordering would bury the small parts.
    c.set_colour(dark);
    c.round_rect(w * 0.06, h * 0.16, w * 0.94, h * 0.96, 6, false);
    c.round_rect_colour(w * 0.09, h * 0.19, w * 0.91, h * 0.50, 5, make_colour_rgb(186, 116, 58), wood, false);
    c.round_rect_colour(w * 0.09, h * 0.52, w * 0.91, h * 0.93, 4, make_colour_rgb(176, 106, 50), wood, false);
    c.set_colour(gold);
    c.rectangle(w * 0.06, h * 0.47, w * 0.94, h * 0.55, false);
    c.rectangle(w * 0.20, h * 0.16, w * 0.28, h * 0.96, false);
    c.rectangle(w * 0.72, h * 0.16, w * 0.80, h * 0.96, false);
    c.round_rect(w * 0.42, h * 0.42, w * 0.58, h * 0.66, 3, false);
    c.set_colour(dark);
    c.circle(w * 0.5, h * 0.52, h * 0.04, false);
    c.set_colour(colour::white);
    c.set_alpha(0.7);
    c.circle(w * 0.84, h * 0.10, h * 0.05, false);  // a glint
}

const SpriteEntry s_item01{Sprite{std::string(kListItemSprite), 64, 56, 0, 0, 1, {}, draw_item_chest}};

}  // namespace

// ---- shared by both lists ---------------------------------------------------------

void UiVListCommon::create() {
    ui_defaults::create();
    set_size(300, 240);
}

// mouse_origy keeps the press position for the whole drag, while mouse_pressedy moves along with
// the finger. A second finger gets null here, so it cannot shift the origin of a drag in progress.
void UiVListCommon::pointer_pressed(int touch) {
    if (const TouchPoint* tp = press_drag(touch)) mouse_origy = tp->y;
}

// Adds the move since the last frame; follow() then makes this position the new reference, without
// which the same distance would be added again each frame.
void UiVListCommon::pointer_held(int touch) {
    if (const TouchPoint* tp = held_drag(touch)) {
        drawy += tp->y - mouse_pressedy;
        follow(*tp);
    }
}

// Leaving the box counts as lifting the finger. When the list is not handled the drag stays open,
// and pointer_released closes it.
void UiVListCommon::pointer_left(int touch) {
    if (mouse_move != 1 || touch != drag_touch_) return;
    if (handled()) release_step(runtime().input().touch[static_cast<std::size_t>(touch)].y);
}

void UiVListCommon::pointer_released(int touch) {
    if (mouse_move != 1 || touch != drag_touch_) return;
    if (handled()) {
        release_step(runtime().input().touch[static_cast<std::size_t>(touch)].y);
    } else {
        // Blocked or hidden while dragging: the drag just ends, so the springs work again.
        mouse_move = 0;
        first_press = 0;
        drag_touch_ = -1;
    }
}

// Getting one release by both routes does no harm: the first call clears mouse_move and
// drag_touch_, so the second stops at the guard.
void UiVListCommon::global_released(int touch) {
    // A release beyond the list in the very frame the finger left it gets no leave event.
    pointer_released(touch);
}

void UiVListCommon::release_step(double py) {
    // The drag state is cleared before tap() runs, so an owner or combo box told of the tap finds
    // no drag in progress.
    end_drag();
    // Compares the press with the end point, not the path: a finger that wanders 100 pixels and
    // comes back within 15 still taps, while exactly 15 is a throw.
    if (std::fabs(py - mouse_origy) < kTapSlop) {
        tap(mouse_origy);
        return;
    }
    if (!scrollable()) return;
    // 100 pixels down in 80 ms gives |50 - 80 + 3 * 100| = 270 pixels of fling; the same throw
    // upward gives -270. The first step of coast() then travels 27 and keeps 243.
    throw_fling(py - mouse_origy, 3);
}

void UiVListCommon::tap(double press_y) {
    const int n = line_count();
    const int line = tapped_line(press_y);
    // An empty list has no selection. Otherwise a line outside the list is held to the nearest
    // end, and kNoLine leaves itemindex alone. This comes before the reports because the owner and
    // the combo box read itemindex.
    if (n == 0) itemindex = -1;
    else if (line != kNoLine) itemindex = std::clamp(line, 0, n - 1);
    mouse_click = 1;
    report_tap();
    tell_combo();
    click_sound();
}

void UiVListCommon::step() {
    take_memo(box_width());
    // Fling: a share of what is left each step; the last few pixels are dropped.
    coast(0.1, 0.9, 5, false);
    // A list that fits has a bottomline of zero or more, so a roll starts over in each step and
    // the list stays at its top.
    if (roll_credits()) return;
    // Springs back past either end. A list that fits has no end to scroll to but its top,
    // so one left scrolled (its lines since replaced by fewer) springs back to it.
    spring_to_start();
    // For a list that fits, bottomline is no use as the end: three 24-pixel lines in a 240-pixel
    // box give +168, and springing to that would push the lines down to the box's bottom.
    spring_to_end(scrollable() ? bottomline : 0);
    // Pulled too far past an end: the drag ends although the finger is still down.
    if (pulled_too_far(box_height())) {
        // The fallback keeps -1 from becoming a huge array index. Once released here, the finger
        // moves nothing more until it presses again, since held_drag() needs mouse_move to be 1.
        const int t = drag_touch_ >= 0 ? drag_touch_ : 0;
        release_step(runtime().input().touch[static_cast<std::size_t>(t)].y);
    }
    // Runs last so that a hover selection is worked out from the offset this step ends with.
    list_step();
}

void UiVListCommon::measure_line_height(Canvas& c) {
    c.set_font(uiFont);
    // The sample text has tall and hanging letters, so the height does not depend on the captions.
    // The 5 pixels of spacing are not scaled: a text height of 20 at scale 1.5 gives 35.
    lineheight = c.string_height("XgpT") * uiYscale + 5;
}

// Coordinates belong to the current target: ui_listbox passes room positions, ui_listbox_ext
// positions on its surface. The index must be within items, as it is not checked here.
void UiVListCommon::draw_builtin_line(Canvas& c, int i, double left, double top, double w) {
    const double h = lineheight;
    const bool selected = i == itemindex;
    const bool hilite = selected && uiDrawHilite == 1;
    if (hilite)
        c.rectangle_colour(left, top, left + w, top + h, uiHiliteBackColor, uiHiliteBackColor2, uiHiliteBackColor,
                           uiHiliteBackColor2, false);
    c.set_font(uiFont);
    const std::string cap = trim_to_width(c, items[static_cast<std::size_t>(i)], w, uiXscale);
    if (!cap.empty()) {
        // The anchor has to match the horizontal alignment set below: for a 300-pixel line it is
        // 5, 150 or 295 pixels from the left.
        const double ax = uiAlign == 0 ? left + 5 : uiAlign == 1 ? left + ui_div(w, 2) : left + w - 5;
        c.set_halign(halign_of(uiAlign));
        c.set_valign(VAlign::top);
        c.set_colour(hilite ? uiHiliteColor : uiTextColor);
        c.text(ax, top + 2, cap, uiXscale, uiYscale);
    }
    if (!selected && uiDrawLines == 1) {
        c.set_colour(uiBorderBackColor);
        // Half a pixel up keeps the rule inside this line's last pixel row, where the next line's
        // highlight does not cover it.
        c.line(left, top + h - 0.5, left + w, top + h - 0.5, 1);
    }
    if (uiShowArrows == 1 && sprite_index) {
        const double sh = sprite_index->height;
        // Adding the sprite's origin cancels it out, so the picture's top-left corner lands 40
        // pixels in from the right edge, centred vertically.
        c.sprite(sprite_index->name, 3, left + w - 40 + sprite_index->xorigin,
                 top + ui_div(h - sh, 2) + sprite_index->yorigin);
    }
}

void UiVListCommon::draw_arrows(Canvas& c, double right, double top, double bottom) {
    pulse_arrows();
    if (!sprite_index) return;
    const double ox = sprite_index->xorigin, oy = sprite_index->yorigin;
    // A negative offset means lines are hidden above; an offset still greater than bottomline
    // means more follow below. In mid-list both arrows show.
    if (drawy < 0)
        c.sprite(sprite_index->name, 5, right - 40 + ox, top + 2 + oy, 1, 1, 0, uiScrollColor, curArrowPulse);
    if (drawy > bottomline)
        c.sprite(sprite_index->name, 4, right - 40 + ox, bottom - 30 + oy, 1, 1, 0, uiScrollColor, curArrowPulse);
}

// ---- ui_listbox ---------------------------------------------------------------------

void ui_listbox::create() {
    UiVListCommon::create();
    items = {"Items Not Set"};
}

int ui_listbox::tapped_line(double press_y) const {
    const int line = to_int(ui_div(press_y - y - drawy, lineheight)) - 1;
    return uiDrawHeader == 1 ? line : line + 1;
}

void ui_listbox::report_tap() { notify_owner(uiEventNum, false); }

void ui_listbox::draw_control(Canvas& c) {
    // Measured ahead of the early return, so lineheight and totheight stay current while the list
    // is hidden or collapsed.
    measure_line_height(c);
    const int n = line_count();
    const double h = lineheight;
    totheight = to_int(n * h);
    if (collapsed() || uiVisible == 0) return;
    const double w = box_width(), bh = box_height();
    const bool header = uiDrawHeader == 1;

    // The header and footer bands take a line each off the scrolled room.
    bottomline = -(n * h - bh);
    // Twenty 24-pixel lines in a 240-pixel box give -240, and the two bands make it -288. There
    // the last line's top is at -288 + 24 + 19 * 24 = 192, so it ends at 216, just where the
    // footer begins.
    if (header) {
        noscroll = bottomline >= h ? 1 : 0;
        if (noscroll == 0) bottomline -= 2 * h;
    } else {
        noscroll = bottomline >= 0 ? 1 : 0;
        if (noscroll == 0) bottomline -= h;
    }

    const double r = uiDrawSquare == 1 ? 0 : ui_radius(uiRadiusX, uiRadiusY, w, bh);
    if (uiDrawBackColor == 1) {
        c.set_colour(uiBackColor);
        c.round_rect(x, y, x + w, y + bh, r, false);
        c.set_colour(uiBorderBackColor);
        c.round_rect(x, y, x + w, y + bh, r, true);
    }

    const double first = header ? drawy + h : drawy;
    const double last_top = noscroll == 1 ? bh : bh - h;
    for (int i = 0; i < n; ++i) {
        const double top = first + i * h;
        if (top < 0) continue;
        if (top > last_top) break;
        if (uiCustomDrawScript) {
            // Set again for each line, since a renderer may leave other settings behind.
            c.set_font(uiFont);
            c.set_halign(halign_of(uiAlign));
            c.set_valign(VAlign::top);
            uiCustomDrawScript(c, *this, i, x, y + top, h);
        } else {
            draw_builtin_line(c, i, x, y + top, w);
        }
    }

    // The bands are drawn over any line beneath them.
    const double rb = uiDrawSquare == 1 ? 0 : ui_radius(uiRadiusX, uiRadiusY, w, h);
    if (header) {
        c.set_colour(uiBorderBackColor);
        c.round_rect(x, y, x + w, y + h, rb, false);
        if (!uiTextLabel.empty()) {
            c.set_font(uiFont);
            c.set_halign(HAlign::center);
            c.set_valign(VAlign::top);
            c.set_colour(uiBorderColor);
            c.text(x + ui_div(w, 2), y + 2, uiTextLabel, uiXscale, uiYscale);
        }
    }
    // The footer hides the lower part of the last line drawn, so it must come after the lines and
    // before the arrows that sit on it.
    if (noscroll == 0) {
        c.set_colour(uiBorderBackColor);
        c.round_rect(x, y + bh - h, x + w, y + bh, rb, false);
        if (uiScrollArrows == 1) draw_arrows(c, x + w, y, y + bh);
    }
}

// ---- ui_listbox_ext -----------------------------------------------------------------

void ui_listbox_ext::create() {
    UiVListCommon::create();
    items = {std::string()};
    uiDrawSquare = 1;
}

// Alarm 0 carries the delayed tap report. The owner reads itemindex when it rings, so a selection
// changed during the delay is the one it sees.
void ui_listbox_ext::alarm(int n) {
    if (n != 0) {
        UiVListCommon::alarm(n);
        return;
    }
    notify_owner(uiEventNum, false);
}

int ui_listbox_ext::line_at(double cy) const {
    const int n = std::min(line_count(), static_cast<int>(itemspos.size()));
    for (int i = 0; i < n; ++i)
        if (itemspos[static_cast<std::size_t>(i)] > cy) return i;
    return -1;
}

int ui_listbox_ext::tapped_line(double press_y) const {
    // A tap below the last line chooses nothing; it keeps the selection as it was.
    const int line = line_at(press_y - y - drawy);
    return line < 0 ? kNoLine : line;
}

void ui_listbox_ext::report_tap() {
    if (uiDelayEvent <= 0) notify_owner(uiEventNum, false);
    else set_alarm(0, uiDelayEvent);
}

void ui_listbox_ext::step() {
    if (uiMoveToTop == 1) {
        drawy = 0;
        uiMoveToTop = 0;
    }
    UiVListCommon::step();
}

void ui_listbox_ext::list_step() {
    if (uiHoverSelect != 1 || !handled()) return;
    const Input& in = runtime().input();
    // A held finger is dragging or tapping, so hovering must not change the selection under it.
    // Hovering sets itemindex without telling the owner.
    if (in.touch[0].held || !hit_test(in.mouse_x(), in.mouse_y())) return;
    const int n = line_count();
    if (n == 0) return;
    itemindex = std::clamp(std::max(line_at(in.mouse_y() - y - drawy), 0), 0, n - 1);
}

void ui_listbox_ext::draw_control(Canvas& c) {
    measure_line_height(c);
    if (collapsed() || uiVisible == 0) return;
    const int n = line_count();
    const double h = lineheight;
    const double w = box_width(), bh = box_height();
    // maxLineHeight must be at least the tallest line's height: a line starting further above the
    // box than this margin is not drawn, even if its lower part would reach into view. Whole
    // pixels keep the copied part aligned with the lines.
    const double margin = std::max(0.0, std::floor(maxLineHeight));
    // A 300 by 240 box with the default margin of 128 needs 300 by 496 and gets 512 by 512.
    const int sw = pow2_at_least(w), sh = pow2_at_least(bh + 2 * margin);

    // The surface is replaced when the canvas lost it, when another canvas draws, or when the size
    // needed changes in either direction.
    if (!CurSurface || !CurSurface->exists() || surface_canvas_ != &c || CurSurface->width() != sw ||
        CurSurface->height() != sh) {
        CurSurface = c.create_surface(sw, sh);
        surface_canvas_ = &c;
    }
    Surface* s = CurSurface.get();
    const double alpha = c.alpha();
    // The lines are drawn whole into the surface; the copy onto the box takes the
    // control's opacity.
    c.set_alpha(1);
    if (s) {
        c.set_target(s);
        c.clear(colour::black, 0);
        if (uiDrawBackColor == 1) {
            const double r = uiDrawSquare == 1 ? 0 : ui_radius(uiRadiusX, uiRadiusY, w, bh);
            c.set_colour(uiBackColor);
            c.round_rect(0, 0, w, sh, r, false);
            c.set_colour(uiBorderBackColor);
            c.round_rect(0, 0, w, sh, r, true);
        }
    }

    // The window of content shown: from V to V + box height, with a margin above and below.
    const double v = -drawy;
    itemspos.assign(static_cast<std::size_t>(n), 0);
    double pos = 0;
    for (int i = 0; i < n; ++i) {
        const std::string& caption = items[static_cast<std::size_t>(i)];
        const int selected = i == itemindex ? 1 : 0;
        // Lines below the window keep this plain height because their renderer is not called. With
        // taller custom lines, bottomline therefore moves further out as they come into view.
        double lh = h;
        // With drawy -200, margin 128 and a 240-pixel box, lines starting before 72 are above, and
        // those from 72 to 441 are shown.
        const bool above = pos < v - margin;
        const bool shown = !above && pos <= v + bh + 1;
        if (uiCustomDrawScript && (above || (shown && !s))) {
            // Measured only: drawn fully transparent, so later lines know where they start.
            c.set_font(uiFont);
            c.set_halign(halign_of(uiAlign));
            c.set_valign(VAlign::top);
            c.set_alpha(0);
            // The renderer runs in full just for its return value, so it must leave the canvas's
            // alpha as it finds it or the measuring pass would paint.
            lh = uiCustomDrawScript(c, *this, i, 0, 0, h, w - 2, caption, selected);
            c.set_alpha(1);
        } else if (shown && s) {
            // Content at v lands on row `margin`, the first row copied to the box; lines begun
            // earlier fall in the margin and are cropped.
            const double sy = pos - v + margin;
            if (uiCustomDrawScript) {
                c.set_font(uiFont);
                c.set_halign(halign_of(uiAlign));
                c.set_valign(VAlign::top);
                lh = uiCustomDrawScript(c, *this, i, 0, sy, h, w - 2, caption, selected);
            } else {
                draw_builtin_line(c, i, 0, sy, w);
            }
        }
        // Written as a negated test so that a NaN height is caught as well as a negative one.
        if (!(lh >= 0)) lh = 0;  // a renderer's nonsense must not run the lines backwards
        pos += lh;
        itemspos[static_cast<std::size_t>(i)] = pos;
    }
    noscroll = pos < bh ? 1 : 0;
    // No room is taken off for bands: this list's header is drawn above the box, and it has no
    // footer. Content of 600 in a 240-pixel box gives -360.
    bottomline = -(pos - bh);

    c.set_alpha(alpha);
    if (s) {
        c.set_target(nullptr);
        // Drawn after the target is back on the room and the control's alpha is restored, so the
        // opacity applies once. Rounding up keeps the last partial pixel of a fractional size.
        c.draw_surface_part(*s, 0, to_int(margin), to_int(std::ceil(w)), to_int(std::ceil(bh)), x, y);
    }

    if (uiDrawHeader == 1) {
        c.set_colour(uiBorderBackColor);
        c.rectangle(x, y - h, x + w, y, false);
    }
    if (uiDrawBackColor == 1) {
        c.set_colour(uiBorderBackColor);
        c.rectangle(x, y, x + w, y + bh, true);
    }
    if (uiDrawHeader == 1 && !uiTextLabel.empty()) {
        c.set_font(uiFont);
        c.set_halign(HAlign::center);
        c.set_valign(VAlign::top);
        c.set_colour(uiBorderColor);
        c.text(x + ui_div(w, 2), y - h + 2, uiTextLabel, uiXscale, uiYscale);
    }
    if (noscroll == 0 && uiScrollArrows == 1) draw_arrows(c, x + w, y, y + bh);
}

// ---- the sample line renderer -----------------------------------------------------------

double scr_listbox_drawline(Canvas& c, ui_listbox_ext&, int index, double x, double y, double height, double width,
                            const std::string& caption, int selected) {
    constexpr Colour kBlue = colour::blue, kNavy = colour::navy;
    Colour ink = colour::green;
    if (selected == 1) {
        c.rectangle_colour(x, y, x + width, y + height, kBlue, kBlue, kNavy, kNavy, false);
        ink = colour::white;
    }
    double h = height;
    double tx = x + 4, ty = y + 2;
    if (index % 7 == 2) {
        const Sprite* pic = sprite_find(kListItemSprite);
        h = (pic ? pic->height : 0) + 4;
        // The first highlight covered the ordinary height, so a selected tall line paints it again
        // at its own height, before the picture and text go on top.
        if (selected == 1) c.rectangle_colour(x, y, x + width, y + h, kBlue, kBlue, kNavy, kNavy, false);
        if (pic) c.sprite(pic->name, 0, x + 15 + pic->xorigin, y + 1 + pic->yorigin);
        tx = x + 100;
        ty = y + 5;
    }
    c.set_colour(ink);
    c.text(tx, ty, caption);
    c.set_colour(colour::orange);
    c.text(x + 275, y + 5, "$4.50");
    c.set_colour(colour::gray);
    c.line(x, y + h - 0.5, x + width, y + h - 0.5, 1);
    // The list adds this up to place later lines, including when it calls with alpha 0 just to
    // measure, so the height must not depend on whether the line is visible.
    return h;
}

}  // namespace zembo
