#pragma once
// The launch direction as an angle in radians (0 points right, pi/2 straight up), never flatter
// than minAngle above the horizontal on either side.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Geometry.h"

inline float ClampAimAngle(float angle, float minAngle) {
    return std::max(std::min(angle, std::numbers::pi_v<float> - minAngle), minAngle);
}

// Aiming from the launch point at a finger. Angles run from -pi/2 to 3pi/2, so a finger below the
// launch point on the left clamps to the flat left angle rather than the flat right one.
inline float AimAngleTowards(const engine::Vec2& launchPoint, const engine::Vec2& finger, float minAngle) {
    const engine::Vec2 d = finger - launchPoint;
    float angle = std::atan2(d.y, d.x);
    if (angle + std::numbers::pi_v<float> / 2.f < 0.f) angle += 2.f * std::numbers::pi_v<float>;
    return ClampAimAngle(angle, minAngle);
}

// The control bar's knob travel in design units: its left end aims flat left, its right end
// flat right, the middle straight up.
inline constexpr float kControlBarTravel = 371.f;

inline float ControlBarAimAngle(float barX, float minAngle) {
    const float t = barX / kControlBarTravel;
    const float flatLeft = std::numbers::pi_v<float> - minAngle;
    return ClampAimAngle(flatLeft + (minAngle - flatLeft) * t, minAngle);
}
