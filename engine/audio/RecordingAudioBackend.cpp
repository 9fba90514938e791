/*
 * Produces no sound and appends each backend call to a list in the order received, which can then
 * be filtered by type. Opening and playing report success every time, so the player's bookkeeping
 * runs as it would with real output.
 */
#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

void RecordingAudioBackend::record(CallType type, int id, const std::string& path, bool loop, float volume) {
    calls_.push_back({type, id, path, loop, volume});
}

bool RecordingAudioBackend::open(const std::string& path, const std::vector<uint8_t>&) {
    // The file's bytes are not kept; -1 fills the id, as no voice is involved.
    record(CallType::OPEN, -1, path);
    return true;
}

bool RecordingAudioBackend::play(int id, const std::string& path, bool loop, float volume) {
    record(CallType::PLAY, id, path, loop, volume);
    return true;
}

void RecordingAudioBackend::stop(int id) { record(CallType::STOP, id); }

// The empty path and false loop flag are fillers, since this call carries neither.
void RecordingAudioBackend::setVolume(int id, float volume) { record(CallType::SET_VOLUME, id, {}, false, volume); }

void RecordingAudioBackend::pause(int id) { record(CallType::PAUSE, id); }

void RecordingAudioBackend::resume(int id) { record(CallType::RESUME, id); }

void RecordingAudioBackend::close(const std::string& path) { record(CallType::CLOSE, -1, path); }

// Returns copies in call order, unaffected by later recording; empty when no call matches.
std::vector<RecordingAudioBackend::Call> RecordingAudioBackend::callsOf(CallType type) const {
    std::vector<Call> matching;
    for (const Call& call : calls_) {
        if (call.type == type) matching.push_back(call);
    }
    return matching;
}

}  // namespace engine
