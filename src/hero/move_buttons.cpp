/*
 * Turns held touches and the A and D keys into the hero's running and jumping, and draws the
 * controls' pictures. The move controls take their speed and place once, in create, then write
 * hspeed and facing to the hero in step, provided steerable_hero returns him. The jump control
 * keeps its own count and a timing gate, which its alarm reopens, and ignores touches on a dock
 * bar. The layout button flips global.control, which the move controls read when they are created.
 * At program start the run speeds are also linked to the shared world's ground followers.
 */
#include "hero/move_buttons.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/global.h"
#include "economy/artifact_table.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "engine/sprite.h"
#include "hero/obj_stickman.h"
#include "platform/services.h"
#include "ui/ui_bubbles.h"
#include "world/ground_blocks.h"

namespace zembo {

namespace {

constexpr const char* kLeftSprite = "spr_move_left";
constexpr const char* kRightSprite = "spr_move_right";
constexpr const char* kDockSprite = "spr_dock_bar";
constexpr const char* kControlSprite = "spr_control_button";
constexpr int kMoveW = 140, kMoveH = 84;
// Used by the picture and by the left pad's hit test, so the drawn corners and the touchable shape
// change together.
constexpr double kMoveRadius = 22;

// A rounded pad with an arrow pointing the way it runs.
void draw_move_pad(Canvas& c, double w, double h, bool left) {
    c.set_alpha(0.55);
    c.round_rect_colour(2, 2, w - 2, h - 2, kMoveRadius, make_colour_rgb(70, 80, 110), make_colour_rgb(25, 28, 45),
                        false);
    c.set_alpha(0.9);
    c.set_colour(make_colour_rgb(220, 228, 255));
    c.round_rect(2, 2, w - 2, h - 2, kMoveRadius, true);
    // The sign s mirrors the arrow head about the centre. On the 140 wide pad the right arrow has
    // its tip at x 96 and its base at 64, and the shaft runs from 42 to 66, overlapping the head
    // by 2 so that no gap shows.
    const double cx = w / 2, cy = h / 2, s = left ? -1 : 1;
    c.set_colour(colour::white);
    c.triangle(cx + s * 26, cy, cx - s * 6, cy - 24, cx - s * 6, cy + 24, false);
    c.rectangle(left ? cx + 4 : cx - 28, cy - 9, left ? cx + 28 : cx - 4, cy + 9, false);
}

const SpriteEntry s_left{Sprite{kLeftSprite, kMoveW, kMoveH, 0, 0, 1, {},
                                [](Canvas& c, int, double w, double h) { draw_move_pad(c, w, h, true); }}};
const SpriteEntry s_right{Sprite{kRightSprite, kMoveW, kMoveH, 0, 0, 1, {},
                                 [](Canvas& c, int, double w, double h) { draw_move_pad(c, w, h, false); }}};
// At 112 high and placed at obj_dock_bar::kTop, 608, the strip ends at y 720.
const SpriteEntry s_dock{Sprite{kDockSprite, 1280, 112, 0, 0, 1, {}, [](Canvas& c, int, double w, double h) {
                                    c.set_alpha(0.35);
                                    c.set_colour(make_colour_rgb(10, 12, 24));
                                    c.rectangle(0, 0, w, h, false);
                                    c.set_alpha(0.6);
                                    c.set_colour(make_colour_rgb(120, 130, 170));
                                    c.line(0, 1, w, 1, 2);
                                }}};
// Two pads side by side, then one in each corner: the two layouts.
const SpriteEntry s_control{Sprite{kControlSprite, 64, 64, 0, 0, 1, {}, [](Canvas& c, int, double w, double h) {
                                       c.round_rect_colour(1, 1, w - 1, h - 1, 12, make_colour_rgb(80, 90, 130),
                                                           make_colour_rgb(30, 34, 55), false);
                                       c.set_colour(colour::white);
                                       c.round_rect(1, 1, w - 1, h - 1, 12, true);
                                       c.rectangle(10, 14, 22, 24, false);
                                       c.rectangle(25, 14, 37, 24, false);
                                       c.rectangle(10, 40, 22, 50, false);
                                       c.rectangle(42, 40, 54, 50, false);
                                       c.triangle(44, 19, 52, 14, 52, 24, false);
                                       c.line(40, 19, 46, 19, 2);
                                   }}};

// Artifact count 0 sets both this speed and the jump limit. Both are read in create, so a change
// of the count reaches only controls created later.
double run_speed() { return artifact_run_speed(global.item_total[0]); }
bool modern_layout() { return global.control != 0; }

// Whether a held touch lies on an instance of `kind` (by each instance's own hit test).
bool touch_on(const Room& r, const KindInfo& kind, const TouchPoint& t) {
    if (!t.held) return false;
    for (Instance* p : r.list(kind))
        if (p->active() && p->hit_test(t.x, t.y)) return true;
    return false;
}

// The hero the controls steer, while they may steer at all.
obj_stickman* steerable_hero(const Room& r) {
    // Null means leave the hero alone: the game is lost, the room has no hero, or a skill is
    // winding up. Callers must check for it.
    if (global.game_failed != 0) return nullptr;
    obj_stickman* h = r.first<obj_stickman>();
    if (!h || h->skill_bolean != 0) return nullptr;
    return h;
}

// Speed and facing are set together so that he never runs backwards: a negative point goes with
// facing 0, a positive one with 1.
void run(obj_stickman& h, double point, double facing) {
    h.hspeed = point;
    h.stickman_direction = facing;
}

}  // namespace

// ---------------------------------------------------------------- move controls

void obj_stickman_left_move::create() {
    point = -run_speed();
    // The modern pads stand side by side: the left one covers x 32 to 172 and the right one starts
    // at 196. The classic pads stand at opposite ends, at 24 and 1104.
    x = modern_layout() ? kModernX : kClassicX;
    y = modern_layout() ? kModernY : kClassicY;
    set_sprite(kLeftSprite);
}

void obj_stickman_left_move::step() {
    obj_stickman* h = steerable_hero(room());
    if (!h) return;
    // Only kinds that need the strike ready wait for attack_bolean. Several touches on the pad
    // just write the same values again. With no touch or key the hero's speed is left as it is,
    // not set to 0.
    if (!needs_strike_ready() || h->attack_bolean == 1) {
        for (const TouchPoint& t : runtime().input().touch)
            if (touch_on(room(), touch_kind(), t)) run(*h, point, 0);
    }
    // The key never waits for the strike lock.
    if (runtime().input().key_held(Key::A)) run(*h, point, 0);
}

bool obj_stickman_left_move::hit_test(double px, double py) const {
    const Box b = bbox();
    if (!b.contains(px, py)) return false;
    // Outside the rounded corners the pad's picture is empty.
    const double r = kMoveRadius * std::fabs(image_xscale);
    // Finds the nearest point of the box shrunk by r on each side; the touch counts if it is
    // within r of that point. With the box's corner at (24, 632) and scale 1, a touch at (26, 634)
    // is about 28 from (46, 654) and misses, while (26, 670) is 20 from (46, 670) and hits.
    // std::clamp needs its low bound not above its high one, so the box must be at least 2r wide
    // and high.
    const double cx = std::clamp(px, b.left + r, b.right - r);
    const double cy = std::clamp(py, b.top + r, b.bottom - r);
    return point_distance(px, py, cx, cy) <= r;
}

void obj_stickman_right_move::create() {
    point = run_speed();
    x = modern_layout() ? kModernX : kClassicX;
    y = modern_layout() ? kModernY : kClassicY;
    set_sprite(kRightSprite);
}

void obj_stickman_right_move::step() {
    obj_stickman* h = steerable_hero(room());
    if (!h) return;
    if (!needs_strike_ready() || h->attack_bolean == 1) {
        for (const TouchPoint& t : runtime().input().touch)
            if (touch_on(room(), touch_kind(), t)) run(*h, point, 1);
    }
    // Outside the strike check, as on the left. If both directions are held, the control that
    // steps later in the frame wins, since each overwrites hspeed and facing.
    if (runtime().input().key_held(Key::D)) run(*h, point, 1);
}

// ---------------------------------------------------------------- jump control

void obj_stickman_jump_move::create() { jump_limited = artifact_jump_limit(global.item_total[0]); }

void obj_stickman_jump_move::alarm(int n) {
    if (n != kTimingAlarm) return;
    // A jump is counted here, kTimingFrames after it began, not when it starts. With a limit of 2,
    // the first jump leaves the count at 0 until this alarm makes it 1, which still allows a
    // second; after that one the count is 2 and further jumps wait until he stands.
    jump_timing = 1;
    jump_number += 1;
}

void obj_stickman_jump_move::step() {
    Room& r = room();
    const Input& in = runtime().input();
    obj_stickman* h = r.first<obj_stickman>();
    // The first touch point must be down for any jump, even one made by another point.
    if (global.game_failed == 0 && in.touch[0].held && h && jump_number < jump_limited && jump_timing == 1 &&
        h->skill_bolean == 0) {
        for (const TouchPoint& t : in.touch) {
            if (!t.held || on_dock_bar(r, t.x, t.y)) continue;
            // Several points repeat the same jump, each with its sound.
            jump_timing = 0;
            if (global.sound_bolean == 1) audio_play_sound("sound_jump");
            h->vspeed = kJumpSpeed;
            h->gravity = obj_stickman::kGravity;
            // Must be cleared before the check at the end of this step, which would otherwise take
            // him as still standing.
            h->jump_bolean = 0;
            h->contact_heal_block = 0;
        }
        set_alarm(kTimingAlarm, kTimingFrames);
    }
    // Runs outside the jump conditions, so the count is also cleared while a skill runs or after
    // the game is lost. A count added by the alarm after a quick landing is wiped here too.
    if (h && h->jump_bolean == 1) jump_number = 0;
}

// A room without a dock bar gives false, so there a touch anywhere may jump.
bool on_dock_bar(const Room& r, double px, double py) {
    bool on = false;
    r.each<obj_dock_bar>([&](const obj_dock_bar& d) { on = on || d.bbox().contains(px, py); });
    return on;
}

void obj_dock_bar::create() {
    set_sprite(kDockSprite);
    depth = 100;  // behind the controls it holds
}

// ---------------------------------------------------------------- layout switch

const char* control_switch_notice(double new_control, bool korean) {
    // The English text is the same for both layouts; only the Korean one names the new layout.
    if (!korean) return "Control key has been changed.";
    return new_control == 0 ? "컨트롤키가 클래식으로 변경 되었습니다." : "컨트롤키가 모던으로 변경 되었습니다.";
}

void obj_control_button::create() { set_sprite(kControlSprite); }

void obj_control_button::pointer_released(int) {
    // Any value other than 1 becomes 1, so the result is 0 or 1 whatever was stored.
    global.control = global.control == 1 ? 0 : 1;
    // The device's language at this moment, not the record's.
    const bool korean = services().device && services().device->language() == "ko";
    const Room& r = room();
    const std::string text = control_switch_notice(global.control, korean);
    // Above and to the right of the point; the Korean one closes by itself.
    constexpr int kAboveRight = 0;
    if (korean)
        scr_bubble_attack(r.width / 2.0 - 200, r.height / 2.0, text, 450, kAboveRight, 1);
    else
        scr_infomation(r.width / 2.0 - 300, r.height / 2.0, text, 650, kAboveRight, 0);
}

void obj_control_button::draw(Canvas& c) { draw_self(c); }

}  // namespace zembo

namespace zembo {

namespace {

// The shared world's ground followers copy the stage controls' run speeds.
const bool kRunSpeedsLinked = [] {
    // The links hold functions, not numbers, so each call reads the speed from the room it is
    // given. The fallbacks -5 and 5 equal the initial values of point and must keep their signs,
    // left negative and right positive.
    run_speed_link().left = [](const Room& r) { return r.get(&obj_stickman_left_move::point, -5.0); };
    run_speed_link().right = [](const Room& r) { return r.get(&obj_stickman_right_move::point, 5.0); };
    return true;
}();

}  // namespace

}  // namespace zembo
