// Rooms for the collect-by-tap pickups: one with a floor block from y 600 and the two
// HUD counters, one with the same and the per-room hook (which saves at its end), and
// one with no block at all. Entered through the runtime, tapped with the pointer.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/global.h"
#include "core/global_farm_object.h"
#include "core/save.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "platform/ini.h"
#include "support/room_fixture.h"
#include "ui/ui_counting.h"
#include "world/ground_blocks.h"

namespace zembo::test {

inline constexpr const char* kTapRoom = "TEST_TAP_ROOM";
inline constexpr const char* kTapHookRoom = "TEST_TAP_HOOK_ROOM";
inline constexpr const char* kNoBlockRoom = "TEST_TAP_NO_BLOCK";
inline constexpr double kFloorTop = 600;

inline void register_tap_rooms() {
    static const bool once = [] {
        auto floor_room = [](const char* name, bool hook) {
            RoomDef d;
            d.name = name;
            if (hook) d.place<global_farm_object>(0, 0);
            d.place<obj_block_floor>(0, kFloorTop, [](obj_block_floor& b) { b.span(0, kFloorTop, 1280, 720); });
            d.place<ui_gold>(100, 30);
            d.place<ui_egg>(400, 30);
            register_room(d);
        };
        floor_room(kTapRoom, false);
        floor_room(kTapHookRoom, true);
        RoomDef n;
        n.name = kNoBlockRoom;
        n.place<ui_gold>(100, 30);
        n.place<ui_egg>(400, 30);
        register_room(n);
        return true;
    }();
    (void)once;
}

class TapTest : public ::testing::Test {
protected:
    void SetUp() override { register_tap_rooms(); }

    // Enters the room afresh: a new runtime, the game-start defaults, a seeded generator.
    Room& enter(const char* room = kTapRoom) {
        f_.reset();
        f_ = std::make_unique<RoomFixture>();
        global_set_defaults("en");
        rng().set_seed(1303);
        return f_->start(room);
    }
    RoomFixture& fix() { return *f_; }
    Runtime& rt() { return f_->rt; }
    Room& room() { return f_->room(); }
    void frames(int n) { f_->frames(n); }

    // The centre of an instance's box, where a finger lands on it.
    static double cx(const Instance& i) { return (i.bbox().left + i.bbox().right) / 2; }
    static double cy(const Instance& i) { return (i.bbox().top + i.bbox().bottom) / 2; }

    bool lives(int id) {
        for (const auto& p : room().all())
            if (p->id() == id && p->alive()) return true;
        return false;
    }
    int played(const std::string& name) {
        const auto p = f_->audio.played();
        return static_cast<int>(std::count(p.begin(), p.end(), name));
    }
    // What the HUD counters count to (taken from uiSetScore at their step).
    double gold_target() { return room().first<ui_gold>()->lsvalue; }
    double egg_target() { return room().first<ui_egg>()->lsvalue; }

    // A value of the save file as the next launch reads it (-1 without it).
    double saved(const std::string& key) {
        IniFile& ini = f_->fake.ini;
        if (!ini.exists(kSaveFileName)) return -1;
        ini.open(kSaveFileName);
        const double v = ini.read_real(kSaveSection, key, -1);
        ini.close();
        return v;
    }
    // Leaves the room for the blockless one; the room's end events run.
    void leave_room() {
        f_->rt.room_goto(kNoBlockRoom);
        frames(1);
    }

private:
    std::unique_ptr<RoomFixture> f_;  // puts `global` back when it goes
};

}  // namespace zembo::test
