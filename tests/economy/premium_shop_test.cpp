// The premium shop from the lobby: the three egg exchanges and their refusals, the
// bubble of each language, the button sound, the panel that stays up, the choice that
// BUY acts on, the one-second counter refresh, and the save at the room's end.
#include "economy/premium_shop.h"

#include <gtest/gtest.h>

#include <string>

#include "core/global.h"
#include "economy_room_fixture.h"
#include "ui/ui_bubbles.h"
#include "ui/ui_counting.h"
#include "ui/ui_listbox_horz.h"
#include "ui/ui_panel.h"

namespace zembo {
namespace {

using test::EconomyRoomTest;

// Runs the shop's exchanges both through taps and by calling SHOP_BUY directly. SetUp leaves each
// test inside the shop, so globals changed in a test body take effect in a room that is already
// open. A tapped purchase needs choose() first, because the button sits on a panel that waits
// below the room until an entry is chosen. Messages, wallets and sounds can be checked right after
// the purchase, the counters only after their refresh, and the save file after leave().
class PremiumShopTest : public EconomyRoomTest {
protected:
    void SetUp() override {
        EconomyRoomTest::SetUp();
        ASSERT_TRUE(enter("shop", "PREMIUM_SHOP"));
    }
    // Cells are 230 wide and start at x = 40, so the centre of entry 2 is 40 + 115 + 460 = 615.
    // The settle frames let the panel rise before anything on it is tapped.
    void choose(int e, int settle = 60) { tap_at(40 + 115 + 230 * e, 230, settle); }
    void buy() { tap(kShopBuyName); }
    ui_panel& panel() { return *find_list_panel(room()); }
    ui_listbox_horz& strip() { return *find_list_strip(room()); }
    PREMIUM_SHOP_CONTROL& control() { return *room().first<PREMIUM_SHOP_CONTROL>(); }
    // The panel's y when fully raised, with its lower edge on the room's bottom.
    double up() { return room().height - panel().uiOrigHeight; }
};

TEST_F(PremiumShopTest, ExchangesPayWithEggsAndRefuseWhenShort) {
    struct Case {
        int entry;
        double eggs;
        bool done;
        double egg_after, gold_after, catnip_after;
    };
    // The prices are 6, 12 and 10 eggs, each tried with just enough or more and with one too few.
    // Entry 2 with 11 eggs leaves 1 and takes catnip from 5 to 20; entry 0 with 5 eggs changes
    // nothing.
    const Case cases[] = {
        {0, 6, true, 0, 40000, 5},   {0, 5, false, 5, 0, 5},     {1, 11, false, 11, 0, 5},
        {0, 11, true, 5, 40000, 5},  {2, 11, true, 1, 0, 20},    {1, 12, true, 0, 100000, 5},
        {2, 9, false, 9, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + " eggs " + std::to_string(int(c.eggs)));
        global.egg = c.eggs;
        global.gold = 0;
        global.catnip = 5;
        choose(c.entry, 30);
        const int clicks = played("sound_button");
        buy();
        EXPECT_EQ(global.egg, c.egg_after);
        EXPECT_EQ(global.gold, c.gold_after);
        EXPECT_EQ(global.catnip, c.catnip_after);
        EXPECT_GE(played("sound_button") - clicks, 1);
        // Comparing the whole list also proves that the message of the case before has been
        // replaced and not joined.
        EXPECT_EQ(bubbles(), std::vector<std::string>{c.done ? kShopExchanges[c.entry].success_en : kShopNoEggEn});
    }
}

TEST_F(PremiumShopTest, AWalletAtItsTopKeepsTheEggs) {
    // The top of the gold field is used for catnip too, so the test depends on both wallets having
    // the same upper bound.
    const double top = field_range(global.gold).hi;
    for (int e = 0; e < kShopEntries; ++e) {
        SCOPED_TRACE(kShopExchanges[static_cast<std::size_t>(e)].caption_en);
        // A reference to the wallet this exchange fills, so assigning to it below changes the
        // global itself.
        double& gives = global.*kShopExchanges[static_cast<std::size_t>(e)].gives;
        global.egg = 1000;
        // With room for one less than the amount, the exchange must refuse whole: it neither takes
        // the eggs nor fills the wallet part of the way.
        gives = top - kShopExchanges[static_cast<std::size_t>(e)].amount + 1;  // one short of room
        SHOP_BUY(e);
        EXPECT_EQ(global.egg, 1000);
        gives = top - kShopExchanges[static_cast<std::size_t>(e)].amount;  // exactly room
        SHOP_BUY(e);
        EXPECT_EQ(global.egg, 1000 - kShopExchanges[static_cast<std::size_t>(e)].eggs);
        EXPECT_EQ(gives, top);
        global.gold = 0;
        global.catnip = 0;
    }
}

TEST_F(PremiumShopTest, KoreanMessagesCloseByThemselvesAndEnglishOnesWait) {
    global.egg = 20;
    choose(0);
    buy();
    ASSERT_EQ(room().count<ui_bubble>(), 1);
    EXPECT_EQ(room().first<ui_bubble>()->uiBubbleSprite, kBubbleInfoSprite);
    // Far longer than the Korean message lasts, as the same wait at the end shows, yet the English
    // one is still open.
    frames(600);
    EXPECT_EQ(bubbles(), std::vector<std::string>{"got the 40,000 gold."});

    // A new message replaces the one still open.
    global.language = "ko";
    buy();
    EXPECT_EQ(bubbles(), std::vector<std::string>{"에그 6개를 소모하여 #4만 골드를 획득 하였습니다."});
    EXPECT_EQ(room().first<ui_bubble>()->uiBubbleSprite, kBubbleAttackSprite);
    global.egg = 0;
    buy();
    EXPECT_EQ(bubbles(), std::vector<std::string>{"에그가 부족합니다."});
    frames(600);
    EXPECT_TRUE(bubbles().empty());
}

TEST_F(PremiumShopTest, BuyActsOnTheEntryChosenWhenPressed) {
    global.egg = 12;
    choose(2);
    EXPECT_NE(control().ui_shop_info->uiTextValue.find("EGG 10 -> Catnip 15"), std::string::npos);
    // Twelve eggs would pay for either entry, so the result tells which one was used: entry 1
    // gives 100,000 gold and leaves catnip at 5, while the earlier choice would have brought it to
    // 20.
    choose(1, 2);  // the panel is up already: only the text changes
    EXPECT_EQ(control().ui_shop_info->uiTextValue,
              "\r\n         Using Gold Egg 12 to acquire 100,000 gold.\r\n         EGG 12 -> GOLD 100,000");
    buy();
    EXPECT_EQ(global.gold, 100000);
    EXPECT_EQ(global.catnip, 5);
    // The counters show it within the second.
    frames(room().speed + 1);
    EXPECT_EQ(room().get<ui_gold>(&ui_gold::lsvalue, -1.0), 100000);
    EXPECT_EQ(room().get<ui_egg>(&ui_egg::lsvalue, -1.0), 0);
}

TEST_F(PremiumShopTest, ThePanelStaysUpOnceRaised) {
    const double below = room().height + 10;
    EXPECT_EQ(panel().y, below);
    // A drag that chose nothing raises nothing and shows nothing.
    drag(600, 460, 230);
    EXPECT_EQ(strip().itemindex, -1);
    EXPECT_EQ(panel().y, below);
    global.egg = 99;
    const int clicks = played("sound_button");
    // Called directly because the button is out of reach while the panel is down. An index of -1
    // must do nothing at all: no eggs taken, no bubble and no click.
    SHOP_BUY(strip().itemindex);
    control().SHOP_INFO(strip().itemindex);
    frames(2);
    EXPECT_EQ(global.egg, 99);
    EXPECT_TRUE(bubbles().empty());
    EXPECT_EQ(played("sound_button"), clicks);
    // Any exchange clicks, made or refused.
    global.egg = 0;
    SHOP_BUY(0);
    SHOP_BUY(1);
    EXPECT_EQ(played("sound_button"), clicks + 2);
    // Clears the refusal messages left by the two direct calls before the panel part begins.
    room().destroy_all<ui_bubble>();

    choose(0);
    EXPECT_NEAR(panel().y, up(), 2);
    // A tap on empty background neither lowers the panel nor clears the choice in this room.
    tap_at(900, 420, 60);  // empty background
    EXPECT_NEAR(panel().y, up(), 2);
    EXPECT_EQ(panel().uiVisible, 1);
    EXPECT_EQ(strip().itemindex, 0);
}

TEST_F(PremiumShopTest, TheRoomEndSavesTheExchange) {
    global.egg = 10;
    choose(2);
    buy();
    // The save is read after leaving, since the room's end is what writes the exchange: 10 eggs
    // become 0 and catnip goes from 5 to 20.
    leave();
    EXPECT_EQ(room().name(), kLobbyRoomName);
    EXPECT_EQ(saved("global.egg"), 0);
    EXPECT_EQ(saved("global.catnip"), 20);
}

}  // namespace
}  // namespace zembo
