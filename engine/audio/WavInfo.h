#pragma once
// The header of a RIFF/WAVE file: enough to know how long a sound plays.

#include <cstdint>
#include <vector>

namespace engine {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    uint32_t byteRate = 0;  // bytes per second
    uint32_t dataSize = 0;  // bytes of samples (clamped to what the file holds)

    float durationSeconds() const { return byteRate > 0 ? static_cast<float>(dataSize) / byteRate : 0.f; }
};

// False when the bytes are not a WAVE file with a "fmt " chunk followed by a "data" chunk.
bool readWavInfo(const std::vector<uint8_t>& bytes, WavInfo& out);

}  // namespace engine
