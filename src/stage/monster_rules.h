// The stage's rules of its monsters: the stat rule, the drop table's draw and the
// contact rules of a monster touching the hero.
#pragma once

#include "engine/room.h"
#include "world/obj_enemy_parent.h"

namespace zembo {

// Health, attack: what the stat rule gives a new stage monster.
struct StageStats {
    double health = 0;
    double attack = 0;
};

// The stat rule's kinds.
inline constexpr int kStageGround = 0, kStageFlier = 1, kStageBoss = 2;

// The stat rule by its inputs: stage S, the hero's attack level A and health level H,
// his maximum health and his base melee damage.
StageStats stage_stats(int kind, double stage, double attack_level, double health_level, double health_total,
                       double player_total_damage);
// STAGE_LEVEL: fills enemy_health_total, enemy_health and enemy_attack of `m` from the
// record and the hero (a missing hero counts as base damage 0).
void STAGE_LEVEL(obj_enemy_parent& m, int kind);

// A dead monster's drop: one of egg, catnip or gold, then maybe a health and a mana
// potion. Each chance is irandom(draw) < below.
struct DropOdds {
    int egg_draw, egg_below;
    int catnip_draw, catnip_below;
    int health_draw, health_below;
    int mana_draw, mana_below;
};
void monster_drops(Room& r, double px, double py, const DropOdds& odds);

// The contact rules of a stage monster touching the hero, the monster running.
void collision_mon_player(obj_enemy_parent& m);
void collision_boss_player(obj_enemy_parent& m);
void collision_airmon_player(obj_enemy_parent& m);

}  // namespace zembo
