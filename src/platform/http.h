// Asynchronous HTTP GET, polled once a frame. Every accepted request gets exactly one
// answer, success or error, so a caller waiting for one is never stuck. URLs may carry an
// access key: nothing here prints or logs them.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zembo {

struct HttpAnswer {
    int id = 0;
    int status = -1;      // 0 = the transfer finished (any HTTP status), -1 = it failed
    int http_status = 0;  // 200, 404, ...; 0 when no answer came
    std::string body;
};

class Http {
public:
    virtual ~Http() = default;
    // Starts a GET; the id comes back in its answer.
    virtual int request(const std::string& url) = 0;
    // The answers finished since the last poll, in the order they finished.
    virtual std::vector<HttpAnswer> poll() = 0;
};

struct HttpOptions {
    long timeout_ms = 10'000;  // a request that takes longer answers as an error
    // Headless runs wait in poll() for every request in flight, so a run replays the same
    // whatever the network's speed.
    bool await_answers = false;
    std::size_t max_body_bytes = 1 << 20;  // a longer body answers as an error
};

// libcurl's multi interface: never blocks the frame (unless await_answers); http and https.
std::unique_ptr<Http> make_curl_http(const HttpOptions& options = {});

// Answers from queues, delivered at the first poll after the request: an answer queued for
// the request's URL first, else the next answer queued for any URL, else an error
// (status -1, HTTP status 0). requested() logs the URLs in order.
class FakeHttp : public Http {
public:
    int request(const std::string& url) override;
    std::vector<HttpAnswer> poll() override;

    // id in a queued answer is ignored; the request's id is filled in.
    void push_answer(const std::string& url, HttpAnswer answer) {
        by_url_[url].push_back(std::move(answer));
    }
    void push_answer(HttpAnswer answer) { in_order_.push_back(std::move(answer)); }
    // Shorthand for a finished transfer.
    static HttpAnswer ok(int http_status, std::string body) { return {0, 0, http_status, std::move(body)}; }
    static HttpAnswer error() { return {0, -1, 0, {}}; }

    const std::vector<std::string>& requested() const { return requested_; }
    std::size_t in_flight() const { return ready_.size(); }

private:
    std::map<std::string, std::deque<HttpAnswer>> by_url_;
    std::deque<HttpAnswer> in_order_;
    std::vector<HttpAnswer> ready_;
    std::vector<std::string> requested_;
    int next_id_ = 1;
};

}  // namespace zembo
