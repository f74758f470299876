/*
 * Sells gold and catnip for eggs in two rooms, both of which end in SHOP_BUY. In PREMIUM_SHOP a
 * release over the strip raises the panel and writes the chosen entry's description, and the BUY
 * button later reads the choice from the strip again, so no copy of it is kept. SHOP_ROOM maps
 * fixed button names to entries instead. Prices, amounts and texts come from kShopExchanges, whose
 * order is the entry number everywhere; the wallet itself lives in global.
 */
#include "economy/premium_shop.h"

#include "core/global_farm_object.h"
#include "core/lobby_control.h"
#include "economy/screen_parts.h"
#include "engine/gml.h"
#include "engine/input.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "ui/ui_ani_control.h"
#include "ui/ui_bubbles.h"
#include "ui/ui_button.h"
#include "ui/ui_counting.h"
#include "ui/ui_label.h"

namespace zembo {

namespace {

// Turns away -1, the strip's answer for no choice, before it can index the table.
bool is_entry(int e) { return e >= 0 && e < kShopEntries; }

// Korean messages close by themselves in the short bubble; the others wait for a touch.
void shop_message(const std::string& ko, const std::string& en) {
    // Clears earlier bubbles and animated controls first, so repeated presses do not pile messages
    // up.
    Room& r = runtime().room();
    r.destroy_all<ui_bubble>();
    r.destroy_all<ui_ani_control>();
    const double cx = r.width / 2.0, cy = r.height / 2.0;
    if (economy_korean()) {
        scr_bubble_attack(cx - 200, cy, ko, 450, 0, 1);
    } else {
        scr_infomation(cx - 300, cy, en, 650, 0, 0);
    }
}

// Starts a new line indented by nine spaces. It also leads the text, so the sentence begins on the
// label's second line.
const std::string kInfoBreak = "\r\n" + std::string(9, ' ');

}  // namespace

// The checks run in order: valid entry, room in the wallet, enough eggs. A full wallet ends the
// call without a message, after the button sound. Eggs are taken only once both checks have
// passed, so a refusal changes nothing.
void SHOP_BUY(int entry) {
    if (!is_entry(entry)) return;
    const ShopExchange& x = kShopExchanges[static_cast<std::size_t>(entry)];
    if (global.sound_bolean == 1) audio_play_sound("sound_button");
    // A wallet at the top of its range takes no more: the eggs are kept, not spent for nothing.
    if (!field_can_rise(global.*x.gives, x.amount)) return;
    // The exact price is enough: entry 1 with 12 eggs leaves 0, while 11 eggs bring the refusal
    // message.
    if (global.egg >= x.eggs) {
        global.egg -= x.eggs;
        raise_field(global.*x.gives, x.amount);
        shop_message(x.success_ko, x.success_en);
    } else {
        shop_message(kShopNoEggKo, kShopNoEggEn);
    }
}

std::string shop_info_text(int entry) {
    if (!is_entry(entry)) return {};
    const ShopExchange& x = kShopExchanges[static_cast<std::size_t>(entry)];
    const bool ko = economy_korean();
    return kInfoBreak + (ko ? x.sentence_ko : x.sentence_en) + kInfoBreak + (ko ? x.summary_ko : x.summary_en);
}

// ---------------------------------------------------------------- PREMIUM_SHOP_CONTROL

ListScreenLayout PREMIUM_SHOP_CONTROL::layout() {
    // The room builder and the controller's ListScreen both use this layout, so the panel's real
    // height and its computed raised top agree.
    ListScreenLayout l;
    l.list_y = 110;
    l.list_h = 240;
    l.panel_h = 250;
    l.panel_sprite = "spr_skill_panel";
    l.hold = PanelHold::stays_up;
    return l;
}

void PREMIUM_SHOP_CONTROL::create() { set_alarm_seconds(kRefreshAlarm, 1); }

// Sets its own alarm again after each refresh; without that the refresh would run just once.
void PREMIUM_SHOP_CONTROL::alarm(int n) {
    if (n != kRefreshAlarm) return;
    scr_resource_loading();
    set_alarm_seconds(kRefreshAlarm, 1);
}

// The strip is placed with the English captions, because the room is defined before the language
// is known. They are overwritten here, within the smaller of the table and the strip's cell count.
void PREMIUM_SHOP_CONTROL::room_start() {
    ui_shop_info = room().create<obj_ui_label>(kShopInfoX, kShopInfoY);
    // The captions follow the language of this visit.
    if (ui_listbox_horz* s = find_list_strip(room()))
        for (int e = 0; e < kShopEntries && e < s->cell_count(); ++e)
            s->items[static_cast<std::size_t>(e)] = economy_korean() ? kShopExchanges[e].caption_ko : kShopExchanges[e].caption_en;
}

// Repeats the release test instead of calling ListScreen::step, which would raise the panel
// without a choice. The label is made again if its reference has gone empty, so SHOP_INFO has
// something to write to.
void PREMIUM_SHOP_CONTROL::step() {
    Room& r = room();
    if (!ui_shop_info.get()) ui_shop_info = r.create<obj_ui_label>(kShopInfoX, kShopInfoY);
    // Only a release over the list with an entry chosen raises the panel: a drag that
    // chose nothing leaves it where it is.
    const TouchPoint& t = runtime().input().touch[0];
    const ui_listbox_horz* strip = find_list_strip(r);
    if (!t.released || !strip || !strip->bbox().contains(t.x, t.y)) return;
    const int entry = screen_.choice(r);
    if (!is_entry(entry)) return;
    screen_.raise(r);
    SHOP_INFO(entry);
}

// The look is applied at each call because the font depends on the language: 1 for Korean, 10
// otherwise.
void PREMIUM_SHOP_CONTROL::SHOP_INFO(int entry) {
    if (!is_entry(entry)) return;
    obj_ui_label* l = ui_shop_info.get();
    if (!l) return;
    panel_label_look(*l, colour::white, economy_korean() ? 1 : 10);
    l->uiTextValue = shop_info_text(entry);
}

// The entry is read at the press, not when the panel was filled. With nothing chosen, SHOP_BUY
// receives -1 and returns.
void PREMIUM_SHOP_CONTROL::user_event(int n, Instance* other) {
    if (n != 0 || !other) return;
    const std::string* name = other->control_name();
    if (name && *name == kShopBuyName) SHOP_BUY(screen_.choice(room()));
}

// A chosen picture grows from 148 to 160 pixels while its corner moves 10 pixels up and left, so
// its far corner shifts by just 2.
double scr_listhorz_drawitem_shop_room(Canvas& c, ui_listbox_horz&, int, double x, double y, double height,
                                       double width, const std::string& caption, int selected,
                                       std::string_view picture) {
    static constexpr PictureCell kLook{160, 25, 10, 148, 35, 20};
    return draw_picture_cell(c, kLook, x, y, height, width, caption, selected, picture);
}

// ---------------------------------------------------------------- SHOP_ROOM_CONTROL

void SHOP_ROOM_CONTROL::create() { set_alarm_seconds(kRefreshAlarm, 2); }

// Copies the wallet into the room's counters, then sets the alarm for the next round.
void SHOP_ROOM_CONTROL::alarm(int n) {
    if (n != kRefreshAlarm) return;
    Room& r = room();
    r.set<ui_egg>(&ui_egg::uiSetScore, global.egg);
    r.set<ui_gold>(&ui_gold::uiSetScore, global.gold);
    r.set<ui_ticket>(&ui_ticket::uiTextValue, fixed_ticket_text());
    set_alarm_seconds(kRefreshAlarm, 2);
}

void SHOP_ROOM_CONTROL::room_start() { scr_resource_loading(); }

// The names must match those given to the buttons in shop_room, and 0 and 1 are positions in
// kShopExchanges, so reordering that table changes what these buttons sell.
void SHOP_ROOM_CONTROL::user_event(int n, Instance* other) {
    if (n != 0 || !other) return;
    const std::string* name = other->control_name();
    if (!name) return;
    if (*name == "lobby") runtime().room_goto(kLobbyRoomName);
    if (*name == "cash_06") SHOP_BUY(0);
    if (*name == "cash_07") SHOP_BUY(1);
}

// ---------------------------------------------------------------- the rooms

namespace {

constexpr double kBuyX = 1000, kBuyY = 560;

// The list screen must be placed before the button, whose set-up looks up the panel to anchor to
// it.
RoomDef premium_shop() {
    RoomDef d = economy_menu_room("PREMIUM_SHOP", "상점", "SHOP");
    d.place<PREMIUM_SHOP_CONTROL>(0, 0);
    const ListScreenLayout l = PREMIUM_SHOP_CONTROL::layout();
    ListEntries e;
    for (const ShopExchange& x : kShopExchanges) {
        e.captions.push_back(x.caption_en);
        e.sprites.push_back(x.picture);
    }
    place_list_screen(d, l, std::move(e), scr_listhorz_drawitem_shop_room);
    // The BUY button rides with the panel, placed as far below its raised place as the panel starts.
    const double rise = (d.height + 10) - (d.height - l.panel_h);
    d.place<ui_button>(kBuyX, kBuyY + rise, [](ui_button& b) {
        panel_button(b, kShopBuyName, PREMIUM_SHOP_CONTROL::kind_info(), 200, 90, make_colour_rgb(255, 176, 60),
                     make_colour_rgb(190, 90, 10), make_colour_rgb(130, 60, 6));
        b.uiTextValue = "BUY";
    });
    return d;
}

RoomDef shop_room() {
    RoomDef d = economy_menu_room("SHOP_ROOM", "상점", "SHOP");
    d.place<SHOP_ROOM_CONTROL>(0, 0);
    struct Row {
        const char* name;
        const char* caption;
        double x, y;
    };
    for (const Row& row : {Row{"cash_06", "EGG 6 -> GOLD 40,000", 240, 300}, Row{"cash_07", "EGG 12 -> GOLD 100,000", 700, 300},
                           Row{"lobby", "LOBBY", 540, 560}}) {
        // The row is captured by value, since the set-up can run after the loop's temporary rows
        // are gone.
        d.place<ui_button>(row.x, row.y, [row](ui_button& b) {
            b.set_size(340, 110);
            b.uiControlName = row.name;
            b.uiEventObject = SHOP_ROOM_CONTROL::kind_info();
            b.uiTextValue = row.caption;
            b.uiFont = 2;
            b.uiTextColor = colour::white;
            b.uiBackColor = make_colour_rgb(255, 176, 60);
            b.uiBackColor2 = make_colour_rgb(190, 90, 10);
            b.uiAlign = 1;
            b.uiAlignV = 1;
        });
    }
    return d;
}

// These objects take the two builder functions during static initialisation; nothing else here
// calls them.
const RoomEntry s_premium_shop(premium_shop);
const RoomEntry s_shop_room(shop_room);

}  // namespace

}  // namespace zembo
