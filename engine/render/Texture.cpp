/*
 * Keeps process-wide totals of live textures and their decoded pixel bytes, while each texture
 * owns its image and backend handle. create() adds to the totals; releasePixels() and the
 * destructor subtract.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<size_t> livePixelBytes{0};
std::atomic<size_t> liveCount{0};
std::atomic<size_t> peakPixelBytes{0};

}  // namespace

RefPtr<Texture> Texture::create(Image image, const std::string& name) {
    size_t live = livePixelBytes += image.pixels.size();
    ++liveCount;
    size_t peak = peakPixelBytes;
    // A failed exchange reloads peak, so the loop ends once the stored peak is at least live, even
    // if another thread raised it.
    while (live > peak && !peakPixelBytes.compare_exchange_weak(peak, live)) {
    }
    return RefPtr<Texture>(new Texture(std::move(image), name));
}

size_t Texture::getLivePixelBytes() { return livePixelBytes; }
size_t Texture::getLiveCount() { return liveCount; }
size_t Texture::getPeakPixelBytes() { return peakPixelBytes; }

Texture::~Texture() {
    livePixelBytes -= image_.pixels.size();
    --liveCount;
    if (backendHandle_ && releaseHandle_) releaseHandle_(backendHandle_);
}

void Texture::releasePixels() {
    // Counted before the swap, while the size is still known. The destructor later finds an empty
    // vector and subtracts 0.
    livePixelBytes -= image_.pixels.size();
    std::vector<uint8_t>().swap(image_.pixels);
}

void Texture::setBackendHandle(void* handle, std::function<void(void*)> release) {
    if (backendHandle_ && releaseHandle_) releaseHandle_(backendHandle_);
    backendHandle_ = handle;
    releaseHandle_ = std::move(release);
}

}  // namespace engine
