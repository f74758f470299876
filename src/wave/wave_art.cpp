// The wave room's pictures: its seven backdrops, the HUD plate, the "2x" button's two
// states, the result panel and the skill-button backings.
#include <array>
#include <cmath>
#include <string>

#include "core/resource_bar.h"
#include "engine/canvas.h"
#include "engine/sprite.h"
#include "wave/wave_room.h"
#include "world/ground_blocks.h"

namespace zembo {

namespace {

// A backdrop's palette: sky top and bottom, far and near hills, ground and its grass.
struct Backdrop {
    Colour sky_top, sky_bottom, far_hill, near_hill, ground, grass;
    // Shifts the sine that shapes the hill tops, in radians; the near row uses 1.7 times this
    // value, so at any phase but 0 the two rows are shifted differently.
    double hill_phase;
    bool moon;
};

// A row's index is the number given to wave_backdrop_name(), so row 0 is drawn as
// "wave_background1" and reordering rows changes which name shows which picture. Too many rows
// will not compile, but too few leave the rest zero-filled.
constexpr std::array<Backdrop, kWaveBackdrops> kBackdrops{{
    {make_colour_rgb(110, 170, 235), make_colour_rgb(205, 230, 250), make_colour_rgb(140, 180, 150),
     make_colour_rgb(90, 150, 90), make_colour_rgb(120, 84, 50), make_colour_rgb(90, 170, 60), 0.0, false},
    {make_colour_rgb(240, 150, 90), make_colour_rgb(255, 215, 150), make_colour_rgb(190, 120, 100),
     make_colour_rgb(140, 85, 70), make_colour_rgb(110, 70, 45), make_colour_rgb(170, 130, 60), 1.3, false},
    {make_colour_rgb(25, 30, 70), make_colour_rgb(70, 70, 130), make_colour_rgb(50, 60, 100),
     make_colour_rgb(35, 45, 75), make_colour_rgb(60, 50, 60), make_colour_rgb(50, 90, 80), 2.1, true},
    {make_colour_rgb(160, 210, 230), make_colour_rgb(235, 245, 250), make_colour_rgb(200, 215, 230),
     make_colour_rgb(170, 190, 210), make_colour_rgb(130, 140, 160), make_colour_rgb(235, 240, 250), 0.7, false},
    {make_colour_rgb(200, 170, 110), make_colour_rgb(250, 225, 160), make_colour_rgb(215, 175, 110),
     make_colour_rgb(190, 145, 85), make_colour_rgb(165, 120, 70), make_colour_rgb(205, 170, 100), 2.9, false},
    {make_colour_rgb(60, 20, 30), make_colour_rgb(150, 50, 40), make_colour_rgb(90, 35, 35),
     make_colour_rgb(60, 25, 25), make_colour_rgb(55, 35, 30), make_colour_rgb(160, 60, 30), 3.7, true},
    {make_colour_rgb(90, 150, 120), make_colour_rgb(180, 220, 190), make_colour_rgb(70, 130, 90),
     make_colour_rgb(40, 100, 60), make_colour_rgb(80, 60, 40), make_colour_rgb(50, 140, 60), 4.4, false},
}};

// A row of rounded hills whose tops swing around `base`.
void hills(Canvas& c, double w, double base, double swing, double width, double phase, Colour col) {
    c.set_colour(col);
    // Starts one hill width left of the picture and steps by 0.6 of a width, so neighbours overlap
    // and neither edge shows a gap.
    for (double x = -width; x < w + width; x += width * 0.6) {
        // The bracket runs from 0 to 1, so a top lies between base - swing and base: 300 to 420
        // for the far row.
        const double top = base - swing * (0.5 + 0.5 * std::sin(x * 0.011 + phase));
        c.ellipse(x, top, x + width, base + width * 0.5, false);
    }
    // Fills the dips between the ellipses below base; whatever hangs lower than kGroundTop is
    // covered when the caller paints the ground.
    c.rectangle(0, base, w, kGroundTop, false);
}

void draw_backdrop(Canvas& c, const Backdrop& b, double w, double h) {
    // Painted back to front: sky, disc, far hills, near hills, ground, grass. Later layers cover
    // the loose lower edges of the hills, so the order matters.
    c.rectangle_colour(0, 0, w, kGroundTop, b.sky_top, b.sky_top, b.sky_bottom, b.sky_bottom, false);
    if (b.moon) {
        c.set_colour(make_colour_rgb(245, 240, 210));
        c.circle(w * 0.8, 150, 42, false);
    } else {
        c.set_colour(make_colour_rgb(255, 250, 220));
        c.set_alpha(0.8);
        c.circle(w * 0.18, 140, 46, false);
        // Alpha stays set on the canvas, so without this the hills would be drawn translucent.
        c.set_alpha(1);
    }
    hills(c, w, 420, 120, 360, b.hill_phase, b.far_hill);
    hills(c, w, 520, 70, 260, b.hill_phase * 1.7, b.near_hill);
    c.set_colour(b.ground);
    c.rectangle(0, kGroundTop, w, h, false);
    c.set_colour(b.grass);
    c.rectangle(0, kGroundTop - 6, w, kGroundTop + 10, false);
    // Blade feet sit 4 above the ground line, inside the strip that begins 6 above it, so no gap
    // shows beneath them.
    for (double x = 0; x < w; x += 22) c.triangle(x, kGroundTop - 4, x + 11, kGroundTop - 16, x + 22, kGroundTop - 4, false);
    c.set_colour(make_colour_rgb(0, 0, 0));
    c.set_alpha(0.15);
    for (double x = 30; x < w; x += 140) c.ellipse(x, kGroundTop + 40, x + 50, kGroundTop + 52, false);
    c.set_alpha(1);
}

// Runs during static initialisation; the bool exists only to give the lambda something to
// initialise. Each drawing callback keeps a reference into kBackdrops, which holds because that
// array has static storage.
const bool kBackdropsRegistered = [] {
    for (int i = 0; i < kWaveBackdrops; ++i) {
        const Backdrop& b = kBackdrops[static_cast<std::size_t>(i)];
        sprite_register(Sprite{wave_backdrop_name(i), 1280, 720, 0, 0, 1, {},
                               [&b](Canvas& c, int, double w, double h) { draw_backdrop(c, b, w, h); }});
    }
    return true;
}();

// --- the HUD plate and its icons, each centred on (cx, cy)

void icon_bag(Canvas& c, double cx, double cy) {
    c.set_colour(make_colour_rgb(190, 140, 60));
    c.ellipse(cx - 11, cy - 6, cx + 11, cy + 12, false);
    c.set_colour(make_colour_rgb(150, 100, 40));
    c.rectangle(cx - 5, cy - 12, cx + 5, cy - 5, false);
    c.set_colour(make_colour_rgb(250, 214, 60));
    c.circle(cx, cy + 3, 4, false);
}

void icon_skull(Canvas& c, double cx, double cy) {
    c.set_colour(colour::white);
    c.circle(cx, cy - 2, 10, false);
    c.rectangle(cx - 6, cy + 4, cx + 6, cy + 11, false);
    c.set_colour(colour::black);
    c.circle(cx - 4, cy - 2, 3, false);
    c.circle(cx + 4, cy - 2, 3, false);
}

// A door with an arrow out to the left: the monsters that may still walk past.
void icon_exit(Canvas& c, double cx, double cy) {
    c.set_colour(make_colour_rgb(120, 80, 50));
    c.rectangle(cx - 2, cy - 12, cx + 12, cy + 12, false);
    c.set_colour(make_colour_rgb(240, 80, 60));
    c.triangle(cx - 14, cy, cx - 4, cy - 8, cx - 4, cy + 8, false);
    c.rectangle(cx - 6, cy - 3, cx + 6, cy + 3, false);
}

void draw_hud_plate(Canvas& c, int, double, double) {
    const double top = kStageResourceBar.top, cy = top + kStageResourceBar.height / 2;
    c.set_colour(colour::black);
    c.set_alpha(0.45);
    // The left plate ends where the resource bar says it should, so it follows that layout; the
    // right one has fixed edges around the run's three counters.
    c.round_rect(10, 6, bar_plate_right(kStageResourceBar), 58, 14, false);
    c.round_rect(740, 6, 1270, 58, 14, false);
    c.set_alpha(1);
    draw_resource_icons(c, kStageResourceBar);
    // 790, 960 and 1110 repeat the x of the run's counter slots in wave_room.cpp; moving a slot
    // there means moving its icon here.
    icon_bag(c, 790 - kResourceIconGap, cy);
    icon_skull(c, 960 - kResourceIconGap, cy);
    icon_exit(c, 1110 - kResourceIconGap, cy);
}

const SpriteEntry s_hud{Sprite{"spr_wave_hud", 1280, 64, 0, 0, 1, {}, draw_hud_plate}};

// --- the "2x" button: grey while off, glowing orange while on

void draw_speed(Canvas& c, double w, double h, bool on) {
    const Colour face = on ? make_colour_rgb(255, 150, 40) : make_colour_rgb(120, 120, 130);
    const Colour edge = on ? make_colour_rgb(200, 80, 10) : make_colour_rgb(70, 70, 80);
    c.round_rect_colour(0, 0, w, h, 12, face, edge, false);
    c.set_colour(on ? colour::yellow : make_colour_rgb(200, 200, 210));
    c.round_rect(1, 1, w - 1, h - 1, 12, true);
    // Two chevrons: fast forward.
    c.set_colour(on ? colour::white : make_colour_rgb(215, 215, 220));
    const double cy = h / 2;
    c.triangle(w * 0.1, cy - 13, w * 0.1, cy + 13, w * 0.32, cy, false);
    c.triangle(w * 0.32, cy - 13, w * 0.32, cy + 13, w * 0.54, cy, false);
    c.set_halign(HAlign::center);
    c.set_valign(VAlign::middle);
    c.set_font(10);
    c.set_colour(colour::black);
    // The black copy goes first, one pixel right and down, so the white text lands on it as on a
    // shadow.
    c.text(w * 0.76 + 1, cy + 1, "2x");
    c.set_colour(colour::white);
    c.text(w * 0.76, cy, "2x");
    // Alignment is canvas state like colour; it goes back to left and top so that later text is
    // not shifted.
    c.set_halign(HAlign::left);
    c.set_valign(VAlign::top);
}

const SpriteEntry s_speed_off{
    Sprite{kSpeedOffSprite, 76, 52, 0, 0, 1, {}, [](Canvas& c, int, double w, double h) { draw_speed(c, w, h, false); }}};
const SpriteEntry s_speed_on{
    Sprite{kSpeedOnSprite, 76, 52, 0, 0, 1, {}, [](Canvas& c, int, double w, double h) { draw_speed(c, w, h, true); }}};

// --- the result panel: a dark board with a gold frame and four bands

void draw_panel(Canvas& c, int, double w, double h) {
    c.round_rect_colour(0, 0, w, h, 24, make_colour_rgb(60, 50, 80), make_colour_rgb(25, 20, 40), false);
    c.set_colour(make_colour_rgb(230, 180, 70));
    c.round_rect(2, 2, w - 2, h - 2, 24, true);
    c.round_rect(8, 8, w - 8, h - 8, 20, true);
    c.set_colour(colour::black);
    c.set_alpha(0.3);
    for (int i = 0; i < 4; ++i) {
        // Bands start at 116, 178, 240 and 302. The step of 62 matches kRowStep in wave_room.cpp,
        // where the rows start at 120 and are 44 high, so a row ends level with its band: the
        // first at 164.
        const double y = 116 + i * 62;
        c.round_rect(50, y, w - 50, y + 48, 10, false);
    }
    c.set_alpha(1);
    // Each icon is centred 26 below its band's top, 116 + 26 = 142 for the first; the last band
    // has a pair of coins set around 328.
    coin_icon(c, 44, 142);
    egg_icon(c, 44, 204);
    icon_skull(c, 44, 266);
    coin_icon(c, 38, 326);
    coin_icon(c, 48, 330);
}

const SpriteEntry s_panel{Sprite{kWavePanelSprite, 600, 400, 0, 0, 1, {}, draw_panel}};

// --- a skill-button backing: a rounded socket

void draw_backing(Canvas& c, int, double w, double h) {
    c.round_rect_colour(0, 0, w, h, 14, make_colour_rgb(70, 70, 85), make_colour_rgb(30, 30, 40), false);
    c.set_colour(make_colour_rgb(150, 150, 170));
    // Inset by 1 so the outline stays within the sprite's bounds.
    c.round_rect(1, 1, w - 1, h - 1, 14, true);
}

const SpriteEntry s_backing{Sprite{kWaveBackingSprite, 112, 88, 0, 0, 1, {}, draw_backing}};

}  // namespace

}  // namespace zembo
