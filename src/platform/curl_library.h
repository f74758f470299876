// libcurl, opened the first time a request is made rather than by the dynamic loader at
// launch: its tree of libraries costs a start that makes no request (a headless run, the
// window's first frame) about 15 ms. Opening runs on a thread of its own, so a request made
// in a frame never waits for it.
#pragma once

#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

namespace zembo {

struct CurlLibrary {
    CURLcode (*global_init)(long flags);
    CURLM* (*multi_init)();
    CURLMcode (*multi_cleanup)(CURLM*);
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int* running);
    CURLMcode (*multi_poll)(CURLM*, struct curl_waitfd*, unsigned int, int timeout_ms, int* ready);
    CURLMsg* (*multi_info_read)(CURLM*, int* left);
    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL*);
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
};

// Starts opening the library on its own thread, if nothing has yet; while deferred, only
// once the deferral ends.
void open_curl_library_soon();
// The window's first frame comes first: opening a library maps memory, which holds up the
// page faults of every other thread of the process.
void defer_curl_library();
void end_curl_library_deferral();
// The library once it is open; nullptr while it is being opened or when it cannot be.
const CurlLibrary* curl_library_if_open();
// Waits until the attempt to open it has ended; nullptr when the library is missing.
const CurlLibrary* curl_library();
// Whether an attempt to open it has ended, with or without the library.
bool curl_library_settled();

}  // namespace zembo
