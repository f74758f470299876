// The hero, obj_stickman, the only child of the player kind obj_parent_player
// (monsters and drops react to touching the player kind). A run controller
// creates one at the room centre; he drops to the ground and builds his record
// from `global` and the artifact tables. Each frame he runs the step script of
// his room (STICKMAN_STAGE_STEP in the stage and dungeons, STICKMAN_WAVE_STEP in
// the wave room): death, the motion states, the edge clamps, the wind-up bursts
// and the camera shake. Others read and write his record directly.
//
// Frame order matters: the move and jump controls must run their step before
// the hero's, so a clamp overrides the speed a control set in the same frame.
// Steps run in creation order, so a room places its controls before the
// instance that creates the hero.
#pragma once

#include <string>
#include <string_view>

#include "engine/instance.h"
#include "engine/room.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_defaults.h"
#include "world/obj_parent_player.h"

namespace zembo {

// Which frame script the hero runs, by room (the record's `step`).
enum class HeroScript { none = 0, stage = 1, wave = 2 };
HeroScript hero_script_for_room(std::string_view room_name);

class obj_stickman : public obj_parent_player {
    ZEMBO_KIND(obj_stickman, obj_parent_player)
public:
    static constexpr int kAttackAlarm = 1;    // sets attack_bolean again
    static constexpr int kParticleAlarm = 2;  // sets particle again
    static constexpr int kHealAlarm = 3;      // the wave room's heal tick
    static constexpr double kFriction = 0.5;
    static constexpr double kGravity = 1;
    static constexpr double kAnimSpeed = 0.2;
    static constexpr double kShakeStart = 10;  // `angle` of a fresh shake
    static constexpr double kShakeStep = 1.2;
    static constexpr double kShakeTilt = 1.6;   // degrees either way
    static constexpr double kStageClampRight = 910, kStageClampLeft = 370;
    static constexpr double kWaveClampRight = 900, kWaveClampLeft = 50;
    static constexpr double kWallGap = 15, kWallPush = 5;  // dungeon boss phase
    static constexpr double kDungeonBossPhase = 7;
    static constexpr double kHealShare = 0.03;  // of the maximum, per heal tick
    static constexpr double kHealBlockFallX = 790;

    // --- the record, in the order creation sets it (flags are 0 or 1)
    double attack_bolean = 1;       // 1 = the melee strike is ready
    double angle = kShakeStart;     // count-down of the camera shake
    double stickman_direction = 1;  // facing: 1 right, 0 left
    double combo_switch = 1;        // 1 = the next combo milestone may be announced
    double contact_heal_block = 0;  // 1 while on the wave room's heal platform
    double wave_heal = 1;           // 1 = the next heal tick may be scheduled
    HeroScript step_script = HeroScript::none;  // the record's `step`
    const Sprite* idle_image = nullptr;
    const Sprite* idle_mirror = nullptr;
    const Sprite* attack_image01 = nullptr;
    const Sprite* attack_image02 = nullptr;
    const Sprite* attack_image03 = nullptr;
    const Sprite* attack_image04 = nullptr;
    const Sprite* attack_mirror01 = nullptr;
    const Sprite* attack_mirror02 = nullptr;
    const Sprite* attack_mirror03 = nullptr;
    const Sprite* attack_mirror04 = nullptr;
    const Sprite* dash_image = nullptr;
    const Sprite* dash_mirror = nullptr;
    const Sprite* jump_image = nullptr;
    const Sprite* jump_mirror = nullptr;
    const Sprite* down_image = nullptr;
    const Sprite* down_mirror = nullptr;
    const Sprite* hurt_image = nullptr;
    const Sprite* hurt_mirror = nullptr;
    const Sprite* dizy_image = nullptr;
    const Sprite* dizy_mirror = nullptr;
    const Sprite* die_image = nullptr;
    double attack_image = 0;  // 1 while a strike or hurt animation plays
    double item02_damage = 0, item02_lucky = 0, item02_skill = 0;
    double item05_attack = 0, item05_combo = 0, item05_skill = 0;
    double item06_heal = 0, item06_skill = 0;
    double item07_defence = 0, item07_skill = 0;
    double particle = 0;             // 1 = the next wind-up burst may be made
    double jump_bolean = 1;          // 1 while standing on ground
    double skill_bolean = 0;         // 1 while a skill winds up
    double player_health = 0;        // 0 or less ends the run
    double player_total_damage = 0;  // base melee damage
    double player_damage = 0;        // with the combo bonus
    double lucky = 0;                // lucky-hit threshold, in 100
    UiRef<obj_ui_label> ui_combo;    // the combo counter; the run controller may remove it

    void create() override;
    void alarm(int n) override;
    void step() override;
    void end_step() override;
    void draw(Canvas& c) override;
    void room_end() override { destroy(); }

    bool faces_right() const override { return stickman_direction == 1; }
    bool drinks_potions() const override { return true; }
    void heal(double amount, double total) override;
    void rearm_strike() override { attack_bolean = 1; }
    // The standing sprite of his facing.
    const Sprite* idle_for_facing() const { return faces_right() ? idle_image : idle_mirror; }
    // Strike animation 0..3 for his facing.
    const Sprite* strike_sprite(int i) const;
    // Rewrites the combo counter from global.combo (skipped once the counter is gone).
    void write_combo_text();
    // Lands him where he stands: idle for his facing, no fall, standing (jump_bolean 1).
    void land_here();
    // Moves him straight down until he touches solid ground, never below the room's bottom.
    void drop_to_ground();

    // The item tables by the artifact totals, then the base damage and lucky threshold.
    void build_record();
};

// The combo counter's text: the count followed by " COMBO".
std::string combo_text(double combo);

// The frame scripts (the hero's step runs the one his room picks).
void STICKMAN_STAGE_STEP(obj_stickman& h);
void STICKMAN_WAVE_STEP(obj_stickman& h);

// Touch handlers of the hero. The ground block's and the push-back block's are
// registered here; the wave room registers the heal platform's with
// collides<obj_stickman, obj_block_heal>(...) beside that kind.
void stickman_touch_ground(obj_stickman& h);
void stickman_touch_heal_block(obj_stickman& h);
void stickman_touch_push_back(obj_stickman& h);

// What the hero and his skills need of a mode's run controller, filled by the modes at
// start-up (their kinds live in higher folders). Each unset hook does nothing.
struct HeroNeighbours {
    // Dungeons: the phase of the room's run controller (7 = boss phase). Unset, no phase is 7.
    double (*dungeon_phase)(const Room& room) = nullptr;
    // Stage: opens the ground monsters' gate, so the next one may come at once.
    void (*open_ground_gate)(Room& room) = nullptr;
    // Stage: whether the run's result panel shows.
    bool (*run_result_shown)(const Room& room) = nullptr;
};
HeroNeighbours& hero_neighbours();

// The push-back block: no behaviour of its own; touching it throws the hero leftward.
// Its mask is a 32 x 32 square from its position; rooms scale it to the area it covers.
class obj_push_back : public Instance {
    ZEMBO_KIND(obj_push_back, Instance)
public:
    void create() override;
    void draw(Canvas&) override {}
};

}  // namespace zembo
