#pragma once
// Easing curves: progress t in [0, 1] to eased progress, 0 at 0 and 1 at 1. Elastic and back
// curves overshoot 1 on the way.

namespace engine::easing {

// Power curves: in = t^rate, out = t^(1/rate); in-out runs the in curve over the first half and
// its mirror over the second.
float powerIn(float t, float rate);
float powerOut(float t, float rate);
float powerInOut(float t, float rate);

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

// Overshoots by about 10% and settles back.
float backOut(float t);
// Falls to 1 and bounces back three times, each bounce smaller.
float bounceOut(float t);
// Springs past 1 and settles in decaying waves; `period` is the wave length in units of t.
float elasticOut(float t, float period);

}  // namespace engine::easing
