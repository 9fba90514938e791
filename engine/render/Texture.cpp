/*
 * Holds pictures that arrive decoded or as a size with a source that is run when the pixels are
 * first needed, and keeps running totals shared by all textures. Whatever changes a pixel buffer
 * must adjust those totals: creation and decoding add its bytes, and releasePixels and the
 * destructor subtract the bytes held at that moment, so released pixels are not subtracted twice.
 */
#include "engine/render/Texture.h"

#include <atomic>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::atomic<size_t> livePixelBytes{0};
std::atomic<size_t> liveCount{0};
std::atomic<size_t> peakPixelBytes{0};
std::atomic<size_t> decodedOnUseBytes{0};

void countPixelBytes(size_t bytes) {
    size_t live = livePixelBytes += bytes;
    size_t peak = peakPixelBytes;
    // A failed exchange reloads peak. With live 500 and peak 400, another thread storing 600 makes
    // the exchange fail, and the loop ends because 500 is no longer higher.
    while (live > peak && !peakPixelBytes.compare_exchange_weak(peak, live)) {
    }
}

}  // namespace

RefPtr<Texture> Texture::create(Image image, const std::string& name) {
    countPixelBytes(image.pixels.size());
    ++liveCount;
    return RefPtr<Texture>(new Texture(std::move(image), name));
}

RefPtr<Texture> Texture::createUndecoded(int width, int height, PixelSource source, const std::string& name) {
    Image size;
    size.width = width;
    size.height = height;
    ++liveCount;
    RefPtr<Texture> texture(new Texture(std::move(size), name));
    texture->source_ = std::move(source);
    return texture;
}

const Image& Texture::getImage() const {
    if (!hasPixels() && !empty() && source_ && !decodeFailed_) decodePixels();
    return image_;
}

void Texture::decodePixels() const {
    Image decoded;
    // A picture of another size than the one promised at creation counts as a failure. The flag
    // keeps getImage from running the source again.
    decodeFailed_ = !source_(decoded) || decoded.width != image_.width || decoded.height != image_.height;
    if (decodeFailed_) {
        Log::error("Texture", "cannot decode the pixels of %s (%dx%d)", name_.c_str(), image_.width, image_.height);
        return;
    }
    countPixelBytes(decoded.pixels.size());
    decodedOnUseBytes += decoded.pixels.size();
    image_.pixels = std::move(decoded.pixels);
    Log::debug("Texture", "decoded %s (%dx%d)", name_.c_str(), image_.width, image_.height);
}

size_t Texture::getLivePixelBytes() { return livePixelBytes; }
size_t Texture::getLiveCount() { return liveCount; }
size_t Texture::getPeakPixelBytes() { return peakPixelBytes; }
size_t Texture::getDecodedOnUseBytes() { return decodedOnUseBytes; }

Texture::~Texture() {
    livePixelBytes -= image_.pixels.size();
    --liveCount;
    if (backendHandle_ && releaseHandle_) releaseHandle_(backendHandle_);
}

void Texture::releasePixels() {
    livePixelBytes -= image_.pixels.size();
    // Swapping with an empty vector gives the memory back, where clear would keep the capacity.
    std::vector<uint8_t>().swap(image_.pixels);
}

void Texture::setBackendHandle(void* handle, std::function<void(void*)> release) {
    // The old handle must go through its own release function before both are overwritten.
    if (backendHandle_ && releaseHandle_) releaseHandle_(backendHandle_);
    backendHandle_ = handle;
    releaseHandle_ = std::move(release);
}

}  // namespace engine
