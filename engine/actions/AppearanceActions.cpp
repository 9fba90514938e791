/*
 * Fades and tints read the target's present value in startWithTarget(), then each update(t) blends
 * from that start to the fixed end and writes the result to the node. As the blend is computed
 * from the start and not from the last frame, rounding errors don't build up. clone() passes on
 * just the duration and the end value, so a copy reads its own start when it runs.
 */
#include "engine/actions/AppearanceActions.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionSupport.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// A colour channel or opacity at progress t; easings that overshoot stay within 0..255.
uint8_t channelAt(float from, float to, float t) {
    float value = interpolate(from, to, t);
    // Clamped before narrowing: from 0 to 255 at t = 1.1 gives about 280, which would wrap to a
    // small number in uint8_t.
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 255.f)));
}

}  // namespace

// ---- FadeTo / FadeIn / FadeOut ----

RefPtr<FadeTo> FadeTo::create(float duration, uint8_t opacity) {
    return RefPtr<FadeTo>(new FadeTo(duration, opacity));
}

RefPtr<Action> FadeTo::clone() const { return create(duration_, end_); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) { target_->setOpacity(channelAt(start_, end_, t)); }

RefPtr<FadeIn> FadeIn::create(float duration) { return RefPtr<FadeIn>(new FadeIn(duration)); }

RefPtr<Action> FadeIn::clone() const { return create(duration_); }

RefPtr<FadeOut> FadeOut::create(float duration) { return RefPtr<FadeOut>(new FadeOut(duration)); }

RefPtr<Action> FadeOut::clone() const { return create(duration_); }

// ---- TintTo ----

RefPtr<TintTo> TintTo::create(float duration, const Color3B& color) {
    return RefPtr<TintTo>(new TintTo(duration, color));
}

RefPtr<TintTo> TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

RefPtr<Action> TintTo::clone() const { return create(duration_, end_); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    target_->setColor({channelAt(start_.r, end_.r, t), channelAt(start_.g, end_.g, t), channelAt(start_.b, end_.b, t)});
}

}  // namespace engine
