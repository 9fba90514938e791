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
// A duration as a countdown shows it: "4:05", "29:59", or "1:02:03" from an hour on; 0 and
// less are "0:00".
std::string ClockText(int64_t seconds);
// `text` with its first `marker` replaced by `value` (unchanged when it holds no marker).
std::string FillIn(std::string text, const std::string& marker, const std::string& value);

}  // namespace MyUtil
