#pragma once
// A picture the renderer can draw: the decoded pixels plus whatever the drawing backend made of
// them (created on first draw, dropped with the texture).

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
    ~Texture() override;

    // Decoded pixel bytes and count of the textures alive in the process, and the most pixel
    // bytes alive at once so far.
    static size_t getLivePixelBytes();
    static size_t getLiveCount();
    static size_t getPeakPixelBytes();

    // The decoded pixels; their size stays after releasePixels(), the pixels do not.
    const Image& getImage() const { return image_; }
    bool hasPixels() const { return !image_.pixels.empty(); }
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
    Image image_;
    std::string name_;
    void* backendHandle_ = nullptr;
    std::function<void(void*)> releaseHandle_;
};

}  // namespace engine
