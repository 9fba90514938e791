/*
 * Runs a rewarded showing as a chain of clock callbacks. Play uses up the loaded advertisement,
 * puts up the screen and starts the countdown, whose ticks rewrite the footer text. At its end
 * Finish reports the reward, schedules the next Load and adds the button that leads to Close.
 * Whether one is ready and whether a screen is up are kept apart, in loaded_ and panel_, since the
 * next one may load while the old screen still stands.
 */
#include "host/RewardedAdvertisement.h"

#include <cmath>
#include <string>

#include "bridge/GameForHost.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "host/HostPanels.h"
#include "host/HouseAdvertisements.h"
#include "host/OverlayClock.h"
#include "host/ToastDisplay.h"

namespace {

constexpr const char* kTag = "DesktopHost";
constexpr const char* kCloseButton = "promotion-sample/x.webp";
const engine::Vec2 kClosePosition{650.f, 1210.f};

using game_for_host::Words;

std::string SecondsText(int seconds) {
    std::string text = Words(TEXT_REWARD_COUNTDOWN);
    const size_t number = text.find("{n}");
    if (number != std::string::npos) text.replace(number, 3, std::to_string(seconds));
    return text;
}

// The house screen for the next game, else a plain one; `footer` is where the countdown shows.
engine::RefPtr<engine::Node> MakeScreen(house_ads::HouseGames& games, engine::Label** footer) {
    // Asking for the next game moves the turn on in the HouseGames object the caller handed in.
    std::optional<house_ads::HouseGame> game = games.Next();
    // The zero is a placeholder: Play starts the countdown straight after, and its first tick
    // overwrites the text.
    engine::RefPtr<engine::Node> screen = game ? house_ads::MakeScreen(*game, SecondsText(0), footer) : nullptr;
    if (!screen) {
        // Size and footer position match the house screen, so the countdown appears in the same
        // place either way.
        screen = host_panels::MakePanel({720.f, 1280.f}, {36, 40, 96, 255}, {360.f, 640.f});
        *footer = host_panels::AddText(screen, SecondsText(0), 34.f, {360.f, 200.f});
    }
    return screen;
}

}  // namespace

RewardedAdvertisement::RewardedAdvertisement(OverlayClock& clock, ToastDisplay& toasts, house_ads::HouseGames& games,
                                             std::function<void()> onWatched, std::function<void()> onLoaded)
    : clock_(clock),
      toasts_(toasts),
      games_(games),
      onWatched_(std::move(onWatched)),
      onLoaded_(std::move(onLoaded)) {}

RewardedAdvertisement::~RewardedAdvertisement() {
    // Dropping the reference alone would not take the screen off the overlay, which holds it as a
    // child.
    if (panel_) panel_->removeFromParent();
}

void RewardedAdvertisement::Load() {
    // Set before the callback, so a listener that asks IsLoaded from within it gets the new
    // answer.
    loaded_ = true;
    engine::Log::debug(kTag, "rewarded advertisement loaded");
    onLoaded_();
}

void RewardedAdvertisement::Play() {
    if (!loaded_) {  // also while one is playing
        engine::Log::debug(kTag, "rewarded advertisement asked for while none is ready");
        toasts_.Show(Words(TEXT_NO_AD_READY));
        return;
    }
    // Cleared before the screen goes up, so a second call during the countdown ends at the toast
    // above and starts no second countdown.
    loaded_ = false;
    engine::Log::debug(kTag, "rewarded advertisement playing");
    panel_ = MakeScreen(games_, &countdownText_);
    // No handler is passed, so a tap on the screen itself does not close it.
    host_panels::SwallowTouches(panel_, nullptr);
    host_panels::ShowOnOverlay(panel_, host_panels::kRewardAdZ);
    // No countdown shows -1, so the first tick is sure to write its number. This must come before
    // Countdown, which ticks at once.
    shownSeconds_ = -1;
    clock_.Countdown(kCountdownSeconds, [this](float left) { ShowSecondsLeft(left); }, [this] { Finish(); });
}

void RewardedAdvertisement::ShowSecondsLeft(float secondsLeft) {
    // Rounds up, so 4.2 left reads 5. The small subtraction keeps frame rounding from showing a
    // second too many: 4.0005 reads 4, not 5.
    const int seconds = static_cast<int>(std::ceil(secondsLeft - 1e-3f));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    countdownText_->setString(SecondsText(seconds));
}

// The reward is paid when the countdown ends; the screen stays until its close button is tapped.
void RewardedAdvertisement::Finish() {
    countdownText_->setString(Words(TEXT_REWARD_EARNED));
    engine::Log::debug(kTag, "rewarded advertisement watched");
    // The game hears of the reward now and of the new advertisement only after the reload time, in
    // that order.
    onWatched_();
    clock_.After(kReloadSeconds, [this] { Load(); });
    ShowCloseButton();
}

void RewardedAdvertisement::ShowCloseButton() {
    engine::RefPtr<engine::Node> button;
    if (engine::FileUtils::getInstance()->isFileExist(kCloseButton)) button = engine::Sprite::create(kCloseButton);
    if (!button) {
        button = host_panels::MakePanel({84.f, 84.f}, {210, 60, 60, 255}, {0.f, 0.f});
        host_panels::AddText(button, "X", 44.f, {42.f, 42.f});
        button->setAnchorPoint({0.5f, 0.5f});
    }
    button->setPosition(kClosePosition);
    panel_->addChild(button);
    closeButton_ = button.get();
    host_panels::OnTapInside(button, [this] { Close(); });
}

void RewardedAdvertisement::Close() {
    if (!panel_) return;
    engine::Log::debug(kTag, "rewarded advertisement closed");
    panel_->removeFromParent();
    panel_.reset();
    // The label and the button belong to the panel, so these plain pointers are cleared with it.
    countdownText_ = nullptr;
    closeButton_ = nullptr;
}
