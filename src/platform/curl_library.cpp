/*
 * Loads libcurl at run time into a table of function pointers and shares the one result with the
 * whole process. A single Opener moves from idle through opening to settled, and never back, so
 * the library is opened at most once. The opening runs on a worker thread, or on the thread of a
 * caller that waits before anything has started it. One mutex guards the state, the result and the
 * deferral flags.
 */
#include "platform/curl_library.h"

#include <dlfcn.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace zembo {

namespace {

// Looks a symbol up and casts it to the type of the field it fills; false when the library lacks
// it.
template <typename F>
bool bind(void* lib, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(lib, name));
    return out != nullptr;
}

// Opened once and never closed: libcurl keeps global state for the life of the process.
const CurlLibrary* open_library() {
    void* lib = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);
    if (lib == nullptr) {
        std::fprintf(stderr, "zembo: no web requests: libcurl could not be opened\n");
        return nullptr;
    }
    // Static, because the returned pointer is kept for the rest of the process. Only one thread
    // fills it, since open_library() runs once.
    static CurlLibrary c{};
    const bool ok = bind(lib, "curl_global_init", c.global_init) && bind(lib, "curl_multi_init", c.multi_init) &&
                    bind(lib, "curl_multi_cleanup", c.multi_cleanup) &&
                    bind(lib, "curl_multi_add_handle", c.multi_add_handle) &&
                    bind(lib, "curl_multi_remove_handle", c.multi_remove_handle) &&
                    bind(lib, "curl_multi_perform", c.multi_perform) && bind(lib, "curl_multi_poll", c.multi_poll) &&
                    bind(lib, "curl_multi_info_read", c.multi_info_read) &&
                    bind(lib, "curl_easy_init", c.easy_init) && bind(lib, "curl_easy_cleanup", c.easy_cleanup) &&
                    bind(lib, "curl_easy_setopt", c.easy_setopt) && bind(lib, "curl_easy_getinfo", c.easy_getinfo);
    // global_init is itself one of the bound pointers, so it may be called only when ok is true.
    if (!ok || c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        std::fprintf(stderr, "zembo: no web requests: libcurl is not usable\n");
        return nullptr;
    }
    return &c;
}

class Opener {
public:
    // Destroying a joinable std::thread terminates the process, and the worker still uses this
    // object's members.
    ~Opener() {
        if (worker_.joinable()) worker_.join();
    }

    void start() {
        std::lock_guard lock(m_);
        if (deferred_) {
            wanted_ = true;
            return;
        }
        start_locked();
    }

    void defer(bool on) {
        std::lock_guard lock(m_);
        deferred_ = on;
        // wanted_ stays set; a later end of deferral does nothing more, since start_locked() acts
        // only in the idle state.
        if (!on && wanted_) start_locked();
    }

    const CurlLibrary* if_open() {
        std::lock_guard lock(m_);
        return lib_;
    }

    bool settled() {
        std::lock_guard lock(m_);
        return state_ == State::settled;
    }

    // Does not look at deferred_: a caller that waits gets the library opened even during a
    // deferral.
    const CurlLibrary* wait() {
        std::unique_lock lock(m_);
        if (state_ == State::idle) {
            // Nobody started it: open it here, since the caller waits anyway.
            state_ = State::opening;
            // settle() takes the same mutex, which is not recursive; the opening state already
            // keeps other threads from starting a second attempt.
            lock.unlock();
            settle(open_library());
            lock.lock();
        }
        settled_.wait(lock, [this] { return state_ == State::settled; });
        return lib_;
    }

private:
    enum class State { idle, opening, settled };

    // The caller must hold m_, so that the idle check and the move to opening are one step.
    void start_locked() {
        if (state_ != State::idle) return;
        state_ = State::opening;
        worker_ = std::thread([this] { settle(open_library()); });
    }

    void settle(const CurlLibrary* lib) {
        {
            std::lock_guard lock(m_);
            lib_ = lib;
            state_ = State::settled;
        }
        settled_.notify_all();
    }

    std::mutex m_;
    std::condition_variable settled_;
    State state_ = State::idle;
    const CurlLibrary* lib_ = nullptr;
    bool deferred_ = false;
    bool wanted_ = false;  // asked for while deferred
    std::thread worker_;
};

Opener& opener() {
    static Opener o;
    return o;
}

}  // namespace

void open_curl_library_soon() { opener().start(); }
void defer_curl_library() { opener().defer(true); }
void end_curl_library_deferral() { opener().defer(false); }
const CurlLibrary* curl_library_if_open() { return opener().if_open(); }
const CurlLibrary* curl_library() { return opener().wait(); }
bool curl_library_settled() { return opener().settled(); }

}  // namespace zembo
