#pragma once
// The rewarded advertisement: while one is loaded, playing it covers the game with a house
// advertisement (HouseAdvertisements.h) and a short countdown; when the countdown ends the game
// hears that it was watched (a few seconds later, that a new one is loaded) and a close button
// appears, which takes the screen away.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}

class OverlayClock;
class ToastDisplay;
namespace house_ads {
class HouseGames;
}

class RewardedAdvertisement {
public:
    static constexpr float kCountdownSeconds = 5.f;
    static constexpr float kReloadSeconds = 3.f;

    // `onWatched` and `onLoaded` tell the game (host messages 'y' and 'x').
    RewardedAdvertisement(OverlayClock& clock, ToastDisplay& toasts, house_ads::HouseGames& games,
                          std::function<void()> onWatched, std::function<void()> onLoaded);
    ~RewardedAdvertisement();

    // Marks an advertisement as loaded and tells the game (at start).
    void Load();
    // Plays the loaded advertisement; without one, a toast says so and nothing is rewarded.
    void Play();

    bool IsLoaded() const { return loaded_; }
    // From the start of the countdown until the close button is tapped.
    bool IsPlaying() const { return panel_ != nullptr; }
    // The close button, once the reward is paid; null before.
    engine::Node* CloseButton() const { return closeButton_; }
    void Close();

private:
    void ShowSecondsLeft(float secondsLeft);
    void Finish();
    void ShowCloseButton();

    OverlayClock& clock_;
    ToastDisplay& toasts_;
    house_ads::HouseGames& games_;
    std::function<void()> onWatched_;
    std::function<void()> onLoaded_;
    bool loaded_ = false;
    int shownSeconds_ = -1;
    engine::RefPtr<engine::Node> panel_;
    engine::Label* countdownText_ = nullptr;  // owned by panel_
    engine::Node* closeButton_ = nullptr;     // owned by panel_
};
