/*
 * Runs the objects that a skill puts into the room, from the damage roll to the tint lifted at the
 * end. Five are projectiles: create rolls the damage, step drives motion and trail, and on contact
 * the monster's handler gets bullet_damage before touch_monster throws it. The other two strike by
 * walking the room's monsters and bosses directly, one at its landing, one pulse by pulse. Trails
 * and pulses run on flags that a step clears and an alarm sets again, so the first comes without
 * an alarm armed in create. Static registrations at the end connect the touch rules and the
 * artifact casts.
 */
#include "hero/skill_effects.h"

#include <cmath>

#include "core/game_sounds.h"
#include "core/global.h"
#include "hero/vs_dungeon_boss.h"
#include "world/obj_dungeon_boss_parent.h"
#include "economy/skill_table.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "hero/contact_combat.h"
#include "world/damage_text.h"
#include "hero/obj_stickman.h"
#include "hero/particle_bursts.h"
#include "world/obj_enemy_parent.h"
#include "world/explosions.h"
#include "world/ground_blocks.h"

namespace zembo {

namespace {

// Skill order counts from 0, so the number in a class name is one higher: index 5 belongs to
// obj_stickman_skill06.
constexpr int kSkillLightning = 5;
constexpr Colour kPlainBlend = colour::white;
constexpr Colour kExcaliburSnow = colour::orange;
constexpr int kSnowSize = 3;                // one above large
constexpr double kSkillDepth = -20;         // in front of the hero and the monsters
constexpr double kAreaNumberRise = -2;      // the area strikes' damage numbers
constexpr double kKnockSpeed = 8, kKnockRise = -10;
constexpr double kBlastRise = -10, kSwordRise = -15;

obj_stickman* hero_in(const Room& r) { return r.first<obj_stickman>(); }

// -1 when the hero faces left, else +1 (also without a hero).
double hero_side(const Room& r) {
    const obj_stickman* h = hero_in(r);
    return h && !h->faces_right() ? -1 : 1;
}

// A speed within kEpsilon of zero counts as standing still; both tests are then false.
bool moves_right(const obj_enemy_parent& m) { return m.hspeed > kEpsilon; }
bool moves_left(const obj_enemy_parent& m) { return m.hspeed < -kEpsilon; }

// Fireball, storm and fist: a monster still open to projectiles is thrown back against
// the way it walks and made immune until its own timer; one standing still is left alone.
void knock_back(obj_enemy_parent& m, bool lift) {
    // Keeps the throw to one per immunity. A monster walking right at 2 leaves here with hspeed -8
    // and skill_damage 0; without this test the next frame of the same touch would find it moving
    // left and fling it back at +8.
    if (m.skill_damage != 1) return;
    double away = 0;
    if (moves_right(m)) away = -kKnockSpeed;
    else if (moves_left(m)) away = kKnockSpeed;
    else return;
    m.skill_damage = 0;
    m.attack_bolean = 0;
    m.hspeed = away;
    if (lift) m.vspeed = kKnockRise;
}

// The area strikes' damage number over a monster or boss.
void area_number(Room& r, double x, double y, double damage) {
    auto* t = r.create<obj_damage_text>(x, y - 10);
    t->point = damage_label(damage);
    t->vspeed = kAreaNumberRise;
}

// Every monster of the room loses `damage` (ignoring skill_damage), each with its number.
void strike_every_monster(Room& r, double damage, double rise) {
    r.each<obj_enemy_parent>([&](obj_enemy_parent& m) {
        // Health is lowered directly, without projectile_hit, and nothing here removes a monster
        // that drops to zero.
        m.enemy_health -= damage;
        // A rise of 0 means leave vspeed alone, not stop it, so Mjolnir's pulses do not interrupt
        // a jump or a fall.
        if (rise != 0) m.vspeed = rise;
        area_number(r, m.x, m.y, damage);
    });
}

void strike_every_boss(Room& r, double damage) {
    r.each<obj_dungeon_boss_parent>([&](obj_dungeon_boss_parent& b) {
        b.enemy_health -= damage;
        area_number(r, b.x, b.y, damage);
    });
}

// A trail is left behind what makes it: its additive flares go under the instances,
// so the projectile, the hero and the monsters stay readable through them.
template <typename Burst>
void trail_burst(Instance& from) {
    // The burst and its system may each be null; then there is nothing to move to the lower layer.
    if (Burst* b = create_burst_if_effects<Burst>(from.room(), from.x, from.y))
        if (ParticleSystem* s = b->system()) s->set_layer(ParticleLayer::below);
}

template <typename After>
void after_image_of(Instance& from) {
    auto* a = from.room().create<After>(from.x, from.y);
    // The kind's own create may have destroyed the image or chosen a sprite, as
    // skill_after_image03 does; both cases skip the copy.
    if (a->alive() && !a->sprite_index) a->copy_look(from);
}

}  // namespace

// An index outside the table yields a default SkillHit instead of reading past kSkills. Lightning
// takes a fixed quarter of the hero's damage, so 200 gives 50 before the level is applied; the
// others draw a factor between the skill's two bounds, anew for each object.
SkillHit roll_skill_hit(int k, double player_damage) {
    if (k < 0 || k >= kSkillCount) return {};
    const SkillInfo& s = kSkills[static_cast<std::size_t>(k)];
    const double a = k == kSkillLightning ? player_damage / 4
                                          : player_damage * rng().random_range(s.factor_min, s.factor_max);
    return skill_hit_damage(k, a, global.skill_total[k]);
}

void tint_back_layer(Room& r, Colour c) {
    if (!r.backgrounds.empty()) r.backgrounds[0].blend = c;
}

// White blending changes nothing, so this drops whatever tint the layer had, not just the
// wind-up's.
void lift_back_tint(Room& r) { tint_back_layer(r, kPlainBlend); }

// ---------------------------------------------------------------- projectiles

void skill_projectile::roll_damage() {
    // Called from create alone, so a later change of the hero's damage does not reach a projectile
    // already on its way.
    const obj_stickman* h = hero_in(room());
    const SkillHit hit = roll_skill_hit(skill_, h ? h->player_damage : 0);
    A_damage = hit.A_damage;
    B_damage = hit.B_damage;
    bullet_damage = hit.bullet_damage;
}

// The flag and the alarm take turns: the step clears particle and arms the alarm, the alarm sets
// it again. With trail_frames_ at 5, a burst comes at the first step and then about every 5
// frames. A subclass step that does not call this leaves no trail.
void skill_projectile::trail_step() {
    if (particle != 1) return;
    particle = 0;
    make_trail();
    set_alarm(kTrailAlarm, trail_frames_);
}

void skill_projectile::alarm(int n) {
    if (n != kTrailAlarm) return;
    particle = 1;
    trail_fired();
}

// Direction 270 is straight down, and a maximum distance of 0 sets no limit.
void skill_projectile::settle_on_ground() { room().move_contact_solid(*this, 270, 0); }

void skill_projectile::outside_room() {
    // The energy blast passes false here and ends by its life alarm instead.
    if (leaves_room_) destroy();
}

void skill_projectile::destroyed() { lift_back_tint(room()); }

// --- fireball

void obj_stickman_skill01::create() {
    set_sprite(skill_art::kFireball);
    depth = kSkillDepth;
    roll_damage();
    play_game_sound("sound_skill_fireball");
    // The facing is read once. From then on step goes by the sign of hspeed, so the start speed
    // must not be 0. Facing left it runs -0.2, -0.4, -0.6 and is at -2.2 after ten steps, even if
    // the hero turns round.
    hspeed = kStartSpeed * hero_side(room());
    image_angle = hspeed < 0 ? 180 : 0;
}

void obj_stickman_skill01::step() {
    trail_step();
    // No top speed: it grows for as long as it flies.
    hspeed += hspeed < 0 ? -kSpeedGain : kSpeedGain;
    image_angle = hspeed < 0 ? 180 : 0;
}

void obj_stickman_skill01::make_trail() {
    trail_burst<obj_particle_skill_01>(*this);
    after_image_of<skill_after_image01>(*this);
}

void obj_stickman_skill01::touch_monster(obj_enemy_parent& m) { knock_back(m, true); }

// --- storm

void obj_stickman_skill02::create() {
    set_sprite(skill_art::kStorm);
    depth = kSkillDepth;
    roll_damage();
    play_game_sound("sound_skill_storm");
    hspeed = kSpeed * hero_side(room());
    image_angle = hspeed < 0 ? 180 : 0;
    if (obj_stickman* h = hero_in(room())) h->skill_bolean = 0;
}

void obj_stickman_skill02::step() {
    trail_step();
    settle_on_ground();
    image_angle = hspeed < 0 ? 180 : 0;
}

void obj_stickman_skill02::make_trail() {
    trail_burst<obj_particle_skill_04>(*this);
    after_image_of<skill_after_image02>(*this);
}

void obj_stickman_skill02::touch_monster(obj_enemy_parent& m) { knock_back(m, true); }

// --- big fist

void obj_stickman_skill03::create() {
    const double side = hero_side(room());
    // Facing left takes a mirrored sprite, since a turn by 180 degrees would also put the fist
    // upside down.
    set_sprite(side < 0 ? skill_art::kFistMirror : skill_art::kFist);
    depth = kSkillDepth;
    roll_damage();
    play_game_sound("sound_skill_fireball");
    hspeed = kSpeed * side;
    if (obj_stickman* h = hero_in(room())) h->skill_bolean = 0;
}

void obj_stickman_skill03::step() {
    trail_step();
    settle_on_ground();
}

void obj_stickman_skill03::make_trail() {
    trail_burst<obj_particle_skill_04>(*this);
    after_image_of<skill_after_image03>(*this);
}

void obj_stickman_skill03::touch_monster(obj_enemy_parent& m) { knock_back(m, false); }

// --- energy blast

void obj_stickman_skill05::create() {
    set_sprite(hero_side(room()) < 0 ? skill_art::kBlastMirror : skill_art::kBlast);
    depth = kSkillDepth;
    image_speed = 0.4;
    roll_damage();
    play_game_sound("sound_skill_fireball");
    if (obj_stickman* h = hero_in(room())) h->skill_bolean = 0;
}

void obj_stickman_skill05::alarm(int n) {
    // Keeps the trail clock going: without this call particle would stay 0 after the first burst,
    // and the fade would stop with it.
    skill_projectile::alarm(n);
    if (n == kLifeAlarm) destroy();
}

void obj_stickman_skill05::step() {
    if (destroy_armed == 0) {
        // The flag lets only the first step arm the life timer; arming it at every step would put
        // the end off for good.
        destroy_armed = 1;
        set_alarm(kLifeAlarm, kLifeFrames);
    }
    trail_step();
    settle_on_ground();
}

// The frames before kLoopFrame play once, and each later round starts there.
void obj_stickman_skill05::animation_end() { image_index = kLoopFrame; }

void obj_stickman_skill05::make_trail() { trail_burst<obj_particle_skill_05>(*this); }

// One fade per trail alarm: about 12 in 60 frames of life, some 0.24 of opacity in all, so a blast
// that starts opaque is still well visible when it ends.
void obj_stickman_skill05::trail_fired() { image_alpha -= kTrailFade; }

void obj_stickman_skill05::touch_monster(obj_enemy_parent& m) {
    // Whatever the monster's state, every frame of the touch.
    m.skill_damage = 0;
    // Set again on each frame of contact, so gravity gains nothing on the monster until it is out
    // of the blast.
    m.vspeed = kBlastRise;
}

// --- magic sword

void obj_stickman_skill07::create() {
    set_sprite(skill_art::kMagicSword);
    depth = kSkillDepth;
    roll_damage();
    play_game_sound("sound_skill_fireball");
    hspeed = kStartSpeed;  // to the right whatever the hero's facing
    if (obj_stickman* h = hero_in(room())) h->skill_bolean = 0;
}

void obj_stickman_skill07::alarm(int n) {
    skill_projectile::alarm(n);
    // A second clock beside the trail's, on its own alarm, so that either period can change
    // without the other.
    if (n == kAfterAlarm) after = 1;
}

void obj_stickman_skill07::step() {
    trail_step();
    if (after == 1) {
        after = 0;
        after_image_of<bullet_dungeon_boss_after01>(*this);
        set_alarm(kAfterAlarm, kAfterFrames);
    }
    hspeed += kSpeedGain;
}

void obj_stickman_skill07::make_trail() { trail_burst<obj_particle_skill_04>(*this); }

void obj_stickman_skill07::touch_monster(obj_enemy_parent& m) {
    // As in knock_back, a walking monster is thrown once until skill_damage is 1 again. Here
    // hspeed is kept, so it flies up and goes on in its own direction.
    if (m.skill_damage != 1 || !(moves_right(m) || moves_left(m))) return;
    m.skill_damage = 0;
    m.attack_bolean = 0;
    m.vspeed = kSwordRise;
}

// ---------------------------------------------------------------- Excalibur

void obj_stickman_skill04::create() {
    Room& r = room();
    obj_stickman* h = hero_in(r);
    // Without a hero there is no damage to roll, so the sword goes before it gets a sprite or a
    // fall speed.
    if (!h) {
        destroy();
        return;
    }
    set_sprite(skill_art::kExcalibur);
    depth = kSkillDepth;
    const SkillHit hit = roll_skill_hit(3, h->player_damage);
    A_damage = hit.A_damage;
    B_damage = hit.B_damage;
    bullet_damage = hit.bullet_damage;
    r.runtime().particles().effect_create_above(EffectKind::snow, x, y, kSnowSize, kExcaliburSnow);
    vspeed = kFallSpeed;
    h->skill_bolean = 0;
    play_game_sound("sound_skill_fireball");
}

void obj_stickman_skill04::alarm(int n) {
    if (n == kTrailAlarm) particle = 1;
}

void obj_stickman_skill04::step() {
    if (particle != 1) return;
    particle = 0;
    trail_burst<obj_particle_skill_04>(*this);
    after_image_of<skill_after_image04>(*this);
    set_alarm(kTrailAlarm, kTrailFrames);
}

void obj_stickman_skill04::land() {
    // The sword can touch several floor blocks in one frame, and each touch calls this. The first
    // destroys it; this test keeps the others from striking everything again.
    if (!alive()) return;
    Room& r = room();
    // The next ground monster may come at once.
    if (hero_neighbours().open_ground_gate) hero_neighbours().open_ground_gate(r);
    // Wherever they stand, whatever their skill_damage: once each.
    strike_every_monster(r, bullet_damage, kStruckRise);
    strike_every_boss(r, bullet_damage);
    destroy();
    create_burst_if_effects<obj_particle_excal>(r, x, y);
}

void obj_stickman_skill04::destroyed() { lift_back_tint(room()); }

// ---------------------------------------------------------------- Mjolnir

void obj_stickman_skill06::create() {
    // Overwrites the place it was created at: the hammer starts at the same point for every
    // caller.
    x = kStartX;
    y = kStartY;
    set_sprite(skill_art::kMjolnir);
    depth = kSkillDepth;
    image_speed = 0.4;
    point = kind_ref<obj_particle_skill06>();
    destroy_budget = kBudget;
    obj_stickman* h = hero_in(room());
    if (!h) {
        destroy();
        return;
    }
    const SkillHit hit = roll_skill_hit(kSkillLightning, h->player_damage);
    A_damage = hit.A_damage;
    B_damage = hit.B_damage;
    bullet_damage = hit.bullet_damage;
    h->skill_bolean = 0;
}

void obj_stickman_skill06::alarm(int n) {
    if (n != kPulseAlarm) return;
    particle = 1;
    // Tints again ahead of each further pulse, because another skill object that ends in the
    // meantime lifts the tint for the whole room.
    tint_back_layer(room(), kWindupTint);
}

void obj_stickman_skill06::pulse() {
    Room& r = room();
    particle = 0;
    // The bolt comes whatever the effects switch says.
    point.create(r, static_cast<double>(rng().irandom_range(100, 1000)),
                 static_cast<double>(rng().irandom_range(0, 100)));
    // The strikes below do not look at the hammer's position, so this jump does not change who is
    // hit.
    r.move_random_free(*this, 1, 1);
    destroy_budget -= kPulseCost;
    strike_every_monster(r, bullet_damage, 0);
    // The stage's own boss is a monster; the dungeon bosses are struck everywhere else.
    if (r.name() != "STAGE") strike_every_boss(r, bullet_damage);
    if (obj_stickman* h = hero_in(r)) h->start_shake();
    set_alarm(kPulseAlarm, kPulseFrames);
}

void obj_stickman_skill06::step() {
    if (particle == 1) pulse();
    // The 20th pulse brings the budget from 100 to 0, which is not yet below 0; the 21st makes it
    // -5 and ends the strike in the same step. At 20 frames a pulse that is about 400 frames from
    // first to last.
    if (destroy_budget < 0) {
        Room& r = room();
        destroy();
        r.views[1].visible = false;
        r.views_enabled = false;
        create_burst_if_effects<obj_particle_excal>(r, x, y);
    }
}

void obj_stickman_skill06::destroyed() { lift_back_tint(room()); }

// ---------------------------------------------------------------- after-images

void fading_image::step() {
    image_alpha -= fade_spd;
    // Ten subtractions of 0.1 from 1 leave about 1.4e-16, not 0, so the plain comparison alone
    // would keep the image a frame too long.
    if (image_alpha <= 0 || real_eq(image_alpha, 0)) destroy();
}

// Opacity is not copied: the image fades from its own, whatever that of its source.
void fading_image::copy_look(const Instance& from) {
    sprite_index = from.sprite_index;
    image_index = from.image_index;
    image_xscale = from.image_xscale;
    image_yscale = from.image_yscale;
    image_angle = from.image_angle;
    image_speed = 0;
    depth = from.depth + 1;  // just behind what left it
}

void skill_after_image03::create() {
    const obj_stickman* h = hero_in(room());
    if (!h) {
        destroy();
        return;
    }
    // A sprite set here makes after_image_of skip copy_look, so the freeze and the depth must be
    // set here too.
    set_sprite(h->faces_right() ? skill_art::kFist : skill_art::kFistMirror);
    image_speed = 0;
    depth = kSkillDepth + 1;
}

// ---------------------------------------------------------------- touch rules and casts

namespace {

// The monster's handler first (order 0), then the projectile's own rule (order 1).
const int reg_monster_hit = collides<obj_enemy_parent, obj_bullet_parent>(
    [](obj_enemy_parent& m, obj_bullet_parent& b) { m.projectile_hit(b.bullet_damage); }, 0);
// touch_monster may set skill_damage to 0, so running it first would change the state that
// projectile_hit finds.
const int reg_projectile_rule = collides<obj_bullet_parent, obj_enemy_parent>(
    [](obj_bullet_parent& b, obj_enemy_parent& m) { b.touch_monster(m); }, 1);
const int reg_excalibur_landing = collides<obj_stickman_skill04, obj_block_floor>(
    [](obj_stickman_skill04& s, obj_block_floor&) { s.land(); });

// The skill objects a strike's artifact cast creates.
const bool reg_casts = [] {
    // Filled during static initialisation. Each entry is placed by its ArtifactCast value, so
    // those values must stay below 4.
    std::array<KindRef, 4>& k = artifact_cast_kinds();
    k[static_cast<std::size_t>(ArtifactCast::fireball)] = kind_ref<obj_stickman_skill01>();
    k[static_cast<std::size_t>(ArtifactCast::storm)] = kind_ref<obj_stickman_skill02>();
    k[static_cast<std::size_t>(ArtifactCast::fist)] = kind_ref<obj_stickman_skill03>();
    k[static_cast<std::size_t>(ArtifactCast::excalibur)] = kind_ref<obj_stickman_skill04>();
    return true;
}();

}  // namespace

}  // namespace zembo
