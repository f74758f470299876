#include "ui/ui_listbox_horz.h"

#include <algorithm>
#include <cmath>

#include "engine/sprite.h"
#include "engine/gml.h"

namespace zembo {

namespace {

// The end arrows: white, so the tint uiScrollColor gives their colour as it is (the
// kit's own arrow frame is drawn in dark ink, which a tint cannot lighten). 32 pixels
// with the origin at the top-left: the size the arrows' places at the box's bottom
// corners are laid out for, so the turned left arrow and the right one line up.
constexpr const char* kStripArrowSprite = "spr_ui_strip_arrow";

void draw_strip_arrow(Canvas& c, int, double w, double h) {
    c.set_colour(colour::white);
    c.triangle(w * 0.28, h * 0.16, w * 0.80, h * 0.5, w * 0.28, h * 0.84, false);
}

const SpriteEntry s_strip_arrow{Sprite{kStripArrowSprite, 32, 32, 0, 0, 1, {}, draw_strip_arrow}};

// The least power of two at or above n.
int next_pow2(double n) {
    int p = 1;
    while (p < n && p < (1 << 30)) p <<= 1;
    return p;
}

}  // namespace

void ui_listbox_horz::create() {
    ui_defaults::create();
    uiAlign = 1;
    uiAlignV = 2;
}

// ---- alarms -------------------------------------------------------------------

void ui_listbox_horz::alarm(int n) {
    if (n != 0) {
        ui_defaults::alarm(n);
        return;
    }
    notify_owner(uiEventNum, true);
}

// ---- the touch ------------------------------------------------------------------

void ui_listbox_horz::pointer_pressed(int touch) {
    if (const TouchPoint* tp = press_drag(touch)) mouse_origx = tp->x;
}

void ui_listbox_horz::pointer_held(int touch) {
    if (const TouchPoint* tp = held_drag(touch)) {
        drawy += tp->x - mouse_pressedx;
        follow(*tp);
    }
}

void ui_listbox_horz::pointer_left(int touch) {
    if (!handled() || touch != drag_touch_ || mouse_move != 1) return;
    release_step(runtime().input().touch[static_cast<std::size_t>(touch)].x);
}

void ui_listbox_horz::pointer_released(int touch) {
    // Only the touch that pressed here ends here: a finger put down elsewhere, or one
    // whose drag already ended, must not count as a second tap on a stale press.
    if (!handled() || touch != drag_touch_ || first_press != 1) return;
    release_step(runtime().input().touch[static_cast<std::size_t>(touch)].x);
}

void ui_listbox_horz::release_step(double px) {
    end_drag();
    if (std::fabs(px - mouse_origx) < kTapSlop) {
        tap(mouse_origx);
    } else if (scrollable()) {
        fling_from_throw(px);
    }
}

void ui_listbox_horz::tap(double press_x) {
    const double p = press_x - x - drawy - uiLeftMargin;
    // The cells as last drawn; a tap past the last one (cells that do not fill the
    // box) lands on no cell and leaves the selection as it was, which is then held
    // within the list, so a tap never leaves nothing chosen.
    const std::size_t n = std::min(itemspos.size(), items.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (itemspos[i] > p) {
            itemindex = static_cast<int>(i);
            break;
        }
    }
    if (!items.empty()) itemindex = std::clamp(itemindex, 0, static_cast<int>(items.size()) - 1);
    mouse_click = 1;
    if (uiDelayEvent > 0) set_alarm(0, uiDelayEvent);
    else notify_owner(uiEventNum, true);  // an alarm of 0 frames would never ring
    tell_combo();
    if (alive()) click_sound();
}

void ui_listbox_horz::fling_from_throw(double px) {
    throw_fling(px - mouse_origx, 2);
    if (uiSnapLeft == 1 && uiItemWidth > 0) {
        const double w = uiItemWidth;
        const double g = drawy + flicked;
        double s = ui_div(g, w) * w;
        if (std::fabs(std::fmod(g, w)) > ui_div(w, 2)) s -= w;
        flicked = s - drawy;
    }
}

// ---- every step -------------------------------------------------------------------

void ui_listbox_horz::step() {
    // A drag whose finger went up off the strip (moved out and lifted in one frame, or
    // lifted while the strip was disabled) ends now rather than holding the strip.
    if (mouse_move == 1 && drag_touch_ >= 0 &&
        !runtime().input().touch[static_cast<std::size_t>(drag_touch_)].held)
        release_step(runtime().input().touch[static_cast<std::size_t>(drag_touch_)].x);

    take_memo(box_width());
    if (uiMoveToTop == 1) {
        drawy = 0;
        uiMoveToTop = 0;
    }
    // Fling: a share of what is left each step; the last pixels are travelled at once.
    coast(0.15, 0.85, 2, true);
    if (roll_credits()) return;
    spring_to_start();
    if (scrollable()) spring_to_end(bottomline);
    // Pulled too far past an end: the drag ends although the finger is still down.
    if (pulled_too_far(box_width())) {
        const double px = drag_touch_ >= 0 ? runtime().input().touch[static_cast<std::size_t>(drag_touch_)].x
                                           : mouse_pressedx;
        release_step(px);
    }
}

// ---- drawing ------------------------------------------------------------------------

void ui_listbox_horz::draw_control(Canvas& c) {
    if (collapsed() || uiVisible == 0) return;
    const double bw = box_width(), bh = box_height();
    const double cw = uiItemWidth;
    const int sw = next_pow2(bw + 2 * cw), sh = next_pow2(bh);
    if (!CurSurface || !CurSurface->exists() || surface_canvas_ != &c || CurSurface->width() < sw ||
        CurSurface->height() < sh) {
        CurSurface = c.create_surface(sw, sh);
        surface_canvas_ = &c;
    }
    // A canvas that refuses surfaces still gets the cells laid out (and renderers
    // called), drawn fully transparent.
    const bool drawing = CurSurface && CurSurface->exists();
    const double alpha = c.alpha();  // the base pass's: the copy carries it, the cells not
    const double cell_alpha = drawing ? 1 : 0;
    if (drawing) {
        c.set_target(CurSurface.get());
        c.clear(colour::black, 0);
    }
    c.set_alpha(cell_alpha);

    const double r = uiDrawSquare == 1 ? 0 : ui_radius(uiRadiusX, uiRadiusY, bw, bh);
    if (uiDrawBackColor == 1) {
        c.set_colour(uiBackColor);
        c.round_rect(0, 0, sw, bh, r, false);
        c.set_colour(uiBorderBackColor);
        c.round_rect(0, 0, sw, bh, r, true);
    }
    if (uiAutoSelect == 1) itemindex = -1;

    const double left_edge = view_left();
    const int n = cell_count();
    itemspos.resize(static_cast<std::size_t>(n));
    double pos = 0;  // content start of cell i
    for (int i = 0; i < n; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        double width = cw;
        const bool before = pos < left_edge - cw;
        const bool after = pos > left_edge + bw + 1;
        if (uiCustomDrawScript) {
            if (uiAutoSelect == 1 && itemindex == -1 && pos > left_edge) itemindex = i;
            if (before || !after) {
                const std::string_view picture =
                    ui < sprites.size() && sprite_find(sprites[ui]) ? std::string_view(sprites[ui]) : "";
                c.set_font(uiFont);
                c.set_halign(halign_of(uiAlign));
                c.set_valign(VAlign::top);
                // Cells left of the window are only measured: the renderer says how wide
                // they are, drawing nothing.
                if (before) c.set_alpha(0);
                const double left = before ? 0 : pos - left_edge + cw;
                const TextContainer cell(c, left, 0, left + cw, bh, "the list's cell");
                width = uiCustomDrawScript(c, *this, i, left, 0, bh, cw, items[ui], i == itemindex ? 1 : 0, picture);
                c.set_alpha(cell_alpha);
            }
        } else if (!before && !after) {
            if (uiAutoSelect == 1 && itemindex == -1 && pos > left_edge) itemindex = i;
            const TextContainer cell(c, pos - left_edge + cw, 0, pos - left_edge + cw + uiItemWidth, bh,
                                     "the list's cell");
            width = draw_builtin_cell(c, i, pos - left_edge + cw, bh, i == itemindex);
        }
        itemspos[ui] = pos + width;
        pos += width;
    }
    noscroll = pos < bw ? 1 : 0;
    bottomline = std::min(0.0, uiLeftMargin != 0 ? -(pos - bw + cw) : -(pos - bw));

    if (drawing) {
        c.set_target(nullptr);
        c.set_alpha(alpha);
        c.draw_surface_part(*CurSurface, to_int(std::round(cw)), 0, to_int(std::round(bw)), to_int(std::round(bh)), x,
                            y);
    }
    c.set_alpha(alpha);

    if (uiDrawBackColor == 1) {
        c.set_colour(uiBorderBackColor);
        c.round_rect(x, y, x + bw, y + bh, r, true);
    }
    if (!uiTextLabel.empty()) {
        c.set_font(uiFont);
        c.set_halign(HAlign::center);
        c.set_valign(VAlign::top);
        c.set_colour(uiBorderColor);
        c.text(x + ui_div(bw, 2), y - c.string_height("Xypg") + 2, uiTextLabel);
    }
    draw_arrows(c);
}

double ui_listbox_horz::draw_builtin_cell(Canvas& c, int i, double left, double h, bool selected) {
    const double w = uiItemWidth;
    const auto ui = static_cast<std::size_t>(i);
    const bool hilite = selected && uiDrawHilite == 1;
    if (hilite)
        c.rectangle_colour(left, 0, left + w, h, uiHiliteBackColor, uiHiliteBackColor2, uiHiliteBackColor,
                           uiHiliteBackColor2, false);
    if (ui < sprites.size()) {
        if (const Sprite* spr = sprite_find(sprites[ui])) {
            double xs = uiSpriteScale, ys = uiSpriteScale, px = left, py = 0;
            if (uiSpriteScale == 0) {
                xs = w / spr->width;
                ys = h / spr->height;
            } else {
                const double pw = spr->width * xs, ph = spr->height * ys;
                px = uiSpriteAlign == 0 ? left + 5 : uiSpriteAlign == 1 ? left + (w - pw) / 2 : left + w - pw;
                py = uiSpriteAlignV == 0 ? 5 : uiSpriteAlignV == 1 ? (h - ph) / 2 : h - ph;
            }
            // At full opacity here: the strip's opacity is applied once, to the whole copy.
            c.sprite(spr->name, uiSpriteIndex, px + spr->xorigin * xs, py + spr->yorigin * ys, xs, ys, 0,
                     uiImageBlend, 1);
        }
    }
    c.set_font(uiFont);
    const std::string cap = trim_to_width(c, items[ui], w, uiXscale);
    const double th = c.string_height("Xypg");
    const double tx = uiAlign == 0 ? 5 : uiAlign == 1 ? ui_div(w, 2) : w - 5;
    const double ty = uiAlignV == 0 ? 5 : uiAlignV == 1 ? ui_div(h - th, 2) : h - th;
    c.set_halign(halign_of(uiAlign));
    c.set_valign(VAlign::top);
    c.set_colour(hilite ? uiHiliteColor : uiTextColor);
    c.text(left + 2 + tx, ty, cap, uiXscale, uiYscale);
    if (!selected && uiDrawLines == 1) {
        c.set_colour(uiBorderBackColor);
        c.line(left + w - 0.5, 0, left + w - 0.5, h, 1);
    }
    return w;
}

void ui_listbox_horz::draw_arrows(Canvas& c) {
    if (noscroll != 0 || uiScrollArrows != 1 || uiEnabled != 1) return;
    pulse_arrows();
    const double bw = box_width(), bh = box_height();
    if (drawy < 0) c.sprite(kStripArrowSprite, 0, x + 30, y + bh - 20, 1, 1, 180, uiScrollColor, curArrowPulse);
    if (drawy > bottomline)
        c.sprite(kStripArrowSprite, 0, x + bw - 30, y + bh - 52, 1, 1, 0, uiScrollColor, curArrowPulse);
}

}  // namespace zembo
