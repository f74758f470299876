/*
 * Runs the curl client against small servers on the loopback address, and the fake client against
 * queued answers. In both, request() returns an id at once and poll() hands over the finished
 * answers. A status of 0 means that a server replied, whatever its HTTP code, and -1 means that no
 * usable reply came, with an empty body. With await_answers set, poll() blocks until the
 * outstanding requests have finished, so one call is enough.
 */
#include "platform/http.h"

#include "support/tiny_http_server.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "temp_dir.h"

// POSIX leaves this declaration to the program; posix_spawn below needs it to pass on the test's
// environment.
extern char** environ;

namespace zembo {
namespace {

using Clock = std::chrono::steady_clock;


// Polls, as the game loop would, until `count` answers came or `limit` passed.
std::map<int, HttpAnswer> collect(Http& http, std::size_t count, std::chrono::milliseconds limit) {
    std::map<int, HttpAnswer> got;
    auto until = Clock::now() + limit;
    // On a timeout the map is returned short, so callers check its size before they look at the
    // entries.
    while (got.size() < count && Clock::now() < until) {
        for (auto& a : http.poll()) {
            EXPECT_EQ(got.count(a.id), 0u) << "an answer came twice";
            got[a.id] = std::move(a);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return got;
}

// A port on 127.0.0.1 that was free a moment ago.
int free_port() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    // The port stays 0 from the empty braces, which makes bind() pick a free one; getsockname()
    // then tells which.
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(s);
    return ntohs(addr.sin_port);
}

// Tells whether something listens on the port by a bare TCP connect. No byte is sent, so a TLS
// server is probed without a handshake.
bool accepts(int port) {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(s);
    return ok;
}

TEST(HttpCurl, AnswersOkNotFoundAndTimeout) {
    TinyServer server;
    ASSERT_NE(server.port(), 0);
    HttpOptions opts;
    // Short, because /slow ends only by this timeout. The check for at least 350 ms below leaves
    // some slack.
    opts.timeout_ms = 400;
    auto http = make_curl_http(opts);

    // Taken before the first request, since it serves two checks: that request() returns quickly
    // and that the slow one really waited.
    auto start = Clock::now();
    int ok = http->request(server.url("/ok?zone=America/Toronto&format=json&key=ABCDEF123456"));
    int missing = http->request(server.url("/missing"));
    int slow = http->request(server.url("/slow"));
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(200)) << "request() must not wait";
    // The set drops duplicates, so it has three members only if the ids differ.
    EXPECT_EQ(std::set<int>({ok, missing, slow}).size(), 3u);

    auto got = collect(*http, 3, std::chrono::seconds(5));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[ok].status, 0);
    EXPECT_EQ(got[ok].http_status, 200);
    EXPECT_EQ(got[ok].body, "{\"timestamp\":1700000000}");
    // A 404 is still a delivered answer: status reports the transfer and http_status what the
    // server said.
    EXPECT_EQ(got[missing].status, 0);
    EXPECT_EQ(got[missing].http_status, 404);
    EXPECT_EQ(got[slow].status, -1);
    EXPECT_EQ(got[slow].body, "");
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(350)) << "the slow one waited for its timeout";

    auto targets = server.targets();
    // The target must reach the server unchanged, with the slash inside the query not escaped.
    EXPECT_NE(std::find(targets.begin(), targets.end(), "/ok?zone=America/Toronto&format=json&key=ABCDEF123456"),
              targets.end());
    EXPECT_TRUE(http->poll().empty());
}

TEST(HttpCurl, FailuresAnswerAsErrors) {
    TinyServer server;
    HttpOptions opts;
    opts.timeout_ms = 2000;
    opts.max_body_bytes = 8;  // the server's body is longer
    auto http = make_curl_http(opts);

    // A port nobody listens on.
    int refused = http->request("http://127.0.0.1:" + std::to_string(free_port()) + "/");

    int too_long = http->request(server.url("/ok"));
    // libcurl itself can handle file addresses, so this expects the client to narrow it to web
    // ones.
    int not_web = http->request("file:///etc/hostname");
    // Even text that is no address gets an id and a later answer, so callers need no separate
    // error path at request().
    int garbage = http->request("not a url at all");

    auto got = collect(*http, 4, std::chrono::seconds(5));
    ASSERT_EQ(got.size(), 4u);
    for (int id : {refused, too_long, not_web, garbage}) {
        EXPECT_EQ(got[id].status, -1) << id;
        EXPECT_EQ(got[id].body, "") << id;
    }
}

TEST(HttpCurl, HeadlessPollWaitsForEveryAnswer) {
    TinyServer server;
    HttpOptions opts;
    opts.await_answers = true;
    opts.timeout_ms = 300;
    auto http = make_curl_http(opts);
    int a = http->request(server.url("/ok"));
    int b = http->request(server.url("/slow"));
    // One poll() without the collect() loop: it must hold both the quick answer and the one that
    // ends by timeout.
    auto answers = http->poll();
    ASSERT_EQ(answers.size(), 2u);
    std::map<int, HttpAnswer> got;
    for (auto& x : answers) got[x.id] = x;
    EXPECT_EQ(got[a].http_status, 200);
    EXPECT_EQ(got[b].status, -1);
}

TEST(HttpCurl, LibraryCanSpeakHttps) {
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->features & CURL_VERSION_SSL);
    bool https = false;
    // The protocol list ends with a null pointer, not with a count.
    for (const char* const* p = info->protocols; *p; ++p) https = https || std::strcmp(*p, "https") == 0;
    EXPECT_TRUE(https);
}

// The time key rides in the query, so an https answer counts only from a certificate the
// system trusts. A loopback TLS server with a certificate of its own must be refused; the
// same server read without verification answers, so the refusal is the check's.
TEST(HttpCurl, HttpsRefusesACertificateItCannotVerify) {
    if (::access("/usr/bin/openssl", X_OK) != 0) GTEST_SKIP() << "no openssl to serve TLS";
    test::TempDir dir;
    const std::string key = dir.file("key.pem"), cert = dir.file("cert.pem");
    const std::string make = "/usr/bin/openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
                             "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -days 1 -keyout " +
                             key + " -out " + cert + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0);
    const int port = free_port();
    const std::string accept = "127.0.0.1:" + std::to_string(port);
    // With -www the server answers a GET with a status page, which gives the 200 expected below.
    // The list must end in a null pointer for posix_spawn.
    const char* argv[] = {"openssl", "s_server", "-quiet", "-www", "-accept", accept.c_str(),
                          "-cert",   cert.c_str(), "-key", key.c_str(), nullptr};
    pid_t server = -1;
    ASSERT_EQ(::posix_spawn(&server, "/usr/bin/openssl", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    // The server needs a moment to start. Without this wait the client's -1 could come from a
    // refused connection instead of the certificate.
    const auto until = Clock::now() + std::chrono::seconds(5);
    while (!accepts(port) && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(20));

    const std::string url = "https://127.0.0.1:" + std::to_string(port) + "/";
    HttpOptions opts;
    opts.await_answers = true;
    opts.timeout_ms = 3000;
    auto http = make_curl_http(opts);
    const int id = http->request(url);
    const auto answers = http->poll();

    // Stays 0 unless the transfer succeeds, so a failure at any step shows up in the assertion
    // below.
    long unverified_status = 0;
    if (CURL* e = curl_easy_init()) {
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        // The peer check covers the chain of trust and the host check the name. Both are off for
        // this control request only; the client under test keeps its own settings.
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, 3000L);
        // Returning the full size tells curl that the data was taken; a smaller number would abort
        // the transfer. The plus turns the lambda into the plain function pointer that a variadic
        // call needs.
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t n, void*) { return size * n; });
        if (curl_easy_perform(e) == CURLE_OK) curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &unverified_status);
        curl_easy_cleanup(e);
    }
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);

    // The client's -1 means something only if the same server did answer, so this comes first. The
    // server is stopped before these checks because a failed ASSERT leaves the test at once.
    ASSERT_EQ(unverified_status, 200) << "the test's TLS server did not answer";
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].id, id);
    EXPECT_EQ(answers[0].status, -1);
    EXPECT_EQ(answers[0].body, "");
}

TEST(HttpFake, AnswersFromQueuesAtTheNextPoll) {
    FakeHttp http;
    const std::string time_url = "http://time.test/?key=K";
    // An answer tied to an address goes before the common queue, so request b takes this one and
    // leaves "second in order" for c.
    http.push_answer(time_url, FakeHttp::ok(200, "for the time url"));
    http.push_answer(FakeHttp::ok(404, "first in order"));
    http.push_answer(FakeHttp::ok(200, "second in order"));

    int a = http.request("http://other.test/");
    int b = http.request(time_url);
    int c = http.request(time_url);  // its own queue is empty now: takes the next in order
    int d = http.request("http://other.test/");  // all queues empty: an error

    auto answers = http.poll();
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0].id, a);
    EXPECT_EQ(answers[0].body, "first in order");
    EXPECT_EQ(answers[0].http_status, 404);
    EXPECT_EQ(answers[1].id, b);
    EXPECT_EQ(answers[1].body, "for the time url");
    EXPECT_EQ(answers[2].id, c);
    EXPECT_EQ(answers[2].body, "second in order");
    EXPECT_EQ(answers[3].id, d);
    EXPECT_EQ(answers[3].status, -1);
    EXPECT_TRUE(http.poll().empty());
    // The list keeps call order and repeats, and includes the request that got an error.
    EXPECT_EQ(http.requested(),
              (std::vector<std::string>{"http://other.test/", time_url, time_url, "http://other.test/"}));
}

}  // namespace
}  // namespace zembo
