/*
 * Turns a kind value into an enemy of the matching class, created at the given point of the room.
 */
#include "dungeon/dungeon_enemies.h"
#include "dungeon/dungeon_run.h"

namespace zembo {

Instance* create_dungeon_enemy(Room& r, DungeonEnemy kind, double x, double y) {
    Instance* m = nullptr;
    switch (kind) {
        case DungeonEnemy::hopper: m = r.create<obj_dungeon_enemy01>(x, y); break;
        case DungeonEnemy::hopper2: m = r.create<obj_dungeon_enemy02>(x, y); break;
        case DungeonEnemy::walker: m = r.create<obj_dungeon_enemy03>(x, y); break;
        case DungeonEnemy::flyer: m = r.create<obj_dungeon_enemy04>(x, y); break;
        case DungeonEnemy::flower: m = r.create<obj_dungeon_enemy05>(x, y); break;
    }
    // Null for a kind no case matched or an enemy already gone after creation, so test it.
    return m && m->alive() ? m : nullptr;
}

}  // namespace zembo
