// The game's two outlined-text routines, and the value a notice or damage
// number shows (a text, or a number shown the way the game writes numbers).
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/canvas.h"
#include "engine/gml.h"

namespace zembo {

// A field that creators fill with either a text or a number. A number becomes its
// text at once (whole: no decimals, else two), so `point = 30` shows "30", never
// the character 30 that a plain std::string would take it for.
class ShownValue {
public:
    ShownValue() = default;
    ShownValue(std::string s) : text_(std::move(s)) {}
    ShownValue(std::string_view s) : text_(s) {}
    ShownValue(const char* s) : text_(s) {}
    template <typename N>
        requires(std::integral<N> || std::floating_point<N>)
    ShownValue(N n) : text_(num_text(static_cast<double>(n))) {}

    const std::string& str() const { return text_; }
    operator std::string_view() const { return text_; }
    bool operator==(std::string_view s) const { return text_ == s; }

private:
    std::string text_ = "0";
};

// Centred text with a one-pixel outline and a two-pixel drop shadow: the shadow at
// (x + 2, y + 2), the outline at the eight neighbours, then the text. Leaves the font,
// the centred alignment and the text colour set for what is drawn next.
void draw_text_outline_shadow(Canvas& c, std::string_view text, double x, double y, Colour text_colour,
                              Colour outline_colour, Colour shadow_colour, int font);

// A lighter outline on four sides, no shadow, in the font and alignment already set.
// The drawing colour is restored afterwards.
void draw_text_outline(Canvas& c, double x, double y, std::string_view text, Colour text_colour,
                       Colour outline_colour);

// How far to move a text that spans [left, right] across so it lies inside [0, width]:
// 0 when it already does; a text wider than that is centred.
double shift_inside(double left, double right, double width);

}  // namespace zembo
