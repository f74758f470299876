// The readability check over what a frame drew (a canvas's TextLog): every text whole
// inside the 1280 x 720 view and inside the boxes its drawing code declared, no two
// different texts over each other, and no character the font cannot draw.
//
//   TextLog before, now;
//   canvas.set_text_log(&before);  ... draw a frame ...
//   canvas.set_text_log(&now);     ... draw the next ...
//   for (const std::string& fault : text_faults(now, {&before})) ADD_FAILURE() << fault;
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/canvas.h"

namespace zembo::test {

// One text as the player reads it: its passes (outline, shadow) and, for a block, its
// lines together.
struct ReadText {
    std::string text;
    std::string drawer;
    TextRect box;
    TextRect shown;
    std::vector<DrawnText::Container> containers;
    std::string missing;
    const void* drawer_id = nullptr;
    long block = 0;
    int font = 0;
    TextRect first;  // the first pass, which later passes are matched against
    std::size_t order = 0;  // when it was first drawn
    double anchor_x = 0, anchor_y = 0;  // where its first pass was placed
};

inline std::string describe(const TextRect& r) {
    char buf[96];
    if (r.top < -1e5 && r.bottom > 1e5) {  // a width alone (a bare label's)
        std::snprintf(buf, sizeof buf, "(x %.0f to %.0f)", r.left, r.right);
        return buf;
    }
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)-(%.0f, %.0f)", r.left, r.top, r.right, r.bottom);
    return buf;
}

// Passes of one text are drawn a few pixels apart (outlines and shadows of up to 3).
inline constexpr double kPassReach = 4;
// Boxes are measured in whole pixels while texts are placed at fractions: half a pixel
// is rounding, not a fault.
inline constexpr double kSlack = 0.5;

inline std::vector<ReadText> read_texts(const TextLog& log) {
    std::vector<ReadText> out;
    for (std::size_t n = 0; n < log.texts.size(); ++n) {
        const DrawnText& t = log.texts[n];
        ReadText* same = nullptr;
        for (ReadText& r : out) {
            if (r.drawer_id != t.drawer) continue;
            if (t.block != 0 && r.block == t.block) {
                same = &r;
                break;
            }
            if (t.block == 0 && r.block == 0 && r.text == t.text && r.font == t.font &&
                std::abs(r.first.left - t.box.left) <= kPassReach && std::abs(r.first.top - t.box.top) <= kPassReach) {
                same = &r;
                break;
            }
        }
        if (same == nullptr) {
            out.push_back(ReadText{t.text, t.drawer_name, t.box, t.shown, t.containers, t.missing, t.drawer, t.block,
                                   t.font, t.box, n, t.anchor_x, t.anchor_y});
            continue;
        }
        if (same->block != 0 && same->text.find(t.text) == std::string::npos) same->text += " / " + t.text;
        same->box = unite(same->box, t.box);
        same->shown = unite(same->shown, t.shown);
        if (same->missing.find(t.missing) == std::string::npos) same->missing += t.missing;
    }
    return out;
}

inline bool inside(const TextRect& in, const TextRect& out) {
    return in.left >= out.left - kSlack && in.top >= out.top - kSlack && in.right <= out.right + kSlack &&
           in.bottom <= out.bottom + kSlack;
}

inline bool overlap(const TextRect& a, const TextRect& b) {
    const double w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const double h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return w > kSlack && h > kSlack;
}

inline std::string named(const ReadText& t) {
    return "\"" + t.text + "\" (" + t.drawer + ", font " + std::to_string(t.font) + ") at " + describe(t.box);
}

// A message bubble is drawn in front of everything, its picture hiding what lies under
// it until it closes: a text it covers is not read through its text.
inline bool covered(const ReadText& under, const ReadText& bubble_text) {
    if (under.order >= bubble_text.order) return false;
    for (const DrawnText::Container& k : bubble_text.containers)
        if (k.name == "ui_bubble" && overlap(under.shown, k.box)) return true;
    return false;
}

// The panel a control's text lies on: the last one drawn before it whose inside holds the
// point the text was placed at (a point on the edge, as a ribbon's on a panel's rim, is not on it),
// unless it is a bubble's, which reaches out over the board: the bubble holds it.
inline const DrawnPanel* panel_under(const ReadText& t, const TextLog& log) {
    if (t.containers.empty()) return nullptr;  // a free text (a notice, a number) lies on the view
    const DrawnPanel* found = nullptr;
    for (const DrawnPanel& p : log.panels) {
        if (p.texts_before > t.order) break;
        const TextRect& b = p.box;
        if (t.anchor_x > b.left + kSlack && t.anchor_x < b.right - kSlack && t.anchor_y > b.top + kSlack &&
            t.anchor_y < b.bottom - kSlack)
            found = &p;
    }
    if (found == nullptr) return nullptr;
    for (const DrawnText::Container& k : t.containers)
        if (k.name == "ui_bubble" && !inside(k.box, found->box)) return nullptr;
    return found;
}

// How a text moved since an earlier frame, along each axis (a pulse that keeps its centre,
// or a new text, counts as standing). Texts that move (rising numbers, walking monsters'
// counts, labels scrolling away) pass over others and out of the view for a moment; a
// moving text is still held to the view across its motion.
struct Motion {
    bool x = false, y = false;
    bool any() const { return x || y; }
};

inline Motion motion(const ReadText& t, const std::vector<ReadText>& before) {
    auto mid = [](double a, double b) { return (a + b) / 2; };
    // The same text by the same drawer; else the one text that drawer drew (a counter
    // counts on between the frames).
    const ReadText* was = nullptr;
    int by_drawer = 0;
    for (const ReadText& b : before) {
        if (b.drawer_id != t.drawer_id) continue;
        ++by_drawer;
        if (b.text == t.text) {
            was = &b;
            break;
        }
        if (by_drawer == 1) was = &b;
    }
    if (was != nullptr && (was->text == t.text || by_drawer == 1)) {
        const ReadText& b = *was;
        Motion m;
        m.x = std::abs(mid(b.box.left, b.box.right) - mid(t.box.left, t.box.right)) > 1 &&
              std::abs(b.box.left - t.box.left) > 1;
        m.y = std::abs(mid(b.box.top, b.box.bottom) - mid(t.box.top, t.box.bottom)) > 1 &&
              std::abs(b.box.top - t.box.top) > 1;
        return m;
    }
    return {};
}

// Whether the shown part runs past the view's left or right edge, or its top or bottom.
inline bool cut_across(const TextRect& r, const TextRect& view) {
    return r.left < view.left - kSlack || r.right > view.right + kSlack;
}
inline bool cut_along(const TextRect& r, const TextRect& view) {
    return r.top < view.top - kSlack || r.bottom > view.bottom + kSlack;
}

// Every fault of a frame, each a sentence naming the text, its box and what it runs
// into. `before` holds frames drawn a little earlier (the one just before, which catches a
// new text rising, and one some frames back, which catches slow ones): a text that moved
// against any of them moves.
inline std::vector<std::string> text_faults(const TextLog& log, const std::vector<const TextLog*>& before) {
    const TextRect view{0, 0, 1280, 720};
    std::vector<std::string> faults;
    std::vector<std::vector<ReadText>> earlier;
    for (const TextLog* b : before) earlier.push_back(read_texts(*b));
    std::vector<ReadText> texts;  // a text wholly outside the view is not shown at all
    std::vector<Motion> moves;
    for (const ReadText& t : read_texts(log))
        if (overlap(t.shown, view)) {
            texts.push_back(t);
            Motion m;
            for (const auto& e : earlier) {
                const Motion k = motion(t, e);
                m.x = m.x || k.x;
                m.y = m.y || k.y;
            }
            moves.push_back(m);
        }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const ReadText& t = texts[i];
        if (!t.missing.empty()) faults.push_back(named(t) + " has characters the font cannot draw: \"" + t.missing + "\"");
        if ((cut_across(t.shown, view) && !moves[i].x) || (cut_along(t.shown, view) && !moves[i].y))
            faults.push_back(named(t) + " leaves the view " + describe(view));
        for (const DrawnText::Container& k : t.containers)
            if (!inside(t.box, k.box))
                faults.push_back(named(t) + " leaves its container " + k.name + " " + describe(k.box));
        if (!moves[i].any())
            if (const DrawnPanel* p = panel_under(t, log); p != nullptr && !inside(t.box, p->box))
                faults.push_back(named(t) + " lies on the panel " + p->name + " " + describe(p->box) +
                                 " but runs out of it");
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (!moves[i].any() && !moves[j].any() && overlap(texts[i].shown, texts[j].shown) && !covered(texts[i], texts[j]) &&
                !covered(texts[j], texts[i]))
                faults.push_back(named(texts[i]) + " overlaps " + named(texts[j]));
    return faults;
}

}  // namespace zembo::test
