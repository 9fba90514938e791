/*
 * Small text and range helpers without state.
 */
#include "core/MyUtil.h"

namespace MyUtil {

std::string IntToString(int value) { return std::to_string(value); }

bool ContainInt(int value, int low, int high) { return low <= value && value <= high; }

std::vector<std::string> SplitText(const std::string& text, char separator) {
    // Starting with one empty piece keeps back() valid and makes a trailing separator yield a
    // final empty piece.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

}  // namespace MyUtil
