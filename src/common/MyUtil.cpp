/*
 * Small helpers for text, ranges and numbers that work on their arguments alone and share no
 * state.
 */
#include "common/MyUtil.h"

#include <algorithm>
#include <cstdio>

namespace MyUtil {

std::string IntToString(int value) { return std::to_string(value); }

bool ContainInt(int value, int low, int high) { return low <= value && value <= high; }

std::vector<std::string> SplitText(const std::string& text, char separator) {
    // Starting with one empty piece keeps back() valid and gives "a|" a trailing empty piece.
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
    // Widened before adding, since signed 32-bit overflow is undefined: 2147483647 + 1 becomes
    // 2147483648 here and is then clamped.
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(sum);
}

std::string ClockText(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    // For 3723: 3723 / 3600 = 1, 62 % 60 = 2 and 3723 % 60 = 3, shown as "1:02:03".
    const long long hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    char text[32];
    if (hours > 0)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, rest);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", minutes, rest);
    return text;
}

std::string FillIn(std::string text, const std::string& marker, const std::string& value) {
    const size_t at = text.find(marker);
    if (at != std::string::npos) text.replace(at, marker.size(), value);
    return text;
}

}  // namespace MyUtil
