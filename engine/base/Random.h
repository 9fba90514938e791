#pragma once
// The engine's uniform random functions. One generator for the whole process, seeded once:
// from --seed when given (together with the C library generator), else from the clock.

#include <cstdint>

namespace engine {

class Random {
public:
    // Seeds both the engine generator and the C library's rand().
    static void seed(uint32_t seed);
    static void seedFromClock();
    // Uniform integer in [min, max], both ends included. Returns min when max < min.
    static int intInRange(int min, int max);
    // Uniform float in [min, max).
    static float floatInRange(float min, float max);
    // Uniform float in [0, 1).
    static float zeroToOne();
    // Uniform float in [-1, 1).
    static float minusOneToOne();
};

}  // namespace engine
