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
#include "stage/obj_enemy_parent.h"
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

// Drawing order: scenery behind the fighters, spikes in front of scenery, blasts on top.
constexpr double kTileDepth = 100;
constexpr double kSpikeDepth = 10;
constexpr double kExplosionDepth = -50;

BackgroundLayer* layer(Room& r, int n) {
    return n < static_cast<int>(r.backgrounds.size()) ? &r.backgrounds[static_cast<std::size_t>(n)] : nullptr;
}

const bool kFloorRegistered = (core_neighbours().block_floor = &obj_block_floor::kind_info(), true);

}  // namespace

// ---------------------------------------------------------------- the ground

void obj_parent_block::create() {
    set_sprite("spr_block");
    solid = true;
    visible = false;
}

namespace {

// Scales an instance of the square block mask over the box (x1, y1) to (x2, y2).
void stretch_over(Instance& i, double x1, double y1, double x2, double y2) {
    const double side = i.sprite_index ? i.sprite_index->width : 1;
    i.x = x1;
    i.y = y1;
    i.image_xscale = (x2 - x1) / side;
    i.image_yscale = (y2 - y1) / side;
}

}  // namespace

void obj_parent_block::span(double x1, double y1, double x2, double y2) { stretch_over(*this, x1, y1, x2, y2); }

void obj_tile_barrier::create() {
    set_sprite("spr_block");
    visible = false;
}

void obj_tile_barrier::span(double x1, double y1, double x2, double y2) { stretch_over(*this, x1, y1, x2, y2); }

void obj_block_time::create() { set_sprite("spr_block_time"); }

double ground_layer_speed(const Room& r) {
    return kGroundLayer < static_cast<int>(r.backgrounds.size())
               ? r.backgrounds[static_cast<std::size_t>(kGroundLayer)].hspeed
               : 0;
}

double follow_ground(const Room& r, double left, double right) {
    const double g = ground_layer_speed(r);
    return g < 0 ? left : (g > 0 ? right : 0);
}

double left_move_point(const Room& r) { return r.get(&obj_stickman_left_move::point, -5.0); }
double right_move_point(const Room& r) { return r.get(&obj_stickman_right_move::point, 5.0); }

std::string stage_background_name(int asset) { return "background" + std::to_string(asset); }

void add_stage_world(RoomDef& d) {
    d.backgrounds.resize(std::max<std::size_t>(d.backgrounds.size(), 2));
    BackgroundLayer& back = d.backgrounds[kBackLayer];
    back.sprite = stage_background_name(kStageBackgrounds[0]);
    back.htiled = true;
    BackgroundLayer& ground = d.backgrounds[kGroundLayer];
    ground.sprite = kGroundLayerSprite;
    ground.htiled = true;
    ground.y = kGroundTop - 40;  // the grass fringe stands above the ground line
    const double bottom = d.height;
    d.place<obj_block_ground>(kGroundLeft, kGroundTop, [bottom](obj_block_ground& b) {
        b.span(kGroundLeft, kGroundTop, kGroundRight, bottom);
    });
    d.place<obj_block_floor>(kGroundLeft, kGroundTop, [bottom](obj_block_floor& b) {
        b.span(kGroundLeft, kGroundTop, kGroundRight, bottom);
    });
    // Past the spawn points of the tiles on both sides, so a tile leaving the screen ends there.
    d.place<obj_tile_barrier>(-420, 400, [](obj_tile_barrier& b) { b.span(-420, 400, -340, 720); });
    d.place<obj_tile_barrier>(1560, 400, [](obj_tile_barrier& b) { b.span(1560, 400, 1640, 720); });
    d.place<obj_screen>(0, 0);
}

// ---------------------------------------------------------------- obj_screen

void obj_screen::create() {
    stickman = &obj_stickman::kind_info();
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

void obj_screen::step() {
    if (global.game_failed == 0) decide_scroll();
    arm_timers();
}

void obj_screen::decide_scroll() {
    const obj_stickman* hero = room().first<obj_stickman>();
    // Past the clamp line facing outward, in any state but idle, hurt, striking or winding up.
    auto pushing = [&](bool facing_right) {
        if (!hero || hero->attack_image != 0 || hero->skill_bolean != 0) return false;
        if (facing_right)
            return hero->x > kRightEdge && hero->stickman_direction == 1 && hero->sprite_index != idle_image &&
                   hero->sprite_index != hurt_image;
        return hero->x < kLeftEdge && hero->stickman_direction == 0 && hero->sprite_index != idle_mirror &&
               hero->sprite_index != hurt_mirror;
    };
    if (pushing(true)) {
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

const TileRow& tile_row(int n) { return kTiles[static_cast<std::size_t>(std::clamp(n, 1, kTileKinds) - 1)]; }

}  // namespace

TileMotion scenery_tile::motion() const { return tile_row(number_).motion; }

void scenery_tile::create() {
    set_sprite(tile_row(number_).sprite);
    depth = kTileDepth;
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
        hspeed = g == -7 ? -7 : (g == 7 ? 7 : 0);
    }
    if (gap_to_nearest<obj_parent_block>(*this) > kFarRemoval) destroy();
}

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

void spike_parent::create() {
    left = left_move_point(room());
    right = right_move_point(room());
    depth = kSpikeDepth;
}

bool spike_parent::follow_and_expire() {
    if (global.game_failed != 0) {
        destroy();
        return false;
    }
    hspeed = follow_ground(room(), left, right);
    if (global.game_clear == 1 || gap_to_nearest<obj_parent_block>(*this) > kFarRemoval) {
        destroy();
        return false;
    }
    return true;
}

void ground_spike::step() { follow_and_expire(); }

void ground_spike::struck_by_projectile() {
    // No gravity: it keeps rising until the far-removal rule takes it.
    vspeed = -15;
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

void obj_spike03::create() {
    spike_parent::create();
    set_sprite("spr_spike03");
    image_speed = 0.2;
    hspeed = 0;
    vspeed = 0;
    gravity = 0.1;
    gravity_direction = 270;
    runtime().particles().effect_create_above(EffectKind::ellipse, x, y, 1, kFlashColour);
}

void obj_spike03::alarm(int n) {
    if (n == 0) move_bolean = 1;
}

void obj_spike03::step() {
    if (global.game_failed == 0 && room().place_meeting<obj_parent_block>(*this, x, y)) {
        if (global.screen_effect_bolean == 1) room().create<obj_explo2>(x, y);
        destroy();
        return;
    }
    follow_and_expire();
}

std::string spike_damage_text(double damage) {
    // A product like 100 x 0.1 may miss the whole number by a rounding error.
    const double whole = gml_round(damage);
    return num_text(real_eq(damage, whole) ? whole : damage);
}

void show_spike_label(Room&, double hero_x, double hero_y, double damage) {
    show_label(hero_x, hero_y - 80, "-" + spike_damage_text(damage), label_style::spike_hurt());
}

namespace {

// A ground spike strikes the hero whatever he is doing.
// A skill projectile or pet shot knocks a ground spike away (the spike's own handler,
// so it runs with the monsters', before the projectile's).
const int kGroundSpikeBulletReg = collides<ground_spike, obj_bullet_parent>(
    [](ground_spike& s, obj_bullet_parent&) { s.struck_by_projectile(); });

const int kGroundSpikeHeroReg = collides<ground_spike, obj_stickman>([](ground_spike& s, obj_stickman& hero) {
    const double damage = global.stickman_health_total * spike_parent::kDamageShare;
    hero.player_health -= damage;
    hero.player_damage = hero.player_total_damage;
    global.combo = 0;
    show_spike_label(s.room(), hero.x, hero.y, damage);
    create_burst_if_effects<obj_particle_attack>(s.room(), s.x, s.y);
    s.destroy();
});

// A falling spike spares the health and the combo of a hero winding up a skill.
const int kFallingSpikeHeroReg = collides<obj_spike03, obj_stickman>([](obj_spike03& s, obj_stickman& hero) {
    const double damage = global.stickman_health_total * spike_parent::kDamageShare;
    if (hero.skill_bolean == 0) {
        hero.player_damage = hero.player_total_damage;
        global.combo = 0;
        hero.player_health -= damage;
    }
    show_spike_label(s.room(), hero.x, hero.y, damage);
    if (global.screen_effect_bolean == 1) s.room().create<obj_explo>(s.x, s.y);
    s.destroy();
});

}  // namespace

// ---------------------------------------------------------------- explosions

void obj_explo::create() {
    set_sprite("spr_explo");
    image_speed = kSpeed;
    depth = kExplosionDepth;
}

void obj_explo2::create() {
    set_sprite("spr_explo2");
    image_speed = kSpeed;
    depth = kExplosionDepth;
}

}  // namespace zembo

// ================================================================ art

namespace zembo {

namespace {

constexpr double kTau = 6.283185307179586;

constexpr Colour rgb(int r, int g, int b) { return make_colour_rgb(r, g, b); }

// A stable pseudo-random number in [0, 1) for decoration placed by index.
double hash01(int i, int salt) {
    unsigned h = static_cast<unsigned>(i) * 2654435761u ^ static_cast<unsigned>(salt) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xFFFFu) / 65536.0;
}

// One term of a periodic profile: `amp` pixels, `k` whole periods over the picture's width.
struct Wave {
    double amp;
    int k;
    double phase;  // in periods
    bool peaked;   // a triangle wave (mountains) instead of a sine (hills)
};

double profile(double x, double w, double base, std::initializer_list<Wave> waves) {
    double y = base;
    for (const Wave& v : waves) {
        const double t = x / w * v.k + v.phase;
        if (v.peaked) {
            const double f = t - std::floor(t);
            y -= v.amp * (1 - 2 * std::abs(f - 0.5));
        } else {
            y -= v.amp * std::sin(kTau * t);
        }
    }
    return y;
}

// Fills from the profile down to `bottom`. The profile repeats over `w`, so the
// picture tiles without a seam.
void silhouette(Canvas& c, double w, double bottom, Colour col, double base, std::initializer_list<Wave> waves) {
    c.set_colour(col);
    constexpr double kStep = 10;
    double px = 0, py = profile(0, w, base, waves);
    for (double x = kStep; x <= w + 0.5; x += kStep) {
        const double y = profile(x, w, base, waves);
        // Each strip overlaps the next by a pixel, so no hairline shows between them.
        const double x2 = std::min(w, x + 1);
        c.triangle(px, py, x2, y, x2, bottom, false);
        c.triangle(px, py, x2, bottom, px, bottom, false);
        px = x;
        py = y;
    }
}

void cloud(Canvas& c, double cx, double cy, double s, Colour col, double alpha) {
    c.set_colour(col);
    c.set_alpha(alpha);
    c.ellipse(cx - 60 * s, cy - 14 * s, cx + 60 * s, cy + 16 * s, false);
    c.ellipse(cx - 40 * s, cy - 34 * s, cx + 10 * s, cy + 6 * s, false);
    c.ellipse(cx - 6 * s, cy - 42 * s, cx + 46 * s, cy + 4 * s, false);
    c.set_alpha(1);
}

void pine(Canvas& c, double x, double ground, double h, Colour leaf, Colour trunk) {
    c.set_colour(trunk);
    c.rectangle(x - h * 0.05, ground - h * 0.25, x + h * 0.05, ground, false);
    c.set_colour(leaf);
    for (int i = 0; i < 3; ++i) {
        const double top = ground - h + i * h * 0.22, base = ground - h * 0.2 - (2 - i) * h * 0.18;
        const double half = h * (0.18 + i * 0.07);
        c.triangle(x, top, x - half, base, x + half, base, false);
    }
}

void round_tree(Canvas& c, double x, double ground, double h, Colour leaf, Colour light, Colour trunk) {
    c.set_colour(trunk);
    c.rectangle(x - h * 0.06, ground - h * 0.45, x + h * 0.06, ground, false);
    c.circle_colour(x, ground - h * 0.62, h * 0.32, light, leaf, false);
    c.circle_colour(x - h * 0.2, ground - h * 0.5, h * 0.22, light, leaf, false);
    c.circle_colour(x + h * 0.2, ground - h * 0.52, h * 0.22, light, leaf, false);
}

void cactus(Canvas& c, double x, double ground, double h, Colour col) {
    c.set_colour(col);
    const double r = h * 0.1;
    c.round_rect(x - r, ground - h, x + r, ground, r, false);
    c.round_rect(x - r * 3.2, ground - h * 0.7, x - r * 1.6, ground - h * 0.35, r * 0.8, false);
    c.rectangle(x - r * 3.2, ground - h * 0.45, x - r * 0.5, ground - h * 0.35, false);
    c.round_rect(x + r * 1.6, ground - h * 0.85, x + r * 3.2, ground - h * 0.5, r * 0.8, false);
    c.rectangle(x + r * 0.5, ground - h * 0.6, x + r * 3.2, ground - h * 0.5, false);
}

void stars(Canvas& c, double w, double h, int n, int salt) {
    c.set_colour(colour::white);
    for (int i = 0; i < n; ++i) {
        const double sx = 6 + hash01(i, salt) * (w - 12), sy = 6 + hash01(i, salt + 1) * h;
        c.set_alpha(0.4 + 0.6 * hash01(i, salt + 2));
        c.circle(sx, sy, hash01(i, salt + 3) < 0.85 ? 1.2 : 2.2, false);
    }
    c.set_alpha(1);
}

// The nine back-layer pictures, each a sky, far and near ranges and a few features.
enum class Feature { meadow, forest, desert, snow, night, autumn, volcano, sea, crystal };

struct BackTheme {
    int asset;
    Feature feature;
    Colour sky_top, sky_bottom, far, mid, near;
};

const BackTheme kThemes[] = {
    {31, Feature::meadow, rgb(92, 170, 240), rgb(196, 232, 255), rgb(150, 180, 215), rgb(120, 190, 110),
     rgb(80, 160, 80)},
    {0, Feature::forest, rgb(120, 190, 235), rgb(210, 238, 250), rgb(110, 160, 140), rgb(60, 130, 80),
     rgb(40, 100, 60)},
    {32, Feature::desert, rgb(250, 150, 80), rgb(255, 220, 150), rgb(205, 140, 100), rgb(225, 170, 100),
     rgb(200, 140, 80)},
    {33, Feature::snow, rgb(150, 190, 230), rgb(230, 240, 250), rgb(150, 165, 195), rgb(200, 215, 235),
     rgb(235, 242, 250)},
    {34, Feature::night, rgb(14, 20, 56), rgb(56, 60, 120), rgb(58, 64, 112), rgb(28, 56, 60), rgb(20, 40, 44)},
    {35, Feature::autumn, rgb(240, 180, 120), rgb(255, 228, 180), rgb(190, 130, 110), rgb(200, 120, 60),
     rgb(160, 90, 40)},
    {36, Feature::volcano, rgb(70, 20, 20), rgb(220, 90, 40), rgb(60, 30, 30), rgb(80, 40, 36), rgb(50, 28, 26)},
    {1, Feature::sea, rgb(80, 170, 240), rgb(200, 235, 255), rgb(120, 170, 200), rgb(40, 120, 190),
     rgb(230, 210, 150)},
    {2, Feature::crystal, rgb(40, 20, 70), rgb(110, 60, 140), rgb(70, 40, 100), rgb(56, 34, 84), rgb(40, 26, 64)},
};

void draw_back(Canvas& c, const BackTheme& t, double w, double h) {
    if (c.is_null()) return;  // pure decoration
    c.rectangle_colour(0, 0, w, h, t.sky_top, t.sky_top, t.sky_bottom, t.sky_bottom, false);
    const double horizon = 470;
    switch (t.feature) {
        case Feature::meadow:
            c.set_colour(rgb(255, 240, 150));
            c.circle(1000, 120, 54, false);
            c.set_colour(rgb(255, 250, 210));
            c.circle(1000, 120, 44, false);
            cloud(c, 220, 130, 1.2, colour::white, 0.9);
            cloud(c, 640, 90, 0.9, colour::white, 0.85);
            cloud(c, 840, 200, 0.7, colour::white, 0.8);
            silhouette(c, w, h, t.far, horizon - 40, {{110, 2, 0.1, true}, {40, 5, 0.3, true}});
            silhouette(c, w, h, t.mid, horizon + 20, {{40, 3, 0.2, false}, {15, 7, 0.5, false}});
            silhouette(c, w, h, t.near, horizon + 70, {{25, 2, 0.6, false}, {10, 9, 0.1, false}});
            for (int i = 0; i < 6; ++i) {
                const double tx = 100 + i * 210 + hash01(i, 7) * 60;
                round_tree(c, tx, profile(tx, w, horizon + 70, {{25, 2, 0.6, false}, {10, 9, 0.1, false}}) + 6,
                           70 + hash01(i, 8) * 30, rgb(50, 130, 60), rgb(100, 180, 90), rgb(110, 80, 50));
            }
            break;
        case Feature::forest: {
            silhouette(c, w, h, t.far, horizon - 60, {{60, 3, 0.0, true}, {30, 8, 0.4, true}});
            for (int i = 0; i < 22; ++i) {
                const double tx = 30 + i * 58 + hash01(i, 3) * 20;
                pine(c, tx, horizon + 10, 150 + hash01(i, 4) * 60, rgb(70, 130, 100), rgb(80, 70, 60));
            }
            silhouette(c, w, h, t.mid, horizon + 30, {{12, 4, 0.2, false}});
            for (int i = 0; i < 14; ++i) {
                const double tx = 45 + i * 90 + hash01(i, 5) * 30;
                pine(c, tx, horizon + 110, 190 + hash01(i, 6) * 70, t.near, rgb(70, 50, 30));
            }
            silhouette(c, w, h, t.near, horizon + 100, {{8, 5, 0.0, false}});
            break;
        }
        case Feature::desert:
            c.set_colour(rgb(255, 245, 200));
            c.circle(300, 170, 70, false);
            silhouette(c, w, h, t.far, horizon - 20, {{70, 2, 0.3, true}});
            // A mesa on the left third.
            c.set_colour(t.far);
            c.rectangle(120, horizon - 130, 330, horizon + 10, false);
            c.triangle(120, horizon - 130, 80, horizon + 10, 120, horizon + 10, false);
            c.triangle(330, horizon - 130, 370, horizon + 10, 330, horizon + 10, false);
            silhouette(c, w, h, t.mid, horizon + 40, {{30, 2, 0.7, false}, {12, 5, 0.2, false}});
            silhouette(c, w, h, t.near, horizon + 90, {{20, 3, 0.1, false}});
            for (int i = 0; i < 5; ++i)
                cactus(c, 150 + i * 240 + hash01(i, 9) * 60, horizon + 80 + hash01(i, 10) * 20,
                       70 + hash01(i, 11) * 40, rgb(70, 140, 70));
            break;
        case Feature::snow: {
            cloud(c, 300, 120, 1.1, colour::white, 0.8);
            cloud(c, 900, 90, 1.3, colour::white, 0.75);
            const std::initializer_list<Wave> far{{170, 3, 0.15, true}, {40, 7, 0.4, true}};
            silhouette(c, w, h, t.far, horizon - 10, far);
            c.set_colour(colour::white);
            for (int p = 0; p < 3; ++p) {
                const double px = ((p + 0.5 - 0.15) / 3.0) * w;
                const double d = 38;
                c.triangle(px - d, profile(px - d, w, horizon - 10, far), px, profile(px, w, horizon - 10, far),
                           px + d, profile(px + d, w, horizon - 10, far), false);
            }
            silhouette(c, w, h, t.mid, horizon + 40, {{50, 4, 0.3, true}, {10, 9, 0.1, false}});
            for (int i = 0; i < 10; ++i)
                pine(c, 60 + i * 125 + hash01(i, 12) * 40, horizon + 95, 90 + hash01(i, 13) * 40, rgb(60, 110, 100),
                     rgb(90, 70, 60));
            silhouette(c, w, h, t.near, horizon + 90, {{15, 3, 0.5, false}});
            c.set_colour(colour::white);
            for (int i = 0; i < 80; ++i) {
                c.set_alpha(0.7);
                c.circle(5 + hash01(i, 14) * (w - 10), 5 + hash01(i, 15) * (h - 200), 2 + hash01(i, 16) * 2, false);
            }
            c.set_alpha(1);
            break;
        }
        case Feature::night:
            stars(c, w, horizon - 60, 160, 20);
            c.set_colour(rgb(250, 245, 210));
            c.circle(980, 130, 50, false);
            c.set_colour(merge_colour(t.sky_top, t.sky_bottom, 116 / h));
            c.circle(1004, 116, 44, false);  // the crescent's shadow, in the sky's colour there
            silhouette(c, w, h, t.far, horizon - 30, {{120, 2, 0.6, true}, {40, 6, 0.1, true}});
            silhouette(c, w, h, t.mid, horizon + 30, {{35, 3, 0.4, false}});
            for (int i = 0; i < 9; ++i)
                pine(c, 70 + i * 140 + hash01(i, 21) * 50, horizon + 100, 110 + hash01(i, 22) * 50, rgb(16, 34, 36),
                     rgb(16, 26, 30));
            silhouette(c, w, h, t.near, horizon + 90, {{12, 4, 0.0, false}});
            break;
        case Feature::autumn:
            c.set_colour(rgb(255, 220, 160));
            c.circle(900, 160, 60, false);
            cloud(c, 420, 110, 1.0, rgb(255, 240, 225), 0.85);
            silhouette(c, w, h, t.far, horizon - 30, {{90, 2, 0.4, true}, {30, 5, 0.2, true}});
            silhouette(c, w, h, t.mid, horizon + 30, {{30, 3, 0.1, false}});
            for (int i = 0; i < 9; ++i) {
                const double tx = 80 + i * 140 + hash01(i, 23) * 40;
                const bool red = hash01(i, 24) < 0.5;
                round_tree(c, tx, horizon + 105, 100 + hash01(i, 25) * 40, red ? rgb(200, 70, 40) : rgb(230, 150, 40),
                           red ? rgb(240, 120, 70) : rgb(250, 200, 90), rgb(100, 60, 40));
            }
            silhouette(c, w, h, t.near, horizon + 95, {{10, 5, 0.3, false}});
            break;
        case Feature::volcano: {
            for (int i = 0; i < 4; ++i) cloud(c, 150 + i * 320, 80 + hash01(i, 26) * 60, 1.3, rgb(60, 40, 40), 0.7);
            silhouette(c, w, h, t.far, horizon, {{60, 3, 0.2, true}});
            // The volcano, its glowing crater and lava runs.
            c.set_colour(t.mid);
            c.triangle(640, 170, 330, horizon + 60, 950, horizon + 60, false);
            c.set_colour(rgb(255, 120, 30));
            c.triangle(600, 185, 680, 185, 640, 230, false);
            c.line(640, 200, 600, 330, 6);
            c.line(640, 200, 700, 360, 5);
            c.set_colour(rgb(255, 200, 60));
            c.set_alpha(0.6);
            c.ellipse(590, 160, 690, 200, false);
            c.set_alpha(1);
            silhouette(c, w, h, t.near, horizon + 80, {{20, 3, 0.0, false}, {8, 8, 0.3, true}});
            break;
        }
        case Feature::sea: {
            cloud(c, 260, 120, 1.1, colour::white, 0.9);
            cloud(c, 980, 160, 0.8, colour::white, 0.85);
            const double sea_top = 380;
            c.rectangle_colour(0, sea_top, w, h, rgb(60, 140, 210), rgb(60, 140, 210), rgb(30, 90, 170),
                               rgb(30, 90, 170), false);
            // An island on the horizon.
            c.set_colour(t.far);
            c.ellipse(760, sea_top - 30, 980, sea_top + 14, false);
            c.set_colour(colour::white);
            c.set_alpha(0.5);
            for (int i = 0; i < 30; ++i) {
                const double wx = 20 + hash01(i, 27) * (w - 80), wy = sea_top + 20 + hash01(i, 28) * 120;
                c.line(wx, wy, wx + 30 + hash01(i, 29) * 30, wy, 2);
            }
            c.set_alpha(1);
            silhouette(c, w, h, t.near, horizon + 60, {{15, 2, 0.3, false}, {6, 7, 0.2, false}});
            break;
        }
        case Feature::crystal: {
            // A cave: a ceiling with stalactites, glowing crystals on the rock.
            silhouette(c, w, h, t.far, horizon - 20, {{80, 3, 0.2, true}, {30, 9, 0.1, true}});
            c.set_colour(rgb(24, 14, 40));
            c.rectangle(0, 0, w, 46, false);
            for (int i = 0; i < 26; ++i) {
                const double sx = 4 + i * 49;
                c.triangle(sx, 45, sx + 40, 45, sx + 20, 100 + hash01(i, 30) * 90, false);
            }
            silhouette(c, w, h, t.mid, horizon + 50, {{30, 4, 0.5, true}});
            for (int i = 0; i < 8; ++i) {
                const double cx = 90 + i * 150 + hash01(i, 31) * 40, cy = horizon + 70;
                const double ch = 50 + hash01(i, 32) * 50;
                c.set_colour(rgb(200, 140, 255));
                c.set_alpha(0.15);
                c.ellipse(cx - ch * 0.6, cy - ch * 0.9, cx + ch * 0.6, cy + ch * 0.1, false);
                c.set_alpha(1);
                c.set_colour(rgb(170, 100, 240));
                c.triangle(cx - 14, cy, cx + 14, cy, cx, cy - ch, false);
                c.set_colour(rgb(230, 200, 255));
                c.triangle(cx - 4, cy, cx + 6, cy, cx, cy - ch * 0.9, false);
                c.set_colour(rgb(140, 80, 220));
                c.triangle(cx + 10, cy, cx + 30, cy, cx + 22, cy - ch * 0.55, false);
            }
            silhouette(c, w, h, t.near, horizon + 95, {{10, 6, 0.0, true}});
            break;
        }
    }
}

// The ground strip: a grass edge at y 40 of the picture, then layered soil with pebbles.
void draw_ground_strip(Canvas& c, int, double w, double h) {
    if (c.is_null()) return;
    const double line = 40;
    c.rectangle_colour(0, line + 24, w, h, rgb(150, 98, 56), rgb(150, 98, 56), rgb(98, 62, 36), rgb(98, 62, 36),
                       false);
    // Soil layers.
    for (int band = 0; band < 3; ++band) {
        const double base = line + 50 + band * 30;
        silhouette(c, w, base + 6, band % 2 ? rgb(130, 84, 48) : rgb(118, 76, 44), base,
                   {{4, 4 + band * 2, 0.1 * band, false}});
    }
    for (int i = 0; i < 26; ++i) {
        const double px = 14 + hash01(i, 40) * (w - 28), py = line + 40 + hash01(i, 41) * (h - line - 50);
        const double r = 3 + hash01(i, 42) * 6;
        c.set_colour(hash01(i, 43) < 0.5 ? rgb(170, 150, 130) : rgb(120, 100, 90));
        c.ellipse(px - r * 1.4, py - r, px + r * 1.4, py + r, false);
    }
    // Grass band with a dark lip and blades standing above the line.
    c.rectangle_colour(0, line, w, line + 26, rgb(110, 200, 80), rgb(110, 200, 80), rgb(60, 150, 50),
                       rgb(60, 150, 50), false);
    c.set_colour(rgb(50, 120, 40));
    c.rectangle(0, line + 24, w, line + 28, false);
    for (int i = 0; i < 40; ++i) {
        const double bx = 6 + i * (w - 12) / 40.0 + hash01(i, 44) * 8;
        const double bh = 6 + hash01(i, 45) * 12;
        c.set_colour(hash01(i, 46) < 0.5 ? rgb(90, 180, 70) : rgb(130, 210, 90));
        c.triangle(bx - 4, line + 2, bx + 4, line + 2, bx + (hash01(i, 47) - 0.5) * 8, line - bh, false);
    }
    // Tufts hanging over the soil.
    c.set_colour(rgb(60, 150, 50));
    for (int i = 0; i < 16; ++i) {
        const double tx = 20 + i * (w - 40) / 16.0 + hash01(i, 48) * 10;
        c.triangle(tx - 8, line + 26, tx + 8, line + 26, tx, line + 36 + hash01(i, 49) * 8, false);
    }
}

// ---- scenery tiles: each stands on the ground line, 77 px below its top.

constexpr double kTileLine = 77;

void tile_bush(Canvas& c, int, double w, double) {
    const double g = kTileLine;
    const Colour dark = rgb(40, 120, 50), light = rgb(110, 200, 90);
    c.circle_colour(w * 0.3, g - 26, 28, light, dark, false);
    c.circle_colour(w * 0.7, g - 24, 26, light, dark, false);
    c.circle_colour(w * 0.5, g - 40, 32, light, dark, false);
    c.set_colour(rgb(230, 60, 70));
    for (int i = 0; i < 6; ++i) c.circle(w * (0.25 + 0.1 * i), g - 30 - hash01(i, 50) * 26, 3.5, false);
}

void tile_rock(Canvas& c, int, double w, double) {
    const double g = kTileLine;
    c.set_colour(rgb(60, 60, 70));
    c.set_alpha(0.3);
    c.ellipse(w * 0.08, g - 6, w * 0.92, g + 10, false);
    c.set_alpha(1);
    c.ellipse_colour(w * 0.1, g - 56, w * 0.85, g + 6, rgb(190, 190, 200), rgb(110, 110, 125), false);
    c.ellipse_colour(w * 0.55, g - 34, w * 0.95, g + 6, rgb(170, 170, 180), rgb(100, 100, 115), false);
    c.set_colour(rgb(90, 90, 105));
    c.line(w * 0.35, g - 40, w * 0.45, g - 22, 2);
    c.line(w * 0.45, g - 22, w * 0.42, g - 8, 2);
    c.set_colour(rgb(90, 170, 80));
    c.ellipse(w * 0.2, g - 52, w * 0.45, g - 42, false);  // moss
}

void tile_sign(Canvas& c, int, double w, double) {
    const double g = kTileLine;
    const Colour wood = rgb(170, 112, 58), dark = rgb(100, 62, 30);
    c.set_colour(dark);
    c.rectangle(w * 0.45, g - 70, w * 0.55, g + 4, false);
    c.set_colour(wood);
    c.rectangle(w * 0.12, g - 72, w * 0.74, g - 46, false);
    c.triangle(w * 0.74, g - 78, w * 0.74, g - 40, w * 0.92, g - 59, false);
    c.set_colour(dark);
    c.rectangle(w * 0.12, g - 72, w * 0.74, g - 46, true);
    c.line(w * 0.2, g - 59, w * 0.66, g - 59, 3);
    c.triangle(w * 0.66, g - 65, w * 0.66, g - 53, w * 0.74, g - 59, false);
}

void tile_flowers(Canvas& c, int, double w, double) {
    const double g = kTileLine;
    const Colour petals[] = {rgb(240, 70, 90), rgb(250, 210, 60), rgb(240, 130, 200), rgb(255, 255, 255)};
    for (int i = 0; i < 7; ++i) {
        const double fx = w * (0.1 + 0.12 * i) + hash01(i, 51) * 6, fh = 22 + hash01(i, 52) * 26;
        c.set_colour(rgb(60, 150, 50));
        c.line(fx, g, fx, g - fh, 2);
        c.triangle(fx, g - fh * 0.4, fx + 9, g - fh * 0.55, fx + 2, g - fh * 0.3, false);
        c.set_colour(petals[i % 4]);
        for (int p = 0; p < 5; ++p)
            c.circle(fx + lengthdir_x(5, p * 72), g - fh + lengthdir_y(5, p * 72), 4, false);
        c.set_colour(rgb(250, 180, 40));
        c.circle(fx, g - fh, 3, false);
    }
}

void tile_stump(Canvas& c, int, double w, double) {
    const double g = kTileLine;
    const Colour bark = rgb(120, 78, 42), dark = rgb(80, 50, 26), ring = rgb(220, 180, 120);
    c.set_colour(bark);
    c.rectangle(w * 0.22, g - 40, w * 0.78, g, false);
    c.triangle(w * 0.22, g, w * 0.08, g + 2, w * 0.22, g - 14, false);
    c.triangle(w * 0.78, g, w * 0.92, g + 2, w * 0.78, g - 14, false);
    c.set_colour(dark);
    for (int i = 0; i < 4; ++i) c.line(w * (0.3 + 0.13 * i), g - 36, w * (0.3 + 0.13 * i), g - 4, 2);
    c.ellipse_colour(w * 0.22, g - 50, w * 0.78, g - 30, ring, rgb(170, 120, 70), false);
    c.set_colour(rgb(150, 100, 60));
    c.ellipse(w * 0.36, g - 45, w * 0.64, g - 35, true);
    c.ellipse(w * 0.46, g - 42, w * 0.54, g - 38, true);
}

void tile_mushrooms(Canvas& c, int, double w, double) {
    const double g = kTileLine;
    const struct {
        double x, h, r;
    } caps[] = {{0.3, 34, 22}, {0.62, 24, 16}, {0.8, 16, 11}};
    for (const auto& m : caps) {
        const double mx = w * m.x;
        c.set_colour(rgb(245, 235, 215));
        c.round_rect(mx - m.r * 0.35, g - m.h, mx + m.r * 0.35, g, 3, false);
        c.set_colour(rgb(220, 40, 40));
        c.ellipse(mx - m.r, g - m.h - m.r * 0.8, mx + m.r, g - m.h + m.r * 0.35, false);
        c.set_colour(colour::white);
        c.circle(mx - m.r * 0.45, g - m.h - m.r * 0.25, m.r * 0.18, false);
        c.circle(mx + m.r * 0.35, g - m.h - m.r * 0.45, m.r * 0.15, false);
        c.circle(mx + m.r * 0.05, g - m.h - m.r * 0.05, m.r * 0.12, false);
    }
}

void tile_fence(Canvas& c, int, double w, double) {
    const double g = kTileLine;
    const Colour wood = rgb(200, 150, 90), dark = rgb(120, 80, 40);
    c.set_colour(wood);
    c.rectangle(w * 0.04, g - 48, w * 0.96, g - 40, false);
    c.rectangle(w * 0.04, g - 24, w * 0.96, g - 16, false);
    for (int i = 0; i < 5; ++i) {
        const double px = w * (0.08 + 0.21 * i);
        c.set_colour(wood);
        c.rectangle(px - 7, g - 58, px + 7, g + 2, false);
        c.triangle(px - 7, g - 58, px + 7, g - 58, px, g - 68, false);
        c.set_colour(dark);
        c.rectangle(px - 7, g - 58, px + 7, g + 2, true);
    }
}

void tile_grass(Canvas& c, int, double w, double) {
    const double g = kTileLine;
    for (int i = 0; i < 14; ++i) {
        const double bx = w * (0.12 + 0.055 * i), bh = 30 + hash01(i, 53) * 40;
        c.set_colour(hash01(i, 54) < 0.5 ? rgb(70, 160, 60) : rgb(120, 200, 80));
        c.triangle(bx - 5, g + 2, bx + 5, g + 2, bx + (hash01(i, 55) - 0.5) * 30, g - bh, false);
    }
}

void tile_barrel(Canvas& c, int, double w, double) {
    const double g = kTileLine;
    const Colour wood = rgb(160, 100, 50), dark = rgb(90, 55, 25), hoop = rgb(90, 90, 100);
    c.round_rect_colour(w * 0.2, g - 64, w * 0.8, g, 14, rgb(190, 130, 70), wood, false);
    c.set_colour(dark);
    for (int i = 1; i < 4; ++i) c.line(w * (0.2 + 0.15 * i), g - 62, w * (0.2 + 0.15 * i), g - 2, 2);
    c.set_colour(hoop);
    c.rectangle(w * 0.2, g - 54, w * 0.8, g - 48, false);
    c.rectangle(w * 0.2, g - 16, w * 0.8, g - 10, false);
}

// ---- spikes

void draw_spike_row(Canvas& c, double w, double h, Colour light, Colour dark, Colour base, int n) {
    c.set_colour(base);
    c.rectangle(0, h - 10, w, h, false);
    const double sw = w / n;
    for (int i = 0; i < n; ++i) {
        const double x0 = i * sw, tip = x0 + sw / 2;
        c.set_colour(dark);
        c.triangle(x0 + 1, h - 8, x0 + sw - 1, h - 8, tip, 2, false);
        c.set_colour(light);
        c.triangle(x0 + 3, h - 8, tip, h - 8, tip, 4, false);
    }
}

void spike01(Canvas& c, int, double w, double h) {
    draw_spike_row(c, w, h, rgb(235, 235, 245), rgb(140, 140, 155), rgb(80, 80, 90), 3);
    c.set_colour(rgb(200, 30, 30));
    c.rectangle(0, h - 10, w, h - 7, false);
}

void spike02(Canvas& c, int, double w, double h) {
    // Sharpened stakes in a wooden base.
    draw_spike_row(c, w, h, rgb(220, 180, 120), rgb(150, 100, 60), rgb(100, 64, 30), 4);
    c.set_colour(rgb(240, 240, 240));
    for (int i = 0; i < 4; ++i) {
        const double tip = (i + 0.5) * w / 4;
        c.triangle(tip - 3, 14, tip + 3, 14, tip, 4, false);
    }
}

// A steel stake falling point first; a glint runs down it, streaks trail above.
void spike03(Canvas& c, int frame, double w, double h) {
    c.set_colour(rgb(255, 140, 60));
    c.set_alpha(0.35);
    for (int i = 0; i < 3; ++i) {
        const double sx = w * (0.3 + 0.2 * i);
        c.line(sx, 0, sx, h * 0.22 + (i == 1 ? 6 : 0), 2);
    }
    c.set_alpha(1);
    const double top = h * 0.24;
    c.set_colour(rgb(70, 70, 85));
    c.rectangle(w * 0.12, top, w * 0.88, top + h * 0.1, false);
    c.triangle(w * 0.16, top + h * 0.1, w * 0.84, top + h * 0.1, w * 0.5, h, false);
    c.set_colour(rgb(205, 205, 220));
    c.triangle(w * 0.5, top + h * 0.1, w * 0.84, top + h * 0.1, w * 0.5, h, false);
    c.set_colour(rgb(150, 20, 20));
    c.rectangle(w * 0.12, top + h * 0.03, w * 0.88, top + h * 0.06, false);
    const double gy = top + h * (0.14 + 0.12 * frame);
    c.set_colour(colour::white);
    c.triangle(w * 0.5, gy, w * 0.6, gy + 5, w * 0.5, gy + 14, false);
}

// ---- explosions

void explo(Canvas& c, int frame, double w, double h) {
    const double t = (frame + 3) / 10.0, cx = w / 2, cy = h / 2, r = w * 0.45 * t;
    c.set_alpha(1 - t * 0.8);
    for (int i = 0; i < 8; ++i) {
        const double a = i * 45 + frame * 9;
        c.set_colour(rgb(220, 220, 225));
        c.circle(cx + lengthdir_x(r * 0.7, a), cy + lengthdir_y(r * 0.7, a), r * 0.35, false);
    }
    c.set_colour(colour::white);
    c.circle(cx, cy, r * 0.55, false);
    if (frame < 4) {
        c.set_colour(rgb(255, 230, 90));
        for (int i = 0; i < 8; ++i) {
            const double a = i * 45 + 22;
            c.triangle(cx + lengthdir_x(r * 0.2, a - 20), cy + lengthdir_y(r * 0.2, a - 20),
                       cx + lengthdir_x(r * 0.2, a + 20), cy + lengthdir_y(r * 0.2, a + 20),
                       cx + lengthdir_x(r * 1.3, a), cy + lengthdir_y(r * 1.3, a), false);
        }
    }
    c.set_alpha(1);
}

void explo2(Canvas& c, int frame, double w, double h) {
    const double t = (frame + 3) / 10.0, cx = w / 2, cy = h * 0.6, r = w * 0.4 * t;
    c.set_alpha(1 - t * 0.7);
    c.set_colour(rgb(90, 80, 80));
    c.circle(cx - r * 0.5, cy - r * 0.7, r * 0.45, false);
    c.circle(cx + r * 0.5, cy - r * 0.8, r * 0.4, false);
    c.circle_colour(cx, cy - r * 0.2, r * 0.8, rgb(255, 240, 120), rgb(240, 90, 20), false);
    c.circle_colour(cx, cy - r * 0.2, r * 0.45, colour::white, rgb(255, 200, 60), false);
    c.set_colour(rgb(120, 90, 60));
    for (int i = 0; i < 6; ++i) {
        const double a = 20 + i * 28;
        c.rectangle(cx + lengthdir_x(r * 1.1, a) - 3, cy + lengthdir_y(r * 1.1, a) - 3,
                    cx + lengthdir_x(r * 1.1, a) + 3, cy + lengthdir_y(r * 1.1, a) + 3, false);
    }
    c.set_alpha(1);
}

// A stone block with an hourglass.
void block_time(Canvas& c, int, double w, double h) {
    c.round_rect_colour(0, 0, w, h, 6, rgb(170, 170, 180), rgb(110, 110, 125), false);
    c.set_colour(rgb(80, 80, 90));
    c.round_rect(0, 0, w, h, 6, true);
    c.set_colour(rgb(140, 100, 60));
    c.rectangle(w * 0.28, h * 0.16, w * 0.72, h * 0.22, false);
    c.rectangle(w * 0.28, h * 0.78, w * 0.72, h * 0.84, false);
    c.set_colour(rgb(200, 230, 255));
    c.triangle(w * 0.32, h * 0.22, w * 0.68, h * 0.22, w * 0.5, h * 0.5, false);
    c.triangle(w * 0.32, h * 0.78, w * 0.68, h * 0.78, w * 0.5, h * 0.5, false);
    c.set_colour(rgb(240, 200, 90));
    c.triangle(w * 0.4, h * 0.3, w * 0.6, h * 0.3, w * 0.5, h * 0.48, false);
    c.triangle(w * 0.36, h * 0.78, w * 0.64, h * 0.78, w * 0.5, h * 0.62, false);
}

void block_mask(Canvas& c, int, double w, double h) {
    c.set_colour(rgb(120, 90, 60));
    c.rectangle(0, 0, w, h, false);
}

const SpriteEntry s_block{Sprite{"spr_block", 32, 32, 0, 0, 1, {}, block_mask}};
const SpriteEntry s_block_time{Sprite{"spr_block_time", 64, 64, 0, 0, 1, {}, block_time}};
const SpriteEntry s_ground{Sprite{kGroundLayerSprite, 640, 160, 0, 0, 1, {}, draw_ground_strip}};

const SpriteEntry s_tiles[] = {
    SpriteEntry{Sprite{"spr_tile01", 150, 140, 0, 60, 1, {}, tile_bush}},
    SpriteEntry{Sprite{"spr_tile02", 130, 140, 0, 60, 1, {}, tile_rock}},
    SpriteEntry{Sprite{"spr_tile03", 110, 140, 0, 60, 1, {}, tile_sign}},
    SpriteEntry{Sprite{"spr_tile04", 150, 140, 0, 60, 1, {}, tile_flowers}},
    SpriteEntry{Sprite{"spr_tile05", 110, 140, 0, 60, 1, {}, tile_stump}},
    SpriteEntry{Sprite{"spr_tile06", 110, 140, 0, 60, 1, {}, tile_mushrooms}},
    SpriteEntry{Sprite{"spr_tile07", 190, 140, 0, 60, 1, {}, tile_fence}},
    SpriteEntry{Sprite{"spr_tile08", 110, 140, 0, 60, 1, {}, tile_grass}},
    SpriteEntry{Sprite{"spr_tile09", 90, 140, 0, 60, 1, {}, tile_barrel}},
};

const SpriteEntry s_spike01{Sprite{"spr_spike01", 64, 50, 0, 0, 1, BBox{4, 8, 60, 50}, spike01}};
const SpriteEntry s_spike02{Sprite{"spr_spike02", 64, 50, 0, 0, 1, BBox{4, 8, 60, 50}, spike02}};
const SpriteEntry s_spike03{Sprite{"spr_spike03", 40, 104, 20, 52, 4, BBox{8, 24, 32, 104}, spike03}};
const SpriteEntry s_explo{Sprite{"spr_explo", 128, 128, 64, 64, 8, {}, explo}};
const SpriteEntry s_explo2{Sprite{"spr_explo2", 160, 140, 80, 84, 8, {}, explo2}};

// The back pictures register one entry per theme.
const bool kBacksRegistered = [] {
    for (const BackTheme& t : kThemes)
        sprite_register(Sprite{stage_background_name(t.asset), 1280, 720, 0, 0, 1, {},
                               [&t](Canvas& c, int, double w, double h) { draw_back(c, t, w, h); }});
    return true;
}();

}  // namespace

}  // namespace zembo
