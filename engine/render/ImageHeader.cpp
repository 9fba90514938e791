/*
 * Finds the size a PNG or WebP states and judges whether that size is acceptable. PNG fields are
 * read by hand at fixed offsets; bytes without the PNG signature go to libwebp's header parser.
 * The two steps are separate: a size that was read may still be zero or huge, so it must pass
 * isPictureSizeAllowed before memory is allocated from it.
 */
#include "engine/render/ImageHeader.h"

#include <webp/decode.h>

#include <cstring>

namespace engine {
namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The signature, then the first chunk, which must be IHDR: length, type, width, height.
constexpr size_t kPngTypeAt = 12;
constexpr size_t kPngWidthAt = 16;
constexpr size_t kPngHeaderBytes = 24;

uint32_t bigEndian32(const uint8_t* bytes) {
    // The casts come before the shifts because a byte promotes to signed int, which a top byte of
    // 0x80 or more would overflow.
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
           static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
}

std::optional<ImageSize> readPngSize(const uint8_t* data, size_t size) {
    if (size < kPngHeaderBytes || std::memcmp(data + kPngTypeAt, "IHDR", 4) != 0) return std::nullopt;
    const uint32_t width = bigEndian32(data + kPngWidthAt);
    const uint32_t height = bigEndian32(data + kPngWidthAt + 4);
    // PNG sides are at most 2^31 - 1; larger values are no PNG.
    if (width > INT32_MAX || height > INT32_MAX) return std::nullopt;
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

std::optional<ImageSize> readImageSize(const uint8_t* data, size_t size) {
    if (size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0)
        return readPngSize(data, size);
    ImageSize stated;
    if (WebPGetInfo(data, size, &stated.width, &stated.height)) return stated;
    return std::nullopt;
}

bool isPictureSizeAllowed(ImageSize size) {
    // Both limits matter: 4096 x 2048 is exactly 8388608 pixels and passes, while 4096 x 4096
    // fails on the total.
    return size.width > 0 && size.height > 0 && size.width <= kMaxPictureSide && size.height <= kMaxPictureSide &&
           static_cast<int64_t>(size.width) * size.height <= kMaxPicturePixels;
}

}  // namespace engine
