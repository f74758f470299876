// Pictures of the dungeon lobby: one card per entry (the forest, the golem grave and
// the coast, each by day for EASY and under a red night for HARD, framed green or red
// with one star or a skull), the info panel and the ticket of the entry's price.
#include <cmath>
#include <numbers>

#include "core/resource_bar.h"
#include "dungeon/dungeon_lobby.h"
#include "engine/sprite.h"

namespace zembo {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Colour rgb(int r, int g, int b) { return make_colour_rgb(r, g, b); }

constexpr double kCard = 200;

// A five-pointed star of outer radius r.
void star(Canvas& c, double cx, double cy, double r) {
    for (int i = 0; i < 5; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        const double l = a - kPi / 5, rr = a + kPi / 5;
        c.triangle(cx, cy, cx + std::cos(a) * r, cy + std::sin(a) * r, cx + std::cos(l) * r * 0.42,
                   cy + std::sin(l) * r * 0.42, false);
        c.triangle(cx, cy, cx + std::cos(a) * r, cy + std::sin(a) * r, cx + std::cos(rr) * r * 0.42,
                   cy + std::sin(rr) * r * 0.42, false);
    }
}

// The sky from top to horizon, and a sun or a moon.
void sky(Canvas& c, Colour top, Colour bottom, double horizon) {
    c.rectangle_colour(8, 8, kCard - 8, horizon, top, top, bottom, bottom, false);
}

void moon(Canvas& c, double x, double y, double r, Colour sky_colour) {
    c.circle_colour(x, y, r, rgb(255, 236, 220), rgb(230, 120, 100), false);
    c.set_colour(sky_colour);
    c.circle(x + r * 0.45, y - r * 0.2, r * 0.85, false);
}

void sun(Canvas& c, double x, double y, double r) {
    c.set_colour(rgb(255, 250, 200));
    c.set_alpha(0.35);
    c.circle(x, y, r * 1.7, false);
    c.set_alpha(1);
    c.circle_colour(x, y, r, rgb(255, 255, 230), rgb(255, 200, 60), false);
}

// The rim: green with one star for EASY, red with a skull for HARD.
void frame(Canvas& c, bool hard) {
    const Colour rim = hard ? rgb(220, 40, 40) : rgb(90, 220, 90);
    c.set_colour(rim);
    for (int i = 0; i < 6; ++i) c.round_rect(2 + i, 2 + i, kCard - 2 - i, kCard - 2 - i, 24 - i, true);
    c.set_colour(rgb(20, 16, 24));
    c.circle(kCard - 30, 30, 22, false);
    c.set_colour(rim);
    c.circle(kCard - 30, 30, 22, true);
    if (!hard) {
        c.set_colour(rgb(255, 230, 80));
        star(c, kCard - 30, 31, 16);
        return;
    }
    // A skull: the head, the jaw, two eyes and a nose.
    c.set_colour(rgb(240, 236, 226));
    c.circle(kCard - 30, 27, 13, false);
    c.rectangle(kCard - 38, 34, kCard - 22, 44, false);
    c.set_colour(rgb(200, 20, 20));
    c.circle(kCard - 35, 27, 4, false);
    c.circle(kCard - 25, 27, 4, false);
    c.set_colour(rgb(20, 16, 24));
    c.triangle(kCard - 30, 31, kCard - 32, 35, kCard - 28, 35, false);
    c.line(kCard - 33, 38, kCard - 33, 44, 1.5);
    c.line(kCard - 27, 38, kCard - 27, 44, 1.5);
}

// ---------------------------------------------------------------- the forest

void pine(Canvas& c, double x, double base, double h, Colour leaf, Colour dark) {
    c.set_colour(rgb(80, 50, 30));
    c.rectangle(x - 3, base - h * 0.2, x + 3, base, false);
    for (int i = 0; i < 3; ++i) {
        const double top = base - h + i * h * 0.22, w = h * (0.22 + i * 0.08);
        c.set_colour(i % 2 ? dark : leaf);
        c.triangle(x, top, x - w, top + h * 0.4, x + w, top + h * 0.4, false);
    }
}

template <bool Hard>
void forest(Canvas& c, int, double, double) {
    const Colour top = Hard ? rgb(40, 10, 40) : rgb(110, 190, 255);
    sky(c, top, Hard ? rgb(170, 40, 40) : rgb(200, 240, 255), 140);
    if (Hard) {
        moon(c, 50, 45, 18, top);
    } else {
        sun(c, 52, 48, 16);
    }
    // Two rows of pines, the far one paler.
    const Colour far = Hard ? rgb(50, 24, 50) : rgb(90, 160, 110);
    for (int i = 0; i < 6; ++i) pine(c, 30 + i * 27, 146, 50 + (i % 3) * 8, far, far);
    c.rectangle_colour(8, 140, kCard - 8, kCard - 8, Hard ? rgb(40, 30, 20) : rgb(70, 150, 50),
                       Hard ? rgb(40, 30, 20) : rgb(70, 150, 50), Hard ? rgb(16, 10, 10) : rgb(40, 90, 30),
                       Hard ? rgb(16, 10, 10) : rgb(40, 90, 30), false);
    const Colour leaf = Hard ? rgb(30, 60, 40) : rgb(40, 130, 60), dark = Hard ? rgb(16, 36, 24) : rgb(24, 90, 40);
    pine(c, 48, 176, 96, leaf, dark);
    pine(c, 150, 180, 100, leaf, dark);
    // A winding path into the woods.
    c.set_colour(Hard ? rgb(90, 60, 50) : rgb(220, 190, 120));
    c.triangle(90, 150, 110, 150, 130, kCard - 8, false);
    c.triangle(90, 150, 130, kCard - 8, 70, kCard - 8, false);
    if (Hard) {
        // Eyes watching from between the trees.
        c.set_colour(rgb(255, 60, 40));
        for (int i = 0; i < 3; ++i) {
            const double x = 70 + i * 34, y = 120 + (i % 2) * 14;
            c.circle(x, y, 2.5, false);
            c.circle(x + 8, y, 2.5, false);
        }
    }
    frame(c, Hard);
}

// ---------------------------------------------------------------- the golem grave

void tombstone(Canvas& c, double x, double base, double w, double h, Colour stone) {
    c.set_colour(stone);
    c.rectangle(x - w / 2, base - h + w / 2, x + w / 2, base, false);
    c.circle(x, base - h + w / 2, w / 2, false);
    c.set_colour(merge_colour(stone, colour::black, 0.45));
    c.line(x, base - h + w * 0.4, x, base - h + w * 1.3, 2);
    c.line(x - w * 0.25, base - h + w * 0.7, x + w * 0.25, base - h + w * 0.7, 2);
}

template <bool Hard>
void golem(Canvas& c, int, double, double) {
    const Colour top = Hard ? rgb(30, 8, 8) : rgb(120, 130, 150);
    sky(c, top, Hard ? rgb(220, 80, 20) : rgb(200, 200, 200), 150);
    if (Hard) moon(c, 40, 40, 14, top);
    // The golem rising behind the graves: stacked stone blocks with glowing eyes.
    const Colour rock = Hard ? rgb(70, 50, 46) : rgb(120, 116, 110), rock_dark = merge_colour(rock, colour::black, 0.4);
    c.round_rect_colour(62, 60, 138, 150, 10, rock, rock_dark, false);  // body
    c.round_rect_colour(76, 30, 124, 70, 8, rock, rock_dark, false);    // head
    c.round_rect_colour(30, 70, 64, 140, 8, rock, rock_dark, false);    // arms
    c.round_rect_colour(136, 70, 170, 140, 8, rock, rock_dark, false);
    const Colour eye = Hard ? rgb(255, 60, 20) : rgb(120, 240, 255);
    c.set_colour(eye);
    c.set_alpha(0.4);
    c.circle(90, 48, 8, false);
    c.circle(110, 48, 8, false);
    c.set_alpha(1);
    c.circle(90, 48, 4, false);
    c.circle(110, 48, 4, false);
    // The ruby in its chest.
    c.set_colour(rgb(230, 20, 60));
    c.triangle(100, 90, 88, 104, 112, 104, false);
    c.triangle(88, 104, 112, 104, 100, 122, false);
    // Moss cracks.
    c.set_colour(rock_dark);
    c.line(70, 120, 90, 134, 2);
    c.line(130, 84, 118, 100, 2);
    // The graveyard ground and its stones.
    const Colour ground = Hard ? rgb(36, 20, 18) : rgb(96, 110, 80);
    c.rectangle_colour(8, 146, kCard - 8, kCard - 8, ground, ground, merge_colour(ground, colour::black, 0.5),
                       merge_colour(ground, colour::black, 0.5), false);
    const Colour stone = Hard ? rgb(110, 90, 86) : rgb(180, 180, 176);
    tombstone(c, 30, 184, 24, 40, stone);
    tombstone(c, 100, 190, 28, 34, stone);
    tombstone(c, 166, 182, 22, 38, stone);
    if (Hard) {
        // Embers drifting up.
        c.set_colour(rgb(255, 160, 40));
        for (int i = 0; i < 7; ++i) c.circle(20 + i * 26, 160 - (i * 37) % 70, 1.8, false);
    }
    frame(c, Hard);
}

// ---------------------------------------------------------------- the coast

template <bool Hard>
void coast(Canvas& c, int, double, double) {
    const Colour top = Hard ? rgb(30, 20, 50) : rgb(80, 180, 255);
    sky(c, top, Hard ? rgb(200, 60, 60) : rgb(255, 220, 170), 110);
    if (Hard) {
        // Lightning over the sea.
        c.set_colour(rgb(255, 250, 200));
        c.line(140, 14, 128, 50, 3);
        c.line(128, 50, 142, 52, 3);
        c.line(142, 52, 126, 96, 3);
    } else {
        sun(c, 60, 96, 20);
    }
    // The sea with its wave lines, then the sand.
    const Colour sea = Hard ? rgb(40, 50, 90) : rgb(30, 140, 200);
    c.rectangle_colour(8, 106, kCard - 8, 150, sea, sea, merge_colour(sea, colour::white, 0.3),
                       merge_colour(sea, colour::white, 0.3), false);
    c.set_colour(merge_colour(sea, colour::white, 0.6));
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 5; ++i) c.line(14 + i * 34 + row * 10, 116 + row * 12, 30 + i * 34 + row * 10, 116 + row * 12, 2);
    const Colour sand = Hard ? rgb(120, 90, 70) : rgb(240, 210, 140);
    c.rectangle_colour(8, 148, kCard - 8, kCard - 8, sand, sand, merge_colour(sand, colour::black, 0.3),
                       merge_colour(sand, colour::black, 0.3), false);
    // A long-necked giant wading in the sea.
    const Colour hide = Hard ? rgb(60, 30, 40) : rgb(60, 110, 70);
    c.set_colour(hide);
    c.ellipse(110, 112, 180, 142, false);
    c.line(125, 120, 104, 64, 12);
    c.circle(102, 60, 10, false);
    c.triangle(94, 58, 84, 66, 96, 66, false);
    c.set_colour(Hard ? rgb(255, 60, 30) : rgb(255, 255, 255));
    c.circle(101, 57, 2.5, false);
    // A palm on the beach.
    c.set_colour(rgb(120, 80, 40));
    c.line(36, 186, 46, 120, 6);
    c.set_colour(Hard ? rgb(30, 70, 40) : rgb(40, 160, 60));
    for (int i = 0; i < 5; ++i) {
        const double a = kPi + i * kPi / 4;
        c.line(46, 120, 46 + std::cos(a) * 30, 124 + std::sin(a) * 14 + 10, 5);
    }
    frame(c, Hard);
}

// ---------------------------------------------------------------- panel and ticket

void panel(Canvas& c, int, double w, double h) {
    c.round_rect_colour(0, 0, w, h, 30, rgb(54, 40, 70), rgb(18, 12, 26), false);
    c.set_colour(rgb(200, 120, 70));
    for (int i = 0; i < 3; ++i) c.round_rect(i, i, w - i, h - i, 30 - i, true);
    // Torches at both ends of the top rail, and the rail itself.
    c.set_colour(rgb(230, 150, 80));
    c.rectangle(40, 6, w - 40, 10, false);
    for (double x : {24.0, w - 24}) {
        c.set_colour(rgb(255, 200, 60));
        c.set_alpha(0.35);
        c.circle(x, 26, 16, false);
        c.set_alpha(1);
        c.circle_colour(x, 26, 8, rgb(255, 250, 200), rgb(255, 110, 20), false);
    }
    // A darker well behind the description.
    c.set_colour(colour::black);
    c.set_alpha(0.3);
    c.round_rect(24, 80, w * 0.7, h - 20, 18, false);
    c.set_alpha(1);
}

// The price is in tickets: the resource bar's ticket.
void ticket(Canvas& c, int, double w, double h) { ticket_icon(c, w / 2, h / 2); }

Sprite card(const char* name, void (*fn)(Canvas&, int, double, double)) {
    return Sprite{name, static_cast<int>(kCard), static_cast<int>(kCard), 0, 0, 1, {}, fn};
}

const SpriteEntry s_art[] = {
    SpriteEntry{card("spr_dungeon_forest_easy", forest<false>)},
    SpriteEntry{card("spr_dungeon_forest_hard", forest<true>)},
    SpriteEntry{card("spr_dungeon_golem_easy", golem<false>)},
    SpriteEntry{card("spr_dungeon_golem_hard", golem<true>)},
    SpriteEntry{card("spr_dungeon_coast_easy", coast<false>)},
    SpriteEntry{card("spr_dungeon_coast_hard", coast<true>)},
    SpriteEntry{Sprite{"spr_dungeon_panel", 1200, 330, 0, 0, 1, {}, panel}},
    SpriteEntry{Sprite{kDungeonTicketIcon, 40, 40, 0, 0, 1, {}, ticket}},
};

}  // namespace

}  // namespace zembo
