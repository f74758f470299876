#include "dungeon/dungeon_bosses.h"
#include "dungeon/dungeon_run.h"

namespace zembo {

Instance* create_dungeon_boss(Room& r, int boss, double x, double y) {
    Instance* b = nullptr;
    switch (boss) {
        case 1: b = r.create<obj_dungeon_boss01>(x, y); break;
        case 2: b = r.create<obj_dungeon_boss02>(x, y); break;
        case 3: b = r.create<obj_dungeon_boss03>(x, y); break;
        default: return nullptr;
    }
    // Without a hero the boss removes itself at its creation.
    return b->alive() ? b : nullptr;
}

}  // namespace zembo
