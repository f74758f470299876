// The vertical lists: touch-scrolled columns of captions, dragged with a finger, flung
// by a quick flick (they run on and slow down), springing back when pulled past either
// end, and selecting the line that is tapped.
//
//  - ui_listbox draws its lines straight into the room at one line height, with an
//    optional header band on top and a footer band while it scrolls. The combo box
//    opens one as its drop-down.
//  - ui_listbox_ext draws its lines through an off-screen surface, so they are clipped
//    at the box's edges; a line renderer may give each line its own height, and the
//    list can select the line under a hovering pointer.
//
// How a screen uses one:
//
//   auto* l = room.create<ui_listbox>(40, 100);
//   l->set_size(300, 240);
//   l->items = {"Sword", "Shield", "Ring"};   // or l->uiMemo = "a long text ..."
//   l->uiTextLabel = "ITEMS";                 // the header band's caption
//   l->uiEventObject = &obj_my_screen::kind_info();
//
// The owner (a kind) hears user event uiEventNum after a tap and reads `itemindex`:
// ui_listbox tells it in the release itself, ui_listbox_ext `uiDelayEvent` frames
// later. A combo box named in `uiComboID` is told at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/ui_defaults.h"
#include "ui/ui_list_scroll.h"

namespace zembo {

class ui_listbox;
class ui_listbox_ext;

// A ui_listbox line renderer: the canvas, the list, the line's index, the box's left x,
// the line's top y in the room and the line height. Every line is one line height high.
using UiListLineRenderer =
    std::function<void(Canvas& c, ui_listbox& list, int index, double left, double top, double height)>;

// A ui_listbox_ext line renderer: the canvas (its target the list's surface, its font
// uiFont, its horizontal alignment uiAlign, top-aligned), the list, the line's index, its
// left x (0) and top y on the surface, the line height, the box width - 2, the caption
// and 1 when selected. It returns the height the line took; the next line starts that
// much lower.
using UiListExtLineRenderer =
    std::function<double(Canvas& c, ui_listbox_ext& list, int index, double left, double top, double height,
                         double width, const std::string& caption, int selected)>;

// What the two vertical lists share; not a kind of its own. Content y 0 (the first
// line) shows at the box's top + drawy.
class UiVListCommon : public UiScrollList {
public:
    double lineheight = 24;  // "XgpT" x uiYscale + 5, measured at every draw
    double mouse_origy = 0;  // the press's y

    // ---- the built-in line drawing
    int uiDrawHeader = 1;
    int uiDrawSquare = 0;

    // ---- events, in frame order
    void create() override;
    void pointer_pressed(int touch) override;
    void pointer_held(int touch) override;
    void pointer_left(int touch) override;
    void pointer_released(int touch) override;
    void pointer_wheel(double notches) override { wheel_scroll(notches, lineheight); }  // a line a notch
    void global_released(int touch) override;
    void step() override;

    int line_count() const { return static_cast<int>(items.size()); }

protected:
    // The line a tap at `press_y` (room pixels) chooses, before it is held within the
    // lines; `itemindex` when the tap found none.
    virtual int tapped_line(double press_y) const = 0;
    // Tells the owner of a tap.
    virtual void report_tap() = 0;
    // The kind's share of each step, after scrolling (skipped in the step in which a
    // credits roll starts over).
    virtual void list_step() {}

    // Ends a drag at pointer y `py`: a tap selects, a throw flings.
    void release_step(double py);
    // Measures the line height in uiFont (leaves the canvas's font at uiFont).
    void measure_line_height(Canvas& c);
    // One built-in line across (left, top) .. (left + w, top + lineheight).
    void draw_builtin_line(Canvas& c, int i, double left, double top, double w);
    // The pulsing scroll arrows at the box's right.
    void draw_arrows(Canvas& c, double right, double top, double bottom);

private:
    void tap(double press_y);
};

class ui_listbox : public UiVListCommon {
    ZEMBO_KIND(ui_listbox, ui_defaults)
public:
    int totheight = 1;  // lines x line height, as of the last draw
    UiListLineRenderer uiCustomDrawScript;  // empty: the built-in line drawing

    void create() override;

protected:
    int tapped_line(double press_y) const override;
    void report_tap() override;
    void draw_control(Canvas& c) override;
};

class ui_listbox_ext : public UiVListCommon {
    ZEMBO_KIND(ui_listbox_ext, ui_defaults)
public:
    std::vector<double> itemspos{0};  // bottom edge of each line in content pixels, as last drawn
    double maxLineHeight = 128;       // the surface's margin above and below the box
    int uiDelayEvent = 1;             // frames from a tap to the owner's report
    int uiHoverSelect = 0;            // 1: the line under a hovering pointer is selected
    int uiMoveToTop = 0;              // request: back to the first line
    UiListExtLineRenderer uiCustomDrawScript;  // empty: the built-in line drawing

    // The off-screen surface of the lines; made again whenever the canvas lost it.
    std::unique_ptr<Surface> CurSurface;

    void create() override;
    void alarm(int n) override;
    void step() override;

protected:
    int tapped_line(double press_y) const override;
    void report_tap() override;
    void list_step() override;
    void draw_control(Canvas& c) override;
    void control_destroyed() override { CurSurface.reset(); }

private:
    // The first line whose bottom lies below content y `cy`, or -1.
    int line_at(double cy) const;
    const Canvas* surface_canvas_ = nullptr;  // the canvas that made CurSurface
};

// A sample ui_listbox_ext line renderer: dark green captions, every seventh line from
// line 2 taller with an item picture, a price at the right and a grey rule below.
double scr_listbox_drawline(Canvas& c, ui_listbox_ext& list, int index, double x, double y, double height,
                            double width, const std::string& caption, int selected);

// The picture of scr_listbox_drawline's tall lines.
constexpr std::string_view kListItemSprite = "spr_item01";

}  // namespace zembo
