// The result panel of room STAGE and the room's skill row.
//
// The panel is fourteen placed instances (backdrop, title, four captions, four
// counters, four buttons), each made inactive by its set-up code, so during the
// run it neither draws nor takes touches. When the run ends, the run controller
// activates every inactive instance of the room, and the panel comes up; its
// buttons report to the controller, which leaves or restarts the room.
//
// The skill row: seven skill-slot frames placed by the layout in global.control,
// and the seven skill buttons that stand in them.
#pragma once

#include <array>
#include <string>

#include "engine/room.h"
#include "ui/ui_counting.h"
#include "ui/ui_label.h"

namespace zembo {

class main_ui_control;

// --- the panel's kinds

// The panel's title: "C L E A R", or "FAILURE" once the run has failed.
class ui_result_title : public ui_label {
    ZEMBO_KIND(ui_result_title, ui_label)
};

// What a result counter counts toward.
enum class ResultCount { gold = 0, egg = 1, kill = 2, capture = 3 };

// One of the panel's four counters; it counts up from 0 at its fixed step.
class ui_result_counter : public UiCountingLabel {
    ZEMBO_KIND(ui_result_counter, ui_label)
public:
    ResultCount counts = ResultCount::gold;
};

// --- texts and layout

inline constexpr const char* kResultClearTitle = "C L E A R";
inline constexpr const char* kResultFailureTitle = "FAILURE";

struct ResultCaption {
    const char* ko;
    const char* en;
};
// The four captions, in counter order (gold, egg, kill, capture).
inline constexpr std::array<ResultCaption, 4> kResultCaptions{{
    {"획득한 골드", "GOLD"},
    {"획득한 에그", "EGG"},
    {"처치한 몬스터", "KILL"},
    {"포획한 몬스터", "CAPTURED MONSTER"},
}};
// Each counter's step per frame, in counter order.
inline constexpr std::array<double, 4> kResultCounterSteps{100, 0.5, 10, 0.5};

struct ResultButtonRow {
    const char* name;  // the control name the controller acts on
    const char* ko;
    const char* en;
};
inline constexpr std::array<ResultButtonRow, 4> kResultButtons{{
    {"stage", "다음단계", "NEXT"},
    {"restage", "다시하기", "AGAIN"},
    {"farm", "농장", "GO TO FARM"},
    {"upgrade", "업그레이드", "UPGRADE"},
}};
inline constexpr ResultCaption kResultPreviousCaption{"이전단계", "PREVIOUS"};

// The rooms the panel's buttons lead to.
inline constexpr const char* kFarmRoom = "FARM_ROOM";
inline constexpr const char* kUpgradeRoom = "UPGRADE_ROOM";
inline constexpr const char* kSkillRoom = "SKILL_ROOM";

// A text of a pair by the device language.
const char* result_text(const ResultCaption& pair);

// Places the panel's fourteen elements, each inactive from its set-up on.
void add_result_panel(RoomDef& d);

// The panel as the end of the run shows it: after a failure the title reads "FAILURE"
// and the "stage" button "이전단계" / "PREVIOUS".
void result_panel_show(Room& r, bool cleared);
// The four counters count toward the controller's pending results.
void result_panel_count(Room& r, const main_ui_control& c);
// The counter of one result (null while the panel is not up).
ui_result_counter* result_counter(const Room& r, ResultCount which);

// The controller's user event 0: what a pressed control named `name` does.
void result_button_pressed(main_ui_control& c, const std::string& name);

// --- the skill row

// A skill-slot frame: a picture that holds one skill button.
class obj_skill_slot : public Instance {
    ZEMBO_KIND(obj_skill_slot, Instance)
public:
    static constexpr double kDepth = 50;  // over the dock bar, under the buttons

    void create() override;
};

struct SkillRowPlace {
    double button_x, frame_x, frame_y;
};
inline constexpr double kSkillButtonY = 688;
// The row by layout: classic (global.control 0) and modern (any other value), skill order.
inline constexpr std::array<SkillRowPlace, 7> kClassicSkillRow{{
    {254, 198, 630}, {380, 324, 630}, {512, 456, 630}, {640, 584, 630},
    {768, 712, 630}, {896, 840, 630}, {1024, 968, 630},
}};
inline constexpr std::array<SkillRowPlace, 7> kModernSkillRow{{
    {440, 384, 632}, {568, 512, 632}, {696, 640, 632}, {824, 768, 632},
    {952, 896, 632}, {1080, 1024, 632}, {1208, 1152, 632},
}};
const std::array<SkillRowPlace, 7>& skill_row(double control);

// Places the seven frames; each takes its place by global.control at room creation.
void add_skill_slots(RoomDef& d);

}  // namespace zembo
