/*
 * Runs HttpClient against small servers on the loopback interface and against file URLs. A request
 * starts through get(), but its callback runs only when the test advances the scheduler, so the
 * tests drive the frames themselves and collect the results in deliveries. They cover successful
 * answers, the different kinds of failure, and what reset() does to requests that are finished or
 * still under way.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "FileTestSupport.h"
#include "LoopbackHttpServer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/scheduler/Scheduler.h"

using namespace engine;
using engine::testing::closedPort;
using engine::testing::httpAnswer;
using engine::testing::LoopbackServer;
using engine::testing::requestPath;
using namespace std::chrono_literals;

namespace {

// Holds a copy of the response, since the callback is only given a reference, together with the
// thread the callback ran on.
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
        // The callbacks capture this, so the client is reset while the fixture still exists; after
        // that no request may call back into it.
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
        // The count is the total since the test began, not the number still to come. The sleeps
        // give the transfer real time to proceed, and 2000 of them at 5 ms bound the wait at about
        // ten seconds.
        for (int frame = 0; frame < 2000 && deliveries.size() < count; ++frame) {
            Director::getInstance()->getScheduler()->update(1.f / 60.f);
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_EQ(deliveries.size(), count);
    }

    // Advances frames without sleeping, to give a callback that should not come the chance to show
    // itself.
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
    // Delivery on the thread that runs the frames is what lets the callback fill deliveries
    // without a lock.
    EXPECT_EQ(deliveries[0].thread, std::this_thread::get_id());
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // request begins.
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

    // The answers may arrive in any order, so each is recognised by its URL and not by its index.
    for (const Delivery& delivery : deliveries) {
        const HttpResponse& response = delivery.response;
        SCOPED_TRACE(response.url);
        if (response.url == server.url("/missing.webp")) {
            // An HTTP error counts as failure, yet its status and body still reach the caller.
            EXPECT_FALSE(response.succeeded);
            EXPECT_EQ(response.statusCode, 404);
            EXPECT_EQ(response.bodyAsString(), "no such picture");
            EXPECT_NE(response.error.find("404"), std::string::npos);
        } else {
            EXPECT_TRUE(response.succeeded);
            // For a URL ending in /icon_1.webp this expects "body of /icon_1.webp", so answers
            // swapped between requests would be noticed.
            EXPECT_EQ(response.bodyAsString(), "body of " + response.url.substr(response.url.rfind('/')));
        }
    }
}

TEST_F(HttpClientTest, FileUrlsReadTheFileAndAMissingFileFails) {
    engine::testing::TempDir dir;
    // The explicit length of 10 keeps the zero byte after RIFF and everything behind it.
    const std::string bytes("RIFF\0\x01webp", 10);
    std::string path = dir.write("cached.webp", bytes);

    get("file://" + path);
    runFramesUntilDelivered(1);
    EXPECT_TRUE(deliveries[0].response.succeeded);
    EXPECT_EQ(deliveries[0].response.statusCode, 200);
    EXPECT_EQ(deliveries[0].response.bodyAsString(), bytes);

    get("file://" + dir.file("absent.webp"));
    // Two, because the first delivery is still in the list.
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
    // A status of 0 tells a request that got no answer at all from one the server refused, such as
    // the 404 above.
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_TRUE(response.body.empty());
    EXPECT_FALSE(response.error.empty());
    EXPECT_TRUE(Log::contains("GET " + url + " failed"));
}

TEST_F(HttpClientTest, NoCallbackRunsAfterTheClientIsReset) {
    LoopbackServer server(1, [](const std::string&) { return httpAnswer(200, "OK", "late"); });
    get(server.url("/late"));
    // No frame has run since the request, so the answer cannot have been delivered yet.
    server.waitUntilServed(1);
    // The answer is now queued for the engine thread, or about to be: either way it must be dropped,
    // and must not reach the next client's callbacks either.
    HttpClient::reset();
    // A request by the new client keeps it in use while the frames run. Both requests report to
    // the same deliveries, so the old answer would show up whichever callback it reached.
    LoopbackServer silent(1, [](const std::string&) { return std::string(); });
    get(silent.url("/pending"));
    runFrames(5);
    EXPECT_TRUE(deliveries.empty());
    // Ends the pending request while the silent server, a local of this test, still exists;
    // TearDown would come too late for that.
    HttpClient::reset();
}

TEST_F(HttpClientTest, ResetAbortsATransferThatIsStillWaiting) {
    LoopbackServer server(1, [](const std::string&) { return std::string(); });
    get(server.url("/slow"));
    // Waits until the request has reached the server, so that the reset meets a transfer under way
    // and not one that has yet to start.
    server.waitForRequests(1);
    HttpClient::reset();  // returns without waiting for the server's answer or a timeout
    server.waitUntilServed(1);
    runFrames(5);
    EXPECT_TRUE(deliveries.empty());
}
