// The fight between the hero and a dungeon boss. A boss is open to his melee only while
// it is stunned (its damage_bolean 1), from either side; each strike bounces him back
// and locks his strike for 20 frames, and only the fireball and storm casts of his
// artifacts can fire (their names in Korean whatever the language).
//
// The boss's own rules on the same touches (its record is the shared world's) run just
// before his: the throw while it is not stunned, the melee deduction while it is, and a
// projectile's hit.
//
// Also here: the fading after-image that the bosses' shots, the magic sword and the
// pet's shot leave behind, and the pet's shot sprites (the bosses draw their own).
#pragma once

#include "hero/skill_effects.h"
#include "world/obj_dungeon_boss_parent.h"

namespace zembo {

class obj_stickman;

// The hero's handler of one contact frame with a boss.
void stickman_touch_dungeon_boss(obj_stickman& h, obj_dungeon_boss_parent& boss);

// The boss's own rule on touching the hero: the throw while it is not stunned, the
// melee deduction while it is.
void dungeon_boss_touch_hero(obj_dungeon_boss_parent& b, obj_stickman& h);
// The boss's own rule on touching a projectile.
void dungeon_boss_touch_projectile(obj_dungeon_boss_parent& b, const obj_bullet_parent& p);
// Throws the hero as the boss's touch and its shots do (no label, no gate of its own).
void dungeon_boss_throw_hero(obj_dungeon_boss_parent& b, obj_stickman& h);

// A fading copy that stays where it was made: opaque at first, 0.05 less every frame.
// Its creator gives it a sprite (copy_look).
class bullet_dungeon_boss_after01 : public fading_image {
    ZEMBO_KIND(bullet_dungeon_boss_after01, fading_image)
public:
    bullet_dungeon_boss_after01() : fading_image(0.05) {}
};

// The pet's shot, flying left and flying right.
inline constexpr const char* kBossBulletSprite = "spr_bullet_dungeon_boss01";
inline constexpr const char* kBossBulletMirrorSprite = "spr_bullet_dungeon_boss01_mirror";

}  // namespace zembo
