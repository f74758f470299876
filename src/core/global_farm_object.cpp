/*
 * Runs the farm's economy while a room is open and settles it for time spent away. The clock alarm
 * counts global.product_time down and, below zero, calls farm_production_tick, which pays gold,
 * tickets and catnip into capped stores; step does the same in bulk through farm_offline_credit
 * once the server time and the stored end time are both known. State lives in the shared `global`
 * record. The farm table has to be applied before productivity is computed, since the bonus comes
 * from it.
 */
#include "core/global_farm_object.h"

#include <array>
#include <string>

#include "core/farm_gold.h"
#include "core/global.h"
#include "core/real_time.h"
#include "core/save.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "platform/services.h"

namespace zembo {

namespace {

// The item-3 farm table, by the total level of artifact 3.
constexpr std::array<FarmTableRow, 9> kFarmTable{{
    {0, 100, 0, 3},
    {1, 120, 0, 3},
    {3, 120, 0.1, 3},
    {5, 140, 0.1, 3},
    {7, 140, 0.2, 3},
    {8, 160, 0.2, 3},
    {9, 160, 0.3, 3},
    {10, 160, 0.3, 4},
    {11, 160, 0.3, 3},
}};

constexpr double kTicksPerTicket = 60;
constexpr double kTicksPerCatnip = 100;
constexpr double kPollSeconds = 6;
constexpr double kEggRewardMinutes = 340;

bool combat_music_room(std::string_view name) {
    return name == "STAGE" || is_dungeon_run_room(name) || name == "WAVE_ROOM";
}

// A store filled by one unit per `block` ticks (or minutes), counted in `timer`.
void fill_store_by_ticks(double& temp, double& timer, double capa, double block) {
    // The timer drops to zero even when the store is full, so waiting at the limit saves nothing
    // up. A new game starts ticket_time at 60, so its first tick gives 61 / 60, rounded to 1
    // ticket.
    timer += 1;
    if (timer >= block) {
        raise_field(temp, gml_round(timer / block));
        timer = 0;
        if (temp > capa) temp = capa;
    }
}

// The same store credited with the minutes spent away.
void credit_store_minutes(double minutes, double& temp, double& timer, double capa, double block) {
    // With a block of 60, 130 minutes away and a timer at 20, the store gains 2 and the timer
    // moves to 30. A timer that reaches the block pays out once more below.
    if (minutes >= block) {
        // Whole blocks only while there is room; the remainder always counts on.
        if (temp < capa) raise_field(temp, gml_round(minutes / block));
        timer += gml_mod(minutes, block);
    } else {
        timer += minutes;
    }
    if (timer >= block) {
        raise_field(temp, gml_round(timer / block));
        timer = 0;
    }
    if (temp > capa) temp = capa;
}

}  // namespace

// The last row whose start is not above the total wins, so the rows must stay in ascending order.
// A total of 6 takes the row from 5; anything below 1 keeps the first row.
const FarmTableRow& farm_table_row(double item3_total) {
    const FarmTableRow* row = &kFarmTable[0];
    for (const FarmTableRow& r : kFarmTable)
        if (item3_total >= r.from) row = &r;
    return *row;
}

void apply_farm_table() {
    const FarmTableRow& row = farm_table_row(global.item_total[3]);
    global.capa_point = row.capa_point;
    global.pro_point = row.pro_point;
    global.catch_point = row.catch_point;
    // Added to a value just taken from the table, so calling this again does not count the
    // upgrades twice.
    global.capa_point += global.farm_gold_capa;
}

void compute_total_productivity() {
    const double sum = global.farm_monster01 + global.farm_monster02 + global.farm_monster03 +
                       global.farm_monster04 + global.farm_monster05 + global.farm_monster06 +
                       global.farm_monster07 + global.farm_monster_air01 + global.farm_monster_air02 +
                       global.farm_monster_air03 + global.farm_monster_air04 + global.farm_monster_air05 +
                       global.farm_monster_air06 + global.farm_monster_air07;
    // Uses the pro_point set by apply_farm_table. Captures of 14 at a bonus of 0.2 give 14 +
    // round(2.8) = 17.
    set_field(global.total_productivity, sum + gml_round(sum * global.pro_point));
}

double farm_gold_store_size() { return global.total_productivity * global.capa_point; }

void cap_farm_gold_store() {
    if (global.farm_gold_temp > farm_gold_store_size()) global.farm_gold_temp = farm_gold_store_size();
}

void scr_resource_loading() {
    write_resource_counters();
    cap_farm_gold_store();
}

bool network_connected() {
    Services* s = current_services();
    return s && s->device && s->device->network_up();
}

void farm_production_tick() {
    global.product_time = 60;
    scr_farm_monster_gold();
    cap_farm_gold_store();
    raise_field(global.wave_time, -1);
    fill_store_by_ticks(global.farm_ticket_temp, global.ticket_time, global.farm_ticket_capa, kTicksPerTicket);
    fill_store_by_ticks(global.farm_catnip_temp, global.farm_catnip_temp_time, global.farm_catnip_capa,
                        kTicksPerCatnip);
    FARM_RESOURCE_LOADING();
}

void farm_offline_credit(double minutes) {
    // A minute away counts as one production tick: 30 minutes at a productivity of 17 bring 510
    // gold before the cap.
    raise_field(global.farm_gold_temp, gml_round(minutes * global.total_productivity));
    raise_field(global.wave_time, -minutes);
    cap_farm_gold_store();
    credit_store_minutes(minutes, global.farm_catnip_temp, global.farm_catnip_temp_time, global.farm_catnip_capa,
                         kTicksPerCatnip);
    credit_store_minutes(minutes, global.farm_ticket_temp, global.ticket_time, global.farm_ticket_capa,
                         kTicksPerTicket);
    scr_resource_loading();
}

void room_music(std::string_view room_name) {
    if (!audio_enabled()) return;
    if (combat_music_room(room_name)) {
        audio_stop_sound("sound_lobby");
        audio_stop_sound("sound_boss");
        // Music that is already playing is left alone, so moving between two rooms of the same
        // kind does not restart it.
        if (!audio_is_playing("sound_stage")) audio_play_sound("sound_stage", true);
        return;
    }
    if (audio_is_playing("sound_stage") || audio_is_playing("sound_boss")) {
        audio_stop_sound("sound_stage");
        audio_stop_sound("sound_boss");
    }
    if (!audio_is_playing("sound_lobby")) audio_play_sound("sound_lobby", true);
}

void store_room_end_time() {
    if (network_connected() && global.bonus != 0) set_field(global.game_end_time, server_time_now());
}

void global_farm_object::create() {
    set_alarm(kPollAlarm, 1);
    set_alarm_seconds(kClockAlarm, 2);
    if (room().name() == "GAME_LOBBY" || room().name() == "FARM_ROOM") {
        apply_farm_table();
        compute_total_productivity();
    }
}

void global_farm_object::alarm(int n) {
    if (n == kPollAlarm) {
        // The alarm is set again only inside this branch, so polling ends once a time has arrived,
        // or when the network is down as it fires.
        if (global.realTime == 0 && network_connected()) {
            get_time();
            set_alarm_seconds(kPollAlarm, kPollSeconds);
        }
        return;
    }
    if (n == kClockAlarm) {
        // Counting from 60 down to -1 takes 61 alarms; the tick then puts the count back to 60.
        if (global.product_time >= 0) global.product_time -= 1;
        if (global.product_time < 0) farm_production_tick();
        set_alarm_seconds(kClockAlarm, 1);
    }
}

void global_farm_object::step() {
    // The offline catch-up, once per launch: a bonus of 0 (back within half a minute)
    // keeps the test open, any other value closes it.
    if (network_connected() && global.realTime > 0 && global.game_end_time > 0 && global.bonus == 0) {
        // 5400 seconds give 90 minutes. A negative result credits nothing, yet it is not 0 and so
        // closes the test.
        global.bonus = gml_round((global.realTime - global.game_end_time) / 60);
        if (global.bonus > 0) farm_offline_credit(global.bonus);
    }
    if (network_connected() && global.egg_reward_bolean == 1 &&
        gml_round((global.realTime - global.egg_reward_time) / 60) > kEggRewardMinutes) {
        // Clearing the flag makes the reward fire once. The bound is strict, so the rounded wait
        // must reach 341 minutes.
        global.egg_bonus = 1;
        global.egg_reward_bolean = 0;
    }
}

void global_farm_object::room_start() {
    scr_resource_loading();
    // The audio switch follows the record: the save read at start-up, or a setting
    // changed since.
    set_audio_enabled(global.sound_bolean == 1);
    room_music(room().name());
    if (network_connected() && global.bonus != 0) get_time();
    if (Services* s = current_services(); s && s->analytics) s->analytics->post(room().name());
}

void global_farm_object::room_end() {
    // Both values are set before after_room_end calls scr_save.
    store_room_end_time();
    if (global.item_total[0] < kComboKeptFromItem0) global.combo = 0;
}

// Saved once every Room End has run, so what the room's own kinds credit as it ends
// (rewards left lying, the item ranking) reaches the file.
void global_farm_object::after_room_end() { scr_save(); }

}  // namespace zembo
