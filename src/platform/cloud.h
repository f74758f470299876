// Cloud string storage: store one text, or synchronise to get the stored text back; each
// call answers asynchronously through poll().
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zembo {

// The desktop stand-in's file in the data folder.
inline constexpr const char* kCloudFile = "cloud.json";

// Answer statuses.
constexpr int kCloudUnavailable = -1;  // below 0: the service cannot be reached
constexpr int kCloudSynced = 0;        // a synchronisation; text holds what is stored
constexpr int kCloudStored = 3;        // a store succeeded

struct CloudAnswer {
    int id = 0;
    int status = kCloudUnavailable;
    std::string text;
};

class CloudStrings {
public:
    virtual ~CloudStrings() = default;
    // Stores a text, replacing the one stored before; the description names it.
    virtual int put(const std::string& text, const std::string& description) = 0;
    virtual int synchronise() = 0;
    // The answers since the last poll, in order of the calls.
    virtual std::vector<CloudAnswer> poll() = 0;
};

// The desktop stand-in: cloud.json in the data folder, {"description": ..., "text": ...},
// replaced atomically by put. A synchronisation with nothing stored answers an empty text;
// a file that cannot be written answers kCloudUnavailable.
class FileCloud : public CloudStrings {
public:
    explicit FileCloud(std::string data_dir) : dir_(std::move(data_dir)) {}
    int put(const std::string& text, const std::string& description) override;
    int synchronise() override;
    std::vector<CloudAnswer> poll() override;

private:
    std::string dir_;
    std::vector<CloudAnswer> ready_;
    int next_id_ = 1;
};

// Behaves as a working cloud held in memory (put answers kCloudStored, synchronise answers
// the last text put) unless the test queued answers: each call then takes the next queued
// one instead. The log holds "put DESCRIPTION TEXT" and "synchronise".
class FakeCloud : public CloudStrings {
public:
    int put(const std::string& text, const std::string& description) override;
    int synchronise() override;
    std::vector<CloudAnswer> poll() override;

    // id in a queued answer is ignored.
    void push_answer(CloudAnswer answer) { queued_.push_back(std::move(answer)); }
    const std::vector<std::string>& log() const { return log_; }
    const std::string& stored() const { return stored_; }

private:
    int answer(CloudAnswer normal);
    std::deque<CloudAnswer> queued_;
    std::vector<CloudAnswer> ready_;
    std::vector<std::string> log_;
    std::string stored_;
    int next_id_ = 1;
};

// cloud.json's text and back; a broken file reads as an empty text.
std::string cloud_to_json(std::string_view description, std::string_view text);
std::string cloud_text_from_json(std::string_view file);

}  // namespace zembo
