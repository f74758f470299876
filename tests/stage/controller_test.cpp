// The stage run controller: set-up, spawn gates and phases, the boss call, the run
// clock and the cooldown tick, the clear and the failure, the back-key question and
// the commit of the pending results when the room ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "controller_fixture.h"
#include "core/game.h"
#include "engine/particles.h"
#include "stage/obj_screen.h"
#include "stage/result_panel.h"
#include "ui/ui_counting.h"
#include "ui/ui_notices.h"

namespace zembo::test {
namespace {

// Stand-ins for the flier and boss kinds, registered where the controller looks for them.
class test_flier : public obj_enemy_parent {
    ZEMBO_KIND(test_flier, obj_enemy_parent)
public:
    void create() override { family = MonsterFamily::flier; }
};
// Takes the place of the real bosses so that a test can count the controller's call and read the
// start point without any stage_boss behaviour. Tests fill the whole boss table with it, and the
// fixture's TearDown puts the real kinds back.
class test_boss : public obj_enemy_parent {
    ZEMBO_KIND(test_boss, obj_enemy_parent)
public:
    void create() override { family = MonsterFamily::boss; }
};

// ---------------------------------------------------------------- tables

TEST(StageTables, GroundCapPerPhaseByStage) {
    // The cap is this number times the phase, so stage 1 allows 3 ground monsters in phase 1 and 6
    // in phase 2. The values tested lie on both sides of each change, 10 to 11 and 30 to 31.
    EXPECT_EQ(stage_mon_multi(1), 3);
    EXPECT_EQ(stage_mon_multi(10), 3);
    EXPECT_EQ(stage_mon_multi(11), 4);
    EXPECT_EQ(stage_mon_multi(30), 4);
    EXPECT_EQ(stage_mon_multi(31), 5);
}

TEST(StageTables, BossByStage) {
    // The result is an index from 0, one less than the boss's kind number: stage 20 gives 2, which
    // is the third boss. From stage 60 on it is held at 6, the last entry.
    const std::array<std::pair<double, int>, 8> cases{
        {{1, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {59, 5}, {60, 6}, {300, 6}}};
    for (const auto& [stage, boss] : cases) EXPECT_EQ(stage_boss_index(stage), boss) << stage;
}

TEST(StageTables, ItemFourGivesGoldBonusAndAutoLoot) {
    struct Case {
        double level, bonus, loot;
    };
    // A level without a row of its own keeps the bonus of the one below it, as 2 and 4 do.
    // Auto-loot starts at 10, apart from the step in the bonus at 15, and levels past 15 stay on
    // the last row.
    for (const Case c : {Case{0, 0, 0}, Case{1, 0.05, 0}, Case{2, 0.05, 0}, Case{3, 0.1, 0}, Case{4, 0.1, 0},
                         Case{5, 0.15, 0}, Case{6, 0.15, 0}, Case{7, 0.2, 0}, Case{8, 0.25, 0}, Case{9, 0.3, 0},
                         Case{10, 0.3, 1}, Case{14, 0.3, 1}, Case{15, 0.5, 1}, Case{40, 0.5, 1}}) {
        const Item4Row r = item4_row(c.level);
        EXPECT_DOUBLE_EQ(r.item04_option, c.bonus) << c.level;
        EXPECT_DOUBLE_EQ(r.auto_loot, c.loot) << c.level;
    }
}

TEST(StageTables, SpawnKindByStage) {
    rng().set_seed(3);
    // At stage 19 the first kind is still the only one, so every one of the draws must be 0.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(stage_spawn_kind(19), 0);
    std::array<int, 7> seen{};
    for (int i = 0; i < 8000; ++i) seen[static_cast<std::size_t>(stage_spawn_kind(150))]++;
    // Eight draws 0 to 7, the last two held at the seventh kind: it comes twice as often.
    for (int k = 0; k < 6; ++k) {
        // Of 8000 draws about 1000 fall on each of the first six kinds and 2000 on the seventh.
        // The limits of 800 and 1.6 times leave room for chance but would fail if the last two
        // draws were not joined.
        EXPECT_GT(seen[static_cast<std::size_t>(k)], 800) << k;
        EXPECT_GT(seen[6], 1.6 * seen[static_cast<std::size_t>(k)]) << k;
    }
}

// ---------------------------------------------------------------- set-up

TEST_F(StageTest, SetUpStartsAFreshRun) {
    // The record is left as a finished run might leave it, with both end flags up, to show that
    // the set-up lowers them. Stage 12 selects cap 4 and boss index 1, and item level 12 falls in
    // the rows from 10 to 14, so 0.3 with auto-loot.
    global.stage_number = 12;
    global.item_total[4] = 12;
    global.game_clear = 1;
    global.game_failed = 1;
    start();
    main_ui_control& c = control();
    // The quota is drawn anew for each run, so only its range can be checked.
    EXPECT_GE(c.clear_monster, 25);
    EXPECT_LE(c.clear_monster, 40);
    EXPECT_DOUBLE_EQ(c.time_01, 90);
    EXPECT_DOUBLE_EQ(c.mon_multi, 4);
    EXPECT_DOUBLE_EQ(c.phase_number, 1);
    EXPECT_DOUBLE_EQ(c.boss, 1);
    EXPECT_DOUBLE_EQ(global.game_clear, 0);
    EXPECT_DOUBLE_EQ(global.game_failed, 0);
    EXPECT_DOUBLE_EQ(global.item04_option, 0.3);
    EXPECT_DOUBLE_EQ(global.auto_loot, 1);
    EXPECT_EQ(room().count<obj_stickman>(), 1);
    EXPECT_DOUBLE_EQ(hero().x, room().width / 2.0);
    // The background is one of several, so the test accepts whichever name of the table is in
    // place.
    bool known = false;
    for (int asset : kStageBackgrounds)
        known |= room().backgrounds[kBackLayer].sprite == stage_background_name(asset);
    EXPECT_TRUE(known) << room().backgrounds[kBackLayer].sprite;
}

TEST_F(StageTest, PetComesOnlyWhenOwnedAndItsKindExists) {
    // Any kind will do as the pet, since only its presence is checked. A pet damage of 0 means
    // that none is owned.
    stage_kinds().pet = kind_ref<test_flier>();
    global.pet_attack_damage = 0;
    start();
    EXPECT_EQ(room().count<test_flier>(), 0);
    global.pet_attack_damage = 4;
    start();
    EXPECT_EQ(room().count<test_flier>(), 1);
}

// ---------------------------------------------------------------- gates and phases

TEST_F(StageTest, GroundSpawnAtAnEdgeThenTheGateWaits) {
    start();
    // The ground gate is open when a run starts, so the very first frame brings a monster.
    frames(1);
    ASSERT_EQ(room().count<ground_monster>(), 1);
    ground_monster* m = room().first<ground_monster>();
    EXPECT_TRUE(m->xstart == 0 || m->xstart == 1280) << m->xstart;
    EXPECT_DOUBLE_EQ(m->ystart, main_ui_control::kSpawnY);
    EXPECT_TRUE(m->is<obj_ground_enemy_01>());
    // The counter runs one ahead of the monsters present: one on the field reads as 2. The cap
    // test below relies on the same offset.
    EXPECT_DOUBLE_EQ(control().monster_number, 2);
    // A value of 1 means the gate is shut; its alarm opens it again.
    EXPECT_DOUBLE_EQ(control().summon_enemy, 1);
    // The gate reopens after 30 to 120 frames, and the next monster comes at once.
    int waited = 0;
    // The limit of 200 ends the loop if the gate stays shut, and the upper bound of 120 below then
    // fails the test.
    while (room().count<ground_monster>() < 2 && waited < 200) {
        frames(1);
        ++waited;
    }
    EXPECT_GE(waited, 30);
    EXPECT_LE(waited, 120);
    EXPECT_DOUBLE_EQ(control().monster_number, 3);
}

TEST_F(StageTest, GroundCapHoldsThroughTheRun) {
    start();
    sturdy_hero();
    const main_ui_control& c = control();
    // This is 40 seconds of play at 60 frames a second. The loop stops with the run, because the
    // end removes the monsters and the count would no longer match.
    for (int f = 0; f < 2400 && global.game_failed == 0 && global.game_clear == 0; ++f) {
        frames(1);
        const int present = room().count<ground_monster>();
        ASSERT_EQ(present, c.monster_number - 1) << f;
        // In stage 1 this allows 3 in the first phase, 6 in the second and so on, as the phase
        // number multiplies the cap.
        ASSERT_LE(present, c.phase_number * c.mon_multi) << f;
    }
}

TEST_F(StageTest, FliersOnlyFromStageElevenAndOneAtATime) {
    stage_kinds().air.fill(kind_ref<test_flier>());
    global.stage_number = 10;
    start();
    sturdy_hero();
    frames(400);
    EXPECT_EQ(room().count<test_flier>(), 0);

    global.stage_number = 11;
    start();
    sturdy_hero();
    frames(1);
    ASSERT_EQ(room().count<test_flier>(), 1);
    EXPECT_DOUBLE_EQ(room().first<test_flier>()->xstart, main_ui_control::kAirSpawnX);
    EXPECT_DOUBLE_EQ(room().first<test_flier>()->ystart, main_ui_control::kAirSpawnY);
    // As with the ground monsters, the counter is one ahead: 2 stands for a single flier.
    EXPECT_DOUBLE_EQ(control().air_monster_number, 2);
    frames(400);
    EXPECT_EQ(room().count<test_flier>(), 1);
    // Its death lowers the count; the next comes once the gate has reopened.
    room().first<test_flier>()->destroy();
    control().air_monster_number -= 1;
    frames(1);
    EXPECT_EQ(room().count<test_flier>(), 1);
}

TEST_F(StageTest, PhasesPassByMonstersGoneAndTheQuotaCallsTheBoss) {
    struct Case {
        double gone, quota, phase;
    };
    stage_kinds().boss.fill(kind_ref<test_boss>());
    // The phases follow the number of monsters gone, while the boss call, phase 6, follows the
    // drawn quota: 39 gone is still phase 5 when the quota is 40, and 25 is already phase 6 when
    // it is 25.
    for (const Case c : {Case{4, 25, 1}, Case{5, 25, 2}, Case{14, 25, 3}, Case{19, 25, 4}, Case{24, 25, 5},
                         Case{25, 25, 6}, Case{39, 40, 5}, Case{40, 40, 6}}) {
        // Each case begins again in phase 1 and gets a single frame, so the controller has to pass
        // several phases at once, from 1 to 6 for 25 gone of 25.
        start();
        hold_spawns();
        sturdy_hero();
        control().clear_monster = c.quota;
        control().monster_number_temp = c.gone;
        frames(1);
        EXPECT_DOUBLE_EQ(control().phase_number, c.phase) << c.gone << " of " << c.quota;
        EXPECT_EQ(room().count<test_boss>(), c.phase == 6 ? 1 : 0) << c.gone;
    }
}

TEST_F(StageTest, BossCallDimsTheBackAndTurnsTheMusic) {
    stage_kinds().boss.fill(kind_ref<test_boss>());
    start();
    hold_spawns();
    sturdy_hero();
    // The sounds of the start are dropped from the log, so what is found later was played by the
    // boss call.
    audio().clear_calls();
    control().phase_number = 5;
    control().monster_number_temp = control().clear_monster;
    frames(1);
    // The same dim blend marks a failure; a clear puts the back at 16777215 again.
    EXPECT_EQ(room().backgrounds[kBackLayer].blend, 4210752u);
    ASSERT_EQ(room().count<test_boss>(), 1);
    EXPECT_DOUBLE_EQ(room().first<test_boss>()->xstart, main_ui_control::kBossX);
    const auto played = audio().played();
    EXPECT_NE(std::find(played.begin(), played.end(), "sound_boss"), played.end());
    // The boss is called once.
    frames(30);
    // The count of gone monsters still meets the quota during these frames, so only the phase
    // already reached prevents a second boss.
    EXPECT_EQ(room().count<test_boss>(), 1);
}

// ---------------------------------------------------------------- clock and cooldowns

TEST_F(StageTest, ClockRunsOutIntoAFailure) {
    start();
    sturdy_hero();
    int f = 0;
    // The limit lies five seconds past the 90 of the clock, so a clock that never ran out would
    // end the loop and fail the check below.
    while (global.game_failed == 0 && f < 95 * 60) {
        frames(1);
        ++f;
    }
    EXPECT_DOUBLE_EQ(global.game_failed, 1);
    EXPECT_DOUBLE_EQ(control().time_01, 0);
    EXPECT_GE(f, 90 * 60);
    // Up to three frames are allowed between the last second and the failure flag.
    EXPECT_LE(f, 90 * 60 + 3);
    EXPECT_EQ(room().count<obj_enemy_parent>(), 0);
    // After the end nothing counts down any more.
    frames(5 * 60);
    EXPECT_DOUBLE_EQ(control().time_01, 0);
}

TEST_F(StageTest, CooldownTickSkipsUnlearnedSkills) {
    start();
    hold_spawns();
    // A skill total of 0 marks the skill as unlearned. The storm's cooldown is set to the same 3
    // as the fireball's, so the two differ only in that.
    global.skill_total[0] = 1;
    global.skill_fireball_cooltime = 3;
    global.skill_total[1] = 0;
    global.skill_storm_cooltime = 3;
    global.skill_total[2] = 2;
    global.skill_punch_cooltime = -2;  // a mana potion may push it below 0: it stays
    // Sixty frames make one tick: the clock goes from 90 to 89 and the fireball from 3 to 2.
    frames(60);
    EXPECT_DOUBLE_EQ(control().time_01, 89);
    EXPECT_DOUBLE_EQ(global.skill_fireball_cooltime, 2);
    EXPECT_DOUBLE_EQ(global.skill_storm_cooltime, 3);
    EXPECT_DOUBLE_EQ(global.skill_punch_cooltime, -2);
    // Three more ticks reach 0 after two and must then hold there instead of going below.
    frames(60 * 3);
    EXPECT_DOUBLE_EQ(global.skill_fireball_cooltime, 0);
    // The end of the run stops the tick for good.
    global.skill_fireball_cooltime = 10;
    global.game_failed = 1;
    frames(60 * 3);
    EXPECT_DOUBLE_EQ(global.skill_fireball_cooltime, 10);
    // The clock had lost 1 + 3 seconds when the run ended, and 86 shows that the last three
    // seconds took nothing more.
    EXPECT_DOUBLE_EQ(control().time_01, 86);
}

// ---------------------------------------------------------------- the end of the run

TEST_F(StageTest, ClearRaisesTheStageOnceAndBringsTheResultUp) {
    global.stage_number = 7;
    start();
    hold_spawns();
    Instance* waiting = room().first<obj_ui_text>();
    ASSERT_NE(waiting, nullptr);
    // One text is switched off beforehand, because the clear must wake deactivated instances. The
    // reference is kept, as a search of the room might pass over an inactive one.
    room().deactivate(*waiting);
    // The back starts dimmed, as a boss call leaves it, so that its return to full brightness can
    // be seen.
    room().backgrounds[kBackLayer].blend = 4210752;
    global.game_clear = 1;
    frames(1);
    EXPECT_TRUE(control().result_shown());
    EXPECT_DOUBLE_EQ(global.stage_number, 8);
    EXPECT_TRUE(waiting->active());
    EXPECT_EQ(room().backgrounds[kBackLayer].blend, 16777215u);
    const double clock = control().time_01;
    // The clear flag stays up all this time, so a stage raised in each frame of it would show at
    // once.
    frames(200);
    EXPECT_DOUBLE_EQ(global.stage_number, 8);
    EXPECT_DOUBLE_EQ(control().time_01, clock);
}

TEST_F(StageTest, HudCountersFollowTheRun) {
    global.gold = 500;
    global.egg = 2;
    global.catch_point = -1;
    start();
    hold_spawns();
    // One frame more than a second: the clock ticks at 60, and the counter takes the new value in
    // the step after.
    frames(61);
    EXPECT_DOUBLE_EQ(room().first<ui_time_01>()->lsvalue, 89);
    // Monsters with no health left die in the next frames and bring the counter to 2.
    place_ground(1, 100, 455).enemy_health = 0;
    place_ground(1, 300, 455).enemy_health = 0;
    frames(2);
    EXPECT_DOUBLE_EQ(room().first<ui_monster>()->lsvalue, 2);
    // After a clear the wallet counters show wallet plus pending, also for gold that comes late.
    control().result_money = 40;
    control().result_egg = 1;
    global.game_clear = 1;
    frames(2);
    // The wallet of 500 plus 40 pending gives 540, and 2 eggs plus 1 give 3; with 90 pending it is
    // 590. The wallet itself is not credited until the room ends.
    EXPECT_DOUBLE_EQ(room().first<ui_gold>()->lsvalue, 540);
    EXPECT_DOUBLE_EQ(room().first<ui_egg>()->lsvalue, 3);
    control().result_money = 90;
    frames(2);
    EXPECT_DOUBLE_EQ(room().first<ui_gold>()->lsvalue, 590);
}

TEST_F(StageTest, WalletCounterMovesEvenFromAnEmptyWallet) {
    global.gold = 0;
    start();
    hold_spawns();
    control().result_money = 30;
    global.game_clear = 1;
    // lsvalue is the target and lscurval the figure on its way there, so enough frames must pass
    // for it to arrive.
    frames(40);
    EXPECT_DOUBLE_EQ(room().first<ui_gold>()->lscurval, 30);
}

TEST_F(StageTest, FailureDimsTheBackAndKeepsTheStage) {
    global.stage_number = 7;
    start();
    hold_spawns();
    global.game_failed = 1;
    frames(1);
    EXPECT_TRUE(control().result_shown());
    // Unlike a clear, a failure must leave the stage number as it was.
    EXPECT_DOUBLE_EQ(global.stage_number, 7);
    EXPECT_EQ(room().backgrounds[kBackLayer].blend, 4210752u);
}

TEST_F(StageTest, AfterAFailureThePanelIsSetOnceAfterAClearItFollows) {
    // The targets of the panel's gold counter and the HUD's, as more gold comes in after the end.
    auto panel_gold = [this] {
        // Without a panel the result is -1, which matches none of the expected amounts.
        const ui_result_counter* l = result_counter(room(), ResultCount::gold);
        return l ? l->lsvalue : -1;
    };
    // Both endings run the same steps. The 25 gold that comes in afterwards lifts the counters to
    // 65 after a clear, while after a failure they stay at the 40 they were given once.
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "clear" : "failure");
        // The flag raised in the first round is lowered by the set-up of the new run, so the two
        // endings never overlap.
        start();
        hold_spawns();
        control().result_money = 40;
        (cleared ? global.game_clear : global.game_failed) = 1;
        frames(2);  // the counters take their new targets in their next step
        EXPECT_DOUBLE_EQ(panel_gold(), 40);
        EXPECT_DOUBLE_EQ(room().first<ui_gold>()->lsvalue, global.gold + 40);
        control().result_money = 65;
        frames(2);
        EXPECT_DOUBLE_EQ(panel_gold(), cleared ? 65 : 40);
        EXPECT_DOUBLE_EQ(room().first<ui_gold>()->lsvalue, global.gold + (cleared ? 65 : 40));
    }
}

TEST_F(StageTest, OneShotEffectsAreClearedEveryThreeHundredFrames) {
    start();
    hold_spawns();
    ParticleWorld& fx = rt().particles();
    // The remaining time is read from the alarm instead of taken as the full period, since frames
    // may already have passed during the start.
    const int due = control().get_alarm(main_ui_control::kEffectsClearAlarm);
    EXPECT_GT(due, 0);
    EXPECT_LE(due, main_ui_control::kEffectsClearFrames);
    // The effect is made one frame before the alarm. It has hardly begun when it vanishes, so it
    // was cleared and did not simply run out.
    frames(due - 1);
    fx.effect_create_above(EffectKind::rain, 640, 360, 3, colour::white);
    ASSERT_GT(fx.effects().count(), 0);
    frames(1);
    EXPECT_EQ(fx.effects().count(), 0);
    // Re-armed for the room's whole life, also once the run has ended.
    global.game_failed = 1;
    // The alarm was set again when it went off, so a whole period less one frame leads to the same
    // point once more.
    frames(main_ui_control::kEffectsClearFrames - 1);
    fx.effect_create_above(EffectKind::rain, 640, 360, 3, colour::white);
    ASSERT_GT(fx.effects().count(), 0);
    frames(1);
    EXPECT_EQ(fx.effects().count(), 0);
}

TEST_F(StageTest, NoSpawningWithoutAHero) {
    start();
    hold_spawns();
    // The gate is opened by hand after hold_spawns(), so the missing hero is the only thing left
    // that can hold back a monster.
    control().summon_enemy = 0;
    hero().destroy();
    frames(30);
    EXPECT_EQ(room().count<ground_monster>(), 0);
}

// ---------------------------------------------------------------- leaving and the commit

class StageCommitTest : public StageTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Unequal amounts make a credit to the wrong field of the record show up.
    void give_results() {
        control().result_money = 120;
        control().result_egg = 2;
        control().result_monster_kill = 30;
        control().result_monster_get = 1;
    }
    // Leaves the stage in the way named by the test's parameter. Each branch runs at least one
    // frame after its request, so the room has changed before the checks.
    void leave(const std::string& how) {
        if (how == "room_goto") {
            rt().room_goto("GAME_LOBBY");
            frames(1);
        } else if (how == "restart") {
            rt().room_restart();
            frames(1);
        } else if (how == "back_yes") {
            // The answer must be waiting before the key is pressed, because the question is asked
            // while press_back() runs.
            fake().dialogs.push_answer(true);
            press_back();
        } else if (how == "suspend_then_goto") {
            // The suspend saves with the results still pending; the room end after it must credit
            // them to the record once, not a second time.
            game_suspend(rt());
            rt().room_goto("GAME_LOBBY");
            frames(1);
        }
    }
};

TEST_P(StageCommitTest, LeavingCreditsThePendingResultsOnce) {
    global.gold = 1000;
    global.egg = 3;
    global.pickup_gold = 50;
    global.monster_kill = 10;
    global.monster_get = 4;
    start();
    hold_spawns();
    give_results();
    leave(GetParam());
    // Each total is the old value plus the pending one: 1000 + 120 gold, 50 + 120 picked up, 3 + 2
    // eggs, 10 + 30 kills and 4 + 1 captures.
    EXPECT_DOUBLE_EQ(global.gold, 1120);
    EXPECT_DOUBLE_EQ(global.pickup_gold, 170);
    EXPECT_DOUBLE_EQ(global.egg, 5);
    EXPECT_DOUBLE_EQ(global.monster_kill, 40);
    EXPECT_DOUBLE_EQ(global.monster_get, 5);
    // The file is read as well, since a credit held only in memory would be lost at the next
    // launch.
    EXPECT_DOUBLE_EQ(saved("global.gold"), 1120);
    EXPECT_DOUBLE_EQ(saved("global.monster_kill"), 40);
    // Whatever comes next (a new run, the lobby) credits nothing more of this run.
    if (room().name() == "STAGE") {
        // Only a restart ends in STAGE again. Its new controller must start with nothing pending,
        // and the shut gates keep the new run from adding anything before it is left too.
        hold_spawns();
        EXPECT_DOUBLE_EQ(control().result_money, 0);
        rt().room_goto("GAME_LOBBY");
        frames(1);
    }
    frames(2);
    EXPECT_DOUBLE_EQ(global.gold, 1120);
    EXPECT_DOUBLE_EQ(global.egg, 5);
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, StageCommitTest,
                         ::testing::Values("room_goto", "restart", "back_yes", "suspend_then_goto"));

TEST_F(StageTest, SuspendMidRunWritesTheCreditToTheFileOnly) {
    global.gold = 0;
    start();
    hold_spawns();
    control().result_money = 40;
    game_suspend(rt());
    // The file holds the run as a room end would credit it; the record in play does not yet.
    EXPECT_DOUBLE_EQ(saved("global.gold"), 40);
    EXPECT_DOUBLE_EQ(global.gold, 0);
    // The pending gold grows from 40 to 100 after the suspend. The record must end at 100, not
    // 140, so the amount already written to the file is not added again.
    control().result_money = 100;
    rt().room_goto("GAME_LOBBY");
    frames(1);
    EXPECT_DOUBLE_EQ(global.gold, 100);
    EXPECT_DOUBLE_EQ(global.pickup_gold, 100);
    EXPECT_DOUBLE_EQ(saved("global.gold"), 100);
}

TEST_F(StageTest, CommitSurvivesAReplacedSaveHook) {
    set_pre_save_hook({});
    start();
    hold_spawns();
    control().result_egg = 3;
    // The eggs are read while the 3 are still pending, so the difference after the restart is the
    // credit alone.
    const double eggs = global.egg;
    rt().room_restart();
    frames(1);
    EXPECT_DOUBLE_EQ(global.egg, eggs + 3);
}

TEST_F(StageTest, BackKeyAsksAndNoKeepsTheRun) {
    start();
    hold_spawns();
    control().result_money = 70;
    const double gold = global.gold;
    // The first answer is no: the room, the wallet and the pending gold must all be as before.
    fake().dialogs.push_answer(false);
    press_back();
    ASSERT_FALSE(fake().dialogs.asked().empty());
    EXPECT_EQ(fake().dialogs.asked().back().text, "Returning to the lobby?");
    EXPECT_EQ(room().name(), "STAGE");
    EXPECT_DOUBLE_EQ(global.gold, gold);
    EXPECT_DOUBLE_EQ(control().result_money, 70);
    // Also on the result panel.
    global.game_failed = 1;
    frames(1);
    // The run has already failed here, yet the key still asks, and a yes credits the 70 on the way
    // out.
    fake().dialogs.push_answer(true);
    press_back();
    EXPECT_EQ(room().name(), "GAME_LOBBY");
    EXPECT_DOUBLE_EQ(global.gold, gold + 70);
}

TEST_F(StageTest, BackQuestionInKorean) {
    // The text depends only on the language, so no room is started; TearDown puts the old language
    // back.
    global.language = "ko";
    EXPECT_EQ(back_question_text(), "로비로 돌아갈까요?");
}

TEST_F(StageTest, SaveOutsideTheStageCommitsNothing) {
    start();
    hold_spawns();
    control().result_money = 70;
    rt().room_goto("GAME_LOBBY");
    frames(1);
    // The gold is read after the room end has credited the 70, so any change from here on would
    // come from the save itself.
    const double gold = global.gold;
    scr_save();
    EXPECT_DOUBLE_EQ(global.gold, gold);
}

}  // namespace
}  // namespace zembo::test
