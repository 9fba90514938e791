#pragma once
// A new device identifier text in the version-1 style: clock-based time fields, a clock
// sequence and a six-byte node from a small seeded generator.

#include <cstdint>

// The linear congruential generator of the common C runtime's rand, with its own state.
class UuidRandom {
public:
    explicit UuidRandom(int64_t seed) : state_(static_cast<uint64_t>(seed)) {}
    // Unsigned arithmetic wraps exactly like the runtime's 64-bit state, without overflow.
    int Next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }

private:
    uint64_t state_;
};

inline constexpr int kUuidTextSize = 37;  // 36 characters and the terminating zero

// Writes the 36-character identifier text for the system clock into buffer (at least
// kUuidTextSize bytes). Always true.
bool M_Create_UUID(char* buffer);
// The same for a given clock reading: seconds since the Unix epoch and microseconds.
bool M_Create_UUID(char* buffer, int64_t unixSeconds, int64_t microseconds);
