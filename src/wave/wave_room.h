// Room WAVE_ROOM: the kinds its set-up places (the counters, the notice line, the
// "2x" button, the result panel and the skill-button backings) and their layout.
// The controller and the monsters address these placed instances directly.
#pragma once

#include <array>
#include <string>

#include "engine/instance.h"
#include "engine/room.h"
#include "ui/ui_button.h"
#include "ui/ui_counting.h"
#include "ui/ui_notices.h"

namespace zembo {

inline constexpr const char* kWaveRoomName = "WAVE_ROOM";

// The passes counter: an outlined number, rewritten by the controller every live step.
class wave_passes_text : public obj_ui_text {
    ZEMBO_KIND(wave_passes_text, obj_ui_text)
};

// The notice line: the hint, then "WAVE  N", then the break's notice.
class wave_notice_text : public obj_ui_text {
    ZEMBO_KIND(wave_notice_text, obj_ui_text)
};

// Counts to the gold picked up in this run.
class wave_run_gold : public UiCountingLabel {
    ZEMBO_KIND(wave_run_gold, ui_label)
};

// Counts to the departures of the run.
class wave_monsters_gone : public UiCountingLabel {
    ZEMBO_KIND(wave_monsters_gone, ui_label)
};

// The speed toggle; its owner is the controller.
class wave_speed_button : public ui_button {
    ZEMBO_KIND(wave_speed_button, ui_button)
public:
    double wave_speed2x = 0;  // 1 while the fast speeds hold
    void show_state();        // the picture of its state
};

// What a result counter counts.
enum class WaveResult { gold = 0, egg = 1, kill = 2, bonus = 3 };

class wave_result_counter : public UiCountingLabel {
    ZEMBO_KIND(wave_result_counter, ui_label)
public:
    WaveResult counts = WaveResult::gold;
};

// One picture behind each skill button.
class wave_skill_backing : public Instance {
    ZEMBO_KIND(wave_skill_backing, Instance)
public:
    int slot = 0;  // skill order
    void create() override;
    // Stands behind skill button `skill` by the layout in global.control.
    void take_place(int skill);
};

struct BackingPlace {
    double x, y;
};
// Top-left corners by skill, for global.control 0 and 1.
inline constexpr std::array<BackingPlace, 7> kClassicBackings{
    {{198, 630}, {324, 630}, {456, 630}, {584, 630}, {712, 630}, {840, 630}, {968, 630}}};
inline constexpr std::array<BackingPlace, 7> kModernBackings{
    {{384, 632}, {512, 632}, {640, 632}, {768, 632}, {896, 632}, {1024, 632}, {1152, 632}}};
const BackingPlace& backing_place(double control, int slot);

struct WaveCaption {
    const char* ko;
    const char* en;
};
// The result panel's captions and counter steps, in counter order.
inline constexpr std::array<WaveCaption, 4> kWaveResultCaptions{{
    {"획득한 골드", "GOLD"},
    {"획득한 에그", "EGG"},
    {"처치한 몬스터", "KILL"},
    {"보너스 골드", "BONUS GOLD"},
}};
inline constexpr std::array<double, 4> kWaveResultSteps{100, 0.5, 10, 100};
inline constexpr const char* kWaveResultTitle = "RESULT";

// The seven backdrops; a run picks one.
inline constexpr int kWaveBackdrops = 7;
std::string wave_backdrop_name(int i);  // i from 0

// Sprites of the speed toggle's two states.
inline constexpr const char* kSpeedOffSprite = "spr_wave_2x_off";
inline constexpr const char* kSpeedOnSprite = "spr_wave_2x_on";
inline constexpr const char* kWavePanelSprite = "spr_wave_result_panel";
inline constexpr const char* kWaveBackingSprite = "spr_wave_skill_backing";

// The far-removal anchor's place: along the ground across the room.
inline constexpr double kWaveAnchorY = 560;

}  // namespace zembo
