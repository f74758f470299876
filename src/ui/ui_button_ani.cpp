/*
 * Draws the button from one scale made of the zoom factor and the pulse, then paints back, flash,
 * picture, caption and, for a touch key, the balloon, each over the last. By then the base pass in
 * ui_defaults has settled size, zoom, hover state and canvas opacity for the frame. The press area
 * stays anchored at x and y, while px and py carry the shifted origin of the drawing.
 */
#include "ui/ui_button_ani.h"

#include <cmath>

#include "engine/sprite.h"

namespace zembo {

void ui_button_ani::create() {
    UiButtonCommon::create();
    // The hover step of the base pass tests this flag, so without it uiHoverMode has no effect.
    uiCanHover = 1;
    set_size(200, 64);
}

void ui_button_ani::draw_control(Canvas& c) {
    if (collapsed() || uiVisible == 0) return;
    double z = uiZoomFactor + uiAniPulse;
    const double a = uiAlpha - uiAniFading;
    const bool down = drawn_down();
    const double off = down ? 3 : 0;

    std::string picture = uiButtonSprite;
    double frame = uiSpriteIndex;
    Colour tint = isHovering == 1 ? uiImageBlend : colour::white;
    if (down) {
        // The pressed tint replaces the hover tint. With no pressed picture, the normal picture
        // and frame stay.
        tint = uiBackColor;
        if (!uiButtonSpriteDown.empty()) {
            picture = uiButtonSpriteDown;
            frame = uiSpriteIndexDown;
        }
    }

    // Zoom: the box (and so the press area) grows from its top-left corner, the drawing
    // around the box's centre.
    double zx = 1, zy = 1, px = x, py = y;
    if (z != 1) {
        // Cut to two decimals: 1.056 becomes 1.05. With jello the height goes the other way, 2 -
        // 1.05 = 0.95. A 200 wide box is then drawn 210 wide, so px moves 5 to the left.
        z = std::floor(z * 100) / 100;
        zx = z;
        zy = uiPulseJello == 1 ? 2 - z : z;
        image_xscale = uiOrigXscale * zx;
        image_yscale = uiOrigYscale * zy;
        px = x - ui_div(zx * uiOrigWidth - uiOrigWidth, 2);
        py = y - ui_div(zy * uiOrigHeight - uiOrigHeight, 2);
    } else {
        // An earlier pulse may have left the box enlarged, so the resting scale is written back.
        image_xscale = uiOrigXscale;
        image_yscale = uiOrigYscale;
    }
    const double w = box_width(), h = box_height();
    const double bw = w * uiBackScale, bh = h * uiBackScale;
    if (uiDrawBackColor == 1) {
        // At uiBackScale 0.5 a 200 wide box gets a back of 100, moved in by 50. Picture and
        // caption start from the moved corner too.
        px += (w - bw) / 2;
        py += (h - bh) / 2;
    }

    draw_back(c, px, py, bw, bh, off);
    draw_flash(c, px, py, bw, bh, off);

    const double angle = uiSpriteAngle + uiAniWobble;
    if (!picture.empty()) {
        if (const Sprite* s = sprite_find(picture)) {
            const double pw = s->width, ph = s->height;
            double left, top, sx, sy;
            if (uiSpriteScale == 0) {
                // Scale 0 stretches the picture over the whole box, so alignment has no meaning
                // and its fields are reset for good.
                uiSpriteAlign = 0;
                uiSpriteAlignV = 0;
                sx = w / pw;
                sy = h / ph;
                left = px;
                top = py;
            } else {
                sx = sy = uiSpriteScale;
                left = uiSpriteAlign == 0 ? px : uiSpriteAlign == 1 ? px + ui_div(w - pw * sx, 2) : px + w - pw * sx;
                top = uiSpriteAlignV == 0 ? py : uiSpriteAlignV == 1 ? py + ui_div(h - ph * sy, 2) : py + h - ph * sy;
            }
            const double saved = c.alpha();
            // A disabled or blocked button keeps the dimmed opacity set by the base pass. The old
            // value returns afterwards, so the opacity swing touches the picture alone.
            if (uiEnabled == 1 && uiMouseHandle == 1) c.set_alpha(a);
            c.sprite(s->name, frame, left + s->xorigin * sx + off, top + s->yorigin * sy + off, sx, sy, angle, tint);
            c.set_alpha(saved);
        }
    }

    c.set_font(uiFont);
    c.set_colour(uiTextColor);
    const std::string cap = uiTextTrim == 1 ? trim_to_width(c, uiTextValue, w, uiXscale) : uiTextValue;
    if (!cap.empty()) {
        double ax = uiAlign == 0 ? px + 5 : uiAlign == 1 ? px + ui_div(bw, 2) : px + bw - 5;
        double ay = uiAlignV == 0 ? py + 5 : uiAlignV == 1 ? py + ui_div(bh, 2) : py + bh - 5;
        // -1 means not fixed. A fixed position counts from x and y, so it ignores the zoom shift.
        if (uiTextFixedX != -1) ax = x + uiTextFixedX;
        if (uiTextFixedY != -1) ay = y + uiTextFixedY;
        c.set_halign(uiAlign == 0 ? HAlign::left : uiAlign == 1 ? HAlign::center : HAlign::right);
        c.set_valign(uiAlignV == 0 ? VAlign::top : uiAlignV == 1 ? VAlign::middle : VAlign::bottom);
        if (uiTextFixed == 0) c.text(ax + off, ay + off, cap, uiXscale * zx, uiYscale * zy, angle);
        else c.text(ax + off, ay + off, cap);
    }

    // The touch-key balloon above a pressed key.
    if (uiTouchKey == 1 && down) {
        const double r = ui_radius(uiRadiusX, uiRadiusY, w + 10, 70);
        c.set_colour(uiShadowColor);
        c.round_rect(x - 5, y - 70, x + w + 5, y, r, false);
        c.set_colour(uiDownColor);
        c.round_rect(x - 5, y - 70, x + w + 5, y, r, uiDrawOutline == 1);
        if (!cap.empty()) {
            c.set_colour(uiTextColor);
            c.set_halign(HAlign::center);
            c.set_valign(VAlign::middle);
            c.text(x - 5 + ui_div(w + 10, 2), y - 35, cap, uiXscale * 1.5, uiYscale * 1.5);
        }
    }
}

}  // namespace zembo
