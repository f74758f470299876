// What the other folders (and the app) use of the dungeon mode.
#pragma once

#include "dungeon/boss_drops.h"  // boss_drop, obj_item05 ... obj_item07, obj_skill06, obj_skill07
