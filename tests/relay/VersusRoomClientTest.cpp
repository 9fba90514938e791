#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "UdpCutProxy.h"
#include "host/VersusRoomClient.h"
#include "relay/RelayProcess.h"

namespace {

struct Heard {
    std::string pairedWith;
    int mapRequests = 0;
    int matchStart = 0;
    std::vector<int32_t> statuses;
    int rematches = 0, left = 0, back = 0, lost = 0, unreachable = 0;
};

class RecordingListener : public VersusRoomListener {
public:
    void OnPaired(const std::string& nation, const std::string& name) override { heard.pairedWith = nation + "|" + name; }
    void OnMapRequest() override { ++heard.mapRequests; }
    void OnMatchStart(int map) override { heard.matchStart = map; }
    void OnOpponentStatus(int32_t status) override { heard.statuses.push_back(status); }
    void OnOpponentRematch() override { ++heard.rematches; }
    void OnOpponentLeft() override { ++heard.left; }
    void OnOpponentBack() override { ++heard.back; }
    void OnConnectionLost() override { ++heard.lost; }
    void OnUnreachable() override { ++heard.unreachable; }
    Heard heard;
};

constexpr VersusRoomClient::Timing kQuick{0.6, 1.0};

struct Player {
    Player(uint16_t port, VersusRoomClient::Timing timing = kQuick)
        : client(RelayAddress{"127.0.0.1", port}, listener, timing) {}
    RecordingListener listener;
    VersusRoomClient client;
    Heard& heard() { return listener.heard; }
};

// Services the players until `done` holds; false after 10 s.
bool ServiceUntil(std::vector<Player*> players, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        for (Player* player : players) player->client.Service();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

}  // namespace

TEST(VersusRoomClient, TwoPlayersPlayAMatchAndARematchThroughTheRelay) {
    relay::RelayProcess relay;
    ASSERT_NE(relay.Port(), 0);
    Player ann(relay.Port()), bob(relay.Port());
    ann.client.RequestMatch("kr", "Ann");
    ASSERT_TRUE(ServiceUntil({&ann}, [&] { return ann.client.IsWaiting(); }));
    bob.client.RequestMatch("jp", "Bob|B");
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return ann.heard().mapRequests == 1; }));
    EXPECT_EQ(ann.heard().pairedWith, "jp|Bob_B");
    EXPECT_EQ(bob.heard().pairedWith, "kr|Ann");
    EXPECT_TRUE(ann.client.InRoom() && bob.client.InRoom());

    ann.client.ChooseMap(77);
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return ann.heard().matchStart && bob.heard().matchStart; }));
    EXPECT_EQ(bob.heard().matchStart, 77);
    for (int32_t status : {240040, 240039, -5}) ann.client.SendStatus(status);
    bob.client.SendStatus(30012);
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return bob.heard().statuses.size() == 3 && !ann.heard().statuses.empty(); }));
    EXPECT_EQ(bob.heard().statuses, (std::vector<int32_t>{240040, 240039, -5}));
    EXPECT_EQ(ann.heard().statuses, std::vector<int32_t>{30012});

    bob.client.AskRematch();
    ann.client.AskRematch();
    ann.client.StartRematch();
    bob.client.StartRematch();
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return ann.heard().mapRequests == 2; }));
    EXPECT_EQ(ann.heard().rematches, 1);
    EXPECT_EQ(bob.heard().rematches, 1);
    EXPECT_EQ(bob.heard().mapRequests, 0);
    ann.client.ChooseMap(63);
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return bob.heard().matchStart == 63; }));

    bob.client.Leave();
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return ann.heard().left == 1; }));
    EXPECT_TRUE(ann.client.IsIdle() && bob.client.IsIdle());
    EXPECT_EQ(bob.heard().left + bob.heard().lost, 0);
    const std::vector<std::string> lines = relay.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("match 1: map 77, kr \"Ann\" vs jp \"Bob_B\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("reason: rematch"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("match 2: map 63"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("reason: left"), std::string::npos) << lines[1];
}

TEST(VersusRoomClient, AGameThatEndsLeavesItsRoomAtOnce) {
    relay::RelayProcess relay;
    ASSERT_NE(relay.Port(), 0);
    Player ann(relay.Port());
    auto bob = std::make_unique<Player>(relay.Port());
    ann.client.RequestMatch("kr", "Ann");
    bob->client.RequestMatch("us", "Bob");
    ASSERT_TRUE(ServiceUntil({&ann, bob.get()}, [&] { return ann.client.InRoom() && bob->client.InRoom(); }));
    bob.reset();
    ASSERT_TRUE(ServiceUntil({&ann}, [&] { return ann.heard().left == 1; }));
    EXPECT_TRUE(ann.client.IsIdle());
}

TEST(VersusRoomClient, AnOpponentThatVanishesLeavesTheRoomAfterTheGrace) {
    relay::RelayProcess relay({"--reconnect-grace", "0.5"});
    ASSERT_NE(relay.Port(), 0);
    UdpCutProxy line(relay.Port());
    Player ann(relay.Port()), bob(line.Port());
    ann.client.RequestMatch("kr", "Ann");
    ASSERT_TRUE(ServiceUntil({&ann}, [&] { return ann.client.IsWaiting(); }));
    bob.client.RequestMatch("us", "Bob");
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return ann.heard().mapRequests == 1; }));
    ann.client.ChooseMap(51);
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return bob.heard().matchStart == 51; }));
    line.SetCut(true);  // for good
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return ann.heard().left == 1 && bob.heard().lost == 1; }));
    EXPECT_TRUE(ann.client.IsIdle() && bob.client.IsIdle());
    ASSERT_FALSE(relay.Lines().empty());
    EXPECT_NE(relay.Lines().back().find("reason: connection lost"), std::string::npos) << relay.Lines().back();
}

TEST(VersusRoomClient, AShortDropOutTakesTheSeatBackAndTheOpponentHearsOfIt) {
    relay::RelayProcess relay;
    ASSERT_NE(relay.Port(), 0);
    UdpCutProxy line(relay.Port());
    Player ann(line.Port(), {0.5, 5.0}), bob(relay.Port());
    ann.client.RequestMatch("kr", "Ann");
    ASSERT_TRUE(ServiceUntil({&ann}, [&] { return ann.client.IsWaiting(); }));
    bob.client.RequestMatch("us", "Bob");
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return ann.heard().mapRequests == 1; }));
    ann.client.ChooseMap(55);
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return bob.heard().matchStart == 55; }));

    line.SetCut(true);
    const auto back = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    ServiceUntil({&ann, &bob}, [&] { return std::chrono::steady_clock::now() >= back; });
    line.SetCut(false);
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return bob.heard().back == 1; }));
    // Statuses sent before the seat is confirmed are dropped: one every 100 ms until one arrives.
    int tick = 0;
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] {
        if (tick++ % 20 == 0) ann.client.SendStatus(240011);
        return !bob.heard().statuses.empty();
    }));
    EXPECT_EQ(bob.heard().statuses.back(), 240011);
    EXPECT_EQ(ann.heard().lost + ann.heard().left + bob.heard().left, 0);
    EXPECT_TRUE(ann.client.InRoom());
}

TEST(VersusRoomClient, LosingTheRelayInARoomIsReportedOnceTheSeatCannotBeRegained) {
    auto relay = std::make_unique<relay::RelayProcess>();
    ASSERT_NE(relay->Port(), 0);
    Player ann(relay->Port()), bob(relay->Port());
    ann.client.RequestMatch("kr", "Ann");
    bob.client.RequestMatch("us", "Bob");
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return ann.client.InRoom() && bob.client.InRoom(); }));
    relay.reset();
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return ann.heard().lost == 1 && bob.heard().lost == 1; }));
    EXPECT_EQ(ann.heard().left, 0);
    EXPECT_TRUE(ann.client.IsIdle());
}

TEST(VersusRoomClient, ARelayThatIsNotThereIsReportedUnreachable) {
    uint16_t freePort = 0;
    {
        relay::RelayProcess stopped;
        freePort = stopped.Port();
    }
    ASSERT_NE(freePort, 0);
    Player ann(freePort);
    ann.client.RequestMatch("kr", "Ann");
    ASSERT_TRUE(ServiceUntil({&ann}, [&] { return ann.heard().unreachable == 1; }));
    EXPECT_TRUE(ann.client.IsIdle());
    EXPECT_FALSE(ParseRelayAddress("127.0.0.1"));
    EXPECT_FALSE(ParseRelayAddress("127.0.0.1:0"));
    EXPECT_FALSE(ParseRelayAddress(":4000"));
    EXPECT_FALSE(ParseRelayAddress("host:70000"));
    EXPECT_EQ(ParseRelayAddress("localhost:4000")->port, 4000);
}
