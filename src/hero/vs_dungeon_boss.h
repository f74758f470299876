// The hero's side of touching a dungeon boss. A boss is open to his melee only while
// it is stunned (its damage_bolean 1), from either side; each strike bounces him back
// and locks his strike for 20 frames, and only the fireball and storm casts of his
// artifacts can fire (their names in Korean whatever the language). The boss's own
// rule on the same touch (the throw, or the plain hit while stunned) runs just before.
#pragma once

namespace zembo {

class obj_stickman;
class obj_dungeon_boss_parent;

// The hero's handler of one contact frame with a boss.
void stickman_touch_dungeon_boss(obj_stickman& h, obj_dungeon_boss_parent& boss);

}  // namespace zembo
