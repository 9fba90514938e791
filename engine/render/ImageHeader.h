#pragma once
// The size a picture states in its header, read before anything is decoded. A few bytes can
// claim a picture of billions of pixels, and the decoder would try to allocate them; pictures
// beyond the limits below are refused as broken instead.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace engine {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// Far above every asset and promoted picture (the largest sheet page is about 2000 x 1800).
constexpr int kMaxPictureSide = 4096;
constexpr int64_t kMaxPicturePixels = 8 * 1024 * 1024;  // 32 MiB decoded

// The width and height a PNG or WebP header states; nothing when the bytes are neither, or are
// too short to say.
std::optional<ImageSize> readImageSize(const uint8_t* data, size_t size);

// Whether a picture of this size may be decoded: each side 1 to kMaxPictureSide, and at most
// kMaxPicturePixels in all.
bool isPictureSizeAllowed(ImageSize size);

}  // namespace engine
