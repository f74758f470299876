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

// --- the pets
#include "farm/pet_record.h"       // the draw, the rating, the lists, the adoption
#include "farm/pet_room.h"         // PET_ROOM, PET_ROOM_CONTROL, obj_pet_star, obj_pet_star_gray
#include "farm/pet_choice_room.h"  // PET_ROOM_CHOICE, PET_ROOM_CHOICE_CONTROL
// --- end of the pets
