#pragma once
// Host messages: byte buffers whose first byte names their kind. Helpers to read and build them.
//
//   'p' (2 bytes)  byte 1: 0 signed out, otherwise signed in
//   'w' (5 bytes)  bytes 1-4: signed 32-bit ruby amount, big-endian
//   'e' (5 bytes)  bytes 1-4: signed 32-bit opponent status, big-endian
//   'c' (3+ bytes) byte 1: map number (low 8 bits); bytes 2 on: match text ending with a zero
//   'v' (9 bytes)  the verdict of a live match: bytes 1-4 the own final block count, bytes 5-8
//                  the opponent's, both signed 32-bit big-endian
//   others (1 byte)

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace HostMessage {

// The fewest bytes a message of this kind must hold to be read safely.
size_t MinimumLength(char kind);

// Bytes 1-4 as a two's-complement big-endian integer (byte 1 carries the sign).
int32_t ReadInt32(const signed char* message);

// Bytes 5-8 of a 'v' message, read as ReadInt32 reads bytes 1-4.
int32_t ReadSecondInt32(const signed char* message);

// The map number of a 'c' message: byte 1 as an unsigned octet (0 to 255).
int ReadMapNumber(const signed char* message);
// The match text of a 'c' message (from byte 2 up to the zero byte).
std::string ReadMatchText(const signed char* message);

// A message of one kind byte followed by a zero byte, so that readers of byte 1 stay inside.
std::vector<signed char> Make(char kind);
// A 'c' message: 'c', the low 8 bits of the map number, the text and a zero byte.
std::vector<signed char> MakeMatchStart(int mapNumber, const std::string& matchText);
// A 'p' message.
std::vector<signed char> MakeSignIn(bool signedIn);
// A 'w' or 'e' message: the kind and the value as 4 bytes, big-endian.
std::vector<signed char> MakeInt32(char kind, int32_t value);
// A 'v' message.
std::vector<signed char> MakeVerdict(int32_t ownCount, int32_t opponentCount);

}  // namespace HostMessage
