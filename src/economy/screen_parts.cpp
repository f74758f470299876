#include "economy/screen_parts.h"

#include "core/global.h"
#include "core/global_farm_object.h"
#include "core/lobby_art.h"
#include "core/lobby_control.h"
#include "engine/input.h"
#include "engine/runtime.h"

namespace zembo {

namespace {

// The menu screens leave at once on the back key.
class economy_back_key : public Instance {
    ZEMBO_KIND(economy_back_key, Instance)
public:
    void step() override {
        if (runtime().input().key_pressed(Key::back)) runtime().room_goto(kLobbyRoomName);
    }
};

}  // namespace

bool economy_korean() { return global.language == "ko"; }

RoomDef economy_menu_room(const char* name, const char* title_ko, const char* title_en) {
    RoomDef d;
    d.name = name;
    d.background_colour = make_colour_rgb(16, 18, 38);
    set_room_backdrop(d, kMenuBackSprite);
    d.place<obj_room_title>(1000, 36, [title_ko, title_en](obj_room_title& t) {
        t.text_ko = title_ko;
        t.text_en = title_en;
    });
    d.place<global_farm_object>(0, 0);
    place_resource_bar(d);
    d.place<economy_back_key>(0, 0);
    return d;
}

}  // namespace zembo
