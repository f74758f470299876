/*
 * Draws a small cheering figure and emits effects from its position at a steady pace. step and
 * alarm hand the flag particle back and forth: step clears it, creates the effect and sets the
 * alarm, which raises it again.
 */
#include "core/obj_lobby_stickman.h"

#include "engine/gml.h"
#include "engine/room.h"
#include "engine/sprite.h"

namespace zembo {

namespace {

// A small cheering stick figure: arms up and down over four frames.
void draw_lobby_stickman(Canvas& c, int frame, double w, double h) {
    const double cx = w / 2, head = h * 0.16, neck = h * 0.32, hip = h * 0.64;
    // At a height of 64 the lift is 8.96. One hand subtracts it and the other adds it, so the arms
    // swap on each frame.
    const double lift = (frame % 2 == 0 ? 1 : -1) * h * 0.14;
    c.set_colour(colour::white);
    c.circle(cx, head, h * 0.13, false);
    c.set_colour(colour::black);
    c.circle(cx - h * 0.04, head - h * 0.01, h * 0.02, false);
    c.circle(cx + h * 0.04, head - h * 0.01, h * 0.02, false);
    c.set_colour(colour::white);
    c.line(cx, neck - h * 0.03, cx, hip, 4);
    c.line(cx, neck + h * 0.04, cx - w * 0.36, neck - h * 0.08 - lift, 4);
    c.line(cx, neck + h * 0.04, cx + w * 0.36, neck - h * 0.08 + lift, 4);
    // The stance changes every two frames and the arms every one, which makes four different
    // poses.
    const double stride = frame < 2 ? w * 0.22 : w * 0.16;
    c.line(cx, hip, cx - stride, h - 2, 4);
    c.line(cx, hip, cx + stride, h - 2, 4);
}
const SpriteEntry s_lobby_stickman{Sprite{"spr_lobby_stickman", 48, 64, 24, 32, 4, {}, draw_lobby_stickman}};

}  // namespace

void obj_lobby_stickman::create() {
    set_sprite("spr_lobby_stickman");
    image_speed = 0.2;
    // Copied at creation, so a kind registered later is not picked up; an empty reference creates
    // nothing.
    point = core_neighbours().particle_critical;
}

void obj_lobby_stickman::alarm(int n) {
    if (n == kEmitAlarm) particle = 1;
}

void obj_lobby_stickman::step() {
    if (particle != 1) return;
    particle = 0;
    point.create(room(), x, y);
    set_alarm(kEmitAlarm, kEmitFrames);
}

void obj_lobby_stickman::room_end() { destroy(); }

}  // namespace zembo
