// Room GAME_LOBBY, the title screen and hub: the sunset hill with the hero in the
// middle, the game's name over him, the resource bar along the top with the option,
// achievement and leaderboard icons beside it, the four play modes in two columns either
// side of him and the six menu screens along the bottom. The controller comes first, so
// the time notice placed after it can hand itself over.
#include <array>

#include "core/global.h"
#include "core/global_farm_object.h"
#include "core/lobby_art.h"
#include "core/resource_bar.h"
#include "core/lobby_control.h"
#include "engine/room.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_button.h"
#include "ui/ui_checkbox.h"
#include "ui/ui_image.h"

namespace zembo {

namespace {

// How a button is painted: its gradient, its pressed colour and its shadow.
struct ButtonLook {
    Colour centre, edge, down, shadow;
};
constexpr ButtonLook kStageLook{make_colour_rgb(255, 152, 54), make_colour_rgb(206, 64, 22),
                                make_colour_rgb(150, 44, 10), make_colour_rgb(70, 20, 10)};
constexpr ButtonLook kWaveLook{make_colour_rgb(160, 110, 246), make_colour_rgb(84, 42, 168),
                               make_colour_rgb(60, 26, 120), make_colour_rgb(30, 14, 60)};
constexpr ButtonLook kDungeonLook{make_colour_rgb(96, 170, 126), make_colour_rgb(30, 86, 62),
                                  make_colour_rgb(20, 60, 44), make_colour_rgb(10, 30, 24)};
constexpr ButtonLook kShopLook{make_colour_rgb(214, 146, 36), make_colour_rgb(146, 80, 12),
                               make_colour_rgb(116, 64, 8), make_colour_rgb(60, 34, 6)};
constexpr ButtonLook kMenuLook{make_colour_rgb(74, 126, 206), make_colour_rgb(30, 56, 124),
                               make_colour_rgb(20, 38, 90), make_colour_rgb(10, 16, 40)};
constexpr ButtonLook kIconLook{make_colour_rgb(64, 60, 92), make_colour_rgb(30, 28, 48), make_colour_rgb(20, 18, 32),
                               make_colour_rgb(6, 6, 12)};

// The shape of a button: a play mode (icon over a caption three lines down), a menu
// screen (icon over a caption at the bottom) or a bare icon.
enum class Shape { mode, menu, icon };

struct LobbyButton {
    const char* name;
    const char* ko;
    const char* en;
    int font_ko, font_en;
    double x, y, w, h;
    Shape shape;
    const ButtonLook* look;
};

constexpr double kModeW = 210, kModeH = 195, kLeftX = 50, kRightX = 1020, kUpperY = 170, kLowerY = 385;
constexpr double kMenuW = 180, kMenuH = 100, kMenuY = 605, kMenuGap = 20;
constexpr double kIconButton = 60, kIconY = 4;
constexpr double menu_x(int i) { return kLeftX + i * (kMenuW + kMenuGap); }

// clang-format off
constexpr std::array<LobbyButton, 13> kButtons{{
    {.name = "gamestart", .ko = "###탐 험", .en = "###STAGE", .font_ko = 2, .font_en = 2,
     .x = kRightX, .y = kUpperY, .w = kModeW, .h = kModeH, .shape = Shape::mode, .look = &kStageLook},
    {.name = "wave", .ko = "###WAVE", .en = "###WAVE", .font_ko = 2, .font_en = 2,
     .x = kRightX, .y = kLowerY, .w = kModeW, .h = kModeH, .shape = Shape::mode, .look = &kWaveLook},
    {.name = "dungeon", .ko = "###던전", .en = "###DUNGEON", .font_ko = 2, .font_en = 2,
     .x = kLeftX, .y = kUpperY, .w = kModeW, .h = kModeH, .shape = Shape::mode, .look = &kDungeonLook},
    {.name = "upgrade", .ko = "업그레이드", .en = "UPGRADE", .font_ko = 2, .font_en = 2,
     .x = menu_x(0), .y = kMenuY, .w = kMenuW, .h = kMenuH, .shape = Shape::menu, .look = &kMenuLook},
    {.name = "skill", .ko = "스 킬", .en = "SKILL", .font_ko = 2, .font_en = 2,
     .x = menu_x(1), .y = kMenuY, .w = kMenuW, .h = kMenuH, .shape = Shape::menu, .look = &kMenuLook},
    {.name = "item", .ko = "젬보의유물", .en = "Artifact", .font_ko = 2, .font_en = 2,
     .x = menu_x(2), .y = kMenuY, .w = kMenuW, .h = kMenuH, .shape = Shape::menu, .look = &kMenuLook},
    {.name = "farm", .ko = "몬스터농장", .en = "FARM", .font_ko = 2, .font_en = 2,
     .x = menu_x(3), .y = kMenuY, .w = kMenuW, .h = kMenuH, .shape = Shape::menu, .look = &kMenuLook},
    {.name = "pet", .ko = "펫", .en = "PET", .font_ko = 2, .font_en = 2,
     .x = menu_x(4), .y = kMenuY, .w = kMenuW, .h = kMenuH, .shape = Shape::menu, .look = &kMenuLook},
    {.name = "race", .ko = "레이스", .en = "RACE", .font_ko = 2, .font_en = 2,
     .x = menu_x(5), .y = kMenuY, .w = kMenuW, .h = kMenuH, .shape = Shape::menu, .look = &kMenuLook},
    {.name = "shop", .ko = "###상 점", .en = "###SHOP", .font_ko = 1, .font_en = 2,
     .x = kLeftX, .y = kLowerY, .w = kModeW, .h = kModeH, .shape = Shape::mode, .look = &kShopLook},
    {.name = "option", .ko = "", .en = "", .font_ko = 2, .font_en = 2,
     .x = 1038, .y = kIconY, .w = kIconButton, .h = kIconButton, .shape = Shape::icon, .look = &kIconLook},
    {.name = "achievement", .ko = "", .en = "", .font_ko = 2, .font_en = 2,
     .x = 1106, .y = kIconY, .w = kIconButton, .h = kIconButton, .shape = Shape::icon, .look = &kIconLook},
    {.name = "leaderboard", .ko = "", .en = "", .font_ko = 2, .font_en = 2,
     .x = 1174, .y = kIconY, .w = kIconButton, .h = kIconButton, .shape = Shape::icon, .look = &kIconLook},
}};
// clang-format on

// Icon sizes on screen, in pixels.
constexpr double kModeIcon = 112, kMenuIcon = 58, kBareIcon = 46;

void setup_button(ui_button& b, const LobbyButton& row) {
    const bool ko = global.language == "ko";
    b.set_size(row.w, row.h);
    b.uiControlName = row.name;
    b.uiEventObject = LOBBY_ROOM_CONTROL::kind_info();
    b.uiTextValue = ko ? row.ko : row.en;
    b.uiFont = ko ? row.font_ko : row.font_en;
    b.uiTextColor = colour::white;
    b.uiBackColor = row.look->centre;
    b.uiBackColor2 = row.look->edge;
    b.uiDownColor = row.look->down;
    b.uiShadowColor = row.look->shadow;
    b.uiRadiusX = b.uiRadiusY = row.shape == Shape::icon ? 16 : 22;
    b.uiButtonSprite = lobby_icon(row.name);
    const double icon = row.shape == Shape::mode ? kModeIcon : row.shape == Shape::menu ? kMenuIcon : kBareIcon;
    b.uiSpriteScale = icon / (lobby_icon_is_large(row.name) ? kLargeIconSize : kIconSize);
    b.uiSpriteAlign = 1;
    b.uiSpriteAlignV = row.shape == Shape::icon ? 1 : 0;
    b.uiAlign = 1;
    b.uiAlignV = row.shape == Shape::menu ? 2 : 1;
}

// The option panel and its boxes.
constexpr double kPanelX = 802, kPanelY = 66, kPanelW = 210, kPanelH = 160;
constexpr double kBoxX = kPanelX + 14, kSoundY = kPanelY + 70, kEffectY = kPanelY + 110;
constexpr Colour kPanelCaption = 12632256, kBoxCaption = 8421504;

void setup_option_box(ui_checkbox& b, const char* name, const char* caption, double setting) {
    b.set_size(kPanelW - 28, 40);
    b.uiControlName = name;
    b.uiTextValue = caption;
    b.uiFont = 10;
    b.uiTextColor = kBoxCaption;
    b.uiAlign = 0;
    b.checked = setting == 1 ? 1 : 0;
    b.room().each<ui_image>([&b](ui_image& p) {
        if (p.uiControlName == kOptionPanelName) b.uiAnchor = &p;
    });
}

RoomDef lobby_room() {
    RoomDef d;
    d.name = kLobbyRoomName;
    d.background_colour = make_colour_rgb(26, 30, 84);
    set_room_backdrop(d, kLobbyBackSprite);

    d.place<LOBBY_ROOM_CONTROL>(0, 0);
    d.place<global_farm_object>(0, 0);
    place_resource_bar(d);

    d.place<obj_room_title>(640, 110, [](obj_room_title& t) {
        t.text_ko = t.text_en = "ZEMBO";
        t.font = 15;
        t.scale = 1.5;
        t.ribbon = 0;
        t.depth = 40;
    });
    // The one placed instance that its set-up moves to the room's centre.
    d.place<obj_lobby_hero>(0, 0, [](obj_lobby_hero& h) {
        h.x = h.room().width / 2.0;
        h.y = h.room().height / 2.0;
    });

    for (const LobbyButton& row : kButtons)
        d.place<ui_button>(row.x, row.y, [row](ui_button& b) { setup_button(b, row); });

    // The option panel starts hidden: no opacity, and a fade-out asked for.
    d.place<ui_image>(kPanelX, kPanelY, [](ui_image& p) {
        p.set_size(kPanelW, kPanelH);
        p.uiControlName = kOptionPanelName;
        p.uiSprite = kOptionPanelSprite;
        p.uiTextValue = "#OPTION";
        p.uiFont = 10;
        p.uiTextColor = kPanelCaption;
        p.uiAlign = 1;
        p.uiAlignV = 0;
        p.uiAlpha = 0;
        p.uiFadeOut = 1;
        p.depth = -200;
    });
    d.place<ui_checkbox>(kBoxX, kSoundY, [](ui_checkbox& b) {
        setup_option_box(b, kSoundBoxName, "SOUND", global.sound_bolean);
    });
    d.place<ui_checkbox>(kBoxX, kEffectY, [](ui_checkbox& b) {
        setup_option_box(b, kEffectBoxName, "EFFECT", global.screen_effect_bolean);
    });

    // The time notice: a wide box, so its lines keep to the "#" breaks, centred under the
    // hero. The Korean one has three lines and starts higher, so the last keeps clear of
    // the bottom row of buttons.
    d.place<obj_ui_label>(640 - 450, 512, [](obj_ui_label& l) {
        l.set_size(900, 0);
        if (global.language == "ko") l.y = kMenuY - 140;
        setup_time_notice(l);
    });
    return d;
}

const RoomEntry s_lobby_room(lobby_room);

}  // namespace

}  // namespace zembo
