#pragma once
// The one motion of the play scene's short-lived labels (the score of a break rising from the
// block, the "+N" of the balls collected in a turn rising from the ball counter): the label
// springs from its start scale to full size while it rises and fades out, then removes itself.
// A label that must be read stays opaque for the first `opaqueShare` of its time.

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

struct RisingLabelMotion {
    float time = 0.f;  // seconds
    engine::Vec2 startScale{1.f, 1.f};
    engine::Vec2 rise;
    float fadeRate = 2.f;     // the fade's ease-out rate
    float opaqueShare = 0.f;  // of `time`, before the fade starts
};

void RunRisingLabelMotion(engine::Node& label, const RisingLabelMotion& motion);
