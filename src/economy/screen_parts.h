// Pieces the skill room, the upgrade room and the premium shop share: finding a placed
// control by its control name, the currency icons, and the frame of a menu room
// (backdrop, title ribbon, the per-room hook with the resource bar, the back key).
#pragma once

#include <string>
#include <string_view>

#include "engine/room.h"

namespace zembo {

// The first active control of kind T whose control name is `name`, or null.
template <typename T>
T* find_named(const Room& r, std::string_view name) {
    T* found = nullptr;
    r.each<T>([&](T& t) {
        if (!found && t.uiControlName == name) found = &t;
    });
    return found;
}

// The price counters' currency icons, about 40 x 40.
inline constexpr const char* kGoldIconSprite = "spr_price_gold";
inline constexpr const char* kEggIconSprite = "spr_price_egg";

// Backdrop, title, global_farm_object, the resource bar, and the back key to the lobby.
RoomDef economy_menu_room(const char* name, const char* title_ko, const char* title_en);

// The device language is Korean.
bool economy_korean();

}  // namespace zembo
