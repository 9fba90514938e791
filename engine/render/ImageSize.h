#pragma once
// The pixel size of a PNG or WebP picture read from its header alone, so that sizes, frames and
// hit areas are known without decoding (and paying for) the pixels.

#include <cstdint>
#include <vector>

namespace engine {

// False when the bytes are neither a PNG nor a WebP header.
bool readImageSize(const std::vector<uint8_t>& bytes, int& width, int& height);

}  // namespace engine
