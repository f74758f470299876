// The dungeon bosses' record and the touch rules they share: obj_dungeon_boss_parent is
// the parent of obj_dungeon_boss01 to 03. It is not a monster (not under
// obj_enemy_parent), so the hero's strike on monsters never applies; the hero strikes a
// boss only while it is stunned (hero/vs_dungeon_boss.h), and the area skills lower its
// health directly.
//
// The kinds' own behaviour (entry dash, attack choice, stun start, death, the view shake
// of every frame) is theirs; a kind that handles alarms itself passes alarms 1 and 2 on
// to this parent, whose touch rules arm them.
//
// Also here: the fading after-image that the bosses' shots, the magic sword and the
// pet's shot leave behind, and the bosses' shot sprites that the pet's shot shares.
#pragma once

#include "engine/instance.h"
#include "hero/skill_effects.h"

namespace zembo {

class obj_stickman;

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
    double dash = 0;                // 1 during a dash (and the stun after it): projectiles do nothing
    double boss_direction = 0;      // facing: 0 right, 1 left
    double skill_damage = 1;        // 1 = a projectile may hurt it
    double screen_effect = 0;       // 1 while its view shake runs
    const Sprite* hit_image = nullptr;   // hit animation facing left
    const Sprite* hit_mirror = nullptr;  // and facing right

    // --- what the kinds set differently at their creation
    bool number_at_centre = true;      // damage number over x + half the sprite (boss 01: over x)
    double number_gravity = 0.2;       // its fall-back (boss 01: 0.4)
    bool projectile_shows_hit = false; // boss 01: a projectile hit plays the hit animation and a flare

    void alarm(int n) override;

    bool faces_right() const { return boss_direction == 0; }
    // The boss's own rule on touching the hero: the throw while it is not stunned, the
    // melee deduction while it is.
    void touch_hero(obj_stickman& h);
    // The boss's own rule on touching a projectile.
    void touch_projectile(const obj_bullet_parent& b);
    // Starts the view shake: screen_effect 1 and the second view switched on.
    void start_shake();
    // Throws the hero as the boss's touch and its shots do (no label, no gate of its own).
    void throw_hero(obj_stickman& h);

protected:
    void show_animation(const Sprite* s, double speed);
};

// A fading copy that stays where it was made: opaque at first, 0.05 less every frame.
// Its creator gives it a sprite (copy_look).
class bullet_dungeon_boss_after01 : public fading_image {
    ZEMBO_KIND(bullet_dungeon_boss_after01, fading_image)
public:
    bullet_dungeon_boss_after01() : fading_image(0.05) {}
};

// The bosses' shot, flying left and flying right.
inline constexpr const char* kBossBulletSprite = "spr_bullet_dungeon_boss01";
inline constexpr const char* kBossBulletMirrorSprite = "spr_bullet_dungeon_boss01_mirror";

}  // namespace zembo
