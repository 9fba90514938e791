/*
 * Tests relays that share one Redis: pairing across relays, tickets that move both players to one
 * relay, and what happens when a relay or Redis goes away. Each fixture test starts its own
 * servers; RoomPlayer drives the full client, while RawRelayClient exchanges single protocol
 * messages. PairAndStart brings two players into a running match, after which the tests kill a
 * relay or stop Redis. ServiceUntil keeps the listed players running until a condition holds and
 * reports whether it did. The metrics test needs no process at all.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <memory>

#include "RawRelayClient.h"
#include "tests/support/RedisServerProcess.h"
#include "RelayMetrics.h"
#include "RelayProcess.h"
#include "RoomPlayer.h"

using relay_protocol::Kind;
using namespace relay_test;

namespace {

// A Redis and three relays sharing it, every one started by the test and stopped with it.
class FleetTest : public ::testing::Test {
protected:
    // Redis has to run first, because every relay gets its address on the command line. A failed
    // ASSERT here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(redis.Running());
        for (int i = 0; i < 3; ++i) {
            relays.push_back(std::make_unique<relay::RelayProcess>(
                std::vector<std::string>{"--redis", redis.Address(), "--reconnect-grace", "1"}));
            ASSERT_NE(relays.back()->Port(), 0);
        }
    }

    // Gives -1 for an address that belongs to none of the three, so tests check the result before
    // using it as an index.
    int RelayAt(const std::string& address) const {
        for (size_t i = 0; i < relays.size(); ++i)
            if (relays[i]->Address() == address) return static_cast<int>(i);
        return -1;
    }
    // An unknown address turns the -1 into a huge index, for which at() throws instead of reading
    // outside the vector.
    uint16_t PortOf(const std::string& address) const { return relays.at(RelayAt(address))->Port(); }
    // Waits (bounded) for the relay's reader thread to have read a line holding `words`.
    bool Logged(int relay, const std::string& words) const { return !relays[relay]->WaitForLine(words).empty(); }

    // Pairs two players waiting on relays `first` and `second` and starts their match.
    void PairAndStart(RoomPlayer& ann, RoomPlayer& bob) {
        ann.client.RequestMatch("kr", "Ann");
        bob.client.RequestMatch("jp", "Bob");
        ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return ann.client.InRoom() && bob.client.InRoom(); }));
        // Either player may be the one asked for a map, so the choice follows who heard the
        // request.
        RoomPlayer& chooser = ann.heard().mapRequests ? ann : bob;
        ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return chooser.heard().mapRequests == 1; }));
        chooser.client.ChooseMap(64);
        ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return ann.heard().matchStart && bob.heard().matchStart; }));
    }

    // Declared before the relays and so destroyed after them: the relays stop while their Redis is
    // still there.
    RedisServerProcess redis;
    std::vector<std::unique_ptr<relay::RelayProcess>> relays;
};

}  // namespace

TEST_F(FleetTest, PlayersOnDifferentRelaysPairAndPlayTheirMatchOnOneRelay) {
    RoomPlayer ann(relays[0]->Port()), bob(relays[1]->Port());
    PairAndStart(ann, bob);
    EXPECT_EQ(ann.heard().pairedWith, "jp|Bob");
    EXPECT_EQ(bob.heard().pairedWith, "kr|Ann");
    // The players began on different relays, so at least one of them must have moved. Which relay
    // hosts the match is left open.
    EXPECT_EQ(ann.client.RelayInUse(), bob.client.RelayInUse());
    EXPECT_NE(RelayAt(ann.client.RelayInUse()), -1);

    ann.client.SendStatus(4100);
    // A negative value shows that the sign survives the way through the relay.
    bob.client.SendStatus(-3);
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return !ann.heard().statuses.empty() && !bob.heard().statuses.empty(); }));
    // Comparing the whole list also proves that a status arrives once and is not echoed to its
    // sender.
    EXPECT_EQ(bob.heard().statuses, std::vector<int32_t>{4100});
    EXPECT_EQ(ann.heard().statuses, std::vector<int32_t>{-3});
    // Status values are ball skin * 10000 + blocks left; the verdict mirrors the final counts.
    ann.client.Finish(20000 + 4);
    bob.client.Finish(30000 + 9);
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return ann.heard().verdict.first >= 0 && bob.heard().verdict.first >= 0; }));
    // Each player sees the own count first: 20004 leaves 4 after the skin part and 30009 leaves 9,
    // so Ann gets (4, 9) and Bob (9, 4).
    EXPECT_EQ(ann.heard().verdict, std::make_pair(4, 9));
    EXPECT_EQ(bob.heard().verdict, std::make_pair(9, 4));
    ann.client.Leave();
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return bob.heard().left == 1; }));
}

TEST_F(FleetTest, ATicketIsGoodOnceForItsOwnSeatAndOnlyOnItsRelay) {
    RawRelayClient ann(relays[0]->Port()), bob(relays[2]->Port());
    ASSERT_TRUE(ann.Connected() && bob.Connected());
    ann.Join("Ann");
    bob.Join("Bob");
    std::optional<relay_protocol::Message> annAssigned = ann.Next(Kind::Assigned);
    std::optional<relay_protocol::Message> bobAssigned = bob.Next(Kind::Assigned);
    ASSERT_TRUE(annAssigned && bobAssigned);
    ASSERT_EQ(annAssigned->address, bobAssigned->address);
    EXPECT_NE(annAssigned->ticket, bobAssigned->ticket);
    const int home = RelayAt(annAssigned->address);
    ASSERT_NE(home, -1);

    // The remainder wraps round, so this is another relay for every home: 0 gives 1 and 2 gives 0.
    RawRelayClient elsewhere(relays[(home + 1) % 3]->Port());
    // This refusal must not use the ticket up, since Ann claims her seat with the same one below.
    elsewhere.Claim(annAssigned->ticket);
    EXPECT_TRUE(elsewhere.Next(Kind::RoomGone)) << "a ticket presented to another relay";

    RawRelayClient annThere(PortOf(annAssigned->address)), bobThere(PortOf(annAssigned->address));
    // Both tickets are claimed before either answer is awaited, so neither wait depends on a claim
    // still to come.
    annThere.Claim(annAssigned->ticket);
    bobThere.Claim(bobAssigned->ticket);
    ASSERT_TRUE(annThere.Next(Kind::Paired) && bobThere.Next(Kind::Paired));

    RawRelayClient thief(PortOf(annAssigned->address));
    thief.Claim(annAssigned->ticket);
    EXPECT_TRUE(thief.Next(Kind::RoomGone)) << "a ticket used twice";
    bobThere.Claim(annAssigned->ticket);
    EXPECT_TRUE(bobThere.Next(Kind::RoomGone)) << "the other seat's ticket";
    // The clients see the same RoomGone for each refusal; only the relay's log tells the reasons
    // apart.
    EXPECT_TRUE(Logged(home, "refused: unknown or used ticket"));
    EXPECT_TRUE(Logged((home + 1) % 3, "refused: ticket of another relay"));
}

TEST_F(FleetTest, AKilledRelayLosesItsMatchesAndNewOnesGoToTheSurvivors) {
    RoomPlayer ann(relays[0]->Port()), bob(relays[1]->Port());
    PairAndStart(ann, bob);
    const int matchRelay = RelayAt(ann.client.RelayInUse());
    ASSERT_NE(matchRelay, -1);
    // SIGKILL cannot be caught, so the relay has no chance to tell its players or to remove its
    // record from Redis. Both clients must notice the loss themselves, and report it exactly once.
    kill(relays[matchRelay]->Pid(), SIGKILL);
    ASSERT_TRUE(ServiceUntil({&ann, &bob}, [&] { return ann.heard().lost == 1 && bob.heard().lost == 1; }));

    // Until its record expires the dead relay may still be chosen; its players then queue again.
    const int survivor = (matchRelay + 1) % 3;
    // Steps of one and two from the dead relay reach the two that are left: if 1 died, these are 2
    // and 0.
    RoomPlayer cat(relays[survivor]->Port()), dan(relays[(matchRelay + 2) % 3]->Port());
    cat.client.RequestMatch("fr", "Cat");
    dan.client.RequestMatch("it", "Dan");
    ASSERT_TRUE(ServiceUntil({&cat, &dan}, [&] { return cat.client.InRoom() && dan.client.InRoom(); },
                             std::chrono::seconds(20)));
    EXPECT_EQ(cat.client.RelayInUse(), dan.client.RelayInUse());
    EXPECT_NE(RelayAt(cat.client.RelayInUse()), matchRelay);
}

TEST_F(FleetTest, MatchesOutliveABriefRedisOutageAndWaitingPlayersPairAfterIt) {
    RoomPlayer ann(relays[0]->Port()), bob(relays[1]->Port());
    PairAndStart(ann, bob);
    // Stopped only once the match runs, since pairing needs Redis.
    redis.Stop();
    RoomPlayer cat(relays[1]->Port()), dan(relays[2]->Port());
    cat.client.RequestMatch("fr", "Cat");
    dan.client.RequestMatch("it", "Dan");
    ann.client.SendStatus(11);
    // The status arrives while Redis is down, so a running match does not depend on it.
    ASSERT_TRUE(ServiceUntil({&ann, &bob, &cat, &dan}, [&] { return bob.heard().statuses.size() == 1; }));
    const auto outageEnd = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // The condition is only the clock, so the result is not checked; the call keeps all four
    // clients running for three seconds, during which a wrong pairing or a lost match could show.
    ServiceUntil({&ann, &bob, &cat, &dan}, [&] { return std::chrono::steady_clock::now() >= outageEnd; });
    EXPECT_FALSE(cat.client.InRoom() || dan.client.InRoom());
    EXPECT_TRUE(ann.client.InRoom() && bob.client.InRoom());

    // The relays were told the address once, in SetUp, so Redis must come back on the same one.
    // The test does not request the matches again: the earlier requests have to be enough.
    ASSERT_TRUE(redis.Start());
    ASSERT_TRUE(ServiceUntil({&ann, &bob, &cat, &dan}, [&] { return cat.client.InRoom() && dan.client.InRoom(); },
                             std::chrono::seconds(20)));
    bob.client.SendStatus(22);
    ASSERT_TRUE(ServiceUntil({&ann, &bob, &cat, &dan}, [&] { return ann.heard().statuses.size() == 1; }));
    EXPECT_EQ(ann.heard().statuses, std::vector<int32_t>{22});
}

TEST(FleetMetrics, AFleetRelayShowsItsQueueAssignmentsAndRefusedTickets) {
    relay::RelayFigures figures;
    // The values stand in the order Redis up, queue length, assignments, refused tickets. They all
    // differ, so two swapped figures would be noticed.
    figures.fleet = relay::FleetFigures{true, 12, 30, 2};
    // The line break in each expected string ends the number, so 12 cannot match the start of 120.
    const std::string text = relay::FormatMetrics(figures);
    for (const char* line : {"tandrelle_relay_fleet_redis_up 1\n", "tandrelle_relay_fleet_queue_length 12\n",
                             "tandrelle_relay_fleet_assignments_total 30\n",
                             "tandrelle_relay_fleet_tickets_refused_total 2\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(relay::FormatMetrics({}).find("fleet"), std::string::npos) << "a relay alone shows no fleet figures";
}

TEST_F(FleetTest, APlayerWaitingOnARelayThatDiesQueuesAgainOnTheNextItKnows) {
    RoomPlayer eve({RelayAddress{"127.0.0.1", relays[0]->Port()}, RelayAddress{"127.0.0.1", relays[1]->Port()}});
    eve.client.RequestMatch("es", "Eve");
    // Eve must be queued on the first relay before it dies, or the test would only cover a failed
    // first connection.
    ASSERT_TRUE(ServiceUntil({&eve}, [&] { return eve.client.IsWaiting(); }));
    kill(relays[0]->Pid(), SIGKILL);
    // IsWaiting alone could still be true from the first relay, so the address is checked with it.
    ASSERT_TRUE(ServiceUntil({&eve}, [&] { return eve.client.IsWaiting() && eve.client.RelayInUse() == relays[1]->Address(); }));
    // Once the dead relay's record has expired, its queue entries are passed over.
    relay::RedisLink redisLink({"127.0.0.1", redis.Port()}, std::chrono::milliseconds(500));
    const std::string deadRecord = "tandrelle:relay:" + relays[0]->Address();
    // EXISTS answers 1 or 0, and a missing answer counts as not yet expired. Eve is serviced
    // meanwhile so that she keeps her place on the second relay.
    ASSERT_TRUE(ServiceUntil({&eve}, [&] {
        std::optional<relay::RedisReply> exists = redisLink.Command({"EXISTS", deadRecord});
        return exists && exists->integer == 0;
    }));
    // Fay joins only after the expiry, so she cannot be paired with the entry Eve left on the dead
    // relay.
    RoomPlayer fay(relays[2]->Port());
    fay.client.RequestMatch("pt", "Fay");
    ASSERT_TRUE(ServiceUntil({&eve, &fay}, [&] { return eve.client.InRoom() && fay.client.InRoom(); }));
    EXPECT_EQ(eve.heard().pairedWith, "pt|Fay");
    // Eve had a second relay to turn to, so the client must not report the service as unreachable.
    EXPECT_EQ(eve.heard().unreachable, 0);
}
