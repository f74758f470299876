/*
 * Copies amounts from the record into the counters of the current room. Plain labels receive a
 * finished text, counting labels a target, and the farm store counters a suffix as well.
 * FARM_RESOURCE_LOADING writes the farm stores first and then the bar through
 * write_resource_counters.
 */
#include "core/resource_counters.h"

#include "core/farm_gold.h"
#include "core/global.h"
#include "core/global_farm_object.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "ui/ui_counting.h"
#include "ui/ui_label.h"

namespace zembo {

std::string ticket_counter_text() { return num_text(global.ticket) + " / " + num_text(global.farm_ticket_capa); }
std::string catnip_counter_text() { return num_text(global.catnip); }
std::string wave_counter_text() { return num_text(global.wave_time) + " MIN"; }
std::string farm_gold_store_suffix() { return "/" + num_text(farm_gold_store_size()); }
std::string farm_ticket_store_suffix() { return "/" + num_text(global.farm_ticket_capa); }
std::string farm_catnip_store_suffix() { return "/" + num_text(global.farm_catnip_capa); }

namespace {

// Every instance of the kind: a room may hold more than one of a counter.
template <typename T>
void set_text(Room& room, const std::string& text) {
    room.each<T>([&](T& t) { t.uiTextValue = text; });
}

// Sets only where the count ends; the step stays as the label's setup left it, such as uiScoreInc
// from wallet_counter.
template <typename T>
void count_to(Room& room, double target) {
    room.each<T>([&](T& t) { t.uiSetScore = target; });
}

// With 120 in a store of 500 the target is 120 and the suffix "/500", so the size takes no part in
// the counting.
template <typename T>
void count_to(Room& room, double target, const std::string& suffix) {
    room.each<T>([&](T& t) {
        t.uiSetScore = target;
        t.uiTextPlus = suffix;
    });
}

}  // namespace

void write_resource_counters() {
    // has_runtime() has to be tested first, since the second test already calls runtime().
    if (!has_runtime() || !runtime().has_room()) return;
    Room& room = runtime().room();
    count_to<ui_egg>(room, global.egg);
    count_to<ui_gold>(room, global.gold);
    set_text<ui_ticket>(room, ticket_counter_text());
    set_text<ui_catnip>(room, catnip_counter_text());
    set_text<ui_wave>(room, wave_counter_text());
}

void FARM_RESOURCE_LOADING() {
    // Tested here too, because the room is used before write_resource_counters makes its own
    // check.
    if (!has_runtime() || !runtime().has_room()) return;
    Room& room = runtime().room();
    count_to<ui_productivity_gold>(room, global.farm_gold_temp, farm_gold_store_suffix());
    count_to<ui_productivity_ticket>(room, global.farm_ticket_temp, farm_ticket_store_suffix());
    count_to<ui_productivity_catnip>(room, global.farm_catnip_temp, farm_catnip_store_suffix());
    write_resource_counters();
}

}  // namespace zembo
