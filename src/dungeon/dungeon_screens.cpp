/*
 * Scrolls the dungeon past a hero who pushes against an edge of the play area, and drops the
 * potions that heal him. room_start() fetches the speeds left and right, from which step() sets
 * the background layers while the hero moves outward and the goal is open. In the forest the same
 * step changes the controller's distance, on which its phases depend. move_bolean publishes the
 * direction, and scrolling right may drop a potion. The potion bounces, comes to rest, drifts in
 * the direction of layer 1 and is used up when the hero touches it.
 */
#include "dungeon/dungeon_screens.h"

#include <algorithm>
#include <string>

#include "dungeon/dungeon_run_control.h"
#include "economy/artifact_table.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "engine/sprite.h"
#include "hero/obj_stickman.h"
#include "hero/particle_bursts.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_counting.h"
#include "ui/ui_label.h"
#include "ui/ui_notices.h"
#include "economy/screen_parts.h"
#include "world/ground_blocks.h"
#include "world/obj_enemy_parent.h"

namespace zembo {

namespace {

// The rows store this function rather than its result, so the kind is looked up when control()
// runs and not while the rows are being initialised.
template <typename T>
const KindInfo* kind_of() {
    return &T::kind_info();
}

}  // namespace

// The two numbers after the layers are the layer count and the tested layer, here 7 and 7. The
// tested layer needs offset 0, because step() compares its speed with left and right exactly to
// see whether the speeds are already set.
const DungeonScreenRow kForestScreen{
    kind_of<DUNGEON_ROOM_CONTROL>, ScreenGoal::distance,
    {{{1, 4}, {2, 3}, {3, 2}, {4, 2}, {5, 2}, {6, 0}, {7, 0}}}, 7, 7, PotionDrop::at_hero, 200};
// The third value of a layer marks it as fixed: layer 0 creeps at 0.2 whatever the hero's speed.
const DungeonScreenRow kGolemScreen{
    kind_of<DUNGEON_ROOM_CONTROL02>, ScreenGoal::time,
    {{{0, 0.2, true}, {1, 3}, {2, 2}, {3, 1}, {4, 0}, {5, 0}}}, 6, 5, PotionDrop::left_part, 800};
const DungeonScreenRow kCoastScreen{
    kind_of<DUNGEON_ROOM_CONTROL03>, ScreenGoal::time,
    {{{0, 0.2, true}, {1, 4}, {2, 2}, {3, 1}, {4, 0}}}, 5, 4, PotionDrop::left_part, 800};
const DungeonScreenRow kUnenteredScreen{
    kind_of<DUNGEON_ROOM_CONTROL03>, ScreenGoal::time, {{{0, 0}}}, 1, 0, PotionDrop::none, 0};

std::string forest_status_text(double time_01, double distance) {
    if (global.language == "ko")
        return "남은시간   " + num_text(time_01) + "          남은거리   " + num_text(distance) + " M";
    return "Time   " + num_text(time_01) + "   Distance   " + num_text(distance) + " M";
}

// ---------------------------------------------------------------- the screen

void dungeon_screen_model::create() {
    idle_image_ = sprite_find("spr_stickman_idle");
    idle_mirror_ = sprite_find("spr_stickman_idle_mirror");
    hurt_image_ = sprite_find("spr_stickman_hurt");
    hurt_mirror_ = sprite_find("spr_stickman_hurt_mirror");
}

void dungeon_screen_model::room_start() {
    Room& r = room();
    left = left_move_point(r);
    right = right_move_point(r);
    r.set<ui_egg>(&ui_egg::uiSetScore, global.egg);
    r.set<ui_gold>(&ui_gold::uiSetScore, global.gold);
    r.set<ui_ticket>(&ui_ticket::uiTextValue, fixed_ticket_text());
}

void dungeon_screen_model::alarm(int n) {
    if (n == kPotionAlarm) potion = 1;
}

dungeon_run_control* dungeon_screen_model::control() const {
    // Searches by the kind the row names and passes over deactivated instances. The cast holds
    // because the kinds in the rows derive from dungeon_run_control.
    for (Instance* p : room().list(*row().control()))
        if (p->active()) return static_cast<dungeon_run_control*>(p);
    return nullptr;
}

bool dungeon_screen_model::goal_holds(const dungeon_run_control* c) const {
    // False without a controller, which is what lets step() use c unchecked wherever free_pose is
    // true.
    if (!c) return false;
    // On the coast time_01 is the kills still required, so there the scrolling stops with the last
    // one.
    return row().goal == ScreenGoal::distance ? c->distance > 0 : c->time_01 > 0;
}

double dungeon_screen_model::layer_speed(int layer) const {
    const Room& r = room();
    // A missing layer reads as speed 0. If that were the tested layer, the stop branch in step()
    // would see nothing to stop and the others would scroll on.
    return layer < static_cast<int>(r.backgrounds.size()) ? r.backgrounds[static_cast<std::size_t>(layer)].hspeed : 0;
}

void dungeon_screen_model::set_speeds(int dir) {
    Room& r = room();
    for (int k = 0; k < row().layer_count; ++k) {
        const ScrollLayer& l = row().layers[static_cast<std::size_t>(k)];
        if (l.layer >= static_cast<int>(r.backgrounds.size())) continue;
        double v = 0;
        // The offset slows a layer for depth: with left at -5 and offset 4 it moves at -1, and
        // with right at 5 at 1. An offset larger than the speed would turn the layer round.
        if (dir < 0) v = l.fixed ? -l.offset : left + l.offset;
        if (dir > 0) v = l.fixed ? l.offset : right - l.offset;
        r.backgrounds[static_cast<std::size_t>(l.layer)].hspeed = v;
    }
}

void dungeon_screen_model::forest_status(const dungeon_run_control& c) {
    const std::string text = forest_status_text(c.time_01, c.distance);
    room().each<obj_ui_text>([&](obj_ui_text& s) { s.point = text; });
}

void dungeon_screen_model::step() {
    const bool forest = row().goal == ScreenGoal::distance;
    if (global.game_failed == 0 && global.game_clear == 0) {
        dungeon_run_control* c = control();
        const obj_stickman* h = room().first<obj_stickman>();
        // An attack, a skill or a reached goal stops the scrolling even if the hero stands beyond
        // the edge.
        const bool free_pose = h && h->attack_image == 0 && h->skill_bolean == 0 && goal_holds(c);
        const int tested = row().tested_layer;
        // Standing past the edge is not enough: he must face outward and show neither the idle nor
        // the hurt sprite of that side.
        if (free_pose && h->x > kRightEdge && h->stickman_direction == 1 && h->sprite_index != idle_image_ &&
            h->sprite_index != hurt_image_) {
            if (layer_speed(tested) != left) set_speeds(-1);
            if (forest) {
                // Five steps make a metre, so the 100 metres to the forest's first mark take 500
                // steps of pushing.
                c->distance -= 0.2;
                // In phase 7 the line is left to the controller's warning and boss texts.
                if (c->phase_number != 7) forest_status(*c);
            }
            move_bolean = 0;
        } else if (free_pose && h->x < kLeftEdge && h->stickman_direction == 0 && h->sprite_index != idle_mirror_ &&
                   h->sprite_index != hurt_mirror_) {
            if (layer_speed(tested) != right) set_speeds(1);
            if (forest) {
                // Walking back adds distance with no upper limit, so it can exceed the starting
                // 500.
                c->distance += 0.2;
                forest_status(*c);
            }
            move_bolean = 1;
        } else {
            if (layer_speed(tested) != 0) set_speeds(0);
            move_bolean = 2;
        }
    } else {
        set_speeds(0);
        move_bolean = 2;
    }
    if (move_bolean == 1 && potion == 1 && row().potion != PotionDrop::none) {
        // The gap starts again even when drop_potion() makes nothing, so an unlucky draw costs the
        // full wait of potion_gap steps.
        potion = 0;
        drop_potion();
        set_alarm(kPotionAlarm, row().potion_gap);
    }
}

void dungeon_screen_model::drop_potion() {
    Room& r = room();
    if (row().potion == PotionDrop::at_hero) {
        if (const obj_stickman* h = r.first<obj_stickman>()) r.create<obj_dungeon_potion>(h->x, 0);
        return;
    }
    const double px = static_cast<double>(rng().irandom_range(kPotionXMin, kPotionXMax));
    // A draw at or beyond kPotionXBelow yields no potion, which makes the drop a matter of chance.
    if (px < kPotionXBelow) r.create<obj_dungeon_potion>(px, 0);
}

// ---------------------------------------------------------------- the potion

void obj_dungeon_potion::create() {
    Room& r = room();
    if (!r.exists<obj_stickman>()) {
        destroy();
        return;
    }
    set_sprite("spr_dungeon_potion");
    bounce = -10;
    if (global.sound_bolean == 1 && r.count<obj_dungeon_potion>() < kQuietFrom)
        audio_play_sound("sound_create_potion");
    left = left_move_point(r);
    right = right_move_point(r);
    // The potion first falls free of the scrolling; kScrollAlarm later lets step() carry it along.
    move_bolean = 0;
    set_alarm(kScrollAlarm, kScrollFrames);
    friction = 0.1;
    gravity = 0.5;
    gravity_direction = 270;
    point = artifact_dungeon_potion_share(global.item_total[1]);
}

void obj_dungeon_potion::alarm(int n) {
    if (n == kScrollAlarm) move_bolean = 1;
}

void obj_dungeon_potion::settle() {
    // Straight down onto the ground, never further than the room's bottom.
    Room& r = room();
    const double below = r.height - bbox().bottom;
    // The guard skips a potion less than a pixel above the room's bottom, or below it, where the
    // distance would be zero or negative.
    if (below >= 1) r.move_contact_solid(*this, 270, below);
}

void obj_dungeon_potion::step() {
    if (global.game_failed == 0) {
        // bounce reaches 0 after five floor touches, which launch at -10, -8, -6, -4 and -2. The
        // next step cuts that last leap short, and the value 1 keeps both this block and
        // floor_touch() from acting again.
        if (bounce == 0) {
            bounce = 1;
            gravity = 0;
            vspeed = 0;
            settle();
        }
        if (move_bolean == 1) {
            const double l1 = room().backgrounds.size() > 1 ? room().backgrounds[1].hspeed : 0;
            // Layer 1 gives just the direction; the speed is the full left or right, without that
            // layer's offset.
            hspeed = l1 < 0 ? left : (l1 > 0 ? right : 0);
        }
    } else {
        destroy();
        return;
    }
    if (gap_to_nearest<obj_parent_block>(*this) > kFarRemoval) destroy();
}

void obj_dungeon_potion::outside_room() { settle(); }

void obj_dungeon_potion::floor_touch() {
    if (bounce < 0) {
        // The floor is solid: the potion is back where it was before it sank in, so
        // each touch is one bounce.
        y = yprevious;
        vspeed = bounce;
        bounce += 2;
    }
}

void obj_dungeon_potion::drunk_by(Instance& hero_i) {
    auto& hero = static_cast<obj_stickman&>(hero_i);
    if (global.sound_bolean == 1) audio_play_sound("sound_potion_consume");
    const double amount = global.stickman_health_total * point;
    if (hero.player_health < global.stickman_health_total) hero.player_health += amount;
    // With 200 full health and a share of 0.1 the amount is 20: a hero at 190 ends at 200, yet the
    // label reads +20. Health above the total is cut down to it as well.
    hero.player_health = std::min(hero.player_health, global.stickman_health_total);
    // Green on white, rising: shown also when it healed nothing.
    show_label(hero.x, hero.y - 80, "+" + num_text(amount), label_style::heal(9));
    if (global.screen_effect_bolean == 1) room().create<obj_particle_attack_motion>(x, y);
    destroy();
}

namespace {

// These constants exist for their initialisers, which register the two collision handlers at
// program start; the handlers get both instances already typed.
const int kPotionFloorReg =
    collides<obj_dungeon_potion, obj_block_floor>([](obj_dungeon_potion& p, obj_block_floor&) { p.floor_touch(); });
const int kPotionHeroReg =
    collides<obj_dungeon_potion, obj_stickman>([](obj_dungeon_potion& p, obj_stickman& h) { p.drunk_by(h); });

}  // namespace

}  // namespace zembo
