// Stand-ins for the rooms the lobby leads to whose screens are not built yet, so every
// lobby button goes somewhere: each shows where the player is, holds the per-room hook
// with the five resource counters (so the farm clock runs and the room's end saves, as
// in the real screens) and takes him back to the lobby with the back key. Later work
// replaces each with the real room of that name.
#include <string>

#include "core/farm_gold.h"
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

// A menu screen: the back key returns to the lobby at once.
class menu_back_control : public Instance {
    ZEMBO_KIND(menu_back_control, Instance)
public:
    void step() override {
        if (runtime().input().key_pressed(Key::back)) runtime().room_goto(kLobbyRoomName);
    }
};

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

// The farm's three store counters are filled as the room starts.
class farm_store_loading : public Instance {
    ZEMBO_KIND(farm_store_loading, Instance)
public:
    void room_start() override { FARM_RESOURCE_LOADING(); }
};

RoomDef menu_room(const char* name, const char* title_ko, const char* title_en) {
    RoomDef d;
    d.name = name;
    d.background_colour = make_colour_rgb(16, 18, 38);
    set_room_backdrop(d, kMenuBackSprite);
    d.place<obj_room_title>(640, 110, [title_ko, title_en](obj_room_title& t) {
        t.text_ko = title_ko;
        t.text_en = title_en;
    });
    d.place<global_farm_object>(0, 0);
    place_resource_bar(d);
    return d;
}

RoomDef with_back_key(RoomDef d) {
    d.place<menu_back_control>(0, 0);
    return d;
}

RoomDef farm_room() {
    RoomDef d = menu_room("FARM_ROOM", "몬스터농장", "MONSTER FARM");
    place_farm_stores(d);
    d.place<farm_store_loading>(0, 0);
    return with_back_key(std::move(d));
}

RoomDef combat_room(const char* name, const char* title_ko, const char* title_en) {
    RoomDef d = menu_room(name, title_ko, title_en);
    d.speed = 60;
    d.place<combat_back_control>(0, 0);
    return d;
}

const RoomEntry s_farm_room(farm_room);
const RoomEntry s_race_room([] { return with_back_key(menu_room("RACE_ROOM", "레이스", "RACE")); });
const RoomEntry s_wave_room([] { return combat_room("WAVE_ROOM", "WAVE", "WAVE"); });
// The three dungeon runs the dungeon lobby enters.
const RoomEntry s_dungeon([] { return combat_room("DUNGEON", "아두치의 숲", "ADUCHI's forest"); });
const RoomEntry s_dungeon02([] { return combat_room("DUNGEON02", "자이언트 골렘", "Golem grave"); });
const RoomEntry s_dungeon03([] { return combat_room("DUNGEON03", "서아벨 해안", "Jurassic coast"); });

}  // namespace

}  // namespace zembo
