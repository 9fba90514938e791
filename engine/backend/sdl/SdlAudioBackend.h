#pragma once
// Sound output through SDL2_mixer: every file is decoded once into a chunk, and each voice plays
// on a mixer channel of its own, so several effects sound at once and music loops. Without an
// audio device (servers, CI) or when muted, the backend accepts every call and stays silent, so
// the game runs the same either way.

#include <SDL2/SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default audio device unless `muted`; without one, plays silently (one log line).
    static std::unique_ptr<SdlAudioBackend> create(bool muted);
    ~SdlAudioBackend() override;

    bool hasDevice() const { return deviceOpen_; }

    bool open(const std::string& path, const std::vector<uint8_t>& bytes) override;
    bool play(int id, const std::string& path, bool loop, float volume) override;
    void stop(int id) override;
    void setVolume(int id, float volume) override;
    void pause(int id) override;
    void resume(int id) override;
    void close(const std::string& path) override;

private:
    explicit SdlAudioBackend(bool deviceOpen) : deviceOpen_(deviceOpen) {}
    // The channel still playing voice `id`, or -1 when the voice has ended or is unknown.
    int channelOf(int id) const;
    int startOnFreeChannel(Mix_Chunk* chunk, bool loop);

    bool deviceOpen_;
    std::map<std::string, Mix_Chunk*> chunks_;  // null chunks stand for files opened silently
    std::map<int, int> voiceChannels_;          // voice id -> channel
    std::map<int, int> channelVoices_;          // channel -> the voice that last started on it
};

}  // namespace engine
