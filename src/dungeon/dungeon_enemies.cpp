/*
 * Gives dungeon enemies their common stats, counting, death and health bar, and builds the hopping
 * and walking ground kinds on top. A kind's create() picks sprites and calls begin(), which
 * measures them, looks up the run's control and screen, and turns the hero's progress into health
 * and attack. From then on step() tests health before it moves anything, and die() does the
 * counting, drop rolls and removal together. Contact runs from touch_hero() to strike_hero(),
 * which settles shield, defence, combo and health. The control and the screen may be absent, so
 * their pointers are tested before use.
 */
#include "dungeon/dungeon_enemies.h"

#include "core/global.h"
#include "dungeon/dungeon_enemies_rules.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "hero/obj_stickman.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_counting.h"
#include "world/explosions.h"
#include "world/ground_blocks.h"
#include "world/pickups.h"

namespace zembo {

namespace {

constexpr Colour kLungeRed = colour::red;
constexpr double kLungeReach = 70;
constexpr double kRearmGap = 100;
constexpr double kFarRemoval = 600;
constexpr double kBarHeight = 9;
constexpr double kBonusCoinPerStage = 3;

// The cast is unchecked, so k must be the kind of a T or of a type derived from it. Inactive
// instances are passed over, and a null kind gives null.
template <typename T>
T* live_of(const Room& r, const KindInfo* k) {
    if (!k) return nullptr;
    for (Instance* p : r.list(*k))
        if (p->active()) return static_cast<T*>(p);
    return nullptr;
}

// A chance of 0 stops at the first test and takes no number from the generator.
bool rolls(DungeonChance ch) { return ch.below > 0 && rng().irandom(ch.draw) < ch.below; }

double irange(long long lo, long long hi) { return static_cast<double>(rng().irandom_range(lo, hi)); }

}  // namespace

// ---------------------------------------------------------------- the shared model

DungeonStats dungeon_enemy_stats(DungeonStatBase base, double stage, double stage_number, double attack_level,
                                 double health_level, double health_total, double player_total_damage) {
    // Attack levels start at 1 and only grow; a damaged save's 0 must not make health infinite.
    const double a = attack_level < 1 ? 1 : attack_level;
    DungeonStats s;
    // At stage 3 with attack level 2 this is 1 + 3 * 2 / 2 = 4, so the enemy's health equals four
    // times the hero's total damage.
    s.random_health = 1 + stage * 2 / a;
    // At the player's own stage the gentler constant replaces the divisor's base.
    const double b = stage == stage_number ? base.b2 : base.b;
    // A divisor, so a larger value means a weaker blow. With b = 10, health level 2 and stage 3 it
    // is 10 + 6 - 3 = 13, and a health total of 130 gives an attack of 10.
    s.random_attack = b + health_level * 3 - stage;
    // A high stage can push the divisor to 0 or below, which would make the attack infinite or
    // negative. At the floor of 1 a single blow equals the hero's whole health total.
    if (s.random_attack < 1) s.random_attack = 1;
    s.health = player_total_damage * s.random_health;
    s.attack = health_total / s.random_attack;
    return s;
}

dungeon_run_control* dungeon_enemy::control() const { return live_of<dungeon_run_control>(room(), what_control); }
dungeon_screen_base* dungeon_enemy::screen() const { return live_of<dungeon_screen_base>(room(), what_screen); }

// Kinds are kept rather than instance pointers, so control() and screen() search the room at each
// call and cannot hand back one that has since been removed.
void dungeon_enemy::read_table() {
    const dungeon_run_control* c = over_dungeon_control(room());
    const dungeon_screen_base* s = over_dungeon_screen(room());
    what_control = c ? &c->kind() : nullptr;
    what_screen = s ? &s->kind() : nullptr;
}

void dungeon_enemy::take_stats(DungeonStatBase base) {
    stage = 0;
    DUNGEON_LEVEL(stage);
    // With no hero the total damage counts as 0, so health comes out as 0 and the enemy dies on
    // its next step.
    const obj_stickman* hero = room().first<obj_stickman>();
    const DungeonStats s = dungeon_enemy_stats(base, stage, global.stage_number, global.stickman_attack_level,
                                               global.stickman_health_level, global.stickman_health_total,
                                               hero ? hero->player_total_damage : 0);
    random_health = s.random_health;
    random_attack = s.random_attack;
    enemy_health_total = s.health;
    enemy_health = s.health;
    enemy_attack = s.attack;
}

// The look must be set before it is measured, since the bar and the explosion use the measured
// size. Speeds are zeroed here, so a kind that starts in motion sets them after this call.
void dungeon_enemy::begin(DungeonStatBase base, double fall) {
    sprite_index = idle_image;
    measure_sprite();
    read_table();
    take_stats(base);
    image_speed = 0.2;
    hspeed = 0;
    vspeed = 0;
    gravity = fall;
    gravity_direction = 270;
}

void dungeon_enemy::count_gone() {
    if (dungeon_run_control* c = control()) {
        c->monster_number -= 1;
        c->monster_number_temp += 1;
    }
}

void dungeon_enemy::die(const DungeonDropRow& row) {
    Room& r = room();
    count_gone();
    // Read after count_gone(), so the labels show a total that includes this enemy.
    if (dungeon_run_control* c = control()) {
        const double gone = c->monster_number_temp;
        r.each<ui_monster>([gone](ui_monster& l) { l.uiSetScore = gone; });
        if (lowers_time_) c->time_01 -= 1;
    }
    // Every chance is drawn before any drop is made, each on its own.
    const bool bonus = global.dungeon_phase == kBonusDungeonPhase;
    const bool health = rolls(row.health_potion);
    const bool catnip = rolls(row.catnip);
    const bool mana = rolls(row.mana_potion);
    // Outside the bonus phase the row is not rolled at all.
    const bool bonus_catnip = bonus && rolls(row.bonus_catnip);
    const double px = x + sprite_width_center, py = y - 20;
    if (health) r.create<obj_health_potion>(px, py);
    if (catnip) r.create<obj_catnip>(px, py);
    if (mana) r.create<obj_mana_potion>(px, py);
    // No roll here: a row with bonus_coin pays each time in the bonus phase. At stage number 4 the
    // coin is worth 3 * 4 = 12.
    if (bonus && row.bonus_coin) r.create<obj_wave_gold>(px, py)->point = kBonusCoinPerStage * global.stage_number;
    if (bonus_catnip) r.create<obj_catnip>(px, py);
    r.create<obj_explo>(x + sw / 2, y + sh / 2);
    destroy();
}

// For a centred sprite 80 wide at x = 200 the bar runs from 160 to 240; for the other kinds x is
// already the left edge.
void dungeon_enemy::draw(Canvas& c) {
    // The bar is as wide as the sprite at creation; centred kinds wear it over their top edge.
    const double left = centred_ ? x - sw / 2 : x;
    const double bottom = centred_ ? y - sh / 2 : y;
    c.healthbar(left, bottom - kBarHeight, left + sw, bottom, health_percent(), colour::black, colour::ltgray,
                colour::white, true, true);
    draw_self(c);
}

// ---------------------------------------------------------------- the contact rules

void strike_hero(obj_stickman& hero, double damage, bool from_behind, const LabelStyle& style) {
    // A skill wind-up shields him wholly; the sound still plays.
    if (hero.skill_bolean != 1) {
        // The blow lands only if the draw beats the defence, so at 100 or more every blow is
        // parried. The combo is lost only when a blow from behind lands.
        if (static_cast<double>(rng().irandom(100)) > hero.item07_defence) {
            if (from_behind) {
                hero.player_damage = hero.player_total_damage;
                global.combo = 0;
            }
            hero.player_health -= damage;
            hero_label(hero, "-" + num_text(damage), style);
            hero.write_combo_text();
        } else {
            hero_label(hero, "DEFENCE!", label_style::defence());
        }
    }
    enemy_impact_sound();
}

// ---------------------------------------------------------------- hoppers and walker

obj_dungeon_enemy01::obj_dungeon_enemy01() : dungeon_ground_enemy(dungeon_enemy_art::kHopper, false) {}
obj_dungeon_enemy02::obj_dungeon_enemy02() : dungeon_ground_enemy(dungeon_enemy_art::kHopper2, false) {}
// The flag makes it a walker: it lowers the run's time on death, uses its own drop row and stands
// on blocks.
obj_dungeon_enemy03::obj_dungeon_enemy03() : dungeon_ground_enemy(dungeon_enemy_art::kWalker, true) {}

void dungeon_ground_enemy::create() {
    take_sprites(look_);
    family = MonsterFamily::ground;
    skill_rearm_frames = 50;
    lowers_time_ = walker_;
    move_direction = 1;
    begin(kDungeonEnemyBase, 0.4);
    // Starts to the left, which agrees with move_direction 1.
    hspeed = -3;
    vspeed = -3;
}

void dungeon_ground_enemy::step() {
    Room& r = room();
    // Hoppers look up the control and screen kinds again on each step; the walker keeps those
    // found by begin().
    if (!walker_) read_table();
    const dungeon_run_control* c = control();

    // The clear and the boss call end every hopper and walker, with counts and drops.
    if (global.game_clear == 1 || (c && c->dungeon_boss == 1)) enemy_health = 0;
    if (enemy_health <= 0) {
        die(walker_ ? kWalkerDrops : kHopperDrops);
        return;
    }
    settle_sprite(0.2, 7);
    // Standing on a block leaves the walker without gravity, so a knock upward would otherwise
    // never bring it down.
    if (walker_ && vspeed < 0 && gravity == 0) gravity = 0.3;
    if (global.game_failed == 1) enemy_health = 0;

    obj_stickman* hero = r.first<obj_stickman>();
    const double gap = hero ? box_gap(bbox(), hero->bbox()) : kNoInstanceGap;

    // A lunge at the hero's back; spent until a room edge.
    if (hero && attack_bolean == 1) {
        const bool same_way = (hspeed > 0 && hero->stickman_direction == 1) ||
                              (hspeed < 0 && hero->stickman_direction == 0);
        if (same_way && gap <= kLungeReach) {
            // Clearing this also keeps the scroll speeds below from overwriting the lunge.
            attack_bolean = 0;
            runtime().particles().effect_create_below(EffectKind::ellipse, x + sprite_width_center,
                                                      y + sprite_height_center, 1, kLungeRed);
            motion_set(point_direction(x, y, hero->x, hero->y), irange(11, 12));
        }
    }
    // Contact can hurt again only after the two have drawn 100 apart, so staying against the hero
    // costs him one blow.
    if (hero && gap >= kRearmGap && (damage_bolean == 0 || collision_bolean == 0)) {
        damage_bolean = 1;
        collision_bolean = 1;
    }

    // Knocked far away: gone, counted, no drops.
    if (gap_to_nearest<object114>(*this) > kFarRemoval) {
        // die() is not used here, so the count must be made by hand.
        count_gone();
        destroy();
        return;
    }

    if (x > r.width - sprite_width()) {
        hspeed = irange(-6, -3);
        // The edge turns it round and readies the next lunge.
        attack_bolean = 1;
        move_direction = 1;
    } else if (x < 0) {
        hspeed = irange(3, 6);
        attack_bolean = 1;
        move_direction = 0;
    }

    if (attack_bolean == 1) {
        // Without a screen the world stands still.
        const dungeon_screen_base* s = screen();
        // At 1 or 0 the scroll slows whoever moves against it to 1 and speeds a walker moving with
        // it to 6. At 2 the enemy keeps its own pace, and only one slower than 2 gets a new speed:
        // a left mover at -1 draws from -6 to -3.
        const double scroll = s ? s->move_bolean : 2;
        if (move_direction == 1) {
            if (scroll == 1) hspeed = -1;
            else if (scroll == 0 && walker_) hspeed = -6;
            else if (scroll == 2 && hspeed > -2) hspeed = irange(-6, -3);
        } else {
            if (scroll == 0) hspeed = 1;
            else if (scroll == 1 && walker_) hspeed = 6;
            else if (scroll == 2 && hspeed < 2) hspeed = irange(3, 6);
        }
    }

    // The walker stands on whatever block it reaches instead of hopping.
    if (walker_ && r.place_meeting<obj_parent_block>(*this, x, y)) {
        gravity = 0;
        // Only a block underfoot stops the vertical speed; one touched elsewhere just removes the
        // pull.
        if (r.place_meeting<obj_parent_block>(*this, x, y + 2)) vspeed = 0;
    }
}

void dungeon_ground_enemy::touch_hero(obj_stickman& hero) {
    if (damage_bolean != 1) return;
    damage_bolean = 0;
    // Without this the scroll speeds in step() would replace the knock-back of 12.
    attack_bolean = 0;
    const double away = x > hero.x ? 1 : -1;
    switch (touch_side(hero, *this)) {
        case TouchSide::behind:
            hspeed = 12 * away;
            vspeed = irange(-15, -5);
            // The walker shoves him on the way he faces, parried or not.
            if (walker_) hero.hspeed = -10 * away;
            strike_hero(hero, enemy_attack, true, label_style::hurt());
            break;
        case TouchSide::face_on:
            show_animation(hero.stickman_direction == 1 ? hit_image : hit_mirror, 0.2);
            hspeed = 12 * away;
            strike_hero(hero, enemy_attack, false, label_style::hurt());
            break;
        case TouchSide::none: break;
    }
}

static const int reg_ground_hero = collides<dungeon_ground_enemy, obj_stickman>(
    [](dungeon_ground_enemy& m, obj_stickman& h) { m.touch_hero(h); });
// Walkers are left out because step() already settles them on blocks.
static const int reg_ground_hop = collides<dungeon_ground_enemy, obj_block_ground>([](dungeon_ground_enemy& m, obj_block_ground&) {
    if (!m.walker()) m.ground_hop();
});

}  // namespace zembo
