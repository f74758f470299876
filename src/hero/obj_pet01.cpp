/*
 * Chooses and draws the pet's pictures, runs its frame in battle, and runs the shot it fires.
 * Timers and touches do little more than set flags and counts: alarm() says that a jump or a shot
 * may start, touch_ground() says that the pet stands, and PET_STEP reads these on the next step
 * and clears or re-arms them. The sprite chosen early in PET_STEP also decides which way the shot
 * flies later in the same frame. Once fired, a bullet_pet works from its own copies of damage and
 * penetration, counts the monsters it touches and ends itself in its step.
 */
#include "hero/obj_pet01.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/game_sounds.h"
#include "core/global.h"
#include "hero/vs_dungeon_boss.h"
#include "world/obj_dungeon_boss_parent.h"
#include "economy/artifact_table.h"
#include "engine/collision.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "hero/move_buttons.h"
#include "hero/obj_stickman.h"
#include "world/obj_enemy_parent.h"
#include "world/explosions.h"
#include "world/ground_blocks.h"

namespace zembo {

namespace {

constexpr const char* kPetSprite = "spr_pet01";
constexpr const char* kPetMirrorSprite = "spr_pet01_mirror";
constexpr int kFlierLooks = 7;
// Still fits a 32-bit int, so the cast in arm_shot() cannot overflow.
constexpr double kLongestAlarm = 1e9;  // frames; anything longer never comes anyway

// The pet's own picture: a round, fluffy little creature with big eyes and a tuft,
// drawn facing left; the right-facing one is its mirror.
void draw_pet(Canvas& c, int frame, double w, double h, bool right) {
    // Flips x about the picture's width, so what is drawn at x lands at w - x. The transform must
    // be popped at the end, or whatever is drawn next on this canvas would be mirrored too.
    if (right) c.push_transform(w, 0, -1, 1, 0);
    // Only the parts drawn with bob move on frame 1; feet and tail leave it out and stay planted.
    const double bob = frame == 1 ? 1.5 : 0;
    const Colour fur = make_colour_rgb(120, 200, 255), fur_dark = make_colour_rgb(50, 120, 200);
    // Feet and tail.
    c.set_colour(fur_dark);
    c.ellipse(w * 0.22, h - 10, w * 0.42, h - 1, false);
    c.ellipse(w * 0.55, h - 10, w * 0.75, h - 1, false);
    c.triangle(w * 0.86, h * 0.55, w - 1, h * 0.30, w - 4, h * 0.62, false);
    // Body.
    c.ellipse_colour(w * 0.08, h * 0.18 + bob, w * 0.90, h - 6 + bob, make_colour_rgb(200, 240, 255), fur, false);
    c.set_colour(fur_dark);
    c.ellipse(w * 0.08, h * 0.18 + bob, w * 0.90, h - 6 + bob, true);
    // Ears and tuft.
    c.set_colour(fur);
    c.triangle(w * 0.18, h * 0.30 + bob, w * 0.22, 2 + bob, w * 0.38, h * 0.22 + bob, false);
    c.triangle(w * 0.52, h * 0.22 + bob, w * 0.66, 2 + bob, w * 0.72, h * 0.30 + bob, false);
    c.set_colour(make_colour_rgb(255, 150, 190));
    c.triangle(w * 0.23, h * 0.26 + bob, w * 0.24, h * 0.10 + bob, w * 0.33, h * 0.22 + bob, false);
    // Eyes looking ahead (left), a blink on frame 3.
    const double ey = h * 0.45 + bob;
    if (frame == 3) {
        c.set_colour(colour::black);
        c.line(w * 0.16, ey, w * 0.30, ey, 2);
        c.line(w * 0.40, ey, w * 0.54, ey, 2);
    } else {
        c.set_colour(colour::white);
        c.circle(w * 0.23, ey, 7, false);
        c.circle(w * 0.47, ey, 7, false);
        c.set_colour(make_colour_rgb(20, 20, 40));
        c.circle(w * 0.21, ey + 1, 4, false);
        c.circle(w * 0.45, ey + 1, 4, false);
        c.set_colour(colour::white);
        c.circle(w * 0.20, ey - 1, 1.5, false);
        c.circle(w * 0.44, ey - 1, 1.5, false);
    }
    // Cheeks and mouth.
    c.set_colour(make_colour_rgb(255, 140, 160));
    c.set_alpha(0.7);
    c.circle(w * 0.14, h * 0.62 + bob, 4, false);
    c.circle(w * 0.58, h * 0.62 + bob, 4, false);
    // Alpha stays set on the canvas, so it goes back to 1 before the mouth is drawn.
    c.set_alpha(1);
    c.set_colour(make_colour_rgb(40, 40, 60));
    c.line(w * 0.32, h * 0.64 + bob, w * 0.36, h * 0.68 + bob, 1.5);
    c.line(w * 0.36, h * 0.68 + bob, w * 0.40, h * 0.64 + bob, 1.5);
    if (right) c.pop_transform();
}

const SpriteEntry s_pet{Sprite{kPetSprite, 64, 56, 0, 0, 4, {},
                               [](Canvas& c, int f, double w, double h) { draw_pet(c, f, w, h, false); }}};
const SpriteEntry s_pet_mirror{Sprite{kPetMirrorSprite, 64, 56, 0, 0, 4, {},
                                      [](Canvas& c, int f, double w, double h) { draw_pet(c, f, w, h, true); }}};

}  // namespace

// The side of the stage art comes from the picture number itself; facing_right picks only the
// fallback picture. A caller must therefore pass the number recorded for the facing it wants.
const Sprite* pet_look_sprite(double number, bool facing_right) {
    const Sprite* own = sprite_find(facing_right ? kPetMirrorSprite : kPetSprite);
    const int look = pet_picture_look(number);
    if (look < 0) return own;
    const bool mirror = pet_picture_faces_right(number);
    char name[40];
    // Looks count from 0 and file names from 1: look 0 is spr_air_enemy_01, look 6 is
    // spr_air_enemy_07, and look 7 starts the ground names at spr_ground_enemy_01.
    if (look < kFlierLooks)
        std::snprintf(name, sizeof name, "spr_air_enemy_%02d%s", look + 1, mirror ? "_mirror" : "");
    else
        std::snprintf(name, sizeof name, "spr_ground_enemy_%02d%s", look - kFlierLooks + 1, mirror ? "_mirror" : "");
    const Sprite* s = sprite_find(name);
    return s ? s : own;
}

// ---------------------------------------------------------------- the pet

void obj_pet01::create() {
    idle_image = pet_look_sprite(global.pet_image[0], false);
    idle_mirror = pet_look_sprite(global.pet_image[1], true);
    bullet_image = sprite_find(kBossBulletSprite);
    bullet_mirror = sprite_find(kBossBulletMirrorSprite);
    // This must be one of the two idle pointers, because PET_STEP compares against them to aim the
    // shot. It is also set before the half sizes below are measured from it.
    sprite_index = idle_mirror;  // the hero comes facing right
    image_speed = kAnimSpeed;
    sprite_width_center = sprite_width() / 2;
    sprite_height_center = sprite_height() / 2;
    stickman = &obj_stickman::kind_info();
    jump_timing = 1;
    jump_number = 0;
    jump_bolean = 1;
    jump_limited = artifact_jump_limit(global.item_total[0]);
    attack_bolean = 0;
    // The shot's values are read once here, so a later change to the globals does not reach a pet
    // already in the room. The damage is a percentage of the base attack: 200 with a pet value of
    // 50 gives 100 a shot.
    bullet_delay = global.pet_attack_speed;
    // From the hero's base attack: combo and artifacts do not reach the pet.
    bullet_damage = global.stickman_attack_damage * global.pet_attack_damage / 100;
    bullet_penetration = global.pet_penetration;
    gravity = kGravity;
    gravity_direction = 270;
    set_alarm_seconds(kShotAlarm, kFirstShotSeconds);
}

// Fractions round up and the result is at least one frame: 40.2 gives 41, while 0 and -5 give 1.
// NaN and infinity are caught before the clamp, since clamp would let NaN through to the int cast.
void obj_pet01::arm_shot(double frames) {
    // A saved interval of 0 or less would leave the timer off for good.
    const double n = std::isfinite(frames) ? std::clamp(std::ceil(frames), 1.0, kLongestAlarm) : 1.0;
    set_alarm(kShotAlarm, static_cast<int>(n));
}

void obj_pet01::alarm(int n) {
    switch (n) {
        case kJumpAlarm:
            jump_timing = 1;
            // A jump is counted when its timer ends, 15 frames after take-off, not at take-off.
            // With a limit of 2, jumps start at counts 0 and 1; at 2 the pet must touch ground
            // first.
            jump_number += 1;
            break;
        case kShotAlarm: attack_bolean = 1; break;
        default: break;
    }
}

void obj_pet01::step() { PET_STEP(*this, bullet_delay, bullet_damage, bullet_penetration); }

// Runs on contact with a ground block and throws the pet straight up again, so it keeps bouncing
// while it waits. At speed -6 and gravity 0.5 the rise lasts about 12 frames. jump_bolean stays 1
// through these hops, since only a real jump clears it.
void obj_pet01::touch_ground() {
    const obj_stickman* h = room().first<obj_stickman>();
    if (global.game_failed != 0 || !h) return;
    hspeed = 0;
    sprite_index = h->faces_right() ? idle_mirror : idle_image;
    image_speed = kAnimSpeed;
    gravity = kHopGravity;
    vspeed = kHopSpeed;
    jump_bolean = 1;
    room().move_contact_solid(*this, 270, 0);
}

void PET_STEP(obj_pet01& pet, double bullet_delay, double bullet_damage, double bullet_penetration) {
    Room& r = pet.room();
    const Input& in = runtime().input();
    obj_stickman* h = r.first<obj_stickman>();

    // 1. It faces the hero's way.
    if (h) pet.sprite_index = h->faces_right() ? pet.idle_mirror : pet.idle_image;

    // 2. It follows him from beyond 120 pixels.
    if (h && box_gap(pet.bbox(), h->bbox()) > obj_pet01::kFollowGap) {
        // The distance is taken between the two boxes, but the direction from the x positions. The
        // speed is assigned, not added, so the pet never builds up more than kFollowSpeed.
        if (h->x > pet.x) pet.hspeed = obj_pet01::kFollowSpeed;
        else if (h->x < pet.x) pet.hspeed = -obj_pet01::kFollowSpeed;
    } else {
        pet.hspeed = 0;
    }

    // 3. It jumps with the player's touches, as the jump control makes the hero jump.
    if (global.game_failed == 0 && in.touch[0].held && h && pet.jump_number < pet.jump_limited &&
        pet.jump_timing == 1 && h->skill_bolean == 0) {
        for (const TouchPoint& t : in.touch) {
            if (!t.held || on_dock_bar(r, t.x, t.y)) continue;
            pet.jump_timing = 0;
            play_game_sound("sound_jump");
            pet.vspeed = obj_pet01::kJumpSpeed;
            // Brings back full gravity in place of the weaker one left by the last hop; with that
            // one the jump would carry much higher.
            pet.gravity = obj_pet01::kGravity;
            pet.jump_bolean = 0;
        }
        pet.set_alarm(obj_pet01::kJumpAlarm, obj_pet01::kJumpFrames);
    }

    // 4. Standing again, the count starts over.
    if (h && pet.jump_bolean == 1) pet.jump_number = 0;

    // 5. A failed run takes it away.
    if (global.game_failed == 1) {
        pet.destroy();
        return;
    }

    // 6. The shot, straight ahead.
    if (pet.attack_bolean == 1 && global.game_clear == 0 && global.game_failed == 0) {
        // The flag is spent only when a shot may be fired. If the timer ends while the run is
        // cleared, the flag stays up and the timer stays unarmed.
        pet.attack_bolean = 0;
        const double cy = pet.y + pet.sprite_height_center;
        bullet_pet* b = nullptr;
        if (pet.sprite_index == pet.idle_mirror) {
            // x is the picture's left edge, so the muzzle is half a width in, plus or minus 30.
            // For a picture 64 wide at x 500, the shot starts at 562 to the right or 502 to the
            // left.
            b = r.create<bullet_pet>(pet.x + pet.sprite_width_center + obj_pet01::kMuzzle, cy);
            b->sprite_index = pet.bullet_mirror;
            b->hspeed = obj_pet01::kShotSpeed;
        } else if (pet.sprite_index == pet.idle_image) {
            b = r.create<bullet_pet>(pet.x + pet.sprite_width_center - obj_pet01::kMuzzle, cy);
            b->sprite_index = pet.bullet_image;
            b->hspeed = -obj_pet01::kShotSpeed;
        }
        // b is null when the sprite is neither idle picture: that turn passes without a shot, but
        // the timer below is armed all the same.
        if (b) {
            b->bullet_damage = bullet_damage;
            b->bullet_penetration = bullet_penetration;
        }
        pet.arm_shot(bullet_delay);
    }
}

// ---------------------------------------------------------------- the shot

void bullet_pet::create() {
    depth = -20;
    room().create<obj_explo2>(x, y + 30);
    play_game_sound("sound_skill_fireball");
}

void bullet_pet::alarm(int n) {
    if (n == kAfterAlarm) after = 1;
}

void bullet_pet::step() {
    // after starts at 1, so the first after-image appears on the first step and the alarm brings
    // the next ones, one about every five frames.
    if (after == 1) {
        after = 0;
        auto* a = room().create<bullet_dungeon_boss_after01>(x, y);
        a->copy_look(*this);
        set_alarm(kAfterAlarm, kAfterFrames);
    }
    // With a penetration of 2 the shot survives two counted monsters and ends after the third;
    // with 0 it ends after the first. The test runs here and not on touch, so monsters touched
    // between two steps are all handled.
    if (bullet_penetration < enemy_collision_count) destroy();
}

void bullet_pet::touch_monster(obj_enemy_parent& m) {
    // Only monsters still standing ready are counted and lifted; every one is spent.
    if (m.skill_damage == 1 && m.attack_bolean == 1) {
        m.vspeed = kLift;
        enemy_collision_count += 1;
    }
    // Clearing both flags also keeps a monster from being counted again on the next frame of the
    // same overlap, as long as they stay 0.
    m.skill_damage = 0;
    m.attack_bolean = 0;
}

namespace {
// The constant exists for its initialiser, which registers the handler before the game runs.
const int reg_ground = collides<obj_pet01, obj_block_ground>([](obj_pet01& p, obj_block_ground&) { p.touch_ground(); });
}  // namespace

}  // namespace zembo
