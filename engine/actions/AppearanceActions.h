/*
 * The end value is fixed at creation and the start value is captured when the action starts.
 * FadeIn and FadeOut are FadeTo with the end set to 255 or 0, and inherit its start and update.
 */
#pragma once
// Actions on a node's opacity and colour, from the values it has when they start.

#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Color.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static RefPtr<FadeTo> create(float duration, uint8_t opacity);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Protected so that FadeIn and FadeOut can pass their end value while other code goes through
    // create().
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

private:
    // Overwritten by startWithTarget(), so the initial 255 matters only before the first start.
    float start_ = 255.f;
    uint8_t end_;
};

// To full opacity.
class FadeIn : public FadeTo {
public:
    static RefPtr<FadeIn> create(float duration);
    RefPtr<Action> clone() const override;

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// To full transparency.
class FadeOut : public FadeTo {
public:
    static RefPtr<FadeOut> create(float duration);
    RefPtr<Action> clone() const override;

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

class TintTo : public ActionInterval {
public:
    static RefPtr<TintTo> create(float duration, const Color3B& color);
    static RefPtr<TintTo> create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    TintTo(float duration, const Color3B& color) : ActionInterval(duration), end_(color) {}

    // Captured again at every start, so a repeated tint begins from the colour the node has then.
    Color3B start_;
    Color3B end_;
};

}  // namespace engine
