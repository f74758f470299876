// The wave room's run controller and its falling-spike spawner.
//
// WAVE_ROOM_CONTROL runs the endless run: the room start stores the lock-out before
// any fight; 6 seconds in, wave 1 starts; each wave sends monsters in from the right,
// one per 80 frames under its cap, until its quota of departures is spent; the break
// that follows kills the survivors and, 5 seconds on, the next wave starts. The run
// only fails, through the hero's death: in the fight, or when too many monsters walk
// out on the left. The result panel then comes up and the kill bonus is paid, once.
// It also holds the "2x" speed toggle and the one-second skill tick.
//
// WAVE_SCREEN drops a spike on the hero now and then.
#pragma once

#include <array>
#include <string>

#include "core/neighbours.h"
#include "engine/instance.h"
#include "engine/room.h"

namespace zembo {

class WAVE_ROOM_CONTROL : public Instance {
    ZEMBO_KIND(WAVE_ROOM_CONTROL, Instance)
public:
    static constexpr int kTickAlarm = 0;          // the one-second tick
    static constexpr int kSpawnGapAlarm = 1;      // reopens the spawn gap
    static constexpr int kEffectsClearAlarm = 3;  // clears the engine's one-shot effects
    static constexpr int kWaveStartAlarm = 4;
    static constexpr int kEffectsClearFrames = 300;
    static constexpr int kSpawnGapFrames = 80;
    static constexpr double kFirstWaveSeconds = 6, kBreakSeconds = 5;
    static constexpr double kSpawnX = 1280, kSpawnY = 455;
    static constexpr double kKillBonus = 50;      // gold per kill, paid at the failure
    static constexpr double kSpeedRankingNeeded = 50;

    double phase_number = 1;        // the wave number N
    double wave = 0;                // 1 while monsters may spawn
    double monster_phase = 5;       // departures still to come before the wave ends
    double monster_number = 0;      // wave monsters alive
    double monster_number_temp = 0; // departures in the whole run
    double summon_enemy = 0;        // 1 while the spawn gap runs
    double left_monster = 1;        // passes left in this wave; at 0 the run fails
    double result_money = 0;
    double result_egg = 0;
    double result_monster_kill = 0;
    double result_bonus = 0;
    std::array<KindRef, 14> ground_enemy{};

    void create() override;
    void alarm(int n) override;
    void step() override;
    void room_start() override;
    void room_end() override;
    // User event 0: a control of the room was used (the control is `other`).
    void user_event(int n, Instance* other) override;

    // Whether the failure has brought the result panel up.
    bool result_shown() const { return result_shown_; }
    // A wave monster has left, by whatever route: every counter it affects, at once.
    void count_departure();

private:
    void wave_start();
    void spawn();
    void end_of_wave();
    void show_result();
    void one_second_tick();
    void toggle_speed(Instance& button);

    bool result_shown_ = false;
};

class WAVE_SCREEN : public Instance {
    ZEMBO_KIND(WAVE_SCREEN, Instance)
public:
    static constexpr int kSpikeAlarm = 2;
    static constexpr int kSpikeFrames = 400;

    double spike_gate = 1;  // 1 = the next roll may be scheduled

    void step() override;
    void alarm(int n) override;
    void draw(Canvas&) override {}
};

// --- the run's numbers, by wave number N

// Quota of a wave: min(5 N, 100).
double wave_quota(double n);
// Cap of monsters alive before a spawn is refused: min(2 N, 30).
double wave_cap(double n);
// Passes allowance at a wave's start: the quota left, divided by 5, rounded.
double wave_allowance(double monster_phase);
// A spawn's kind index: 0 to N div 2, lowered to 13.
int wave_spawn_kind(double n);

// The speed range of the monsters, by state of the "2x" toggle.
struct SpeedRange {
    double min_speed, max_speed;
};
inline constexpr SpeedRange kStartSpeeds{-1, -3};
inline constexpr SpeedRange kFastSpeeds{-4, -6};
inline constexpr SpeedRange kPlainSpeeds{-1, -2};

// The control name of the speed toggle and its field.
inline constexpr const char* kSpeedButtonName = "2x";

// The notice line's texts.
std::string wave_hint_text();
std::string wave_title_text(double n);
std::string wave_break_text();
std::string wave_speed_refusal_text();

}  // namespace zembo
