// The racers, their lane blocks and their finish posts.
#include <algorithm>
#include <cstddef>

#include "core/global.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/runtime.h"
#include "farm/race_room.h"
#include "hero/particle_bursts.h"
#include "world/ground_blocks.h"

namespace zembo {

namespace {

RACE_ROOM_CONTROL* control(Room& r) { return r.first<RACE_ROOM_CONTROL>(); }

}  // namespace

// ---------------------------------------------------------------- racers

void obj_race_parent::create() {
    set_sprite(kRacerLooks[static_cast<std::size_t>(lane() - 1)]);
    image_xscale = image_yscale = kScale;
    image_speed = kAnimation;
    vspeed = kStartVspeed;
    gravity = kGravity;
    gravity_direction = 270;
}

void obj_race_parent::alarm(int n) {
    if (n == 1) move_bolean = 1;
}

void obj_race_parent::step() {
    Room& r = room();
    if (global.race_start == 1 && move_bolean == 1) {
        move_bolean = 0;
        hspeed = rng().random(2);
        set_alarm(1, kSpeedFrames);
    }
    // Close to a shown post the race slows to 30 frames a second and the shake's view
    // comes on; the slow rate holds until the room is left or restarted.
    if (global.race_start == 1 && !r.views_enabled) {
        const Box ahead = bbox_at(x + 100, y);
        bool near = false;
        r.each<obj_race_finish_parent>([&](obj_race_finish_parent& p) {
            if (p.shown() && ahead.overlaps(p.bbox())) near = true;
        });
        if (near) {
            r.speed = 30;
            r.show_second_view();
        }
    }
    // Touching the room's edge it walks on slowly.
    const Box b = bbox();
    if ((b.left < 0 && b.right > 0) || (b.left < r.width && b.right > r.width)) hspeed = 1;
}

void obj_race_parent::touch_block(Instance& block) {
    if (global.race_start == 1) {
        vspeed = static_cast<double>(rng().irandom_range(-4, -2));
        gravity = kGravity;
        if (RACE_ROOM_CONTROL* c = control(room()); c && c->user_choice == lane())
            create_burst_if_effects<obj_particle_attack_motion>(room(), centre_x(), centre_y());
        return;
    }
    gravity = 0;
    vspeed = 0;
    // Feet up to a pixel into the block, so it still touches it when the race starts
    // and hops; never more than a frame's fall.
    const double sunk = bbox().bottom - block.bbox().top - 1;
    if (sunk > 0) y -= std::min(sunk, kMaxFall);
}

void obj_race_parent::touch_post(obj_race_finish_parent& post) {
    if (global.race_start != 1) return;
    if (RACE_ROOM_CONTROL* c = control(room())) c->finish(lane(), *this, post);
}

// ---------------------------------------------------------------- posts

void obj_race_finish_parent::create() {
    set_sprite("spr_race_finish");
    image_speed = 0;
    visible = false;
}

void obj_race_finish_parent::show() {
    visible = true;
    hspeed = kSpeed;
}

void obj_race_finish_parent::strike() {
    image_speed = kAnimation;
    start_shake();
}

void obj_race_finish_parent::step() {
    if (global.race_start == 2) hspeed = 0;
    if (screen_effect == 1) tilt_view(1, kTilt);
}

void obj_race_finish_parent::animation_end() {
    end_shake();
    destroy();
}

// ---------------------------------------------------------------- lane blocks

void obj_race_block_parent::create() { set_sprite(kBlockMaskSprite); }

// ---------------------------------------------------------------- collisions

namespace {

template <typename Racer, typename Block, typename Post>
bool lane_collisions() {
    collides<Racer, Block>([](Racer& r, Block& b) { r.touch_block(b); });
    collides<Racer, Post>([](Racer& r, Post& p) { r.touch_post(p); });
    return true;
}

const bool s_lanes = lane_collisions<obj_race01, obj_race_block01, obj_race_finish01>() &&
                     lane_collisions<obj_race02, obj_race_block02, obj_race_finish02>() &&
                     lane_collisions<obj_race03, obj_race_block03, obj_race_finish03>() &&
                     lane_collisions<obj_race04, obj_race_block04, obj_race_finish04>();

// The fourth post also goes off whenever its racer touches it, whatever the state.
const int s_post04 = collides<obj_race_finish04, obj_race04>(
    [](obj_race_finish04& p, obj_race04&) { p.strike(); }, 1);

}  // namespace

}  // namespace zembo
