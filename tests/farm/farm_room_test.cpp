// The monster farm from the lobby's "farm" button: collecting the three stores, the
// store upgrades with their questions and captions, the wandering monsters made from
// the capture counts, the found egg handed out once, and what is left lying when the
// room ends (coins, the egg) credited and saved.
#include "farm/farm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/farm_gold.h"
#include "core/global.h"
#include "economy/economy_room_fixture.h"
#include "economy/screen_parts.h"
#include "support/room_fixture.h"
#include "ui/ui_bubbles.h"
#include "ui/ui_label.h"
#include "world/tap_rewards.h"

namespace zembo {
namespace {

// Drives the farm through its buttons and checks what moves between the global counts, the room's
// objects and the save. A test sets the counts first, since the room is filled from them on entry,
// then taps or steps frames, and reads the saved values only after leaving. The helpers look at
// the room that is current at the moment of the call, so captions, bubbles and monster counts have
// to be read before the room is left.
class FarmRoomTest : public test::EconomyRoomTest {
protected:
    // Enters the farm with the room's counts as they are set before.
    void enter_farm() { ASSERT_TRUE(enter("farm", "FARM_ROOM")); }
    std::string caption(const std::string& name) {
        auto* l = find_named<ui_label>(room(), name);
        return l ? l->uiTextValue : "<none>";
    }
    std::vector<std::string> bubble_texts() { return bubbles(); }
    std::string last_bubble() {
        const auto b = bubble_texts();
        return b.empty() ? "<none>" : b.back();
    }
    // The count takes in derived kinds: with every kind captured it gives 14, seven ground
    // monsters and seven fliers.
    int monsters() { return static_cast<int>(room().count<farm_monster>()); }
};

// Each row names its store and purse by pointer to member, so one loop body serves gold, ticket
// and catnip. The ticket limit is tested against the wallet before collecting, not after: with a
// limit of 7, a wallet of 6 takes all 5 and ends at 11, while a wallet of 7 takes none and the
// store keeps its 3.
TEST_F(FarmRoomTest, CollectingEachStoreInItsCases) {
    struct Case {
        const char* button;
        double stored, wallet, capa;
        double Global::*store;
        double Global::*purse;
        double want_wallet, want_store;
        const char* notice;
    };
    const Case cases[] = {
        {"gold_acquisition", 500, 20, 0, &Global::farm_gold_temp, &Global::gold, 520, 0, "500 Gold has acquired."},
        {"gold_acquisition", 0, 20, 0, &Global::farm_gold_temp, &Global::gold, 20, 0, "Gold is not saved."},
        {"ticket_acquisition", 5, 6, 7, &Global::farm_ticket_temp, &Global::ticket, 11, 0, "5 Ticket has acquired."},
        {"ticket_acquisition", 3, 7, 7, &Global::farm_ticket_temp, &Global::ticket, 7, 3, "Ticket is full"},
        {"ticket_acquisition", 0, 2, 7, &Global::farm_ticket_temp, &Global::ticket, 2, 0, "Ticket is not saved."},
        {"catnip_acquisition", 4, 300, 5, &Global::farm_catnip_temp, &Global::catnip, 304, 0, "4 Catnip has acquired."},
        {"catnip_acquisition", 0, 3, 5, &Global::farm_catnip_temp, &Global::catnip, 3, 0, "Catnip is not saved."},
        // A wallet near the top of its range takes what fits and the store keeps the rest;
        // at the top, nothing moves.
        {"gold_acquisition", 100, kExactWholeTop - 10, 0, &Global::farm_gold_temp, &Global::gold, kExactWholeTop, 90,
         "10 Gold has acquired."},
        {"gold_acquisition", 100, kExactWholeTop, 0, &Global::farm_gold_temp, &Global::gold, kExactWholeTop, 100, ""},
        {"catnip_acquisition", 4, kExactWholeTop - 1, 5, &Global::farm_catnip_temp, &Global::catnip, kExactWholeTop, 3,
         "1 Catnip has acquired."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.notice);
        global.stage_number = 5;  // no help bubble
        enter_farm();
        // Store and purse are written after entry, so nothing the room does to them while opening
        // can disturb the row's numbers.
        global.*c.store = c.stored;
        global.*c.purse = c.wallet;
        // A capa of 0 in a row means the limit is left as it stands.
        if (c.capa > 0) global.farm_ticket_capa = c.capa;
        // The play count runs on across the rows, so it is taken just before the tap and only the
        // difference matters.
        const int clicks = played("sound_button");
        tap(c.button);
        EXPECT_EQ(global.*c.purse, c.want_wallet);
        EXPECT_EQ(global.*c.store, c.want_store);
        // The whole list is compared, so an extra bubble fails too; an empty notice in the row
        // stands for no bubble at all.
        EXPECT_EQ(bubble_texts(), *c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        EXPECT_EQ(played("sound_button"), clicks) << "the collect notices are silent";
        leave();
        ASSERT_EQ(room().name(), "GAME_LOBBY");
        // The saved key is picked by comparing the row's member pointer, and is read after leaving
        // because the save is checked as the room end left it.
        EXPECT_EQ(saved(c.store == &Global::farm_gold_temp     ? "global.farm_gold_temp"
                        : c.store == &Global::farm_ticket_temp ? "global.farm_ticket_temp"
                                                               : "global.farm_catnip_temp"),
                  c.want_store);
    }
}

// The price is the base times the square of the next level: 15000 x 1, x 4 and x 9 use up the
// 210000 exactly, and the caption then shows 15000 x 16 = 240000 for the fourth. Each level adds
// 10 to the capacity.
TEST_F(FarmRoomTest, ThreeGoldUpgradesCostOneFourAndNineTimesTheBase) {
    global.stage_number = 5;
    global.gold = 15000 + 60000 + 135000;  // exactly the three prices
    enter_farm();
    // Taken before the upgrades to show that they raise only the storage and leave production
    // alone.
    const double productivity = global.total_productivity;
    EXPECT_EQ(control("gold_levelup"), nullptr) << "the upgrade window starts hidden";
    tap("farm_upgrade");
    ASSERT_NE(control("gold_levelup"), nullptr);
    EXPECT_EQ(caption(farm_level_caption_name(FarmStore::gold)), "Level.0 (+ 0 %)");
    EXPECT_EQ(caption(farm_cost_caption_name(FarmStore::gold)), "15000");
    for (int i = 0; i < 3; ++i) {
        // The answer has to be queued before the tap, because the question is asked and answered
        // while the tap is handled.
        fake.dialogs.push_answer(true);
        tap("gold_levelup");
    }
    EXPECT_EQ(global.gold, 0);
    EXPECT_EQ(global.farm_gold_level, 3);
    EXPECT_EQ(global.farm_gold_capa, 30);
    EXPECT_EQ(global.capa_point, 100 + 30);  // the table's row for item 3 at 0, plus the upgrades
    EXPECT_EQ(global.total_productivity, productivity);
    EXPECT_EQ(caption(farm_level_caption_name(FarmStore::gold)), "Level.3 (+ 30 %)");
    EXPECT_EQ(caption(farm_cost_caption_name(FarmStore::gold)), "240000");
    EXPECT_EQ(last_bubble(), "The storage capacity of the gold is + 10% increased.");
    ASSERT_EQ(fake.dialogs.asked().size(), 3u);
    EXPECT_EQ(fake.dialogs.asked()[0].text, "Are you sure you want to upgrade your gold storage capacity?");
    leave();
    EXPECT_EQ(saved("global.farm_gold_level"), 3);
    EXPECT_EQ(saved("global.farm_gold_capa"), 30);
    EXPECT_EQ(saved("global.gold"), 0);
}

TEST_F(FarmRoomTest, TicketAndCatnipUpgradesRefusalsAndDeclines) {
    global.stage_number = 5;
    global.language = "ko";
    // One gold short of the first ticket price of 25000, so the refusal is tested right at its
    // boundary.
    global.gold = 24999;
    enter_farm();
    tap("farm_upgrade");
    tap("ticket_levelup");
    EXPECT_TRUE(fake.dialogs.asked().empty()) << "no question when gold is short";
    EXPECT_EQ(last_bubble(), "골드가 부족합니다.");
    EXPECT_EQ(global.farm_ticket_capa, 7);

    // Exactly one ticket and one catnip upgrade. The declined question must leave all 60000, or
    // the two accepted ones below could not both be paid for.
    global.gold = 25000 + 35000;
    fake.dialogs.push_answer(false);
    tap("ticket_levelup");
    EXPECT_EQ(global.gold, 60000) << "a declined question changes nothing";
    EXPECT_EQ(fake.dialogs.asked().back().text, "스타포인트의 저장 용량을 업그레이드 하시겠습니까?");

    fake.dialogs.push_answer(true);
    tap("ticket_levelup");
    fake.dialogs.push_answer(true);
    tap("catnip_levelup");
    EXPECT_EQ(global.gold, 0);
    EXPECT_EQ(global.farm_ticket_capa, 8);
    EXPECT_EQ(global.farm_catnip_capa, 6);
    EXPECT_EQ(caption(farm_level_caption_name(FarmStore::ticket)), "Level.1 (+ 1 )");
    // Both next prices are four times their base, 25000 and 35000, by the same square rule as the
    // gold upgrade.
    EXPECT_EQ(caption(farm_cost_caption_name(FarmStore::ticket)), "100000");
    EXPECT_EQ(caption(farm_cost_caption_name(FarmStore::catnip)), "140000");
    EXPECT_EQ(last_bubble(), "캣닢의 저장 용량이 +1 증가 하였습니다.");
}

TEST_F(FarmRoomTest, OneMonsterPerCapturedKindShowingItsProduction) {
    global.stage_number = 5;
    global.farm_monster01 = 30;
    enter_farm();
    EXPECT_EQ(monsters(), 1) << "a kind captured 30 times still shows one monster";
    EXPECT_EQ(room().count<obj_farm_monster01>(), 1);
    leave();

    // The counts of the other thirteen kinds are raised as well, with differing amounts, and still
    // each kind gives a single monster.
    global.farm_monster01 = 10;
    for (double Global::*f : {&Global::farm_monster02, &Global::farm_monster03, &Global::farm_monster04,
                              &Global::farm_monster05, &Global::farm_monster06, &Global::farm_monster07,
                              &Global::farm_monster_air01, &Global::farm_monster_air02, &Global::farm_monster_air03,
                              &Global::farm_monster_air04, &Global::farm_monster_air05, &Global::farm_monster_air06})
        global.*f = 2;
    global.farm_monster_air07 = 1;
    enter_farm();
    EXPECT_EQ(monsters(), 14);
    EXPECT_EQ(room().count<farm_air_monster>(), 7);
    // The shown gold: count + round(count x pro_point), halves to even.
    struct Case {
        double count, pro, shown;
    };
    // 5 x 0.5 is 2.5 and rounds down to the even 2, giving 7, where rounding halves up would give
    // 8; 3 x 0.5 is 1.5 and rounds up to 2, giving 5. The point is read when production() is
    // called, so it can change between rows without entering the room again.
    for (const Case c : {Case{10, 0.3, 13}, Case{1, 0.3, 1}, Case{2, 0.3, 3}, Case{5, 0.5, 7}, Case{3, 0.5, 5}}) {
        global.pro_point = c.pro;
        auto* m = room().first<obj_farm_monster01>();
        m->count = c.count;
        EXPECT_EQ(m->production(), c.shown) << c.count << " x " << c.pro;
    }
}

TEST_F(FarmRoomTest, TheLabelFollowsItsMonsterAndComesBackWhenRemoved) {
    global.stage_number = 5;
    enter_farm();
    auto* m = room().first<farm_monster>();
    ASSERT_NE(m, nullptr);
    frames(2);
    ui_label_score* l = m->farm_label.get();
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(l->bbox().right - l->bbox().left, m->width, 1e-9);  // a box at a fractional x
    EXPECT_NEAR(l->y, m->y - farm_monster::kLabelAbove, 12);
    // The pointer l must not be used past this call. One frame later the monster holds a label
    // again, and the count of one shows that it replaced the old one and was not added beside it.
    l->destroy();
    frames(1);
    EXPECT_NE(m->farm_label.get(), nullptr);
    EXPECT_EQ(room().count<ui_label_score>(), 1);
}

TEST_F(FarmRoomTest, MonstersWrapAtTheEdgesAndFliersKeepTheirSpeedCap) {
    global.stage_number = 5;
    global.farm_monster_air02 = 1;
    enter_farm();
    auto* g = room().first<obj_farm_monster01>();
    auto* a = room().first<obj_farm_air_monster02>();
    ASSERT_TRUE(g && a);
    // At 4 a frame, 1278 passes the right edge within the three frames. The move alarm is set to
    // 140 so that it can't go off in that time and alter the walk.
    g->x = 1278;
    g->hspeed = 4;
    g->set_alarm(farm_monster::kMoveAlarm, 140);
    g->move_bolean = 0;
    frames(3);
    EXPECT_LT(g->x, 20) << "out at the right edge, back at the left";

    a->vspeed = -9;
    frames(1);
    EXPECT_LE(std::abs(a->vspeed), 3 + 0.1 + 1e-9);  // cut to 3, then one frame's gravity
    // The pull depends on height and is chosen again during a frame, so each new y needs one frame
    // before the direction is read: 270 at 50, 90 at 400.
    a->y = 50;
    frames(1);
    EXPECT_EQ(a->gravity_direction, 270);
    a->y = 400;
    frames(1);
    EXPECT_EQ(a->gravity_direction, 90);
}

// The sprite is picked during the frame from the speed: standing still shows the mirrored image,
// moving at -2 the idle one. Hence one frame after each change.
TEST_F(FarmRoomTest, AStandingGroundMonsterFacesTheMirroredWay) {
    global.stage_number = 5;
    enter_farm();
    auto* g = room().first<obj_farm_monster01>();
    g->hspeed = 0;
    g->move_bolean = 0;
    frames(1);
    EXPECT_EQ(g->sprite_index, g->image_mirror);
    g->hspeed = -2;
    frames(1);
    EXPECT_EQ(g->sprite_index, g->image_idle);
}

TEST_F(FarmRoomTest, TheFoundEggIsPlacedOnceAndCreditedAtRoomEndWhenLeftLying) {
    global.stage_number = 5;
    // A small count here makes the room place an egg. Placing it sets the value to 100, which
    // marks the egg as handed out and keeps the second entry below from placing another.
    global.egg_bonus = 2;
    global.egg = 10;
    enter_farm();
    frames(5);
    EXPECT_EQ(global.egg_bonus, 100);
    ASSERT_EQ(room().count<obj_race_egg>(), 1);
    // The egg may be worth 1 or 2, so its value is copied while it exists; leaving the room ends
    // the object and credits exactly that amount.
    const double point = room().first<obj_race_egg>()->point;
    EXPECT_TRUE(point == 1 || point == 2) << point;
    leave();
    EXPECT_EQ(global.egg, 10 + point);
    EXPECT_EQ(saved("global.egg"), 10 + point);
    enter_farm();
    frames(5);
    EXPECT_EQ(room().count<obj_race_egg>(), 0) << "it does not come back";
}

TEST_F(FarmRoomTest, ACoinStillAliveAtRoomEndIsCreditedOnceAndSaved) {
    global.stage_number = 5;
    enter_farm();
    auto* m = room().first<obj_farm_monster01>();
    m->x = 500;
    // The store is emptied after entry, so at the end it must equal the one coin's worth; a coin
    // credited twice would show as 2.
    global.farm_gold_temp = 0;
    scr_farm_monster_gold();
    ASSERT_EQ(room().count<obj_farm_gold>(), 1);
    const double worth = room().first<obj_farm_gold>()->point;
    EXPECT_EQ(worth, 1);
    leave();
    EXPECT_EQ(global.farm_gold_temp, worth);
    EXPECT_EQ(saved("global.farm_gold_temp"), worth);
    // The tally of coins on the ground goes back to zero with the room, so the next visit does not
    // start with coins that are no longer there.
    EXPECT_EQ(global.ground_farm_monster_gold01, 0);
}

// Stages 1 and 2 get one help bubble and stage 3 none, which fixes the limit at below three. The
// back key must lead to the lobby within one frame, with no question and no click sound.
TEST_F(FarmRoomTest, HelpBubbleBelowStageThreeAndTheBackKeyLeavesAtOnce) {
    for (double stage : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(stage);
        global.stage_number = stage;
        enter_farm();
        EXPECT_EQ(bubble_texts().size(), stage < 3 ? 1u : 0u);
        const int clicks = played("sound_button");
        press_back();
        frames(1);
        EXPECT_EQ(room().name(), "GAME_LOBBY");
        EXPECT_TRUE(fake.dialogs.asked().empty());
        EXPECT_EQ(played("sound_button"), clicks);
    }
}

}  // namespace
}  // namespace zembo

namespace zembo {
namespace {

// With no floor to meet, the room's own bottom stops the coin. In a room 720 high its lower edge
// must end above 718 and at most at 720, so it is neither out of sight nor left hanging at its
// start.
TEST(FarmCoin, ALandedCoinIsSetDownNoFurtherThanTheRoomsBottom) {
    RoomFixture f;
    Room& r = f.start();  // nothing solid below
    auto* coin = r.create<obj_farm_gold>(300, 100);
    coin->point = 5;
    coin->bounce = 0;  // done bouncing: it lands where it is
    f.frames(1);
    ASSERT_TRUE(coin->alive());
    EXPECT_LE(coin->bbox().bottom, r.height);
    EXPECT_GT(coin->bbox().bottom, r.height - 2);
}

}  // namespace
}  // namespace zembo

namespace zembo {
namespace {

TEST_F(FarmRoomTest, TheGoldStoreShowsItsCappedAmountFromTheStart) {
    global.stage_number = 5;
    // The lobby is started by hand instead of through enter_farm, because the 5000 has to be
    // written between the lobby's own cap, which the two frames let run, and the tap that opens
    // the farm.
    start(kLobbyRoomName);
    frames(2);
    global.farm_gold_temp = 5000;  // above the store's size of 1 x 100, after the lobby's cap
    tap("farm");
    ASSERT_EQ(room().name(), "FARM_ROOM");
    frames(20);
    EXPECT_EQ(global.farm_gold_temp, 100);
    auto* counter = room().first<ui_productivity_gold>();
    ASSERT_NE(counter, nullptr);
    // The counter must show the capped 100, not the 5000 the store held on entry.
    EXPECT_EQ(counter->lsvalue, 100);
    EXPECT_EQ(counter->uiTextPlus, "/100");
}

}  // namespace
}  // namespace zembo
