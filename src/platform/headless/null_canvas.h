// The canvas of headless runs without a shot: every Draw event runs, nothing is
// rasterised, and text is measured with the real fonts so layouts match the window.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/canvas.h"

namespace zembo {

// Drawing leaves no pixels behind, only counters, the bound target and the transform state. Fonts
// are still needed, for measure_line and font_has_glyph.
class NullCanvas : public Canvas {
public:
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
    // Not counted in calls(): measuring draws nothing.
    TextSize measure_line(std::string_view s) override;

    std::unique_ptr<Surface> create_surface(int w, int h) override;
    // The surface is borrowed, not owned. Null unbinds it, and drawing_matrix() then applies the
    // view again.
    void set_target(Surface* s) override { target_ = s; ++calls_; }
    void clear(Colour, double) override {
        ++calls_;
        note_surface_clear(target_);
    }
    void draw_surface(Surface& s, double x, double y, double xscale = 1, double yscale = 1, double = 1) override;
    void draw_surface_part(Surface& s, int left, int top, int w, int h, double x, double y, double = 1) override;

    void set_view(double view_x, double view_y, double view_w, double view_h, double angle) override;
    void reset_view() override;
    void push_transform(double, double, double, double, double) override;
    void pop_transform() override;

    bool is_null() const override { return true; }

    // What ran, for tests: drawing calls made, the bound target, open transforms.
    long long calls() const { return calls_; }
    Surface* target() const { return target_; }
    // Counts pushes whether or not a text log is set, so it can be larger than the number of
    // matrices followed. Extra pops leave it at 0.
    int transform_depth() const { return depth_; }

protected:
    // Where texts land, for the text check.
    Affine drawing_matrix() const override;
    const Surface* drawing_target() const override { return target_; }
    bool font_has_glyph(int font, char32_t ch) override;

private:
    // Starts with one identity matrix that stays for good. Each entry above it is already the
    // product of those below and its own transform, so back() alone is the whole placement.
    std::vector<Affine> stack_{Affine{}};
    // The arguments of the last set_view, kept raw so that setting a view costs no matrix work.
    struct ViewArgs {
        double x = 0, y = 0, w = 0, h = 0, angle = 0;
        bool on = false;
    } view_;
    long long calls_ = 0;
    // Null while no surface is bound.
    Surface* target_ = nullptr;
    int depth_ = 0;
};

}  // namespace zembo
