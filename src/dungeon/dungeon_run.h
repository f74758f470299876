// What the dungeon runs share between their controller, their scrolling screen, their
// enemies and their boss: the controller's goal and spawn counters, the screen's scroll
// state, the room table OVER_DUNGEON through which enemies and the hero find both, the
// difficulty stage, and the ways to make an enemy or a boss without naming its kind.
#pragma once

#include "core/global.h"
#include "dungeon/dungeon_lobby.h"  // kDungeons: each entry's difficulty stage
#include "engine/instance.h"
#include "engine/room.h"
#include "world/ground_blocks.h"

namespace zembo {

// The top of the dungeon rooms' ground block, the stage's: the hero, the enemies, the
// drops and the bosses (created at y 370 or 395 and falling) come to stand on it.
inline constexpr double kDungeonGroundTop = kGroundTop;

// The fields of a dungeon run controller that enemies, bosses and screens read and
// write. The four controllers are children of this kind.
class dungeon_run_control : public Instance {
    ZEMBO_KIND(dungeon_run_control, Instance)
public:
    double time_01 = 0;              // forest: clock; golem grave: survival left; coast: kills still required
    double distance = 0;             // forest only: metres left to the exit
    double phase_number = 1;         // 1 to 7; 7 is the boss phase
    double monster_number = 1;       // regular enemies alive + 1
    double monster_number_temp = 0;  // enemies gone in this run
    double summon_enemy = 0;         // 1 while a spawn gap runs
    double dungeon_boss = 0;         // 1 once the boss is called
};

// A dungeon's scrolling screen; its children are the screens of the rooms.
class dungeon_screen_base : public Instance {
    ZEMBO_KIND(dungeon_screen_base, Instance)
public:
    // 0: the world scrolls left (the hero pushes right); 1: it scrolls right; 2: still.
    double move_bolean = 2;
};

// The room table: in DUNGEON, DUNGEON02 and DUNGEON03 it finds that room's controller
// and screen; in every other room (DUNGEON04 too) both are none.
class OVER_DUNGEON : public Instance {
    ZEMBO_KIND(OVER_DUNGEON, Instance)
public:
    bool in_table = false;
    void create() override;
    dungeon_run_control* control() const;
    dungeon_screen_base* screen() const;
};

// The current room's controller and screen by the table, or none (no OVER_DUNGEON, or a
// room outside the table).
dungeon_run_control* over_dungeon_control(const Room& r);
dungeon_screen_base* over_dungeon_screen(const Room& r);

// The difficulty stage of a dungeon enemy or boss by global.dungeon_phase; `stage` is
// left as it is for a phase outside the table.
inline void DUNGEON_LEVEL(double& stage) {
    const double p = global.dungeon_phase;
    if (p == kBonusDungeonPhase) {
        stage = global.stage_number;
        return;
    }
    for (int k = 0; k < kDungeonEntries; ++k)
        if (p == k) stage = kDungeons[static_cast<std::size_t>(k)].stage;
}

enum class DungeonEnemy { hopper, hopper2, walker, flyer, flower };

// Makes one dungeon enemy (obj_dungeon_enemy01 ... 05) at (x, y), running its creation;
// the controller counts it, not this. Null when it removed itself at creation.
Instance* create_dungeon_enemy(Room& r, DungeonEnemy kind, double x, double y);
// Makes the boss of dungeon 1, 2 or 3 (obj_dungeon_boss01 ... 03) at (x, y).
Instance* create_dungeon_boss(Room& r, int boss, double x, double y);

}  // namespace zembo
