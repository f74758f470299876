// The dungeon runs through the runtime: entry from the lobby, set-up and the item-4 row,
// the phase marks and the spawn cap of each dungeon, the forest's distance and clock,
// the boss call and what stops it, the end screens with AGAIN and EXIT, the back key
// and the bonus run.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/lobby_control.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_run_fixture.h"
#include "engine/gml.h"
#include "dungeon/dungeon_rooms.h"
#include "hero/obj_pet01.h"
#include "hero/skill_buttons.h"
#include "ui/ui_button.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_bubbles.h"
#include "ui/ui_counting.h"

namespace zembo {
namespace {

using test::DungeonRunTest;

// The frames of one second at the rooms' 60.
constexpr int kSecond = 60;

// The tests enter a run room, bring its controller to a chosen point and read back the phase,
// status line, labels and end-screen buttons. Some get there by holding a walking key or letting
// the clock run; others write time_01, distance and phase_number directly. A common shortcut is
// phase 6 with the goal at zero: the next check moves to phase 7, which arms the boss call three
// seconds ahead. Each entry builds a new run and clears the end flags, so one test can loop over
// many cases, while other globals keep their values until written again.
class DungeonRun : public DungeonRunTest {
protected:
    // Frames until the phase changes (at most `limit`); the distance or clock it changed at.
    std::vector<std::pair<double, double>> phases_seen(int limit, bool walk_right) {
        std::vector<std::pair<double, double>> seen;
        // The phase at the start is not recorded, only changes from it, so the expected lists
        // begin with phase 2.
        double phase = run().phase_number;
        rt().input().key_down(walk_right ? Key::D : Key::A);
        // Phase 7 is the last and ends the loop early. A run that never gets there stops at the
        // limit and returns a shorter list, which then fails the comparison.
        for (int i = 0; i < limit && run().phase_number < 7; ++i) {
            frames(1);
            if (run().phase_number != phase) {
                phase = run().phase_number;
                const double goal = run().row().goal == DungeonGoal::walk ? run().distance : run().time_01;
                // Rounding to tenths removes the error that fractional steps build up: 399.9999
                // becomes 3999.999, rounds to 4000 and is stored as 400, so the pairs can be
                // compared exactly.
                seen.push_back({phase, gml_round(goal * 10) / 10});
            }
        }
        rt().input().key_up(walk_right ? Key::D : Key::A);
        return seen;
    }
    bool has_label(const std::string& text) {
        bool found = false;
        // The whole text must match, and found stays true once set, whichever labels are visited
        // later.
        room().each<obj_ui_label>([&](obj_ui_label& l) { found = found || l.uiTextValue == text; });
        return found;
    }
};

TEST_F(DungeonRun, TheLobbyEntryWithTwoTicketsStartsTheForestRunAndOneIsRefused) {
    for (double tickets : {2.0, 1.0}) {
        SCOPED_TRACE(tickets);
        global.ticket = tickets;
        ASSERT_TRUE(enter("dungeon", kDungeonLobbyRoomName));
        tap_at(40 + 130, 230, 60);  // the first entry's cell
        tap(kDungeonGoName);
        frames(2);
        // The refused entry stays in the lobby with its one ticket unspent. The checks after this
        // branch need a run room, hence the continue.
        if (tickets < 2) {
            EXPECT_EQ(room().name(), kDungeonLobbyRoomName);
            EXPECT_EQ(global.ticket, 1);
            continue;
        }
        ASSERT_EQ(room().name(), "DUNGEON");
        EXPECT_NE(room().first<DUNGEON_ROOM_CONTROL>(), nullptr);
        // The lookups used by other code must return the very instances that stand in the room,
        // not merely something non-null.
        EXPECT_EQ(over_dungeon_control(room()), room().first<DUNGEON_ROOM_CONTROL>());
        EXPECT_EQ(over_dungeon_screen(room()), room().first<dungeon_screen>());
        EXPECT_NE(hero(), nullptr);
        EXPECT_EQ(global.ticket, 0);
        // Payment must reach the save as well as the global, or leaving the game during the run
        // would give the tickets back.
        EXPECT_EQ(saved("global.ticket"), 0);
        EXPECT_EQ(status(), "Please go to the right to escape from the forest.");
    }
}

TEST_F(DungeonRun, SetUpByDungeon) {
    struct Case {
        const char* room;
        double time_01, distance;
        bool pet;
        bool in_table;
    };
    // DUNGEON04 starts with the coast's numbers, 25 and 0, but makes no pet and is not found by
    // over_dungeon_control.
    const Case cases[] = {
        {"DUNGEON", 120, 500, true, true},
        {"DUNGEON02", 60, 0, true, true},
        {"DUNGEON03", 25, 0, true, true},
        {"DUNGEON04", 25, 0, false, false},
    };
    global.pet_attack_damage = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        // Both flags start at 1 so that the zeros expected below prove that entering the room
        // clears them.
        global.game_clear = global.game_failed = 1;
        enter_run(c.room, 1);
        // Only one frame has run, short of the first one-second tick, so the clock still shows its
        // full starting value.
        EXPECT_EQ(run().time_01, c.time_01);
        EXPECT_EQ(run().distance, c.distance);
        EXPECT_EQ(run().phase_number, 1);
        EXPECT_EQ(global.game_clear, 0);
        EXPECT_EQ(global.game_failed, 0);
        EXPECT_EQ(room().count<obj_stickman>(), 1);
        EXPECT_EQ(room().count<obj_pet01>(), c.pet ? 1 : 0);
        EXPECT_EQ(over_dungeon_control(room()) != nullptr, c.in_table);
        // An alarm at -1 is not running.
        EXPECT_EQ(run().get_alarm(dungeon_room_control::kFlyingGapAlarm), -1);
        EXPECT_EQ(room().count<obj_fadeout>(), 1);
    }
}

TEST_F(DungeonRun, TheSkillSlotBackdropsStandLeftOfTheirButtonsByLayout) {
    struct Case {
        double control, y;
        std::vector<double> xs;
    };
    // The first layout is not evenly spaced: its gaps are 126, 132 and then 128 each. The
    // positions therefore have to be listed and cannot be computed from a single step.
    const Case cases[] = {
        {0, 630, {198, 324, 456, 584, 712, 840, 968}},
        {1, 632, {384, 512, 640, 768, 896, 1024, 1152}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        global.control = c.control;
        enter_run("DUNGEON02", 1);
        std::vector<double> xs;
        room().each<obj_dungeon_skill_slot>([&](obj_dungeon_skill_slot& s) {
            xs.push_back(s.x);
            EXPECT_EQ(s.y, c.y);
            EXPECT_EQ(s.depth, 1000);
        });
        EXPECT_EQ(xs, c.xs);
        std::vector<double> buttons;
        // A button stands 56 to the right of its backdrop: the backdrop at 198 belongs to the
        // button at 254. Comparing whole vectors also checks the count and the visiting order.
        room().each<skill_button>([&](skill_button& b) { buttons.push_back(b.x - 56); });
        EXPECT_EQ(buttons, c.xs);
    }
}

TEST_F(DungeonRun, ItemFourTakesTheDungeonsRow) {
    const struct {
        double level, option, auto_loot;
    } rows[] = {{0, 0, 0}, {2, 0.05, 0}, {4, 0.1, 0}, {6, 0.15, 0}, {7, 0.25, 0},
                {8, 0.35, 0}, {9, 0.5, 0}, {10, 0.5, 1}, {14, 0.5, 1}, {30, 0.5, 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.level);
        // The level is written before the entry because the run takes its item-4 row while setting
        // up. The option stops growing at level 9, auto loot starts at 10, and levels 14 and 30
        // give the same as 10.
        global.item_total[4] = r.level;
        enter_run("DUNGEON03", 1);
        EXPECT_DOUBLE_EQ(global.item04_option, r.option);
        EXPECT_EQ(global.auto_loot, r.auto_loot);
    }
}

TEST_F(DungeonRun, TheCoastsFirstFrameShowsTheKillText) {
    for (const char* language : {"en", "ko"}) {
        global.language = language;
        // Plain start leaves out the settling frames of enter_run, so the text must be there
        // before the fixture steps the run.
        start("DUNGEON03");
        EXPECT_EQ(status(), std::string(language) == "ko" ? "남은 몬스터를 전부 처치하세요  25"
                                                            : "Survival for the rest of the time 25");
    }
}

TEST_F(DungeonRun, TheForestsMarksAreMetWalkingAndThreeHundredSkipsPhaseThree) {
    enter_run("DUNGEON", 30);
    // The 500 metres have to be walked within 3000 frames, or 50 seconds, so the forest's
    // 120-second clock cannot end the run first.
    const auto seen = phases_seen(3000, true);
    const std::vector<std::pair<double, double>> expected{{2, 400}, {4, 300}, {5, 200}, {6, 100}, {7, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(status(), "Aduchi is approaching at a rapid pace.");
    // The alarm is armed in the frame that reaches phase 7. The tolerance of one frame covers
    // whether that frame already counted it down.
    EXPECT_NEAR(run().get_alarm(dungeon_room_control::kBossCallAlarm), 3 * kSecond, 1);
    // The world stands once the distance is walked.
    frames(2);
    EXPECT_EQ(screen().move_bolean, 2);
}

TEST_F(DungeonRun, TheForestsStatusLineWhileScrolling) {
    for (const char* language : {"en", "ko"}) {
        SCOPED_TRACE(language);
        global.language = language;
        enter_run("DUNGEON", 30);
        hold_run(true, 120);
        // Both texts are taken right after the last scrolled frame, so t can serve below as the
        // old time.
        const std::string d = num_text(run().distance), t = num_text(run().time_01);
        EXPECT_EQ(status(), std::string(language) == "ko" ? "남은시간   " + t + "          남은거리   " + d + " M"
                                                           : "Time   " + t + "   Distance   " + d + " M");
        // Standing, the line keeps the time of the last scrolled frame.
        frames(2 * kSecond);
        // Two seconds of standing move the clock on, yet the line must still contain the old t: it
        // is written while the world scrolls, not on every tick.
        EXPECT_NE(num_text(run().time_01), t);
        EXPECT_NE(status().find(t), std::string::npos);
        EXPECT_LT(run().distance, 500);
    }
}

TEST_F(DungeonRun, TheForestsDistanceWalkedBackHasNoUpperBound) {
    enter_run("DUNGEON", 30);
    hold_run(false, 400);
    // The bound counts 300 of the 400 frames at 0.2 metres each, 60 in all. The other 100 leave
    // time to reach the left edge, where scrolling starts.
    EXPECT_GT(run().distance, 500 + 0.2 * 300);
    EXPECT_EQ(run().phase_number, 1);
    EXPECT_EQ(screen().move_bolean, 1);
    // Below 0 it is set back to 0.
    run().distance = -0.2;
    frames(1);
    EXPECT_EQ(run().distance, 0);
}

TEST_F(DungeonRun, ThePictureOrAStrikeOrAWindUpAtTheEdgeStopsTheScroll) {
    struct Case {
        const char* what;
        void (*set)(obj_stickman&);
    };
    const Case cases[] = {
        {"idle", [](obj_stickman& h) { h.set_sprite("spr_stickman_idle"); }},
        {"hurt", [](obj_stickman& h) { h.set_sprite("spr_stickman_hurt"); }},
        {"strike", [](obj_stickman& h) { h.attack_image = 1; }},
        {"wind-up", [](obj_stickman& h) { h.skill_bolean = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter_run("DUNGEON", 30);
        hold_run(true, 120);
        // move_bolean is 0 while the world scrolls forward, 1 while it scrolls back and 2 while it
        // stands. Starting from 0 shows that the change to 2 comes from the state set below.
        ASSERT_EQ(screen().move_bolean, 0);
        const double before = run().distance;
        obj_stickman& h = *hero();
        // Position and facing are put at the right edge for every case, leaving the picture, the
        // strike or the wind-up as the thing that differs.
        h.x = 930;
        h.stickman_direction = 1;
        c.set(h);
        // The screen steps before the hero: this frame it sees the state set here.
        frames(1);
        EXPECT_EQ(screen().move_bolean, 2);
        // The comparison is exact: not even one step of distance may be counted in the frame that
        // stops.
        EXPECT_EQ(run().distance, before);
    }
}

TEST_F(DungeonRun, TheGolemGravesClockMarksAndTheBossCall) {
    enter_run("DUNGEON02", 1);
    frames(kSecond);
    EXPECT_EQ(status(), "Survival for the rest of the time 59");
    // About 59 seconds are left on the clock, so 62 seconds of frames are enough to reach phase 7
    // and still end if it never comes.
    const auto seen = phases_seen(62 * kSecond, false);
    const std::vector<std::pair<double, double>> expected{{2, 50}, {3, 40}, {4, 30}, {5, 20}, {6, 10}, {7, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(status(), "The axis begins to shake.");
    EXPECT_TRUE(room().views[1].visible);
    // Phase 7 only announces the boss. The call itself follows three seconds later, so the flag
    // must still be 0 here.
    EXPECT_EQ(run().dungeon_boss, 0);
    frames(3 * kSecond);
    EXPECT_EQ(run().dungeon_boss, 1);
    EXPECT_EQ(status(), "BOSS");
    EXPECT_TRUE(has_label("GIANT GOLEM"));
    // Layers 0 to 3 are greyed by the call, while 4 and 5 keep their white blend.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(room().backgrounds[static_cast<std::size_t>(k)].blend,
                  k <= 3 ? make_colour_rgb(64, 64, 64) : colour::white)
            << k;
    // The clock goes on below 0 and writes nothing.
    frames(2 * kSecond);
    EXPECT_LT(run().time_01, -1);
    EXPECT_EQ(status(), "BOSS");
}

TEST_F(DungeonRun, TheCoastPassesEveryMarkItsKillsCrossInOneStep) {
    struct Case {
        double kills_left;
        double phase;
    };
    // A mark counts as met when the number equals it: 13 kills left is still phase 3, 12 is phase
    // 4. The -3 case shows that overshooting zero still ends in phase 7.
    const Case cases[] = {{21, 1}, {20, 2}, {16, 3}, {13, 3}, {12, 4}, {5, 5}, {4, 6}, {0, 7}, {-3, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills_left);
        enter_run("DUNGEON03", 1);
        // Kills land in one step.
        run().time_01 = c.kills_left;
        // One frame has to do all the catching up: with 4 left, the phase goes from 1 straight to
        // 6.
        frames(1);
        EXPECT_EQ(run().phase_number, c.phase);
    }
}

TEST_F(DungeonRun, SpawnsStopAtThreeAPhase) {
    const char* rooms[] = {"DUNGEON", "DUNGEON02", "DUNGEON03"};
    for (const char* name : rooms)
        for (double phase : {1.0, 4.0, 6.0}) {
            SCOPED_TRACE(std::string(name) + " phase " + num_text(phase));
            enter_run(name, 1);
            // The enemy makers hold nobody yet, so every spawn stays counted.
            run().phase_number = phase;
            // The count starts one below three per phase, and a spawn is still allowed when it
            // equals that number. In phase 4 it goes from 11 to 12 to 13 and then stops.
            run().monster_number = phase * 3 - 1;
            std::vector<int> spawned_at;
            double count = run().monster_number;
            for (int f = 0; f < 8 * kSecond; ++f) {
                frames(1);
                // The count carries no time, so the frame of each change is noted to measure the
                // gap between the two spawns.
                if (run().monster_number != count) spawned_at.push_back(f);
                count = run().monster_number;
            }
            EXPECT_EQ(run().monster_number, phase * 3 + 1);
            // Two spawns lie at least the shortest gap apart.
            ASSERT_EQ(spawned_at.size(), 2u);
            EXPECT_GE(spawned_at[1] - spawned_at[0], run().row().gap_min);
        }
}

TEST_F(DungeonRun, OnlyTheCoastSpawnsAfterTheBossCallUnderItsCap) {
    for (const char* name : {"DUNGEON", "DUNGEON03"}) {
        SCOPED_TRACE(name);
        enter_run(name, 1);
        const bool coast = std::string(name) == "DUNGEON03";
        // The coast's last kill, or the forest's last metre with time on the clock.
        run().time_01 = coast ? 0 : 100;
        run().distance = 0;
        run().phase_number = 6;
        frames(1);
        ASSERT_EQ(run().phase_number, 7);
        // The extra frame carries the run past the alarm armed in the frame that reached phase 7.
        frames(3 * kSecond + 1);
        ASSERT_EQ(run().dungeon_boss, 1);
        run().monster_number = 2;
        run().summon_enemy = 0;
        frames(8 * kSecond);
        // Starting from 2, the coast adds exactly two more in eight seconds and stops at 4; the
        // forest adds none.
        EXPECT_EQ(run().monster_number, coast ? 4 : 2);
    }
}

TEST_F(DungeonRun, TheForestClockKillsBeforeTheBossCallAndNotAfter) {
    for (bool boss_called : {false, true}) {
        SCOPED_TRACE(boss_called);
        enter_run("DUNGEON", 30);
        run().distance = 0;
        run().phase_number = 6;
        frames(1);
        ASSERT_EQ(run().phase_number, 7);
        if (boss_called) frames(3 * kSecond + 1);
        // One second is left, and the frames below run just past it, so the clock reaches zero in
        // both cases. Only the boss call decides whether that fails the run.
        run().time_01 = 1;
        frames(kSecond + 2);
        EXPECT_EQ(global.game_failed, boss_called ? 0 : 1);
        if (!boss_called) {
            // And the boss call that comes later does nothing.
            frames(3 * kSecond);
            // The wait covers the time at which the armed call would come. The failure set
            // meanwhile has to keep the boss away and leave the failure text standing.
            EXPECT_EQ(run().dungeon_boss, 0);
            EXPECT_FALSE(has_label("MONSTER ADUCHI"));
            EXPECT_EQ(status(), "Aduchi was laughing at you.");
        }
    }
}

TEST_F(DungeonRun, TheBossCallDoesNothingOnceTheHeroIsGoneOrARunFlagIsSet) {
    struct Case {
        const char* what;
        // The lambdas capture nothing, as a plain function pointer requires, so the room has to be
        // handed to them.
        void (*act)(Room&);
    };
    const Case cases[] = {
        {"hero gone", [](Room& r) { r.destroy_all<obj_stickman>(); }},
        {"cleared", [](Room&) { global.game_clear = 1; }},
        {"failed", [](Room&) { global.game_failed = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter_run("DUNGEON02", 1);
        // One tick takes the clock from 1 to 0 and so from phase 6 to 7, which saves waiting out
        // the full minute.
        run().time_01 = 1;
        run().phase_number = 6;
        frames(kSecond);
        ASSERT_EQ(run().phase_number, 7);
        // The state changes inside the three-second wait, after the call was armed. The call must
        // therefore check again when it comes, not only when it is set.
        c.act(room());
        frames(3 * kSecond + 1);
        EXPECT_EQ(run().dungeon_boss, 0);
        EXPECT_FALSE(has_label("GIANT GOLEM"));
    }
}

TEST_F(DungeonRun, TheEndScreensRevealTheButtonsWithTheirTextsAndTints) {
    struct Case {
        const char* room;
        bool cleared;
        const char* text;
        Colour layer0;
    };
    const Colour dim = make_colour_rgb(64, 64, 64);
    const Case cases[] = {
        {"DUNGEON", true, "CLEAR", colour::white},
        {"DUNGEON", false, "Aduchi was laughing at you.", dim},
        {"DUNGEON02", false, "The roar of the giant golem.", dim},
        {"DUNGEON03", false, " the coast Arthur Bell was not to protect.", dim},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        enter_run(c.room, 30);
        EXPECT_EQ(control("restage"), nullptr);
        EXPECT_EQ(control("lobby"), nullptr);
        // A clear is set by its flag, but failure starts from the hero's health, so the path from
        // his death to the end screen is covered too.
        if (c.cleared) global.game_clear = 1;
        else hero()->player_health = 0;
        frames(3);
        EXPECT_EQ(status(), c.text);
        // Layer 0 is dimmed on failure only; after a clear it keeps its white blend.
        EXPECT_EQ(room().backgrounds[0].blend, c.layer0);
        EXPECT_NE(control("restage"), nullptr);
        EXPECT_NE(control("lobby"), nullptr);
        // The tick has stopped: it is not armed again.
        frames(kSecond + 1);
        EXPECT_EQ(run().get_alarm(dungeon_room_control::kTickAlarm), -1);
    }
}

TEST_F(DungeonRun, AgainPaysTwoTicketsOrShowsTheRefusal) {
    struct Case {
        const char* room;
        double tickets;
        int sounds;  // button sounds of one tap
    };
    // A refused tap sounds twice in DUNGEON but once in DUNGEON02, so the sound count depends on
    // the room as well as on the tickets.
    const Case cases[] = {{"DUNGEON", 2, 1}, {"DUNGEON", 1, 2}, {"DUNGEON02", 1, 1}, {"DUNGEON03", 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " " + num_text(c.tickets));
        global.ticket = c.tickets;
        // The value 3 is a marker that must survive AGAIN. It has to differ from
        // kBonusDungeonPhase, since a bonus run does not offer the button.
        global.dungeon_phase = 3;
        enter_run(c.room, 30);
        // The room's name is the same whether or not AGAIN worked, so the controller's id tells a
        // new run from the old one.
        const int first = run().id();
        global.game_clear = 1;
        frames(2);
        // The sound count adds up over the cases, so only the difference across this tap is
        // compared.
        const int before = played("sound_button");
        tap("restage");
        frames(2);
        EXPECT_EQ(played("sound_button") - before, c.sounds);
        EXPECT_EQ(room().name(), c.room);
        if (c.tickets >= 2) {
            EXPECT_NE(room().first<dungeon_room_control>()->id(), first);
            EXPECT_EQ(global.ticket, c.tickets - 2);
            EXPECT_EQ(global.game_clear, 0);
            EXPECT_EQ(global.dungeon_phase, 3);
            EXPECT_EQ(saved("global.ticket"), c.tickets - 2);
        } else {
            EXPECT_EQ(run().id(), first);
            EXPECT_EQ(global.ticket, c.tickets);
            EXPECT_EQ(bubbles(), std::vector<std::string>{"Not enough ticket"});
        }
    }
}

TEST_F(DungeonRun, ExitAndTheBackKeyAskFirst) {
    struct Case {
        const char* room;
        bool by_back_key;
        const char* question;
    };
    // The question depends on both the room and the way out: in DUNGEON03 the EXIT button asks in
    // Korean and the back key in English, with no language set here.
    const Case cases[] = {
        {"DUNGEON", false, "Returning to the lobby?"},
        {"DUNGEON02", false, "메인으로 돌아갈까요?"},
        {"DUNGEON03", false, "메인으로 돌아갈까요?"},
        {"DUNGEON03", true, "Returning to the lobby?"},
    };
    for (const Case& c : cases)
        for (bool yes : {false, true}) {
            SCOPED_TRACE(std::string(c.room) + (c.by_back_key ? " back" : " exit") + (yes ? " yes" : " no"));
            enter_run(c.room, 30);
            // EXIT appears only on the end screen, so the run is failed first. The back key has to
            // ask in the middle of a run.
            if (!c.by_back_key) {
                global.game_failed = 1;
                frames(2);
            }
            // The answer is queued before the tap because the dialog takes it as soon as it asks.
            fake.dialogs.push_answer(yes);
            const std::size_t asked = fake.dialogs.asked().size();
            if (c.by_back_key) press_back();
            else tap("lobby");
            frames(2);
            ASSERT_EQ(fake.dialogs.asked().size(), asked + 1);
            EXPECT_EQ(fake.dialogs.asked().back().text, c.question);
            EXPECT_EQ(room().name(), yes ? kLobbyRoomName : c.room);
        }
}

TEST_F(DungeonRun, TheBonusRunOffersNoAgain) {
    for (const char* name : {"DUNGEON", "DUNGEON02", "DUNGEON03"}) {
        SCOPED_TRACE(name);
        global.dungeon_phase = kBonusDungeonPhase;
        // With no tickets at all the run must still start, as a bonus run is not paid for.
        global.ticket = 0;
        enter_run(name, 30);
        global.game_clear = 1;
        frames(2);
        EXPECT_EQ(control("restage"), nullptr);
        EXPECT_NE(control("lobby"), nullptr);
        EXPECT_EQ(global.dungeon_phase, kBonusDungeonPhase);
    }
}

TEST_F(DungeonRun, AStageStartWhoseBonusDrawWinsLeadsIntoTheBonusRun) {
    global.stage_number = 5;
    global.ticket = 0;
    global.stickman_health_total = 1e7;
    bool drawn = false;
    // The bonus is drawn by chance at the stage's start, so the stage is started again until the
    // notice shows, at most 600 times.
    for (int i = 0; i < 600 && !drawn; ++i) {
        start("STAGE");
        room().each<obj_ui_text>([&](obj_ui_text& t) { drawn = drawn || t.point == "Bonus DUNGEON"; });
    }
    ASSERT_TRUE(drawn);
    // The notice stands for a while before the jump; five seconds and two frames must be enough to
    // land in the run.
    frames(5 * kSecond + 2);
    const std::string where = room().name();
    ASSERT_TRUE(where == "DUNGEON" || where == "DUNGEON02" || where == "DUNGEON03") << where;
    EXPECT_EQ(global.dungeon_phase, kBonusDungeonPhase);
    ASSERT_NE(room().first<dungeon_room_control>(), nullptr);
    EXPECT_NE(hero(), nullptr);
    EXPECT_EQ(room().list(ui_button::kind_info()).size(), 1u);  // EXIT alone, waiting inactive
    EXPECT_EQ(global.ticket, 0);
}

TEST_F(DungeonRun, TheSecondAnnouncerWritesItsNoticeAndJumpsAfterFourSeconds) {
    enter_run("DUNGEON02", 1);
    BONUS_DUNGEON_CONTROL* b = room().create<BONUS_DUNGEON_CONTROL>(0, 0);
    (void)b;
    frames(1);
    int notices = 0;
    // Each match adds 1, so a notice written twice would show up as 2.
    room().each<obj_ui_text>([&](obj_ui_text& t) { notices += t.point == "Bonus DUNGEON"; });
    EXPECT_EQ(notices, 1);
    // This makes 1 + 238 = 239 frames, one short of four seconds, so the announcer must still be
    // there. The two frames after it reach 241, and the jump must have happened.
    frames(4 * kSecond - 2);
    EXPECT_EQ(room().first<BONUS_DUNGEON_CONTROL>() != nullptr, true);
    frames(2);
    const std::string where = room().name();
    EXPECT_TRUE(where == "DUNGEON" || where == "DUNGEON02" || where == "DUNGEON03") << where;
    EXPECT_EQ(global.dungeon_phase, kBonusDungeonPhase);
}

}  // namespace
}  // namespace zembo
