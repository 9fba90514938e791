#pragma once
// The asset generator's own random numbers: a SplitMix64 sequence, so the same seed gives the
// same assets with every compiler and standard library (the standard distributions are not
// specified bit for bit).

#include <cstdint>

namespace assetgen {

class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed) : state_(seed) {}

    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform integer in [low, high], both ends included; low when high < low.
    int range(int low, int high) {
        if (high <= low) return low;
        const uint64_t span = static_cast<uint64_t>(high - low) + 1;
        return low + static_cast<int>(next() % span);
    }

    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

    bool chance(double probability) { return unit() < probability; }

    // Uniform in [low, high).
    float uniform(float low, float high) { return low + (high - low) * static_cast<float>(next() >> 40) / 16777216.f; }

private:
    uint64_t state_;
};

}  // namespace assetgen
