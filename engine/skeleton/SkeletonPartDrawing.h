#pragma once
// Draws one posed part of a skeletal animation: an atlas picture or a solid shape, centred on
// the part's position.

#include "engine/formats/AnimationFormat.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

struct PartPose {
    const AnimationPartDef* part = nullptr;
    AnimationKeyframe pose;
    float skeletonScale = 1.f;
};

// `page` may be null (atlas missing): picture parts are then skipped, shapes still draw.
void drawSkeletonPart(Renderer& renderer, const DrawContext& context, const PartPose& posed, const AtlasDef& atlas,
                      const Texture* page);

}  // namespace engine
