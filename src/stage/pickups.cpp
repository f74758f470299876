/*
 * Carries a dropped coin, egg, catnip or potion from its launch to the moment a player touches it,
 * and paints its sprite. One shared class does the moving, steered by a table row per kind, while
 * the kinds differ in their starting point value and in what collect pays. Two small counters hold
 * the state: bounce is negative while bounces remain, 0 when the drop is due to settle and 1 once
 * settled; game_over is 0 when free, 1 while the homing alarm runs and 2 when flying to the hero.
 * A touch runs floor_touch or collect through the collision handlers registered here, and collect
 * must credit the reward before finish_collect destroys the drop. The "+" text, the clickable egg
 * and the wave run's link to its controller also live here.
 */
#include "stage/pickups.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "core/global_farm_object.h"
#include "core/neighbours.h"
#include "economy/artifact_table.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "hero/obj_stickman.h"
#include "hero/particle_bursts.h"
#include "stage/main_ui_control.h"
#include "stage/obj_enemy_parent.h"
#include "stage/obj_screen.h"
#include "ui/draw_text.h"
#include "ui/ui_counting.h"
#include "ui/obj_ui_label.h"

namespace zembo {

namespace {

// Compared with the room's name in wave_drift_applies; catnip drifts and homes like the wave drops
// only there.
constexpr const char* kWaveRoom = "WAVE_ROOM";
constexpr const char* kRaceRoom = "RACE_ROOM";

// The rows in DropKind's order.
constexpr std::array<DropRow, kDropKinds> kDrops{{
    //  launch               drift far  clear  auto   wave drift                target  rests  fric  scale
    {Launch::coin,            120, 800, true,  true,  WaveDrift::never,          -50,  false, 0.1,  1},    // obj_gold
    {Launch::coin,            120, 800, true,  false, WaveDrift::never,          -100, true,  0.1,  1},    // obj_boss_gold
    {Launch::egg,             60,  600, true,  false, WaveDrift::never,          0,    false, 0.08, 0.5},  // obj_egg
    {Launch::coin,            120, 800, true,  true,  WaveDrift::wave_room_only, -50,  false, 0.1,  1},    // obj_catnip
    {Launch::mirrored_coin,   120, 800, true,  true,  WaveDrift::any_room,       -50,  false, 0.1,  1},    // obj_wave_gold
    {Launch::egg,             60,  600, true,  false, WaveDrift::any_room,       0,    false, 0.08, 0.5},  // obj_wave_egg
    {Launch::potion,          60,  800, false, false, WaveDrift::never,          0,    false, 0.1,  1},    // obj_health_potion
    {Launch::potion,          60,  800, false, false, WaveDrift::never,          0,    false, 0.1,  1},    // obj_mana_potion
}};

// Indexed by the same DropKind value as kDrops, so a new kind needs its entry at the same position
// in both. Both egg kinds share one sprite.
constexpr const char* kDropSprites[kDropKinds] = {"spr_gold",   "spr_boss_gold", "spr_egg",           "spr_catnip",
                                                  "spr_wave_gold", "spr_egg",    "spr_health_potion", "spr_mana_potion"};

constexpr double kPotionSoundLimit = 5;  // a new potion sounds only while fewer of its kind lie about

// A null name is allowed and plays nothing; the potions rely on it, as they sound before
// finish_collect and pass nullptr there.
void play(const char* sound) {
    if (sound && global.sound_bolean == 1) audio_play_sound(sound);
}

// irandom(1) gives 0 or 1, so both values are equally likely.
double choose2(double a, double b) { return rng().irandom(1) == 0 ? a : b; }

// The HUD's gold and egg counters count to these targets (every one the room holds).
void count_gold_to(Room& r, double target) {
    r.each<ui_gold>([target](ui_gold& l) { l.uiSetScore = target; });
}
void count_egg_to(Room& r, double target) {
    r.each<ui_egg>([target](ui_egg& l) { l.uiSetScore = target; });
}

// Gives the first active controller of the kind named in the link, or null when no kind is linked
// or none is active. Callers must handle null, since wave drops can be collected without a
// controller.
Instance* wave_control(Room& r) {
    const WaveRunLink& w = wave_run_link();
    if (!w.control) return nullptr;
    for (Instance* p : r.list(*w.control))
        if (p->active()) return p;
    return nullptr;
}

// A heal like 100 x 0.15 may miss the whole number by a rounding error.
std::string amount_text(double v) {
    const double whole = gml_round(v);
    return num_text(real_eq(v, whole) ? whole : v);
}

// The comma expression fills the hook during static initialisation and leaves true in the
// constant, which exists only to make that happen. The hook's callers give a signed vspeed,
// whereas create_gold_get_text takes a rise and negates it, so 0 is passed and vspeed is set
// afterwards.
const bool kGoldTextRegistered = (core_neighbours().gold_get_text =
                                      [](Room& r, double x, double y, double point, double vspeed) {
                                          create_gold_get_text(r, x, y, point, 0)->vspeed = vspeed;
                                      },
                                  true);

}  // namespace

// The index is not range checked, so k must be one of the kinds that has a row.
const DropRow& drop_row(DropKind k) { return kDrops[static_cast<std::size_t>(k)]; }

// The link is built on the first call, so another file's static initialiser can fill it whatever
// the order in which files are initialised.
WaveRunLink& wave_run_link() {
    static WaveRunLink link;
    return link;
}

// Below stage 10 the base is twice the stage number, from 10 on it is the stage number itself,
// capped at 150. Stage 9 gives 18, stage 10 gives 10 and stage 400 gives 150. The bonus is rounded
// by itself before it is added: at stage 9 with an option of 0.1 it is 1.8, rounded to 2, for a
// total of 20.
double coin_worth(double stage_number, double item04_option) {
    const double base = std::min(150.0, stage_number < 10 ? 2 * stage_number : stage_number);
    return base + gml_round(base * item04_option);
}

double health_potion_share(double item1_total) { return artifact_potion_share(item1_total); }

// ---------------------------------------------------------------- the drop model

void bouncing_drop::create() {
    Room& r = room();
    // The launch side comes from the hero's facing, so without a hero the drop removes itself
    // before any alarm, speed or point value is set.
    const obj_stickman* hero = r.first<obj_stickman>();
    if (!hero) {
        destroy();
        return;
    }
    const DropRow& d = row();
    set_sprite(kDropSprites[static_cast<std::size_t>(kind_)]);
    image_xscale = image_yscale = d.scale;
    image_speed = image_number() > 1 ? 0.25 : 0;  // the coins turn
    left = left_move_point(r);
    right = right_move_point(r);
    move_bolean = 0;
    game_over = 0;
    // The first rebound speed. floor_touch weakens it by 2 each time, so potions bounce five times
    // (-10 to -2) and the other kinds six (-12 to -2).
    bounce = potion() ? -10 : -12;
    set_alarm(kDriftAlarm, d.drift_frames);
    // kind_ must already be set here, because launch picks its case from the row.
    launch(hero->stickman_direction == 1);
    gravity = kGravity;
    gravity_direction = 270;
    friction = d.friction;
    if (potion()) {
        int same = 0;  // the new one counted
        for (const Instance* p : r.list(kind()))
            if (p->active()) ++same;
        // The count includes the new potion: the fourth of a kind makes 4 and sounds, the fifth
        // makes 5 and stays silent. Eggs match neither branch and appear without a sound.
        if (same < kPotionSoundLimit) play("sound_create_potion");
    } else if (d.launch == Launch::coin || d.launch == Launch::mirrored_coin) {
        play("sound_gold_create");
    }
    point = initial_point();
}

// Sets only the starting offset and speeds; gravity and friction take over from there. Negative
// vspeed is upward. Coins also start 20 pixels to the side they fly to, while eggs and potions
// start where they were created.
void bouncing_drop::launch(bool hero_faces_right) {
    switch (row().launch) {
        case Launch::coin:
        case Launch::mirrored_coin: {
            // The wave coin flies the other way.
            const bool rightward = hero_faces_right == (row().launch == Launch::coin);
            x += rightward ? 20 : -20;
            hspeed = rightward ? choose2(5, 7) : choose2(-5, -7);
            vspeed = choose2(-9, -12);
            break;
        }
        case Launch::egg:
        case Launch::potion:
            // Facing right, the upward speed is a whole number from a range, -15 to -9 for an egg
            // and -12 to -9 for a potion. Facing left, both kinds take either -9 or -12.
            if (hero_faces_right) {
                hspeed = choose2(5, 7);
                vspeed = static_cast<double>(row().launch == Launch::egg ? rng().irandom_range(-15, -9)
                                                                          : rng().irandom_range(-12, -9));
            } else {
                hspeed = choose2(-5, -7);
                vspeed = choose2(-9, -12);
            }
            break;
    }
}

// The first alarm lets step start moving the drop along the ground; the second ends the wait begun
// in schedule_homing.
void bouncing_drop::alarm(int n) {
    if (n == kDriftAlarm) move_bolean = 1;
    else if (n == kHomingAlarm) game_over = 2;
}

// Leaving 0 at once is what keeps the alarm from being restarted, since step would otherwise call
// this again on the next frame and the wait would never run out.
void bouncing_drop::schedule_homing() {
    game_over = 1;
    set_alarm_seconds(kHomingAlarm, kHomingSeconds);
}

// Decides both the homing past kWaveHomingX in step and the turn at the room's edge in end_step,
// so the two apply to the same drops.
bool bouncing_drop::wave_drift_applies() const {
    switch (row().wave_drift) {
        case WaveDrift::never: return false;
        case WaveDrift::any_room: return true;
        case WaveDrift::wave_room_only: return room().name() == kWaveRoom;
    }
    return false;
}

void bouncing_drop::come_to_rest() {
    // Moves bounce off 0, so step settles the drop once and floor_touch no longer throws it up.
    bounce = 1;
    gravity = 0;
    vspeed = 0;
    // These drops stay at the height where they stopped. In step they may fly to the hero only
    // after this point.
    if (row().rests_in_place) return;
    Room& r = room();
    // Straight down onto the ground, but never below the room.
    const double room_floor = r.height;
    const double start_y = y;
    // Taken before the contact move, together with start_y, because the fallback below works from
    // the original position and discards that move.
    const Box before = bbox();
    // The distance left to the room's bottom caps the move, and with less than a pixel left it is
    // skipped.
    if (room_floor - before.bottom >= 1) r.move_contact_solid(*this, 270, room_floor - before.bottom);
    // Something solid one pixel below means the drop has landed, and the contact position stands.
    if (!r.place_free(*this, x, y + 1)) return;
    // Nothing below (off the room's side): it stops at the level of the nearest ground
    // piece under it, or at the room's bottom.
    double level = room_floor, best = kNoInstanceGap;
    r.each<obj_parent_block>([&](const obj_parent_block& b) {
        const Box bb = b.bbox();
        const double g = box_gap(before, bb);
        // Only ground whose top lies between the drop's bottom and the room's floor counts, so a
        // nearer piece beside or above it is ignored. If none qualifies, level keeps the room's
        // floor.
        if (g < best && bb.top >= before.bottom && bb.top <= room_floor) {
            best = g;
            level = bb.top;
        }
    });
    // Shifts the drop so its bottom edge meets the level: with start_y 300, a bottom of 316 and
    // ground at 500, y becomes 484. A drop already below the room's floor is lifted back by the
    // same sum.
    y = start_y + level - before.bottom;
}

// The order matters. Settling comes before the homing test, which reads bounce, and the ground
// drift comes before motion_set, which must have the last word on the speed. Both removals return
// at once so a destroyed drop does nothing more.
void bouncing_drop::step() {
    if (global.game_failed != 0) {
        destroy();
        return;
    }
    if (bounce == 0) come_to_rest();
    if (move_bolean == 1) hspeed = follow_ground(room(), left, right);
    if (gap_to_nearest<obj_parent_block>(*this) > row().far_removal) {
        destroy();
        return;
    }
    // The three triggers (stage cleared, past the wave line, auto loot) all require game_over to
    // be 0, so whichever holds first starts the single wait.
    if (row().homes_after_clear && global.game_clear == 1 && game_over == 0) schedule_homing();
    if (wave_drift_applies() && x > kWaveHomingX && game_over == 0) schedule_homing();
    // A drop that rests in place must have settled first; the others may leave in the middle of a
    // bounce.
    if (game_over == 2 && (!row().rests_in_place || bounce == 1)) {
        // Aimed afresh every step, so the drop follows a moving hero. A target_dy of -50 points
        // above the hero's own y, since y grows downward.
        if (const obj_stickman* hero = room().first<obj_stickman>())
            motion_set(point_direction(x, y, hero->x, hero->y + row().target_dy), kHomingSpeed);
    }
    if (row().auto_loot && global.auto_loot == 1 && game_over == 0) schedule_homing();
}

// Leaving the room uses up the remaining bounces, so the next step settles the drop at a ground
// level or the room's bottom.
void bouncing_drop::outside_room() { bounce = 0; }

void bouncing_drop::end_step() {
    // The wave drops turn rightward where they touch the room's edge.
    if (!wave_drift_applies()) return;
    const Box b = bbox();
    const Room& r = room();
    // Neither wholly inside nor wholly outside means the box straddles an edge, and only then is
    // the speed replaced.
    const bool inside = b.left >= 0 && b.top >= 0 && b.right <= r.width && b.bottom <= r.height;
    const bool outside = b.right < 0 || b.left > r.width || b.bottom < 0 || b.top > r.height;
    if (!inside && !outside) hspeed = 3;
}

// Each contact spends one bounce. After the one at -2, bounce is 0 and step brings the drop to
// rest; at 0 or 1 a contact changes nothing.
void bouncing_drop::floor_touch() {
    if (bounce < 0) {
        vspeed = bounce;
        bounce += 2;
    }
}

// The common end of a pickup. The text and burst are placed at the drop's position and show its
// point value, so destroy comes last.
void bouncing_drop::finish_collect(bool plus_text, const char* sound) {
    Room& r = room();
    if (plus_text) create_gold_get_text(r, x, y, point);
    create_burst_if_effects<obj_particle_attack_motion>(r, x, y);
    play(sound);
    destroy();
}

namespace {

const int kFloorReg = collides<bouncing_drop, obj_block_floor>([](bouncing_drop& d, obj_block_floor&) {
    d.floor_touch();
});

// Coins, eggs and catnip go to anything under the player kind; the potions only to the hero.
const int kHeroReg = collides<bouncing_drop, obj_parent_player>([](bouncing_drop& d, obj_parent_player& p) {
    if (d.potion() && !p.is<obj_stickman>()) return;
    d.collect(p);
});

}  // namespace

// ---------------------------------------------------------------- the kinds

double obj_gold::initial_point() const { return coin_worth(global.stage_number, global.item04_option); }

namespace {

// The stage coins credit the run's pending gold; a room without the stage's run (a bonus
// run of the coast dungeon) pays the wallet at once.
void credit_stage_gold(Room& r, double point) {
    if (main_ui_control* c = r.first<main_ui_control>()) {
        c->result_money += point;
        count_gold_to(r, global.gold + c->result_money);
    } else {
        global.gold += point;
        count_gold_to(r, global.gold);
    }
}

}  // namespace

void obj_gold::collect(Instance&) {
    credit_stage_gold(room(), point);
    finish_collect(true, "sound_gold");
}

double obj_boss_gold::initial_point() const { return 2 * global.stage_number; }

void obj_boss_gold::collect(Instance&) {
    credit_stage_gold(room(), point);
    finish_collect(true, "sound_gold");
}

// An egg is worth exactly one, whatever its point value, and gives no "+" text. Pending and wallet
// split as for the stage gold.
void obj_egg::collect(Instance&) {
    Room& r = room();
    if (main_ui_control* c = r.first<main_ui_control>()) {
        c->result_egg += 1;
        count_egg_to(r, global.egg + c->result_egg);
    } else {
        global.egg += 1;
        count_egg_to(r, global.egg);
    }
    finish_collect(false, "sound_egg");
}

void obj_catnip::collect(Instance&) {
    global.catnip += point;
    scr_resource_loading();
    finish_collect(true, "sound_gold");
}

double obj_wave_gold::initial_point() const { return coin_worth(global.stage_number, global.item04_option); }

// Unlike the stage coin, this pays the wallet at once and keeps the run's sum only as a tally. The
// counter therefore aims at the wallet alone.
void obj_wave_gold::collect(Instance&) {
    Room& r = room();
    global.gold += point;
    const WaveRunLink& w = wave_run_link();
    if (Instance* c = wave_control(r); c && w.result_money) {
        // A reference into the controller, so the addition changes its own total. The count hook
        // then gets the new total, rounded, with phase 1 when no phase hook is set.
        double& money = w.result_money(*c);
        money += point;
        if (w.count_run_gold) w.count_run_gold(r, gml_round(money), w.phase_number ? w.phase_number(*c) : 1);
    }
    count_gold_to(r, global.gold);
    finish_collect(true, "sound_gold");
}

void obj_wave_egg::collect(Instance&) {
    Room& r = room();
    global.egg += 1;
    const WaveRunLink& w = wave_run_link();
    // The run's egg tally is optional; the wallet has already been paid if there is no controller
    // or no hook.
    if (Instance* c = wave_control(r); c && w.result_egg) w.result_egg(*c) += 1;
    count_egg_to(r, global.egg);
    finish_collect(false, "sound_egg");
}

double obj_health_potion::initial_point() const { return health_potion_share(global.item_total[1]); }

void obj_health_potion::collect(Instance& p) {
    auto& hero = static_cast<obj_stickman&>(p);
    play("sound_potion_consume");
    const double total = global.stickman_health_total;
    // Here point is a share of full health, not an amount. With a total of 200 and a share of 0.15
    // the heal is 30; a hero at 185 ends at 200, and the label still reads +30.
    const double heal = total * point;
    // A hero at or above the total is left as is, so the cap can't lower health.
    if (hero.player_health < total) {
        hero.player_health += heal;
        if (hero.player_health > total) hero.player_health = total;
    }
    // The whole heal shows, also when the health was full or the heal was cut.
    show_label(hero.x, hero.y - 80, "+" + amount_text(heal), label_style::heal(9));
    finish_collect(false, nullptr);
}

void obj_mana_potion::collect(Instance& p) {
    play("sound_potion_consume");
    // Entry k is shortened by kManaPotionSeconds[k], so both lists must keep the same order, and
    // the seconds may not outnumber these seven pointers. The subtraction has no lower bound, so a
    // cooldown can drop below zero.
    double* cooldowns[7] = {&global.skill_fireball_cooltime, &global.skill_storm_cooltime,
                            &global.skill_punch_cooltime,    &global.skill_sword_cooltime,
                            &global.skill_blast_cooltime,    &global.skill_lightning_cooltime,
                            &global.skill_throw_cooltime};
    for (std::size_t k = 0; k < kManaPotionSeconds.size(); ++k) *cooldowns[k] -= kManaPotionSeconds[k];
    show_label(p.x, p.y - 80, kManaPotionText, label_style::mana_potion());
    finish_collect(false, nullptr);
}

// ---------------------------------------------------------------- review egg

void obj_review_egg::create() {
    play("sound_gold_create");
    set_sprite("spr_egg");
    gravity = 0.5;
    gravity_direction = 270;
    friction = 0.2;
}

// Looks ahead by the coming fall, at least one pixel, so the egg is caught before it sinks into
// the ground. Clearing gravity also disables the test, so the landing runs once.
void obj_review_egg::step() {
    // Stopped as it reaches the ground, then set down onto it.
    if (gravity != 0 && room().place_meeting<obj_parent_block>(*this, x, y + std::max(1.0, vspeed + gravity))) {
        gravity = 0;
        vspeed = 0;
        room().move_contact_solid(*this, 270, std::max(1.0, room().height - bbox().bottom));
    }
}

void obj_review_egg::pointer_pressed(int) {
    // The egg is destroyed before it pays, so a second press on the same egg stops here and can't
    // pay twice. The position and point are still read after destroy, which needs the object to
    // outlast that call.
    if (!alive()) return;
    Room& r = room();
    destroy();
    global.egg += point;
    create_gold_get_text(r, x, y, point);
    count_egg_to(r, global.egg);
    count_gold_to(r, global.gold);
    create_burst_if_effects<obj_particle_attack_motion>(r, x, y);
    play("sound_egg");
    global.review = 0;
}

// ---------------------------------------------------------------- "+" text

void obj_gold_get_text::create() { font = room().name() == kRaceRoom ? 4 : 2; }

// alp serves as a countdown to removal. Repeated subtraction may end slightly off zero, hence the
// comparison with kEpsilon.
void obj_gold_get_text::step() {
    if (alp > kEpsilon) alp -= fade_spd;
    else destroy();
}

void obj_gold_get_text::draw(Canvas& c) {
    c.set_alpha(1);
    draw_text_outline_shadow(c, "+" + num_text(point), x, y, kTextColour, kOutlineColour, kShadowColour, font);
}

// The object's create has already run when point and vspeed are set here, so create can't depend
// on them. A positive rise becomes a negative, upward vspeed.
obj_gold_get_text* create_gold_get_text(Room& r, double x, double y, double point, double rise) {
    obj_gold_get_text* t = r.create<obj_gold_get_text>(x, y);
    t->point = point;
    t->vspeed = -rise;
    return t;
}

}  // namespace zembo

// ================================================================ art

namespace zembo {

namespace {

constexpr Colour rgb(int r, int g, int b) { return make_colour_rgb(r, g, b); }

// A coin turning about its upright axis: frame 0 faces the player.
void coin_face(Canvas& c, int frame, double w, double h, Colour rim, Colour face, Colour shine, int emblem) {
    // It turns only part way, so a coin at rest always reads as a coin.
    static constexpr double kWidths[] = {1, 0.9, 0.72, 0.55, 0.72, 0.9};
    // k narrows only the horizontal radius: a 32-pixel coin has rx 15 on frame 0 and 8.25 on frame
    // 3, while ry stays 15. The remainder lets frames past 5 wrap round; a negative frame would
    // index outside the table.
    const double k = kWidths[frame % 6], cx = w / 2, cy = h / 2, rx = (w / 2 - 1) * k, ry = h / 2 - 1;
    c.set_colour(rgb(120, 80, 10));
    c.ellipse(cx - rx - 1, cy - ry, cx + rx + 1, cy + ry + 1, false);
    c.ellipse_colour(cx - rx, cy - ry, cx + rx, cy + ry, face, rim, false);
    {
        c.set_colour(rim);
        c.ellipse(cx - rx * 0.7, cy - ry * 0.7, cx + rx * 0.7, cy + ry * 0.7, true);
        c.set_colour(rgb(150, 100, 10));
        // The emblem's x offsets are multiplied by k and its y offsets are not, so it narrows
        // along with the coin.
        const double s = ry * 0.4;
        switch (emblem) {
            case 0:  // a star
                for (int i = 0; i < 5; ++i) {
                    // Each point of the star is two triangles sharing the edge from centre to tip,
                    // with notches 36 degrees to either side at 0.45 of the radius. Starting at 90
                    // puts the first tip at the top.
                    const double a = 90 + i * 72;
                    c.triangle(cx, cy, cx + lengthdir_x(s * 0.45 * k, a - 36), cy + lengthdir_y(s * 0.45, a - 36),
                               cx + lengthdir_x(s * k, a), cy + lengthdir_y(s, a), false);
                    c.triangle(cx, cy, cx + lengthdir_x(s * 0.45 * k, a + 36), cy + lengthdir_y(s * 0.45, a + 36),
                               cx + lengthdir_x(s * k, a), cy + lengthdir_y(s, a), false);
                }
                break;
            case 1:  // a crown
                c.rectangle(cx - s * k, cy, cx + s * k, cy + s * 0.5, false);
                c.triangle(cx - s * k, cy, cx - s * 0.5 * k, cy, cx - s * k, cy - s * 0.8, false);
                c.triangle(cx - s * 0.4 * k, cy, cx + s * 0.4 * k, cy, cx, cy - s, false);
                c.triangle(cx + s * 0.5 * k, cy, cx + s * k, cy, cx + s * k, cy - s * 0.8, false);
                break;
            default:  // a wave
                c.line(cx - s * k, cy + s * 0.2, cx - s * 0.3 * k, cy - s * 0.3, 2);
                c.line(cx - s * 0.3 * k, cy - s * 0.3, cx + s * 0.3 * k, cy + s * 0.3, 2);
                c.line(cx + s * 0.3 * k, cy + s * 0.3, cx + s * k, cy - s * 0.2, 2);
                break;
        }
    }
    c.set_colour(shine);
    c.set_alpha(0.8);
    c.ellipse(cx - rx * 0.55, cy - ry * 0.75, cx - rx * 0.1, cy - ry * 0.45, false);
    // Alpha stays set on the canvas, so it goes back to 1 for whatever is drawn next.
    c.set_alpha(1);
}

void gold(Canvas& c, int frame, double w, double h) {
    coin_face(c, frame, w, h, rgb(230, 160, 20), rgb(255, 225, 80), colour::white, 0);
}
void boss_gold(Canvas& c, int frame, double w, double h) {
    coin_face(c, frame, w, h, rgb(220, 140, 10), rgb(255, 215, 60), colour::white, 1);
}
void wave_gold(Canvas& c, int frame, double w, double h) {
    coin_face(c, frame, w, h, rgb(210, 170, 40), rgb(250, 235, 130), rgb(200, 240, 255), 2);
}

// Both egg kinds are painted by this; their row's scale of 0.5 shows the 48 by 60 picture at 24 by
// 30.
void egg(Canvas& c, int, double w, double h) {
    c.set_colour(rgb(150, 100, 10));
    c.ellipse(1, 3, w - 1, h, false);
    c.ellipse_colour(3, 3, w - 3, h - 2, rgb(255, 240, 140), rgb(235, 170, 30), false);
    c.set_colour(colour::white);
    c.set_alpha(0.85);
    c.ellipse(w * 0.26, h * 0.18, w * 0.44, h * 0.42, false);
    c.set_alpha(1);
    // Sparkles.
    c.set_colour(rgb(255, 255, 220));
    c.triangle(w * 0.7, h * 0.3, w * 0.78, h * 0.38, w * 0.7, h * 0.46, false);
    c.triangle(w * 0.7, h * 0.3, w * 0.62, h * 0.38, w * 0.7, h * 0.46, false);
}

void catnip(Canvas& c, int, double w, double h) {
    const Colour stem = rgb(40, 110, 40), leaf = rgb(60, 170, 60), light = rgb(150, 230, 120);
    c.set_colour(stem);
    c.line(w * 0.5, h - 2, w * 0.5, h * 0.15, 3);
    const struct {
        double y, dir;
    } leaves[] = {{0.75, -1}, {0.6, 1}, {0.42, -1}, {0.28, 1}};
    // Each leaf is drawn twice, first slightly larger in the stem's colour, which leaves a dark
    // outline. dir puts it left (-1) or right (1) of the stem.
    for (const auto& l : leaves) {
        const double lx = w * 0.5 + l.dir * w * 0.22, ly = h * l.y;
        c.set_colour(stem);
        c.ellipse(lx - w * 0.23, ly - h * 0.11, lx + w * 0.23, ly + h * 0.11, false);
        c.ellipse_colour(lx - w * 0.2, ly - h * 0.09, lx + w * 0.2, ly + h * 0.09, light, leaf, false);
    }
    c.set_colour(rgb(200, 150, 230));
    c.circle(w * 0.5, h * 0.14, w * 0.1, false);  // the blossom
    c.circle(w * 0.42, h * 0.2, w * 0.07, false);
    c.circle(w * 0.58, h * 0.2, w * 0.07, false);
}

// Paints from back to front, so the liquid covers the glass and the mark covers the liquid. The
// mark is a cross or the same five-pointed star as on the coin.
void flask(Canvas& c, double w, double h, Colour liquid, Colour light, bool cross) {
    // Glass, a cork, the liquid and its mark.
    c.set_colour(rgb(140, 90, 50));
    c.rectangle(w * 0.36, 0, w * 0.64, h * 0.14, false);
    c.set_colour(rgb(220, 235, 245));
    c.rectangle(w * 0.38, h * 0.12, w * 0.62, h * 0.34, false);
    c.circle(w * 0.5, h * 0.64, w * 0.46, false);
    c.circle_colour(w * 0.5, h * 0.66, w * 0.4, light, liquid, false);
    c.set_colour(colour::white);
    if (cross) {
        c.rectangle(w * 0.44, h * 0.52, w * 0.56, h * 0.8, false);
        c.rectangle(w * 0.33, h * 0.6, w * 0.67, h * 0.72, false);
    } else {
        for (int i = 0; i < 5; ++i) {
            const double a = 90 + i * 72, cx = w * 0.5, cy = h * 0.66, s = w * 0.2;
            c.triangle(cx, cy, cx + lengthdir_x(s * 0.45, a - 36), cy + lengthdir_y(s * 0.45, a - 36),
                       cx + lengthdir_x(s, a), cy + lengthdir_y(s, a), false);
            c.triangle(cx, cy, cx + lengthdir_x(s * 0.45, a + 36), cy + lengthdir_y(s * 0.45, a + 36),
                       cx + lengthdir_x(s, a), cy + lengthdir_y(s, a), false);
        }
    }
    c.set_alpha(0.7);
    c.ellipse(w * 0.22, h * 0.45, w * 0.36, h * 0.62, false);
    c.set_alpha(1);
}

void health_potion(Canvas& c, int, double w, double h) { flask(c, w, h, rgb(200, 20, 40), rgb(255, 110, 110), true); }
void mana_potion(Canvas& c, int, double w, double h) { flask(c, w, h, rgb(30, 60, 210), rgb(110, 170, 255), false); }

// The names must match those given to set_sprite. The coins' six frames agree with the six widths
// in coin_face, and a count above 1 is also what makes a drop animate in create; the single-frame
// painters ignore their frame argument.
const SpriteEntry s_gold{Sprite{"spr_gold", 32, 32, 16, 16, 6, {}, gold}};
const SpriteEntry s_boss_gold{Sprite{"spr_boss_gold", 80, 80, 40, 40, 6, {}, boss_gold}};
const SpriteEntry s_wave_gold{Sprite{"spr_wave_gold", 32, 32, 16, 16, 6, {}, wave_gold}};
const SpriteEntry s_egg{Sprite{"spr_egg", 48, 60, 24, 30, 1, {}, egg}};
const SpriteEntry s_catnip{Sprite{"spr_catnip", 36, 40, 18, 20, 1, {}, catnip}};
const SpriteEntry s_health_potion{Sprite{"spr_health_potion", 32, 40, 16, 20, 1, {}, health_potion}};
const SpriteEntry s_mana_potion{Sprite{"spr_mana_potion", 32, 40, 16, 20, 1, {}, mana_potion}};

}  // namespace

}  // namespace zembo
