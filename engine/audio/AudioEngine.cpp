/*
 * Keeps the books for playing sounds while an AudioBackend makes the noise. One Player holds the
 * backend, the opened clips by path and the live voices by id. A play loads the clip if needed,
 * has the backend start a voice, records it and makes sure the scheduler ticks update. That tick
 * adds up each unpaused voice's time, drops one-shot voices that reached their clip's length, then
 * runs their finish callbacks. Uncaching a file stops its voices before the backend closes it, and
 * changing backends uncaches everything first.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/WavInfo.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonResets.h"
#include "engine/director/Director.h"
#include "engine/render/AssetBytes.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace {

constexpr const char* kTag = "AudioEngine";
constexpr const char* kUpdateKey = "AudioEngine.update";
// Negative, so that an unreadable length stays distinct from a WAV of zero length, which ends at
// its first tick.
constexpr float kUnknownDuration = -1.f;

struct Clip {
    float duration = kUnknownDuration;
};

struct Voice {
    std::string path;
    bool loop = false;
    float volume = 1.f;
    float duration = kUnknownDuration;
    float elapsed = 0.f;
    bool paused = false;
    AudioEngine::FinishCallback onFinish;
};

struct Player {
    std::unique_ptr<AudioBackend> backend = std::make_unique<RecordingAudioBackend>();
    std::map<std::string, Clip> clips;
    std::map<int, Voice> voices;
    int nextId = 1;
};

Player& player() {
    static Player instance;
    return instance;
}

Voice* findVoice(int id) {
    auto it = player().voices.find(id);
    return it == player().voices.end() ? nullptr : &it->second;
}

float clampVolume(float volume) { return std::clamp(volume, 0.f, 1.f); }

// The opened clip of a file, reading and opening it on first use; null when that fails.
const Clip* loadClip(const std::string& path) {
    Player& p = player();
    auto cached = p.clips.find(path);
    // Failed loads are not stored, so a later call for the same path reads and opens the file
    // again.
    if (cached != p.clips.end()) return &cached->second;
    // The backend is about to hear of a file: from here on there is something to reset.
    singleton_resets::Register(&AudioEngine::reset, singleton_resets::Kind::Service);
    std::vector<uint8_t> bytes;
    if (!readAssetBytes(path, bytes)) {
        Log::warning(kTag, "sound file not found: %s", path.c_str());
        return nullptr;
    }
    if (!p.backend->open(path, bytes)) {
        Log::warning(kTag, "sound file cannot be played: %s", path.c_str());
        return nullptr;
    }
    Clip clip;
    WavInfo wav;
    if (readWavInfo(bytes, wav))
        clip.duration = wav.durationSeconds();
    else
        Log::debug(kTag, "not a WAV file, its voices play until stopped: %s", path.c_str());
    // Map nodes stay put when others are added, so the pointer holds until this path is uncached.
    return &(p.clips[path] = clip);
}

// The scheduler of the current director ticks the voices; after Director::reset a new one must
// be asked again.
void ensureTicking() {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // The player and key together identify the tick; scheduling it twice would advance every voice
    // twice per frame.
    if (scheduler->isScheduled(kUpdateKey, &player())) return;
    scheduler->schedule([](float dt) { AudioEngine::update(dt); }, &player(), 0.f, Scheduler::REPEAT_FOREVER, 0.f,
                        false, kUpdateKey);
}

// A snapshot of the ids, because stop erases from the map that a direct loop would be walking.
std::vector<int> voiceIds() {
    std::vector<int> ids;
    for (const auto& [id, voice] : player().voices) ids.push_back(id);
    return ids;
}

}  // namespace

// Leaves the scheduler alone (a tick over no voices does nothing), so Director::reset may call it.
void AudioEngine::reset() {
    singleton_resets::Forget(&reset);
    stopAll();
    uncacheAll();
    player().backend = std::make_unique<RecordingAudioBackend>();
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // An empty pointer leaves the current backend in place, so the other methods can use it
    // unchecked.
    if (!backend) return;
    stopAll();
    // Cached clips were opened by the old backend; if kept, loadClip would return them without
    // opening them on the new one.
    uncacheAll();
    player().backend = std::move(backend);
    singleton_resets::Register(&reset, singleton_resets::Kind::Service);
}

AudioBackend* AudioEngine::getBackend() { return player().backend.get(); }

bool AudioEngine::preload(const std::string& path) { return loadClip(path) != nullptr; }

int AudioEngine::play2d(const std::string& path, bool loop, float volume) {
    const Clip* clip = loadClip(path);
    if (!clip) return INVALID_AUDIO_ID;
    Player& p = player();
    // The id is used up even when the backend refuses the voice, and reset does not rewind the
    // counter.
    int id = p.nextId++;
    volume = clampVolume(volume);
    if (!p.backend->play(id, path, loop, volume)) {
        Log::debug(kTag, "no voice free to play %s", path.c_str());
        return INVALID_AUDIO_ID;
    }
    Voice voice;
    voice.path = path;
    voice.loop = loop;
    voice.volume = volume;
    voice.duration = clip->duration;
    p.voices[id] = std::move(voice);
    ensureTicking();
    return id;
}

void AudioEngine::stop(int id) {
    // Erasing first makes an unknown or ended id a no-op for the backend, and discards the finish
    // callback without running it.
    if (player().voices.erase(id) > 0) player().backend->stop(id);
}

void AudioEngine::stopAll() {
    for (int id : voiceIds()) stop(id);
}

void AudioEngine::pause(int id) {
    Voice* voice = findVoice(id);
    if (!voice || voice->paused) return;
    voice->paused = true;
    player().backend->pause(id);
}

void AudioEngine::resume(int id) {
    Voice* voice = findVoice(id);
    if (!voice || !voice->paused) return;
    voice->paused = false;
    player().backend->resume(id);
}

void AudioEngine::pauseAll() {
    for (int id : voiceIds()) pause(id);
}

void AudioEngine::resumeAll() {
    for (int id : voiceIds()) resume(id);
}

void AudioEngine::setVolume(int id, float volume) {
    Voice* voice = findVoice(id);
    if (!voice) return;
    // Stores what the backend is told: a request of 1.5 is kept and read back as 1.
    voice->volume = clampVolume(volume);
    player().backend->setVolume(id, voice->volume);
}

float AudioEngine::getVolume(int id) {
    Voice* voice = findVoice(id);
    return voice ? voice->volume : 1.f;
}

bool AudioEngine::isLoop(int id) {
    Voice* voice = findVoice(id);
    return voice && voice->loop;
}

// The backend keeps playing the voice as it was started; the flag decides when the voice ends.
void AudioEngine::setLoop(int id, bool loop) {
    if (Voice* voice = findVoice(id)) voice->loop = loop;
}

AudioEngine::AudioState AudioEngine::getState(int id) {
    Voice* voice = findVoice(id);
    if (!voice) return AudioState::ERROR;
    return voice->paused ? AudioState::PAUSED : AudioState::PLAYING;
}

float AudioEngine::getDuration(int id) {
    Voice* voice = findVoice(id);
    return voice && voice->duration > 0.f ? voice->duration : 0.f;
}

void AudioEngine::setFinishCallback(int id, FinishCallback callback) {
    if (Voice* voice = findVoice(id)) voice->onFinish = std::move(callback);
}

void AudioEngine::uncache(const std::string& path) {
    for (int id : voiceIds()) {
        if (findVoice(id)->path == path) stop(id);
    }
    if (player().clips.erase(path) > 0) player().backend->close(path);
}

void AudioEngine::uncacheAll() {
    // Copies of the paths, because uncache erases the clip and afterwards still passes the path to
    // close; a reference to the map's own key would dangle by then.
    std::vector<std::string> paths;
    for (const auto& [path, clip] : player().clips) paths.push_back(path);
    for (const std::string& path : paths) uncache(path);
}

void AudioEngine::update(float dt) {
    std::vector<std::pair<int, Voice>> finished;
    Player& p = player();
    for (auto it = p.voices.begin(); it != p.voices.end();) {
        Voice& voice = it->second;
        if (!voice.paused) voice.elapsed += dt;
        // An unknown length of -1 fails the middle test, so such a voice is never ended here. With
        // a length of 1 s and ticks of 0.4 s, elapsed goes 0.4, 0.8, 1.2 and the voice ends on the
        // third tick.
        bool ended = !voice.loop && voice.duration >= 0.f && voice.elapsed >= voice.duration;
        if (!ended) {
            ++it;
            continue;
        }
        // Moved out before the erase so that the path and callback outlive the map entry.
        finished.emplace_back(it->first, std::move(voice));
        it = p.voices.erase(it);
    }
    // Callbacks run after the bookkeeping: they may start new sounds.
    for (auto& [id, voice] : finished) {
        p.backend->stop(id);
        // The voice has already left the map, so inside the callback getState(id) gives ERROR and
        // setVolume(id) does nothing.
        if (voice.onFinish) voice.onFinish(id, voice.path);
    }
}

}  // namespace engine
