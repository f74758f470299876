// The lobby's quit flow with its local notifications, and the lobby's three messages
// (welcome back, egg found, beginner's welcome). The lobby controller asks the quit
// question itself (a modal yes/no) and calls these from its step and its button handler.
#pragma once

#include <functional>
#include <string>

namespace zembo {

class Room;

// --- Quit flow

enum class QuitForm {
    full,       // the back key: all four reminders
    farm_only,  // the "lobby" control: the gold reminder at a fixed delay, and the egg
};

// Minutes until a store is full, as the quit schedules its reminders; a store without
// room left falls back to a fixed delay.
double gold_full_minutes();
double tickets_full_minutes();
double catnip_full_minutes();
inline constexpr double kEggRewardNoticeMinutes = 360;
inline constexpr double kFarmOnlyGoldMinutes = 210;

// Schedules one reminder after `minutes`, with the title and body of its key in the
// player's language.
void schedule_farm_notification(const std::string& key, double minutes);

// What a yes to the quit question does: the reminders, the stored times, the save, and
// the end of the game.
void lobby_quit(QuitForm form);

inline constexpr const char* kQuitQuestion = "Are you sure that you want to quit the game?";

// --- Messages

// How the lobby shows its messages: wired by the lobby to the control kit.
struct LobbyMessageView {
    // Removes every open bubble and every animation runner.
    std::function<void()> clear;
    // An information bubble at (x, y), placement 0, staying until tapped.
    std::function<void(double x, double y, const std::string& text, double width)> information;
};

// The control kit's bubbles: clear removes every ui_bubble and ui_ani_control of the
// room; information is scr_infomation with placement 0, not closing by itself.
LobbyMessageView kit_message_view(Room& room);

// The lobby controller's fields that the messages read and change.
struct LobbyMessageFields {
    double scr_ok;               // 1 once the lobby has run 100 frames; the messages wait for it
    double& guide;               // 1 until the beginner's welcome was handled this visit
    double& productivity_bonus;  // the gold of the welcome-back message
};

// The three messages, tested in order every frame after the quit check and the removal
// of the time notice. Each clears the bubbles before it, so when several are due in one
// frame the last stays on screen.
void lobby_messages(Room& room, LobbyMessageFields fields, const LobbyMessageView& view);

}  // namespace zembo
