// The picture decoder (PNG and WebP, from asset files and promotion downloads): whatever the
// bytes, it decodes within the picture limits or refuses, and what it gives matches its header.

#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "engine/render/Image.h"
#include "engine/render/ImageHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz_support::Input input;
    const std::vector<uint8_t> bytes(data, data + size);
    engine::Image image;
    if (!engine::Image::decode(bytes, image)) return 0;
    const std::optional<engine::ImageSize> stated = engine::readImageSize(data, size);
    if (!stated || !engine::isPictureSizeAllowed(*stated)) std::abort();
    if (image.width != stated->width || image.height != stated->height) std::abort();
    if (image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) std::abort();
    return 0;
}
