#include "platform/http.h"

#include <curl/curl.h>

#include <mutex>

namespace zembo {

namespace {

class CurlHttp : public Http {
public:
    explicit CurlHttp(const HttpOptions& options) : options_(options) {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
    }

    ~CurlHttp() override {
        for (auto& t : transfers_) {
            if (multi_) curl_multi_remove_handle(multi_, t->easy);
            curl_easy_cleanup(t->easy);
        }
        if (multi_) curl_multi_cleanup(multi_);
    }

    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    int request(const std::string& url) override {
        int id = next_id_++;
        auto t = std::make_unique<Transfer>();
        t->id = id;
        t->owner = this;
        t->easy = multi_ ? curl_easy_init() : nullptr;
        if (!t->easy) {
            failed_.push_back(HttpAnswer{id, -1, 0, {}});
            return id;
        }
        CURL* e = t->easy;
        bool ok = curl_easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK;
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, options_.timeout_ms);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, options_.timeout_ms);
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        // Only the web: no file://, no other scheme, not even through a redirect.
        ok = ok && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
        // The time key travels in the query: talk only to the service's own certificate.
        ok = ok && curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
        curl_easy_setopt(e, CURLOPT_USERAGENT, "zembo");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlHttp::on_body);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        if (!ok || curl_multi_add_handle(multi_, e) != CURLM_OK) {
            curl_easy_cleanup(e);
            failed_.push_back(HttpAnswer{id, -1, 0, {}});
            return id;
        }
        transfers_.push_back(std::move(t));
        return id;
    }

    std::vector<HttpAnswer> poll() override {
        std::vector<HttpAnswer> out = std::move(failed_);
        failed_.clear();
        if (!multi_) return out;
        int running = 0;
        curl_multi_perform(multi_, &running);
        while (options_.await_answers && running > 0) {
            curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
            curl_multi_perform(multi_, &running);
        }
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            if (!t) continue;
            HttpAnswer a;
            a.id = t->id;
            long code = 0;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &code);
            a.http_status = int(code);
            if (msg->data.result == CURLE_OK) {
                a.status = 0;
                a.body = std::move(t->body);
            }
            out.push_back(std::move(a));
            finish(t);
        }
        return out;
    }

private:
    struct Transfer {
        CurlHttp* owner = nullptr;
        CURL* easy = nullptr;
        int id = 0;
        std::string body;
    };

    static size_t on_body(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t n = size * count;
        // Returning less than given makes curl stop with an error.
        if (t->body.size() + n > t->owner->options_.max_body_bytes) return 0;
        t->body.append(data, n);
        return n;
    }

    void finish(Transfer* t) {
        curl_multi_remove_handle(multi_, t->easy);
        curl_easy_cleanup(t->easy);
        for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
            if (it->get() == t) {
                transfers_.erase(it);
                break;
            }
        }
    }

    HttpOptions options_;
    CURLM* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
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
    HttpAnswer a = error();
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
