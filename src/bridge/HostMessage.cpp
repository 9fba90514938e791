/*
 * Translates between byte buffers and the values they carry. The readers take a bare pointer and
 * check no length, so the buffer must already hold MinimumLength bytes for its kind.
 */
#include "bridge/HostMessage.h"

#include <algorithm>

namespace HostMessage {

size_t MinimumLength(char kind) {
    for (const HostMessageKindFacts& facts : kHostMessageKinds)
        if (static_cast<char>(facts.kind) == kind) return facts.minimumLength;
    return 1;
}

int32_t ReadInt32(const signed char* message) {
    uint32_t value = 0;
    // Without the cast to an unsigned byte, a negative one would spread its sign over the bits
    // above it. Bytes 0, 0, 1, 44 give 256 + 44 = 300; four bytes 0xff give -1.
    for (int i = 1; i <= 4; ++i) value = (value << 8) | static_cast<uint8_t>(message[i]);
    return static_cast<int32_t>(value);
}

int32_t ReadSecondInt32(const signed char* message) { return ReadInt32(message + 4); }

int ReadMapNumber(const signed char* message) { return static_cast<unsigned char>(message[1]); }

// Reads on until a zero byte, so the buffer must contain one at index 2 or later.
std::string ReadMatchText(const signed char* message) {
    return std::string(reinterpret_cast<const char*>(message + 2));
}

std::vector<signed char> Make(char kind) { return {static_cast<signed char>(kind), 0}; }
std::vector<signed char> Make(HostMessageKind kind) { return Make(static_cast<char>(kind)); }

std::vector<signed char> MakeMatchStart(int mapNumber, const std::string& matchText) {
    // The 3 extra bytes are kind, map number and closing zero, which the zero fill already
    // supplies.
    std::vector<signed char> message(matchText.size() + 3, 0);
    message[0] = static_cast<signed char>(HostMessageKind::MatchStart);
    message[1] = static_cast<signed char>(mapNumber & 0xff);
    std::copy(matchText.begin(), matchText.end(), message.begin() + 2);
    return message;
}

std::vector<signed char> MakeSignIn(bool signedIn) {
    return {static_cast<signed char>(HostMessageKind::SignInChanged), static_cast<signed char>(signedIn ? 1 : 0)};
}

std::vector<signed char> MakeInt32(char kind, int32_t value) {
    const uint32_t bits = static_cast<uint32_t>(value);
    std::vector<signed char> message{static_cast<signed char>(kind)};
    for (int shift = 24; shift >= 0; shift -= 8) {
        message.push_back(static_cast<signed char>((bits >> shift) & 0xff));
    }
    return message;
}

std::vector<signed char> MakeVerdict(int32_t ownCount, int32_t opponentCount) {
    std::vector<signed char> message = MakeInt32(HostMessageKind::Verdict, ownCount);
    const std::vector<signed char> second = MakeInt32(HostMessageKind::Verdict, opponentCount);
    // Drops the second message's kind byte: 5 + 4 = 9 bytes.
    message.insert(message.end(), second.begin() + 1, second.end());
    return message;
}

std::vector<signed char> MakeInt32(HostMessageKind kind, int32_t value) {
    return MakeInt32(static_cast<char>(kind), value);
}

}  // namespace HostMessage
