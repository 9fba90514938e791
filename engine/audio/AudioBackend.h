#pragma once
// What AudioEngine asks of a sound output. AudioEngine owns ids, volumes, loop flags and the
// timing of sounds; a backend only turns its calls into sound. All calls come from the engine
// thread.
//
// Life of a sound file and its voices:
//   open(path, bytes)      once per file, before its first play (on preload or first play2d).
//                          `bytes` is the whole file as found through the asset search paths.
//                          Return false when the data cannot be played; play2d then fails.
//   play(id, path, ...)    start one voice of an opened file. `id` is new and unique for the
//                          process; every later call about this voice names it. Return false
//                          when no voice could be started (e.g. out of channels).
//   setVolume(id, v)       v in [0, 1].
//   pause(id) / resume(id) hold and continue a voice.
//   stop(id)               silence and forget a voice. Also called when a one-shot voice has
//                          played its length, so the voice may already be silent: ignore ids
//                          that are unknown or finished.
//   close(path)            the file is uncached; its voices have been stopped before.
//
// The null backend used by default and in tests is RecordingAudioBackend.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual bool open(const std::string& path, const std::vector<uint8_t>& bytes) = 0;
    virtual bool play(int id, const std::string& path, bool loop, float volume) = 0;
    virtual void stop(int id) = 0;
    virtual void setVolume(int id, float volume) = 0;
    virtual void pause(int id) = 0;
    virtual void resume(int id) = 0;
    virtual void close(const std::string& path) = 0;
};

}  // namespace engine
