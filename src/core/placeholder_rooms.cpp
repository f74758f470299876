// Stand-ins for the combat rooms whose runs are not built yet (the three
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

// The three dungeon runs the dungeon lobby enters.
const RoomEntry s_dungeon([] { return combat_room("DUNGEON", "아두치의 숲", "ADUCHI's forest"); });
const RoomEntry s_dungeon02([] { return combat_room("DUNGEON02", "자이언트 골렘", "Golem grave"); });
const RoomEntry s_dungeon03([] { return combat_room("DUNGEON03", "서아벨 해안", "Jurassic coast"); });

}  // namespace

}  // namespace zembo
