/*
 * Implements the cloud twice, over a JSON file and in memory. In both, put and synchronise do
 * their work at once, take an id from a counter and queue an answer under it. poll hands that
 * queue over and leaves it empty.
 */
#include "platform/cloud.h"

#include "platform/files.h"
#include "platform/json_doc.h"

namespace zembo {

namespace {
constexpr const char* kFile = kCloudFile;
}

std::string cloud_to_json(std::string_view description, std::string_view text) {
    return write_json(JsonValue{{"description", std::string(description)}, {"text", std::string(text)}});
}

std::string cloud_text_from_json(std::string_view file) {
    auto doc = read_json(file);
    if (!doc || !doc->is_object()) return {};
    auto text = doc->find("text");
    return text != doc->end() && text->is_string() ? text->get<std::string>() : std::string();
}

int FileCloud::put(const std::string& text, const std::string& description) {
    int id = next_id_++;
    // A record there that cannot be read is the player's, not ours to replace.
    bool keep = false;
    read_stand_in(dir_, kFile, keep);
    // With keep set the write is skipped, and the answer is kCloudUnavailable, as for a failed
    // write.
    bool ok = !keep && write_file_atomic(dir_, kFile, cloud_to_json(description, text));
    ready_.push_back(CloudAnswer{id, ok ? kCloudStored : kCloudUnavailable, {}});
    return id;
}

int FileCloud::synchronise() {
    int id = next_id_++;
    CloudAnswer a{id, kCloudSynced, {}};
    bool keep = false;
    // With neither bytes nor keep, the answer stays kCloudSynced with an empty text.
    if (auto bytes = read_stand_in(dir_, kFile, keep)) a.text = cloud_text_from_json(*bytes);
    else if (keep) a.status = kCloudUnavailable;
    ready_.push_back(std::move(a));
    return id;
}

std::vector<CloudAnswer> FileCloud::poll() {
    std::vector<CloudAnswer> out = std::move(ready_);
    // A moved-from vector has unspecified contents; clearing it keeps old answers out of the next
    // poll.
    ready_.clear();
    return out;
}

// A queued answer replaces the normal one whole, except for the id, which comes from the counter.
int FakeCloud::answer(CloudAnswer normal) {
    int id = next_id_++;
    if (!queued_.empty()) {
        normal = std::move(queued_.front());
        queued_.pop_front();
    }
    normal.id = id;
    ready_.push_back(std::move(normal));
    return id;
}

int FakeCloud::put(const std::string& text, const std::string& description) {
    log_.push_back("put " + description + " " + text);
    // Read before answer() pops the queue, or the last queued answer would look like none.
    bool queued = !queued_.empty();
    int id = answer(CloudAnswer{0, kCloudStored, {}});
    // Only a store the cloud took changes what it holds.
    if (!queued || ready_.back().status == kCloudStored) stored_ = text;
    return id;
}

int FakeCloud::synchronise() {
    log_.push_back("synchronise");
    return answer(CloudAnswer{0, kCloudSynced, stored_});
}

std::vector<CloudAnswer> FakeCloud::poll() {
    std::vector<CloudAnswer> out = std::move(ready_);
    ready_.clear();
    return out;
}

}  // namespace zembo
