/*
 * Turns an artifact's total level into its effects, texts and costs. The effect getters are plain
 * lookups: the caller passes the total, by_total picks the row, and nothing is cached, so a
 * changed level counts at the next call. The levels live in `global`; totals and pet bonuses are
 * only read here, while own levels can be written through a reference. Catalogue, level pointers
 * and sprite names share one artifact number as index, so their orders must agree.
 */
#include "economy/artifact_table.h"

#include <algorithm>
#include <vector>

namespace zembo {

namespace {

// Each row holds from its `from` total up to the next row's; the last row holds for every
// higher total. Rows are the columns of the item room's tables, in their order.
template <typename V>
struct Row {
    // Inclusive: a total equal to `from` already gets this row.
    double from;
    V value;
};

// The scan does not stop at the first match but keeps the last row reached, so rows must be in
// ascending order. A total of 6 in kRunSpeed passes the rows from 0, 1, 3 and 5 and gives 8. A
// total below the first row gets the first row.
template <typename V, std::size_t N>
constexpr const V& by_total(const std::array<Row<V>, N>& table, double total) {
    const V* v = &table[0].value;
    for (const Row<V>& r : table)
        if (total >= r.from) v = &r.value;
    // A reference into the table itself, which holds because the tables are namespace constants; a
    // temporary table would leave it dangling.
    return *v;
}

constexpr std::array<Row<double>, 6> kRunSpeed{{{0, 5}, {1, 6}, {3, 7}, {5, 8}, {7, 9}, {9, 10}}};
constexpr double kThirdJumpFrom = 10;
constexpr double kComboKeptFrom = kComboKeptFromItem0;

// Each dungeon share is the share here plus 0.10 at the same total, and the two tables change at
// the same totals.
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
// Used for both the fireball and the storm, so changing it moves the two effects together.
constexpr double kTwoProjectilesFrom = 15;

// The stage and the other combat rooms part from total 7 on.
constexpr std::array<Row<double>, 9> kGoldFractionStage{
    {{0, 0}, {1, 0.05}, {3, 0.10}, {5, 0.15}, {7, 0.20}, {8, 0.25}, {9, 0.30}, {10, 0.30}, {15, 0.50}}};
// Equal to the stage up to total 6 and again from 15. Between them this one climbs faster: total 8
// gives 0.35 here against 0.25 on the stage, and 0.50 is reached at 9 instead of 15.
constexpr std::array<Row<double>, 9> kGoldFractionDungeon{
    {{0, 0}, {1, 0.05}, {3, 0.10}, {5, 0.15}, {7, 0.25}, {8, 0.35}, {9, 0.50}, {10, 0.50}, {15, 0.50}}};
constexpr double kAutoLootFrom = 10;

// The columns line up with artifact 5's texts: the first is the double attack in percent, the
// second the combo limit's rise in tens. Total 8 gives 3 and 2, shown as +3% and +20. The third
// starts at 10, where the text names the storm.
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

// Pointers to members rather than values, so artifact_own_level can hand out a reference into
// `global` that callers may assign to.
constexpr std::array<double Global::*, kArtifactCount> kOwnLevel{
    &Global::item00, &Global::item01, &Global::item02, &Global::item03, &Global::item04,
    &Global::item05, &Global::item06, &Global::item07, &Global::item08, &Global::item09,
    &Global::item10, &Global::item11, &Global::item12, &Global::item13};

// One entry of an effect text: the level it starts at and its words in each language;
// an empty text leaves the entry out of that language.
struct TextEntry {
    // Only printed: the level is not compared with a total, so the list reads the same at every
    // level. The figures that take effect are in the tables above, and editing one side does not
    // change the other.
    int level;
    // Leave an entry out with "", not a null pointer, because the first character is read without
    // a test.
    const char* ko;
    const char* en;
};

const std::vector<TextEntry> kEffectTexts[kEffectArtifacts] = {
    {{1, "이동속도 10% 증가", "movement speed +10%"},
     {3, "이동속도 20% 증가", "movement speed +20%"},
     {5, "이동속도 30% 증가", "movement speed +30%"},
     {7, "이동속도 40% 증가", "movement speed +40%"},
     {9, "이동속도 50% 증가", "movement speed +50%"},
     {10, "3단 점프", "double jump"},
     {15, "스테이지/던전 종료 후 콤보 유지", "God of combo"}},
    {{1, "포션 회복량 5% 증가", "potion recovery +5%"},
     {3, "포션 회복량 10% 증가", "potion recovery +10%"},
     {5, "포션 회복량 15% 증가", "potion recovery +15%"},
     {7, "포션 회복량 20% 증가", "potion recovery +20%"},
     {9, "포션 드랍률 15% 증가", "potion drop +15%"},
     {10, "체력 20% 증가", "health +20%"},
     {15, "일정 확률로 부활", "chance of resurrection"}},
    {{1, "기본 공격력 5% 증가", "basic damage +5%"},
     {3, "기본 공격력 10% 증가", "basic damage +10%"},
     {5, "크리티컬 확률 3% 증가", "critical chance +3%"},
     {7, "기본 공격력 20% 증가", "basic damage +20%"},
     {8, "크리티컬 확률 6% 증가", "critical chance +6%"},
     {9, "기본 공격력 30% 증가", "basic damage +30%"},
     {10, "불 붙은 손 (일정 확률로 파이어볼)", "chance cast fireball"},
     {15, "파이어볼 양방향 발사", "Chance cast meteor strike"}},
    {{1, "농장 저장량 20% 증가", "farm storage +10%"},
     {3, "농장 생산량 10% 증가", "production +10%"},
     {5, "농장 저장량 40% 증가", "farm storage +20%"},
     {7, "농장 생산량 20% 증가", "production +20%"},
     {8, "농장 저장량 60% 증가", "farm storage +30%"},
     {9, "농장 생산량 30% 증가", "production +30%"},
     {10, "몬스터 포획 확률 30% 증가", "capture chance +30%"},
     {15, "골드에그 발견 확률 증가", "more eggs found"}},
    {{1, "골드 획득량 5% 증가", "gold +5%"},
     {3, "골드 획득량 10% 증가", "gold +10%"},
     {5, "골드 획득량 15% 증가", "gold +15%"},
     {7, "골드 획득량 20% 증가", "gold +25%"},
     {8, "골드 획득량 25% 증가", "gold +35%"},
     {9, "골드 획득량 30% 증가", "gold +50%"},
     {10, "자동 줍기", "sticking world (automatic loot)"},
     {15, "골드 획득량 50% 증가", ""}},
    {{1, "더블 어택 1%", "double attack +1%"},
     {3, "콤보 한계(50) +10", "combo limit (50) +10"},
     {5, "더블 어택 2%", "double attack +2%"},
     {7, "콤보 한계(50) +20", "combo limit (50) +20"},
     {8, "더블 어택 3%", "double attack +3%"},
     {9, "콤보 한계(50) +30", "combo limit (50) +30"},
     {10, "분노의 질주 (일정 확률로 썬더스톰)", "Fast and Furious"},
     {15, "썬더스톰 양방향 발사", ""}},
    {{1, "받은 피해 1% 회복", "damage healed +1%"},
     {3, "받은 피해 3% 회복", "damage healed +3%"},
     {5, "받은 피해 5% 회복", "damage healed +5%"},
     {7, "받은 피해 7% 회복", "damage healed +7%"},
     {8, "받은 피해 10% 회복", "damage healed +10%"},
     {9, "받은 피해 15% 회복", "damage healed +15%"},
     {10, "일정 확률로 젬보의 무쇠주먹", "chance cast Big fist"},
     {15, "피해 반사", "damage reflection"}},
    {{1, "패링 확률 3%", "parry chance +3%"},
     {3, "패링 확률 5%", "parry chance +5%"},
     {5, "패링 확률 7%", "parry chance +7%"},
     {7, "공격력 10%, 크리티컬 3% 증가", "attack +10%, critical +3%"},
     {8, "패링 확률 9%", "parry chance +9%"},
     {9, "공격력 30%, 크리티컬 9% 증가", "attack +30%, critical +9%"},
     {10, "왕의 부름 (일정 확률로 엑스칼리버)", "Call of the King"},
     {15, "던전 몬스터 포획", "capture of dungeon monsters"}},
};

// What artifacts 5 to 7 are and where they come from, shown in Korean until one is had.
constexpr const char* kDropDescriptionKo[3] = {
    "숲의 지배자가 지니고 있던 맹렬한 세이버.#던전의 숲 보스와 웨이브 모드에서#얻을 수 있습니다.",
    "골렘의 심장에 박혀 있던 붉은 보석.#던전의 골렘 보스에게서#얻을 수 있습니다.",
    "고대 왕이 사용하던 레이피어.#던전의 티라노사우루스 보스와#웨이브 모드에서 얻을 수 있습니다.",
};

// The sprites, in catalogue order.
constexpr const char* kSprites[kArtifactCount] = {
    "spr_item_boots",  "spr_item_ampoule", "spr_item_damascus", "spr_item_selrobeu", "spr_item_emerald",
    "spr_item_saber",  "spr_item_ruby",    "spr_item_rapier",   "spr_item_aegis",    "spr_item_gauntlet",
    "spr_item_tome",   "spr_item_relic",   "spr_item_cloak",    "spr_item_eye"};

}  // namespace

// The index is not checked here, unlike in the two functions below; it must lie within 0 to
// kArtifactCount - 1.
double& artifact_own_level(int i) { return global.*kOwnLevel[static_cast<std::size_t>(i)]; }
// Artifacts past kEffectArtifacts have no pet bonus and no total, so they read as 0 instead of
// running past the arrays.
double artifact_pet_bonus(int i) { return i >= 0 && i < kEffectArtifacts ? global.pet_item[i] : 0; }
double artifact_total(int i) { return i >= 0 && i < kEffectArtifacts ? global.item_total[i] : 0; }
double artifact_ranking() {
    double sum = 0;
    // Counts own levels of all artifacts, including those without an effect; pet bonuses are not
    // added.
    for (int i = 0; i < kArtifactCount; ++i) sum += artifact_own_level(i);
    return sum;
}

std::string artifact_sprite(int i) { return kSprites[static_cast<std::size_t>(i)]; }
const char* artifact_name(int i, bool korean) {
    const ArtifactInfo& a = kArtifacts[static_cast<std::size_t>(i)];
    return korean ? a.name_ko : a.name_en;
}

std::string artifact_effect_text(int i, bool korean, double total) {
    if (i < 0 || i >= kEffectArtifacts) return {};
    // The range test above must come first: it keeps i - 5 within the three descriptions.
    if (korean && i >= 5 && total <= 0) return kDropDescriptionKo[i - 5];
    std::string out;
    int on_line = 0;
    for (const TextEntry& e : kEffectTexts[i]) {
        const char* words = korean ? e.ko : e.en;
        // Skipped before it is counted, so an empty entry leaves no hole. Artifact 4 has eight
        // entries but seven in English, laid out as 2, 2, 2 and 1.
        if (*words == '\0') continue;
        // Two entries to a line, with '#' as the line break. The break is written only when a
        // third entry follows, so the text does not end in an empty line.
        if (on_line == 2) {
            out += '#';
            on_line = 0;
        } else if (on_line == 1) {
            out += "    ";
        }
        out += "+" + std::to_string(e.level) + " - " + words;
        ++on_line;
    }
    return out;
}

// The first case also keeps the division away from zero. Total 1 would give 125 and is capped at
// 100, 2 gives 62.5 and 5 gives 25; the figure shrinks but does not reach 0.
double artifact_success_figure(double total) { return total <= 0 ? 100 : std::min(100.0, 125 / total); }
// Grows in a straight line with the total: at total 4 an attempt costs five steps.
double artifact_attempt_cost(int i, double total) { return (total + 1) * kArtifacts[static_cast<std::size_t>(i)].step; }
double artifact_shown_cost(int i) {
    const ArtifactInfo& a = kArtifacts[static_cast<std::size_t>(i)];
    const double t = artifact_total(i);
    // The price applies while the artifact's own level is 0, even if the total is already higher:
    // own level 0 with a total of 2 shows three times the price. Artifacts without an effect have
    // total 0, so they show the plain price or step.
    return (t + 1) * (artifact_own_level(i) == 0 ? a.price : a.step);
}

// The farm figures are not repeated here; they come straight from farm_table_row.
const FarmTableRow& artifact_farm_row(double total) { return farm_table_row(total); }

double artifact_run_speed(double total) { return by_total(kRunSpeed, total); }
// The limit counts all jumps, the first from the ground included: 2 below total 10, 3 from there
// on.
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
