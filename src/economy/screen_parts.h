// Pieces the skill room, the upgrade room and the premium shop share: the currency
// icons, and the frame of a menu room (backdrop, title ribbon, the per-room hook with
// the resource bar, the back key).
#pragma once

#include <string>
#include <string_view>

#include "engine/canvas.h"
#include "engine/room.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_button.h"

namespace zembo {

class ui_label_score;
class ui_image;

// The price counters' currency icons, about 40 x 40.
inline constexpr const char* kGoldIconSprite = "spr_price_gold";
inline constexpr const char* kEggIconSprite = "spr_price_egg";

// Backdrop, title, global_farm_object, the resource bar, and the back key to the lobby.
RoomDef economy_menu_room(const char* name, const char* title_ko, const char* title_en);

// The ticket counter as these screens write it: the tickets and "  /  7".
std::string fixed_ticket_text();

// The device language is Korean.
bool economy_korean();

// The look the list screens give their floating panel labels: shown, animated, no
// background, two outline and three shadow passes in black, left-aligned, vertically
// centred, and kept until the room ends (life 1, no fading).
void panel_label_look(obj_ui_label& l, Colour colour, int font);

// A list cell with a picture and a caption: the picture stretched to a square of `big`
// pixels at (x + big_dx, y + big_dy) when selected, else of `small`; the caption at (x + width div 2, y + height - 30), orange when selected, else white.
struct PictureCell {
    double big, big_dx, big_dy;        // selected: size and corner offset
    double small, small_dx, small_dy;  // the others
};
double draw_picture_cell(Canvas& c, const PictureCell& look, double x, double y, double height, double width,
                         const std::string& caption, int selected, std::string_view picture);

// A list screen's panel button: anchored to the panel, reporting `name` to `owner`,
// a white caption on a two-colour face.
void panel_button(ui_button& b, const char* name, const KindInfo& owner, double w, double h, Colour face,
                  Colour edge, Colour down);

// A list screen's price counter: white, outlined, hidden until a choice, counting in
// steps of 10,000 so it shows its target at once. And its currency icon, which rides
// with the panel.
void panel_price_counter(ui_label_score& l, const char* name, double w);
void panel_price_icon(ui_image& i, const char* name);

// The orange of chosen captions and the level label.
inline constexpr Colour kChosenOrange = make_colour_rgb(255, 160, 64);

}  // namespace zembo
