/*
 * Asks libwebp's header parser first and libpng second, freeing the PNG reader's state straight
 * after the header because the pixels are not read here.
 */
#include "engine/render/ImageSize.h"

#include <png.h>
#include <webp/decode.h>

namespace engine {

bool readImageSize(const std::vector<uint8_t>& bytes, int& width, int& height) {
    if (WebPGetInfo(bytes.data(), bytes.size(), &width, &height)) return true;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return false;
    width = static_cast<int>(png.width);
    height = static_cast<int>(png.height);
    png_image_free(&png);
    return true;
}

}  // namespace engine
