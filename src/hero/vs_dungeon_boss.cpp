#include "hero/vs_dungeon_boss.h"

#include "core/global.h"
#include "dungeon/obj_dungeon_boss_parent.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "hero/contact_combat.h"
#include "hero/obj_stickman.h"
#include "hero/particle_bursts.h"
#include "hero/stickman_art.h"
#include "ui/obj_ui_label.h"

namespace zembo {

namespace {

constexpr double kLuckyFactor = 2.2;
constexpr double kDoubleFactor = 2;
constexpr double kBurstAhead = 40;
constexpr double kBounce = 25;
constexpr int kStrikeLockFrames = 20;
constexpr Colour kCastRing = 255;  // red
constexpr int kLargeEffect = 2;

// Against a boss only the first two artifact casts fire: the fireball, then the storm.
constexpr std::size_t kBossCasts = 2;

bool try_cast_on_boss(obj_stickman& h) {
    for (std::size_t i = 0; i < kBossCasts; ++i) {
        const ArtifactCastInfo& cast = kArtifactCasts[i];
        const double chance = h.*cast.chance;
        if (chance <= 0 || !(rng().random(100) < chance)) continue;
        Room& r = h.room();
        artifact_cast_kinds()[i].create(r, h.x + cast.dx, h.y + cast.dy);
        r.runtime().particles().effect_create_above(EffectKind::ring, h.x, h.y, kLargeEffect, kCastRing);
        // Korean in every language.
        hero_labels::skill_name(h.x, h.y - 200, cast.label_ko);
        return true;
    }
    return false;
}

void strike(obj_stickman& h, obj_dungeon_boss_parent& boss) {
    const bool right = h.faces_right();
    const double away = right ? 1 : -1;
    const double nx = boss.x + h.sprite_width() / 2;
    if (!try_cast_on_boss(h)) {
        if (static_cast<double>(rng().irandom(100)) < h.lucky) {
            const double dmg = h.player_damage * kLuckyFactor;
            boss.enemy_health -= dmg;
            show_label(nx, boss.y - 10, "-" + num_text(dmg), label_style::strike(true, away, true));
            hero_labels::lucky_or_double(h.x, right ? h.y - 70 : h.y - 10, "LUCKY");
        } else if (h.item05_attack > 0 && static_cast<double>(rng().irandom(100)) < h.item05_attack) {
            const double dmg = h.player_damage * kDoubleFactor;
            boss.enemy_health -= dmg;
            hero_labels::lucky_or_double(h.x, h.y - 70, "DOUBBLE!");
            show_label(nx, boss.y - 200, "-" + num_text(dmg), label_style::strike(false, away, true));
        } else {
            boss.enemy_health -= h.player_damage;
            show_label(nx, boss.y - 200, "-" + num_text(h.player_damage), label_style::strike(false, away, true));
        }
    }
    create_burst_if_effects<obj_particle_attack>(h.room(), h.x + away * kBurstAhead, h.y);
    global.combo += 1;
    h.combo_switch = 1;
    h.write_combo_text();
    static const Sprite* strike_right = sprite_find(art::kDefaultAttack);
    static const Sprite* strike_left = sprite_find(art::kDefaultAttackMirror);
    h.restart_animation(right ? strike_right : strike_left, obj_stickman::kAnimSpeed);
    // The stun is not spent; he bounces back and must reach the boss again.
    h.hspeed = right ? -kBounce : kBounce;
}

}  // namespace

void stickman_touch_dungeon_boss(obj_stickman& h, obj_dungeon_boss_parent& boss) {
    if (h.attack_bolean == 1 && boss.damage_bolean == 1 && global.game_failed == 0) {
        h.attack_bolean = 0;
        // During a wind-up the touch only locks the strike.
        if (h.skill_bolean == 0) {
            h.start_shake();
            strike(h, boss);
        }
        h.set_alarm(obj_stickman::kAttackAlarm, kStrikeLockFrames);
    }
    combo_milestone_check(h);
}

namespace {
// After the boss's own handlers (order 0).
const int reg_boss = collides<obj_stickman, obj_dungeon_boss_parent>(
    [](obj_stickman& h, obj_dungeon_boss_parent& b) { stickman_touch_dungeon_boss(h, b); }, 1);
}  // namespace

}  // namespace zembo
