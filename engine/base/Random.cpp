/*
 * Draws uniform numbers from one Mersenne Twister shared by all callers, so results depend on the
 * seed and on the order of the draws. Until a seed call is made it runs from a fixed seed and
 * repeats the same sequence in each process.
 */
#include "engine/base/Random.h"

#include <chrono>
#include <cstdlib>
#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 g(5489u);
    return g;
}

}  // namespace

void Random::seed(uint32_t seed) {
    generator().seed(seed);
    std::srand(seed);
}

void Random::seedFromClock() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits of the microsecond count, which change from call to call.
    seed(static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

int Random::intInRange(int min, int max) {
    if (max < min) return min;
    return std::uniform_int_distribution<int>(min, max)(generator());
}

float Random::floatInRange(float min, float max) {
    // Written as a negation so that a NaN bound also returns min instead of reaching the
    // distribution.
    if (!(max > min)) return min;
    return std::uniform_real_distribution<float>(min, max)(generator());
}

float Random::zeroToOne() { return floatInRange(0.f, 1.f); }

float Random::minusOneToOne() { return floatInRange(-1.f, 1.f); }

}  // namespace engine
