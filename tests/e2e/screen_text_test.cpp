// Every screen readable: the game driven room by room and state by state, in both
// languages, with a fresh save and with the largest values a save holds; each state's
// frame is read back from the drawing (support/text_check.h) and must show every text
// whole, inside the view and its box, over no other text, in glyphs the font has.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "economy/economy_room_fixture.h"
#include "core/global.h"
#include "core/lobby_control.h"
#include "engine/gml.h"
#include "engine/input.h"
#include "farm/farm.h"
#include "hero/obj_stickman.h"
#include "hero/skill_buttons.h"
#include "stage/main_ui_control.h"
#include "platform/sdl/sdl_canvas.h"
#include "support/text_check.h"
#include "ui/ui_defaults.h"

namespace zembo {
namespace {

// Drives the game to one screen state per case, logs the texts drawn there and reports each fault
// found in them. kStates pairs a name with a function that plays up to the state, and all_cases()
// crosses these with the languages and the kinds of save. The order matters because the globals
// are shared: SetUp() fills them, the state's function then overrides what it needs before opening
// a room, and check() draws and judges last.
class ScreenText;

// The fixture is declared ahead of this type because the two refer to each other: reach takes the
// fixture, and the fixture's parameter, Case, points to a State.
struct State {
    const char* name;
    std::function<void(ScreenText&)> reach;
};

// Holds a pointer into kStates, which is const and lives as long as the program, so the pointer
// stays good in every copy of the case.
struct Case {
    const State* state;
    const char* language;
    bool large;
};

// googletest finds this by the namespace of Case and prints "stage, ko, large save" where it would
// otherwise print raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.state->name << ", " << c.language << (c.large ? ", large save" : ", fresh save");
}

class ScreenText : public test::EconomyRoomTest, public ::testing::WithParamInterface<Case> {
public:
    void open_room(const std::string& room_name, int settle = 30) {
        start(room_name);
        frames(settle);
    }
    // The lobby first, then its button, as the player goes.
    void through_lobby(const std::string& button, int settle = 30) {
        open_room(kLobbyRoomName, 2);
        tap(button, settle);
    }
    using EconomyRoomTest::tap;
    using EconomyRoomTest::tap_at;
    // Raises the end flag by hand instead of playing the run out, then gives the room time to
    // react to it.
    void end_run(bool cleared, int settle = 150) {
        (cleared ? global.game_clear : global.game_failed) = 1;
        frames(settle);
    }
    void run_frames(int n) { frames(n); }
    template <typename F>
    void run_until(F&& done, int limit) {
        // ASSERT leaves only this function, so after a failure the state's remaining steps and
        // check() still run, with the case already marked as failed.
        ASSERT_GT(frames_until(done, limit), 0) << "the state never came";
    }
    using EconomyRoomTest::room;
    using EconomyRoomTest::fake;

protected:
    void SetUp() override {
        EconomyRoomTest::SetUp();
        rng().set_seed(1);  // the same run whatever ran before it
        global.language = GetParam().language;
        global.skill_fireball = 1;  // past the first-run hints, as a returning player
        // This has to follow the fireball line above: the large save raises the same field to 99,
        // and the other order would put it back to 1.
        if (GetParam().large) fill_to_the_brim();
        // These two calls come last, so that they run on the item and skill levels of the large
        // save where there is one.
        TOTAL_ITEM();
        TOTAL_SKILL();
    }
    void TearDown() override {
        // The logs are locals of check(). Detaching here keeps the canvas from holding a pointer
        // to a dead one if a frame throws there.
        canvas().set_text_log(nullptr);
        EconomyRoomTest::TearDown();
    }

    // The largest values a long-kept save holds: 12-digit gold and eggs, full stores,
    // high levels and a race record of 100 %.
    static void fill_to_the_brim() {
        // Twelve nines are far below 2^53, so a double holds the number exactly and no digit is
        // lost.
        constexpr double kHuge = 999999999999;
        global.gold = kHuge;
        global.egg = kHuge;
        global.ticket = 99999;
        global.catnip = 99999;
        global.wave_time = 300;
        global.stage_number = 99999;
        global.monster_kill = kHuge;
        global.monster_get = kHuge;
        global.pickup_gold = kHuge;
        global.stickman_health_total = kHuge;
        global.stickman_attack_damage = kHuge;
        global.stickman_lucky_chance = 100;
        global.stickman_attack_cost = kHuge;
        global.stickman_health_cost = kHuge;
        global.stickman_lucky_chance_cost = kHuge;
        global.stickman_attack_level = 9999;
        global.stickman_health_level = 9999;
        global.stickman_lucky_level = 9999;
        // The list is kept by hand: a new skill needs its address here, or the large cases would
        // show it at its fresh level.
        for (double* s : {&global.skill_fireball, &global.skill_storm, &global.skill_punch, &global.skill_sword,
                          &global.skill_blast, &global.skill_lightning, &global.skill_throw})
            *s = 99;
        for (double* i : {&global.item00, &global.item01, &global.item02, &global.item03, &global.item04,
                          &global.item05, &global.item06, &global.item07})
            *i = 99;
        for (double* m : {&global.farm_monster01, &global.farm_monster02, &global.farm_monster03,
                          &global.farm_monster04, &global.farm_monster05, &global.farm_monster06,
                          &global.farm_monster07, &global.farm_monster_air01, &global.farm_monster_air02,
                          &global.farm_monster_air03, &global.farm_monster_air04, &global.farm_monster_air05,
                          &global.farm_monster_air06, &global.farm_monster_air07})
            *m = 9999;
        global.farm_gold_temp = kHuge;
        global.farm_ticket_temp = 99999;
        global.farm_catnip_temp = 99999;
        global.farm_gold_level = 99;
        global.farm_ticket_level = 99;
        global.farm_catnip_level = 99;
        global.farm_gold_capa = kHuge;
        global.farm_ticket_capa = 99999;
        global.farm_catnip_capa = 99999;
        global.race_counter = 9999;
        // Each lane equals the race counter, so each share is 9999 / 9999, the full 100 %. In play
        // a race adds its win to one lane only.
        global.race_lane01 = 9999;
        global.race_lane02 = 9999;
        global.race_lane03 = 9999;
        global.race_lane04 = 9999;
        global.winning_counter = 99;
        global.combo = 99999;
    }

    // Draws one more frame with the log on and reports what it shows.
    void check() {
        // The frame just before and one a third of a second earlier tell the texts that
        // move (slow fliers too) from those that stand.
        TextLog earlier, before, log;
        // Counting this logged frame as 1, "before" is frame 10 and "log" is frame 11. A text that
        // moves one pixel a frame is thus 1 away from its place in "before" and 10 away from its
        // place in "earlier".
        canvas().set_text_log(&earlier);
        frames(1);
        canvas().set_text_log(nullptr);
        frames(8);
        canvas().set_text_log(&before);
        frames(1);
        canvas().set_text_log(&log);
        frames(1);
        canvas().set_text_log(nullptr);
        const Case& c = GetParam();
        const std::string where = std::string(c.state->name) + " (" + room().name() + ", " + c.language + ", " +
                                  (c.large ? "large save" : "fresh save") + "): ";
        // A blank screen has no text to find fault with and would otherwise pass.
        EXPECT_FALSE(log.texts.empty()) << where << "nothing drawn";
        // Only the variable's presence counts, so an empty value switches the list on too.
        if (std::getenv("ZEMBO_TEXT_LIST") != nullptr)
            for (const test::ReadText& t : test::read_texts(log)) {
                std::string boxes;
                for (const auto& k : t.containers) boxes += " in " + k.name + " " + test::describe(k.box);
                std::printf("%s%s%s\n", where.c_str(), test::named(t).c_str(), boxes.c_str());
            }
        // ZEMBO_TEXT_SHOTS=/folder keeps a picture of every state checked.
        if (const char* folder = std::getenv("ZEMBO_TEXT_SHOTS")) {
            // Draws the present state again on a second canvas without stepping the game, so the
            // picture shows what was just judged. Where no software canvas can be made, the
            // picture is left out and the check goes on.
            if (auto shot = SdlCanvas::software()) {
                rt().draw(*shot);
                shot->present();
                const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
                // Keeps what follows the last slash of the test name, as in "stage_en_fresh.png".
                // With no slash, npos + 1 wraps to 0 and the whole name is kept.
                shot->save_png(std::string(folder) + "/" + name.substr(name.rfind('/') + 1) + ".png");
            }
        }
        // The newer of the two older logs goes first. Each fault is a failure of its own, so one
        // run lists them all.
        for (const std::string& fault : test::text_faults(log, {&before, &earlier})) ADD_FAILURE() << where << fault;
    }

};

void stage_start(ScreenText& t) { t.through_lobby("gamestart", 60); }

// The rooms and the states that show text. Every case runs it in both languages, with a
// fresh and with a full save.
const std::vector<State> kStates = {
    {"lobby", [](ScreenText& t) { t.open_room(kLobbyRoomName, 30); }},
    {"lobby, welcome message", [](ScreenText& t) { t.open_room(kLobbyRoomName, 120); }},
    {"lobby, options panel", [](ScreenText& t) {
         t.open_room(kLobbyRoomName, 2);
         t.tap("option", 30);
     }},
    {"lobby, wave locked", [](ScreenText& t) {
         // One below the 300 of the large save, which keeps the wave shut. It is set before the
         // lobby opens and overrides both kinds of save.
         global.wave_time = 299;
         t.open_room(kLobbyRoomName, 2);
         t.tap("wave", 20);
     }},
    {"help", [](ScreenText& t) { t.open_room("GAME_GUIDE"); }},
    {"stage", stage_start},
    {"stage, classic buttons", [](ScreenText& t) {
         // A fresh save has 1 here, so the other kind of control must be chosen before the stage
         // is entered.
         global.control = 0;
         stage_start(t);
     }},
    {"stage, boss at the wall", [](ScreenText& t) {
         // Without the camera's shakes, which tilt the whole screen for a moment at each hit.
         global.screen_effect_bolean = 0;
         stage_start(t);
         main_ui_control* run = t.room().first<main_ui_control>();
         ASSERT_NE(run, nullptr);
         // Moves the run's counters on to the boss instead of fighting through the phases; the
         // frames that follow let the control act on them.
         run->phase_number = 5;
         run->monster_number_temp = run->clear_monster;
         t.run_frames(60);
         // The hero against the right wall asks for a skill still cooling down.
         if (obj_stickman* hero = t.room().first<obj_stickman>()) hero->x = t.room().width - 60;
         // Set only now, so that none of the 60 frames above can use up the cooldown before the
         // tap.
         global.skill_fireball_cooltime = 30;
         obj_fireball_button* b = t.room().first<obj_fireball_button>();
         ASSERT_NE(b, nullptr);
         // Aims at the middle of the box the button has at this moment, so a moved button is still
         // hit: edges at 100 and 180 give 140.
         const Box box = b->bbox();
         t.tap_at((box.left + box.right) / 2, (box.top + box.bottom) / 2, 10);
     }},
    {"stage, mid-run", [](ScreenText& t) {
         stage_start(t);
         t.run_frames(300);
     }},
    {"stage, cleared", [](ScreenText& t) {
         stage_start(t);
         t.end_run(true);
     }},
    {"stage, failed", [](ScreenText& t) {
         global.control = 0;
         stage_start(t);
         t.end_run(false);
     }},
    {"wave", [](ScreenText& t) { t.through_lobby("wave", 60); }},
    {"wave, failed", [](ScreenText& t) {
         global.control = 0;
         t.through_lobby("wave", 60);
         t.end_run(false);
     }},
    {"dungeon lobby", [](ScreenText& t) { t.through_lobby("dungeon"); }},
    {"dungeon lobby, entry chosen", [](ScreenText& t) {
         t.through_lobby("dungeon");
         // This makes 170, the place of the first entry. The entries lie 260 apart, so the second
         // would be at 430.
         t.tap_at(40 + 130, 230, 60);
     }},
    {"forest dungeon", [](ScreenText& t) { t.open_room("DUNGEON", 60); }},
    {"golem grave", [](ScreenText& t) {
         global.control = 0;
         t.open_room("DUNGEON02", 60);
     }},
    {"coast dungeon", [](ScreenText& t) { t.open_room("DUNGEON03", 60); }},
    {"dungeon, cleared", [](ScreenText& t) {
         t.open_room("DUNGEON", 60);
         t.end_run(true);
     }},
    {"dungeon, failed", [](ScreenText& t) {
         t.open_room("DUNGEON03", 60);
         t.end_run(false);
     }},
    {"artifacts", [](ScreenText& t) { t.through_lobby("item"); }},
    {"artifacts, entry chosen", [](ScreenText& t) {
         t.through_lobby("item");
         t.tap_at(155, 230, 60);
     }},
    {"skills", [](ScreenText& t) { t.through_lobby("skill"); }},
    {"skills, entry chosen", [](ScreenText& t) {
         t.through_lobby("skill");
         t.tap_at(155, 230, 60);
     }},
    {"upgrades", [](ScreenText& t) { t.through_lobby("upgrade"); }},
    {"upgrades, attack bought", [](ScreenText& t) {
         t.through_lobby("upgrade");
         t.tap("attack_upgrade", 10);
     }},
    {"premium shop", [](ScreenText& t) { t.through_lobby("shop"); }},
    {"premium shop, exchange chosen", [](ScreenText& t) {
         t.through_lobby("shop");
         t.tap_at(155, 230, 60);
     }},
    {"farm", [](ScreenText& t) { t.through_lobby("farm", 60); }},
    {"farm, store upgrades", [](ScreenText& t) {
         t.through_lobby("farm");
         t.tap("farm_upgrade", 30);
     }},
    {"pets", [](ScreenText& t) { t.through_lobby("pet"); }},
    {"pets, not enough catnip", [](ScreenText& t) {
         // Less than the 10 a draw costs, and it replaces the 99999 of the large save as well.
         global.catnip = 5;
         t.through_lobby("pet");
         t.tap(kPetPurchaseName, 20);
     }},
    {"pet choice", [](ScreenText& t) {
         // Lifts the 5 of a fresh save to the price of one draw and leaves the large save's 99999
         // alone.
         global.catnip = std::max(global.catnip, 10.0);
         t.through_lobby("pet");
         // The answer has to be queued before the tap, because the purchase asks its question
         // while the tap's frames run.
         t.fake.dialogs.push_answer(true);
         t.tap(kPetPurchaseName, 120);
     }},
    {"race, choosing", [](ScreenText& t) { t.through_lobby("race"); }},
    {"race, countdown", [](ScreenText& t) {
         // A fresh save has no gold and could not pay the start of the race; the large save keeps
         // its own amount.
         global.gold = std::max(global.gold, 10000.0);
         t.through_lobby("race");
         t.tap("horse02", 5);
         t.tap("race_start", 40);
     }},
    {"race, finish", [](ScreenText& t) {
         global.gold = std::max(global.gold, 10000.0);
         t.through_lobby("race");
         t.tap("horse02", 5);
         t.tap("race_start", 5);
         t.run_until([] { return global.race_start == 1; }, 400);
         t.run_frames(240);  // the lane labels have scrolled away, as in a whole race
         // Only lane 2's racer runs, from near the posts.
         t.room().each<obj_race_parent>([](obj_race_parent& p) {
             // Takes the racer out of its own control, alarm included, so that the speed set next
             // is not changed again.
             p.move_bolean = 0;
             p.set_alarm(1, -1);
             p.hspeed = p.lane() == 2 ? 3 : 0;
             // At 3 a frame from here, the 600 frames allowed below reach as far as 2800, enough
             // to pass the posts.
             if (p.lane() == 2) p.x = 1000;
         });
         t.run_until([] { return global.race_start == 2; }, 600);
         t.run_frames(60);
     }},
};

std::vector<Case> all_cases() {
    std::vector<Case> out;
    // The loop must go by reference: the cases keep the address of s, and a copy would be gone
    // after its turn. Each state gives 2 languages x 2 saves = 4 cases.
    for (const State& s : kStates)
        for (const char* lang : {"en", "ko"})
            for (bool large : {false, true}) out.push_back(Case{&s, lang, large});
    return out;
}

TEST_P(ScreenText, EveryTextIsWholeInsideItsBoxAndOverNoOther) {
    GetParam().state->reach(*this);
    check();
}

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    // googletest takes only letters, digits and underscores in a name, so "stage, mid-run" becomes
    // "stage__mid_run_en_fresh". Names must also be unique, so two states may not differ in
    // punctuation alone.
    std::string n = info.param.state->name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n + "_" + info.param.language + (info.param.large ? "_large" : "_fresh");
}

INSTANTIATE_TEST_SUITE_P(Rooms, ScreenText, ::testing::ValuesIn(all_cases()), case_name);

}  // namespace
}  // namespace zembo
