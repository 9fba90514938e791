/*
 * Checks the packet format from both ends: messages are encoded and decoded back, hand-written
 * byte lists show what Decode must refuse, and ToValidName is checked against IsValidName. A
 * packet starts with the version and the kind, and the payload that follows depends on the kind.
 * Decode gives an empty optional for a malformed packet, so the refusals are tested as plain false
 * values.
 */
#include <gtest/gtest.h>

#include <climits>

#include "RelayProtocol.h"

using namespace relay_protocol;

namespace {

Message Of(Kind kind) {
    Message message;
    message.kind = kind;
    return message;
}

// The empty case passes a length of 0 and a pointer that may be null, so Decode has to look at the
// length before the first byte.
std::optional<Message> DecodeBytes(const std::vector<uint8_t>& bytes) { return Decode(bytes.data(), bytes.size()); }

}  // namespace

TEST(RelayProtocol, EveryKindComesBackAsSent) {
    std::vector<Message> messages;
    // These kinds carry no payload; the ones with fields to fill are built one by one below.
    for (Kind kind : {Kind::Rematch, Kind::StartRematch, Kind::Leave, Kind::MapRequest, Kind::OpponentRematch,
                      Kind::OpponentLeft, Kind::OpponentBack, Kind::Resumed, Kind::RoomGone})
        messages.push_back(Of(kind));
    Message join = Of(Kind::Join);
    join.nation = "kr";
    join.name = "민준 Kim";
    Message paired = Of(Kind::Paired);
    paired.token = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef, 0, 0, 0, 0, 0, 0, 0, 0xff};
    paired.nation = "us";
    // The longest name allowed; one byte more is refused in MalformedPacketsDoNotDecode.
    paired.name = std::string(kMaxNameBytes, 'x');
    Message resume = Of(Kind::Resume);
    resume.token.fill(0xff);
    Message verdict = Of(Kind::Verdict);
    verdict.value = 3;
    verdict.opponentValue = -7;
    Message claim = Of(Kind::Claim);
    claim.ticket = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 255};
    Message assigned = Of(Kind::Assigned);
    assigned.ticket = claim.ticket;
    assigned.address = "relay-2.example.org:40000";
    messages.insert(messages.end(), {join, paired, resume, verdict, claim, assigned});
    for (int map : {kFirstMatchMap, 77, kLastMatchMap}) {
        Message choice = Of(Kind::MapChoice), start = Of(Kind::MatchStart);
        choice.value = start.value = map;
        messages.insert(messages.end(), {choice, start});
    }
    // The negative and extreme values show that the sign survives the trip through four unsigned
    // bytes.
    for (int32_t value : {0, 240037, -1, INT32_MIN, INT32_MAX}) {
        Message status = Of(Kind::Status), opponent = Of(Kind::OpponentStatus), finish = Of(Kind::Finish);
        status.value = opponent.value = finish.value = value;
        messages.insert(messages.end(), {status, opponent, finish});
    }
    for (const Message& message : messages) {
        const std::vector<uint8_t> bytes = Encode(message);
        EXPECT_LE(bytes.size(), kMaxPacketSize);
        std::optional<Message> decoded = DecodeBytes(bytes);
        ASSERT_TRUE(decoded) << "kind " << int(message.kind);
        EXPECT_EQ(*decoded, message) << "kind " << int(message.kind);
    }
}

TEST(RelayProtocol, StatusIsBigEndianAfterVersionAndKind) {
    Message status = Of(Kind::Status);
    // Four different bytes, so any other byte order would give a different packet than 1, 2, 3, 4.
    status.value = 0x01020304;
    EXPECT_EQ(Encode(status), (std::vector<uint8_t>{kVersion, 3, 1, 2, 3, 4}));
}

TEST(RelayProtocol, MalformedPacketsDoNotDecode) {
    // Text is length-prefixed: 2, 'k', 'r', 1, 'a' reads as the nation kr and the name a. The row
    // with 9, 'a', 'b' promises nine bytes and holds two, so the length must be checked against
    // the packet's end.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"version only", {kVersion}},
        {"other version", {1, 6}},
        {"kind 0", {kVersion, 0}},
        {"kind between the ranges", {kVersion, 10}},
        {"kind past the end", {kVersion, 31}},
        {"kind 255", {kVersion, 255}},
        {"short status", {kVersion, 3, 0, 0, 1}},
        {"long status", {kVersion, 3, 0, 0, 0, 1, 9}},
        {"byte after an empty kind", {kVersion, 6, 0}},
        {"map below the normal maps", {kVersion, 2, 50}},
        {"map above the normal maps", {kVersion, 22, 101}},
        {"short token", {kVersion, 7, 1, 2, 3}},
        {"upper-case nation", {kVersion, 1, 2, 'K', 'R', 1, 'a'}},
        {"one-letter nation", {kVersion, 1, 1, 'k', 1, 'a'}},
        {"digit in nation", {kVersion, 1, 2, 'k', '1', 1, 'a'}},
        {"empty name", {kVersion, 1, 2, 'k', 'r', 0}},
        {"separator in name", {kVersion, 1, 2, 'k', 'r', 3, 'a', '|', 'b'}},
        {"control byte in name", {kVersion, 1, 2, 'k', 'r', 2, 'a', '\n'}},
        {"name length past the end", {kVersion, 1, 2, 'k', 'r', 9, 'a', 'b'}},
        {"missing name", {kVersion, 1, 2, 'k', 'r'}},
        {"short ticket", {kVersion, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const auto& c : cases) EXPECT_FALSE(DecodeBytes(c.bytes)) << c.what;

    Message join = Of(Kind::Join);
    join.nation = "kr";
    // Goes through Encode instead of hand-written bytes, so the test keeps up when kMaxNameBytes
    // changes.
    join.name = std::string(kMaxNameBytes + 1, 'a');
    EXPECT_FALSE(DecodeBytes(Encode(join))) << "name over the limit";
    // An address needs a host, a colon and a port, with no separator or space inside.
    for (const char* address : {"no-port", ":9", "host:", "a|b:1", "space here:1"}) {
        Message assigned = Of(Kind::Assigned);
        assigned.address = address;
        EXPECT_FALSE(DecodeBytes(Encode(assigned))) << address;
    }
    // Version and kind are valid here, so the refusal comes from the bytes after them.
    std::vector<uint8_t> oversized(kMaxPacketSize + 1, 0);
    oversized[0] = kVersion;
    oversized[1] = static_cast<uint8_t>(Kind::Leave);
    EXPECT_FALSE(DecodeBytes(oversized)) << "oversized";
}

TEST(RelayProtocol, NamesAreMadeValidForTheMatchText) {
    const struct {
        std::string given, expected;
    } cases[] = {
        {"Ann", "Ann"},
        {"a|b", "a_b"},
        {"tab\there", "tab_here"},
        {"", "Player"},
        {std::string(30, 'z'), std::string(kMaxNameBytes, 'z')},
        // A two-byte character that would be cut in half is left out whole.
        {std::string(23, 'a') + "\xC3\xA9", std::string(23, 'a')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToValidName(c.given), c.expected) << c.given;
        // The cleaned name has to pass the protocol's own check, also where the input was empty or
        // too long.
        EXPECT_TRUE(IsValidName(ToValidName(c.given)));
    }
}
