// The regular enemies of the dungeon runs and the coast boss's flower: five kinds under
// obj_enemy_parent sharing one model (the difficulty stage, the stat rule, the death with
// its counts and drops, the health bar), built here in three families:
//   obj_dungeon_enemy01, 02  hoppers: hop along the ground, lunge at the hero's back
//   obj_dungeon_enemy03      coast walker: the hopper's rules walking, and a shove
//   obj_dungeon_enemy04      coast flyer: drifts, charges from afar, bites hard from behind
//   obj_dungeon_enemy05      monster flower: falls, stands, strikes once when he comes near
// They find their room's run controller and screen through OVER_DUNGEON; where a room has
// none (a test room, or the controller gone at room end) the counts simply do nothing.
#pragma once

#include "dungeon/dungeon_run.h"
#include "world/obj_enemy_parent.h"

namespace zembo {

class obj_stickman;

// What the stat rule gives a new dungeon enemy.
struct DungeonStats {
    double random_health = 0;
    double random_attack = 0;  // never below 1
    double health = 0;
    double attack = 0;
};

// The stat constants: B for every dungeon, B2 when the difficulty stage is the player's own.
struct DungeonStatBase {
    double b, b2;
};
inline constexpr DungeonStatBase kDungeonEnemyBase{20, 140};
inline constexpr DungeonStatBase kDungeonFlowerBase{10, 40};

// The stat rule by its inputs: difficulty stage, the player's stage number, the hero's
// attack and health levels, his maximum health and his base melee damage.
DungeonStats dungeon_enemy_stats(DungeonStatBase base, double stage, double stage_number, double attack_level,
                                 double health_level, double health_total, double player_total_damage);

// A drop's chance: a whole number drawn from 0 to `draw` is below `below`.
struct DungeonChance {
    int below, draw;
};
// The drops of one kind; a zero chance never drops. The bonus coin (and the hoppers'
// second catnip) only in the bonus run.
struct DungeonDropRow {
    DungeonChance health_potion, catnip, mana_potion;
    bool bonus_coin;
    DungeonChance bonus_catnip;
};
inline constexpr DungeonDropRow kHopperDrops{{3, 100}, {3, 200}, {5, 100}, true, {3, 170}};
inline constexpr DungeonDropRow kWalkerDrops{{5, 100}, {2, 200}, {5, 100}, true, {0, 0}};
inline constexpr DungeonDropRow kFlyerDrops{{2, 100}, {2, 180}, {5, 100}, true, {0, 0}};
inline constexpr DungeonDropRow kFlowerDrops{{10, 100}, {0, 0}, {10, 100}, false, {0, 0}};

// What every dungeon enemy carries beside the monster record.
class dungeon_enemy : public obj_enemy_parent {
    ZEMBO_KIND(dungeon_enemy, obj_enemy_parent)
public:
    double stage = 0;          // difficulty stage
    double random_health = 0;  // health factor
    double random_attack = 0;  // attack divisor
    // The kinds of the room's controller and screen, as the room table gave them (none
    // outside it); read at creation or, for the hoppers, at every step.
    const KindInfo* what_control = nullptr;
    const KindInfo* what_screen = nullptr;

    void draw(Canvas& c) override;

    // The live controller and screen of the kinds taken, or none.
    dungeon_run_control* control() const;
    dungeon_screen_base* screen() const;
    // Takes the kinds of the controller and screen from the room table.
    void read_table();
    // DUNGEON_LEVEL, then the stat rule with the kind's constants.
    void take_stats(DungeonStatBase base);
    // What every kind's creation ends with: the idle look measured, the table read, the
    // stats taken, animating at 0.2, and at rest under a downward `fall`.
    void begin(DungeonStatBase base, double fall);
    // Death: the counts, the drops of `row`, the explosion, removal.
    void die(const DungeonDropRow& row);
    // Gone without drops (far removal, an after-image): the controller's counts only.
    void count_gone();

protected:
    bool lowers_time_ = false;  // its death lowers the coast's kill count
    bool centred_ = false;      // origin at its centre: the bar stands over its top edge
};

// Hoppers and the coast walker: dungeon_monster_step and dungeon_collision_mon_player.
class dungeon_ground_enemy : public dungeon_enemy {
    ZEMBO_KIND(dungeon_ground_enemy, dungeon_enemy)
public:
    void create() override;
    void step() override;
    bool walker() const { return walker_; }
    // Its touch of the hero, the enemy running.
    void touch_hero(obj_stickman& hero);

protected:
    dungeon_ground_enemy(const char* look, bool walker) : look_(look), walker_(walker) {}

private:
    const char* look_;
    bool walker_;
};

class obj_dungeon_enemy01 : public dungeon_ground_enemy {
    ZEMBO_KIND(obj_dungeon_enemy01, dungeon_ground_enemy)
public:
    obj_dungeon_enemy01();
};
class obj_dungeon_enemy02 : public dungeon_ground_enemy {
    ZEMBO_KIND(obj_dungeon_enemy02, dungeon_ground_enemy)
public:
    obj_dungeon_enemy02();
};
class obj_dungeon_enemy03 : public dungeon_ground_enemy {
    ZEMBO_KIND(obj_dungeon_enemy03, dungeon_ground_enemy)
public:
    obj_dungeon_enemy03();
};

// The coast flyer.
class obj_dungeon_enemy04 : public dungeon_enemy {
    ZEMBO_KIND(obj_dungeon_enemy04, dungeon_enemy)
public:
    static constexpr int kDriftAlarm = 3, kDashAlarm = 2;
    static constexpr int kDriftFrames = 80, kDashFrames = 400;
    static constexpr double kDashGap = 450, kDashSpeed = 10;
    static constexpr double kGravity = 0.05;

    double dash = 1;  // 1 = may charge

    void create() override;
    void alarm(int n) override;
    void step() override;
    void touch_hero(obj_stickman& hero);
    // An after-image touched it: gone, no drops, the kill count left alone.
    void touch_after_image();

private:
    void speed_stop();
};

// The monster flower.
class obj_dungeon_enemy05 : public dungeon_enemy {
    ZEMBO_KIND(obj_dungeon_enemy05, dungeon_enemy)
public:
    static constexpr int kGiveBackAlarm = 1, kReadyAlarm = 2;
    static constexpr int kGiveBackFrames = 50, kReadyFrames = 200;
    static constexpr double kReach = 80;
    static constexpr double kGravity = 0.08;

    const Sprite* attack_image = nullptr;   // the strike, facing left
    const Sprite* attack_mirror = nullptr;  // and facing right

    void create() override;
    void alarm(int n) override;
    void step() override;
    void outside_room() override { destroy(); }
    void destroyed() override;
    void touch_hero(obj_stickman& hero);
    void touch_after_image();
    void touch_boss();
    void touch_projectile();
    bool striking() const { return sprite_index == attack_image || sprite_index == attack_mirror; }
};

// The pictures (dungeon_enemies_art.cpp).
namespace dungeon_enemy_art {
inline constexpr const char* kHopper = "spr_dungeon_enemy01";
inline constexpr const char* kHopper2 = "spr_dungeon_enemy02";
inline constexpr const char* kWalker = "spr_dungeon_enemy03";
inline constexpr const char* kFlyer = "spr_dungeon_enemy04";
inline constexpr const char* kFlower = "spr_dungeon_enemy05";
inline constexpr const char* kFlowerStrike = "spr_dungeon_enemy05_attack";
}  // namespace dungeon_enemy_art

}  // namespace zembo
