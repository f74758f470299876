/*
 * Turns the farm's monster counts into gold at each tick and brings that gold to the store,
 * global.farm_gold_temp. A kind's gold first gathers in its own undelivered field. Outside the
 * farm room it moves straight to the store; inside, it moves into a coin's point, and the coin
 * pays the store when it has faded, is tapped or the room ends. Each handover clears or destroys
 * the giver, so the same gold is not paid twice.
 */
#include "core/farm_gold.h"

#include <array>

#include "core/global.h"
#include "core/global_farm_object.h"
#include "core/neighbours.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "engine/sprite.h"

namespace zembo {

namespace {

// The fourteen kinds in the tick's order: ground 1 to 7, then flying 1 to 7.
struct FarmKind {
    double Global::*count;
    double Global::*undelivered;
};
// A row's index also picks the kind in core_neighbours().farm_monsters, so both must keep the same
// order.
constexpr std::array<FarmKind, kFarmKinds> kFarmKindFields{{
    {&Global::farm_monster01, &Global::ground_farm_monster_gold01},
    {&Global::farm_monster02, &Global::ground_farm_monster_gold02},
    {&Global::farm_monster03, &Global::ground_farm_monster_gold03},
    {&Global::farm_monster04, &Global::ground_farm_monster_gold04},
    {&Global::farm_monster05, &Global::ground_farm_monster_gold05},
    {&Global::farm_monster06, &Global::ground_farm_monster_gold06},
    {&Global::farm_monster07, &Global::ground_farm_monster_gold07},
    {&Global::farm_monster_air01, &Global::air_farm_monster_gold01},
    {&Global::farm_monster_air02, &Global::air_farm_monster_gold02},
    {&Global::farm_monster_air03, &Global::air_farm_monster_gold03},
    {&Global::farm_monster_air04, &Global::air_farm_monster_gold04},
    {&Global::farm_monster_air05, &Global::air_farm_monster_gold05},
    {&Global::farm_monster_air06, &Global::air_farm_monster_gold06},
    {&Global::farm_monster_air07, &Global::air_farm_monster_gold07},
}};

// A coin drops only over a monster inside this band of x.
constexpr double kCoinBandLeft = 50;
constexpr double kCoinBandRight = 1000;
constexpr double kCoinAbove = 30;

// The first active monster of the kind, or null when the kind was not handed over or none is
// active.
Instance* farm_monster(Room& room, int kind) {
    const KindInfo* info = core_neighbours().farm_monsters[static_cast<std::size_t>(kind)];
    if (!info) return nullptr;
    for (Instance* p : room.list(*info))
        if (p->active()) return p;
    return nullptr;
}

// A gold coin, drawn large and shown at 0.15 of its size.
void draw_farm_gold(Canvas& c, int /*frame*/, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = w / 2 - 2;
    c.set_colour(make_colour_rgb(150, 100, 10));
    c.circle(cx, cy + 4, r, false);
    c.circle_colour(cx, cy, r, make_colour_rgb(255, 230, 90), make_colour_rgb(230, 160, 20), false);
    c.set_colour(make_colour_rgb(200, 130, 10));
    c.circle(cx, cy, r * 0.72, true);
    c.circle(cx, cy, r * 0.70, true);
    // A "G" cut from arcs and a bar, thick enough to read at 30 pixels.
    c.set_colour(make_colour_rgb(190, 120, 10));
    // The arc runs from 40 to 320 degrees and leaves the gap of the letter on the right. The sine
    // is subtracted because y grows downwards.
    for (int a = 40; a <= 320; a += 10)
        c.circle(cx + dcos(a) * r * 0.42, cy - dsin(a) * r * 0.42, r * 0.09, false);
    c.rectangle(cx, cy - r * 0.05, cx + r * 0.42, cy + r * 0.12, false);
    c.set_colour(colour::white);
    c.set_alpha(0.6);
    c.ellipse(cx - r * 0.6, cy - r * 0.7, cx - r * 0.1, cy - r * 0.45, false);
    // Put back, or whatever is drawn next with this canvas would be see-through too.
    c.set_alpha(1);
}
const SpriteEntry s_farm_gold{Sprite{"spr_farm_gold", 200, 200, 100, 100, 1, {}, draw_farm_gold}};

}  // namespace

// With pro_point 0.1, 40 gold makes a coin worth 44.
double farm_coin_worth(double gold) { return gold + gml_round(global.pro_point * gold); }

void scr_farm_monster_gold() {
    // Added to what still waits from earlier ticks: a count of 5 held back for two ticks becomes
    // one coin made from 10 gold.
    for (const FarmKind& k : kFarmKindFields) raise_field(global.*k.undelivered, gml_round(global.*k.count));

    // The tests run left to right, so the room is asked for its name only when there is one. No
    // runtime or no room counts as outside the farm.
    const bool in_farm = has_runtime() && runtime().has_room() && runtime().room().name() == "FARM_ROOM";
    for (int i = 0; i < kFarmKinds; ++i) {
        double& gold = global.*kFarmKindFields[static_cast<std::size_t>(i)].undelivered;
        if (gold <= 0) continue;
        if (!in_farm) {
            raise_field(global.farm_gold_temp, gold);
            gold = 0;
            continue;
        }
        // In the farm the gold waits until its monster stands where a coin can drop.
        Room& room = runtime().room();
        Instance* m = farm_monster(room, i);
        // Only the monster found first is looked at, and the band's ends are excluded: at x 50 or
        // 1000 the gold keeps waiting.
        if (!m || m->x <= kCoinBandLeft || m->x >= kCoinBandRight) continue;
        auto* coin = room.create<obj_farm_gold>(m->x, m->y - kCoinAbove);
        coin->point = farm_coin_worth(gold);
        // Cleared only once the coin holds the amount; the early exits above leave it for the next
        // tick.
        gold = 0;
    }

    // Taken on the whole store, earlier bonuses included: with pro_point 0.1 and no new gold, 1000
    // becomes 1100 and then 1210.
    raise_field(global.farm_gold_temp, gml_round(global.farm_gold_temp * global.pro_point));
}

void obj_farm_gold::create() {
    set_sprite("spr_farm_gold");
    image_xscale = image_yscale = 0.15;
    hspeed = 0;
    // Negative is upwards; gravity at 270 degrees pulls the coin back down.
    vspeed = static_cast<double>(rng().irandom_range(-10, -5));
    gravity = 0.5;
    gravity_direction = 270;
    friction = 0.1;
}

void obj_farm_gold::step() {
    // Runs on every step after the last bounce, so speed and gravity stay at zero while the coin
    // fades.
    if (bounce >= 0) {
        landing = 1;
        bounce = 1;
        gravity = 0;
        vspeed = 0;
        // Set down onto the floor below, never past the room's bottom.
        const double to_bottom = room().height - bbox().bottom;
        if (to_bottom >= 1) room().move_contact_solid(*this, 270, to_bottom);
    }
    if (landing == 1) image_alpha -= 0.05;
    // Twenty steps of 0.05 use up a full alpha, but the repeated subtraction may miss zero by a
    // hair, hence the tolerance.
    if (image_alpha <= kEpsilon) credit();
}

void obj_farm_gold::end_step() {
    if (bounce >= 0) return;
    const KindInfo* floor = core_neighbours().block_floor;
    if (!floor) return;
    const Box me = bbox();
    for (Instance* p : room().list(*floor)) {
        if (!p->active() || p == this || !me.overlaps(p->bbox())) continue;
        // Each touch throws the coin up more weakly. From -10, adding 1 to 3 a time, it takes four
        // to ten touches to reach 0 or more, and the next step() lands it.
        vspeed = bounce;
        bounce += static_cast<double>(rng().irandom_range(1, 3));
        // One floor piece is enough; a coin lying across two would otherwise use up two bounces in
        // one frame.
        return;
    }
}

void obj_farm_gold::pointer_released(int /*touch*/) { credit(); }

// Pays the same sum as credit(), but without text, particles, sound or a counter refresh.
void obj_farm_gold::room_end() {
    if (!alive()) return;
    raise_field(global.farm_gold_temp, point);  // the hook's save after the room's end keeps it
    destroy();
}

void obj_farm_gold::credit() {
    // A tap and the end of the fade can both call this; the coin destroyed by the first must not
    // pay again.
    if (!alive()) return;
    raise_field(global.farm_gold_temp, point);
    const CoreNeighbours& n = core_neighbours();
    if (n.gold_get_text) n.gold_get_text(room(), x, y, point, -2);
    if (global.screen_effect_bolean == 1 && n.particle_attack_motion) n.particle_attack_motion.create(room(), x, y);
    if (global.sound_bolean == 1) audio_play_sound("sound_gold");
    // Comes after the store was raised, so the counters are loaded with this coin included.
    FARM_RESOURCE_LOADING();
    destroy();
}

}  // namespace zembo
