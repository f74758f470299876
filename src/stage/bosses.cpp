#include "stage/bosses.h"

#include <string>

#include "core/global.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "stage/monster_rules.h"
#include "world/monster_art.h"
#include "hero/obj_stickman.h"
#include "stage/main_ui_control.h"
#include "stage/obj_screen.h"
#include "world/pickups.h"

namespace zembo {

namespace {

constexpr Colour kDeathSmoke = colour::ltgray;
constexpr Colour kLungeRed = colour::red;

// The one drop of a boss's death, at (px, py).
void boss_drop(Room& r, double px, double py) {
    if (rng().irandom(kBossEggDraw) < kBossEggBelow) {
        r.create<obj_egg>(px, py);
        return;
    }
    auto* g = r.create<obj_boss_gold>(px, py);
    g->image_xscale = kBossGoldScale;
    g->image_yscale = kBossGoldScale;
    g->point += g->point * kBossGoldRaise;
}

}  // namespace

void stage_boss::create() {
    take_sprites(row().sprite);
    family = MonsterFamily::boss;
    skill_rearm_frames = row().skill_rearm_frames;
    damage_drifts = row().damage_drifts;
    clears_skill_damage = true;

    collision_bolean = attack_bolean = damage_bolean = skill_damage = 1;
    sprite_index = idle_image;
    measure_sprite();
    STAGE_LEVEL(*this, kStageBoss);
    image_speed = 0.2;
    hspeed = -3;
    vspeed = -3;
    gravity = kGravity;
    gravity_direction = 270;
}

void stage_boss::alarm(int n) {
    switch (n) {
        case kLungeAlarm: attack_bolean = 1; break;
        case kWalkAlarm: hspeed = -3; break;
        default: obj_enemy_parent::alarm(n); break;
    }
}

void stage_boss::step() { boss_step(*this); }

void boss_step(stage_boss& b) {
    Room& r = b.room();
    obj_stickman* hero = r.first<obj_stickman>();

    // 1.
    if (global.game_clear == 1) b.enemy_health = 0;

    // 2. Its death while the hero lives clears the stage; it counts as neither kill nor capture.
    if (hero && global.game_clear != 1 && b.enemy_health <= 0 && hero->player_health > 0) {
        global.game_clear = 1;
        b.destroy();
        runtime().particles().effect_create_above(EffectKind::explosion, b.x, b.y, 1, kDeathSmoke);
        boss_drop(r, b.x + b.sprite_center, b.y - 50);
        return;
    }

    // 3. Sprites.
    b.settle_sprite(0.1, 5);

    // 4. The lunge, from a reach drawn anew every frame: the closer, the likelier.
    if (hero && b.attack_bolean == 1) {
        const double reach = static_cast<double>(rng().irandom_range(stage_boss::kLungeReachMin,
                                                                     stage_boss::kLungeReachMax));
        if (box_gap(b.bbox(), hero->bbox()) <= reach) {
            b.attack_bolean = 0;
            runtime().particles().effect_create_above(EffectKind::ellipse, b.x + b.sprite_width() / 2,
                                                      b.y + b.sprite_height() / 2, 2, kLungeRed);
            b.motion_set(point_direction(b.x, b.y, hero->x, hero->y),
                         static_cast<double>(rng().irandom_range(11, 15)));
            b.set_alarm(stage_boss::kLungeAlarm, stage_boss::kLungeFrames);
        }
    }

    // 5. Far enough from the hero, the touch and the strike are armed again.
    if (gap_to_nearest<obj_stickman>(b) >= stage_boss::kRearmGap) {
        b.damage_bolean = 1;
        b.collision_bolean = 1;
    }

    // 6. Knocked far away: gone for good, no count and no drop.
    if (gap_to_nearest<object114>(b) > stage_boss::kFarRemoval) {
        b.destroy();
        return;
    }

    // 7. Room edges turn it back slowly, and it may touch the hero again at once.
    if (b.x > r.width - b.sprite_width()) {
        b.hspeed = static_cast<double>(rng().irandom_range(-2, -1));
        b.damage_bolean = 1;
    } else if (b.x < 0) {
        b.hspeed = static_cast<double>(rng().irandom_range(1, 2));
        b.damage_bolean = 1;
    }
}

// ---------------------------------------------------------------- touches and kinds

static const int reg_boss_contact = collides<stage_boss, obj_parent_player>(
    [](stage_boss& b, obj_parent_player&) { collision_boss_player(b); });
static const int reg_boss_hop =
    collides<stage_boss, obj_block_ground>([](stage_boss& b, obj_block_ground&) { b.ground_hop(); });

static const bool reg_boss_kinds = [] {
    stage_kinds().boss = {kind_ref<obj_boss01>(), kind_ref<obj_boss02>(), kind_ref<obj_boss03>(),
                          kind_ref<obj_boss04>(), kind_ref<obj_boss05>(), kind_ref<obj_boss06>(),
                          kind_ref<obj_boss07>()};
    return true;
}();

}  // namespace zembo
