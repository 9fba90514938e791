#pragma once
// Reads XML property lists: dict, array, string, integer, real, true and false, nested to any
// reasonable depth; date and data elements are kept as their text. Integers outside the int
// range become reals.

#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace engine {

// Parses a property list whose root is a dictionary. On malformed input, or a root of another
// kind, writes one log line naming `source` and returns false with `out` empty.
bool parsePlistDictionary(std::string_view xml, ValueMap& out, const std::string& source);

}  // namespace engine
