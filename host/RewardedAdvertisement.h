#pragma once
// The placeholder rewarded advertisement: while one is loaded, playing it covers the game with
// a short countdown; when the countdown ends the game hears that it was watched, and a few
// seconds later that a new one is loaded.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}

class OverlayClock;
class ToastDisplay;

class RewardedAdvertisement {
public:
    static constexpr float kCountdownSeconds = 5.f;
    static constexpr float kReloadSeconds = 3.f;

    // `onWatched` and `onLoaded` tell the game (host messages 'y' and 'x').
    RewardedAdvertisement(OverlayClock& clock, ToastDisplay& toasts, std::function<void()> onWatched,
                          std::function<void()> onLoaded);
    ~RewardedAdvertisement();

    // Marks an advertisement as loaded and tells the game (at start).
    void Load();
    // Plays the loaded advertisement; without one, a toast says so and nothing is rewarded.
    void Play();

    bool IsLoaded() const { return loaded_; }
    bool IsPlaying() const { return panel_ != nullptr; }

private:
    void ShowSecondsLeft(float secondsLeft);
    void Finish();

    OverlayClock& clock_;
    ToastDisplay& toasts_;
    std::function<void()> onWatched_;
    std::function<void()> onLoaded_;
    bool loaded_ = false;
    int shownSeconds_ = -1;
    engine::RefPtr<engine::Node> panel_;
    engine::Label* countdownText_ = nullptr;  // owned by panel_
};
