#pragma once
// A silent audio backend that remembers every call, for headless runs and tests.

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingAudioBackend : public AudioBackend {
public:
    enum class CallType { OPEN, PLAY, STOP, SET_VOLUME, PAUSE, RESUME, CLOSE };
    struct Call {
        CallType type;
        int id = -1;        // -1 for the calls about a file
        std::string path;   // empty for the calls about a voice other than play
        bool loop = false;
        float volume = 0.f;
    };

    bool open(const std::string& path, const std::vector<uint8_t>& bytes) override;
    bool play(int id, const std::string& path, bool loop, float volume) override;
    void stop(int id) override;
    void setVolume(int id, float volume) override;
    void pause(int id) override;
    void resume(int id) override;
    void close(const std::string& path) override;

    const std::vector<Call>& calls() const { return calls_; }
    // The calls of one type, in order.
    std::vector<Call> callsOf(CallType type) const;
    void clear() { calls_.clear(); }

private:
    void record(CallType type, int id, const std::string& path = {}, bool loop = false, float volume = 0.f);

    std::vector<Call> calls_;
};

}  // namespace engine
