#pragma once
// Small helpers shared by MainManager's source files.

#include <cstddef>
#include <cstdint>
#include <limits>

// The tag of MainManager's diagnostic lines.
inline constexpr const char* kMainManagerLogTag = "MainManager";

// index addresses one of size entries.
inline bool IsIndexOf(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

// a + b, held at the int's limits instead of wrapping: a huge host grant or a corrupt save must
// not turn a balance into a debt.
inline int SaturatedAdd(int a, int b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}
