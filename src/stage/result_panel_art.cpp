// The result panel's pictures: its backdrop, its buttons and the skill-slot frame.
#include <algorithm>

#include "core/resource_bar.h"
#include "engine/canvas.h"
#include "engine/sprite.h"
#include "stage/result_panel_layout.h"

namespace zembo {

using namespace result_panel_layout;

namespace {

// The gold and egg rows show the resource bar's icons, a third larger.
constexpr double kRowIconScale = 4.0 / 3;

// Moves the origin to the icon's centre before scaling, so the icon is drawn at 0, 0 and grows
// around that point. Passing cx and cy to the icon instead would scale its position too.
void row_icon(Canvas& c, void (*icon)(Canvas&, double, double), double cx, double cy) {
    c.push_transform(cx, cy, kRowIconScale, kRowIconScale, 0);
    icon(c, 0, 0);
    c.pop_transform();
}

void icon_swords(Canvas& c, double cx, double cy) {
    // s takes the values -1 and 1 and flips every x offset, so the same three strokes (blade,
    // grip, guard) give two crossed swords.
    for (int s = -1; s <= 1; s += 2) {
        c.set_colour(make_colour_rgb(220, 226, 240));
        c.line(cx - 13 * s, cy + 13, cx + 12 * s, cy - 12, 4);
        c.set_colour(make_colour_rgb(140, 90, 40));
        c.line(cx - 14 * s, cy + 14, cx - 8 * s, cy + 8, 5);
        c.set_colour(make_colour_rgb(240, 200, 60));
        c.line(cx - 11 * s, cy + 4, cx - 4 * s, cy + 11, 3);
    }
}

void icon_cage(Canvas& c, double cx, double cy) {
    c.set_colour(make_colour_rgb(250, 214, 40));
    c.ellipse(cx - 9, cy - 2, cx + 9, cy + 13, false);  // a little slime inside
    c.set_colour(make_colour_rgb(200, 200, 210));
    c.line(cx - 14, cy - 10, cx + 14, cy - 10, 3);
    c.line(cx - 14, cy + 15, cx + 14, cy + 15, 3);
    // Five bars, 7 apart, run from cx - 14 to cx + 14 and so meet both ends of the rails. They
    // come after the slime so that they cross in front of it.
    for (int i = 0; i < 5; ++i) c.line(cx - 14 + i * 7, cy - 10, cx - 14 + i * 7, cy + 15, 2);
    c.circle(cx, cy - 15, 4, true);
}

// The backdrop: a dark framed board, a ribbon behind the title, a band for each result
// row with its icon, and a rule above the buttons.
void draw_panel(Canvas& c, int, double w, double h) {
    // Everything below is drawn in layout units and stretched to the requested size. At twice the
    // layout width sx is 2, and the icons at x 60 land at 120.
    const double sx = w / kPanelW, sy = h / kPanelH;
    c.push_transform(0, 0, sx, sy, 0);
    c.set_colour(colour::black);
    c.set_alpha(0.35);
    // The drop shadow is offset right and down and drawn first, so the board covers all but its
    // edge. The board itself ends 6 short of the layout size, which is why right-hand coordinates
    // below subtract 6 more than their left-hand partners.
    c.round_rect(8, 10, kPanelW + 2, kPanelH + 4, 30, false);
    c.set_alpha(0.92);
    c.round_rect_colour(0, 0, kPanelW - 6, kPanelH - 6, 28, make_colour_rgb(52, 44, 92), make_colour_rgb(24, 20, 46),
                        false);
    c.set_alpha(1);
    c.set_colour(make_colour_rgb(230, 180, 60));
    c.round_rect(0, 0, kPanelW - 6, kPanelH - 6, 28, true);
    c.round_rect(6, 6, kPanelW - 12, kPanelH - 12, 24, true);
    // Ribbon.
    const double rt = kTitleTop + 6, rb = kTitleTop + kTitleH - 6;
    c.set_colour(make_colour_rgb(150, 30, 40));
    // Two triangles on each side form a notched ribbon tail, set 10 lower than the band. The tails
    // reach x 110 while the band starts at 96, so the band drawn afterwards hides the join.
    c.triangle(60, rt + 10, 110, rt + 10, 110, rb + 10, false);
    c.triangle(60, rb + 10, 110, rb + 10, 80, (rt + rb) / 2 + 10, false);
    c.triangle(kPanelW - 66, rt + 10, kPanelW - 116, rt + 10, kPanelW - 116, rb + 10, false);
    c.triangle(kPanelW - 66, rb + 10, kPanelW - 116, rb + 10, kPanelW - 86, (rt + rb) / 2 + 10, false);
    c.round_rect_colour(96, rt, kPanelW - 102, rb, 10, make_colour_rgb(230, 60, 60), make_colour_rgb(170, 30, 40),
                        false);
    c.set_colour(make_colour_rgb(255, 200, 90));
    c.line(104, rt + 6, kPanelW - 110, rt + 6, 2);
    // Result rows.
    for (int i = 0; i < 4; ++i) {
        // Same row formula as the labels use, but relative to the panel's top because this picture
        // has its own origin.
        const double top = kRowTop + i * kRowStep;
        c.set_colour(colour::white);
        c.set_alpha(i % 2 == 0 ? 0.10 : 0.05);
        c.round_rect(34, top - 2, kPanelW - 40, top + kRowH + 2, 10, false);
        // Alpha stays set on the canvas until changed, so it returns to 1 after each translucent
        // shape; otherwise the icons would come out faded.
        c.set_alpha(1);
        c.set_colour(make_colour_rgb(14, 12, 28));
        c.set_alpha(0.55);
        // The dark well behind the number reaches 4 units past the counter on either side.
        c.round_rect(kCounterLeft - 4, top + 2, kCounterLeft + kCounterW + 4, top + kRowH - 2, 8, false);
        c.set_alpha(1);
        const double cy = top + kRowH / 2;
        // Cases follow the ResultCount order. The two shared icons go through row_icon to be
        // enlarged, while the swords and cage are drawn at their own size.
        switch (i) {
            case 0: row_icon(c, coin_icon, 60, cy); break;
            case 1: row_icon(c, egg_icon, 60, cy); break;
            case 2: icon_swords(c, 60, cy); break;
            default: icon_cage(c, 60, cy); break;
        }
    }
    c.set_colour(make_colour_rgb(230, 180, 60));
    c.set_alpha(0.6);
    c.line(40, kButtonTop - 14, kPanelW - 46, kButtonTop - 14, 2);
    c.set_alpha(1);
    c.pop_transform();
}

// The button picture: a glossy orange pill with a dark lip under it.
void draw_button(Canvas& c, int, double w, double h) {
    // The corner radius follows the shorter side, so the pill keeps its shape at other sizes: a
    // 200 by 40 button gets a radius of 12.
    const double r = std::min(w, h) * 0.3;
    c.set_colour(make_colour_rgb(120, 50, 10));
    // The lip is the same pill moved down 4. The body drawn over it stops 4 above the bottom,
    // which leaves the dark strip visible.
    c.round_rect(0, 4, w, h, r, false);
    c.round_rect_colour(0, 0, w, h - 4, r, make_colour_rgb(255, 170, 50), make_colour_rgb(220, 100, 20), false);
    c.set_colour(colour::white);
    c.set_alpha(0.30);
    // The gloss covers only the upper part, down to 42 percent of the height, with a tighter
    // radius to sit inside the body.
    c.round_rect(6, 4, w - 6, h * 0.42, r * 0.7, false);
    c.set_alpha(1);
    c.set_colour(make_colour_rgb(120, 50, 10));
    c.round_rect(0, 0, w, h - 4, r, true);
}

// A skill-slot frame: a dark recessed square with a bright rim.
void draw_slot(Canvas& c, int, double w, double h) {
    c.set_colour(colour::black);
    c.set_alpha(0.45);
    c.round_rect(4, 4, w - 4, h - 2, 16, false);
    c.set_alpha(1);
    c.set_colour(make_colour_rgb(200, 200, 220));
    c.round_rect(4, 4, w - 4, h - 2, 16, true);
    c.set_colour(make_colour_rgb(90, 90, 110));
    c.round_rect(8, 8, w - 8, h - 6, 12, true);
}

// The sprite names are the constants that the panel's set-up code assigns, and the size comes from
// the layout, so the picture is drawn unscaled when the backdrop keeps that size.
const SpriteEntry s_panel{Sprite{kPanelSprite, static_cast<int>(kPanelW), static_cast<int>(kPanelH), 0, 0, 1, {},
                                 draw_panel}};
const SpriteEntry s_button{Sprite{kButtonSprite, static_cast<int>(kButtonW), static_cast<int>(kButtonH), 0, 0, 1, {},
                                  draw_button}};
// The width of 112 matches the skill row tables, where each button_x lies 56 right of its frame_x,
// for example 198 and 254. Changing it would put the buttons off centre.
const SpriteEntry s_slot{Sprite{kSlotSprite, 112, 90, 0, 0, 1, {}, draw_slot}};

}  // namespace

}  // namespace zembo
