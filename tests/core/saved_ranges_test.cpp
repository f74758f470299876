// Saved values at the edges of what a number holds, played through the rooms: every value
// the game then saves is in its field's range, and the next start reads it back unchanged.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/lobby_control.h"
#include "core/save.h"
#include "core/startup.h"
#include "economy/item_room.h"
#include "economy/premium_shop.h"
#include "economy/skill_room.h"
#include "economy/skill_table.h"
#include "engine/gml.h"
#include "engine/input.h"
#include "farm/pet_record.h"
#include "platform/ini.h"
#include "stage/main_ui_control.h"
#include "world/pickups.h"
#include "support/room_fixture.h"

namespace zembo {
namespace {

constexpr double kServerNow = 1700000000;

using Save = std::map<std::string, std::string>;

std::string save_text(const Save& fields) {
    std::string text = std::string("[") + kSaveSection + "]\n";
    for (const auto& [k, v] : fields) text += k + "=" + v + "\n";
    return text;
}

// The saved numbers of the fake device's save file, by key.
std::map<std::string, double> saved_numbers(const FakeIni& ini) {
    std::map<std::string, double> out;
    const auto bytes = ini.file(kSaveFileName);
    if (!bytes) return out;
    for (const IniSection& s : parse_ini(*bytes).sections)
        for (const auto& [k, v] : s.entries)
            if (auto n = ini_number(v)) out[k] = *n;
    return out;
}

struct Tour : RoomFixture {
    bool race = true;  // the longest part of the tour, which raises only the race's counters
    void go(const char* room, int n = 30) {
        rt.room_goto(room);
        frames(n);
        EXPECT_EQ(this->room().name(), room);
    }
    void answer_yes_and_tap(const char* control) {
        fake.dialogs.push_answer(true);
        tap_control(control);
        frames(2);
    }

    // A launch on `save`, then what a player does: a stage to its clear, every purchase of
    // the menu rooms, the farm's stores and upgrades, a pet drawn and adopted, a race, the wave
    // room, and the quit.
    void play(const std::string& save) {
        fake.ini.set_file(kSaveFileName, save);
        fake.http.push_answer(FakeHttp::ok(200, std::to_string(static_cast<long long>(kServerNow))));
        rng().set_seed(7);
        start(kStartRoom);
        frames(3);
        ASSERT_EQ(room().name(), kLobbyRoomName);
        frames(110);  // the server time, the catch-up and the lobby's messages

        go("STAGE", 240);
        if (main_ui_control* c = room().first<main_ui_control>()) {
            c->phase_number = 5;
            c->monster_number_temp = c->clear_monster;
        }
        frames(60);
        global.game_clear = 1;  // a clear: the next stage, and the run's pickups committed
        frames(150);

        go("UPGRADE_ROOM");
        for (const char* c : {"attack_upgrade", "speed_upgrade", "lucky_upgrade"}) {
            tap_control(c);
            frames(2);
        }
        go("SKILL_ROOM");
        for (int k = 0; k < kSkillCount; ++k) SKILL_BUY(k);
        go("ITEM_ROOM");
        for (int i = 0; i < 8; ++i) {
            if (ITEM_ROOM_CONTROL* c = room().first<ITEM_ROOM_CONTROL>()) c->ITEM_BUY(i);
            frames(50);  // the countdown
        }
        go("PREMIUM_SHOP");
        for (int e = 0; e < kShopEntries; ++e) SHOP_BUY(e);

        global.product_time = 0;  // the farm's next production tick two seconds in
        go("FARM_ROOM");
        for (const char* c : {"gold_acquisition", "ticket_acquisition", "catnip_acquisition", "farm_upgrade"}) {
            tap_control(c);
            frames(2);
        }
        for (const char* c : {"gold_levelup", "ticket_levelup", "catnip_levelup"}) answer_yes_and_tap(c);
        frames(5 * 30);  // the production tick, its coins landed and credited

        go("PET_ROOM", 3);
        answer_yes_and_tap("ui_pet_purchase");
        frames(75);
        tap_control("choice");  // the candidate adopted
        frames(3);

        if (race) {
            go("RACE_ROOM", 5);
            tap_control("horse02");
            tap_control("race_start");
            for (int i = 0; i < 2000 && global.race_start != 2; ++i) frames(1);
        }
        go("WAVE_ROOM", 60);

        go(kLobbyRoomName, 5);
        fake.dialogs.push_answer(true);
        rt.input().key_down(Key::back);
        frames(1);
        EXPECT_TRUE(rt.ended());
    }
};

bool in_range(const FieldRange& r, double v) {
    return v >= r.lo && v <= r.hi && (!r.whole || v == std::nearbyint(v));
}

// Plays the tour on `save`, then checks the file it left and a second start on it.
void tour_keeps_ranges(const std::string& save, bool race = true) {
    Tour t;
    t.race = race;
    ASSERT_NO_FATAL_FAILURE(t.play(save));
    const auto file = saved_numbers(t.fake.ini);
    ASSERT_EQ(file.size(), kSavedFieldCount);
    for (const GlobalField& f : global_saved_fields()) {
        const auto it = file.find(std::string(f.key));
        ASSERT_NE(it, file.end()) << f.key;
        EXPECT_TRUE(in_range(f.range, it->second)) << f.key << " = " << it->second;
    }
    // The second start reads every value back as it was saved.
    global_set_defaults("en");
    load_save(t.fake.ini);
    for (const GlobalField& f : global_saved_fields())
        EXPECT_EQ(f.number(global), file.at(std::string(f.key))) << f.key;
    set_pre_save_hook({});
}

// The edges: far below and above anything played, a fraction, a wallet beyond 1e15, and
// text that reads as no number (which stands for a missing key).
const std::vector<std::string> kEdges = {"-1e300", "-1", "0.5", "1e15", "1e18", "1e300", "nan", "inf"};

TEST(SavedRanges, EveryFieldAtAnEdgePlaysInRangeAndLoadsBackUnchanged) {
    for (const std::string& v : kEdges) {
        SCOPED_TRACE("every field = " + v);
        Save s;
        for (const GlobalField& f : global_saved_fields()) s[std::string(f.key)] = v;
        tour_keeps_ranges(save_text(s));
    }
}

// The fields that play raises, each in turn at every edge beside a rich wallet and a quit
// five hours ago, so that the purchases, the catch-up and the farm's clock work on it.
class OneFieldAtAnEdge : public ::testing::TestWithParam<const char*> {};

TEST_P(OneFieldAtAnEdge, PlaysInRangeAndLoadsBackUnchanged) {
    for (const std::string& v : kEdges) {
        SCOPED_TRACE(std::string(GetParam()) + " = " + v);
        Save s = {{"global.gold", "1000000"},
                  {"global.egg", "1000"},
                  {"global.skill_fireball", "1"},
                  {"global.item00", "1"},
                  {"global.game_end_time", std::to_string(static_cast<long long>(kServerNow) - 300 * 60)}};
        s[GetParam()] = v;
        tour_keeps_ranges(save_text(s), std::string(GetParam()) == "global.winning_counter");
    }
}

INSTANTIATE_TEST_SUITE_P(
    SavedRanges, OneFieldAtAnEdge,
    ::testing::Values("global.stage_number", "global.gold", "global.egg", "global.ticket", "global.catnip",
                      "global.stickman_attack_level", "global.stickman_lucky_chance", "global.stickman_attack_cost",
                      "global.skill_fireball", "global.item00", "global.farm_monster07", "global.total_productivity",
                      "global.farm_gold_temp", "global.farm_ticket_temp", "global.farm_gold_level",
                      "global.farm_gold_capa", "global.wave_waiting_time", "global.wave_time", "global.game_end_time",
                      "global.product_time", "global.ticket_time", "global.winning_counter", "global.pet_item[3]"),
    [](const ::testing::TestParamInfo<const char*>& i) {
        std::string name;
        for (const char* c = i.param + 7; *c; ++c)  // past "global."
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

TEST(SavedRanges, EveryPetTheDrawCanMakeFitsTheSavedRanges) {
    for (const PetTier& t : kPetTiers) {
        auto fits = [](const double& field, int lo, int hi) {
            const FieldRange& r = field_range(field);
            return r.lo <= lo && hi <= r.hi;
        };
        EXPECT_TRUE(fits(global.pet_item[0], 0, t.bonus_hi));
        EXPECT_TRUE(fits(global.pet_skill[6], 0, t.bonus_hi));
        EXPECT_TRUE(fits(global.pet_attack_damage, t.damage_lo, t.damage_hi));
        EXPECT_TRUE(fits(global.pet_attack_speed, t.speed_lo, t.speed_hi));
        EXPECT_TRUE(fits(global.pet_penetration, t.penetration_lo, t.penetration_hi));
    }
}

// --- the faults one by one ---------------------------------------------------------

// A launch on `save` into the lobby, without a server time.
void launch(Tour& t, const Save& save) {
    t.fake.ini.set_file(kSaveFileName, save_text(save));
    t.start(kStartRoom);
    t.frames(3);
    ASSERT_EQ(t.room().name(), kLobbyRoomName);
}

TEST(SavedRanges, AStageBelowOneStartsAtOneAndItsCoinsPay) {
    const struct {
        const char* saved;
        double stage;
    } cases[] = {{"-1e300", 1}, {"-1", 1}, {"0", 1}, {"0.5", 1}, {"2.5", 2}, {"1e300", kExactWholeTop}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        Tour t;
        ASSERT_NO_FATAL_FAILURE(launch(t, {{"global.stage_number", c.saved}}));
        EXPECT_EQ(global.stage_number, c.stage);
        t.go("STAGE", 2);
        EXPECT_GE(t.room().create<obj_gold>(400, 300)->point, 2);
    }
}

TEST(SavedRanges, CollectingAFractionalStoreSavesWholeWallets) {
    // The stores are whole from the load on (halves to even), and so are the wallets they fill.
    const struct {
        const char* store;
        double gold, tickets, catnip;
    } cases[] = {{"0.5", 0, 0, 5}, {"1.5", 2, 2, 7}, {"2.5", 2, 2, 7}, {"7.25", 7, 7, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.store);
        Tour t;
        ASSERT_NO_FATAL_FAILURE(launch(t, {{"global.farm_gold_temp", c.store},
                   {"global.farm_ticket_temp", c.store},
                   {"global.farm_catnip_temp", c.store},
                   {"global.ticket", "0"}}));
        t.go("FARM_ROOM", 3);
        for (const char* b : {"gold_acquisition", "ticket_acquisition", "catnip_acquisition"}) {
            ASSERT_TRUE(t.tap_control(b)) << b;
            t.frames(2);
        }
        t.go(kLobbyRoomName, 2);  // the farm's room end saves
        const auto file = saved_numbers(t.fake.ini);
        EXPECT_EQ(file.at("global.gold"), c.gold);
        EXPECT_EQ(file.at("global.ticket"), c.tickets);
        EXPECT_EQ(file.at("global.catnip"), c.catnip);
        EXPECT_EQ(file.at("global.farm_gold_temp"), 0);
    }
}

TEST(SavedRanges, PlayStopsEachFieldAtTheTopOfItsRange) {
    const std::string top = "9007199254740992";  // 2^53
    struct Case {
        const char* what;
        Save save;
        const char* room;
        const char* tap;
        std::map<std::string, double> after;
    };
    const Case cases[] = {
        {"an attack upgrade at the last level is not sold",
         {{"global.stickman_attack_level", top}, {"global.gold", top}},
         "UPGRADE_ROOM", "attack_upgrade",
         {{"global.stickman_attack_level", kExactWholeTop}, {"global.gold", kExactWholeTop},
          {"global.stickman_attack_damage", 30}}},
        {"the level below the last is sold",
         {{"global.stickman_attack_level", "9007199254740991"}, {"global.gold", "1000"}},
         "UPGRADE_ROOM", "attack_upgrade",
         {{"global.stickman_attack_level", kExactWholeTop}, {"global.gold", 950}}},
        {"no luck past 100 %",
         {{"global.stickman_lucky_chance", "100"}, {"global.gold", "1000"}},
         "UPGRADE_ROOM", "lucky_upgrade",
         {{"global.stickman_lucky_chance", 100}, {"global.stickman_lucky_level", 1}, {"global.gold", 1000}}},
        {"the last step of luck stops at 100 %",
         {{"global.stickman_lucky_chance", "99.95"}, {"global.gold", "1000"}},
         "UPGRADE_ROOM", "lucky_upgrade",
         {{"global.stickman_lucky_chance", 100}, {"global.stickman_lucky_level", 2}, {"global.gold", 900}}},
        {"a store at its largest is not sold a larger one",
         {{"global.farm_ticket_capa", top}, {"global.gold", "1000000"}},
         "FARM_ROOM", "farm_upgrade",  // then ticket_levelup, below
         {{"global.farm_ticket_capa", kExactWholeTop}, {"global.farm_ticket_level", 0}, {"global.gold", 1000000}}},
        {"a full wallet stays full and the store keeps what does not fit",
         {{"global.gold", top}, {"global.farm_gold_temp", "100"}},
         "FARM_ROOM", "gold_acquisition",
         {{"global.gold", kExactWholeTop}, {"global.farm_gold_temp", 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tour t;
        ASSERT_NO_FATAL_FAILURE(launch(t, c.save));
        t.go(c.room, 3);
        ASSERT_TRUE(t.tap_control(c.tap));
        t.frames(2);
        if (std::string(c.tap) == "farm_upgrade") t.answer_yes_and_tap("ticket_levelup");
        t.go(kLobbyRoomName, 2);
        const auto file = saved_numbers(t.fake.ini);
        for (const auto& [key, want] : c.after) EXPECT_EQ(file.at(key), want) << key;
    }
}

TEST(SavedRanges, TheWaveRoomStartsALockOutWithinItsRange) {
    const struct {
        const char* waiting;
        double minutes;
    } cases[] = {{"1e18", 300}, {"301", 300}, {"300", 300}, {"120", 120}, {"0.5", 0}, {"-1e300", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waiting);
        Tour t;
        ASSERT_NO_FATAL_FAILURE(launch(t, {{"global.wave_waiting_time", c.waiting}}));
        t.go("WAVE_ROOM", 2);
        EXPECT_EQ(global.wave_time, c.minutes);
        EXPECT_EQ(saved_numbers(t.fake.ini).at("global.wave_time"), c.minutes);  // the room's start saves
    }
}

}  // namespace
}  // namespace zembo
