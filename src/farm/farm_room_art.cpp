// The farm's pictures: two meadows (day and dusk), the productivity window with the
// three store icons, the upgrade window, its buttons, and the upgrade window's texts.
#include <cmath>

#include "core/global.h"
#include "core/resource_bar.h"
#include "engine/canvas.h"
#include "engine/gml.h"
#include "engine/sprite.h"
#include "farm/farm_room.h"
#include "farm/farm_room_layout.h"
#include "world/ground_blocks.h"

namespace zembo {

namespace {

// The colours and sun height that differ between the two backgrounds; the shapes themselves are
// shared in draw_meadow.
struct Meadow {
    Colour sky_top, sky_low, hill_far, hill_near, grass, soil, fence, sun;
    double sun_y;
};
constexpr Meadow kDay{
    .sky_top = make_colour_rgb(90, 160, 235),
    .sky_low = make_colour_rgb(190, 225, 250),
    .hill_far = make_colour_rgb(120, 180, 110),
    .hill_near = make_colour_rgb(90, 160, 70),
    .grass = make_colour_rgb(80, 170, 50),
    .soil = make_colour_rgb(120, 84, 48),
    .fence = make_colour_rgb(200, 160, 110),
    .sun = make_colour_rgb(255, 240, 150),
    .sun_y = 120,
};
// The sun stands at 430 instead of 120. As the hills are painted after it, they can cover its
// lower part.
constexpr Meadow kDusk{
    .sky_top = make_colour_rgb(70, 60, 130),
    .sky_low = make_colour_rgb(250, 160, 100),
    .hill_far = make_colour_rgb(120, 100, 120),
    .hill_near = make_colour_rgb(80, 110, 70),
    .grass = make_colour_rgb(70, 130, 50),
    .soil = make_colour_rgb(96, 64, 40),
    .fence = make_colour_rgb(150, 110, 80),
    .sun = make_colour_rgb(255, 190, 110),
    .sun_y = 430,
};

// Every offset is multiplied by s, so the cloud scales around (x, y): at 0.8 its base is 96 wide
// instead of 120. The alpha is put back to 1 because it stays set on the canvas and would thin
// whatever is drawn next.
void cloud(Canvas& c, double x, double y, double s) {
    c.set_colour(colour::white);
    c.set_alpha(0.85);
    c.ellipse(x - 60 * s, y - 18 * s, x + 60 * s, y + 18 * s, false);
    c.circle(x - 22 * s, y - 16 * s, 24 * s, false);
    c.circle(x + 18 * s, y - 22 * s, 30 * s, false);
    c.set_alpha(1);
}

// x is the wall's left edge and ground its foot. The roof overhangs 14 on each side and starts 2
// below the wall's top, so no sky shows between them.
void barn(Canvas& c, double x, double ground) {
    const Colour wall = make_colour_rgb(170, 50, 40), roof = make_colour_rgb(90, 40, 36);
    c.set_colour(wall);
    c.rectangle(x, ground - 120, x + 150, ground, false);
    c.set_colour(roof);
    c.triangle(x - 14, ground - 118, x + 164, ground - 118, x + 75, ground - 190, false);
    c.set_colour(colour::white);
    c.rectangle(x + 50, ground - 80, x + 100, ground, true);
    c.line(x + 50, ground - 80, x + 100, ground, 3);
    c.line(x + 100, ground - 80, x + 50, ground, 3);
}

// Painted from back to front, each layer covering the one before: sky, sun, clouds, hills, barn,
// fence, soil, grass. The width and the 720 below are the size the two background sprites are
// registered with.
void draw_meadow(Canvas& c, const Meadow& m, bool dusk) {
    const double w = 1280, ground = kGroundTop;
    c.rectangle_colour(0, 0, w, ground, m.sky_top, m.sky_top, m.sky_low, m.sky_low, false);
    // The disc fades into the sky's lower colour, which softens its edge.
    c.circle_colour(dusk ? 980 : 1060, m.sun_y, 60, m.sun, m.sky_low, false);
    // The remainders vary the row without random numbers, so it looks the same at every draw: i =
    // 1 gives x 490, y 260, scale 1.0, and i = 2 gives x 820, y 200, scale 1.2.
    for (int i = 0; i < 4; ++i) cloud(c, 160 + i * 330, 200 + (i % 2) * 60, 0.8 + 0.2 * (i % 3));
    // Far and near hills.
    c.set_colour(m.hill_far);
    // Each hill is 460 wide and the next begins 340 further on, so neighbours overlap by 120 and
    // leave no gap; the last runs from 1160 to 1620, past the right edge.
    for (int i = 0; i < 5; ++i) c.ellipse(-200 + i * 340, ground - 200, 260 + i * 340, ground + 120, false);
    c.set_colour(m.hill_near);
    for (int i = 0; i < 4; ++i) c.ellipse(-100 + i * 420, ground - 120, 420 + i * 420, ground + 140, false);
    if (dusk) barn(c, 160, ground);
    // The fence along the field.
    c.set_colour(m.fence);
    // Posts stand at 20, 110 and so on up to 1190. The two rails are drawn after them and pass in
    // front.
    for (double x = 20; x < w; x += 90) c.rectangle(x, ground - 70, x + 12, ground, false);
    c.rectangle(0, ground - 58, w, ground - 50, false);
    c.rectangle(0, ground - 30, w, ground - 22, false);
    // The ground the monsters hop on: grass over soil.
    c.set_colour(m.soil);
    c.rectangle(0, ground, w, 720, false);
    c.set_colour(m.grass);
    c.rectangle(0, ground - 6, w, ground + 22, false);
    // Blades 16 wide fill the 1280 exactly, 80 of them. Their feet lie 2 below the strip's top
    // edge, so they grow out of it without a seam.
    for (double x = 0; x < w; x += 16) c.triangle(x, ground - 4, x + 16, ground - 4, x + 8, ground - 18, false);
    c.set_colour(make_colour_rgb(80, 56, 30));
    // Row and radius both follow i % 3: the rows at 50, 72 and 94 below the ground line hold
    // stones of radius 4, 5 and 6.
    for (int i = 0; i < 24; ++i) c.circle(30 + i * 53, ground + 50 + (i % 3) * 22, 4 + i % 3, false);
}

void draw_back_day(Canvas& c, int, double, double) { draw_meadow(c, kDay, false); }
void draw_back_dusk(Canvas& c, int, double, double) { draw_meadow(c, kDusk, true); }

// The soft shadow a plate casts down and right.
void plate_shadow(Canvas& c, double x1, double y1, double x2, double y2, double r, double alpha) {
    // Draws at exactly the rectangle given; the caller adds the offset and must call this before
    // the plate itself.
    c.set_colour(colour::black);
    c.set_alpha(alpha);
    c.round_rect(x1, y1, x2, y2, r, false);
    c.set_alpha(1);
}

// A board of the farm's windows: wood with a lighter inlay.
void board(Canvas& c, double x1, double y1, double x2, double y2) {
    // The shadow reaches 6 to the right of the given rectangle and 8 below it.
    plate_shadow(c, x1 + 6, y1 + 8, x2 + 6, y2 + 8, 22, 0.35);
    c.round_rect_colour(x1, y1, x2, y2, 22, make_colour_rgb(170, 112, 60), make_colour_rgb(110, 66, 32), false);
    c.round_rect_colour(x1 + 10, y1 + 10, x2 - 10, y2 - 10, 16, make_colour_rgb(250, 230, 180),
                        make_colour_rgb(226, 196, 140), false);
    c.set_colour(make_colour_rgb(80, 46, 20));
    c.round_rect(x1, y1, x2, y2, 22, true);
}

// n is a store's index, so the icons keep the order of FarmStore. The icon is drawn at the origin
// of a moved and scaled frame, which makes it grow around (cx, cy); the pop must follow, or later
// drawing would stay scaled.
void store_icon(Canvas& c, int n, double cx, double cy, double scale) {
    void (*const icons[kFarmStores])(Canvas&, double, double) = {coin_icon, ticket_icon, catnip_icon};
    c.push_transform(cx, cy, scale, scale, 0);
    icons[n](c, 0, 0);
    c.pop_transform();
}

void draw_productivity(Canvas& c, int, double w, double h) {
    board(c, 0, 0, w, h);
    for (int n = 0; n < kFarmStores; ++n) {
        const double left = n * kFarmCellW;
        // Dividers stand between cells only, so the first cell gets none at the board's edge.
        if (n > 0) {
            c.set_colour(make_colour_rgb(180, 140, 90));
            c.line(left, 22, left, h - 22, 3);
        }
        // The counter's sunken slot and the store's icon.
        c.round_rect_colour(left + 96, 18, left + kFarmCellW - 16, 80, 12, make_colour_rgb(70, 52, 36),
                            make_colour_rgb(50, 36, 24), false);
        store_icon(c, n, left + 50, 48, 1.6);
    }
}

void draw_upgrade_window(Canvas& c, int, double w, double h) {
    board(c, 0, 0, w, h);
    c.round_rect_colour(10, 10, w - 10, 62, 16, make_colour_rgb(220, 90, 50), make_colour_rgb(170, 56, 30), false);
    for (int n = 0; n < kFarmStores; ++n) {
        // column_x is a room position while this picture is drawn from its own corner, so the
        // window's x is taken off. The cost icon's height below is converted in the same way.
        const double left = kFarmLayout.column_x(n) - kFarmUpgradeX;
        c.round_rect_colour(left, 74, left + kFarmColumnW, h - 16, 14, make_colour_rgb(255, 244, 214),
                            make_colour_rgb(236, 214, 170), false);
        store_icon(c, n, left + kFarmColumnW / 2, 94, 1.2);
        c.round_rect_colour(left + 8, 152, left + kFarmColumnW - 8, 238, 10, make_colour_rgb(70, 52, 36),
                            make_colour_rgb(50, 36, 24), false);
        // Index 0, the coin, in every column: each of the three upgrades is paid in gold. It is
        // centred on the height of the cost caption.
        store_icon(c, 0, left + 40, kFarmCostCaptionY - kFarmUpgradeY + kFarmCaptionH / 2, 1.0);
    }
}

// A round wooden sign with a hammer over an up-arrow: the upgrade window's button.
void draw_upgrade_button(Canvas& c, int, double w, double h) {
    // The 6 leaves space for the shadow: at 130 high the radius is 59, and the shadow, moved down
    // by 6, ends at 65 + 6 + 59 = 130.
    const double cx = w / 2, cy = h / 2, r = w / 2 - 6;
    c.set_colour(colour::black);
    c.set_alpha(0.35);
    c.circle(cx + 4, cy + 6, r, false);
    c.set_alpha(1);
    c.circle_colour(cx, cy, r, make_colour_rgb(255, 210, 90), make_colour_rgb(210, 130, 30), false);
    c.set_colour(make_colour_rgb(120, 64, 20));
    c.circle(cx, cy, r, true);
    c.set_colour(make_colour_rgb(60, 170, 60));
    c.triangle(cx - r * 0.5, cy + r * 0.05, cx + r * 0.5, cy + r * 0.05, cx, cy - r * 0.6, false);
    c.rectangle(cx - r * 0.22, cy, cx + r * 0.22, cy + r * 0.55, false);
    c.set_colour(colour::white);
    c.set_alpha(0.5);
    c.ellipse(cx - r * 0.7, cy - r * 0.8, cx - r * 0.1, cy - r * 0.5, false);
    c.set_alpha(1);
}

// A green "level up" plate with a white arrow.
void draw_levelup_button(Canvas& c, int, double w, double h) {
    // The plate is made 4 narrower and 6 lower than the sprite, so its shadow, offset by that
    // much, ends exactly at the sprite's edge. At 150 x 64 the plate is 146 x 58 and the arrow
    // centres on (73, 29).
    plate_shadow(c, 4, 6, w, h, 14, 0.3);
    c.round_rect_colour(0, 0, w - 4, h - 6, 14, make_colour_rgb(110, 210, 80), make_colour_rgb(50, 140, 40), false);
    c.set_colour(make_colour_rgb(30, 90, 20));
    c.round_rect(0, 0, w - 4, h - 6, 14, true);
    const double cx = (w - 4) / 2, cy = (h - 6) / 2;
    c.set_colour(colour::white);
    c.triangle(cx - 22, cy + 2, cx + 22, cy + 2, cx, cy - 20, false);
    c.rectangle(cx - 9, cy, cx + 9, cy + 18, false);
}

const SpriteEntry s_back01{Sprite{kFarmBackSprites[0], 1280, 720, 0, 0, 1, {}, draw_back_day}};
const SpriteEntry s_back02{Sprite{kFarmBackSprites[1], 1280, 720, 0, 0, 1, {}, draw_back_dusk}};
const SpriteEntry s_productivity{Sprite{kFarmProductivitySprite, static_cast<int>(kFarmWindowW),
                                        static_cast<int>(kFarmWindowH), 0, 0, 1, {}, draw_productivity}};
// Both language sprites share one painter and carry no words. They differ by name alone, which is
// how obj_ui_farm_upgrade::draw knows the language.
const SpriteEntry s_upgrade{Sprite{kFarmUpgradeSprite, static_cast<int>(kFarmUpgradeW),
                                   static_cast<int>(kFarmUpgradeH), 0, 0, 1, {}, draw_upgrade_window}};
const SpriteEntry s_upgrade_eng{Sprite{kFarmUpgradeSpriteEng, static_cast<int>(kFarmUpgradeW),
                                       static_cast<int>(kFarmUpgradeH), 0, 0, 1, {}, draw_upgrade_window}};
const SpriteEntry s_upgrade_button{Sprite{kFarmUpgradeButtonSprite, 130, 130, 0, 0, 1, {}, draw_upgrade_button}};
const SpriteEntry s_levelup{Sprite{kFarmLevelupSprite, 150, 64, 0, 0, 1, {}, draw_levelup_button}};

// Eight dark copies on a circle of radius 2, one every 45 degrees, form the edge: k = 0 shifts by
// (2, 0), k = 1 by about (1.41, 1.41). The filled text must come last, or the copies would cover
// it.
void outlined(Canvas& c, double x, double y, const std::string& s, Colour fill) {
    c.set_colour(make_colour_rgb(60, 24, 10));
    for (int k = 0; k < 8; ++k) c.text(x + dcos(k * 45) * 2, y + dsin(k * 45) * 2, s);
    c.set_colour(fill);
    c.text(x, y, s);
}

}  // namespace

void obj_ui_farm_upgrade::draw(Canvas& c) {
    draw_board(c);
    if (c.is_null() && c.text_log() == nullptr) return;  // the check reads its texts
    // Its own title and store names belong to it.
    const TextContainer own(c, x, y, x + kFarmUpgradeW, y + kFarmUpgradeH, kind_name());
    // Asks the sprite and not global.language, so the words keep to the picture chosen in create()
    // even if the setting changes meanwhile.
    const bool ko = sprite_is(kFarmUpgradeSprite);
    c.set_font(ko ? 1 : 2);
    c.set_halign(HAlign::center);
    c.set_valign(VAlign::middle);
    outlined(c, x + kFarmUpgradeW / 2, y + 36, ko ? "저장소 업그레이드" : "STORAGE UPGRADE", colour::white);
    const char* names_ko[kFarmStores] = {"골드", "스타포인트", "캣닢"};
    const char* names_en[kFarmStores] = {"GOLD", "STAR POINT", "CATNIP"};
    for (int n = 0; n < kFarmStores; ++n) {
        // Room coordinates this time, so column_x is used as it is, unlike in draw_upgrade_window.
        const double mid = kFarmLayout.column_x(n) + kFarmColumnW / 2;
        outlined(c, mid, y + 126, ko ? names_ko[n] : names_en[n], make_colour_rgb(255, 220, 120));
    }
    // Alignment stays set on the canvas, so it goes back to left and top for whatever draws next.
    c.set_halign(HAlign::left);
    c.set_valign(VAlign::top);
}

}  // namespace zembo
