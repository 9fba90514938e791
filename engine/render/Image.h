#pragma once
// Decoded RGBA8 pixels (straight alpha, row 0 at the top). Decoding needs no display, so image
// sizes are known headless.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes, RGBA

    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t* pixel(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* pixel(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }

    // Decodes PNG or WebP bytes (format sniffed from the data). False on bad data.
    static bool decode(const std::vector<uint8_t>& bytes, Image& out);
    // Encoders used by screenshots and the asset generator.
    bool encodePng(std::vector<uint8_t>& out) const;
    // quality 0..100; lossless when quality < 0.
    bool encodeWebp(std::vector<uint8_t>& out, float quality = -1.f) const;
};

}  // namespace engine
