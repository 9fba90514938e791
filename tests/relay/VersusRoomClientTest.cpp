#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "EnetLibrary.h"
#include "RoomPlayer.h"
#include "tests/support/RelayAttacker.h"
#include "UdpCutProxy.h"
#include "host/VersusRoomClient.h"
#include "relay/RelayProcess.h"

using relay_test::ServiceUntil;
using Player = relay_test::RoomPlayer;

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
    ASSERT_NE(relay.WaitForLine("match 2: map 63"), "");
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
    // On the heap so that the test can destroy this player in the middle of a match.
    auto bob = std::make_unique<Player>(relay.Port());
    ann.client.RequestMatch("kr", "Ann");
    bob->client.RequestMatch("us", "Bob");
    ASSERT_TRUE(ServiceUntil({&ann, bob.get()}, [&] { return ann.client.InRoom() && bob->client.InRoom(); }));
    // No Leave beforehand: destroying the client must be enough for the opponent to be told.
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
    EXPECT_NE(relay.WaitForLine("reason: connection lost"), "");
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
    bob.client.SendStatus(30007);  // lost on the way to Ann: the relay hands it over on her return
    const auto back = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    ServiceUntil({&ann, &bob}, [&] { return std::chrono::steady_clock::now() >= back; });
    line.SetCut(false);
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return bob.heard().back == 1; }));
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return !ann.heard().statuses.empty(); }));
    EXPECT_EQ(ann.heard().statuses.back(), 30007);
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
    // Ends the relay while both players are in a room, so there is nobody left to answer their
    // attempts to resume.
    relay.reset();
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return ann.heard().lost == 1 && bob.heard().lost == 1; }));
    // With the relay gone, no word about the opponent can come; the loss is reported as the
    // player's own.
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
    EXPECT_EQ(ParseRelayAddresses("a:1,b:2")->size(), 2u);
    for (const char* bad : {"a:1,", ",a:1", "a:1,,b:2", "a:1,b"}) EXPECT_FALSE(ParseRelayAddresses(bad)) << bad;
}

namespace {

// One HTTP GET to 127.0.0.1:port; the whole answer, or empty.
std::string HttpGet(uint16_t port, const std::string& path) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    timeval limit{5, 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string answer;
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        if (send(socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
            char buffer[4096];
            for (ssize_t got; (got = read(socket, buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<size_t>(got));
        }
    }
    close(socket);
    return answer;
}

}  // namespace

// The operator's figures in the Prometheus text format, on loopback: clients, rooms by phase,
// drops by reason and the delivery delay.
TEST(VersusRoomClient, TheRelayServesItsFiguresToAPrometheusScraper) {
    relay::RelayProcess relay({"--metrics-port", "0"});
    ASSERT_NE(relay.Port(), 0);
    const std::string announced = relay.WaitForLine("metrics on http://127.0.0.1:");
    ASSERT_NE(announced, "");
    const auto port = static_cast<uint16_t>(std::stoi(announced.substr(announced.rfind(':') + 1)));
    Player ann(relay.Port()), bob(relay.Port());
    ann.client.RequestMatch("kr", "Ann");
    bob.client.RequestMatch("us", "Bob");
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return ann.heard().mapRequests == 1; }));
    ann.client.ChooseMap(60);
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return bob.heard().matchStart == 60; }));

    const std::string answer = HttpGet(port, "/metrics");
    EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK", 0), 0u) << answer;
    EXPECT_NE(answer.find("Content-Type: text/plain; version=0.0.4"), std::string::npos);
    for (const char* sample : {"\ntandrelle_relay_clients 2\n", "\ntandrelle_relay_rooms{phase=\"playing\"} 1\n",
                               "\ntandrelle_relay_dropped_clients_total{reason=\"flooding\"} 0\n",
                               "\n# TYPE tandrelle_relay_delivery_delay_seconds summary\n",
                               "\ntandrelle_relay_delivery_delay_seconds_count 2\n"})
        EXPECT_NE(answer.find(sample), std::string::npos) << sample << answer;
    EXPECT_EQ(HttpGet(port, "/other").rfind("HTTP/1.1 404", 0), 0u);
}

// An attacker holding idle connections from one address and spraying unanswered CONNECT
// datagrams from another gets a few slots per address: honest players still pair in a relay
// with room for 16, and the idle connections are dropped at the join deadline in one log line.
TEST(VersusRoomClient, IdleAndSprayingAttackersDoNotKeepHonestPlayersOut) {
    relay::RelayProcess relay({"--join-deadline", "1", "--max-per-address", "4", "--max-clients", "16"});
    ASSERT_NE(relay.Port(), 0);
    ASSERT_TRUE(relay_protocol::EnsureEnet());
    RelayAttacker attacker(relay.Port(), 20, 500);
    const auto started = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    ServiceUntil({}, [&] { return attacker.Sprayed() > 0 && std::chrono::steady_clock::now() >= started; });
    Player ann(relay.Port()), bob(relay.Port());
    ann.client.RequestMatch("kr", "Ann");
    bob.client.RequestMatch("us", "Bob");
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return ann.heard().mapRequests == 1 && bob.client.InRoom(); }));
    EXPECT_EQ(ann.heard().pairedWith, "us|Bob");
    const std::string dropped = relay.WaitForLine("clients dropped: no Join within 1 s");
    EXPECT_NE(dropped, "");
    EXPECT_EQ(dropped.rfind("4 clients dropped", 0), 0u) << dropped << ": the idle address held 4 slots at most";
    EXPECT_EQ(ann.heard().lost + bob.heard().lost, 0);
}
