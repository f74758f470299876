/*
 * Runs a dungeon visit from set-up to its end screen, with the four dungeons told apart by one
 * constant row each. create() resets the counters and the global end flags and arms the alarms;
 * after that the one-second tick moves the clock while step() spawns enemies and compares the goal
 * with the phase marks. Phase 7 arms the boss call, and its dungeon_boss flag then changes what
 * the tick, the spawner and the forest clock do. Once game_clear or game_failed is set, ticking
 * and spawning stop and step() repeats the end screen. A separate announcer sends the bonus run to
 * a random dungeon.
 */
#include "dungeon/dungeon_run_control.h"

#include "core/game_sounds.h"
#include "core/lobby_control.h"
#include "core/question.h"
#include "core/real_time.h"
#include "core/save.h"
#include "economy/artifact_table.h"
#include "economy/screen_parts.h"
#include "economy/skill_table.h"
#include "engine/gml.h"
#include "engine/input.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "hero/obj_pet01.h"
#include "hero/obj_stickman.h"
#include "hero/skill_buttons.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_ani_control.h"
#include "ui/ui_bubbles.h"
#include "ui/ui_counting.h"
#include "ui/ui_label.h"

namespace zembo {

// ---------------------------------------------------------------- the table

namespace {

// Sets bits 0 to last: layers_upto(3) is (1 << 4) - 1 = 0b1111. With a 32-bit unsigned, last must
// stay at 30 or below, since a shift by 32 is undefined.
constexpr unsigned layers_upto(int last) { return (1u << (last + 1)) - 1; }

constexpr TextPair kNone{nullptr, nullptr};
constexpr TextPair kAxisShakes{"지축이 뒤흔들리기 시작합니다.", "The axis begins to shake."};
constexpr TextPair kMainQuestion{"메인으로 돌아갈까요?", "메인으로 돌아갈까요?"};
constexpr TextPair kLobbyQuestion{"로비로 돌아갈까요?", "Returning to the lobby?"};
constexpr TextPair kCoastKills{"남은 몬스터를 전부 처치하세요  ", "Survival for the rest of the time "};
constexpr TextPair kNotEnoughTicket{"티켓이 부족 합니다.", "Not enough ticket"};
constexpr TextPair kClearText{"CLEAR", "CLEAR"};

constexpr Colour kBossDim = make_colour_rgb(64, 64, 64);
constexpr Colour kCoastDim = make_colour_rgb(128, 128, 128);

}  // namespace

// clang-format off
const DungeonRunRow kForestRun{
    .room = "DUNGEON", .again_room = "DUNGEON", .goal = DungeonGoal::walk, .time_start = 120, .pet = true,
    .ground_enemy = {DungeonEnemy::hopper, DungeonEnemy::hopper}, .pick = SpawnPick::first,
    .spawn_x = {1280, 1280}, .spawn_y = 255, .gap_min = 130, .gap_max = 200, .flyers_after_boss = false,
    .marks = {400, 300, 300, 200, 100, 0},
    .tick_text = kNone, .tick_at_zero = false,
    .spent_text = kNone, .kill_text_at_setup = false,
    .phase7_text = {"아두치가 빠른속도로 접근 중 입니다.", "Aduchi is approaching at a rapid pace."},
    .second_view_at_phase7 = false,
    .boss = 1, .boss_x = {1280, 1280}, .boss_y = 370, .boss_shakes_view = false,
    .boss_title = "MONSTER ADUCHI", .boss_status = "BOSS",
    .boss_tint_layers = layers_upto(6), .boss_tint = kBossDim, .clear_layers = layers_upto(6),
    .failure_text = {"아두치가 당신을 비웃습니다.", "Aduchi was laughing at you."},
    .exit_question = kLobbyQuestion, .short_ticket_sound_twice = true,
};

// The marks are tested for equality with a clock that falls by 1 from 60, so they and time_start
// must be whole numbers: phase 2 comes after 10 ticks, phase 7 at 0. Because tick_at_zero is false
// the tick writes nothing at 0, and the phase 7 text stands until the boss call.
const DungeonRunRow kGolemRun{
    .room = "DUNGEON02", .again_room = "DUNGEON02", .goal = DungeonGoal::survive, .time_start = 60, .pet = true,
    .ground_enemy = {DungeonEnemy::hopper, DungeonEnemy::hopper2}, .pick = SpawnPick::either,
    .spawn_x = {0, 1280}, .spawn_y = 255, .gap_min = 110, .gap_max = 170, .flyers_after_boss = false,
    .marks = {50, 40, 30, 20, 10, 0},
    .tick_text = {"남은시간 동안 생존  ", "Survival for the rest of the time "}, .tick_at_zero = false,
    .spent_text = kNone, .kill_text_at_setup = false,
    .phase7_text = kAxisShakes,
    .second_view_at_phase7 = true,
    .boss = 2, .boss_x = {1280, 1280}, .boss_y = 395, .boss_shakes_view = false,
    .boss_title = "GIANT GOLEM", .boss_status = "BOSS",
    .boss_tint_layers = layers_upto(3), .boss_tint = kBossDim, .clear_layers = layers_upto(5),
    .failure_text = {"자이언트 골렘이 포효합니다.", "The roar of the giant golem."},
    .exit_question = kMainQuestion, .short_ticket_sound_twice = false,
};

// Here 25 is a number of kills, so phase 2 comes at 20 left, after five of them. The mask 0b10111
// dims layers 0, 1, 2 and 4 and leaves layer 3 bright. The spent and phase 7 texts are the same
// pair, so ticks during the wait for the boss repeat the same words.
const DungeonRunRow kCoastRun{
    .room = "DUNGEON03", .again_room = "DUNGEON03", .goal = DungeonGoal::kills, .time_start = 25, .pet = true,
    .ground_enemy = {DungeonEnemy::walker, DungeonEnemy::flyer}, .pick = SpawnPick::mostly_second,
    .spawn_x = {-50, 1330}, .spawn_y = 255, .gap_min = 110, .gap_max = 170, .flyers_after_boss = true,
    .marks = {20, 16, 12, 8, 4, 0},
    .tick_text = kCoastKills, .tick_at_zero = true,
    .spent_text = kAxisShakes, .kill_text_at_setup = true,
    .phase7_text = kAxisShakes,
    .second_view_at_phase7 = false,
    .boss = 3, .boss_x = {0, 1280}, .boss_y = 395, .boss_shakes_view = true,
    .boss_title = "Tyrannosaurus", .boss_status = "Tyrannosaurus",
    .boss_tint_layers = 0b10111u, .boss_tint = kCoastDim, .clear_layers = layers_upto(5),
    .failure_text = {"서아벨 해안을 지켜내지 못하였습니다.", " the coast Arthur Bell was not to protect."},
    .exit_question = kMainQuestion, .short_ticket_sound_twice = false,
};
// clang-format on

// The coast without the pet; its AGAIN leads to the coast.
const DungeonRunRow kUnenteredRun = [] {
    DungeonRunRow r = kCoastRun;
    r.room = "DUNGEON04";
    r.pet = false;
    return r;
}();

double dungeon_item04_option(double item4_total) { return artifact_gold_fraction_dungeon(item4_total); }
double dungeon_auto_loot(double item4_total) { return artifact_auto_loot(item4_total) ? 1 : 0; }

// Takes the same pair as the coast row's tick text, so the line written at set-up matches the ones
// the tick writes later.
std::string coast_kill_text(double kills) { return std::string(kCoastKills.pick()) + num_text(kills); }

// ---------------------------------------------------------------- helpers

namespace {

bool run_live() { return global.game_clear == 0 && global.game_failed == 0; }

void button_sound() { play_game_sound("sound_button"); }

// The cooldowns count down once a second; each learned skill's button shows the seconds
// left, or READY with its ready icon.
void cooldown_tick() {
    // An unlearned skill is skipped whole: its cooldown stands still and its button is not
    // refreshed. The display is refreshed at 0 too, so a cooldown that drops from 1 to 0 shows as
    // ready in that same tick.
    for (int k = 0; k < kSkillCount; ++k) {
        if (global.skill_total[k] <= 0) continue;
        double& cooldown = global.*(kSkills[static_cast<std::size_t>(k)].cooltime);
        if (cooldown > 0) cooldown -= 1;
        show_skill_cooldown(k);
    }
}

}  // namespace

// ---------------------------------------------------------------- the controller

void dungeon_room_control::create() {
    Room& r = room();
    const DungeonRunRow& t = row();
    time_01 = t.time_start;
    distance = t.goal == DungeonGoal::walk ? 500 : 0;
    phase_number = 1;
    monster_number = 1;
    monster_number_temp = 0;
    summon_enemy = 0;
    dungeon_boss = 0;
    ground_enemy = t.ground_enemy;
    boss_enemy = {t.boss};
    // The end flags are global and outlive the room. Without this reset a run entered through
    // AGAIN would begin as already ended.
    global.game_clear = 0;
    global.game_failed = 0;

    r.create<obj_stickman>(r.width / 2.0, r.height / 2.0);
    if (t.pet && global.pet_attack_damage > 0) r.create<obj_pet01>(r.width / 2.0, r.height / 2.0);

    set_alarm_seconds(kTickAlarm, 1);
    set_alarm(kEffectsClearAlarm, kEffectsClearFrames);

    global.item04_option = dungeon_item04_option(global.item_total[4]);
    global.auto_loot = dungeon_auto_loot(global.item_total[4]);

    if (t.kill_text_at_setup) write_status(coast_kill_text(time_01));
}

void dungeon_room_control::alarm(int n) {
    switch (n) {
        case kEffectsClearAlarm:
            // An alarm fires once per setting, so this one arms itself again to keep the clearing
            // going every 300 frames, also after the run has ended.
            runtime().particles().effect_clear();
            set_alarm(kEffectsClearAlarm, kEffectsClearFrames);
            break;
        case kBossCallAlarm: boss_call(); break;
        case kSpawnGapAlarm: summon_enemy = 0; break;
        case kTickAlarm: one_second_tick(); break;
        default: break;
    }
}

void dungeon_room_control::one_second_tick() {
    // Once the run has ended the tick is not armed again: the cooldowns stop on the end screen.
    if (!run_live()) return;
    const DungeonRunRow& t = row();
    // On the coast time_01 holds kills, so the clock must not touch it. Elsewhere it is not
    // clamped and goes on below 0, as in the golem grave while the boss is awaited and fought.
    if (t.goal != DungeonGoal::kills) time_01 -= 1;
    // From the boss call on, the status line carries the boss text, which a tick would otherwise
    // overwrite within a second.
    if (dungeon_boss == 0) {
        // At time_01 0 the golem grave writes nothing here, while the coast writes its count and
        // the next test replaces it at once with the spent text. The forest has a null text
        // because dungeon_screen_model writes its line.
        if (t.tick_text.ko && (time_01 > 0 || (t.tick_at_zero && time_01 == 0)))
            write_status(std::string(t.tick_text.pick()) + num_text(time_01));
        if (t.spent_text.ko && time_01 <= 0) write_status(t.spent_text.pick());
    }
    cooldown_tick();
    set_alarm_seconds(kTickAlarm, 1);
}

void dungeon_room_control::step() {
    Room& r = room();
    const DungeonRunRow& t = row();
    if (runtime().input().key_pressed(Key::back) && ask_yes_no(back_question_text()))
        runtime().room_goto(kLobbyRoomName);

    // The end screens repeat every step; activating the room reveals AGAIN and EXIT.
    if (global.game_clear == 1) {
        // White is the neutral blend, and each row's clear_layers covers the layers its boss call
        // dimmed, so this undoes the dimming.
        tint(t.clear_layers, colour::white);
        write_status(kClearText.pick());
        r.activate_all();
    }
    if (global.game_failed == 1) {
        // The mask 1u is layer 0 alone; the other layers keep the tint they had, the boss's
        // included.
        tint(1u, kBossDim);
        r.activate_all();
        write_status(t.failure_text.pick());
    }
    // The walk moves in steps of 0.2 whose rounding can leave a sliver above 0, so that the next
    // step lands near -0.2. Clamping before phase_marks() lets the phase 7 mark of 0 still match.
    if (t.goal == DungeonGoal::walk && distance < 0) distance = 0;

    if (!run_live() || !r.exists<obj_parent_player>()) return;
    // Running out of time is fatal up to the boss call, even during the three seconds phase 7
    // waits for it. After the call the forest clock no longer matters.
    if (t.goal == DungeonGoal::walk && time_01 <= 0 && dungeon_boss != 1) {
        // The hero's own step then fails the run.
        obj_stickman* hero = r.first<obj_stickman>();
        if (hero && hero->player_health > 0) hero->player_health = 0;
    }
    spawn();
    phase_marks();
}

void dungeon_room_control::spawn() {
    // One enemy per gap: spawn_one() sets the flag and kSpawnGapAlarm clears it. Without it a new
    // enemy would come every step until the cap.
    if (summon_enemy != 0) return;
    const DungeonRunRow& t = row();
    // monster_number is the living enemies plus 1, so phase 1 spawns while it is at most 3 and
    // ends up with three alive; phase 7 allows 21.
    if (dungeon_boss == 0 && monster_number <= phase_number * 3) {
        DungeonEnemy kind = ground_enemy[0];
        if (t.pick == SpawnPick::either && rng().irandom(1) == 1) kind = ground_enemy[1];
        // The draw has 101 equally likely values, 0 to 100, and 65 of them pass, a little over 64
        // percent.
        if (t.pick == SpawnPick::mostly_second && rng().irandom(100) < 65) kind = ground_enemy[1];
        spawn_one(kind);
    } else if (t.flyers_after_boss && dungeon_boss == 1 && monster_number <= kCoastFlyerCap) {
        // Enemies left from before the boss call count towards this cap too, so flyers start only
        // once at most two are alive.
        spawn_one(ground_enemy[1]);
    }
}

void dungeon_room_control::spawn_one(DungeonEnemy kind) {
    const DungeonRunRow& t = row();
    summon_enemy = 1;
    monster_number += 1;
    const double x = t.spawn_x[static_cast<std::size_t>(rng().irandom(1))];
    // An enemy that removes itself at creation still counted: it lowers the count as it goes.
    create_dungeon_enemy(room(), kind, x, t.spawn_y);
    // The gap runs from this spawn, not from the enemy's death, and is set even when the enemy
    // removed itself at creation.
    set_alarm(kSpawnGapAlarm, static_cast<int>(rng().irandom_range(t.gap_min, t.gap_max)));
}

// Phase 2 reads element 0 and phase 7 element 5, so phase has to lie within 2 to 7.
bool dungeon_room_control::mark_met(int phase) const {
    const double mark = row().marks[static_cast<std::size_t>(phase - 2)];
    switch (row().goal) {
        // The distance moves in fifths from 500: the equality allows for its rounding.
        case DungeonGoal::walk: return real_eq(distance, mark);
        // Exact equality works because whole seconds are exact in a double. The mark stays met for
        // a full second, and the phase_number test in phase_marks() keeps it from counting twice.
        case DungeonGoal::survive: return time_01 == mark;
        case DungeonGoal::kills: return time_01 <= mark;
    }
    return false;
}

void dungeon_room_control::phase_marks() {
    // One after the other: one step may pass several phases.
    for (int p = 2; p <= 7; ++p) {
        // Needing the phase just before p makes phases rise in order and never fall, even if the
        // hero walks back over a mark. The forest has 300 for phases 3 and 4, so one step there
        // goes from 2 to 4; a single pass without the loop would need a second step.
        if (phase_number != p - 1 || !mark_met(p)) continue;
        phase_number = p;
        if (p == 7) phase7_begins();
    }
}

void dungeon_room_control::phase7_begins() {
    Room& r = room();
    write_status(row().phase7_text.pick());
    if (row().second_view_at_phase7) r.views[1].visible = true;
    // Reached once per run, since no later phase follows 7; repeated calls would keep pushing the
    // boss back.
    set_alarm_seconds(kBossCallAlarm, kBossCallSeconds);
}

void dungeon_room_control::boss_call() {
    // Returning here does not arm the alarm again, so a run that ended during the wait gets no
    // boss.
    Room& r = room();
    // The clock may have killed the hero since phase 7 began, and the boss reads him.
    if (!run_live() || !r.exists<obj_stickman>()) return;
    const DungeonRunRow& t = row();
    // This one flag ends the regular spawns, the tick's status texts and the forest's time limit.
    dungeon_boss = 1;
    show_label(r.width / 2.0, r.height / 2.0 - 100, t.boss_title, label_style::boss_name(20));
    if (global.sound_bolean == 1) {
        if (audio_is_playing("sound_stage")) audio_stop_sound("sound_stage");
        audio_play_sound("sound_boss", true);
    }
    tint(t.boss_tint_layers, t.boss_tint);
    // The coast boss comes from the left or the right edge; the other rows hold 1280 twice, so the
    // draw changes nothing there.
    const double bx = t.boss_x[static_cast<std::size_t>(rng().irandom(1))];
    Instance* boss = create_dungeon_boss(r, boss_enemy[0], bx, t.boss_y);
    if (t.boss_shakes_view) {
        // The creation can give null, so the boss is tested before its field is set; the second
        // view is shown either way.
        if (boss) boss->screen_effect = 1;
        r.views[1].visible = true;
    }
    write_status(t.boss_status);
}

void dungeon_room_control::write_status(const std::string& text) {
    // The text goes to the room's status lines as they are now; a line created later stays without
    // it until the next write.
    room().each<obj_ui_text>([&](obj_ui_text& s) { s.point = text; });
}

void dungeon_room_control::tint(unsigned layers, Colour c) {
    Room& r = room();
    // A layer the room does not hold is left alone.
    for (std::size_t k = 0; k < r.backgrounds.size() && k < 32; ++k)
        if (layers & (1u << k)) r.backgrounds[k].blend = c;
}

void dungeon_room_control::user_event(int n, Instance* other) {
    if (n != 0 || !other) return;
    // A sender without a name, or with another name than these two, is ignored.
    const std::string* name = other->control_name();
    if (!name) return;
    if (*name == "restage") again();
    if (*name == "lobby") exit();
}

void dungeon_room_control::exit() {
    if (ask_yes_no(row().exit_question.pick())) runtime().room_goto(kLobbyRoomName);
}

void dungeon_room_control::again() {
    Room& r = room();
    button_sound();
    // Another run costs 2 tickets: with exactly 2 it starts and leaves 0, with 1 it is refused.
    // The payment comes before the room change, so the save in the next room_start() records it.
    if (global.ticket >= 2) {
        global.ticket -= 2;
        r.set<ui_egg>(&ui_egg::uiSetScore, global.egg);
        r.set<ui_gold>(&ui_gold::uiSetScore, global.gold);
        r.set<ui_ticket>(&ui_ticket::uiTextValue, fixed_ticket_text());
        runtime().room_goto(row().again_room);
        return;
    }
    // Older bubbles go first, so repeated presses do not pile up notices.
    r.destroy_all<ui_bubble>();
    r.destroy_all<ui_ani_control>();
    scr_bubble_attack(r.width / 2.0 - 200, r.height / 2.0 + 200, kNotEnoughTicket.pick(), 450, 0, 1);
    if (row().short_ticket_sound_twice) button_sound();
}

void dungeon_room_control::room_start() {
    // The fade-in, then the save that keeps the tickets paid to enter.
    room().create<obj_fadeout>(x, y);
    scr_save();
}

void dungeon_room_control::room_end() {
    // The draw is 0 to 5, so two results in six pass, one chance in three. With bonus at 0 no draw
    // is made.
    if (global.bonus != 0 && rng().irandom(5) < 2) get_time();
}

// ---------------------------------------------------------------- the second announcer

void BONUS_DUNGEON_CONTROL::create() {
    Room& r = room();
    notice_ = r.create<obj_ui_text>(r.width / 2.0, r.height / 2.0);
    set_alarm_seconds(0, kSeconds);
}

void BONUS_DUNGEON_CONTROL::step() {
    // The reference gives null once the line is gone, and the step then does nothing.
    if (obj_ui_text* t = notice_.get()) t->point = kBonusNotice.pick();
}

void BONUS_DUNGEON_CONTROL::alarm(int n) {
    if (n != 0) return;
    // Set before the room change because DUNGEON_LEVEL reads it when enemies ask for their stage:
    // this value makes them take global.stage_number instead of a dungeon's entry.
    global.dungeon_phase = kBonusDungeonPhase;
    runtime().room_goto(kDungeonRunRooms[static_cast<std::size_t>(rng().irandom(2))]);
}

}  // namespace zembo
