#include "core/MyUtil.h"

namespace MyUtil {

std::string IntToString(int value) { return std::to_string(value); }

bool ContainInt(int value, int low, int high) { return low <= value && value <= high; }

}  // namespace MyUtil
