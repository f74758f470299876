/*
 * Turns press, release and wheel calls into held state and one-frame edges. An edge is set only
 * when the held flag changes, so a repeated key-down adds no second press. Held flags and
 * positions outlast end_frame.
 */
#include "engine/input.h"

namespace zembo {

void Input::press(int t, double px, double py) {
    if (t < 0 || t >= kTouchCount) return;
    auto& p = touch[t];
    if (!p.held) p.pressed = true;
    p.held = true;
    p.x = px;
    p.y = py;
}

void Input::move(int t, double px, double py) {
    if (t < 0 || t >= kTouchCount) return;
    touch[t].x = px;
    touch[t].y = py;
}

void Input::release(int t, double px, double py) {
    if (t < 0 || t >= kTouchCount) return;
    auto& p = touch[t];
    // A press and release within one frame leave both edges set and held false, so a quick tap
    // still shows.
    if (p.held) p.released = true;
    p.held = false;
    p.x = px;
    p.y = py;
}

void Input::key_down(Key k) {
    const int i = static_cast<int>(k);
    if (!held[i]) pressed[i] = true;
    held[i] = true;
}

void Input::key_up(Key k) {
    const int i = static_cast<int>(k);
    if (held[i]) released[i] = true;
    held[i] = false;
}

void Input::turn_wheel(double px, double py, double notches) {
    wheel += notches;
    wheel_x = px;
    wheel_y = py;
}

void Input::end_frame() {
    for (auto& p : touch) p.pressed = p.released = false;
    pressed.fill(false);
    released.fill(false);
    typed.clear();
    wheel = 0;
}

}  // namespace zembo
