#pragma once
// Writes a dictionary as an XML property list that PlistReader reads back to an equal value.
// Keys are sorted, so equal dictionaries give equal text. A null value is written as an empty
// string (a property list has no null).

#include <string>

#include "engine/base/Value.h"

namespace engine {

std::string writePlist(const ValueMap& root);

}  // namespace engine
