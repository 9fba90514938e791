#pragma once
// A picture the renderer can draw: its size, the decoded pixels plus whatever the drawing backend
// made of them (created on first draw, dropped with the texture). A texture made from a file
// knows its size from the file's header and decodes its pixels only when a renderer first asks
// for them, so a run that never draws (headless, no screenshot) decodes nothing.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class Texture : public Ref {
public:
    static RefPtr<Texture> create(Image image, const std::string& name);
    // Fills an image with the decoded pixels; false when they cannot be had.
    using PixelSource = std::function<bool(Image&)>;
    // A texture of the given size whose pixels come from `source` on first use.
    static RefPtr<Texture> createUndecoded(int width, int height, PixelSource source, const std::string& name);
    ~Texture() override;

    // Decoded pixel bytes and count of the textures alive in the process, and the most pixel
    // bytes alive at once so far.
    static size_t getLivePixelBytes();
    static size_t getLiveCount();
    static size_t getPeakPixelBytes();
    // Pixel bytes decoded on first use so far (textures made undecoded), counted again when a
    // texture decodes again: what the process's drawing has decoded.
    static size_t getDecodedOnUseBytes();

    // The decoded pixels, decoded now when they are not yet (or again after releasePixels()).
    // Their size stays after releasePixels(); a picture that cannot be decoded keeps its size,
    // has no pixels and is logged once.
    const Image& getImage() const;
    // Whether the pixels are decoded right now (asking leaves them as they are).
    bool hasPixels() const { return !image_.pixels.empty(); }
    // No size: nothing to draw. Asks for no pixels.
    bool empty() const { return image_.empty(); }
    // Frees the decoded pixels once the only renderer that draws the texture holds its own copy.
    void releasePixels();
    int getPixelsWide() const { return image_.width; }
    int getPixelsHigh() const { return image_.height; }
    Size getContentSize() const { return Size(float(image_.width), float(image_.height)); }
    const std::string& getName() const { return name_; }

    // Backend storage: an opaque handle and how to free it.
    void* getBackendHandle() const { return backendHandle_; }
    void setBackendHandle(void* handle, std::function<void(void*)> release);

private:
    Texture(Image image, std::string name) : image_(std::move(image)), name_(std::move(name)) {}
    void decodePixels() const;

    // The pixels are the texture's cache of its source: filled by a const read.
    mutable Image image_;
    PixelSource source_;
    mutable bool decodeFailed_ = false;
    std::string name_;
    void* backendHandle_ = nullptr;
    std::function<void(void*)> releaseHandle_;
};

}  // namespace engine
