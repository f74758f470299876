/*
 * Runs a shot from its creation to its end on the hero. The step and the trail alarm pass one
 * flag, `after`, back and forth: the step spends it on an image and arms the alarm, which sets it
 * again. The registration at the end sends an overlap with the hero to touch_hero.
 */
#include "dungeon/dungeon_boss_bullet.h"

#include "core/global.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "engine/sound.h"
#include "hero/obj_stickman.h"
#include "hero/vs_dungeon_boss.h"
#include "world/explosions.h"
#include "world/obj_dungeon_boss_parent.h"

namespace zembo {

void bullet_dungeon_boss01::create() {
    if (global.sound_bolean == 1) audio_play_sound("sound_skill_fireball");
    room().create<obj_explo2>(x, y + kFlashBelow);
    // Drifts level or upward by up to 3 px a frame. This runs inside the creation, so a creator
    // can still replace it, as the landing wave does with 0.
    vspeed = static_cast<double>(rng().irandom_range(-3, 0));
}

void bullet_dungeon_boss01::alarm(int n) {
    switch (n) {
        case kTrailAlarm: after = 1; break;
        case kRearmAlarm:
            if (obj_stickman* h = room().first<obj_stickman>()) h->rearm_strike();
            break;
        default: break;
    }
}

void bullet_dungeon_boss01::step() {
    if (after != 1) return;
    after = 0;
    auto* a = room().create<bullet_dungeon_boss_after01>(x, y);
    a->copy_look(*this);
    set_alarm(kTrailAlarm, kTrailFrames);
}

void bullet_dungeon_boss01::touch_hero(obj_stickman& h) {
    if (auto* b = room().first<obj_dungeon_boss_parent>();
        b && b->damage_bolean == 0 && b->collision_bolean == 1 && h.skill_bolean == 0) {
        dungeon_boss_throw_hero(*b, h);
        b->set_alarm(obj_dungeon_boss_parent::kTouchRearmAlarm, kThrowGapFrames);
    }
    // Outside the condition, so a shot that may not hurt is spent as well.
    destroy();
}

namespace {
const int reg_bullet_hero = collides<bullet_dungeon_boss01, obj_stickman>(
    [](bullet_dungeon_boss01& b, obj_stickman& h) { b.touch_hero(h); });
}  // namespace

}  // namespace zembo
