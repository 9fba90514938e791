#include "audio/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "core/MetaInfo.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {

using engine::AudioEngine;

constexpr const char* kClickEffect = "05";  // every button press must sound, so it is never held back
constexpr float kFadeStepsPerSecond = 30.f;
constexpr int kMusicFadeTag = 0x4155;  // one music fade at a time on a node

const char* const kMusicTracks[] = {"snd01", "snd02"};
// The effect files warmed at start: "snd03" to "snd42" without these numbers.
constexpr int kFirstPreloadedEffect = 3;
constexpr int kLastPreloadedEffect = 42;
const int kEffectsNotPreloaded[] = {4, 6, 8, 9, 13, 17, 18, 21, 22};

std::string PreloadedEffectName(int number) {
    char name[8];
    std::snprintf(name, sizeof name, "snd%02d", number);
    return name;
}

bool IsPreloadedEffect(int number) {
    return std::find(std::begin(kEffectsNotPreloaded), std::end(kEffectsNotPreloaded), number) ==
           std::end(kEffectsNotPreloaded);
}

}  // namespace

// ---- Files ----

std::string AudioManager::FormatName() const {
    switch (format_) {
        case kFormatMp3: return "mp3";
        case kFormatOgg: return "ogg";
        default: return "wav";
    }
}

std::string AudioManager::MusicPath(const std::string& name) const {
    const std::string format = FormatName();
    return "audio/" + format + "/bgm/" + name + "." + format;
}

std::string AudioManager::EffectPath(const std::string& name) const {
    const std::string format = FormatName();
    return "audio/" + format + "/eff/" + name + "." + format;
}

void AudioManager::OnCacheDataLoad() {
    format_ = kFormatWav;
    for (const char* track : kMusicTracks) AudioEngine::preload(MusicPath(track));
    for (int number = kFirstPreloadedEffect; number <= kLastPreloadedEffect; ++number)
        if (IsPreloadedEffect(number)) AudioEngine::preload(EffectPath(PreloadedEffectName(number)));
}

// ---- Switches ----

void AudioManager::SetBgm(bool on) {
    if (on == musicOn_) return;
    musicOn_ = on;
    if (CanSound())
        RestartMusic();
    else
        StopMusic();
}

void AudioManager::SetEff(bool on) { effectsOn_ = on; }

void AudioManager::SetSoundFullAds(bool on) {
    if (on == advertisementSound_) return;
    advertisementSound_ = on;
    if (CanSound())
        RestartMusic();
    else
        AudioEngine::stopAll();
}

// ---- Music ----

// The stored track from its beginning at the stored music volume. An empty name (no screen has
// asked for a track yet) plays nothing.
void AudioManager::RestartMusic() {
    musicId_ = musicName_.empty() ? AudioEngine::INVALID_AUDIO_ID
                                  : AudioEngine::play2d(MusicPath(musicName_), true, musicVolume_);
}

// A new track starts at full volume, which also becomes the volume the switches restart it at
// (a fade-out before it has lowered the stored volume on its way).
void AudioManager::StartMusicFromBeginning() {
    StopMusic();
    musicVolume_ = 1.f;
    RestartMusic();
}

void AudioManager::StopMusic() { AudioEngine::stop(musicId_); }

void AudioManager::playBackgroundMusic(const char* name, bool /*loop: tracks always loop*/, float fadeSeconds,
                                       engine::Node* node) {
    const std::string track = name ? name : "";
    if (AudioEngine::isLoop(musicId_) && track == musicName_) return;
    musicName_ = track;
    if (!CanSound()) return;
    if (fadeSeconds != 0.f && node)
        FadeOutMusicThen(fadeSeconds, node, &AudioManager::StartMusicFromBeginning);
    else
        StartMusicFromBeginning();
}

void AudioManager::stopBackgroundMusic(float fadeSeconds, engine::Node* node) {
    if (fadeSeconds != 0.f && node)
        FadeOutMusicThen(fadeSeconds, node, &AudioManager::StopMusic);
    else
        StopMusic();
}

// Lowers the music volume in steps of 1/30 s on the node, then runs finish. The volume the
// switches restart the music at is the one from before the fade.
void AudioManager::FadeOutMusicThen(float fadeSeconds, engine::Node* node, void (AudioManager::*finish)()) {
    const float stepSeconds = 1.f / kFadeStepsPerSecond;
    const float stepVolume = 1.f / (fadeSeconds * kFadeStepsPerSecond);
    const unsigned steps = static_cast<unsigned>(std::max(0.f, std::floor(fadeSeconds * kFadeStepsPerSecond)));
    const float volumeBefore = musicVolume_;
    auto lowerVolume = engine::CallFunc::create([stepVolume] {
        if (!HasInstance()) return;
        AudioManager* audio = GetInstance();
        audio->setBgmVolume(audio->getBgmVolume() - stepVolume);
    });
    auto finishFade = engine::CallFunc::create([finish, volumeBefore] {
        if (!HasInstance()) return;
        AudioManager* audio = GetInstance();
        audio->musicVolume_ = volumeBefore;
        (audio->*finish)();
    });
    auto oneStep = engine::Sequence::create({engine::DelayTime::create(stepSeconds), lowerVolume});
    auto fade = engine::Sequence::create({engine::Repeat::create(oneStep, steps), finishFade});
    fade->setTag(kMusicFadeTag);
    node->stopActionByTag(kMusicFadeTag);
    node->runAction(fade.get());
}

float AudioManager::getBgmVolume() const { return AudioEngine::getVolume(musicId_); }

void AudioManager::setBgmVolume(float volume) {
    AudioEngine::setVolume(musicId_, volume);
    musicVolume_ = volume;
}

// ---- Effects ----

int AudioManager::playEffect(const char* name, bool loop) {
    if (!effectsOn_ || !advertisementSound_ || !name) return AudioEngine::INVALID_AUDIO_ID;
    const std::string key = EffectPath(name);
    if (effectGuards_.count(key)) return AudioEngine::INVALID_AUDIO_ID;
    const int id = AudioEngine::play2d(key, loop, 1.f);
    if (std::string(name) != kClickEffect) HoldBack(key, id);
    if (loop) loopEffectIds_.push_back(id);
    return id;
}

// The guard runs on the running scene's actions: it follows the time scale and is dropped when
// that scene goes. Without a running scene nothing could end it, so nothing is held back.
void AudioManager::HoldBack(const std::string& key, int id) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    auto release = engine::CallFunc::create([key] {
        if (HasInstance()) GetInstance()->effectGuards_.erase(key);
    });
    const float guardSeconds = MetaInfo::GetInstance()->effectRepeatGuard;
    scene->runAction(engine::Sequence::create({engine::DelayTime::create(guardSeconds), release}).get());
    effectGuards_[key] = id;
}

bool AudioManager::IsEffectHeldBack(const std::string& name) const { return effectGuards_.count(EffectPath(name)) > 0; }

void AudioManager::clearEffectDelay() { effectGuards_.clear(); }

void AudioManager::stopLoopEffect(int id) {
    if (id == AudioEngine::INVALID_AUDIO_ID) {
        for (int loopId : loopEffectIds_) AudioEngine::stop(loopId);
        loopEffectIds_.clear();
        return;
    }
    AudioEngine::stop(id);
    auto found = std::find(loopEffectIds_.begin(), loopEffectIds_.end(), id);
    if (found != loopEffectIds_.end()) loopEffectIds_.erase(found);
}
