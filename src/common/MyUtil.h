#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace MyUtil {

// The decimal text of a number.
std::string IntToString(int value);
// low <= value <= high.
bool ContainInt(int value, int low, int high);
// The pieces between the separators, empty ones included: "a||b" gives a, "", b; "" gives one
// empty piece.
std::vector<std::string> SplitText(const std::string& text, char separator);
// a + b held at the 32-bit limits instead of wrapping: balances, counters and scores that
// outside values (host grants, files) feed must not turn negative or loop.
int32_t SaturatingAdd(int32_t a, int32_t b);

}  // namespace MyUtil
