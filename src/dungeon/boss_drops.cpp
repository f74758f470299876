/*
 * Ties each BossDrop to a row of data and applies that row when the drop is collected. credit must
 * run before show_collect: it notes in first_gain_ whether the level was still below 1, and
 * show_collect chooses its wording by that.
 */
#include "dungeon/boss_drops.h"

#include <array>

#include "core/game_sounds.h"
#include "core/global.h"
#include "economy/artifact_table.h"
#include "ui/ui_bubbles.h"
#include "world/pickups.h"

namespace zembo {

namespace {

// The rows hold functions instead of references, so a level is looked up at each use and not while
// kRows is being initialised.
double& item05() { return artifact_own_level(5); }
double& item06() { return artifact_own_level(6); }
double& item07() { return artifact_own_level(7); }
double& lightning() { return global.skill_lightning; }
double& throw_sword() { return global.skill_throw; }

// In BossDrop's order.
const std::array<BossDropRow, kBossDrops> kRows{{
    {item05, 0.7, "spr_drop_item05", "아이템 맹렬한 세이버를 획득 하였습니다.", "Fast and Furious has acquired",
     "맹렬한 세이버가 +1 강화 되었습니다.", "Fast and Furious has been strengthened by +1."},
    {item06, 0.7, "spr_drop_item06", "아이템 드래곤 루비를 획득 하였습니다.", "Ruby Dragon has acquired",
     "드래곤 루비가 +1 강화 되었습니다.", "Ruby Dragon has been strengthened by +1."},
    {item07, 0.7, "spr_drop_item07", "왕의 레이피어를 획득 하였습니다.", "Obtained a rapier of a king.",
     "왕의 레이피어가 +1 강화 되었습니다.", "Rapier of a king has been strengthened by +1."},
    {lightning, 1, "spr_drop_skill06", "스킬 묠니르 소환을 습득 하였습니다.", "Mjolnir was summoned acquire skills.",
     "스킬 묠니르 소환에 강화가 +1 되었습니다.", "Strengthen the skills Mjolnir been +1."},
    {throw_sword, 1, "spr_drop_skill07", "스킬 이기 어검술을 습득 하였습니다.", "Throw sword was summoned acquire skills.",
     "스킬 이기 어검술에 강화가 +1 되었습니다.", "Strengthen the skills Thrwo sword been +1."},
}};

}  // namespace

const BossDropRow& boss_drop_row(BossDrop d) { return kRows[static_cast<std::size_t>(d)]; }

void boss_drop::credit() {
    // No upper limit here, and no recompute of the totals.
    double& level = row().level();
    // Has to be read before the raise: a level of 0 counts as a first gain and becomes 1, and the
    // next drop finds 1 < 1 false.
    first_gain_ = level < 1;
    raise_field(level, 1);
}

void boss_drop::show_collect(Room& r) {
    play_game_sound("sound_button");
    const BossDropRow& d = row();
    const bool ko = global.language == "ko";
    const char* text = first_gain_ ? (ko ? d.first_ko : d.first_en) : (ko ? d.later_ko : d.later_en);
    scr_bubble_attack(r.width / 2 + kBubbleDx, r.height / 2 + kBubbleDy, text, kBubbleWidth, 0, 1);
    // credit changes neither wallet, so these send the counters to the amounts global already
    // holds.
    count_egg_to(r, global.egg);
    count_gold_to(r, global.gold);
    play_game_sound("sound_skill_storm");
}

}  // namespace zembo
