#include "host/RewardedAdvertisement.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/text/Label.h"
#include "host/HostPanels.h"
#include "host/OverlayClock.h"
#include "host/ToastDisplay.h"

namespace {

constexpr const char* kTag = "DesktopHost";
const engine::Color4B kFill{22, 120, 92, 255};
const engine::Color4B kSoftText{200, 235, 222, 255};

std::string SecondsText(int seconds) { return "Reward in " + std::to_string(seconds) + " s"; }

// The panel, and through `countdownText` the line that counts down.
engine::RefPtr<engine::Node> MakePanel(engine::Label** countdownText) {
    engine::RefPtr<engine::LayerColor> panel = host_panels::MakePanel({720.f, 1280.f}, kFill, {360.f, 640.f});
    host_panels::AddText(panel, "Rewarded advertisement", 52.f, {360.f, 820.f});
    *countdownText = host_panels::AddText(panel, SecondsText(0), 64.f, {360.f, 640.f});
    host_panels::AddText(panel, "Watch to the end for your rubies", 30.f, {360.f, 480.f}, kSoftText);
    host_panels::SwallowTouches(panel, nullptr);
    return panel;
}

}  // namespace

RewardedAdvertisement::RewardedAdvertisement(OverlayClock& clock, ToastDisplay& toasts,
                                             std::function<void()> onWatched, std::function<void()> onLoaded)
    : clock_(clock), toasts_(toasts), onWatched_(std::move(onWatched)), onLoaded_(std::move(onLoaded)) {}

RewardedAdvertisement::~RewardedAdvertisement() {
    if (panel_) panel_->removeFromParent();
}

void RewardedAdvertisement::Load() {
    loaded_ = true;
    engine::Log::debug(kTag, "rewarded advertisement loaded");
    onLoaded_();
}

void RewardedAdvertisement::Play() {
    if (!loaded_) {  // also while one is playing
        engine::Log::debug(kTag, "rewarded advertisement asked for while none is ready");
        toasts_.Show("No advertisement ready yet");
        return;
    }
    loaded_ = false;
    engine::Log::debug(kTag, "rewarded advertisement playing");
    panel_ = MakePanel(&countdownText_);
    host_panels::ShowOnOverlay(panel_, host_panels::kRewardAdZ);
    shownSeconds_ = -1;
    clock_.Countdown(kCountdownSeconds, [this](float left) { ShowSecondsLeft(left); }, [this] { Finish(); });
}

void RewardedAdvertisement::ShowSecondsLeft(float secondsLeft) {
    const int seconds = static_cast<int>(std::ceil(secondsLeft - 1e-3f));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    countdownText_->setString(SecondsText(seconds));
}

void RewardedAdvertisement::Finish() {
    panel_->removeFromParent();
    panel_.reset();
    countdownText_ = nullptr;
    engine::Log::debug(kTag, "rewarded advertisement watched");
    onWatched_();
    clock_.After(kReloadSeconds, [this] { Load(); });
}
