/*
 * Holds the one shared cache and fills it on demand: a hit returns the stored texture, a miss
 * reads, decodes and stores the file under the requested path.
 */
#include "engine/render/TextureCache.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/render/AssetBytes.h"

namespace engine {
namespace {

std::unique_ptr<TextureCache>& instance() {
    static std::unique_ptr<TextureCache> cache;
    return cache;
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    if (!instance()) instance() = std::make_unique<TextureCache>();
    return instance().get();
}

// Destroys the cache object itself, so pointers from earlier getInstance() calls dangle; the next
// call builds a new one.
void TextureCache::reset() { instance().reset(); }

RefPtr<Texture> TextureCache::getTexture(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;

    // Failures are not stored, so a later request for the same path tries the file again.
    std::vector<uint8_t> bytes;
    if (!readAssetBytes(path, bytes)) {
        Log::warning("TextureCache", "image file missing or empty: %s", path.c_str());
        return nullptr;
    }
    Image image;
    if (!Image::decode(bytes, image)) {
        Log::debug("TextureCache", "not a PNG or WebP image: %s", path.c_str());
        return nullptr;
    }
    RefPtr<Texture> texture = Texture::create(std::move(image), path);
    textures_[path] = texture;
    return texture;
}

}  // namespace engine
