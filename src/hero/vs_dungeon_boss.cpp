/*
 * Settles what a touch between the hero and a dungeon boss, or between a boss and a projectile,
 * does to both sides. The boss's handlers are registered at order 0 and the hero's at order 1, so
 * on a shared contact the boss acts first. The boss's damage_bolean decides the outcome: at 0 he
 * is thrown and hurt, at 1 the boss loses health. Contact can last many frames, so each touch
 * handler closes a gate flag when it acts and sets an alarm on the object that owns the flag.
 */
#include "hero/vs_dungeon_boss.h"

#include "core/global.h"
#include "world/obj_dungeon_boss_parent.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "hero/contact_combat.h"
#include "hero/obj_stickman.h"
#include "hero/particle_bursts.h"
#include "hero/stickman_art.h"
#include "ui/obj_ui_label.h"
#include "world/damage_text.h"

namespace zembo {

namespace {

constexpr double kLuckyFactor = 2.2;
constexpr double kDoubleFactor = 2;
constexpr double kBurstAhead = 40;
constexpr double kBounce = 25;
constexpr int kStrikeLockFrames = 20;
constexpr Colour kCastRing = colour::red;
constexpr int kLargeEffect = 2;

// Against a boss only the first two artifact casts fire: the fireball, then the storm.
constexpr std::size_t kBossCasts = 2;

// Tries the casts in order and stops at the first that fires, so the second gets its roll only if
// the first fails: with chances 20 and 50 the second fires in 0.8 x 50 = 40 percent of strikes.
// Returning true tells strike() to deal no direct damage.
bool try_cast_on_boss(obj_stickman& h) {
    for (std::size_t i = 0; i < kBossCasts; ++i) {
        const ArtifactCastInfo& cast = kArtifactCasts[i];
        // The table holds a pointer to a member, so each cast reads its own chance field from the
        // hero.
        const double chance = h.*cast.chance;
        if (chance <= 0 || !(rng().random(100) < chance)) continue;
        Room& r = h.room();
        artifact_cast_kinds()[i].create(r, h.x + cast.dx, h.y + cast.dy);
        r.runtime().particles().effect_create_above(EffectKind::ring, h.x, h.y, kLargeEffect, kCastRing);
        // Korean in every language.
        hero_labels::skill_name(h.x, h.y - 200, cast.label_ko);
        return true;
    }
    return false;
}

void strike(obj_stickman& h, obj_dungeon_boss_parent& boss) {
    const bool right = h.faces_right();
    const double away = right ? 1 : -1;
    const double nx = boss.x + h.sprite_width() / 2;
    if (!try_cast_on_boss(h)) {
        // One outcome per strike: cast, lucky, double or plain, tested in that order, with a fresh
        // roll for each. With player_damage 50 they take 110 for lucky, 100 for double and 50 for
        // plain. The strict comparison means a lucky of 0 can never win.
        if (static_cast<double>(rng().irandom(100)) < h.lucky) {
            const double dmg = h.player_damage * kLuckyFactor;
            boss.enemy_health -= dmg;
            show_label(nx, boss.y - 10, "-" + num_text(dmg), label_style::strike(true, away, true));
            hero_labels::lucky_or_double(h.x, right ? h.y - 70 : h.y - 10, "LUCKY");
        } else if (h.item05_attack > 0 && static_cast<double>(rng().irandom(100)) < h.item05_attack) {
            const double dmg = h.player_damage * kDoubleFactor;
            boss.enemy_health -= dmg;
            hero_labels::lucky_or_double(h.x, h.y - 70, "DOUBBLE!");
            show_label(nx, boss.y - 200, "-" + num_text(dmg), label_style::strike(false, away, true));
        } else {
            boss.enemy_health -= h.player_damage;
            show_label(nx, boss.y - 200, "-" + num_text(h.player_damage), label_style::strike(false, away, true));
        }
    }
    // From here on the steps follow every strike, including one that turned into a cast, so a cast
    // counts toward the combo as well.
    create_burst_if_effects<obj_particle_attack>(h.room(), h.x + away * kBurstAhead, h.y);
    global.combo += 1;
    h.combo_switch = 1;
    h.write_combo_text();
    // Looked up on the first strike and kept. A lookup at namespace scope could run before the
    // sprites are registered, as initialisation order between source files is not fixed.
    static const Sprite* strike_right = sprite_find(art::kDefaultAttack);
    static const Sprite* strike_left = sprite_find(art::kDefaultAttackMirror);
    h.show_animation(right ? strike_right : strike_left, obj_stickman::kAnimSpeed);
    // The stun is not spent; he bounces back and must reach the boss again.
    h.hspeed = right ? -kBounce : kBounce;
}

}  // namespace

// Acts on a contact only when his strike gate is open, the boss is stunned and the game is not
// lost.
void stickman_touch_dungeon_boss(obj_stickman& h, obj_dungeon_boss_parent& boss) {
    if (h.attack_bolean == 1 && boss.damage_bolean == 1 && global.game_failed == 0) {
        h.attack_bolean = 0;
        // During a wind-up the touch only locks the strike.
        if (h.skill_bolean == 0) {
            h.start_shake();
            strike(h, boss);
        }
        // Set for a wind-up touch too, so that touch uses up the gate just as a strike does.
        h.set_alarm(obj_stickman::kAttackAlarm, kStrikeLockFrames);
    }
    // Outside the test, so it runs on every contact frame, whether or not a strike landed.
    combo_milestone_check(h);
}

namespace {
// After the boss's own handlers (order 0).
const int reg_boss = collides<obj_stickman, obj_dungeon_boss_parent>(
    [](obj_stickman& h, obj_dungeon_boss_parent& b) { stickman_touch_dungeon_boss(h, b); }, 1);
}  // namespace

// ---------------------------------------------------------------- the boss's side

namespace {

using Boss = obj_dungeon_boss_parent;

constexpr Colour kThrowBurst = colour::white;
constexpr Colour kFlareRed = colour::red;
constexpr Colour kHitSmoke = colour::ltgray;
constexpr int kMedium = 1;

}  // namespace

// Checks no gate itself; callers must do so first, or he would lose health again on each frame of
// contact.
void dungeon_boss_throw_hero(obj_dungeon_boss_parent& b, obj_stickman& h) {
    h.attack_bolean = 0;
    h.vspeed = Boss::kThrowRise;
    h.gravity = obj_stickman::kGravity;
    h.player_health -= b.enemy_attack;
    // Dizzy, turned toward the boss's face.
    h.sprite_index = b.faces_right() ? h.dizy_mirror : h.dizy_image;
    // A standing boss throws him the way it faces; a dashing one back over itself.
    const double ahead = b.faces_right() ? Boss::kThrowSpeed : -Boss::kThrowSpeed;
    // With the boss facing right he flies right, but left if it is dashing.
    h.hspeed = b.dash == 1 ? -ahead : ahead;
    enemy_impact_sound();
    if (global.screen_effect_bolean == 1) {
        b.room().runtime().particles().effect_create_below(EffectKind::explosion, h.x, h.y, kMedium, kThrowBurst);
        b.start_shake();
    }
}

void dungeon_boss_touch_hero(obj_dungeon_boss_parent& b, obj_stickman& h) {
    if (b.damage_bolean == 0) {
        // Leaves the gate open when he is winding up, so the same contact can still throw him once
        // the wind-up ends.
        if (b.collision_bolean != 1 || h.skill_bolean != 0) return;
        b.collision_bolean = 0;
        b.set_alarm(Boss::kTouchRearmAlarm, Boss::kThrowFrames);
        dungeon_boss_throw_hero(b, h);
        show_label(h.x, h.y - 80, "-" + num_text(b.enemy_attack), label_style::hurt(5));
        return;
    }
    // Stunned: a plain hit of his damage once per gate, winding up or not.
    if (b.collision_bolean != 1) return;
    b.collision_bolean = 0;
    b.set_alarm(Boss::kTouchRearmAlarm, Boss::kDeductionFrames);
    enemy_impact_sound();
    b.show_animation(h.faces_right() ? b.hit_image : b.hit_mirror, 0.1);
    // Separate from the hero's own strike, which has its own gate and runs afterwards. With both
    // gates open and player_damage 50, a single contact can take 50 here and 50 more from a plain
    // strike.
    b.enemy_health -= h.player_damage;
    h.sprite_index = h.strike_sprite(static_cast<int>(rng().irandom(3)));
}

// Works whether or not the boss is stunned, but not while it dashes. The projectile is only read,
// never used up, so closing skill_damage is what keeps a shot that overlaps for several frames
// from hitting on each of them.
void dungeon_boss_touch_projectile(obj_dungeon_boss_parent& b, const obj_bullet_parent& p) {
    Room& r = b.room();
    if (!r.exists<obj_stickman>() || b.skill_damage != 1 || b.dash != 0) return;
    b.skill_damage = 0;
    b.set_alarm(Boss::kSkillRearmAlarm, Boss::kSkillRearmFrames);
    b.screen_effect = 1;  // a projectile only raises the flag; the view stays as it is
    ParticleWorld& fx = r.runtime().particles();
    if (b.projectile_shows_hit) {
        fx.effect_create_above(EffectKind::flare, b.x, b.y, kMedium, kFlareRed);
        // The mirrored image belongs to a boss facing right. The melee branch above picks by the
        // hero's facing instead, which shows the boss turned against him.
        b.show_animation(b.faces_right() ? b.hit_mirror : b.hit_image, 0.1);
    }
    b.enemy_health -= p.bullet_damage;
    fx.effect_create_above(EffectKind::explosion, b.x, b.y, kMedium, kHitSmoke);
    auto* t = r.create<obj_damage_text>(b.number_at_centre ? b.x + b.sprite_width() / 2 : b.x, b.y - Boss::kNumberAbove);
    t->point = damage_label(p.bullet_damage);
    t->vspeed = Boss::kNumberRise;
    t->gravity = b.number_gravity;
    // 270 degrees points down, so the number is pulled downward as it moves.
    t->gravity_direction = 270;
}

namespace {

// The bosses' own handlers; the hero's strike on a stunned boss runs after them.
const int reg_projectile = collides<obj_dungeon_boss_parent, obj_bullet_parent>(
    [](obj_dungeon_boss_parent& boss, obj_bullet_parent& b) { dungeon_boss_touch_projectile(boss, b); }, 0);
const int reg_boss_hero = collides<obj_dungeon_boss_parent, obj_stickman>(
    [](obj_dungeon_boss_parent& boss, obj_stickman& h) { dungeon_boss_touch_hero(boss, h); }, 0);

}  // namespace

}  // namespace zembo
