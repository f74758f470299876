/*
 * Keeps a list of timed notifications, with the rules in the memory class: an entry is pending
 * while its time lies after the clock's now, and due from that second until poll() hands out its
 * key and removes it. Changes made through schedule, cancel and poll end in the changed() hook,
 * where the file class rewrites the whole list as JSON. Its constructor reads that text back. The
 * logging class notes schedule and cancel calls before passing them to the memory class.
 */
#include "platform/notifications.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/json_doc.h"

namespace zembo {

namespace {
constexpr const char* kFile = kNotificationsFile;
}

// A key may repeat: scheduling it twice keeps two entries with different ids, which cancel by key
// removes together.
int MemoryNotifications::schedule(const std::string& key, const std::string& title,
                                  const std::string& body, std::int64_t at_unix_seconds) {
    int id = next_id_++;
    list_.push_back(Notification{id, key, title, body, at_unix_seconds});
    changed();
    return id;
}

// The exact opposite of the test in poll(): at time 100 an entry for 100 is no longer pending but
// due. Until polled, it stays in list_ without showing here.
std::vector<Notification> MemoryNotifications::pending() {
    std::int64_t now = clock_.unix_seconds();
    std::vector<Notification> out;
    for (const auto& n : list_)
        if (n.at > now) out.push_back(n);
    return out;
}

void MemoryNotifications::cancel(const std::string& key) {
    // The sizes are compared so that a cancel that matches nothing does not call changed() and
    // rewrite the file.
    auto old = list_.size();
    std::erase_if(list_, [&](const Notification& n) { return n.key == key; });
    if (list_.size() != old) changed();
}

void MemoryNotifications::cancel(int id) {
    auto old = list_.size();
    std::erase_if(list_, [&](const Notification& n) { return n.id == id; });
    if (list_.size() != old) changed();
}

std::vector<std::string> MemoryNotifications::poll() {
    // One reading of the clock serves both passes. With a second reading, an entry falling due in
    // between would be erased without its key being returned.
    std::int64_t now = clock_.unix_seconds();
    std::vector<Notification> due;
    for (const auto& n : list_)
        if (n.at <= now) due.push_back(n);
    if (due.empty()) return {};
    std::erase_if(list_, [&](const Notification& n) { return n.at <= now; });
    changed();
    // Stable, so equal times keep their order of scheduling: times 30, 10, 30 come out as the
    // second, first and third entry.
    std::stable_sort(due.begin(), due.end(),
                     [](const Notification& a, const Notification& b) { return a.at < b.at; });
    std::vector<std::string> keys;
    for (auto& n : due) keys.push_back(std::move(n.key));
    return keys;
}

std::string notifications_to_json(const std::vector<Notification>& list) {
    JsonValue arr = JsonValue::array();
    // The id is left out, as it means nothing in the next launch.
    for (const auto& n : list)
        arr.push_back(JsonValue{{"key", n.key}, {"title", n.title}, {"body", n.body}, {"at", n.at}});
    return write_json(arr);
}

// A bad entry is skipped without losing the others. Key and time are required; a missing title or
// body becomes empty text.
std::vector<Notification> notifications_from_json(std::string_view text) {
    std::vector<Notification> out;
    auto doc = read_json(text);
    if (!doc || !doc->is_array()) return out;
    auto text_of = [](const JsonValue& item, const char* name) {
        auto it = item.find(name);
        return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    for (const auto& item : *doc) {
        if (!item.is_object()) continue;
        auto key = item.find("key");
        auto at = item.find("at");
        if (key == item.end() || !key->is_string() || at == item.end() || !at->is_number()) continue;
        // Far outside any date: a damaged entry, not a time.
        const double when = at->get<double>();
        if (std::fabs(when) > static_cast<double>(kLatestNotificationTime)) continue;
        Notification n;
        n.key = key->get<std::string>();
        // Whole seconds within the limit of 10^15 are exact in a double, being below 2^53, and the
        // cast cannot overflow. A fraction is cut off: 90.7 gives 90.
        n.at = std::int64_t(when);
        n.title = text_of(item, "title");
        n.body = text_of(item, "body");
        out.push_back(std::move(n));
    }
    return out;
}

FileNotifications::FileNotifications(Device& clock, std::string data_dir)
    : MemoryNotifications(clock), dir_(std::move(data_dir)) {
    if (auto text = read_stand_in(dir_, kFile, keep_)) {
        list_ = notifications_from_json(*text);
        // Loaded entries take ids from 1 in file order, and schedule() carries on after them.
        // Filling list_ directly skips changed(), so loading writes nothing.
        for (auto& n : list_) n.id = next_id_++;
    }
}

void FileNotifications::changed() {
    if (keep_) return;
    // A failed write leaves the list in memory as it is. The next change writes the whole list
    // again, so nothing has to be queued.
    if (!write_file_atomic(dir_, kFile, notifications_to_json(list_)))
        std::fprintf(stderr, "zembo: could not write %s in the data folder\n", kFile);
}

int FakeNotifications::schedule(const std::string& key, const std::string& title,
                                const std::string& body, std::int64_t at_unix_seconds) {
    log_.push_back("schedule " + key + " " + std::to_string(at_unix_seconds));
    return MemoryNotifications::schedule(key, title, body, at_unix_seconds);
}

// Logged even when no entry has the key.
void FakeNotifications::cancel(const std::string& key) {
    log_.push_back("cancel " + key);
    MemoryNotifications::cancel(key);
}

void FakeNotifications::cancel(int id) {
    log_.push_back("cancel #" + std::to_string(id));
    MemoryNotifications::cancel(id);
}

}  // namespace zembo
