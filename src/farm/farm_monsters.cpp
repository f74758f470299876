/*
 * Creates the farm's monsters and moves them about, each with a label showing its production. A
 * kind number indexes parallel tables for the capture count and the maker function. Creation picks
 * the sprites and count and builds the label; each step then moves the label, may choose a new
 * sideways speed and turns the sprite to match. move_bolean paces those choices: a step clears it
 * and sets an alarm, and the alarm sets it again. Ground monsters stay in motion by bouncing off
 * ground blocks, fliers by having their gravity turned up or down.
 */
#include "farm/farm_monsters.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/global.h"
#include "core/neighbours.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/sprite.h"
#include "farm/farm_room_layout.h"
#include "world/ground_blocks.h"
#include "world/monster_art.h"

namespace zembo {

namespace {

constexpr double kImageSpeed = 0.2;
constexpr double kGroundStartVspeed = -3;
constexpr double kGroundGravity = 0.4, kAirGravity = 0.1, kAirFriction = 0.02;
constexpr int kMaxHspeed = 4;
constexpr int kGroundChoiceFrames = 140;
constexpr int kAirChoiceMin = 60, kAirChoiceMax = 180;
constexpr double kWrapMargin = 1;
constexpr Colour kLabelShadow = make_colour_rgb(64, 64, 64);

// The fourteen capture counts in the farm's order: ground 1 to 7, then flying 1 to 7.
constexpr std::array<double Global::*, kFarmKinds> kCounts{
    &Global::farm_monster01,     &Global::farm_monster02,     &Global::farm_monster03,
    &Global::farm_monster04,     &Global::farm_monster05,     &Global::farm_monster06,
    &Global::farm_monster07,     &Global::farm_monster_air01, &Global::farm_monster_air02,
    &Global::farm_monster_air03, &Global::farm_monster_air04, &Global::farm_monster_air05,
    &Global::farm_monster_air06, &Global::farm_monster_air07,
};

using Maker = farm_monster* (*)(Room&, double, double);
// Gives every monster type a function of the same signature, so that the table below can pick the
// type at run time.
template <typename T>
farm_monster* make(Room& r, double x, double y) {
    return r.create<T>(x, y);
}
constexpr std::array<Maker, kFarmKinds> kMakers{
    make<obj_farm_monster01>,     make<obj_farm_monster02>,     make<obj_farm_monster03>,
    make<obj_farm_monster04>,     make<obj_farm_monster05>,     make<obj_farm_monster06>,
    make<obj_farm_monster07>,     make<obj_farm_air_monster01>, make<obj_farm_air_monster02>,
    make<obj_farm_air_monster03>, make<obj_farm_air_monster04>, make<obj_farm_air_monster05>,
    make<obj_farm_air_monster06>, make<obj_farm_air_monster07>,
};

// The production tick looks the monsters up by kind.
const bool kRegistered = [] {
    // The order must match kCounts and kMakers, since a kind number means a position in those
    // tables. The initialiser runs for this assignment; its result only gives the constant a
    // value.
    core_neighbours().farm_monsters = {
        &obj_farm_monster01::kind_info(),     &obj_farm_monster02::kind_info(),
        &obj_farm_monster03::kind_info(),     &obj_farm_monster04::kind_info(),
        &obj_farm_monster05::kind_info(),     &obj_farm_monster06::kind_info(),
        &obj_farm_monster07::kind_info(),     &obj_farm_air_monster01::kind_info(),
        &obj_farm_air_monster02::kind_info(), &obj_farm_air_monster03::kind_info(),
        &obj_farm_air_monster04::kind_info(), &obj_farm_air_monster05::kind_info(),
        &obj_farm_air_monster06::kind_info(), &obj_farm_air_monster07::kind_info(),
    };
    return true;
}();

// Ground kinds hop without end; a flier that reaches the ground bounces the same way.
const int kHopReg = collides<farm_monster, obj_block_ground>([](farm_monster& m, obj_block_ground&) {
    // Sets the speed instead of adding to it, so the height of a hop does not depend on how fast
    // the monster fell. Negative is upwards.
    m.vspeed = m.hop_speed();
});

}  // namespace

// The index is not checked: kind must be from 0 to kFarmKinds - 1.
double farm_kind_count(int kind) { return global.*kCounts[static_cast<std::size_t>(kind)]; }

farm_monster* create_farm_monster(Room& r, int kind, double x, double y) {
    return kMakers[static_cast<std::size_t>(kind)](r, x, y);
}

// ---------------------------------------------------------------- both families

void farm_monster::create() {
    const auto& looks = flying() ? monster_art::kAirLooks : monster_art::kGroundLooks;
    // The mirrored sprite is looked up by suffix, so both names have to be registered; sprite_find
    // gives null for an unknown one.
    const std::string base = looks[static_cast<std::size_t>(look())];
    image_idle = sprite_find(base);
    image_mirror = sprite_find(base + "_mirror");
    sprite_index = image_mirror;
    image_speed = kImageSpeed;
    depth = kFarmMonsterDepth;
    move_bolean = 1;
    // look() counts within its own family, so fliers are shifted past the ground kinds: look 2 of
    // the fliers is kind 9, the third air count.
    count = farm_kind_count(look() + (flying() ? kFarmGroundKinds : 0));
    // Needs sprite_index set above, and must itself come before make_label, which uses both width
    // and count.
    width = sprite_width();
    make_label();
}

// The bonus is rounded by itself before it is added: a count of 20 with pro_point 0.25 gives 20 +
// 5 = 25.
double farm_monster::production() const { return count + gml_round(count * global.pro_point); }

double farm_monster::hop_speed() {
    // The first ground kind jumps a little higher.
    const long long top = !flying() && look() == 0 ? -10 : -9;
    return static_cast<double>(rng().irandom_range(top, -6));
}

// Lets the next step choose a new movement; the step sets this alarm again when it does.
void farm_monster::alarm(int n) {
    if (n == kMoveAlarm) move_bolean = 1;
}

void farm_monster::end_step() {
    if (at_room_boundary()) move_wrap(true, true, kWrapMargin);
}

void farm_monster::make_label() {
    auto* l = room().create<ui_label_score>(x, y - kLabelAbove);
    l->uiSetWidth = width;
    l->set_size(width, 24);
    l->uiFont = 0;
    l->uiDrawBackColor = 0;
    l->uiTextColor = colour::white;
    l->uiDrawOutlines = 1;
    l->uiDrawShadows = 2;
    l->uiBackColor2 = kLabelShadow;
    l->uiAlign = 1;
    l->uiAlignV = 0;
    // The figure is taken when the label is made; place_label only moves the label and does not
    // refresh the number.
    l->uiSetScore = production();
    l->depth = kFarmLabelDepth;
    farm_label = l;
}

void farm_monster::place_label() {
    // The label may be gone by now; face_and_label makes a new one at the end of the same step.
    if (ui_label_score* l = farm_label.get()) {
        l->x = x;
        l->y = y - kLabelAbove;
    }
}

void farm_monster::face_and_label() {
    // A monster standing still faces the same way as one moving right.
    sprite_index = hspeed < 0 ? image_idle : image_mirror;
    image_speed = kImageSpeed;
    if (!farm_label.get()) make_label();
}

// ---------------------------------------------------------------- ground

void farm_ground_monster::create() {
    // The shared setup comes first; the lines after it add a small upward start and a pull
    // downwards (270 degrees), which brings the monster to the ground for its first bounce.
    farm_monster::create();
    vspeed = kGroundStartVspeed;
    gravity = kGroundGravity;
    gravity_direction = 270;
}

void farm_ground_monster::step() { farm_monster_step(*this); }

void farm_monster_step(farm_ground_monster& m) {
    m.place_label();
    // True on the first step and again after each alarm, 140 frames apart. The speed drawn may be
    // 0, and the monster then hops on the spot until the next choice.
    if (m.move_bolean == 1) {
        m.move_bolean = 0;
        m.hspeed = static_cast<double>(rng().irandom_range(-kMaxHspeed, kMaxHspeed));
        m.set_alarm(farm_monster::kMoveAlarm, kGroundChoiceFrames);
    }
    m.face_and_label();
}

// ---------------------------------------------------------------- flying

void farm_air_monster::create() {
    farm_monster::create();
    gravity = kAirGravity;
    gravity_direction = 270;
    friction = kAirFriction;
}

void farm_air_monster::step() { farm_air_monster_step(*this); }

void farm_air_monster_step(farm_air_monster& m) {
    m.place_label();
    if (m.move_bolean == 1) {
        m.hspeed = static_cast<double>(rng().irandom_range(-kMaxHspeed, kMaxHspeed));
        m.move_bolean = 0;
        // 90 pulls up and 270 pulls down, so a flier drifts either way until its next choice,
        // which comes after a random 60 to 180 frames.
        m.gravity_direction = rng().irandom_range(0, 1) == 0 ? 90 : 270;
        m.direction_convert = static_cast<int>(rng().irandom_range(kAirChoiceMin, kAirChoiceMax));
        m.set_alarm(farm_monster::kMoveAlarm, m.direction_convert);
    }
    // Gravity adds to the speed step after step, so without this limit a flier would keep gaining
    // speed between choices.
    m.vspeed = std::clamp(m.vspeed, -farm_air_monster::kSpeedCap, farm_air_monster::kSpeedCap);
    // These two checks come after the random choice so that they overrule it. In a room 600 high,
    // a flier below y = 300 is pulled up again. Only the pull is turned, not the speed, so it
    // coasts a little past the edge before it comes back.
    if (m.y < farm_air_monster::kBandTop) m.gravity_direction = 270;
    if (m.y > m.room().height / 2.0) m.gravity_direction = 90;
    m.face_and_label();
}

}  // namespace zembo
