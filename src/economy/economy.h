// What the rest of the game uses of the economy: the artifact and skill tables the
// combat modes read, the shared list-screen pattern of the menu screens, and the item
// room with its trades.
#pragma once

#include "economy/artifact_table.h"  // kArtifacts, artifact_* effect lookups and figures
#include "economy/item_room.h"       // ITEM_ROOM, ITEM_ROOM_CONTROL, obj_egg_enhace_checked
#include "economy/list_screen.h"     // place_list_screen, ListScreen, PanelHold
#include "economy/skill_table.h"     // kSkills, skill cooldowns and hit damage
#include "economy/premium_shop.h"        // SHOP_BUY, SHOP_INFO, the egg exchanges
#include "economy/skill_room.h"          // SKILL_BUY, SKILL_INFO, the skill room's cell renderer
#include "economy/upgrade_room.h"        // upgrade_buy, the hero upgrades' growth
