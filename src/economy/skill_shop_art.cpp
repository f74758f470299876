// Pictures of the skill room, the upgrade room and the premium shop: the skill cards
// and the seven locked places, the shop's exchanges, the upgrade cards and their
// button, the price counters' currency icons and the skill room's detail panel.
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "economy/screen_parts.h"
#include "engine/gml.h"
#include "engine/sprite.h"

namespace zembo {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Colour rgb(int r, int g, int b) { return make_colour_rgb(r, g, b); }

constexpr Colour kGold = rgb(255, 204, 48), kGoldDark = rgb(176, 112, 10), kGoldLight = rgb(255, 240, 160);
constexpr Colour kInk = rgb(28, 26, 34);

// Four discs are laid over each other from the widest to the smallest, each more opaque than the
// last. With alpha 0.5 they run 0.09 at full radius, 0.18, 0.27 and 0.36 at a quarter of it, so
// the light gathers in the middle. Alpha is put back to 1, which the drawing after a glow relies
// on.
void glow(Canvas& c, double x, double y, double r, Colour col, double alpha) {
    for (int i = 4; i >= 1; --i) {
        c.set_colour(col);
        c.set_alpha(alpha * 0.18 * (5 - i));
        c.circle(x, y, r * i / 4, false);
    }
    c.set_alpha(1);
}

// A coin face-on, radius r.
void coin(Canvas& c, double x, double y, double r) {
    // A light disc, a flatter inner face at 74% of the radius, a dark outline and an upright bar.
    // The colour is left at kGoldLight, so a caller sets its own before drawing on.
    c.circle_colour(x, y, r, kGoldLight, kGoldDark, false);
    c.circle_colour(x, y, r * 0.74, kGold, rgb(214, 150, 20), false);
    c.set_colour(kGoldDark);
    c.circle(x, y, r, true);
    c.set_colour(kGoldLight);
    c.rectangle(x - r * 0.12, y - r * 0.42, x + r * 0.12, y + r * 0.42, false);
}

// A golden egg, w wide.
void egg(Canvas& c, double x, double y, double w) {
    // The height follows from the width: 24 wide gives 31.2 high. The half-transparent spot at the
    // upper left is the shine, and alpha must return to 1 before the outline is drawn.
    const double h = w * 1.3;
    c.ellipse_colour(x - w / 2, y - h / 2, x + w / 2, y + h / 2, kGoldLight, kGoldDark, false);
    c.set_colour(colour::white);
    c.set_alpha(0.7);
    c.ellipse(x - w * 0.3, y - h * 0.32, x - w * 0.08, y - h * 0.05, false);
    c.set_alpha(1);
    c.set_colour(kGoldDark);
    c.ellipse(x - w / 2, y - h / 2, x + w / 2, y + h / 2, true);
}

// On the 40 x 40 icon the radius is 17.6, which leaves 2.4 free on each side.
void price_gold(Canvas& c, int, double w, double h) { coin(c, w / 2, h / 2, w * 0.44); }
void price_egg(Canvas& c, int, double w, double h) { egg(c, w / 2, h / 2, w * 0.6); }

// ---------------------------------------------------------------- skill cards (200 x 200)

constexpr std::array<Colour, 7> kSkillTiles{rgb(170, 50, 20), rgb(80, 36, 140), rgb(70, 80, 110), rgb(30, 80, 160),
                                            rgb(10, 110, 150), rgb(40, 60, 130), rgb(120, 26, 140)};

// The shared ground of the skill, lock and shop cards: the tile colour shaded from a lighter to a
// darker mix, with a rim on top.
void card_frame(Canvas& c, double w, double h, Colour tile, Colour rim) {
    c.round_rect_colour(4, 4, w - 4, h - 4, 26, merge_colour(tile, colour::white, 0.3), merge_colour(tile, kInk, 0.4),
                        false);
    c.set_colour(rim);
    // Three outlines, each one pixel further in, make a rim three pixels thick. The corner radius
    // shrinks by the same pixel, which keeps the curves parallel.
    for (int i = 0; i < 3; ++i) c.round_rect(4 + i, 4 + i, w - 4 - i, h - 4 - i, 26 - i, true);
}

// A sprite takes a plain function pointer that carries no skill number, so the number is a
// template parameter and each skill gets a function of its own. K must stay within 0 to 6, the
// size of the colour tables.
template <int K>
void skill_card(Canvas& c, int, double w, double h) {
    const Colour tile = kSkillTiles[K];
    card_frame(c, w, h, tile, rgb(255, 226, 140));
    glow(c, w / 2, h / 2, w * 0.42, merge_colour(tile, colour::white, 0.5), 0.5);
    // A margin of 22 on both sides leaves 156 of the 200 pixels, so 58 emblem pixels are scaled by
    // 156 / 58, about 2.69.
    const double s = (w - 44) / 58;  // the button emblem, grown to the card
    c.sprite("spr_skill_emblem0" + std::to_string(K + 1), 0, 22, 22, s, s);
}

// The seven locked places: a stone tablet with a padlock and a rune of its own.
constexpr std::array<Colour, 7> kLockTints{rgb(96, 70, 60),  rgb(66, 70, 100), rgb(60, 90, 74), rgb(100, 86, 54),
                                           rgb(84, 58, 96), rgb(54, 86, 100), rgb(100, 60, 70)};

// Draws sign k around (x, y), reaching about r to each side. Any k without a case of its own, 6
// among them, gets the last sign.
void rune(Canvas& c, int k, double x, double y, double r) {
    c.set_colour(rgb(150, 230, 255));
    switch (k) {
        // A second outline one pixel further in thickens the circle, as this call takes no line
        // width.
        case 0: c.circle(x, y, r, true); c.circle(x, y, r - 1, true); break;
        case 1: c.triangle(x, y - r, x + r, y + r * 0.8, x - r, y + r * 0.8, true); break;
        case 2:
            c.line(x, y - r, x + r, y, 3); c.line(x + r, y, x, y + r, 3);
            c.line(x, y + r, x - r, y, 3); c.line(x - r, y, x, y - r, 3);
            break;
        case 3: c.line(x - r, y, x + r, y, 3); c.line(x, y - r, x, y + r, 3); break;
        case 4:
            // Six sides joining points 60 degrees apart on a circle of radius r.
            for (int i = 0; i < 6; ++i) {
                const double a = i * kPi / 3, b = (i + 1) * kPi / 3;
                c.line(x + std::cos(a) * r, y + std::sin(a) * r, x + std::cos(b) * r, y + std::sin(b) * r, 3);
            }
            break;
        case 5: c.line(x - r, y - r, x + r, y + r, 3); c.line(x + r, y - r, x - r, y + r, 3); break;
        default:
            c.line(x - r, y + r, x, y - r, 3); c.line(x, y - r, x + r, y + r, 3);
            c.line(x - r * 0.5, y, x + r * 0.5, y, 3);
            break;
    }
}

template <int K>
void skill_lock(Canvas& c, int, double w, double h) {
    card_frame(c, w, h, kLockTints[K], rgb(130, 130, 140));
    // Cracks in the stone.
    c.set_colour(merge_colour(kLockTints[K], kInk, 0.6));
    // K shifts the cracks so that the tablets differ: the left one runs from (30, 40) to (70, 60)
    // on the first and from (30, 76) to (70, 84) on the seventh.
    c.line(30, 40 + K * 6, 70, 60 + K * 4, 2);
    c.line(w - 40, h - 50 - K * 5, w - 80, h - 30, 2);
    // The padlock.
    const double cx = w / 2, cy = h / 2 + 10;
    c.set_colour(rgb(190, 194, 206));
    // Six nested outlines make a ring six pixels thick. On a 200 card it spans y 34 to 118, and
    // the body, which starts at 86, is drawn afterwards so that it hides the lower part and leaves
    // only the bow.
    for (int i = 0; i < 6; ++i) c.ellipse(cx - 34 + i, cy - 76 + i, cx + 34 - i, cy + 8 - i, true);
    c.round_rect_colour(cx - 50, cy - 24, cx + 50, cy + 56, 12, rgb(250, 214, 100), rgb(160, 110, 20), false);
    c.set_colour(rgb(110, 70, 10));
    c.round_rect(cx - 50, cy - 24, cx + 50, cy + 56, 12, true);
    // Centred at y 126 with radius 18, the sign stays inside the lock's body, which runs from 86
    // to 166.
    rune(c, K, cx, cy + 16, 18);
}

// ---------------------------------------------------------------- the shop's exchanges (200 x 200)

// A heap of coins, `rows` high, the top row smallest; the big exchange adds a chest.
template <int Rows>
void shop_gold(Canvas& c, int, double w, double h) {
    card_frame(c, w, h, Rows > 3 ? rgb(170, 70, 20) : rgb(150, 100, 20), rgb(255, 226, 140));
    glow(c, w / 2, h / 2, w * 0.45, kGold, 0.5);
    if (Rows > 3) {
        c.round_rect_colour(w * 0.16, h * 0.5, w * 0.84, h * 0.86, 8, rgb(170, 100, 40), rgb(90, 44, 10), false);
        c.set_colour(kGold);
        c.rectangle(w * 0.16, h * 0.62, w * 0.84, h * 0.66, false);
        c.round_rect_colour(w * 0.45, h * 0.58, w * 0.55, h * 0.7, 3, kGoldLight, kGoldDark, false);
    }
    // More than three rows use smaller coins, 18 instead of 22 in radius on a 200 card, so that
    // the taller heap still fits.
    const double r = w * (Rows > 3 ? 0.09 : 0.11);
    // The large heap's base is given above the chest and then lowered by 2.8 r, two row steps: 92
    // + 50.4 = 142.4. The small heap stands at 144 without that shift.
    const double base = Rows > 3 ? h * 0.46 : h * 0.72;
    // Row 0 is the bottom one and holds Rows + 1 coins, the top one 2: three rows make 4 + 3 + 2 =
    // 9 coins, four rows 14. Subtracting (Rows - row) / 2 centres each row. The steps of 1.7 r
    // sideways and 1.4 r upwards are less than a coin's width, so the coins overlap.
    for (int row = 0; row < Rows; ++row)
        for (int i = 0; i < Rows + 1 - row; ++i)
            coin(c, w / 2 + (i - (Rows - row) / 2.0) * r * 1.7, base - row * r * 1.4 + (Rows > 3 ? r * 2.8 : 0), r);
    // The catnip card has the same egg at the same place; keep the two equal if one moves.
    egg(c, w * 0.8, h * 0.24, w * 0.16);
}

void shop_catnip(Canvas& c, int, double w, double h) {
    card_frame(c, w, h, rgb(40, 110, 60), rgb(200, 255, 190));
    glow(c, w / 2, h / 2, w * 0.45, rgb(120, 240, 140), 0.4);
    // A sprig: a stem and pairs of leaves.
    c.set_colour(rgb(40, 120, 40));
    c.line(w / 2, h * 0.86, w / 2, h * 0.2, 6);
    // Going up, the pairs shrink: on a 200 card they sit at y 148, 120, 92 and 64 and reach 64,
    // 56, 48 and 40 pixels out from the stem.
    for (int i = 0; i < 4; ++i) {
        const double y = h * (0.74 - i * 0.14), s = w * (0.2 - i * 0.025);
        c.ellipse_colour(w / 2 - s * 1.6, y - s * 0.5, w / 2, y + s * 0.4, rgb(170, 250, 140), rgb(50, 150, 50), false);
        c.ellipse_colour(w / 2, y - s * 0.5, w / 2 + s * 1.6, y + s * 0.4, rgb(170, 250, 140), rgb(50, 150, 50), false);
    }
    c.circle_colour(w / 2, h * 0.18, w * 0.06, rgb(230, 200, 255), rgb(150, 90, 200), false);
    egg(c, w * 0.8, h * 0.24, w * 0.16);
}

// ---------------------------------------------------------------- the upgrade room

void upgrade_card(Canvas& c, int, double w, double h) {
    c.round_rect_colour(2, 2, w - 2, h - 2, 30, rgb(60, 54, 96), rgb(24, 22, 44), false);
    c.set_colour(rgb(220, 180, 90));
    for (int i = 0; i < 3; ++i) c.round_rect(2 + i, 2 + i, w - 2 - i, h - 2 - i, 30 - i, true);
    // A darker band behind the name and a shelf behind the price.
    c.set_colour(rgb(20, 18, 36));
    c.set_alpha(0.6);
    // The band and the shelf have fixed heights, so they do not follow if the card's 560 pixels
    // change.
    c.rectangle(14, 24, w - 14, 68, false);
    c.round_rect(40, 360, w - 40, 412, 14, false);
    c.set_alpha(1);
}

void upgrade_attack(Canvas& c, int, double w, double h) {
    glow(c, w / 2, h / 2, w * 0.48, rgb(255, 90, 40), 0.6);
    // A sword pointing up to the right.
    c.push_transform(w / 2, h / 2, 1, 1, 45);
    // The sword is drawn upright around the origin, and the transform moves it to the middle and
    // turns it. Its furthest point, the pommel's end, lies 78 from the centre, so it fits a 160
    // picture at any angle. The pop below has to match the push.
    c.set_colour(rgb(220, 230, 245));
    c.triangle(-10, -10, 10, -10, 0, -70, false);
    c.rectangle(-10, -10, 10, 30, false);
    c.set_colour(rgb(120, 130, 150));
    c.line(0, -66, 0, 28, 2);
    c.round_rect_colour(-30, 28, 30, 40, 4, kGold, kGoldDark, false);
    c.round_rect_colour(-6, 40, 6, 66, 3, rgb(130, 80, 36), rgb(80, 40, 10), false);
    c.circle_colour(0, 70, 8, kGoldLight, kGoldDark, false);
    c.pop_transform();
}

void upgrade_health(Canvas& c, int, double w, double h) {
    glow(c, w / 2, h / 2, w * 0.48, rgb(255, 80, 120), 0.6);
    // A heart: two circles and a point.
    const double r = w * 0.2, cy = h * 0.42;
    // The centres lie 0.9 r from the middle, less than a radius, so the two circles overlap and
    // leave no gap between them.
    c.circle_colour(w / 2 - r * 0.9, cy, r, rgb(255, 140, 160), rgb(200, 20, 50), false);
    c.circle_colour(w / 2 + r * 0.9, cy, r, rgb(255, 140, 160), rgb(200, 20, 50), false);
    c.set_colour(rgb(214, 30, 60));
    c.triangle(w / 2 - r * 1.85, cy + r * 0.3, w / 2 + r * 1.85, cy + r * 0.3, w / 2, h * 0.84, false);
    c.set_colour(colour::white);
    // Two bars of 16 x 40 and 40 x 16 share the centre cy + 16 and form an even cross. Their size
    // is in pixels and does not grow with the heart.
    c.rectangle(w / 2 - 8, cy - 4, w / 2 + 8, cy + 36, false);
    c.rectangle(w / 2 - 20, cy + 8, w / 2 + 20, cy + 24, false);
}

void upgrade_lucky(Canvas& c, int, double w, double h) {
    glow(c, w / 2, h / 2, w * 0.48, rgb(120, 255, 120), 0.5);
    // A four-leaf clover over a bright star burst.
    c.set_colour(rgb(255, 250, 160));
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        // Each ray has its point at radius 74 and its base at 20, spread 0.15 radians to both
        // sides. The leaves drawn over it reach 44.8, so the tips stay visible.
        c.triangle(w / 2 + std::cos(a + 0.15) * 20, h / 2 + std::sin(a + 0.15) * 20, w / 2 + std::cos(a) * 74,
                   h / 2 + std::sin(a) * 74, w / 2 + std::cos(a - 0.15) * 20, h / 2 + std::sin(a - 0.15) * 20, false);
    }
    const double r = w * 0.14;
    // The leaves sit on the diagonals. Each is as far from the centre as its own radius, so all
    // four meet there.
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2 + kPi / 4;
        c.circle_colour(w / 2 + std::cos(a) * r, h / 2 + std::sin(a) * r, r, rgb(150, 240, 120), rgb(30, 130, 40),
                        false);
    }
    c.set_colour(rgb(40, 110, 30));
    c.line(w / 2, h / 2, w / 2 + 12, h * 0.88, 5);
}

void upgrade_button(Canvas& c, int, double w, double h) {
    c.round_rect_colour(2, 6, w - 2, h - 2, 24, rgb(20, 80, 30), rgb(10, 40, 16), false);
    // The bright face ends at h - 8 and the dark slab beneath at h - 2, which leaves a six-pixel
    // edge below and makes the button look raised.
    c.round_rect_colour(2, 2, w - 2, h - 8, 24, rgb(120, 230, 110), rgb(30, 140, 50), false);
    // A bold up arrow.
    c.set_colour(colour::white);
    c.triangle(w / 2 - 34, h * 0.52, w / 2 + 34, h * 0.52, w / 2, h * 0.14, false);
    // The shaft begins at 0.5 h, slightly above the arrowhead's base at 0.52 h, so no seam shows
    // between them.
    c.rectangle(w / 2 - 15, h * 0.5, w / 2 + 15, h * 0.8, false);
}

// ---------------------------------------------------------------- detail panel

void detail_panel(Canvas& c, int, double w, double h) {
    c.round_rect_colour(0, 0, w, h, 30, rgb(60, 50, 100), rgb(20, 18, 40), false);
    c.set_colour(rgb(220, 180, 90));
    for (int i = 0; i < 3; ++i) c.round_rect(i, i, w - i, h - i, 30 - i, true);
    c.set_colour(rgb(255, 226, 140));
    // The light strip starts 40 pixels in from both ends, clear of the rounded corners of radius
    // 30.
    c.rectangle(40, 6, w - 40, 10, false);
}

template <int K>
Sprite card(const char* prefix, void (*fn)(Canvas&, int, double, double)) {
    // The prefixes already end in 0, so K = 2 gives spr_skill_card03. The skill room's list builds
    // the same names, and both sides have to change together.
    return Sprite{std::string(prefix) + std::to_string(K + 1), 200, 200, 0, 0, 1, {}, fn};
}

// One list of numbers expands into both arrays, so every K yields a card and a lock.
template <int... K>
struct CardSet {
    SpriteEntry cards[sizeof...(K)]{SpriteEntry{card<K>("spr_skill_card0", skill_card<K>)}...};
    SpriteEntry locks[sizeof...(K)]{SpriteEntry{card<K>("spr_skill_lock0", skill_lock<K>)}...};
};

const CardSet<0, 1, 2, 3, 4, 5, 6> s_skill_cards;
// The panel's height of 330 here repeats the panel height in the skill room's layout.
const SpriteEntry s_art[] = {
    SpriteEntry{Sprite{kGoldIconSprite, 40, 40, 0, 0, 1, {}, price_gold}},
    SpriteEntry{Sprite{kEggIconSprite, 40, 40, 0, 0, 1, {}, price_egg}},
    SpriteEntry{Sprite{"spr_shop_gold", 200, 200, 0, 0, 1, {}, shop_gold<3>}},
    SpriteEntry{Sprite{"spr_shop_gold_big", 200, 200, 0, 0, 1, {}, shop_gold<4>}},
    SpriteEntry{Sprite{"spr_shop_catnip", 200, 200, 0, 0, 1, {}, shop_catnip}},
    SpriteEntry{Sprite{"spr_upgrade_card", 340, 560, 0, 0, 1, {}, upgrade_card}},
    SpriteEntry{Sprite{"spr_upgrade_attack", 160, 160, 0, 0, 1, {}, upgrade_attack}},
    SpriteEntry{Sprite{"spr_upgrade_health", 160, 160, 0, 0, 1, {}, upgrade_health}},
    SpriteEntry{Sprite{"spr_upgrade_lucky", 160, 160, 0, 0, 1, {}, upgrade_lucky}},
    SpriteEntry{Sprite{"spr_upgrade_button", 220, 96, 0, 0, 1, {}, upgrade_button}},
    SpriteEntry{Sprite{"spr_skill_panel", 1200, 330, 0, 0, 1, {}, detail_panel}},
};

}  // namespace

}  // namespace zembo
