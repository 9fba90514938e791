/*
 * Keeps the clock of a fade through black and turns it into the opacity of a quad over a given
 * area. advance() adds up frame time, the two hasReached tests compare the sum with the duration,
 * and markSwitched() turns the ramp from darkening to clearing. Passing the midpoint does not turn
 * it; the caller has to.
 */
#include "engine/director/FadeTransition.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr double TIME_TOLERANCE = 1e-4;

}  // namespace

FadeTransition::FadeTransition(Scene* incoming, float seconds) : incoming_(incoming), duration_(seconds) {}

void FadeTransition::advance(float dt) { elapsed_ += dt; }

bool FadeTransition::hasReachedMidpoint() const { return elapsed_ + TIME_TOLERANCE >= duration_ / 2.0; }

bool FadeTransition::hasReachedEnd() const { return elapsed_ + TIME_TOLERANCE >= duration_; }

void FadeTransition::markSwitched() {
    switched_ = true;
    // Gives up this object's reference, so the caller must take the scene through
    // getIncomingScene() before marking the switch.
    incoming_.reset();
}

float FadeTransition::getBlackness() const {
    double half = duration_ / 2.0;
    // With a duration of 1 s, 0.25 s before the switch gives 0.25 / 0.5 = 0.5, and 0.75 s after it
    // gives the same. If the switch comes late, the clamp holds the veil at 1.
    double progress = switched_ ? (duration_ - elapsed_) / half : elapsed_ / half;
    return static_cast<float>(std::clamp(progress, 0.0, 1.0));
}

void FadeTransition::drawVeil(Renderer& renderer, const Rect& area) const {
    auto alpha = static_cast<uint8_t>(std::lround(getBlackness() * 255.f));
    if (alpha == 0) return;
    Color4B color(0, 0, 0, alpha);
    Vertex corners[4] = {{{area.getMinX(), area.getMinY()}, color, {0.f, 0.f}},
                         {{area.getMaxX(), area.getMinY()}, color, {0.f, 0.f}},
                         {{area.getMaxX(), area.getMaxY()}, color, {0.f, 0.f}},
                         {{area.getMinX(), area.getMaxY()}, color, {0.f, 0.f}}};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(nullptr, corners, 4, indices, 6, BlendMode::NORMAL);
}

}  // namespace engine
