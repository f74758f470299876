// A boss arena without its run: the ground of the stage's rooms (block and floor from
// y 600, past both edges), the status line, 60 frames a second, and the hero made at
// the room centre. The hero runs no frame script here, so a test sets his state by hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/global.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_run.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "hero/obj_stickman.h"
#include "hero/particle_bursts.h"
#include "hero/vs_dungeon_boss.h"
#include "hero/skill_effects.h"
#include "support/room_fixture.h"
#include "ui/ui_notices.h"
#include "world/ground_blocks.h"

namespace zembo::test {

inline constexpr const char* kArenaRoom = "TEST_DUNGEON_BOSS_ARENA";

// A projectile of the hero's kind that flies nowhere: it hurts by touch only.
class test_projectile : public obj_bullet_parent {
    ZEMBO_KIND(test_projectile, obj_bullet_parent)
public:
    void create() override { sprite_index = sprite_find(kBlockMaskSprite); }
};

inline void register_arena() {
    static const bool once = [] {
        RoomDef d;
        d.name = kArenaRoom;
        d.speed = 60;
        d.place<obj_block_ground>(kGroundLeft, kGroundTop,
                                  [](obj_block_ground& b) { b.span(kGroundLeft, kGroundTop, kGroundRight, 720); });
        d.place<obj_block_floor>(kGroundLeft, kGroundTop,
                                 [](obj_block_floor& b) { b.span(kGroundLeft, kGroundTop, kGroundRight, 720); });
        d.place<obj_ui_text>(640, 200);
        register_room(d);
        return true;
    }();
    (void)once;
}

// Where the runs make their bosses.
struct BossStart {
    int boss;
    double x, y;
};
inline constexpr BossStart kRunStarts[] = {{1, 1280, 370}, {2, 1280, 395}, {3, 1280, 395}, {3, 0, 395}};

class DungeonBossTest : public ::testing::Test {
protected:
    void SetUp() override {
        register_arena();
        saved_ = global;
        global_set_defaults("en");
        global.stickman_attack_damage = 100;
        global.stickman_health_total = 1000;
        global.dungeon_phase = 0;
    }
    void TearDown() override {
        f_.reset();
        global = saved_;
    }

    // Enters the arena afresh with the hero at the centre (none when `hero` is false).
    Room& enter(bool hero = true, std::uint64_t seed = 7106) {
        // The old fixture puts `global` back as it found it; what the test set since stays.
        const Global wanted = global;
        f_.reset();
        global = wanted;
        f_ = std::make_unique<RoomFixture>();
        Room& r = f_->start(kArenaRoom);
        rng().set_seed(seed);
        hero_ = hero ? r.create<obj_stickman>(640, 360) : nullptr;
        return r;
    }
    Room& room() { return f_->room(); }
    Runtime& rt() { return f_->rt; }
    obj_stickman& hero() { return *hero_; }
    void frames(int n) { f_->frames(n); }
    std::string status() { return room().first<obj_ui_text>()->point.str(); }

    dungeon_boss& make_boss(int n, double x, double y) {
        Instance* b = create_dungeon_boss(room(), n, x, y);
        EXPECT_NE(b, nullptr);
        return *static_cast<dungeon_boss*>(b);
    }
    // The hero far above the fight, where nothing touches him.
    void hero_away() {
        hero().x = 640;
        hero().y = -3000;
        hero().gravity = 0;
        hero().vspeed = 0;
    }
    // The hero standing on the ground at x.
    void hero_at(double x) {
        hero().x = x;
        hero().y = 360;
        hero().hspeed = 0;
        hero().drop_to_ground();
        hero().land_here();
    }
    // Runs until the entry dash has stopped at the far wall (at most 10 s).
    void finish_entry(dungeon_boss& b) {
        for (int i = 0; i < 600 && b.damage_bolean == 0; ++i) frames(1);
        ASSERT_EQ(b.damage_bolean, 1) << "no stun after the entry dash";
    }
    // Frames until the boss has just fired a shot and stands in the pause after it.
    bool bring_to_pause(dungeon_boss& b, int max_frames = 3000) {
        for (int i = 0; i < max_frames; ++i) {
            const int before = b.get_alarm(dungeon_boss::kReadyAlarm);
            frames(1);
            // The pause is set where no alarm ran (a landing's or a stun's count-down
            // passes the same value).
            if (before < 0 && b.get_alarm(dungeon_boss::kReadyAlarm) == 150 && b.damage_bolean == 0) return true;
        }
        return false;
    }
    test_projectile& shoot_at(const dungeon_boss& b, double damage) {
        const Box box = b.bbox();
        auto* p = room().create<test_projectile>((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        p->bullet_damage = damage;
        return *p;
    }
    bool lives(int id) {
        for (const auto& p : room().all())
            if (p->id() == id && p->alive()) return true;
        return false;
    }

    Global saved_;
    std::unique_ptr<RoomFixture> f_;
    obj_stickman* hero_ = nullptr;
};

}  // namespace zembo::test
