// The economy screens as the player reaches them: the lobby first, then its button,
// taps on controls by name or place, the notices and bubbles on screen, the sounds
// played and the save file the room's end wrote.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/lobby_control.h"
#include "core/core_room_fixture.h"
#include "engine/input.h"
#include "ui/ui_bubbles.h"
#include "ui/ui_defaults.h"
#include "ui/ui_notices.h"

namespace zembo::test {

class EconomyRoomTest : public CoreRoomTest {
protected:
    // From the lobby through its button `lobby_button`; true once `room_name` runs.
    bool enter(const std::string& lobby_button, const std::string& room_name) {
        start(kLobbyRoomName);
        frames(2);
        tap(lobby_button);
        frames(2);
        return room().name() == room_name;
    }
    ui_defaults* control(const std::string& name) {
        for (const auto& p : room().all()) {
            const std::string* n = p->control_name();
            if (p->alive() && p->active() && n && *n == name) return static_cast<ui_defaults*>(p.get());
        }
        return nullptr;
    }
    // Press and release at a point, then the frames a button takes to report.
    void tap_at(double x, double y, int settle = 3) {
        rt().input().press(0, x, y);
        frames(1);
        rt().input().release(0, x, y);
        frames(settle);
    }
    // A horizontal drag from x0 to x1 in steps of 20 pixels, then `settle` frames.
    void drag(double x0, double x1, double y, int settle = 60) {
        rt().input().press(0, x0, y);
        frames(1);
        for (double x = x0 - 20; x >= x1; x -= 20) {
            rt().input().move(0, x, y);
            frames(1);
        }
        rt().input().release(0, x1, y);
        frames(settle);
    }
    void tap(const std::string& name, int settle = 3) {
        ui_defaults* c = control(name);
        ASSERT_NE(c, nullptr) << name;
        const Box b = c->bbox();
        tap_at((b.left + b.right) / 2, (b.top + b.bottom) / 2, settle);
    }
    int played(const std::string& sound) const {
        const auto names = audio.played();
        return static_cast<int>(std::count(names.begin(), names.end(), sound));
    }
    std::vector<std::string> notices() {
        std::vector<std::string> out;
        room().each<obj_text_info>([&](obj_text_info& t) { out.push_back(t.point.str()); });
        return out;
    }
    std::vector<std::string> bubbles() {
        std::vector<std::string> out;
        room().each<ui_bubble>([&](ui_bubble& b) { out.push_back(b.uiTextValue.empty() ? b.last_st : b.uiTextValue); });
        return out;
    }
    // Leaves by the back key, so the room's end saves.
    void leave() { press_back(); frames(1); }
};

}  // namespace zembo::test
