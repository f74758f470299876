/*
 * Runs HTTP GETs on curl's multi interface without a thread of its own, and offers a fake that
 * answers from queues. A request is started at once or, while the curl library is not open, parked
 * in waiting_; transfers move forward only inside poll(), which also collects the finished ones. A
 * request that cannot be started leaves its error in failed_, so failures reach the caller through
 * poll() just as successes do.
 */
#include "platform/http.h"

#include "platform/curl_library.h"

namespace zembo {

namespace {

// Copying is deleted because the object owns curl handles and each Transfer points back to it.
class CurlHttp : public Http {
public:
    explicit CurlHttp(const HttpOptions& options) : options_(options) {}

    // Each easy handle leaves the multi handle before it is freed, and the multi handle goes last.
    // Without lib_ nothing was ever started, so there is nothing to release.
    ~CurlHttp() override {
        if (lib_ == nullptr) return;
        for (auto& t : transfers_) {
            lib_->multi_remove_handle(multi_, t->easy);
            lib_->easy_cleanup(t->easy);
        }
        lib_->multi_cleanup(multi_);
    }

    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    int request(const std::string& url) override {
        // The id is taken before anything can fail, so an error answer carries it too.
        const int id = next_id_++;
        if (lib_ == nullptr) {
            // Sent once the library is open (see poll).
            waiting_.push_back({id, url});
            open_curl_library_soon();
        } else {
            start(id, url);
        }
        return id;
    }

    std::vector<HttpAnswer> poll() override {
        // Comes before failed_ is taken, so that a request failing to start here is answered in
        // this same poll.
        if (lib_ == nullptr && !waiting_.empty()) send_waiting();
        std::vector<HttpAnswer> out = std::move(failed_);
        failed_.clear();
        if (lib_ == nullptr) return out;
        int running = 0;
        lib_->multi_perform(multi_, &running);
        // Each multi_poll sleeps until there is activity or 100 ms have passed; the loop ends when
        // no transfer is running.
        while (options_.await_answers && running > 0) {
            lib_->multi_poll(multi_, nullptr, 0, 100, nullptr);
            lib_->multi_perform(multi_, &running);
        }
        int left = 0;
        while (CURLMsg* msg = lib_->multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            lib_->easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            if (!t) continue;
            HttpAnswer a;
            a.id = t->id;
            long code = 0;
            lib_->easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &code);
            // Kept for failed transfers too: a 200 whose body grows too long gives http_status 200
            // with status -1 and an empty body.
            a.http_status = int(code);
            if (msg->data.result == CURLE_OK) {
                a.status = 0;
                a.body = std::move(t->body);
            }
            out.push_back(std::move(a));
            // Must come last: removing the easy handle invalidates msg, and t is destroyed.
            finish(t);
        }
        return out;
    }

private:
    // curl holds the address of a Transfer for its callbacks, so it lives behind a unique_ptr and
    // stays put when transfers_ grows.
    struct Transfer {
        CurlHttp* owner = nullptr;
        CURL* easy = nullptr;
        int id = 0;
        std::string body;
    };
    struct Waiting {
        int id;
        std::string url;
    };

    // Sends the requests made before the library was open, once it is (a headless run waits
    // for it); without the library, each answers as an error.
    void send_waiting() {
        const CurlLibrary* lib = options_.await_answers ? curl_library() : curl_library_if_open();
        // No library yet, but the attempt to open it is not over: keep the requests for a later
        // poll.
        if (lib == nullptr && !curl_library_settled()) return;
        CURLM* multi = lib != nullptr ? lib->multi_init() : nullptr;
        // If multi_init fails, lib_ stays null and start() turns every waiting request into an
        // error. A later request waits and tries again.
        if (multi != nullptr) {
            lib_ = lib;
            multi_ = multi;
        }
        for (Waiting& w : waiting_) start(w.id, w.url);
        waiting_.clear();
    }

    void start(int id, const std::string& url) {
        auto t = std::make_unique<Transfer>();
        t->id = id;
        t->owner = this;
        t->easy = lib_ != nullptr ? lib_->easy_init() : nullptr;
        if (!t->easy) {
            failed_.push_back(HttpAnswer{id, -1, 0, {}});
            return;
        }
        CURL* e = t->easy;
        auto set = lib_->easy_setopt;
        // ok gathers the options a request must not run without; the results of the others are
        // ignored. curl copies the URL, so the string may go away afterwards.
        bool ok = set(e, CURLOPT_URL, url.c_str()) == CURLE_OK;
        set(e, CURLOPT_HTTPGET, 1L);
        set(e, CURLOPT_NOSIGNAL, 1L);
        set(e, CURLOPT_TIMEOUT_MS, options_.timeout_ms);
        set(e, CURLOPT_CONNECTTIMEOUT_MS, options_.timeout_ms);
        set(e, CURLOPT_FOLLOWLOCATION, 1L);
        set(e, CURLOPT_MAXREDIRS, 5L);
        // Only the web: no file://, no other scheme, not even through a redirect.
        ok = ok && set(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
        // A libcurl that does not know one of these options returns an error, and the request then
        // fails instead of running without the limit.
        ok = ok && set(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
        // The time key travels in the query: talk only to the service's own certificate.
        ok = ok && set(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
        ok = ok && set(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
        set(e, CURLOPT_USERAGENT, "zembo");
        set(e, CURLOPT_WRITEFUNCTION, &CurlHttp::on_body);
        set(e, CURLOPT_WRITEDATA, t.get());
        set(e, CURLOPT_PRIVATE, t.get());
        // Nothing is in transfers_ yet, so only the easy handle needs freeing by hand; t frees the
        // rest.
        if (!ok || lib_->multi_add_handle(multi_, e) != CURLM_OK) {
            lib_->easy_cleanup(e);
            failed_.push_back(HttpAnswer{id, -1, 0, {}});
            return;
        }
        transfers_.push_back(std::move(t));
    }

    // curl calls this once per piece of the body. With a limit of 1048576 and 1048000 bytes held,
    // a piece of 576 still fits and one of 577 ends the transfer.
    static size_t on_body(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t n = size * count;
        // Returning less than given makes curl stop with an error.
        if (t->body.size() + n > t->owner->options_.max_body_bytes) return 0;
        t->body.append(data, n);
        return n;
    }

    void finish(Transfer* t) {
        lib_->multi_remove_handle(multi_, t->easy);
        lib_->easy_cleanup(t->easy);
        // Found by address; the erase destroys the Transfer, so t must not be used after it.
        for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
            if (it->get() == t) {
                transfers_.erase(it);
                break;
            }
        }
    }

    HttpOptions options_;
    const CurlLibrary* lib_ = nullptr;  // with multi_, set together once the library is open
    CURLM* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<Waiting> waiting_;
    std::vector<HttpAnswer> failed_;
    int next_id_ = 1;
};

}  // namespace

std::unique_ptr<Http> make_curl_http(const HttpOptions& options) {
    return std::make_unique<CurlHttp>(options);
}

// Fake -------------------------------------------------------------------------------

int FakeHttp::request(const std::string& url) {
    int id = next_id_++;
    requested_.push_back(url);
    // The default when both queues are empty, so that every request still gets an answer.
    HttpAnswer a = error();
    // A queue that has been used up stays in the map, hence the empty() test before falling back
    // to in_order_.
    if (auto it = by_url_.find(url); it != by_url_.end() && !it->second.empty()) {
        a = std::move(it->second.front());
        it->second.pop_front();
    } else if (!in_order_.empty()) {
        a = std::move(in_order_.front());
        in_order_.pop_front();
    }
    a.id = id;
    ready_.push_back(std::move(a));
    return id;
}

std::vector<HttpAnswer> FakeHttp::poll() {
    std::vector<HttpAnswer> out = std::move(ready_);
    ready_.clear();
    return out;
}

}  // namespace zembo
