/*
 * Counts drawing calls instead of carrying them out, and tracks just enough state to tell where a
 * text would land. Views and transforms are stored as they are set; drawing_matrix() combines them
 * on request. Texts and surface copies are passed to the note_ functions, while measuring and
 * glyph lookups go to the shared fonts.
 */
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
void NullCanvas::text(double x, double y, std::string_view s, double xscale, double yscale, double angle) {
    ++calls_;
    note_text(x, y, s, xscale, yscale, angle);
}

bool NullCanvas::font_has_glyph(int font, char32_t ch) { return Fonts::shared().has_glyph(font, ch); }

Affine NullCanvas::drawing_matrix() const {
    // With a surface bound the view is left out, and only the open transforms place the text.
    if (target_ != nullptr) return stack_.back();
    const Affine view = view_.on ? Affine::view(view_.x, view_.y, view_.w, view_.h, view_.angle, 1280, 720) : Affine{};
    // The view is the left factor and the transforms the right one, in line with push_transform,
    // which multiplies each new transform on the right.
    return view * stack_.back();
}

void NullCanvas::draw_surface(Surface& s, double x, double y, double xscale, double yscale, double) {
    ++calls_;
    if (text_log() != nullptr) note_surface_copy(s, 0, 0, s.width(), s.height(), x, y, xscale, yscale);
}

void NullCanvas::draw_surface_part(Surface& s, int left, int top, int w, int h, double x, double y, double) {
    ++calls_;
    note_surface_copy(s, left, top, w, h, x, y, 1, 1);
}

void NullCanvas::set_view(double view_x, double view_y, double view_w, double view_h, double angle) {
    // A width or height of zero or less switches the view off, so drawing_matrix() never builds
    // one from an empty area.
    ++calls_;
    // Worked out only when the text check asks where a text lands.
    view_ = {view_x, view_y, view_w, view_h, angle, view_w > 0 && view_h > 0};
}

void NullCanvas::reset_view() {
    ++calls_;
    // The old numbers stay in view_ but are not used while `on` is false.
    view_.on = false;
}

TextSize NullCanvas::measure_line(std::string_view s) { return Fonts::shared().measure(font_, s); }

std::unique_ptr<Surface> NullCanvas::create_surface(int w, int h) {
    ++calls_;
    // Sizes are raised to at least 1, so a request for 0 by -5 gives a surface of 1 by 1.
    return std::make_unique<NullSurface>(std::max(w, 1), std::max(h, 1));
}

void NullCanvas::push_transform(double x, double y, double xscale, double yscale, double angle) {
    ++calls_;
    ++depth_;
    // Followed only for the text check; without it a push costs nothing more.
    if (text_log() != nullptr) stack_.push_back(stack_.back() * Affine::place(x, y, xscale, yscale, angle));
}

void NullCanvas::pop_transform() {
    ++calls_;
    if (depth_ > 0) --depth_;
    // The bottom entry is never popped, because drawing_matrix() and push_transform() read back()
    // without a check. Two pushes without a text log bring depth_ to 2 but leave one entry here,
    // and their pops then lower only depth_.
    if (stack_.size() > 1) stack_.pop_back();
}

}  // namespace zembo
