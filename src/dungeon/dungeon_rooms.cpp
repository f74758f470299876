// The dungeon rooms DUNGEON (the forest), DUNGEON02 (the golem grave), DUNGEON03 (the
// coast) and DUNGEON04, which nothing enters. Each holds its ground, its scrolling
// screen and parallax layers, the room table, the far-removal anchor, the status line,
// the HUD, the hero's controls, the AGAIN and EXIT buttons waiting inactive, and last
// its run controller, which creates the hero once the controls stand.
#include <array>
#include <string>

#include "core/global.h"
#include "core/global_farm_object.h"
#include "core/resource_bar.h"
#include "dungeon/dungeon_rooms.h"
#include "dungeon/dungeon_run_control.h"
#include "dungeon/dungeon_screens.h"
#include "hero/move_buttons.h"
#include "hero/skill_buttons.h"
#include "ui/ui_button.h"
#include "ui/ui_image.h"
#include "ui/ui_notices.h"
#include "world/ground_blocks.h"
#include "world/obj_enemy_parent.h"

namespace zembo {

// ---------------------------------------------------------------- placed pictures

void obj_dungeon_skill_slot::create() {
    set_sprite(kDungeonSkillSlotSprite);
    depth = kDepth;
    place_by_layout();
}

void obj_dungeon_skill_slot::place_by_layout() {
    const auto k = static_cast<std::size_t>(slot);
    const SkillButtonRow& b = kSkillButtons[k < 7 ? k : 0];
    x = (global.control == 0 ? b.classic_x : b.modern_x) - kLeftOfButton;
    y = global.control == 0 ? kClassicY : kModernY;
}

namespace {

bool korean() { return global.language == "ko"; }

// ---------------------------------------------------------------- the rows

struct DungeonRoomRow {
    const char* name;
    Colour backdrop_colour;
    std::array<const char*, 8> layers;  // background layer k, from the back
    int layer_count;
    const char* opening_ko;  // the status line's first text; null: the controller writes it
    const char* opening_en;
    std::array<const char*, 2> pieces;  // placed background pictures, at the two depths
    bool buttons;                       // AGAIN and EXIT
};

constexpr DungeonRoomRow kForestRoom{
    "DUNGEON", make_colour_rgb(40, 70, 60),
    {"dungeon_forest_bg0", "dungeon_forest_bg1", "dungeon_forest_bg2", "dungeon_forest_bg3", "dungeon_forest_bg4",
     "dungeon_forest_bg5", "dungeon_forest_bg6", "dungeon_forest_bg7"},
    8, "오른쪽 으로 이동하여 숲을 탈출 하세요.", "Please go to the right to escape from the forest.",
    {"spr_dungeon_forest_light", "spr_dungeon_forest_mist"}, true};
constexpr DungeonRoomRow kGolemRoom{
    "DUNGEON02", make_colour_rgb(50, 40, 60),
    {"dungeon_golem_bg0", "dungeon_golem_bg1", "dungeon_golem_bg2", "dungeon_golem_bg3", "dungeon_golem_bg4",
     "dungeon_golem_bg5"},
    6, "남은 시간 동안 생존 해야합니다.", "You must survive for the rest of the time.",
    {"spr_dungeon_golem_light", nullptr}, true};
constexpr DungeonRoomRow kCoastRoom{
    "DUNGEON03", make_colour_rgb(90, 160, 210),
    {"dungeon_coast_bg0", "dungeon_coast_bg1", "dungeon_coast_bg2", "dungeon_coast_bg3", "dungeon_coast_bg4"},
    5, nullptr, nullptr, {"spr_dungeon_coast_light", nullptr}, true};
// The forest's look and opening line with the coast's controller, and no buttons.
constexpr DungeonRoomRow kUnenteredRoom{
    "DUNGEON04", kForestRoom.backdrop_colour, kForestRoom.layers, 8, kForestRoom.opening_ko, kForestRoom.opening_en,
    kForestRoom.pieces, false};

constexpr double kStatusX = 640, kStatusY = 110;
constexpr double kButtonY = 420, kButtonW = 230, kButtonH = 86;
constexpr double kAgainX = 640 - kButtonW - 20, kExitX = 640 + 20;
constexpr double kButtonDepth = -100000;
constexpr std::array<double, 2> kPieceDepths{100000, 1000000};

void add_layers(RoomDef& d, const DungeonRoomRow& row) {
    d.backgrounds.resize(static_cast<std::size_t>(row.layer_count));
    for (int k = 0; k < row.layer_count; ++k) {
        BackgroundLayer& l = d.backgrounds[static_cast<std::size_t>(k)];
        l.sprite = row.layers[static_cast<std::size_t>(k)];
        l.htiled = true;
    }
}

void add_ground(RoomDef& d) {
    const double bottom = d.height;
    d.place<obj_block_ground>(kGroundLeft, kDungeonGroundTop, [bottom](obj_block_ground& b) {
        b.span(kGroundLeft, kDungeonGroundTop, kGroundRight, bottom);
    });
    d.place<obj_block_floor>(kGroundLeft, kDungeonGroundTop, [bottom](obj_block_floor& b) {
        b.span(kGroundLeft, kDungeonGroundTop, kGroundRight, bottom);
    });
    // Along the ground across the whole room: the enemies coming in from either edge stay near it.
    d.place<object114>(0, kDungeonGroundTop);
}

void add_hud(RoomDef& d) {
    d.place<ui_image>(0, 0, [](ui_image& i) {
        i.uiSprite = kDungeonHudSprite;
        i.set_size(1280, 64);
        i.canfocus = 0;
        i.depth = 100;
    });
    place_resource_counters(d, kStageResourceBar);
}

void run_button(ui_button& b, const char* name, const char* ko, const char* en, const KindInfo& owner) {
    b.set_size(kButtonW, kButtonH);
    b.depth = kButtonDepth;
    b.uiControlName = name;
    b.uiTextValue = korean() ? ko : en;
    b.uiFont = korean() ? 0 : 10;
    b.uiAlign = 1;
    b.uiAlignV = 1;
    b.uiTextColor = colour::white;
    b.uiDrawBackColor = 0;
    b.uiButtonSprite = kDungeonButtonSprite;
    b.uiSpriteScale = 0;
    b.uiBackColor = colour::white;
    b.uiBackColor2 = make_colour_rgb(128, 128, 128);
    b.uiDownColor = make_colour_rgb(128, 128, 128);
    b.uiEventObject = owner;
}

template <typename Control>
void add_buttons(RoomDef& d) {
    d.place<ui_button>(kAgainX, kButtonY, [](ui_button& b) {
        run_button(b, "restage", "다시하기", "AGAIN", Control::kind_info());
        // A bonus run is not repeated.
        if (global.dungeon_phase == kBonusDungeonPhase) b.destroy();
        else b.room().deactivate(b);
    });
    d.place<ui_button>(kExitX, kButtonY, [](ui_button& b) {
        run_button(b, "lobby", "나가기", "EXIT", Control::kind_info());
        b.room().deactivate(b);
    });
}

template <typename Control, typename Screen>
RoomDef dungeon_room(const DungeonRoomRow& row) {
    RoomDef d;
    d.name = row.name;
    d.speed = 60;
    d.background_colour = row.backdrop_colour;
    add_layers(d, row);
    add_ground(d);
    for (std::size_t k = 0; k < row.pieces.size(); ++k) {
        const char* piece = row.pieces[k];
        if (!piece) continue;
        const double depth = kPieceDepths[k];
        d.place<obj_dungeon_backdrop>(0, 0, [piece, depth](obj_dungeon_backdrop& p) {
            p.set_sprite(piece);
            p.depth = depth;
        });
    }
    d.place<Screen>(0, 0);
    d.place<OVER_DUNGEON>(0, 0);
    d.place<global_farm_object>(0, 0);
    add_hud(d);
    const char* ko = row.opening_ko;
    const char* en = row.opening_en;
    d.place<obj_ui_text>(kStatusX, kStatusY, [ko, en](obj_ui_text& t) {
        t.point = ko ? (korean() ? ko : en) : "";
    });
    if (row.buttons) add_buttons<Control>(d);

    // The controls place themselves by the layout in global.control.
    d.place<obj_dock_bar>(0, obj_dock_bar::kTop);
    for (int k = 0; k < 7; ++k) d.place<obj_dungeon_skill_slot>(0, 0, [k](obj_dungeon_skill_slot& s) {
        s.slot = k;
        s.place_by_layout();
    });
    place_skill_row(d);
    d.place<obj_stickman_left_move_dungeon>(obj_stickman_left_move::kModernX, obj_stickman_left_move::kModernY);
    d.place<obj_stickman_right_move_dungeon>(obj_stickman_right_move::kModernX, obj_stickman_right_move::kModernY);
    d.place<obj_stickman_jump_move>(0, 0);

    d.place<Control>(0, 0);
    return d;
}

const RoomEntry s_forest([] { return dungeon_room<DUNGEON_ROOM_CONTROL, dungeon_screen>(kForestRoom); });
const RoomEntry s_golem([] { return dungeon_room<DUNGEON_ROOM_CONTROL02, DUNGEON_SCREEN02>(kGolemRoom); });
const RoomEntry s_coast([] { return dungeon_room<DUNGEON_ROOM_CONTROL03, DUNGEON_SCREEN03>(kCoastRoom); });
const RoomEntry s_unentered([] { return dungeon_room<DUNGEON_ROOM_CONTROL04, DUNGEON_SCREEN04>(kUnenteredRoom); });

}  // namespace

}  // namespace zembo
