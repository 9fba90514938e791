#pragma once
// The versus relay's wire protocol, spoken by the relay program and the desktop host's room
// client. Every packet is [version][kind][payload]; integers are big-endian; texts are a length
// byte and the bytes. A packet must have exactly the length its kind asks for: anything else
// (another version, an unknown kind, a bad length, a bad name or nation) does not decode.
//
//   client -> relay                          relay -> client
//   Join        nation, name                 Paired          token(8), nation, name
//   MapChoice   map(1)                       MapRequest      -
//   Status      value(4, signed)             MatchStart      map(1)
//   Rematch     -                            OpponentStatus  value(4, signed)
//   StartRematch -                           OpponentRematch -
//   Leave       -                            OpponentLeft    -
//   Resume      token(8)                     OpponentBack    -
//   Claim       ticket(16)                   Resumed         -
//                                            RoomGone        -
//                                            Assigned        ticket(16), address
//
// In a fleet of relays a Join is answered by Assigned: the match is on the relay at `address`
// ("HOST:PORT"), where the player presents the one-time ticket with Claim (on the same
// connection when it is already there) and is then Paired as on a single relay. A refused
// ticket, or a match whose opponent never claims its seat, is answered by RoomGone; the player
// may Join again.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace relay_protocol {

constexpr uint8_t kVersion = 1;
// No packet of this protocol is longer; the relay drops a client that sends a longer one.
constexpr size_t kMaxPacketSize = 64;
constexpr size_t kMaxNameBytes = 24;
constexpr size_t kMaxAddressBytes = 40;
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
    Claim = 8,

    Paired = 20,
    MapRequest = 21,
    MatchStart = 22,
    OpponentStatus = 23,
    OpponentRematch = 24,
    OpponentLeft = 25,
    OpponentBack = 26,
    Resumed = 27,
    RoomGone = 28,
    Assigned = 29,
};

// A fleet's one-time match ticket: 128 bits from the system's secure source.
using Ticket = std::array<uint8_t, 16>;

struct Message {
    Kind kind = Kind::Leave;
    int32_t value = 0;     // Status, OpponentStatus; the map of MapChoice and MatchStart
    uint64_t token = 0;    // Paired, Resume: the seat a lost connection may take back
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
// `name` made valid: forbidden bytes become '_', cut to kMaxNameBytes on a character boundary;
// an empty name becomes "Player".
std::string ToValidName(const std::string& name);

}  // namespace relay_protocol
