/*
 * Decides what happens when a dungeon boss touches the hero or a projectile, and draws the bosses'
 * shots. Static registrations send the collisions to touch_hero and touch_projectile; in the
 * first, damage_bolean chooses between throwing the hero and taking his hit. Each path closes a
 * gate, collision_bolean or skill_damage, and arms the alarm that opens it again, so a contact
 * lasting many frames acts once per gate period. A kind that overrides alarm() without passing
 * these alarms on would leave the gates shut.
 */
#include "dungeon/obj_dungeon_boss_parent.h"

#include "core/global.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "engine/sprite.h"
#include "hero/damage_text.h"
#include "hero/obj_stickman.h"
#include "ui/obj_ui_label.h"

namespace zembo {

namespace {

constexpr Colour kThrowBurst = colour::white;
constexpr Colour kFlareRed = 255;
constexpr Colour kHitSmoke = 12632256;  // light grey
constexpr int kMedium = 1;

void impact_sound() {
    if (global.sound_bolean == 1) audio_play_sound("sound_default_attack_impact");
}

}  // namespace

void obj_dungeon_boss_parent::alarm(int n) {
    switch (n) {
        case kTouchRearmAlarm:
            // The hero may be gone by now, so he is looked up again and tested.
            if (obj_stickman* h = room().first<obj_stickman>()) h->attack_bolean = 1;
            collision_bolean = 1;
            break;
        case kSkillRearmAlarm: skill_damage = 1; break;
        default: break;
    }
}

void obj_dungeon_boss_parent::show_animation(const Sprite* s, double speed) {
    sprite_index = s;
    // Back to the first frame, so a second hit replays the animation even when the sprite is
    // unchanged.
    image_index = 0;
    image_speed = speed;
}

void obj_dungeon_boss_parent::start_shake() {
    screen_effect = 1;
    room().show_second_view();
}

void obj_dungeon_boss_parent::throw_hero(obj_stickman& h) {
    // No alarm is armed here to raise this again; touch_hero arms kTouchRearmAlarm before it
    // calls.
    h.attack_bolean = 0;
    h.vspeed = kThrowRise;
    h.gravity = obj_stickman::kGravity;
    h.player_health -= enemy_attack;
    // Dizzy, turned toward the boss's face.
    h.sprite_index = faces_right() ? h.dizy_mirror : h.dizy_image;
    // A standing boss throws him the way it faces; a dashing one back over itself.
    const double ahead = faces_right() ? kThrowSpeed : -kThrowSpeed;
    // Facing right, a standing boss gives hspeed 25 and a dashing one -25; facing left the signs
    // swap.
    h.hspeed = dash == 1 ? -ahead : ahead;
    impact_sound();
    if (global.screen_effect_bolean == 1) {
        room().runtime().particles().effect_create_below(EffectKind::explosion, h.x, h.y, kMedium, kThrowBurst);
        start_shake();
    }
}

void obj_dungeon_boss_parent::touch_hero(obj_stickman& h) {
    if (damage_bolean == 0) {
        // A hero in the middle of a skill is not thrown and the gate stays open, so the touch can
        // still act once the skill ends.
        if (collision_bolean != 1 || h.skill_bolean != 0) return;
        collision_bolean = 0;
        set_alarm(kTouchRearmAlarm, kThrowFrames);
        throw_hero(h);
        show_label(h.x, h.y - 80, "-" + num_text(enemy_attack), label_style::hurt(5));
        return;
    }
    // Stunned: a plain hit of his damage once per gate, winding up or not.
    if (collision_bolean != 1) return;
    // Both branches share this gate and alarm, so the 50 frames after a throw also hold back the
    // first hit of a stun that begins meanwhile.
    collision_bolean = 0;
    set_alarm(kTouchRearmAlarm, kDeductionFrames);
    impact_sound();
    // hit_image faces left, so the boss is shown turned toward a hero who faces right;
    // boss_direction itself does not change.
    show_animation(h.faces_right() ? hit_image : hit_mirror, 0.1);
    enemy_health -= h.player_damage;
    h.sprite_index = h.strike_sprite(static_cast<int>(rng().irandom(3)));
}

void obj_dungeon_boss_parent::touch_projectile(const obj_bullet_parent& b) {
    Room& r = room();
    if (!r.exists<obj_stickman>() || skill_damage != 1 || dash != 0) return;
    // Closed before the damage is dealt: of several projectiles touching in one frame only the
    // first counts.
    skill_damage = 0;
    set_alarm(kSkillRearmAlarm, kSkillRearmFrames);
    screen_effect = 1;  // a projectile only raises the flag; the view stays as it is
    ParticleWorld& fx = r.runtime().particles();
    if (projectile_shows_hit) {
        fx.effect_create_above(EffectKind::flare, x, y, kMedium, kFlareRed);
        show_animation(faces_right() ? hit_mirror : hit_image, 0.1);
    }
    enemy_health -= b.bullet_damage;
    fx.effect_create_above(EffectKind::explosion, x, y, kMedium, kHitSmoke);
    auto* t = r.create<obj_damage_text>(number_at_centre ? x + sprite_width() / 2 : x, y - kNumberAbove);
    t->point = damage_label(b.bullet_damage);
    t->vspeed = kNumberRise;
    t->gravity = number_gravity;
    // 270 points down: at gravity 0.2 the rise of 6 is used up after about 30 frames.
    t->gravity_direction = 270;
}

namespace {

// The bosses' own handlers; the hero's strike on a stunned boss runs after them.
const int reg_projectile = collides<obj_dungeon_boss_parent, obj_bullet_parent>(
    [](obj_dungeon_boss_parent& boss, obj_bullet_parent& b) { boss.touch_projectile(b); }, 0);
const int reg_hero = collides<obj_dungeon_boss_parent, obj_stickman>(
    [](obj_dungeon_boss_parent& boss, obj_stickman& h) { boss.touch_hero(h); }, 0);

// The shot: a glowing orange orb with a flame tail trailing behind it. Drawn flying
// right; the left-flying one is its mirror.
void draw_boss_bullet(Canvas& c, double w, double h, bool left) {
    // Flips x about the sprite's width: with w 56 the head at x 39 lands at 17. The pop at the end
    // must run under the same condition.
    if (left) c.push_transform(w, 0, -1, 1, 0);
    const double cy = h / 2, head = w - h / 2;
    c.set_blend(Blend::add);
    c.set_alpha(0.5);
    c.set_colour(make_colour_rgb(255, 90, 20));
    c.triangle(2, cy, head, cy - h * 0.42, head, cy + h * 0.42, false);
    c.set_alpha(0.8);
    c.set_colour(make_colour_rgb(255, 170, 40));
    c.triangle(w * 0.3, cy, head, cy - h * 0.28, head, cy + h * 0.28, false);
    // The tail's additive blend and partial alpha end here; otherwise the orb would be drawn
    // translucent and mixed with what lies behind it.
    c.set_blend(Blend::normal);
    c.set_alpha(1);
    c.circle_colour(head, cy, h * 0.45, make_colour_rgb(255, 250, 200), make_colour_rgb(255, 110, 20), false);
    c.set_colour(colour::white);
    c.circle(head + 2, cy - 3, h * 0.14, false);
    if (left) c.pop_transform();
}

// The plain name is the left-flying shot and the mirror the right-flying one, the same convention
// as hit_image and hit_mirror.
const SpriteEntry s_bullet{Sprite{kBossBulletSprite, 56, 34, 28, 17, 1, {},
                                  [](Canvas& c, int, double w, double h) { draw_boss_bullet(c, w, h, true); }}};
const SpriteEntry s_bullet_mirror{
    Sprite{kBossBulletMirrorSprite, 56, 34, 28, 17, 1, {},
           [](Canvas& c, int, double w, double h) { draw_boss_bullet(c, w, h, false); }}};

}  // namespace

}  // namespace zembo
