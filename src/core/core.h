// What the other folders of the game use of the core: the record and its save, the
// server time, the per-room hook's farm helpers and counters, the farm coin, the
// celebration emitter, the resource bar and its icons, the lobby with its routing, the
// help screen, the cloud buttons, and the places where the higher subsystems hand over
// the kinds that the core creates or looks at.
#pragma once

#include "core/cloud_save.h"           // obj_send_to_cloud, OBJ_CLOUD_SAVE, obj_sync_with_cloud
#include "core/core_settings.h"        // core_settings(), set_core_settings()
#include "core/farm_gold.h"            // scr_farm_monster_gold, FARM_RESOURCE_LOADING, obj_farm_gold
#include "core/game.h"                 // register_game, game_suspend
#include "core/game_guide.h"           // GAME_GUIDE, GAME_GUIDE_CONTROL
#include "core/global.h"               // global, TOTAL_ITEM, TOTAL_SKILL
#include "core/global_farm_object.h"   // global_farm_object, scr_resource_loading, apply_farm_table
#include "core/lobby_control.h"        // GAME_LOBBY, LOBBY_ROOM_CONTROL, lobby_route
#include "core/not_enough_gold.h"      // not_enough_gold
#include "core/question.h"             // ask_yes_no, back_question_text
#include "core/neighbours.h"           // core_neighbours(), KindRef, kind_ref<T>()
#include "core/obj_lobby_stickman.h"   // obj_lobby_stickman
#include "core/real_time.h"            // get_time, server_time_now
#include "core/resource_bar.h"         // place_resource_bar, place_resource_counters, the counter icons
#include "core/save.h"                 // scr_save, set_pre_save_hook
