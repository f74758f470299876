#include "engine/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/sprite.h"
#include "engine/gml.h"

namespace zembo {

Colour merge_colour(Colour a, Colour b, double amount) {
    const double t = amount < 0 ? 0 : (amount > 1 ? 1 : amount);
    auto mix = [t](int x, int y) { return to_int(std::round(x + (y - x) * t)); };
    return make_colour_rgb(mix(colour_red(a), colour_red(b)), mix(colour_green(a), colour_green(b)),
                           mix(colour_blue(a), colour_blue(b)));
}

namespace {

// Sizes chosen for a 1280 x 720 room. Korean captions: 0, 1, 2; English captions: 10;
// counters and damage numbers: 7; floating combat labels: 5 and 9; titles and status: 11.
constexpr std::array<FontInfo, font_count> kFonts{{
    {20, false},  // 0  small Korean captions
    {24, false},  // 1  Korean captions
    {28, true},   // 2  large Korean captions and buttons
    {16, false},  // 3
    {18, false},  // 4  race table
    {26, true},   // 5  floating labels, hurt numbers
    {32, true},   // 6
    {22, true},   // 7  counters, damage numbers
    {36, true},   // 8
    {30, true},   // 9  lucky damage, heal numbers
    {22, false},  // 10 English captions
    {40, true},   // 11 large titles, status texts
    {14, false},  // 12
    {48, true},   // 13
    {12, false},  // 14
    {60, true},   // 15
}};

}  // namespace

const FontInfo& font_info(int font) {
    if (font < 0 || font >= font_count) return kFonts[0];
    return kFonts[static_cast<std::size_t>(font)];
}

// ---- lines ----------------------------------------------------------------

bool LineReader::next(std::string& line) {
    line.clear();
    if (done_) return false;
    while (pos_ < s_.size()) {
        const char ch = s_[pos_++];
        if (ch == '\\' && pos_ < s_.size() && s_[pos_] == '#') {
            line.push_back('#');
            ++pos_;
        } else if (ch == '#' || ch == '\n') {
            return true;
        } else if (ch != '\r') {
            line.push_back(ch);
        }
    }
    done_ = true;
    return true;
}

std::vector<std::string> split_lines(std::string_view s) {
    std::vector<std::string> out;
    LineReader reader(s);
    std::string line;
    while (reader.next(line)) out.push_back(line);
    return out;
}

std::string escape_hashes(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 4);
    for (char ch : s) {
        if (ch == '#') out.push_back('\\');
        out.push_back(ch);
    }
    return out;
}

// ---- measuring -------------------------------------------------------------

int Canvas::string_width(std::string_view s) {
    LineReader reader(s);
    std::string line;
    int w = 0;
    while (reader.next(line)) w = std::max(w, measure_line(line).w);
    return w;
}

int Canvas::string_height(std::string_view s) {
    LineReader reader(s);
    std::string line;
    int lines = 0;
    while (reader.next(line)) ++lines;
    return lines * line_height();
}

int Canvas::line_height() { return measure_line("M").h; }

std::vector<std::string> Canvas::wrap_text(std::string_view s, double width) {
    std::vector<std::string> out;
    LineReader reader(s);
    std::string line;
    std::string current;
    std::string candidate;
    while (reader.next(line)) {
        if (width <= 0) {
            out.push_back(line);
            continue;
        }
        current.clear();
        bool has_word = false;
        std::size_t start = 0;
        while (start <= line.size()) {
            std::size_t end = line.find(' ', start);
            if (end == std::string::npos) end = line.size();
            const std::string_view word(line.data() + start, end - start);
            candidate = current;
            if (has_word) candidate.push_back(' ');
            candidate.append(word);
            if (has_word && measure_line(candidate).w > width) {
                out.push_back(current);
                current.assign(word);
            } else {
                current.swap(candidate);
            }
            has_word = true;
            start = end + 1;
        }
        out.push_back(current);
    }
    return out;
}

int Canvas::string_width_ext(std::string_view s, double /*sep*/, double width) {
    int w = 0;
    for (const auto& line : wrap_text(s, width)) w = std::max(w, measure_line(line).w);
    return w;
}

int Canvas::string_height_ext(std::string_view s, double sep, double width) {
    const auto lines = static_cast<int>(wrap_text(s, width).size());
    const int lh = line_height();
    if (sep < 0) return lines * lh;
    return to_int(std::round((lines - 1) * sep)) + lh;
}

// ---- composite drawing -----------------------------------------------------

void Canvas::text_ext(double x, double y, std::string_view s, double sep, double width, double xscale,
                      double yscale, double angle) {
    const auto lines = wrap_text(s, width);
    const double step = sep < 0 ? line_height() : sep;
    const double block = string_height_ext(s, sep, width);
    double top = 0;
    if (valign_ == VAlign::middle) top = -std::floor(block / 2);
    if (valign_ == VAlign::bottom) top = -block;

    const VAlign saved = valign_;
    valign_ = VAlign::top;
    push_transform(x, y, xscale, yscale, angle);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].empty()) continue;
        text(0, top + static_cast<double>(k) * step, escape_hashes(lines[k]));
    }
    pop_transform();
    valign_ = saved;
}

void Canvas::healthbar(double x1, double y1, double x2, double y2, double amount, Colour back, Colour mincol,
                       Colour maxcol, bool show_back, bool show_border) {
    const double a = amount < 0 ? 0 : (amount > 100 ? 100 : amount);
    const Colour saved = colour_;
    if (show_back) {
        colour_ = back;
        rectangle(x1, y1, x2, y2, false);
    }
    if (a > 0) {
        colour_ = merge_colour(mincol, maxcol, a / 100);
        rectangle(x1, y1, x1 + (x2 - x1) * a / 100, y2, false);
    }
    if (show_border) {
        colour_ = colour::black;
        rectangle(x1, y1, x2, y2, true);
    }
    colour_ = saved;
}

void Canvas::ellipse_colour(double x1, double y1, double x2, double y2, Colour centre, Colour edge,
                            bool outline) {
    const double rx = std::abs(x2 - x1) / 2;
    const double ry = std::abs(y2 - y1) / 2;
    if (rx <= 0 || ry <= 0) return;
    push_transform((x1 + x2) / 2, (y1 + y2) / 2, rx, ry, 0);
    circle_colour(0, 0, 1, centre, edge, outline);
    pop_transform();
}

namespace {

Colour multiply_colours(Colour a, Colour b) {
    return make_colour_rgb(colour_red(a) * colour_red(b) / 255, colour_green(a) * colour_green(b) / 255,
                           colour_blue(a) * colour_blue(b) / 255);
}

}  // namespace

void Canvas::sprite(std::string_view name, double frame, double x, double y, double xscale, double yscale,
                    double angle, Colour tint, double alpha) {
    if (const Sprite* spr = sprite_find(name)) sprite(*spr, frame, x, y, xscale, yscale, angle, tint, alpha);
}

void Canvas::sprite(const Sprite& s, double frame, double x, double y, double xscale, double yscale, double angle,
                    Colour tint, double alpha) {
    const Sprite* spr = &s;
    if (!spr->draw) return;
    const int frames = std::max(1, spr->frames);
    const double whole = std::floor(std::isfinite(frame) ? frame : 0);
    int index = to_int(std::fmod(whole, static_cast<double>(frames)));
    if (index < 0) index += frames;

    const Colour saved_colour = colour_;
    const double saved_alpha = alpha_;
    const int saved_font = font_;
    const HAlign saved_halign = halign_;
    const VAlign saved_valign = valign_;
    const Blend saved_blend = blend_;
    const Colour saved_tint = tint_;
    const double saved_alpha_mul = alpha_mul_;

    tint_ = multiply_colours(tint_, tint);
    alpha_mul_ = alpha_mul_ * alpha * alpha_;
    colour_ = colour::white;
    alpha_ = 1;

    push_transform(x, y, xscale, yscale, angle);
    push_transform(-spr->xorigin, -spr->yorigin, 1, 1, 0);
    spr->draw(*this, index, spr->width, spr->height);
    pop_transform();
    pop_transform();

    colour_ = saved_colour;
    alpha_ = saved_alpha;
    font_ = saved_font;
    halign_ = saved_halign;
    valign_ = saved_valign;
    if (blend_ != saved_blend) set_blend(saved_blend);
    tint_ = saved_tint;
    alpha_mul_ = saved_alpha_mul;
}

}  // namespace zembo
