#include "core/game_guide.h"

#include <array>
#include <string>

#include "core/global.h"
#include "core/lobby_art.h"
#include "core/lobby_control.h"
#include "engine/input.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_button.h"

namespace zembo {

namespace {

constexpr std::array<GuideEntry, 8> kEntries{{
    {"gamestart", "전투", "GO", 2,
     "#탐험에서 몬스터를 포획하고 골드와 에그를#모으세요. 10 스테이지마다 새 몬스터가#나타나며, 포획한 몬스터는 농장에서#"
     "골드를 생산합니다. 뒤에서 맞으면 체력이#깎이니 몬스터의 정면을 공격하세요."},
    {"dungeon", "던전", "Leader", 2,
     "#던전에서는 유물과 스킬, 많은 골드와#에그를 얻을 수 있습니다. 입장할 때마다#스타포인트가 들며 시간이 지나면 다시#"
     "채워집니다. 마지막 보스는 여러 가지#공격 패턴을 쓰니 방심하지 마세요."},
    {"upgrade", "업그레이드", "UPGRADE", 1,
     "#골드로 주인공의 공격력과 체력, 행운을#강화할 수 있습니다. 10 레벨마다 에그가#함께 필요하며, 에그는 탐험과 농장,#"
     "던전에서 얻을 수 있습니다."},
    {"skill", "스 킬", "SKILL", 1,
     "#여러 가지 스킬을 배우고 레벨을 올릴 수#있습니다. 스킬을 배우려면 조건을#갖추어야 하고, 레벨을 올릴 때에는#"
     "골드가 필요합니다."},
    {"item", "젬보의유물", "Artifact", 1,
     "#유물은 골드로 사거나 던전에서 얻을 수#있으며, 저마다 특별한 효과를 지니고#있습니다. 강화에는 많은 골드가 들고,#"
     "실패하면 레벨이 떨어지기도 합니다."},
    {"race", "레이스", "RACE", 1,
     "#몬스터 레이스에서 응원할 레인을 고르고#출발하세요. 연속으로 우승할수록#상금이 점점 커집니다."},
    {"farm", "몬스터농장", "FARM", 1,
     "#포획한 몬스터는 밤낮없이 골드를 만들고#가끔 에그도 주워 옵니다. 게임을 꺼 두어도#생산은 계속되고, 다음 실행 때 "
     "네트워크에#연결되어 있으면 받을 수 있습니다."},
    {"shop", "상 점", "SHOP", 1,
     "#프리미엄 상점에서는 에그로 특별한#물건을 바꿀 수 있습니다. 더 많은 상품이#업데이트될 예정이니 기대해 주세요."},
}};

// Two columns of four rows; each row a card with its button on the left.
constexpr double kColumnW = 640, kRowH = 178, kTop = 4;
constexpr double kCardInset = 10, kButtonInset = 18, kButtonW = 140, kButtonH = 168;
constexpr double kTextLeft = kButtonInset + kButtonW + 12;  // from the column's left edge

double column_x(std::size_t i) { return (i / 4) * kColumnW; }
double row_y(std::size_t i) { return kTop + static_cast<double>(i % 4) * kRowH; }

void draw_guide_back(Canvas& c, int frame, double w, double h) {
    c.sprite(kMenuBackSprite, frame, 0, 0);
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        const double x0 = column_x(i) + kCardInset, y0 = row_y(i) + 3;
        const double x1 = column_x(i) + kColumnW - kCardInset, y1 = row_y(i) + kRowH - 3;
        c.set_colour(colour::black);
        c.set_alpha(0.3);
        c.round_rect(x0 + 4, y0 + 5, x1 + 4, y1 + 5, 18, false);
        c.set_alpha(0.85);
        c.round_rect_colour(x0, y0, x1, y1, 18, make_colour_rgb(58, 66, 120), make_colour_rgb(34, 38, 76), false);
        c.set_alpha(1);
        c.set_colour(make_colour_rgb(120, 130, 200));
        c.round_rect(x0, y0, x1, y1, 18, true);
    }
    (void)w;
    (void)h;
}

const SpriteEntry s_guide_back{Sprite{"spr_guide_back", 1280, 720, 0, 0, 1, {}, draw_guide_back}};

void setup_guide_button(ui_button& b, const GuideEntry& e) {
    const bool ko = global.language == "ko";
    b.set_size(kButtonW, kButtonH);
    b.uiControlName = e.control;
    b.uiEventObject = guide_router::kind_info();
    b.uiTextValue = ko ? e.caption_ko : e.caption_other;
    b.uiFont = ko ? e.font_ko : 10;
    b.uiTextColor = colour::white;
    b.uiBackColor = make_colour_rgb(92, 110, 200);
    b.uiBackColor2 = make_colour_rgb(40, 50, 120);
    b.uiDownColor = make_colour_rgb(28, 34, 90);
    b.uiShadowColor = make_colour_rgb(10, 12, 30);
    b.uiRadiusX = b.uiRadiusY = 20;
    b.uiButtonSprite = lobby_icon(e.control);
    // The same icons as the lobby's: the two drawn large are shown as they are.
    b.uiSpriteScale = lobby_icon_is_large(e.control) ? 1 : 3;
    b.uiSpriteAlign = 1;
    b.uiSpriteAlignV = 1;
    b.uiAlign = 1;
    b.uiAlignV = 2;
}

void setup_paragraph(obj_ui_label& l, const GuideEntry& e) {
    // A box wider than any line, so the text keeps to its own "#" breaks.
    l.set_size(kGuideTextWidth + 100, 0);
    l.uiTextValue = e.paragraph;
    set_steady_notice(l, 1, 0);
    l.depth = 10000;
}

RoomDef guide_room() {
    RoomDef d;
    d.name = kGuideRoomName;
    d.background_colour = make_colour_rgb(16, 18, 38);
    set_room_backdrop(d, "spr_guide_back");
    d.place<GAME_GUIDE_CONTROL>(0, 0);
    d.place<guide_router>(0, 0);
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        const GuideEntry& e = kEntries[i];
        d.place<ui_button>(column_x(i) + kButtonInset, row_y(i) + (kRowH - kButtonH) / 2,
                           [&e](ui_button& b) { setup_guide_button(b, e); });
        // The text's first (empty) line sits level with the top of the button.
        d.place<obj_ui_label>(column_x(i) + kTextLeft - 5, row_y(i) + 16,
                              [&e](obj_ui_label& l) { setup_paragraph(l, e); });
    }
    return d;
}

const RoomEntry s_guide_room(guide_room);

}  // namespace

std::span<const GuideEntry> guide_entries() { return kEntries; }

void GAME_GUIDE_CONTROL::step() {
    if (runtime().input().key_pressed(Key::back)) runtime().room_goto(kLobbyRoomName);
}

void guide_router::user_event(int n, Instance* other) {
    if (n != 0 || !other) return;
    if (const std::string* name = other->control_name()) lobby_route(*name);
}

}  // namespace zembo
