// The start of every STAGE run, after the placed instances and the run
// controller's own set-up: the fade-in, the wallet counters, the rare bonus run
// into a dungeon, the hints that point to skills which can now be learned, and
// the one-time review reward of five eggs.
#pragma once

#include <array>
#include <string>

#include "core/global.h"

namespace zembo {

class main_ui_control;

// --- the bonus run

// A draw 0 to 100 below 5 (5 chances in 101), from stage 2 on.
inline constexpr long long kBonusRunDraw = 100;
inline constexpr long long kBonusRunBelow = 5;
inline constexpr double kBonusRunSeconds = 5;

// The bonus-run timer ran out: dungeon phase 100 and one of the dungeon rooms, at random.
void bonus_run_jump();

// --- the skill hints

// A hint shows while skill k is not learned (own level, without the pet's bonus) and
// its learning conditions (the skill catalogue's) hold.
struct SkillHint {
    int skill;
    const char* ko;
    const char* en;
};

inline constexpr std::array<SkillHint, 5> kSkillHints{{
    {0,
     "불의 기운을 느낄 수 있습니다.#파이어볼 습득이 가능합니다.#스킬 메뉴에서 습득하세요",
     "Fireball acquisition is possible. Please learn the skill menu"},
    {1,
     "젬보에게서 폭풍의 기운이 느껴집니다.#썬더스톰 습득이 가능합니다.#스킬 메뉴에서 확인하세요",
     "Thunder Storm learning is possible. Please learn the skill menu"},
    {2,
     "자연스레 주먹이 불끈 쥐어집니다.#젬보의 주먹이 습득 가능합니다.#스킬 메뉴에서 확인하세요",
     "Bullet fist acquisition is possible. Please learn the skill menu"},
    {3,
     "엑스칼리버가 당신을 주인으로 인정 합니다.#엑스칼리버 습득이 가능합니다.#스킬 메뉴에서 확인하세요",
     "Excalibur acquisition is possible. Please learn the skill menu"},
    {4,
     "젬보의 손을 중심으로 에너지가 모입니다.#에너지 블라스트 습득이 가능합니다.#스킬 메뉴에서 확인하세요",
     "Energy Blast acquisition is possible. Please learn the skill menu"},
}};

// Whether a hint's condition holds for the record as it stands.
bool skill_hint_holds(const SkillHint& h);
// The hint's text in the device language.
std::string skill_hint_text(const SkillHint& h);

// --- the review egg

inline constexpr double kReviewEggs = 5;
inline constexpr double kReviewStageAbove = 4;

// The whole room start, run by the controller's Room Start.
void stage_room_start(main_ui_control& c);

}  // namespace zembo
