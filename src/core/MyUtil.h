#pragma once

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

}  // namespace MyUtil
