/*
 * Alarms pace the run and each step acts on it: the start alarm opens a wave, step spawns while
 * the wave is open, and the gap alarm clears the way for the next spawn. count_departure lowers
 * the counts that spawn and end_of_wave read, so departures both make room for new monsters and
 * bring the wave to its end. Once game_failed is 1, step only handles the back key and refreshes
 * the result panel. The spike spawner runs beside this with its own gate and alarm.
 */
#include "wave/wave_room_control.h"

#include <algorithm>
#include <string>

#include "core/global.h"
#include "core/global_farm_object.h"
#include "core/lobby_control.h"
#include "core/question.h"
#include "core/real_time.h"
#include "core/save.h"
#include "economy/artifact_table.h"
#include "economy/skill_table.h"
#include "engine/gml.h"
#include "engine/input.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "hero/obj_pet01.h"
#include "hero/obj_stickman.h"
#include "hero/skill_buttons.h"
#include "hero/spikes.h"
#include "ui/ui_bubbles.h"
#include "ui/ui_notices.h"
#include "wave/wave_monsters.h"
#include "wave/wave_room.h"
#include "world/obj_parent_player.h"
#include "world/pickups.h"

namespace zembo {

namespace {

bool korean() { return global.language == "ko"; }

// The wave drops credit this controller's run and its run-gold counter.
const bool kLinked = [] {
    // The accessors return references into the controller, so a caller's change lands in its own
    // totals. Their casts are unchecked: the instance passed must be a WAVE_ROOM_CONTROL.
    WaveRunLink& w = wave_run_link();
    w.control = &WAVE_ROOM_CONTROL::kind_info();
    w.result_money = [](Instance& c) -> double& { return static_cast<WAVE_ROOM_CONTROL&>(c).result_money; };
    w.result_egg = [](Instance& c) -> double& { return static_cast<WAVE_ROOM_CONTROL&>(c).result_egg; };
    w.phase_number = [](const Instance& c) { return static_cast<const WAVE_ROOM_CONTROL&>(c).phase_number; };
    w.count_run_gold = [](Room& r, double target, double step) {
        r.each<wave_run_gold>([&](wave_run_gold& l) {
            l.uiScoreInc = step;
            l.uiSetScore = target;
        });
    };
    return true;
}();

void write_notice(Room& r, const std::string& text) {
    r.each<wave_notice_text>([&](wave_notice_text& t) { t.point = text; });
}

}  // namespace

// ---------------------------------------------------------------- numbers and texts

double wave_quota(double n) { return std::min(5 * n, 100.0); }
double wave_cap(double n) { return std::min(2 * n, 30.0); }
// Wave 2 opens with 10 / 5 = 2 passes; if three survivors died in the break, the 7 left give 1.4,
// which rounds to 1.
double wave_allowance(double monster_phase) { return gml_round(monster_phase / 5); }

// irandom includes its upper bound, so wave 1 can only give kind 0. At wave 30 the roll runs from
// 0 to 15, and 13, 14 and 15 all give 13, the last index of ground_enemy.
int wave_spawn_kind(double n) {
    const long long top = std::max(0LL, to_ll(gml_div(n, 2)));
    return static_cast<int>(std::min<long long>(rng().irandom(top), 13));
}

std::string wave_hint_text() {
    return korean() ? "나무 위에서 생명력을 회복 할 수 있습니다." : "You can be restored to life on the tree.";
}
std::string wave_title_text(double n) { return "WAVE  " + num_text(n); }
std::string wave_break_text() { return korean() ? "곧 다음 웨이브가 시작 됩니다." : "The next wave are coming soon."; }
std::string wave_speed_refusal_text() {
    return korean() ? "유물 강화의 총합이 50 이상인 유저만 사용 가능 합니다." : "The total level of the artifacts must be 50.";
}

// ---------------------------------------------------------------- the controller

void WAVE_ROOM_CONTROL::create() {
    Room& r = room();
    const int backdrop = static_cast<int>(rng().irandom(kWaveBackdrops - 1));
    if (!r.backgrounds.empty()) r.backgrounds[0].sprite = wave_backdrop_name(backdrop);

    // Speeds are negative because the monsters walk left, so max_speed is the lower number.
    global.max_speed = kStartSpeeds.max_speed;
    global.min_speed = kStartSpeeds.min_speed;
    // Both flags must be zero before the first step and tick, which return early while either is
    // set.
    global.game_clear = 0;
    global.game_failed = 0;

    ground_enemy = wave_kinds();
    set_alarm_seconds(kTickAlarm, 1);
    set_alarm(kEffectsClearAlarm, kEffectsClearFrames);
    set_alarm_seconds(kWaveStartAlarm, kFirstWaveSeconds);

    r.create<obj_stickman>(r.width / 2.0, r.height / 2.0);
    if (global.pet_attack_damage > 0) r.create<obj_pet01>(r.width / 2.0, r.height / 2.0);

    global.item04_option = artifact_gold_fraction_dungeon(global.item_total[4]);
    global.auto_loot = artifact_auto_loot(global.item_total[4]) ? 1 : 0;
}

void WAVE_ROOM_CONTROL::room_start() {
    room().create<obj_fadeout>(0, 0);
    // end_of_wave adds one for each finished wave, so the count has to start from zero here.
    global.wave_rangking = 0;
    // Stored before any fight: leaving at once or closing the game keeps the lock-out.
    set_field(global.wave_time, global.wave_waiting_time);
    scr_save();
    // The per-room hook filled the counters before the lock-out started again.
    write_resource_counters();
}

void WAVE_ROOM_CONTROL::alarm(int n) {
    switch (n) {
        case kTickAlarm: one_second_tick(); break;
        case kSpawnGapAlarm: summon_enemy = 0; break;
        case kEffectsClearAlarm:
            runtime().particles().effect_clear();
            // The alarm has to be set again each time to keep the clearing periodic.
            set_alarm(kEffectsClearAlarm, kEffectsClearFrames);
            break;
        case kWaveStartAlarm: wave_start(); break;
        default: break;
    }
}

void WAVE_ROOM_CONTROL::wave_start() {
    write_notice(room(), wave_title_text(phase_number));
    // The quota as it stands: survivors of the last wave who died in the break lowered it.
    left_monster = wave_allowance(monster_phase);
    wave = 1;
}

void WAVE_ROOM_CONTROL::step() {
    Room& r = room();
    if (runtime().input().key_pressed(Key::back)) {
        if (ask_yes_no(back_question_text())) runtime().room_goto(kLobbyRoomName);
    }
    // Runs on every step after the failure, so the panel's targets follow the totals while the
    // bonus is paid only once.
    if (global.game_failed == 1) show_result();
    if (global.game_clear != 0 || global.game_failed != 0) return;

    if (left_monster <= 0) {
        // Clamped before the counter below is written, so it shows no negative number.
        left_monster = 0;
        if (obj_stickman* hero = r.first<obj_stickman>()) {
            hero->vspeed = -15;
            hero->gravity = 0.5;
            hero->player_health = 0;
        }
    }
    r.each<wave_passes_text>([&](wave_passes_text& t) { t.point = left_monster; });
    if (!r.exists<obj_parent_player>()) return;
    spawn();
    end_of_wave();
}

void WAVE_ROOM_CONTROL::spawn() {
    // The cap is tested before the count rises: in wave 1, with a cap of 2, a spawn still passes
    // at 2 and makes 3 alive.
    if (wave != 1 || summon_enemy != 0 || monster_number > wave_cap(phase_number)) return;
    const KindRef& kind = ground_enemy[static_cast<std::size_t>(wave_spawn_kind(phase_number))];
    summon_enemy = 1;
    monster_number += 1;
    if (kind) kind.create(room(), kSpawnX, kSpawnY);
    set_alarm(kSpawnGapAlarm, kSpawnGapFrames);
}

void WAVE_ROOM_CONTROL::end_of_wave() {
    // The wave ends below zero, not at zero: wave 1 starts at 5, so the sixth departure takes it
    // to -1 and ends it.
    if (monster_phase >= 0) return;
    // The survivors die at their next step, with their drops and kills; their departures
    // lower the next wave's quota before it starts.
    room().each<obj_enemy_parent>([](obj_enemy_parent& m) { m.enemy_health = 0; });
    // Raised before the quota is computed, so finishing wave 1 sets 5 * 2 = 10. That positive
    // quota also keeps this branch from running again on the next step.
    phase_number += 1;
    global.wave_rangking += 1;
    monster_phase = wave_quota(phase_number);
    wave = 0;
    write_notice(room(), wave_break_text());
    set_alarm_seconds(kWaveStartAlarm, kBreakSeconds);
}

// Lowers the alive count, which frees a place under the cap, and the quota, which nears the wave's
// end. The passes left are not changed here.
void WAVE_ROOM_CONTROL::count_departure() {
    monster_number -= 1;
    monster_number_temp += 1;
    monster_phase -= 1;
    const double gone = monster_number_temp;
    room().each<wave_monsters_gone>([gone](wave_monsters_gone& l) { l.uiSetScore = gone; });
}

void WAVE_ROOM_CONTROL::show_result() {
    Room& r = room();
    r.views[1].angle = 0;
    r.views[1].visible = false;
    r.views_enabled = false;
    if (!result_shown_) {
        result_shown_ = true;
        if (!r.backgrounds.empty()) r.backgrounds[0].blend = colour::white;
        r.activate_all();
        // Fixed at the first call: 12 kills pay 600 gold, and kills counted later do not alter the
        // bonus.
        result_bonus = result_monster_kill * kKillBonus;
        raise_field(global.gold, result_bonus);
        write_resource_counters();  // the top bar shows the wallet with the bonus
    }
    // The order must match the values of WaveResult, since each counter uses its own as the index.
    const std::array<double, 4> targets{result_money, result_egg, result_monster_kill, result_bonus};
    r.each<wave_result_counter>([&](wave_result_counter& c) {
        c.uiSetScore = targets[static_cast<std::size_t>(c.counts)];
    });
}

void WAVE_ROOM_CONTROL::one_second_tick() {
    // Once the run has failed the tick stops for good.
    if (global.game_clear != 0 || global.game_failed != 0) return;
    for (int k = 0; k < kSkillCount; ++k) {
        if (global.skill_total[k] <= 0) continue;
        // The table holds member pointers, so this reference changes the cooldown in global
        // itself.
        double& cooldown = global.*(kSkills[static_cast<std::size_t>(k)].cooltime);
        if (cooldown > 0) cooldown -= 1;
        show_skill_cooldown(k);
    }
    set_alarm_seconds(kTickAlarm, 1);
}

void WAVE_ROOM_CONTROL::user_event(int n, Instance* other) {
    if (n != 0 || !other) return;
    const std::string* name = other->control_name();
    if (name && *name == kSpeedButtonName) toggle_speed(*other);
}

void WAVE_ROOM_CONTROL::toggle_speed(Instance& button) {
    // The control name alone does not prove the type, so the kind is checked before the cast.
    auto* b = button.is<wave_speed_button>() ? static_cast<wave_speed_button*>(&button) : nullptr;
    if (!b) return;
    if (global.item_rangking >= kSpeedRankingNeeded) {
        // The range is chosen from the state before the flip. Switching off gives -1 to -2, not
        // the -1 to -3 the run started with.
        const SpeedRange s = b->wave_speed2x == 0 ? kFastSpeeds : kPlainSpeeds;
        b->wave_speed2x = b->wave_speed2x == 0 ? 1 : 0;
        global.min_speed = s.min_speed;
        global.max_speed = s.max_speed;
        b->show_state();
        return;
    }
    const Room& r = room();
    const double x = r.width / 2.0 - 200, y = r.height / 2.0 - 50;
    if (korean()) scr_bubble_attack(x, y, wave_speed_refusal_text(), 450, 0, 1);
    else scr_infomation(x, y, wave_speed_refusal_text(), 450, 0, 0);
}

void WAVE_ROOM_CONTROL::room_end() {
    // Once the catch-up of this launch has run, now and then a fresh server time.
    if (global.bonus != 0 && rng().irandom(5) < 2) get_time();
    // Whatever artifact 0's level: the wave room's combo never outlives it.
    global.combo = 0;
}

// ---------------------------------------------------------------- falling spikes

void WAVE_SCREEN::step() {
    // Closing the gate keeps later steps from resetting the alarm, which would otherwise never run
    // out.
    if (global.game_clear == 0 && spike_gate == 1) {
        spike_gate = 0;
        set_alarm(kSpikeAlarm, kSpikeFrames);
    }
}

void WAVE_SCREEN::alarm(int n) {
    if (n != kSpikeAlarm) return;
    spike_gate = 1;
    // Seven of the 21 outcomes drop a spike, one in three. The gate is already open again, so a
    // miss also leads to another roll.
    if (global.game_clear != 0 || rng().irandom(20) >= 7) return;
    if (obj_stickman* hero = room().first<obj_stickman>()) {
        room().create<obj_spike03>(hero->x, 0);
    } else {
        // With no hero left to aim at, the spawner removes itself.
        destroy();
    }
}

}  // namespace zembo
