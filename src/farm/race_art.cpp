// Pictures of the race room: the scrolling sky, mountains, field and lane tracks, the
// sun, the finish post whose tape snaps when struck, the board behind the reward text
// and the start and rematch buttons.
#include <cmath>
#include <numbers>

#include "engine/sprite.h"
#include "farm/race_room.h"

namespace zembo {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Colour rgb(int r, int g, int b) { return make_colour_rgb(r, g, b); }
constexpr int kWide = 1280;

void clouds(Canvas& c, int, double, double) {
    c.set_alpha(0.85);
    for (int i = 0; i < 5; ++i) {
        const double cx = 120 + i * 260, cy = 30 + (i % 2) * 40;
        c.ellipse(cx - 60, cy - 16, cx + 60, cy + 16, false);
        c.ellipse(cx - 30, cy - 30, cx + 30, cy + 8, false);
    }
    c.set_alpha(1);
}

void mountains(Canvas& c, int, double, double h) {
    for (int i = 0; i < 7; ++i) {
        const double cx = 90 + i * 190, peak = 20 + (i % 3) * 18;
        c.set_colour(rgb(96, 120, 160));
        c.triangle(cx - 150, h, cx + 150, h, cx, peak, false);
        c.set_colour(rgb(236, 242, 250));
        c.triangle(cx - 28, peak + 26, cx + 28, peak + 26, cx, peak, false);
    }
}

// Hills along the top, the grass field below with tufts that show it moving.
void field(Canvas& c, int, double w, double h) {
    c.set_colour(rgb(74, 150, 70));
    for (int i = 0; i < 9; ++i) c.circle(i * 160.0, 60, 90, false);
    c.rectangle(0, 60, w, h, false);
    c.set_colour(rgb(58, 128, 56));
    for (int i = 0; i < 32; ++i) {
        const double tx = i * 40.0 + (i % 3) * 9, ty = 120 + std::fmod(i * 53.0, h - 140);
        c.triangle(tx, ty, tx + 8, ty, tx + 4, ty - 12, false);
    }
}

// A dirt band ending at the lane block's top, with chalk marks every 160 pixels.
void track(Canvas& c, int, double w, double h) {
    c.set_colour(rgb(170, 120, 70));
    c.rectangle(0, 8, w, h, false);
    c.set_colour(rgb(140, 96, 54));
    c.rectangle(0, h - 12, w, h, false);
    c.set_colour(rgb(240, 230, 210));
    for (int i = 0; i < kWide / 160; ++i) c.rectangle(i * 160.0 + 20, 24, i * 160.0 + 80, 28, false);
    c.set_colour(rgb(110, 74, 40));
    c.line(0, 8, w, 8, 2);
}

void sun(Canvas& c, int, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    c.set_colour(rgb(255, 236, 120));
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        c.line(cx + std::cos(a) * 36, cy + std::sin(a) * 36, cx + std::cos(a) * 54, cy + std::sin(a) * 54, 4);
    }
    c.circle_colour(cx, cy, 32, rgb(255, 255, 220), rgb(255, 200, 60), false);
}

// Frame 0: the post with its tape across; later frames: the tape torn and flying.
constexpr int kPostFrames = 6;
void finish_post(Canvas& c, int frame, double w, double h) {
    c.set_colour(rgb(60, 60, 70));
    c.rectangle(w / 2 - 4, 0, w / 2 + 4, h, false);
    // A chequered flag on top.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            c.set_colour((row + col) % 2 ? colour::black : colour::white);
            c.rectangle(col * w / 4, row * 8.0, (col + 1) * w / 4, row * 8.0 + 8, false);
        }
    // The tape across the lane, torn in two and flying apart once struck.
    c.set_colour(colour::red);
    const double apart = frame * 8.0;
    c.rectangle(-apart, 56 - frame * 5.0, w / 2 - apart, 62 - frame * 5.0, false);
    c.rectangle(w / 2 + apart, 56 + frame * 4.0, w + apart, 62 + frame * 4.0, false);
}

void board(Canvas& c, int, double w, double h) {
    c.set_alpha(0.6);
    c.set_colour(rgb(16, 20, 40));
    c.round_rect(0, 0, w, h, 24, false);
    c.set_alpha(1);
    c.set_colour(rgb(255, 210, 60));
    c.round_rect(2, 2, w - 2, h - 2, 22, true);
}

template <int R, int G, int B>
void button(Canvas& c, int, double w, double h) {
    c.round_rect_colour(0, 0, w, h, 18, rgb(R, G, B), rgb(R / 2, G / 2, B / 2), false);
    c.set_colour(colour::white);
    c.round_rect(2, 2, w - 2, h - 2, 16, true);
}

const SpriteEntry s_art[] = {
    SpriteEntry{Sprite{"spr_race_clouds", kWide, 90, 0, 0, 1, {}, clouds}},
    SpriteEntry{Sprite{"spr_race_mountains", kWide, 160, 0, 0, 1, {}, mountains}},
    SpriteEntry{Sprite{"spr_race_field", kWide, 530, 0, 0, 1, {}, field}},
    SpriteEntry{Sprite{"spr_race_track", kWide, 40, 0, 0, 1, {}, track}},
    SpriteEntry{Sprite{"spr_race_sun", 120, 120, 0, 0, 1, {}, sun}},
    SpriteEntry{Sprite{"spr_race_finish", 36, 96, 18, 96, kPostFrames, {}, finish_post}},
    SpriteEntry{Sprite{"spr_race_board", static_cast<int>(kRaceBoardW), static_cast<int>(kRaceBoardH), 0, 0, 1, {}, board}},
    SpriteEntry{Sprite{"spr_race_start_button", 220, 80, 0, 0, 1, {}, button<40, 170, 70>}},
    SpriteEntry{Sprite{"spr_race_rematch_button", 220, 80, 0, 0, 1, {}, button<220, 120, 30>}},
};

}  // namespace

}  // namespace zembo
