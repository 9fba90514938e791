#pragma once
// RIFF/WAVE encoding of mono 16-bit PCM.

#include <cstdint>
#include <vector>

namespace assetgen {

std::vector<uint8_t> encodeWav(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace assetgen
