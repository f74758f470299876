// The CPU side shared by the real drawing backends: every shape becomes coloured
// triangles in target pixels (local transforms, tint, alpha and the view applied here),
// gathered into one reused buffer and handed to the backend in batches of the same
// texture and blend mode. Keeps the engine free of any graphics library.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas.h"

namespace zembo {

// Laid out like SDL_Vertex (position, colour, texture coordinate), so a backend can pass
// the buffer on without copying.
struct Vertex {
    float x = 0, y = 0;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

// A backend's texture, opaque here; nullptr means untextured triangles.
using TextureHandle = void*;

class GeometryCanvas : public Canvas {
public:
    // `gui_w` x `gui_h` is the screen's logical size, onto which every view is mapped.
    explicit GeometryCanvas(int gui_w = 1280, int gui_h = 720);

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

    void set_target(Surface* s) final;
    void clear(Colour c, double alpha) final;
    void draw_surface(Surface& s, double x, double y, double xscale = 1, double yscale = 1,
                      double alpha = 1) override;
    void draw_surface_part(Surface& s, int left, int top, int w, int h, double x, double y,
                           double alpha = 1) override;

    void set_view(double view_x, double view_y, double view_w, double view_h, double angle) override;
    void reset_view() override;
    void push_transform(double x, double y, double xscale, double yscale, double angle) override;
    void pop_transform() override;

    // Hands the pending triangles to the backend. Backends call it before presenting or
    // reading pixels; the canvas calls it itself when texture, blend mode or target change.
    void flush();

    // Counters for tests and benchmarks.
    long long submits() const { return submits_; }
    long long vertices_submitted() const { return vertices_; }
    Surface* target() const { return target_; }
    const Affine& transform() const { return matrix_; }

protected:
    Affine drawing_matrix() const override { return matrix_; }
    const Surface* drawing_target() const override { return target_; }

    struct TextTexture {
        TextureHandle tex = nullptr;
        int w = 0;
        int h = 0;
    };
    struct SurfaceTexture {
        TextureHandle tex = nullptr;
        int w = 0;
        int h = 0;
    };

    // Draws `count` vertices (a multiple of three: a triangle list).
    virtual void submit(const Vertex* v, int count, TextureHandle tex, Blend blend) = 0;
    // White text of one line (no "#" in it) in `font`; the vertex colour tints it.
    // May return a null texture (empty line, no font): the line is skipped.
    virtual TextTexture text_texture(int font, std::string_view line) = 0;
    // The texture of a surface of this backend; null when it was lost or is not ours.
    virtual SurfaceTexture surface_texture(Surface& s) = 0;
    // Makes `s` (or the screen, for nullptr) the target; false leaves the screen bound.
    virtual bool bind_target(Surface* s) = 0;
    virtual void clear_target(Colour c, double alpha) = 0;

    // A texture is about to go away: flush if the pending batch draws from it.
    void forget_texture(TextureHandle tex);

private:
    struct Rgba {
        std::uint8_t r, g, b, a;
    };
    struct Pt {
        double x, y;
    };
    static constexpr int kCircleSegments = 32;
    static constexpr int kCornerSegments = kCircleSegments / 4;
    static constexpr int kMaxContour = 4 * (kCornerSegments + 1);

    // Colour as drawn: tinted, with the current alpha and alpha_mul.
    Rgba paint(Colour c, double alpha) const;
    Vertex* reserve(int count, TextureHandle tex);
    void put(Vertex& v, double x, double y, Rgba c, float u = 0, float w = 0) const;
    void tri(Pt p0, Pt p1, Pt p2, Rgba c0, Rgba c1, Rgba c2);
    void quad(Pt p0, Pt p1, Pt p2, Pt p3, Rgba c0, Rgba c1, Rgba c2, Rgba c3);
    void fan(Pt centre, const Pt* contour, int n, Rgba c_centre, Rgba c_edge);
    void ring(const Pt* outer, const Pt* inner, int n, Rgba c);
    void textured_quad(double x, double y, double w, double h, float u0, float v0, float u1, float v1, Rgba c,
                       TextureHandle tex, const Affine& m, bool snap);
    static int ellipse_contour(Pt* out, double cx, double cy, double rx, double ry);
    static int round_rect_contour(Pt* out, double x1, double y1, double x2, double y2, double r);
    void update_matrix();

    int gui_w_;
    int gui_h_;
    std::vector<Vertex> batch_;
    TextureHandle batch_tex_ = nullptr;
    Blend batch_blend_ = Blend::normal;
    std::vector<Affine> stack_;
    Affine view_{};
    Affine matrix_{};
    Surface* target_ = nullptr;
    std::string line_;
    long long submits_ = 0;
    long long vertices_ = 0;
};

}  // namespace zembo
