#pragma once
// A bar gauge: shows the part of a sprite that its percentage uncovers. The midpoint is where
// the bar grows from (normalised in the sprite) and the change rate which axes it grows along:
// midpoint (0, 0.5) with rate (1, 0) fills from left to right; midpoint (0.5, 0.5) with rate
// (1, 1) grows from the centre outwards.

#include "engine/actions/PercentageTarget.h"
#include "engine/scene/Node.h"
#include "engine/sprites/Sprite.h"

namespace engine {

class ProgressTimer : public Node, public PercentageTarget {
public:
    static RefPtr<ProgressTimer> create(Sprite* sprite);
    ProgressTimer();

    // The picture to reveal; the timer takes its content size.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    // Per axis, 0 shows the whole extent whatever the percentage and 1 ties it to the percentage.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    // 0..100, clamped.
    void setPercentage(float percentage) override;
    float getPercentage() const override { return percentage_; }

    // The shown part as fractions of the sprite (origin bottom-left, (1,1) top-right).
    Rect getVisibleFraction() const;

    void draw(Renderer& renderer, const DrawContext& context) override;

private:
    RefPtr<Sprite> sprite_;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1.f, 1.f};
    float percentage_ = 0.f;
};

}  // namespace engine
