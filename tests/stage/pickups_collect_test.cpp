/*
 * Puts drops where a player can touch them, runs a frame or more, and compares the wallet globals,
 * HUD counters, labels and sounds with what each kind should give. The first fixture has no run
 * controller, so gains land in the globals within the frame. The wave fixture swaps the shared
 * callbacks of wave_run_link() for a small test controller and puts the saved ones back
 * afterwards. The stage fixture has a real controller, where coins and eggs wait as pending
 * results. A room must be entered or started before a drop is made, because drops are placed by
 * the hero's position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "controller_fixture.h"
#include "engine/collision.h"
#include "hero/particle_bursts.h"
#include "world/pickups.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_counting.h"
#include "world_fixture.h"

namespace zembo::test {
namespace {

// --- without a run controller: the wallet is credited at once

class CollectTest : public WorldTest {
protected:
    // A drop made on the hero: he collects it in the next frame.
    template <typename T>
    T* on_hero() {
        return room().create<T>(hero().x, hero().y - 20);
    }
    // Returns the amounts of the plus texts in the room, so one comparison checks both how many
    // there are and what they show; an empty vector means no text was made.
    std::vector<double> plus_texts() {
        std::vector<double> v;
        room().each<obj_gold_get_text>([&](const obj_gold_get_text& t) { v.push_back(t.point); });
        return v;
    }
    // Each label visited overwrites the text, so the last one in the room's order wins. With no
    // label the result is empty.
    std::string last_label() {
        std::string text;
        room().each<obj_ui_label>([&](const obj_ui_label& l) { text = *l.control_text(); });
        return text;
    }
    // Counts exact name matches. The row loops expect 1 in each pass although sounds repeat
    // between rows, so they rely on enter() beginning a new record.
    int played(const std::string& name) {
        const auto p = fixture().audio.played();
        return static_cast<int>(std::count(p.begin(), p.end(), name));
    }
};

TEST_F(CollectTest, CoinsEggsAndCatnipCreditTheWallet) {
    struct Row {
        const char* what;
        DropKind kind;
        double gold, egg, catnip;  // gained
        // -1 is what a counter's uiSetScore holds until a target is given, so it proves that the
        // drop left that counter alone.
        double gold_counter, egg_counter;  // the HUD counters' targets, -1 = not set
        bool plus_text;
        const char* sound;
    };
    // Every row starts from 1000 gold and 3 eggs. A coin of 44 gives the target 1044 and an egg
    // gives 4, while catnip sends the unchanged 1000 and 3.
    const Row rows[] = {
        {"stage coin", DropKind::gold, 44, 0, 0, 1044, -1, true, "sound_gold"},
        {"boss coin", DropKind::boss_gold, 44, 0, 0, 1044, -1, true, "sound_gold"},
        {"stage egg", DropKind::egg, 0, 1, 0, -1, 4, false, "sound_egg"},
        // Catnip refreshes all the resource counters.
        {"catnip", DropKind::catnip, 0, 0, 1, 1000, 3, true, "sound_gold"},
        {"wave coin", DropKind::wave_gold, 44, 0, 0, 1044, -1, true, "sound_gold"},
        {"wave egg", DropKind::wave_egg, 0, 1, 0, -1, 4, false, "sound_egg"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        enter();
        global.stage_number = 22;
        global.gold = 1000;
        global.egg = 3;
        global.catnip = 5;
        // Both counters must exist before the drop is collected, or there would be nothing to
        // receive a target.
        auto* gold_counter = room().create<ui_gold>(10, 10);
        auto* egg_counter = room().create<ui_egg>(10, 40);
        bouncing_drop* d = nullptr;
        switch (r.kind) {
            case DropKind::gold: d = on_hero<obj_gold>(); break;
            case DropKind::boss_gold: d = on_hero<obj_boss_gold>(); break;
            case DropKind::egg: d = on_hero<obj_egg>(); break;
            case DropKind::catnip: d = on_hero<obj_catnip>(); break;
            case DropKind::wave_gold: d = on_hero<obj_wave_gold>(); break;
            // The default stands for the wave egg, so a row with a further kind needs its own case
            // above.
            default: d = on_hero<obj_wave_egg>(); break;
        }
        // Replaces the worth a coin got at creation, so the result does not depend on the stage
        // number. Eggs and catnip keep their 1.
        if (r.gold > 0) d->point = 44;
        // The drop is gone after the frame, so its id is kept and the pointer is not read again.
        const int id = d->id();
        frames(1);
        EXPECT_FALSE(lives(id));
        EXPECT_EQ(global.gold, 1000 + r.gold);
        EXPECT_EQ(global.egg, 3 + r.egg);
        EXPECT_EQ(global.catnip, 5 + r.catnip);
        EXPECT_EQ(gold_counter->uiSetScore, r.gold_counter) << "the HUD counts to the wallet";
        EXPECT_EQ(egg_counter->uiSetScore, r.egg_counter);
        EXPECT_EQ(plus_texts(), r.plus_text ? std::vector<double>{r.kind == DropKind::catnip ? 1.0 : 44.0}
                                            : std::vector<double>{});
        EXPECT_EQ(played(r.sound), 1);
        EXPECT_EQ(room().count<obj_particle_attack_motion>(), 1);
    }
}

TEST_F(CollectTest, HealthPotionHealsUpToTheMaximum) {
    struct Row {
        // The share is a fraction of the maximum, not of the current health: 130 * 0.15 heals
        // 19.5, which takes 50 to 69.5. A heal with a fraction is shown with two decimals.
        double max, health, share, after;
        const char* label;
    };
    const Row rows[] = {
        {100, 95, 0.1, 100, "+10"},     // cut at the maximum, the whole heal shown
        {100, 100, 0.15, 100, "+15"},   // full: nothing changes, still shown
        {100, 40, 0.3, 70, "+30"},
        {130, 50, 0.15, 69.5, "+19.50"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.health);
        enter();
        global.stickman_health_total = r.max;
        hero().player_health = r.health;
        auto* p = on_hero<obj_health_potion>();
        // Overrides the share that creation derives from the item level.
        p->point = r.share;
        const int id = p->id();
        frames(1);
        EXPECT_FALSE(lives(id));
        EXPECT_NEAR(hero().player_health, r.after, 1e-9);
        EXPECT_EQ(last_label(), r.label);
        EXPECT_EQ(played("sound_potion_consume"), 1);
    }
}

// Each skill loses its own amount: 3, 4, 4, 9, 14, 18 and 12 in the order set here. Nothing is cut
// at zero, so 0 - 18 stays -18.
TEST_F(CollectTest, ManaPotionTakesSecondsOffEveryCooldown) {
    enter();
    global.skill_fireball_cooltime = 10;
    global.skill_storm_cooltime = 10;
    global.skill_punch_cooltime = 2;
    global.skill_sword_cooltime = 30;
    global.skill_blast_cooltime = 14;
    global.skill_lightning_cooltime = 0;
    global.skill_throw_cooltime = 20;
    on_hero<obj_mana_potion>();
    frames(1);
    EXPECT_EQ(global.skill_fireball_cooltime, 7);
    EXPECT_EQ(global.skill_storm_cooltime, 6);
    EXPECT_EQ(global.skill_punch_cooltime, -2) << "below 0 counts as ready";
    EXPECT_EQ(global.skill_sword_cooltime, 21);
    EXPECT_EQ(global.skill_blast_cooltime, 0);
    EXPECT_EQ(global.skill_lightning_cooltime, -18);
    EXPECT_EQ(global.skill_throw_cooltime, 8);
    EXPECT_EQ(last_label(), kManaPotionText);
}

// At 2 pixels a frame, 40 frames lift the text by 80, and the 41st frame removes it.
TEST_F(CollectTest, ThePlusTextRisesAndLivesFortyFrames) {
    enter();
    auto* t = create_gold_get_text(room(), 300, 300, 12);
    EXPECT_EQ(t->font, 2);
    EXPECT_EQ(t->vspeed, -2);
    const int id = t->id();
    frames(40);
    EXPECT_TRUE(lives(id));
    EXPECT_EQ(t->y, 300 - 80);
    frames(1);
    EXPECT_FALSE(lives(id));
}

// Potions go to the hero himself, coins to anything of the player kind.
class test_player_double : public obj_parent_player {
    ZEMBO_KIND(test_player_double, obj_parent_player)
public:
    void create() override { set_sprite("spr_block"); }
};

TEST_F(CollectTest, OtherPlayerKindsTakeCoinsButNotPotions) {
    enter();
    auto* other = room().create<test_player_double>(200, 300);
    auto* coin = room().create<obj_gold>(200, 300);
    auto* potion = room().create<obj_health_potion>(200, 300);
    // Creation shifts and throws a drop, so position, speed and gravity are set again. Both then
    // stay on the double for the frame, and the kind of the drop is the one thing that decides.
    coin->x = potion->x = other->x + 16;
    coin->hspeed = potion->hspeed = coin->vspeed = potion->vspeed = 0;
    coin->gravity = potion->gravity = 0;
    const int c = coin->id(), p = potion->id();
    frames(1);
    EXPECT_FALSE(lives(c));
    EXPECT_TRUE(lives(p));
}

// A stand-in for the wave mode's run controller, handed over as the wave mode does.
class test_wave_control : public Instance {
    ZEMBO_KIND(test_wave_control, Instance)
public:
    // The link's callbacks read and write these fields; the 4 comes back as the counting step in
    // the test below.
    double result_money = 0, result_egg = 0, phase_number = 4;
};

class WaveCreditTest : public CollectTest {
protected:
    void SetUp() override {
        CollectTest::SetUp();
        // wave_run_link() returns a reference to shared state, so it is saved before the first
        // write; otherwise later tests would still see the test controller.
        saved_ = wave_run_link();
        counted_.clear();
        WaveRunLink& w = wave_run_link();
        // The controller is named by its kind, which is also what makes the casts in the callbacks
        // below valid.
        w.control = &test_wave_control::kind_info();
        // Returns a reference so that the collected amount can be added in place.
        w.result_money = [](Instance& c) -> double& { return static_cast<test_wave_control&>(c).result_money; };
        w.result_egg = [](Instance& c) -> double& { return static_cast<test_wave_control&>(c).result_egg; };
        w.phase_number = [](const Instance& c) { return static_cast<const test_wave_control&>(c).phase_number; };
        w.count_run_gold = [](Room&, double target, double step) { counted_.emplace_back(target, step); };
    }
    void TearDown() override {
        wave_run_link() = saved_;
        CollectTest::TearDown();
    }
    // Static, so the callback can record without capturing the fixture. It therefore outlives each
    // test and is cleared in SetUp.
    static inline std::vector<std::pair<double, double>> counted_;
    WaveRunLink saved_;
};

TEST_F(WaveCreditTest, WaveDropsAlsoCreditTheLiveWaveRun) {
    enter();
    global.gold = 100;
    global.egg = 2;
    auto* control = room().create<test_wave_control>(0, 0);
    control->result_money = 10.5;
    auto* coin = on_hero<obj_wave_gold>();
    coin->point = 30;
    on_hero<obj_wave_egg>();
    frames(1);
    EXPECT_EQ(global.gold, 130);
    EXPECT_EQ(global.egg, 3);
    EXPECT_EQ(control->result_money, 40.5);
    EXPECT_EQ(control->result_egg, 1);
    // One entry for two drops: the coin asks for a count, the egg does not. 10.5 + 30 is 40.5, and
    // the half is not rounded up.
    ASSERT_EQ(counted_.size(), 1u);
    EXPECT_EQ(counted_[0].first, 40) << "the counter counts to the run's gold, rounded";
    EXPECT_EQ(counted_[0].second, 4) << "in steps of the wave number";
}

TEST_F(WaveCreditTest, WithoutAWaveControllerOnlyTheWalletGains) {
    // The link is filled in, but no controller instance is in the room, so the run's share is
    // skipped.
    enter();
    global.gold = 100;
    auto* coin = on_hero<obj_wave_gold>();
    coin->point = 30;
    frames(1);
    EXPECT_EQ(global.gold, 130);
    EXPECT_TRUE(counted_.empty());
}

// --- the review egg

TEST_F(CollectTest, ReviewEggFallsToTheGroundAndPaysWhenPressed) {
    enter();
    global.egg = 4;
    global.review = 1;
    auto* e = room().create<obj_review_egg>(300, 200);
    e->point = 5;
    auto* egg_counter = room().create<ui_egg>(10, 40);
    EXPECT_EQ(played("sound_gold_create"), 1);
    EXPECT_EQ(e->image_xscale, 1) << "full size";
    frames(120);
    EXPECT_EQ(e->gravity, 0);
    EXPECT_EQ(e->vspeed, 0);
    EXPECT_NEAR(e->bbox().bottom, kGroundTop, 1);
    // The box and id are read before the press, because the press destroys the egg.
    const Box b = e->bbox();
    const int id = e->id();
    fixture().press((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    EXPECT_FALSE(lives(id));
    EXPECT_EQ(global.egg, 9);
    EXPECT_EQ(global.review, 0);
    EXPECT_EQ(egg_counter->lsvalue, 9) << "the counter took the new target in the same frame";
    EXPECT_EQ(plus_texts(), std::vector<double>{5});
    EXPECT_EQ(played("sound_egg"), 1);
}

// --- in the stage: the run's pending results

class StageCollectTest : public StageTest {
protected:
    // Repeated here because this fixture derives from StageTest and not from CollectTest.
    template <typename T>
    T* on_hero() {
        return room().create<T>(hero().x, hero().y - 20);
    }
};

TEST_F(StageCollectTest, StageCoinsAndEggsGoToThePendingResults) {
    start();
    hold_spawns();
    global.gold = 500;
    global.egg = 7;
    auto* gold_counter = room().create<ui_gold>(10, 10);
    auto* egg_counter = room().create<ui_egg>(10, 40);
    auto* coin = on_hero<obj_gold>();
    coin->point = 25;
    auto* boss_coin = on_hero<obj_boss_gold>();
    boss_coin->point = 264;
    on_hero<obj_egg>();
    // Both coins land in the same frame and must add up: 25 + 264 = 289, shown as 789 on the HUD.
    frames(1);
    EXPECT_EQ(control().result_money, 289);
    EXPECT_EQ(control().result_egg, 1);
    EXPECT_EQ(global.gold, 500) << "credited when the room ends";
    EXPECT_EQ(global.egg, 7);
    EXPECT_EQ(gold_counter->uiSetScore, 500 + 289) << "the HUD shows wallet plus pending";
    EXPECT_EQ(egg_counter->uiSetScore, 7 + 1);

    const double catnip = global.catnip;
    on_hero<obj_catnip>();
    frames(1);
    EXPECT_EQ(global.catnip, catnip + 1) << "catnip goes to the record at once";
}

TEST_F(StageCollectTest, AfterAClearTheDropsFlyInAndStillCount) {
    start();
    hold_spawns();
    sturdy_hero();
    room().create<obj_gold>(200, 450)->point = 11;
    room().create<obj_gold>(1100, 450)->point = 13;
    // Lets both coins come down before the clear is flagged.
    frames(100);
    global.game_clear = 1;
    frames(60 * 3 + 200);  // three seconds at the stage's 60 frames a second, then the flight
    EXPECT_EQ(room().count<obj_gold>(), 0);
    // A coin that vanished unpaid would also leave the room empty, so the sum 11 + 13 is what
    // proves that both were collected.
    EXPECT_EQ(control().result_money, 24);
}

}  // namespace
}  // namespace zembo::test
