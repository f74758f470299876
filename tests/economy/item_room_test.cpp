// The item room as a player drives it from the lobby: purchases, enhancement attempts
// with their countdown, shake and protection, the panel's figures, the placeholders'
// suggestion, the ranking at room end, and the save file after each trade.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/lobby_control.h"
#include "core/obj_lobby_stickman.h"
#include "core/save.h"
#include "core/startup.h"
#include "../core/core_room_fixture.h"
#include "economy/artifact_table.h"
#include "economy/economy.h"
#include "economy/item_room.h"
#include "engine/gml.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_bubbles.h"
#include "ui/ui_button.h"
#include "ui/ui_counting.h"
#include "ui/ui_notices.h"

namespace zembo::test {
namespace {

// Drives the item room with simulated taps and then checks the globals, the panel, the sounds and
// the save store. A test sets the globals first and calls enter(), because the room is reached
// through the lobby; choose() then picks an entry and raises the panel, press_button() acts on the
// entry, and finish_countdown() waits for a pending attempt to be shown. The outcome of an attempt
// is settled at the press, so globals may be checked at once, while bubbles and refreshed figures
// have to wait for the countdown's end. An ASSERT inside a helper ends only that helper, and the
// calling test runs on.
class ItemRoomTest : public CoreRoomTest {
protected:
    // From the lobby through its "item" button.
    void enter() {
        start(kLobbyRoomName);
        frames(3);
        tap(find_control("item"));
        frames(2);
        ASSERT_EQ(room().name(), kItemRoomName);
    }
    // Dead and inactive instances are passed over, so a hidden control is not found by its name.
    // The result is null when nothing matches; tap() checks for that, but caption() dereferences
    // it directly and needs the button to be present.
    ui_defaults* find_control(const std::string& name) {
        for (const auto& p : room().all()) {
            const std::string* n = p->control_name();
            if (p->alive() && p->active() && n && *n == name) return static_cast<ui_defaults*>(p.get());
        }
        return nullptr;
    }
    // Press and release fall in separate frames, so the room steps once with the finger down
    // before it sees the release.
    void tap_at(double x, double y) {
        rt().input().press(0, x, y);
        frames(1);
        rt().input().release(0, x, y);
        frames(1);
    }
    void tap(ui_defaults* c) {
        ASSERT_NE(c, nullptr);
        const Box b = c->bbox();
        tap_at((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        frames(2);  // a button reports a frame after the release
    }
    // Taps entry i of the list, scrolling it into view first.
    void choose(int i) {
        // Scrolling stops at entry 9 as the leftmost cell, and later entries are tapped further
        // right. Entry 4 is scrolled to the left edge and tapped half a cell in; entry 11 leaves 9
        // at the edge and is tapped 2.5 cells in.
        ui_listbox_horz* s = find_list_strip(room());
        const double cell = s->uiItemWidth;
        const int first = std::min(i, 9);
        s->drawy = -cell * first;
        tap_at(s->x + cell * (i - first + 0.5), s->y + s->box_height() / 2);
        ASSERT_EQ(s->itemindex, i);
    }
    // The button rides on the panel: it is pressed once the panel has risen.
    void press_button() {
        // An entry has to be chosen beforehand, or the panel has no reason to rise and the wait
        // runs through its 90 frames. Once the panel is up there is no wait, which lets a test
        // press again while a countdown is still running.
        if (!control().screen().panel_up(room()))
            frames_until([this] { return control().screen().panel_up(room()); }, 90);
        tap(find_control(kEnhanceButtonName));
    }
    ITEM_ROOM_CONTROL& control() { return *room().first<ITEM_ROOM_CONTROL>(); }
    // Frames until the countdown has shown its result (1.5 s at 30 fps, and a margin).
    void finish_countdown() {
        // The countdown takes about 45 frames, so the limit of 80 leaves 35 to spare. An attempt
        // must be pending when this is called.
        const int n = frames_until([this] { return control().enhance == ITEM_ROOM_CONTROL::kIdle; }, 80);
        ASSERT_GT(n, 0);
    }
    std::vector<std::string> bubbles() {
        std::vector<std::string> out;
        // A bubble whose text value is empty is represented by its last_st instead, so its message
        // can still be matched.
        room().each<ui_bubble>([&](ui_bubble& b) { out.push_back(b.uiTextValue.empty() ? b.last_st : b.uiTextValue); });
        return out;
    }
    // Matches the whole text of a bubble, not a part of it, and looks at every bubble in the room
    // at that moment.
    bool said(const std::string& text) {
        const auto b = bubbles();
        return std::find(b.begin(), b.end(), text) != b.end();
    }
    ui_label_score* figure(const char* name) {
        for (Instance* p : room().list(ui_label_score::kind_info()))
            if (static_cast<ui_label_score*>(p)->uiControlName == name) return static_cast<ui_label_score*>(p);
        return nullptr;
    }
    // The target a figure was last given (it rolls toward it).
    double figure_value(const char* name) {
        ui_label_score* f = figure(name);
        // A set score of 0 or more is a target still being rolled to; a negative one means there
        // is none, and the value on show is the figure. Reading the target spares the tests from
        // waiting for the roll. The named figure must exist, since the pointer is not checked.
        return f->uiSetScore >= 0 ? f->uiSetScore : f->lsvalue;
    }
    // Enters with plenty of gold and the boots at level 1, and makes an attempt on them.
    void attempt_on_boots() {
        // One attempt at level 1 costs (1 + 1) x 5500 = 11000 and cannot fail, because its draw
        // ends at 4 and draws up to 5 succeed. Tests built on this can therefore count on level 2
        // whatever the seed.
        global.gold = 1000000;
        global.item00 = 1;
        enter();
        choose(0);
        press_button();
    }
    std::string caption() { return find_control(kEnhanceButtonName)->uiTextValue; }
    std::string level_text() { return control().ui_item_level->uiTextValue; }
    // Counts every time the sound was played so far, so a test about one action compares the count
    // before and after it.
    int played(const std::string& s) const {
        const auto names = audio.played();
        return static_cast<int>(std::count(names.begin(), names.end(), s));
    }
};

// ---- purchases -----------------------------------------------------------------

struct BuyCase {
    // The price is what the first purchase costs. The step is the unit for enhancing, where an
    // attempt at total T costs (T + 1) x step: artifact 0 is bought for 7500 and its next attempt
    // costs 2 x 5500 = 11000.
    int entry;
    double price, step;
};

TEST_F(ItemRoomTest, BuyingEachBuyableArtifactWithExactlyItsPrice) {
    const BuyCase cases[] = {{0, 7500, 5500}, {1, 5500, 5500}, {2, 9500, 7500}, {3, 13200, 8000}, {4, 18700, 8800}};
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.entry);
        // Resets the levels left by the previous round, so each artifact starts unowned with the
        // purse holding just its price.
        global_set_defaults("en");
        global.gold = c.price;
        enter();
        choose(c.entry);
        EXPECT_EQ(caption(), "Acquisition");
        EXPECT_EQ(figure_value(kItemCostName), c.price);  // (0 + 1) x the price
        press_button();
        EXPECT_EQ(global.gold, 0);
        EXPECT_EQ(artifact_own_level(c.entry), 1);
        EXPECT_EQ(global.item_total[c.entry], 1);
        EXPECT_TRUE(said("Buy success"));
        EXPECT_EQ(caption(), "Enhance");
        EXPECT_EQ(figure_value(kItemCostName), 2 * c.step);
        // The chance shown is 125 / T, held to 100 at most: T = 1 would give 125 and shows 100, T
        // = 2 shows 62.5.
        EXPECT_EQ(figure_value(kItemSuccessName), 100);
        EXPECT_EQ(level_text(), "+ 1 (PET 0)");
        EXPECT_EQ(control().enhance, ITEM_ROOM_CONTROL::kIdle);  // no countdown for a purchase
        // Saved at the press, before any room end.
        EXPECT_EQ(saved("global.gold"), 0);
        EXPECT_EQ(saved("global.item0" + std::to_string(c.entry)), 1);
    }
}

TEST_F(ItemRoomTest, RefusalsSpendNothing) {
    // One gold short of the 7500 that artifact 0 costs, which puts the refusal right at the
    // boundary.
    global.gold = 7499;
    // Gives entry 6 a bonus without an own level, so the loop below also covers a boss drop that
    // has a pet bonus.
    global.pet_item[6] = 2;
    enter();
    choose(0);
    press_button();
    EXPECT_TRUE(said("Not enough gold"));
    EXPECT_EQ(global.gold, 7499);
    EXPECT_EQ(global.item00, 0);
    // The boss drops cannot be bought, pet bonus or not.
    for (int i : {5, 6, 7}) {
        choose(i);
        press_button();
        EXPECT_TRUE(said("Not enough materials")) << i;
        EXPECT_EQ(caption(), "Acquisition") << i;
        EXPECT_EQ(artifact_own_level(i), 0);
    }
    EXPECT_EQ(global.gold, 7499);
    EXPECT_EQ(saved("global.gold"), 7499);  // every press saves
}

TEST_F(ItemRoomTest, PetBonusOnAnUnownedArtifactShowsTheBonusTotalButChargesThePrice) {
    global.gold = 100000;
    // With three bonus levels and no own level the total is 3, so the caption and figures are
    // those of an enhancement: 125 / 3 is about 41.7 and the cost shown is 4 x 9500 = 38000. The
    // press is still a purchase at 9500, and the total then reads 1 + 3 = 4.
    global.pet_item[2] = 3;
    enter();
    choose(2);
    EXPECT_EQ(caption(), "Enhance");
    EXPECT_DOUBLE_EQ(figure_value(kItemSuccessName), 125.0 / 3);
    EXPECT_EQ(figure_value(kItemCostName), 4 * 9500);  // (B + 1) x P, as shown
    press_button();
    EXPECT_EQ(global.gold, 100000 - 9500);  // what the button charges: P alone
    EXPECT_EQ(global.item02, 1);
    EXPECT_EQ(level_text(), "+ 4 (PET 3)");
}

// ---- enhancement -----------------------------------------------------------------

TEST_F(ItemRoomTest, FirstEnhancementAlwaysSucceedsAfterTheCountdown) {
    // At total 1 the draw runs from 0 to 4 and success takes 5 or less, so no seed can make this
    // attempt fail. Running several seeds shows that the result does not hang on one lucky draw.
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        global_set_defaults("en");
        global.gold = 20000;
        global.item00 = 1;
        rng().set_seed(static_cast<std::uint64_t>(seed));
        enter();
        choose(0);
        press_button();
        // Decided, paid and saved at the press; shown later.
        EXPECT_EQ(control().enhance, ITEM_ROOM_CONTROL::kSuccessPending);
        EXPECT_EQ(global.gold, 20000 - 11000);
        EXPECT_EQ(global.item00, 2);
        EXPECT_EQ(saved("global.item00"), 2);
        EXPECT_TRUE(room().exists<obj_lobby_stickman>());
        // The baseline is taken after the press, so only the sound that comes with the result is
        // counted.
        const int upgrade_sounds = played("sound_upgrade");
        finish_countdown();
        EXPECT_TRUE(said("Successful strengthening of items"));
        EXPECT_TRUE(room().exists<obj_fadeout>());
        // The stickman stands in the room only while the attempt is pending; at the result it is
        // gone and the fadeout is there instead.
        EXPECT_FALSE(room().exists<obj_lobby_stickman>());
        EXPECT_EQ(played("sound_upgrade"), upgrade_sounds + 1);
        EXPECT_EQ(room().views[0].angle, 0);
        EXPECT_DOUBLE_EQ(figure_value(kItemSuccessName), 62.5);
        EXPECT_EQ(figure_value(kItemCostName), 3 * 5500);
        EXPECT_EQ(level_text(), "+ 2 (PET 0)");
    }
}

TEST_F(ItemRoomTest, AnAttemptSucceedsOnADrawUpToFiveAndFailsAbove) {
    // The draw is 0 to 4 T, both ends included; the seed is chosen for the draw wanted and
    // set just before the attempt, so no other draw comes between.
    struct Case {
        // At total 2 the draw runs from 0 to 8 and at total 3 from 0 to 12. The cases take 5 and 6
        // on each side of the limit, and for total 2 also both ends of the range.
        double level;
        long long draw;
        bool success;
    } cases[] = {{2, 5, true}, {2, 6, false}, {3, 5, true}, {3, 6, false}, {2, 0, true}, {2, 8, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "total " << c.level << " draw " << c.draw);
        std::uint64_t seed = 0;
        // Looks for the first seed whose opening draw over the same range gives the wanted number.
        // This holds only while the attempt's success draw is the first one made after seeding, so
        // an extra draw ahead of it in ITEM_BUY would break these cases.
        for (std::uint64_t s = 1; s < 100000 && seed == 0; ++s)
            if (Random(s).irandom(to_ll(4 * c.level)) == c.draw) seed = s;
        ASSERT_NE(seed, 0u);
        global_set_defaults("en");
        global.gold = 1000000;
        global.item00 = c.level;
        enter();
        choose(0);
        rng().set_seed(seed);
        // Called directly instead of through the button, because a tap lets frames pass and
        // anything drawn in them would use up the chosen draw.
        control().ITEM_BUY(0);
        EXPECT_EQ(global.gold, 1000000 - (c.level + 1) * 5500);
        if (c.success) {
            EXPECT_EQ(control().enhance, ITEM_ROOM_CONTROL::kSuccessPending);
            EXPECT_EQ(global.item00, c.level + 1);
        } else {
            EXPECT_EQ(control().enhance, ITEM_ROOM_CONTROL::kFailurePending);
            // A failure may also take a level, which this case leaves open; what matters here is
            // that the level does not rise.
            EXPECT_LE(global.item00, c.level);
        }
    }
}

TEST_F(ItemRoomTest, CountdownShowsThreeTwoOneAndShakesTheView) {
    global.gold = 20000;
    global.item01 = 1;
    enter();
    choose(1);
    press_button();
    std::vector<double> shown;
    bool tilted = false;
    // The loop ends as soon as the countdown is idle; 60 frames is only a cap above the 45 or so
    // it needs.
    for (int f = 0; f < 60 && control().enhance != ITEM_ROOM_CONTROL::kIdle; ++f) {
        frames(1);
        tilted = tilted || room().views[0].angle != 0;
        EXPECT_LE(std::abs(room().views[0].angle), 1.5);
        for (const auto& p : room().all())
            if (auto* n = dynamic_cast<ui_label_score*>(p.get());
                n && n->uiControlName == kItemCountdownName && n->active())
                if (shown.empty() || shown.back() != n->lsvalue) shown.push_back(n->lsvalue);
    }
    EXPECT_TRUE(tilted);
    EXPECT_EQ(shown, (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(room().views[0].angle, 0);
}

// Runs one attempt on artifact 0 at own level `level` from seed `seed`.
struct Attempt {
    // Level and eggs are read after the countdown has ended, and the gold spent is worked out from
    // the starting purse of 1000000.
    double level_after, eggs_after, gold_spent;
    bool success;
};

class EnhanceOutcomeTest : public ItemRoomTest {
protected:
    // Resets the globals, so calls are independent of each other. The seed goes in before the room
    // is entered, which means any draw made on the way to the press shifts the outcome; the tests
    // therefore tally results over many seeds and expect nothing of a particular one.
    Attempt attempt(int seed, double level, bool protect) {
        global_set_defaults("en");
        global.gold = 1000000;
        global.egg = 5;
        global.item00 = level;
        rng().set_seed(static_cast<std::uint64_t>(seed));
        enter();
        choose(0);
        // The box has to be ticked before the press, since the press is what spends the eggs and
        // settles the outcome.
        if (protect) tap(room().first<obj_egg_enhace_checked>());
        press_button();
        // Has to be read before the countdown finishes, because the state then returns to idle and
        // no longer tells success from failure.
        const bool success = control().enhance == ITEM_ROOM_CONTROL::kSuccessPending;
        finish_countdown();
        EXPECT_TRUE(said(success ? "Successful strengthening of items" : "Items fail to strengthen"));
        EXPECT_EQ(saved("global.item00"), global.item00);
        EXPECT_EQ(saved("global.egg"), global.egg);
        return {global.item00, global.egg, 1000000 - global.gold, success};
    }
};

TEST_F(EnhanceOutcomeTest, FailureMayLoseALevelOnlyWithoutProtection) {
    int lost = 0, kept = 0, won = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        // At total 10 the draw runs from 0 to 40 and only 0 to 5 succeed, 6 values in 41, so forty
        // seeds give plenty of failures to sort into lost and kept. Each attempt costs 11 x 5500 =
        // 60500 whatever its result.
        const Attempt a = attempt(seed, 10, false);
        EXPECT_EQ(a.gold_spent, 11 * 5500);
        EXPECT_EQ(a.eggs_after, 5);
        if (a.success) {
            ++won;
            EXPECT_EQ(a.level_after, 11);
        } else if (a.level_after == 9) {
            ++lost;
        } else {
            ++kept;
            EXPECT_EQ(a.level_after, 10);
        }
    }
    EXPECT_GT(lost, 0);
    EXPECT_GT(kept, 0);
    EXPECT_EQ(won + lost + kept, 40);
}

TEST_F(EnhanceOutcomeTest, ProtectionSpendsThreeEggsAndKeepsTheLevel) {
    int fails = 0, wins = 0;
    for (int seed = 1; seed <= 30; ++seed) {
        const Attempt a = attempt(seed, 10, true);
        EXPECT_EQ(a.eggs_after, 2) << seed;  // on success and failure alike
        // A success gives 11 and a protected failure leaves 10, so a 9 would mean that protection
        // let a level go.
        EXPECT_GE(a.level_after, 10) << seed;
        (a.success ? wins : fails) += 1;
    }
    // Without at least one failure the level check above would prove nothing about protection.
    EXPECT_GT(fails, 0);
}

TEST_F(EnhanceOutcomeTest, LevelOneNeverDropsAndArtifactFiveRollsOnItsOwnLevel) {
    for (int seed = 1; seed <= 20; ++seed) EXPECT_GE(attempt(seed, 1, false).level_after, 1);
    // Own level 1 with a pet bonus of 3: a draw from 0 to 4, while the panel shows T = 4.
    for (int seed = 1; seed <= 10; ++seed) {
        global_set_defaults("en");
        global.gold = 1000000;
        global.item05 = 1;
        // The panel and the price go by the total of 4: 125 / 4 = 31.25 and 5 x 10200 = 51000. The
        // draw goes by own level 1, so it ends at 4 and succeeds for each seed; a draw on the
        // total would run to 16 and could fail.
        global.pet_item[5] = 3;
        rng().set_seed(static_cast<std::uint64_t>(seed));
        enter();
        choose(5);
        EXPECT_DOUBLE_EQ(figure_value(kItemSuccessName), 31.25);
        EXPECT_EQ(figure_value(kItemCostName), 5 * 10200);
        press_button();
        EXPECT_EQ(control().enhance, ITEM_ROOM_CONTROL::kSuccessPending) << seed;
        EXPECT_EQ(global.gold, 1000000 - 5 * 10200);
    }
}

TEST_F(ItemRoomTest, ProtectionBoxNeedsThreeEggsAndUnticksWhenTheyRunOut) {
    global.gold = 1000000;
    global.egg = 2;
    global.item00 = 1;
    enter();
    auto* box = room().first<obj_egg_enhace_checked>();
    choose(0);
    tap(box);
    EXPECT_EQ(box->checked, 0);
    // Eggs are raised straight in the globals with the room open, so the box must read the current
    // count at each tap and not one kept from the room's start.
    global.egg = 3;
    tap(box);
    EXPECT_EQ(box->checked, 1);
    EXPECT_EQ(control().egg_enhance, 1);
    press_button();
    EXPECT_EQ(global.egg, 0);
    finish_countdown();
    EXPECT_EQ(box->checked, 1);  // still ticked with no eggs left
    press_button();              // unticks first, then runs unprotected
    EXPECT_EQ(box->checked, 0);
    EXPECT_EQ(global.egg, 0);
    // Either pending state will do. The first attempt brought the boots to level 2, where a draw
    // from 0 to 8 can go both ways.
    EXPECT_NE(control().enhance, ITEM_ROOM_CONTROL::kIdle);
}

TEST_F(ItemRoomTest, NotEnoughGoldForAnAttemptStartsNoCountdown) {
    global.gold = 10999;  // an attempt at T 1 costs 11000
    global.egg = 5;
    global.item00 = 1;
    enter();
    choose(0);
    tap(room().first<obj_egg_enhace_checked>());
    press_button();
    EXPECT_TRUE(said("Not enough gold"));
    EXPECT_EQ(global.gold, 10999);
    // The eggs stay although the box is ticked: a refusal for lack of gold must not take the
    // protection's price.
    EXPECT_EQ(global.egg, 5);
    EXPECT_EQ(control().enhance, ITEM_ROOM_CONTROL::kIdle);
    EXPECT_FALSE(room().exists<obj_lobby_stickman>());
}

TEST_F(ItemRoomTest, CountdownRefreshesWhicheverEntryIsChosenAtItsEnd) {
    global.gold = 1000000;
    global.item00 = 1;
    global.item02 = 4;
    enter();
    choose(0);
    press_button();
    // The choice changes while the attempt on artifact 0 is pending. The message must still speak
    // of that attempt, while the figures must follow the new choice.
    choose(2);
    press_button();  // pressing again mid-countdown does nothing
    // Only one attempt was paid, 2 x 5500; a second accepted press would have charged artifact 2's
    // 5 x 7500 = 37500 as well.
    EXPECT_EQ(global.gold, 1000000 - 11000);
    finish_countdown();
    EXPECT_TRUE(said("Successful strengthening of items"));  // about the attempt on artifact 0
    EXPECT_EQ(global.item00, 2);
    EXPECT_EQ(figure_value(kItemCostName), 5 * 7500);  // artifact 2's figures
    EXPECT_DOUBLE_EQ(figure_value(kItemSuccessName), 31.25);
    EXPECT_EQ(level_text(), "+ 4 (PET 0)");
}

TEST_F(ItemRoomTest, PlaceholderChosenAtTheCountdownsEndShowsAHundredNotADivisionByZero) {
    attempt_on_boots();
    // A placeholder has a total of 0, for which 125 / T has no value, so the refresh at the
    // countdown's end needs its own answer there.
    choose(11);
    finish_countdown();
    EXPECT_EQ(figure_value(kItemSuccessName), 100);
    EXPECT_EQ(caption(), "Acquisition");
}

TEST_F(ItemRoomTest, LeavingMidCountdownKeepsTheOutcomeAndLeavesNoTilt) {
    attempt_on_boots();
    frames(5);
    // Makes sure that the view is really tilted at the moment of leaving; otherwise the zero
    // angles checked below would prove nothing.
    ASSERT_NE(room().views[0].angle, 0);
    press_back();
    frames(2);
    EXPECT_EQ(room().name(), kLobbyRoomName);
    EXPECT_EQ(room().views[0].angle, 0);
    EXPECT_EQ(room().views[1].angle, 0);
    EXPECT_EQ(global.item00, 2);
    EXPECT_EQ(saved("global.item00"), 2);
    // Going in again shows that neither the tilt nor the pending state is carried over into the
    // new visit.
    tap(find_control("item"));
    frames(2);
    EXPECT_EQ(room().views[0].angle, 0);
    EXPECT_EQ(control().enhance, ITEM_ROOM_CONTROL::kIdle);
}

// ---- placeholders, no choice, labels -------------------------------------------

TEST_F(ItemRoomTest, PlaceholderButtonOpensTheRatingPromptEvenDuringACountdown) {
    global.gold = 1000000;
    global.item00 = 1;
    enter();
    choose(9);
    EXPECT_EQ(caption(), "suggestion");
    EXPECT_EQ(level_text(), "Proposition");
    press_button();
    ASSERT_EQ(fake.dialogs.asked().size(), 1u);
    EXPECT_EQ(fake.dialogs.asked()[0].text, "Please leave your comments will be considered carefully.");
    // Starts a countdown on artifact 0, so that the next placeholder is pressed while it runs. The
    // gold checked at the end is one attempt's price, which shows that the prompts cost nothing.
    choose(0);
    press_button();
    choose(13);
    press_button();
    EXPECT_EQ(fake.dialogs.asked().size(), 2u);
    EXPECT_EQ(global.gold, 1000000 - 11000);
}

TEST_F(ItemRoomTest, KoreanTextsOfTheRatingPromptAndTheDropDescriptions) {
    // Has to be set before the room is entered, because the list captions are filled in at its
    // start.
    global.language = "ko";
    enter();
    // The captions follow the language at the room's start, not at its definition.
    EXPECT_EQ(find_list_strip(room())->items[0], "기름칠된 장화");
    choose(5);
    EXPECT_EQ(caption(), "획 득");
    EXPECT_NE(control().ui_race_info->uiTextValue.find("웨이브"), std::string::npos);  // its description
    choose(12);
    press_button();
    ASSERT_EQ(fake.dialogs.asked().size(), 1u);
    EXPECT_EQ(fake.dialogs.asked()[0].text, "의견을 남겨 주시면 적극 반영 하겠습니다.");
    EXPECT_EQ(level_text(), "개발 방향 건의하기");
}

TEST_F(ItemRoomTest, ReleaseOverTheListWithNoChoiceOpensTheSuggestionAndTheButtonOnlySaves) {
    global.gold = 5000;
    enter();
    ui_listbox_horz* s = find_list_strip(room());
    // A drag: the list scrolls and nothing is chosen.
    rt().input().press(0, 900, s->y + 100);
    frames(1);
    // Five moves of 40 pixels carry the finger 200 pixels to the left, enough for the strip to
    // take it as a scroll and not as a tap.
    for (double x = 860; x >= 700; x -= 40) {
        rt().input().move(0, x, s->y + 100);
        frames(1);
    }
    rt().input().release(0, 700, s->y + 100);
    frames(1);
    ASSERT_EQ(s->itemindex, -1);
    EXPECT_EQ(caption(), "suggestion");
    EXPECT_EQ(level_text(), "Proposition");
    // A release over the list raises the panel even when nothing was chosen, and these frames give
    // it time to come up.
    frames(60);
    EXPECT_TRUE(control().screen().panel_up(room()));
    press_button();
    // The caption reads as a suggestion, yet with index -1 the button opens no prompt. It only
    // saves, which the stored gold shows.
    EXPECT_TRUE(fake.dialogs.asked().empty());
    EXPECT_EQ(global.gold, 5000);
    EXPECT_EQ(saved("global.gold"), 5000);
}

TEST_F(ItemRoomTest, LabelsDoNotPileUpAndArtifactsWriteIntoTheMovedLevelLabel) {
    global.item00 = 3;
    enter();
    for (int round = 0; round < 3; ++round) {
        choose(8);
        choose(0);
        choose(10);
    }
    frames(100);  // a label of the default life would be gone and made again by now
    // Nine choices have been made by now, so a label created per choice and never reused would
    // push the count past two.
    EXPECT_EQ(room().count<obj_ui_label>(), 2);
    choose(0);
    EXPECT_EQ(level_text(), "+ 3 (PET 0)");
    // The label stays at its shifted place, x = 770, when an artifact writes its level into it.
    EXPECT_EQ(control().ui_item_level->x, 690 + 80);
}

// ---- room end ---------------------------------------------------------------------

TEST_F(ItemRoomTest, RankingIsTheSumOfOwnLevelsAndReachesTheRoomEndsSave) {
    global.item00 = 2;
    global.item03 = 1;
    global.item06 = 4;
    global.pet_item[1] = 5;  // bonuses do not count
    // A stale value that the room's end must overwrite: 2 + 1 + 4 = 7, with the bonus of 5 left
    // out.
    global.item_rangking = 99;
    enter();
    press_back();
    frames(1);
    EXPECT_EQ(global.item_rangking, 7);
    EXPECT_EQ(saved("global.item_rangking"), 7);
}

// ---- loading ------------------------------------------------------------------------

TEST_F(ItemRoomTest, LoadingBringsEconomyAndPetFieldsIntoRange) {
    struct Case {
        const char* key;
        double stored, loaded;
    };
    // Negative values rise to 0, fractions are rounded (2.7 becomes 3), and values past a field's
    // top come down to it. For item09, pet_item[11] and pet_skill[8] even small positive values
    // load as 0.
    const Case cases[] = {
        {"global.gold", -100, 0},        {"global.egg", -10, 0},          {"global.item00", -10, 0},
        {"global.item01", 2.7, 3},       {"global.item09", 3, 0},         {"global.pet_item[0]", -5, 0},
        {"global.pet_item[3]", 40, 6},   {"global.pet_item[11]", 2, 0},   {"global.pet_skill[8]", 1, 0},
        {"global.skill_storm", -1, 0},   {"global.pet_attack_damage", 900, 40},
        {"global.stickman_lucky_chance", 250, 100}, {"global.item02", 1e300, kExactWholeTop},
        {"global.item_rangking", -3, 0},
    };
    // The values are written into the save file itself, not into the globals, so that they pass
    // through loading on the way in.
    fake.ini.open(kSaveFileName);
    for (const Case& c : cases) fake.ini.write_real(kSaveSection, c.key, c.stored);
    fake.ini.close();
    // The next launch loads the file.
    start(kStartRoom);
    frames(3);
    ASSERT_EQ(room().name(), kLobbyRoomName);
    for (const Case& c : cases) EXPECT_EQ(global_field_find(c.key)->number(global), c.loaded) << c.key;
    EXPECT_EQ(global.item_total[0], 0);  // the totals follow the corrected levels
    EXPECT_EQ(global.item_total[2], kExactWholeTop);
    // An attempt then costs more than any wallet holds, and takes nothing.
    global.gold = kExactWholeTop;
    tap(find_control("item"));
    frames(2);
    choose(2);
    press_button();
    // At this level (T + 1) x 7500 is beyond the top a purse can hold, so the press is refused and
    // both gold and level stay as they were.
    EXPECT_EQ(global.gold, kExactWholeTop);
    EXPECT_EQ(global.item02, kExactWholeTop);
}

}  // namespace
}  // namespace zembo::test
