#include "world/tap_rewards.h"

#include <algorithm>

#include "core/game_sounds.h"
#include "core/global.h"
#include "world/ground_blocks.h"
#include "world/pickups.h"

namespace zembo {

namespace {

}  // namespace

void tap_pickup::create() {
    play_game_sound("sound_gold_create");
    set_sprite(sprite_);
    image_xscale = image_yscale = scale_;
    image_speed = image_number() > 1 ? 0.25 : 0;  // the coin turns
    gravity = kGravity;
    gravity_direction = 270;
    friction = kFriction;
    vspeed = std::min(vspeed, kMaxStartSpeed);
}

void tap_pickup::step() {
    Room& r = room();
    if (r.place_meeting<obj_parent_block>(*this, x, y - 1)) {
        gravity = 0;
        vspeed = 0;
        // Set down onto a solid it does not reach yet, never past the room's floor.
        const double to_floor = r.height - bbox().bottom;
        if (to_floor >= 1) r.move_contact_solid(*this, 270, to_floor);
        return;
    }
    // No block below: the room's floor holds it, or it would fall for ever.
    const double below_floor = bbox().bottom - r.height;
    if (below_floor >= 0) {
        gravity = 0;
        vspeed = 0;
        y -= below_floor;
    }
}

void tap_pickup::touched(int touch) {
    if (touch != kPrimaryTouch || !alive()) return;
    Room& r = room();
    credit();
    show_collect(r);
    destroy();
}

void tap_pickup::room_end() {
    if (!alive()) return;
    credit();  // the hook's save after the room's end keeps it
    destroy();
}

void tap_reward::show_collect(Room& r) {
    create_gold_get_text(r, x, y, point, 2);
    count_egg_to(r, global.egg);
    count_gold_to(r, global.gold);
    collect_burst(r, x, y);
    play_game_sound(collect_sound());
}

void obj_race_gold::credit() { raise_field(global.gold, point); }
void obj_race_egg::credit() { raise_field(global.egg, point); }

}  // namespace zembo
