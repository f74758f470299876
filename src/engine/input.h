// The input state of one frame, filled by the backend (window events or a script).
#pragma once

#include <array>
#include <string>

namespace zembo {

constexpr int kTouchCount = 5;

struct TouchPoint {
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    double x = 0, y = 0;    // room pixels
};

enum class Key { A, D, back, enter, backspace, del, left, right, up, down, home, end, tab, shift, count };

struct Input {
    std::array<TouchPoint, kTouchCount> touch{};
    std::array<bool, static_cast<int>(Key::count)> held{};
    std::array<bool, static_cast<int>(Key::count)> pressed{};
    std::array<bool, static_cast<int>(Key::count)> released{};
    std::string typed;  // characters typed this frame (UTF-8)
    // The mouse wheel this frame: notches turned, positive away from the player (which
    // scrolls a list back toward its start), and the pointer where it was turned.
    double wheel = 0;
    double wheel_x = 0, wheel_y = 0;

    bool key_held(Key k) const { return held[static_cast<int>(k)]; }
    bool key_pressed(Key k) const { return pressed[static_cast<int>(k)]; }
    bool key_released(Key k) const { return released[static_cast<int>(k)]; }
    double mouse_x() const { return touch[0].x; }
    double mouse_y() const { return touch[0].y; }

    // Backend side.
    void press(int t, double px, double py);
    void move(int t, double px, double py);
    void release(int t, double px, double py);
    void key_down(Key k);
    void key_up(Key k);
    void turn_wheel(double px, double py, double notches);
    // Clears the one-frame edges; called by the runtime after a frame.
    void end_frame();
};

}  // namespace zembo
