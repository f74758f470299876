// The pickups of the combat rooms. Every drop is one model, bouncing_drop: thrown
// out of a dying monster the way the hero faces, it bounces on the floor, comes to
// rest, drifts with the scrolling ground, and is collected when the hero touches
// it. Coins, eggs and catnip also fly to the hero three seconds after a clear
// (coins and catnip also with the artifact's auto-loot). The kinds differ only by
// a row of the drop table and by what their collection credits.
//
// Also here: the one-time review egg and obj_gold_get_text, the rising "+" text.
#pragma once

#include <array>

#include "engine/instance.h"
#include "engine/room.h"

namespace zembo {

// How a drop is thrown out of its creator.
enum class Launch { coin, mirrored_coin, egg, potion };

// Where a drop also starts homing once it lies right of x 760, and turns right at the room's edge.
enum class WaveDrift { never, any_room, wave_room_only };

struct DropRow {
    Launch launch;
    int drift_frames;       // until it follows the ground's scroll
    double far_removal;     // removed beyond this gap to the nearest ground piece
    bool homes_after_clear;
    bool auto_loot;         // homes with global.auto_loot
    WaveDrift wave_drift;
    double target_dy;       // homing target: the hero's x, his y plus this
    bool rests_in_place;    // comes to rest where it is (and flies only while resting)
    double friction;
    double scale;           // drawn at this size
};

enum class DropKind { gold, boss_gold, egg, catnip, wave_gold, wave_egg, health_potion, mana_potion };
inline constexpr int kDropKinds = 8;
const DropRow& drop_row(DropKind k);

class bouncing_drop : public Instance {
    ZEMBO_KIND(bouncing_drop, Instance)
public:
    static constexpr int kDriftAlarm = 0;
    static constexpr int kHomingAlarm = 1;
    static constexpr double kHomingSeconds = 3;
    static constexpr double kHomingSpeed = 7;
    static constexpr double kWaveHomingX = 760;
    static constexpr double kGravity = 0.5;

    double point = 0;        // the worth: gold, catnip 1, the heal fraction; eggs 1
    double bounce = -12;     // next floor touch's upward speed; 0 = rest next frame; 1 = resting
    double move_bolean = 0;  // 1 once the drop follows the ground's scroll
    double left = 0, right = 0;  // run speeds of the move controls, copied at creation
    double game_over = 0;    // homing: 0 none, 1 scheduled, 2 flying to the hero

    DropKind drop_kind() const { return kind_; }
    const DropRow& row() const { return drop_row(kind_); }

    void create() override;
    void alarm(int n) override;
    void step() override;
    void outside_room() override;
    void end_step() override;
    void room_end() override { destroy(); }

    // Touching a floor piece: jumps back up while bounces are left.
    void floor_touch();
    // Collected by the hero: credits, effects, removal.
    virtual void collect(Instance& hero) = 0;
    bool potion() const { return row().launch == Launch::potion; }

protected:
    explicit bouncing_drop(DropKind k) : kind_(k) {}
    // The worth at creation.
    virtual double initial_point() const { return 1; }
    // The "+" text, the burst and the sound of a collection, then the removal.
    void finish_collect(bool plus_text, const char* sound);

private:
    void launch(bool hero_faces_right);
    void come_to_rest();
    void schedule_homing();
    bool wave_drift_applies() const;
    DropKind kind_;
    bool past_target_ = false;  // homing: has reached the kind's target point once
};

// The stage coin. Its worth is the coin worth of the stage; a creator may set another.
class obj_gold : public bouncing_drop {
    ZEMBO_KIND(obj_gold, bouncing_drop)
public:
    obj_gold() : bouncing_drop(DropKind::gold) {}
    void collect(Instance& hero) override;

protected:
    double initial_point() const override;
};

// The stage boss's coin: 2 x the stage at creation; the boss adds ten times that.
class obj_boss_gold : public bouncing_drop {
    ZEMBO_KIND(obj_boss_gold, bouncing_drop)
public:
    obj_boss_gold() : bouncing_drop(DropKind::boss_gold) {}
    void collect(Instance& hero) override;

protected:
    double initial_point() const override;
};

class obj_egg : public bouncing_drop {
    ZEMBO_KIND(obj_egg, bouncing_drop)
public:
    obj_egg() : bouncing_drop(DropKind::egg) {}
    void collect(Instance& hero) override;
};

class obj_catnip : public bouncing_drop {
    ZEMBO_KIND(obj_catnip, bouncing_drop)
public:
    obj_catnip() : bouncing_drop(DropKind::catnip) {}
    void collect(Instance& hero) override;
};

class obj_wave_gold : public bouncing_drop {
    ZEMBO_KIND(obj_wave_gold, bouncing_drop)
public:
    obj_wave_gold() : bouncing_drop(DropKind::wave_gold) {}
    void collect(Instance& hero) override;

protected:
    double initial_point() const override;
};

class obj_wave_egg : public bouncing_drop {
    ZEMBO_KIND(obj_wave_egg, bouncing_drop)
public:
    obj_wave_egg() : bouncing_drop(DropKind::wave_egg) {}
    void collect(Instance& hero) override;
};

class obj_health_potion : public bouncing_drop {
    ZEMBO_KIND(obj_health_potion, bouncing_drop)
public:
    obj_health_potion() : bouncing_drop(DropKind::health_potion) {}
    void collect(Instance& hero) override;

protected:
    double initial_point() const override;
};

class obj_mana_potion : public bouncing_drop {
    ZEMBO_KIND(obj_mana_potion, bouncing_drop)
public:
    obj_mana_potion() : bouncing_drop(DropKind::mana_potion) {}
    void collect(Instance& hero) override;
};

// Coin worth at creation: a base of 2 x the stage below stage 10, the stage from 10 on,
// at most 150, plus the base times the gold bonus, rounded.
double coin_worth(double stage_number, double item04_option);
// The health potion's share of the maximum health, by global.item_total[1].
double health_potion_share(double item1_total);
// Seconds the mana potion takes off each cooldown, in the skill order (fireball ... throw).
inline constexpr std::array<double, 7> kManaPotionSeconds{3, 4, 4, 9, 14, 18, 12};
inline constexpr const char* kManaPotionText = "스킬 쿨타임 감소";

// The one-time review egg: falls onto the ground and pays `point` eggs when pressed.
class obj_review_egg : public Instance {
    ZEMBO_KIND(obj_review_egg, Instance)
public:
    double point = 0;  // eggs it pays; its creator sets 5

    void create() override;
    void step() override;
    void pointer_pressed(int touch) override;
};

// The rising "+" text of a collected coin, catnip or tap reward.
class obj_gold_get_text : public Instance {
    ZEMBO_KIND(obj_gold_get_text, Instance)
public:
    static constexpr Colour kTextColour = make_colour_rgb(251, 184, 41);  // golden yellow
    static constexpr Colour kOutlineColour = colour::white;
    static constexpr Colour kShadowColour = colour::black;

    double point = 0;       // the amount after the "+"
    double alp = 4;         // remaining life
    double fade_spd = 0.1;  // life lost per frame
    int font = 2;           // font 4 in RACE_ROOM

    void create() override;
    void step() override;
    void draw(Canvas& c) override;
    void room_end() override { destroy(); }
};

// The HUD's gold and egg counters count to these targets (every one the room holds).
void count_gold_to(Room& r, double target);
void count_egg_to(Room& r, double target);
// The hero's small burst where a pickup is collected, while the effects switch is on.
void collect_burst(Room& r, double x, double y);

// Makes a "+" text showing `point`, rising `rise` pixels a frame.
obj_gold_get_text* create_gold_get_text(Room& r, double x, double y, double point, double rise = 2);

// The stage's run controller, handed over by the stage at start-up (its kind lives in a
// higher folder): the pending gold and eggs its coins and eggs credit. While nothing is
// registered, or no controller lives in the room, they credit the wallet at once.
struct StageRunLink {
    const KindInfo* control = nullptr;  // main_ui_control
    double& (*result_money)(Instance& control) = nullptr;
    double& (*result_egg)(Instance& control) = nullptr;
};
StageRunLink& stage_run_link();

// The wave mode's run controller, handed over by the wave mode at start-up (its kind lives
// in a higher folder): the fields its drops credit and its run-gold counter. While nothing
// is registered, or no controller lives in the room, wave drops credit the wallet alone.
struct WaveRunLink {
    const KindInfo* control = nullptr;  // WAVE_ROOM_CONTROL
    double& (*result_money)(Instance& control) = nullptr;
    double& (*result_egg)(Instance& control) = nullptr;
    double (*phase_number)(const Instance& control) = nullptr;
    // Sets the room's run-gold counter to count to `target` in steps of `step`.
    void (*count_run_gold)(Room& r, double target, double step) = nullptr;
};
WaveRunLink& wave_run_link();

}  // namespace zembo
