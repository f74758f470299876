// The drawing API every Draw event uses. Backends: the SDL window, a software
// surface for PNG shots, and a null canvas that draws nothing but measures
// text with the real font so layouts match the window exactly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zembo {

struct Sprite;
struct Surface;

// 24-bit colour with blue in the high byte: 0xBBGGRR.
using Colour = std::uint32_t;
constexpr Colour make_colour_rgb(int r, int g, int b) {
    return static_cast<Colour>((b & 255) << 16 | (g & 255) << 8 | (r & 255));
}
constexpr int colour_red(Colour c) { return c & 255; }
constexpr int colour_green(Colour c) { return (c >> 8) & 255; }
constexpr int colour_blue(Colour c) { return (c >> 16) & 255; }
Colour merge_colour(Colour a, Colour b, double amount);

namespace colour {
constexpr Colour black = 0x000000, white = 0xFFFFFF, red = 0x0000FF, lime = 0x00FF00, blue = 0xFF0000,
                 yellow = 0x00FFFF, aqua = 0xFFFF00, fuchsia = 0xFF00FF, gray = 0x808080, silver = 0xC0C0C0,
                 dkgray = 0x404040, ltgray = 0xC0C0C0, orange = 0x40A0FF, maroon = 0x000080, navy = 0x800000,
                 olive = 0x008080, purple = 0x800080, teal = 0x808000, green = 0x008000;
}

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };
enum class Blend { normal, add };

// Fonts are referenced by number, as the game's captions name them.
struct FontInfo {
    int size = 20;
    bool bold = false;
};
const FontInfo& font_info(int font);
constexpr int font_count = 16;

struct TextSize {
    int w = 0;
    int h = 0;
};

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    double map_x(double x, double y) const { return a * x + c * y + tx; }
    double map_y(double x, double y) const { return b * x + d * y + ty; }
    // This map after `inner` (inner applied first).
    Affine operator*(const Affine& inner) const;
    // Translate to (x, y), scale, then rotate counter-clockwise on screen by `angle` degrees.
    static Affine place(double x, double y, double xscale, double yscale, double angle);
    // A view of the room (its left, top, size and angle) onto a gui_w x gui_h screen.
    static Affine view(double view_x, double view_y, double view_w, double view_h, double angle, int gui_w,
                       int gui_h);
    bool is_translation() const { return a == 1 && b == 0 && c == 0 && d == 1; }
};

// A rectangle in screen pixels.
struct TextRect {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
};
// The smallest rectangle holding both; an empty one adds nothing.
TextRect unite(const TextRect& a, const TextRect& b);

// One text as the screen shows it. Texts are recorded only while a TextLog is attached
// to the canvas (tests of the layouts); without one a text costs one pointer test.
struct DrawnText {
    std::string text;  // as drawn: "#" breaks lines
    int font = 0;
    double alpha = 1;
    // Every line at the font's full height (descenders included), after alignment,
    // scale, turn, local transforms and the view.
    TextRect box;
    // The part the screen shows: a surface copied in part clips it. Empty: not shown.
    TextRect shown;
    // The boxes the drawing code said the text belongs to, outermost first.
    struct Container {
        TextRect box;
        std::string name;
        const Surface* surface = nullptr;  // declared on an off-screen target (a list's cell)
    };
    std::vector<Container> containers;
    // The instance that drew it (its kind's name) and the block it was drawn in: the
    // passes of an outline, or the lines of a label, are one text.
    const void* drawer = nullptr;
    std::string drawer_name;
    long block = 0;
    std::string missing;  // the characters the font has no glyph for
    const Surface* surface = nullptr;  // while it waits on an off-screen target
    // Where it was placed (its x, y on the screen): the point that says which panel it lies on.
    double anchor_x = 0, anchor_y = 0;
};

// A board or panel drawn under texts (a result panel, a store plate): a text placed on it
// must lie whole on it. Kept in the log in drawing order, like the texts.
struct DrawnPanel {
    TextRect box;
    std::string name;
    std::size_t texts_before = 0;  // the texts already drawn when it was: they lie under it
};

class TextLog {
public:
    // The texts shown on the screen since the last clear(), in drawing order.
    std::vector<DrawnText> texts;
    std::vector<DrawnPanel> panels;
    void clear() {
        texts.clear();
        panels.clear();
        pending_.clear();
    }

private:
    friend class Canvas;
    std::vector<DrawnText> pending_;  // drawn on surfaces not copied to the screen yet
};

// An off-screen drawing target (a clipped list draws its cells into one).
// It can be lost by the backend; `exists` then reports false and the owner makes it again.
struct Surface {
    virtual ~Surface() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool exists() const = 0;
};

class Canvas {
public:
    Canvas() { live_canvases().push_back(this); }
    Canvas(const Canvas&) = default;  // a copy is not offered as a measurer
    Canvas& operator=(const Canvas&) = default;
    virtual ~Canvas() {
        auto& l = live_canvases();
        for (auto it = l.begin(); it != l.end(); ++it)
            if (*it == this) {
                l.erase(it);
                break;
            }
    }
    // A live canvas for measuring text outside a Draw event (a layout asked for in a step).
    // Every backend measures with the same fonts, so any live one gives the same sizes;
    // nullptr while no canvas exists. Restore its font after changing it.
    static Canvas* measurer() {
        auto& l = live_canvases();
        return l.empty() ? nullptr : l.back();
    }

    // State used by the following calls.
    void set_colour(Colour c) { colour_ = c; }
    Colour colour() const { return colour_; }
    void set_alpha(double a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    double alpha() const { return alpha_; }
    void set_font(int f) { font_ = f; }
    int font() const { return font_; }
    void set_halign(HAlign h) { halign_ = h; }
    void set_valign(VAlign v) { valign_ = v; }
    HAlign halign() const { return halign_; }
    VAlign valign() const { return valign_; }
    virtual void set_blend(Blend b) { blend_ = b; }
    Blend blend() const { return blend_; }

    // Shapes. Coordinates are room pixels (the view transform is applied by the backend).
    virtual void rectangle(double x1, double y1, double x2, double y2, bool outline) = 0;
    virtual void rectangle_colour(double x1, double y1, double x2, double y2, Colour c1, Colour c2, Colour c3,
                                  Colour c4, bool outline) = 0;
    // A rounded rectangle shaded from `centre` in the middle to `edge` at the border.
    virtual void round_rect_colour(double x1, double y1, double x2, double y2, double radius, Colour centre,
                                   Colour edge, bool outline) = 0;
    void round_rect(double x1, double y1, double x2, double y2, double radius, bool outline) {
        round_rect_colour(x1, y1, x2, y2, radius, colour_, colour_, outline);
    }
    virtual void line(double x1, double y1, double x2, double y2, double width) = 0;
    virtual void circle(double x, double y, double r, bool outline) = 0;
    virtual void circle_colour(double x, double y, double r, Colour centre, Colour edge, bool outline) = 0;
    virtual void ellipse(double x1, double y1, double x2, double y2, bool outline) = 0;
    // An ellipse shaded from `centre` in the middle to `edge` at the border (the hover glow).
    // The default draws a scaled circle; real backends draw it directly.
    virtual void ellipse_colour(double x1, double y1, double x2, double y2, Colour centre, Colour edge,
                                bool outline);
    virtual void triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline) = 0;
    // A health bar: amount 0..100 filled from the left, colour blended from min to max.
    void healthbar(double x1, double y1, double x2, double y2, double amount, Colour back, Colour mincol,
                   Colour maxcol, bool show_back, bool show_border);

    // Text. "#" breaks a line, "\#" is a literal hash. Scale and angle in degrees.
    virtual void text(double x, double y, std::string_view s, double xscale = 1, double yscale = 1,
                      double angle = 0) = 0;
    // Text wrapped to `width` pixels (break at spaces), `sep` pixels between lines (-1: font height).
    void text_ext(double x, double y, std::string_view s, double sep, double width, double xscale = 1,
                  double yscale = 1, double angle = 0);
    // Measures a single line (no "#" handling) with the current font.
    virtual TextSize measure_line(std::string_view s) = 0;
    int string_width(std::string_view s);   // widest line
    int string_height(std::string_view s);  // all lines
    int line_height();
    // The lines text_ext draws: "#" breaks, then words (split at spaces) wrap when a line
    // would grow wider than `width` unscaled pixels (width <= 0: no wrapping). A word wider
    // than `width` keeps a line of its own. "\#" comes back as a literal "#".
    std::vector<std::string> wrap_text(std::string_view s, double width);
    int string_width_ext(std::string_view s, double sep, double width);
    int string_height_ext(std::string_view s, double sep, double width);

    // Sprites of the catalogue, by name. Tint multiplies the colours; the drawing alpha in
    // force multiplies `alpha` (a disabled control dims its picture by setting it). The sprite's
    // draw function starts with colour white and alpha 1; colour, alpha, font, alignment, blend,
    // tint and alpha_mul are restored afterwards. Unknown names draw nothing.
    void sprite(std::string_view name, double frame, double x, double y, double xscale = 1, double yscale = 1,
                double angle = 0, Colour tint = colour::white, double alpha = 1);
    // The same for a sprite already found (instances hold theirs), without the lookup.
    void sprite(const Sprite& spr, double frame, double x, double y, double xscale = 1, double yscale = 1,
                double angle = 0, Colour tint = colour::white, double alpha = 1);

    // Off-screen targets. While a surface is the target, no view applies (its pixels are
    // its own coordinates). Surfaces are drawn with `alpha` times the drawing alpha in force.
    virtual std::unique_ptr<Surface> create_surface(int w, int h) = 0;
    virtual void set_target(Surface* s) = 0;  // nullptr: back to the screen
    virtual void clear(Colour c, double alpha) = 0;
    virtual void draw_surface(Surface& s, double x, double y, double xscale = 1, double yscale = 1,
                              double alpha = 1) = 0;
    virtual void draw_surface_part(Surface& s, int left, int top, int w, int h, double x, double y,
                                   double alpha = 1) = 0;

    // Transforms: the runner sets the current view (room to screen) before drawing each view.
    // A view's angle turns it counter-clockwise in the room, so the picture turns clockwise.
    virtual void set_view(double view_x, double view_y, double view_w, double view_h, double angle) = 0;
    virtual void reset_view() = 0;  // GUI space: 1280 x 720

    // A local transform for procedural sprites and rotated drawing: later calls
    // are drawn translated to (x, y), scaled, then rotated by `angle` degrees
    // (counter-clockwise, as the room's y axis points down). Nested pushes compose.
    virtual void push_transform(double x, double y, double xscale, double yscale, double angle) = 0;
    virtual void pop_transform() = 0;
    // Tint multiplies every colour drawn and alpha_mul every alpha, until reset (sprites use them).
    void set_tint(Colour t) { tint_ = t; }
    Colour tint() const { return tint_; }
    void set_alpha_mul(double a) { alpha_mul_ = a; }
    double alpha_mul() const { return alpha_mul_; }

    // The text check's recording (see TextLog): every text drawn from now on is kept in
    // `log` with its box on the screen; nullptr turns it off.
    void set_text_log(TextLog* log) {
        text_log_ = log;
        containers_.clear();
        block_depth_ = 0;
    }
    TextLog* text_log() const { return text_log_; }
    // Who draws next: the runtime names each instance before its Draw events.
    void set_drawer(const void* who, const char* name) {
        drawer_ = who;
        drawer_name_ = name;
    }
    // The box the texts drawn until the matching pop belong to (a control's box, a list's
    // cell), in drawing coordinates; only kept while a log is attached (use TextContainer).
    void push_text_container(double left, double top, double right, double bottom, const char* name);
    void pop_text_container();
    // A panel drawn now, in drawing coordinates: the texts drawn later whose place lies
    // inside it belong to it. Only kept while a log is attached, on the screen only.
    void text_panel(double left, double top, double right, double bottom, const char* name) {
        if (text_log_ != nullptr) record_panel(left, top, right, bottom, name);
    }
    // Texts drawn until the matching end are one text (use TextBlock).
    void begin_text_block();
    void end_text_block();

    // True for the null canvas: callers may skip pure decoration, never layout.
    virtual bool is_null() const { return false; }

protected:
    // The alpha things are drawn with: the current alpha times alpha_mul, held to 0..1.
    double effective_alpha() const {
        const double a = alpha_ * alpha_mul_;
        return a < 0 ? 0 : (a > 1 ? 1 : a);
    }
    // Backends report every text they draw, and every clear and copy of a surface, so
    // the log sees what the screen shows. They cost a pointer test while no log is attached.
    void note_text(double x, double y, std::string_view s, double xscale, double yscale, double angle) {
        if (text_log_ != nullptr) record_text(x, y, s, xscale, yscale, angle);
    }
    void note_surface_clear(const Surface* s) {
        if (text_log_ != nullptr && s != nullptr) forget_surface_texts(s);
    }
    // `s`'s part from (left, top), w x h, drawn at (x, y) with the scales.
    void note_surface_copy(const Surface& s, double left, double top, double w, double h, double x, double y,
                           double xscale, double yscale) {
        if (text_log_ != nullptr) copy_surface_texts(s, left, top, w, h, x, y, xscale, yscale);
    }
    // Where text() puts its lines, by the alignment in force: the top of the block of
    // `s`'s lines, relative to the text's y, and the left of a line `w` wide, to its x.
    int text_block_top(std::string_view s, std::string& scratch);  // scratch: a reused line buffer
    int text_line_left(int w) const { return halign_ == HAlign::center ? -(w / 2) : halign_ == HAlign::right ? -w : 0; }
    // What the recording needs of the backend: the map from drawing to screen (or surface)
    // pixels, the bound target, and whether a font draws a character.
    virtual Affine drawing_matrix() const { return Affine{}; }
    virtual const Surface* drawing_target() const { return nullptr; }
    virtual bool font_has_glyph(int /*font*/, char32_t /*ch*/) { return true; }

    static std::vector<Canvas*>& live_canvases() {
        static std::vector<Canvas*> l;
        return l;
    }
    Colour colour_ = colour::white;
    double alpha_ = 1;
    int font_ = 0;
    HAlign halign_ = HAlign::left;
    VAlign valign_ = VAlign::top;
    Blend blend_ = Blend::normal;
    Colour tint_ = colour::white;
    double alpha_mul_ = 1;

private:
    void record_text(double x, double y, std::string_view s, double xscale, double yscale, double angle);
    void record_panel(double left, double top, double right, double bottom, const char* name);
    void forget_surface_texts(const Surface* s);
    void copy_surface_texts(const Surface& s, double left, double top, double w, double h, double x, double y,
                            double xscale, double yscale);
    TextLog* text_log_ = nullptr;
    const void* drawer_ = nullptr;
    const char* drawer_name_ = "";
    std::vector<DrawnText::Container> containers_;
    long next_block_ = 0;
    long block_ = 0;
    int block_depth_ = 0;
};

// A text container for the life of a scope; nothing while no log is attached, nor for a
// box of no size (a point a text is centred on holds nothing).
class TextContainer {
public:
    TextContainer(Canvas& c, double left, double top, double right, double bottom, const char* name)
        : c_(c.text_log() != nullptr && right > left && bottom > top ? &c : nullptr) {
        if (c_ != nullptr) c_->push_text_container(left, top, right, bottom, name);
    }
    ~TextContainer() {
        if (c_ != nullptr) c_->pop_text_container();
    }
    TextContainer(const TextContainer&) = delete;
    TextContainer& operator=(const TextContainer&) = delete;

private:
    Canvas* c_;
};

// The texts drawn in a scope are one text (the passes of an outline, a label's lines).
class TextBlock {
public:
    explicit TextBlock(Canvas& c) : c_(c.text_log() != nullptr ? &c : nullptr) {
        if (c_ != nullptr) c_->begin_text_block();
    }
    ~TextBlock() {
        if (c_ != nullptr) c_->end_text_block();
    }
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

private:
    Canvas* c_;
};

// Splits on "#" (not "\#", which becomes "#"). A line feed also breaks a line (a
// carriage return before it is dropped), as typed text and scripts may carry them.
std::vector<std::string> split_lines(std::string_view s);

// The same split, one line at a time into a reused buffer, for the drawing paths that
// must not allocate every frame.
class LineReader {
public:
    explicit LineReader(std::string_view s) : s_(s) {}
    // False once every line was read; a text always has at least one (maybe empty) line.
    bool next(std::string& line);

private:
    std::string_view s_;
    std::size_t pos_ = 0;
    bool done_ = false;
};

// Escapes every "#" as "\#" so a text (typed by the player, or a line already split) is
// drawn as it is.
std::string escape_hashes(std::string_view s);

}  // namespace zembo
