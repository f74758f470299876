/*
 * Runs the life of everything a dying monster drops, from the throw to the credit, plus the review
 * egg and the rising "+" text. A drop's create() reads its table row and throws it; floor touches
 * then use up its bounces, and step() lays it to rest, drifts it with the ground and steers it to
 * the hero. Touching the player kind calls the virtual collect(), which credits a run controller
 * or the wallet and ends in finish_collect(). Two fields carry the state between events: bounce
 * for falling and resting, game_over for homing. The run links must be filled in before a
 * collection can reach a controller.
 */
#include "world/pickups.h"

#include <algorithm>
#include <cmath>

#include "core/game_sounds.h"
#include "core/global.h"
#include "core/global_farm_object.h"
#include "core/neighbours.h"
#include "economy/artifact_table.h"
#include "economy/skill_table.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/runtime.h"
#include "ui/draw_text.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_counting.h"
#include "world/ground_blocks.h"
#include "world/obj_enemy_parent.h"
#include "world/obj_parent_player.h"

namespace zembo {

namespace {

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

// Indexed by DropKind like kDrops, so a new kind needs an entry at the same position in both
// tables as well as a higher kDropKinds.
constexpr const char* kDropSprites[kDropKinds] = {"spr_gold",   "spr_boss_gold", "spr_egg",           "spr_catnip",
                                                  "spr_wave_gold", "spr_egg",    "spr_health_potion", "spr_mana_potion"};

constexpr double kPotionSoundLimit = 5;  // a new potion sounds only while fewer of its kind lie about

// Takes one random draw per call, so the order of the calls in launch() decides which draw becomes
// hspeed and which vspeed.
double choose2(double a, double b) { return rng().irandom(1) == 0 ? a : b; }

// The first active instance of a run controller handed over from a mode, if any.
Instance* first_of(Room& r, const KindInfo* kind) {
    // A null kind means that no mode has registered its controller; it is treated like a room
    // without one, and the callers fall back to the wallet.
    if (!kind) return nullptr;
    for (Instance* p : r.list(*kind))
        if (p->active()) return p;
    return nullptr;
}

Instance* stage_control(Room& r) { return first_of(r, stage_run_link().control); }
Instance* wave_control(Room& r) { return first_of(r, wave_run_link().control); }

// A heal like 100 x 0.15 may miss the whole number by a rounding error.
std::string amount_text(double v) {
    const double whole = gml_round(v);
    // 14.999999999999998 shows as 15, while a truly fractional heal such as 12.5 is passed on
    // unrounded.
    return num_text(real_eq(v, whole) ? whole : v);
}

// The comma expression installs the hook while the program's static objects are initialised; the
// constant exists only to make that happen. It lets core code show a "+" text without including
// this folder.
const bool kGoldTextRegistered = (core_neighbours().gold_get_text =
                                      [](Room& r, double x, double y, double point, double vspeed) {
                                          // The hook's vspeed is a raw speed, negative for upward,
                                          // unlike the `rise` of create_gold_get_text(). It
                                          // therefore passes a rise of 0 and sets the speed
                                          // afterwards.
                                          create_gold_get_text(r, x, y, point, 0)->vspeed = vspeed;
                                      },
                                  true);

}  // namespace

void count_gold_to(Room& r, double target) {
    r.each<ui_gold>([target](ui_gold& l) { l.uiSetScore = target; });
}
void count_egg_to(Room& r, double target) {
    r.each<ui_egg>([target](ui_egg& l) { l.uiSetScore = target; });
}

void collect_burst(Room& r, double x, double y) {
    if (global.screen_effect_bolean == 1) core_neighbours().particle_attack_motion.create(r, x, y);
}

const DropRow& drop_row(DropKind k) { return kDrops[static_cast<std::size_t>(k)]; }

// The link is a local static, built on first use, so a mode may register itself during start-up
// whatever the order in which the source files are initialised.
StageRunLink& stage_run_link() {
    static StageRunLink link;
    return link;
}

WaveRunLink& wave_run_link() {
    static WaveRunLink link;
    return link;
}

// The cap applies to the base alone, so the bonus can lift a coin above 150. At stage 200 with a
// bonus of 0.1 the base is 150 and the coin is worth 165; stage 9 without a bonus gives 18, stage
// 10 gives 10.
double coin_worth(double stage_number, double item04_option) {
    const double base = std::min(150.0, stage_number < 10 ? 2 * stage_number : stage_number);
    return base + gml_round(base * item04_option);
}

double health_potion_share(double item1_total) { return artifact_potion_share(item1_total); }

// ---------------------------------------------------------------- the drop model

void bouncing_drop::create() {
    Room& r = room();
    // The throw depends on the way the hero faces, so without a hero the drop removes itself
    // before any alarm or speed is set.
    const obj_parent_player* hero = r.first<obj_parent_player>();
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
    bounce = potion() ? -10 : -12;
    set_alarm(kDriftAlarm, d.drift_frames);
    launch(hero->faces_right());
    gravity = kGravity;
    gravity_direction = 270;
    friction = d.friction;
    if (potion()) {
        int same = 0;  // the new one counted
        for (const Instance* p : r.list(kind()))
            if (p->active()) ++same;
        // The count includes the new potion: with three others about it is 4 and the sound plays,
        // with four others it is 5 and the potion appears silently.
        if (same < kPotionSoundLimit) play_game_sound("sound_create_potion");
    } else if (d.launch == Launch::coin || d.launch == Launch::mirrored_coin) {
        play_game_sound("sound_gold_create");
    }
    // Set here through the virtual call, so each kind supplies its own worth and a creator can
    // still overwrite point once the drop exists.
    point = initial_point();
}

void bouncing_drop::launch(bool hero_faces_right) {
    switch (row().launch) {
        case Launch::coin:
        case Launch::mirrored_coin: {
            // The wave coin flies the other way.
            const bool rightward = hero_faces_right == (row().launch == Launch::coin);
            // With the hero facing right, an ordinary coin starts 20 px to the right and flies
            // right; the mirrored one starts 20 px to the left and flies left.
            x += rightward ? 20 : -20;
            hspeed = rightward ? choose2(5, 7) : choose2(-5, -7);
            vspeed = choose2(-9, -12);
            break;
        }
        case Launch::egg:
        case Launch::potion:
            if (hero_faces_right) {
                hspeed = choose2(5, 7);
                // Thrown to the right, the upward speed is any whole number in the range, up to 15
                // for eggs and 12 for potions. Thrown to the left it is either 9 or 12 for both.
                vspeed = static_cast<double>(row().launch == Launch::egg ? rng().irandom_range(-15, -9)
                                                                          : rng().irandom_range(-12, -9));
            } else {
                hspeed = choose2(-5, -7);
                vspeed = choose2(-9, -12);
            }
            break;
    }
}

// Both alarms only set a state; step() acts on it in the following frames.
void bouncing_drop::alarm(int n) {
    if (n == kDriftAlarm) move_bolean = 1;
    else if (n == kHomingAlarm) game_over = 2;
}

void bouncing_drop::schedule_homing() {
    // Leaving state 0 at once matters: step() tests for 0 before calling here, and without that
    // the alarm would be set anew each frame and never run out.
    game_over = 1;
    set_alarm_seconds(kHomingAlarm, kHomingSeconds);
}

bool bouncing_drop::wave_drift_applies() const {
    switch (row().wave_drift) {
        case WaveDrift::never: return false;
        case WaveDrift::any_room: return true;
        case WaveDrift::wave_room_only: return room().name() == kWaveRoom;
    }
    return false;
}

// Runs once for each time bounce reaches 0, since setting it to 1 stops step() from calling again.
// A kind that rests in place stays where it is, even in mid-air.
void bouncing_drop::come_to_rest() {
    bounce = 1;
    gravity = 0;
    vspeed = 0;
    if (row().rests_in_place) return;
    Room& r = room();
    // Straight down onto the ground, but never below the room.
    const double room_floor = r.height;
    const double start_y = y;
    const Box before = bbox();
    // The slide is limited to the distance left to the room's bottom. If the spot one pixel lower
    // is then blocked, the drop has found ground and is done.
    if (room_floor - before.bottom >= 1) r.move_contact_solid(*this, 270, room_floor - before.bottom);
    if (!r.place_free(*this, x, y + 1)) return;
    // Nothing below (off the room's side): it stops at the level of the nearest ground
    // piece under it, or at the room's bottom.
    double level = room_floor, best = kNoInstanceGap;
    r.each<obj_parent_block>([&](const obj_parent_block& b) {
        const Box bb = b.bbox();
        const double g = box_gap(before, bb);
        // Only pieces whose top lies between the drop's underside and the room's bottom qualify,
        // so the drop is never lifted onto a piece. The gap is measured from the box before the
        // slide.
        if (g < best && bb.top >= before.bottom && bb.top <= room_floor) {
            best = g;
            level = bb.top;
        }
    });
    // Worked from the starting height, so the slide is not counted twice: with the underside at
    // 500 and the chosen level at 560, y ends 60 px below start_y.
    y = start_y + level - before.bottom;
}

void bouncing_drop::step() {
    if (global.game_failed != 0) {
        destroy();
        return;
    }
    // The order of this step counts: resting comes first so that a boss coin may fly in the same
    // frame, and the drift comes before homing, whose motion_set() replaces the drift speed.
    if (bounce == 0) come_to_rest();
    if (move_bolean == 1) hspeed = follow_ground(room(), left, right);
    // In a room without ground pieces the gap is kNoInstanceGap, above every far_removal in the
    // table, so the drop is removed there too.
    if (gap_to_nearest<obj_parent_block>(*this) > row().far_removal) {
        destroy();
        return;
    }
    if (row().homes_after_clear && global.game_clear == 1 && game_over == 0) schedule_homing();
    if (wave_drift_applies() && x > kWaveHomingX && game_over == 0) schedule_homing();
    // Kinds that rest in place wait for bounce 1 before flying; the others may leave in the middle
    // of a bounce.
    if (game_over == 2 && (!row().rests_in_place || bounce == 1)) {
        if (const obj_parent_player* hero = room().first<obj_parent_player>()) {
            double tx = hero->x, ty = hero->y + row().target_dy;
            // The target point may lie outside his box (the boss coin's is above his head):
            // once there, the drop goes on to the middle of his box, so it is always collected.
            if (point_distance(x, y, tx, ty) <= kHomingSpeed) past_target_ = true;
            if (past_target_) {
                const Box b = hero->bbox();
                tx = (b.left + b.right) / 2;
                ty = (b.top + b.bottom) / 2;
            }
            motion_set(point_direction(x, y, tx, ty), kHomingSpeed);
        }
    }
    if (row().auto_loot && global.auto_loot == 1 && game_over == 0) schedule_homing();
}

// Also restarts the resting step for a drop already at rest, because bounce goes from 1 back to 0.
void bouncing_drop::outside_room() { bounce = 0; }

void bouncing_drop::end_step() {
    // The wave drops turn rightward where they touch the room's edge.
    if (!wave_drift_applies()) return;
    const Box b = bbox();
    const Room& r = room();
    const bool inside = b.left >= 0 && b.top >= 0 && b.right <= r.width && b.bottom <= r.height;
    const bool outside = b.right < 0 || b.left > r.width || b.bottom < 0 || b.top > r.height;
    // Neither fully inside nor fully outside means the box straddles an edge: one from -4 to 20
    // across the left edge is sent right at 3 px a frame.
    if (!inside && !outside) hspeed = 3;
}

void bouncing_drop::floor_touch() {
    // From -12 the touches throw the drop up at 12, 10, 8, 6, 4 and 2, six bounces before 0; a
    // potion starting at -10 gets five. A resting drop has bounce 1 and ignores the floor.
    if (bounce < 0) {
        vspeed = bounce;
        bounce += 2;
    }
}

void bouncing_drop::finish_collect(bool plus_text, const char* sound) {
    Room& r = room();
    if (plus_text) create_gold_get_text(r, x, y, point);
    collect_burst(r, x, y);
    play_game_sound(sound);
    // Removal comes last, after the text and the burst have used the drop's position and worth.
    destroy();
}

namespace {

const int kFloorReg = collides<bouncing_drop, obj_block_floor>([](bouncing_drop& d, obj_block_floor&) {
    d.floor_touch();
});

// Coins, eggs and catnip go to anything under the player kind; the potions only to the hero.
const int kHeroReg = collides<bouncing_drop, obj_parent_player>([](bouncing_drop& d, obj_parent_player& p) {
    // Returning early leaves the potion in place, so a player who does not drink potions passes
    // through it without using it up.
    if (d.potion() && !p.drinks_potions()) return;
    d.collect(p);
});

}  // namespace

// ---------------------------------------------------------------- the kinds

double obj_gold::initial_point() const { return coin_worth(global.stage_number, global.item04_option); }

namespace {

// The stage coins credit the run's pending gold; a room without the stage's run (a bonus
// run of the coast dungeon) pays the wallet at once.
void credit_stage_gold(Room& r, double point) {
    if (Instance* c = stage_control(r)) {
        // A reference into the controller, so the addition changes the run's own total. With 500
        // in the wallet and 20 pending, a coin of 18 makes 38 pending and the counter runs to 538.
        double& pending = stage_run_link().result_money(*c);
        pending += point;
        count_gold_to(r, global.gold + pending);
    } else {
        raise_field(global.gold, point);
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

// Credits exactly one egg whatever point holds, and shows no "+" text. Pending eggs and the
// counter work as for the stage coins.
void obj_egg::collect(Instance&) {
    Room& r = room();
    if (Instance* c = stage_control(r)) {
        double& pending = stage_run_link().result_egg(*c);
        pending += 1;
        count_egg_to(r, global.egg + pending);
    } else {
        raise_field(global.egg, 1);
        count_egg_to(r, global.egg);
    }
    finish_collect(false, "sound_egg");
}

void obj_catnip::collect(Instance&) {
    raise_field(global.catnip, point);
    scr_resource_loading();
    finish_collect(true, "sound_gold");
}

double obj_wave_gold::initial_point() const { return coin_worth(global.stage_number, global.item04_option); }

void obj_wave_gold::collect(Instance&) {
    Room& r = room();
    // Unlike a stage coin, this one pays the wallet even when a controller exists. The
    // controller's money is a separate tally of the run, so the gold counter below runs to the
    // wallet alone; adding the tally would count the coin twice.
    raise_field(global.gold, point);
    const WaveRunLink& w = wave_run_link();
    if (Instance* c = wave_control(r); c && w.result_money) {
        double& money = w.result_money(*c);
        money += point;
        // The counter's step is the phase number, or 1 when the mode registered no such function.
        if (w.count_run_gold) w.count_run_gold(r, gml_round(money), w.phase_number ? w.phase_number(*c) : 1);
    }
    count_gold_to(r, global.gold);
    finish_collect(true, "sound_gold");
}

void obj_wave_egg::collect(Instance&) {
    Room& r = room();
    raise_field(global.egg, 1);
    const WaveRunLink& w = wave_run_link();
    if (Instance* c = wave_control(r); c && w.result_egg) w.result_egg(*c) += 1;
    count_egg_to(r, global.egg);
    finish_collect(false, "sound_egg");
}

double obj_health_potion::initial_point() const { return health_potion_share(global.item_total[1]); }

void obj_health_potion::collect(Instance& p) {
    // The cast holds because collect() is reached through the collision with obj_parent_player.
    auto& hero = static_cast<obj_parent_player&>(p);
    play_game_sound("sound_potion_consume");
    const double total = global.stickman_health_total;
    // point is a fraction here, not an amount: a maximum of 200 and a share of 0.15 heal 30.
    const double heal = total * point;
    hero.heal(heal, total);
    // The whole heal shows, also when the health was full or the heal was cut.
    show_label(hero.x, hero.y - 80, "+" + amount_text(heal), label_style::heal(9));
    finish_collect(false, nullptr);
}

void obj_mana_potion::collect(Instance& p) {
    play_game_sound("sound_potion_consume");
    // The seconds are matched to kSkills by position, so reordering either table changes which
    // skill gets which reduction.
    for (std::size_t k = 0; k < kManaPotionSeconds.size(); ++k)
        raise_field(global.*kSkills[k].cooltime, -kManaPotionSeconds[k]);
    show_label(p.x, p.y - 80, kManaPotionText, label_style::mana_potion());
    finish_collect(false, nullptr);
}

// ---------------------------------------------------------------- review egg

void obj_review_egg::create() {
    play_game_sound("sound_gold_create");
    set_sprite("spr_egg");
    gravity = 0.5;
    gravity_direction = 270;
    friction = 0.2;
}

void obj_review_egg::step() {
    // Stopped as it reaches the ground, then set down onto it.
    if (gravity != 0 && room().place_meeting<obj_parent_block>(*this, x, y + std::max(1.0, vspeed + gravity))) {
        gravity = 0;
        vspeed = 0;
        room().move_contact_solid(*this, 270, std::max(1.0, room().height - bbox().bottom));
    }
}

void obj_review_egg::pointer_pressed(int) {
    // destroy() comes before the payout, so a second press on an egg already removed stops here
    // and pays nothing. The lines after it still read the egg's position and point.
    if (!alive()) return;
    Room& r = room();
    destroy();
    raise_field(global.egg, point);
    create_gold_get_text(r, x, y, point);
    count_egg_to(r, global.egg);
    count_gold_to(r, global.gold);
    collect_burst(r, x, y);
    play_game_sound("sound_egg");
    global.review = 0;
}

// ---------------------------------------------------------------- "+" text

void obj_gold_get_text::create() { font = room().name() == kRaceRoom ? 4 : 2; }

void obj_gold_get_text::step() {
    // A life of 4 losing 0.1 a frame lasts about 40 frames, some 80 px of rise at the default
    // speed. Comparing with kEpsilon keeps a rounding remainder from adding a frame.
    if (alp > kEpsilon) alp -= fade_spd;
    else destroy();
}

void obj_gold_get_text::draw(Canvas& c) {
    // alp is only a timer: the text is drawn at full opacity until it is removed.
    c.set_alpha(1);
    draw_text_outline_shadow(c, "+" + num_text(point), x, y, kTextColour, kOutlineColour, kShadowColour, font);
}

obj_gold_get_text* create_gold_get_text(Room& r, double x, double y, double point, double rise) {
    obj_gold_get_text* t = r.create<obj_gold_get_text>(x, y);
    t->point = point;
    // Room y grows downward, so a positive rise becomes a negative speed.
    t->vspeed = -rise;
    return t;
}

}  // namespace zembo
