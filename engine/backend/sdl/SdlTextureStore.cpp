#include "engine/backend/sdl/SdlTextureStore.h"

#include <algorithm>
#include <vector>

#include "engine/backend/sdl/SdlSoftwareQuirks.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// What the texture's backend slot holds: the stores that uploaded it.
struct StoreList {
    const Texture* texture;
    std::vector<SdlTextureStore*> stores;
};

StoreList* storeListOf(const Texture& texture) { return static_cast<StoreList*>(texture.getBackendHandle()); }

void releaseStoreList(void* handle) {
    auto* list = static_cast<StoreList*>(handle);
    for (SdlTextureStore* store : list->stores) store->forget(list->texture);
    delete list;
}

void registerStore(const Texture& texture, SdlTextureStore* store) {
    StoreList* list = storeListOf(texture);
    if (!list) {
        list = new StoreList{&texture, {}};
        // The slot is the backend's cache on an otherwise immutable picture.
        const_cast<Texture&>(texture).setBackendHandle(list, releaseStoreList);
    }
    list->stores.push_back(store);
}

void unregisterStore(const Texture& texture, SdlTextureStore* store) {
    if (StoreList* list = storeListOf(texture)) std::erase(list->stores, store);
}

}  // namespace

SdlTextureStore::SdlTextureStore(SDL_Renderer* renderer)
    : renderer_(renderer), software_(isSoftwareRenderer(renderer)) {}

SdlTextureStore::~SdlTextureStore() {
    for (auto& [texture, sdlTexture] : uploads_) {
        unregisterStore(*texture, this);
        if (sdlTexture) SDL_DestroyTexture(sdlTexture);
    }
}

SDL_Texture* SdlTextureStore::get(const Texture& texture) {
    auto found = uploads_.find(&texture);
    if (found != uploads_.end()) return found->second;
    SDL_Texture* sdlTexture = upload(texture);
    uploads_.emplace(&texture, sdlTexture);
    registerStore(texture, this);
    // The store keeps the texture's only pixels from now on; the slot is the backend's to manage.
    if (sdlTexture && releasesPixels_) const_cast<Texture&>(texture).releasePixels();
    return sdlTexture;
}

void SdlTextureStore::forget(const Texture* texture) {
    auto found = uploads_.find(texture);
    if (found == uploads_.end()) return;
    if (found->second) SDL_DestroyTexture(found->second);
    uploads_.erase(found);
}

SDL_Texture* SdlTextureStore::upload(const Texture& texture) const {
    if (texture.empty()) return nullptr;
    const Image& image = texture.getImage();  // decodes a picture drawn for the first time
    if (!texture.hasPixels()) {
        Log::warning("render", "texture %s has no pixels left to upload", texture.getName().c_str());
        return nullptr;
    }
    SDL_Texture* sdlTexture = software_ ? createSoftware(image) : createHardware(image);
    if (!sdlTexture) {
        Log::error("render", "cannot upload texture %s (%dx%d): %s", texture.getName().c_str(), image.width,
                   image.height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdlTexture, SDL_ScaleModeLinear);
    return sdlTexture;
}

// The pixels go up as they are: the renderer takes RGBA bytes without a copy of ours.
SDL_Texture* SdlTextureStore::createHardware(const Image& image) const {
    SDL_Texture* sdlTexture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (sdlTexture && SDL_UpdateTexture(sdlTexture, nullptr, image.pixels.data(), image.width * 4) == 0)
        return sdlTexture;
    if (sdlTexture) SDL_DestroyTexture(sdlTexture);
    return nullptr;
}

// ARGB8888 is the format of SDL's software surfaces: drawing then skips a per-pixel conversion
// (a third of the time of a busy frame). The pixels are converted straight into the texture's
// own surface, with the extra column and row the software filler needs, so no copy lingers.
SDL_Texture* SdlTextureStore::createSoftware(const Image& image) const {
    SDL_Texture* sdlTexture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                image.width + 1, image.height + 1);
    void* texels = nullptr;
    int pitch = 0;
    if (!sdlTexture || SDL_LockTexture(sdlTexture, nullptr, &texels, &pitch) != 0) {
        if (sdlTexture) SDL_DestroyTexture(sdlTexture);
        return nullptr;
    }
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, texels, pitch);
    repeatLastColumnAndRow(static_cast<uint8_t*>(texels), pitch, image.width, image.height);
    SDL_UnlockTexture(sdlTexture);
    return sdlTexture;
}

}  // namespace engine
