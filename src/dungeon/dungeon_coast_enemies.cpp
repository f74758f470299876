// The coast's flyer and the coast boss's monster flower: their own steps and touches on
// the dungeon enemies' shared model.
#include <algorithm>
#include <string>

#include "core/global.h"
#include "dungeon/dungeon_enemies.h"
#include "dungeon/dungeon_enemies_rules.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "hero/obj_stickman.h"
#include "hero/skill_effects.h"
#include "hero/vs_dungeon_boss.h"
#include "ui/obj_ui_label.h"
#include "world/explosions.h"
#include "world/ground_blocks.h"
#include "world/obj_dungeon_boss_parent.h"

namespace zembo {

namespace {

constexpr Colour kChargeOrange = make_colour_rgb(255, 160, 64);
constexpr double kPullDown = 270, kPullUp = 90;
constexpr double kMaxVspeed = 4;
constexpr double kBandTop = 200;
constexpr double kFacingLimit = 11;

double irange(long long lo, long long hi) { return static_cast<double>(rng().irandom_range(lo, hi)); }

}  // namespace

// ---------------------------------------------------------------- the flyer

void obj_dungeon_enemy04::create() {
    // Sprites come first because begin() shows idle_image and measures it.
    take_sprites(dungeon_enemy_art::kFlyer);
    family = MonsterFamily::flier;
    skill_rearm_frames = 80;
    damage_drifts = true;
    clears_skill_damage = true;
    lowers_time_ = true;
    centred_ = true;
    move_bolean = 1;
    dash = 1;
    begin(kDungeonEnemyBase, kGravity);
}

// touch_hero clears damage_bolean and the drift alarm sets it again, which spaces out the hits.
// The dash alarm restores the gravity that speed_stop zeroed. A charge cut short by contact leaves
// dash at 0, so the next one still waits for this alarm.
void obj_dungeon_enemy04::alarm(int n) {
    switch (n) {
        case kDriftAlarm:
            move_bolean = 1;
            damage_bolean = 1;
            collision_bolean = 1;
            break;
        case kDashAlarm:
            attack_bolean = 1;
            dash = 1;
            gravity = kGravity;
            break;
        default: obj_enemy_parent::alarm(n); break;
    }
}

void obj_dungeon_enemy04::step() {
    Room& r = room();
    // The boss call spares flyers; only the clear ends them.
    if (global.game_clear == 1) enemy_health = 0;
    if (enemy_health <= 0) {
        die(kFlyerDrops);
        return;
    }
    settle_sprite(0.2, kFacingLimit);
    // Set after the health test, so a failed game ends the flyer one step later, through die() and
    // with its drop rolls.
    if (global.game_failed == 1) enemy_health = 0;

    // Drifting is off during a charge; otherwise the clamp below would cut the vertical part of
    // the charge to 4 and a new drift pick would overwrite its heading.
    if (attack_bolean == 1) {
        if (move_bolean == 1) {
            move_bolean = 0;
            hspeed = irange(-6, 6);
            gravity_direction = rng().choose(kPullUp, kPullDown);
            set_alarm(kDriftAlarm, kDriftFrames);
        }
        // Gravity adds up from step to step; the cap holds the bob to 4 either way.
        vspeed = std::clamp(vspeed, -kMaxVspeed, kMaxVspeed);
        if (x > r.width - sprite_width()) hspeed = -3;
        if (x < 0) hspeed = 3;
        // Where both hold, the upward pull wins: it bobs about the band's lower line.
        if (y < kBandTop) gravity_direction = kPullDown;
        // In a room 900 high this line lies at 120, so at y = 150 both tests hold and the later
        // write, up, stands. At y = 100 only the downward pull applies.
        if (y > r.height / 7.5) gravity_direction = kPullUp;
        // The drift pick can be 0, which would leave the flyer bobbing in one column.
        if (hspeed == 0) hspeed = rng().random_range(-3, 3);
    }

    // dash is cleared at once, so the charge is not started afresh on the following steps while
    // the hero is still far off.
    if (global.game_clear == 0 && dash == 1 && gap_to_nearest<obj_stickman>(*this) > kDashGap) {
        attack_bolean = 0;
        dash = 0;
        set_alarm(kDashAlarm, kDashFrames);
        const obj_stickman* hero = r.first<obj_stickman>();
        if (!hero) {
            destroy();
            return;
        }
        // Gravity has to go, or the charge would curve off the line to the hero. The aim is taken
        // once and does not follow him.
        speed_stop();
        runtime().particles().effect_create_below(EffectKind::ellipse, x, y, 2, kChargeOrange);
        motion_set(point_direction(x, y, hero->x, hero->y), kDashSpeed);
    }

    // A block ends a charge too and kicks the flyer upward; the clamp trims that speed to 4 once
    // drifting resumes.
    if (r.place_meeting<obj_parent_block>(*this, x, y)) {
        vspeed = -6;
        attack_bolean = 1;
        gravity = kGravity;
    }
}

void obj_dungeon_enemy04::speed_stop() {
    hspeed = 0;
    vspeed = 0;
    gravity = 0;
}

void obj_dungeon_enemy04::touch_hero(obj_stickman& hero) {
    // Any contact ends a charge.
    attack_bolean = 1;
    gravity = kGravity;
    if (damage_bolean != 1) return;
    // The hit is spent before the side is known, so a contact that yields TouchSide::none uses it
    // up as well.
    damage_bolean = 0;
    const double away = x > hero.x ? 1 : -1;
    switch (touch_side(hero, *this)) {
        case TouchSide::behind:
            hspeed = 5 * away;
            // With enemy_attack at 12, a touch from behind costs 24 and resets the combo, while
            // one face on costs 12. strike_hero may still cancel either.
            strike_hero(hero, 2 * enemy_attack, true, label_style::hurt_enemy04(true));
            break;
        case TouchSide::face_on:
            hspeed = 8 * away;
            show_animation(hero.stickman_direction == 1 ? hit_image : hit_mirror, 0.2);
            strike_hero(hero, enemy_attack, false, label_style::hurt_enemy04(false));
            break;
        case TouchSide::none: break;
    }
}

// An after-image removes the flyer whatever its health. Because die() is skipped, the count has to
// be made here, or the run would keep it among its living monsters; nothing drops and time_01 is
// left alone.
void obj_dungeon_enemy04::touch_after_image() {
    if (!alive()) return;
    count_gone();
    room().create<obj_explo>(x + sw / 2, y + sh / 2);
    destroy();
}

// ---------------------------------------------------------------- the flower

void obj_dungeon_enemy05::create() {
    if (!room().exists<obj_stickman>()) {
        destroy();
        return;
    }
    idle_image = sprite_find(dungeon_enemy_art::kFlower);
    idle_mirror = sprite_find(std::string(dungeon_enemy_art::kFlower) + "_mirror");
    // It has no hit look: a flash only restarts its idle.
    hit_image = idle_image;
    hit_mirror = idle_mirror;
    attack_image = sprite_find(dungeon_enemy_art::kFlowerStrike);
    attack_mirror = sprite_find(std::string(dungeon_enemy_art::kFlowerStrike) + "_mirror");
    family = MonsterFamily::flier;
    lowers_time_ = true;
    centred_ = true;
    attack_bolean = 1;
    begin(kDungeonFlowerBase, kGravity);
}

void obj_dungeon_enemy05::alarm(int n) {
    // Returns the melee that touch_hero took away. The hero may be gone by the time the alarm
    // fires, hence the test.
    if (n == kGiveBackAlarm) {
        if (obj_stickman* h = room().first<obj_stickman>()) h->attack_bolean = 1;
    } else if (n == kReadyAlarm) {
        attack_bolean = 1;
        gravity = 0.05;
    }
}

void obj_dungeon_enemy05::destroyed() {
    // Gone before it gave the hero his strike back: give it now, or his melee (and the
    // move buttons with it) would wait for the boss's next throw.
    if (get_alarm(kGiveBackAlarm) > 0)
        if (obj_stickman* h = room().first<obj_stickman>()) h->attack_bolean = 1;
}

void obj_dungeon_enemy05::step() {
    Room& r = room();
    if (global.game_clear == 1) enemy_health = 0;
    if (enemy_health <= 0) {
        die(kFlowerDrops);
        return;
    }
    if (global.game_failed == 1) enemy_health = 0;

    // The strike plays once: on its last frame the flower goes back to the idle look of the same
    // side.
    if (striking() && image_index >= image_number() - 1)
        show_animation(sprite_index == attack_image ? idle_image : idle_mirror, 0.1);

    if (global.game_clear == 0) {
        const obj_stickman* hero = r.first<obj_stickman>();
        if (!hero) {
            destroy();
            return;
        }
        if (global.game_failed == 0) set_alarm(kReadyAlarm, kReadyFrames);
        // The strike look is what lets touch_hero do harm, so coming within kReach arms the flower
        // before any contact. At equal x neither side is chosen and the current look stays.
        if (attack_bolean == 1 && box_gap(bbox(), hero->bbox()) < kReach) {
            if (x > hero->x) show_animation(attack_image, 0.6);
            else if (x < hero->x) show_animation(attack_mirror, 0.6);
        }
    }

    // Once the flower rests, its zero gravity also skips this test, so a later knock upward is not
    // cancelled by the block it stands on.
    if (gravity != 0 && r.place_meeting<obj_parent_block>(*this, x, y)) {
        gravity = 0;
        vspeed = 0;
    }
}

void obj_dungeon_enemy05::touch_hero(obj_stickman& hero) {
    if (hero.skill_bolean == 1 || attack_bolean != 1) return;
    // Spent before the look is checked: touching an idle flower uses up its readiness without
    // harm, while a hero in a skill wind-up leaves it ready.
    attack_bolean = 0;
    if (!striking()) return;
    Room& r = room();
    if (const obj_dungeon_boss_parent* boss = r.first<obj_dungeon_boss_parent>()) {
        enemy_impact_sound();
        hero.attack_bolean = 0;
        hero.vspeed = -18;
        hero.gravity = 1;
        // With a boss present the two costs add up: at enemy_attack 10 the hero loses 10 here and
        // 20 below, 30 in all, while the label reads -10.
        hero.player_health -= enemy_attack;
        hero.sprite_index = boss->boss_direction == 0 ? hero.dizy_mirror : hero.dizy_image;
        if (global.screen_effect_bolean == 1)
            runtime().particles().effect_create_below(EffectKind::explosion, hero.x, hero.y, 1, colour::white);
        hero_label(hero, "-" + num_text(enemy_attack), label_style::hurt());
    }
    // No defence roll: the strike always costs twice its attack, and ends the combo.
    hero.player_damage = hero.player_total_damage;
    global.combo = 0;
    hero.hspeed = hero.stickman_direction == 1 ? -15 : 15;
    hero.player_health -= 2 * enemy_attack;
    hero.write_combo_text();
    enemy_impact_sound();
    // Started whether or not a boss was there; destroyed() reads this alarm to tell whether the
    // hand-back is still pending.
    set_alarm(kGiveBackAlarm, kGiveBackFrames);
}

// Unlike the flyer, the flower survives an after-image. It is thrown up and sideways at full
// speed, and clearing attack_bolean stops it from striking or hurting.
void obj_dungeon_enemy05::touch_after_image() {
    attack_bolean = 0;
    vspeed = -15;
    hspeed = rng().choose(-20.0, 20.0);
}

void obj_dungeon_enemy05::touch_boss() {
    vspeed = -15;
    // A whole number from the range, so the throw can be weak or, at 0, straight up.
    hspeed = irange(-20, 20);
    attack_bolean = 0;
}

// One projectile is enough, whatever health remains. This way out makes no call to count_gone()
// and rolls no drops, unlike die().
void obj_dungeon_enemy05::touch_projectile() {
    if (!alive()) return;
    room().create<obj_explo>(x + sw / 2, y + sh / 2);
    destroy();
}

// ---------------------------------------------------------------- touches

static const int reg_flyer_after = collides<obj_dungeon_enemy04, bullet_dungeon_boss_after01>(
    [](obj_dungeon_enemy04& m, bullet_dungeon_boss_after01&) { m.touch_after_image(); });
static const int reg_flyer_hero =
    collides<obj_dungeon_enemy04, obj_stickman>([](obj_dungeon_enemy04& m, obj_stickman& h) { m.touch_hero(h); });

static const int reg_flower_after = collides<obj_dungeon_enemy05, bullet_dungeon_boss_after01>(
    [](obj_dungeon_enemy05& m, bullet_dungeon_boss_after01&) { m.touch_after_image(); });
// Ahead of the monsters' shared projectile hit, which would show damage on a flower
// that is already gone.
static const int reg_flower_projectile = collides<obj_dungeon_enemy05, obj_bullet_parent>(
    [](obj_dungeon_enemy05& m, obj_bullet_parent&) { m.touch_projectile(); }, -1);
static const int reg_flower_boss = collides<obj_dungeon_enemy05, obj_dungeon_boss_parent>(
    [](obj_dungeon_enemy05& m, obj_dungeon_boss_parent&) { m.touch_boss(); });
static const int reg_flower_hero =
    collides<obj_dungeon_enemy05, obj_stickman>([](obj_dungeon_enemy05& m, obj_stickman& h) { m.touch_hero(h); });

}  // namespace zembo
