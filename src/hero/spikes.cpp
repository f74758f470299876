/*
 * Moves spikes with the ground, removes them when the run ends or they are far from any block, and
 * drops the falling spike. Each spike reads left and right once at creation, and follow_and_expire
 * turns them into a horizontal speed at every call, while gravity pulls obj_spike03 down. That one
 * ends on a ground block or on the hero, where the collision rule takes its share of his health.
 */
#include "hero/spikes.h"

#include "core/global.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "hero/obj_stickman.h"
#include "ui/obj_ui_label.h"
#include "world/explosions.h"
#include "world/ground_blocks.h"
#include "world/obj_enemy_parent.h"

namespace zembo {

void spike_parent::create() {
    left = left_move_point(room());
    right = right_move_point(room());
    depth = kDepth;
}

// After false the spike is already destroyed, so a caller must do nothing more with it.
bool spike_parent::follow_and_expire() {
    if (global.game_failed != 0) {
        destroy();
        return false;
    }
    hspeed = follow_ground(room(), left, right);
    if (global.game_clear == 1 || gap_to_nearest<obj_parent_block>(*this) > kFarRemoval) {
        destroy();
        return false;
    }
    return true;
}

void obj_spike03::create() {
    spike_parent::create();
    set_sprite("spr_spike03");
    image_speed = 0.2;
    hspeed = 0;
    vspeed = 0;
    // From rest, 60 frames bring it to a speed of 6, some 180 pixels down.
    gravity = 0.1;
    gravity_direction = 270;
    runtime().particles().effect_create_above(EffectKind::ellipse, x, y, 1, kFlashColour);
}

void obj_spike03::alarm(int n) {
    if (n == 0) move_bolean = 1;
}

void obj_spike03::step() {
    // Tested before the shared rules but not after a failure, so a failed run removes the spike
    // without a burst.
    if (global.game_failed == 0 && room().place_meeting<obj_parent_block>(*this, x, y)) {
        if (global.screen_effect_bolean == 1) room().create<obj_explo2>(x, y);
        destroy();
        return;
    }
    follow_and_expire();
}

std::string spike_damage_text(double damage) {
    // A product like 100 x 0.1 may miss the whole number by a rounding error.
    const double whole = gml_round(damage);
    // 10.7 is not close enough to 11 and passes unrounded.
    return num_text(real_eq(damage, whole) ? whole : damage);
}

void show_spike_label(Room&, double hero_x, double hero_y, double damage) {
    show_label(hero_x, hero_y - 80, "-" + spike_damage_text(damage), label_style::spike_hurt());
}

namespace {

// A falling spike spares the health and the combo of a hero winding up a skill.
const int kFallingSpikeHeroReg = collides<obj_spike03, obj_stickman>([](obj_spike03& s, obj_stickman& hero) {
    // A share of the total, not of what is left: a total of 200 gives 20 at every hit.
    const double damage = global.stickman_health_total * spike_parent::kDamageShare;
    if (hero.skill_bolean == 0) {
        hero.player_damage = hero.player_total_damage;
        global.combo = 0;
        hero.player_health -= damage;
    }
    show_spike_label(s.room(), hero.x, hero.y, damage);
    if (global.screen_effect_bolean == 1) s.room().create<obj_explo>(s.x, s.y);
    s.destroy();
});

// A steel stake falling point first; a glint runs down it, streaks trail above.
void spike03(Canvas& c, int frame, double w, double h) {
    c.set_colour(make_colour_rgb(255, 140, 60));
    c.set_alpha(0.35);
    for (int i = 0; i < 3; ++i) {
        const double sx = w * (0.3 + 0.2 * i);
        c.line(sx, 0, sx, h * 0.22 + (i == 1 ? 6 : 0), 2);
    }
    // Without this reset the stake would be as faint as the streaks.
    c.set_alpha(1);
    const double top = h * 0.24;
    c.set_colour(make_colour_rgb(70, 70, 85));
    c.rectangle(w * 0.12, top, w * 0.88, top + h * 0.1, false);
    c.triangle(w * 0.16, top + h * 0.1, w * 0.84, top + h * 0.1, w * 0.5, h, false);
    c.set_colour(make_colour_rgb(205, 205, 220));
    // Painted over the full dark triangle, so the right half looks lit.
    c.triangle(w * 0.5, top + h * 0.1, w * 0.84, top + h * 0.1, w * 0.5, h, false);
    c.set_colour(make_colour_rgb(150, 20, 20));
    c.rectangle(w * 0.12, top + h * 0.03, w * 0.88, top + h * 0.06, false);
    // Each frame lowers the glint by 0.12 of the height: with h at 104, from about 39.5 at frame 0
    // to 52 at frame 1.
    const double gy = top + h * (0.14 + 0.12 * frame);
    c.set_colour(colour::white);
    c.triangle(w * 0.5, gy, w * 0.6, gy + 5, w * 0.5, gy + 14, false);
}

// The name must match the one obj_spike03::create sets.
const SpriteEntry s_spike03{Sprite{"spr_spike03", 40, 104, 20, 52, 4, BBox{8, 24, 32, 104}, spike03}};

}  // namespace

}  // namespace zembo
