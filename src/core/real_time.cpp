/*
 * Fetches the time from a web service and keeps a server clock running from it. A request starts
 * in user event 0, which get_time triggers; async takes the matching answer, and an alarm ends the
 * wait when none comes. global.timeStatus tells the state: 0 while waiting, 1 after a good answer,
 * -1 after a failure or before the first request. server_time_now adds the device time passed
 * since the answer, so reading the clock needs no new request.
 */
#include "core/real_time.h"

#include "core/core_settings.h"
#include "core/global.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/utf8.h"
#include "platform/services.h"

namespace zembo {

namespace {

constexpr int kTimeoutAlarm = 0;

std::int64_t device_micros() {
    Services* s = current_services();
    return s && s->device ? s->device->micros() : 0;
}

real_time* client() {
    if (!has_runtime() || !runtime().has_room()) return nullptr;
    return runtime().room().first<real_time>();
}

// The characters a URL may carry unescaped; plain ranges keep the test independent of the locale.
bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string time_request_url(std::string_view service_url, std::string_view key) {
    std::string url(service_url);
    // The configured address may already have a query, in which case the parameters are appended
    // to it.
    url += url.find('?') == std::string::npos ? '?' : '&';
    url += "zone=America/Toronto&format=json&key=";
    // The key is a setting: encoded, so no value can change the rest of the request.
    static constexpr char hex[] = "0123456789ABCDEF";
    // Unsigned, so bytes above 127 give valid indexes into the hex table.
    for (unsigned char c : key) {
        if (unreserved(c)) {
            url += static_cast<char>(c);
        } else {
            // For example '+' is 0x2B and becomes %2B, from hex[2] and hex[11].
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

std::optional<double> parse_time_body(std::string_view body) {
    // The last 11 characters, counted as UTF-8 characters (a continuation byte is no start).
    const std::size_t start = utf8_tail_offset(body, 11);
    double seconds = 0;
    bool any = false;
    // Skipping other characters drops the closing brace: a tail of 1700000000} gives 1700000000.
    for (char c : body.substr(start)) {
        if (c < '0' || c > '9') continue;
        seconds = seconds * 10 + (c - '0');
        any = true;
    }
    // Tells a body without digits apart from one whose number is 0.
    if (!any) return std::nullopt;
    return seconds;
}

std::optional<double> server_time_in(std::string_view body) {
    const auto seconds = parse_time_body(body);
    // The range rejects digits that merely happen to end some other reply.
    if (!seconds || *seconds < kFirstPlausibleTime || *seconds > kLastPlausibleTime) return std::nullopt;
    return seconds;
}

void real_time::create() { persistent = true; }

void real_time::game_start() {
    global.realTime = 0;
    global.timeStatus = -1;
}

void real_time::alarm(int n) {
    // No answer in time: the request counts as failed, and a late answer is ignored.
    if (n == kTimeoutAlarm && global.timeStatus == 0) {
        // A negative index makes async drop whatever HTTP answer still arrives.
        index = -1;
        global.timeStatus = -1;
    }
}

void real_time::user_event(int n, Instance* /*other*/) {
    if (n != 0) return;
    global.timeStatus = 0;
    Services* s = current_services();
    // Fails at once, so timeStatus does not stay at 0 with no alarm set to end it.
    if (!s || !s->http) {
        index = -1;
        global.timeStatus = -1;
        return;
    }
    const Settings& st = core_settings();
    index = s->http->request(time_request_url(st.time_url, st.time_key));
    set_alarm_seconds(kTimeoutAlarm, kTimeRequestTimeoutSeconds);
}

void real_time::async(const AsyncEvent& e) {
    if (e.kind == AsyncEvent::Kind::http) {
        if (index < 0 || e.id != index) return;
        set_alarm(kTimeoutAlarm, -1);
        const auto seconds = (e.status == 0 && e.http_status == 200) ? server_time_in(e.text) : std::nullopt;
        if (seconds) {
            global.realTime = *seconds;
            global.timeStatus = 1;
            received_micros = device_micros();
        } else {
            // realTime and received_micros keep their values, so the clock runs on from the last
            // good answer.
            global.timeStatus = -1;
        }
        return;
    }
    if (e.kind == AsyncEvent::Kind::notification) {
        if (e.status != 0) return;
        if (e.text == "egg_reward") global.egg_reward_bolean = 1;
    }
}

int get_time() {
    // A pending request is not doubled; 0 tells the caller so.
    if (global.timeStatus == 0) return 0;
    if (real_time* rt = client()) rt->user_event(0, nullptr);
    return 1;
}

double server_time_now() {
    if (global.realTime <= 0) return global.realTime;
    const real_time* rt = client();
    // Without an arrival moment there is nothing to count from, so the plain server time is
    // returned.
    if (!rt || rt->received_micros < 0) return global.realTime;
    const std::int64_t played = device_micros() - rt->received_micros;
    // Only whole seconds count: 2,900,000 microseconds add 2. A device clock that went backwards
    // adds nothing.
    return played > 0 ? global.realTime + static_cast<double>(played / 1'000'000) : global.realTime;
}

}  // namespace zembo
