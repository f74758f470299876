// The run controllers of the dungeon rooms. All four are one model told once below
// (set-up, the one-second tick, spawning under the phase cap, the phase marks, the boss
// call, the end of the run and its AGAIN and EXIT buttons) and differ only by their row
// of the dungeon table: the forest walks a distance against its clock, the golem grave
// survives a clock, the coast counts kills. The fourth row is the coast without the pet,
// for the room nothing enters.
#pragma once

#include <array>
#include <string>

#include "dungeon/dungeon_run.h"
#include "ui/ui_defaults.h"
#include "ui/ui_notices.h"

namespace zembo {

// How a dungeon's goal advances and how its phase marks compare.
enum class DungeonGoal {
    walk,     // `distance` walked down to 0 against the `time_01` clock; marks: distance equal
    survive,  // `time_01` seconds of survival; marks: time_01 equal
    kills,    // `time_01` kills still required; marks: time_01 at or below
};

// The rule that picks the kind of a regular spawn.
enum class SpawnPick {
    first,       // always element 0
    either,      // element 0 or 1, one chance in two
    mostly_second,  // element 1 when a draw of 0 to 100 is below 65, else element 0
};

struct TextPair {
    const char* ko;
    const char* en;
    // In the device language.
    const char* pick() const { return global.language == "ko" ? ko : en; }
};

struct DungeonRunRow {
    const char* room;        // where the controller stands
    const char* again_room;  // where AGAIN leads
    DungeonGoal goal;
    double time_start;  // time_01 at set-up
    bool pet;           // creates the pet when one is owned
    // Regular kinds, spawn rule and spawn point.
    std::array<DungeonEnemy, 2> ground_enemy;
    SpawnPick pick;
    std::array<double, 2> spawn_x;  // one chance in two each (equal for one point)
    double spawn_y;
    int gap_min, gap_max;     // spawn gap in frames, drawn whole
    bool flyers_after_boss;   // element 1 spawns on under the boss cap
    std::array<double, 6> marks;  // of phases 2 to 7
    // Status line texts. The tick text is written while no boss and time_01 is above
    // (or with tick_at_zero, at or above) 0, followed by time_01; the spent text then
    // while no boss and time_01 is 0 or less.
    TextPair tick_text;  // null: the tick writes nothing
    bool tick_at_zero;
    TextPair spent_text;  // null: none
    bool kill_text_at_setup;
    TextPair phase7_text;
    bool second_view_at_phase7;
    // The boss.
    int boss;  // 1 to 3
    std::array<double, 2> boss_x;
    double boss_y;
    bool boss_shakes_view;
    const char* boss_title;
    const char* boss_status;
    unsigned boss_tint_layers;  // bit k: background layer k
    Colour boss_tint;
    unsigned clear_layers;
    TextPair failure_text;
    TextPair exit_question;
    bool short_ticket_sound_twice;
};

inline constexpr double kCoastFlyerCap = 3;  // after the boss call the coast spawns flyers while monster_number is at most this

extern const DungeonRunRow kForestRun, kGolemRun, kCoastRun, kUnenteredRun;

// The model. Each kind below fixes its row.
class dungeon_room_control : public dungeon_run_control {
    ZEMBO_KIND(dungeon_room_control, dungeon_run_control)
public:
    static constexpr int kTickAlarm = 0;
    static constexpr int kSpawnGapAlarm = 1;
    static constexpr int kFlyingGapAlarm = 2;  // the dungeons spawn no fliers of that kind: never armed
    static constexpr int kBossCallAlarm = 3;
    static constexpr int kEffectsClearAlarm = 7;
    static constexpr int kEffectsClearFrames = 300;
    static constexpr double kBossCallSeconds = 3;

    std::array<DungeonEnemy, 2> ground_enemy{};
    std::array<int, 1> boss_enemy{};

    const DungeonRunRow& row() const { return *row_; }

    void create() override;
    void alarm(int n) override;
    void step() override;
    // User event 0: AGAIN ("restage") or EXIT ("lobby"), the button being `other`.
    void user_event(int n, Instance* other) override;
    void room_start() override;
    void room_end() override;

    // The two buttons' reactions, also for code that has no button at hand.
    void again();
    void exit();

protected:
    explicit dungeon_room_control(const DungeonRunRow& row) : row_(&row) {}

private:
    void one_second_tick();
    void spawn();
    void spawn_one(DungeonEnemy kind);
    void phase_marks();
    bool mark_met(int phase) const;
    void phase7_begins();
    void boss_call();
    void write_status(const std::string& text);
    void tint(unsigned layers, Colour c);

    const DungeonRunRow* row_;
};

#define ZEMBO_DUNGEON_CONTROL(NAME, ROW)                 \
    class NAME : public dungeon_room_control {           \
        ZEMBO_KIND(NAME, dungeon_room_control)           \
    public:                                              \
        NAME() : dungeon_room_control(ROW) {}            \
    };

ZEMBO_DUNGEON_CONTROL(DUNGEON_ROOM_CONTROL, kForestRun)
ZEMBO_DUNGEON_CONTROL(DUNGEON_ROOM_CONTROL02, kGolemRun)
ZEMBO_DUNGEON_CONTROL(DUNGEON_ROOM_CONTROL03, kCoastRun)
ZEMBO_DUNGEON_CONTROL(DUNGEON_ROOM_CONTROL04, kUnenteredRun)

#undef ZEMBO_DUNGEON_CONTROL

// The dungeons' item-4 row: gold bonus fraction and auto-loot by global.item_total[4].
double dungeon_item04_option(double item4_total);
double dungeon_auto_loot(double item4_total);

// The coast's kill text for the status line, by the kills still required.
std::string coast_kill_text(double kills);

// The second announcer of the bonus run: its notice on a new status line, written again
// every step, then after 4 seconds phase 100 and one of the three dungeon rooms.
class BONUS_DUNGEON_CONTROL : public Instance {
    ZEMBO_KIND(BONUS_DUNGEON_CONTROL, Instance)
public:
    static constexpr double kSeconds = 4;
    void create() override;
    void alarm(int n) override;
    void step() override;

private:
    UiRef<obj_ui_text> notice_;
};

inline constexpr TextPair kBonusNotice{kBonusNoticeKo, kBonusNoticeEn};

}  // namespace zembo
