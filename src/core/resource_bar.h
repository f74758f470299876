// The resource bar: the five counters ui_gold, ui_egg, ui_ticket, ui_catnip and
// ui_wave, each with its icon just left of its box. The lobby, the menu rooms and the
// stage's HUD place it; each keeps its own slots and text style, the icons are the same
// everywhere. The per-room hook fills the counters at room start.
#pragma once

#include <array>

#include "engine/canvas.h"
#include "engine/room.h"

namespace zembo {

class UiCountingLabel;

// The counter icons, about 24 x 24 centred on (cx, cy). The result panel and the farm
// stores draw them larger through a transform.
void coin_icon(Canvas& c, double cx, double cy);
void egg_icon(Canvas& c, double cx, double cy);
void ticket_icon(Canvas& c, double cx, double cy);
void catnip_icon(Canvas& c, double cx, double cy);
void hourglass_icon(Canvas& c, double cx, double cy);

// A counter's box along the bar; its icon stands kResourceIconGap left of x.
struct ResourceSlot {
    double x, w;
};
inline constexpr double kResourceIconGap = 18;

// Where a screen puts the five counters and how it writes them.
struct ResourceBarLayout {
    std::array<ResourceSlot, 5> slots;  // gold, egg, ticket, catnip, wave
    double top, height;
    int font;
    int align, align_v;
    Colour text;
    int wallet_digits;  // ui_gold's and ui_egg's uiScoreLength
};

// The menu rooms' bar (the lobby's, the economy screens'), and the stage's HUD. A text
// too long for its slot (a wallet of eleven digits or more) is drawn smaller in it
// rather than wrapped; each slot ends 8 pixels before the next counter's icon.
inline constexpr ResourceBarLayout kMenuResourceBar{
    {{{52, 150}, {240, 150}, {428, 110}, {576, 80}, {694, 92}}}, 12, 40, 7, 1, 0, make_colour_rgb(250, 232, 170), 5};
inline constexpr ResourceBarLayout kStageResourceBar{
    {{{52, 136}, {226, 136}, {400, 100}, {538, 72}, {648, 76}}}, 12, 40, 0, 1, 0, make_colour_rgb(245, 223, 152), 5};

// Where a bar's plate ends on the right: 8 pixels past its last slot.
constexpr double bar_plate_right(const ResourceBarLayout& bar) { return bar.slots.back().x + bar.slots.back().w + 8; }
// The menu bar's, so rooms can place things beside it.
inline constexpr double kResourceBarRight = bar_plate_right(kMenuResourceBar);

// The five icons, each left of its slot, on the bar's middle line.
void draw_resource_icons(Canvas& c, const ResourceBarLayout& bar);
// The five counters in their slots; a wallet counter (gold, egg) reaches its target in
// one frame, its step being the wallet itself.
void place_resource_counters(RoomDef& d, const ResourceBarLayout& bar);
// The menu rooms' bar: its plate with the icons, then the five counters.
void place_resource_bar(RoomDef& d);
// A combat room's HUD: its plate `plate_sprite` across the room's top, then the five
// counters on the stage bar.
void place_run_hud(RoomDef& d, const char* plate_sprite);

// A combat room's own counter on the HUD bar (the stage's clock, the monsters gone, the
// wave run's gold): in slot `s` of the stage bar, white with two black shadows, pulsing
// while it counts.
void style_run_counter(UiCountingLabel& l, const ResourceSlot& s);

}  // namespace zembo
