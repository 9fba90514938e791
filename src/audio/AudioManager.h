#pragma once
// The one object through which the game makes sound: builds the sound file paths, preloads
// them, plays effects by short names ("05" is the click of every button), holds back an effect
// asked for again within MetaInfo::effectRepeatGuard seconds, keeps the music going or stopped
// as the player's switches say, and silences everything while a full-screen advertisement
// plays. Sounds go through the engine's audio player.

#include <map>
#include <string>
#include <vector>

#include "common/TemplateSingleton.h"

namespace engine {
class Node;
}

class AudioManager : public TemplateSingleton<AudioManager> {
public:
    // Sound file formats; the game always uses WAV.
    enum Format { kFormatMp3 = 0, kFormatOgg = 1, kFormatWav = 2 };

    // Sets the WAV format and warms the audio player's cache with the music and effect files.
    void OnCacheDataLoad();

    // The player's music switch: restarts the current track from its beginning, or stops it.
    void SetBgm(bool on);
    // The player's effect switch; sounds already playing go on.
    void SetEff(bool on);
    // False while the host wants every sound silent (a full-screen advertisement).
    void SetSoundFullAds(bool on);

    // Starts the track `name` as a loop (tracks always loop). With fadeSeconds != 0 and a node
    // that can run actions, the current track first fades out over fadeSeconds.
    void playBackgroundMusic(const char* name, bool loop = true, float fadeSeconds = 0.f, engine::Node* node = nullptr);
    // Stops the current track, fading out the same way; the track's name stays stored.
    void stopBackgroundMusic(float fadeSeconds = 0.f, engine::Node* node = nullptr);

    // The audio player's id of the started effect, or -1 when nothing was started (switch off,
    // advertisement silence, or the same effect started moments ago).
    int playEffect(const char* name, bool loop = false);
    // Forgets every held-back effect.
    void clearEffectDelay();
    // -1 stops every looping effect; another id stops that one.
    void stopLoopEffect(int id);

    float getBgmVolume() const;
    void setBgmVolume(float volume);

    // Full paths: "audio/<format>/bgm/<name>.<format>" and "audio/<format>/eff/<name>.<format>".
    std::string MusicPath(const std::string& name) const;
    std::string EffectPath(const std::string& name) const;

    bool IsBgmOn() const { return musicOn_; }
    bool IsEffOn() const { return effectsOn_; }
    bool IsFullAdsSoundOn() const { return advertisementSound_; }
    const std::string& GetMusicName() const { return musicName_; }
    int GetMusicId() const { return musicId_; }
    bool IsEffectHeldBack(const std::string& name) const;

private:
    friend class TemplateSingleton<AudioManager>;
    AudioManager() = default;

    bool CanSound() const { return musicOn_ && advertisementSound_; }
    void RestartMusic();
    void StartMusicFromBeginning();
    void FadeOutMusicThen(float fadeSeconds, engine::Node* node, void (AudioManager::*finish)());
    void StopMusic();
    void HoldBack(const std::string& key, int id);
    std::string FormatName() const;

    std::string musicName_;
    int musicId_ = 0;
    float musicVolume_ = 1.f;
    std::vector<int> loopEffectIds_;
    std::map<std::string, int> effectGuards_;  // effect path -> the id it was played with
    bool musicOn_ = true;
    bool effectsOn_ = true;
    bool advertisementSound_ = true;
    int format_ = kFormatWav;
};
