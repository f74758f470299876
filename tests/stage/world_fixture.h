// A piece of the stage's world without its run: the two scrolling layers, the
// ground, the tile barriers, obj_screen and the move controls, in a room of its
// own (so the hero's frame script stays idle and a test sets his state by hand).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/global.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "hero/move_buttons.h"
#include "hero/obj_stickman.h"
#include "stage/obj_screen.h"
#include "support/room_fixture.h"

namespace zembo::test {

inline constexpr const char* kWorldRoom = "TEST_STAGE_WORLD";
// A room whose only ground is the room's own width (nothing under the sides).
inline constexpr const char* kNarrowGroundRoom = "TEST_STAGE_NARROW_GROUND";

inline void register_world_rooms() {
    RoomDef d;
    d.name = kWorldRoom;
    d.place<obj_stickman_left_move>(0, 0);
    d.place<obj_stickman_right_move>(0, 0);
    add_stage_world(d);
    register_room(d);

    RoomDef n;
    n.name = kNarrowGroundRoom;
    n.place<obj_block_floor>(0, kGroundTop, [](obj_block_floor& b) { b.span(0, kGroundTop, 1280, 720); });
    n.place<obj_block_ground>(0, kGroundTop, [](obj_block_ground& b) { b.span(0, kGroundTop, 1280, 720); });
    register_room(n);
}

class WorldTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { register_world_rooms(); }

    void SetUp() override {
        saved_ = global;
        global_set_defaults("en");
        rng().set_seed(7100);
    }
    void TearDown() override {
        f_.reset();
        global = saved_;
    }

    // Enters the world room afresh (a new runtime) with the move controls at the speeds
    // of item 0 at `item0`, and the hero standing on the ground at `hero_x` (no hero
    // when negative).
    Room& enter(double item0 = 0, double hero_x = 640, const char* room = kWorldRoom) {
        f_.reset();
        global.item_total[0] = item0;
        f_ = std::make_unique<RoomFixture>();
        Room& r = f_->start(room);
        hero_ = hero_x >= 0 ? r.create<obj_stickman>(hero_x, 360) : nullptr;
        return r;
    }
    RoomFixture& fixture() { return *f_; }
    Room& room() { return f_->room(); }
    obj_stickman& hero() { return *hero_; }
    obj_screen& screen() { return *room().first<obj_screen>(); }
    double ground_speed() { return room().backgrounds[kGroundLayer].hspeed; }
    double back_speed() { return room().backgrounds[kBackLayer].hspeed; }
    void frames(int n) { f_->frames(n); }
    // Whether the instance with this id still lives (a removed one is freed after its frame).
    bool lives(int id) {
        for (const auto& p : room().all())
            if (p->id() == id && p->alive()) return true;
        return false;
    }

    // The hero past the right clamp line, running right.
    void push_right() {
        hero().x = 915;
        hero().stickman_direction = 1;
        hero().sprite_index = hero().dash_image;
    }

    Global saved_;
    std::unique_ptr<RoomFixture> f_;
    obj_stickman* hero_ = nullptr;
};

}  // namespace zembo::test
