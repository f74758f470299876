#include "platform/game_services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/files.h"
#include "platform/json.h"

namespace zembo {

namespace {
constexpr const char* kFile = "game_services.json";
}

void GameServicesRecord::add_achievement(const std::string& id) {
    if (!has_achievement(id)) achievements.push_back(id);
}

void GameServicesRecord::set_score(const std::string& board_id, double value) {
    for (auto& [id, v] : scores) {
        if (id == board_id) {
            v = value;
            return;
        }
    }
    scores.emplace_back(board_id, value);
}

const double* GameServicesRecord::score(std::string_view board_id) const {
    for (const auto& [id, v] : scores)
        if (id == board_id) return &v;
    return nullptr;
}

bool GameServicesRecord::has_achievement(std::string_view id) const {
    return std::find(achievements.begin(), achievements.end(), id) != achievements.end();
}

std::string GameServicesRecord::to_json() const {
    Json doc = Json::make_object();
    Json list = Json::make_array();
    for (const auto& id : achievements) list.items.push_back(Json::make_string(id));
    Json boards = Json::make_object();
    for (const auto& [id, v] : scores) boards.set(id, Json::make_number(v));
    doc.set("achievements", std::move(list));
    doc.set("scores", std::move(boards));
    return zembo::to_json(doc) + "\n";
}

GameServicesRecord GameServicesRecord::from_json(std::string_view text) {
    GameServicesRecord r;
    auto doc = parse_json(text);
    if (!doc || !doc->is_object()) return r;
    if (const Json* list = doc->find("achievements"); list && list->is_array())
        for (const auto& item : list->items)
            if (item.is_string()) r.add_achievement(item.text);
    if (const Json* boards = doc->find("scores"); boards && boards->is_object())
        for (const auto& [id, v] : boards->members)
            if (v.is_number()) r.set_score(id, v.number);
    return r;
}

FileGameServices::FileGameServices(std::string data_dir) : dir_(std::move(data_dir)) {
    if (auto text = read_file(join_path(dir_, kFile))) record_ = GameServicesRecord::from_json(*text);
}

void FileGameServices::post_achievement(const std::string& id) {
    if (record_.has_achievement(id)) return;
    record_.add_achievement(id);
    save();
}

void FileGameServices::post_score(const std::string& board_id, double value) {
    if (!std::isfinite(value)) return;
    record_.set_score(board_id, value);
    save();
}

void FileGameServices::save() {
    if (!write_file_atomic(dir_, kFile, record_.to_json()))
        std::fprintf(stderr, "zembo: could not write %s in the data folder\n", kFile);
}

void FakeGameServices::sign_in() {
    log_.push_back("sign_in");
    signed_in_ = true;
}

void FakeGameServices::post_achievement(const std::string& id) {
    log_.push_back("achievement " + id);
    record_.add_achievement(id);
}

void FakeGameServices::post_score(const std::string& board_id, double value) {
    log_.push_back("score " + board_id + " " + format_real(value));
    if (std::isfinite(value)) record_.set_score(board_id, value);
}

}  // namespace zembo
