// A canvas that draws nothing, measures text with the game's fonts (as every backend
// does) and records each text it is asked to draw, with where and how.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/instance.h"
#include "platform/sdl/fonts.h"

namespace zembo {

class RecordingCanvas : public Canvas {
public:
    struct Text {
        double x, y;
        std::string s;
        double xscale, yscale, angle;
        Colour colour;
        double alpha;
        HAlign halign;
        VAlign valign;
        int font;
    };
    std::vector<Text> texts;
    int round_rects = 0;
    int lines = 0;

    void rectangle(double, double, double, double, bool) override {}
    void rectangle_colour(double, double, double, double, Colour, Colour, Colour, Colour, bool) override {}
    void round_rect_colour(double, double, double, double, double, Colour, Colour, bool) override { ++round_rects; }
    void line(double, double, double, double, double) override { ++lines; }
    void circle(double, double, double, bool) override {}
    void circle_colour(double, double, double, Colour, Colour, bool) override {}
    void ellipse(double, double, double, double, bool) override {}
    void triangle(double, double, double, double, double, double, bool) override {}
    void text(double x, double y, std::string_view s, double xs, double ys, double angle) override {
        texts.push_back({x, y, std::string(s), xs, ys, angle, colour_, alpha_, halign_, valign_, font_});
    }
    TextSize measure_line(std::string_view s) override { return Fonts::shared().measure(font_, s); }
    std::unique_ptr<Surface> create_surface(int w, int h) override { return std::make_unique<Plain>(w, h); }
    void set_target(Surface*) override {}
    void clear(Colour, double) override {}
    void draw_surface(Surface&, double, double, double, double, double) override {}
    void draw_surface_part(Surface&, int, int, int, int, double, double, double) override {}
    void set_view(double, double, double, double, double) override {}
    void reset_view() override {}
    void push_transform(double, double, double, double, double) override {}
    void pop_transform() override {}
    bool is_null() const override { return true; }

    // Where a recorded text lies: its lines ("#" breaks them) at the font's full height
    // (descenders included), after its alignment and scale; the turn is not followed.
    Box box(const Text& t) {
        int w = 0, lines = 0;
        for (const std::string& line : split_lines(t.s)) {
            w = std::max(w, Fonts::shared().measure(t.font, line).w);
            ++lines;
        }
        const double bw = w * t.xscale, bh = lines * Fonts::shared().measure(t.font, "M").h * t.yscale;
        const double left = t.halign == HAlign::center ? t.x - bw / 2 : t.halign == HAlign::right ? t.x - bw : t.x;
        const double top = t.valign == VAlign::middle ? t.y - bh / 2 : t.valign == VAlign::bottom ? t.y - bh : t.y;
        return {left, top, left + bw, top + bh};
    }
    // Every pass of the texts reading `s` (blanks at the end aside, as a label's layout
    // adds them), as one box; empty when none was drawn.
    Box box_of(std::string_view s) {
        auto trimmed = [](std::string_view v) { return v.substr(0, v.find_last_not_of(' ') + 1); };
        Box all;
        bool any = false;
        for (const Text& t : texts) {
            if (trimmed(t.s) != trimmed(s)) continue;
            const Box b = box(t);
            all = any ? Box{std::min(all.left, b.left), std::min(all.top, b.top), std::max(all.right, b.right),
                            std::max(all.bottom, b.bottom)}
                      : b;
            any = true;
        }
        return all;
    }

    // The texts drawn in `colour`.
    std::vector<Text> in_colour(Colour c) const {
        std::vector<Text> out;
        for (const auto& t : texts)
            if (t.colour == c) out.push_back(t);
        return out;
    }

private:
    struct Plain : Surface {
        Plain(int w, int h) : w_(w), h_(h) {}
        int width() const override { return w_; }
        int height() const override { return h_; }
        bool exists() const override { return true; }
        int w_, h_;
    };
};

}  // namespace zembo
