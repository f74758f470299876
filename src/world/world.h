// What the other folders of the game use of the shared combat world: the monster record
// and its gap helpers, the dungeon boss record, the player kind, the ground pieces and the
// scroll follower rule, the explosions, the damage numbers, the pickups and tap rewards, and the monster
// looks. The modes hand over what the world needs of them through the links named here.
#pragma once

#include "world/damage_text.h"             // obj_damage_text, obj_damage_text02, damage_label
#include "world/explosions.h"              // explosion_parent, obj_explo, obj_explo2
#include "world/ground_blocks.h"           // obj_parent_block, obj_block_ground, obj_block_floor, follow_ground, run_speed_link()
#include "world/monster_art.h"             // kGroundLooks, kAirLooks, draw_posed, register_kind
#include "world/obj_dungeon_boss_parent.h" // obj_dungeon_boss_parent
#include "world/obj_enemy_parent.h"        // obj_enemy_parent, obj_hit_flash, object114, box_gap, gap_to_nearest
#include "world/obj_parent_player.h"       // obj_parent_player
#include "world/pickups.h"                 // bouncing_drop and its kinds, obj_gold_get_text, stage_run_link(), wave_run_link()
#include "world/tap_rewards.h"             // tap_pickup, obj_race_gold, obj_race_egg
