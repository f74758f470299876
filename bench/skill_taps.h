// Casting the hero's skills in a bench as a player does: a touch on the skill's button,
// released on the next frame.
#pragma once

#include "engine/runtime.h"
#include "hero/skill_buttons.h"

namespace zembo::bench {

// The centre of skill k's button in rt's room; false when the room has none.
inline bool skill_button_centre(Runtime& rt, int k, double& x, double& y) {
    bool found = false;
    rt.room().each<skill_button>([&](skill_button& b) {
        if (found || b.skill() != k) return;
        const Box box = b.bbox();
        x = (box.left + box.right) / 2;
        y = (box.top + box.bottom) / 2;
        found = true;
    });
    return found;
}

// Frame `f` of a tap on skill k's button: pressed at 0, released at 1.
inline void tap_skill(Runtime& rt, int k, int f) {
    double x = 0, y = 0;
    if (!skill_button_centre(rt, k, x, y)) return;
    if (f == 0) rt.input().press(0, x, y);
    if (f == 1) rt.input().release(0, x, y);
}

}  // namespace zembo::bench
