/*
 * Runs the hero: his set-up from the saved values and artifacts, his frame logic, and what happens
 * when he touches ground, heal platform or push-back zone. create() picks a script by the room's
 * name, and step() runs it; stage and wave share frame_logic, and the wave script adds healing.
 * The parts talk through flags on the hero: touch handlers set contact_heal_block and
 * attack_bolean, the step reads them, and alarms raise them or their partners again. A gravity of
 * 0 means he has landed, and global.game_failed stops most of the logic while he dies.
 */
#include "hero/obj_stickman.h"

#include <algorithm>

#include "core/global.h"
#include "economy/artifact_table.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "hero/contact_combat.h"
#include "hero/particle_bursts.h"
#include "hero/stickman_art.h"
#include "world/obj_enemy_parent.h"
#include "world/explosions.h"
#include "world/ground_blocks.h"
#include "ui/obj_ui_label.h"

namespace zembo {

namespace {

constexpr double kHealthBarHalf = 50, kHealthBarTop = 85, kHealthBarBottom = 70;
constexpr Colour kHealthEmpty = colour::red;
constexpr Colour kHealthFull = colour::green;
constexpr double kDeathSpeed = 0.1;
constexpr double kOneShotEndSpeed = 0.1;
constexpr double kRiseSpeed = 0.4;
constexpr int kBurstFrames = 5;        // between two wind-up bursts
constexpr int kPushBackFrames = 20;
constexpr double kPushBackSpeed = -10;

// Where a room holds the hero back at its edges.
enum class Edges { stage, dungeon, wave };

Edges edges_for_room(std::string_view name) {
    if (name == "WAVE_ROOM") return Edges::wave;
    if (is_dungeon_run_room(name)) return Edges::dungeon;
    return Edges::stage;
}

// Frames count from 0, so a six-frame animation is at its end from index 5. The tolerance covers
// an index that adds up to slightly less through fractional speeds.
bool at_last_frame(const Instance& i) { return i.image_index + kEpsilon >= i.image_number() - 1; }

// Speeds compared with the usual small tolerance: gravity pointing straight down leaves
// a rounding crumb in the horizontal speed that must not count as running.
bool below_zero(double v) { return v < -kEpsilon; }
bool above_zero(double v) { return v > kEpsilon; }
bool is_zero(double v) { return real_eq(v, 0); }

// Stops him at the edge he faces by clearing his speed. His position is not corrected, so he may
// rest a little past the limit, and turning round lets him walk away again.
void edge_clamps(obj_stickman& h) {
    const Room& r = h.room();
    const bool right = h.faces_right();
    double clamp_right = obj_stickman::kStageClampRight, clamp_left = obj_stickman::kStageClampLeft;
    switch (edges_for_room(r.name())) {
        case Edges::stage: break;
        case Edges::wave:
            clamp_right = obj_stickman::kWaveClampRight;
            clamp_left = obj_stickman::kWaveClampLeft;
            break;
        case Edges::dungeon: {
            // The phase comes through an optional hook; where none is set it counts as 0.
            const double phase = hero_neighbours().dungeon_phase ? hero_neighbours().dungeon_phase(r) : 0;
            if (phase == obj_stickman::kDungeonBossPhase) {
                // The boss phase lets him walk up to the walls, which push him back.
                const Box b = h.bbox();
                // Measured from his box, not his x, and it replaces whatever speed he had. The
                // return below keeps the ordinary limits from applying as well.
                if (b.left < obj_stickman::kWallGap) h.hspeed = obj_stickman::kWallPush;
                if (b.right > r.width - obj_stickman::kWallGap) h.hspeed = -obj_stickman::kWallPush;
                return;
            }
            break;
        }
    }
    if (right && h.x > clamp_right) h.hspeed = 0;
    if (!right && h.x < clamp_left) h.hspeed = 0;
}

// Picks the sprite from his speed in a fixed order: running, end of the run, rising or falling,
// end of a one-shot. Later tests overwrite earlier ones, so a hero who moves sideways in the air
// shows the jump and not the run.
void motion_states(obj_stickman& h) {
    const bool right = h.faces_right();
    const bool free = h.attack_image == 0 && h.skill_bolean == 0;
    // Running follows the sign of the speed, not the facing.
    if (below_zero(h.hspeed) && free && h.attack_bolean == 1) h.sprite_index = h.dash_mirror;
    // attack_bolean is 0 while he is being pushed back, so that slide is not shown as running.
    if (above_zero(h.hspeed) && free && h.attack_bolean == 1) h.sprite_index = h.dash_image;
    // The run ends.
    if (h.sprite_index == h.dash_mirror && is_zero(h.hspeed) && h.skill_bolean == 0) h.sprite_index = h.idle_mirror;
    if (h.sprite_index == h.dash_image && is_zero(h.hspeed) && h.skill_bolean == 0) h.sprite_index = h.idle_image;
    // Rising and falling; the dizzy sprite of his own facing stays.
    if (below_zero(h.vspeed) && free) {
        const Sprite* rise = right ? h.jump_image : h.jump_mirror;
        const Sprite* dizzy = right ? h.dizy_image : h.dizy_mirror;
        if (h.sprite_index != dizzy && h.sprite_index != rise) {
            // The animation speed is written only on the change of sprite, together with it.
            h.sprite_index = rise;
            h.image_speed = kRiseSpeed;
        }
    }
    // A landed hero has no vertical speed, so neither this test nor the one above touches his
    // sprite.
    if (above_zero(h.vspeed) && free) {
        const Sprite* dizzy = right ? h.dizy_image : h.dizy_mirror;
        if (h.sprite_index != dizzy) h.sprite_index = right ? h.down_image : h.down_mirror;
    }
    // One-shot animations end on standing.
    if (((h.attack_image == 1 && right) || h.sprite_index == h.hurt_image || h.sprite_index == h.dizy_image) &&
        at_last_frame(h)) {
        // With attack_image back at 0 he counts as free from the next frame on, and the running,
        // rising and falling tests may choose his sprite again.
        h.attack_image = 0;
        h.image_speed = kOneShotEndSpeed;
        h.sprite_index = h.idle_image;
    }
    if (((h.attack_image == 1 && !right) || h.sprite_index == h.hurt_mirror || h.sprite_index == h.dizy_mirror) &&
        at_last_frame(h)) {
        h.attack_image = 0;
        h.image_speed = kOneShotEndSpeed;
        h.sprite_index = h.idle_mirror;
    }
}

// While a skill winds up, the particle flag and its alarm pace the bursts: each burst clears the
// flag, and the alarm raises it five frames later. build_record() leaves it at 0, so the first
// burst waits until something raises it.
void windup_bursts(obj_stickman& h) {
    if (h.particle != 1 || h.skill_bolean != 1) return;
    h.particle = 0;
    h.room().create<obj_stickman_skill_motion>(h.x, h.y);  // whatever the effects switch says
    h.start_shake();
    h.set_alarm(obj_stickman::kParticleAlarm, kBurstFrames);
}

void camera_shake(obj_stickman& h) {
    if (h.screen_effect == 1 && global.screen_effect_bolean == 1) {
        h.tilt_view(1, obj_stickman::kShakeTilt);
        h.angle -= obj_stickman::kShakeStep;
    }
    // The tilt may use up its angle while the skill still runs; the shake ends only when both are
    // over, and the angle is then reset for the next one.
    if (h.angle <= 0 && h.skill_bolean == 0) {
        h.end_shake();
        h.angle = obj_stickman::kShakeStart;
    }
}

// The frame logic both scripts share; false once the hero has removed himself.
bool frame_logic(obj_stickman& h, bool wave) {
    Room& r = h.room();
    // A cleared run can no longer fail, and setting game_failed inside makes this block run once
    // per failure.
    if (h.player_health <= 0 && global.game_failed == 0 && global.game_clear != 1) {
        // Removal, not death: the monsters count nothing and drop nothing.
        r.destroy_all<obj_enemy_parent>();
        global.game_failed = 1;
        h.show_animation(h.die_image, kDeathSpeed);
        create_burst_if_effects<obj_particle_failed>(r, h.x, h.y);
    }
    // Tested again because the block above may just have set it. Otherwise motion_states() could
    // replace the dying sprite on the same frame, and the removal below, which looks for that
    // sprite, would not come.
    if (global.game_failed == 0) {
        motion_states(h);
        edge_clamps(h);
        windup_bursts(h);
        camera_shake(h);
        // Walking left off the heal platform, he falls.
        if (wave && h.contact_heal_block == 1 && !h.faces_right() && h.x < obj_stickman::kHealBlockFallX)
            h.gravity = obj_stickman::kGravity;
    }
    // Strictly greater, unlike at_last_frame(): the last picture must have begun to play. With ten
    // frames at speed 0.1 he goes once the index passes 9.
    if (h.sprite_index == h.die_image && h.image_index > h.image_number() - 1) {
        h.destroy();
        return false;
    }
    return true;
}

const Sprite* hero_sprite(const char* name) { return sprite_find(name); }

}  // namespace

HeroScript hero_script_for_room(std::string_view name) {
    if (name == "STAGE" || is_dungeon_run_room(name)) return HeroScript::stage;
    if (name == "WAVE_ROOM") return HeroScript::wave;
    // In any other room step() does nothing, so he runs no frame logic there.
    return HeroScript::none;
}

void obj_stickman::heal(double amount, double total) {
    // Leaves health above the total alone instead of cutting it. That can happen at the start,
    // because build_record() rounds: a total of 100.6 starts him at 101. Below the total the gain
    // is capped: 95 plus 10 of 100 gives 100.
    if (player_health >= total) return;
    player_health += amount;
    if (player_health > total) player_health = total;
}

HeroNeighbours& hero_neighbours() {
    // Built on the first call, so code that runs during static initialisation can already use it.
    static HeroNeighbours n;
    return n;
}

std::string combo_text(double combo) { return num_text(combo) + " COMBO"; }

// ---------------------------------------------------------------- obj_stickman

void obj_stickman::create() {
    // Set before drop_to_ground(), which measures his box and so needs a sprite.
    sprite_index = hero_sprite(art::kIdle);
    friction = kFriction;
    gravity = kGravity;
    gravity_direction = 270;
    image_speed = kAnimSpeed;
    drop_to_ground();

    attack_bolean = 1;
    screen_effect = 0;
    angle = kShakeStart;
    stickman_direction = 1;
    combo_switch = 1;
    contact_heal_block = 0;
    wave_heal = 1;
    // The room's name is compared once here and not on every frame.
    step_script = hero_script_for_room(room().name());
    idle_image = hero_sprite(art::kIdle);
    idle_mirror = hero_sprite(art::kIdleMirror);
    attack_image01 = hero_sprite(art::kAttack[0]);
    attack_image02 = hero_sprite(art::kAttack[1]);
    attack_image03 = hero_sprite(art::kAttack[2]);
    attack_image04 = hero_sprite(art::kAttack[3]);
    attack_mirror01 = hero_sprite(art::kAttackMirror[0]);
    attack_mirror02 = hero_sprite(art::kAttackMirror[1]);
    attack_mirror03 = hero_sprite(art::kAttackMirror[2]);
    attack_mirror04 = hero_sprite(art::kAttackMirror[3]);
    dash_image = hero_sprite(art::kDash);
    dash_mirror = hero_sprite(art::kDashMirror);
    jump_image = hero_sprite(art::kJump);
    jump_mirror = hero_sprite(art::kJumpMirror);
    down_image = hero_sprite(art::kDown);
    down_mirror = hero_sprite(art::kDownMirror);
    hurt_image = hero_sprite(art::kHurt);
    hurt_mirror = hero_sprite(art::kHurtMirror);
    dizy_image = hero_sprite(art::kDizy);
    dizy_mirror = hero_sprite(art::kDizyMirror);
    die_image = hero_sprite(art::kDie);
    attack_image = 0;
    build_record();

    const bool stage = room().name() == "STAGE";
    ui_combo = hero_labels::combo_counter(stage ? 180 : 1096, stage ? 150 : 196, combo_text(global.combo));
}

// Turns artifact levels and saved values into the numbers he fights with, and resets the skill,
// jump and particle flags.
void obj_stickman::build_record() {
    const Item02Effect i2 = artifact_item02(global.item_total[2]);
    item02_damage = i2.damage;
    item02_lucky = i2.lucky;
    item02_skill = i2.skill;
    const Item05Effect i5 = artifact_item05(global.item_total[5]);
    item05_attack = i5.attack;
    item05_combo = i5.combo;
    item05_skill = i5.skill;
    const Item06Effect i6 = artifact_item06(global.item_total[6]);
    item06_heal = i6.heal;
    item06_skill = i6.skill;
    // Artifact 7 comes after artifact 2 and adds to its two shares.
    const Item07Effect i7 = artifact_item07(global.item_total[7]);
    item07_defence = i7.defence;
    item02_damage += i7.add_damage;
    item02_lucky += i7.add_lucky;
    item07_skill = i7.skill;
    particle = 0;
    jump_bolean = 1;
    skill_bolean = 0;
    // Only the first term is rounded.
    player_health = gml_round(global.stickman_health_total);
    // With a base attack of 10.4 and a share of 0.5 this is 10 + 5.2 = 15.2. The sum is kept apart
    // from player_damage so that the heal platform can take the combo bonus away by copying it
    // back.
    player_total_damage = gml_round(global.stickman_attack_damage) + global.stickman_attack_damage * item02_damage;
    player_damage = player_total_damage;
    lucky = gml_round(global.stickman_lucky_chance) + global.stickman_lucky_chance * item02_lucky;
}

void obj_stickman::alarm(int n) {
    switch (n) {
        case kAttackAlarm: attack_bolean = 1; break;
        case kParticleAlarm: particle = 1; break;
        case kHealAlarm: {
            const double max = global.stickman_health_total;
            const double gain = gml_round(max * kHealShare);
            // Unlike heal(), this also brings health that stood above the maximum down to it.
            if (player_health < max) player_health += gain;
            if (player_health > max) player_health = max;
            hero_labels::heal(x, y - 80, gain, 9);
            create_burst_if_effects<obj_particle_attack_motion>(room(), x, y);
            // Lets the wave step arm the next second. Leaving the platform does not stop an alarm
            // already running, so one last heal can still come.
            wave_heal = 1;
            break;
        }
        default: break;
    }
}

void obj_stickman::step() {
    switch (step_script) {
        case HeroScript::stage: STICKMAN_STAGE_STEP(*this); break;
        case HeroScript::wave: STICKMAN_WAVE_STEP(*this); break;
        case HeroScript::none: break;
    }
}

void obj_stickman::end_step() {
    // A hero who fell past the bottom with no ground under him comes to rest there.
    const Room& r = room();
    const Box b = bbox();
    // A rising hero is left alone, and so is one standing exactly on the bottom edge.
    if (vspeed < 0 || b.bottom <= r.height) return;
    // Lifts him by exactly the overshoot: a box bottom of 733 in a room 720 high moves him up 13.
    y -= b.bottom - r.height;
    vspeed = 0;
    gravity = 0;
    jump_bolean = 1;
    // land_here() would swap the dying sprite for the idle one, and frame_logic would then never
    // remove him.
    if (sprite_index != die_image) land_here();
}

void obj_stickman::draw(Canvas& c) {
    const double max = global.stickman_health_total;
    // A maximum of 0 shows an empty bar instead of dividing by zero; 30 of 120 gives 25.
    const double amount = max > 0 ? player_health / max * 100 : 0;
    c.healthbar(x - kHealthBarHalf, y - kHealthBarTop, x + kHealthBarHalf, y - kHealthBarBottom, amount,
                colour::black, kHealthEmpty, kHealthFull, true, true);
    draw_self(c);
}

const Sprite* obj_stickman::strike_sprite(int i) const {
    const Sprite* right[4] = {attack_image01, attack_image02, attack_image03, attack_image04};
    const Sprite* left[4] = {attack_mirror01, attack_mirror02, attack_mirror03, attack_mirror04};
    // An index outside 0 to 3 takes the nearest strike, so -1 gives the first and 7 the last.
    i = std::clamp(i, 0, 3);
    return faces_right() ? right[i] : left[i];
}

void obj_stickman::write_combo_text() {
    // The label may be gone before the hero; then there is nothing to write.
    if (obj_ui_label* l = ui_combo.get()) hero_labels::set_text(*l, combo_text(global.combo));
}

void obj_stickman::land_here() {
    hspeed = 0;
    sprite_index = idle_for_facing();
    image_speed = kAnimSpeed;
    // Both holds him in place and marks him as landed for the touch handlers, which would
    // otherwise land him afresh on every frame of contact. Whatever sends him into the air has to
    // set gravity again, as frame_logic does at the platform's edge.
    gravity = 0;
    vspeed = 0;
    jump_bolean = 1;
}

void obj_stickman::drop_to_ground() {
    // Bounded by the room's bottom: over no ground at all he ends standing on it.
    const double room_left = room().height - bbox().bottom;
    // With less than a pixel left, or already below the bottom, he stays where he is.
    if (room_left >= 1) room().move_contact_solid(*this, 270, room_left);
}

// ---------------------------------------------------------------- frame scripts

void STICKMAN_STAGE_STEP(obj_stickman& h) { frame_logic(h, false); }

void STICKMAN_WAVE_STEP(obj_stickman& h) {
    // Once he has been destroyed, no heal alarm may be set on him.
    if (!frame_logic(h, true)) return;
    if (h.contact_heal_block == 1 && h.wave_heal == 1) {
        // Cleared before the alarm is set, because setting it again on every frame would keep
        // pushing the heal a second away. The first heal comes one second after he lands.
        h.wave_heal = 0;
        h.set_alarm_seconds(obj_stickman::kHealAlarm, 1);
    }
}

// ---------------------------------------------------------------- touch handlers

void stickman_touch_ground(obj_stickman& h) {
    // A solid block puts him back where he was before he sank into it, as every
    // solid does, landed or not.
    Room& r = h.room();
    // He goes back only if the earlier place was free; otherwise one overlap would be traded for
    // another. This comes before the failure test, so a dying hero does not sink in either.
    if (!r.place_free(h, h.x, h.y) && r.place_free(h, h.xprevious, h.yprevious)) {
        h.x = h.xprevious;
        h.y = h.yprevious;
    }
    if (global.game_failed != 0) return;
    const bool right = h.faces_right();
    const Sprite* hurt = right ? h.hurt_image : h.hurt_mirror;
    const Sprite* dash = right ? h.dash_image : h.dash_mirror;
    const Sprite* dizzy = right ? h.dizy_image : h.dizy_mirror;
    // Being hurt, dashing and being dizzy are not cut short by the ground; he lands on a later
    // contact, when the sprite has changed.
    if (h.sprite_index == hurt || h.sprite_index == dash || h.sprite_index == dizzy) return;
    if (h.skill_bolean != 0 || h.gravity == 0) return;  // gravity 0 marks a landed hero
    h.land_here();
    // Stepping back can leave him above the surface by up to one frame's fall, and this closes the
    // gap.
    h.drop_to_ground();
    h.attack_image = 0;
    h.contact_heal_block = 0;
}

void stickman_touch_heal_block(obj_stickman& h) {
    if (global.game_failed != 0) return;
    // Standing on the platform costs the combo on every frame.
    h.player_damage = h.player_total_damage;
    // Must come before write_combo_text(), which reads the global. All of this precedes the tests
    // below, so even a dash across the platform loses the combo.
    global.combo = 0;
    h.write_combo_text();
    const bool right = h.faces_right();
    const Sprite* hurt = right ? h.hurt_image : h.hurt_mirror;
    const Sprite* dash = right ? h.dash_image : h.dash_mirror;
    const Sprite* dizzy = right ? h.dizy_image : h.dizy_mirror;
    if (h.sprite_index == hurt || h.sprite_index == dash || h.sprite_index == dizzy) return;
    if (h.skill_bolean != 0 || h.gravity == 0 || h.contact_heal_block == 1) return;
    h.land_here();
    h.attack_image = 0;
    // The platform's collision handler watches for this change from 0 to 1 and then sets his
    // height on the crown, which is why drop_to_ground() is not called here.
    h.contact_heal_block = 1;
}

void stickman_touch_push_back(obj_stickman& h) {
    // Leftward whichever way he faces.
    h.attack_bolean = 0;
    h.hspeed = kPushBackSpeed;
    // Each frame of contact starts the 20 frames afresh, so attacking comes back 20 frames after
    // the last touch.
    h.set_alarm(obj_stickman::kAttackAlarm, kPushBackFrames);
}

void obj_push_back::create() { set_sprite(art::kPushBackMask); }

namespace {
const int reg_ground = collides<obj_stickman, obj_block_ground>([](obj_stickman& h, obj_block_ground&) {
    stickman_touch_ground(h);
});
const int reg_push_back =
    collides<obj_stickman, obj_push_back>([](obj_stickman& h, obj_push_back&) { stickman_touch_push_back(h); });
}  // namespace

}  // namespace zembo
