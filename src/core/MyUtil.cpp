#include "core/MyUtil.h"

namespace MyUtil {

std::string IntToString(int value) { return std::to_string(value); }

bool ContainInt(int value, int low, int high) { return low <= value && value <= high; }

int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(sum);
}

}  // namespace MyUtil
