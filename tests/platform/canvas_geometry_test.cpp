// The shared triangle path, checked through a backend that records what it is handed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas_geometry.h"
#include "engine/sprite.h"

namespace zembo {
namespace {

// A surface without pixels: only its size and whether it still exists matter to the geometry under
// test.
class FakeSurface final : public Surface {
public:
    FakeSurface(int w, int h) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    bool exists() const override { return alive; }
    // Public so that a test can switch it off and act out a lost surface; the canvas below asks
    // exists() before it binds or draws one.
    bool alive = true;

private:
    int w_, h_;
};

// Every character is 10 x 20 pixels; each distinct line gets its own fake texture.
class RecordingCanvas final : public GeometryCanvas {
public:
    // What one submit() call handed over. The vertices are copied, so they stay readable after the
    // canvas reuses its own buffer.
    struct Batch {
        std::vector<Vertex> v;
        TextureHandle tex;
        Blend blend;
    };
    std::vector<Batch> batches;
    std::vector<std::string> text_lines;  // lines asked for, in order
    int clears = 0;

    // Must agree with the size text_texture() reports, or alignment and wrapping would be worked
    // out for another width than the one drawn. The width counts bytes, so the test strings keep
    // to ASCII.
    TextSize measure_line(std::string_view s) override { return {static_cast<int>(s.size()) * 10, 20}; }
    std::unique_ptr<Surface> create_surface(int w, int h) override { return std::make_unique<FakeSurface>(w, h); }

    // All vertices handed over so far, after a flush.
    std::vector<Vertex> all() {
        // Vertices wait in the canvas until a flush, so without this the last batch would be
        // missing. The batches are kept, so a second call returns the earlier vertices again as
        // well.
        flush();
        std::vector<Vertex> out;
        for (const auto& b : batches) out.insert(out.end(), b.v.begin(), b.v.end());
        return out;
    }

protected:
    void submit(const Vertex* v, int count, TextureHandle tex, Blend blend) override {
        batches.push_back(Batch{std::vector<Vertex>(v, v + count), tex, blend});
    }
    TextTexture text_texture(int, std::string_view line) override {
        text_lines.emplace_back(line);
        // The place of a line in the list is its identity: drawing the same line twice gives the
        // same handle, which lets both draws share a batch.
        auto it = std::find(textures_.begin(), textures_.end(), std::string(line));
        if (it == textures_.end()) it = textures_.insert(textures_.end(), std::string(line));
        // The handle is a made-up number that is never dereferenced. The first line gets 0x1000,
        // the second 0x1001; starting above zero keeps it apart from null, which marks untextured
        // drawing.
        auto handle = reinterpret_cast<TextureHandle>(static_cast<std::uintptr_t>(0x1000 + (it - textures_.begin())));
        return TextTexture{handle, static_cast<int>(line.size()) * 10, 20};
    }
    SurfaceTexture surface_texture(Surface& s) override {
        // A lost surface yields an empty texture, and the canvas then draws nothing for it.
        if (!s.exists()) return {};
        return SurfaceTexture{&s, s.width(), s.height()};
    }
    // Null stands for the screen and can always be bound. The false for a lost surface is what
    // makes set_target() fall back to the screen.
    bool bind_target(Surface* s) override { return s == nullptr || s->exists(); }
    void clear_target(Colour, double) override { ++clears; }

private:
    std::vector<std::string> textures_;
};

// Starts inside out, so the first vertex sets all four sides. Without vertices it stays inside
// out, with x1 greater than x2, and fails a comparison with a real box.
struct Box {
    float x1 = 1e9f, y1 = 1e9f, x2 = -1e9f, y2 = -1e9f;
};
Box bounds(const std::vector<Vertex>& v) {
    Box b;
    for (const auto& p : v) {
        b.x1 = std::min(b.x1, p.x);
        b.y1 = std::min(b.y1, p.y);
        b.x2 = std::max(b.x2, p.x);
        b.y2 = std::max(b.y2, p.y);
    }
    return b;
}

// Vertices hold floats, so positions are compared to a thousandth of a pixel rather than exactly.
constexpr float kTol = 1e-3f;

TEST(CanvasGeometry, CircleIsThirtyTwoSegmentsWithinItsRadius) {
    RecordingCanvas c;
    c.circle(100, 100, 50, false);
    auto v = c.all();
    // A filled circle is a fan: 32 triangles of three vertices, 96 in all.
    ASSERT_EQ(v.size(), 32u * 3);
    for (const auto& p : v) EXPECT_LE(std::hypot(p.x - 100, p.y - 100), 50 + kTol);
    Box b = bounds(v);
    // The box reaches the full radius on all four sides only if vertices lie on both axes, so this
    // also pins where the segments begin.
    EXPECT_NEAR(b.x1, 50, kTol);
    EXPECT_NEAR(b.x2, 150, kTol);
    EXPECT_NEAR(b.y1, 50, kTol);
    EXPECT_NEAR(b.y2, 150, kTol);

    RecordingCanvas o;
    o.circle(100, 100, 50, true);
    auto ring = o.all();
    // Each segment of the outline is a quad of two triangles, so 32 x 6 = 192 vertices.
    ASSERT_EQ(ring.size(), 32u * 6);
    for (const auto& p : ring) {
        const double d = std::hypot(p.x - 100, p.y - 100);
        // The one-pixel ring grows inward: its vertices lie between radius 49 and 50, so an
        // outline never reaches beyond the filled circle.
        EXPECT_GE(d, 49 - kTol);
        EXPECT_LE(d, 50 + kTol);
    }
}

TEST(CanvasGeometry, RoundRectIsShadedFromCentreToEdge) {
    RecordingCanvas c;
    c.set_colour(colour::white);
    c.round_rect_colour(0, 0, 200, 100, 20, colour::yellow, colour::navy, false);
    auto v = c.all();
    ASSERT_FALSE(v.empty());
    Box b = bounds(v);
    EXPECT_NEAR(b.x1, 0, kTol);
    EXPECT_NEAR(b.x2, 200, kTol);
    EXPECT_NEAR(b.y1, 0, kTol);
    EXPECT_NEAR(b.y2, 100, kTol);
    int centres = 0;
    for (const auto& p : v) {
        const Colour col = make_colour_rgb(p.r, p.g, p.b);
        // The box runs from 0,0 to 200,100, so its centre is 100,50. A vertex there carries the
        // first colour and the others the second; the shading between comes from interpolation.
        if (std::abs(p.x - 100) < kTol && std::abs(p.y - 50) < kTol) {
            EXPECT_EQ(col, colour::yellow);
            ++centres;
        } else {
            EXPECT_EQ(col, colour::navy);
        }
    }
    EXPECT_EQ(centres * 3, static_cast<int>(v.size()));  // one fan: the centre in every triangle
    // Corners are cut: no vertex sits on the box's corner point.
    for (const auto& p : v) EXPECT_FALSE(std::abs(p.x) < kTol && std::abs(p.y) < kTol);

    // A radius larger than the box allows becomes half the shorter side: still inside the box.
    RecordingCanvas big;
    // For this 100 x 40 box the radius of 500 is cut to 20.
    big.round_rect_colour(0, 0, 100, 40, 500, colour::white, colour::white, false);
    Box bb = bounds(big.all());
    EXPECT_NEAR(bb.x1, 0, kTol);
    EXPECT_NEAR(bb.x2, 100, kTol);
    EXPECT_NEAR(bb.y2, 40, kTol);
}

TEST(CanvasGeometry, OutlineRectangleIsAOnePixelFrameInside) {
    RecordingCanvas c;
    c.rectangle(10, 10, 20, 30, true);
    auto v = c.all();
    // Four bars, one per side, each a quad of six vertices.
    ASSERT_EQ(v.size(), 4u * 6);
    Box b = bounds(v);
    EXPECT_NEAR(b.x1, 10, kTol);
    EXPECT_NEAR(b.x2, 20, kTol);
    EXPECT_NEAR(b.y1, 10, kTol);
    EXPECT_NEAR(b.y2, 30, kTol);
    // No triangle covers the inside (the centre of the box).
    for (std::size_t i = 0; i < v.size(); i += 3) {
        const Box t = bounds({v[i], v[i + 1], v[i + 2]});
        // The centre is 15,20. Testing the triangle's bounding box is stricter than testing the
        // triangle itself: if the box misses the point, the triangle does too.
        const bool covers_centre = t.x1 < 15 && t.x2 > 15 && t.y1 < 20 && t.y2 > 20;
        EXPECT_FALSE(covers_centre);
    }
}

TEST(CanvasGeometry, LineHasItsWidthAcrossItsDirection) {
    RecordingCanvas c;
    // The width is shared by both sides of the line: 4 pixels around y 10 cover 8 to 12. The ends
    // are not lengthened, so x stays within 0 to 100.
    c.line(0, 10, 100, 10, 4);
    Box b = bounds(c.all());
    EXPECT_NEAR(b.x1, 0, kTol);
    EXPECT_NEAR(b.x2, 100, kTol);
    EXPECT_NEAR(b.y1, 8, kTol);
    EXPECT_NEAR(b.y2, 12, kTol);
}

TEST(CanvasGeometry, TintAlphaAndAlphaMulColourEveryVertex) {
    RecordingCanvas c;
    // White drawing leaves the tint as it is, so the vertex colour must equal the tint exactly.
    c.set_colour(colour::white);
    c.set_alpha(0.5);
    c.set_tint(make_colour_rgb(255, 128, 0));
    c.set_alpha_mul(0.5);
    c.triangle(0, 0, 10, 0, 0, 10, false);
    auto v = c.all();
    ASSERT_EQ(v.size(), 3u);
    for (const auto& p : v) {
        EXPECT_EQ(p.r, 255);
        EXPECT_EQ(p.g, 128);
        EXPECT_EQ(p.b, 0);
        // Alpha and its multiplier combine: 0.5 x 0.5 x 255 = 63.75, stored as 64.
        EXPECT_EQ(p.a, 64);
    }
}

TEST(CanvasGeometry, TransformsComposeAndPop) {
    struct Case {
        const char* what;
        double x, y, xs, ys, angle;
        double px, py;  // a local point
        double ex, ey;  // where it lands
    };
    // Angles turn counter-clockwise on a screen whose y grows downward, so at 90 degrees a point
    // 55 to the right lands 55 above: 300 - 55 = 245. In the last row 10 is first scaled to 20 and
    // then turned up, giving -20; turning first would leave the stretch on the wrong axis.
    const Case cases[] = {
        {"translate", 10, 20, 1, 1, 0, 5, 5, 15, 25},
        {"scale", 0, 0, 2, 3, 0, 5, 5, 10, 15},
        {"90 degrees turns right into up", 400, 300, 1, 1, 90, 55, 0, 400, 245},
        {"90 degrees turns down into right", 400, 300, 1, 1, 90, 0, 10, 410, 300},
        {"180 degrees", 0, 0, 1, 1, 180, 10, 0, -10, 0},
        {"mirrored", 100, 0, -1, 1, 0, 10, 0, 90, 0},
        {"scale before turn", 0, 0, 2, 1, 90, 10, 0, 0, -20},
    };
    for (const auto& k : cases) {
        RecordingCanvas c;
        c.push_transform(k.x, k.y, k.xs, k.ys, k.angle);
        c.line(k.px, k.py, k.px, k.py, 0.0001);  // a tiny square around the point
        Box b = bounds(c.all());
        // The middle of that square is the mapped point itself, whatever turn or scale is applied.
        EXPECT_NEAR((b.x1 + b.x2) / 2, k.ex, 1e-3) << k.what;
        EXPECT_NEAR((b.y1 + b.y2) / 2, k.ey, 1e-3) << k.what;
    }

    RecordingCanvas c;
    c.push_transform(100, 0, 2, 2, 0);
    c.push_transform(10, 0, 1, 1, 0);
    // The newest transform acts first: 0 + 10 = 10, then the outer one gives 10 x 2 + 100 = 120.
    // The other order would give 110.
    EXPECT_NEAR(c.transform().map_x(0, 0), 120, 1e-9);
    c.pop_transform();
    EXPECT_NEAR(c.transform().map_x(0, 0), 100, 1e-9);
    c.pop_transform();
    c.pop_transform();  // one too many is harmless
    EXPECT_TRUE(c.transform().is_translation());
    EXPECT_NEAR(c.transform().map_x(7, 0), 7, 1e-9);
}

TEST(CanvasGeometry, ViewMapsTheRoomOntoTheScreenButNotOntoSurfaces) {
    RecordingCanvas c;
    // The 640 x 360 view is stretched over the 1280 x 720 screen, a factor of 2. Its corner 100,50
    // lands on 0,0 and its far corner 740,410 on 1280,720.
    c.set_view(100, 50, 640, 360, 0);
    const Affine& m = c.transform();
    EXPECT_NEAR(m.map_x(100, 50), 0, 1e-9);
    EXPECT_NEAR(m.map_y(100, 50), 0, 1e-9);
    EXPECT_NEAR(m.map_x(740, 410), 1280, 1e-9);
    EXPECT_NEAR(m.map_y(740, 410), 720, 1e-9);

    auto s = c.create_surface(64, 64);
    c.set_target(s.get());
    EXPECT_EQ(c.target(), s.get());
    // Drawing into a surface uses the surface's own pixels, so the view has to be out of the way
    // while one is bound.
    EXPECT_NEAR(c.transform().map_x(3, 4), 3, 1e-9);
    EXPECT_NEAR(c.transform().map_y(3, 4), 4, 1e-9);
    c.set_target(nullptr);
    // The view was only set aside and comes back with the screen, without another set_view().
    EXPECT_NEAR(c.transform().map_x(100, 50), 0, 1e-9);

    // A lost surface cannot be bound: drawing stays on the screen.
    static_cast<FakeSurface*>(s.get())->alive = false;
    // The refusal shows only in target(), so a caller that must know whether the surface was bound
    // has to look there.
    c.set_target(s.get());
    EXPECT_EQ(c.target(), nullptr);

    c.reset_view();
    EXPECT_NEAR(c.transform().map_x(100, 50), 100, 1e-9);

    // A tilted view: the camera turns counter-clockwise, so the room turns clockwise on screen
    // and a point right of the centre shows below it.
    c.set_view(0, 0, 1280, 720, 90);
    // The view's centre is 640,360. The point lies 100 to its right and lands at 640,460, 100
    // below it.
    EXPECT_NEAR(c.transform().map_x(740, 360), 640, 1e-9);
    EXPECT_NEAR(c.transform().map_y(740, 360), 460, 1e-9);
}

TEST(CanvasGeometry, BatchesUntilTextureOrBlendChanges) {
    RecordingCanvas c;
    // A hundred rectangles of six vertices share texture and blend, so they arrive in one batch of
    // 600.
    for (int i = 0; i < 100; ++i) c.rectangle(i, 0, i + 1, 1, false);
    c.flush();
    ASSERT_EQ(c.batches.size(), 1u);
    EXPECT_EQ(c.batches[0].v.size(), 600u);
    EXPECT_EQ(c.batches[0].tex, nullptr);

    c.batches.clear();
    c.rectangle(0, 0, 1, 1, false);
    c.set_blend(Blend::add);
    c.rectangle(0, 0, 1, 1, false);
    c.rectangle(0, 0, 1, 1, false);
    c.set_blend(Blend::normal);
    c.text(0, 0, "abc");
    c.text(5, 5, "abc");  // the same texture joins the batch
    c.rectangle(0, 0, 1, 1, false);
    c.flush();
    // The four runs are a normal rectangle, two additive ones, two texts, and a last rectangle.
    // That one cannot join the first although their states match, because drawing order must be
    // kept.
    ASSERT_EQ(c.batches.size(), 4u);
    EXPECT_EQ(c.batches[0].blend, Blend::normal);
    EXPECT_EQ(c.batches[1].blend, Blend::add);
    EXPECT_EQ(c.batches[1].v.size(), 12u);
    EXPECT_NE(c.batches[2].tex, nullptr);
    EXPECT_EQ(c.batches[2].v.size(), 12u);
    EXPECT_EQ(c.batches[3].tex, nullptr);

    // Fully transparent drawing hands nothing over (list renderers measure that way).
    c.batches.clear();
    c.set_alpha(0);
    c.rectangle(0, 0, 10, 10, false);
    c.circle(5, 5, 5, false);
    c.text(0, 0, "abc");
    c.flush();
    EXPECT_TRUE(c.batches.empty());
}

TEST(CanvasGeometry, TextAlignsEachLineAndTheBlock) {
    struct Case {
        const char* what;
        const char* text;
        HAlign h;
        VAlign v;
        // expected boxes of the drawn lines
        std::vector<Box> boxes;
    };
    // The anchor is 100,100 in each row. In the two-line row the block is 40 high and ends at the
    // anchor, so it starts at y 60; each line is then aligned by its own width, with "ab" starting
    // at 80 and "abcd" at 60. An unescaped # starts a new line.
    const Case cases[] = {
        {"left top", "abcd", HAlign::left, VAlign::top, {{100, 100, 140, 120}}},
        {"centred both ways", "abcd", HAlign::center, VAlign::middle, {{80, 90, 120, 110}}},
        {"right bottom, two lines", "ab#abcd", HAlign::right, VAlign::bottom, {{80, 60, 100, 80}, {60, 80, 100, 100}}},
        {"an empty line still takes its height", "ab##cd", HAlign::left, VAlign::top,
         {{100, 100, 120, 120}, {100, 140, 120, 160}}},
        {"escaped hash is one line", "a\\#b", HAlign::left, VAlign::top, {{100, 100, 130, 120}}},
    };
    for (const auto& k : cases) {
        RecordingCanvas c;
        c.set_halign(k.h);
        c.set_valign(k.v);
        c.text(100, 100, k.text);
        c.flush();
        std::vector<Vertex> v;
        for (const auto& b : c.batches) v.insert(v.end(), b.v.begin(), b.v.end());
        // A drawn line is one quad of six vertices. An empty line adds none and shows only in the
        // gap: "cd" starts at y 140, not 120.
        ASSERT_EQ(v.size(), k.boxes.size() * 6) << k.what;
        for (std::size_t i = 0; i < k.boxes.size(); ++i) {
            // Cuts out the quad of line i. This works because lines are handed over from top to
            // bottom, even when their textures put them in separate batches.
            const Box b = bounds(std::vector<Vertex>(v.begin() + 6 * i, v.begin() + 6 * i + 6));
            EXPECT_NEAR(b.x1, k.boxes[i].x1, kTol) << k.what << " line " << i;
            EXPECT_NEAR(b.y1, k.boxes[i].y1, kTol) << k.what << " line " << i;
            EXPECT_NEAR(b.x2, k.boxes[i].x2, kTol) << k.what << " line " << i;
            EXPECT_NEAR(b.y2, k.boxes[i].y2, kTol) << k.what << " line " << i;
        }
    }
    RecordingCanvas c;
    c.text(0, 0, "a\\#b");
    ASSERT_EQ(c.text_lines.size(), 1u);
    // The backend gets the line with the escape already resolved, so the backslash is neither
    // measured nor drawn.
    EXPECT_EQ(c.text_lines[0], "a#b");
}

TEST(CanvasGeometry, TextScalesAndTurnsAboutItsAnchor) {
    RecordingCanvas c;
    // "ab" measures 20 x 20, so scales of 2 and 3 make it 40 x 60, growing right and down from the
    // anchor.
    c.text(100, 100, "ab", 2, 3, 0);
    Box b = bounds(c.all());
    EXPECT_NEAR(b.x1, 100, kTol);
    EXPECT_NEAR(b.x2, 140, kTol);
    EXPECT_NEAR(b.y2, 160, kTol);

    RecordingCanvas r;
    r.text(100, 100, "ab", 1, 1, 90);  // reads upwards from the anchor
    Box t = bounds(r.all());
    // After the quarter turn the length of the text runs up from y 100 to 80, and its line height
    // runs to the right, from x 100 to 120.
    EXPECT_NEAR(t.x1, 100, kTol);
    EXPECT_NEAR(t.x2, 120, kTol);
    EXPECT_NEAR(t.y1, 80, kTol);
    EXPECT_NEAR(t.y2, 100, kTol);
}

TEST(CanvasGeometry, TextExtWrapsAndStacksLines) {
    RecordingCanvas c;
    // "aaa bbb" is 70 wide; a width of 75 sends "ccc" to the next line.
    EXPECT_EQ(c.wrap_text("aaa bbb ccc", 75), (std::vector<std::string>{"aaa bbb", "ccc"}));
    // A width of 0 means no wrapping.
    EXPECT_EQ(c.wrap_text("aaa bbb ccc", 0), (std::vector<std::string>{"aaa bbb ccc"}));
    // A # breaks the line however much room is left.
    EXPECT_EQ(c.wrap_text("aaa#bbb ccc", 1000), (std::vector<std::string>{"aaa", "bbb ccc"}));
    // A word wider than the limit stays whole: "longerword" is 100 wide against 30 and takes a
    // line of its own.
    EXPECT_EQ(c.wrap_text("longerword x", 30), (std::vector<std::string>{"longerword", "x"}));
    EXPECT_EQ(c.wrap_text("a\\#b", 1000), (std::vector<std::string>{"a#b"}));
    // A separation of -1 means the height of a line: two lines of 20 make 40. With 30, the next
    // line, only the step between lines changes, so the block is 30 + 20 = 50 high.
    EXPECT_EQ(c.string_height_ext("aaa bbb ccc", -1, 75), 40);
    EXPECT_EQ(c.string_height_ext("aaa bbb ccc", 30, 75), 50);
    // The width is that of the widest line after wrapping, "aaa bbb", not of the whole text.
    EXPECT_EQ(c.string_width_ext("aaa bbb ccc", -1, 75), 70);

    c.set_valign(VAlign::bottom);
    c.text_ext(10, 100, "aaa bbb ccc a\\#", 30, 75);
    c.flush();
    ASSERT_EQ(c.text_lines, (std::vector<std::string>{"aaa bbb", "ccc a#"}));
    std::vector<Vertex> v;
    for (const auto& b : c.batches) v.insert(v.end(), b.v.begin(), b.v.end());
    ASSERT_EQ(v.size(), 12u);
    // Block height 30 + 20 = 50 above the anchor: lines start at y 50 and 80.
    EXPECT_NEAR(bounds(std::vector<Vertex>(v.begin(), v.begin() + 6)).y1, 50, kTol);
    EXPECT_NEAR(bounds(std::vector<Vertex>(v.begin() + 6, v.end())).y1, 80, kTol);
    // The caller's alignment has to survive the call, although the lines are placed one by one.
    EXPECT_EQ(c.valign(), VAlign::bottom);
}

TEST(CanvasGeometry, SurfacePartIsClippedToTheSurface) {
    RecordingCanvas c;
    auto s = c.create_surface(100, 50);
    // Columns 80 to 120 are asked for and the surface ends at 100. The drawn part shrinks to 20
    // columns, 300 to 320, rather than being stretched over the 40 requested.
    c.draw_surface_part(*s, 80, 10, 40, 20, 300, 200);  // 20 of its 40 columns lie outside
    auto v = c.all();
    ASSERT_EQ(v.size(), 6u);
    Box b = bounds(v);
    EXPECT_NEAR(b.x1, 300, kTol);
    EXPECT_NEAR(b.x2, 320, kTol);
    EXPECT_NEAR(b.y1, 200, kTol);
    EXPECT_NEAR(b.y2, 220, kTol);
    float u1 = 0;
    for (const auto& p : v) u1 = std::max(u1, p.u);
    // The right edge samples the surface's last column: 100 / 100 = 1. Without the clip it would
    // be 120 / 100 = 1.2, outside the texture.
    EXPECT_NEAR(u1, 1.0f, 1e-6);

    RecordingCanvas d;
    auto t = d.create_surface(10, 10);
    d.set_target(t.get());
    d.draw_surface(*t, 0, 0);  // onto itself: ignored
    static_cast<FakeSurface*>(t.get())->alive = false;
    d.set_target(nullptr);
    d.draw_surface(*t, 0, 0);  // lost: ignored
    EXPECT_TRUE(d.all().empty());
}

// ---- sprites ---------------------------------------------------------------

struct SpriteProbe {
    // Counts paints over the whole run and is not reset between tests, so a test compares it with
    // a count taken beforehand.
    int calls = 0;
    // Frame and alpha start at -1, values a paint does not report, so a painter that never ran
    // cannot pass for one that did.
    int frame = -1;
    Colour colour_seen = 0;
    double alpha_seen = -1;
};
// Shared through a global because the painter below captures nothing. Each paint overwrites what
// the last one saw.
SpriteProbe g_probe;

// A sprite 20 x 10 with its origin at 10,5 and four frames, found by its name. Its painter notes
// the state it is given and fills the whole sprite, so the bounds of the vertices are the bounds
// of the sprite.
const SpriteEntry kProbeSprite{Sprite{"spr_test_geometry_probe", 20, 10, 10, 5, 4, {}, [](Canvas& c, int frame,
                                                                                             double w, double h) {
                                          ++g_probe.calls;
                                          g_probe.frame = frame;
                                          g_probe.colour_seen = c.colour();
                                          g_probe.alpha_seen = c.alpha();
                                          c.set_colour(colour::white);
                                          c.set_alpha(1);
                                          c.rectangle(0, 0, w, h, false);
                                          c.set_colour(colour::red);  // left changed on purpose
                                          c.set_halign(HAlign::right);
                                      }}};

TEST(CanvasGeometry, SpriteIsPlacedByItsOriginScaleAndAngle) {
    struct Case {
        const char* what;
        double xs, ys, angle;
        Box box;
    };
    // The origin lands on 300,200: a plain sprite spans 300 - 10 to 300 + 10 and 200 - 5 to 200 +
    // 5. Scaling and turning keep that point fixed, so doubling reaches 20 and 10 pixels out, and
    // a quarter turn swaps width and height. The mirrored box equals the plain one because the
    // origin is in the middle.
    const Case cases[] = {
        {"plain", 1, 1, 0, {290, 195, 310, 205}},
        {"mirrored", -1, 1, 0, {290, 195, 310, 205}},
        {"doubled", 2, 2, 0, {280, 190, 320, 210}},
        {"quarter turn", 1, 1, 90, {295, 190, 305, 210}},
    };
    for (const auto& k : cases) {
        RecordingCanvas c;
        c.sprite("spr_test_geometry_probe", 0, 300, 200, k.xs, k.ys, k.angle);
        Box b = bounds(c.all());
        EXPECT_NEAR(b.x1, k.box.x1, kTol) << k.what;
        EXPECT_NEAR(b.y1, k.box.y1, kTol) << k.what;
        EXPECT_NEAR(b.x2, k.box.x2, kTol) << k.what;
        EXPECT_NEAR(b.y2, k.box.y2, kTol) << k.what;
    }
}

TEST(CanvasGeometry, SpriteFramesTintAlphaAndStateRestored) {
    // The frame is rounded down, then wrapped into the four frames, also below zero: 5.7 gives 5
    // and so 1, while -4.5 gives -5 and so 3. Cutting off the fraction instead would turn -4.5
    // into -4 and show frame 0.
    const struct {
        double frame;
        int expected;
    } frames[] = {{0, 0}, {1.9, 1}, {5.7, 1}, {4, 0}, {-1, 3}, {-4.5, 3}};
    for (const auto& f : frames) {
        RecordingCanvas c;
        c.sprite("spr_test_geometry_probe", f.frame, 0, 0);
        EXPECT_EQ(g_probe.frame, f.expected) << f.frame;
    }

    RecordingCanvas c;
    c.set_colour(colour::lime);
    c.set_alpha(0.5);
    c.set_halign(HAlign::center);
    c.sprite("spr_test_geometry_probe", 0, 300, 200, 1, 1, 0, make_colour_rgb(255, 0, 0), 0.5);
    // The painter starts from white and full alpha, not from the caller's lime and 0.5. The
    // sprite's own tint and the combined alpha are applied to the vertices, where a painter that
    // sets its own colour cannot cancel them.
    EXPECT_EQ(g_probe.colour_seen, colour::white);
    EXPECT_DOUBLE_EQ(g_probe.alpha_seen, 1);
    auto v = c.all();
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v[0].r, 255);
    EXPECT_EQ(v[0].g, 0);
    EXPECT_EQ(v[0].b, 0);
    EXPECT_EQ(v[0].a, 64);  // sprite alpha 0.5 times the drawing alpha 0.5
    // The painter left red and right alignment behind; the caller must find its own state again,
    // and the tint, multiplier and transform back at neutral.
    EXPECT_EQ(c.colour(), colour::lime);
    EXPECT_DOUBLE_EQ(c.alpha(), 0.5);
    EXPECT_EQ(c.halign(), HAlign::center);
    EXPECT_EQ(c.tint(), colour::white);
    EXPECT_DOUBLE_EQ(c.alpha_mul(), 1);
    EXPECT_TRUE(c.transform().is_translation());
    EXPECT_NEAR(c.transform().map_x(0, 0), 0, 1e-9);

    const int before = g_probe.calls;
    // An unknown name is passed over without running a painter.
    c.sprite("spr_no_such_sprite", 0, 0, 0);
    EXPECT_EQ(g_probe.calls, before);
}

TEST(CanvasGeometry, HealthbarFillsFromTheLeftInTheBlendedColour) {
    RecordingCanvas c;
    c.set_colour(colour::aqua);
    c.healthbar(100, 100, 300, 120, 25, colour::blue, colour::red, colour::lime, true, true);
    c.flush();
    // The parts share one untextured batch, so they can be told apart only by position: vertices 0
    // to 5, 6 to 11, and 12 onward.
    ASSERT_EQ(c.batches.size(), 1u);
    const auto& v = c.batches[0].v;
    ASSERT_EQ(v.size(), 6u + 6u + 24u);  // back, bar, border
    const Box back = bounds(std::vector<Vertex>(v.begin(), v.begin() + 6));
    const Box bar = bounds(std::vector<Vertex>(v.begin() + 6, v.begin() + 12));
    EXPECT_NEAR(back.x2, 300, kTol);
    EXPECT_NEAR(bar.x1, 100, kTol);
    // 25 percent of the 200 pixels is 50, so the bar ends at 150.
    EXPECT_NEAR(bar.x2, 150, kTol);
    EXPECT_EQ(make_colour_rgb(v[0].r, v[0].g, v[0].b), colour::blue);
    // The bar's colour moves from the low to the high colour by the same share that sets its
    // length.
    EXPECT_EQ(make_colour_rgb(v[6].r, v[6].g, v[6].b), merge_colour(colour::red, colour::lime, 0.25));
    EXPECT_EQ(make_colour_rgb(v[12].r, v[12].g, v[12].b), colour::black);
    // Three colours were used on the way, yet the caller's own is still set.
    EXPECT_EQ(c.colour(), colour::aqua);

    RecordingCanvas over;
    // An amount of 250 counts as 100: the bar stops at the box's edge in the pure high colour.
    // With back and border off, only its six vertices remain.
    over.healthbar(0, 0, 100, 10, 250, colour::black, colour::red, colour::lime, false, false);
    auto o = over.all();
    ASSERT_EQ(o.size(), 6u);
    EXPECT_NEAR(bounds(o).x2, 100, kTol);
    EXPECT_EQ(make_colour_rgb(o[0].r, o[0].g, o[0].b), colour::lime);
}

TEST(CanvasGeometry, EllipseColourFillsItsBox) {
    RecordingCanvas c;
    c.ellipse_colour(0, 0, 200, 100, colour::white, colour::black, false);
    auto v = c.all();
    // The same 32-triangle fan as a filled circle, stretched to the box.
    ASSERT_EQ(v.size(), 96u);
    Box b = bounds(v);
    EXPECT_NEAR(b.x2, 200, kTol);
    EXPECT_NEAR(b.y2, 100, kTol);
    EXPECT_EQ(make_colour_rgb(v[0].r, v[0].g, v[0].b), colour::white);  // fan centre
    // The second vertex of the first triangle is on the rim and carries the outer colour.
    EXPECT_EQ(make_colour_rgb(v[1].r, v[1].g, v[1].b), colour::black);
}

}  // namespace
}  // namespace zembo
