// The per-room hook of the rooms that show the five resource counters: the farm clock
// with its production tick, the time poll, the offline catch-up, the egg reward, and the
// room start (counters, music, analytics) and room end (stored time, combo, save).
#pragma once

#include <string_view>

#include "engine/instance.h"

namespace zembo {

class global_farm_object : public Instance {
    ZEMBO_KIND(global_farm_object, Instance)
public:
    static constexpr int kPollAlarm = 0;   // the time poll, every 6 seconds until a time came
    static constexpr int kClockAlarm = 1;  // the farm clock, once a second

    void create() override;
    void alarm(int n) override;
    void step() override;
    void room_start() override;
    void room_end() override;
    void after_room_end() override;
};

// From this total of artifact 0 the room end keeps global.combo.
inline constexpr double kComboKeptFromItem0 = 15;

// One row of the item-3 farm table, by the total level of artifact 3.
struct FarmTableRow {
    double from;         // the row holds from this total up to the next row's
    double capa_point;   // gold-store size in production ticks, before the upgrades
    double pro_point;    // production bonus fraction
    double catch_point;  // capture threshold of stage ground monsters
};
const FarmTableRow& farm_table_row(double item3_total);

// global.capa_point, pro_point and catch_point from the table by global.item_total[3],
// then the gold-store upgrades added to capa_point. The farm's gold-store upgrade
// calls this again after raising global.farm_gold_capa.
void apply_farm_table();
// global.total_productivity: the fourteen capture counts plus their bonus, rounded.
void compute_total_productivity();
// The gold store's size in gold: total_productivity x capa_point.
double farm_gold_store_size();
// Lowers the gold store to its size.
void cap_farm_gold_store();

// The five resource counters, then the gold store capped to its size.
void scr_resource_loading();
// The five resource counters as scr_resource_loading sets them, without the cap.
void write_resource_counters();

// One production tick (every 61 seconds of play): the farm's gold, the wave lock-out,
// the ticket and catnip stores, then the counters.
void farm_production_tick();
// Credits `minutes` spent away (above 0) to the stores and the wave lock-out.
void farm_offline_credit(double minutes);
// The lobby or the combat music for a room, while the audio switch is on.
void room_music(std::string_view room_name);
// The device's network is up (false without a device).
bool network_connected();
// The room end's stored time: the server time now, when the catch-up of this launch
// has run (so the base it credited from is not overwritten before it is used).
void store_room_end_time();

}  // namespace zembo
