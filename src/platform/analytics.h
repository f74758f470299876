// Analytics: named events, posted and forgotten.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zembo {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void post(const std::string& event_name) = 0;
};

// The name as it goes on one line: line breaks and other control characters become spaces.
std::string analytics_line(std::string_view event_name);

// The desktop stand-in: analytics.log in the data folder, one event name a line, each line
// appended in one write.
class FileAnalytics : public Analytics {
public:
    explicit FileAnalytics(std::string data_dir) : dir_(std::move(data_dir)) {}
    void post(const std::string& event_name) override;

private:
    std::string dir_;
};

class FakeAnalytics : public Analytics {
public:
    void post(const std::string& event_name) override { events_.push_back(event_name); }
    const std::vector<std::string>& events() const { return events_; }

private:
    std::vector<std::string> events_;
};

}  // namespace zembo
