/*
 * Runs the screen where skills are viewed, learned and levelled, and builds its room. On each step
 * the list screen reports a release, and the controller either fills the panel for the chosen
 * entry or closes it. The button's event comes back through user_event to SKILL_BUY, which changes
 * the global record first and then has the controller, when there is one, redraw the figures. The
 * button, price counter and icon are looked up by name on each use, so the names given in
 * skill_room must stay equal to the constants used for the lookup.
 */
#include "economy/skill_room.h"

#include "core/global.h"
#include "core/lobby_control.h"
#include "core/not_enough_gold.h"
#include "economy/screen_parts.h"
#include "economy/skill_table.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "ui/ui_bubbles.h"
#include "ui/ui_button.h"
#include "ui/ui_counting.h"
#include "ui/ui_image.h"

namespace zembo {

namespace {

// List entries 7 to 13 are locked places, so an index has to pass this test before it may reach
// kSkills or global.skill_total.
bool is_skill(int k) { return k >= 0 && k < kSkillCount; }

// Where the panel's parts stand once it is up; the anchored ones are placed as far
// below as the panel starts below its raised place, and ride up with it.
constexpr double kPanelH = 330, kPanelRise = 720 + 10 - (720 - kPanelH);
// With a panel 330 high the rise is 730 - 390 = 340, so the button, which stands at 480 once
// raised, is placed at 820. The price counter and the two labels are created at their final places
// instead.
constexpr double kButtonX = 960, kButtonY = 480, kButtonW = 250, kButtonH = 90;
constexpr double kLevelX = 925, kLevelY = 440;
constexpr double kIconX = 975, kIconY = 598, kPriceX = 1024, kPriceY = 600;
constexpr double kInfoX = 70, kInfoY = 556;

// Null when there is no runtime, no current room or no controller in it, so SKILL_BUY can change
// the record without this screen.
SKILL_ROOM_CONTROL* controller() {
    return has_runtime() && runtime().has_room() ? runtime().room().first<SKILL_ROOM_CONTROL>() : nullptr;
}

ui_label_score* price_counter(Room& r) { return find_named<ui_label_score>(r, kSkillPriceName); }
ui_image* currency_icon(Room& r) { return find_named<ui_image>(r, kSkillCurrencyName); }

void show_price(Room& r, int k) {
    ui_label_score* p = price_counter(r);
    ui_image* icon = currency_icon(r);
    // An unlearned skill shows no price even where learning costs gold: skill_level_price is base
    // x own level and would give 0. Its learning cost stands in the description text.
    const bool shown = is_skill(k) && skill_own_level(k) > 0;
    if (p) {
        p->uiVisible = shown ? 1 : 0;
        if (shown) p->uiSetScore = skill_level_price(k);
    }
    // The icon rides with the panel, which hands it its own visibility: an empty picture hides it.
    if (icon) icon->uiSprite = shown ? kGoldIconSprite : "";
}

const std::string kLockedInfoPad(16, ' ');

}  // namespace

// ---------------------------------------------------------------- SKILL_BUY

std::string skill_level_text(int k) {
    if (!is_skill(k)) return economy_korean() ? "잠겨있음" : "LOCK";
    // The first figure is the total, while price and button caption follow the skill's own level,
    // so the number shown here need not be the one the price is based on.
    return "LEVEL " + num_text(global.skill_total[k]) + " (PET " + num_text(global.pet_skill[k]) + ")";
}

// An own level of 0 or less takes the learning path, anything above it the level-up path. Each
// refusal returns before gold, eggs or level are touched. Messages of success go through
// not_enough_gold as well.
void SKILL_BUY(int k) {
    if (!is_skill(k)) return;
    double& level = global.*kSkills[k].level;
    const SkillTexts& t = skill_texts(k);
    if (level <= 0) {
        // For the two skills that cannot be learned here, the "learned" texts hold the message
        // about where to get them, and nothing is paid.
        if (!kSkillLearning[k].learnable) {
            not_enough_gold(t.learned_ko, t.learned_en);  // the book message
            return;
        }
        if (!skill_learn_conditions_hold(k)) {
            not_enough_gold(t.refusal_ko, kSkillRefusalEn);
            return;
        }
        global.gold -= kSkillLearning[k].gold;
        global.egg -= kSkillLearning[k].eggs;
        level = 1;
        // Comes after the level change and before the refresh, because the level label prints
        // skill_total.
        TOTAL_SKILL();
        if (SKILL_ROOM_CONTROL* c = controller()) c->refresh_after_buy(k);
        if (global.sound_bolean == 1) audio_play_sound("sound_upgrade");
        not_enough_gold(t.learned_ko, t.learned_en);
        return;
    }
    // At the top of its range the level is not sold.
    if (!field_can_rise(level, 1)) return;
    // Must be read before the level rises: the fireball at level 3 costs 14500 x 3 = 43500, and
    // the refresh after the purchase shows 58000 for level 4.
    const double price = skill_level_price(k);
    if (global.gold < price) {
        not_enough_gold(kSkillNoGoldKo, kSkillNoGoldEn);
        return;
    }
    global.gold -= price;
    raise_field(level, 1);
    TOTAL_SKILL();
    if (SKILL_ROOM_CONTROL* c = controller()) c->refresh_after_buy(k);
    // The fireball's level-up sounds only the message's click.
    if (k != 0 && global.sound_bolean == 1) audio_play_sound("sound_upgrade");
    not_enough_gold(kSkillLevelUpKo, kSkillLevelUpEn);
}

// ---------------------------------------------------------------- the controller

ListScreenLayout SKILL_ROOM_CONTROL::layout() {
    // Used twice, for the controller's own screen_ and for placing the list in skill_room, so both
    // work from the same figures.
    ListScreenLayout l;
    l.panel_h = kPanelH;
    l.panel_sprite = "spr_skill_panel";
    l.hold = PanelHold::slides_down;
    return l;
}

void SKILL_ROOM_CONTROL::make_labels() {
    Room& r = room();
    // Each label is created only when its reference is empty, so calling this again never doubles
    // one that still lives.
    if (!ui_skill_level.get()) ui_skill_level = r.create<obj_ui_label>(kLevelX, kLevelY);
    if (!ui_skill_info.get()) ui_skill_info = r.create<obj_ui_label>(kInfoX, kInfoY);
}

void SKILL_ROOM_CONTROL::room_start() {
    make_labels();
    // The captions follow the language of this visit.
    if (ui_listbox_horz* s = find_list_strip(room()))
        for (int k = 0; k < s->cell_count(); ++k) s->items[static_cast<std::size_t>(k)] = skill_list_caption(k);
}

void SKILL_ROOM_CONTROL::step() {
    // Until the first choice the labels keep their short default life; then they come back.
    if (!ui_skill_info.get()) make_labels();
    switch (screen_.step(room())) {
        case ListRelease::over_list: select(screen_.choice(room())); break;
        case ListRelease::background: close(); break;
        case ListRelease::none: break;
    }
}

void SKILL_ROOM_CONTROL::select(int k) {
    show_price(room(), k);
    SKILL_INFO(k);
}

void SKILL_ROOM_CONTROL::close() {
    Room& r = room();
    // The fade is asked of the panel alone; the counter and the labels do not belong to it and are
    // hidden one by one.
    if (ui_panel* p = find_list_panel(r)) p->uiFadeOut = 1;
    if (ui_label_score* p = price_counter(r)) p->uiVisible = 0;
    if (obj_ui_label* l = ui_skill_level.get()) l->uiVisible = 0;
    if (obj_ui_label* l = ui_skill_info.get()) l->uiVisible = 0;
}

void SKILL_ROOM_CONTROL::SKILL_INFO(int k) {
    Room& r = room();
    const bool ko = economy_korean();
    const bool skill = is_skill(k);
    if (ui_button* b = find_named<ui_button>(r, kSkillButtonName)) {
        // A locked place says LOCK in both languages. Otherwise the own level decides: 0 offers
        // learning, 1 or more a level-up.
        if (!skill) {
            b->uiTextValue = "LOCK";
        } else if (skill_own_level(k) > 0) {
            b->uiTextValue = ko ? "레벨업" : "Enhance";
        } else {
            b->uiTextValue = ko ? "배우기" : "Acquisition";
        }
    }
    // The labels may have expired since they were last made, so they are renewed before their
    // texts are written.
    make_labels();
    if (obj_ui_label* l = ui_skill_level.get()) {
        panel_label_look(*l, kChosenOrange, 11);
        l->uiTextValue = skill_level_text(k);
    }
    if (obj_ui_label* l = ui_skill_info.get()) {
        if (skill) {
            panel_label_look(*l, colour::white, ko ? 1 : 10);
            l->uiTextValue = ko ? skill_texts(k).description_ko : skill_texts(k).description_en;
        } else {
            panel_label_look(*l, colour::white, ko ? 11 : 10);
            l->uiTextValue = "\r\n" + kLockedInfoPad + (ko ? "획득 조건 알 수 없음" : "Acquisition condition unknown");
        }
    }
}

void SKILL_ROOM_CONTROL::refresh_after_buy(int k) {
    Room& r = room();
    r.set<ui_gold>(&ui_gold::uiSetScore, global.gold);
    r.set<ui_egg>(&ui_egg::uiSetScore, global.egg);
    // The counter and icon are switched on here because a skill just learned had both hidden while
    // its level was 0.
    if (ui_label_score* p = price_counter(r)) {
        p->uiVisible = 1;
        p->uiSetScore = skill_level_price(k);
    }
    if (ui_image* icon = currency_icon(r)) icon->uiSprite = kGoldIconSprite;
    if (obj_ui_label* l = ui_skill_level.get()) l->uiTextValue = skill_level_text(k);
}

void SKILL_ROOM_CONTROL::user_event(int n, Instance* other) {
    if (n != 0 || !other) return;
    const std::string* name = other->control_name();
    if (!name) return;
    // The skill bought is the one chosen at the moment of the press; a locked place falls through
    // SKILL_BUY without effect.
    if (*name == kSkillButtonName) SKILL_BUY(screen_.choice(room()));
    // No control of this room carries these two names.
    if (*name == "lobby") {
        if (global.sound_bolean == 1) audio_play_sound("sound_button");
        runtime().room_goto(kLobbyRoomName);
    }
    if (*name == "shop") runtime().room_goto("SHOP_ROOM");
}

// ---------------------------------------------------------------- the list

double scr_listhorz_drawitem_skill_room(Canvas& c, ui_listbox_horz&, int, double x, double y, double height,
                                        double width, const std::string& caption, int selected,
                                        std::string_view picture) {
    static constexpr PictureCell kLook{208, 15, 10, 188, 25, 20};
    return draw_picture_cell(c, kLook, x, y, height, width, caption, selected, picture);
}

namespace {

ListEntries skill_entries() {
    ListEntries e;
    for (int k = 0; k < kSkillRoomEntries; ++k) {
        const bool skill = is_skill(k);
        e.captions.push_back(skill_list_caption(k));
        // Both picture series count from 1: entry 2 gives spr_skill_card03, entry 8 gives 8 - 7 +
        // 1 = 2 and so spr_skill_lock02.
        const int n = (skill ? k : k - kSkillCount) + 1;
        e.sprites.push_back(std::string(skill ? "spr_skill_card0" : "spr_skill_lock0") + std::to_string(n));
    }
    return e;
}

RoomDef skill_room() {
    RoomDef d = economy_menu_room("SKILL_ROOM", "스킬", "SKILL");
    d.place<SKILL_ROOM_CONTROL>(0, 0);
    place_list_screen(d, SKILL_ROOM_CONTROL::layout(), skill_entries(), scr_listhorz_drawitem_skill_room);
    d.place<ui_image>(kIconX, kIconY + kPanelRise, [](ui_image& i) {
        panel_price_icon(i, kSkillCurrencyName);
        i.uiSprite = kGoldIconSprite;
    });
    d.place<ui_label_score>(kPriceX, kPriceY, [](ui_label_score& l) { panel_price_counter(l, kSkillPriceName, 200); });
    d.place<ui_button>(kButtonX, kButtonY + kPanelRise, [](ui_button& b) {
        panel_button(b, kSkillButtonName, SKILL_ROOM_CONTROL::kind_info(), kButtonW, kButtonH,
                     make_colour_rgb(120, 230, 110), make_colour_rgb(30, 140, 50), make_colour_rgb(20, 90, 30));
    });
    return d;
}

const RoomEntry s_skill_room(skill_room);

}  // namespace

}  // namespace zembo
