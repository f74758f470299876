// The seven skill objects a release (or a strike's artifact cast) creates.
//
//  obj_stickman_skill01  fireball      projectile, accelerates along the ground line
//  obj_stickman_skill02  storm         projectile, slides along the ground
//  obj_stickman_skill03  big fist      projectile, slides along the ground
//  obj_stickman_skill04  Excalibur     falls; its landing hits every monster and boss once
//  obj_stickman_skill05  energy blast  stands in front of the hero for 60 frames
//  obj_stickman_skill06  Mjolnir       21 pulses, each hitting every monster
//  obj_stickman_skill07  magic sword   projectile, crosses the room left to right
//
// The projectiles are members of obj_bullet_parent: a monster touching one takes its
// bullet_damage in its own handler (registered here for every obj_enemy_parent at
// order 0), and the projectile's own touch rule then knocks the monster (order 1).
// Every skill object leaves a trail of bursts and, most of them, fading after-images;
// whichever of them ends first lifts the wind-up's tint of the first background layer.
#pragma once

#include "core/neighbours.h"
#include "economy/skill_table.h"
#include "engine/instance.h"

namespace zembo {

class obj_enemy_parent;
class obj_stickman;

// The projectile kind: no behaviour of its own. Kinds that react to a member touching
// them do so in their own handlers; touch_monster is the member's own rule for a monster,
// run after the monster's handler in the same frame.
class obj_bullet_parent : public Instance {
    ZEMBO_KIND(obj_bullet_parent, Instance)
public:
    double bullet_damage = 0;  // damage per hit

    virtual void touch_monster(obj_enemy_parent& /*m*/) {}
};

// Draws the factor of skill k (skill order) for a hero of `player_damage`: the hit
// (economy/skill_table.h: skill_hit_damage) at the skill's total level.
SkillHit roll_skill_hit(int k, double player_damage);

// Tints the room's first background layer (the wind-up's dark grey), or lifts the tint.
inline constexpr Colour kWindupTint = colour::dkgray;
void tint_back_layer(Room& r, Colour c);
void lift_back_tint(Room& r);

// --- the projectiles

// What the five skill projectiles share: their damage record, the trail clock and the
// tint they lift when they end. Not a kind the game names.
class skill_projectile : public obj_bullet_parent {
    ZEMBO_KIND(skill_projectile, obj_bullet_parent)
public:
    static constexpr int kTrailAlarm = 0;

    double A_damage = 0;
    double B_damage = 0;
    double particle = 1;  // 1 = the next trail burst is due

    void alarm(int n) override;
    void outside_room() override;
    void destroyed() override;

protected:
    skill_projectile(int skill, int trail_frames, bool leaves_room)
        : skill_(skill), trail_frames_(trail_frames), leaves_room_(leaves_room) {}
    // Draws the damage from the hero (none without him).
    void roll_damage();
    // At the first step and then every trail period: the trail burst and after-image.
    void trail_step();
    virtual void make_trail() = 0;
    virtual void trail_fired() {}
    // Moved straight down until it touches solid ground.
    void settle_on_ground();

private:
    int skill_;
    int trail_frames_;
    bool leaves_room_;
};

class obj_stickman_skill01 : public skill_projectile {
    ZEMBO_KIND(obj_stickman_skill01, skill_projectile)
public:
    static constexpr double kStartSpeed = 0.2, kSpeedGain = 0.2;
    obj_stickman_skill01() : skill_projectile(0, 5, true) {}
    void create() override;
    void step() override;
    void touch_monster(obj_enemy_parent& m) override;

protected:
    void make_trail() override;
};

class obj_stickman_skill02 : public skill_projectile {
    ZEMBO_KIND(obj_stickman_skill02, skill_projectile)
public:
    static constexpr double kSpeed = 5;
    obj_stickman_skill02() : skill_projectile(1, 10, true) {}
    void create() override;
    void step() override;
    void touch_monster(obj_enemy_parent& m) override;

protected:
    void make_trail() override;
};

class obj_stickman_skill03 : public skill_projectile {
    ZEMBO_KIND(obj_stickman_skill03, skill_projectile)
public:
    static constexpr double kSpeed = 3;
    obj_stickman_skill03() : skill_projectile(2, 10, true) {}
    void create() override;
    void step() override;
    void touch_monster(obj_enemy_parent& m) override;

protected:
    void make_trail() override;
};

class obj_stickman_skill05 : public skill_projectile {
    ZEMBO_KIND(obj_stickman_skill05, skill_projectile)
public:
    static constexpr int kLifeAlarm = 1;
    static constexpr int kLifeFrames = 60;
    static constexpr int kLoopFrame = 11;  // the animation repeats from here
    static constexpr double kTrailFade = 0.02;

    double destroy_armed = 0;  // the record's `destroy`: 1 once the life timer runs

    obj_stickman_skill05() : skill_projectile(4, 5, false) {}
    void create() override;
    void alarm(int n) override;
    void step() override;
    void animation_end() override;
    void touch_monster(obj_enemy_parent& m) override;

protected:
    void make_trail() override;
    void trail_fired() override;
};

class obj_stickman_skill07 : public skill_projectile {
    ZEMBO_KIND(obj_stickman_skill07, skill_projectile)
public:
    static constexpr int kAfterAlarm = 1;
    static constexpr int kAfterFrames = 5;
    static constexpr double kStartSpeed = 3, kSpeedGain = 0.1;

    double after = 1;  // 1 = the next after-image is due

    obj_stickman_skill07() : skill_projectile(6, 5, true) {}
    void create() override;
    void alarm(int n) override;
    void step() override;
    void touch_monster(obj_enemy_parent& m) override;

protected:
    void make_trail() override;
};

// --- the area strikes

class obj_stickman_skill04 : public Instance {
    ZEMBO_KIND(obj_stickman_skill04, Instance)
public:
    static constexpr int kTrailAlarm = 0;
    static constexpr int kTrailFrames = 10;
    static constexpr double kFallSpeed = 6;
    static constexpr double kStruckRise = -12;  // a monster's vertical speed at the landing

    double A_damage = 0;
    double B_damage = 0;
    double bullet_damage = 0;
    double particle = 1;

    void create() override;
    void alarm(int n) override;
    void step() override;
    void destroyed() override;
    // Touching the floor block: every monster and boss takes the hit, then it is gone.
    void land();
};

class obj_stickman_skill06 : public Instance {
    ZEMBO_KIND(obj_stickman_skill06, Instance)
public:
    static constexpr int kPulseAlarm = 2;
    static constexpr int kPulseFrames = 20;
    static constexpr double kBudget = 100, kPulseCost = 5;
    static constexpr double kStartX = 200, kStartY = 0;

    double A_damage = 0;
    double B_damage = 0;
    double bullet_damage = 0;
    double particle = 1;         // 1 = the next pulse is due
    double destroy_budget = kBudget;  // the record's `destroy`: pulses left, 5 a pulse
    KindRef point;               // the bolt burst of each pulse

    void create() override;
    void alarm(int n) override;
    void step() override;
    void destroyed() override;

private:
    void pulse();
};

// --- after-images: stay put, fade by a fixed opacity every frame, and go at 0

class fading_image : public Instance {
    ZEMBO_KIND(fading_image, Instance)
public:
    double fade_spd = 0.05;

    void step() override;
    // Takes the look of `from` as it is drawn now (sprite, frame, scale, angle), frozen.
    void copy_look(const Instance& from);

protected:
    explicit fading_image(double fade) : fade_spd(fade) {}
};

class skill_after_image01 : public fading_image {
    ZEMBO_KIND(skill_after_image01, fading_image)
public:
    skill_after_image01() : fading_image(0.1) {}
};

// The storm leaves one every 10 frames; each is gone before the next comes.
class skill_after_image02 : public fading_image {
    ZEMBO_KIND(skill_after_image02, fading_image)
public:
    skill_after_image02() : fading_image(0.1) {}
};

// Takes the fist's sprite for the hero's facing at its creation; without a hero it goes at once.
class skill_after_image03 : public fading_image {
    ZEMBO_KIND(skill_after_image03, fading_image)
public:
    skill_after_image03() : fading_image(0.05) {}
    void create() override;
};

class skill_after_image04 : public fading_image {
    ZEMBO_KIND(skill_after_image04, fading_image)
public:
    skill_after_image04() : fading_image(0.02) {}
};

// Sprite names of the skill objects.
namespace skill_art {
inline constexpr const char* kFireball = "spr_stickman_skill01";
inline constexpr const char* kStorm = "spr_stickman_skill02";
inline constexpr const char* kFist = "spr_stickman_skill03";
inline constexpr const char* kFistMirror = "spr_stickman_skill_mirror03";
inline constexpr const char* kExcalibur = "spr_stickman_skill04";
inline constexpr const char* kBlast = "spr_stickman_skill05";
inline constexpr const char* kBlastMirror = "spr_stickman_skill_mirror05";
inline constexpr const char* kMjolnir = "spr_stickman_skill06";
inline constexpr const char* kMagicSword = "spr_stickman_skill07";
}  // namespace skill_art

}  // namespace zembo
