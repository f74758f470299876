/*
 * Holds the texts of the skills and works out, from the tables in the header and the global
 * record, what each skill costs, whether it can be learned, how long it cools down and how hard it
 * hits. Nothing here changes the record; buying is left to the callers. Every function takes the
 * skill index k and has an answer for one out of range: zero, false, an empty hit, the LOCK
 * caption or the first skill's texts.
 */
#include "economy/skill_table.h"

#include <algorithm>

#include "engine/gml.h"

namespace zembo {

namespace {

bool valid(int k) { return k >= 0 && k < kSkillCount; }

// Each description line stands nine blanks in; "\r\n" breaks the lines, and the text
// opens with a break (the Korean sword's with a blank before it).
#define ZL "\r\n         "

// Rows follow the skill order k, and their fields the order in SkillTexts. The last two rows
// repeat the refusal as the learned text, because that is the field shown when a skill cannot be
// learned in the room.
constexpr std::array<SkillTexts, kSkillCount> kTexts{{
    {"지옥불 화이어볼을 습득하였습니다.",
     "It has acquired the Fire Ball.",
     "습득 조건에 도달하지 못하였습니다.#*습득조건*#스테이지 1 돌파",
     ZL "젬보가 지옥불 화이어볼을 던져 앞의 모든 적을 태우고 뒤로 밀어냅니다." ZL
        "공격력의 200% 데미지, 레벨당 데미지 +10%, 쿨타임 1초 감소" ZL "습득 조건 : 스테이지 1 돌파",
     ZL "Zembo throws a fireball that burns every enemy in front and pushes it back." ZL
        "200% of attack damage, +10% per level, cooldown -1 second per level" ZL
        "Acquisition : stage 1 exceeded"},
    {"선더스톰을 습득 하였습니다.",
     "It has acquired the Storm.",
     "습득 조건에 도달하지 못하였습니다.#*습득조건*#스테이지 5 돌파#골드 5,000 필요#에그 3개 필요",
     ZL "젬보가 회오리 바람을 불러 앞길의 적을 공중으로 띄우고 계속 피해를 줍니다." ZL
        "공격력의 130% 데미지, 레벨당 데미지 +10%, 쿨타임 1초 감소" ZL
        "습득 조건 : 스테이지 5, 5천 골드, 에그 3개",
     ZL "Zembo summons a whirlwind that throws the enemies in its path into the air" ZL
        "and keeps hurting them. 130% of attack damage, +10% per level," ZL
        "cooldown -1.5 seconds per level" ZL "Acquisition : stage 5, 5000 gold, 3 eggs"},
    {"젬보의 핵주먹을 습득 하였습니다.",
     "It has acquired the Power Fist",
     "습득 조건에 도달하지 못하였습니다.#*습득조건*#스테이지 7 돌파#농장 총 생산량 15 이상#골드 20,000 필요#에그 5개 필요",
     ZL "젬보의 주먹이 지상의 적을 뒤로 밀어내며 계속 피해를 줍니다." ZL
        "공격력의 170% 데미지, 레벨당 데미지 +15%, 쿨타임 2초 감소" ZL
        "습득 조건 : 스테이지 7, 2만 골드, 에그 5개, 생산량 15",
     ZL "Zembo's fist pushes the ground enemies back and keeps hurting them." ZL
        "170% of attack damage, +15% per level, cooldown -2 seconds per level" ZL
        "Acquisition : stage 7, 20,000 gold, five eggs, production 15"},
    {"엑스칼리버를 습득 하였습니다.",
     "It has acquired the Excalibur",
     "습득 조건에 도달하지 못하였습니다.#*습득조건*#스테이지 20 돌파#농장 총 생산량 25 이상#골드 70,000 필요#에그 7개 필요",
     " " ZL "하늘에서 엑스칼리버가 떨어져 젬보 앞의 모든 지상과 공중의 적을 띄워 올립니다." ZL
        "공격력의 340% 데미지, 레벨당 데미지 +20%, 쿨타임 2초 감소" ZL
        "습득 조건 : 스테이지 20, 7만 골드, 에그 7개, 생산량 25",
     ZL "Excalibur falls from the sky onto all ground and air enemies and throws them up." ZL
        "340% of attack damage, +20% per level, cooldown -4 per level" ZL
        "Acquisition : 20 stages, 70,000 gold, 7 eggs, production 25"},
    {"에너지 블라스트를 습득 하였습니다.",
     "It has acquired the Energy Blast",
     "습득 조건에 도달하지 못하였습니다.#*습득조건*#스테이지 30 돌파#골드 150,000 필요#에그 10개 필요#농장 생산량 100 이상",
     ZL "젬보가 모은 에너지를 발사해 모든 지상의 적을 뒤로 밀어냅니다." ZL
        "공격력의 400% 데미지, 레벨당 데미지 +25%, 쿨타임 3초 감소" ZL
        "습득 조건 : 스테이지 30, 15만 골드, 에그 10개, 생산량 100",
     ZL "Zembo fires gathered energy at all ground enemies and pushes them back." ZL
        "400% of attack damage, +25% per level, cooldown -5 seconds per level" ZL
        "Acquisition : 30 stages, 150,000 gold, 10 eggs, 100 production"},
    {"습득 조건에 도달하지 못하였습니다.#묠니르 소환 스킬은 아두치의 숲 보스#아두치로부터 구할 수 있습니다.",
     kSkillRefusalEn,
     "습득 조건에 도달하지 못하였습니다.#묠니르 소환 스킬은 아두치의 숲 보스#아두치로부터 구할 수 있습니다.",
     ZL "젬보가 묠니르를 소환해 화면 전체를 휩쓸며 몇 초 동안 모든 적에게 피해를 줍니다." ZL
        "몇 초에 걸쳐 공격력의 500% 데미지, 레벨당 데미지 +20%, 쿨타임 4초 감소" ZL
        "습득 : 아두치의 숲 보스 아두치, 웨이브 모드",
     ZL "Zembo summons Mjolnir, which sweeps the whole screen" ZL
        "and hurts every enemy for several seconds: 500% of attack damage over a few seconds" ZL
        "Acquisition : from Aduchi (dungeon)"},
    {"습득 조건에 도달하지 못하였습니다.#이기 어검술은 골렘 무덤 보스#자이언트 골렘으로부터 구할 수 있습니다.",
     kSkillRefusalEn,
     "습득 조건에 도달하지 못하였습니다.#이기 어검술은 골렘 무덤 보스#자이언트 골렘으로부터 구할 수 있습니다.",
     ZL "젬보가 거대한 검을 날려 화면을 가로지르며 모든 적을 벱니다." ZL
        "공격력의 420% 데미지, 레벨당 데미지 +15%, 쿨타임 2초 감소" ZL
        "습득 : 자이언트 골렘, 웨이브 모드",
     ZL "Zembo sends a giant sword across the screen into every enemy." ZL
        "420% of attack damage, +15% per level, cooldown -2 seconds per level" ZL
        "Acquisition : the giant golem drops it now and then"},
}};

#undef ZL

}  // namespace

double skill_own_level(int k) { return valid(k) ? global.*kSkills[k].level : 0; }

bool skill_learn_conditions_hold(int k) {
    if (!valid(k) || !kSkillLearning[k].learnable) return false;
    const SkillLearning& l = kSkillLearning[k];
    const double s = global.stage_number;
    // The storm accepts stage 5 itself, while the others need a stage above their figure: the fist
    // fails at 7 and passes at 8. Gold, eggs and productivity may equal their limits. Whether the
    // skill is already learned is not asked here.
    return (l.or_equal ? s >= l.stage : s > l.stage) && global.gold >= l.gold && global.egg >= l.eggs &&
           global.total_productivity >= l.productivity;
}

// The storm at own level 4 costs 17000 x 4 = 68000; the pet's bonus does not enter.
double skill_level_price(int k) { return valid(k) ? kSkillLearning[k].level_base * skill_own_level(k) : 0; }

// An index out of range falls back to row 0, so the reference is valid for any k; a caller that
// cares must test k first.
const SkillTexts& skill_texts(int k) { return kTexts[static_cast<std::size_t>(valid(k) ? k : 0)]; }

std::string skill_list_caption(int k) {
    if (!valid(k)) return "LOCK";
    return global.language == "ko" ? kSkills[k].list_ko : kSkills[k].list_en;
}

double skill_cooldown(int k, double level) {
    if (k < 0 || k >= kSkillCount) return 0;
    const SkillInfo& s = kSkills[k];
    // The floor stops the gain: the fireball at level 5 waits 30 - 5 = 25 seconds, at level 20 it
    // reaches 10, and further levels leave it there.
    return std::max(s.cool_floor, s.cool_base - s.cool_per_level * level);
}

double skill_cooldown_level(int k) {
    if (k < 0 || k >= kSkillCount) return 0;
    // The pet's bonus shortens every cooldown but the throw's.
    return k == kSkillThrow ? global.*kSkills[k].level : global.skill_total[k];
}

// Computed from the levels at the moment of the call, so a later level-up does not alter a value
// already taken.
double skill_cooldown_at_cast(int k) { return skill_cooldown(k, skill_cooldown_level(k)); }

SkillHit skill_hit_damage(int k, double a_damage, double level) {
    if (k < 0 || k >= kSkillCount) return {};
    SkillHit h;
    h.A_damage = a_damage;
    // Only the bonus B is rounded, A stays as given: the storm with A 100 at level 3 gets 300 / 9
    // = 33.3, so B is 33 and the hit 133.
    h.B_damage = gml_round(a_damage * level / kSkills[k].divisor);
    h.bullet_damage = h.A_damage + h.B_damage;
    return h;
}

}  // namespace zembo
