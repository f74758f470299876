// A combat room for the hero's tests: solid ground along the bottom (top at y 600),
// the dock bar, the pair of move controls of the room's kind and the jump control,
// all placed before the hero, who is created at the room centre as a run controller
// creates him. Frames are stepped and drawn through the shared RoomFixture.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/global.h"
#include "engine/room.h"
#include "engine/sprite.h"
#include "hero/move_buttons.h"
#include "hero/obj_stickman.h"
#include "world/obj_enemy_parent.h"
#include "stage/obj_screen.h"
#include "support/room_fixture.h"
#include "support/scoped_room.h"

namespace zembo::hero_test {

// Registers a room for the life of a test and puts back the one it replaced.
using ScopedRoomDef = ScopedRoom;

// A monster with the record and no behaviour of its own: 40 x 60, origin at its centre.
inline const char* test_monster_sprite() {
    static const bool reg = [] {
        sprite_register(Sprite{"spr_hero_test_monster", 40, 60, 20, 30, 1, {}, {}});
        return true;
    }();
    (void)reg;
    return "spr_hero_test_monster";
}

class test_monster : public obj_enemy_parent {
    ZEMBO_KIND(test_monster, obj_enemy_parent)
public:
    void create() override {
        set_sprite(test_monster_sprite());
        enemy_health = enemy_health_total = 1000;
        enemy_attack = 10;
    }
};

// The stage's ground top (zembo::kGroundTop, 600) is where the ground of these rooms starts.
inline constexpr double kStandY = zembo::kGroundTop - 70;  // the hero's y standing on the ground

class HeroRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_global_ = global;
        fresh();
    }
    void TearDown() override {
        f_.reset();
        room_def_.reset();
        global = saved_global_;
    }
    // A new fixture with the record at its game-start defaults (for a table of cases).
    void fresh() {
        f_.reset();
        room_def_.reset();
        f_ = std::make_unique<RoomFixture>();
        global_set_defaults("en");
    }

    // Enters a combat room named `name` (its name picks the hero's script, clamps and
    // control kinds). `extra` places further instances after the controls.
    obj_stickman* enter(const std::string& name = "STAGE", std::function<void(RoomDef&)> extra = {}) {
        RoomDef d;
        d.name = name;
        d.speed = 60;
        d.place<obj_block_ground>(0, kGroundTop, [](obj_block_ground& g) { g.span(-400, kGroundTop, 1680, 720); });
        d.place<obj_dock_bar>(0, obj_dock_bar::kTop);
        if (name == "WAVE_ROOM") {
            d.place<obj_stickman_left_move_wave>(0, 0);
            d.place<obj_stickman_right_move_wave>(0, 0);
        } else if (name.rfind("DUNGEON", 0) == 0) {
            d.place<obj_stickman_left_move_dungeon>(0, 0);
            d.place<obj_stickman_right_move_dungeon>(0, 0);
        } else {
            d.place<obj_stickman_left_move>(0, 0);
            d.place<obj_stickman_right_move>(0, 0);
        }
        d.place<obj_stickman_jump_move>(0, 0);
        if (extra) extra(d);
        d.creation_code = [](Room& r) { r.create<obj_stickman>(r.width / 2.0, r.height / 2.0); };
        room_def_ = std::make_unique<ScopedRoomDef>(std::move(d));
        f_->start(name);
        return hero();
    }

    RoomFixture& f() { return *f_; }
    Room& room() { return f_->room(); }
    Input& input() { return f_->input(); }
    obj_stickman* hero() { return room().first<obj_stickman>(); }
    void frames(int n = 1) { f_->frames(n); }
    // Steps until the hero has landed from his first drop.
    void settle() { frames(2); }

    void hold(int touch, double x, double y) { input().press(touch, x, y); }
    void lift(int touch) {
        const TouchPoint& t = input().touch[touch];
        input().release(touch, t.x, t.y);
    }
    int sounds(const std::string& name) {
        int n = 0;
        for (const std::string& s : f_->audio.played())
            if (s == name) ++n;
        return n;
    }

    template <typename T>
    T* only() {
        return room().first<T>();
    }

private:
    Global saved_global_;
    std::unique_ptr<ScopedRoomDef> room_def_;
    std::unique_ptr<RoomFixture> f_;
};

}  // namespace zembo::hero_test
