/*
 * Runs the dungeon list screen, from the choice of an entry to the paid entry into its run. A
 * release on the strip raises the panel and fills it for the chosen entry; a release clear of the
 * controls lowers it and drops the choice. The controller keeps no index of its own: a press on GO
 * arrives through user_event, which asks the list screen for the current choice and hands it to
 * DUNGEON_ENTRANCE. That one index selects the description, the room and the phase. The other
 * controls are fetched at each use and skipped when absent.
 */
#include "dungeon/dungeon_lobby.h"

#include <cstddef>

#include "core/global.h"
#include "core/lobby_control.h"
#include "core/not_enough_gold.h"
#include "economy/screen_parts.h"
#include "economy/skill_room.h"
#include "engine/input.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "ui/ui_button.h"
#include "ui/ui_counting.h"
#include "ui/ui_image.h"
#include "ui/ui_label.h"

namespace zembo {

namespace {

bool is_entry(int k) { return k >= 0 && k < kDungeonEntries; }
// Needs an index that passed is_entry: the cast turns -1 into a huge position, and operator[] does
// not check it.
const DungeonEntry& entry(int k) { return kDungeons[static_cast<std::size_t>(k)]; }

// Where the panel's parts stand once it is up; the anchored ones are placed as far
// below as the panel starts below its raised place, and ride up with it.
constexpr double kPanelH = 330, kPanelRise = 720 + 10 - (720 - kPanelH);
constexpr double kGoX = 960, kGoY = 470, kGoW = 250, kGoH = 90;
constexpr double kIconX = 990, kIconY = 590, kCostX = 1030, kCostY = 592;
constexpr double kInfoX = 60, kInfoY = 570;
constexpr double kLevelX = 110, kLevelY = 430;

ui_label_score* cost_counter(Room& r) { return find_named<ui_label_score>(r, kDungeonCostName); }

// Lines break with a carriage return and a line feed; the Korean ones are indented by
// nine blanks, the others by eight.
const std::string kKo = "\r\n" + std::string(9, ' ');
const std::string kEn = "\r\n" + std::string(8, ' ');

// Three lines, each opened by `brk`.
std::string lines(const std::string& brk, const char* a, const char* b, const char* c) {
    // The break comes before the first line too, so all three lines get the same indent and the
    // text opens with an empty line.
    return brk + a + brk + b + brk + c;
}

constexpr const char* kForestEn = "Win back the eastern forest from the rule of the monster ADUCHI!";
constexpr const char* kForestDropsEn = "DROP: eggs, gold, skill books, equipment combination materials";
constexpr const char* kGolemEn = "The legendary giant golem keeps the dragon ruby in its heart.";
constexpr const char* kGolemDropsEn = "DROP: eggs, gold, dragon ruby (RARE), throw sword";

}  // namespace

std::string dungeon_description(int k, bool korean) {
    switch (k) {
        case 0:
        case 1:
            if (korean)
                return lines(kKo, "몬스터 아두치가 지배하는 동쪽 숲을 되찾아 주세요!", "TIP : 모든 적을 처치할 필요는 없습니다.",
                             "DROP ITEM : 에그, 골드, 맹렬한 세이버, 묠니르 소환 스킬");
            // Only this text tells the two difficulties apart, by the recommended levels (20 for
            // entry 0, 30 for entry 1); the Korean one is the same for both.
            return lines(kEn, kForestEn,
                         k == 0 ? "Recommended: attack level 20, health level 20, boots level 3"
                                : "Recommended: attack level 30, health level 30, boots level 3",
                         kForestDropsEn);
        case 2:
        case 3:
            if (korean)
                return lines(kKo, "전설의 자이언트 골렘이 드래곤 루비를 품고 있습니다.",
                             "TIP : 점프와 스킬 시전 중의 무적을 이용해 버티세요.", "DROP : 에그, 골드, 드래곤 루비(RARE), 마검 스킬");
            return lines(kEn, kGolemEn,
                         k == 2 ? "Recommended: attack level 50, health level 50, Damascus level 3"
                                : "Recommended: attack level 65, health level 65, Damascus level 5",
                         kGolemDropsEn);
        case 4:
        case 5:
            if (korean)
                return kKo + "어딘가에서 탈출한 듯한 거대 생물들이 모여 있습니다." + kKo +
                       "TIP : 뒤에서 공격 받으면 두 배의 피해를 입습니다." + "\r\n" + std::string(15, ' ') +
                       "몬스터 꽃은 주변의 모든 것을 공격합니다." + kKo +
                       "DROP : 에그, 골드, 왕의 레이피어(RARE), 마검 스킬";
            // A single line, so it has the eight blanks but not the leading break of the other
            // descriptions.
            return std::string(8, ' ') + "You feel the presence of a giant creature somewhere on this coast.";
        default: return {};
    }
}

// ---------------------------------------------------------------- DUNGEON_ENTRANCE

void DUNGEON_ENTRANCE(int k) {
    // Nothing chosen ends here, before tickets are charged and before entry(k) is read below.
    if (!is_entry(k)) return;
    if (global.ticket < kDungeonEntryTickets) {
        not_enough_gold(kNotEnoughTicketsKo, kNotEnoughTicketsKo);
        return;
    }
    // Exactly two tickets are enough and leave 0; with one the test above has already refused and
    // nothing is taken.
    global.ticket -= kDungeonEntryTickets;
    Room& r = runtime().room();
    r.set<ui_egg>(&ui_egg::uiSetScore, global.egg);
    r.set<ui_gold>(&ui_gold::uiSetScore, global.gold);
    r.set<ui_ticket>(&ui_ticket::uiTextValue, fixed_ticket_text());
    // The phase must be set before the run starts, because the room alone does not tell the
    // difficulty: entries 0 and 1 both go to DUNGEON, with stages 20 and 40.
    global.dungeon_phase = k;
    // The run saves as its room starts; the paid tickets reach the file there.
    runtime().room_goto(entry(k).room);
}

// ---------------------------------------------------------------- the controller

ListScreenLayout DUNGEON_LOBBY_CONTROL::layout() {
    // Used twice, for screen_ and for the strip and panel placed in the room, so both work from
    // the same sizes.
    ListScreenLayout l;
    l.cell_width = 260;
    l.panel_h = kPanelH;
    l.panel_sprite = "spr_dungeon_panel";
    l.hold = PanelHold::slides_down;
    return l;
}

void DUNGEON_LOBBY_CONTROL::create() { global.dungeon_phase = 0; }

// Creates only the labels that are missing, so it can be called again at any time without making
// duplicates.
void DUNGEON_LOBBY_CONTROL::make_labels() {
    Room& r = room();
    if (!ui_dungeon_info.get()) ui_dungeon_info = r.create<obj_ui_label>(kInfoX, kInfoY);
    if (!ui_dungeon_level.get()) ui_dungeon_level = r.create<obj_ui_label>(kLevelX, kLevelY);
}

void DUNGEON_LOBBY_CONTROL::room_start() { make_labels(); }

// The back key is the room frame's (economy_menu_room): it leaves at once, no question.
void DUNGEON_LOBBY_CONTROL::step() {
    // Until the first choice the labels keep their short default life; then they come back.
    if (!ui_dungeon_info.get()) make_labels();
    // Only the first touch is followed; other fingers neither choose an entry nor close the panel.
    const TouchPoint& t = runtime().input().touch[0];
    if (!t.released) return;
    Room& r = room();
    const ui_listbox_horz* strip = find_list_strip(r);
    if (strip && strip->bbox().contains(t.x, t.y)) {
        // A drag that chose nothing leaves the panel where it is.
        const int k = screen_.choice(r);
        if (is_entry(k)) select(k);
        return;
    }
    // A control under the finger blocks the close; otherwise tapping it would also drop the choice
    // that user_event reads.
    if (r.instance_position<ui_defaults>(t.x, t.y) == nullptr) close();
}

void DUNGEON_LOBBY_CONTROL::select(int k) {
    Room& r = room();
    screen_.raise(r);
    if (ui_label_score* c = cost_counter(r)) {
        c->uiVisible = 1;
        c->uiSetScore = kDungeonEntryTickets;
    }
    if (ui_image* icon = find_named<ui_image>(r, kDungeonCostIconName)) icon->uiSprite = kDungeonTicketIcon;
    DUNGEON_INFO(k);
}

// Also runs when the background is tapped with no panel up, so each part here has to bear being
// lowered or hidden twice.
void DUNGEON_LOBBY_CONTROL::close() {
    Room& r = room();
    screen_.lower(r);
    if (ui_panel* p = find_list_panel(r)) p->uiFadeOut = 1;
    // Once the choice is dropped, a late press on GO finds no entry and DUNGEON_ENTRANCE returns
    // without charging.
    screen_.clear_choice(r);
    if (ui_label_score* c = cost_counter(r)) c->uiVisible = 0;
    if (obj_ui_label* l = ui_dungeon_level.get()) l->uiVisible = 0;
    if (obj_ui_label* l = ui_dungeon_info.get()) l->uiVisible = 0;
}

void DUNGEON_LOBBY_CONTROL::DUNGEON_INFO(int k) {
    if (!is_entry(k)) return;
    Room& r = room();
    const bool ko = economy_korean();
    if (ui_button* b = find_named<ui_button>(r, kDungeonGoName)) b->uiTextValue = ko ? "입장" : "GO";
    // A label may have run out its life since the last choice, so both are remade before they are
    // filled.
    make_labels();
    if (obj_ui_label* l = ui_dungeon_level.get()) {
        panel_label_look(*l, kChosenOrange, 11);
        // Counted from 1 for the player: entry 0 shows PHASE 1 and entry 5 shows PHASE 6.
        l->uiTextValue = "PHASE " + std::to_string(k + 1);
    }
    if (obj_ui_label* l = ui_dungeon_info.get()) {
        panel_label_look(*l, colour::white, ko ? 1 : 10);
        l->uiTextValue = dungeon_description(k, ko);
    }
}

// Event 0 brings the control concerned as other, and its name decides the action; an unnamed
// control is ignored.
void DUNGEON_LOBBY_CONTROL::user_event(int n, Instance* other) {
    if (n != 0 || !other) return;
    const std::string* name = other->control_name();
    if (!name) return;
    if (*name == kDungeonGoName) DUNGEON_ENTRANCE(screen_.choice(room()));
    // No control of this room carries this name.
    if (*name == "lobby") {
        if (global.sound_bolean == 1) audio_play_sound("sound_button");
        runtime().room_goto(kLobbyRoomName);
    }
}

// ---------------------------------------------------------------- the room

namespace {

ListEntries dungeon_entries() {
    ListEntries e;
    // Captions and pictures are added in table order, which makes a strip position the index into
    // kDungeons. Reordering one without the other would send the player to the wrong run.
    for (const DungeonEntry& d : kDungeons) {
        e.captions.push_back(economy_korean() ? d.caption_ko : d.caption_en);
        e.sprites.push_back(d.picture);
    }
    return e;
}

RoomDef dungeon_lobby() {
    RoomDef d = economy_menu_room(kDungeonLobbyRoomName, "던전", "DUNGEON");
    d.place<DUNGEON_LOBBY_CONTROL>(0, 0);
    // Made as the strip is created, so the captions follow this visit's language.
    place_list_screen(d, DUNGEON_LOBBY_CONTROL::layout(), std::function<ListEntries()>(dungeon_entries),
                      scr_listhorz_drawitem_skill_room);
    // kPanelRise is 730 - 390 = 340, so the button starts at y 810, below the 720 line, and stands
    // at 470 once the panel is up.
    d.place<ui_button>(kGoX, kGoY + kPanelRise, [](ui_button& b) {
        panel_button(b, kDungeonGoName, DUNGEON_LOBBY_CONTROL::kind_info(), kGoW, kGoH,
                     make_colour_rgb(255, 120, 60), make_colour_rgb(170, 40, 20), make_colour_rgb(110, 24, 10));
    });
    // The icon's picture comes with the first choice.
    d.place<ui_image>(kIconX, kIconY + kPanelRise, [](ui_image& i) { panel_price_icon(i, kDungeonCostIconName); });
    // Placed at its final height without kPanelRise: select and close switch its visibility
    // instead.
    d.place<ui_label_score>(kCostX, kCostY, [](ui_label_score& l) { panel_price_counter(l, kDungeonCostName, 160); });
    return d;
}

const RoomEntry s_dungeon_lobby(dungeon_lobby);

}  // namespace

}  // namespace zembo
