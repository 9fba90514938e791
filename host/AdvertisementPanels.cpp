#include "host/AdvertisementPanels.h"

#include "engine/base/Log.h"
#include "host/HostPanels.h"

namespace {

constexpr const char* kTag = "DesktopHost";
const engine::Color4B kAdFill{236, 178, 52, 255};
const engine::Color4B kAdText{70, 40, 0, 255};

// A slim strip along the bottom edge, so the play scene's bottom buttons stay visible above it.
engine::RefPtr<engine::Node> MakeBanner() {
    engine::RefPtr<engine::LayerColor> panel = host_panels::MakePanel({720.f, 34.f}, kAdFill, {360.f, 17.f});
    host_panels::AddText(panel, "Advertisement", 24.f, {360.f, 17.f}, kAdText);
    return panel;
}

engine::RefPtr<engine::Node> MakeMidAd() {
    engine::RefPtr<engine::LayerColor> panel = host_panels::MakePanel({600.f, 360.f}, kAdFill, {360.f, 900.f});
    host_panels::AddText(panel, "Advertisement", 44.f, {300.f, 210.f}, kAdText);
    host_panels::AddText(panel, "mid-size panel", 28.f, {300.f, 140.f}, kAdText);
    return panel;
}

engine::RefPtr<engine::Node> MakeFullAd(AdvertisementPanels* owner) {
    engine::RefPtr<engine::LayerColor> panel =
        host_panels::MakePanel({720.f, 1280.f}, {34, 60, 110, 255}, {360.f, 640.f});
    host_panels::AddText(panel, "Advertisement", 64.f, {360.f, 760.f});
    host_panels::AddText(panel, "full screen", 34.f, {360.f, 680.f});
    host_panels::AddText(panel, "Tap to close", 30.f, {360.f, 200.f}, {200, 210, 230, 255});
    host_panels::SwallowTouches(panel, [owner] { owner->DismissFullAd(); });
    return panel;
}

}  // namespace

AdvertisementPanels::~AdvertisementPanels() {
    Remove(banner_);
    Remove(midAd_);
    Remove(fullAd_);
}

void AdvertisementPanels::Remove(engine::RefPtr<engine::Node>& panel) {
    if (panel) panel->removeFromParent();
    panel.reset();
}

void AdvertisementPanels::ShowBanner() {
    if (banner_) return;
    banner_ = MakeBanner();
    host_panels::ShowOnOverlay(banner_, host_panels::kBannerZ);
}

void AdvertisementPanels::HideBanner() { Remove(banner_); }

void AdvertisementPanels::ShowMidAd() {
    if (midAd_) return;
    midAd_ = MakeMidAd();
    host_panels::ShowOnOverlay(midAd_, host_panels::kMidAdZ);
}

void AdvertisementPanels::HideMidAd() { Remove(midAd_); }

void AdvertisementPanels::ShowFullAd() {
    if (fullAd_) return;
    engine::Log::debug(kTag, "full-screen advertisement shown");
    fullAd_ = MakeFullAd(this);
    host_panels::ShowOnOverlay(fullAd_, host_panels::kFullAdZ);
}

void AdvertisementPanels::DismissFullAd() {
    if (!fullAd_) return;
    engine::Log::debug(kTag, "full-screen advertisement closed");
    Remove(fullAd_);
}
