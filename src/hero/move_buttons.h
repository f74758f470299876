// The on-screen controls that steer the hero: a pair of move controls per
// combat room, the jump control, the dock bar strip where touches do not jump,
// and the layout switch between the classic and the modern placement.
//
//  STAGE                      obj_stickman_left_move / obj_stickman_right_move
//  DUNGEON, DUNGEON02, 03     obj_stickman_left_move_dungeon / ..._right_move_dungeon
//  WAVE_ROOM                  obj_stickman_left_move_wave / ..._right_move_wave
//
// The dungeon and wave kinds are children of the stage kinds, so code that reads
// the stage kinds' `point` finds the room's pair. A move control's `point` is the
// hero's run speed and the world's scroll speed. The keys A and D run like them.
//
// Every control polls touch points 0 to 4 in its step; rooms place them before the
// instance that creates the hero, so their speeds are set before his step clamps them.
#pragma once

#include "engine/instance.h"

namespace zembo {

class obj_stickman;

// --- move controls

class obj_stickman_left_move : public Instance {
    ZEMBO_KIND(obj_stickman_left_move, Instance)
public:
    static constexpr double kClassicX = 24, kClassicY = 632;
    static constexpr double kModernX = 32, kModernY = 628;

    double point = -5;  // run speed, pixels a frame (negative: leftward)

    void create() override;
    void step() override;
    // The touch lies on the control's own rounded shape, not only its box.
    bool hit_test(double px, double py) const override;

protected:
    // The dungeon kinds do not steer during the short lock after a strike or a throw.
    virtual bool needs_strike_ready() const { return false; }
    // The kind a touch is tested against: the stage kind takes in its children.
    virtual const KindInfo& touch_kind() const { return obj_stickman_left_move::kind_info(); }
};

class obj_stickman_right_move : public Instance {
    ZEMBO_KIND(obj_stickman_right_move, Instance)
public:
    static constexpr double kClassicX = 1104, kClassicY = 632;
    static constexpr double kModernX = 196, kModernY = 628;

    double point = 5;  // run speed, pixels a frame

    void create() override;
    void step() override;

protected:
    virtual bool needs_strike_ready() const { return false; }
    virtual const KindInfo& touch_kind() const { return obj_stickman_right_move::kind_info(); }
};

class obj_stickman_left_move_dungeon : public obj_stickman_left_move {
    ZEMBO_KIND(obj_stickman_left_move_dungeon, obj_stickman_left_move)
protected:
    bool needs_strike_ready() const override { return true; }
    const KindInfo& touch_kind() const override { return obj_stickman_left_move_dungeon::kind_info(); }
};

class obj_stickman_right_move_dungeon : public obj_stickman_right_move {
    ZEMBO_KIND(obj_stickman_right_move_dungeon, obj_stickman_right_move)
protected:
    bool needs_strike_ready() const override { return true; }
    const KindInfo& touch_kind() const override { return obj_stickman_right_move_dungeon::kind_info(); }
};

class obj_stickman_left_move_wave : public obj_stickman_left_move {
    ZEMBO_KIND(obj_stickman_left_move_wave, obj_stickman_left_move)
protected:
    bool needs_strike_ready() const override { return true; }
};

class obj_stickman_right_move_wave : public obj_stickman_right_move {
    ZEMBO_KIND(obj_stickman_right_move_wave, obj_stickman_right_move)
protected:
    bool needs_strike_ready() const override { return true; }
};

// --- jump control

class obj_stickman_jump_move : public Instance {
    ZEMBO_KIND(obj_stickman_jump_move, Instance)
public:
    static constexpr int kTimingAlarm = 0;
    static constexpr int kTimingFrames = 15;
    static constexpr double kJumpSpeed = -28;

    double jump_timing = 1;   // 1 = a jump may start now
    double jump_number = 0;   // jumps counted since the hero last stood
    double jump_limited = 2;  // jumps in one chain

    void create() override;
    void alarm(int n) override;
    void step() override;
    void draw(Canvas&) override {}
};

// Whether (px, py) lies on a dock bar of the room (its bounding rectangle).
bool on_dock_bar(const Room& r, double px, double py);

// The strip of the screen that holds the move and skill controls; touches on it
// make no jump. Placed at (0, kTop), it spans the room's width to the bottom.
class obj_dock_bar : public Instance {
    ZEMBO_KIND(obj_dock_bar, Instance)
public:
    static constexpr double kTop = 608;

    void create() override;
};

// --- layout switch

// A touch released over it switches global.control between 1 (modern) and 0
// (classic) and says so; controls created afterwards take the new layout.
class obj_control_button : public Instance {
    ZEMBO_KIND(obj_control_button, Instance)
public:
    void create() override;
    void pointer_released(int touch) override;
    void draw(Canvas& c) override;
};

// The notice the layout switch shows for the new value, in a language.
const char* control_switch_notice(double new_control, bool korean);

}  // namespace zembo
