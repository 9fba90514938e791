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
#include <thread>
#include <vector>

#include "FileTestSupport.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/scheduler/Scheduler.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// The raw HTTP answer for a request head; an empty answer holds the connection open until the
// client hangs up.
using Responder = std::function<std::string(const std::string& requestHead)>;

std::string httpAnswer(int status, const std::string& reason, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// The path of "GET /path HTTP/1.1".
std::string requestPath(const std::string& head) {
    size_t start = head.find(' ') + 1;
    return head.substr(start, head.find(' ', start) - start);
}

// A tiny HTTP server on 127.0.0.1 that serves a fixed number of connections, one after another.
class LoopbackServer {
public:
    LoopbackServer(int connections, Responder responder) {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listenFd_, 8) != 0 ||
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
int closedPort() {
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

struct Delivery {
    HttpResponse response;
    std::thread::id thread;
};

class HttpClientTest : public engine::testing::QuietLogTest {
protected:
    void SetUp() override {
        QuietLogTest::SetUp();
        HttpClient::reset();
        Director::reset();
    }
    void TearDown() override {
        HttpClient::reset();
        Director::reset();
        QuietLogTest::TearDown();
    }

    void get(const std::string& url) {
        HttpClient::getInstance()->get(url, [this](const HttpResponse& response) {
            deliveries.push_back({response, std::this_thread::get_id()});
        });
    }

    // Runs engine frames, as the app's loop does, until `count` responses were delivered (or a
    // generous bound passes).
    void runFramesUntilDelivered(size_t count) {
        for (int frame = 0; frame < 2000 && deliveries.size() < count; ++frame) {
            Director::getInstance()->getScheduler()->update(1.f / 60.f);
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_EQ(deliveries.size(), count);
    }

    void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame) Director::getInstance()->getScheduler()->update(1.f / 60.f);
    }

    std::vector<Delivery> deliveries;
};

}  // namespace

TEST_F(HttpClientTest, GetDeliversStatusAndBodyOnTheEngineThread) {
    LoopbackServer server(1, [](const std::string&) { return httpAnswer(200, "OK", "{\"RATE\": 10}"); });
    get(server.url("/more/config.json"));
    runFramesUntilDelivered(1);

    const HttpResponse& response = deliveries[0].response;
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.url, server.url("/more/config.json"));
    EXPECT_EQ(response.bodyAsString(), "{\"RATE\": 10}");
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(deliveries[0].thread, std::this_thread::get_id());
    EXPECT_EQ(server.waitForRequests(1)[0].rfind("GET /more/config.json HTTP/1.1\r\n", 0), 0u);

    runFrames(3);
    EXPECT_EQ(deliveries.size(), 1u) << "delivered once";
}

TEST_F(HttpClientTest, ConcurrentRequestsEachGetTheirOwnAnswer) {
    LoopbackServer server(3, [](const std::string& head) {
        std::string path = requestPath(head);
        if (path == "/missing.webp") return httpAnswer(404, "Not Found", "no such picture");
        return httpAnswer(200, "OK", "body of " + path);
    });
    get(server.url("/icon_1.webp"));
    get(server.url("/missing.webp"));
    get(server.url("/icon_2.webp"));
    runFramesUntilDelivered(3);

    for (const Delivery& delivery : deliveries) {
        const HttpResponse& response = delivery.response;
        SCOPED_TRACE(response.url);
        if (response.url == server.url("/missing.webp")) {
            EXPECT_FALSE(response.succeeded);
            EXPECT_EQ(response.statusCode, 404);
            EXPECT_EQ(response.bodyAsString(), "no such picture");
            EXPECT_NE(response.error.find("404"), std::string::npos);
        } else {
            EXPECT_TRUE(response.succeeded);
            EXPECT_EQ(response.bodyAsString(), "body of " + response.url.substr(response.url.rfind('/')));
        }
    }
}

TEST_F(HttpClientTest, FileUrlsReadTheFileAndAMissingFileFails) {
    engine::testing::TempDir dir;
    const std::string bytes("RIFF\0\x01webp", 10);
    std::string path = dir.write("cached.webp", bytes);

    get("file://" + path);
    runFramesUntilDelivered(1);
    EXPECT_TRUE(deliveries[0].response.succeeded);
    EXPECT_EQ(deliveries[0].response.statusCode, 200);
    EXPECT_EQ(deliveries[0].response.bodyAsString(), bytes);

    get("file://" + dir.file("absent.webp"));
    runFramesUntilDelivered(2);
    EXPECT_FALSE(deliveries[1].response.succeeded);
    EXPECT_FALSE(deliveries[1].response.error.empty());
    EXPECT_TRUE(Log::contains("GET file://" + dir.file("absent.webp") + " failed"));
}

TEST_F(HttpClientTest, AnUnreachableServerReportsFailure) {
    std::string url = "http://127.0.0.1:" + std::to_string(closedPort()) + "/config.json";
    get(url);
    runFramesUntilDelivered(1);
    const HttpResponse& response = deliveries[0].response;
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_TRUE(response.body.empty());
    EXPECT_FALSE(response.error.empty());
    EXPECT_TRUE(Log::contains("GET " + url + " failed"));
}

TEST_F(HttpClientTest, NoCallbackRunsAfterTheClientIsReset) {
    LoopbackServer server(1, [](const std::string&) { return httpAnswer(200, "OK", "late"); });
    get(server.url("/late"));
    server.waitUntilServed(1);
    // The answer is now queued for the engine thread, or about to be: either way it must be dropped,
    // and must not reach the next client's callbacks either.
    HttpClient::reset();
    LoopbackServer silent(1, [](const std::string&) { return std::string(); });
    get(silent.url("/pending"));
    runFrames(5);
    EXPECT_TRUE(deliveries.empty());
    HttpClient::reset();
}

TEST_F(HttpClientTest, ResetAbortsATransferThatIsStillWaiting) {
    LoopbackServer server(1, [](const std::string&) { return std::string(); });
    get(server.url("/slow"));
    server.waitForRequests(1);
    HttpClient::reset();  // returns without waiting for the server's answer or a timeout
    server.waitUntilServed(1);
    runFrames(5);
    EXPECT_TRUE(deliveries.empty());
}
