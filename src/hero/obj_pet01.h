// The pet in battle: obj_pet01 follows the hero at a distance, faces his way, jumps
// with the player's touches, hops on the ground and, from five seconds after it comes,
// fires a shot bullet_pet straight ahead every global.pet_attack_speed frames. The shot
// is a projectile (hero/skill_effects.h): the monsters take its damage in their own
// handler, and it passes through global.pet_penetration counted monsters, ending at
// the next.
//
// The run controllers create it after the hero while global.pet_attack_damage is above 0.
#pragma once

#include "engine/instance.h"
#include "hero/skill_effects.h"

namespace zembo {

class obj_stickman;

class obj_pet01 : public Instance {
    ZEMBO_KIND(obj_pet01, Instance)
public:
    static constexpr int kJumpAlarm = 0;
    static constexpr int kShotAlarm = 1;
    static constexpr int kJumpFrames = 15;
    static constexpr double kFirstShotSeconds = 5;
    static constexpr double kFollowGap = 120, kFollowSpeed = 3;
    static constexpr double kJumpSpeed = -23, kGravity = 1;
    static constexpr double kHopSpeed = -6, kHopGravity = 0.5, kAnimSpeed = 0.2;
    static constexpr double kShotSpeed = 15, kMuzzle = 30;

    const Sprite* idle_image = nullptr;   // while the hero faces left
    const Sprite* idle_mirror = nullptr;  // while he faces right
    const Sprite* bullet_image = nullptr;   // the shot fired left
    const Sprite* bullet_mirror = nullptr;  // and right
    double sprite_width_center = 0;
    double sprite_height_center = 0;
    const KindInfo* stickman = nullptr;  // the hero kind
    double jump_timing = 1;   // 1 = a jump may start
    double jump_number = 0;   // jumps since it last stood
    double jump_bolean = 1;   // 1 while on the ground
    double jump_limited = 2;  // most jumps in a row
    double attack_bolean = 0; // 1 = a shot is due
    double bullet_delay = 0;  // frames between shots
    double bullet_damage = 0;
    double bullet_penetration = 0;

    void create() override;
    void alarm(int n) override;
    void step() override;
    void room_end() override { destroy(); }

    // Sets the shot timer, never at 0 or below (which would never fire).
    void arm_shot(double frames);
    // Touching the ground block: a small hop.
    void touch_ground();
};

// The pet's frame routine.
void PET_STEP(obj_pet01& pet, double bullet_delay, double bullet_damage, double bullet_penetration);

class bullet_pet : public obj_bullet_parent {
    ZEMBO_KIND(bullet_pet, obj_bullet_parent)
public:
    static constexpr int kAfterAlarm = 0;
    static constexpr int kAfterFrames = 5;
    static constexpr double kLift = -5;

    double bullet_penetration = 0;     // counted monsters it may pass through
    double enemy_collision_count = 0;  // monsters counted so far
    double after = 1;                  // 1 = the next after-image is due

    void create() override;
    void alarm(int n) override;
    void step() override;
    void outside_room() override { destroy(); }
    void touch_monster(obj_enemy_parent& m) override;
};

// The pet's look by the record's picture number (global.pet_image, the table in
// core/global.h): the 14 stage monster looks, fliers 1 to 7 then ground kinds 1 to 7.
// The placeholder, any other number, or a look whose art is missing,
// gives the pet's own picture for that facing.
const Sprite* pet_look_sprite(double number, bool facing_right);

}  // namespace zembo
