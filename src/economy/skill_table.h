// The seven skills in the game's skill order k (0 fireball ... 6 throw): their
// record fields, names, what a level changes in combat (hit damage and the
// cooldown set at the cast), and what learning and levelling cost in the skill
// room. The skill buttons, the release, the skill objects, the stage's learning
// hints and the skill room read their figures from here.
#pragma once

#include <array>
#include <string>

#include "core/global.h"

namespace zembo {

inline constexpr int kSkillCount = 7;
inline constexpr int kSkillThrow = 6;  // its cooldown counts its own level only

struct SkillInfo {
    double Global::*level;     // own level
    double Global::*cooltime;  // seconds until ready; 0 or less is ready
    const char* list_ko;       // the skill room's list captions
    const char* list_en;       // (the throw's English one is its cast name)
    const char* cast_ko;       // the skill's cast name in the catalogue
    const char* cast_en;
    double factor_min, factor_max;  // A = player_damage x a real in [min, max)
    double divisor;                 // B = round(A x level / divisor)
    double cool_base, cool_per_level, cool_floor;  // cooldown = max(floor, base - per_level x level)
    int windup_frames;              // from the button's press to the release
};

// In skill order. The lightning's A is a fixed quarter of the damage per pulse.
// clang-format off
inline constexpr std::array<SkillInfo, kSkillCount> kSkills{{
    {.level = &Global::skill_fireball, .cooltime = &Global::skill_fireball_cooltime,
     .list_ko = "파이어볼", .list_en = "Fire ball", .cast_ko = "파이어볼", .cast_en = "Fireball",
     .factor_min = 1.2, .factor_max = 1.5, .divisor = 10,
     .cool_base = 30, .cool_per_level = 1, .cool_floor = 10, .windup_frames = 50},
    {.level = &Global::skill_storm, .cooltime = &Global::skill_storm_cooltime,
     .list_ko = "썬더스톰", .list_en = "Storm", .cast_ko = "썬더스톰", .cast_en = "Thunder Storm",
     .factor_min = 1.1, .factor_max = 1.3, .divisor = 9,
     .cool_base = 40, .cool_per_level = 1, .cool_floor = 20, .windup_frames = 50},
    {.level = &Global::skill_punch, .cooltime = &Global::skill_punch_cooltime,
     .list_ko = "젬보의 주먹", .list_en = "Zembo's fist", .cast_ko = "젬보의 무쇠주먹", .cast_en = "Big fist",
     .factor_min = 1.1, .factor_max = 1.4, .divisor = 6.5,
     .cool_base = 45, .cool_per_level = 2, .cool_floor = 20, .windup_frames = 50},
    {.level = &Global::skill_sword, .cooltime = &Global::skill_sword_cooltime,
     .list_ko = "엑스칼리버", .list_en = "Excalibur", .cast_ko = "엑스칼리버", .cast_en = "Excalibur",
     .factor_min = 2, .factor_max = 3, .divisor = 5,
     .cool_base = 100, .cool_per_level = 2, .cool_floor = 50, .windup_frames = 50},
    {.level = &Global::skill_blast, .cooltime = &Global::skill_blast_cooltime,
     .list_ko = "에너지 블라스트", .list_en = "Energy blast", .cast_ko = "에너지 블라스트", .cast_en = "Energy Blast",
     .factor_min = 2.5, .factor_max = 3.5, .divisor = 4,
     .cool_base = 140, .cool_per_level = 3, .cool_floor = 60, .windup_frames = 60},
    {.level = &Global::skill_lightning, .cooltime = &Global::skill_lightning_cooltime,
     .list_ko = "묠니르 소환", .list_en = "Summon MOLNIR", .cast_ko = "묠니르 소환", .cast_en = "Mjolnir summons",
     .factor_min = 0.25, .factor_max = 0.25, .divisor = 5,
     .cool_base = 180, .cool_per_level = 4, .cool_floor = 90, .windup_frames = 50},
    {.level = &Global::skill_throw, .cooltime = &Global::skill_throw_cooltime,
     .list_ko = "이기 어검술", .list_en = "Magic Sword", .cast_ko = "이기 어검술", .cast_en = "Magic Sword",
     .factor_min = 2.5, .factor_max = 3.8, .divisor = 6.5,
     .cool_base = 120, .cool_per_level = 2, .cool_floor = 60, .windup_frames = 50},
}};
// clang-format on

// What learning a skill asks. Skills 5 and 6 come only from the dungeon bosses' books.
struct SkillLearning {
    bool learnable;        // false: a boss drop only
    double stage;          // global.stage_number above this (at least it, when or_equal)
    bool or_equal;         // the storm: stage 5 itself qualifies
    double gold, eggs;     // held at least, and paid
    double productivity;   // global.total_productivity at least
    double level_base;     // gold for own level L -> L + 1: base x L
};

inline constexpr std::array<SkillLearning, kSkillCount> kSkillLearning{{
    {true, 1, false, 0, 0, 0, 14500},
    {true, 5, true, 5000, 3, 0, 17000},
    {true, 7, false, 20000, 5, 15, 18500},
    {true, 20, false, 70000, 7, 25, 25000},
    {true, 30, false, 150000, 10, 100, 28000},
    {false, 0, false, 0, 0, 0, 74000},
    {false, 0, false, 0, 0, 0, 94000},
}};

// A skill's own level (0 = not learned); 0 for an index outside 0 to 6.
double skill_own_level(int k);
// Whether every learning condition of skill k holds now (false for 5, 6 and any other index).
bool skill_learn_conditions_hold(int k);
// Gold for the next level of a learned skill, base x own level; 0 while not learned.
double skill_level_price(int k);

// The skill room's texts in both languages.
struct SkillTexts {
    const char* learned_ko;  // shown after learning; for 5 and 6 the book message
    const char* learned_en;
    const char* refusal_ko;  // the conditions not met (English: "Lack of qualifications")
    const char* description_ko;  // lines joined by "\r\n", each after nine blanks
    const char* description_en;
};
const SkillTexts& skill_texts(int k);  // k in 0 to 6
inline constexpr const char* kSkillRefusalEn = "Lack of qualifications";
inline constexpr const char* kSkillLevelUpKo = "스킬 강화에 성공 하였습니다.";
inline constexpr const char* kSkillLevelUpEn = "It was successfully enhanced.";
inline constexpr const char* kSkillNoGoldKo = "소지금이 부족 합니다.";
inline constexpr const char* kSkillNoGoldEn = "Not enough gold";
// The list caption of skill k in the device language.
std::string skill_list_caption(int k);

// The cooldown a cast of skill k sets, for the level that counts for it.
double skill_cooldown(int k, double level);
// The level that counts for skill k's cooldown: the total, but the throw's own level.
double skill_cooldown_level(int k);
// The cooldown a cast of skill k sets now, from the record.
double skill_cooldown_at_cast(int k);
// What a skill object hits for, from its drawn A (the hero's player_damage times the
// skill's factor, or a quarter of it for Mjolnir): B = round(A x level / divisor), per hit A + B.
struct SkillHit {
    double A_damage = 0;
    double B_damage = 0;
    double bullet_damage = 0;
};
// Skill k's hit at `level`; nothing for a k outside the seven.
SkillHit skill_hit_damage(int k, double a_damage, double level);

}  // namespace zembo
