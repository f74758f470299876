// The dungeon runs as the player meets them: a run room entered straight (as the lobby,
// AGAIN or a stage's bonus draw enter it), the run's controller, screen, hero and status
// line, and the hero walked against a scroll edge. The run's enemies and boss are made
// as in play but held still (deactivated after every frame), so these tests see the
// controller, the screen and the potions alone.
#pragma once

#include <string>

#include "dungeon/dungeon_run_control.h"
#include "dungeon/dungeon_screens.h"
#include "economy/economy_room_fixture.h"
#include "engine/input.h"
#include "hero/obj_stickman.h"
#include "world/obj_dungeon_boss_parent.h"
#include "world/obj_enemy_parent.h"
#include "ui/ui_notices.h"

namespace zembo::test {

class DungeonRunTest : public EconomyRoomTest {
protected:
    void SetUp() override {
        EconomyRoomTest::SetUp();
        global.dungeon_phase = 0;
        global.skill_fireball = 1;  // no skill hints
        global.review = 0;
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            EconomyRoomTest::frames(1);
            hold_monsters();
        }
    }
    void hold_monsters() {
        room().each<obj_enemy_parent>([&](obj_enemy_parent& e) { room().deactivate(e); });
        room().each<obj_dungeon_boss_parent>([&](obj_dungeon_boss_parent& b) { room().deactivate(b); });
    }
    void enter_run(const std::string& name, int settle = 2) {
        start(name);
        frames(settle);
    }
    dungeon_room_control& run() { return *room().first<dungeon_room_control>(); }
    dungeon_screen_model& screen() { return *room().first<dungeon_screen_model>(); }
    obj_stickman* hero() { return room().first<obj_stickman>(); }
    std::string status() {
        const obj_ui_text* t = room().first<obj_ui_text>();
        return t ? t->point.str() : "<none>";
    }
    // The player holds D (right) or A (left) for n frames: the hero runs to the scroll
    // edge and pushes there.
    void hold_run(bool right, int n) {
        const Key k = right ? Key::D : Key::A;
        rt().input().key_down(k);
        frames(n);
        rt().input().key_up(k);
    }
};

}  // namespace zembo::test
