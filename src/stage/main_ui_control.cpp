#include "stage/main_ui_control.h"

#include <algorithm>
#include <string>

#include "core/global.h"
#include "core/lobby_control.h"
#include "core/question.h"
#include "core/real_time.h"
#include "core/save.h"
#include "economy/artifact_table.h"
#include "economy/skill_table.h"
#include "engine/gml.h"
#include "engine/input.h"
#include "engine/particles.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "hero/obj_pet01.h"
#include "hero/obj_stickman.h"
#include "hero/skill_buttons.h"
#include "stage/obj_screen.h"
#include "stage/result_panel.h"
#include "stage/stage_room_start.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_bubbles.h"
#include "ui/ui_counting.h"
#include "world/pickups.h"

namespace zembo {

namespace {

constexpr const char* kStageRoom = "STAGE";
constexpr Colour kPlainBlend = colour::white;
constexpr Colour kDimBlend = colour::dkgray;  // 64/64/64

// The shared pickups credit this controller's pending gold and eggs; the hero's skills
// open its ground gate and dim while its result shows; the stage takes the hero's pet.
const bool kLinked = [] {
    StageRunLink& s = stage_run_link();
    s.control = &main_ui_control::kind_info();
    s.result_money = [](Instance& c) -> double& { return static_cast<main_ui_control&>(c).result_money; };
    s.result_egg = [](Instance& c) -> double& { return static_cast<main_ui_control&>(c).result_egg; };
    stage_kinds().pet = kind_ref<obj_pet01>();
    HeroNeighbours& h = hero_neighbours();
    h.open_ground_gate = [](Room& r) { r.set(&main_ui_control::summon_enemy, 0.0); };
    h.run_result_shown = [](const Room& r) {
        bool shown = false;
        r.each<main_ui_control>([&](const main_ui_control& c) { shown = shown || c.result_shown(); });
        return shown;
    };
    return true;
}();

// Phase n becomes n + 1 at this many monsters gone; phase 5's threshold is the quota.
constexpr double kPhaseThreshold[] = {5, 10, 15, 20};

void set_back_blend(Room& r, Colour c) {
    if (!r.backgrounds.empty()) r.backgrounds[kBackLayer].blend = c;
}

// A HUD counter counts to `target`.
template <typename Counter>
void count_to(Room& r, double target) {
    r.each<Counter>([target](Counter& l) { l.uiSetScore = target; });
}

// The hero's combo counter goes with the end of the run.
void remove_combo_label(Room& r) {
    if (obj_stickman* h = r.first<obj_stickman>())
        if (obj_ui_label* l = h->ui_combo.get()) l->destroy();
}

void play_boss_music() {
    if (global.sound_bolean != 1) return;
    if (audio_is_playing("sound_stage")) audio_stop_sound("sound_stage");
    audio_play_sound("sound_boss", true);
}

// Commits the pending results of the STAGE run before the save made in that room. The
// room's one save is the per-room hook's at room end; a save while the game is sent away
// writes the committed values to the file and puts the record in play back.
void commit_stage_results() {
    if (!has_runtime() || !runtime().has_room()) return;
    Room& r = runtime().room();
    if (r.name() != kStageRoom) return;
    // Also a deactivated controller holds results.
    for (Instance* p : r.list(main_ui_control::kind_info()))
        if (p->alive()) static_cast<main_ui_control*>(p)->commit_results();
}

}  // namespace

StageKinds& stage_kinds() {
    static StageKinds kinds;
    return kinds;
}

// ---------------------------------------------------------------- tables

double stage_mon_multi(double stage) {
    if (stage <= 10) return 3;
    if (stage <= 30) return 4;
    return 5;
}

int stage_boss_index(double stage) {
    return std::clamp(to_int(gml_div(stage, 10)), 0, 6);
}

int stage_spawn_kind(double stage) {
    // The draw reaches 7 from stage 140; the cap gives the seventh kind both top values.
    const long long top = to_ll(gml_div(stage, 20));
    return static_cast<int>(std::min<long long>(rng().irandom_range(0, std::max(0LL, top)), 6));
}

Item4Row item4_row(double item4_total) {
    return Item4Row{artifact_gold_fraction_stage(item4_total), artifact_auto_loot(item4_total) ? 1.0 : 0.0};
}

void skill_cooldown_tick() {
    for (int k = 0; k < kSkillCount; ++k) {
        if (global.skill_total[k] <= 0) continue;  // not learned: its cooldown stays
        double& cooldown = global.*(kSkills[static_cast<std::size_t>(k)].cooltime);
        if (cooldown > 0) cooldown -= 1;
        // The button's caption shows the seconds left, or READY with the ready icon.
        show_skill_cooldown(k);
    }
}

void show_monsters_gone(Room& r, double count) { count_to<ui_monster>(r, count); }

void capture_bubble(Room& r, const std::string& message) {
    scr_bubble_attack(r.width / 2.0 - 200, r.height / 2.0 - 100, message, 450, 0, 1);
}

// ---------------------------------------------------------------- the run

void main_ui_control::create() {
    Room& r = room();
    // The room's save commits this run; registered with every run, so nothing that
    // replaced the hook meanwhile can lose a run's results.
    set_pre_save_hook(commit_stage_results);
    setup_background();

    clear_monster = static_cast<double>(rng().irandom_range(25, 40));
    time_01 = 90;
    global.game_clear = 0;
    global.game_failed = 0;
    result_money = result_egg = result_monster_kill = result_monster_get = 0;

    set_alarm_seconds(kTickAlarm, 1);
    set_alarm(kEffectsClearAlarm, kEffectsClearFrames);

    monster_number = 1;
    air_monster_number = 1;
    mon_multi = stage_mon_multi(global.stage_number);
    phase_number = 1;
    summon_enemy = 0;
    air_summon_enemy = 0;
    monster_number_temp = 0;

    const StageKinds& kinds = stage_kinds();
    ground_enemy = kinds.ground;
    air_enemy = kinds.air;
    boss_enemy = kinds.boss;
    boss = stage_boss_index(global.stage_number);

    r.create<obj_stickman>(r.width / 2.0, r.height / 2.0);
    if (global.pet_attack_damage > 0 && kinds.pet) kinds.pet.create(r, r.width / 2.0, r.height / 2.0);

    const Item4Row row = item4_row(global.item_total[4]);
    global.item04_option = row.item04_option;
    global.auto_loot = row.auto_loot;
}

void main_ui_control::setup_background() {
    Room& r = room();
    const int pick = static_cast<int>(rng().irandom(static_cast<long long>(kStageBackgrounds.size()) - 1));
    if (!r.backgrounds.empty()) r.backgrounds[kBackLayer].sprite = stage_background_name(kStageBackgrounds[pick]);
}

void main_ui_control::alarm(int n) {
    switch (n) {
        case kTickAlarm: one_second_tick(); break;
        case kGroundGateAlarm: summon_enemy = 0; break;
        case kAirGateAlarm: air_summon_enemy = 0; break;
        case kBonusRunAlarm: bonus_run_jump(); break;
        case kEffectsClearAlarm:
            runtime().particles().effect_clear();
            set_alarm(kEffectsClearAlarm, kEffectsClearFrames);
            break;
        default: break;
    }
}

void main_ui_control::step() {
    Room& r = room();

    // 1. The back key asks before leaving, during the run and on the result alike.
    if (runtime().input().key_pressed(Key::back)) {
        if (ask_yes_no(back_question_text())) runtime().room_goto(kLobbyRoomName);
    }

    // 2. Cleared: the result comes up once (with the next stage unlocked), and its
    // counters follow the pending results for as long as gold still flies in.
    if (global.game_clear == 1) {
        if (!result_shown_) {
            set_back_blend(r, kPlainBlend);
            show_result(true);
            raise_field(global.stage_number, 1);
        }
        update_result_counters();
        remove_combo_label(r);
    }

    // 3. Failed: the result comes up once, dimmed, with its counters set once.
    if (global.game_failed == 1 && !result_shown_) {
        set_back_blend(r, kDimBlend);
        show_result(false);
        update_result_counters();
        remove_combo_label(r);
    }

    // 4. The live run, while the hero is there.
    if (global.game_clear != 0 || global.game_failed != 0) return;
    if (!r.exists<obj_parent_player>()) return;

    if (time_01 <= 0) {
        obj_stickman* hero = r.first<obj_stickman>();
        // The hero's own step then fails the run.
        if (hero && hero->player_health > 0) hero->player_health = 0;
    }
    ground_spawn();
    if (global.stage_number > 10) flier_spawn();
    advance_phases();
}

void main_ui_control::ground_spawn() {
    if (summon_enemy != 0 || monster_number > phase_number * mon_multi) return;
    const KindRef& kind = ground_enemy[static_cast<std::size_t>(stage_spawn_kind(global.stage_number))];
    if (!kind) return;
    summon_enemy = 1;
    monster_number += 1;
    const double spawn_x = rng().choose(1280.0, 0.0);
    kind.create(room(), spawn_x, kSpawnY);
    set_alarm(kGroundGateAlarm, static_cast<int>(rng().irandom_range(30, 120)));
}

void main_ui_control::flier_spawn() {
    if (air_summon_enemy != 0 || air_monster_number > 1) return;
    const KindRef& kind = air_enemy[static_cast<std::size_t>(stage_spawn_kind(global.stage_number))];
    if (!kind) return;  // no fliers in the game yet
    air_summon_enemy = 1;
    air_monster_number += 1;
    kind.create(room(), kAirSpawnX, kAirSpawnY);
    set_alarm(kAirGateAlarm, kAirGateFrames);
}

void main_ui_control::advance_phases() {
    // In order, so a skill that clears many monsters at once may pass several phases.
    for (int p = 1; p <= 4; ++p)
        if (phase_number == p && monster_number_temp >= kPhaseThreshold[p - 1]) phase_number = p + 1;
    if (phase_number == 5 && monster_number_temp >= clear_monster) {
        phase_number = 6;
        boss_call();
    }
}

void main_ui_control::boss_call() {
    Room& r = room();
    show_label(r.width / 2.0, r.height / 2.0 - 100, "BOSS", label_style::boss_name(15));
    play_boss_music();
    set_back_blend(r, kDimBlend);
    const KindRef& kind = boss_enemy[static_cast<std::size_t>(std::clamp(to_int(boss), 0, 6))];
    if (kind) kind.create(r, kBossX, kBossY);
}

void main_ui_control::one_second_tick() {
    // The tick belongs to the live run; once the run has ended it is never armed again.
    if (global.game_clear != 0 || global.game_failed != 0) return;
    time_01 -= 1;
    count_to<ui_time_01>(room(), time_01);
    skill_cooldown_tick();
    set_alarm_seconds(kTickAlarm, 1);
}

void main_ui_control::room_start() { stage_room_start(*this); }

void main_ui_control::user_event(int n, Instance* other) {
    if (n != 0 || !other) return;
    if (const std::string* name = other->control_name()) result_button_pressed(*this, *name);
}

void main_ui_control::room_end() {
    // Once the catch-up of this launch has run, now and then a fresh server time for the next room.
    if (global.bonus != 0 && rng().irandom(5) < 2) get_time();
}

void main_ui_control::show_result(bool cleared) {
    result_shown_ = true;
    // The result panel's elements wait inactive in the room.
    room().activate_all();
    result_panel_show(room(), cleared);
}

void main_ui_control::update_result_counters() {
    Room& r = room();
    result_panel_count(r, *this);
    count_to<ui_egg>(r, global.egg + result_egg);
    count_to<ui_gold>(r, global.gold + result_money);
}

void main_ui_control::commit_results() {
    raise_field(global.gold, result_money);
    raise_field(global.pickup_gold, result_money);
    raise_field(global.egg, result_egg);
    raise_field(global.monster_kill, result_monster_kill);
    raise_field(global.monster_get, result_monster_get);
}

}  // namespace zembo
