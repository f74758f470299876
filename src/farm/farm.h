// The farm folder's public header: the farm, the pets and the monster race.
// Each screen keeps to its own block below.
#pragma once

// --- the monster farm
#include "farm/farm_monsters.h"
#include "farm/farm_room.h"
// --- end of the monster farm

// --- the monster race
#include "farm/race_room.h"
// --- end of the monster race
