#include "economy/skill_table.h"

#include <algorithm>

#include "engine/gml.h"

namespace zembo {

double skill_cooldown(int k, double level) {
    if (k < 0 || k >= kSkillCount) return 0;
    const SkillInfo& s = kSkills[k];
    return std::max(s.cool_floor, s.cool_base - s.cool_per_level * level);
}

double skill_cooldown_level(int k) {
    if (k < 0 || k >= kSkillCount) return 0;
    // The pet's bonus shortens every cooldown but the throw's.
    return k == kSkillThrow ? global.*kSkills[k].level : global.skill_total[k];
}

double skill_cooldown_at_cast(int k) { return skill_cooldown(k, skill_cooldown_level(k)); }

double skill_hit_damage(int k, double a_damage, double level) {
    if (k < 0 || k >= kSkillCount) return 0;
    return a_damage + gml_round(a_damage * level / kSkills[k].divisor);
}

}  // namespace zembo
