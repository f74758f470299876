/*
 * Carries out what the lobby's buttons and check boxes ask for. A button press arrives in
 * user_event(), which tries the route table first and handles the remaining names itself. Each
 * frame, step() deals with the back key, then the time notice, the messages and the settings, and
 * stops early when the player quits. The settings live in global, while the check boxes are the
 * source they are copied from. The time notice hands itself to the controllers in its room, so
 * those must exist before setup_time_notice() runs.
 */
#include "core/lobby_control.h"

#include <array>

#include "core/cloud_save.h"
#include "core/core_settings.h"
#include "core/global.h"
#include "core/lobby_progress.h"
#include "core/lobby_quit.h"
#include "core/question.h"
#include "core/save.h"
#include "engine/gml.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "platform/services.h"
#include "ui/ui_bubbles.h"
#include "ui/ui_checkbox.h"
#include "ui/ui_image.h"

namespace zembo {

namespace {

// Control names must be unique, because the search stops at the first match. The array size must
// equal the number of rows: a spare entry would hold a null name, which lobby_route() cannot
// compare.
constexpr std::array<LobbyRoute, 11> kRoutes{{
    {"gamestart", "STAGE", true},
    {"wave", "WAVE_ROOM", true},
    {"dungeon", "DUNGEON_LOBBY", false},
    {"upgrade", "UPGRADE_ROOM", true},
    {"skill", "SKILL_ROOM", true},
    {"item", "ITEM_ROOM", false},
    {"farm", "FARM_ROOM", true},
    {"pet", "PET_ROOM", false},
    {"race", "RACE_ROOM", true},
    {"shop", "PREMIUM_SHOP", true},
    {"guide", "GAME_GUIDE", false},
}};

bool korean() { return global.language == "ko"; }

}  // namespace

std::span<const LobbyRoute> lobby_routes() { return kRoutes; }

void lobby_button_sound() { audio_play_sound("sound_button"); }

std::string wave_refusal_text() {
    return korean() ? num_text(global.wave_time) + " 분 후 이용 가능 합니다."
                    : "Available in " + num_text(global.wave_time) + " minutes.";
}

bool lobby_route(std::string_view name) {
    for (const LobbyRoute& r : kRoutes) {
        if (name != r.control) continue;
        // A refusal still returns true, since the name was recognised; user_event() then stops
        // instead of trying its own names. A wave_time of 0 or below falls through to the normal
        // route.
        if (name == "wave" && global.wave_time > 0) {
            // Refused: no sound, and the bubbles already open stay.
            const Room& room = runtime().room();
            const double cx = room.width / 2.0, cy = room.height / 2.0;
            if (korean()) scr_bubble_attack(cx - 200, cy, wave_refusal_text(), 450, 0, 1);
            else scr_infomation(cx - 300, cy, wave_refusal_text(), 650, 0, 0);
            return true;
        }
        if (r.sound) lobby_button_sound();
        runtime().room_goto(r.room);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- the time notice

std::string time_notice_text() {
    return korean() ? "스타포인트와 생산된 골드를 받기위해#서버와 통신 중 입니다.#(네트워크 상태가 아닐 경우 지급 안됨)"
                    : "It is communicating with the server for time synchronization.";
}

int time_notice_font() { return korean() ? 2 : 10; }

// With realTime above 0 the label is destroyed before any controller gets a reference to it.
// Otherwise step() removes it once realTime rises above 0.
void setup_time_notice(obj_ui_label& l) {
    if (global.realTime > 0) {
        l.destroy();
        return;
    }
    l.uiTextValue = time_notice_text();
    set_steady_notice(l, time_notice_font(), 1);
    l.depth = -10000;  // over everything else of the lobby
    l.room().each<LOBBY_ROOM_CONTROL>([&l](LOBBY_ROOM_CONTROL& c) { c.time_notice = &l; });
}

// ---------------------------------------------------------------- LOBBY_ROOM_CONTROL

void LOBBY_ROOM_CONTROL::create() {
    scr_ok = 0;
    guide = 1;
    leaderboard = 1;
    ids = core_settings().ids;
    set_alarm(kReadyAlarm, kReadyFrames);
}

void LOBBY_ROOM_CONTROL::alarm(int n) {
    if (n == kReadyAlarm) scr_ok = 1;
}

void LOBBY_ROOM_CONTROL::step() {
    if (quit_check()) return;
    if (global.realTime > 0) {
        if (obj_ui_label* notice = time_notice.get()) notice->destroy();
    }
    lobby_messages(room(), LobbyMessageFields{scr_ok, guide, productivity_bonus}, kit_message_view(room()));
    sync_settings();
}

// True only when the player confirmed, which makes step() skip the rest of its frame. A declined
// question returns false and the frame goes on as usual.
bool LOBBY_ROOM_CONTROL::quit_check() {
    if (!runtime().input().key_pressed(Key::back)) return false;
    if (!ask_yes_no(kQuitQuestion)) return false;
    lobby_quit(QuitForm::full);
    return true;
}

// Acts only where box and setting differ, so the audio calls run on a change and not every frame.
// For example, a ticked box with sound_bolean 0 sets it to 1, and the next frame finds nothing to
// do. A box that is not found leaves its setting alone.
void LOBBY_ROOM_CONTROL::sync_settings() {
    if (ui_checkbox* sound = find_control<ui_checkbox>(kSoundBoxName)) {
        if (sound->checked == 1 && global.sound_bolean != 1) {
            global.sound_bolean = 1;
            set_audio_enabled(true);
            // The switch must be on before this, as sounds stay silent while it is off. The
            // playing check prevents a second copy of the loop.
            if (!audio_is_playing("sound_lobby")) audio_play_sound("sound_lobby", true);
        }
        if (sound->checked != 1 && global.sound_bolean != 0) {
            global.sound_bolean = 0;
            set_audio_enabled(false);
            audio_stop_all();
        }
    }
    if (ui_checkbox* effect = find_control<ui_checkbox>(kEffectBoxName)) {
        if (effect->checked == 1 && global.screen_effect_bolean != 1) global.screen_effect_bolean = 1;
        if (effect->checked != 1 && global.screen_effect_bolean != 0) global.screen_effect_bolean = 0;
    }
}

// Only event 0 from a sender with a control name counts. Unknown names do nothing.
void LOBBY_ROOM_CONTROL::user_event(int n, Instance* other) {
    if (n != 0 || !other) return;
    const std::string* name = other->control_name();
    if (!name) return;
    const std::string& c = *name;
    if (lobby_route(c)) return;
    if (c == "option") toggle_option_panel();
    if (c == "achievement") show_achievement_list();
    if (c == "leaderboard") show_leaderboard_list();
    // This button quits with the farm_only form, unlike the back key, which uses full.
    if (c == "lobby") {
        lobby_button_sound();
        if (ask_yes_no(kQuitQuestion)) lobby_quit(QuitForm::farm_only);
    }
    if (c == "update") ask_update();
    if (c == "save") save_sample();
}

void LOBBY_ROOM_CONTROL::room_start() { lobby_post_progress(ids, leaderboard); }

void LOBBY_ROOM_CONTROL::toggle_option_panel() {
    ui_image* panel = find_control<ui_image>(kOptionPanelName);
    if (!panel) return;
    if (panel->uiAlpha < 1) {
        // Below full opacity a press asks for a fade-in. One caught while the panel closes
        // leaves that fade-out pending: the kit holds it back until the panel is open, and
        // then the panel closes again.
        panel->uiFadeIn = 1;
    } else {
        panel->uiFadeOut = 1;
    }
}

void LOBBY_ROOM_CONTROL::ask_update() {
    lobby_button_sound();
    if (Dialogs* d = services().dialogs) {
        if (korean()) d->rating_prompt("업데이트를 확인 하시겠습니까?", "네", "나중에", core_settings().store_url);
        else d->rating_prompt("Would you like to check for updates?", "Yes", "Later", core_settings().store_url);
    }
    // Runs whether or not a dialog service exists, and does not depend on the player's answer.
    scr_save();
}

void LOBBY_ROOM_CONTROL::save_sample() { send_sample_to_cloud(); }

}  // namespace zembo
