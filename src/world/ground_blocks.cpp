/*
 * Lays invisible solid boxes over the ground and reads the room's scroll for whatever lies on it.
 * The floor kind's address goes into a core link during static initialisation. Run speeds come
 * through function pointers, with a fixed fallback while they are null.
 */
#include "world/ground_blocks.h"

#include "core/neighbours.h"

namespace zembo {

namespace {

const bool kFloorRegistered = (core_neighbours().block_floor = &obj_block_floor::kind_info(), true);

}  // namespace

void obj_parent_block::create() {
    set_sprite(kBlockMaskSprite);
    solid = true;
    visible = false;
}

void stretch_over(Instance& i, double x1, double y1, double x2, double y2) {
    // One side serves both axes because the mask is square; 1 stands in without a sprite, so the
    // scale becomes the size in pixels.
    const double side = i.sprite_index ? i.sprite_index->width : 1;
    i.x = x1;
    i.y = y1;
    i.image_xscale = (x2 - x1) / side;
    i.image_yscale = (y2 - y1) / side;
}

void obj_parent_block::span(double x1, double y1, double x2, double y2) { stretch_over(*this, x1, y1, x2, y2); }

double ground_layer_speed(const Room& r) {
    return kGroundLayer < static_cast<int>(r.backgrounds.size())
               ? r.backgrounds[static_cast<std::size_t>(kGroundLayer)].hspeed
               : 0;
}

double follow_ground(const Room& r, double left, double right) {
    const double g = ground_layer_speed(r);
    return g < 0 ? left : (g > 0 ? right : 0);
}

RunSpeedLink& run_speed_link() {
    static RunSpeedLink link;
    return link;
}

double left_move_point(const Room& r) { return run_speed_link().left ? run_speed_link().left(r) : -5.0; }
double right_move_point(const Room& r) { return run_speed_link().right ? run_speed_link().right(r) : 5.0; }

}  // namespace zembo
