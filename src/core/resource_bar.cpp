/*
 * Describes the resource bar as room contents: the place functions add entries to a RoomDef, each
 * with a callback that sets up a plate or a counter. The icons are not instances; the menu plate's
 * sprite paints them through draw_resource_icons, while place_run_hud leaves the picture to the
 * sprite its caller names. Icons and counters line up because both read the same
 * ResourceBarLayout. Wallet amounts are read from global when a callback runs, not when the room
 * is described.
 */
#include "core/resource_bar.h"

#include "core/global.h"
#include "engine/sprite.h"
#include "ui/ui_counting.h"
#include "ui/ui_image.h"
#include "ui/ui_label.h"

namespace zembo {

namespace {

constexpr Colour kGold = make_colour_rgb(255, 204, 48);
constexpr Colour kGoldDark = make_colour_rgb(176, 112, 10);
constexpr Colour kGoldLight = make_colour_rgb(255, 240, 160);

// The registered sprite and the plate image find each other by this name, so both take it from
// here.
constexpr const char* kMenuBarSprite = "spr_resource_bar";
// The width comes to 694 + 92 + 8 = 794, so moving or widening the last menu slot also resizes the
// plate.
constexpr double kMenuBarWidth = kResourceBarRight, kMenuBarHeight = 64;
constexpr double kRunHudWidth = 1280, kRunHudHeight = 64;

// These index ResourceBarLayout::slots. A change of order must be made in the layouts and in the
// table of draw_resource_icons as well, or icons and counters part ways.
enum Counter { kGoldSlot, kEggSlot, kTicketSlot, kCatnipSlot, kWaveSlot };

void bar_label(UiLabelCommon& l, const ResourceBarLayout& bar, int slot) {
    const ResourceSlot& s = bar.slots[static_cast<std::size_t>(slot)];
    l.x = s.x;
    l.y = bar.top;
    l.set_size(s.w, bar.height);
    l.uiFont = bar.font;
    l.uiTextColor = bar.text;
    l.uiDrawShadows = 1;
    l.uiBackColor2 = colour::black;
    l.uiAlign = bar.align;
    l.uiAlignV = bar.align_v;
    l.uiFitWidth = 1;
}

// Inside this template Counter is the type parameter and hides the enum, which is why the slot
// arrives as a plain int.
template <typename Counter>
void wallet_counter(Counter& l, const ResourceBarLayout& bar, int slot, double wallet) {
    bar_label(l, bar, slot);
    l.uiScoreLength = bar.wallet_digits;
    l.uiScoreInc = wallet;
}

// The callback copies bar and slot, so it does not depend on the caller's objects still existing
// when it runs.
template <typename Label>
void place_label(RoomDef& d, const ResourceBarLayout& bar, int slot) {
    d.place<Label>(bar.slots[static_cast<std::size_t>(slot)].x, bar.top,
                   [bar, slot](Label& l) { bar_label(l, bar, slot); });
}

// The menu bar's plate: a dark rounded band with a faint warm rim, and the icons.
void draw_menu_bar(Canvas& c, int, double, double) {
    c.set_colour(colour::black);
    c.set_alpha(0.5);
    // The right edge is 794 - 8 = 786, where the last slot ends; 6 to 58 leaves 6 pixels above and
    // below the slots, which span 12 to 52.
    c.round_rect(10, 6, kResourceBarRight - 8, 58, 14, false);
    c.set_alpha(1);
    c.set_colour(make_colour_rgb(255, 220, 140));
    c.set_alpha(0.35);
    c.round_rect(10, 6, kResourceBarRight - 8, 58, 14, true);
    // The alpha stays set on the canvas. The icons set colours only, so without this they would be
    // drawn at 0.35.
    c.set_alpha(1);
    draw_resource_icons(c, kMenuResourceBar);
}

// draw_menu_bar ignores the size it is handed and draws from the layout constants, so the size
// given here has to agree with them.
const SpriteEntry s_menu_bar{Sprite{kMenuBarSprite, static_cast<int>(kMenuBarWidth),
                                    static_cast<int>(kMenuBarHeight), 0, 0, 1, {}, draw_menu_bar}};

// A bar's plate at the room's top left, behind its counters.
void place_plate(RoomDef& d, const char* sprite, double w, double h) {
    d.place<ui_image>(0, 0, [sprite, w, h](ui_image& i) {
        i.uiSprite = sprite;
        i.set_size(w, h);
        i.canfocus = 0;
        i.depth = 100;
    });
}

}  // namespace

// Painted from back to front: the disc of radius 9 over the one of 11 leaves a 2 pixel rim. The
// egg uses the same layering.
void coin_icon(Canvas& c, double cx, double cy) {
    c.set_colour(kGoldDark);
    c.circle(cx, cy, 11, false);
    c.set_colour(kGold);
    c.circle(cx, cy, 9, false);
    c.set_colour(kGoldLight);
    c.circle(cx - 3, cy - 3, 3, false);
    c.set_colour(kGoldDark);
    c.line(cx, cy - 5, cx, cy + 5, 2);
}

void egg_icon(Canvas& c, double cx, double cy) {
    c.set_colour(kGoldDark);
    c.ellipse(cx - 9, cy - 12, cx + 9, cy + 11, false);
    c.set_colour(kGold);
    c.ellipse(cx - 7, cy - 10, cx + 7, cy + 9, false);
    c.set_colour(colour::white);
    c.ellipse(cx - 5, cy - 7, cx - 1, cy - 1, false);
}

void ticket_icon(Canvas& c, double cx, double cy) {
    c.set_colour(make_colour_rgb(230, 90, 60));
    c.round_rect(cx - 12, cy - 8, cx + 12, cy + 8, 3, false);
    // The punched notches at the ends, in the plate's dark.
    c.set_colour(make_colour_rgb(40, 30, 40));
    // Centred on the ticket's short edges, so half of each circle bites into it and the other half
    // falls outside, unnoticed only on a dark background.
    c.circle(cx - 12, cy, 3, false);
    c.circle(cx + 12, cy, 3, false);
    c.set_colour(make_colour_rgb(255, 220, 200));
    c.line(cx - 5, cy - 6, cx - 5, cy + 6, 1);
}

void catnip_icon(Canvas& c, double cx, double cy) {
    c.set_colour(make_colour_rgb(40, 140, 50));
    c.ellipse(cx - 11, cy - 6, cx + 3, cy + 4, false);
    c.ellipse(cx - 2, cy - 11, cx + 11, cy + 1, false);
    c.set_colour(make_colour_rgb(120, 210, 100));
    c.line(cx - 8, cy + 10, cx + 6, cy - 6, 2);
}

void hourglass_icon(Canvas& c, double cx, double cy) {
    c.set_colour(make_colour_rgb(200, 200, 220));
    c.triangle(cx - 8, cy - 11, cx + 8, cy - 11, cx, cy, false);
    c.triangle(cx - 8, cy + 11, cx + 8, cy + 11, cx, cy, false);
    c.set_colour(make_colour_rgb(240, 200, 90));
    // The sand stays within the lower bulb: at cy + 9 the bulb reaches about 6.5 pixels to each
    // side, the sand 5.
    c.triangle(cx - 5, cy + 9, cx + 5, cy + 9, cx, cy + 3, false);
    c.set_colour(make_colour_rgb(120, 80, 40));
    c.line(cx - 10, cy - 12, cx + 10, cy - 12, 3);
    c.line(cx - 10, cy + 12, cx + 10, cy + 12, 3);
}

void draw_resource_icons(Canvas& c, const ResourceBarLayout& bar) {
    void (*const icons[5])(Canvas&, double, double) = {coin_icon, egg_icon, ticket_icon, catnip_icon,
                                                       hourglass_icon};
    // Both layouts give 12 + 40 / 2 = 32; the first icon then stands at x = 52 - 18 = 34.
    const double cy = bar.top + bar.height / 2;
    for (std::size_t i = 0; i < 5; ++i) icons[i](c, bar.slots[i].x - kResourceIconGap, cy);
}

void place_resource_counters(RoomDef& d, const ResourceBarLayout& bar) {
    d.place<ui_gold>(bar.slots[kGoldSlot].x, bar.top,
                     [bar](ui_gold& l) { wallet_counter(l, bar, kGoldSlot, global.gold); });
    d.place<ui_egg>(bar.slots[kEggSlot].x, bar.top,
                    [bar](ui_egg& l) { wallet_counter(l, bar, kEggSlot, global.egg); });
    // These three get only their look here; write_resource_counters supplies their texts.
    place_label<ui_ticket>(d, bar, kTicketSlot);
    place_label<ui_catnip>(d, bar, kCatnipSlot);
    place_label<ui_wave>(d, bar, kWaveSlot);
}

void place_resource_bar(RoomDef& d) {
    place_plate(d, kMenuBarSprite, kMenuBarWidth, kMenuBarHeight);
    place_resource_counters(d, kMenuResourceBar);
}

// The five counters end at 648 + 76 = 724 of the plate's 1280 pixels, which leaves room for a
// combat room's own counters. The callback keeps plate_sprite as a pointer, so the string must
// stay valid until it has run, as a literal does.
void place_run_hud(RoomDef& d, const char* plate_sprite) {
    place_plate(d, plate_sprite, kRunHudWidth, kRunHudHeight);
    place_resource_counters(d, kStageResourceBar);
}

// Only x and width come from the slot; top and height are the stage bar's, which keeps the counter
// level with the other five. uiAlignV and the score fields are left as the label has them.
void style_run_counter(UiCountingLabel& l, const ResourceSlot& s) {
    l.x = s.x;
    l.y = kStageResourceBar.top;
    l.set_size(s.w, kStageResourceBar.height);
    l.uiFont = 7;
    l.uiTextColor = colour::white;
    l.uiDrawShadows = 2;
    l.uiBackColor2 = colour::black;
    l.uiPulse = 0.2;
    l.uiEasePulseType = 0;
    l.uiEasePulseDur = 5;
    l.uiAnimated = 1;
    l.uiEffectColor = colour::yellow;
    l.uiAlign = 1;
    l.uiFitWidth = 1;
}

}  // namespace zembo
