// The farm's wandering monsters: one for each captured kind, wearing its stage
// monster's look, with the gold the kind makes per production tick shown above it.
// Ground kinds hop along the ground; flying kinds drift in a band of the sky. Both wrap
// around at the room's edges. The production tick finds them through the core's
// neighbour table and drops their coins over them.
#pragma once

#include "engine/instance.h"
#include "engine/room.h"
#include "ui/ui_counting.h"
#include "ui/ui_defaults.h"

namespace zembo {

inline constexpr int kFarmGroundKinds = 7;
inline constexpr int kFarmAirKinds = 7;

class farm_monster : public Instance {
    ZEMBO_KIND(farm_monster, Instance)
public:
    static constexpr int kMoveAlarm = 1;
    static constexpr double kLabelAbove = 30;

    double count = 0;          // the kind's capture count, read once at creation
    const Sprite* image_idle = nullptr;    // moving left
    const Sprite* image_mirror = nullptr;  // otherwise
    double width = 0;
    UiRef<ui_label_score> farm_label;  // the production label
    int move_bolean = 1;

    void create() override;
    void alarm(int n) override;
    void end_step() override;  // the wrap-around, after the frame's motion
    void room_end() override { destroy(); }

    // The gold this kind shows: count plus its bonus, rounded halves to even.
    double production() const;
    // The vertical speed a touch of the ground gives it.
    virtual double hop_speed();
    // 0 to 6, the kind's place in its family.
    virtual int look() const = 0;
    virtual bool flying() const = 0;
    // The label over the monster.
    void place_label();
    // The picture by the way it moves, and its label back if it went.
    void face_and_label();

private:
    void make_label();
};

class farm_ground_monster : public farm_monster {
    ZEMBO_KIND(farm_ground_monster, farm_monster)
public:
    void create() override;
    void step() override;  // farm_monster_step
    bool flying() const override { return false; }
};

class farm_air_monster : public farm_monster {
    ZEMBO_KIND(farm_air_monster, farm_monster)
public:
    static constexpr double kBandTop = 70;
    static constexpr double kSpeedCap = 3;
    int direction_convert = 0;

    void create() override;
    void step() override;  // farm_air_monster_step
    void room_end() override {}  // ends with the room like the rest
    bool flying() const override { return true; }
};

void farm_monster_step(farm_ground_monster& m);
void farm_air_monster_step(farm_air_monster& m);

#define ZEMBO_FARM_KIND(NAME, BASE, LOOK)                 \
    class NAME : public BASE {                            \
        ZEMBO_KIND(NAME, BASE)                            \
    public:                                               \
        int look() const override { return LOOK; }        \
    };
ZEMBO_FARM_KIND(obj_farm_monster01, farm_ground_monster, 0)
ZEMBO_FARM_KIND(obj_farm_monster02, farm_ground_monster, 1)
ZEMBO_FARM_KIND(obj_farm_monster03, farm_ground_monster, 2)
ZEMBO_FARM_KIND(obj_farm_monster04, farm_ground_monster, 3)
ZEMBO_FARM_KIND(obj_farm_monster05, farm_ground_monster, 4)
ZEMBO_FARM_KIND(obj_farm_monster06, farm_ground_monster, 5)
ZEMBO_FARM_KIND(obj_farm_monster07, farm_ground_monster, 6)
ZEMBO_FARM_KIND(obj_farm_air_monster01, farm_air_monster, 0)
ZEMBO_FARM_KIND(obj_farm_air_monster02, farm_air_monster, 1)
ZEMBO_FARM_KIND(obj_farm_air_monster03, farm_air_monster, 2)
ZEMBO_FARM_KIND(obj_farm_air_monster04, farm_air_monster, 3)
ZEMBO_FARM_KIND(obj_farm_air_monster05, farm_air_monster, 4)
ZEMBO_FARM_KIND(obj_farm_air_monster06, farm_air_monster, 5)
ZEMBO_FARM_KIND(obj_farm_air_monster07, farm_air_monster, 6)
#undef ZEMBO_FARM_KIND

// The capture count of farm kind `kind` (ground 1 to 7 as 0 to 6, then flying as 7 to 13).
double farm_kind_count(int kind);
// Creates the monster of farm kind `kind` at (x, y).
farm_monster* create_farm_monster(Room& r, int kind, double x, double y);

}  // namespace zembo
