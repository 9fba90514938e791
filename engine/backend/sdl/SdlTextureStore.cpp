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
    return sdlTexture;
}

void SdlTextureStore::forget(const Texture* texture) {
    auto found = uploads_.find(texture);
    if (found == uploads_.end()) return;
    if (found->second) SDL_DestroyTexture(found->second);
    uploads_.erase(found);
}

SDL_Texture* SdlTextureStore::upload(const Texture& texture) const {
    if (texture.getImage().empty()) return nullptr;
    if (software_) return create(withRepeatedLastColumnAndRow(texture.getImage()), texture);
    return create(texture.getImage(), texture);
}

SDL_Texture* SdlTextureStore::create(const Image& image, const Texture& texture) const {
    // ARGB8888 is the format of SDL's software surfaces: drawing then skips a per-pixel conversion
    // (a third of the time of a busy frame).
    std::vector<uint8_t> argb(image.pixels.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), image.width * 4);
    SDL_Texture* sdlTexture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!sdlTexture || SDL_UpdateTexture(sdlTexture, nullptr, argb.data(), image.width * 4) != 0) {
        Log::error("render", "cannot upload texture %s (%dx%d): %s", texture.getName().c_str(), image.width,
                   image.height, SDL_GetError());
        if (sdlTexture) SDL_DestroyTexture(sdlTexture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdlTexture, SDL_ScaleModeLinear);
    return sdlTexture;
}

}  // namespace engine
