/*
 * Scrolls the stage past the hero and feeds it with scenery and spikes. Every step obj_screen
 * chooses the layer speeds and move_bolean from what the hero does, then arms its timers from that
 * choice; when an edge timer fires, edge_arrival creates the newcomers and the timer may be armed
 * again. The ground layer's speed is the state shared with the tiles, which read it back each step
 * to set their own. add_stage_world supplies the layers, the ground and the barriers that this
 * relies on.
 */
#include "stage/obj_screen.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "core/neighbours.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "hero/move_buttons.h"
#include "hero/obj_stickman.h"
#include "hero/particle_bursts.h"
#include "hero/skill_effects.h"
#include "world/obj_enemy_parent.h"
#include "ui/obj_ui_label.h"

namespace zembo {

namespace {

constexpr double kBackSlower = 3;  // the back layer runs this much slower than the ground

// Spawn points of the edge timers.
constexpr double kRightSpikeX = 1296, kLeftSpikeX = -50, kSpikeY = 550;
constexpr double kRightTileX = 1350, kLeftTileX = -300, kTileY = 583;
constexpr int kEdgeTimerMin = 120, kEdgeTimerMax = 180;
constexpr int kFallingSpikeFrames = 400;
constexpr double kGroundSpikeFromStage = 10;   // ground spikes above this stage
constexpr double kFallingSpikeFromStage = 20;  // falling spikes above this stage

// Drawing order: scenery behind the fighters.
constexpr double kTileDepth = 100;

// Gives null for a layer the room does not have, and set_layers then skips it.
BackgroundLayer* layer(Room& r, int n) {
    return n < static_cast<int>(r.backgrounds.size()) ? &r.backgrounds[static_cast<std::size_t>(n)] : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- the ground

void obj_tile_barrier::create() {
    set_sprite(kBlockMaskSprite);
    visible = false;
}

void obj_tile_barrier::span(double x1, double y1, double x2, double y2) { stretch_over(*this, x1, y1, x2, y2); }

void obj_block_time::create() { set_sprite("spr_block_time"); }

std::string stage_background_name(int asset) { return "background" + std::to_string(asset); }

void add_stage_world(RoomDef& d) {
    // Adds layers up to two but never drops existing ones. The references below are taken after
    // the resize, since growing may move the elements.
    d.backgrounds.resize(std::max<std::size_t>(d.backgrounds.size(), 2));
    BackgroundLayer& back = d.backgrounds[kBackLayer];
    back.sprite = stage_background_name(kStageBackgrounds[0]);
    back.htiled = true;
    BackgroundLayer& ground = d.backgrounds[kGroundLayer];
    ground.sprite = kGroundLayerSprite;
    ground.htiled = true;
    ground.y = kGroundTop - 40;  // the grass fringe stands above the ground line
    // Copied into the setup functions by value, so they do not depend on the room definition when
    // they run.
    const double bottom = d.height;
    d.place<obj_block_ground>(kGroundLeft, kGroundTop, [bottom](obj_block_ground& b) {
        b.span(kGroundLeft, kGroundTop, kGroundRight, bottom);
    });
    d.place<obj_block_floor>(kGroundLeft, kGroundTop, [bottom](obj_block_floor& b) {
        b.span(kGroundLeft, kGroundTop, kGroundRight, bottom);
    });
    // Past the spawn points of the tiles on both sides, so a tile leaving the screen ends there.
    d.place<obj_tile_barrier>(-420, 400, [](obj_tile_barrier& b) { b.span(-420, 400, -340, 720); });
    // The widest tile picture is 190 px, so one created at 1350 reaches 1540 and stays clear of
    // this barrier. On the left, a tile created at -300 starts right of the other barrier's edge
    // at -340.
    d.place<obj_tile_barrier>(1560, 400, [](obj_tile_barrier& b) { b.span(1560, 400, 1640, 720); });
    d.place<obj_screen>(0, 0);
}

// ---------------------------------------------------------------- obj_screen

void obj_screen::create() {
    stickman = &obj_stickman::kind_info();
    // Looked up once, so that decide_scroll can tell the hero's state by comparing sprite
    // pointers.
    idle_image = sprite_find("spr_stickman_idle");
    idle_mirror = sprite_find("spr_stickman_idle_mirror");
    hurt_image = sprite_find("spr_stickman_hurt");
    hurt_mirror = sprite_find("spr_stickman_hurt_mirror");
}

void obj_screen::room_start() {
    left = left_move_point(room());
    right = right_move_point(room());
}

void obj_screen::set_layers(double back, double ground) {
    if (BackgroundLayer* b = layer(room(), kBackLayer)) b->hspeed = back;
    if (BackgroundLayer* g = layer(room(), kGroundLayer)) g->hspeed = ground;
}

// The scroll is decided first because arm_timers reads the move_bolean and ground speed of the
// same frame. After a failure the last decision stays in force.
void obj_screen::step() {
    if (global.game_failed == 0) decide_scroll();
    arm_timers();
}

void obj_screen::decide_scroll() {
    const obj_stickman* hero = room().first<obj_stickman>();
    // Past the clamp line facing outward, in any state but idle, hurt, striking or winding up.
    auto pushing = [&](bool facing_right) {
        // A missing hero counts as not pushing, so both layers stop.
        if (!hero || hero->attack_image != 0 || hero->skill_bolean != 0) return false;
        if (facing_right)
            return hero->x > kRightEdge && hero->stickman_direction == 1 && hero->sprite_index != idle_image &&
                   hero->sprite_index != hurt_image;
        return hero->x < kLeftEdge && hero->stickman_direction == 0 && hero->sprite_index != idle_mirror &&
               hero->sprite_index != hurt_mirror;
    };
    if (pushing(true)) {
        // With left at -5 the ground runs at -5 and the back at -2, which makes the back look
        // farther away. The run speed must exceed 3, or the back layer would stand still or run
        // the opposite way.
        set_layers(left + kBackSlower, left);
        move_bolean = 0;
    } else if (pushing(false)) {
        set_layers(right - kBackSlower, right);
        move_bolean = 1;
    } else {
        set_layers(0, 0);
        move_bolean = 2;
    }
}

// Each flag is 1 while its timer is free and is cleared on arming. Without that the alarm would be
// set anew every step and never run out. An armed edge alarm is not cancelled when the scroll
// stops, so its arrival can come while the world stands still.
void obj_screen::arm_timers() {
    if (global.game_clear != 0) return;
    const double ground = ground_layer_speed(room());
    if (spike0 == 1 && move_bolean == 0 && ground < 0) {
        set_alarm(kRightEdgeAlarm, static_cast<int>(rng().irandom_range(kEdgeTimerMin, kEdgeTimerMax)));
        spike0 = 0;
    }
    if (spike1 == 1 && move_bolean == 1 && ground > 0) {
        set_alarm(kLeftEdgeAlarm, static_cast<int>(rng().irandom_range(kEdgeTimerMin, kEdgeTimerMax)));
        spike1 = 0;
    }
    if (spike2 == 1 && global.stage_number > kFallingSpikeFromStage) {
        set_alarm(kFallingSpikeAlarm, kFallingSpikeFrames);
        spike2 = 0;
    }
}

void obj_screen::edge_arrival(double spike_x, double tile_x) {
    Room& r = room();
    // The draw has 21 outcomes, 0 to 20, so a spike comes in 5 of 21 arrivals, about 24%, from
    // stage 11 on; the two kinds are equally likely. The tile below comes with every arrival.
    if (global.stage_number > kGroundSpikeFromStage && rng().irandom(20) < 5) {
        if (rng().irandom(1) == 0) r.create<obj_spike01>(spike_x, kSpikeY);
        else r.create<obj_spike02>(spike_x, kSpikeY);
    }
    create_scenery_tile(r, static_cast<int>(rng().irandom_range(1, kTileKinds)), tile_x, kTileY);
}

void obj_screen::alarm(int n) {
    switch (n) {
        case kRightEdgeAlarm:
            spike0 = 1;
            edge_arrival(kRightSpikeX, kRightTileX);
            break;
        case kLeftEdgeAlarm:
            spike1 = 1;
            edge_arrival(kLeftSpikeX, kLeftTileX);
            break;
        case kFallingSpikeAlarm:
            spike2 = 1;
            // Seven of 21 outcomes, one in three. A failed draw does nothing but free the timer,
            // so the removal without a hero also waits for a successful one.
            if (global.game_clear == 0 && rng().irandom(20) < 7) {
                // After a failure the hero vanishes at the end of his dying animation; the
                // screen then goes too, and the layers keep their last speeds.
                if (const obj_stickman* hero = room().first<obj_stickman>())
                    room().create<obj_spike03>(hero->x, 0);
                else
                    destroy();
            }
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- scenery

namespace {

struct TileRow {
    const char* sprite;
    TileMotion motion;
};

// Tile 1 follows the ground; tile 4 moves only at run speed 7; the rest follow like tile 1.
constexpr std::array<TileRow, kTileKinds> kTiles{{
    {"spr_tile01", TileMotion::follows},
    {"spr_tile02", TileMotion::follows},
    {"spr_tile03", TileMotion::follows},
    {"spr_tile04", TileMotion::at_seven},
    {"spr_tile05", TileMotion::follows},
    {"spr_tile06", TileMotion::follows},
    {"spr_tile07", TileMotion::follows},
    {"spr_tile08", TileMotion::follows},
    {"spr_tile09", TileMotion::follows},
}};

// Numbers outside the table use its nearest end: 0 reads the first row and 12 the last.
const TileRow& tile_row(int n) { return kTiles[static_cast<std::size_t>(std::clamp(n, 1, kTileKinds) - 1)]; }

}  // namespace

TileMotion scenery_tile::motion() const { return tile_row(number_).motion; }

void scenery_tile::create() {
    set_sprite(tile_row(number_).sprite);
    depth = kTileDepth;
    // Tile 4 leaves left and right at 0, since its step never reads them.
    if (motion() == TileMotion::follows) {
        left = left_move_point(room());
        right = right_move_point(room());
    }
}

void scenery_tile::step() {
    if (motion() == TileMotion::follows) {
        hspeed = follow_ground(room(), left, right);
    } else {
        const double g = ground_layer_speed(room());
        // An exact comparison: at a ground speed of 5 this tile stands still, and only -7 or 7
        // moves it.
        hspeed = g == -7 ? -7 : (g == 7 ? 7 : 0);
    }
    // Ends tiles that have strayed more than 600 px from the nearest block, besides those that the
    // barriers catch.
    if (gap_to_nearest<obj_parent_block>(*this) > kFarRemoval) destroy();
}

// The number must become a compile-time kind here, hence the switch. Whatever is not 1 to 8
// becomes tile 9.
scenery_tile* create_scenery_tile(Room& r, int n, double x, double y) {
    switch (n) {
        case 1: return r.create<obj_tile01>(x, y);
        case 2: return r.create<obj_tile02>(x, y);
        case 3: return r.create<obj_tile03>(x, y);
        case 4: return r.create<obj_tile04>(x, y);
        case 5: return r.create<obj_tile05>(x, y);
        case 6: return r.create<obj_tile06>(x, y);
        case 7: return r.create<obj_tile07>(x, y);
        case 8: return r.create<obj_tile08>(x, y);
        default: return r.create<obj_tile09>(x, y);
    }
}

namespace {
const int kTileBarrierReg =
    collides<scenery_tile, obj_tile_barrier>([](scenery_tile& t, obj_tile_barrier&) { t.destroy(); });
}  // namespace

// ---------------------------------------------------------------- spikes

void ground_spike::step() { follow_and_expire(); }

void ground_spike::struck_by_projectile() {
    // No gravity: it keeps rising until the far-removal rule takes it.
    vspeed = -15;
    // Zero is among the outcomes, so the spike can also go straight up.
    hspeed = static_cast<double>(rng().irandom_range(-15, 15));
}

void obj_spike01::create() {
    spike_parent::create();
    set_sprite("spr_spike01");
}

void obj_spike01::alarm(int n) {
    if (n == 0) move_bolean = 1;
}

void obj_spike02::create() {
    spike_parent::create();
    set_sprite("spr_spike02");
}

namespace {

// A ground spike strikes the hero whatever he is doing.
// A skill projectile or pet shot knocks a ground spike away (the spike's own handler,
// so it runs with the monsters', before the projectile's).
const int kGroundSpikeBulletReg = collides<ground_spike, obj_bullet_parent>(
    [](ground_spike& s, obj_bullet_parent&) { s.struck_by_projectile(); });

const int kGroundSpikeHeroReg = collides<ground_spike, obj_stickman>([](ground_spike& s, obj_stickman& hero) {
    // A share of maximum health, so a spike costs the same however little the hero has left.
    const double damage = global.stickman_health_total * spike_parent::kDamageShare;
    hero.player_health -= damage;
    hero.player_damage = hero.player_total_damage;
    global.combo = 0;
    show_spike_label(s.room(), hero.x, hero.y, damage);
    create_burst_if_effects<obj_particle_attack>(s.room(), s.x, s.y);
    // Removed at once, so one spike cannot strike again on the next frame. It comes last because
    // the label and the burst still use its room and position.
    s.destroy();
});

}  // namespace

}  // namespace zembo
