// The ground every combat room stands on: the solid pieces (obj_parent_block and its
// children) and the scroll follower rule of whatever lies on the ground.
#pragma once

#include "engine/instance.h"
#include "engine/room.h"

namespace zembo {

// Where the hero, the monsters and the drops stand.
inline constexpr double kGroundTop = 600;
// The ground pieces run past both room edges, so what enters from the sides is on ground.
inline constexpr double kGroundLeft = -400, kGroundRight = 1680;

// Parent of the solid ground pieces; drops rest on them, and whatever lies on the ground
// is removed once it is too far from the nearest one. Never drawn: the ground layer shows it.
class obj_parent_block : public Instance {
    ZEMBO_KIND(obj_parent_block, Instance)
public:
    void create() override;
    void draw(Canvas&) override {}
    // Stretches the piece over the box (x1, y1) to (x2, y2).
    void span(double x1, double y1, double x2, double y2);
};

// The hero lands on it, monsters hop on touching it.
class obj_block_ground : public obj_parent_block {
    ZEMBO_KIND(obj_block_ground, obj_parent_block)
};

// Drops bounce on it.
class obj_block_floor : public obj_parent_block {
    ZEMBO_KIND(obj_block_floor, obj_parent_block)
};

// The square mask "spr_block" of the invisible boxes, and how one is laid over a box:
// scales an instance of it over (x1, y1) to (x2, y2).
inline constexpr const char* kBlockMaskSprite = "spr_block";
void stretch_over(Instance& i, double x1, double y1, double x2, double y2);

// --- the scroll ---------------------------------------------------------------

inline constexpr int kGroundLayer = 1;  // the ground strip the hero runs on

// The ground layer's horizontal speed: below 0 the ground scrolls left, above 0 right.
// 0 in a room without that layer.
double ground_layer_speed(const Room& r);
// The follower rule: `left` while the ground scrolls left, `right` while it scrolls
// right, 0 while it is still.
double follow_ground(const Room& r, double left, double right);
// The run speeds of the room's left and right move controls (their `point`), the level-0
// speeds -5 and 5 when the room has none.
double left_move_point(const Room& r);
double right_move_point(const Room& r);

// The move controls live with the hero, above this folder; they hand over how their run
// speed is read. Unset, the level-0 speeds hold.
struct RunSpeedLink {
    double (*left)(const Room& r) = nullptr;
    double (*right)(const Room& r) = nullptr;
};
RunSpeedLink& run_speed_link();

}  // namespace zembo
