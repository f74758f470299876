/*
 * Runs the ground monsters from creation to death: start values, the frame rules and the collision
 * handlers, with the differences between kinds read from kGroundKinds. Each frame step() hands the
 * monster to monster_step, which settles death first, then the lunge, the re-arming, the far
 * removal and the walk; a death or removal ends the frame there. attack_bolean links these parts:
 * at 1 the walking rules may set the speed, at 0 a lunge or knockback keeps its own until a room
 * edge restores 1. Deaths and removals are reported to main_ui_control, whose tallies drive
 * spawning and the boss call.
 */
#include "stage/ground_monsters.h"

#include <cmath>
#include <string>

#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "hero/obj_stickman.h"
#include "stage/main_ui_control.h"
#include "stage/monster_rules.h"
#include "world/monster_art.h"
#include "stage/obj_screen.h"
#include "world/pickups.h"

namespace zembo {

namespace {

constexpr Colour kCaptureRing = colour::yellow;
constexpr Colour kLungeRed = colour::red;
constexpr double kLungeReach = 70;
constexpr double kRearmGap = 100;
constexpr double kFarRemoval = 600;

// A death: the controller's tallies and the HUD count of monsters gone.
void count_gone(Room& r) {
    if (main_ui_control* c = r.first<main_ui_control>()) {
        c->monster_number -= 1;
        c->monster_number_temp += 1;
        show_monsters_gone(r, c->monster_number_temp);
    }
}

// The ground monsters' chances of egg, catnip, health and mana potion.
constexpr DropOdds kGroundDrops{150, 2, 120, 1, 100, 2, 100, 3};

// The world's scroll state; still when the room has no screen object.
double screen_move_bolean(const Room& r) { return r.get(&obj_screen::move_bolean, 2.0); }

long long whole(double v) { return to_ll(v); }

}  // namespace

// The result is never below 3, so the callers' ranges (2 to top, -top to -2) always run from low
// to high. Stage 5 still gives 3, stage 6 gives 4.
double ground_walk_speed(double stage) {
    if (stage <= 5) return 3;
    if (stage <= 12) return 4;
    if (stage <= 20) return 5;
    return 6;
}

std::string ground_capture_message(int kind, std::string_view language) {
    // kind must be 1 to 7, as it becomes the table index by subtracting 1. Languages other than
    // "ko" share one English text.
    if (language == "ko") return kGroundKinds[static_cast<std::size_t>(kind - 1)].capture_ko;
    return kGroundCaptureEn;
}

void ground_monster::create() {
    const GroundKindRow& r = row();
    take_sprites(r.sprite);
    family = MonsterFamily::ground;
    skill_rearm_frames = r.skill_rearm_frames;
    damage_drifts = r.damage_drifts;
    clears_skill_damage = false;
    if (r.sets_move_direction) move_direction = 1;
    str = ground_capture_message(kind_, global.language);

    sprite_index = idle_image;
    measure_sprite();
    // Must come before the first step: monster_step takes a health of 0 or less as a death.
    STAGE_LEVEL(*this, kStageGround);
    image_speed = 0.2;
    hspeed = -3;
    vspeed = -3;
    // Pulls downward, against the upward start speed of -3: after about 8 steps (-3 + 8 * 0.4 =
    // 0.2) the monster is falling.
    gravity = 0.4;
    gravity_direction = 270;
}

void ground_monster::alarm(int n) {
    if (n == kWalkAlarm) {
        hspeed = -3;
        return;
    }
    obj_enemy_parent::alarm(n);
}

void ground_monster::step() { monster_step(*this, kind_, str); }

void monster_step(ground_monster& m, int kind, const std::string& message) {
    Room& r = m.room();

    // 1. A cleared run: every remaining monster dies now, with its count and drops.
    if (global.game_clear == 1) m.enemy_health = 0;

    // 2. Death.
    if (m.enemy_health <= 0) {
        count_gone(r);
        main_ui_control* c = r.first<main_ui_control>();
        // irandom includes its upper bound, so this draws one of 151 values: a catch_point of 15
        // captures in 16 cases of 151, and 0 still captures in one.
        if (static_cast<double>(rng().irandom(150)) <= global.catch_point) {
            if (global.screen_effect_bolean == 1)
                runtime().particles().effect_create_above(EffectKind::ring, m.x, m.y, 2, kCaptureRing);
            capture_bubble(r, message);
            raise_field(global.*(kGroundKinds[static_cast<std::size_t>(kind - 1)].farm_count), 1);
            if (c) c->result_monster_get += 1;
            m.destroy();
        } else {
            if (c) c->result_monster_kill += 1;
            m.destroy();
            // The position is read after destroy(), so the instance has to stay readable until
            // this function returns.
            r.create<obj_explo>(m.x + m.sw / 2, m.y + m.sh / 2);
        }
        monster_drops(r, m.x + m.sprite_width_center, m.y - 20, kGroundDrops);
        return;
    }

    // 3. Sprites: a finished hit animation walks on; walking speeds show the walk facing.
    m.settle_sprite(0.2, 7);

    obj_stickman* hero = r.first<obj_stickman>();

    // 4. From stage 11 a monster walking the way the hero faces lunges at his back.
    if (hero && m.attack_bolean == 1 && global.stage_number > 10) {
        // The sign of hspeed is the walking direction, right above 0; a monster with hspeed 0
        // matches neither case.
        const bool same_way = (m.hspeed > 0 && hero->stickman_direction == 1) ||
                              (m.hspeed < 0 && hero->stickman_direction == 0);
        if (same_way && box_gap(m.bbox(), hero->bbox()) <= kLungeReach) {
            // Keeps the walking rules below from replacing the lunge speed, and stops a new lunge
            // from starting every frame while the hero is in reach.
            m.attack_bolean = 0;
            runtime().particles().effect_create_below(EffectKind::ellipse, m.x + m.sprite_width_center,
                                                      m.y + m.sprite_height_center, 1, kLungeRed);
            m.motion_set(point_direction(m.x, m.y, hero->x, hero->y),
                         static_cast<double>(rng().irandom_range(11, 12)));
        }
    }

    // 5. Far enough from the hero, the touch and the strike are armed again.
    if (hero && box_gap(m.bbox(), hero->bbox()) >= kRearmGap) {
        // armed_contact clears damage_bolean at a touch, so a monster that stays close takes
        // effect once and must get 100 away before it can again.
        m.damage_bolean = 1;
        m.collision_bolean = 1;
    }

    // 6. Knocked far away: gone, counted toward the quota, no drop.
    if (gap_to_nearest<object114>(m) > kFarRemoval) {
        if (main_ui_control* c = r.first<main_ui_control>()) {
            c->monster_number -= 1;
            // Only the tally rises here; the HUD gets the full tally at the next counted death.
            c->monster_number_temp += 1;
        }
        m.destroy();
        return;
    }

    // 7. Walking.
    const long long top = whole(ground_walk_speed(global.stage_number));
    // Both edges turn the monster inward and set attack_bolean back to 1, which ends a lunge or
    // knockback. move_direction is 1 for left, 0 for right.
    if (m.x > r.width - m.sprite_width()) {
        m.hspeed = static_cast<double>(rng().irandom_range(-top, -2));
        m.attack_bolean = 1;
        m.move_direction = 1;
    } else if (m.x < 0) {
        m.hspeed = static_cast<double>(rng().irandom_range(2, top));
        m.attack_bolean = 1;
        m.move_direction = 0;
    }
    if (m.attack_bolean != 1) return;  // thrown or lunging: keeps its speed until an edge
    const double scroll = screen_move_bolean(r);
    if (m.move_direction == 1 && scroll == 1) m.hspeed = -1;
    if (m.move_direction == 0 && scroll == 0) m.hspeed = 1;
    // Restores a walking pace after a crawl: -1 is above -2, so a speed from -top to -2 is drawn.
    // That result no longer passes the test, so the pace then holds instead of changing every
    // frame.
    if (m.move_direction == 1 && scroll == 2 && m.hspeed > -2)
        m.hspeed = static_cast<double>(rng().irandom_range(-top, -2));
    if (m.move_direction == 0 && scroll == 2 && m.hspeed < 2)
        m.hspeed = static_cast<double>(rng().irandom_range(2, top));
}

// ---------------------------------------------------------------- touches

static const int reg_contact = collides<ground_monster, obj_parent_player>(
    [](ground_monster& m, obj_parent_player&) { collision_mon_player(m); });
static const int reg_hop =
    collides<ground_monster, obj_block_ground>([](ground_monster& m, obj_block_ground&) { m.ground_hop(); });

static const bool reg_kinds = [] {
    // Filled during static initialisation, before a controller copies the table in create(). The
    // order matters: stage_spawn_kind gives an index from 0 to 6, and index 0 is kind 1.
    StageKinds& k = stage_kinds();
    k.ground = {kind_ref<obj_ground_enemy_01>(), kind_ref<obj_ground_enemy_02>(), kind_ref<obj_ground_enemy_03>(),
                kind_ref<obj_ground_enemy_04>(), kind_ref<obj_ground_enemy_05>(), kind_ref<obj_ground_enemy_06>(),
                kind_ref<obj_ground_enemy_07>()};
    return true;
}();

}  // namespace zembo
