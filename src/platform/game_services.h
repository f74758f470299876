// Game services: achievements and leaderboards. Posts are not awaited; a lost post is not
// repeated.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zembo {

// The desktop stand-in's file in the data folder.
inline constexpr const char* kGameServicesFile = "game_services.json";

class GameServices {
public:
    virtual ~GameServices() = default;
    virtual bool available() = 0;
    virtual bool signed_in() = 0;
    virtual void sign_in() = 0;
    // Posts an achievement as 100 percent complete.
    virtual void post_achievement(const std::string& id) = 0;
    virtual void post_score(const std::string& board_id, double value) = 0;
    // Several scores at once; the file-backed service writes its file once for them all.
    virtual void post_scores(std::span<const std::pair<std::string, double>> scores) {
        for (const auto& [id, value] : scores) post_score(id, value);
    }
    virtual void show_achievements() = 0;
    virtual void show_leaderboards() = 0;
};

// What has been posted: the achievements in order of first posting, and the last score of
// each leaderboard in order of first posting.
struct GameServicesRecord {
    std::vector<std::string> achievements;
    std::vector<std::pair<std::string, double>> scores;

    void add_achievement(const std::string& id);
    void set_score(const std::string& board_id, double value);
    const double* score(std::string_view board_id) const;
    bool has_achievement(std::string_view id) const;

    // game_services.json: {"achievements": [ids], "scores": {id: last score}}. A broken
    // file or entry reads as nothing.
    std::string to_json() const;
    static GameServicesRecord from_json(std::string_view text);
};

// The desktop stand-in: always available and signed in (a local file needs no account);
// every post rewrites game_services.json in the data folder atomically. The lists are not
// shown here: the window reads the show requests and draws its own panel.
class FileGameServices : public GameServices {
public:
    explicit FileGameServices(std::string data_dir);

    bool available() override { return true; }
    bool signed_in() override { return true; }
    void sign_in() override {}
    void post_achievement(const std::string& id) override;
    void post_score(const std::string& board_id, double value) override;
    void post_scores(std::span<const std::pair<std::string, double>> scores) override;
    void show_achievements() override { ++achievements_shown_; }
    void show_leaderboards() override { ++leaderboards_shown_; }

    const GameServicesRecord& record() const { return record_; }
    int achievements_shown() const { return achievements_shown_; }
    int leaderboards_shown() const { return leaderboards_shown_; }

private:
    bool record_score(const std::string& board_id, double value);  // true when it changed
    void save();
    std::string dir_;
    bool keep_ = false;  // the file was there but unreadable: never replaced
    GameServicesRecord record_;
    int achievements_shown_ = 0;
    int leaderboards_shown_ = 0;
};

// Availability and sign-in set by the test (both start true; sign_in() signs in); posts
// are kept in record() whatever the state, and every call is logged ("sign_in",
// "achievement ID", "score ID VALUE", "show_achievements", "show_leaderboards").
class FakeGameServices : public GameServices {
public:
    bool available() override { return available_; }
    bool signed_in() override { return signed_in_; }
    void sign_in() override;
    void post_achievement(const std::string& id) override;
    void post_score(const std::string& board_id, double value) override;
    void show_achievements() override { log_.push_back("show_achievements"); }
    void show_leaderboards() override { log_.push_back("show_leaderboards"); }

    void set_available(bool on) { available_ = on; }
    void set_signed_in(bool on) { signed_in_ = on; }
    const GameServicesRecord& record() const { return record_; }
    const std::vector<std::string>& log() const { return log_; }

private:
    bool available_ = true;
    bool signed_in_ = true;
    GameServicesRecord record_;
    std::vector<std::string> log_;
};

}  // namespace zembo
