/*
 * Supplies the shared look and frame of the economy screens. The panel helpers are meant for the
 * set-up of placed controls, and those that anchor need the list screen's panel to exist already.
 * draw_picture_cell is called from a strip's cell renderer, and economy_menu_room returns a
 * definition to which the caller adds its own controls.
 */
#include "economy/screen_parts.h"

#include "core/global.h"
#include "core/global_farm_object.h"
#include "core/lobby_art.h"
#include "core/resource_bar.h"
#include "core/lobby_control.h"
#include "economy/list_screen.h"
#include "engine/gml.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/runtime.h"
#include "ui/ui_counting.h"
#include "ui/ui_image.h"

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

// The shared notice style goes on first and the lines after it adjust the result, so moving them
// above it could lose them.
void panel_label_look(obj_ui_label& l, Colour colour, int font) {
    const Colour back = l.uiBackColor;  // not drawn, but kept as it was
    set_steady_notice(l, font, 0);
    l.uiBackColor = back;
    l.uiTextColor = colour;
    l.uiAlignV = 1;
    l.uiVisible = 1;
}

// Width and height are scaled separately: an 80 x 40 sprite drawn at 160 gets factors 2 and 4,
// losing its proportions. An unknown picture is skipped and the caption still drawn.
double draw_picture_cell(Canvas& c, const PictureCell& look, double x, double y, double height, double width,
                         const std::string& caption, int selected, std::string_view picture) {
    c.set_colour(colour::white);
    const bool chosen = selected == 1;
    const double size = chosen ? look.big : look.small;
    if (const Sprite* s = sprite_find(picture)) {
        c.sprite(picture, 0, x + (chosen ? look.big_dx : look.small_dx), y + (chosen ? look.big_dy : look.small_dy),
                 size / s->width, size / s->height);
    }
    c.set_colour(chosen ? kChosenOrange : colour::white);
    c.text(x + gml_div(width, 2), y + height - 30, caption);
    return width;
}

void panel_button(ui_button& b, const char* name, const KindInfo& owner, double w, double h, Colour face,
                  Colour edge, Colour down) {
    anchor_to_list_panel(b);
    b.set_size(w, h);
    b.uiControlName = name;
    b.uiEventObject = owner;
    b.uiFont = 2;
    b.uiTextColor = colour::white;
    b.uiBackColor = face;
    b.uiBackColor2 = edge;
    b.uiDownColor = down;
    b.uiAlign = 1;
    b.uiAlignV = 1;
}

// Does not anchor the counter, unlike the button and icon helpers. Depth -80 puts it in front of
// the strip at -60.
void panel_price_counter(ui_label_score& l, const char* name, double w) {
    l.set_size(w, 36);
    l.uiControlName = name;
    set_outlined_text(l, 2, colour::white, colour::black, 0);
    l.uiScoreInc = 10000;
    l.uiScoreLength = 5;
    l.uiVisible = 0;
    l.depth = -80;
}

void panel_price_icon(ui_image& i, const char* name) {
    anchor_to_list_panel(i);
    i.uiControlName = name;
    i.set_size(40, 40);
    i.canfocus = 0;
}

// The 7 is plain text, not a limit: 9 tickets would read 9 over 7.
std::string fixed_ticket_text() { return num_text(global.ticket) + "  /  7"; }

// An exact match; other codes get the English texts.
bool economy_korean() { return global.language == "ko"; }

RoomDef economy_menu_room(const char* name, const char* title_ko, const char* title_en) {
    RoomDef d = menu_room(name, title_ko, title_en, 1000, 36);
    d.place<economy_back_key>(0, 0);
    return d;
}

}  // namespace zembo
