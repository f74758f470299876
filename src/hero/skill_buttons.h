// The seven skill buttons of the combat rooms, one per skill in skill order, each with
// its caption under it (LOCK, READY or the seconds left). A touch on a learned, ready
// button starts the skill's wind-up: the cooldown is spent, the game slows to 45 frames
// a second, the background darkens, the hero takes his attack pose, and SKILL_CONTROL
// is told to release the skill 50 frames later (60 for the blast). Otherwise a short
// rising refusal text shows. After each handled touch a button rests 50 frames.
//
// The run controllers' one-second cooldown tick (stage/main_ui_control.h:
// skill_cooldown_tick) lowers the cooldowns; show_skill_cooldown then brings each
// button's caption and icon up to date.
#pragma once

#include <array>

#include "engine/instance.h"
#include "ui/draw_text.h"
#include "ui/ui_defaults.h"

namespace zembo {

struct RoomDef;
class Room;
class obj_stickman;

// The caption a button creates for itself.
class obj_skill_cooltime_info : public Instance {
    ZEMBO_KIND(obj_skill_cooltime_info, Instance)
public:
    ShownValue point;  // "LOCK", "READY" or the seconds; 0 at first
    int font = 0;

    void draw(Canvas& c) override;
    void room_end() override { destroy(); }
};

// The refusal text: rises as its creator sets it going and lives 60 frames.
class obj_skiil_text_01 : public Instance {
    ZEMBO_KIND(obj_skiil_text_01, Instance)
public:
    ShownValue point;
    double alp = 3;
    double fade_spd = 0.05;
    int uiFont = 11;

    void step() override;
    void draw(Canvas& c) override;
    void room_end() override { destroy(); }
};

// Per skill, in skill order.
struct SkillButtonRow {
    double classic_x, modern_x;
    const char* pose;         // the hero's wind-up pose facing right
    const char* pose_mirror;  // facing left
    const char* not_ready_ko;
};
extern const std::array<SkillButtonRow, 7> kSkillButtons;

// What the seven buttons share; each kind is one skill of the table.
class skill_button : public Instance {
    ZEMBO_KIND(skill_button, Instance)
public:
    static constexpr int kDelayAlarm = 0;
    static constexpr int kDelayFrames = 50;
    static constexpr double kY = 688;
    // The caption's centre stands this far below the icon's, unless its line would then
    // be cut by the room's bottom edge (see caption_y).
    static constexpr double kCaptionDy = 50;
    static constexpr int kWindupRate = 45;

    double delay = 1;  // 1 while the button takes a touch

    int skill() const { return skill_; }
    // Where the caption of a button at `button_y` is centred in room `r`: kCaptionDy below
    // it, raised as far as its line, outline and shadow need to show whole in the room.
    static double caption_y(const Room& r, double button_y);
    const SkillButtonRow& row() const { return kSkillButtons[static_cast<std::size_t>(skill_)]; }
    obj_skill_cooltime_info* caption() const { return caption_.get(); }
    // The three icons of the skill.
    const Sprite* locked_icon() const;
    const Sprite* ready_icon() const;
    const Sprite* cooling_icon() const;

    void create() override;
    void alarm(int n) override;
    void step() override;
    void room_end() override { destroy(); }

    // The tick's part after the cooldown has been lowered: the seconds, or READY once ready.
    void show_cooldown();

protected:
    explicit skill_button(int skill) : skill_(skill) {}

private:
    void handle_touch(obj_stickman& h);
    void start_windup(obj_stickman& h);
    void refuse_not_ready(const obj_stickman& h);
    void refuse_not_learned();

    int skill_;
    UiRef<obj_skill_cooltime_info> caption_;
};

// Each button kind names its caption as the game does (fireball_cooltime ...).
#define ZEMBO_SKILL_BUTTON(NAME, K, CAPTION)                                   \
    class NAME : public skill_button {                                         \
        ZEMBO_KIND(NAME, skill_button)                                         \
    public:                                                                    \
        NAME() : skill_button(K) {}                                            \
        obj_skill_cooltime_info* CAPTION() const { return caption(); }         \
    };

ZEMBO_SKILL_BUTTON(obj_fireball_button, 0, fireball_cooltime)
ZEMBO_SKILL_BUTTON(obj_storm_button, 1, storm_cooltime)
ZEMBO_SKILL_BUTTON(obj_punch_button, 2, punch_cooltime)
ZEMBO_SKILL_BUTTON(obj_sword_button, 3, sword_cooltime)
ZEMBO_SKILL_BUTTON(obj_blast_button, 4, blast_cooltime)
ZEMBO_SKILL_BUTTON(obj_lightning_button, 5, lightning_cooltime)
ZEMBO_SKILL_BUTTON(obj_throw_button, 6, throw_cooltime)

#undef ZEMBO_SKILL_BUTTON

// The cooldown tick's display step for skill k (skill order), in the current room.
void show_skill_cooldown(int k);

// Places the skill row of a combat room: the seven buttons (each placing itself by
// global.control, into the frames the room's layout puts there) and SKILL_CONTROL.
// Place it before the instance that creates the hero, with the other controls.
void place_skill_row(RoomDef& d);

// Icon sprite names: k 0 to 6 give ...01 to ...07.
const char* skill_icon_name(int k);
const char* skill_icon_disable_name(int k);
const char* skill_icon_cooltime_name(int k);

}  // namespace zembo
