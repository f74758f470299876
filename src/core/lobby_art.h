// The look of the lobby and the menu rooms around it: the menu icons (one per control
// name, shared by the lobby and the help screen), the room title
// banner and the hero figure of the title screen. The resource bar is in resource_bar.h.
#pragma once

#include <string>
#include <string_view>

#include "engine/instance.h"
#include "engine/room.h"

namespace zembo {

// The icon of a menu control, by control name ("gamestart", "option" ...); empty for a
// name without one. Icons are 40 x 40, except "dungeon" and "upgrade", which are drawn
// large (120 x 120) and shown unscaled where the others are tripled.
std::string lobby_icon(std::string_view control_name);
inline constexpr double kIconSize = 40, kLargeIconSize = 120;
bool lobby_icon_is_large(std::string_view control_name);

// Background pictures: the lobby's sunset hill, and the plainer backdrop of the menu
// rooms and the help screen.
inline constexpr const char* kLobbyBackSprite = "spr_lobby_back";
inline constexpr const char* kMenuBackSprite = "spr_menu_back";
// The option panel's board: a dark header band over a light body.
inline constexpr const char* kOptionPanelSprite = "spr_lobby_option_panel";

// Sets a room's backdrop to one of the pictures above, drawn once over the whole room.
void set_room_backdrop(RoomDef& d, const char* sprite);
// A menu room: the menu backdrop, its title on a ribbon at (title_x, title_y), the per-room
// hook and the resource bar. The caller adds its controls and its back key.
RoomDef menu_room(const char* name, const char* title_ko, const char* title_en, double title_x = 640,
                  double title_y = 110);

// A room's title on a ribbon, centred on its position: the Korean text when the
// language is "ko", the other one otherwise.
class obj_room_title : public Instance {
    ZEMBO_KIND(obj_room_title, Instance)
public:
    std::string text_ko, text_en;
    int font = 11;
    double scale = 1;
    int ribbon = 1;  // 0: the text alone (the lobby's big logo)
    Colour colour = make_colour_rgb(255, 210, 60);  // warm gold

    void create() override { depth = -100; }
    void draw(Canvas& c) override;
    const std::string& text() const;
};

// The hero of the title screen: the stick figure with his red band, sword raised, his
// band's tails and the sword's glint moving slowly.
class obj_lobby_hero : public Instance {
    ZEMBO_KIND(obj_lobby_hero, Instance)
public:
    void create() override;
};

}  // namespace zembo
