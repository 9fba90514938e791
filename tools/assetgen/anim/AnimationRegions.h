#pragma once
// The pictures the skeletal animations are made of (glows, rings, sparks, stars, words, item
// symbols), drawn by name into each animation's atlas page.

#include <string>

#include "tools/assetgen/raster/Canvas.h"

namespace assetgen {

// False for an unknown region name.
bool hasAnimationRegion(const std::string& name);
// Regions that carry words, drawn once per language.
bool animationRegionHasWords(const std::string& name);
// The region in a language of the game (its words in English when the code is unknown).
Canvas paintAnimationRegion(const std::string& name, const std::string& languageCode = "en");

}  // namespace assetgen
