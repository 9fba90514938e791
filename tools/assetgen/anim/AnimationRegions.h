#pragma once
// The pictures the skeletal animations are made of (glows, rings, sparks, stars, words, item
// symbols), drawn by name into each animation's atlas page.

#include <string>

#include "tools/assetgen/raster/Canvas.h"

namespace assetgen {

// False for an unknown region name.
bool hasAnimationRegion(const std::string& name);
Canvas paintAnimationRegion(const std::string& name);

}  // namespace assetgen
