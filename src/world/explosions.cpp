/*
 * Both kinds play at the shared speed and depth, and differ only in sprite.
 */
#include "world/explosions.h"

namespace zembo {

void obj_explo::create() {
    set_sprite("spr_explo");
    image_speed = kSpeed;
    depth = kDepth;
}

void obj_explo2::create() {
    set_sprite("spr_explo2");
    image_speed = kSpeed;
    depth = kDepth;
}

}  // namespace zembo
