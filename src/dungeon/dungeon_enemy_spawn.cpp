// Stand-in until the dungeon enemies exist: the controller counts a spawn either way.
#include "dungeon/dungeon_run.h"

namespace zembo {

Instance* create_dungeon_enemy(Room&, DungeonEnemy, double, double) { return nullptr; }

}  // namespace zembo
