// The farm folder's public header: the farm, the pets and the monster race.
#pragma once

// --- the monster race
#include "farm/race_room.h"
// --- end of the monster race
