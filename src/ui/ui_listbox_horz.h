// The horizontal item strip: a row of equal cells in a box, dragged sideways with a
// finger, flung by a quick flick (it runs on and slows down), springing back when
// pulled past either end, and selecting the cell that is tapped. Cells are drawn into
// an off-screen surface, so they are clipped at the box's edges.
//
// How a screen uses it (the catalogue screens do exactly this):
//
//   auto* s = room.create<ui_listbox_horz>(40, 200);
//   s->set_size(1200, 300);
//   s->uiItemWidth = 230;
//   s->uiDrawLines = 0;
//   s->uiDrawBackColor = 0;
//   s->uiScrollColor = colour::white;
//   s->items   = {"Sword", "Shield", "Ring"};          // one caption per cell
//   s->sprites = {"spr_sword", "spr_shield", "spr_ring"};  // one picture per cell
//   s->uiCustomDrawScript = [](Canvas& c, ui_listbox_horz& strip, int i, double left, double top,
//                              double h, double w, const std::string& caption, int selected,
//                              std::string_view picture) {
//       c.sprite(picture, 0, left + w / 2, top + h / 2);  // draws on the strip's surface
//       c.text(left + w / 2, top + h - 40, caption);
//       return w;                                         // the width the cell took
//   };
//
// The selection, `itemindex` (-1 = none), changes when a touch is released on the
// strip, in the pointer phase of the frame, before any step: a screen that looks in
// its own step for a touch released over the strip reads the new `itemindex` in that
// same frame. A screen may also set `itemindex` (-1 clears it) and `uiMoveToTop`.
// An owner (`uiEventObject`, a kind or one instance) is told `uiDelayEvent` frames
// after a tap; the game's screens give their strips none and read `itemindex`.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ui_defaults.h"
#include "ui/ui_list_scroll.h"

namespace zembo {

class ui_listbox_horz;

// A cell renderer: the canvas (its target is the strip's surface, its font uiFont, its
// horizontal alignment uiAlign, its vertical one top), the strip, the cell's index, its
// left and top on the surface, the cell height (the box's), the cell width
// (uiItemWidth), its caption, 1 when it is selected, and its picture (the sprite name
// in `sprites`, or empty when there is no such sprite). It draws inside the cell and
// returns the width the cell took: the next cell starts that much further right. It
// may leave the drawing colour changed.
using UiCellRenderer = std::function<double(Canvas& c, ui_listbox_horz& strip, int index, double left, double top,
                                            double height, double width, const std::string& caption,
                                            int selected, std::string_view picture)>;

class ui_listbox_horz : public UiScrollList {
    ZEMBO_KIND(ui_listbox_horz, ui_defaults)
public:
    // ---- the cells: `items` holds their captions, one each (one empty cell at first)
    std::vector<std::string> sprites{std::string()};  // pictures by sprite name
    std::vector<double> itemspos{0};  // right edge of each cell in content pixels, as last drawn
    double uiItemWidth = 100;
    UiCellRenderer uiCustomDrawScript;  // empty: the built-in cell drawing

    // ---- scrolling: content pixel L = -(drawy + uiLeftMargin) shows at the box's left;
    // drawy 0 puts the first cell at the left edge, bottomline the last at the right edge
    double mouse_origx = 0;  // the press's x

    // ---- the built-in cell drawing
    double uiSpriteIndex = 0;
    int uiSpriteAlign = 1, uiSpriteAlignV = 0;
    double uiSpriteScale = 1;  // 0 stretches the picture over the cell
    int uiDrawSquare = 1;

    // ---- behaviour
    int uiDelayEvent = 1;  // frames from a tap to the owner's report
    int uiMoveToTop = 0;   // request: back to the first cell
    int uiAutoSelect = 0;  // 1: selects the first cell starting right of the box's left edge
    int uiSnapLeft = 0;    // 1: every fling ends on a cell boundary
    double uiLeftMargin = 0;

    ui_listbox_horz() { items = {std::string()}; }

    // The off-screen surface of the cells; made again whenever the canvas lost it.
    std::unique_ptr<Surface> CurSurface;

    // ---- events, in frame order
    void create() override;
    void alarm(int n) override;
    void pointer_pressed(int touch) override;
    void pointer_held(int touch) override;
    void pointer_left(int touch) override;
    void pointer_released(int touch) override;
    void pointer_wheel(double notches) override { wheel_scroll(notches, uiItemWidth); }  // a cell a notch
    void step() override;

    int cell_count() const { return static_cast<int>(items.size()); }
    // The content pixel shown at the box's left edge.
    double view_left() const { return -(drawy + uiLeftMargin); }

protected:
    void draw_control(Canvas& c) override;
    void control_destroyed() override { CurSurface.reset(); }

private:
    // Ends a drag: a tap selects, a throw flings (pointer x `px`).
    void release_step(double px);
    void tap(double press_x);
    void fling_from_throw(double px);
    double draw_builtin_cell(Canvas& c, int i, double left, double h, bool selected);
    void draw_arrows(Canvas& c);

    const Canvas* surface_canvas_ = nullptr;  // the canvas that made CurSurface
};

}  // namespace zembo
