// Stand-in until the dungeon bosses exist.
#include "dungeon/dungeon_run.h"

namespace zembo {

Instance* create_dungeon_boss(Room&, int, double, double) { return nullptr; }

}  // namespace zembo
