#pragma once
// The textures loaded from image files, shared by every sprite that shows them. Files are found
// through the asset search paths; only their header is read at first, the pixels are decoded when
// first drawn (see Texture). The cache keeps them until removed.

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    static TextureCache* getInstance();
    // Forgets every cached texture (tests start from an empty cache).
    static void reset();

    // The texture of a PNG or WebP file, cached by the name asked for. Null, with a log line,
    // when the file is missing or has no readable PNG or WebP header.
    RefPtr<Texture> getTexture(const std::string& path);
    bool hasTexture(const std::string& path) const { return textures_.count(path) != 0; }
    void removeTexture(const std::string& path) { textures_.erase(path); }

private:
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
