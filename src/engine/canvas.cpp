/*
 * Builds the drawing work shared by the backends out of a few virtual calls, such as measure_line,
 * text, rectangle and the transform stack. Text passes through LineReader, which splits it into
 * lines that are then measured, wrapped or drawn. Composite drawing changes the canvas state and
 * the transform stack for a while and puts both back before it returns. While a log is attached,
 * visible texts are also recorded with their boxes: those on the screen are listed at once, those
 * on a surface wait in a pending list until a copy carries them over.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/sprite.h"
#include "engine/gml.h"

namespace zembo {

// Amounts outside 0..1 are held to the ends. Each channel is mixed alone and rounded: red from 0
// to 255 at 0.5 gives 127.5, so 128.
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
        // The text a\#b stays one line and comes out as a#b; a backslash before any other
        // character is kept.
        if (ch == '\\' && pos_ < s_.size() && s_[pos_] == '#') {
            line.push_back('#');
            ++pos_;
        } else if (ch == '#' || ch == '\n') {
            return true;
        } else if (ch != '\r') {
            line.push_back(ch);
        }
    }
    // The end of the text closes a last line, even an empty one: "a#" gives "a" and then "", and
    // an empty text gives one empty line.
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

// A \# already in the text survives too: it becomes \\#, which LineReader reads back as a
// backslash and a hash. Line feeds are left alone and still break lines.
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
        // With <= a trailing space yields a last, empty word, so the space is kept: "ab " comes
        // back as "ab " and not as "ab".
        while (start <= line.size()) {
            std::size_t end = line.find(' ', start);
            if (end == std::string::npos) end = line.size();
            const std::string_view word(line.data() + start, end - start);
            candidate = current;
            if (has_word) candidate.push_back(' ');
            candidate.append(word);
            // The first word is taken however wide it is; otherwise an overlong word would put an
            // empty line ahead of itself. With room for five equal characters, "aa bb cc" gives
            // "aa bb" and "cc".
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

// sep is the distance from one line's top to the next, so the last line adds its full height: 3
// lines of 20 with sep 30 take 2 x 30 + 20 = 80.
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

    // The block's offset is already in `top`, so text() must not align each line vertically again.
    // The horizontal alignment stays in force and acts on each line.
    const VAlign saved = valign_;
    valign_ = VAlign::top;
    push_transform(x, y, xscale, yscale, angle);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].empty()) continue;
        // wrap_text turned \# into a plain hash, so it is escaped again or text() would break the
        // line there. Skipped empty lines still use up their row through k.
        text(0, top + static_cast<double>(k) * step, escape_hashes(lines[k]));
    }
    pop_transform();
    valign_ = saved;
}

// An amount of 25 between x = 100 and 300 fills up to 150, in a colour a quarter of the way from
// mincol to maxcol. The border comes last so the fill doesn't cover it.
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

// ---- the text log ------------------------------------------------------------

namespace {

// All four corners are mapped because a turn or a negative scale can make any of them the
// outermost; the result is the upright box round the turned one.
TextRect map_rect(const Affine& m, double l, double t, double r, double b) {
    const double xs[4] = {m.map_x(l, t), m.map_x(r, t), m.map_x(r, b), m.map_x(l, b)};
    const double ys[4] = {m.map_y(l, t), m.map_y(r, t), m.map_y(r, b), m.map_y(l, b)};
    return TextRect{*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4), *std::max_element(xs, xs + 4),
                    *std::max_element(ys, ys + 4)};
}

TextRect map_rect(const Affine& m, const TextRect& r) { return map_rect(m, r.left, r.top, r.right, r.bottom); }

TextRect intersect(const TextRect& a, const TextRect& b) {
    TextRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
    return r.empty() ? TextRect{} : r;
}

// The next character of UTF-8 text; a broken sequence gives its first byte.
char32_t next_char(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : 0;
    // A sequence cut off by the end of the text is read as one byte, so no index runs past the
    // end.
    if (i + static_cast<std::size_t>(extra) >= s.size()) extra = 0;
    // The mask keeps the lead byte's data bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 more bytes. For
    // C3 A9 the result is 3 << 6 | 0x29 = 0xE9.
    char32_t ch = extra == 0 ? b0 : b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) ch = ch << 6 | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    i += static_cast<std::size_t>(extra) + 1;
    return ch;
}

}  // namespace

// An empty box must not take part: the default one at 0, 0 would stretch the union to that corner.
TextRect unite(const TextRect& a, const TextRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return TextRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom)};
}

void Canvas::push_text_container(double left, double top, double right, double bottom, const char* name) {
    if (text_log_ == nullptr) return;
    containers_.push_back(
        DrawnText::Container{map_rect(drawing_matrix(), left, top, right, bottom), name, drawing_target()});
}

void Canvas::record_panel(double left, double top, double right, double bottom, const char* name) {
    if (drawing_target() != nullptr || right <= left || bottom <= top) return;
    text_log_->panels.push_back(
        DrawnPanel{map_rect(drawing_matrix(), left, top, right, bottom), name, text_log_->texts.size()});
}

void Canvas::pop_text_container() {
    // The test allows a pop with no stored box, as set_text_log clears the list and a push without
    // a log adds nothing.
    if (!containers_.empty()) containers_.pop_back();
}

// Nested blocks share the outermost one's number. Numbers start at 1, as 0 marks a text outside
// any block.
void Canvas::begin_text_block() {
    if (block_depth_++ == 0) block_ = ++next_block_;
}

void Canvas::end_text_block() {
    if (block_depth_ > 0 && --block_depth_ == 0) block_ = 0;
}

int Canvas::text_block_top(std::string_view s, std::string& scratch) {
    int lines = 0;
    LineReader count(s);
    while (count.next(scratch)) ++lines;
    const int block = lines * line_height();
    if (valign_ == VAlign::middle) return -(block / 2);
    if (valign_ == VAlign::bottom) return -block;
    return 0;
}

void Canvas::record_text(double x, double y, std::string_view s, double xscale, double yscale, double angle) {
    const double a = effective_alpha();
    if (a <= 0 || s.empty()) return;
    // The lines as the backends place them (GeometryCanvas::text).
    const int lh = line_height();
    std::string line;
    const int top = text_block_top(s, line);
    const Affine m = drawing_matrix() * Affine::place(x, y, xscale, yscale, angle);

    DrawnText t;
    LineReader reader(s);
    bool blank = true;
    // `row` also counts empty lines, so the lines after them keep their true place.
    for (int row = 0; reader.next(line); ++row) {
        if (line.empty()) continue;
        const TextSize size = measure_line(line);
        const int left = text_line_left(size.w);
        t.box = unite(t.box, map_rect(m, left, top + row * lh, left + size.w, top + row * lh + size.h));
        for (std::size_t i = 0; i < line.size();) {
            const std::size_t at = i;
            const char32_t ch = next_char(line, i);
            if (ch != ' ') blank = false;
            // Control characters are left out, and a missing character is listed once, as its
            // UTF-8 bytes.
            if (ch >= 32 && !font_has_glyph(font_, ch) && t.missing.find(line.substr(at, i - at)) == std::string::npos)
                t.missing.append(line, at, i - at);
        }
    }
    if (blank) return;  // nothing to see
    t.text.assign(s);
    t.font = font_;
    t.alpha = a;
    t.shown = t.box;
    t.containers = containers_;
    t.drawer = drawer_;
    t.drawer_name = drawer_name_;
    t.block = block_;
    t.surface = drawing_target();
    t.anchor_x = m.tx;
    t.anchor_y = m.ty;
    if (t.surface != nullptr) {
        text_log_->pending_.push_back(std::move(t));
    } else {
        text_log_->texts.push_back(std::move(t));
    }
}

void Canvas::forget_surface_texts(const Surface* s) {
    // A cleared surface no longer shows its old texts; if kept, they would be recorded again at
    // the next copy.
    auto& p = text_log_->pending_;
    p.erase(std::remove_if(p.begin(), p.end(), [s](const DrawnText& t) { return t.surface == s; }), p.end());
}

void Canvas::copy_surface_texts(const Surface& s, double left, double top, double w, double h, double x, double y,
                                double xscale, double yscale) {
    // Surface pixels to the drawing coordinates of the copy, then on through its matrix.
    Affine from_surface;
    // With left = 10, xscale = 2 and x = 100, tx is 80, so surface pixel 10 lands on 100 and pixel
    // 15 on 110.
    from_surface.a = xscale;
    from_surface.d = yscale;
    from_surface.tx = x - left * xscale;
    from_surface.ty = y - top * yscale;
    const Affine m = drawing_matrix() * from_surface;
    const TextRect window = map_rect(m, left, top, left + w, top + h);
    const Surface* target = drawing_target();
    // Gathered apart because the target may be a surface too: the results then go into pending_,
    // and adding to it inside the loop would invalidate the iteration.
    std::vector<DrawnText> copied;
    for (const DrawnText& t : text_log_->pending_) {
        if (t.surface != &s) continue;
        // The pending entry itself stays unchanged, so the same surface can be drawn more than
        // once.
        DrawnText c = t;
        c.box = map_rect(m, t.box);
        c.anchor_x = m.map_x(t.anchor_x, t.anchor_y);
        c.anchor_y = m.map_y(t.anchor_x, t.anchor_y);
        c.shown = intersect(map_rect(m, t.shown), window);
        // Without a cell of its own, the text belongs to the part shown: a cut is a fault.
        // In a cell, only the cell must hold it; the window cuts cells as the list scrolls.
        // (The boxes declared outside the surface hold the window, and so what is shown.)
        std::vector<DrawnText::Container> cells;
        for (const DrawnText::Container& k : c.containers)
            if (k.surface == &s) cells.push_back(DrawnText::Container{map_rect(m, k.box), k.name, target});
        if (!cells.empty()) {
            c.containers = std::move(cells);
        } else {
            c.containers.push_back(DrawnText::Container{window, "the list's window", target});
        }
        c.surface = target;
        if (c.shown.empty()) continue;
        copied.push_back(std::move(c));
    }
    auto& out = target != nullptr ? text_log_->pending_ : text_log_->texts;
    for (auto& c : copied) out.push_back(std::move(c));
}

namespace {

// White leaves the other colour as it is; 128 with 128 gives 16384 / 255, cut to 64.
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
    // The remainder is taken before the conversion to int, so a huge frame number still fits.
    // Frame -1 of 4 gives -1, then 3 after the correction below.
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
    // Must take in alpha_ before it is reset to 1 below. With alpha_ and alpha both 0.5 and no
    // outer multiplier, the sprite is drawn at 0.25; nested sprites multiply further.
    alpha_mul_ = alpha_mul_ * alpha * alpha_;
    colour_ = colour::white;
    alpha_ = 1;

    push_transform(x, y, xscale, yscale, angle);
    // Pushed second, so applied first: it moves the sprite's origin to 0, 0, and the scale and
    // turn then work about that point.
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
