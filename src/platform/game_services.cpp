/*
 * Keeps posted achievements and scores in a GameServicesRecord and, for the file-backed service,
 * mirrors that record to JSON. FileGameServices loads the record once when built; after that,
 * posts change the copy in memory first and then write it out whole through save().
 * FakeGameServices shares the record type but only logs and stores.
 */
#include "platform/game_services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/json_doc.h"

namespace zembo {

namespace {
constexpr const char* kFile = kGameServicesFile;
}

void GameServicesRecord::add_achievement(const std::string& id) {
    if (!has_achievement(id)) achievements.push_back(id);
}

// A later score replaces the earlier one even when it is lower: 80 and then 50 leaves 50, in the
// board's old place.
void GameServicesRecord::set_score(const std::string& board_id, double value) {
    for (auto& [id, v] : scores) {
        if (id == board_id) {
            v = value;
            return;
        }
    }
    scores.emplace_back(board_id, value);
}

// The pointer leads into `scores`, so it holds only until a new board is added; null means the
// board has no score.
const double* GameServicesRecord::score(std::string_view board_id) const {
    for (const auto& [id, v] : scores)
        if (id == board_id) return &v;
    return nullptr;
}

bool GameServicesRecord::has_achievement(std::string_view id) const {
    return std::find(achievements.begin(), achievements.end(), id) != achievements.end();
}

std::string GameServicesRecord::to_json() const {
    JsonValue boards = JsonValue::object();
    for (const auto& [id, v] : scores) boards[id] = json_number(v);
    return write_json(JsonValue{{"achievements", achievements}, {"scores", std::move(boards)}});
}

// Entries go through add_achievement and set_score, so a repeated id in the list is kept once. An
// entry of the wrong type is skipped and the others still load.
GameServicesRecord GameServicesRecord::from_json(std::string_view text) {
    GameServicesRecord r;
    auto doc = read_json(text);
    if (!doc || !doc->is_object()) return r;
    if (auto list = doc->find("achievements"); list != doc->end() && list->is_array())
        for (const auto& item : *list)
            if (item.is_string()) r.add_achievement(item.get<std::string>());
    if (auto boards = doc->find("scores"); boards != doc->end() && boards->is_object())
        for (const auto& [id, v] : boards->items())
            if (v.is_number()) r.set_score(id, v.get<double>());
    return r;
}

FileGameServices::FileGameServices(std::string data_dir) : dir_(std::move(data_dir)) {
    if (auto text = read_stand_in(dir_, kFile, keep_)) record_ = GameServicesRecord::from_json(*text);
}

void FileGameServices::post_achievement(const std::string& id) {
    if (record_.has_achievement(id)) return;
    record_.add_achievement(id);
    save();
}

// The file is rewritten (and flushed to disk) only when its text would change.
bool FileGameServices::record_score(const std::string& board_id, double value) {
    // NaN must not get past this: it equals nothing, itself included, so the comparison below
    // would see a change at every post.
    if (!std::isfinite(value)) return false;
    if (const double* old = record_.score(board_id); old && *old == value) return false;
    record_.set_score(board_id, value);
    return true;
}

void FileGameServices::post_score(const std::string& board_id, double value) {
    if (record_score(board_id, value)) save();
}

void FileGameServices::post_scores(std::span<const std::pair<std::string, double>> scores) {
    bool changed = false;
    // record_score stands before the ||, as the other way round the first change would stop the
    // remaining scores from being recorded.
    for (const auto& [id, value] : scores) changed = record_score(id, value) || changed;
    if (changed) save();
}

void FileGameServices::save() {
    // Posts still reach record_ when the file is being kept; they just last no longer than this
    // object.
    if (keep_) return;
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
