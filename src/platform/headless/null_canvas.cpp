#include "platform/headless/null_canvas.h"

#include <algorithm>

#include "platform/sdl/fonts.h"

namespace zembo {

namespace {

// Stands for an off-screen target; it never gets lost.
class NullSurface final : public Surface {
public:
    NullSurface(int w, int h) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    bool exists() const override { return true; }

private:
    int w_;
    int h_;
};

}  // namespace

NullCanvas::NullCanvas() { Fonts::shared(); }

void NullCanvas::rectangle(double, double, double, double, bool) { ++calls_; }
void NullCanvas::rectangle_colour(double, double, double, double, Colour, Colour, Colour, Colour, bool) {
    ++calls_;
}
void NullCanvas::round_rect_colour(double, double, double, double, double, Colour, Colour, bool) { ++calls_; }
void NullCanvas::line(double, double, double, double, double) { ++calls_; }
void NullCanvas::circle(double, double, double, bool) { ++calls_; }
void NullCanvas::circle_colour(double, double, double, Colour, Colour, bool) { ++calls_; }
void NullCanvas::ellipse(double, double, double, double, bool) { ++calls_; }
void NullCanvas::ellipse_colour(double, double, double, double, Colour, Colour, bool) { ++calls_; }
void NullCanvas::triangle(double, double, double, double, double, double, bool) { ++calls_; }
void NullCanvas::text(double, double, std::string_view, double, double, double) { ++calls_; }

TextSize NullCanvas::measure_line(std::string_view s) { return Fonts::shared().measure(font_, s); }

std::unique_ptr<Surface> NullCanvas::create_surface(int w, int h) {
    ++calls_;
    return std::make_unique<NullSurface>(std::max(w, 1), std::max(h, 1));
}

void NullCanvas::push_transform(double, double, double, double, double) {
    ++calls_;
    ++depth_;
}

void NullCanvas::pop_transform() {
    ++calls_;
    if (depth_ > 0) --depth_;
}

}  // namespace zembo
