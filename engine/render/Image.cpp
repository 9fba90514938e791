/*
 * Converts between PNG or WebP bytes and RGBA8 pixels. Decoding has a fixed order: the size stated
 * in the header is read and checked against the limits before a decoder allocates a buffer from
 * it. The decoders fill local storage and hand it over as their last step, so a failed decode
 * leaves the caller's image as it was. The encoders check that the buffer holds width * height * 4
 * bytes first, because the libraries are given no length and would read past a shorter one.
 */
#include "engine/render/Image.h"

#include <png.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <cstring>
#include <optional>

#include "engine/base/Log.h"
#include "engine/render/ImageHeader.h"

namespace engine {
namespace {

bool looksLikePng(const std::vector<uint8_t>& bytes) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

bool looksLikeWebp(const std::vector<uint8_t>& bytes) {
    // The RIFF tag fills bytes 0 to 3 and the form type bytes 8 to 11, hence the minimum of 12;
    // the length field between them is not compared.
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WEBP", 4) == 0;
}

bool decodePng(const std::vector<uint8_t>& bytes, Image& out) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return false;
    png.format = PNG_FORMAT_RGBA;
    // PNG_IMAGE_SIZE depends on the format, so RGBA has to be set before this: a 3 x 2 picture
    // then needs 3 * 2 * 4 = 24 bytes.
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    out.width = static_cast<int>(png.width);
    out.height = static_cast<int>(png.height);
    out.pixels = std::move(pixels);
    return true;
}

// Decoded straight into the image's own buffer: libwebp's own output buffer would be a second
// full copy of the picture alive until it is copied over.
bool decodeWebp(const std::vector<uint8_t>& bytes, Image& out) {
    int width = 0, height = 0;
    if (!WebPGetInfo(bytes.data(), bytes.size(), &width, &height)) return false;
    // The limit checked in decode keeps this small: at most 4096 * 4 = 16384 bytes a row.
    const int stride = width * 4;
    std::vector<uint8_t> pixels(static_cast<size_t>(stride) * height);
    if (!WebPDecodeRGBAInto(bytes.data(), bytes.size(), pixels.data(), pixels.size(), stride)) return false;
    out.width = width;
    out.height = height;
    out.pixels = std::move(pixels);
    return true;
}

}  // namespace

bool Image::decode(const std::vector<uint8_t>& bytes, Image& out) {
    const std::optional<ImageSize> stated = readImageSize(bytes.data(), bytes.size());
    if (!stated) return false;
    if (!isPictureSizeAllowed(*stated)) {
        Log::warning("Image", "a picture of %d x %d pixels is beyond the limit; not decoded", stated->width,
                     stated->height);
        return false;
    }
    Image decoded;
    bool ok = looksLikePng(bytes) ? decodePng(bytes, decoded) : looksLikeWebp(bytes) && decodeWebp(bytes, decoded);
    if (ok) out = std::move(decoded);
    return ok;
}

bool Image::encodePng(std::vector<uint8_t>& out) const {
    if (empty() || pixels.size() < static_cast<size_t>(width) * height * 4) return false;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // This first pass only measures the output. The second writes it and sets size to the bytes
    // used, to which the buffer is then cut.
    if (!png_image_write_get_memory_size(png, size, 0, pixels.data(), 0, nullptr)) return false;
    out.resize(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, pixels.data(), 0, nullptr)) return false;
    out.resize(size);
    return true;
}

bool Image::encodeWebp(std::vector<uint8_t>& out, float quality) const {
    if (empty() || pixels.size() < static_cast<size_t>(width) * height * 4) return false;
    uint8_t* encoded = nullptr;
    size_t size = quality < 0.f ? WebPEncodeLosslessRGBA(pixels.data(), width, height, width * 4, &encoded)
                                : WebPEncodeRGBA(pixels.data(), width, height, width * 4, quality, &encoded);
    // libwebp reports failure as size 0. Its buffer comes from its own allocator, so both ways out
    // release it with WebPFree, which accepts null.
    if (size == 0) {
        WebPFree(encoded);
        return false;
    }
    out.assign(encoded, encoded + size);
    WebPFree(encoded);
    return true;
}

}  // namespace engine
