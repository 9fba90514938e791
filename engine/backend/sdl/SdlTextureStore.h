#pragma once
// The SDL textures one SDL renderer made from engine textures, uploaded from the texture's
// pixels on first use. An engine texture may be drawn by several renderers (the window and a
// screenshot surface), so its backend slot lists every store that holds an upload of it: when
// the texture dies its uploads are destroyed, and when a store dies it lets go of its textures.

#include <SDL2/SDL.h>

#include <cstddef>
#include <unordered_map>

namespace engine {

struct Image;
class Texture;

class SdlTextureStore {
public:
    explicit SdlTextureStore(SDL_Renderer* renderer);
    ~SdlTextureStore();
    SdlTextureStore(const SdlTextureStore&) = delete;
    SdlTextureStore& operator=(const SdlTextureStore&) = delete;

    // The upload of `texture`, made now when needed. Null for an empty picture or when SDL
    // refuses it (logged once per texture).
    SDL_Texture* get(const Texture& texture);
    size_t size() const { return uploads_.size(); }
    // A window's store, the only one drawing the game, frees each texture's decoded pixels once
    // they are uploaded, so no picture is held twice.
    void setReleasesPixelsAfterUpload(bool releases) { releasesPixels_ = releases; }

    // Called from the texture's release: destroys its upload here.
    void forget(const Texture* texture);

private:
    SDL_Texture* upload(const Texture& texture) const;
    SDL_Texture* createHardware(const Image& image) const;
    SDL_Texture* createSoftware(const Image& image) const;

    SDL_Renderer* renderer_;
    bool software_;
    bool releasesPixels_ = false;
    std::unordered_map<const Texture*, SDL_Texture*> uploads_;
};

}  // namespace engine
