// What the rest of the game uses of the farm, the pets and the race.
#pragma once

// pets
#include "farm/pet_record.h"       // the draw, the rating, the lists, the adoption
#include "farm/pet_room.h"         // PET_ROOM, PET_ROOM_CONTROL, obj_pet_star, obj_pet_star_gray
#include "farm/pet_choice_room.h"  // PET_ROOM_CHOICE, PET_ROOM_CHOICE_CONTROL
