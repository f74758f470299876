// The lobby's controller LOBBY_ROOM_CONTROL: it routes the lobby's buttons to the game's
// rooms by control name, keeps the sound and effect settings in step with the option
// panel, takes the time notice away once the server time came, asks the quit question
// on the back key, shows the lobby's messages and posts the player's progress.
//
// The routing itself is lobby_route(), which the help screen's buttons use as well.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/instance.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "platform/settings.h"
#include "ui/obj_ui_label.h"

namespace zembo {

inline constexpr const char* kLobbyRoomName = "GAME_LOBBY";

// A control name and the room it leads to; `sound`: the button sound plays first.
struct LobbyRoute {
    const char* control;
    const char* room;
    bool sound;
};
// The routes, in the lobby's order ("wave" is refused while the lock-out runs).
std::span<const LobbyRoute> lobby_routes();

// Goes to the room of a routing control name, with its sound; the wave mode is refused
// with the minutes message while global.wave_time is above 0. False for any other name.
bool lobby_route(std::string_view control_name);

// The minutes message of a refused wave mode, in the player's language.
std::string wave_refusal_text();

// `sound_button` once (silent while the audio switch is off).
void lobby_button_sound();

// The control names of the option panel and its two check boxes.
inline constexpr const char* kOptionPanelName = "option_panel";
inline constexpr const char* kSoundBoxName = "sound";
inline constexpr const char* kEffectBoxName = "effect";

class LOBBY_ROOM_CONTROL : public Instance {
    ZEMBO_KIND(LOBBY_ROOM_CONTROL, Instance)
public:
    static constexpr int kReadyAlarm = 0;
    static constexpr int kReadyFrames = 100;

    double scr_ok = 0;       // 1 once the lobby has run 100 frames; the messages wait for it
    double guide = 1;        // 1 until the beginner's welcome was handled this visit
    double leaderboard = 1;  // 1 until the scores were posted this visit
    double productivity_bonus = 0;
    GameServiceIds ids;  // the twelve achievement and eight leaderboard identifiers
    UiRef<obj_ui_label> time_notice;  // set by the notice's own set-up

    void create() override;
    void alarm(int n) override;
    void step() override;
    void user_event(int n, Instance* other) override;
    void room_start() override;

private:
    bool quit_check();
    void sync_settings();
    void toggle_option_panel();
    void ask_update();
    void save_sample();
};

// The lobby's time-synchronisation notice: the text in the player's language, and its
// set-up (it goes at once when the server time is known already).
std::string time_notice_text();
int time_notice_font();
void setup_time_notice(obj_ui_label& l);

// The first active control of kind T named `name` in the current room, or null.
template <typename T>
T* find_control(std::string_view name) {
    if (!has_runtime() || !runtime().has_room()) return nullptr;
    T* found = nullptr;
    runtime().room().each<T>([&](T& c) {
        if (!found && c.uiControlName == name) found = &c;
    });
    return found;
}

}  // namespace zembo
