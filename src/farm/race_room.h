// The monster race: four monsters run in four lanes, the player bets 3000 gold on one,
// and a win of that lane raises the winning streak and pays tap rewards.
//
// RACE_ROOM_CONTROL owns the buttons ("horse01" to "horse04", "race_start", which
// becomes "race_rematch" once the race runs) and the countdown; the racers
// obj_race01 to 04 hop along their lane blocks obj_race_block01 to 04 towards their
// finish posts obj_race_finish01 to 04, which come in from the right near the end.
// global.race_start is the state: 0 choosing (the countdown included), 1 running,
// 2 finished.
#pragma once

#include <array>
#include <string>

#include "engine/instance.h"
#include "engine/room.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_defaults.h"

namespace zembo {

inline constexpr const char* kRaceRoomName = "RACE_ROOM";
inline constexpr double kRaceBet = 3000;
inline constexpr int kRaceLanes = 4;

// The top of each lane's block, lane 1 first.
inline constexpr std::array<double, kRaceLanes> kRaceLaneTop{300, 400, 500, 600};
inline constexpr double kRacerStartX = 130;
// Where the posts wait, out of sight, until they are shown.
inline constexpr double kRacePostX = 1400;
// The board behind the reward text, right of the lane statistics so both read whole.
inline constexpr double kRaceBoardX = 500, kRaceBoardY = 200, kRaceBoardW = 760, kRaceBoardH = 320;
// Each lane's statistics label: its box, left of the board, above its lane.
inline constexpr double kRaceStatsX = 150, kRaceStatsW = kRaceBoardX - 10 - kRaceStatsX, kRaceStatsH = 30;

// The rewards of a win of the chosen lane at the streak it raised.
struct RaceReward {
    double gold;
    double eggs;  // 0: no egg reward
};
RaceReward race_streak_reward(double streak);

// "Lane N  (... - P%)": lane N's share of the races run, in the language asked for.
std::string race_lane_statistics(int lane, bool korean);
// The streak label's text.
std::string race_streak_text(double streak, bool korean);

class ui_label;

class obj_race_parent;
class obj_race_finish_parent;

class RACE_ROOM_CONTROL : public Instance {
    ZEMBO_KIND(RACE_ROOM_CONTROL, Instance)
public:
    int user_choice = 0;  // the lane bet on, 1 to 4; 0 while none
    int race = 3;         // the countdown value
    int countdown = 0;    // 1: show `race` and arm the one-second tick at the next step
    UiRef<obj_ui_label> ui_race_info;

    // The room's labels and picture, made by the room's set-up.
    UiRef<ui_label> streak_label, countdown_caption;
    std::array<UiRef<ui_label>, kRaceLanes> lane_labels;
    UiRef<Instance> board;

    void create() override;
    void alarm(int n) override;
    void step() override;
    void user_event(int n, Instance* other) override;

    // The room's set-up: the labels, and the state back to choosing.
    void set_up(Room& r);
    // Lane `lane`'s racer reached its own post first.
    void finish(int lane, obj_race_parent& racer, obj_race_finish_parent& post);

private:
    void choose(int lane);
    void press_start();
    void start_race();
    void rematch();
    void set_title(const char* text);
};

class obj_race_parent : public Instance {
    ZEMBO_KIND(obj_race_parent, Instance)
public:
    static constexpr double kScale = 0.8, kAnimation = 0.2, kGravity = 0.4, kStartVspeed = -3;
    static constexpr int kSpeedFrames = 100;
    static constexpr double kMaxFall = 8;  // the most it sinks into its block in a frame  // a new speed this often while the race runs
    int move_bolean = 1;

    void create() override;
    void alarm(int n) override;
    void step() override;
    void room_end() override { destroy(); }

    virtual int lane() const = 0;  // 1 to 4
    // The middle of its picture, where its bursts go off.
    double centre_x() const { return (bbox().left + bbox().right) / 2; }
    double centre_y() const { return (bbox().top + bbox().bottom) / 2; }
    void touch_block(Instance& block);
    void touch_post(obj_race_finish_parent& post);
};

class obj_race_finish_parent : public Instance {
    ZEMBO_KIND(obj_race_finish_parent, Instance)
public:
    static constexpr double kSpeed = -3, kAnimation = 0.2, kTilt = 2;

    void create() override;
    void step() override;
    void animation_end() override;
    bool shown() const { return visible; }
    void show();
    void strike();
};

class obj_race_block_parent : public Instance {
    ZEMBO_KIND(obj_race_block_parent, Instance)
public:
    void create() override;
    void draw(Canvas&) override {}  // the track layer shows it
};

#define ZEMBO_RACE_LANE(N)                                                    \
    class obj_race0##N : public obj_race_parent {                             \
        ZEMBO_KIND(obj_race0##N, obj_race_parent)                             \
    public:                                                                   \
        int lane() const override { return N; }                               \
    };                                                                        \
    class obj_race_finish0##N : public obj_race_finish_parent {               \
        ZEMBO_KIND(obj_race_finish0##N, obj_race_finish_parent)               \
    };                                                                        \
    class obj_race_block0##N : public obj_race_block_parent {                 \
        ZEMBO_KIND(obj_race_block0##N, obj_race_block_parent)                 \
    };

ZEMBO_RACE_LANE(1)
ZEMBO_RACE_LANE(2)
ZEMBO_RACE_LANE(3)
ZEMBO_RACE_LANE(4)

#undef ZEMBO_RACE_LANE

// The racers' looks, lane 1 first: stage monsters facing right.
inline constexpr std::array<const char*, kRaceLanes> kRacerLooks{
    "spr_ground_enemy_01_mirror", "spr_ground_enemy_03_mirror", "spr_ground_enemy_05_mirror",
    "spr_ground_enemy_07_mirror"};

}  // namespace zembo
