// The run controller of room STAGE: one is placed in the room, so every entry
// (and every restart) is a fresh run. It sets the run up (background, quota,
// clock, monster tables, gold bonus, the hero), spawns ground monsters in
// phases and fliers from stage 11, calls the boss, ticks the clock and the skill
// cooldowns once a second while the run is live, notices the clear or the
// failure, holds the run's pending results until the room's save commits them,
// and asks before the back key leaves the run. Its room start (fade, bonus run,
// hints, review egg) is stage_room_start.h; its user event 0 serves the result
// panel's buttons (result_panel.h).
#pragma once

#include <array>
#include <string>

#include "core/neighbours.h"
#include "core/question.h"  // back_question_text, which the run asks at the back key
#include "engine/instance.h"

namespace zembo {

// The kinds the controller creates by table. The ground kinds are filled by the
// stage; fliers, bosses and the pet fill their slots from their own files once they
// exist (a static registration beside the kind). An empty slot is never spawned.
struct StageKinds {
    std::array<KindRef, 7> ground;
    std::array<KindRef, 7> air;
    std::array<KindRef, 7> boss;
    KindRef pet;
};
StageKinds& stage_kinds();

class main_ui_control : public Instance {
    ZEMBO_KIND(main_ui_control, Instance)
public:
    // Timers.
    static constexpr int kTickAlarm = 0;          // the one-second tick
    static constexpr int kGroundGateAlarm = 1;    // reopens the ground spawn gate
    static constexpr int kAirGateAlarm = 2;       // reopens the flier spawn gate
    static constexpr int kEffectsClearAlarm = 3;  // clears the engine's one-shot effects
    static constexpr int kBonusRunAlarm = 4;      // the bonus run's jump into a dungeon
    static constexpr int kEffectsClearFrames = 300;
    static constexpr int kAirGateFrames = 300;
    static constexpr double kSpawnY = 455;
    static constexpr double kAirSpawnX = 1280, kAirSpawnY = 200;
    static constexpr double kBossX = 1280, kBossY = 200;

    // --- the run
    double clear_monster = 25;  // monsters gone that call the boss
    double time_01 = 90;        // run clock in seconds
    double result_money = 0;    // pending gold
    double result_egg = 0;      // pending gold eggs
    double result_monster_kill = 0;
    double result_monster_get = 0;
    double monster_number = 1;      // 1 + ground monsters present
    double air_monster_number = 1;  // 1 + fliers present
    double monster_number_temp = 0; // monsters gone (killed, captured or removed far away)
    double mon_multi = 3;           // ground monsters allowed per phase
    double phase_number = 1;        // 1 to 6; 6 = boss called
    double summon_enemy = 0;        // ground gate: 0 open, 1 shut
    double air_summon_enemy = 0;    // flier gate: 0 open, 1 shut
    std::array<KindRef, 7> ground_enemy{};
    std::array<KindRef, 7> air_enemy{};
    std::array<KindRef, 7> boss_enemy{};
    double boss = 0;          // index into boss_enemy
    double skill_choose = 0;  // skill to release by the skill-release timer, 0 none

    void create() override;
    void alarm(int n) override;
    void step() override;
    void room_start() override;
    void room_end() override;
    // User event 0: a result-panel button was pressed (the button is `other`).
    void user_event(int n, Instance* other) override;

    // Whether the end of the run has brought the result up (the first frame that saw a run flag).
    bool result_shown() const { return result_shown_; }
    // Credits the pending results to the record (the save of the room's end calls it).
    void commit_results();

private:
    void setup_background();
    void ground_spawn();
    void flier_spawn();
    void advance_phases();
    void boss_call();
    void one_second_tick();
    void show_result(bool cleared);
    void update_result_counters();

    bool result_shown_ = false;
};

// The numbered rows of the run set-up.
double stage_mon_multi(double stage);
// Index into boss_enemy: stage div 10, at most 6.
int stage_boss_index(double stage);
// A spawn kind index: 0 to stage div 20, at most 6.
int stage_spawn_kind(double stage);

// The item-4 row: gold bonus fraction and auto-loot by global.item_total[4].
struct Item4Row {
    double item04_option;
    double auto_loot;
};
Item4Row item4_row(double item4_total);

// The cooldown tick of the skills: every skill whose total level is above 0 loses a
// second of cooldown while it has any. The run controllers call it once a second.
void skill_cooldown_tick();

// The HUD count of monsters gone (ui_monster) counts to `count`.
void show_monsters_gone(Room& r, double count);
// The capture message bubble of a ground monster.
void capture_bubble(Room& r, const std::string& message);

}  // namespace zembo
