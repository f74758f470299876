// The dungeon bosses' record: obj_dungeon_boss_parent is the parent of
// obj_dungeon_boss01 to 03. It is not a monster (not under
// obj_enemy_parent), so the hero's strike on monsters never applies; the hero strikes a
// boss only while it is stunned (hero/vs_dungeon_boss.h), and the area skills lower its
// health directly.
//
// The kinds' own behaviour (entry dash, attack choice, stun start, death, the view shake
// of every frame) is theirs; a kind that handles alarms itself passes alarms 1 and 2 on
// to this parent. The touch rules that arm them (the boss touching the hero or a
// projectile) are the hero's side of the fight (hero/vs_dungeon_boss.h).
#pragma once

#include "engine/instance.h"

namespace zembo {

class obj_dungeon_boss_parent : public Instance {
    ZEMBO_KIND(obj_dungeon_boss_parent, Instance)
public:
    static constexpr int kTouchRearmAlarm = 1;  // the hero's melee and the boss's touch come back
    static constexpr int kSkillRearmAlarm = 2;  // projectiles may hurt it again
    static constexpr int kThrowFrames = 50;
    static constexpr int kDeductionFrames = 25;
    static constexpr int kSkillRearmFrames = 70;
    static constexpr double kThrowRise = -28, kThrowSpeed = 25;
    static constexpr double kNumberRise = -6, kNumberAbove = 200;

    // --- the record (flags are 0 or 1)
    double enemy_health_total = 0;  // the health bar's 100 %
    double enemy_health = 0;
    double enemy_attack = 0;        // the touch's and the shots' damage
    double damage_bolean = 0;       // 1 while stunned: open to the hero's melee, harmless
    double collision_bolean = 1;    // 1 = the next touch of the hero may act
    double attack_bolean = 1;       // 1 = ready to choose its next attack
    double dash = 0;                // 1 during a dash (and the stun after it): projectiles do nothing
    double boss_direction = 0;      // facing: 0 right, 1 left
    double skill_damage = 1;        // 1 = a projectile may hurt it
    const Sprite* hit_image = nullptr;   // hit animation facing left
    const Sprite* hit_mirror = nullptr;  // and facing right

    // --- what the kinds set differently at their creation
    bool number_at_centre = true;      // damage number over x + half the sprite (boss 01: over x)
    double number_gravity = 0.2;       // its fall-back (boss 01: 0.4)
    bool projectile_shows_hit = false; // boss 01: a projectile hit plays the hit animation and a flare

    void alarm(int n) override;

    bool faces_right() const { return boss_direction == 0; }
};

}  // namespace zembo
