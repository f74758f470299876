// Local notifications: scheduled with a data key, listed, cancelled, and received once
// their time has come on the device clock.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zembo {

// The desktop stand-in's file in the data folder.
inline constexpr const char* kNotificationsFile = "notifications.json";

class Device;

struct Notification {
    int id = 0;  // this launch's handle; keys are what lasts across launches
    std::string key;
    std::string title;
    std::string body;
    std::int64_t at = 0;  // Unix seconds
};

// The latest fire time a notification may have (some 30 million years on): the stand-in's
// file takes a later one for damage. A reminder that would come later comes then.
inline constexpr std::int64_t kLatestNotificationTime = 1'000'000'000'000'000;

class Notifications {
public:
    virtual ~Notifications() = default;
    virtual int schedule(const std::string& key, const std::string& title, const std::string& body,
                         std::int64_t at_unix_seconds) = 0;
    // The notifications whose time has not come yet, in order of scheduling.
    virtual std::vector<Notification> pending() = 0;
    // Removes every notification with that key, or the one with that id.
    virtual void cancel(const std::string& key) = 0;
    virtual void cancel(int id) = 0;
    // The keys of the notifications whose time has come, each once, in order of their time.
    virtual std::vector<std::string> poll() = 0;
};

// The list and its rules, kept in memory and timed by a device's clock.
class MemoryNotifications : public Notifications {
public:
    explicit MemoryNotifications(Device& clock) : clock_(clock) {}

    int schedule(const std::string& key, const std::string& title, const std::string& body,
                 std::int64_t at_unix_seconds) override;
    std::vector<Notification> pending() override;
    void cancel(const std::string& key) override;
    void cancel(int id) override;
    std::vector<std::string> poll() override;

protected:
    // Called after every change of the list.
    virtual void changed() {}
    std::vector<Notification> list_;
    int next_id_ = 1;

private:
    Device& clock_;
};

// The desktop stand-in: the list lives in notifications.json in the data folder, a JSON
// list of {"key","title","body","at"}, rewritten atomically on every change. Notifications
// whose time came while the game was closed are received at the first poll.
class FileNotifications : public MemoryNotifications {
public:
    FileNotifications(Device& clock, std::string data_dir);

protected:
    void changed() override;

private:
    std::string dir_;
    bool keep_ = false;  // the file was there but unreadable: never replaced
};

// In memory, with a log of calls a test can read ("schedule KEY AT", "cancel KEY",
// "cancel #ID"). The clock is a FakeDevice the test moves.
class FakeNotifications : public MemoryNotifications {
public:
    using MemoryNotifications::MemoryNotifications;

    int schedule(const std::string& key, const std::string& title, const std::string& body,
                 std::int64_t at_unix_seconds) override;
    void cancel(const std::string& key) override;
    void cancel(int id) override;

    const std::vector<std::string>& log() const { return log_; }

private:
    std::vector<std::string> log_;
};

// notifications.json's text and back; a broken file or entry reads as none.
std::string notifications_to_json(const std::vector<Notification>& list);
std::vector<Notification> notifications_from_json(std::string_view text);

}  // namespace zembo
