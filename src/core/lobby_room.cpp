#include "core/global_farm_object.h"
#include "engine/room.h"

namespace zembo {

// The lobby room; its controller and screen come with the lobby itself.
static const RoomEntry lobby_room([] {
    RoomDef d;
    d.name = "GAME_LOBBY";
    d.background_colour = make_colour_rgb(40, 44, 60);
    d.place<global_farm_object>(0, 0);
    return d;
});

}  // namespace zembo
