// What the dungeon enemies' contact rules share (their own files only); the sides, the
// impact sound and the hero's labels are every mode's (hero/contact_combat.h).
#pragma once

#include "hero/contact_combat.h"

namespace zembo {

// A touch that may hurt him: shielded by a wind-up, else the defence roll; a landed hit
// from behind also ends his combo. The impact sound plays whatever happens.
void strike_hero(obj_stickman& hero, double damage, bool from_behind, const LabelStyle& style);

}  // namespace zembo
