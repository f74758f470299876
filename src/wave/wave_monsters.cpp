/*
 * Runs a wave monster from spawn to removal. create() gives it looks and stats scaled by the wave
 * number, which is read from the room's controller; step() then handles death, the lunge and the
 * room's edges, while the contact rule hurts the hero and throws the monster back. Two flags tie
 * these together: contact clears damage_bolean and attack_bolean, distance from the hero restores
 * the first and the right-hand strip the second. Kills and passes are reported to the controller
 * where they happen, departures from destroyed().
 */
#include "wave/wave_monsters.h"

#include <algorithm>

#include "core/global.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "hero/obj_stickman.h"
#include "ui/obj_ui_label.h"
#include "wave/wave_room_control.h"
#include "world/explosions.h"
#include "world/ground_blocks.h"
#include "world/monster_art.h"
#include "world/obj_parent_player.h"
#include "world/pickups.h"

namespace zembo {

namespace {

constexpr Colour kLungeRed = colour::red;
constexpr double kCoinCap = 200;
constexpr double kDropRise = 70, kCatnipRise = 20;

struct BaseRow {
    double health, attack;
};
// wave_stats() doubles these and multiplies by the wave, so row 0 at wave 5 gives 30 x 2 x 5 = 300
// health and 1 x 2 x 5 = 10 attack.
constexpr BaseRow kBaseRows[] = {{30, 1}, {1, 8}, {5, 5}};

WAVE_ROOM_CONTROL* control(const Room& r) { return r.first<WAVE_ROOM_CONTROL>(); }

double wave_number(const Room& r) {
    const WAVE_ROOM_CONTROL* c = control(r);
    return c ? c->phase_number : 1;
}

const char* looks_of(int kind) {
    // Kinds count from 1, so kind 9 takes kAirLooks[1]. The index is not checked: the kind must be
    // 1 to 14.
    return kind <= 7 ? monster_art::kGroundLooks[static_cast<std::size_t>(kind - 1)]
                     : monster_art::kAirLooks[static_cast<std::size_t>(kind - 8)];
}

void impact_sound() {
    if (global.sound_bolean == 1) audio_play_sound("sound_default_attack_impact");
}

}  // namespace

WaveStats wave_stats(int row, double n) {
    const BaseRow b = row >= 0 && row < 3 ? kBaseRows[row] : BaseRow{0, 0};
    return {b.health * 2 * n, b.attack * 2 * n};
}

void WAVE_LEVEL(obj_enemy_parent& m, int row) {
    const WaveStats s = wave_stats(row, wave_number(m.room()));
    m.enemy_health_total = s.health;
    m.enemy_health = s.health;
    m.enemy_attack = s.attack;
}

double wave_coin_worth(double n, double stage) { return std::min(n * stage, kCoinCap); }

std::array<KindRef, 14> wave_kinds() {
    return {kind_ref<obj_wave_ground_enemy01>(), kind_ref<obj_wave_ground_enemy02>(),
            kind_ref<obj_wave_ground_enemy03>(), kind_ref<obj_wave_ground_enemy04>(),
            kind_ref<obj_wave_ground_enemy05>(), kind_ref<obj_wave_ground_enemy06>(),
            kind_ref<obj_wave_ground_enemy07>(), kind_ref<obj_wave_ground_enemy08>(),
            kind_ref<obj_wave_ground_enemy09>(), kind_ref<obj_wave_ground_enemy10>(),
            kind_ref<obj_wave_ground_enemy11>(), kind_ref<obj_wave_ground_enemy12>(),
            kind_ref<obj_wave_ground_enemy13>(), kind_ref<obj_wave_ground_enemy14>()};
}

void wave_monster::create() {
    take_sprites(looks_of(kind_));
    family = MonsterFamily::ground;
    skill_rearm_frames = kind_ == 4 ? 80 : 50;
    damage_drifts = kind_ == 4;
    clears_skill_damage = false;
    sprite_index = idle_image;
    measure_sprite();
    hspeed = -3;
    vspeed = -3;
    gravity = 0.4;
    gravity_direction = 270;
    image_speed = 0.2;
    WAVE_LEVEL(*this, 0);
}

void wave_monster::alarm(int n) {
    if (n == kWalkAlarm) {
        hspeed = -3;
        return;
    }
    obj_enemy_parent::alarm(n);
}

void wave_monster::destroyed() {
    // The controller may already be gone when the room or the game ends.
    if (WAVE_ROOM_CONTROL* c = control(room())) c->count_departure();
}

void wave_monster::die() {
    Room& r = room();
    const double n = wave_number(r);
    const double px = x + sprite_width_center;
    // One drop per death: the catnip roll is made only when the egg roll fails, and the coin is
    // what remains. irandom includes its upper bound, so the odds are 1 in 221, then 3 in 201.
    if (rng().irandom(220) == 0) {
        r.create<obj_wave_egg>(px, y - kDropRise);
    } else if (rng().irandom(200) < 3) {
        r.create<obj_catnip>(px, y - kCatnipRise);
    } else {
        auto* coin = r.create<obj_wave_gold>(px, y - kDropRise);
        coin->point = wave_coin_worth(n, global.stage_number);
    }
    // Only deaths through here count as kills; a monster that walks out or strays too far is a
    // departure alone.
    if (WAVE_ROOM_CONTROL* c = control(r)) c->result_monster_kill += 1;
    r.create<obj_explo>(x + sw / 2, y + sh / 2);
    destroy();
}

void wave_monster::lunge() {
    obj_stickman* hero = room().first<obj_stickman>();
    if (!hero || attack_bolean != 1 || global.stage_number <= 10) return;
    const bool same_way = (hspeed > 0 && hero->stickman_direction == 1) || (hspeed < 0 && hero->stickman_direction == 0);
    if (!same_way || box_gap(bbox(), hero->bbox()) > kLungeReach) return;
    // Spent before the leap, so there is one lunge until the right-hand strip restores the flag.
    // The aim is taken once and does not follow the hero.
    attack_bolean = 0;
    runtime().particles().effect_create_below(EffectKind::ellipse, x + sprite_width_center, y + sprite_height_center, 1,
                                              kLungeRed);
    motion_set(point_direction(x, y, hero->x, hero->y), static_cast<double>(rng().irandom_range(11, 12)));
}

void wave_monster::step() {
    Room& r = room();
    if (global.game_clear == 1) enemy_health = 0;
    if (enemy_health <= 0) {
        die();
        return;
    }
    settle_sprite(0.2, 7);
    // Set after the death check above, so a failed game kills the monster in its next step, while
    // a cleared one kills it at once.
    if (global.game_failed == 1) enemy_health = 0;
    lunge();
    const obj_parent_player* hero = r.first<obj_parent_player>();
    // Contact cleared damage_bolean; it comes back only at a gap of 100 or more, so a monster
    // lingering by the hero cannot hurt him again.
    if (hero && box_gap(bbox(), hero->bbox()) >= kRearmGap) {
        damage_bolean = 1;
        collision_bolean = 1;
    }
    if (gap_to_nearest<object114>(*this) > kFarRemoval) {
        destroy();
        return;
    }
    if (x > r.width - sprite_width()) {
        // Drawn again every frame in the right-hand strip; the last draw carries it across.
        friction = 0;
        hspeed = rng().random_range(global.min_speed, global.max_speed - wave_number(r) / 10);
        attack_bolean = 1;
    } else if (x < 0) {
        if (WAVE_ROOM_CONTROL* c = control(r)) c->left_monster -= 1;
        destroy();
    }
}

void WAVE_COLLSION_MONSTER(obj_enemy_parent& m, Instance& other) {
    if (m.damage_bolean != 1 || !other.is<obj_stickman>()) return;
    auto& hero = static_cast<obj_stickman&>(other);
    // Cleared before the outcome is known, so a blocked touch uses up the approach too.
    m.damage_bolean = 0;
    m.attack_bolean = 0;
    if (hero.skill_bolean == 0) {
        // The roll is 0 to 100 and must exceed the defence: at 30, the 70 values from 31 to 100
        // hurt.
        if (static_cast<double>(rng().irandom(100)) > hero.item07_defence) {
            if (obj_ui_label* l = show_label(hero.x, hero.y - 80, "-" + num_text(m.enemy_attack), label_style::hurt(5)))
                l->alp = 5;
            hero.player_health -= m.enemy_attack;
            // The damage bonus ends; the combo count itself stays.
            hero.player_damage = hero.player_total_damage;
            hero.write_combo_text();
        } else {
            show_label(hero.x, hero.y - 80, "DEFENCE!", label_style::defence());
        }
    }
    const bool right = hero.stickman_direction == 1;
    m.show_animation(right ? m.hit_image : m.hit_mirror, 0.2);
    // Positive whichever side was touched, and applied even when skill_bolean spares the hero, so
    // the monster heads back to the right.
    m.hspeed = wave_monster::kThrowSpeed;
    impact_sound();
}

namespace {

// Registered for the player's parent kind; the rule itself ignores whatever is not an
// obj_stickman.
const int reg_contact = collides<wave_monster, obj_parent_player>(
    [](wave_monster& m, obj_parent_player& p) { WAVE_COLLSION_MONSTER(m, p); });
const int reg_hop =
    collides<wave_monster, obj_block_ground>([](wave_monster& m, obj_block_ground&) { m.ground_hop(); });

}  // namespace

}  // namespace zembo
