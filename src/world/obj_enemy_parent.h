// The monster record: every fighting monster of the game is a child of
// obj_enemy_parent and carries these fields, which the hero's strike, the skills
// and the pet's shots read and write. The families (ground monsters, fliers,
// bosses) also share the handlers below: the projectile hit, the hit flash, the
// ground hop and the drawing. The stage's own rules (its stat rule, its contact
// rules, its drops) are the stage's (stage/monster_rules.h).
#pragma once

#include <string>

#include "engine/instance.h"
#include "engine/room.h"

namespace zembo {

// Which stage family a monster belongs to; it picks the shared handlers' variants.
enum class MonsterFamily { ground, flier, boss };

class obj_enemy_parent : public Instance {
    ZEMBO_KIND(obj_enemy_parent, Instance)
public:
    static constexpr int kSkillRearmAlarm = 1;  // brings skill_damage back after a projectile hit

    // --- the record (flags are 0 or 1)
    double enemy_health = 0;        // at 0 or below the family's step kills the monster
    double enemy_health_total = 0;  // health at creation, the health bar's denominator
    double enemy_attack = 0;        // damage of the monster's touch
    double damage_bolean = 1;       // 1 = the next touch of the hero takes effect
    double collision_bolean = 1;    // 1 = the hero's melee may strike the monster
    double attack_bolean = 1;       // 1 = the monster's own attack is armed
    double skill_damage = 1;        // 1 = a projectile may hurt the monster
    const Sprite* hit_image = nullptr;    // hit animation, facing left
    const Sprite* hit_mirror = nullptr;   // hit animation, facing right
    const Sprite* idle_image = nullptr;   // walking or hovering, facing left
    const Sprite* idle_mirror = nullptr;  // walking or hovering, facing right
    double sprite_width_center = 0;  // half the sprite's width at creation (drop point)
    double sprite_height_center = 0;
    double sprite_center = 0;  // bosses: half the sprite's width at creation
    double sw = 0, sh = 0;     // the sprite's size at creation
    double move_direction = 0;  // ground monsters: 1 walking leftward, 0 rightward
    double move_bolean = 1;     // fliers: 1 = pick a new heading now

    // --- what differs between the families' shared handlers, set by each kind's creation
    MonsterFamily family = MonsterFamily::ground;
    int skill_rearm_frames = 50;     // alarm 1 after a projectile hit
    bool damage_drifts = false;      // the damage number of a projectile hit also drifts right
    bool clears_skill_damage = false;  // fliers and bosses spend skill_damage themselves

    void alarm(int n) override;
    void draw(Canvas& c) override;
    void room_end() override;

    // Takes the four animations named `base`, base_mirror, base_hit and base_hit_mirror.
    void take_sprites(const std::string& base);
    // Takes the sprite measures of the current sprite (sprite_width_center ... sh).
    void measure_sprite();

    // A finished hit animation goes back to the idle one at `idle_speed`; moving slower
    // than `facing_limit` either way shows the idle sprite facing that way.
    void settle_sprite(double idle_speed, double facing_limit);

    // A projectile of bullet_damage touches the monster (its handler runs before the projectile's own).
    void projectile_hit(double bullet_damage);
    // Touching an obj_hit_flash: the hit animation and the red flare of a projectile hit, nothing else.
    void hit_flash();
    // Touching the ground block: a small hop.
    void ground_hop();
    // Health bar fill, 0 to 100.
    double health_percent() const;
};

// A marker that only flashes monsters that touch it; no code of the stage makes one.
class obj_hit_flash : public Instance {
    ZEMBO_KIND(obj_hit_flash, Instance)
};

// The room's anchor of the far-removal rule: a ground monster or boss more than 600 px
// from it is gone. It lies along the ground across the whole room and is never drawn.
class object114 : public Instance {
    ZEMBO_KIND(object114, Instance)
public:
    void create() override;
    void draw(Canvas&) override {}
};

// The gap between two boxes: 0 while they overlap, else the shortest distance.
double box_gap(const Box& a, const Box& b);
// The gap from `self` to the nearest active instance of T; kNoInstanceGap when there is
// none, so whatever measures itself against a missing anchor counts as far away.
inline constexpr double kNoInstanceGap = 1000000;
template <typename T>
double gap_to_nearest(const Instance& self) {
    double best = kNoInstanceGap;
    const Box b = self.bbox();
    self.room().each<T>([&](const T& t) {
        if (&t == &self) return;
        const double g = box_gap(b, t.bbox());
        if (g < best) best = g;
    });
    return best;
}

}  // namespace zembo
