// What the rest of the game uses of the dungeons.
#pragma once

#include "dungeon/dungeon_lobby.h"  // DUNGEON_LOBBY, kDungeons, DUNGEON_ENTRANCE
