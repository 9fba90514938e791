#pragma once
// The audio player: plays sound files by path and names each playing sound (voice) by an id.
// Ids start at 1 and are never reused, so 0 and INVALID_AUDIO_ID never address a sound.
//
// Time: a one-shot voice lasts its file's length (read from the WAV header) in engine time and
// then ends on its own: its id becomes invalid and its finish callback runs. Engine time is the
// scheduler's: the player ticks itself through the director's scheduler from the first play, so
// Director::mainLoop drives it, paused and time-scaled like the game. Looping voices, and files
// whose length cannot be read (not WAV), play until stopped.
//
// Output goes through an AudioBackend; a RecordingAudioBackend (silent) is installed until the
// app sets a real one.

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;
    enum class AudioState { ERROR, PLAYING, PAUSED };  // ERROR: no such voice (ended or never started)
    using FinishCallback = std::function<void(int id, const std::string& path)>;

    // Stops every voice, forgets every file and installs a fresh recording backend.
    static void reset();
    // Takes over the output; voices of the previous backend are stopped first.
    static void setBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend* getBackend();

    // Reads and opens the file so that its first play starts at once. False, with a log line,
    // when it is missing or the backend cannot open it.
    static bool preload(const std::string& path);
    // INVALID_AUDIO_ID, with a log line, when the file is missing or cannot be played.
    static int play2d(const std::string& path, bool loop = false, float volume = 1.f);
    static void stop(int id);
    static void stopAll();
    static void pause(int id);
    static void resume(int id);
    static void pauseAll();
    static void resumeAll();

    // Volumes are clamped to [0, 1]; an unknown id reads as full volume.
    static void setVolume(int id, float volume);
    static float getVolume(int id);
    static bool isLoop(int id);
    static void setLoop(int id, bool loop);
    static AudioState getState(int id);
    // Length of the voice's file in seconds; 0 when unknown.
    static float getDuration(int id);
    // Runs when the voice ends on its own (not when stopped).
    static void setFinishCallback(int id, FinishCallback callback);

    // Stops the file's voices and forgets it.
    static void uncache(const std::string& path);
    static void uncacheAll();

    // Advances the voices by dt seconds of engine time; the scheduler calls it every frame.
    static void update(float dt);
};

}  // namespace engine
