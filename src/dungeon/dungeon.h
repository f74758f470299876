// What the rest of the game uses of the dungeons.
#pragma once

#include "dungeon/dungeon_lobby.h"  // DUNGEON_LOBBY, kDungeons, DUNGEON_ENTRANCE
#include "dungeon/boss_drops.h"     // boss_drop, obj_item05 ... obj_item07, obj_skill06, obj_skill07
#include "dungeon/dungeon_bosses.h"      // dungeon_boss, obj_dungeon_boss01 ... 03, kDungeonBosses
#include "dungeon/dungeon_boss_bullet.h" // bullet_dungeon_boss01
