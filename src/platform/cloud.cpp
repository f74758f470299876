#include "platform/cloud.h"

#include "platform/files.h"
#include "platform/json.h"

namespace zembo {

namespace {
constexpr const char* kFile = "cloud.json";
}

std::string cloud_to_json(std::string_view description, std::string_view text) {
    Json doc = Json::make_object();
    doc.set("description", Json::make_string(std::string(description)));
    doc.set("text", Json::make_string(std::string(text)));
    return to_json(doc) + "\n";
}

std::string cloud_text_from_json(std::string_view file) {
    auto doc = parse_json(file);
    if (!doc || !doc->is_object()) return {};
    const Json* text = doc->find("text");
    return text && text->is_string() ? text->text : std::string();
}

int FileCloud::put(const std::string& text, const std::string& description) {
    int id = next_id_++;
    bool ok = write_file_atomic(dir_, kFile, cloud_to_json(description, text));
    ready_.push_back(CloudAnswer{id, ok ? kCloudStored : kCloudUnavailable, {}});
    return id;
}

int FileCloud::synchronise() {
    int id = next_id_++;
    std::string path = join_path(dir_, kFile);
    CloudAnswer a{id, kCloudSynced, {}};
    if (is_regular_file(path)) {
        if (auto bytes = read_file(path)) a.text = cloud_text_from_json(*bytes);
        else a.status = kCloudUnavailable;
    }
    ready_.push_back(std::move(a));
    return id;
}

std::vector<CloudAnswer> FileCloud::poll() {
    std::vector<CloudAnswer> out = std::move(ready_);
    ready_.clear();
    return out;
}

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
