// The fourteen artifacts and what their total level (own level plus the pet's
// bonus, global.item_total[i]) changes. Every reader takes its value from here
// at its own fixed moment; a total beyond a table's last column reads as that
// column. Artifact 3's farm row lives with the per-room hook that applies it
// (core/global_farm_object.h: farm_table_row), which the core reads below the economy.
#pragma once

#include <array>
#include <span>
#include <string>

#include "core/global.h"
#include "core/global_farm_object.h"

namespace zembo {

inline constexpr int kArtifactCount = 14;

inline constexpr int kEffectArtifacts = 8;  // 0 to 7 have effects and totals; 8 to 13 are placeholders

struct ArtifactInfo {
    const char* name_ko;
    const char* name_en;
    double price;  // gold for level 1; 0 when it cannot be bought
    double step;   // gold per enhancement step; 0 for the placeholders
};

// The own level of artifact i (global.item00 ... item13); i must be 0 to 13.
double& artifact_own_level(int i);
// The pet's bonus on artifact i and the total level; 0 for the placeholders.
double artifact_pet_bonus(int i);
double artifact_total(int i);
// The sum of the fourteen own levels: global.item_rangking.
double artifact_ranking();

// The item room's picture of artifact i, and its name in the language ("ko" or other).
std::string artifact_sprite(int i);
const char* artifact_name(int i, bool korean);
// The effect text of artifact 0 to 7: lines of "+level - effect", two to a line,
// broken by "#". For 5 to 7 at total 0 the Korean text is the artifact's description.
std::string artifact_effect_text(int i, bool korean, double total);

// The success figure the item room shows for total T: min(100, 125 / T); 100 at T 0
// or below, where the division has no meaning.
double artifact_success_figure(double total);
// An enhancement attempt's gold: (T + 1) x the step.
double artifact_attempt_cost(int i, double total);
// The cost figure shown for an entry: (T + 1) x the price while the own level is 0,
// else (T + 1) x the step (a pet bonus makes the shown figure differ from what a
// purchase charges, which is the price alone).
double artifact_shown_cost(int i);

// In catalogue order; 5, 6 and 7 come only from the dungeon bosses, 8 to 13 never change.
inline constexpr std::array<ArtifactInfo, kArtifactCount> kArtifacts{{
    {"기름칠된 장화", "greased the boots", 7500, 5500},
    {"숨겨둔 앰플", "hidden ampoule", 5500, 5500},
    {"다마스커스", "Damascus", 9500, 7500},
    {"셀로브 탈리스만", "selrobeu Talisman", 13200, 8000},
    {"에메랄드 탈리스만", "The Emerald Talisman", 18700, 8800},
    {"맹렬한 세이버", "fierce saber", 0, 10200},
    {"드래곤 루비", "Ruby Dragon", 0, 12400},
    {"왕의 레이피어", "Rapier of the King", 0, 14500},
    {"아이기스 방패", "Aegis Shield", 0, 0},
    {"비슈누의 건틀렛", "Gauntlet of Vishnu", 0, 0},
    {"칼리의 마법서", "Tome of Cali", 0, 0},
    {"브라흐마의 유물", "relic of Brahma", 0, 0},
    {"이몰레이션 망토", "Immolation Cloak", 0, 0},
    {"헤임달의 눈", "Eye of heimdallr", 0, 0},
}};

// --- artifact 0, "greased the boots"
// Run speed in pixels a frame (the right move controls' `point`; the left ones take it negated).
double artifact_run_speed(double total);
// Jumps in one chain: 2, or 3 from total 10.
int artifact_jump_limit(double total);
// From total 15 the per-room hook keeps global.combo at room end.
bool artifact_keeps_combo(double total);

// --- artifact 3, "selrobeu Talisman": the farm row (gold-store size, bonus, capture threshold)
const FarmTableRow& artifact_farm_row(double total);

// --- artifact 1, "hidden ampoule": heal share of the maximum health
double artifact_potion_share(double total);          // obj_health_potion
double artifact_dungeon_potion_share(double total);  // obj_dungeon_potion

// --- artifact 2, "Damascus"
struct Item02Effect {
    double damage;  // share of global.stickman_attack_damage added to the melee damage
    double lucky;   // share of global.stickman_lucky_chance added to `lucky`
    double skill;   // fireball cast chance of a strike, in 100
};
Item02Effect artifact_item02(double total);
// From total 15 a fireball release makes two fireballs, one each way.
bool artifact_double_fireball(double total);

// --- artifact 4, "The Emerald Talisman": gold bonus fraction and auto loot
double artifact_gold_fraction_stage(double total);    // main_ui_control
double artifact_gold_fraction_dungeon(double total);  // dungeon and wave controllers
bool artifact_auto_loot(double total);

// --- artifact 5, "fierce saber"
struct Item05Effect {
    double attack;  // double-hit threshold, in 100
    double combo;   // combo milestones opened above 50: 1 opens 60, 2 opens 70, 3 opens 80
    double skill;   // storm cast chance of a strike, in 100
};
Item05Effect artifact_item05(double total);
// From total 15 a storm release makes two storms, one each way.
bool artifact_double_storm(double total);

// --- artifact 6, "Ruby Dragon"
struct Item06Effect {
    double heal;   // share of a monster's attack regained when it touches the hero from behind
    double skill;  // big-fist cast chance of a strike, in 100
};
Item06Effect artifact_item06(double total);

// --- artifact 7, "Rapier of the King"
struct Item07Effect {
    double defence;     // parry threshold: contact hurts only on a roll 0..100 above it
    double add_damage;  // added to artifact 2's damage share
    double add_lucky;   // added to artifact 2's lucky share
    double skill;       // Excalibur cast chance of a strike, in 100
};
Item07Effect artifact_item07(double total);

}  // namespace zembo
