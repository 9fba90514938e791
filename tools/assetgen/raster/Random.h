#pragma once
// A small seeded generator (SplitMix64) for scattered decorations: the same seed always gives
// the same pictures, whatever the platform's own generators do.

#include <cstdint>

namespace assetgen {

class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [low, high).
    float uniform(float low, float high) { return low + (high - low) * static_cast<float>(next() >> 40) / 16777216.f; }

private:
    uint64_t state_;
};

}  // namespace assetgen
