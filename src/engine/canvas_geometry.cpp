/*
 * Turns 2D drawing calls into a list of coloured, optionally textured triangles and hands them to
 * submit() in batches. A shape works out its colours with paint(), builds its corners or contour,
 * claims room through reserve() and writes vertices that are already transformed. Because of that,
 * a change of transform or view needs no flush, while a change of texture, blend mode or target
 * does. The matrix in use is derived from the view, the top of the transform stack and the current
 * target, so code that changes one of these must call update_matrix() afterwards.
 */
#include "engine/canvas_geometry.h"
#include "engine/gml.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zembo {

namespace {

// Past this many pending vertices the batch is handed over anyway, so one huge frame
// cannot grow the buffer without bound.
constexpr std::size_t kMaxBatch = 3 * 20000;

// The angle is first folded into one turn, so -90 becomes 270 and gives exactly (0, -1). Through
// radians the zero would come out as a tiny non-zero number.
void cos_sin(double degrees, double& c, double& s) {
    double a = std::fmod(degrees, 360.0);
    if (a < 0) a += 360.0;
    // Exact quarter turns keep axis-aligned drawing exact (and text crisp).
    if (a == 0) {
        c = 1, s = 0;
    } else if (a == 90) {
        c = 0, s = 1;
    } else if (a == 180) {
        c = -1, s = 0;
    } else if (a == 270) {
        c = 0, s = -1;
    } else {
        const double r = a * std::numbers::pi / 180.0;
        c = std::cos(r);
        s = std::sin(r);
    }
}

// The 32 directions of a circle, shared by circles, ellipses and rounded corners
// (a corner is a quarter of the same circle).
struct UnitCircle {
    double c[32];
    double s[32];
    UnitCircle() {
        // With y pointing down the index runs clockwise on screen: 0 is right, 8 bottom, 16 left
        // and 24 top. round_rect_contour() relies on this order.
        for (int i = 0; i < 32; ++i) {
            c[i] = std::cos(2 * std::numbers::pi * i / 32);
            s[i] = std::sin(2 * std::numbers::pi * i / 32);
        }
    }
};
// The table is built on the first call and then shared, so contours cost no trigonometry.
const UnitCircle& unit_circle() {
    static const UnitCircle u;
    return u;
}

std::uint8_t channel(double v) {
    if (v <= 0) return 0;
    if (v >= 255) return 255;
    return static_cast<std::uint8_t>(to_int(std::round(v)));
}

}  // namespace

// The product applies the right-hand operand first. A scale of 2 with offset 10, times a move by
// 5, gives an offset of 2 * 5 + 10 = 20.
Affine Affine::operator*(const Affine& in) const {
    Affine r;
    r.a = a * in.a + c * in.b;
    r.b = b * in.a + d * in.b;
    r.c = a * in.c + c * in.d;
    r.d = b * in.c + d * in.d;
    r.tx = a * in.tx + c * in.ty + tx;
    r.ty = b * in.tx + d * in.ty + ty;
    return r;
}

// Scales first, then turns, then moves to (x, y). With scale 2 and angle 90 the point (10, 0)
// lands 20 pixels above (x, y).
Affine Affine::place(double x, double y, double xscale, double yscale, double angle) {
    double cs = 1, sn = 0;
    cos_sin(angle, cs, sn);
    // y points down, so a counter-clockwise turn on screen takes (1, 0) to (cos, -sin).
    Affine r;
    r.a = cs * xscale;
    r.b = -sn * xscale;
    r.c = sn * yscale;
    r.d = cs * yscale;
    r.tx = x;
    r.ty = y;
    return r;
}

// Divides by the view size, so both sides must be non-zero; set_view() filters out the rest. For a
// 320x240 view at (100, 50) on a 640x480 gui, the room point (100, 50) becomes (-160, -120) around
// the centre, is doubled to (-320, -240) and ends at (0, 0).
Affine Affine::view(double view_x, double view_y, double view_w, double view_h, double angle, int gui_w,
                    int gui_h) {
    // The view turns counter-clockwise in the room, so the room turns the other way on screen.
    Affine to_centre;
    to_centre.tx = -(view_x + view_w / 2);
    to_centre.ty = -(view_y + view_h / 2);
    const Affine turn = Affine::place(0, 0, 1, 1, -angle);
    Affine scale_to_port;
    scale_to_port.a = gui_w / view_w;
    scale_to_port.d = gui_h / view_h;
    scale_to_port.tx = gui_w / 2.0;
    scale_to_port.ty = gui_h / 2.0;
    // Read from right to left: centre, turn, scale. Scaling comes last so that unequal ratios
    // stretch along the screen axes and not along the turned room axes.
    return scale_to_port * turn * to_centre;
}

GeometryCanvas::GeometryCanvas(int gui_w, int gui_h) : gui_w_(gui_w), gui_h_(gui_h) {
    batch_.reserve(4096);
    stack_.reserve(16);
    // The stack starts with an identity entry that pop_transform() never removes, so stack_.back()
    // is valid at all times.
    stack_.push_back(Affine{});
    line_.reserve(128);
}

// ---- state -----------------------------------------------------------------

GeometryCanvas::Rgba GeometryCanvas::paint(Colour c, double alpha) const {
    // Dividing by 255 brings the product of two channels back into range: 200 tinted by 128 gives
    // 100. The tint leaves alpha alone.
    const double k = 1.0 / 255.0;
    return Rgba{channel(colour_red(c) * colour_red(tint_) * k), channel(colour_green(c) * colour_green(tint_) * k),
                channel(colour_blue(c) * colour_blue(tint_) * k), channel(alpha * 255.0)};
}

void GeometryCanvas::update_matrix() {
    // The view applies only to the main target. On a surface, coordinates are surface pixels
    // changed by the transform stack alone.
    matrix_ = target_ == nullptr ? view_ * stack_.back() : stack_.back();
}

void GeometryCanvas::set_view(double view_x, double view_y, double view_w, double view_h, double angle) {
    // A zero size would divide by zero in Affine::view and a negative one would mirror the
    // picture, so both fall back to no view.
    if (view_w <= 0 || view_h <= 0) {
        reset_view();
        return;
    }
    view_ = Affine::view(view_x, view_y, view_w, view_h, angle, gui_w_, gui_h_);
    update_matrix();
}

void GeometryCanvas::reset_view() {
    view_ = Affine{};
    update_matrix();
}

void GeometryCanvas::push_transform(double x, double y, double xscale, double yscale, double angle) {
    // Each entry holds the whole product down to the bottom, so popping needs no inverse.
    stack_.push_back(stack_.back() * Affine::place(x, y, xscale, yscale, angle));
    update_matrix();
}

void GeometryCanvas::pop_transform() {
    if (stack_.size() > 1) stack_.pop_back();
    update_matrix();
}

void GeometryCanvas::set_target(Surface* s) {
    // Pending vertices belong to the old target and must be submitted before another one is bound.
    flush();
    if (s != nullptr && bind_target(s)) {
        target_ = s;
    } else {
        // A failed bind ends up on the main target, the same as passing null, so target_ does not
        // name a surface that was refused.
        bind_target(nullptr);
        target_ = nullptr;
    }
    update_matrix();
}

void GeometryCanvas::clear(Colour c, double alpha) {
    // Shapes drawn earlier must go out first, or they would appear on top of the cleared target.
    flush();
    note_surface_clear(target_);
    clear_target(c, alpha);
}

// ---- the batch -------------------------------------------------------------

void GeometryCanvas::flush() {
    if (batch_.empty()) return;
    submit(batch_.data(), static_cast<int>(batch_.size()), batch_tex_, batch_blend_);
    ++submits_;
    vertices_ += static_cast<long long>(batch_.size());
    batch_.clear();
}

void GeometryCanvas::forget_texture(TextureHandle tex) {
    // An empty batch may still remember an old handle, but reserve() overwrites it before use, so
    // only pending vertices matter here.
    if (!batch_.empty() && batch_tex_ == tex) flush();
}

// The returned pointer holds only until the next reserve() or flush(), and the caller must fill
// all count vertices. The limit is tested before growing, so a shape is never split: a batch of
// 59,997 can still take a 192-vertex ring and goes out on the next call.
Vertex* GeometryCanvas::reserve(int count, TextureHandle tex) {
    if (!batch_.empty() && (tex != batch_tex_ || blend_ != batch_blend_ || batch_.size() >= kMaxBatch)) flush();
    batch_tex_ = tex;
    batch_blend_ = blend_;
    const std::size_t at = batch_.size();
    batch_.resize(at + static_cast<std::size_t>(count));
    return batch_.data() + at;
}

void GeometryCanvas::put(Vertex& v, double x, double y, Rgba c, float u, float w) const {
    // The matrix is applied here, at the time of drawing, which lets shapes with different
    // transforms share one batch.
    v.x = static_cast<float>(matrix_.map_x(x, y));
    v.y = static_cast<float>(matrix_.map_y(x, y));
    v.r = c.r;
    v.g = c.g;
    v.b = c.b;
    v.a = c.a;
    v.u = u;
    v.v = w;
}

void GeometryCanvas::tri(Pt p0, Pt p1, Pt p2, Rgba c0, Rgba c1, Rgba c2) {
    Vertex* v = reserve(3, nullptr);
    put(v[0], p0.x, p0.y, c0);
    put(v[1], p1.x, p1.y, c1);
    put(v[2], p2.x, p2.y, c2);
}

// Corners must follow each other around the outline. The split runs from p0 to p2, so the colour
// of p1 does not reach the second triangle, nor that of p3 the first.
void GeometryCanvas::quad(Pt p0, Pt p1, Pt p2, Pt p3, Rgba c0, Rgba c1, Rgba c2, Rgba c3) {
    Vertex* v = reserve(6, nullptr);
    put(v[0], p0.x, p0.y, c0);
    put(v[1], p1.x, p1.y, c1);
    put(v[2], p2.x, p2.y, c2);
    put(v[3], p0.x, p0.y, c0);
    put(v[4], p2.x, p2.y, c2);
    put(v[5], p3.x, p3.y, c3);
}

void GeometryCanvas::fan(Pt centre, const Pt* contour, int n, Rgba c_centre, Rgba c_edge) {
    Vertex* v = reserve(3 * n, nullptr);
    for (int i = 0; i < n; ++i) {
        const Pt& a = contour[i];
        // The modulo joins the last point to the first, so n points close into n triangles.
        const Pt& b = contour[(i + 1) % n];
        put(v[3 * i], centre.x, centre.y, c_centre);
        put(v[3 * i + 1], a.x, a.y, c_edge);
        put(v[3 * i + 2], b.x, b.y, c_edge);
    }
}

// Both contours need the same number of points in the same order, since point i of one is joined
// to point i of the other.
void GeometryCanvas::ring(const Pt* outer, const Pt* inner, int n, Rgba c) {
    Vertex* v = reserve(6 * n, nullptr);
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        Vertex* q = v + 6 * i;
        put(q[0], outer[i].x, outer[i].y, c);
        put(q[1], outer[j].x, outer[j].y, c);
        put(q[2], inner[j].x, inner[j].y, c);
        put(q[3], outer[i].x, outer[i].y, c);
        put(q[4], inner[j].x, inner[j].y, c);
        put(q[5], inner[i].x, inner[i].y, c);
    }
}

int GeometryCanvas::ellipse_contour(Pt* out, double cx, double cy, double rx, double ry) {
    // unit_circle() has 32 entries, and a larger segment count would read past them.
    static_assert(kCircleSegments == 32);
    const UnitCircle& u = unit_circle();
    for (int i = 0; i < kCircleSegments; ++i) out[i] = Pt{cx + rx * u.c[i], cy + ry * u.s[i]};
    return kCircleSegments;
}

int GeometryCanvas::round_rect_contour(Pt* out, double x1, double y1, double x2, double y2, double r) {
    if (r <= 0) {
        out[0] = {x1, y1};
        out[1] = {x2, y1};
        out[2] = {x2, y2};
        out[3] = {x1, y2};
        return 4;
    }
    // Corners clockwise on screen from the top-left, each a quarter of a 32-segment circle.
    const Pt centres[4] = {{x1 + r, y1 + r}, {x2 - r, y1 + r}, {x2 - r, y2 - r}, {x1 + r, y2 - r}};
    const UnitCircle& u = unit_circle();
    int n = 0;
    for (int corner = 0; corner < 4; ++corner) {
        // With 8 segments per corner the starts are 16, 24, 32 and 40, which the modulo below
        // wraps to 16, 24, 0 and 8.
        const int start = kCircleSegments / 2 + corner * kCornerSegments;  // 180 degrees, then each quarter
        // Both ends of the quarter are included, because the straight sides run between the end of
        // one corner and the start of the next. That makes 9 points per corner and 36 in all.
        for (int i = 0; i <= kCornerSegments; ++i) {
            const int k = (start + i) % kCircleSegments;
            out[n++] = Pt{centres[corner].x + r * u.c[k], centres[corner].y + r * u.s[k]};
        }
    }
    return n;
}

// ---- shapes ----------------------------------------------------------------

void GeometryCanvas::rectangle(double x1, double y1, double x2, double y2, bool outline) {
    rectangle_colour(x1, y1, x2, y2, colour_, colour_, colour_, colour_, outline);
}

void GeometryCanvas::rectangle_colour(double x1, double y1, double x2, double y2, Colour c1, Colour c2,
                                      Colour c3, Colour c4, bool outline) {
    const double a = effective_alpha();
    if (a <= 0) return;
    // The colours go clockwise from the top-left: c3 is the bottom-right and c4 the bottom-left.
    const Rgba k1 = paint(c1, a), k2 = paint(c2, a), k3 = paint(c3, a), k4 = paint(c4, a);
    const Pt tl{x1, y1}, tr{x2, y1}, br{x2, y2}, bl{x1, y2};
    const double w = std::abs(x2 - x1), h = std::abs(y2 - y1);
    // At a side of 2 or less, two one-pixel edges already cover the box, so it is filled.
    if (!outline || w <= 2 || h <= 2) {
        quad(tl, tr, br, bl, k1, k2, k3, k4);
        return;
    }
    // A one-pixel frame inside the box, in four pieces that do not overlap.
    const double sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
    // sx and sy point inwards whichever way the corners were given: x1 = 10 and x2 = 4 give inner
    // edges at 9 and 5.
    const Pt itl{x1 + sx, y1 + sy}, itr{x2 - sx, y1 + sy}, ibr{x2 - sx, y2 - sy}, ibl{x1 + sx, y2 - sy};
    quad(tl, tr, Pt{x2, y1 + sy}, Pt{x1, y1 + sy}, k1, k2, k2, k1);
    quad(Pt{x1, y2 - sy}, Pt{x2, y2 - sy}, br, bl, k4, k3, k3, k4);
    // The side pieces stop short of the top and bottom strips, as a translucent frame would
    // otherwise blend twice at its corners.
    quad(Pt{x1, itl.y}, itl, ibl, Pt{x1, ibl.y}, k1, k1, k4, k4);
    quad(itr, Pt{x2, itr.y}, Pt{x2, ibr.y}, ibr, k2, k2, k3, k3);
}

void GeometryCanvas::round_rect_colour(double x1, double y1, double x2, double y2, double radius, Colour centre,
                                       Colour edge, bool outline) {
    const double a = effective_alpha();
    if (a <= 0) return;
    // The contour and the inset both step inwards from x1 and y1, so the corners must be in order.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const double w = x2 - x1, h = y2 - y1;
    // A radius over half the shorter side would make the corner centres cross; a 100x20 box limits
    // 50 to 10.
    const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
    Pt outer[kMaxContour];
    const int n = round_rect_contour(outer, x1, y1, x2, y2, r);
    const Rgba ke = paint(edge, a);
    if (outline && w > 2 && h > 2) {
        Pt inner[kMaxContour];
        // One pixel less radius keeps the frame even around the corners. The 0.01 floor matters at
        // r = 1, where 0 would give a four-point contour that cannot be paired with the outer one.
        const int m = round_rect_contour(inner, x1 + 1, y1 + 1, x2 - 1, y2 - 1, r > 0 ? std::max(r - 1, 0.01) : 0);
        if (m == n) {
            ring(outer, inner, n, ke);
            return;
        }
    }
    fan(Pt{(x1 + x2) / 2, (y1 + y2) / 2}, outer, n, paint(centre, a), ke);
}

void GeometryCanvas::line(double x1, double y1, double x2, double y2, double width) {
    const double a = effective_alpha();
    if (a <= 0) return;
    const Rgba k = paint(colour_, a);
    const double half = std::max(width, 1.0) / 2;
    const double dx = x2 - x1, dy = y2 - y1;
    const double len = std::hypot(dx, dy);
    // A line without length has no direction and would divide by zero, so it becomes a square dot
    // as wide as the line.
    if (len < 1e-9) {
        quad(Pt{x1 - half, y1 - half}, Pt{x1 + half, y1 - half}, Pt{x1 + half, y1 + half}, Pt{x1 - half, y1 + half},
             k, k, k, k);
        return;
    }
    // This is the unit normal times half the width. From (0, 0) to (10, 0) at width 4 it is (0,
    // 2), so the line covers y from -2 to 2.
    const double nx = -dy / len * half, ny = dx / len * half;
    quad(Pt{x1 + nx, y1 + ny}, Pt{x2 + nx, y2 + ny}, Pt{x2 - nx, y2 - ny}, Pt{x1 - nx, y1 - ny}, k, k, k, k);
}

void GeometryCanvas::circle(double x, double y, double r, bool outline) {
    circle_colour(x, y, r, colour_, colour_, outline);
}

void GeometryCanvas::circle_colour(double x, double y, double r, Colour centre, Colour edge, bool outline) {
    // A negative radius draws the same circle, since ellipse_colour() takes absolute half-axes.
    ellipse_colour(x - r, y - r, x + r, y + r, centre, edge, outline);
}

void GeometryCanvas::ellipse(double x1, double y1, double x2, double y2, bool outline) {
    ellipse_colour(x1, y1, x2, y2, colour_, colour_, outline);
}

void GeometryCanvas::ellipse_colour(double x1, double y1, double x2, double y2, Colour centre, Colour edge,
                                    bool outline) {
    const double a = effective_alpha();
    if (a <= 0) return;
    const double rx = std::abs(x2 - x1) / 2, ry = std::abs(y2 - y1) / 2;
    if (rx <= 0 || ry <= 0) return;
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    Pt outer[kCircleSegments];
    ellipse_contour(outer, cx, cy, rx, ry);
    const Rgba ke = paint(edge, a);
    // The inner contour is one pixel smaller on each half-axis, so thinner ellipses are filled
    // instead.
    if (outline && rx > 1 && ry > 1) {
        Pt inner[kCircleSegments];
        ellipse_contour(inner, cx, cy, rx - 1, ry - 1);
        ring(outer, inner, kCircleSegments, ke);
        return;
    }
    fan(Pt{cx, cy}, outer, kCircleSegments, paint(centre, a), ke);
}

void GeometryCanvas::triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline) {
    const double a = effective_alpha();
    if (a <= 0) return;
    if (outline) {
        // These lines are centred on the edges, half a pixel to each side, unlike the rectangle
        // frame, which stays inside its box.
        line(x1, y1, x2, y2, 1);
        line(x2, y2, x3, y3, 1);
        line(x3, y3, x1, y1, 1);
        return;
    }
    const Rgba k = paint(colour_, a);
    tri(Pt{x1, y1}, Pt{x2, y2}, Pt{x3, y3}, k, k, k);
}

// ---- textured quads --------------------------------------------------------

void GeometryCanvas::textured_quad(double x, double y, double w, double h, float u0, float v0, float u1, float v1,
                                   Rgba c, TextureHandle tex, const Affine& m, bool snap) {
    double px[4] = {x, x + w, x + w, x};
    double py[4] = {y, y, y + h, y + h};
    // Vertices are written directly because put() uses matrix_, while text brings its own matrix
    // and may need rounding.
    Vertex* v = reserve(6, tex);
    float fx[4], fy[4];
    for (int i = 0; i < 4; ++i) {
        double sx = m.map_x(px[i], py[i]);
        double sy = m.map_y(px[i], py[i]);
        if (snap) {
            sx = std::round(sx);
            sy = std::round(sy);
        }
        fx[i] = static_cast<float>(sx);
        fy[i] = static_cast<float>(sy);
    }
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v0, v0, v1, v1};
    static constexpr int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) {
        const int k = order[i];
        v[i] = Vertex{fx[k], fy[k], c.r, c.g, c.b, c.a, us[k], vs[k]};
    }
}

void GeometryCanvas::text(double x, double y, std::string_view s, double xscale, double yscale, double angle) {
    const double a = effective_alpha();
    if (a <= 0 || s.empty()) return;
    note_text(x, y, s, xscale, yscale, angle);
    const Rgba k = paint(colour_, a);
    const int lh = line_height();
    const int top = text_block_top(s, line_);

    // Lines are laid out unscaled around (0, 0), and this matrix then scales, turns and places the
    // whole block.
    const Affine m = matrix_ * Affine::place(x, y, xscale, yscale, angle);
    // Rounding each corner is only right for a plain move; scaled or turned text would be bent out
    // of shape.
    const bool snap = m.is_translation();
    LineReader reader(s);
    // The row advances in the loop header, so skipped lines still take up height: in "A", blank,
    // "B" the last is drawn at top + 2 * lh.
    for (int row = 0; reader.next(line_); ++row) {
        if (line_.empty()) continue;
        const int left = text_line_left(measure_line(line_).w);
        const TextTexture t = text_texture(font_, line_);
        if (t.tex == nullptr) continue;
        textured_quad(left, top + row * lh, t.w, t.h, 0, 0, 1, 1, k, t.tex, m, snap);
    }
}

void GeometryCanvas::draw_surface(Surface& s, double x, double y, double xscale, double yscale, double alpha) {
    // A surface cannot be read while it is the target being drawn to, so this call does nothing.
    if (&s == target_) return;
    const double a = std::clamp(alpha * alpha_ * alpha_mul_, 0.0, 1.0);
    if (a <= 0) return;
    const SurfaceTexture t = surface_texture(s);
    if (t.tex == nullptr || t.w <= 0 || t.h <= 0) return;
    note_surface_copy(s, 0, 0, t.w, t.h, x, y, xscale, yscale);
    // White leaves the surface's colours to the tint alone. A negative scale mirrors the picture
    // and extends it to the other side of x or y.
    textured_quad(x, y, t.w * xscale, t.h * yscale, 0, 0, 1, 1, paint(colour::white, a), t.tex, matrix_,
                  false);
}

void GeometryCanvas::draw_surface_part(Surface& s, int left, int top, int w, int h, double x, double y,
                                       double alpha) {
    if (&s == target_) return;
    const double a = std::clamp(alpha * alpha_ * alpha_mul_, 0.0, 1.0);
    if (a <= 0) return;
    const SurfaceTexture t = surface_texture(s);
    if (t.tex == nullptr || t.w <= 0 || t.h <= 0) return;
    // Only the part inside the surface is copied, at the place it would have had.
    const int l = std::clamp(left, 0, t.w), tp = std::clamp(top, 0, t.h);
    // For a surface 100 wide, left = -10 and w = 50 give l = 0 and r = 40: 40 pixels are drawn at
    // x + 10, with u from 0 to 0.4.
    const int r = std::clamp(left + w, 0, t.w), b = std::clamp(top + h, 0, t.h);
    // This also catches a part wholly outside the surface and a zero or negative size.
    if (r <= l || b <= tp) return;
    note_surface_copy(s, left, top, w, h, x, y, 1, 1);
    const float u0 = static_cast<float>(l) / t.w, u1 = static_cast<float>(r) / t.w;
    const float v0 = static_cast<float>(tp) / t.h, v1 = static_cast<float>(b) / t.h;
    textured_quad(x + (l - left), y + (tp - top), r - l, b - tp, u0, v0, u1, v1, paint(colour::white, a), t.tex,
                  matrix_, false);
}

}  // namespace zembo
