/*
 * Builds outlined text by drawing the same string several times at small offsets, with the plain
 * copy last so that it lies on top. A separate helper does the arithmetic for keeping a span
 * within a width and draws nothing.
 */
#include "ui/draw_text.h"

namespace zembo {

namespace {
// The outline copies, in the order they are drawn.
constexpr int kNeighbours[8][2] = {{1, 1}, {-1, -1}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, 1}, {1, -1}};
constexpr int kSides[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
}  // namespace

void draw_text_outline_shadow(Canvas& c, std::string_view text, double x, double y, Colour text_colour,
                              Colour outline_colour, Colour shadow_colour, int font) {
    const TextBlock one(c);
    c.set_font(font);
    c.set_halign(HAlign::center);
    c.set_valign(VAlign::middle);
    c.set_colour(shadow_colour);
    c.text(x + 2, y + 2, text);
    c.set_colour(outline_colour);
    for (const auto& d : kNeighbours) c.text(x + d[0], y + d[1], text);
    c.set_colour(text_colour);
    c.text(x, y, text);
}

void draw_text_outline(Canvas& c, double x, double y, std::string_view text, Colour text_colour,
                       Colour outline_colour) {
    const TextBlock one(c);
    const Colour was = c.colour();
    c.set_colour(outline_colour);
    for (const auto& d : kSides) c.text(x + d[0], y + d[1], text);
    c.set_colour(text_colour);
    c.text(x, y, text);
    c.set_colour(was);
}

double shift_inside(double left, double right, double width) {
    // Centring shares the overhang equally: a span from -100 to 1300 in a width of 1280 moves by
    // 640 - 600 = 40 and then runs from -60 to 1340.
    if (right - left > width) return width / 2 - (left + right) / 2;
    if (left < 0) return -left;
    if (right > width) return width - right;
    return 0;
}

}  // namespace zembo
