#include "engine/render/Texture.h"

namespace engine {

RefPtr<Texture> Texture::create(Image image, const std::string& name) {
    return RefPtr<Texture>(new Texture(std::move(image), name));
}

Texture::~Texture() {
    if (backendHandle_ && releaseHandle_) releaseHandle_(backendHandle_);
}

void Texture::setBackendHandle(void* handle, std::function<void(void*)> release) {
    if (backendHandle_ && releaseHandle_) releaseHandle_(backendHandle_);
    backendHandle_ = handle;
    releaseHandle_ = std::move(release);
}

}  // namespace engine
