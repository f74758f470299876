// The web time client. Offline production is measured with the time service's clock,
// never the device's; only differences of two server times are ever used.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/instance.h"

namespace zembo {

// Placed in the start room and kept across every room change, so that an answer that
// arrives after a room change still finds it. Also receives the local notifications
// that arrive while the game runs.
class real_time : public Instance {
    ZEMBO_KIND(real_time, Instance)
public:
    int index = -1;                      // id of the request in flight or last sent; -1 none
    std::int64_t received_micros = -1;   // device clock when global.realTime last arrived

    void create() override;
    void game_start() override;
    void alarm(int n) override;
    void user_event(int n, Instance* other) override;
    void async(const AsyncEvent& e) override;
};

// Asks for a fresh server time unless a request is in flight. 1 when it asked, else 0.
int get_time();

// The server time now: the last answer plus the whole seconds of play since it arrived,
// on the device's monotonic clock; 0 while no time has arrived in this launch. This is
// what the game stores as the time it stopped, so that time already produced by live
// ticks is not credited again by the next launch's catch-up.
double server_time_now();

// The request: the service's address with the query and the (encoded) access key.
std::string time_request_url(std::string_view service_url, std::string_view key);

// The seconds in an answer body: the digits among its last 11 characters; nothing
// when there are none.
std::optional<double> parse_time_body(std::string_view body);

// The times an answer may carry, both ends taken: 2020-01-01 to 2100-01-01 (UTC). Anything
// else (an error code in a 200 body, a far-future stamp) would become the stored quit time
// and credit, or block, years of offline production.
inline constexpr double kFirstPlausibleTime = 1'577'836'800;
inline constexpr double kLastPlausibleTime = 4'102'444'800;

// The time in an answer: the rule above, taken only when it is a plausible moment.
std::optional<double> server_time_in(std::string_view body);

// A request without an answer for this long counts as failed.
inline constexpr double kTimeRequestTimeoutSeconds = 10;

}  // namespace zembo
