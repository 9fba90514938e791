#pragma once
// The pose of an animation part at a moment: keyframe values interpolated linearly.

#include "engine/formats/AnimationFormat.h"

namespace engine {

// Before the first key and after the last the part holds that key's values; a part without
// keys gives the defaults.
AnimationKeyframe samplePart(const AnimationPartDef& part, float time);

}  // namespace engine
