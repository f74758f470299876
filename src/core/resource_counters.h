// The texts and targets of the resource counters, as the hook and the farm write them.
#pragma once

#include <string>

namespace zembo {

std::string ticket_counter_text();  // "7 / 7": the tickets, " / " and the ticket store's size
std::string catnip_counter_text();  // the catnip count
std::string wave_counter_text();    // "300 MIN": the minutes of the wave lock-out
// The farm store counters' suffixes: "/" and the store's size.
std::string farm_gold_store_suffix();
std::string farm_ticket_store_suffix();
std::string farm_catnip_store_suffix();

}  // namespace zembo
