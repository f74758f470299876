// What the dungeon enemies' contact rules share (their own files only).
#pragma once

#include <string>

#include "engine/instance.h"

namespace zembo {

class obj_stickman;
struct LabelStyle;

// Which side of the hero a touching enemy is on; at equal x neither.
enum class TouchSide { behind, face_on, none };
TouchSide touch_side(const obj_stickman& hero, const Instance& m);

// The attack-impact sound, when sound is on.
void enemy_impact_sound();
// A label 80 px over the hero, rising.
void hero_label(const obj_stickman& hero, const std::string& text, const LabelStyle& style);
// A touch that may hurt him: shielded by a wind-up, else the defence roll; a landed hit
// from behind also ends his combo. The impact sound plays whatever happens.
void strike_hero(obj_stickman& hero, double damage, bool from_behind, const LabelStyle& style);

}  // namespace zembo
