/*
 * Handles what the monster kinds share: taking a projectile hit, showing it, returning to the
 * walking sprite and drawing the health bar. A hit passes through the skill_damage gate, starts
 * the hit animation, lowers the health, spawns a number and arms the alarm that reopens the gate.
 * Nothing here removes a monster whose health has run out.
 */
#include "world/obj_enemy_parent.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "engine/sprite.h"
#include "world/damage_text.h"

namespace zembo {

namespace {

constexpr Colour kBarEmpty = colour::ltgray;
constexpr Colour kBarFull = colour::white;
constexpr Colour kBossBarEmpty = colour::white;
constexpr Colour kBossBarFull = colour::orange;
constexpr Colour kFlareRed = colour::red;
constexpr Colour kHitSmoke = colour::ltgray;

}  // namespace

// ---------------------------------------------------------------- shared handlers

void obj_enemy_parent::alarm(int n) {
    if (n == kSkillRearmAlarm) skill_damage = 1;
}

void obj_enemy_parent::take_sprites(const std::string& base) {
    idle_image = sprite_find(base);
    idle_mirror = sprite_find(base + "_mirror");
    hit_image = sprite_find(base + "_hit");
    hit_mirror = sprite_find(base + "_hit_mirror");
}

void obj_enemy_parent::settle_sprite(double idle_speed, double facing_limit) {
    const double last = image_number() - 1;
    // The hit animation gives way once its last frame is reached: with 4 frames, at image_index 3.
    if (sprite_index == hit_image && image_index >= last) show_animation(idle_image, idle_speed);
    if (sprite_index == hit_mirror && image_index >= last) show_animation(idle_mirror, idle_speed);
    // Only speeds below the limit turn the monster, so a faster push leaves its facing alone. The
    // hit sprite is kept only while it matches the direction of travel.
    if (hspeed > 0 && hspeed < facing_limit && sprite_index != hit_mirror) sprite_index = idle_mirror;
    if (hspeed < 0 && hspeed > -facing_limit && sprite_index != hit_image) sprite_index = idle_image;
}

void obj_enemy_parent::measure_sprite() {
    const double w = sprite_width(), h = sprite_height();
    sprite_width_center = w / 2;
    sprite_height_center = h / 2;
    sprite_center = w / 2;
    sw = w;
    sh = h;
}

void obj_enemy_parent::projectile_hit(double bullet_damage) {
    if (skill_damage == 0) return;
    // Without this flag the gate stays open and every hit counts; with it, hits are ignored until
    // the alarm fires.
    if (clears_skill_damage) skill_damage = 0;
    hit_flash();
    enemy_health -= bullet_damage;
    ParticleWorld& fx = runtime().particles();
    fx.effect_create_above(EffectKind::explosion, x, y, 1, kHitSmoke);
    auto* t = room().create<obj_damage_text>(x + sprite_width() / 2, y - 10);
    t->point = damage_label(bullet_damage);
    t->vspeed = -6;
    t->gravity = 0.2;
    // 270 is straight down: a rise of 6 losing 0.2 per frame turns into a fall after 30 frames.
    t->gravity_direction = 270;
    if (damage_drifts) t->hspeed = 3;
    set_alarm(kSkillRearmAlarm, skill_rearm_frames);
}

void obj_enemy_parent::hit_flash() {
    // With no horizontal motion the sprite stays and no flare shows.
    if (hspeed < 0) {
        show_animation(hit_image, 0.1);
    } else if (hspeed > 0) {
        show_animation(hit_mirror, 0.1);
    } else {
        return;
    }
    runtime().particles().effect_create_above(EffectKind::flare, x, y, 1, kFlareRed);
}

void obj_enemy_parent::ground_hop() { vspeed = static_cast<double>(rng().irandom_range(-7, -6)); }

double obj_enemy_parent::health_percent() const {
    // Avoids dividing by zero before a total is set. The clamp matters because hits can take
    // health below 0: -10 of 200 gives -5, shown as 0.
    if (enemy_health_total <= 0) return 0;
    return std::clamp(100 * enemy_health / enemy_health_total, 0.0, 100.0);
}

void obj_enemy_parent::draw(Canvas& c) {
    const bool is_boss = family == MonsterFamily::boss;
    // A boss's bar follows its current sprite; the others use the width stored by
    // measure_sprite(), so it must have run first.
    const double w = is_boss ? sprite_width() : sw;
    c.healthbar(x, y - 9, x + w, y, health_percent(), colour::black, is_boss ? kBossBarEmpty : kBarEmpty,
                is_boss ? kBossBarFull : kBarFull, true, true);
    draw_self(c);
}

void obj_enemy_parent::room_end() {
    // Bosses end with the room like any other instance; the others remove themselves.
    if (family != MonsterFamily::boss) destroy();
}

void object114::create() {
    visible = false;
    set_sprite("spr_object114");
}

// The anchor spans the room's ground; it is never drawn.
static SpriteEntry s_object114{Sprite{"spr_object114", 1280, 32, 0, 0, 1, {}, [](Canvas&, int, double, double) {}}};

double box_gap(const Box& a, const Box& b) {
    // Each axis counts only the space between the boxes, 0 where they overlap: gaps of 3 and 4
    // give 5, and touching boxes give 0.
    const double dx = std::max({0.0, a.left - b.right, b.left - a.right});
    const double dy = std::max({0.0, a.top - b.bottom, b.top - a.bottom});
    return std::sqrt(dx * dx + dy * dy);
}

// Contact only plays the flash; it takes no health.
static const int reg_hit_flash =
    collides<obj_enemy_parent, obj_hit_flash>([](obj_enemy_parent& m, obj_hit_flash&) { m.hit_flash(); });

}  // namespace zembo
