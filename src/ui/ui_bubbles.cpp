#include "ui/ui_bubbles.h"

#include <algorithm>
#include <cmath>

#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/gml.h"
#include "engine/utf8.h"

namespace zembo {

namespace {

// A speech bubble: a rounded body with a rim and a tail from its bottom-left corner down
// to the point it speaks about. `tail_h` is the tail's share of the height.
void draw_speech_bubble(Canvas& c, double w, double h, double tail_h, Colour rim, Colour body_centre,
                        Colour body_edge) {
    const double body_bottom = h - tail_h;
    const double r = std::min(18.0, body_bottom / 3);
    const double tx1 = w * 0.07, tx2 = w * 0.2, tip_x = w * 0.02;
    // A soft shadow under the body.
    c.set_colour(make_colour_rgb(10, 12, 20));
    c.set_alpha(0.35);
    c.round_rect(4, 5, w, body_bottom + 1, r, false);
    c.set_alpha(1);
    // Rim, then body inside it; the tail's inner part overlaps the body so no seam shows.
    c.set_colour(rim);
    c.round_rect(0, 0, w - 3, body_bottom - 2, r, false);
    c.triangle(tx1 - 3, body_bottom - 12, tx2 + 3, body_bottom - 12, tip_x, h - 1, false);
    c.round_rect_colour(3, 3, w - 6, body_bottom - 5, r - 2, body_centre, body_edge, false);
    c.set_colour(body_edge);
    c.triangle(tx1, body_bottom - 10, tx2, body_bottom - 10, tip_x + 2, h - 5, false);
    // A faint gloss along the top edge.
    c.set_colour(colour::white);
    c.set_alpha(0.08);
    c.round_rect(12, 6, w - 16, 6 + body_bottom * 0.12, r / 2, false);
    c.set_alpha(1);
}

void draw_bubble_attack(Canvas& c, int, double w, double h) {
    draw_speech_bubble(c, w, h, h * 0.2, make_colour_rgb(255, 214, 90), make_colour_rgb(58, 70, 112),
                       make_colour_rgb(30, 36, 64));
}

void draw_bubble_info(Canvas& c, int, double w, double h) {
    draw_speech_bubble(c, w, h, h * 0.14, make_colour_rgb(120, 220, 255), make_colour_rgb(40, 96, 120),
                       make_colour_rgb(18, 48, 66));
}

// The boxes are the text areas inside the bodies.
const SpriteEntry s_bubble_attack{
    Sprite{std::string(kBubbleAttackSprite), 300, 120, 0, 0, 1, BBox{18, 10, 282, 88}, draw_bubble_attack}};
const SpriteEntry s_bubble_info{
    Sprite{std::string(kBubbleInfoSprite), 400, 240, 0, 0, 1, BBox{22, 16, 378, 196}, draw_bubble_info}};

// Sets the bubble's image; its box takes the image's size.
void set_bubble_image(ui_bubble& b, std::string_view name) {
    b.uiBubbleSprite = std::string(name);
    b.set_sprite(name);
    b.image_xscale = b.image_yscale = 1;
    b.uiOrigXscale = b.uiOrigYscale = 1;
    b.uiOrigWidth = b.uiCurWidth = b.box_width();
    b.uiOrigHeight = b.uiCurHeight = b.box_height();
}

void make_bubble(double x, double y, const std::string& text, double width, int pos, int auto_close, int font,
                 std::string_view image, double min) {
    if (!has_runtime() || !runtime().has_room()) return;
    auto* b = runtime().room().create<ui_bubble>(x, y);
    b->uiBubbleWidth = width;
    b->uiBubblePos = pos;
    b->uiTextValue = text;
    b->uiTextColor = colour::white;
    if (ui_label* l = b->label()) {
        l->uiDrawOutlines = 1;
        l->uiBackColor2 = 0;
    }
    b->uiFont = font;
    set_bubble_image(*b, image);
    b->uiAutoDestroy = auto_close;
    b->depth = -9999999;
    b->uiBubbleMin = min;
    b->uiPopUp = 1;
}

}  // namespace

// ---- the bubble -----------------------------------------------------------------

void ui_bubble::create() {
    ui_defaults::create();
    // A plain bubble until a script gives it an image.
    set_size(200, 80);
    uiBubbleWidth = box_width();
    uiAlign = 1;
    canfocus = 0;
    uiDrawBackColor = 1;
    uiBackColor = colour::white;
    uiBackColor2 = 0;
    uiTextColor = 0;
    drawX = x;
    drawY = y;
    auto* l = room().create<ui_label>(x, y);
    l->uiVisible = 0;  // shown once the bubble is laid out
    l->depth = depth - 1;
    curLB = l;
}

void ui_bubble::control_destroyed() {
    if (ui_label* l = label()) l->destroy();
}

void ui_bubble::room_end() {
    if (ui_label* l = label()) l->destroy();
    ui_defaults::room_end();
}

void ui_bubble::alarm(int n) {
    if (n == kBubbleCloseAlarm) close();
    else ui_defaults::alarm(n);
}

void ui_bubble::pointer_released(int) {
    if (uiKillPress == 1) close();
}

bool ui_bubble::hit_test(double px, double py) const {
    // The whole drawn bubble, tail and rim included.
    return px >= x && px < x + box_width() && py >= y && py < y + box_height();
}

void ui_bubble::close() {
    alpha_destroy = 1;
    if (uiFadeOnKill == 1) uiFadeOut = 1;
    else uiPopDown = 1;
}

int ui_bubble::close_frames(std::string_view message) const {
    const double f = static_cast<double>(utf8_length(message)) * uiCloseFactor;
    return to_int(std::max(30.0, std::round(f)));
}

void ui_bubble::step() {
    if (!uiTextValue.empty()) layout();
    if (alpha_destroy == 1 && uiVisible == 0) destroy();
}

void ui_bubble::measure_text_area() {
    const double w = box_width(), h = box_height();
    const Sprite* img = uiBubbleSprite.empty() ? nullptr : sprite_find(uiBubbleSprite);
    if (img && img->width > 0 && img->height > 0) {
        BBox b = img->bbox;
        if (b.right <= b.left || b.bottom <= b.top) b = BBox{0, 0, double(img->width), double(img->height)};
        const double rx = w / img->width, ry = h / img->height;
        area_left_ = b.left * rx;
        area_top_ = b.top * ry;
        uiTextWidth = b.right * rx - area_left_;
        uiTextHeight = b.bottom * ry - area_top_;
    } else {
        area_left_ = 10;
        area_top_ = 10;
        uiTextWidth = w - 20;
        uiTextHeight = h - 20;
    }
    uiTextPosX = drawX + area_left_;
    uiTextPosY = drawY + area_top_;
}

void ui_bubble::layout() {
    Canvas* measurer = Canvas::measurer();
    if (!measurer) return;  // nothing can measure the text yet: laid out at a later step

    // 1. The width asked for.
    if (uiAutoSize == 1 && box_width() != uiBubbleWidth && sprite_index && sprite_index->width > 0 &&
        uiBubbleWidth > 0) {
        image_xscale = uiBubbleWidth / sprite_index->width;
        uiOrigXscale = image_xscale;
        uiOrigWidth = uiCurWidth = uiBubbleWidth;
    }
    // 2. From the creation point, with any pending size requests.
    drawX = xstart;
    drawY = ystart;
    apply_size_requests();
    // 3. The text area.
    measure_text_area();

    // 4. The inner label, measured now.
    ui_label* l = label();
    if (!l) {
        l = room().create<ui_label>(uiTextPosX, uiTextPosY);
        l->uiDrawOutlines = 1;
        l->uiBackColor2 = 0;
        curLB = l;
    }
    l->uiAlign = uiAlign;
    l->uiFont = uiFont;
    l->uiTextColor = uiTextColor;
    l->uiBackColor = uiBackColor;
    l->uiTextValue = uiTextValue;
    l->uiDrawBackColor = 0;
    l->depth = depth - 1;
    l->uiCenterWrap = 0;
    l->uiAnchor = this;
    l->uiAnchorPos = 0;
    l->uiAnchorProps = 1;
    l->x = uiTextPosX;
    l->y = uiTextPosY;
    l->set_size(uiTextWidth, l->box_height());
    l->layout(*measurer);
    // The lines stand as laid out here; the label's draw must not lay them out again by
    // its own rule (a short text with "#" would become one line centred in its box).
    l->lasttext = l->uiTextValue;

    // 5. Fit the area to the text: it grows to the block, or to uiBubbleMin when the
    // block is smaller than that.
    const double T = l->uiCurHeight;
    double A = uiTextHeight;
    if (T > A) {
        const double G = T < uiBubbleMin ? uiBubbleMin - A : T - A;
        // An image's area scales with the box; the plain bubble's area is the box less
        // fixed margins, so it grows by G itself.
        const double h = box_height();
        const bool scaled = sprite_find(uiBubbleSprite) != nullptr && A > 0;
        const double new_h = scaled ? h + G * (h / A) : h + G;
        if (sprite_index && sprite_index->height > 0) {
            image_yscale = new_h / sprite_index->height;
            uiOrigYscale = image_yscale;
        }
        uiOrigHeight = uiCurHeight = new_h;
        measure_text_area();
        A = uiTextHeight;
    }
    const double centring = ui_div(A - T, 2);
    // The label's box holds the block exactly, so its lines start at its top.
    l->set_size(uiTextWidth, T);

    // 6. The text's place for the bubble's side of the point.
    const double h = box_height();
    const bool below = uiBubblePos == 1 || uiBubblePos == 2;
    const bool left = uiBubblePos == 2 || uiBubblePos == 3;
    l->y = below ? drawY + h - area_top_ - A + centring : drawY - h + area_top_ + centring;
    l->x = left ? drawX - area_left_ - uiTextWidth : drawX + area_left_;
    uiTextPosX = l->x;
    uiTextPosY = l->y;

    // 7. Done with this text.
    last_st = uiTextValue;
    uiTextValue.clear();
    l->xstart = l->x;
    l->ystart = l->y;

    // 8. The close timer.
    if (uiAutoDestroy == 1) set_alarm(kBubbleCloseAlarm, close_frames(last_st));
}

void ui_bubble::place_text(Canvas& c, ui_label& l, double bx, double by) const {
    // The text scales about the zoomed box as the image does: its anchor and its first
    // line's top keep their place in the bubble at every size, so the popping text stays
    // inside the popping bubble. At full size this is the laid-out place.
    const double zoom = curZoomFactor;
    const double lw = l.box_width();
    const double anchor = l.uiAlign == 0 ? 5 : l.uiAlign == 1 ? ui_div(lw, 2) : lw - 8;
    l.x = bx + (l.xstart + anchor - x) * zoom - anchor;
    // The label centres a single line in its box by a margin that depends on its scale.
    const double line_h = UiLabelCommon::sample_height(c, l.uiFont);
    auto margin = [&](double ys) {
        if (l.uiCenterWrap != 1 && l.numitems != 1) return 0.0;
        const double block = l.numitems * (line_h * ys + l.uiLineSpacing);
        return ui_div(l.box_height() - block * ys, 2);
    };
    const double ys = l.uiYscale + uiAniPulse;
    l.y = by + (l.ystart + margin(l.uiYscale) - y) * zoom - margin(ys);
}

void ui_bubble::draw_control(Canvas& c) {
    if (collapsed() || uiVisible == 0) return;
    curZoomFactor = uiZoomFactor + uiAniPulse;
    curAlpha = uiAlpha - uiAniFading;
    curRot = uiAngle + uiAniWobble;
    const double w = box_width(), h = box_height();
    const double zx = ui_div(w - w * curZoomFactor, 2);
    const double zy = ui_div(h - h * curZoomFactor, 2);

    // The box stands on its side of the point, so touches hit the drawn bubble.
    const bool below = uiBubblePos == 1 || uiBubblePos == 2;
    const bool left = uiBubblePos == 2 || uiBubblePos == 3;
    x = left ? drawX - w : drawX;
    y = below ? drawY : drawY - h;
    const double bx = x + zx, by = y + zy;

    if (ui_label* l = label()) {
        // Passed on now, so the text keeps step with the bubble in this very frame.
        l->uiAlpha = uiAlpha;
        l->uiAniPulse = uiAniPulse;
        l->uiAniFading = uiAniFading;
        place_text(c, *l, bx, by);
    }
    // Not laid out yet: nothing to show.
    if (!uiTextValue.empty() || last_st.empty()) return;

    const double zw = w * curZoomFactor, zh = h * curZoomFactor;
    const Sprite* img = uiBubbleSprite.empty() ? nullptr : sprite_find(uiBubbleSprite);
    if (img && img->width > 0 && img->height > 0) {
        // Mirrored so the tail points at the point from every side.
        const double xs = zw / img->width, ys = zh / img->height;
        c.set_alpha(1);  // the image takes curAlpha alone, not the base pass's alpha too
        c.sprite(img->name, uiSpriteIndex, left ? bx + zw : bx, below ? by + zh : by, left ? -xs : xs,
                 below ? -ys : ys, 0, uiImageBlend, curAlpha);
        return;
    }
    if (uiDrawBackColor != 1) return;
    if (uiCustomDrawBack) {
        uiCustomDrawBack(c, bx, by, bx + zw, by + zh, uiBackColor, uiBackColor2);
        return;
    }
    const double r = ui_radius(uiRadiusX, uiRadiusY, zw, zh);
    const double saved = c.alpha();
    c.set_alpha(curAlpha);
    c.set_colour(uiBackColor2);
    c.round_rect(bx + 3, by + 3, bx + zw + 3, by + zh + 3, r, false);
    c.set_colour(uiBackColor);
    c.round_rect(bx, by, bx + zw, by + zh, r, false);
    c.set_alpha(saved);
}

// ---- the scripts ------------------------------------------------------------------

void scr_bubble_attack(double x, double y, const std::string& text, double width, int pos, int auto_close) {
    make_bubble(x, y, text, width, pos, auto_close, 1, kBubbleAttackSprite, 100);
}

void scr_infomation(double x, double y, const std::string& text, double width, int pos, int auto_close) {
    make_bubble(x, y, text, width, pos, auto_close, 0, kBubbleInfoSprite, 200);
}

}  // namespace zembo
