// The list screens (item room, skill room, premium shop, dungeon lobby): a horizontal
// strip of entries drawn by the screen's own cell renderer over a detail panel that
// waits below the bottom edge. A tap on an entry slides the panel up and the screen
// fills it; the screen then either keeps it up for the rest of the visit, or lets a
// release on empty background slide it down again and clear the choice.
//
//   ListScreenLayout l;                      // places and sizes; hold says which of the two
//   l.hold = PanelHold::slides_down;
//   place_list_screen(d, l, entries, renderer);   // in the room's set-up, before the panel's children
//   d.place<ui_button>(x, y, [](ui_button& b) { anchor_to_list_panel(b); ... });
//
//   // the controller holds a ListScreen and asks it once a frame, in its step:
//   switch (screen_.step(room())) {
//       case ListRelease::over_list: fill_panel(screen_.choice()); break;   // may be -1
//       case ListRelease::background: /* slides_down: panel going down, choice -1 */ break;
//       case ListRelease::none: break;
//   }
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/room.h"
#include "ui/ui_listbox_horz.h"
#include "ui/ui_panel.h"

namespace zembo {

// What a release on empty background does to a raised panel.
enum class PanelHold {
    stays_up,     // item room, premium shop: once up, up until the room ends
    slides_down,  // skill room, dungeon lobby: down again, and the choice cleared
};

struct ListScreenLayout {
    // The strip.
    double list_x = 40, list_y = 96, list_w = 1200, list_h = 270;
    double cell_width = 230;
    // The captions stand in the strip's bottom 30 pixels: a font taller than that
    // loses its descenders.
    int font = 7;          // with the Korean texts
    int font_other = -1;   // with the other language's texts; -1: `font`
    // The panel: its top starts at room height + 10 and rises until its bottom meets the
    // room's bottom edge.
    double panel_x = 40, panel_w = 1200, panel_h = 330;
    std::string panel_sprite;  // empty: the panel's own rounded box
    double panel_speed = 0.1;
    PanelHold hold = PanelHold::stays_up;
};

// One caption and one picture (a sprite name, or empty) per entry.
struct ListEntries {
    std::vector<std::string> captions;
    std::vector<std::string> sprites;
};

// Control names of the two placed controls, so a screen or a test can find them.
inline constexpr const char* kListScreenStrip = "list_screen_strip";
inline constexpr const char* kListScreenPanel = "list_screen_panel";

// Places the strip (drawn above the other controls, centred captions, white scroll
// arrows, no background) and the panel (below the room, no background colour).
void place_list_screen(RoomDef& d, const ListScreenLayout& layout, ListEntries entries, UiCellRenderer renderer);
// The same, the entries made as the strip is created: room definitions are built at
// start-up, before the device language is known, so captions in the player's
// language come this way.
void place_list_screen(RoomDef& d, const ListScreenLayout& layout, std::function<ListEntries()> entries,
                       UiCellRenderer renderer);

// In a placed control's set-up: makes the list screen's panel its anchor, so it rides
// with the panel. The panel must be placed before it.
void anchor_to_list_panel(ui_defaults& c);
ui_panel* find_list_panel(Room& room);
ui_listbox_horz* find_list_strip(Room& room);

// What the frame's release of touch 0 meant for the screen.
enum class ListRelease { none, over_list, background };

// The controller's side of the pattern. It holds no pointers: the controls are found
// by name in the running room each time, so it stays valid across room changes.
class ListScreen {
public:
    explicit ListScreen(ListScreenLayout layout = {}) : layout_(std::move(layout)) {}

    // Once a frame, in the owner's step. A release over the strip (which has already
    // set its choice this frame) raises the panel and asks it to fade in; a release
    // that touches no control is `background`, and in slides_down screens lowers the
    // panel and clears the choice first.
    ListRelease step(Room& room);

    // The strip's choice; -1 when none (or no strip).
    int choice(Room& room) const;
    void clear_choice(Room& room) const;
    // Whether the panel's top is at or above its raised height.
    bool panel_up(Room& room) const;
    void raise(Room& room) const;
    void lower(Room& room) const;
    // The panel's top when raised and when lowered, in the given room.
    double raised_top(const Room& room) const;
    double lowered_top(const Room& room) const { return room.height + 10; }

    const ListScreenLayout& layout() const { return layout_; }

private:
    ListScreenLayout layout_;
};

}  // namespace zembo
