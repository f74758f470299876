/*
 * Runs the upgrade shop: it lays out three cards, takes the buy buttons' events and trades gold or
 * eggs for higher levels. The kUpgrades table ties an upgrade to its fields in the shared global
 * state, and buying and display both go through it. A press reaches the controller's user event,
 * which matches the control name and calls upgrade_buy; that changes the globals and leaves the
 * cards alone. The controller's step then rewrites the cards from the globals, finding the
 * controls by the names place_card gave them.
 */
#include "economy/upgrade_room.h"

#include <cmath>

#include "core/lobby_art.h"
#include "economy/screen_parts.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "ui/ui_button.h"
#include "ui/ui_counting.h"
#include "ui/ui_image.h"
#include "ui/ui_label.h"
#include "ui/ui_notices.h"

namespace zembo {

namespace {

constexpr const char* kNames[kUpgradeCount] = {"attack", "health", "lucky"};
constexpr double kEggLevelEvery = 10, kEggsPerLevel = 5;  // level L / 5 eggs at every tenth level

bool every_tenth(double level) { return gml_mod(level, kEggLevelEvery) == 0; }

// Older notices are destroyed first, so repeated presses leave one text on the spot instead of a
// pile. The negative vspeed moves a purchase's notice upwards.
void notice(const std::string& ko, const std::string& en, bool rising) {
    Room& r = runtime().room();
    r.destroy_all<obj_text_info>();
    auto* t = r.create<obj_text_info>(r.width / 2.0, r.height / 2.0 - 50);
    t->point = economy_korean() ? ko : en;
    if (rising) t->vspeed = -3;
}

void refresh_wallet_counters() {
    Room& r = runtime().room();
    r.set<ui_gold>(&ui_gold::uiSetScore, global.gold);
    r.set<ui_egg>(&ui_egg::uiSetScore, global.egg);
    r.set<ui_ticket>(&ui_ticket::uiTextValue, fixed_ticket_text());
}

}  // namespace

const UpgradeInfo& upgrade_info(Upgrade u) { return kUpgrades[static_cast<std::size_t>(u)]; }

// Asks about the level held now, not the one being bought: at level 10 the step to 11 costs 10 / 5
// = 2 eggs.
bool upgrade_paid_in_eggs(Upgrade u) { return every_tenth(global.*upgrade_info(u).level); }

double upgrade_price(Upgrade u) {
    const UpgradeInfo& i = upgrade_info(u);
    return upgrade_paid_in_eggs(u) ? global.*i.level / kEggsPerLevel : global.*i.cost;
}

// Plain addition drifts: 0.7 + 0.1 gives 0.7999999999999999 in doubles. Here 0.7 becomes 7 tenths,
// then 8 / 10. A chance of 0.25 is not near a whole tenth and takes the plain sum.
double lucky_chance_step(double chance) {
    const double tenths = chance * 10;
    // A chance built of 0.1 steps is snapped to its exact tenth; any other fraction keeps its own.
    if (std::isfinite(tenths) && std::fabs(tenths - std::nearbyint(tenths)) < 1e-6)
        return (std::nearbyint(tenths) + 1) / 10;
    return chance + kLuckyStep;
}

std::string upgrade_value_text(Upgrade u) { return num_text(global.*upgrade_info(u).value); }

void upgrade_buy(Upgrade u) {
    const UpgradeInfo& i = upgrade_info(u);
    double& level = global.*i.level;
    double& value = global.*i.value;
    double& cost = global.*i.cost;
    // At the top of its range nothing more is sold: no level past the last, no luck past 100 %.
    if (!field_can_rise(level, 1) || value >= field_range(value).hi) return;
    // Currency and price are settled before anything changes. Read after the level rises, level 10
    // would already be 11 and pick the gold growth rates.
    const bool eggs = upgrade_paid_in_eggs(u);
    const double price = upgrade_price(u);
    double& wallet = eggs ? global.egg : global.gold;
    if (wallet >= price) {
        if (global.sound_bolean == 1) audio_play_sound("sound_upgrade");
        wallet -= price;
        // The lucky row has 0 for its value divisors, so it must stay out of the division below.
        if (u == Upgrade::lucky) {
            set_field(value, lucky_chance_step(value));
        } else {
            // An attack of 100 asks for a rise of 100 / 20 = 5 at a gold level and 100 / 10 = 10
            // at an egg level.
            raise_field(value, gml_round(value / (eggs ? i.value_div_egg : i.value_div_gold)));
        }
        raise_field(level, 1);
        // An attack cost of 1400 rises by 2 x 100 = 200 at a gold level and by 2 x 200 = 400 at an
        // egg level, where the eggs paid depend on the level alone.
        raise_field(cost, 2 * gml_round(cost / (eggs ? i.price_div_egg : i.price_div_gold)));
        notice(i.bought_ko, i.bought_en, true);
    } else if (eggs) {
        notice(kUpgradeNoEggKo, kUpgradeNoEggEn, false);
    } else {
        notice(kUpgradeNoGoldKo, i.no_gold_en, false);
    }
    // Runs after a refusal as well as a purchase; the early return at the top of the range skips
    // it.
    refresh_wallet_counters();
}

// place_card and step() both build their names through these four functions, so a control and its
// lookup stay in agreement.
std::string upgrade_level_label_name(Upgrade u) { return std::string("upgrade_level_") + kNames[int(u)]; }
std::string upgrade_value_label_name(Upgrade u) { return std::string("upgrade_value_") + kNames[int(u)]; }
std::string upgrade_price_counter_name(Upgrade u) { return std::string("upgrade_price_") + kNames[int(u)]; }
std::string upgrade_currency_icon_name(Upgrade u) { return std::string("upgrade_currency_") + kNames[int(u)]; }

// Reads the globals afresh each step, so a purchase shows without a message to the cards. A
// control that isn't found is skipped.
void UPGRADE_ROOM_CONTROL::step() {
    const Room& r = room();
    const bool ko = economy_korean();
    for (int n = 0; n < kUpgradeCount; ++n) {
        const Upgrade u = static_cast<Upgrade>(n);
        const UpgradeInfo& i = upgrade_info(u);
        if (auto* l = find_named<ui_label>(r, upgrade_level_label_name(u))) {
            l->uiTextValue = "LV. " + num_text(global.*i.level);
            l->uiFont = ko ? 1 : 10;
        }
        const bool eggs = upgrade_paid_in_eggs(u);
        if (auto* p = find_named<ui_label_score>(r, upgrade_price_counter_name(u))) p->uiSetScore = upgrade_price(u);
        if (auto* icon = find_named<ui_image>(r, upgrade_currency_icon_name(u)))
            icon->uiSprite = eggs ? kEggIconSprite : kGoldIconSprite;
        if (auto* v = find_named<ui_label>(r, upgrade_value_label_name(u))) v->uiTextValue = upgrade_value_text(u);
    }
}

// Acts on event 0 alone, and a sender that is null or has no name buys nothing. The match is on
// the table's control string, which need not resemble the upgrade: health answers to
// speed_upgrade.
void UPGRADE_ROOM_CONTROL::user_event(int n, Instance* other) {
    if (n != 0 || !other) return;
    const std::string* name = other->control_name();
    if (!name) return;
    for (int k = 0; k < kUpgradeCount; ++k)
        if (*name == kUpgrades[k].control) upgrade_buy(static_cast<Upgrade>(k));
}

// ---------------------------------------------------------------- the room

namespace {

// Three cards side by side: picture, name, level, value, price with its currency, button.
constexpr double kCardW = 340, kCardH = 560, kCardTop = 120, kCardGap = 50;
// Centres the row in 1280 pixels: 3 x 340 + 2 x 50 = 1120 leaves 160, so the cards start at 80,
// 470 and 860.
constexpr double card_left(int n) { return (1280 - 3 * kCardW - 2 * kCardGap) / 2 + n * (kCardW + kCardGap); }
constexpr const char* kCardPictures[kUpgradeCount] = {"spr_upgrade_attack", "spr_upgrade_health", "spr_upgrade_lucky"};
constexpr const char* kTitlesKo[kUpgradeCount] = {"공격력", "생명력", "치명타 확률"};
constexpr const char* kTitlesEn[kUpgradeCount] = {"ATTACK", "HEALTH", "LUCKY"};
constexpr Colour kCardText = make_colour_rgb(255, 236, 190);
constexpr Colour kValueText = make_colour_rgb(255, 255, 255);

void text_label(ui_label& l, double w, double h, int font, Colour colour, int align) {
    l.set_size(w, h);
    set_outlined_text(l, font, colour, colour::black, align);
    l.uiDrawShadows = 2;
    l.canfocus = 0;
}

// The setup lambdas capture n or u by value, so they hold no reference to this call's locals.
void place_card(RoomDef& d, int n) {
    const Upgrade u = static_cast<Upgrade>(n);
    const double left = card_left(n), mid = left + kCardW / 2;
    d.place<ui_image>(left, kCardTop, [](ui_image& i) {
        i.uiSprite = "spr_upgrade_card";
        i.set_size(kCardW, kCardH);
        i.canfocus = 0;
        i.depth = 90;
    });
    // The name stands at the card's top and the picture under it: the screen's notices
    // come up across the middle of the screen, where only the picture lies.
    d.place<ui_image>(mid - 80, kCardTop + 74, [n](ui_image& i) {
        i.uiSprite = kCardPictures[n];
        i.set_size(160, 160);
        i.canfocus = 0;
        i.depth = 80;
    });
    d.place<ui_label>(left, kCardTop + 40, [n](ui_label& l) {
        text_label(l, kCardW, 44, 2, kCardText, 1);  // the same large face in both languages
        l.uiTextValue = economy_korean() ? kTitlesKo[n] : kTitlesEn[n];
    });
    d.place<ui_label>(left, kCardTop + 244, [u](ui_label& l) {
        text_label(l, kCardW, 40, 10, make_colour_rgb(255, 160, 64), 1);
        l.uiControlName = upgrade_level_label_name(u);
    });
    d.place<ui_label>(left, kCardTop + 290, [u](ui_label& l) {
        text_label(l, kCardW, 56, 11, kValueText, 1);
        l.uiControlName = upgrade_value_label_name(u);
    });
    d.place<ui_image>(mid - 80, kCardTop + 366, [u](ui_image& i) {
        i.uiSprite = kGoldIconSprite;
        i.uiControlName = upgrade_currency_icon_name(u);
        i.set_size(40, 40);
        i.canfocus = 0;
    });
    d.place<ui_label_score>(mid - 30, kCardTop + 382, [u](ui_label_score& l) {
        text_label(l, 150, 32, 2, kValueText, 0);
        l.uiControlName = upgrade_price_counter_name(u);
        l.uiScoreLength = 5;
        l.uiScoreInc = upgrade_info(u).counter_step;
    });
    d.place<ui_button>(mid - 110, kCardTop + 432, [u](ui_button& b) {
        b.set_size(220, 96);
        // user_event() looks for this exact name in the table to tell which upgrade was pressed.
        b.uiControlName = upgrade_info(u).control;
        b.uiEventObject = UPGRADE_ROOM_CONTROL::kind_info();
        b.uiButtonSprite = "spr_upgrade_button";
        b.uiSpriteScale = 0;
        b.uiDrawBackColor = 0;
    });
}

RoomDef upgrade_room() {
    RoomDef d = economy_menu_room("UPGRADE_ROOM", "업그레이드", "UPGRADE");
    // The cards depend on this instance: its step fills the level, value and price labels, and the
    // buttons name its kind as their event object.
    d.place<UPGRADE_ROOM_CONTROL>(0, 0);
    for (int n = 0; n < kUpgradeCount; ++n) place_card(d, n);
    return d;
}

const RoomEntry s_upgrade_room(upgrade_room);

}  // namespace

}  // namespace zembo
