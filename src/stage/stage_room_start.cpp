/*
 * Sets the scene when a STAGE run begins: it creates the fade, copies the wallet into its
 * counters, then tries the bonus run, the skill hints and the review reward. The hints and the
 * reward clear open bubbles and running animations before showing their own, so the order of the
 * calls decides what stays on screen.
 */
#include "stage/stage_room_start.h"

#include "core/obj_lobby_stickman.h"
#include "economy/skill_table.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "hero/particle_bursts.h"
#include "stage/main_ui_control.h"
#include "world/pickups.h"
#include "ui/ui_ani_control.h"
#include "ui/ui_bubbles.h"
#include "ui/ui_counting.h"
#include "ui/ui_notices.h"

namespace zembo {

namespace {

bool korean() { return global.language == "ko"; }

// A new message first clears every open bubble and running animation.
void clear_messages(Room& r) {
    r.destroy_all<ui_bubble>();
    r.destroy_all<ui_ani_control>();
}

void bonus_run_draw(main_ui_control& c) {
    if (global.stage_number <= 1) return;
    if (rng().irandom(kBonusRunDraw) >= kBonusRunBelow) return;
    Room& r = c.room();
    const double cx = r.width / 2.0, cy = r.height / 2.0;
    auto* notice = r.create<obj_ui_text>(cx, cy);
    notice->point = korean() ? kBonusNoticeKo : kBonusNoticeEn;
    auto* emitter = r.create<obj_lobby_stickman>(cx, cy);
    emitter->point = kind_ref<obj_stickman_skill_motion>();
    // Only the timer starts here. The rest of the room start still runs, and the dungeon is picked
    // later, in bonus_run_jump.
    c.set_alarm_seconds(main_ui_control::kBonusRunAlarm, kBonusRunSeconds);
}

void skill_hints(Room& r) {
    for (const SkillHint& h : kSkillHints) {
        if (!skill_hint_holds(h)) continue;
        // The loop does not stop at the first match, so each further hint clears the bubbles open
        // before it.
        clear_messages(r);
        scr_infomation(r.width / 2.0 - 200, r.height / 2.0, skill_hint_text(h), 500, 0, 0);
    }
}

void review_egg(Room& r) {
    if (global.stage_number <= kReviewStageAbove || global.review != 1) return;
    clear_messages(r);
    // Dropping the flag makes every later start return early, so the reward is given once per set
    // flag.
    global.review = 0;
    auto* egg = r.create<obj_review_egg>(r.width / 2.0, r.height / 2.0);
    egg->point = kReviewEggs;
}

}  // namespace

void bonus_run_jump() {
    global.dungeon_phase = kBonusDungeonPhase;
    // irandom includes its upper bound, hence the - 1: three rooms give 0 to 2.
    const auto pick = rng().irandom(static_cast<long long>(kDungeonRunRooms.size()) - 1);
    runtime().room_goto(kDungeonRunRooms[static_cast<std::size_t>(pick)]);
}

bool skill_hint_holds(const SkillHint& h) { return skill_own_level(h.skill) < 1 && skill_learn_conditions_hold(h.skill); }

std::string skill_hint_text(const SkillHint& h) { return korean() ? h.ko : h.en; }

void stage_room_start(main_ui_control& c) {
    Room& r = c.room();
    // 1. The fade-in over the whole room.
    r.create<obj_fadeout>(c.x, c.y);
    // 2. The wallet counters start from the wallet.
    r.each<ui_egg>([](ui_egg& l) { l.uiSetScore = global.egg; });
    r.each<ui_gold>([](ui_gold& l) { l.uiSetScore = global.gold; });
    // 3. to 5.
    bonus_run_draw(c);
    skill_hints(r);
    review_egg(r);
}

}  // namespace zembo
