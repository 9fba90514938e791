/*
 * Plays relay clients against RelayRooms without sockets or real waiting. The helpers encode
 * messages and hand the bytes to the rooms, and RecordingTransport keeps what the rooms send, drop
 * and log. Time is the member now: it moves only when a test adds to it, and the test then calls
 * Tick to let deadlines pass. A typical test sets up a match, reads the seat tokens it needs, then
 * calls Clear so that its checks see only what the following steps sent.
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

// Keeps messages per client in the order sent. Disconnect only notes the id and does not call
// OnDisconnect back, so a test that wants the connection's end reported does it itself.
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
    // Only the grace is set here; the 5 s Join deadline and the verdict wait of about 3 s that
    // tests rely on are the defaults.
    RelaySettings Settings() {
        RelaySettings settings;
        settings.reconnectGraceSeconds = 5;
        return settings;
    }

    void Connect(ClientId id) { rooms.OnConnect(id, now); }
    // Goes through the encoded bytes, so the rooms' own decoding is part of what is tested.
    void Packet(ClientId id, const Message& message) {
        const std::vector<uint8_t> bytes = relay_protocol::Encode(message);
        rooms.OnPacket(id, bytes.data(), bytes.size(), now);
    }
    void Raw(ClientId id, std::vector<uint8_t> bytes) { rooms.OnPacket(id, bytes.data(), bytes.size(), now); }
    void Simple(ClientId id, Kind kind, int32_t value = 0) { Packet(id, relay_protocol::MakeMessage(kind, value)); }
    // A new connection `id` asking for the seat of `token`.
    void Resume(ClientId id, const relay_protocol::SeatToken& token) {
        Connect(id);
        Message resume = relay_protocol::MakeMessage(Kind::Resume);
        resume.token = token;
        Packet(id, resume);
    }
    void Join(ClientId id) {
        Connect(id);
        SendJoin(id, "kr", "P" + std::to_string(id));
    }
    // A Join from a connection the rooms know already.
    void SendJoin(ClientId id, const std::string& nation, const std::string& name) {
        Message join;
        join.kind = Kind::Join;
        join.nation = nation;
        join.name = name;
        Packet(id, join);
    }
    // Pairs `first` (who picks the map) with `second` and starts a match on `map`.
    void StartMatch(ClientId first, ClientId second, int map = 60) {
        // Nobody may be waiting already, or `first` would be paired with that player instead and
        // its map choice would not count.
        Join(first);
        Join(second);
        Simple(first, Kind::MapChoice, map);
    }
    std::vector<Kind> Kinds(ClientId id) {
        std::vector<Kind> kinds;
        // Indexing the map adds an empty entry for an unknown id, so transport.inbox.empty() says
        // something only before such a call.
        for (const Message& message : transport.inbox[id]) kinds.push_back(message.kind);
        return kinds;
    }
    // Needs at least one recorded message for this client; back() on an empty list is undefined.
    const Message& Last(ClientId id) { return transport.inbox[id].back(); }
    // Reads the token out of the recorded Paired message, so it has to be called before Clear.
    relay_protocol::SeatToken TokenOf(ClientId id) {
        for (const Message& message : transport.inbox[id])
            if (message.kind == Kind::Paired) return message.token;
        return {};
    }
    size_t MatchLines() {
        return std::count_if(transport.lines.begin(), transport.lines.end(),
                             [](const std::string& line) { return line.rfind("match ", 0) == 0; });
    }
    void Clear() { transport.inbox.clear(); }

    RecordingTransport transport;
    // In seconds; at this size a double still resolves steps below a microsecond, so the small
    // additions in the tests keep their size.
    double now = 1'800'000'000;
    // Declared after transport, which it refers to, so it is built later and destroyed first.
    RelayRooms rooms{transport, Settings()};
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
    // Each side needs its own token, as the token alone tells the relay which seat a Resume means.
    EXPECT_NE(TokenOf(1), TokenOf(2));

    Clear();
    Simple(2, Kind::MapChoice, 70);  // not this side's choice
    Simple(1, Kind::Status, 5);      // no match yet
    // The whole map is empty, so nothing went to either side or to the other room.
    EXPECT_TRUE(transport.inbox.empty());
    Simple(1, Kind::MapChoice, 77);
    Simple(1, Kind::MapChoice, 78);  // already chosen
    EXPECT_EQ(Kinds(1), (std::vector<Kind>{Kind::MatchStart}));
    EXPECT_EQ(Last(2).kind, Kind::MatchStart);
    EXPECT_EQ(Last(2).value, 77);
    EXPECT_TRUE(transport.inbox[3].empty());
}

TEST_F(RelayRoomsTest, MessagesReachOnlyTheOpponent) {
    StartMatch(1, 2);
    StartMatch(3, 4);
    Clear();
    Simple(1, Kind::Status, 240031);
    Simple(4, Kind::Status, 40);
    Simple(2, Kind::Rematch);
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
    // One MapRequest for the two StartRematch messages, and it goes to the side that picked the
    // first map.
    EXPECT_EQ(Kinds(1), (std::vector<Kind>{Kind::OpponentRematch, Kind::MapRequest}));
    EXPECT_EQ(Kinds(2), (std::vector<Kind>{Kind::OpponentRematch}));
    // Starting the rematch closes the match before it, so its line is in the log with the old map.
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
    EXPECT_TRUE(transport.inbox[1].empty());
    ASSERT_EQ(MatchLines(), 1u);
    EXPECT_NE(transport.lines[0].find("reason: left"), std::string::npos);
    Simple(2, Kind::Status, 9);  // nobody to hear it
    EXPECT_EQ(transport.inbox[1].size(), 0u);

    // A waiting player who leaves is not paired.
    Join(5);
    Simple(5, Kind::Leave);
    // Client 2 is still connected, so it joins again without a new OnConnect, under a new name.
    SendJoin(2, "us", "back");
    Join(6);
    // Client 5 got no Paired message, so TokenOf falls through to its default; client 6 met client
    // 2 instead.
    EXPECT_EQ(TokenOf(5), relay_protocol::SeatToken{});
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
    // Each case takes four fresh ids, 10 to 13 in the first, as dropped clients stay in
    // transport.disconnected for the whole test.
    ClientId next = 10;
    for (const auto& c : cases) {
        const ClientId bad = next++, good = next++, otherA = next++, otherB = next++;
        StartMatch(bad, good);
        StartMatch(otherA, otherB);
        Clear();
        Raw(bad, c.bytes);
        EXPECT_TRUE(transport.disconnected.count(bad)) << c.what;
        EXPECT_EQ(Kinds(good), (std::vector<Kind>{Kind::OpponentLeft})) << c.what;
        Simple(otherA, Kind::Status, 3);
        EXPECT_EQ(Kinds(otherB), (std::vector<Kind>{Kind::OpponentStatus})) << c.what;
        EXPECT_FALSE(transport.disconnected.count(otherA) || transport.disconnected.count(otherB)) << c.what;
        Simple(bad, Kind::Status, 1);  // late packets of a dropped client go nowhere
        EXPECT_TRUE(transport.inbox[good].size() == 1) << c.what;
        // The bad client's room went with the drop, so this Leave closes the last open one and the
        // count below can be 0.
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
    EXPECT_NE(transport.lines.front().find("flooding"), std::string::npos);
    EXPECT_EQ(rooms.RoomCount(), 1u);
}

TEST_F(RelayRoomsTest, ALostSideMayTakeItsSeatBackWithinTheGrace) {
    StartMatch(1, 2);
    const relay_protocol::SeatToken token = TokenOf(1);
    Clear();
    rooms.OnDisconnect(1, now);
    Simple(2, Kind::Status, 8);  // dropped while the seat is empty
    // 4 s is inside the 5 s grace, so the tick must leave the room standing.
    now += 4;
    rooms.Tick(now);
    EXPECT_EQ(rooms.RoomCount(), 1u);

    Resume(8, relay_protocol::SeatToken{1, 2, 3});  // no seat at all
    EXPECT_EQ(Kinds(8), (std::vector<Kind>{Kind::RoomGone}));

    // The status sent while the seat was empty is handed over at once.
    Resume(5, token);
    EXPECT_EQ(Kinds(5), (std::vector<Kind>{Kind::Resumed, Kind::OpponentStatus}));
    EXPECT_EQ(Last(5).value, 8);
    EXPECT_EQ(Kinds(2), (std::vector<Kind>{Kind::OpponentBack}));
    Simple(2, Kind::Status, 12);
    // The status goes to connection 5, which now holds the seat that connection 1 had.
    EXPECT_EQ(Last(5).value, 12);
    EXPECT_EQ(MatchLines(), 0u);
}

TEST_F(RelayRoomsTest, ASideThatNoticesTheLossFirstTakesItsSeatFromTheStaleConnection) {
    StartMatch(1, 2);
    const relay_protocol::SeatToken token = TokenOf(1);
    Clear();
    // No OnDisconnect came before this, so for the relay connection 1 still holds the seat; the
    // token decides, and the old connection is dropped.
    Resume(5, token);
    EXPECT_EQ(Kinds(5), (std::vector<Kind>{Kind::Resumed}));
    EXPECT_TRUE(transport.disconnected.count(1));
    EXPECT_EQ(Kinds(2), (std::vector<Kind>{Kind::OpponentBack}));
    // Taking this as the loss of the seat would cut connection 5 off from the status sent next.
    rooms.OnDisconnect(1, now);  // the stale connection's end changes nothing
    Simple(2, Kind::Status, 12);
    EXPECT_EQ(Last(5).value, 12);
    EXPECT_EQ(rooms.RoomCount(), 1u);
}

TEST_F(RelayRoomsTest, ASideGoneLongerThanTheGraceEndsTheRoom) {
    StartMatch(1, 2);
    const relay_protocol::SeatToken token = TokenOf(1);
    Clear();
    rooms.OnDisconnect(1, now);
    // 0.1 s past the 5 s grace; the room ends in this Tick, not at the disconnect.
    now += 5.1;
    rooms.Tick(now);
    EXPECT_EQ(Kinds(2), (std::vector<Kind>{Kind::OpponentLeft}));
    EXPECT_EQ(rooms.RoomCount(), 0u);
    ASSERT_EQ(MatchLines(), 1u);
    EXPECT_NE(transport.lines[0].find("reason: connection lost"), std::string::npos);

    // The token is worth nothing once its room is gone, even in the hands of the seat's owner.
    Resume(5, token);
    EXPECT_EQ(Kinds(5), (std::vector<Kind>{Kind::RoomGone}));
}

TEST_F(RelayRoomsTest, AWaitingPlayerWhoseConnectionEndsIsNotPaired) {
    Join(1);
    rooms.OnDisconnect(1, now);
    Join(2);
    EXPECT_EQ(rooms.RoomCount(), 0u);
    // The one waiting is client 2; client 1 left the queue with its connection.
    EXPECT_EQ(rooms.WaitingCount(), 1u);
}

// Seat tokens come from the system's secure source: 128 bits, no two alike, no bit that stays
// the same from one pairing to the next, so the tokens one client sees tell nothing of the next.
// A resume with a guessed token is refused and logged, and the seat's owner plays on.
TEST_F(RelayRoomsTest, SeatTokensAreIndependentAndAGuessedOneTakesNoSeat) {
    std::set<relay_protocol::SeatToken> seen;
    // bitsSet collects every bit that was ever 1. bitsClear keeps only the bits that were 1 in
    // every token, so it must end up all zero.
    relay_protocol::SeatToken bitsSet{}, bitsClear{};
    bitsClear.fill(0xff);
    // 100 rooms give 200 tokens. A random bit has a chance of 1 in 2 to the 200th of never being 1
    // over that many, so the checks below do not fail by bad luck.
    for (ClientId id = 1; id <= 200; id += 2) {
        StartMatch(id, id + 1);
        for (ClientId side : {id, id + 1}) {
            const relay_protocol::SeatToken token = TokenOf(side);
            EXPECT_TRUE(seen.insert(token).second);
            for (size_t i = 0; i < token.size(); ++i) {
                bitsSet[i] |= token[i];
                bitsClear[i] &= token[i];
            }
        }
    }
    relay_protocol::SeatToken all{}, none{};
    all.fill(0xff);
    EXPECT_EQ(bitsSet, all) << "every bit was 1 in some token";
    EXPECT_EQ(bitsClear, none) << "every bit was 0 in some token";

    const relay_protocol::SeatToken owner = TokenOf(199);
    for (relay_protocol::SeatToken guess : {owner, owner, owner}) {
        // The size of seen serves as a countdown. It starts at 200, and 200 % 8 is 0, so bit 0 is
        // flipped and, after the erase, the connection is 500 + 199 = 699; the next rounds flip
        // bits 7 and 6 from connections 698 and 697.
        guess[15] ^= static_cast<uint8_t>(1u << (seen.size() % 8));  // one bit off the real token
        seen.erase(seen.begin());
        Clear();
        transport.lines.clear();
        Resume(500 + static_cast<ClientId>(seen.size()), guess);
        EXPECT_EQ(Kinds(500 + static_cast<ClientId>(seen.size())), (std::vector<Kind>{Kind::RoomGone}));
        // Had the guess been taken, 199 would have been dropped as a stale connection.
        EXPECT_FALSE(transport.disconnected.count(199)) << "the owner keeps its seat";
        ASSERT_EQ(transport.lines.size(), 1u);
        EXPECT_NE(transport.lines[0].find("refused: Resume with an unknown seat token"), std::string::npos);
    }
    Simple(200, Kind::Status, 17);
    EXPECT_EQ(Last(199).value, 17);
    EXPECT_EQ(rooms.Figures().resumesRefused, 3u);
}

// The relay referees: each side gets the same two final counts, its own first; a second side
// that does not finish in time is judged on its last status.
TEST_F(RelayRoomsTest, OneVerdictOfTheSameFinalCountsReachesBothSides) {
    // The expected counts show how a finish reads: 30004 counts as 4 and 240012 as 12. The second
    // side's earlier status of 30009 gives its count of 9 when it never finishes.
    const struct {
        const char* what;
        int32_t firstFinish;
        int secondFinish;  // -1: it never finishes
        int firstCount, secondCount;
        const char* reason;
    } cases[] = {
        {"both clear in the same frame", 240000, 30000, 0, 0, "cleared, final 0 to 0"},
        {"one clears, the other finishes behind", 240000, 30004, 0, 4, "cleared, final 0 to 4"},
        {"time, the second never finishes", 240012, -1, 12, 9, "time, final 12 to 9"},
    };
    ClientId id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ClientId first = id++, second = id++;
        StartMatch(first, second);
        Simple(second, Kind::Status, 30009);
        Clear();
        transport.lines.clear();
        Simple(first, Kind::Finish, c.firstFinish);
        EXPECT_EQ(Kinds(second), (std::vector<Kind>{Kind::OpponentStatus})) << "the first end reaches the other side";
        EXPECT_EQ(Kinds(first), std::vector<Kind>{});
        if (c.secondFinish >= 0) {
            Simple(second, Kind::Finish, c.secondFinish);
        } else {
            // At 2.9 s after the Finish there is no verdict yet; 0.2 s later, at 3.1 s, the next
            // Tick gives it.
            now += 2.9;
            rooms.Tick(now);
            EXPECT_EQ(Kinds(first), std::vector<Kind>{}) << "the verdict waits";
            now += 0.2;
            rooms.Tick(now);
        }
        ASSERT_EQ(Last(first).kind, Kind::Verdict);
        ASSERT_EQ(Last(second).kind, Kind::Verdict);
        EXPECT_EQ(Last(first).value, c.firstCount);
        EXPECT_EQ(Last(first).opponentValue, c.secondCount);
        EXPECT_EQ(Last(second).value, c.secondCount);
        EXPECT_EQ(Last(second).opponentValue, c.firstCount);
        ASSERT_EQ(MatchLines(), 1u);
        EXPECT_NE(transport.lines.back().find(c.reason), std::string::npos) << transport.lines.back();
        Simple(second, Kind::Finish, 30001);  // late: the verdict stands
        // Still the Verdict: the late Finish is neither judged nor passed on as a status.
        EXPECT_EQ(Last(first).kind, Kind::Verdict);
        Simple(first, Kind::Leave);
    }
}

// A side away when the verdict came gets it on its return, with the opponent's rematch wish.
TEST_F(RelayRoomsTest, ASideThatReturnsAfterTheVerdictIsHandedIt) {
    StartMatch(1, 2);
    const relay_protocol::SeatToken token = TokenOf(2);
    // The absent side is judged on this status: 30005 gives the 5 checked below.
    Simple(2, Kind::Status, 30005);
    rooms.OnDisconnect(2, now);
    Simple(1, Kind::Finish, 240000);
    // 3.5 s is past the verdict wait and still inside the 5 s grace, so the verdict falls while
    // the seat is empty and the room still stands.
    now += 3.5;
    rooms.Tick(now);
    Simple(1, Kind::Rematch);
    Clear();
    Resume(9, token);
    EXPECT_EQ(Kinds(9), (std::vector<Kind>{Kind::Resumed, Kind::Verdict, Kind::OpponentRematch}));
    EXPECT_EQ(transport.inbox[9][1].value, 5);
    EXPECT_EQ(transport.inbox[9][1].opponentValue, 0);
    EXPECT_EQ(Kinds(1), (std::vector<Kind>{Kind::OpponentBack}));
}

// Connections that never join are dropped at the deadline, and a burst of them is one log line.
TEST_F(RelayRoomsTest, ConnectionsThatNeverJoinAreDroppedInOneLineABurst) {
    for (ClientId id = 1; id <= 50; ++id) Connect(id);
    // Connects in the same instant as the fifty but does join, so the deadline must pass it by.
    Join(100);
    now += 4.9;
    rooms.Tick(now);
    EXPECT_TRUE(transport.disconnected.empty());
    // Ticks from 4.9 s to 5.35 s after connecting, across the deadline and beyond, so a second
    // line for the same burst would show up too.
    for (int step = 0; step < 10; ++step, now += 0.05) rooms.Tick(now);
    EXPECT_EQ(transport.disconnected.size(), 50u);
    EXPECT_FALSE(transport.disconnected.count(100));
    ASSERT_EQ(transport.lines.size(), 1u);
    EXPECT_NE(transport.lines[0].find("50 clients dropped: no Join within 5 s"), std::string::npos) << transport.lines[0];
    EXPECT_EQ(rooms.Figures().drops[static_cast<size_t>(DropReason::JoinDeadline)], 50u);
    EXPECT_EQ(rooms.WaitingCount(), 1u);
}

// Names reach the log as printable UTF-8 only.
TEST_F(RelayRoomsTest, TheMatchLogShowsNamesAsPrintableText) {
    Connect(1);
    // Holds a \xc3 with no valid second byte, a double quote, a right-to-left override and a
    // control character. The log turns the double quote, which would end the quoted name, into a
    // single one and the other three into one ? each, while ( and 민 stay.
    SendJoin(1, "kr", "A\xc3\x28\"b\xe2\x80\xae\xc2\x85민");
    Join(2);
    Simple(1, Kind::MapChoice, 60);
    Simple(1, Kind::Leave);
    ASSERT_EQ(MatchLines(), 1u);
    EXPECT_NE(transport.lines[0].find("kr \"A?('b??민\" vs"), std::string::npos) << transport.lines[0];
}
