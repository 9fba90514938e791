/*
 * Exercises the relay's room logic in memory, with no sockets and no real clock. The fixture's
 * helpers feed connects, encoded packets and disconnects into RelayRooms, stamped with a time that
 * moves only when a test changes it. Whatever the rooms send, drop or log lands in
 * RecordingTransport, where the tests read it back. Most tests start a match, clear the inboxes
 * and then check what the next few events produce.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "RelayRooms.h"

using namespace relay;
using relay_protocol::Kind;
using relay_protocol::Message;

namespace {

// Keeps everything the rooms hand to the transport. Reading through inbox[id] adds an empty entry
// for an unknown id, which matters to a test that asks whether the whole map is empty.
class RecordingTransport : public RelayTransport {
public:
    void Send(ClientId client, const Message& message) override { inbox[client].push_back(message); }
    void Disconnect(ClientId client) override { disconnected.insert(client); }
    void Log(const std::string& line) override { lines.push_back(line); }

    std::map<ClientId, std::vector<Message>> inbox;
    std::set<ClientId> disconnected;
    std::vector<std::string> lines;
};

class RelayRoomsTest : public ::testing::Test {
protected:
    RelaySettings Settings() {
        RelaySettings settings;
        // Tests of the grace step the clock around this value: 4 s is still within it, 5.1 s is
        // past it.
        settings.reconnectGraceSeconds = 5;
        return settings;
    }

    void Connect(ClientId id) { rooms.OnConnect(id, now); }
    // Goes through the real encoder, so the rooms get bytes as they would from a client. Raw skips
    // the encoder for bytes it would not produce.
    void Packet(ClientId id, const Message& message) {
        const std::vector<uint8_t> bytes = relay_protocol::Encode(message);
        rooms.OnPacket(id, bytes.data(), bytes.size(), now);
    }
    void Raw(ClientId id, std::vector<uint8_t> bytes) { rooms.OnPacket(id, bytes.data(), bytes.size(), now); }
    void Simple(ClientId id, Kind kind, int32_t value = 0) { Packet(id, relay_protocol::MakeMessage(kind, value)); }
    // A new connection `id` asking for the seat of `token`.
    void Resume(ClientId id, uint64_t token) {
        Connect(id);
        Message resume = relay_protocol::MakeMessage(Kind::Resume);
        resume.token = token;
        Packet(id, resume);
    }
    void Join(ClientId id) {
        Connect(id);
        Message join;
        join.kind = Kind::Join;
        join.nation = "kr";
        // The name follows from the id, so Join(2) is seen by its opponent as "P2" and a test can
        // tell who was paired with whom.
        join.name = "P" + std::to_string(id);
        Packet(id, join);
    }
    // Pairs `first` (who picks the map) with `second` and starts a match on `map`.
    void StartMatch(ClientId first, ClientId second, int map = 60) {
        // The order matters: the side that joined first is the one asked for a map. Nobody else
        // may be waiting at this point, or the two would be paired with the wrong players.
        Join(first);
        Join(second);
        Simple(first, Kind::MapChoice, map);
    }
    std::vector<Kind> Kinds(ClientId id) {
        std::vector<Kind> kinds;
        for (const Message& message : transport.inbox[id]) kinds.push_back(message.kind);
        return kinds;
    }
    // The client must have received something since the last Clear; back() on an empty vector is
    // undefined.
    const Message& Last(ClientId id) { return transport.inbox[id].back(); }
    // Finds the seat's token in the recorded Paired message, so call it before Clear. 0 means the
    // client was not paired.
    uint64_t TokenOf(ClientId id) {
        for (const Message& message : transport.inbox[id])
            if (message.kind == Kind::Paired) return message.token;
        return 0;
    }
    size_t MatchLines() {
        // rfind with position 0 matches only at the start of the line, so other log lines, such as
        // the one about flooding, are not counted.
        return std::count_if(transport.lines.begin(), transport.lines.end(),
                             [](const std::string& line) { return line.rfind("match ", 0) == 0; });
    }
    // Empties the inboxes only. Log lines and the set of disconnected clients go on growing
    // through the whole test.
    void Clear() { transport.inbox.clear(); }

    // Must stay above rooms: members are built in the order of declaration, and rooms is given
    // this object when it is built.
    RecordingTransport transport;
    // In seconds. At this size a double still resolves far less than a microsecond's worth of
    // steps needed here, so adding 0.05 at a time works.
    double now = 1'800'000'000;
    RelayRooms rooms{transport, Settings(), 7};
};

}  // namespace

TEST_F(RelayRoomsTest, PairsInOrderAndTheFirstPicksTheMap) {
    Join(1);
    EXPECT_EQ(rooms.WaitingCount(), 1u);
    EXPECT_TRUE(transport.inbox[1].empty());
    Join(2);
    Join(3);
    Join(4);
    EXPECT_EQ(rooms.RoomCount(), 2u);
    EXPECT_EQ(Kinds(1), (std::vector<Kind>{Kind::Paired, Kind::MapRequest}));
    EXPECT_EQ(Kinds(2), (std::vector<Kind>{Kind::Paired}));
    EXPECT_EQ(transport.inbox[1][0].name, "P2");
    EXPECT_EQ(transport.inbox[2][0].name, "P1");
    EXPECT_EQ(transport.inbox[3][0].name, "P4");
    // A token belongs to a seat, not to a room, so neither side can resume as the other.
    EXPECT_NE(TokenOf(1), TokenOf(2));

    Clear();
    Simple(2, Kind::MapChoice, 70);  // not this side's choice
    Simple(1, Kind::Status, 5);      // no match yet
    // Looks at the map itself, which works only because no inbox has been looked up by id since
    // Clear.
    EXPECT_TRUE(transport.inbox.empty());
    Simple(1, Kind::MapChoice, 77);
    Simple(1, Kind::MapChoice, 78);  // already chosen
    EXPECT_EQ(Kinds(1), (std::vector<Kind>{Kind::MatchStart}));
    EXPECT_EQ(Last(2).kind, Kind::MatchStart);
    EXPECT_EQ(Last(2).value, 77);
    // The choice made in the first room stays out of the second.
    EXPECT_TRUE(transport.inbox[3].empty());
}

TEST_F(RelayRoomsTest, MessagesReachOnlyTheOpponent) {
    StartMatch(1, 2);
    StartMatch(3, 4);
    Clear();
    Simple(1, Kind::Status, 240031);
    Simple(4, Kind::Status, 40);
    Simple(2, Kind::Rematch);
    // Each side sees only what its opponent sent: client 1 gets the rematch request from 2 but no
    // echo of its own status.
    EXPECT_EQ(Kinds(1), (std::vector<Kind>{Kind::OpponentRematch}));
    EXPECT_EQ(Kinds(2), (std::vector<Kind>{Kind::OpponentStatus}));
    EXPECT_EQ(transport.inbox[2][0].value, 240031);
    EXPECT_EQ(Kinds(3), (std::vector<Kind>{Kind::OpponentStatus}));
    EXPECT_EQ(transport.inbox[3][0].value, 40);
    EXPECT_TRUE(transport.inbox[4].empty());
}

TEST_F(RelayRoomsTest, RematchStartsOnceBothAskedAndThenAsksForAMap) {
    StartMatch(1, 2);
    Clear();
    Simple(1, Kind::Rematch);
    Simple(1, Kind::StartRematch);  // the opponent has not asked yet
    EXPECT_EQ(Kinds(1), std::vector<Kind>{});
    Simple(2, Kind::Rematch);
    Simple(2, Kind::StartRematch);
    Simple(1, Kind::StartRematch);  // both sides send it; one rematch
    // Client 1 gets one map request although both sides sent StartRematch. The second one finds
    // the rematch already begun.
    EXPECT_EQ(Kinds(1), (std::vector<Kind>{Kind::OpponentRematch, Kind::MapRequest}));
    EXPECT_EQ(Kinds(2), (std::vector<Kind>{Kind::OpponentRematch}));
    // Starting the rematch ends the first match, which is logged with its own map, 60, before a
    // new map is chosen.
    ASSERT_EQ(MatchLines(), 1u);
    EXPECT_NE(transport.lines[0].find("map 60"), std::string::npos) << transport.lines[0];
    EXPECT_NE(transport.lines[0].find("reason: rematch"), std::string::npos) << transport.lines[0];
    Simple(1, Kind::MapChoice, 99);
    EXPECT_EQ(Last(2).kind, Kind::MatchStart);
    EXPECT_EQ(Last(2).value, 99);
}

TEST_F(RelayRoomsTest, LeavingTearsTheRoomDownAndTheOtherSideMayPlayAgain) {
    StartMatch(1, 2);
    Clear();
    Simple(1, Kind::Leave);
    EXPECT_EQ(rooms.RoomCount(), 0u);
    EXPECT_EQ(Kinds(2), (std::vector<Kind>{Kind::OpponentLeft}));
    // The side that leaves gets no answer; only its opponent is told.
    EXPECT_TRUE(transport.inbox[1].empty());
    ASSERT_EQ(MatchLines(), 1u);
    EXPECT_NE(transport.lines[0].find("reason: left"), std::string::npos);
    Simple(2, Kind::Status, 9);  // nobody to hear it
    EXPECT_EQ(transport.inbox[1].size(), 0u);

    // A waiting player who leaves is not paired.
    Join(5);
    Simple(5, Kind::Leave);
    // Client 2 is still connected, so it sends a bare Join packet; the Join helper would report a
    // second connection for the same id.
    Message again;
    again.kind = Kind::Join;
    again.nation = "us";
    again.name = "back";
    Packet(2, again);
    Join(6);
    // No token means client 5 was never paired, although it had been waiting before client 2
    // joined again.
    EXPECT_EQ(TokenOf(5), 0u);
    EXPECT_EQ(Last(6).name, "back");
    EXPECT_TRUE(transport.disconnected.empty());
}

TEST_F(RelayRoomsTest, MisbehavingClientsAreDroppedWithTheirRoomOnly) {
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"garbage", {0xde, 0xad, 0xbe, 0xef}},
        {"other version", {9, 3, 0, 0, 0, 1}},
        {"unknown kind", {relay_protocol::kVersion, 99}},
        {"relay-side kind", {relay_protocol::kVersion, static_cast<uint8_t>(Kind::Paired)}},
        {"oversized", std::vector<uint8_t>(200, 1)},
    };
    // Every round takes four new ids, 10 to 13, then 14 to 17 and so on, because dropped clients
    // stay in the disconnected set.
    ClientId next = 10;
    for (const auto& c : cases) {
        const ClientId bad = next++, good = next++, otherA = next++, otherB = next++;
        StartMatch(bad, good);
        StartMatch(otherA, otherB);
        Clear();
        Raw(bad, c.bytes);
        EXPECT_TRUE(transport.disconnected.count(bad)) << c.what;
        EXPECT_EQ(Kinds(good), (std::vector<Kind>{Kind::OpponentLeft})) << c.what;
        // The room beside the dropped one must go on working after the bad packet.
        Simple(otherA, Kind::Status, 3);
        EXPECT_EQ(Kinds(otherB), (std::vector<Kind>{Kind::OpponentStatus})) << c.what;
        EXPECT_FALSE(transport.disconnected.count(otherA) || transport.disconnected.count(otherB)) << c.what;
        Simple(bad, Kind::Status, 1);  // late packets of a dropped client go nowhere
        EXPECT_TRUE(transport.inbox[good].size() == 1) << c.what;
        // Closes the second room of this round, so the count after the loop is zero only if each
        // bad client's room went too.
        Simple(otherA, Kind::Leave);
    }
    EXPECT_EQ(rooms.RoomCount(), 0u);
}

TEST_F(RelayRoomsTest, FloodingIsDroppedButASteadyPaceIsNot) {
    StartMatch(1, 2);
    StartMatch(3, 4);
    // Twenty a second for ten seconds: within the limit.
    for (int i = 0; i < 200; ++i, now += 0.05) Simple(3, Kind::Status, i);
    EXPECT_FALSE(transport.disconnected.count(3));
    // A burst far above it.
    for (int i = 0; i < 100 && !transport.disconnected.count(1); ++i) Simple(1, Kind::Status, i);
    EXPECT_TRUE(transport.disconnected.count(1));
    EXPECT_EQ(Last(2).kind, Kind::OpponentLeft);
    // The flooding line is the first one logged, ahead of the line for the match it ends.
    EXPECT_NE(transport.lines.front().find("flooding"), std::string::npos);
    EXPECT_EQ(rooms.RoomCount(), 1u);
}

TEST_F(RelayRoomsTest, ALostSideMayTakeItsSeatBackWithinTheGrace) {
    StartMatch(1, 2);
    const uint64_t token = TokenOf(1);
    Clear();
    rooms.OnDisconnect(1, now);
    Simple(2, Kind::Status, 8);  // dropped while the seat is empty
    now += 4;
    rooms.Tick(now);
    EXPECT_EQ(rooms.RoomCount(), 1u);

    // An unknown token is refused and leaves the room with the empty seat as it was, as the next
    // resume shows.
    Resume(8, 12345);  // no seat at all
    EXPECT_EQ(Kinds(8), (std::vector<Kind>{Kind::RoomGone}));

    // The seat goes with the token, not with the client id: connection 5 takes over what
    // connection 1 held.
    Resume(5, token);
    EXPECT_EQ(Kinds(5), (std::vector<Kind>{Kind::Resumed}));
    // The opponent hears of the return only; it was not told of the loss while the grace ran.
    EXPECT_EQ(Kinds(2), (std::vector<Kind>{Kind::OpponentBack}));
    Simple(2, Kind::Status, 12);
    EXPECT_EQ(Last(5).value, 12);
    EXPECT_EQ(MatchLines(), 0u);
}

TEST_F(RelayRoomsTest, ASideThatNoticesTheLossFirstTakesItsSeatFromTheStaleConnection) {
    StartMatch(1, 2);
    const uint64_t token = TokenOf(1);
    Clear();
    // No OnDisconnect has come for client 1, so its seat still looks taken. The right token wins
    // over the old connection, which is then dropped.
    Resume(5, token);
    EXPECT_EQ(Kinds(5), (std::vector<Kind>{Kind::Resumed}));
    EXPECT_TRUE(transport.disconnected.count(1));
    EXPECT_EQ(Kinds(2), (std::vector<Kind>{Kind::OpponentBack}));
    rooms.OnDisconnect(1, now);  // the stale connection's end changes nothing
    Simple(2, Kind::Status, 12);
    EXPECT_EQ(Last(5).value, 12);
    EXPECT_EQ(rooms.RoomCount(), 1u);
}

TEST_F(RelayRoomsTest, ASideGoneLongerThanTheGraceEndsTheRoom) {
    StartMatch(1, 2);
    const uint64_t token = TokenOf(1);
    Clear();
    rooms.OnDisconnect(1, now);
    // Just past the 5 s grace. The room is given up in Tick, so nothing ends until the clock is
    // passed in.
    now += 5.1;
    rooms.Tick(now);
    EXPECT_EQ(Kinds(2), (std::vector<Kind>{Kind::OpponentLeft}));
    EXPECT_EQ(rooms.RoomCount(), 0u);
    ASSERT_EQ(MatchLines(), 1u);
    EXPECT_NE(transport.lines[0].find("reason: connection lost"), std::string::npos);

    // The token dies with the room.
    Resume(5, token);
    EXPECT_EQ(Kinds(5), (std::vector<Kind>{Kind::RoomGone}));
}

TEST_F(RelayRoomsTest, AWaitingPlayerWhoseConnectionEndsIsNotPaired) {
    Join(1);
    rooms.OnDisconnect(1, now);
    Join(2);
    // If the lost client were still in the queue, client 2 would have been paired with it at once.
    EXPECT_EQ(rooms.RoomCount(), 0u);
    EXPECT_EQ(rooms.WaitingCount(), 1u);
}
