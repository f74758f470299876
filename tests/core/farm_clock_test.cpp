/*
 * Runs the farm's clock, its production tick, the offline catch-up and the saving of time against
 * fake services, counting frames at 30 to the second. Nearly all state lives in the shared
 * `global` record, which the fixture resets before a test and restores after it; start() makes a
 * new runtime but leaves most of the record as it stands, so a test can set fields before a launch
 * and read them after it. A time answer takes two frames: the request goes out in one and the
 * result arrives in the next. A room change asked for with room_goto happens in the next frame,
 * which is why a frames(1) follows it before the checks. The value of global.bonus ties the parts
 * together: 0 means that the catch-up is still to come, and room start and room end act
 * differently once it is not.
 */
#include "core/global_farm_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "core/global.h"
#include "core/real_time.h"
#include "core/resource_counters.h"
#include "core/save.h"
#include "core_room_fixture.h"
#include "core/farm_gold.h"
#include "ui/ui_counting.h"
#include "ui/ui_label.h"

namespace zembo {
namespace {

using test::CoreRoomTest;
using test::ScopedRoom;

// The smallest room in which the clock and the time poll run; other rooms are built from it by
// name or by adding counters.
RoomDef hook_room(const char* name) {
    RoomDef d;
    d.name = name;
    d.place<real_time>(0, 0);
    d.place<global_farm_object>(0, 0);
    return d;
}

// A room without the hook, for leaving a hook room.
RoomDef plain_room(const char* name) {
    // Arriving here runs no hook, so what a test sees after the change was done by the end of the
    // room it left.
    RoomDef d;
    d.name = name;
    return d;
}

// The rooms are members, so they exist before SetUp and outlast the runtime, which the base's
// TearDown destroys before any member goes.
class FarmClockTest : public CoreRoomTest {
protected:
    void SetUp() override {
        // Must come first: the base resets the whole record and would wipe the two values set
        // below.
        CoreRoomTest::SetUp();
        // Outside the lobby and the farm the hook keeps the derived fields as they stand.
        global.capa_point = 100;
        // With a productivity of 1, a tick or a minute away is worth one gold, so the gold counts
        // in the tests can be read as ticks or minutes.
        global.total_productivity = 1;
    }
    ScopedRoom hook_{hook_room("CORE_HOOK_ROOM")};
    ScopedRoom hook2_{hook_room("CORE_HOOK_ROOM_2")};
    ScopedRoom plain_{plain_room("CORE_PLAIN_ROOM")};
};

// --- The item-3 farm table and the derived fields

TEST(FarmTable, RowsByArtifactThreeTotal) {
    struct Row {
        double total, capa, pro, catch_point;
    };
    // Covers both sides of each step: the capacity changes at 1, 5 and 8 and the bonus at 3, 7 and
    // 9. A catch point of 4 belongs to a total of exactly 10; from 11 on it is 3 again, and totals
    // as high as 40 keep the same values.
    const Row rows[] = {
        {0, 100, 0, 3},    {1, 120, 0, 3},     {2, 120, 0, 3},     {3, 120, 0.1, 3},  {4, 120, 0.1, 3},
        {5, 140, 0.1, 3},  {6, 140, 0.1, 3},   {7, 140, 0.2, 3},   {8, 160, 0.2, 3},  {9, 160, 0.3, 3},
        {10, 160, 0.3, 4}, {11, 160, 0.3, 3},  {15, 160, 0.3, 3},  {40, 160, 0.3, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.total);
        const FarmTableRow& got = farm_table_row(r.total);
        EXPECT_EQ(got.capa_point, r.capa);
        EXPECT_EQ(got.pro_point, r.pro);
        EXPECT_EQ(got.catch_point, r.catch_point);
    }
}

TEST_F(FarmClockTest, CreationInTheFarmDerivesTheFarmFieldsButNotElsewhere) {
    ScopedRoom farm(hook_room("FARM_ROOM"));
    global.item_total[3] = 9;  // 160 ticks, bonus 0.3
    global.farm_gold_capa = 20;
    global.farm_monster01 = 10;
    global.farm_monster_air07 = 5;  // 15 captured: 15 + round(4.5) = 19 (halves to even)

    start("CORE_HOOK_ROOM");
    // In this room the values from SetUp must survive, although the artifact and the monsters
    // would give others.
    EXPECT_EQ(global.capa_point, 100);
    EXPECT_EQ(global.total_productivity, 1);

    start("FARM_ROOM");
    // The table's 160 plus the 20 of farm_gold_capa.
    EXPECT_EQ(global.capa_point, 180);
    EXPECT_EQ(global.pro_point, 0.3);
    EXPECT_EQ(global.catch_point, 3);
    EXPECT_EQ(global.total_productivity, 19);
}

TEST_F(FarmClockTest, TheLobbyHoldsTheHook) {
    global.item_total[3] = 10;
    start("GAME_LOBBY");
    EXPECT_NE(room().first<global_farm_object>(), nullptr);
    // A total of 10 also brings the catch point of 4. The productivity stays 1 because the bonus
    // on a single monster, 0.3, rounds to 0.
    EXPECT_EQ(global.capa_point, 160);
    EXPECT_EQ(global.catch_point, 4);
    EXPECT_EQ(global.total_productivity, 1);  // the first monster of a new game
}

// --- The farm clock

TEST_F(FarmClockTest, ATickComesEverySixtyOneSecondsOfPlay) {
    start("CORE_HOOK_ROOM");
    // The first clock second after 2 seconds, then one every 30 frames.
    frames(59);
    // One frame short of two seconds, so the clock has not moved yet.
    EXPECT_EQ(global.product_time, 60);
    frames(1);
    EXPECT_EQ(global.product_time, 59);
    // 60, 59, ..., 0, -1: the tick comes with the 61st clock second, at frame 60 + 60 x 30.
    const int tick = frames_until([] { return global.farm_gold_temp > 0; }, 4000);
    // A tick that never came would make frames_until return -1 and fail here, not loop for ever.
    EXPECT_EQ(60 + tick, 60 + 60 * 30);
    EXPECT_EQ(global.product_time, 60);
    EXPECT_EQ(global.farm_gold_temp, 1);
    // The next one 61 seconds later.
    frames(61 * 30 - 1);
    // The tick has already put the timer back to 60, so the next one needs 61 clock seconds, or
    // 1,830 frames. This is the frame before.
    EXPECT_EQ(global.farm_gold_temp, 1);
    frames(1);
    EXPECT_EQ(global.farm_gold_temp, 2);
}

TEST_F(FarmClockTest, TheClockKeepsItsProgressAcrossRooms) {
    start("CORE_HOOK_ROOM");
    frames(60 + 30 * 9);
    // Ten clock seconds have passed: the first at frame 60 and nine more at 30 frames each.
    EXPECT_EQ(global.product_time, 50);
    // A new hook: its first clock second again after 2 seconds (the change is the new
    // room's first frame).
    rt().room_goto("CORE_HOOK_ROOM_2");
    frames(59);
    // The count itself is in the record and survives the change; only the wait for the next clock
    // second starts over.
    EXPECT_EQ(global.product_time, 50);
    frames(1);
    EXPECT_EQ(global.product_time, 49);
}

TEST_F(FarmClockTest, TheTickFillsTheStoresAndLowersTheWaveLockOut) {
    struct Case {
        const char* what;
        double ticket_time, ticket_temp, catnip_time, catnip_temp, wave;
        double want_ticket_time, want_ticket_temp, want_catnip_time, want_catnip_temp, want_wave;
    };
    // The columns are the values before the tick and then those wanted after it. A timer is raised
    // first and compared afterwards, so 59 becomes 60 and wraps to 0, as does a start at 60. When
    // a store is full its timer still wraps, and the ticket or catnip is not kept for later.
    const Case cases[] = {
        // A new game: the ticket timer starts at 60, so the first tick stores a ticket.
        {"new game", 60, 0, 0, 0, 300, 0, 1, 1, 0, 299},
        {"counting on", 10, 2, 50, 1, 1, 11, 2, 51, 1, 0},
        {"a catnip every 100 ticks", 0, 0, 99, 0, 0, 1, 0, 0, 1, 0},
        {"full stores stay at their size", 59, 7, 99, 5, 0, 0, 7, 0, 5, 0},
        {"a negative lock-out is cleared", 0, 0, 0, 0, -4, 1, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every field is written for each case, since the record carries over from the case
        // before.
        global.ticket_time = c.ticket_time;
        global.farm_ticket_temp = c.ticket_temp;
        global.farm_catnip_temp_time = c.catnip_time;
        global.farm_catnip_temp = c.catnip_temp;
        global.wave_time = c.wave;
        // Called directly with no room running, which keeps the clock's timing out of these cases.
        farm_production_tick();
        EXPECT_EQ(global.ticket_time, c.want_ticket_time);
        EXPECT_EQ(global.farm_ticket_temp, c.want_ticket_temp);
        EXPECT_EQ(global.farm_catnip_temp_time, c.want_catnip_time);
        EXPECT_EQ(global.farm_catnip_temp, c.want_catnip_temp);
        EXPECT_EQ(global.wave_time, c.want_wave);
    }
}

TEST_F(FarmClockTest, TheTickCapsTheGoldStore) {
    global.total_productivity = 3;
    global.capa_point = 100;
    global.farm_monster01 = 3;
    global.farm_gold_temp = 299;
    farm_production_tick();
    // The store holds productivity times capacity, 3 x 100 = 300, so 299 + 3 is cut to 300 rather
    // than refused.
    EXPECT_EQ(global.farm_gold_temp, 300);
    EXPECT_EQ(global.product_time, 60);
}

// --- The time poll and the offline catch-up

TEST_F(FarmClockTest, ThePollAsksEverySixSecondsUntilATimeArrives) {
    start("CORE_HOOK_ROOM");
    frames(1);  // the first poll in the first frame; its answer (an error) in the next
    EXPECT_EQ(fake.http.requested().size(), 1u);
    frames(180 - 1);
    // After 180 frames there is still one request; the next is due in frame 181.
    EXPECT_EQ(fake.http.requested().size(), 1u);
    // Queued just before the frame that polls. The closing brace after the digits is deliberate
    // input: the time must be read in spite of it.
    fake.http.push_answer(FakeHttp::ok(200, "1700000000}"));
    frames(1);
    EXPECT_EQ(fake.http.requested().size(), 2u);
    frames(1);
    EXPECT_EQ(global.realTime, 1700000000);
    frames(180 * 3);
    // Three more poll periods go by without a request, because a time is now known.
    EXPECT_EQ(fake.http.requested().size(), 2u);
}

TEST_F(FarmClockTest, NoPollWithoutNetwork) {
    // Switched off before the start, as the first poll goes out in the very first frame. The 200
    // frames reach beyond the second poll too.
    fake.device.set_network_up(false);
    start("CORE_HOOK_ROOM");
    frames(200);
    EXPECT_TRUE(fake.http.requested().empty());
}

// The first time of a launch arrives in the hook room; minutes away = `seconds_away` / 60.
class CatchUpTest : public FarmClockTest {
protected:
    void arrive_after(double seconds_away) {
        global.game_end_time = 1'700'000'000;
        // The cast to a whole number matters: to_string on a double would add decimals to the
        // answer.
        fake.http.push_answer(FakeHttp::ok(200, std::to_string(1'700'000'000 + static_cast<long long>(seconds_away))));
        start("CORE_HOOK_ROOM");
        frames(2);  // poll in frame 1, answer and catch-up in frame 2
    }
};

// Gold is minutes times productivity, 170 x 10, held to 10 x 120. The lock-out loses the same
// minutes, 300 - 170 = 130.
TEST_F(CatchUpTest, OneHundredSeventyMinutesAway) {
    global.total_productivity = 10;
    global.capa_point = 120;
    global.farm_catnip_temp_time = 30;
    global.ticket_time = 20;
    global.wave_time = 300;
    arrive_after(170 * 60);
    EXPECT_EQ(global.bonus, 170);
    EXPECT_EQ(global.farm_gold_temp, 1200);  // 1,700 capped at the store's size
    EXPECT_EQ(global.wave_time, 130);
    EXPECT_EQ(global.farm_catnip_temp, 3);   // 2 blocks, then the timer 30 + 70 adds 1
    EXPECT_EQ(global.farm_catnip_temp_time, 0);
    EXPECT_EQ(global.farm_ticket_temp, 4);   // 3 blocks, then the timer 20 + 50 adds 1
    EXPECT_EQ(global.ticket_time, 0);
}

TEST_F(CatchUpTest, AFullCatnipStoreStillAdvancesItsTimer) {
    global.farm_catnip_temp = 5;
    global.farm_catnip_temp_time = 10;
    arrive_after(250 * 60);
    EXPECT_EQ(global.farm_catnip_temp, 5);
    // The remainder of 250 minutes over 100 is 50, which is added to the 10 already on the timer.
    EXPECT_EQ(global.farm_catnip_temp_time, 60);
}

// Forty minutes are less than a ticket's 60 and a catnip's 100, and 10 + 40 = 50 fills neither
// timer, so only gold is paid.
TEST_F(CatchUpTest, ShortAbsencesOnlyAdvanceTheTimers) {
    global.farm_catnip_temp_time = 10;
    global.ticket_time = 10;
    arrive_after(40 * 60);
    EXPECT_EQ(global.farm_catnip_temp, 0);
    EXPECT_EQ(global.farm_catnip_temp_time, 50);
    EXPECT_EQ(global.farm_ticket_temp, 0);
    EXPECT_EQ(global.ticket_time, 50);
    EXPECT_EQ(global.farm_gold_temp, 40);
}

TEST_F(CatchUpTest, AReturnWithinTwentyNineSecondsCreditsNothingAndStaysOpen) {
    global.farm_gold_temp = 7;
    arrive_after(29);
    EXPECT_EQ(global.realTime, 1'700'000'029);
    // Less than half a minute rounds to 0, the same value that marks the catch-up as not yet done,
    // so the hook goes on trying.
    EXPECT_EQ(global.bonus, 0);
    frames(100);
    EXPECT_EQ(global.bonus, 0);
    EXPECT_EQ(global.farm_gold_temp, 7);
    EXPECT_EQ(global.farm_ticket_temp, 0);
    // Still at its starting value: about 100 frames are far too few for a tick, so nothing else
    // could have changed the stores.
    EXPECT_EQ(global.ticket_time, 60);
    // Still open: a later time (from another caller) is credited.
    global.realTime += 30 * 60;
    frames(1);
    // The seconds away are now 29 + 1,800, or 30.48 minutes, which round to 30; 7 gold plus 30
    // makes 37.
    EXPECT_EQ(global.bonus, 30);
    EXPECT_EQ(global.farm_gold_temp, 37);
}

TEST_F(CatchUpTest, ATimeBeforeTheStoredOneCreditsNothingAndCloses) {
    global.wave_time = 100;
    global.game_end_time = 1'700'000'000;
    fake.http.push_answer(FakeHttp::ok(200, "1699990000"));
    start("CORE_HOOK_ROOM");
    frames(2);
    // The answer lies 10,000 seconds before the stored time. A bonus below zero is still not 0,
    // and that closes the catch-up for this launch.
    EXPECT_LT(global.bonus, 0);
    EXPECT_EQ(global.farm_gold_temp, 0);
    EXPECT_EQ(global.wave_time, 100);
}

TEST_F(CatchUpTest, TheFirstLaunchHasNoCatchUp) {
    // No end time is stored in this test, so the answer has nothing to be measured against.
    fake.http.push_answer(FakeHttp::ok(200, "1700000000"));
    start("CORE_HOOK_ROOM");
    frames(5);
    EXPECT_EQ(global.realTime, 1700000000);
    EXPECT_EQ(global.bonus, 0);
    EXPECT_EQ(global.farm_gold_temp, 0);
}

TEST_F(CatchUpTest, TheCatchUpRunsOncePerLaunch) {
    arrive_after(50 * 60);
    EXPECT_EQ(global.farm_gold_temp, 50);
    rt().room_goto("CORE_HOOK_ROOM_2");
    // Queued before the frame that changes the room, so that the new room's request finds it. It
    // lies 150 minutes after the stored time, and crediting it again would show in the bonus.
    fake.http.push_answer(FakeHttp::ok(200, "1700009000"));
    frames(5);
    EXPECT_EQ(global.realTime, 1700009000);  // the room start asked again
    EXPECT_EQ(global.bonus, 50);
    EXPECT_EQ(global.farm_gold_temp, 50);
}

// The two times lie 100 minutes apart, so the catch-up has something to credit and only the
// missing network holds it back.
TEST_F(CatchUpTest, NoCatchUpWithoutNetwork) {
    global.game_end_time = 1'700'000'000;
    global.realTime = 1'700'006'000;
    fake.device.set_network_up(false);
    start("CORE_HOOK_ROOM");
    global.realTime = 1'700'006'000;  // set after the client's game start cleared it
    frames(3);
    EXPECT_EQ(global.bonus, 0);
}

// A whole launch: the start room loads the save, the lobby's hook asks for the time and
// credits the minutes since the stored one.
TEST_F(CatchUpTest, ALaunchCreditsTheMinutesSinceTheSavedTime) {
    global.game_end_time = 1'700'000'000;
    global.farm_monster01 = 4;
    scr_save();
    // Wipes the record after the save, so the values checked at the end can only have come from
    // the file.
    global_set_defaults("en");
    fake.http.push_answer(FakeHttp::ok(200, R"({"timestamp":1700003000})"));
    start("START_ROOM");
    // The start room has moved on within start(), before a single frame; the two frames below are
    // the lobby's.
    ASSERT_EQ(room().name(), "GAME_LOBBY");
    frames(2);
    EXPECT_EQ(global.total_productivity, 4);
    EXPECT_EQ(global.bonus, 50);
    // Fifty minutes at 4 gold each, well under the store's 4 x 100.
    EXPECT_EQ(global.farm_gold_temp, 200);
}

// --- The egg reward

TEST_F(FarmClockTest, TheEggRewardWaitsForMoreThan340MinutesOfServerTime) {
    struct Case {
        double minutes;
        double egg_bonus;
    };
    // The minutes are rounded before the comparison, halves to even: 340.5 becomes 340 and must
    // wait, while 340.6 becomes 341 and pays.
    const Case cases[] = {{300, 0}, {340, 0}, {340.5, 0}, {340.6, 1}, {341, 1}, {2000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        start("CORE_HOOK_ROOM");
        global.egg_bonus = 0;
        global.egg_reward_time = 1'700'000'000;
        // Set after the start, because a game start clears realTime.
        global.realTime = global.egg_reward_time + c.minutes * 60;
        global.egg_reward_bolean = 1;
        frames(1);
        EXPECT_EQ(global.egg_bonus, c.egg_bonus);
        // Paying also turns the waiting flag off, so one wait pays one reward.
        EXPECT_EQ(global.egg_reward_bolean, c.egg_bonus == 1 ? 0 : 1);
    }
}

// --- Room start and end

TEST_F(FarmClockTest, RoomStartPlaysTheRoomsMusicAndPostsItsName) {
    ScopedRoom stage(hook_room("STAGE"));
    start("CORE_HOOK_ROOM");
    EXPECT_TRUE(audio_is_playing("sound_lobby"));
    // Room start runs within start(), so the music and the one event are there before any frame.
    ASSERT_EQ(fake.analytics.events().size(), 1u);
    EXPECT_EQ(fake.analytics.events()[0], "CORE_HOOK_ROOM");

    // Stands in for music that something in the room started; the next room's start must stop it
    // along with the lobby's.
    audio_play_sound("sound_boss", true);
    rt().room_goto("STAGE");
    frames(1);
    EXPECT_TRUE(audio_is_playing("sound_stage"));
    EXPECT_FALSE(audio_is_playing("sound_lobby"));
    EXPECT_FALSE(audio_is_playing("sound_boss"));
    EXPECT_EQ(fake.analytics.events().back(), "STAGE");

    // The same music goes on without restarting.
    audio.clear_calls();
    rt().room_restart();
    frames(1);
    EXPECT_TRUE(audio.played().empty());

    rt().room_goto("CORE_HOOK_ROOM_2");
    frames(1);
    EXPECT_TRUE(audio_is_playing("sound_lobby"));
    EXPECT_FALSE(audio_is_playing("sound_stage"));
}

TEST_F(FarmClockTest, NoMusicWithSoundOff) {
    global.sound_bolean = 0;
    start("CORE_HOOK_ROOM");
    // Looks at every call and not just at plays: with sound off the hook must leave the audio
    // alone altogether.
    EXPECT_TRUE(audio.calls().empty());
}

TEST_F(FarmClockTest, RoomStartAsksForAFreshTimeOnceTheCatchUpRan) {
    // A status of 1 keeps the regular poll quiet, so a request counted below comes from the room
    // start. It is set again after the start, together with the time.
    global.timeStatus = 1;
    start("CORE_HOOK_ROOM");
    global.timeStatus = 1;
    global.realTime = 1700000000;
    global.bonus = 0;
    rt().room_goto("CORE_HOOK_ROOM_2");
    frames(1);
    // With the bonus at 0 the room start must not ask; the change of bonus to 3 is the only
    // difference before the second visit.
    EXPECT_TRUE(fake.http.requested().empty());
    global.bonus = 3;
    rt().room_goto("CORE_HOOK_ROOM");
    frames(1);
    EXPECT_EQ(fake.http.requested().size(), 1u);
}

TEST_F(FarmClockTest, RoomEndClearsTheComboBelowArtifactZeroLevel15AndSaves) {
    struct Case {
        double item0;
        double combo_after;
    };
    // Levels 14 and 15 are the two sides of the limit: 14 loses the combo and 15 keeps it.
    for (const Case& c : {Case{0, 0}, Case{14, 0}, Case{15, 37}, Case{20, 37}}) {
        SCOPED_TRACE(c.item0);
        // Removes the file of the previous case, so the gold read below proves that this room end
        // saved.
        fake.ini.remove_file(kSaveFileName);
        start("CORE_HOOK_ROOM");
        global.item_total[0] = c.item0;
        global.combo = 37;
        global.gold = 1234;
        rt().room_goto("CORE_PLAIN_ROOM");
        frames(1);
        EXPECT_EQ(global.combo, c.combo_after);
        EXPECT_EQ(saved("global.gold"), 1234);
    }
}

TEST_F(FarmClockTest, RoomEndStoresTheServerTimeNowOnceTheCatchUpRan) {
    struct Case {
        const char* what;
        double bonus;
        bool network;
        double stored;
    };
    const Case cases[] = {
        {"after the catch-up: the last time plus the play since", 5, true, 1700000000 + 125},
        {"before the catch-up: the base is kept for it", 0, true, 42},
        {"without network", 5, false, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake.device.set_network_up(true);
        fake.http.push_answer(FakeHttp::ok(200, "1700000000"));
        start("CORE_HOOK_ROOM");
        frames(2);
        ASSERT_EQ(global.realTime, 1700000000);
        // An easily recognised value: finding 42 afterwards means that the room end left the field
        // alone.
        global.game_end_time = 42;
        global.bonus = c.bonus;
        // The network goes only after the time has arrived, so the third case has a valid time and
        // still must not store it.
        fake.device.set_network_up(c.network);
        // Adds 125.4 seconds on the device's clock; the stored time counts the 125 whole ones.
        fake.device.advance_micros(125'400'000);
        rt().room_goto("CORE_PLAIN_ROOM");
        frames(1);
        EXPECT_EQ(global.game_end_time, c.stored);
    }
}

// Live ticks produce the time spent playing; the next launch credits only the time closed.
TEST_F(CatchUpTest, TimePlayedIsNotCreditedAgainByTheNextLaunch) {
    arrive_after(10 * 60);
    ASSERT_EQ(global.bonus, 10);
    fake.device.advance_micros(61LL * 60 * 1'000'000);  // an hour of play, with its ticks
    rt().room_goto("CORE_PLAIN_ROOM");
    frames(1);
    const double stored = global.game_end_time;
    // The server's time at arrival, 600 seconds after the base, plus the 61 minutes that the
    // device's clock advanced.
    EXPECT_EQ(stored, 1'700'000'600 + 61 * 60);

    // The next launch, 20 minutes after the game was left.
    global.bonus = 0;
    global.farm_gold_temp = 0;
    fake.http.push_answer(FakeHttp::ok(200, std::to_string(static_cast<long long>(stored) + 20 * 60)));
    start("CORE_HOOK_ROOM");
    frames(2);
    // Had the hour of play not been added to the stored time, these would be 81 minutes instead of
    // 20.
    EXPECT_EQ(global.bonus, 20);
    EXPECT_EQ(global.farm_gold_temp, 20);
}

// --- Suspend (window closed, game sent to the background)

TEST_F(FarmClockTest, SuspendWritesWhatARoomEndWouldAndLeavesThePlayAlone) {
    fake.http.push_answer(FakeHttp::ok(200, "1700000000"));
    start("CORE_HOOK_ROOM");
    frames(2);
    // Any bonus other than 0 makes the save carry the present time, as at a room end.
    global.bonus = 4;
    global.game_end_time = 1;
    global.gold = 55;
    fake.device.advance_micros(30'000'000);
    set_pre_save_hook([] { global.gold += 100; });  // a run committing its results
    game_suspend(rt());
    // The hook is not part of the fixture's reset and would otherwise add gold in the saves of
    // later tests.
    set_pre_save_hook({});
    // The hook's 100 gold reaches the file, while the record is back at 55 below; otherwise the
    // run's own commit would pay it a second time.
    EXPECT_EQ(saved("global.gold"), 155);
    EXPECT_EQ(saved("global.game_end_time"), 1700000030);
    // The game goes on as it was; its own room end commits and stores later.
    EXPECT_EQ(global.gold, 55);
    EXPECT_EQ(global.game_end_time, 1);
}

// This is where a suspend differs from a room end: with a bonus of 0 and no stored time it writes
// one all the same, so the next launch has a base to count from.
TEST_F(FarmClockTest, SuspendStoresATimeWhenNoneWasEverStored) {
    fake.http.push_answer(FakeHttp::ok(200, "1700000000"));
    start("CORE_HOOK_ROOM");
    frames(2);
    ASSERT_EQ(global.bonus, 0);  // a first launch: no catch-up, so room ends store nothing
    game_suspend(rt());
    EXPECT_EQ(saved("global.game_end_time"), 1700000000);
}

// --- Counter texts

TEST_F(FarmClockTest, CounterTexts) {
    EXPECT_EQ(ticket_counter_text(), "7 / 7");
    EXPECT_EQ(catnip_counter_text(), "5");
    EXPECT_EQ(wave_counter_text(), "0 MIN");
    global.wave_time = 130;
    global.ticket = 3;
    global.farm_ticket_capa = 9;
    global.total_productivity = 12;
    global.capa_point = 120;
    EXPECT_EQ(wave_counter_text(), "130 MIN");
    EXPECT_EQ(ticket_counter_text(), "3 / 9");
    // Productivity times capacity again, 12 x 120.
    EXPECT_EQ(farm_gold_store_suffix(), "/1440");
    EXPECT_EQ(farm_ticket_store_suffix(), "/9");
    EXPECT_EQ(farm_catnip_store_suffix(), "/5");
}

// The five resource counters of a hook room.
RoomDef counter_room(const char* name) {
    RoomDef d = hook_room(name);
    d.place<ui_gold>(10, 10);
    d.place<ui_egg>(200, 10);
    d.place<ui_ticket>(400, 10);
    d.place<ui_catnip>(600, 10);
    d.place<ui_wave>(800, 10);
    return d;
}

TEST_F(FarmClockTest, TheHookFillsTheCountersAtRoomStartAndAtEachTick) {
    ScopedRoom counters(counter_room("CORE_COUNTER_ROOM"));
    global.wave_time = 3;
    global.gold = 1500;
    global.egg = 12;
    start("CORE_COUNTER_ROOM");
    EXPECT_EQ(room().first<ui_gold>()->uiSetScore, 1500);
    EXPECT_EQ(room().first<ui_egg>()->uiSetScore, 12);
    EXPECT_EQ(room().first<ui_ticket>()->uiTextValue, "7 / 7");
    EXPECT_EQ(room().first<ui_catnip>()->uiTextValue, "5");
    EXPECT_EQ(room().first<ui_wave>()->uiTextValue, "3 MIN");
    // Puts the timer at its last step so the tick comes after 60 frames instead of 1,860.
    global.product_time = 0;
    frames(60);  // the clock's first second takes 0 to -1: the tick
    // The counter is refreshed by the tick itself, with no room change in between.
    EXPECT_EQ(room().first<ui_wave>()->uiTextValue, "2 MIN");
    EXPECT_EQ(room().first<ui_ticket>()->uiTextValue, "7 / 7");  // the store, not the wallet, got the ticket
    EXPECT_EQ(global.farm_ticket_temp, 1);
}

TEST_F(FarmClockTest, FarmResourceLoadingSetsTheStoreCountersWithoutCapping) {
    RoomDef d = counter_room("CORE_FARM_COUNTERS");
    d.place<ui_productivity_gold>(10, 100);
    d.place<ui_productivity_ticket>(10, 200);
    d.place<ui_productivity_catnip>(10, 300);
    // The extra counters have to be placed before the definition is moved into the scoped room.
    ScopedRoom farm(std::move(d));
    start("CORE_FARM_COUNTERS");
    global.total_productivity = 12;
    global.capa_point = 120;
    global.farm_gold_temp = 2000;  // over the 1,440 of the store
    global.farm_ticket_temp = 3;
    global.farm_catnip_temp = 4;
    global.gold = 99;
    FARM_RESOURCE_LOADING();
    // The amount above the store's size must stay in both the record and the label;
    // scr_resource_loading, tested last, cuts it.
    EXPECT_EQ(global.farm_gold_temp, 2000);
    const auto* g = room().first<ui_productivity_gold>();
    // uiSetScore is the label's target, set at once, whereas the text shown takes some frames to
    // count up to it.
    EXPECT_EQ(g->uiSetScore, 2000);
    EXPECT_EQ(g->uiTextPlus, "/1440");
    EXPECT_EQ(room().first<ui_productivity_ticket>()->uiSetScore, 3);
    EXPECT_EQ(room().first<ui_productivity_ticket>()->uiTextPlus, "/7");
    EXPECT_EQ(room().first<ui_productivity_catnip>()->uiSetScore, 4);
    EXPECT_EQ(room().first<ui_productivity_catnip>()->uiTextPlus, "/5");
    EXPECT_EQ(room().first<ui_gold>()->uiSetScore, 99);
    // The labels count there and show it.
    frames(300);
    EXPECT_EQ(g->uiTextValue, "2000/1440");
}

TEST_F(FarmClockTest, FarmResourceLoadingSkipsStoreCountersNotInTheRoom) {
    ScopedRoom plain(counter_room("CORE_NO_FARM_COUNTERS"));
    start("CORE_NO_FARM_COUNTERS");
    global.gold = 5;
    FARM_RESOURCE_LOADING();
    // The wallet counters are still filled when the three store counters are missing, so the call
    // does not give up early.
    EXPECT_EQ(room().first<ui_gold>()->uiSetScore, 5);
}

TEST_F(FarmClockTest, ResourceLoadingCapsTheGoldStore) {
    global.total_productivity = 2;
    global.capa_point = 100;
    global.farm_gold_temp = 250;
    // Works with no room started, and so with no counters to fill; the store of 2 x 100 cuts 250
    // to 200.
    scr_resource_loading();
    EXPECT_EQ(global.farm_gold_temp, 200);
}

}  // namespace
}  // namespace zembo
