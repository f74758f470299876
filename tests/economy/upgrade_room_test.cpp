// The upgrade room from the lobby: the three upgrade chains from the defaults with the
// egg-paid tenth levels, the refusals, the notices, the counters and the save.
#include "economy/upgrade_room.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "core/global.h"
#include "economy/screen_parts.h"
#include "economy_room_fixture.h"
#include "ui/ui_counting.h"
#include "ui/ui_image.h"
#include "ui/recording_canvas.h"
#include "ui/ui_label.h"

namespace zembo {
namespace {

using test::EconomyRoomTest;

class UpgradeRoomTest : public EconomyRoomTest {
protected:
    void SetUp() override {
        EconomyRoomTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs its taps
        // against the wrong room.
        ASSERT_TRUE(enter("upgrade", "UPGRADE_ROOM"));
    }
    std::string label(const std::string& name) {
        auto* l = find_named<ui_label>(room(), name);
        return l ? l->uiTextValue : "<none>";
    }
    std::string icon(Upgrade u) {
        auto* i = find_named<ui_image>(room(), upgrade_currency_icon_name(u));
        return i ? i->uiSprite : "<none>";
    }
    double price_target(Upgrade u) {
        auto* p = find_named<ui_label_score>(room(), upgrade_price_counter_name(u));
        return p ? p->lsvalue : -1;
    }
};

// Buys all three chains in step and compares value, next price, icon, counter and label at chosen
// levels. The gold and eggs set at the start cover the whole run, so no purchase is refused on the
// way.
TEST_F(UpgradeRoomTest, ChainsFromTheDefaultsFollowTheGrowthTable) {
    global.gold = 1e7;
    global.egg = 100;
    struct Row {
        double level, attack, attack_price, health, health_price, lucky, lucky_price;
    };
    // Value and the next level's price (gold, or eggs at the tenth levels).
    const Row rows[] = {
        {1, 30, 50, 100, 150, 1, 100},   {2, 32, 58, 107, 168, 1.1, 110}, {3, 34, 66, 114, 188, 1.2, 122},
        {9, 46, 146, 169, 364, 1.8, 216}, {10, 48, 2, 180, 2, 1.9, 2},    {11, 53, 214, 192, 522, 2.0, 286},
        {20, 83, 4, 346, 4, 2.9, 4},     {21, 91, 912, 369, 1828, 3.0, 808},
    };
    // Carried from row to row, so the rows must stay in ascending level order. Going from the row
    // for 3 to the row for 9 makes six passes, each buying one level of every chain.
    double level = 1;
    for (const Row& r : rows) {
        while (level < r.level) {
            // The button named speed_upgrade drives the health chain; its level, total and price
            // are the stickman_health fields checked below.
            for (const char* b : {"attack_upgrade", "speed_upgrade", "lucky_upgrade"}) tap(b, 1);
            ++level;
        }
        frames(1);
        SCOPED_TRACE("level " + std::to_string(int(r.level)));
        EXPECT_EQ(global.stickman_attack_level, r.level);
        EXPECT_EQ(global.stickman_attack_damage, r.attack);
        EXPECT_EQ(upgrade_price(Upgrade::attack), r.attack_price);
        EXPECT_EQ(global.stickman_health_total, r.health);
        EXPECT_EQ(upgrade_price(Upgrade::health), r.health_price);
        // Exact tenths, never a stray digit: 1.1 is the double nearest 1.1.
        EXPECT_EQ(global.stickman_lucky_chance, r.lucky);
        EXPECT_EQ(upgrade_price(Upgrade::lucky), r.lucky_price);
        // The price belongs to the next purchase, so the eggs are asked while standing on a tenth
        // level: at 10 the attack price is 2 eggs, and at 11 it is 214 gold again.
        const bool eggs = int(r.level) % 10 == 0;
        EXPECT_EQ(icon(Upgrade::attack), eggs ? kEggIconSprite : kGoldIconSprite);
        EXPECT_EQ(price_target(Upgrade::health), r.health_price);
        EXPECT_EQ(label(upgrade_level_label_name(Upgrade::lucky)), "LV. " + std::to_string(int(r.level)));
    }
    // Two tenth levels, 2 + 4 eggs for each of the three.
    EXPECT_EQ(global.egg, 100 - 3 * (2 + 4));
}

// A wallet holding exactly the price is enough: 146 gold buys level 10 and leaves 0.
TEST_F(UpgradeRoomTest, TheNinthLevelSpendsTheLastGoldAndTheTenthAsksForEggs) {
    global.stickman_attack_level = 9;
    global.stickman_attack_damage = 46;
    global.stickman_attack_cost = 146;
    global.gold = 146;
    global.egg = 1;
    tap("attack_upgrade");
    EXPECT_EQ(global.gold, 0);
    EXPECT_EQ(global.stickman_attack_level, 10);
    EXPECT_EQ(price_target(Upgrade::attack), 2);
    EXPECT_EQ(icon(Upgrade::attack), kEggIconSprite);

    // One egg short: no gold is taken instead, whatever the wallet holds.
    global.gold = 1e6;
    tap("attack_upgrade");
    EXPECT_EQ(global.stickman_attack_level, 10);
    EXPECT_EQ(global.gold, 1e6);
    EXPECT_EQ(global.egg, 1);
    EXPECT_EQ(notices(), std::vector<std::string>{"Not enough egg"});
    // The gold price grows at the egg level too, by the faster rate: 214, not 166.
    global.egg = 2;
    tap("attack_upgrade");
    EXPECT_EQ(global.egg, 0);
    // The stored gold cost moves on even when the level was paid in eggs, so level 11 has its gold
    // price ready.
    EXPECT_EQ(global.stickman_attack_cost, 214);
    // Reaching level 10 adds 2 and leaving it adds 5: 46, 48, 53, the same figures as in the
    // growth table.
    EXPECT_EQ(global.stickman_attack_damage, 46 + 2 + 5);
}

// The cases run one after another in the same room, so levels bought by earlier cases stay bought.
// Gold is set anew for each case: 0 forces the refusal and 1000 covers the purchase.
TEST_F(UpgradeRoomTest, NoticesRiseOnSuccessAndStandOnRefusal) {
    struct Case {
        const char* button;
        const char* lang;
        double gold;
        const char* text;
        bool rising;
    };
    // Texts are compared exactly, including the capital in the attack button's "Gold", which the
    // other two refusals do not have.
    const Case cases[] = {
        {"attack_upgrade", "en", 0, "Not enough Gold", false},
        {"speed_upgrade", "en", 0, "Not enough gold", false},
        {"lucky_upgrade", "en", 0, "Not enough gold", false},
        {"attack_upgrade", "ko", 0, "소지금이 부족합니다!", false},
        {"attack_upgrade", "en", 1000, "Damage increase", true},
        {"speed_upgrade", "en", 1000, "HP increase", true},
        {"lucky_upgrade", "en", 1000, "Critical increase", true},
        {"speed_upgrade", "ko", 1000, "생명력 상승", true},
        {"lucky_upgrade", "ko", 1000, "치명타 확률 상승", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.lang + " " + c.text);
        global.language = c.lang;
        global.gold = c.gold;
        // The sound count runs on through the cases, so only the difference across this tap is
        // meaningful.
        const int before = played("sound_upgrade");
        tap(c.button, 2);
        // One notice at a time, at the room's centre, 50 above it.
        ASSERT_EQ(room().count<obj_text_info>(), 1);
        obj_text_info* t = room().first<obj_text_info>();
        EXPECT_EQ(t->point.str(), c.text);
        EXPECT_EQ(t->vspeed, c.rising ? -3 : 0);
        EXPECT_EQ(t->x, 640);
        // A rising notice moves 3 up per frame, so the tolerance leaves room for two frames of
        // travel plus rounding. A refusal has to stand at exactly 310.
        EXPECT_NEAR(t->y, 310, c.rising ? 6.01 : 0);
        EXPECT_EQ(played("sound_upgrade") - before, c.rising ? 1 : 0);
    }
}

TEST_F(UpgradeRoomTest, CountersFollowThePurchaseAndTheSaveKeepsIt) {
    global.gold = 1000;
    global.egg = 3;
    global.ticket = 4;
    for (int i = 0; i < 3; ++i) tap("lucky_upgrade");
    // Three purchases cost 100, 110 and 122, leaving 668, which is also the gold expected in the
    // save below.
    EXPECT_EQ(room().get<ui_gold>(&ui_gold::lsvalue, -1.0), 1000 - 100 - 110 - 122);
    EXPECT_EQ(room().get<ui_ticket>(&ui_ticket::uiTextValue, std::string()), "4  /  7");
    // The label pads the chance to two decimals, while the saved value is the plain number 1.3.
    EXPECT_EQ(label(upgrade_value_label_name(Upgrade::lucky)), "1.30");
    // The saved values are read after the room has been left for the lobby, so the checks below
    // cover what remains once the room has ended.
    leave();
    EXPECT_EQ(room().name(), kLobbyRoomName);
    EXPECT_EQ(saved("global.stickman_lucky_chance"), 1.3);
    EXPECT_EQ(saved("global.stickman_lucky_level"), 4);
    // This is the price of the next level, 134, not the 122 last paid.
    EXPECT_EQ(saved("global.stickman_lucky_chance_cost"), 122 + 2 * 6);
    EXPECT_EQ(saved("global.gold"), 668);
}

// The egg price follows the level past the table: 2 at level 10, 4 at 20, and 20 at 100. With 19
// eggs the level stays; with 20 it becomes 101 and the price returns to gold.
TEST_F(UpgradeRoomTest, NoTopLevel) {
    global.stickman_health_level = 100;
    global.egg = 19;
    tap("speed_upgrade");
    EXPECT_EQ(global.stickman_health_level, 100);
    global.egg = 20;
    tap("speed_upgrade");
    EXPECT_EQ(global.stickman_health_level, 101);
    EXPECT_EQ(global.egg, 0);
    EXPECT_EQ(icon(Upgrade::health), kGoldIconSprite);
}

// The card titles read as large in Korean as in English, and lie whole on their cards.
TEST_F(UpgradeRoomTest, CardTitlesAreAsLargeInBothLanguages) {
    const std::pair<const char*, std::array<const char*, 3>> langs[] = {{"en", {"ATTACK", "HEALTH", "LUCKY"}},
                                                                       {"ko", {"공격력", "생명력", "치명타 확률"}}};
    double heights[2] = {0, 0};
    for (std::size_t n = 0; n < 2; ++n) {
        const auto& [lang, titles] = langs[n];
        SCOPED_TRACE(lang);
        global.language = lang;
        // SetUp entered the room before this language was set, so the room is entered again to
        // have its titles made under the new one.
        ASSERT_TRUE(enter("upgrade", "UPGRADE_ROOM"));
        RecordingCanvas rec;
        rt().draw(rec);
        for (std::size_t k = 0; k < titles.size(); ++k) {
            const Box b = rec.box_of(titles[k]);
            // An empty box means the title was not drawn as expected; stopping here keeps the edge
            // checks from running on meaningless numbers.
            ASSERT_FALSE(b.empty()) << titles[k];
            // Cards are 340 wide and 390 apart, the middle one centred on 640. The left edges come
            // out at 80, 470 and 860, so the first title must lie between 80 and 420.
            const double card_left = 640 - 1.5 * 340 - 50 + static_cast<double>(k) * 390;
            EXPECT_GE(b.left, card_left);
            EXPECT_LE(b.right, card_left + 340);
            heights[n] = b.bottom - b.top;
        }
    }
    EXPECT_GE(heights[1], heights[0]);
}

}  // namespace
}  // namespace zembo

// Plain repeated addition of 0.1 drifts in binary: 1.1 + 0.1 gives 1.2000000000000002. The step
// has to land on the double nearest each tenth, so its result can be compared with ==.
TEST(LuckyChance, StepsLandOnExactTenths) {
    using zembo::lucky_chance_step;
    double c = 1;
    for (int i = 1; i <= 200; ++i) {
        c = lucky_chance_step(c);
        // The expected value comes from a single division and gathers no error of its own, while c
        // has been through i steps. At i = 3 both must be the same double, 1.3.
        EXPECT_EQ(c, (10 + i) / 10.0) << i;
    }
    // A chance saved by an older build with a drifted digit snaps back to its tenth.
    EXPECT_EQ(lucky_chance_step(1.2000000000000002), 1.3);
    // Any other fraction keeps its own and grows by 0.1.
    EXPECT_DOUBLE_EQ(lucky_chance_step(1.25), 1.35);
}
