/*
 * Holds the rules monsters share: their health and attack by stage, their drops, and what a touch
 * does to monster and hero. STAGE_LEVEL reads the global levels and the hero's damage, lets
 * stage_stats do the arithmetic and writes the result into the monster. The three contact handlers
 * start with armed_contact, which spends the monster's damage_bolean, so a touch works once until
 * other code sets that flag again. The ground and boss handlers then choose the outcome by
 * contact_side, while the flier handler looks only at the hero's facing.
 */
#include "stage/monster_rules.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "hero/obj_stickman.h"
#include "ui/obj_ui_label.h"
#include "world/pickups.h"

namespace zembo {

namespace {

void impact_sound() {
    if (global.sound_bolean == 1) audio_play_sound("sound_default_attack_impact");
}

// The contact rules' labels stand over the hero, rising.
void hero_label(const obj_stickman& hero, const std::string& text, const LabelStyle& style) {
    // y grows downward, so subtracting 80 puts the label above the hero's position.
    show_label(hero.x, hero.y - 80, text, style);
}

// Which side of the hero a touching monster is on; at equal x neither.
enum class Side { behind, face_on, none };
Side contact_side(const obj_stickman& hero, const obj_enemy_parent& m) {
    const bool right = hero.stickman_direction == 1;
    // Example: a hero at x 400 facing right with a monster at 350 has it behind him; at 450 it
    // would be face on.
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
    // Spent before the side is known, so a touch at equal x also uses it up.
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
    // A kind outside 0 to 2 takes the nearest row instead of reading past the table.
    const Base b = kBase[std::clamp(kind, 0, 2)];
    // Attack levels start at 1; a damaged save's 0 must not make health infinite.
    const double a = attack_level < 1 ? 1 : attack_level;
    // Used only above stage 15, as a multiple of the player's damage. Ground at stage 20 with
    // attack level 10: 1 + 20 * 2 / 10 = 5, so health is five times that damage.
    const double random_health = b.health_factor + stage * 2 / a;
    double random_attack = b.attack_base + health_level * 2.5 - stage;
    // The divisor shrinks as the stage outgrows the health level. Ground, health level 4: stage 20
    // gives 12 + 10 - 20 = 2, half the hero's total health per hit; stage 30 gives -8, raised to
    // 1, so a hit equals the whole total. Without the floor the attack could be infinite or
    // negative.
    if (random_attack < 1) random_attack = 1;
    StageStats s;
    // Up to stage 15 the kind and the player's levels play no part: stage 15 gives health 105 and
    // attack 34 to all kinds.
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
    // The hero should exist before monsters are created: without him the damage counts as 0, and
    // above stage 15 health comes out 0.
    const obj_stickman* hero = m.room().first<obj_stickman>();
    const StageStats s = stage_stats(kind, global.stage_number, global.stickman_attack_level,
                                     global.stickman_health_level, global.stickman_health_total,
                                     hero ? hero->player_total_damage : 0);
    m.enemy_health_total = s.health;
    m.enemy_health = s.health;
    m.enemy_attack = s.attack;
}

// ---------------------------------------------------------------- drops

void monster_drops(Room& r, double px, double py, const DropOdds& odds) {
    // Exactly one of egg, catnip or gold drops, and catnip is drawn only when the egg fails. Draws
    // include the upper bound: egg_draw 150 with egg_below 2 wins in 2 cases of 151.
    if (rng().irandom(odds.egg_draw) < odds.egg_below) {
        r.create<obj_egg>(px, py);
    } else if (rng().irandom(odds.catnip_draw) < odds.catnip_below) {
        r.create<obj_catnip>(px, py);
    } else {
        r.create<obj_gold>(px, py);
    }
    // The potions are drawn independently, so a death may leave both, one or neither.
    if (rng().irandom(odds.health_draw) < odds.health_below) r.create<obj_health_potion>(px, py);
    if (rng().irandom(odds.mana_draw) < odds.mana_below) r.create<obj_mana_potion>(px, py);
}

// ---------------------------------------------------------------- contact rules

void collision_mon_player(obj_enemy_parent& m) {
    obj_stickman* hero = armed_contact(m);
    if (!hero) return;
    // Without this the ground walking rules could overwrite the knockback speed in the next step.
    m.attack_bolean = 0;
    switch (contact_side(*hero, m)) {
        case Side::behind:
            m.hspeed = 12 * away_sign(*hero, m);
            // Negative is upward, so the monster is thrown into the air as well as away.
            m.vspeed = static_cast<double>(rng().irandom_range(-15, -5));
            if (hero->skill_bolean == 0) {
                // The draw runs from 0 to 100, so a defence of 20 lets 80 of 101 hits through and
                // 100 blocks them all.
                if (static_cast<double>(rng().irandom(100)) > hero->item07_defence) {
                    hero_label(*hero, "-" + num_text(m.enemy_attack), label_style::hurt(5));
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
            // Face on, the monster looks toward the hero: he faces right, it stands on his right
            // and shows the left-facing picture. He loses no health here.
            m.show_animation(right ? m.hit_image : m.hit_mirror, 0.2);
            m.hspeed = right ? 12 : -12;
            impact_sound();
            break;
        }
        case Side::none: break;
    }
}

// Unlike the ground rule, this one has no defence draw, leaves combo and attack_bolean alone, and
// hurts the hero from the front too. With an attack of 10 he loses 20 from behind and 10 face on,
// or nothing while skill_bolean is not 0.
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
            m.show_animation(right ? m.hit_image : m.hit_mirror);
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
    // Position is not compared: the flier is pushed the way the hero faces, and his health is
    // untouched.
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
