/*
 * Runs a boss from its entry to its rewards, with the picture it shows serving as most of its
 * state. A dash picture at the wall turns dizzy, a dizzy picture starts a stun, and the last frame
 * of a shot picture fires. choose_attack closes attack_bolean, and only the ready alarm opens it
 * again, armed by a stun, a released shot or a landing. An attack that ended in none of these
 * would leave the boss without a next one. What differs between the bosses comes from row().
 */
#include "dungeon/dungeon_bosses.h"

#include <algorithm>

#include "dungeon/boss_drops.h"
#include "dungeon/dungeon_boss_bullet.h"
#include "dungeon/dungeon_run.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "hero/obj_stickman.h"
#include "hero/particle_bursts.h"
#include "ui/ui_notices.h"
#include "world/ground_blocks.h"
#include "world/tap_rewards.h"

namespace zembo {

namespace {

constexpr int kLarge = 2;
constexpr Colour kMuzzleRed = colour::red;
constexpr Colour kDeathSmoke = make_colour_rgb(192, 192, 192);
constexpr Colour kBarEmpty = colour::white;
constexpr Colour kBarFull = make_colour_rgb(255, 160, 64);
constexpr double kShotAnimSpeed = 0.1;
constexpr double kDashAnimSpeed = 0.3;
constexpr double kLandedAnimSpeed = 0.2;
// The flower falls from the top edge over the half of the room the boss faces.
constexpr long long kFlowerRightMin = 500, kFlowerRightMax = 1200;
constexpr long long kFlowerLeftMin = 80, kFlowerLeftMax = 700;

bool korean() { return global.language == "ko"; }
bool run_live() { return global.game_clear == 0 && global.game_failed == 0; }

const Sprite* look(const char* name, bool mirror) {
    // A look without a picture, such as bullet2 of a boss that sends no wave, stays null. With
    // `mirror` false the plain name is used, so boss 03 gets the same bullet picture for both
    // facings.
    if (!name) return nullptr;
    return sprite_find(mirror ? std::string(name) + "_mirror" : std::string(name));
}

// The animation has passed the start of its last frame.
bool at_last_frame(const Instance& i) { return i.image_index >= i.image_number() - 1; }

Instance* create_artifact(Room& r, BossArtifact a, double x) {
    switch (a) {
        case BossArtifact::item05: return r.create<obj_item05>(x, 0);
        case BossArtifact::item06: return r.create<obj_item06>(x, 0);
        case BossArtifact::item07: return r.create<obj_item07>(x, 0);
    }
    return nullptr;
}

Instance* create_book(Room& r, BossBook b, double x) {
    switch (b) {
        case BossBook::skill06: return r.create<obj_skill06>(x, 0);
        case BossBook::skill07: return r.create<obj_skill07>(x, 0);
    }
    return nullptr;
}

// Draws afresh at each call, so rewards of one death land apart from each other.
double reward_x() { return static_cast<double>(rng().irandom_range(kRewardXMin, kRewardXMax)); }

void create_gold(Room& r, double worth) { r.create<obj_race_gold>(reward_x(), 0)->point = worth; }

}  // namespace

double dungeon_boss_attack_divisor(double stage) {
    const double base = stage == global.stage_number ? 8 : 5;
    // With health level 5 and stage 10 the divisor is 8 + 5 - 10 = 3 when the player's own stage
    // is 10, and 5 + 5 - 10 = 0, raised to 1, when it is not. The floor keeps a high stage from
    // dividing by zero or turning the attack negative.
    return std::max(1.0, base + global.stickman_health_level - stage);
}

void dungeon_boss::create() {
    const DungeonBossRow& k = row();
    const BossLooks& l = k.looks;
    idle_image = look(l.idle, false), idle_mirror = look(l.idle, true);
    dash_image = look(l.dash, false), dash_mirror = look(l.dash, true);
    shot_image = look(l.shot, false), shot_mirror = look(l.shot, true);
    hit_image = look(l.hit, false), hit_mirror = look(l.hit, true);
    dizy_image = look(l.dizzy, false), dizy_mirror = look(l.dizzy, true);
    jump_image = look(l.jump, false), jump_mirror = look(l.jump, true);
    bullet_image = look(l.bullet, false), bullet_mirror = look(l.bullet, l.bullet_mirrored);
    bullet_image02 = look(l.bullet2, false), bullet_mirror02 = look(l.bullet2, l.bullet_mirrored);
    number_at_centre = k.number_at_centre;
    number_gravity = k.number_gravity;
    projectile_shows_hit = k.projectile_stuns;

    // The fight's figures come from the hero's; without him there is no fight.
    obj_stickman* hero = room().first<obj_stickman>();
    if (!hero) {
        destroy();
        return;
    }
    // Must come before the figures below, which read `stage`.
    DUNGEON_LEVEL(stage);
    // At stage 10 and attack level 5 the factor is 20 + 10 * 2 / 5 = 24, so a hero dealing 50
    // meets a boss with 1200 health.
    const double health_factor = 20 + stage * 2 / global.stickman_attack_level;
    enemy_health_total = enemy_health = hero->player_total_damage * health_factor;
    enemy_attack = global.stickman_health_total / dungeon_boss_attack_divisor(stage);

    damage_bolean = 0;
    collision_bolean = attack_bolean = skill_damage = 1;
    // The first step sees the dash picture and sets this to 1, which keeps choose_attack out until
    // the entry has ended.
    dash = 0;
    boss_direction = 0;
    angle = k.first_shake;
    image_speed = k.start_image_speed;
    // Boss 03 runs right when created in the left half or at the centre, and left otherwise; the
    // other two run left from anywhere.
    const bool right = k.entry_to_far_wall && x <= room().width / 2.0;
    sprite_index = right ? dash_mirror : dash_image;
    hspeed = right ? k.entry_speed : -k.entry_speed;
    // Read once the picture is set, as the width is that of the current sprite.
    sprite_width_center = sprite_width() / 2;
    if (k.shakes_at_creation) start_shake();
}

void dungeon_boss::alarm(int n) {
    if (n != kReadyAlarm) {
        obj_dungeon_boss_parent::alarm(n);
        return;
    }
    damage_bolean = 0;
    attack_bolean = 1;
    dash = 0;
    say("", "");
    // The picture is part of the reset: with damage_bolean back at 0, a dizzy picture left showing
    // would start another stun in the next step.
    show_animation(facing(idle_image, idle_mirror));
}

void dungeon_boss::say(const char* ko, const char* en) const {
    if (obj_ui_text* t = room().first<obj_ui_text>()) t->point = korean() ? ko : en;
}

void dungeon_boss::step() {
    Room& r = room();
    const DungeonBossRow& k = row();

    // 1. Death, only while the hero stands.
    if (global.game_clear == 0 && enemy_health <= 0) {
        // With the hero down the boss stays at no health and the run is not cleared.
        if (obj_stickman* h = r.first<obj_stickman>(); h && h->player_health > 0) {
            die(r);
            return;
        }
    }

    // 2. Facing turns only near a side wall.
    const Box b = bbox();
    // Between the two margins the last facing stays, so a boss that stops in mid-room still faces
    // the way it was going.
    if (b.left < k.wall_margin) boss_direction = 0;
    if (b.right > r.width - k.wall_margin) boss_direction = 1;

    // 3.
    if (sprite_index == dash_image || sprite_index == dash_mirror) dash = 1;

    // 4. A dash ends against the wall ahead.
    if (sprite_index == dash_image && hspeed < 0 && b.left < k.wall_margin) {
        // Picture and direction of travel are both tested, so a dash that starts beside one wall
        // is ended only by the opposite one.
        hspeed = 0;
        sprite_index = dizy_image;
        start_shake();
    } else if (sprite_index == dash_mirror && hspeed > 0 && b.right > r.width - k.wall_margin) {
        hspeed = 0;
        sprite_index = dizy_mirror;
        start_shake();
    }

    // 5.
    if ((sprite_index == dizy_image || sprite_index == dizy_mirror) && damage_bolean == 0 &&
        (k.acts_after_run || run_live()))
        start_stun();

    // 6.
    shake();

    // 7.
    if (damage_bolean == 0 && attack_bolean == 1 && dash == 0) choose_attack();

    // 8.
    if ((sprite_index == shot_image || sprite_index == shot_mirror) && at_last_frame(*this)) release_shot();

    // 9. A hit ends in the dizzy picture of the same facing.
    if (sprite_index == hit_image && at_last_frame(*this))
        show_animation(dizy_image);
    else if (sprite_index == hit_mirror && at_last_frame(*this))
        show_animation(dizy_mirror);
}

void dungeon_boss::start_stun() {
    // Also what makes the stun start once: step 5 asks for 0 here, else the alarm would be set
    // again each step and never run out. After a dash the stun begins in the same step; after a
    // hit animation it begins in the next, since step 9 runs after step 5.
    damage_bolean = 1;
    collision_bolean = 1;
    set_alarm_seconds(kReadyAlarm, kStunSeconds);
    say(row().stun_ko, row().stun_en);
}

void dungeon_boss::shake() {
    // A shake of 10 lasts 20 steps at 0.5 each. With the effect setting off `angle` does not fall,
    // and the view is not tilted.
    if (screen_effect == 1 && global.screen_effect_bolean == 1) {
        tilt_view(1, kShakeTilt);
        angle -= kShakeStep;
    }
    if (angle <= 0) {
        end_shake();
        // Refilled here for the next shake, which is how the first may differ in length from the
        // later ones.
        angle = row().shake_reset;
    }
}

void dungeon_boss::choose_attack() {
    const DungeonBossRow& k = row();
    attack_bolean = 0;
    collision_bolean = 1;
    // irandom includes its upper bound, so 3 of 11 values give a dash. The other 8 are all shots
    // for boss 01, and split evenly between shot and jump for the other two.
    if (rng().irandom(10) < 3) {
        hspeed = faces_right() ? k.dash_speed : -k.dash_speed;
        sprite_index = facing(dash_image, dash_mirror);
        if (k.dash_restarts_animation) {
            image_index = 0;
            image_speed = kDashAnimSpeed;
        }
        // No alarm is armed for a dash: the wall ends it in a stun, whose alarm opens the next
        // choice.
        return;
    }
    if (!k.jumps || rng().irandom(1) == 0) {
        show_animation(facing(shot_image, shot_mirror), kShotAnimSpeed);
        return;
    }
    show_animation(facing(jump_image, jump_mirror));
    jumping = true;
    // Negative is upward; gravity takes back 0.5 a frame, so the boss rises for about 30 frames
    // before it falls.
    vspeed = kJumpSpeed;
    gravity = kJumpGravity;
    gravity_direction = 270;
}

void dungeon_boss::release_shot() {
    const DungeonBossRow& k = row();
    Room& r = room();
    image_index = 0;
    const double ahead = faces_right() ? 1 : -1;
    const double mx = x + ahead * k.muzzle_ahead, my = y + k.muzzle_below;
    auto* shot = r.create<bullet_dungeon_boss01>(mx, my);
    shot->sprite_index = facing(bullet_image, bullet_mirror);
    shot->hspeed = ahead * static_cast<double>(rng().irandom_range(k.shot_min, k.shot_max));
    if (k.muzzle_flash) r.runtime().particles().effect_create_below(EffectKind::explosion, mx, my, kLarge, kMuzzleRed);
    // Leaving the shot picture keeps step 8 from firing again in the next step.
    sprite_index = facing(idle_image, idle_mirror);
    if (k.acts_after_run || run_live()) say(k.shot_ko, k.shot_en);
    set_alarm_seconds(kReadyAlarm, kShotPauseSeconds);
}

void dungeon_boss::touch_ground() {
    // A boss standing on the ground touches it all the time, and one just taking off still may;
    // only a falling jumper lands.
    if (dash == 1 || !jumping || vspeed <= 0) return;
    const DungeonBossRow& k = row();
    Room& r = room();
    jumping = false;
    gravity = 0;
    vspeed = 0;
    image_speed = kLandedAnimSpeed;
    // As every solid does: back out of the block, then down onto it.
    if (!r.place_free(*this, x, y) && r.place_free(*this, xprevious, yprevious)) {
        x = xprevious;
        y = yprevious;
    }
    r.move_contact_solid(*this, 270, 0);
    sprite_index = facing(idle_image, idle_mirror);
    say(k.landing_ko, k.landing_en);
    const double ahead = faces_right() ? 1 : -1;
    if (k.landing == BossLanding::wave) {
        auto* wave = r.create<bullet_dungeon_boss01>(x + ahead * k.muzzle_ahead, y + k.muzzle_below);
        wave->sprite_index = facing(bullet_image02, bullet_mirror02);
        wave->hspeed = ahead * static_cast<double>(rng().irandom_range(k.shot_min, k.shot_max));
        // Clears the random rise given at the shot's creation, so the wave runs level along the
        // ground.
        wave->vspeed = 0;
    } else if (k.landing == BossLanding::flower) {
        const long long fx = faces_right() ? rng().irandom_range(kFlowerRightMin, kFlowerRightMax)
                                           : rng().irandom_range(kFlowerLeftMin, kFlowerLeftMax);
        create_dungeon_enemy(r, DungeonEnemy::flower, static_cast<double>(fx), 0);
    }
    start_shake();
    set_alarm_seconds(kReadyAlarm, kLandingPauseSeconds);
}

void dungeon_boss::die(Room& r) {
    const DungeonBossRow& k = row();
    // Set first: step tests this flag before calling here, and run_live is false from now on.
    global.game_clear = 1;
    // The burst comes whatever the effect setting.
    r.runtime().particles().effect_create_above(EffectKind::explosion, x, y, kLarge, kDeathSmoke);
    r.create<obj_particle_excal>(x, y);
    dungeon_boss_rewards(r, k, stage);
    // A shake cut short by the death would leave the view tilted.
    if (screen_effect == 1) end_shake();
    destroy();
}

void dungeon_boss_rewards(Room& r, const DungeonBossRow& k, double stage) {
    if (global.dungeon_phase == kBonusDungeonPhase) {
        create_gold(r, global.stage_number * kBonusGoldPerStage);
        return;
    }
    // Values 0 to 4 out of 0 to 150 win, 5 in 151 or about 3 percent.
    if (rng().irandom(kArtifactDraw) < kArtifactBelow) create_artifact(r, k.artifact, reward_x());
    // The row's member pointer picks the skill level to read. A book not yet learnt falls 5 times
    // in 101, a learnt one 5 in 201.
    const long long book_draw = global.*k.book_level < 1 ? kBookDraw : kBookLearntDraw;
    if (rng().irandom(book_draw) < kBookBelow) create_book(r, k.book, reward_x());
    if (rng().irandom(kEggDraw) < kEggBelow) r.create<obj_race_egg>(reward_x(), 0)->point = 1;
    // Two statements, so the base is drawn before the per-stage part on every compiler.
    const double base = static_cast<double>(rng().irandom_range(kGoldMin, kGoldMax));
    const double per_stage = static_cast<double>(rng().irandom_range(kGoldPerStageMin, kGoldPerStageMax));
    // At stage 10 this gives from 1500 + 10 * 200 = 3500 to 5000 + 10 * 500 = 10000.
    const double gold = base + stage * per_stage;
    create_gold(r, gold);
}

void dungeon_boss::draw(Canvas& c) {
    const DungeonBossRow& k = row();
    // The width was stored at creation, so the bar keeps its length while the pictures change.
    const double half = k.bar_sprite_wide ? sprite_width_center : kBarWidth / 2;
    // A percentage: 300 of 1200 health gives 25. The test avoids a division by zero when the total
    // is 0.
    const double amount = enemy_health_total > 0 ? enemy_health / enemy_health_total * 100 : 0;
    c.healthbar(x - half, y - k.bar_top, x + half, y - k.bar_bottom, amount, colour::black, kBarEmpty, kBarFull, true,
                true);
    draw_self(c);
}

namespace {
// After the parent's handlers of the projectile and the hero (vs_dungeon_boss.cpp).
const int reg_ground = collides<dungeon_boss, obj_block_ground>(
    [](dungeon_boss& b, obj_block_ground&) { b.touch_ground(); }, 1);
}  // namespace

}  // namespace zembo
