/*
 * Carries out the chosen skill when the release alarm fires: it creates the effect, shows a ring
 * and the skill's name, and returns the room speed and the hero to normal. The choice and the
 * alarm are set beforehand by the skill button, while the hero's position and facing are read only
 * at release, so an effect starts from where he stands then.
 */
#include "hero/skill_control.h"

#include "core/global.h"
#include "economy/artifact_table.h"
#include "economy/skill_table.h"
#include "engine/particles.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "hero/contact_combat.h"
#include "hero/obj_stickman.h"
#include "hero/skill_effects.h"
#include "engine/gml.h"

namespace zembo {

namespace {

constexpr Colour kRed = colour::red, kPurple = colour::purple, kYellow = colour::yellow, kCyan = colour::aqua;
constexpr int kLargeEffect = 2;
constexpr double kStormAbove = 50, kFistAbove = 80, kBlastAhead = 40, kExcaliburY = 20;

// In STAGE the failure's result dims the same layer; that dimming stays.
bool failure_dimmed(const Room& r) {
    const bool dimmed = hero_neighbours().run_result_shown && hero_neighbours().run_result_shown(r);
    return dimmed && global.game_failed != 0;
}

// Two of them fly apart, whatever the hero's facing.
template <typename T>
void make_pair_apart(Room& r, double x, double y, double speed) {
    T* first = r.create<T>(x, y);
    T* second = r.create<T>(x, y);
    first->hspeed = speed;
    second->hspeed = -speed;
}

}  // namespace

// Read with skill_choose - 1. Where at_control is true the offsets are ignored and the ring stands
// at SKILL_CONTROL itself.
const std::array<ReleaseRing, 7> kReleaseRings{{
    {0, 0, false, kRed},
    {0, 0, false, kPurple},
    {80, 60, false, kPurple},
    {80, 60, false, kYellow},
    {90, 90, false, kCyan},
    {0, 0, true, kCyan},
    {80, 60, false, kPurple},
}};

// 0 lies outside the range release() accepts, so an alarm without a choice creates no effect.
void SKILL_CONTROL::create() {
    skill_choose = 0;
    stickman = &obj_stickman::kind_info();
}

void SKILL_CONTROL::alarm(int n) {
    if (n == kReleaseAlarm) release();
}

void SKILL_CONTROL::release() {
    Room& r = room();
    obj_stickman* h = r.first<obj_stickman>();
    const int choose = to_int(skill_choose);
    // Set ahead of the early return, so the slowed rate ends on both paths.
    r.speed = kFrameRate;  // whatever happened during the wind-up
    if (!h || global.game_failed != 0 || choose < 1 || choose > kSkillCount) {
        // Nothing to release: no object would end and lift the wind-up's tint.
        if (h) {
            // Clearing this lets the skill buttons start a wind-up again; left at 1, they would
            // refuse every learned skill.
            h->skill_bolean = 0;
            h->particle = 0;
        }
        if (!failure_dimmed(r)) lift_back_tint(r);
        return;
    }

    switch (choose) {
        case 1:
            if (artifact_double_fireball(global.item_total[2]))
                make_pair_apart<obj_stickman_skill01>(r, h->x, h->y, obj_stickman_skill01::kStartSpeed);
            else
                r.create<obj_stickman_skill01>(h->x, h->y);
            break;
        case 2:
            if (artifact_double_storm(global.item_total[5]))
                make_pair_apart<obj_stickman_skill02>(r, h->x, h->y - kStormAbove, obj_stickman_skill02::kSpeed);
            else
                r.create<obj_stickman_skill02>(h->x, h->y - kStormAbove);
            break;
        case 3: r.create<obj_stickman_skill03>(h->x, h->y - kFistAbove); break;
        case 4: r.create<obj_stickman_skill04>(r.width / 2.0, kExcaliburY); break;
        // The blast starts in front of the hero: at x = 600 it appears at 640 facing right, at 560
        // facing left.
        case 5: r.create<obj_stickman_skill05>(h->faces_right() ? h->x + kBlastAhead : h->x - kBlastAhead, h->y); break;
        case 6: r.create<obj_stickman_skill06>(x, y); break;
        case 7: r.create<obj_stickman_skill07>(0, h->y); break;
        default: break;
    }

    // The range check above keeps this index within 0 to kSkillCount - 1. For choice 5 with the
    // hero at 300, 400, the ring stands at 390, 490.
    const ReleaseRing& ring = kReleaseRings[static_cast<std::size_t>(choose - 1)];
    const double rx = ring.at_control ? x : h->x + ring.dx;
    const double ry = ring.at_control ? y : h->y + ring.dy;
    r.runtime().particles().effect_create_above(EffectKind::ring, rx, ry, kLargeEffect, ring.colour);

    h->particle = 0;
    const SkillInfo& s = kSkills[static_cast<std::size_t>(choose - 1)];
    hero_labels::skill_name(h->x, h->y - 200, global.language == "ko" ? s.cast_ko : s.cast_en);
    // Buttons accept the next cast from here on. Unlike the early return, this path leaves the
    // background tint in place, to be lifted when the skill's object ends.
    h->skill_bolean = 0;
    h->image_speed = obj_stickman::kAnimSpeed;
    h->sprite_index = h->faces_right() ? h->idle_image : h->idle_mirror;
}

}  // namespace zembo
