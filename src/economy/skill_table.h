// The seven skills in the game's skill order k (0 fireball ... 6 throw): their
// record fields, names, and what a level changes in combat (hit damage and the
// cooldown set at the cast). The skill buttons, the release and the skill
// objects read their figures from here.
#pragma once

#include <array>

#include "core/global.h"

namespace zembo {

inline constexpr int kSkillCount = 7;
inline constexpr int kSkillThrow = 6;  // its cooldown counts its own level only

struct SkillInfo {
    double Global::*level;     // own level
    double Global::*cooltime;  // seconds until ready; 0 or less is ready
    const char* list_ko;       // the skill room's list captions
    const char* list_en;       // (the throw's English one is the skill room's)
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
    {&Global::skill_throw, &Global::skill_throw_cooltime, "이기 어검술", "", "이기 어검술", "Magic Sword", 2.5, 3.8,
     6.5, 120, 2, 60, 50},
}};

// The cooldown a cast of skill k sets, for the level that counts for it.
double skill_cooldown(int k, double level);
// The level that counts for skill k's cooldown: the total, but the throw's own level.
double skill_cooldown_level(int k);
// The cooldown a cast of skill k sets now, from the record.
double skill_cooldown_at_cast(int k);
// Hit damage A + round(A x level / divisor) for a drawn A.
double skill_hit_damage(int k, double a_damage, double level);

}  // namespace zembo
