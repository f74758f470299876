// The device itself: language, network, clocks, keeping the screen on, ending the game.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>

namespace zembo {

struct Settings;

class Device {
public:
    virtual ~Device() = default;
    // Two-letter language code: "ko" gives the Korean texts, anything else the English.
    virtual std::string language() = 0;
    virtual bool network_up() = 0;
    // Wall clock in Unix seconds (local notifications are timed with it).
    virtual std::int64_t unix_seconds() = 0;
    // Monotonic clock in microseconds, for flings, double taps and swipes.
    virtual std::int64_t micros() = 0;
    // Keeps the screen from dimming or locking while the game runs; the window backend
    // reads the request.
    virtual void stay_awake() = 0;
    virtual bool stays_awake() = 0;
    // Asks the game loop to stop after this frame.
    virtual void end_game() = 0;
    virtual bool game_ended() = 0;
};

// The language code of a locale setting: its first two letters in lower case ("ko_KR.UTF-8"
// -> "ko"); "en" for none, "C", "POSIX" or anything not starting with two letters. LC_ALL
// outranks LANG, as in the C library.
std::string language_from_locale(const char* lc_all, const char* lang);

class DesktopDevice : public Device {
public:
    // The language is the setting's, else the environment's locale.
    explicit DesktopDevice(const Settings& settings);

    std::string language() override { return language_; }
    bool network_up() override { return network_up_; }
    std::int64_t unix_seconds() override;
    std::int64_t micros() override;
    void stay_awake() override { stay_awake_ = true; }
    bool stays_awake() override { return stay_awake_; }
    void end_game() override { ended_ = true; }
    bool game_ended() override { return ended_; }

private:
    std::string language_;
    bool network_up_ = true;
    bool stay_awake_ = false;
    bool ended_ = false;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Every answer settable; the clocks stand still until a test moves them.
class FakeDevice : public Device {
public:
    std::string language() override { return language_; }
    bool network_up() override { return network_up_; }
    std::int64_t unix_seconds() override { return unix_seconds_; }
    std::int64_t micros() override { return micros_; }
    void stay_awake() override { stay_awake_ = true; }
    bool stays_awake() override { return stay_awake_; }
    void end_game() override { ended_ = true; }
    bool game_ended() override { return ended_; }

    void set_language(std::string code) { language_ = std::move(code); }
    void set_network_up(bool up) { network_up_ = up; }
    void set_unix_seconds(std::int64_t t) { unix_seconds_ = t; }
    void advance_seconds(std::int64_t dt) { unix_seconds_ += dt; }
    void set_micros(std::int64_t t) { micros_ = t; }
    void advance_micros(std::int64_t dt) { micros_ += dt; }

private:
    std::string language_ = "en";
    bool network_up_ = true;
    bool stay_awake_ = false;
    bool ended_ = false;
    std::int64_t unix_seconds_ = 1'700'000'000;
    std::int64_t micros_ = 0;
};

}  // namespace zembo
