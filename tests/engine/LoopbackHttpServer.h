#pragma once
// A tiny HTTP server on 127.0.0.1 (an ephemeral port) for the tests of the HTTP client and of
// what is built on it: it answers a bounded number of connections, one after another, through a
// responder given the request head. Every wait is bounded.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

using namespace std::chrono_literals;

// The raw HTTP answer for a request head; an empty answer holds the connection open until the
// client hangs up.
using Responder = std::function<std::string(const std::string& requestHead)>;

inline std::string httpAnswer(int status, const std::string& reason, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// The path of "GET /path HTTP/1.1".
inline std::string requestPath(const std::string& head) {
    size_t start = head.find(' ') + 1;
    return head.substr(start, head.find(' ', start) - start);
}

class LoopbackServer {
public:
    static constexpr int kBacklog = 64;

    LoopbackServer(int connections, Responder responder) {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listenFd_, kBacklog) != 0 ||
            ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            ADD_FAILURE() << "cannot listen on 127.0.0.1";
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this, connections, responder] { serve(connections, responder); });
    }

    ~LoopbackServer() {
        // Wakes a pending accept, and a connection still held open after a failed expectation.
        ::shutdown(listenFd_, SHUT_RDWR);
        ::shutdown(clientFd_.load(), SHUT_RDWR);
        thread_.join();
        ::close(listenFd_);
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Waits (for a generous bound) until `count` request heads have arrived; returns them.
    std::vector<std::string> waitForRequests(size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 10s, [&] { return requests_.size() >= count; });
        return requests_;
    }

    // The request heads so far, without waiting.
    std::vector<std::string> requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    int served() {
        std::lock_guard lock(mutex_);
        return served_;
    }

    // Waits until `count` connections have been answered and closed.
    void waitUntilServed(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 10s, [&] { return served_ >= count; });
    }

private:
    void serve(int connections, const Responder& responder) {
        for (int i = 0; i < connections; ++i) {
            int client = ::accept(listenFd_, nullptr, nullptr);
            if (client < 0) return;
            clientFd_ = client;
            std::string head = readHead(client);
            {
                std::lock_guard lock(mutex_);
                requests_.push_back(head);
            }
            changed_.notify_all();
            std::string answer = responder(head);
            if (answer.empty())
                waitForHangUp(client);
            else
                ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            clientFd_ = -1;
            ::close(client);
            {
                std::lock_guard lock(mutex_);
                ++served_;
            }
            changed_.notify_all();
        }
    }

    static std::string readHead(int client) {
        std::string head;
        char buffer[1024];
        while (head.find("\r\n\r\n") == std::string::npos) {
            ssize_t received = ::recv(client, buffer, sizeof buffer, 0);
            if (received <= 0) break;
            head.append(buffer, static_cast<size_t>(received));
        }
        return head;
    }

    static void waitForHangUp(int client) {
        char buffer[256];
        while (::recv(client, buffer, sizeof buffer, 0) > 0) {
        }
    }

    int listenFd_ = -1;
    std::atomic<int> clientFd_{-1};
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> requests_;
    int served_ = 0;
};

// A port on 127.0.0.1 that nothing listens on.
inline int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

}  // namespace engine::testing
