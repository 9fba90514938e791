/*
 * Picks the two keyframes around a moment by binary search and blends their values linearly, so
 * the key list has to be sorted by time.
 */
#include "engine/skeleton/AnimationSampler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float mix(float from, float to, float t) { return from + (to - from) * t; }

// Rounds to the nearest step: 0 to 255 at t = 0.5 is 127.5 and gives 128.
uint8_t mixChannel(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::lround(mix(static_cast<float>(from), static_cast<float>(to), t)));
}

AnimationKeyframe interpolate(const AnimationKeyframe& from, const AnimationKeyframe& to, float time) {
    float span = to.time - from.time;
    float t = span > 0.f ? std::clamp((time - from.time) / span, 0.f, 1.f) : 1.f;
    AnimationKeyframe k;
    k.time = time;
    k.x = mix(from.x, to.x, t);
    k.y = mix(from.y, to.y, t);
    k.scaleX = mix(from.scaleX, to.scaleX, t);
    k.scaleY = mix(from.scaleY, to.scaleY, t);
    // Blended as a plain number with no wrap: 350 to 10 passes through 180 halfway.
    k.rotation = mix(from.rotation, to.rotation, t);
    k.opacity = mix(from.opacity, to.opacity, t);
    k.red = mixChannel(from.red, to.red, t);
    k.green = mixChannel(from.green, to.green, t);
    k.blue = mixChannel(from.blue, to.blue, t);
    return k;
}

}  // namespace

AnimationKeyframe samplePart(const AnimationPartDef& part, float time) {
    const std::vector<AnimationKeyframe>& keys = part.keys;
    if (keys.empty()) return AnimationKeyframe{};
    // Finds the first key later than `time`, so a time exactly on a key starts from that key; of
    // several keys sharing a time, the last one counts.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationKeyframe& key) { return t < key.time; });
    if (next == keys.begin()) return keys.front();
    if (next == keys.end()) return keys.back();
    return interpolate(*(next - 1), *next, time);
}

}  // namespace engine
