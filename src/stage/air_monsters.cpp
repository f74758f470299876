/*
 * Runs the flying monsters and the bombs they drop. A flier's step settles death first, then
 * steers by random headings that the room edges and a height band correct, and finally starts a
 * bomb timer when the hero is far enough away. Flags and alarms work in pairs: the step clears a
 * flag and sets an alarm, and the alarm raises the flag again. The bombs fall, ride the scroll and
 * act through the contact handlers registered at the end.
 */
#include "stage/air_monsters.h"

#include <algorithm>
#include <string>

#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "world/damage_text.h"
#include "hero/obj_stickman.h"
#include "stage/ground_monsters.h"
#include "stage/main_ui_control.h"
#include "stage/monster_rules.h"
#include "world/monster_art.h"
#include "stage/obj_screen.h"
#include "world/pickups.h"

namespace zembo {

namespace {

constexpr Colour kCaptureRing = colour::yellow;
constexpr Colour kKillSmoke = colour::ltgray;
constexpr Colour kBombFlash = colour::orange;
constexpr Colour kBombBlast = colour::dkgray;
// Directions are in degrees, with y growing downwards: 270 pulls towards the ground, 90 towards
// the top of the room.
constexpr double kPullDown = 270, kPullUp = 90;
constexpr int kAirRearmFrames = 80;
constexpr double kFuseTop = 1;
constexpr double kFuseStep = 0.1;

constexpr const char* kAirCaptureKo = "몬스터 획득! 농장에 골드 생산력이#증가합니다.";

// The fliers' chances of egg, catnip, health and mana potion.
constexpr DropOdds kAirDrops{150, 2, 130, 1, 150, 5, 150, 5};

}  // namespace

// Any language other than "ko" gets the English text, which is shared with the ground monsters, so
// editing it changes both.
std::string air_capture_message(std::string_view language) {
    return language == "ko" ? kAirCaptureKo : kGroundCaptureEn;
}

// ---------------------------------------------------------------- the flier

void air_monster::create() {
    take_sprites(row().sprite);
    family = MonsterFamily::flier;
    skill_rearm_frames = kAirRearmFrames;
    damage_drifts = true;
    clears_skill_damage = true;

    collision_bolean = attack_bolean = damage_bolean = skill_damage = 1;
    move_bolean = 1;
    rw = room().width;
    // A third of the room's height, from which the step derives the flying band; dividing by 3.0
    // keeps the fraction.
    rh_3 = room().height / 3.0;
    sprite_index = idle_image;
    measure_sprite();
    STAGE_LEVEL(*this, kStageFlier);
    image_speed = 0.2;
    hspeed = 0;
    vspeed = 0;
    gravity = kGravity;
    gravity_direction = kPullDown;
}

// Raises the flags that the step waits for. The heading alarm also restores the damage and
// collision flags, so changing its interval changes how long those can stay down.
void air_monster::alarm(int n) {
    switch (n) {
        case kHeadingAlarm:
            move_bolean = 1;
            damage_bolean = 1;
            collision_bolean = 1;
            break;
        case kBombAlarm:
            drop_bomb();
            attack_bolean = 1;
            break;
        default: obj_enemy_parent::alarm(n); break;
    }
}

// Only draws of 0 to 4 release a bomb. On any other draw nothing falls, yet the alarm still
// re-arms the attack, so the flier tries again later.
void air_monster::drop_bomb() {
    if (rng().irandom(20) >= 5) return;
    const double bx = x + sprite_width_center, by = y + sprite_height_center;
    auto* b = room().create<obj_air_bomb>(bx, by);
    // The damage is copied from the flier here, so the bomb keeps it even if the flier dies before
    // it lands.
    b->point = enemy_attack;
    runtime().particles().effect_create_above(EffectKind::ellipse, bx, by, 1, kBombFlash);
}

void air_monster::step() { air_monster_step(*this, kind_); }

void air_monster_step(air_monster& m, int kind) {
    Room& r = m.room();

    // 1. A cleared run: the flier dies now, with its count and drops.
    if (global.game_clear == 1) m.enemy_health = 0;

    // 2. Death.
    if (m.enemy_health <= 0) {
        // The control object may be absent, so each counter update is guarded; the capture, the
        // smoke and the drops happen regardless.
        main_ui_control* c = r.first<main_ui_control>();
        if (c) {
            c->air_monster_number -= 1;
            c->monster_number_temp += 1;
            show_monsters_gone(r, c->monster_number_temp);
        }
        // A dead flier is either captured or killed, never both. Both outcomes count as one
        // monster gone above and lead to the same drops below.
        if (rng().irandom(kAirCaptureDraw) <= kAirCaptureAtMost) {
            runtime().particles().effect_create_above(EffectKind::ring, m.x, m.y, 2, kCaptureRing);
            capture_bubble(r, air_capture_message(global.language));
            // Kinds count from 1 and the table from 0, so kind 1 raises the farm count of entry 0.
            // A kind of 0 would index out of range.
            raise_field(global.*(kAirKinds[static_cast<std::size_t>(kind - 1)].farm_count), 1);
            if (c) c->result_monster_get += 1;
            m.destroy();
        } else {
            if (c) c->result_monster_kill += 1;
            m.destroy();
            runtime().particles().effect_create_above(EffectKind::explosion, m.x, m.y, 1, kKillSmoke);
        }
        // The position is read after destroy(), so this relies on a destroyed instance staying
        // readable until the step ends.
        monster_drops(r, m.x + m.sprite_width_center, m.y - 20, kAirDrops);
        // Leaving here keeps a dead flier from steering or starting a bomb timer.
        return;
    }

    // 3. Sprites: a finished hit animation hovers on; the heading shows the facing.
    m.settle_sprite(0.1, 5);

    // 4. A new heading every 100 frames.
    if (m.move_bolean == 1) {
        // Cleared until the heading alarm fires, so one heading lasts the whole interval. The pull
        // chosen here holds only where the height band below does not override it in the same
        // step.
        m.move_bolean = 0;
        m.hspeed = static_cast<double>(rng().irandom_range(-5, 5));
        m.gravity_direction = rng().choose(kPullUp, kPullDown);
        m.set_alarm(air_monster::kHeadingAlarm, air_monster::kHeadingFrames);
    }

    // 5.
    m.vspeed = std::clamp(m.vspeed, -air_monster::kMaxVspeed, air_monster::kMaxVspeed);

    // 6. Room edges.
    if (m.x > m.rw - m.sprite_width()) m.hspeed = -3;
    // Runs after the heading is drawn, so a new heading that points out of the room is replaced at
    // once.
    if (m.x < 0) m.hspeed = 3;

    // 7. The height band: where both tests hold, the second wins, so it bobs about rh_3 / 2.5.
    if (m.y < air_monster::kBandTop) m.gravity_direction = kPullDown;
    // In a room 720 high, rh_3 is 240 and the limit is 96: a flier at y 100 is pulled up.
    if (m.y > m.rh_3 / 2.5) m.gravity_direction = kPullUp;

    // 8. Never hovering still.
    if (m.hspeed == 0) m.hspeed = rng().random_range(-3, 3);

    // 9. Far from the hero, the bomb timer starts.
    if (global.game_clear != 1 && m.attack_bolean == 1 && gap_to_nearest<obj_stickman>(m) > air_monster::kBombGap) {
        // Allows one timer at a time. Once started it runs out even if the hero comes close, since
        // the alarm does not measure the gap again.
        m.attack_bolean = 0;
        m.set_alarm(air_monster::kBombAlarm, air_monster::kBombFrames);
    }
}

// ---------------------------------------------------------------- the bomb

void obj_air_bomb::create() {
    set_sprite("spr_air_bomb");
    image_speed = 0.1;
    gravity = kGravity;
    gravity_direction = 270;
    left = left_move_point(room());
    right = right_move_point(room());
}

void obj_air_bomb::alarm(int n) {
    if (n == kFuseAlarm) time = 1;
}

void obj_air_bomb::step() {
    // 1. The fuse burns 0.1 faster every 2 seconds, up to 1 (the margin keeps 0.1 steps from
    //    stopping a hair short of it).
    if (time == 1 && image_speed < kFuseTop - 1e-9) {
        // Blocks further raises until the fuse alarm sets time back to 1. From 0.1, nine raises
        // reach the top; in doubles the sum ends just under 1, and without the margin a tenth
        // would follow.
        time = 0;
        image_speed += kFuseStep;
        set_alarm_seconds(kFuseAlarm, kFuseSeconds);
    }
    // 2. It rides the scroll.
    hspeed = follow_ground(room(), left, right);
    // 3. Scrolled far off the ground: gone.
    if (gap_to_nearest<obj_parent_block>(*this) > kFarRemoval) destroy();
}

void obj_air_bomb::hit_hero(obj_stickman& hero) {
    // A bomb already destroyed in this frame must not hurt the hero a second time.
    if (!alive()) return;
    auto* t = room().create<obj_damage_text>(x, y);
    t->point = damage_label(point);
    t->vspeed = -5;
    hero.player_health -= point;
    runtime().particles().effect_create_above(EffectKind::explosion, x, y, 1, kBombBlast);
    destroy();
}

void obj_air_bomb::land(const Instance& ground) {
    // Zero gravity marks a bomb that has landed, so later contacts with the ground do not move it
    // again.
    if (gravity == 0) return;
    gravity = 0;
    hspeed = 0;
    vspeed = 0;
    // It has sunk into the ground by this frame's fall: set it down on the surface it touches.
    const Box b = bbox();
    const double top = ground.bbox().top;
    // With its bottom at 103 and the ground's top at 100, the bomb is lifted by 3.
    if (b.bottom > top) y -= b.bottom - top;
    room().move_contact_solid(*this, 270, room().height);
}

// ---------------------------------------------------------------- touches and kinds

static const int reg_air_contact = collides<air_monster, obj_parent_player>(
    [](air_monster& m, obj_parent_player&) { collision_airmon_player(m); });
static const int reg_bomb_hero =
    collides<obj_air_bomb, obj_stickman>([](obj_air_bomb& b, obj_stickman& h) { b.hit_hero(h); });
static const int reg_bomb_ground =
    collides<obj_air_bomb, obj_block_ground>([](obj_air_bomb& b, obj_block_ground& g) { b.land(g); });

// Like the handlers above, this runs during static initialisation; the constant exists only to
// trigger it. The assignment replaces the whole list of fliers, so a new kind must be added here.
static const bool reg_air_kinds = [] {
    stage_kinds().air = {kind_ref<obj_air_enemy_01>(), kind_ref<obj_air_enemy_02>(), kind_ref<obj_air_enemy_03>(),
                         kind_ref<obj_air_enemy_04>(), kind_ref<obj_air_enemy_05>(), kind_ref<obj_air_enemy_06>(),
                         kind_ref<obj_air_enemy_07>()};
    return true;
}();

}  // namespace zembo
