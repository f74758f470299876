// A canvas that draws nothing and keeps every text and filled rectangle it is asked to
// draw, with the state in force. Text is measured as 10 x 20 pixels a byte, so layouts
// are easy to work out by hand.
//
//   TextRecorder rec;
//   runtime().draw(rec);
//   EXPECT_EQ(rec.texts[0].s, "READY");
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas.h"

namespace zembo {

class TextRecorder : public Canvas {
public:
    struct Text {
        double x, y;
        std::string s;
        Colour colour;
        double alpha;
        int font;
        HAlign h;
        VAlign v;
    };
    struct Rect {
        double x1, y1, x2, y2;
        Colour colour;
        double alpha;
    };
    std::vector<Text> texts;
    std::vector<Rect> rects;
    std::string seq;  // 't' per text, 'r' per filled rectangle, in drawing order
    int shapes = 0;   // every other shape

    void rectangle(double x1, double y1, double x2, double y2, bool) override {
        rects.push_back({x1, y1, x2, y2, colour(), alpha()});
        seq += 'r';
    }
    void rectangle_colour(double, double, double, double, Colour, Colour, Colour, Colour, bool) override { ++shapes; }
    void round_rect_colour(double, double, double, double, double, Colour, Colour, bool) override { ++shapes; }
    void line(double, double, double, double, double) override { ++shapes; }
    void circle(double, double, double, bool) override { ++shapes; }
    void circle_colour(double, double, double, Colour, Colour, bool) override { ++shapes; }
    void ellipse(double, double, double, double, bool) override { ++shapes; }
    void triangle(double, double, double, double, double, double, bool) override { ++shapes; }
    void text(double x, double y, std::string_view s, double, double, double) override {
        texts.push_back({x, y, std::string(s), colour(), alpha(), font(), halign(), valign()});
        seq += 't';
    }
    TextSize measure_line(std::string_view s) override { return {static_cast<int>(s.size()) * 10, 20}; }
    std::unique_ptr<Surface> create_surface(int, int) override { return nullptr; }
    void set_target(Surface*) override {}
    void clear(Colour, double) override {}
    void draw_surface(Surface&, double, double, double, double, double) override {}
    void draw_surface_part(Surface&, int, int, int, int, double, double, double) override {}
    void set_view(double, double, double, double, double) override {}
    void reset_view() override {}
    void push_transform(double, double, double, double, double) override {}
    void pop_transform() override {}

    void forget() {
        texts.clear();
        rects.clear();
        seq.clear();
        shapes = 0;
    }
};

}  // namespace zembo
