/*
 * Small stateless helpers for number text, range checks, splitting and clamped addition.
 */
#include "common/MyUtil.h"

namespace MyUtil {

std::string IntToString(int value) { return std::to_string(value); }

bool ContainInt(int value, int low, int high) { return low <= value && value <= high; }

std::vector<std::string> SplitText(const std::string& text, char separator) {
    // Starting with one empty piece makes "" yield one piece and a trailing separator yield an
    // empty last one.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

int32_t SaturatingAdd(int32_t a, int32_t b) {
    // The sum is formed in 64 bits because overflowing a signed 32-bit addition is undefined.
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(sum);
}

}  // namespace MyUtil
