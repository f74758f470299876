/*
 * Breaks a text into lines that fit a box and draws them in passes: outlines, shadows, then the
 * text itself. The lines are kept in items between frames and worked out again after user event 1
 * or when draw_control finds uiTextValue changed. If no canvas can measure at the time of the
 * event, relayout_ puts the layout off to the next draw. Widths depend on the canvas's font, so
 * uiFont has to be set before anything is measured.
 */
#include "ui/ui_label.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zembo {

// In a wide box "ab cd#e" gives "ab cd " and "e ": lines keep the trailing space of their last
// word. Two hashes in a row leave a line holding one space, and an empty text gives no lines.
std::vector<std::string> ui_label_layout(Canvas& c, std::string_view s, double width, double xscale,
                                         bool spaces_end_words) {
    const std::size_t n = s.size();
    auto unescaped_hash = [&](std::size_t i) { return s[i] == '#' && !(i > 0 && s[i - 1] == '\\'); };
    auto breaks_line = [&](std::size_t i) { return s[i] == '\n' || unescaped_hash(i); };
    auto ends_word = [&](std::size_t i) { return breaks_line(i) || (spaces_end_words && s[i] == ' '); };

    std::vector<std::string> lines;
    std::string line, word;
    std::size_t pos = 0;
    while (pos < n) {
        // A word starts at the character that ended the word before it.
        word.clear();
        const char first = s[pos];
        // An escaped hash cannot stand here, as it ends no word; it stays inside its word with its
        // backslash.
        const bool dropped = first == '\r' || first == '\n' || first == '#' || (spaces_end_words && first == ' ');
        if (!dropped) word.push_back(first);
        std::size_t end = pos + 1;
        while (end < n && !ends_word(end)) {
            if (s[end] != '\r') word.push_back(s[end]);
            ++end;
        }
        const bool line_break = end < n && breaks_line(end);
        word.push_back(' ');
        // At width 100 and scale 1 a line of 60 takes a word of 36, since 96 < 97, but not one of
        // 37.
        if ((c.string_width(line) + c.string_width(word)) * xscale < width - 3) {
            line += word;
        } else {
            // Closed even when empty: a word wider than the box gets an empty line before it.
            lines.push_back(std::move(line));
            line = word;
        }
        if (line_break) {
            lines.push_back(std::move(line));
            line.clear();
        }
        pos = end;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

Box UiLabelCommon::text_box() const {
    Box b = box();
    if (uiDrawBackColor == 1 || b.empty()) return b;
    constexpr double kFar = 1e6;
    b.top = -kFar;
    b.bottom = kFar;
    return b;
}

void UiLabelCommon::create() {
    ui_defaults::create();
    uiDrawBackColor = 0;
    canfocus = 0;
    uiAlignV = 0;
    set_size(300, 40);
}

int UiLabelCommon::sample_height(Canvas& c, int font) {
    const int saved = c.font();
    c.set_font(font);
    const int h = c.string_height("XgpT");
    c.set_font(saved);
    return h;
}

void UiLabelCommon::layout(Canvas& c) {
    const int saved = c.font();
    c.set_font(uiFont);
    items = ui_label_layout(c, uiTextValue, box_width(), uiXscale, spaces_end_words());
    numitems = static_cast<int>(items.size());
    multLines = numitems > 1 ? 1 : 0;
    const double h = c.string_height("XgpT") * uiYscale;
    uiCurHeight = numitems * (h + uiLineSpacing) + 5;
    c.set_font(saved);
}

void UiLabelCommon::user_event(int n, Instance* other) {
    if (n != 1) {
        ui_defaults::user_event(n, other);
        return;
    }
    if (Canvas* c = Canvas::measurer()) {
        layout(*c);
        relayout_ = false;
    } else {
        relayout_ = true;  // measured at the next draw
    }
}

void UiLabelCommon::fit_scale(Canvas& c, double w, double& xs, double& ys) const {
    // The outline and shadow passes stand out of the text by their depth on each side.
    const double passes = std::max(uiDrawOutlines, uiDrawShadows);
    // For w 100 and two outlines the room is 100 - 2 * 4 = 92; a text 184 wide then halves both
    // scales. Text that fits is never enlarged, and a text or room of no width returns before the
    // division.
    const double room = w - 2 * (kFitMargin + passes);
    const double tw = c.string_width(items[0]) * xs;
    if (tw <= room || tw <= 0 || room <= 0) return;
    const double k = room / tw;
    xs *= k;
    ys *= k;
}

void UiLabelCommon::draw_control(Canvas& c) {
    if (collapsed() || uiVisible == 0) return;
    curZoomFactor = uiZoomFactor + uiAniPulse;
    curAlpha = uiAlpha - uiAniFading;
    curRot = uiAngle + uiAniWobble;
    double xs = uiXscale + uiAniPulse;
    double ys = uiYscale + uiAniPulse;
    if (uiPulseJello == 1 && uiAniPulse != 0) {
        // The other axis gives back what the pulse takes, so the text keeps its area.
        if (uiAniPulse >= 0) ys = uiYscale - uiAniPulse;
        else xs = uiXscale - uiAniPulse;
    }

    c.set_font(uiFont);
    const double w = box_width(), h = box_height();
    if (relayout_) {
        layout(c);
        relayout_ = false;
        // Without this the next test would take the text as new and could undo the layout just
        // made.
        lasttext = uiTextValue;
    }
    if (uiTextValue != lasttext) {
        lasttext = uiTextValue;
        // The extra X is slack. A text that fits becomes one item, and so does a wider one with
        // uiFitWidth set, which fit_scale then shrinks.
        if (uiFitWidth == 0 && c.string_width(uiTextValue + "X") > w) {
            layout(c);
        } else {
            items.assign(1, uiTextValue);
            numitems = 1;
            multLines = 0;
        }
    }
    if (multLines == 0) {
        // layout leaves no items for an empty text, so one is put back before index 0 is used here
        // and in fit_scale. Storing the raw text also drops the trailing space that layout adds.
        if (items.empty()) items.emplace_back();
        items[0] = uiTextValue;
        if (uiFitWidth == 1) fit_scale(c, w, xs, ys);
    }
    const double lh = c.string_height("XgpT") * ys;
    uiCurHeight = numitems * (lh + uiLineSpacing);

    if (uiDrawBackColor == 1) {
        c.set_colour(uiBackColor);
        c.round_rect(x, y, x + w, y + h, ui_radius(uiRadiusX, uiRadiusY, w, h), false);
    }
    const double margin = (uiCenterWrap == 1 || numitems == 1) ? ui_div(h - uiCurHeight * ys, 2) : 0;
    const double ax = uiAlign == 0 ? x + 5 : uiAlign == 1 ? x + ui_div(w, 2) : x + w - 8;
    c.set_halign(uiAlign == 0 ? HAlign::left : uiAlign == 1 ? HAlign::center : HAlign::right);
    c.set_valign(uiAlignV == 0 ? VAlign::top : uiAlignV == 1 ? VAlign::middle : VAlign::bottom);
    set_text_alpha(c);

    // items and numitems are public and can disagree, so the smaller count bounds the loop.
    const int count = std::min(numitems, static_cast<int>(items.size()));
    auto pass = [&](double dx, double dy) {
        for (int k = 0; k < count; ++k) {
            const std::string& line = items[static_cast<std::size_t>(k)];
            if (line.empty()) continue;
            c.text(ax + dx, y + margin + k * (lh + uiLineSpacing) + dy, line, xs, ys, curRot);
        }
    };
    const TextBlock one(c);  // the lines and their passes are one text
    c.set_colour(uiBackColor2);
    // Each step draws eight copies around the text at offset d, so uiDrawOutlines 2 makes 16
    // passes. They come first because the text must lie on top.
    for (int d = 1; d <= uiDrawOutlines; ++d) {
        const std::array<std::pair<int, int>, 8> offsets{
            {{0, -d}, {0, d}, {d, 0}, {-d, 0}, {d, d}, {-d, -d}, {d, -d}, {-d, d}}};
        for (const auto& [dx, dy] : offsets) pass(dx, dy);
    }
    for (int d = 1; d <= uiDrawShadows; ++d) pass(d, d);
    c.set_colour(uiTextColor);
    pass(0, 0);
}

void set_outlined_text(UiLabelCommon& l, int font, Colour text, Colour outline, int align) {
    l.uiFont = font;
    l.uiTextColor = text;
    l.uiBackColor2 = outline;
    // Two rings, at offsets 1 and 2.
    l.uiDrawOutlines = 2;
    l.uiDrawBackColor = 0;
    l.uiAlign = align;
    l.uiAlignV = 1;
}

}  // namespace zembo
