#pragma once
// Small helpers shared by MainManager's source files.

#include <cstddef>

// The tag of MainManager's diagnostic lines.
inline constexpr const char* kMainManagerLogTag = "MainManager";

// index addresses one of size entries.
inline bool IsIndexOf(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }
