#pragma once
// The versus relay's wire protocol, spoken by the relay program and the desktop host's room
// client. Every packet is one reliable ENet packet on channel 0: [version][kind][payload];
// integers are big-endian; texts are a length byte and the bytes. A packet must have exactly the
// length its kind asks for: anything else (another version, an unknown kind, a bad length, a bad
// name or nation) does not decode, and the relay drops a client that sends it.
//
//   client -> relay                          relay -> client
//   Join        nation, name                 Paired          token(16), nation, name
//   MapChoice   map(1)                       MapRequest      -
//   Status      value(4, signed)             MatchStart      map(1)
//   Rematch     -                            OpponentStatus  value(4, signed)
//   StartRematch -                           OpponentRematch -
//   Leave       -                            OpponentLeft    -
//   Resume      token(16)                    OpponentBack    -
//   Finish      value(4, signed)             Resumed         -
//   Claim       ticket(16)                   RoomGone        -
//                                            Verdict         own(4), opponent(4)
//                                            Assigned        ticket(16), address
//
// A session:
// - A connection sends Join (or Resume, or Claim) within the relay's join deadline, else it is
//   dropped. Waiting players are paired two by two in the order they joined; each gets Paired
//   with the other's nation and name and its own seat token, 16 bytes from the system's secure
//   source. The first of the pair gets MapRequest and answers MapChoice; both get MatchStart.
// - In a fleet of relays a Join is answered by Assigned instead: the match is on the relay at
//   `address` ("HOST:PORT"), where the player presents the one-time ticket with Claim (on the
//   same connection when it is already there) and is then Paired as on a single relay. A refused
//   ticket, or a match whose opponent never claims its seat, is answered by RoomGone; the player
//   may Join again.
// - While a match runs, each side's Status (ball skin * 10000 + blocks left) goes to the other as
//   OpponentStatus. A side whose own end comes (its count or the opponent's reaches 0, or its
//   clock runs out) sends Finish with its final status. The relay is the referee: once both
//   sides have finished, or the verdict wait has passed since the first Finish, it sends each side
//   Verdict with the two final block counts, its own first; a side that did not finish in time is
//   judged on its last Status. Both sides show the outcome of these same counts. The first
//   Finish also reaches the other side as OpponentStatus, so that it ends at once too.
// - After the match either side may send Rematch (the other gets OpponentRematch); once both
//   have, StartRematch sends MapRequest to the first side again.
// - Leave, a drop or a seat empty for longer than the reconnect grace ends the room: a side still
//   there gets OpponentLeft.
// - A side whose connection is lost connects again and sends Resume with its token: it gets
//   Resumed and, at once, what it missed (the opponent's latest OpponentStatus, the verdict, a
//   rematch request, or MapRequest when it picks the map); the opponent gets OpponentBack. An
//   unknown token gets RoomGone and changes nothing for anyone else.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace relay_protocol {

constexpr uint8_t kVersion = 2;
// No packet of this protocol is longer; the relay drops a client that sends a longer one.
constexpr size_t kMaxPacketSize = 64;
constexpr size_t kMaxNameBytes = 24;
constexpr size_t kTokenBytes = 16;
constexpr size_t kMaxAddressBytes = 40;
// The part of a status value that is the sender's count of blocks left.
constexpr int32_t kStatusCountFactor = 10000;
// The normal maps a match may be played on.
constexpr int kFirstMatchMap = 51;
constexpr int kLastMatchMap = 100;

enum class Kind : uint8_t {
    Join = 1,
    MapChoice = 2,
    Status = 3,
    Rematch = 4,
    StartRematch = 5,
    Leave = 6,
    Resume = 7,
    Finish = 8,
    Claim = 9,

    Paired = 20,
    MapRequest = 21,
    MatchStart = 22,
    OpponentStatus = 23,
    OpponentRematch = 24,
    OpponentLeft = 25,
    OpponentBack = 26,
    Resumed = 27,
    RoomGone = 28,
    Verdict = 29,
    Assigned = 30,
};

// The proof that a new connection holds a lost seat.
using SeatToken = std::array<uint8_t, kTokenBytes>;
// A fleet's one-time match ticket, as secret as a seat token.
using Ticket = std::array<uint8_t, kTokenBytes>;

struct Message {
    Kind kind = Kind::Leave;
    int32_t value = 0;          // Status, OpponentStatus, Finish; the map of MapChoice and MatchStart;
                                // Verdict: the receiver's own final block count
    int32_t opponentValue = 0;  // Verdict: the opponent's final block count
    SeatToken token{};          // Paired, Resume: the seat a lost connection may take back
    std::string nation;    // Join: own; Paired: the opponent's
    std::string name;      // Join: own; Paired: the opponent's
    Ticket ticket{};       // Claim, Assigned
    std::string address;   // Assigned: the relay that holds the match

    bool operator==(const Message&) const = default;
};

// A message with no texts or token.
Message MakeMessage(Kind kind, int32_t value = 0);

std::vector<uint8_t> Encode(const Message& message);
std::optional<Message> Decode(const uint8_t* data, size_t size);

// Two lower-case ASCII letters.
bool IsValidNation(const std::string& nation);
// 1 to kMaxNameBytes bytes, no control characters and no '|' (the match text's separator).
bool IsValidName(const std::string& name);
bool IsMatchMap(int map);
// "HOST:PORT" of printable ASCII, 3 to kMaxAddressBytes bytes.
bool IsValidAddress(const std::string& address);

struct HostAndPort {
    std::string host;
    uint16_t port = 0;
};
// "HOST:PORT" with a non-empty host and a port from 1 to 65535 (a relay's or a Redis server's
// address as given on a command line); nullopt otherwise.
std::optional<HostAndPort> ParseHostAndPort(const std::string& text);
// `name` made valid: forbidden bytes become '_', cut to kMaxNameBytes on a character boundary;
// an empty name becomes "Player".
std::string ToValidName(const std::string& name);

}  // namespace relay_protocol
