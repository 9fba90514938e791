#pragma once
// Writes each skeletal animation as "spine/<name>.json", "spine/<name>.atlas" and the atlas page
// "spine/<name>.png" holding the regions its parts show. An animation showing words also gets
// "spine/<name><suffix>.atlas" and its page in every other language (the suffixes of the words
// pictures: "_kr", "_jp", "_de" ...).

#include <string>

#include "tools/assetgen/anim/AnimationCatalog.h"
#include "tools/assetgen/raster/Canvas.h"

namespace assetgen {

// The atlas and its page for one file's regions. False, with a log line, for an unknown region.
bool buildAnimationAtlas(const AnimationFileSpec& spec, engine::AtlasDef& atlas, Canvas& page,
                         const std::string& languageCode = "en");
bool writeAnimations(const std::string& outDir);

}  // namespace assetgen
