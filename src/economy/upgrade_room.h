// Room UPGRADE_ROOM: the hero's three permanent upgrades (attack, health, lucky-hit
// chance), each a card with its level, value, price and currency icon and a buy
// button. Every tenth level (10, 20 ...) is paid in eggs, L / 5 of them; the price
// field grows at those levels too, by the faster rate.
#pragma once

#include <array>
#include <string>

#include "core/global.h"
#include "engine/instance.h"

namespace zembo {

enum class Upgrade { attack = 0, health = 1, lucky = 2 };
inline constexpr int kUpgradeCount = 3;

struct UpgradeInfo {
    const char* control;     // the buy button's control name
    double Global::*level;   // from 1, no cap
    double Global::*value;   // what the rest of the game reads
    double Global::*cost;    // the gold price of the next gold-paid level
    // Growth: the value by round(value / divisor) (the lucky chance by a fixed 0.1 step),
    // the price by 2 x round(price / divisor), at gold and at egg levels.
    double value_div_gold, value_div_egg;
    double price_div_gold, price_div_egg;
    const char* bought_ko;
    const char* bought_en;
    const char* no_gold_en;  // the attack's says "Gold"
    double counter_step;     // the price counter's count per frame
};

inline constexpr const char* kUpgradeNoGoldKo = "소지금이 부족합니다!";
inline constexpr const char* kUpgradeNoEggKo = "에그가 부족합니다!";
inline constexpr const char* kUpgradeNoEggEn = "Not enough egg";
inline constexpr double kLuckyStep = 0.1;

// clang-format off
inline constexpr std::array<UpgradeInfo, kUpgradeCount> kUpgrades{{
    {.control = "attack_upgrade", .level = &Global::stickman_attack_level,
     .value = &Global::stickman_attack_damage, .cost = &Global::stickman_attack_cost,
     .value_div_gold = 20, .value_div_egg = 10, .price_div_gold = 14, .price_div_egg = 7,
     .bought_ko = "공격력 상승", .bought_en = "Damage increase",
     .no_gold_en = "Not enough Gold", .counter_step = 10000},
    {.control = "speed_upgrade", .level = &Global::stickman_health_level,
     .value = &Global::stickman_health_total, .cost = &Global::stickman_health_cost,
     .value_div_gold = 15, .value_div_egg = 15, .price_div_gold = 17, .price_div_egg = 7,
     .bought_ko = "생명력 상승", .bought_en = "HP increase",
     .no_gold_en = "Not enough gold", .counter_step = 10000},
    {.control = "lucky_upgrade", .level = &Global::stickman_lucky_level,
     .value = &Global::stickman_lucky_chance, .cost = &Global::stickman_lucky_chance_cost,
     .value_div_gold = 0, .value_div_egg = 0, .price_div_gold = 20, .price_div_egg = 10,
     .bought_ko = "치명타 확률 상승", .bought_en = "Critical increase",
     .no_gold_en = "Not enough gold", .counter_step = 100000},
}};
// clang-format on

const UpgradeInfo& upgrade_info(Upgrade u);
// Whether the next level of `u` is paid in eggs (its level a multiple of 10).
bool upgrade_paid_in_eggs(Upgrade u);
// The next level's price: the price field in gold, or level / 5 eggs.
double upgrade_price(Upgrade u);
// The lucky chance one step up, kept on exact tenths so it saves, loads and shows
// without a stray digit.
double lucky_chance_step(double chance);
// How the value label shows a value: whole numbers bare, else two decimals.
std::string upgrade_value_text(Upgrade u);

// Buys the next level of `u`: pays, grows the value then the price, raises the level
// and shows the rising notice; or shows the standing refusal. Then the gold and egg
// counters take the wallet and the ticket counter reads "n  /  7".
void upgrade_buy(Upgrade u);

class UPGRADE_ROOM_CONTROL : public Instance {
    ZEMBO_KIND(UPGRADE_ROOM_CONTROL, Instance)
public:
    void step() override;
    void user_event(int n, Instance* other) override;
};

// Control names of the labels the controller rewrites, by upgrade.
std::string upgrade_level_label_name(Upgrade u);
std::string upgrade_value_label_name(Upgrade u);
std::string upgrade_price_counter_name(Upgrade u);
std::string upgrade_currency_icon_name(Upgrade u);

}  // namespace zembo
