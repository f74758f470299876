/*
 * Turns a held touch on a skill icon into either a wind-up or a refusal text, and keeps icon and
 * caption in step with the cooldown. step() finds the touch, handle_touch() picks the outcome, and
 * start_windup() hands over to SKILL_CONTROL by setting its skill_choose and its release alarm.
 * The cooldowns live in global and the buttons hold no copy, so code that lowers one has to call
 * show_skill_cooldown() before the player sees the change.
 */
#include "hero/skill_buttons.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/global.h"
#include "economy/skill_table.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "hero/obj_stickman.h"
#include "hero/skill_control.h"
#include "hero/stickman_art.h"
#include "hero/skill_effects.h"
#include "ui/ui_notices.h"

namespace zembo {

namespace {

constexpr const char* kLockText = "LOCK";
constexpr const char* kReadyText = "READY";
constexpr const char* kNotLearnedKo = "배우지 않은 스킬입니다.";
constexpr const char* kNotLearnedEn = "I did not learn the skill.";
constexpr const char* kNotReadyEn = "Not ready yet";
constexpr int kCaptionFont = 1;
constexpr double kRefusalRise = -1;
constexpr double kNotReadyAbove = 45;
constexpr double kWindupAnimSpeed = 0.2;

// Indexed by skill from 0, like the two tables below, so entry k has to stand for the same skill
// in all three: k = 2 gives spr_skillicon03.
constexpr const char* kIconNames[7] = {"spr_skillicon01", "spr_skillicon02", "spr_skillicon03", "spr_skillicon04",
                                       "spr_skillicon05", "spr_skillicon06", "spr_skillicon07"};
constexpr const char* kIconDisableNames[7] = {"spr_skillicon_disable01", "spr_skillicon_disable02",
                                              "spr_skillicon_disable03", "spr_skillicon_disable04",
                                              "spr_skillicon_disable05", "spr_skillicon_disable06",
                                              "spr_skillicon_disable07"};
constexpr const char* kIconCooltimeNames[7] = {"spr_skillicon_cooltime01", "spr_skillicon_cooltime02",
                                               "spr_skillicon_cooltime03", "spr_skillicon_cooltime04",
                                               "spr_skillicon_cooltime05", "spr_skillicon_cooltime06",
                                               "spr_skillicon_cooltime07"};

bool korean() { return global.language == "ko"; }
bool valid_skill(int k) { return k >= 0 && k < kSkillCount; }
// Follows the member pointer in the skill's row to the value in global and returns a reference, so
// callers read and write the same number. There is no range check: k must already be valid.
double& cooldown_of(int k) { return global.*(kSkills[static_cast<std::size_t>(k)].cooltime); }

void refusal(Room& r, double x, double y, const char* text) {
    auto* t = r.create<obj_skiil_text_01>(x, y);
    t->point = text;
    t->vspeed = kRefusalRise;
}

}  // namespace

// row() indexes this by skill, so the order is fixed. Rows 5 and 6 borrow the pose of row 3; a
// change to kAttack[3] or its mirror shows in all three skills.
const std::array<SkillButtonRow, 7> kSkillButtons{{
    {254, 440, art::kAttack[0], art::kAttackMirror[0], "불을 지피는 중입니다."},
    {380, 568, art::kAttack[1], art::kAttackMirror[1], "아직 회오리가 생성중 입니다."},
    {512, 696, art::kAttack[2], art::kAttackMirror[2], "아직 주먹이 아파 시전 할 수 없습니다."},
    {640, 824, art::kAttack[3], art::kAttackMirror[3], "엑스칼리버가 준비 되지 않았습니다."},
    {768, 952, art::kAttack[4], art::kAttackMirror[4], "기를 모으는 중입니다."},
    {896, 1080, art::kAttack[3], art::kAttackMirror[3], "아직 묠니르가 방전 상태 입니다."},
    {1024, 1208, art::kAttack[3], art::kAttackMirror[3], "마력이 부족합니다."},
}};

const char* skill_icon_name(int k) { return valid_skill(k) ? kIconNames[k] : ""; }
const char* skill_icon_disable_name(int k) { return valid_skill(k) ? kIconDisableNames[k] : ""; }
const char* skill_icon_cooltime_name(int k) { return valid_skill(k) ? kIconCooltimeNames[k] : ""; }

// ---------------------------------------------------------------- caption and refusal

void obj_skill_cooltime_info::draw(Canvas& c) {
    c.set_alpha(1);
    draw_text_outline_shadow(c, point, x, y, kNoticeText, kNoticeOutline, kNoticeShadow, font);
}

// alp is a lifetime counter here, not an opacity: from 3, less 0.05 a step, it runs out after
// about 60 steps, and a later step destroys the text. It counts steps, so a slowed room keeps the
// text up longer.
void obj_skiil_text_01::step() {
    if (alp > 0) alp -= fade_spd;
    else destroy();
}

void obj_skiil_text_01::draw(Canvas& c) {
    // Fully opaque for the whole of its life.
    c.set_alpha(1);
    // Over the hero at a wall it is drawn moved in, whole inside the room; the outline
    // stands one pixel out, the shadow two to the right.
    c.set_font(uiFont);
    const double w = c.string_width(point);
    // The span includes outline and shadow. A text 200 wide at x = 50 reaches from -51 to 152, so
    // it has to move 51 to the right to show whole.
    const double dx = shift_inside(x - w / 2 - 1, x + w / 2 + 2, room().width);
    draw_text_outline_shadow(c, point, x + dx, y, kNoticeText, kNoticeOutline, kNoticeShadow, uiFont);
}

// ---------------------------------------------------------------- the button

double skill_button::caption_y(const Room& r, double button_y) {
    double line = font_info(kCaptionFont).size * 1.25;  // no canvas to measure with
    if (Canvas* c = Canvas::measurer()) {
        // The measuring canvas gets its former font back, so asking for a caption position leaves
        // no trace in later drawing.
        const int saved = c->font();
        c->set_font(kCaptionFont);
        line = c->line_height();
        c->set_font(saved);
    }
    // The outline stands one pixel out on every side, the shadow two below.
    constexpr double kBelow = 2, kMargin = 1;
    // The smaller y wins. With a room 720 high and a line of 30, a button at 688 asks for 738, but
    // 720 - 15 - 2 - 1 = 702 is the lowest centre that fits.
    return std::min(button_y + kCaptionDy, r.height - std::ceil(line / 2) - kBelow - kMargin);
}

const Sprite* skill_button::locked_icon() const { return sprite_find(kIconDisableNames[skill_]); }
const Sprite* skill_button::ready_icon() const { return sprite_find(kIconNames[skill_]); }
const Sprite* skill_button::cooling_icon() const { return sprite_find(kIconCooltimeNames[skill_]); }

void skill_button::create() {
    // The position given at placement is overwritten here. x and y have to be set before the
    // caption is created, because its own place is worked out from them.
    x = global.control == 0 ? row().classic_x : row().modern_x;
    y = kY;
    image_speed = 0;
    auto* cap = room().create<obj_skill_cooltime_info>(x, caption_y(room(), y));
    cap->font = kCaptionFont;
    caption_ = cap;
    delay = 1;
    // Learning is tested before the cooldown, so a skill not yet learned starts as LOCK whatever
    // its cooldown holds.
    if (global.skill_total[skill_] < 1) {
        cap->point = kLockText;
        sprite_index = locked_icon();
    } else if (cooldown_of(skill_) <= 0) {
        cap->point = kReadyText;
        sprite_index = ready_icon();
    } else {
        // The caption keeps its 0 until the next tick writes the seconds.
        sprite_index = cooling_icon();
    }
}

void skill_button::alarm(int n) {
    if (n == kDelayAlarm) delay = 1;
}

void skill_button::step() {
    if (global.game_failed != 0) return;
    obj_stickman* h = room().first<obj_stickman>();
    if (!h || delay != 1) return;
    const Box icon = bbox();
    for (const TouchPoint& t : runtime().input().touch) {
        // A held finger counts, not just a new press, so one kept on the icon is handled again as
        // soon as the delay alarm sets delay back to 1.
        if (!t.held || !icon.contains(t.x, t.y)) continue;
        handle_touch(*h);
        return;  // one touch a frame, then a rest
    }
}

// delay drops to 0 for refusals as well as casts; otherwise a resting finger would create a new
// refusal text every step.
void skill_button::handle_touch(obj_stickman& h) {
    delay = 0;
    if (global.skill_total[skill_] > 0) {
        // skill_bolean stays 1 from start_windup() until SKILL_CONTROL::release(), so a second
        // skill is refused during a wind-up even when its own cooldown is 0.
        if (cooldown_of(skill_) <= 0 && h.skill_bolean == 0)
            start_windup(h);
        else
            refuse_not_ready(h);
    } else {
        refuse_not_learned();
    }
    set_alarm(kDelayAlarm, kDelayFrames);
}

// Hero flags, pose and room speed changed here are put back by SKILL_CONTROL::release(), so a new
// change made here needs its counterpart there.
void skill_button::start_windup(obj_stickman& h) {
    Room& r = room();
    h.skill_bolean = 1;
    // The cooldown is spent at the start of the wind-up, and release() does not give it back if it
    // finds nothing to release.
    cooldown_of(skill_) = skill_cooldown_at_cast(skill_);
    sprite_index = cooling_icon();  // the caption keeps READY until the next tick
    h.show_animation(sprite_find(h.faces_right() ? row().pose : row().pose_mirror), kWindupAnimSpeed);
    r.speed = kWindupRate;
    tint_back_layer(r, kWindupTint);
    h.particle = 1;
    if (SKILL_CONTROL* sc = r.first<SKILL_CONTROL>()) {
        // skill_choose counts from 1, with 0 meaning no choice, so skill_ 4 is passed as 5.
        sc->skill_choose = skill_ + 1;
        sc->set_alarm(SKILL_CONTROL::kReleaseAlarm, kSkills[static_cast<std::size_t>(skill_)].windup_frames);
    }
}

void skill_button::refuse_not_ready(const obj_stickman& h) {
    refusal(room(), h.x + h.sprite_width() / 2, h.y - kNotReadyAbove, korean() ? row().not_ready_ko : kNotReadyEn);
}

void skill_button::refuse_not_learned() {
    Room& r = room();
    refusal(r, r.width / 2.0, r.height / 2.0, korean() ? kNotLearnedKo : kNotLearnedEn);
}

// While cooling, only the caption changes. The ready branch acts only when the icon is not yet the
// ready one, so later calls at zero cooldown change nothing.
void skill_button::show_cooldown() {
    obj_skill_cooltime_info* cap = caption();
    const double cooldown = cooldown_of(skill_);
    if (cooldown > 0) {
        if (cap) cap->point = cooldown;
    } else if (sprite_index != ready_icon()) {
        if (cap) cap->point = kReadyText;
        sprite_index = ready_icon();
    }
}

void show_skill_cooldown(int k) {
    if (!valid_skill(k) || !has_runtime() || !runtime().has_room()) return;
    runtime().room().each<skill_button>([k](skill_button& b) {
        if (b.skill() == k) b.show_cooldown();
    });
}

// The zeros have no effect, since skill_button::create() sets the real position. SKILL_CONTROL
// keeps its coordinates, and start_windup() needs it in the room to arm the release.
void place_skill_row(RoomDef& d) {
    d.place<obj_fireball_button>(0, 0);
    d.place<obj_storm_button>(0, 0);
    d.place<obj_punch_button>(0, 0);
    d.place<obj_sword_button>(0, 0);
    d.place<obj_blast_button>(0, 0);
    d.place<obj_lightning_button>(0, 0);
    d.place<obj_throw_button>(0, 0);
    // Mjolnir is summoned, and its ring shown, where the release stands.
    d.place<SKILL_CONTROL>(640, 300);
}

}  // namespace zembo
