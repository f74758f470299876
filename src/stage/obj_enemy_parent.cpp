/*
 * Gives stage monsters their starting stats, draws them with a health bar, applies projectile and
 * contact hits, and makes their drops. STAGE_LEVEL fills the health and attack fields that the
 * bar, the projectile hits and the contact rules then read. Two flags gate the damage:
 * skill_damage for projectiles, which an alarm sets back to 1, and damage_bolean for contact,
 * which armed_contact clears when a touch counts. take_sprites has to run before the handlers that
 * show idle or hit pictures, because they compare and assign the pointers it stores.
 */
#include "stage/obj_enemy_parent.h"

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
#include "hero/damage_text.h"
#include "hero/obj_stickman.h"
#include "stage/pickups.h"
#include "ui/obj_ui_label.h"

namespace zembo {

namespace {

constexpr Colour kBarEmpty = 12632256;    // light grey
constexpr Colour kBarFull = 16777215;     // white
constexpr Colour kBossBarEmpty = 16777215;
constexpr Colour kBossBarFull = 4235519;  // orange
constexpr Colour kFlareRed = 255;
constexpr Colour kHitSmoke = 12632256;

void impact_sound() {
    if (global.sound_bolean == 1) audio_play_sound("sound_default_attack_impact");
}

// The contact rules' labels stand over the hero, rising.
void hero_label(const obj_stickman& hero, const std::string& text, const LabelStyle& style) {
    show_label(hero.x, hero.y - 80, text, style);
}

// Which side of the hero a touching monster is on; at equal x neither.
enum class Side { behind, face_on, none };
// Direction 1 means facing right. With the hero at x 500 facing right, a monster at 450 is behind
// and one at 550 is face_on; when he faces left the two swap.
Side contact_side(const obj_stickman& hero, const obj_enemy_parent& m) {
    const bool right = hero.stickman_direction == 1;
    if ((!right && hero.x < m.x) || (right && hero.x > m.x)) return Side::behind;
    if ((right && hero.x < m.x) || (!right && hero.x > m.x)) return Side::face_on;
    return Side::none;
}

// Away from the hero: +1 when the monster stands on his right.
double away_sign(const obj_stickman& hero, const obj_enemy_parent& m) { return m.x > hero.x ? 1 : -1; }

// The start of every contact rule: without a hero the monster goes; an unarmed touch does
// nothing; an armed one disarms. The hero when the touch takes effect, else null.
obj_stickman* armed_contact(obj_enemy_parent& m) {
    obj_stickman* hero = m.room().first<obj_stickman>();
    if (!hero) {
        m.destroy();
        return nullptr;
    }
    if (m.damage_bolean == 0) return nullptr;
    // Cleared before the side is judged, so a touch at equal x also uses up the armed contact,
    // although the ground and boss rules then move nothing and deal no damage.
    m.damage_bolean = 0;
    return hero;
}

}  // namespace

// ---------------------------------------------------------------- stat rule

StageStats stage_stats(int kind, double stage, double attack_level, double health_level, double health_total,
                       double player_total_damage) {
    struct Base {
        double health_factor, attack_base;
    };
    static constexpr Base kBase[] = {{1, 12}, {1, 8}, {5, 5}};  // ground, flier, boss
    // An out-of-range kind is pulled to the nearest row instead of reading past the table: 7
    // counts as a boss, -1 as ground.
    const Base b = kBase[std::clamp(kind, 0, 2)];
    // Attack levels start at 1; a damaged save's 0 must not make health infinite.
    const double a = attack_level < 1 ? 1 : attack_level;
    // A multiple of the hero's base damage. For a ground monster at stage 20 and attack level 10
    // it is 1 + 40 / 10 = 5, so health is five base hits.
    const double random_health = b.health_factor + stage * 2 / a;
    // A divisor, so a smaller value means a harder hit. Ground, health level 10, stage 20: 12 + 25
    // - 20 = 17, and the attack is a seventeenth of the hero's maximum health.
    double random_attack = b.attack_base + health_level * 2.5 - stage;
    // High stages push the divisor to zero or below. The floor of 1 keeps the attack positive and
    // caps it at the hero's whole maximum health.
    if (random_attack < 1) random_attack = 1;
    StageStats s;
    // Up to stage 15 neither the kind nor the hero matters: stage 15 gives 105 health and 34
    // attack to ground monsters, fliers and bosses alike.
    if (stage <= 15) {
        s.health = 30 + 5 * stage;
        s.attack = 4 + 2 * stage;
    } else {
        s.health = player_total_damage * random_health;
        s.attack = health_total / random_attack;
    }
    return s;
}

void STAGE_LEVEL(obj_enemy_parent& m, int kind) {
    const obj_stickman* hero = m.room().first<obj_stickman>();
    const StageStats s = stage_stats(kind, global.stage_number, global.stickman_attack_level,
                                     global.stickman_health_level, global.stickman_health_total,
                                     hero ? hero->player_total_damage : 0);
    m.enemy_health_total = s.health;
    m.enemy_health = s.health;
    m.enemy_attack = s.attack;
}

// ---------------------------------------------------------------- shared handlers

void obj_enemy_parent::alarm(int n) {
    // Ends the pause that projectile_hit began, so projectiles hurt again.
    if (n == kSkillRearmAlarm) skill_damage = 1;
}

// The plain pictures serve a monster moving left and the mirrored ones a monster moving right,
// which is how hit_flash and settle_sprite pick them.
void obj_enemy_parent::take_sprites(const std::string& base) {
    idle_image = sprite_find(base);
    idle_mirror = sprite_find(base + "_mirror");
    hit_image = sprite_find(base + "_hit");
    hit_mirror = sprite_find(base + "_hit_mirror");
}

void obj_enemy_parent::settle_sprite(double idle_speed, double facing_limit) {
    const double last = image_number() - 1;
    if (sprite_index == hit_image && image_index >= last) show_animation(idle_image, idle_speed);
    if (sprite_index == hit_mirror && image_index >= last) show_animation(idle_mirror, idle_speed);
    // Motion at facing_limit or faster, such as a knockback, does not turn the picture. A hit
    // animation that matches the direction is left to finish, and the plain assignment keeps the
    // current frame and speed.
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

// The restart at frame 0 matters to settle_sprite, which takes a hit picture on its last frame as
// finished.
void obj_enemy_parent::show_animation(const Sprite* s, double speed) {
    sprite_index = s;
    image_index = 0;
    image_speed = speed;
}

void obj_enemy_parent::projectile_hit(double bullet_damage) {
    if (skill_damage == 0) return;
    // A monster with this flag takes one hit and ignores further ones until the alarm fires.
    // Without it every hit counts, though the alarm is still set each time.
    if (clears_skill_damage) skill_damage = 0;
    hit_flash();
    // Health may drop below zero here; health_percent clamps it for the bar.
    enemy_health -= bullet_damage;
    ParticleWorld& fx = runtime().particles();
    fx.effect_create_above(EffectKind::explosion, x, y, 1, kHitSmoke);
    auto* t = room().create<obj_damage_text>(x + sprite_width() / 2, y - 10);
    t->point = damage_label(bullet_damage);
    t->vspeed = -6;
    // Pulls towards 270 degrees, which is down: the upward speed of 6 is used up after 30 frames,
    // then the number falls.
    t->gravity = 0.2;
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
    if (enemy_health_total <= 0) return 0;
    return std::clamp(100 * enemy_health / enemy_health_total, 0.0, 100.0);
}

void obj_enemy_parent::draw(Canvas& c) {
    const bool is_boss = family == MonsterFamily::boss;
    // Other monsters keep the width that measure_sprite stored, so their bar does not change
    // length when a hit picture has another width.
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

// Distance between the nearest edges; an axis on which the boxes overlap counts 0. Boxes 30 px
// apart across and 40 px down give 50, and overlapping or touching boxes give 0.
double box_gap(const Box& a, const Box& b) {
    const double dx = std::max({0.0, a.left - b.right, b.left - a.right});
    const double dy = std::max({0.0, a.top - b.bottom, b.top - a.bottom});
    return std::sqrt(dx * dx + dy * dy);
}

// irandom includes its upper end, so a draw of 9 with below 2 is 2 chances in 10. Catnip is drawn
// only when the egg fails: with 20% for the egg and 50% for catnip, catnip really comes 40% of the
// time and gold the other 40%.
void monster_drops(Room& r, double px, double py, const DropOdds& odds) {
    if (rng().irandom(odds.egg_draw) < odds.egg_below) {
        r.create<obj_egg>(px, py);
    } else if (rng().irandom(odds.catnip_draw) < odds.catnip_below) {
        r.create<obj_catnip>(px, py);
    } else {
        r.create<obj_gold>(px, py);
    }
    if (rng().irandom(odds.health_draw) < odds.health_below) r.create<obj_health_potion>(px, py);
    if (rng().irandom(odds.mana_draw) < odds.mana_below) r.create<obj_mana_potion>(px, py);
}

static const int reg_hit_flash =
    collides<obj_enemy_parent, obj_hit_flash>([](obj_enemy_parent& m, obj_hit_flash&) { m.hit_flash(); });

// ---------------------------------------------------------------- contact rules

void collision_mon_player(obj_enemy_parent& m) {
    obj_stickman* hero = armed_contact(m);
    if (!hero) return;
    m.attack_bolean = 0;
    switch (contact_side(*hero, m)) {
        case Side::behind:
            m.hspeed = 12 * away_sign(*hero, m);
            m.vspeed = static_cast<double>(rng().irandom_range(-15, -5));
            // A hero in a skill takes no damage, but the monster is thrown back all the same.
            if (hero->skill_bolean == 0) {
                // The draw runs from 0 to 100, so a defence of 20 lets 80 of 101 draws through and
                // a defence of 100 stops them all.
                if (static_cast<double>(rng().irandom(100)) > hero->item07_defence) {
                    hero_label(*hero, "-" + num_text(m.enemy_attack), label_style::hurt(5));
                    // A hit that lands ends the combo, so the damage returns to its base together
                    // with the count; a defended hit leaves both alone.
                    hero->player_damage = hero->player_total_damage;
                    global.combo = 0;
                    hero->player_health -= m.enemy_attack;
                    hero->write_combo_text();
                } else {
                    hero_label(*hero, "DEFENCE!", label_style::defence());
                }
            }
            impact_sound();
            break;
        case Side::face_on: {
            const bool right = hero->stickman_direction == 1;
            m.show_animation(right ? m.hit_image : m.hit_mirror, 0.2);
            // Face-on the hero loses nothing, and the monster is pushed the way he faces, which is
            // away from him.
            m.hspeed = right ? 12 : -12;
            impact_sound();
            break;
        }
        case Side::none: break;
    }
}

// Unlike the ground rule, a boss also hurts from the front, and twice as much from behind: attack
// 34 costs 34 or 68. There is no defence roll, and the combo is kept.
void collision_boss_player(obj_enemy_parent& m) {
    obj_stickman* hero = armed_contact(m);
    if (!hero) return;
    switch (contact_side(*hero, m)) {
        case Side::behind:
            m.hspeed = 12 * away_sign(*hero, m);
            m.vspeed = static_cast<double>(rng().irandom_range(-12, -5));
            if (hero->skill_bolean == 0) {
                const double damage = 2 * m.enemy_attack;
                hero->player_health -= damage;
                hero_label(*hero, "-" + num_text(damage), label_style::hurt(9));
            }
            impact_sound();
            break;
        case Side::face_on: {
            const bool right = hero->stickman_direction == 1;
            // The hit animation facing the hero, at the boss's own animation speed.
            m.sprite_index = right ? m.hit_image : m.hit_mirror;
            m.image_index = 0;
            if (hero->skill_bolean == 0) {
                hero->player_health -= m.enemy_attack;
                hero_label(*hero, "-" + num_text(m.enemy_attack), label_style::hurt(9));
            }
            m.hspeed = 14 * away_sign(*hero, m);
            m.vspeed = static_cast<double>(rng().irandom_range(-12, -5));
            impact_sound();
            break;
        }
        case Side::none: break;
    }
}

void collision_airmon_player(obj_enemy_parent& m) {
    obj_stickman* hero = armed_contact(m);
    if (!hero) return;
    // Only the hero's facing counts, not the flier's side, so a flier behind him is thrown past
    // him. The touch costs him no health.
    if (hero->stickman_direction == 1) {
        m.show_animation(m.hit_image, 0.1);
        m.hspeed = static_cast<double>(rng().irandom_range(10, 14));
    } else {
        m.show_animation(m.hit_mirror, 0.1);
        m.hspeed = static_cast<double>(rng().irandom_range(-14, -10));
    }
    impact_sound();
}

}  // namespace zembo
