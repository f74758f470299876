/*
 * Resolves a frame in which the hero touches a monster. The handler registered at the bottom calls
 * stickman_touch_monster, which acts only while the hero's attack gate and the monster's collision
 * gate are both open, closes them, and picks a strike or the hurt reaction from his facing and the
 * monster's side. A strike raises global.combo and sets combo_switch; the milestone check that
 * ends the same call reads both and may raise his damage for later strikes.
 */
#include "hero/contact_combat.h"

#include "core/global.h"
#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "hero/obj_stickman.h"
#include "hero/particle_bursts.h"
#include "world/obj_enemy_parent.h"
#include "ui/obj_ui_label.h"

namespace zembo {

namespace {

constexpr double kLuckyFactor = 2.2;
constexpr double kDoubleFactor = 2;
constexpr double kBurstAhead = 40;
constexpr Colour kCastRing = colour::red;
constexpr int kLargeEffect = 2;

bool korean() { return global.language == "ko"; }

// Tries the four casts in order; true when one fired (it deals no melee damage).
bool try_artifact_cast(obj_stickman& h) {
    // A chance of 0 or less is skipped without a roll. The first success ends the search, so a
    // later cast is rolled only when the earlier ones fail: with 50 percent on each of the first
    // two, the second fires on about 25 percent of strikes.
    for (std::size_t i = 0; i < kArtifactCasts.size(); ++i) {
        const ArtifactCastInfo& cast = kArtifactCasts[i];
        const double chance = h.*cast.chance;
        if (chance <= 0 || !(rng().random(100) < chance)) continue;
        Room& r = h.room();
        const double cx = cast.at_room_top ? r.width / 2.0 : h.x + cast.dx;
        const double cy = cast.at_room_top ? 0 : h.y + cast.dy;
        artifact_cast_kinds()[i].create(r, cx, cy);
        runtime().particles().effect_create_above(EffectKind::ring, h.x, h.y, kLargeEffect, kCastRing);
        hero_labels::skill_name(h.x, h.y - 200, korean() ? cast.label_ko : cast.label_en);
        return true;
    }
    return false;
}

// Melee damage is dealt only when no cast fired; the launch, burst, combo and animation at the end
// happen either way.
void strike(obj_stickman& h, obj_enemy_parent& m) {
    const bool right = h.faces_right();
    const double away = right ? 1 : -1;
    // The damage numbers stand over the monster, shifted by half the hero's width.
    const double nx = m.x + h.sprite_width() / 2, ny = m.y - 60;
    if (!try_artifact_cast(h)) {
        // Double is tried only after lucky fails, so the two factors never multiply. With
        // player_damage 100 the monster loses 220, 200 or 100.
        if (static_cast<double>(rng().irandom(100)) < h.lucky) {
            const double dmg = h.player_damage * kLuckyFactor;
            m.enemy_health -= dmg;
            hero_labels::strike_damage(nx, ny, dmg, true, away);
            hero_labels::lucky_or_double(h.x, right ? h.y - 70 : h.y - 30, "LUCKY");
        } else if (h.item05_attack > 0 && static_cast<double>(rng().irandom(100)) < h.item05_attack) {
            const double dmg = h.player_damage * kDoubleFactor;
            m.enemy_health -= dmg;
            hero_labels::lucky_or_double(h.x, h.y - 70, "DOUBBLE!");
            hero_labels::strike_damage(nx, ny, dmg, false, away);
        } else {
            m.enemy_health -= h.player_damage;
            hero_labels::strike_damage(nx, ny, h.player_damage, false, away);
        }
    }
    // Negative is upward. This replaces the vertical speed the monster had instead of adding to
    // it.
    m.vspeed = static_cast<double>(rng().irandom_range(-12, -5));
    create_burst_if_effects<obj_particle_attack>(h.room(), h.x + away * kBurstAhead, h.y);
    global.combo += 1;
    // Re-arms the milestone check, which clears the switch when it announces one. Without this,
    // only the first milestone would ever fire.
    h.combo_switch = 1;
    h.write_combo_text();
    h.show_animation(h.strike_sprite(static_cast<int>(rng().irandom(3))), obj_stickman::kAnimSpeed);
}

// Takes no health from the hero here; it can only heal him.
void hurt_reaction(obj_stickman& h, obj_enemy_parent& m) {
    const double toward = m.x > h.x ? 1 : -1;
    create_burst_if_effects<obj_particle_attack>(h.room(), h.x + toward * kBurstAhead, h.y);
    // The heal scales with the monster's attack: enemy_attack 50 and item06_heal 0.1 give 5, so a
    // hero at 98 of 100 ends at 103.
    if (global.item_total[6] > 0 && h.player_health < global.stickman_health_total) {
        // Not capped at the maximum.
        const double gain = m.enemy_attack * h.item06_heal;
        h.player_health += gain;
        hero_labels::heal(h.x, h.y - 80, gain, 1);
    }
    h.show_animation(h.faces_right() ? h.hurt_image : h.hurt_mirror, obj_stickman::kAnimSpeed);
}

}  // namespace

// Row order is both the order of the rolls and the index into artifact_cast_kinds, so a row may
// move only together with its registration.
const std::array<ArtifactCastInfo, 4> kArtifactCasts{{
    {&obj_stickman::item02_skill, 20, 0, false, "파이어볼", "Fireball"},
    {&obj_stickman::item05_skill, 20, -100, false, "썬더스톰", "Storm"},
    {&obj_stickman::item06_skill, 20, -100, false, "젬보의 주먹", "Power Fist"},
    {&obj_stickman::item07_skill, 0, 0, true, "엑스칼리버", "Excalibur"},
}};

std::array<KindRef, 4>& artifact_cast_kinds() {
    // A function-local static is built on the first call, so registrations made during static
    // initialisation in other source files find it ready.
    static std::array<KindRef, 4> kinds{};
    return kinds;
}

// Combo 30 on a base of 200 gives 200 + 200 * 0.3 = 260. The parameter is a double so that the
// divisions keep their fraction; in integers 30 / 10 / 10 would be 0.
double milestone_damage(double player_total_damage, double combo) {
    return player_total_damage + player_total_damage * (combo / 10 / 10);
}

void stickman_touch_monster(obj_stickman& h, obj_enemy_parent& m) {
    if (h.attack_bolean == 1 && m.collision_bolean == 1 && global.game_failed == 0) {
        // Both gates close before the outcome is chosen, so the next contact frame of the same
        // touch cannot strike again while they stay closed.
        m.collision_bolean = 0;
        h.attack_bolean = 0;
        h.attack_image = 1;
        // While a skill winds up the touch only spends both gates.
        if (h.skill_bolean == 0) {
            h.start_shake();
            const bool right = h.faces_right();
            // At equal x neither branch runs, though the gates are spent and the shake has
            // started.
            if ((right && m.x > h.x) || (!right && m.x < h.x))
                strike(h, m);
            else if ((right && m.x < h.x) || (!right && m.x > h.x))
                hurt_reaction(h, m);
        }
        // Armed whenever the gates were spent, including during a skill or at equal x, so it must
        // stay outside the inner check.
        h.set_alarm(obj_stickman::kAttackAlarm, 1);
    }
    combo_milestone_check(h);
}

void combo_milestone_check(obj_stickman& h) {
    for (const ComboMilestone& ms : kComboMilestones) {
        // The switch keeps a milestone from repeating while the combo rests on its number over
        // many contact frames. A milestone whose item05_combo is not met leaves the switch set and
        // the damage as it was.
        if (!real_eq(global.combo, ms.combo) || h.combo_switch != 1 || h.item05_combo < ms.item05_combo) continue;
        h.combo_switch = 0;
        const Room& r = h.room();
        hero_labels::milestone(r.width / 4.0, r.height / 2.0 - 100, korean() ? ms.text_ko : ms.text_en);
        // Computed from player_total_damage, not from the current player_damage, so milestones do
        // not compound: from a base of 100, combo 10 gives 110 and combo 20 gives 120.
        h.player_damage = milestone_damage(h.player_total_damage, ms.combo);
        return;
    }
}

// ---------------------------------------------------------------- the monsters' side

TouchSide touch_side(const obj_stickman& hero, const Instance& m) {
    const bool right = hero.stickman_direction == 1;
    // For a hero at x 100 facing right, a monster at 80 is behind and one at 140 is face on.
    if ((!right && hero.x < m.x) || (right && hero.x > m.x)) return TouchSide::behind;
    if ((right && hero.x < m.x) || (!right && hero.x > m.x)) return TouchSide::face_on;
    return TouchSide::none;
}

void enemy_impact_sound() {
    if (global.sound_bolean == 1) audio_play_sound("sound_default_attack_impact");
}

void hero_label(const obj_stickman& hero, const std::string& text, const LabelStyle& style) {
    show_label(hero.x, hero.y - 80, text, style);
}

// ---------------------------------------------------------------- labels

namespace hero_labels {

void skill_name(double x, double y, const std::string& text) {
    show_label(x, y, text, label_style::skill_name(kSkillNameColour));
}

void strike_damage(double x, double y, double damage, bool lucky, double away_sign) {
    show_label(x, y, "-" + num_text(damage), label_style::strike(lucky, away_sign, false));
}

void lucky_or_double(double x, double y, const std::string& text) {
    show_label(x, y, text, label_style::lucky_double());
}

void heal(double x, double y, double amount, int font) {
    show_label(x, y, "+" + num_text(amount), label_style::heal(font));
}

void milestone(double x, double y, const std::string& text) {
    show_label(x, y, text, label_style::combo_milestone());
}

obj_ui_label* combo_counter(double x, double y, const std::string& text) {
    return show_label(x, y, text, label_style::combo_counter());
}

void set_text(obj_ui_label& l, const std::string& text) { l.uiTextValue = text; }

}  // namespace hero_labels

namespace {
// The constant exists for its initialiser, which registers the contact handler at program start.
const int reg_monster = collides<obj_stickman, obj_enemy_parent>(
    [](obj_stickman& h, obj_enemy_parent& m) { stickman_touch_monster(h, m); });
}  // namespace

}  // namespace zembo
