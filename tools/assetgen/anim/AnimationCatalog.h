#pragma once
// Every skeletal animation file the game plays ("spine/<name>.json" + ".atlas"), and the
// animation names the game asks each file for.

#include <string>
#include <vector>

#include "engine/formats/AnimationFormat.h"

namespace assetgen {

struct AnimationFileSpec {
    std::string name;  // "boom" for spine/boom.json
    engine::AnimationFileDef file;
};

std::vector<AnimationFileSpec> animationFiles();

struct PlayedAnimations {
    std::string file;
    std::vector<std::string> names;
};
// The names the game plays, by file.
const std::vector<PlayedAnimations>& playedAnimations();

}  // namespace assetgen
