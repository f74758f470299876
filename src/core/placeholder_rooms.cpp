// Stand-ins for the combat rooms whose runs are not built yet (the wave room and the three
// dungeon runs), so every way into them goes somewhere: each shows where the player is,
// holds the per-room hook with the five resource counters (so the farm clock runs and the
// room's end saves, as in the real rooms) and asks before taking him back to the lobby.
#include <string>

#include "core/global.h"
#include "core/global_farm_object.h"
#include "core/lobby_art.h"
#include "core/resource_bar.h"
#include "core/lobby_control.h"
#include "engine/input.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "platform/services.h"

namespace zembo {

namespace {

// A combat room: the back key asks first.
class combat_back_control : public Instance {
    ZEMBO_KIND(combat_back_control, Instance)
public:
    void step() override {
        if (!runtime().input().key_pressed(Key::back)) return;
        Services* s = current_services();
        const std::string q = global.language == "ko" ? "로비로 돌아갈까요?" : "Returning to the lobby?";
        if (s && s->dialogs && s->dialogs->question(q)) runtime().room_goto(kLobbyRoomName);
    }
};

RoomDef combat_room(const char* name, const char* title_ko, const char* title_en) {
    RoomDef d = menu_room(name, title_ko, title_en);
    d.speed = 60;
    d.place<combat_back_control>(0, 0);
    return d;
}

const RoomEntry s_wave_room([] { return combat_room("WAVE_ROOM", "WAVE", "WAVE"); });

}  // namespace

}  // namespace zembo
