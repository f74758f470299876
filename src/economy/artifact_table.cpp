#include "economy/artifact_table.h"

namespace zembo {

namespace {

// Each row holds from its `from` total up to the next row's; the last row holds for every
// higher total. Rows are the columns of the item room's tables, in their order.
template <typename V>
struct Row {
    double from;
    V value;
};

template <typename V, std::size_t N>
constexpr const V& by_total(const std::array<Row<V>, N>& table, double total) {
    const V* v = &table[0].value;
    for (const Row<V>& r : table)
        if (total >= r.from) v = &r.value;
    return *v;
}

constexpr std::array<Row<double>, 6> kRunSpeed{{{0, 5}, {1, 6}, {3, 7}, {5, 8}, {7, 9}, {9, 10}}};
constexpr double kThirdJumpFrom = 10;
constexpr double kComboKeptFrom = 15;

constexpr std::array<Row<double>, 5> kPotionShare{{{0, 0.10}, {1, 0.15}, {3, 0.20}, {5, 0.25}, {7, 0.30}}};
constexpr std::array<Row<double>, 5> kDungeonPotionShare{
    {{0, 0.20}, {1, 0.25}, {3, 0.30}, {5, 0.35}, {7, 0.40}}};

// Totals 7 and 8 give no lucky share, though 5 and 6 do.
constexpr std::array<Row<Item02Effect>, 7> kItem02{{
    {0, {0, 0, 0}},
    {1, {0.05, 0, 0}},
    {3, {0.10, 0, 0}},
    {5, {0.10, 0.03, 0}},
    {7, {0.20, 0, 0}},
    {9, {0.20, 0.06, 0}},
    {10, {0.20, 0.06, 5}},
}};
constexpr double kTwoProjectilesFrom = 15;

// The stage and the other combat rooms part from total 7 on.
constexpr std::array<Row<double>, 9> kGoldFractionStage{
    {{0, 0}, {1, 0.05}, {3, 0.10}, {5, 0.15}, {7, 0.20}, {8, 0.25}, {9, 0.30}, {10, 0.30}, {15, 0.50}}};
constexpr std::array<Row<double>, 9> kGoldFractionDungeon{
    {{0, 0}, {1, 0.05}, {3, 0.10}, {5, 0.15}, {7, 0.25}, {8, 0.35}, {9, 0.50}, {10, 0.50}, {15, 0.50}}};
constexpr double kAutoLootFrom = 10;

constexpr std::array<Row<Item05Effect>, 8> kItem05{{
    {0, {0, 0, 0}},
    {1, {1, 0, 0}},
    {3, {1, 1, 0}},
    {5, {2, 1, 0}},
    {7, {2, 2, 0}},
    {8, {3, 2, 0}},
    {9, {3, 3, 0}},
    {10, {3, 3, 5}},
}};

constexpr std::array<Row<Item06Effect>, 9> kItem06{{
    {0, {0, 0}},
    {1, {0.01, 0}},
    {3, {0.03, 0}},
    {5, {0.05, 0}},
    {6, {0.06, 0}},
    {7, {0.07, 0}},
    {8, {0.10, 0}},
    {9, {0.15, 0}},
    {10, {0.15, 5}},
}};

// Total 8 adds nothing to artifact 2's shares, though 7 does.
constexpr std::array<Row<Item07Effect>, 8> kItem07{{
    {0, {0, 0, 0, 0}},
    {1, {3, 0, 0, 0}},
    {3, {5, 0, 0, 0}},
    {5, {7, 0, 0, 0}},
    {7, {7, 0.1, 0.03, 0}},
    {8, {9, 0, 0, 0}},
    {9, {9, 0.3, 0.09, 0}},
    {10, {9, 0.3, 0.09, 5}},
}};

}  // namespace

double artifact_run_speed(double total) { return by_total(kRunSpeed, total); }
int artifact_jump_limit(double total) { return total >= kThirdJumpFrom ? 3 : 2; }
bool artifact_keeps_combo(double total) { return total >= kComboKeptFrom; }

double artifact_potion_share(double total) { return by_total(kPotionShare, total); }
double artifact_dungeon_potion_share(double total) { return by_total(kDungeonPotionShare, total); }

Item02Effect artifact_item02(double total) { return by_total(kItem02, total); }
bool artifact_double_fireball(double total) { return total >= kTwoProjectilesFrom; }

double artifact_gold_fraction_stage(double total) { return by_total(kGoldFractionStage, total); }
double artifact_gold_fraction_dungeon(double total) { return by_total(kGoldFractionDungeon, total); }
bool artifact_auto_loot(double total) { return total >= kAutoLootFrom; }

Item05Effect artifact_item05(double total) { return by_total(kItem05, total); }
bool artifact_double_storm(double total) { return total >= kTwoProjectilesFrom; }

Item06Effect artifact_item06(double total) { return by_total(kItem06, total); }
Item07Effect artifact_item07(double total) { return by_total(kItem07, total); }

}  // namespace zembo
