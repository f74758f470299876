/*
 * Builds the farm's room and carries out what its buttons do: emptying the three stores into the
 * player's totals and selling larger stores. farm_room() gives each button the controller's kind
 * and a control name, and FARM_ROOM_CONTROL::user_event picks the action by that name. The actions
 * change fields of global first and call the LOADING functions afterwards, so the screen follows
 * the data. The upgrade window is placed with the room but starts deactivated until its button
 * wakes it. FarmStore, kStores and the name lists share the order gold, ticket, catnip, and must
 * keep it together.
 */
#include "farm/farm_room.h"

#include <array>
#include <cstddef>

#include "core/farm_gold.h"
#include "core/global.h"
#include "core/global_farm_object.h"
#include "core/lobby_control.h"
#include "core/neighbours.h"
#include "core/not_enough_gold.h"
#include "core/question.h"
#include "core/resource_bar.h"
#include "engine/gml.h"
#include "engine/input.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "farm/farm_monsters.h"
#include "farm/farm_room_layout.h"
#include "ui/ui_ani_control.h"
#include "ui/ui_bubbles.h"
#include "ui/ui_button.h"
#include "ui/ui_counting.h"
#include "ui/ui_label.h"
#include "world/ground_blocks.h"
#include "world/tap_rewards.h"

namespace zembo {

namespace {

// One row per store. The level and capacity are pointers to members of Global, so buy_upgrade and
// the caption code serve all three stores without branching; global.*i.level reads as
// global.*(i.level).
struct StoreInfo {
    const char* name;  // "gold", "ticket", "catnip"
    double base;       // the upgrade's price base
    double Global::*level;
    double Global::*capa;
    double gain;       // the store's growth per upgrade
    const char* question_ko;
    const char* question_en;
    const char* done_ko;
    const char* done_en;
};

// Rows are found by the numeric value of FarmStore, so they must stand in the enumerators' order.
constexpr std::array<StoreInfo, kFarmStores> kStores{{
    {"gold", 15000, &Global::farm_gold_level, &Global::farm_gold_capa, 10,
     "골드 저장용량을 업그레이드 하시겠습니까?", "Are you sure you want to upgrade your gold storage capacity?",
     "골드의 저장 용량이 +10% 증가 하였습니다.", "The storage capacity of the gold is + 10% increased."},
    {"ticket", 25000, &Global::farm_ticket_level, &Global::farm_ticket_capa, 1,
     "스타포인트의 저장 용량을 업그레이드 하시겠습니까?",
     "Would you like to upgrade the storage capacity of the star point?",
     "스타포인트 저장 용량이 +1 증가 하였습니다.", "Star point storage capacity has been increased by +1."},
    {"catnip", 35000, &Global::farm_catnip_level, &Global::farm_catnip_capa, 1,
     "캣닢의 저장용량을 업그레이드 하시겠습니까?", "Would you like to upgrade the storage capacity of katnip?",
     "캣닢의 저장 용량이 +1 증가 하였습니다.", "This has increased the storage capacity of katnip +1."},
}};

const StoreInfo& info(FarmStore s) { return kStores[static_cast<std::size_t>(s)]; }

bool korean() { return global.language == "ko"; }
// Any language other than "ko" gets the English text. Both arguments and the result are plain
// pointers, so the texts passed in must outlive the use.
const char* say(const char* ko, const char* en) { return korean() ? ko : en; }

// A short notice at the room's centre that closes by itself, over nothing else.
void short_notice(const std::string& text) {
    // The old bubbles go before the new notice is made; in the other order the clearing could take
    // the new one with it.
    Room& r = runtime().room();
    r.destroy_all<ui_bubble>();
    r.destroy_all<ui_ani_control>();
    scr_bubble_attack(r.width / 2.0 - 200, r.height / 2.0, text, 450, 0, 1);
}

// Goes through an integer because std::to_string on a double prints six decimals: 1500 would read
// 1500.000000.
std::string whole(double v) { return std::to_string(to_ll(v)); }

void collect_gold() {
    const double stored = global.farm_gold_temp;
    if (stored <= 0) {
        short_notice(say("저장된 골드가 없습니다.", "Gold is not saved."));
        return;
    }
    // A wallet at the top of its range takes what fits; the rest stays in the store.
    const double taken = take_into_field(global.gold, global.farm_gold_temp);
    // Nothing fitted, so no notice appears and the counters keep their steps.
    if (taken <= 0) return;
    Room& r = runtime().room();
    // uiScoreInc is the counters' step, set from the amount really moved: 5000 gold gives steps of
    // 50, so the wallet and the store counter run for about 100 steps whatever the sum.
    r.each<ui_gold>([&](ui_gold& g) { g.uiScoreInc = taken / 100; });
    r.each<ui_productivity_gold>([&](ui_productivity_gold& g) { g.uiScoreInc = taken / 100; });
    short_notice(whole(taken) + say(" 골드를 획득 하였습니다.", " Gold has acquired."));
    FARM_RESOURCE_LOADING();
}

void collect_tickets() {
    const double stored = global.farm_ticket_temp;
    // The wallet is compared with the store's capacity before the transfer, not after it. With a
    // capacity of 5, a wallet of 4 and 3 stored, all 3 can move and leave 7; the next attempt is
    // then refused by the last branch, which leaves the stored tickets where they are.
    if (stored > 0 && global.ticket < global.farm_ticket_capa) {
        // The wallet may end above the store's size; at the top of its range it takes what fits.
        const double taken = take_into_field(global.ticket, global.farm_ticket_temp);
        if (taken <= 0) return;
        short_notice(whole(taken) + say(" 티켓을 획득 하였습니다.", " Ticket has acquired."));
        FARM_RESOURCE_LOADING();
    } else if (stored <= 0) {
        short_notice(say("저장된 티켓이 없습니다.", "Ticket is not saved."));
    } else {
        short_notice(say("티켓이 가득차 저장할 수 없습니다.", "Ticket is full"));
    }
}

// Unlike the tickets, catnip is not held back by the store's capacity; only the wallet field's own
// range limits what is taken.
void collect_catnip() {
    const double stored = global.farm_catnip_temp;
    if (stored <= 0) {
        short_notice(say("저장된 캣닢이 없습니다.", "Catnip is not saved."));
        return;
    }
    const double taken = take_into_field(global.catnip, global.farm_catnip_temp);
    if (taken <= 0) return;
    short_notice(whole(taken) + say(" 캣닢을 획득 하였습니다.", " Catnip has acquired."));
    FARM_RESOURCE_LOADING();
}

void buy_upgrade(FarmStore s) {
    // Level and capacity are both tested before the price or the question, so a player is never
    // charged for an upgrade of which only one half could be applied.
    const StoreInfo& i = info(s);
    // A store at the top of its range is not sold a larger size.
    if (!field_can_rise(global.*i.level, 1) || !field_can_rise(global.*i.capa, i.gain)) return;
    // Fixed before the level rises, so the sum tested, shown by the counter and paid is the same.
    // A gold store at level 1 costs 2 x 2 x 15000 = 60000, and the wallet counter then steps by
    // 60000 / 120 = 500. Holding exactly the price is enough.
    const double cost = farm_upgrade_cost(s);
    if (global.gold < cost) {
        not_enough_gold("골드가 부족합니다.", "Not enough gold");
        return;
    }
    if (ask_yes_no(say(i.question_ko, i.question_en))) {
        runtime().room().each<ui_gold>([&](ui_gold& g) { g.uiScoreInc = cost / 120; });
        global.gold -= cost;
        raise_field(global.*i.capa, i.gain);
        // The gold store's size counts in production ticks; the productivity stays.
        if (s == FarmStore::gold) apply_farm_table();
        raise_field(global.*i.level, 1);
        // Here not_enough_gold serves as the message box for success. It takes both languages
        // itself, so the texts are not passed through say().
        not_enough_gold(i.done_ko, i.done_en);
    }
    // Reached after a refusal too, when it merely writes the same captions again. After a purchase
    // it must follow the level's rise, or the captions would show the old level and price.
    FARM_LEVELUP_LOADING();
    FARM_RESOURCE_LOADING();
}

}  // namespace

double farm_upgrade_cost(FarmStore s) {
    const StoreInfo& i = info(s);
    // The price belongs to the level being bought: a ticket store at level 2 costs 3 x 3 x 25000 =
    // 225000, and a store at level 0 costs just its base.
    const double next = global.*i.level + 1;
    return next * next * i.base;
}

// The room gives the captions these names and FARM_LEVELUP_LOADING searches for them, so both
// sides must build them here; a caption with another name would never get its text.
std::string farm_level_caption_name(FarmStore s) { return std::string("farm_level_") + info(s).name; }
std::string farm_cost_caption_name(FarmStore s) { return std::string("farm_cost_") + info(s).name; }

void FARM_LEVELUP_LOADING() {
    if (!has_runtime() || !runtime().has_room()) return;
    Room& r = runtime().room();
    for (int n = 0; n < kFarmStores; ++n) {
        const FarmStore s = static_cast<FarmStore>(n);
        const double level = global.*info(s).level;
        // Deactivated captions are not listed, so they are reached through every instance.
        for (const auto& p : r.all()) {
            auto* l = dynamic_cast<ui_label*>(p.get());
            if (!l || !l->alive()) continue;
            if (l->uiControlName == farm_level_caption_name(s)) {
                // Level 3 reads "Level.3 (+ 30 %)" for gold and "Level.3 (+ 3 )" for the others.
                // The 10 and the 1 per level repeat the gains in kStores and must change with
                // them.
                const std::string gain = s == FarmStore::gold ? whole(10 * level) + " %)" : whole(level) + " )";
                l->uiTextValue = "Level." + whole(level) + " (+ " + gain;
            } else if (l->uiControlName == farm_cost_caption_name(s)) {
                l->uiTextValue = whole(farm_upgrade_cost(s));
            }
        }
    }
}

void FARM_UPGRADE_WINDOWS() {
    // Any other instance left deactivated in this room would appear together with the window.
    if (has_runtime() && runtime().has_room()) runtime().room().activate_all();
}

// ---------------------------------------------------------------- the two pictures

void obj_ui_farm_window::create() {
    set_sprite(kFarmProductivitySprite);
    depth = kFarmWindowDepth;
}

void obj_ui_farm_window::draw(Canvas& c) { draw_board(c); }

void obj_ui_farm_upgrade::create() {
    // The language is settled here, once; draw() later reads it back from the sprite.
    set_sprite(korean() ? kFarmUpgradeSprite : kFarmUpgradeSpriteEng);
    depth = kFarmWindowDepth;
}

// ---------------------------------------------------------------- the controller

void FARM_ROOM_CONTROL::create() {
    Room& r = room();
    // Index 0 must exist before it is written. The picture set here replaces the one from the room
    // definition, with an even chance of day or dusk on each creation.
    if (r.backgrounds.empty()) r.backgrounds.emplace_back();
    r.backgrounds[0].sprite = rng().irandom_range(0, 1) == 0 ? kFarmBackSprites[0] : kFarmBackSprites[1];
    if (global.stage_number < 3) {
        scr_infomation(r.width / 2.0 - 300, r.height / 2.0,
                       say("사냥 중에 포획한 몬스터들이 이곳에서 골드를 생산합니다.#"
                           "몬스터를 포획할 때마다 저장 용량이 일정량씩 늘어납니다.#"
                           "생산한 골드가 저장 용량을 넘으면 골드 생산이 멈춥니다.#"
                           "게임을 종료한 동안에도 생산은 계속됩니다.#"
                           "저장소를 주기적으로 비워 주세요.",
                           "The monsters here will produce gold ."),
                       650, 0, 0);
    }
}

void FARM_ROOM_CONTROL::room_start() {
    FARM_RESOURCE_LOADING();
    Room& r = room();
    for (int kind = 0; kind < kFarmKinds; ++kind) {
        // A kind without captures gets no monster. The others all start at mid-height and a random
        // x, whether they hop or fly.
        if (farm_kind_count(kind) <= 0) continue;
        create_farm_monster(r, kind, rng().random(r.width), r.height / 2.0);
    }
}

void FARM_ROOM_CONTROL::step() {
    // Only the value 2 brings an egg, and it is overwritten at once; otherwise each following step
    // would create another.
    if (global.egg_bonus == 2) {
        global.egg_bonus = 100;  // handed out: the egg lies on the farm from now on
        Room& r = room();
        auto* egg = r.create<obj_race_egg>(r.width / 2.0, r.height / 2.0);
        egg->point = static_cast<double>(rng().irandom_range(1, 2));
    }
    if (runtime().input().key_pressed(Key::back)) runtime().room_goto(kLobbyRoomName);
}

void FARM_ROOM_CONTROL::user_event(int n, Instance* other) {
    // Only event 0 with a named sender counts. The names below must match those given to the
    // buttons in farm_room(); an unknown name does nothing.
    if (n != 0 || !other) return;
    const std::string* name = other->control_name();
    if (!name) return;
    if (*name == "gold_acquisition") collect_gold();
    else if (*name == "ticket_acquisition") collect_tickets();
    else if (*name == "catnip_acquisition") collect_catnip();
    else if (*name == "farm_upgrade") FARM_UPGRADE_WINDOWS();
    else if (*name == "gold_levelup") buy_upgrade(FarmStore::gold);
    else if (*name == "ticket_levelup") buy_upgrade(FarmStore::ticket);
    else if (*name == "catnip_levelup") buy_upgrade(FarmStore::catnip);
    else if (*name == "lobby") {
        audio_play_sound("sound_button", false);
        runtime().room_goto(kLobbyRoomName);
    }
}

// ---------------------------------------------------------------- the room

namespace {

void deactivate_self(Instance& i) { i.room().deactivate(i); }

void store_counter(UiCountingPlus& l, const FarmLayout::Cell& cell) {
    l.set_size(cell.counter_w, cell.counter_h);
    set_outlined_text(l, 7, colour::white, colour::black, 1);
    l.uiAlignV = 1;
    l.uiDrawShadows = 1;
    l.uiDrawBackColor = 0;
    l.uiPulse = 0.06;  // the stores breathe, asking to be emptied
    l.uiFitWidth = 1;  // a full store of a long-kept save is drawn smaller, never past its slot
    l.canfocus = 0;
}

// The name decides which branch of user_event a press reaches, while uiEventObject sends it to the
// controller.
void get_button(ui_button& b, const char* name) {
    b.set_size(kFarmGetW, kFarmGetH);
    b.uiControlName = name;
    b.uiEventObject = FARM_ROOM_CONTROL::kind_info();
    b.uiTextValue = say("획득", "GET");
    b.uiFont = korean() ? 1 : 2;
    b.uiTextColor = colour::white;
    b.uiBackColor = make_colour_rgb(90, 180, 60);
    b.uiBackColor2 = make_colour_rgb(40, 110, 30);
    b.uiDownColor = make_colour_rgb(30, 80, 20);
}

// Sets no text: FARM_LEVELUP_LOADING fills it in later, finding the label by its name.
void window_caption(ui_label& l, const std::string& name, int font, Colour colour) {
    l.set_size(kFarmColumnW, kFarmCaptionH);
    set_outlined_text(l, font, colour, colour::black, 1);
    l.uiAlignV = 1;
    l.uiDrawBackColor = 0;
    l.uiControlName = name;
    l.canfocus = 0;
    deactivate_self(l);
}

// The initialisers capture by value because they are kept in the definition and outlive this
// function's locals. What depends on global, such as the stored gold or the language, is read
// inside them and not in the body.
RoomDef farm_room() {
    RoomDef d;
    d.name = "FARM_ROOM";
    d.background_colour = make_colour_rgb(120, 190, 240);
    d.backgrounds.emplace_back();
    d.backgrounds[0].sprite = kFarmBackSprites[0];
    d.backgrounds[0].htiled = false;
    // The hook first: its room start caps the gold store before the controller shows it.
    d.place<global_farm_object>(0, 0);
    d.place<FARM_ROOM_CONTROL>(0, 0);
    place_resource_bar(d);
    const double bottom = d.height;
    // The ground and floor blocks cover the same rectangle, from kGroundTop to the room's bottom.
    // The meadow pictures paint their grass at kGroundTop too, so the block and its look move
    // together.
    d.place<obj_block_ground>(kGroundLeft, kGroundTop, [bottom](obj_block_ground& b) {
        b.span(kGroundLeft, kGroundTop, kGroundRight, bottom);
    });
    d.place<obj_block_floor>(kGroundLeft, kGroundTop, [bottom](obj_block_floor& b) {
        b.span(kGroundLeft, kGroundTop, kGroundRight, bottom);
    });

    // The productivity window with its three stores.
    d.place<obj_ui_farm_window>(kFarmWindowX, kFarmWindowY);
    const char* get_names[kFarmStores] = {"gold_acquisition", "ticket_acquisition", "catnip_acquisition"};
    for (int n = 0; n < kFarmStores; ++n) {
        const FarmLayout::Cell cell = kFarmLayout.cell(n);
        // Each store has its own counter class, and place() needs the type at compile time, hence
        // a test per index instead of a table.
        if (n == 0) d.place<ui_productivity_gold>(cell.counter_x, cell.counter_y, [cell](ui_productivity_gold& l) {
            store_counter(l, cell);
            l.uiScoreInc = global.farm_gold_temp / 10;  // the stored gold in ten frames
        });
        if (n == 1) d.place<ui_productivity_ticket>(cell.counter_x, cell.counter_y, [cell](ui_productivity_ticket& l) {
            store_counter(l, cell);
        });
        if (n == 2) d.place<ui_productivity_catnip>(cell.counter_x, cell.counter_y, [cell](ui_productivity_catnip& l) {
            store_counter(l, cell);
        });
        const char* name = get_names[n];
        d.place<ui_button>(cell.get_x, cell.get_y, [name](ui_button& b) { get_button(b, name); });
    }
    d.place<ui_button>(kFarmUpgradeButtonX, kFarmUpgradeButtonY, [](ui_button& b) {
        b.set_size(kFarmUpgradeButtonSize, kFarmUpgradeButtonSize);
        b.uiControlName = "farm_upgrade";
        b.uiEventObject = FARM_ROOM_CONTROL::kind_info();
        b.uiButtonSprite = kFarmUpgradeButtonSprite;
        b.uiSpriteScale = 0;
        b.uiDrawBackColor = 0;
    });

    // The upgrade window, hidden until "farm_upgrade".
    d.place<obj_ui_farm_upgrade>(kFarmUpgradeX, kFarmUpgradeY, [](obj_ui_farm_upgrade& w) { deactivate_self(w); });
    const char* levelup_names[kFarmStores] = {"gold_levelup", "ticket_levelup", "catnip_levelup"};
    for (int n = 0; n < kFarmStores; ++n) {
        const FarmStore s = static_cast<FarmStore>(n);
        const double left = kFarmLayout.column_x(n);
        d.place<ui_label>(left, kFarmLevelCaptionY, [s](ui_label& l) {
            window_caption(l, farm_level_caption_name(s), 7, make_colour_rgb(255, 200, 80));
        });
        d.place<ui_label>(left + kFarmCostIndent, kFarmCostCaptionY, [s](ui_label& l) {
            window_caption(l, farm_cost_caption_name(s), 7, colour::white);
            // Must follow window_caption, which sets the full column width. The indent leaves
            // space for the coin that the window's picture draws beside the price.
            l.set_size(kFarmColumnW - kFarmCostIndent, kFarmCaptionH);
            l.uiAlign = 0;
        });
        const char* name = levelup_names[n];
        // Centred in its column: half of the width left over goes on each side.
        d.place<ui_button>(left + (kFarmColumnW - kFarmLevelupW) / 2, kFarmLevelupY, [name](ui_button& b) {
            b.set_size(kFarmLevelupW, kFarmLevelupH);
            b.uiControlName = name;
            b.uiEventObject = FARM_ROOM_CONTROL::kind_info();
            b.uiButtonSprite = kFarmLevelupSprite;
            b.uiSpriteScale = 0;
            b.uiDrawBackColor = 0;
            deactivate_self(b);
        });
    }
    // Gives the captions their first texts, so they are right before the window is ever opened. It
    // needs the labels to exist already.
    d.creation_code = [](Room&) { FARM_LEVELUP_LOADING(); };
    return d;
}

// Passes the function itself, not a finished definition.
const RoomEntry s_farm_room(farm_room);

}  // namespace

}  // namespace zembo
