/*
 * Stateless curves that turn progress into eased progress.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

float powerIn(float t, float rate) { return std::pow(t, rate); }

float powerOut(float t, float rate) { return std::pow(t, 1.f / rate); }

float powerInOut(float t, float rate) {
    // With rate 2, t = 0.25 gives u = 0.5 and 0.125; t = 0.75 mirrors it to 1 - 0.125 = 0.875.
    float u = t * 2.f;
    if (u < 1.f) return 0.5f * std::pow(u, rate);
    return 1.f - 0.5f * std::pow(2.f - u, rate);
}

float sineIn(float t) { return 1.f - std::cos(t * kPi / 2.f); }

float sineOut(float t) { return std::sin(t * kPi / 2.f); }

float sineInOut(float t) { return 0.5f * (1.f - std::cos(t * kPi)); }

float backOut(float t) {
    constexpr float overshoot = 1.70158f;  // gives the 10% overshoot
    // u runs from -1 to 0, so the product below goes from -1 to 0 and the result from 0 to 1.
    float u = t - 1.f;
    return u * u * ((overshoot + 1.f) * u + overshoot) + 1.f;
}

float bounceOut(float t) {
    // Four parabolas of the same curvature: the fall and three bounces of decreasing height.
    constexpr float curvature = 7.5625f;
    constexpr float span = 2.75f;
    if (t < 1.f / span) return curvature * t * t;
    if (t < 2.f / span) {
        // u is 0 at the middle of the bounce, where the value dips to 0.75; at both ends it is 0.5
        // / 2.75 in size, which adds 0.25 and meets the neighbouring pieces at 1.
        float u = t - 1.5f / span;
        return curvature * u * u + 0.75f;
    }
    if (t < 2.5f / span) {
        float u = t - 2.25f / span;
        return curvature * u * u + 0.9375f;
    }
    float u = t - 2.625f / span;
    return curvature * u * u + 0.984375f;
}

float elasticOut(float t, float period) {
    // At t = 1 the wave can still be off by up to 2^-10, so the ends are returned exactly.
    if (t <= 0.f || t >= 1.f) return t;
    float shift = period / 4.f;  // starts the wave at its rising zero crossing
    return std::pow(2.f, -10.f * t) * std::sin((t - shift) * 2.f * kPi / period) + 1.f;
}

}  // namespace engine::easing
