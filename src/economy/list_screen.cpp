/*
 * Builds the strip and sliding panel of a list screen and moves the panel in answer to touches.
 * The placing functions leave set-up closures that run when the controls are created; afterwards
 * ListScreen looks both controls up by name on each call and does nothing to one it cannot find. A
 * screen's controller can let step sort the release of touch 0 and move the panel, or call choice
 * and raise itself.
 */
#include "economy/list_screen.h"

#include <cstddef>

#include "core/global.h"
#include "engine/input.h"
#include "engine/runtime.h"

namespace zembo {

namespace {

// The strip takes the touch before the controls under it.
constexpr double kStripDepth = -60;
// The panel is the back of the screen's controls.
constexpr double kPanelDepth = 100;
// The kit's eased glide may stop a pixel short of its target.
constexpr double kGlideSlack = 2;

}  // namespace

// Wraps the finished lists in a function that hands out a copy on each call, so both overloads
// share one set-up.
void place_list_screen(RoomDef& d, const ListScreenLayout& l, ListEntries entries, UiCellRenderer renderer) {
    place_list_screen(d, l, [entries = std::move(entries)] { return entries; }, std::move(renderer));
}

void place_list_screen(RoomDef& d, const ListScreenLayout& l, std::function<ListEntries()> entries,
                       UiCellRenderer renderer) {
    d.place<ui_panel>(l.panel_x, d.height + 10, [l](ui_panel& p) {
        p.set_size(l.panel_w, l.panel_h);
        p.uiControlName = kListScreenPanel;
        p.uiPanelSprite = l.panel_sprite;
        p.uiSpriteScale = 0;
        p.uiAniSpeed = l.panel_speed;
        p.uiDrawBackColor = 0;
        p.depth = kPanelDepth;
    });
    d.place<ui_listbox_horz>(l.list_x, l.list_y, [l, entries = std::move(entries),
                                                  renderer = std::move(renderer)](ui_listbox_horz& s) {
        const ListEntries e = entries ? entries() : ListEntries{};
        s.set_size(l.list_w, l.list_h);
        s.uiControlName = kListScreenStrip;
        s.items = e.captions;
        s.sprites = e.sprites;
        // Gives each caption a picture slot: missing pictures become empty names and surplus ones
        // are dropped.
        s.sprites.resize(s.items.size());
        s.uiItemWidth = l.cell_width;
        s.uiFont = global.language == "ko" || l.font_other < 0 ? l.font : l.font_other;
        s.uiAlign = 1;
        s.uiButtonList = 1;
        s.uiShowArrows = 1;
        s.uiScrollColor = colour::white;
        s.uiDrawBackColor = 0;
        s.uiDrawLines = 0;
        s.uiCustomDrawScript = renderer;
        s.depth = kStripDepth;
    });
}

ui_panel* find_list_panel(Room& room) { return find_named<ui_panel>(room, kListScreenPanel); }
ui_listbox_horz* find_list_strip(Room& room) { return find_named<ui_listbox_horz>(room, kListScreenStrip); }

void anchor_to_list_panel(ui_defaults& c) { c.uiAnchor = find_list_panel(c.room()); }

double ListScreen::raised_top(const Room& room) const { return room.height - layout_.panel_h; }

// The strip is tested first, so a release there is over_list before the general control lookup can
// answer none. The panel rises even if no entry is chosen, so the caller must still check choice.
ListRelease ListScreen::step(Room& room) {
    const TouchPoint& t = runtime().input().touch[0];
    if (!t.released) return ListRelease::none;
    ui_listbox_horz* strip = find_list_strip(room);
    if (strip && strip->bbox().contains(t.x, t.y)) {
        raise(room);
        return ListRelease::over_list;
    }
    if (room.instance_position<ui_defaults>(t.x, t.y) != nullptr) return ListRelease::none;
    if (layout_.hold == PanelHold::slides_down) {
        lower(room);
        clear_choice(room);
    }
    return ListRelease::background;
}

// An index past the last cell counts as no choice too: with three cells, 3 gives -1.
int ListScreen::choice(Room& room) const {
    const ui_listbox_horz* s = find_list_strip(room);
    if (!s) return -1;
    const int i = s->itemindex;
    return i >= 0 && i < s->cell_count() ? i : -1;
}

void ListScreen::clear_choice(Room& room) const {
    if (ui_listbox_horz* s = find_list_strip(room)) s->itemindex = -1;
}

bool ListScreen::panel_up(Room& room) const {
    const ui_panel* p = find_list_panel(room);
    return p && p->y <= raised_top(room) + kGlideSlack;
}

// The glide starts only if the panel is more than 2 pixels too low. With panel_h 250 in a room 720
// high the raised top is 470: a panel at 472 stays put, one at 473 moves. The fade-in is requested
// either way.
void ListScreen::raise(Room& room) const {
    ui_panel* p = find_list_panel(room);
    if (!p) return;
    if (p->y > raised_top(room) + kGlideSlack) {
        p->uiMoveX = p->x;
        p->uiMoveY = raised_top(room);
        p->uiAniMove = 1;
    }
    p->uiFadeIn = 1;
}

// Keeping x as the target makes the slide purely vertical. A panel within 2 pixels of its lowered
// place is left alone.
void ListScreen::lower(Room& room) const {
    ui_panel* p = find_list_panel(room);
    if (!p || p->y >= lowered_top(room) - kGlideSlack) return;
    p->uiMoveX = p->x;
    p->uiMoveY = lowered_top(room);
    p->uiAniMove = 1;
}

}  // namespace zembo
