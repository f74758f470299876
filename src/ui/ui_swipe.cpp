/*
 * Recognises swipes, and runs the slider and the gauge. A swipe is judged on release from the
 * point and time stored at the press. The slider's touch handlers store an unsnapped value and
 * tell the owner; its drawing then snaps the value and places the knob, whose position the next
 * press is tested against. The gauge works wholly in its drawing: it takes a requested value,
 * moves the shown one toward it, and picks the bar's length and colour, so its animation stands
 * still while it is collapsed or invisible.
 */
#include "ui/ui_swipe.h"

#include <algorithm>
#include <cmath>

#include "engine/gml.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "platform/services.h"

namespace zembo {

namespace {

// Without a device clock the press and the release both read 0, so the time limit rejects nothing.
std::int64_t now_micros() {
    Services* s = current_services();
    return s && s->device ? s->device->micros() : 0;
}

const TouchPoint& touch_point(int touch) { return runtime().input().touch[static_cast<std::size_t>(touch)]; }

}  // namespace

// ---- ui_swipe -----------------------------------------------------------------------

void ui_swipe::global_pressed(int touch) {
    const TouchPoint& tp = touch_point(touch);
    mouse_origx = tp.x;
    mouse_origy = tp.y;
    mouse_time = now_micros();
}

void ui_swipe::global_released(int touch) {
    // Cleared before the tests, so a slow or short release also wipes the last result. Otherwise a
    // flag stays set until the next release.
    SwipedLeft = SwipedRight = SwipedUp = SwipedDown = 0;
    if (now_micros() - mouse_time > kMaxSwipeMicros) return;
    const TouchPoint& tp = touch_point(touch);
    const double dx = tp.x - mouse_origx, dy = tp.y - mouse_origy;
    // The least travel is a share of the room's width in both directions.
    const double least = uiSwipeLength * room().width;
    if (std::fabs(dx) < least && std::fabs(dy) < least) return;
    // Matters when uiSwipeLength is 0: a motionless tap passes the test above and would count as a
    // swipe up.
    if (dx == 0 && dy == 0) return;
    // The longer direction wins, and a tie counts as vertical.
    if (std::fabs(dx) > std::fabs(dy)) {
        (dx > 0 ? SwipedRight : SwipedLeft) = 1;
    } else {
        (dy > 0 ? SwipedDown : SwipedUp) = 1;
    }
    if (uiEventObject.kind && uiEventNum >= 0) room().user_event_kind(*uiEventObject.kind, uiEventNum, this);
}

// ---- ui_slider ----------------------------------------------------------------------

void ui_slider::create() {
    ui_defaults::create();
    uiBorderColor = colour::navy;
    uiBackColor = colour::navy;
    uiHiliteColor = colour::white;
    set_size(300, 40);
    // Needs the size set just above. Nothing here recomputes it if the box is resized later.
    uiSelectSize = box_height() / 2;
    select_ypos = box_height() / 2;
}

double ui_slider::snapped(double v) const {
    double s = v;
    if (uiInterval > 0) {
        // With a step of 5, 13 gives 2.6 and becomes 10, and -13 becomes -10. The tolerance is for
        // quotients such as 0.3 / 0.1, which comes out just below 3 and would otherwise drop to
        // 0.2. Multiples count from 0, not from uiMin.
        const double q = v / uiInterval;
        const double whole = std::round(q);
        // Down toward zero when it is no multiple of the step.
        s = std::fabs(q - whole) < 1e-9 ? whole * uiInterval : std::trunc(q) * uiInterval;
    }
    // The step may lie outside the range (1 to 100 by 5 snaps 1 to 0): the range wins.
    const double lo = std::min(uiMin, uiMax), hi = std::max(uiMin, uiMax);
    return std::clamp(s, lo, hi);
}

void ui_slider::pointer_pressed(int touch) {
    if (!handled() || mouse_move == 1) return;
    // Only a press near the knob's centre, as last drawn, starts a drag; the height of the touch
    // is not compared.
    if (std::fabs(touch_point(touch).x - select_xpos) < uiSelectSize) mouse_move = 1;
}

void ui_slider::pointer_held(int touch) {
    if (mouse_move == 1) update(touch);
}

void ui_slider::pointer_released(int touch) {
    if (mouse_move != 1) return;
    // Must come before mouse_move is cleared, since update does nothing without it.
    update(touch);
    mouse_move = 0;
}

void ui_slider::update(int touch) {
    if (!handled() || mouse_move != 1) return;
    // uiValue was snapped by the last draw, so with a draw between updates the click marks a new
    // step, not each pixel of travel.
    if (uiValue != last_per) {
        last_per = uiValue;
        click_sound();
    }
    const double tx = touch_point(touch).x;
    // A touch at or beyond the box's left edge leaves the value as it was.
    if (tx <= x) return;
    const double w = box_width();
    const double span = w - 2 * uiSelectSize;
    // A slider no wider than its knob has no track to slide on: either end, by half.
    const double fraction = span > 0 ? (tx - (x + uiSelectSize)) / span : (tx >= x + w / 2 ? 1 : 0);
    // std::clamp needs its bounds in order, but uiMin may exceed uiMax: from 100 down to 0, a
    // quarter of the track gives (0 - 100) * 0.25 + 100 = 75.
    const double lo = std::min(uiMin, uiMax), hi = std::max(uiMin, uiMax);
    uiValue = std::clamp((uiMax - uiMin) * fraction + uiMin, lo, hi);
    notify_owner(uiEventNum, false);
}

void ui_slider::draw_control(Canvas& c) {
    if (collapsed() || uiVisible == 0) return;
    const double w = box_width(), h = box_height();

    // The track.
    const double t1 = y + ui_div(h - uiLineWidth, 2), t2 = t1 + uiLineWidth;
    const double x2 = x + w - 2;
    if (uiDrawBackColor == 1) {
        const Colour bottom = ui_colour_or(uiBackColor2, uiBackColor);
        c.rectangle_colour(x, t1, x2, t2, uiBackColor, uiBackColor, bottom, bottom, uiDrawOutline == 1);
    }
    if (uiBorderColor != 0) {
        c.set_colour(uiBorderColor);
        c.rectangle(x, t1, x2, t2, true);
    }

    // The value snaps to the step; the owner has already read it unsnapped.
    uiValue = snapped(uiValue);

    // The knob.
    const double share = uiMax == uiMin ? 0 : (uiValue - uiMin) / (uiMax - uiMin);
    // The reverse of the mapping in update: with x 100, width 300 and knob size 20, half the range
    // lands at 100 + 20 + 130 = 250, the touch position that yields one half.
    select_xpos = x + uiSelectSize + gml_round((w - 2 * uiSelectSize) * share);
    select_ypos = y + h / 2;
    const Sprite* knob = uiSlideSprite.empty() ? nullptr : sprite_find(uiSlideSprite);
    if (knob) {
        c.sprite(knob->name, 0, select_xpos - knob->width / 2.0 + knob->xorigin,
                 select_ypos - knob->height / 2.0 + knob->yorigin);
    } else {
        c.circle_colour(select_xpos, select_ypos, uiSelectSize, uiHiliteColor, uiHiliteColor2, false);
        if (uiBorderColor != 0) {
            c.set_colour(uiBorderColor);
            c.circle(select_xpos, select_ypos, uiSelectSize, true);
        }
    }

    if (ui_defaults* label = uiUpdateLabel.get()) label->uiTextValue = num_text(uiValue);
}

// ---- ui_gauge -----------------------------------------------------------------------

void ui_gauge::create() {
    ui_defaults::create();
    uiAniSpeed = 1;
    uiBackColor = colour::ltgray;
    set_size(300, 30);
}

void ui_gauge::draw_control(Canvas& c) {
    if (collapsed() || uiVisible == 0) return;
    if (uiDrawSquare == 1) uiRadiusX = uiRadiusY = 0;

    // The bar area: the box, or the back sprite's bounding box where it is drawn.
    Box area = box();
    const Sprite* back = uiBackSprite.empty() ? nullptr : sprite_find(uiBackSprite);
    double bsx = 1, bsy = 1;
    if (back) {
        if (uiSpriteScale == 0) {
            bsx = box_width() / back->width;
            bsy = box_height() / back->height;
        } else {
            bsx = bsy = uiSpriteScale;
        }
        BBox bb = back->bbox;
        // An empty bounding box falls back to the whole picture, so the bar keeps an area to fill.
        if (bb.right <= bb.left || bb.bottom <= bb.top) bb = {0, 0, double(back->width), double(back->height)};
        area = {x + bb.left * bsx, y + bb.top * bsy, x + bb.right * bsx, y + bb.bottom * bsy};
    }
    const double aw = area.right - area.left, ah = area.bottom - area.top;
    const double r = ui_radius(uiRadiusX, uiRadiusY, aw, ah);
    if (uiDrawBackColor == 1) {
        c.set_colour(uiBackColor);
        c.round_rect(area.left, area.top, area.right, area.bottom, r, false);
    }

    // A new value.
    if (uiSetValue != -1) {
        if (uiAniDraw == 1) {
            if (curValue != -1) curValueMove = uiSetValue - curValue;
            else curValue = uiSetValue;
        } else {
            curValue = uiSetValue;
            curValueMove = 0;
        }
        uiValue = uiSetValue;
        uiSetValue = -1;
    }
    if (curValue == -1) curValue = uiValue;

    // Toward it, at most uiAniSpeed a frame (no speed: at once).
    if (curValueMove != 0) {
        // From 50 to 52.5 at speed 1 the bar shows 51, 52, then 52.5. The last stride sets the
        // distance to exactly 0, so no rounding remainder keeps it moving.
        const double stride = uiAniSpeed > 0 ? std::min(std::fabs(curValueMove), uiAniSpeed) : std::fabs(curValueMove);
        const double d = curValueMove > 0 ? stride : -stride;
        curValue += d;
        curValueMove = std::fabs(curValueMove) <= stride ? 0 : curValueMove - d;
    }

    // curValue is a percentage: 25 on an area 200 wide gives 50 pixels.
    bar_length_ = gml_round(curValue / 100 * aw);
    blinked_ = false;
    // Tested from the top down, so uiBarLevel must be above uiBarLevel2 for the middle colour to
    // appear.
    if (curValue >= uiBarLevel) {
        bar_colour_ = uiBarColor;
    } else if (curValue >= uiBarLevel2) {
        bar_colour_ = uiBarColor2;
    } else {
        bar_colour_ = uiBarColor3;
        // With uiBarFlash 10 the bar is missing for one frame in ten, at counts 1, 11, 21. A
        // setting of 1 never blinks, as the remainder is then 0.
        if (uiBarFlash > 0 && curAniCounter % uiBarFlash == 1) blinked_ = true;
        curAniCounter += 1;
    }

    if (back) {
        const double saved = c.alpha();
        c.set_alpha(uiAlpha);
        c.sprite(back->name, 0, x + back->xorigin * bsx, y + back->yorigin * bsy, bsx, bsy, 0, image_blend);
        c.set_alpha(saved);
    }

    if (!uiBarSprite.empty()) {
        // Called even for an empty or blinked bar, because it also draws the grey groove.
        draw_bar_sprite(c, area, bar_length_, !blinked_);
    } else if (curValue > 0 && !blinked_) {
        c.set_colour(bar_colour_);
        c.round_rect(area.left, area.top, area.left + bar_length_, area.bottom,
                     ui_radius(uiRadiusX, uiRadiusY, bar_length_, ah), false);
    }

    if (uiDrawBackColor == 1) {
        c.set_colour(uiBorderColor);
        c.round_rect(area.left, area.top, area.right, area.bottom, r, true);
    }
}

void ui_gauge::draw_bar_sprite(Canvas& c, const Box& area, double len, bool bar) {
    const Sprite* s = sprite_find(uiBarSprite);
    if (!s || s->width <= 0 || s->height <= 0) return;
    const double cw = s->width, ah = area.bottom - area.top, aw = area.right - area.left;
    // Frames are left cap, middle and right cap; a sprite with fewer frames uses frame 0 for the
    // missing ones.
    const int f_mid = s->frames > 1 ? 1 : 0, f_right = s->frames > 2 ? 2 : 0;
    // One piece stretched over (px, area top) .. (px + pw, area bottom).
    auto piece = [&](int frame, double px, double pw, Colour tint, double alpha) {
        if (pw <= 0) return;
        const double sx = pw / s->width, sy = ah / s->height;
        c.sprite(s->name, frame, px + s->xorigin * sx, area.top + s->yorigin * sy, sx, sy, 0, tint, alpha);
    };
    piece(0, area.left, cw, colour::gray, 0.5);
    piece(f_mid, area.left + cw, aw - 2 * cw, colour::gray, 0.5);
    piece(f_right, area.right - cw, cw, colour::gray, 0.5);
    if (!bar) return;
    // With caps 20 wide, a length of 100 is drawn as 20 + 60 + 20.
    if (len > 2 * cw) {
        piece(0, area.left, cw, bar_colour_, 1);
        piece(f_mid, area.left + cw, len - 2 * cw, bar_colour_, 1);
        piece(f_right, area.left + len - cw, cw, bar_colour_, 1);
        return;
    }
    // Too short for both caps whole: the first half-length columns of the left cap, then
    // the right cap's last ones, cut from the caps drawn side by side off screen.
    const int half = to_int(ui_div(len, 2));
    if (half <= 0) return;
    const int sw = to_int(std::ceil(2 * cw)), sh = std::max(1, to_int(std::ceil(ah)));
    // Kept between frames, and made again only when lost or when the caps' size changes.
    if (!caps_ || !caps_->exists() || caps_->width() != sw || caps_->height() != sh) caps_ = c.create_surface(sw, sh);
    if (!caps_) return;
    const double saved = c.alpha();
    c.set_target(caps_.get());
    // The surface is reused, so the last frame's caps must be wiped before new ones are drawn.
    c.clear(colour::black, 0);
    c.set_alpha(1);
    const double sx = cw / s->width, sy = sh / static_cast<double>(s->height);
    c.sprite(s->name, 0, s->xorigin * sx, s->yorigin * sy, sx, sy, 0, bar_colour_);
    c.sprite(s->name, f_right, cw + s->xorigin * sx, s->yorigin * sy, sx, sy, 0, bar_colour_);
    // Drawing must return to the normal target before the copies below, which read from this
    // surface.
    c.set_target(nullptr);
    c.set_alpha(saved);
    const int cwi = to_int(cw);
    c.draw_surface_part(*caps_, 0, 0, half, sh, area.left, area.top);
    // For length 30 and caps 20 wide, half is 15: columns 0 to 14 come from the left cap, then 14
    // columns starting at 40 - 15 = 25 from the right one.
    if (half > 1) c.draw_surface_part(*caps_, 2 * cwi - half, 0, half - 1, sh, area.left + half, area.top);
}

}  // namespace zembo
