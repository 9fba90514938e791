/*
 * Turns an asset path into a shared texture, reading the file for its size and leaving the decode
 * to a closure held by the texture. A request tries the map first, then reads, checks and stores.
 * Failures return before the store, so a bad path is read and logged again on each request.
 */
#include "engine/render/TextureCache.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/SingletonHolder.h"
#include "engine/render/AssetBytes.h"
#include "engine/render/ImageHeader.h"

namespace engine {
namespace {

// Reads and decodes the file again when a renderer first needs the pixels, so the file's bytes
// are not kept in between.
Texture::PixelSource decodeFileLater(const std::string& path) {
    // Captures the path by value, since the closure outlives this call.
    return [path](Image& out) {
        std::vector<uint8_t> bytes;
        return readAssetBytes(path, bytes) && Image::decode(bytes, out);
    };
}

using Holder = SingletonHolder<TextureCache>;

}  // namespace

TextureCache* TextureCache::getInstance() {
    return Holder::get([] { return new TextureCache(); });
}

void TextureCache::reset() { Holder::reset(); }

RefPtr<Texture> TextureCache::getTexture(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;

    std::vector<uint8_t> bytes;
    if (!readAssetBytes(path, bytes)) {
        Log::warning("TextureCache", "image file missing or empty: %s", path.c_str());
        return nullptr;
    }
    const std::optional<ImageSize> size = readImageSize(bytes.data(), bytes.size());
    // The empty check must come first: dereferencing an empty optional is undefined.
    if (!size || !isPictureSizeAllowed(*size)) {
        Log::debug("TextureCache", "not a PNG or WebP image of an allowed size: %s", path.c_str());
        return nullptr;
    }
    RefPtr<Texture> texture = Texture::createUndecoded(size->width, size->height, decodeFileLater(path), path);
    // Keyed by the exact string, so two spellings of one file make two textures.
    textures_[path] = texture;
    return texture;
}

}  // namespace engine
