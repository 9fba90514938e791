/*
 * Builds a version 1 style UUID as text from a time, a clock sequence and a node filled with
 * generated bytes. The shorter overload reads the system clock and passes it to the other, which
 * does all the work.
 */
#include "persistence/UuidCreator.h"

#include <sys/time.h>

#include <cstdio>

namespace {

// 100-nanosecond intervals from 15 October 1582 (the identifier's epoch) to 1 January 1970.
constexpr uint64_t kIntervalsBeforeUnixEpoch = 122192928000000000ull;
constexpr int kNodeSize = 6;
constexpr int kRandomFillSize = 14;

}  // namespace

bool M_Create_UUID(char* buffer, int64_t unixSeconds, int64_t microseconds) {
    // Converts to 100-nanosecond units: 1 second and 5 microseconds add 10000050 intervals to the
    // epoch offset.
    const uint64_t time = static_cast<uint64_t>(unixSeconds) * 10000000ull +
                          static_cast<uint64_t>(microseconds) * 10ull + kIntervalsBeforeUnixEpoch;

    unsigned char randomBytes[kRandomFillSize];
    UuidRandom fill(microseconds);
    // Each draw supplies two bytes, low byte first, so the fill size must stay even.
    for (int i = 0; i < kRandomFillSize; i += 2) {
        const int value = fill.Next();
        randomBytes[i] = static_cast<unsigned char>(value & 0xFF);
        randomBytes[i + 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
    }
    unsigned char* node = randomBytes;
    node[0] |= 0x01;  // marks the node as random rather than a network card's address

    const int clockSequence = UuidRandom(unixSeconds).Next();
    const unsigned timeLow = static_cast<unsigned>(time & 0xFFFFFFFFu);
    const unsigned timeMid = static_cast<unsigned>((time >> 32) & 0xFFFF);
    // Sets the version digit to 1, relying on the top four bits of the time being zero, as they
    // are for present dates.
    const unsigned timeHigh = static_cast<unsigned>((time >> 48) & 0xFFFF) | 0x1000;
    const unsigned clockSeqLow = static_cast<unsigned>(clockSequence & 0xFF);
    // Keeps six bits and sets the variant, giving 0x80 to 0xBF; a sequence of 0x1234 prints as
    // 9234.
    const unsigned clockSeqHigh = static_cast<unsigned>((clockSequence & 0x3F00) >> 8) | 0x80;

    // The buffer must hold kUuidTextSize characters. This prefix takes 24, and the node's 12
    // digits are appended after it.
    int length = std::snprintf(buffer, kUuidTextSize, "%8.8X-%4.4X-%4.4X-%2.2X%2.2X-", timeLow,
                               timeMid, timeHigh, clockSeqHigh, clockSeqLow);
    for (int i = 0; i < kNodeSize; ++i)
        length += std::snprintf(buffer + length, kUuidTextSize - length, "%2.2X", node[i]);
    return true;
}

bool M_Create_UUID(char* buffer) {
    timeval now{};
    gettimeofday(&now, nullptr);
    return M_Create_UUID(buffer, now.tv_sec, now.tv_usec);
}
