#include "engine/backend/sdl/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChunkBytes = 1024;
constexpr int kStartChannels = 16;
constexpr int kMaxChannels = 256;

int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning("audio", "no audio device (%s); playing silently", SDL_GetError());
        return false;
    }
    // Asking first keeps the sound libraries from printing their own errors on a machine without
    // any output device (a count of -1 means the driver cannot tell, so opening is tried).
    if (SDL_GetNumAudioDevices(0) == 0) {
        Log::warning("audio", "no audio device; playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
        Log::warning("audio", "no audio device (%s); playing silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kStartChannels);
    return true;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::create(bool muted) {
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(!muted && openDevice()));
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!deviceOpen_) return;
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::open(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (chunks_.count(path)) return true;
    if (!deviceOpen_) {
        chunks_[path] = nullptr;
        return true;
    }
    // The decoder copies what it reads; the source is closed here in every case, because
    // SDL_mixer 2.6 leaks a source it was told to free when it does not recognise the data.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 0) : nullptr;
    if (source) SDL_RWclose(source);
    if (!chunk) {
        Log::warning("audio", "cannot decode %s: %s", path.c_str(), Mix_GetError());
        return false;
    }
    chunks_[path] = chunk;
    return true;
}

bool SdlAudioBackend::play(int id, const std::string& path, bool loop, float volume) {
    auto chunk = chunks_.find(path);
    if (chunk == chunks_.end()) return false;
    if (!deviceOpen_) return true;
    int channel = startOnFreeChannel(chunk->second, loop);
    if (channel < 0) {
        Log::debug("audio", "no free channel for %s", path.c_str());
        return false;
    }
    Mix_Volume(channel, mixerVolume(volume));
    // A finished voice may have left this channel; it is no longer that voice's.
    if (auto previous = channelVoices_.find(channel); previous != channelVoices_.end())
        voiceChannels_.erase(previous->second);
    channelVoices_[channel] = id;
    voiceChannels_[id] = channel;
    return true;
}

int SdlAudioBackend::startOnFreeChannel(Mix_Chunk* chunk, bool loop) {
    int loops = loop ? -1 : 0;
    int channel = Mix_PlayChannel(-1, chunk, loops);
    int allocated = Mix_AllocateChannels(-1);
    if (channel < 0 && allocated < kMaxChannels) {
        Mix_AllocateChannels(std::min(allocated * 2, kMaxChannels));
        channel = Mix_PlayChannel(-1, chunk, loops);
    }
    return channel;
}

int SdlAudioBackend::channelOf(int id) const {
    auto voice = voiceChannels_.find(id);
    return voice == voiceChannels_.end() ? -1 : voice->second;
}

void SdlAudioBackend::stop(int id) {
    int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    voiceChannels_.erase(id);
    channelVoices_.erase(channel);
}

void SdlAudioBackend::setVolume(int id, float volume) {
    if (int channel = channelOf(id); channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

void SdlAudioBackend::pause(int id) {
    if (int channel = channelOf(id); channel >= 0) Mix_Pause(channel);
}

void SdlAudioBackend::resume(int id) {
    if (int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
}

void SdlAudioBackend::close(const std::string& path) {
    auto chunk = chunks_.find(path);
    if (chunk == chunks_.end()) return;
    if (chunk->second) {
        // Voices are stopped before their file closes; a channel still holding it is halted anyway,
        // as freeing a playing chunk would crash the mixer.
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk->second) Mix_HaltChannel(channel);
        Mix_FreeChunk(chunk->second);
    }
    chunks_.erase(chunk);
}

}  // namespace engine
