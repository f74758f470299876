// The canvas of headless runs without a shot: every Draw event runs, nothing is
// rasterised, and text is measured with the real fonts so layouts match the window.
#pragma once

#include <memory>
#include <string_view>

#include "engine/canvas.h"

namespace zembo {

class NullCanvas : public Canvas {
public:
    // Opens the fonts now, so no room's frame pays for it.
    NullCanvas();

    void rectangle(double x1, double y1, double x2, double y2, bool outline) override;
    void rectangle_colour(double x1, double y1, double x2, double y2, Colour c1, Colour c2, Colour c3, Colour c4,
                          bool outline) override;
    void round_rect_colour(double x1, double y1, double x2, double y2, double radius, Colour centre, Colour edge,
                           bool outline) override;
    void line(double x1, double y1, double x2, double y2, double width) override;
    void circle(double x, double y, double r, bool outline) override;
    void circle_colour(double x, double y, double r, Colour centre, Colour edge, bool outline) override;
    void ellipse(double x1, double y1, double x2, double y2, bool outline) override;
    void ellipse_colour(double x1, double y1, double x2, double y2, Colour centre, Colour edge,
                        bool outline) override;
    void triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline) override;

    void text(double x, double y, std::string_view s, double xscale = 1, double yscale = 1,
              double angle = 0) override;
    TextSize measure_line(std::string_view s) override;

    std::unique_ptr<Surface> create_surface(int w, int h) override;
    void set_target(Surface* s) override { target_ = s; ++calls_; }
    void clear(Colour, double) override { ++calls_; }
    void draw_surface(Surface&, double, double, double = 1, double = 1, double = 1) override { ++calls_; }
    void draw_surface_part(Surface&, int, int, int, int, double, double, double = 1) override { ++calls_; }

    void set_view(double, double, double, double, double) override { ++calls_; }
    void reset_view() override { ++calls_; }
    void push_transform(double, double, double, double, double) override;
    void pop_transform() override;

    bool is_null() const override { return true; }

    // What ran, for tests: drawing calls made, the bound target, open transforms.
    long long calls() const { return calls_; }
    Surface* target() const { return target_; }
    int transform_depth() const { return depth_; }

private:
    long long calls_ = 0;
    Surface* target_ = nullptr;
    int depth_ = 0;
};

}  // namespace zembo
