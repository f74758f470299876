#include "platform/notifications.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/json.h"

namespace zembo {

namespace {
constexpr const char* kFile = "notifications.json";
}

int MemoryNotifications::schedule(const std::string& key, const std::string& title,
                                  const std::string& body, std::int64_t at_unix_seconds) {
    int id = next_id_++;
    list_.push_back(Notification{id, key, title, body, at_unix_seconds});
    changed();
    return id;
}

std::vector<Notification> MemoryNotifications::pending() {
    std::int64_t now = clock_.unix_seconds();
    std::vector<Notification> out;
    for (const auto& n : list_)
        if (n.at > now) out.push_back(n);
    return out;
}

void MemoryNotifications::cancel(const std::string& key) {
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
    std::int64_t now = clock_.unix_seconds();
    std::vector<Notification> due;
    for (const auto& n : list_)
        if (n.at <= now) due.push_back(n);
    if (due.empty()) return {};
    std::erase_if(list_, [&](const Notification& n) { return n.at <= now; });
    changed();
    std::stable_sort(due.begin(), due.end(),
                     [](const Notification& a, const Notification& b) { return a.at < b.at; });
    std::vector<std::string> keys;
    for (auto& n : due) keys.push_back(std::move(n.key));
    return keys;
}

std::string notifications_to_json(const std::vector<Notification>& list) {
    Json arr = Json::make_array();
    for (const auto& n : list) {
        Json o = Json::make_object();
        o.set("key", Json::make_string(n.key));
        o.set("title", Json::make_string(n.title));
        o.set("body", Json::make_string(n.body));
        o.set("at", Json::make_number(double(n.at)));
        arr.items.push_back(std::move(o));
    }
    return to_json(arr) + "\n";
}

std::vector<Notification> notifications_from_json(std::string_view text) {
    std::vector<Notification> out;
    auto doc = parse_json(text);
    if (!doc || !doc->is_array()) return out;
    for (const auto& item : doc->items) {
        if (!item.is_object()) continue;
        const Json* key = item.find("key");
        const Json* at = item.find("at");
        if (!key || !key->is_string() || !at || !at->is_number()) continue;
        // Far outside any date: a damaged entry, not a time.
        if (std::fabs(at->number) > 1e15) continue;
        Notification n;
        n.key = key->text;
        n.at = std::int64_t(at->number);
        if (const Json* t = item.find("title"); t && t->is_string()) n.title = t->text;
        if (const Json* b = item.find("body"); b && b->is_string()) n.body = b->text;
        out.push_back(std::move(n));
    }
    return out;
}

FileNotifications::FileNotifications(Device& clock, std::string data_dir)
    : MemoryNotifications(clock), dir_(std::move(data_dir)) {
    if (auto text = read_file(join_path(dir_, kFile))) {
        list_ = notifications_from_json(*text);
        for (auto& n : list_) n.id = next_id_++;
    }
}

void FileNotifications::changed() {
    if (!write_file_atomic(dir_, kFile, notifications_to_json(list_)))
        std::fprintf(stderr, "zembo: could not write %s in the data folder\n", kFile);
}

int FakeNotifications::schedule(const std::string& key, const std::string& title,
                                const std::string& body, std::int64_t at_unix_seconds) {
    log_.push_back("schedule " + key + " " + std::to_string(at_unix_seconds));
    return MemoryNotifications::schedule(key, title, body, at_unix_seconds);
}

void FakeNotifications::cancel(const std::string& key) {
    log_.push_back("cancel " + key);
    MemoryNotifications::cancel(key);
}

void FakeNotifications::cancel(int id) {
    log_.push_back("cancel #" + std::to_string(id));
    MemoryNotifications::cancel(id);
}

}  // namespace zembo
