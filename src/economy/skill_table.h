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
inline constexpr std::array<SkillInfo, kSkillCount> kSkills{{
    {&Global::skill_fireball, &Global::skill_fireball_cooltime, "파이어볼", "Fire ball", "파이어볼", "Fireball",
     1.2, 1.5, 10, 30, 1, 10, 50},
    {&Global::skill_storm, &Global::skill_storm_cooltime, "썬더스톰", "Storm", "썬더스톰", "Thunder Storm", 1.1,
     1.3, 9, 40, 1, 20, 50},
    {&Global::skill_punch, &Global::skill_punch_cooltime, "젬보의 주먹", "Zembo's fist", "젬보의 무쇠주먹",
     "Big fist", 1.1, 1.4, 6.5, 45, 2, 20, 50},
    {&Global::skill_sword, &Global::skill_sword_cooltime, "엑스칼리버", "Excalibur", "엑스칼리버", "Excalibur", 2,
     3, 5, 100, 2, 50, 50},
    {&Global::skill_blast, &Global::skill_blast_cooltime, "에너지 블라스트", "Energy blast", "에너지 블라스트",
     "Energy Blast", 2.5, 3.5, 4, 140, 3, 60, 60},
    {&Global::skill_lightning, &Global::skill_lightning_cooltime, "묠니르 소환", "Summon MOLNIR", "묠니르 소환",
     "Mjolnir summons", 0.25, 0.25, 5, 180, 4, 90, 50},
    {&Global::skill_throw, &Global::skill_throw_cooltime, "이기 어검술", "Magic Sword", "이기 어검술", "Magic Sword", 2.5, 3.8,
     6.5, 120, 2, 60, 50},
}};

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
// Hit damage A + round(A x level / divisor) for a drawn A.
double skill_hit_damage(int k, double a_damage, double level);

}  // namespace zembo
