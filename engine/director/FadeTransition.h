#pragma once
// The clock and the black veil of a scene replacement through black: the veil darkens over the
// first half of the duration, the scenes change at the midpoint, and it clears over the second
// half. The director decides what happens at the midpoint and at the end.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Renderer;
class Scene;

class FadeTransition {
public:
    FadeTransition(Scene* incoming, float seconds);

    Scene* getIncomingScene() const { return incoming_.get(); }
    void advance(float dt);
    // Within a tenth of a millisecond, so that frames of 1/60 s land on the midpoint exactly.
    bool hasReachedMidpoint() const;
    bool hasReachedEnd() const;
    bool hasSwitched() const { return switched_; }
    void markSwitched();
    // 0 (clear) to 1 (black).
    float getBlackness() const;
    void drawVeil(Renderer& renderer, const Rect& area) const;

private:
    RefPtr<Scene> incoming_;
    double duration_;
    double elapsed_ = 0.0;
    bool switched_ = false;
};

}  // namespace engine
