// A tiny HTTP server on 127.0.0.1 for tests of the real HTTP path.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zembo {

// A one-thread HTTP/1.1 server on 127.0.0.1: "/ok..." answers 200 with a body, "/missing"
// answers 404, "/slow" never answers. It records the request targets it saw.
class TinyServer {
public:
    // Binding to port 0 lets the kernel pick a free port, and getsockname reads that number back
    // before the thread starts, so port() and url() are right as soon as the constructor returns.
    // If bind or listen fails, it returns early: port() stays 0 and no thread runs.
    TinyServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 16) != 0) return;
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~TinyServer() {
        // The order matters. The flag is raised first so that serve() leaves its loop, and the
        // join comes before the closes so that the thread can no longer use fd_ or add to held_.
        // The joinable test covers a constructor that returned early.
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (int c : held_) ::close(c);
        ::close(fd_);
    }

    int port() const { return port_; }
    // The body of every 200 answer (a time service's answer by default).
    void set_body(std::string body) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
    }
    std::string url(const std::string& target) const {
        return "http://127.0.0.1:" + std::to_string(port_) + target;
    }
    std::vector<std::string> targets() {
        std::lock_guard lock(mutex_);
        return targets_;
    }

private:
    // Polls for 20 ms at a time instead of blocking in accept, so a raised stop_ is noticed soon
    // even when no client connects. Connections are handled one after another on this thread.
    void serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            handle(c);
        }
    }

    void handle(int c) {
        std::string req;
        char buf[4096];
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // Reads until the blank line that ends the headers, since a request may arrive in several
        // pieces. The two-second limit keeps a client that sends nothing from holding up the
        // thread, and with it the destructor's join.
        while (req.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < until) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            req.append(buf, std::size_t(n));
        }
        std::size_t sp1 = req.find(' ');
        std::size_t sp2 = req.find(' ', sp1 + 1);
        // Takes what stands between the first two spaces: in "GET /ok HTTP/1.1" they are at 3 and
        // 7, so substr(4, 3) gives "/ok".
        std::string target = sp1 == std::string::npos ? "" : req.substr(sp1 + 1, sp2 - sp1 - 1);
        {
            // The target is stored before any answer goes out, so a test that has its answer
            // already finds the request in targets().
            std::lock_guard lock(mutex_);
            targets_.push_back(target);
        }
        if (target.rfind("/slow", 0) == 0) {
            held_.push_back(c);  // keep it open, say nothing
            return;
        }
        std::string status = "200 OK";
        std::string body;
        {
            // The body is copied under the lock and sent without it, so set_body() can run from
            // the test's thread at any time.
            std::lock_guard lock(mutex_);
            body = body_;
        }
        // rfind with position 0 is a prefix test, so "/missing?a=1" counts too.
        if (target.rfind("/missing", 0) == 0) {
            status = "404 Not Found";
            body = "no such page";
        }
        std::string resp = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                           "\r\nConnection: close\r\n\r\n" + body;
        ::send(c, resp.data(), resp.size(), MSG_NOSIGNAL);
        ::close(c);
    }

    int fd_ = -1;
    int port_ = 0;
    // Written by the destroying thread and read by the serving one, hence atomic.
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> targets_;
    // Touched only by the serving thread until it is joined, so it needs no lock.
    std::vector<int> held_;
    std::string body_ = "{\"timestamp\":1700000000}";
};

}  // namespace zembo
