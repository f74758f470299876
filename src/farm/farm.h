// What the farm folder offers the rest of the game: the farm room, the pets and the race.
// Each screen keeps to its own block below.
#pragma once

// --- the monster farm
#include "farm/farm_monsters.h"
#include "farm/farm_room.h"
// --- end of the monster farm
