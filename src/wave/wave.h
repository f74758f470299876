// What the rest of the game uses of the wave mode (it is reached by its room's name).
#pragma once

#include "wave/wave_monsters.h"      // obj_wave_ground_enemy01 ... 14, WAVE_LEVEL, WAVE_COLLSION_MONSTER
#include "wave/wave_room.h"          // WAVE_ROOM's placed kinds and layout
#include "wave/wave_room_control.h"  // WAVE_ROOM_CONTROL, WAVE_SCREEN
