#pragma once
// The parsed animation file and atlas behind skeletal animation nodes, shared by every node
// that shows the same files.

#include <memory>
#include <string>

#include "engine/formats/AnimationFormat.h"

namespace engine {

struct SkeletonData {
    AnimationFileDef animations;
    AtlasDef atlas;
    std::string pagePath;  // the atlas page, relative to the asset root

    // Cached by file names. Null, with a log line, when the animation file is missing or
    // malformed. A missing or malformed atlas only logs: the shapes still draw, pictures do not.
    static std::shared_ptr<const SkeletonData> load(const std::string& jsonPath, const std::string& atlasPath);
    static void purgeCache();
};

}  // namespace engine
