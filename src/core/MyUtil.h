#pragma once

#include <string>

namespace MyUtil {

// The decimal text of a number.
std::string IntToString(int value);
// low <= value <= high.
bool ContainInt(int value, int low, int high);

}  // namespace MyUtil
