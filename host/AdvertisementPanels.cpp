/*
 * Keeps one RefPtr for each advertising place, and whether that pointer is null is the only record
 * of the place being free. A show call takes the next game from the HouseGames that all three
 * places share, builds a node from it and puts it on the overlay at that place's z-order. Hiding,
 * dismissing and destruction all go through Remove. When no game is available the pointer stays
 * null, so a later show call tries again.
 */
#include "host/AdvertisementPanels.h"

#include "bridge/GameForHost.h"
#include "engine/base/Log.h"
#include "host/HostPanels.h"
#include "host/HouseAdvertisements.h"

namespace {

constexpr const char* kTag = "DesktopHost";

engine::RefPtr<engine::Node> MakeFullAd(house_ads::HouseGames& games, AdvertisementPanels* owner) {
    std::optional<house_ads::HouseGame> game = games.Next();
    if (!game) return nullptr;
    engine::RefPtr<engine::Node> screen = house_ads::MakeScreen(*game, game_for_host::Words(TEXT_TAP_TO_CLOSE));
    // The handler holds a plain pointer to the owner, so the screen must leave the overlay before
    // the owner goes; the destructor sees to that.
    host_panels::SwallowTouches(screen, [owner] { owner->DismissFullAd(); });
    return screen;
}

// A house advertisement for the next game, or nothing (the place stays empty) without any.
engine::RefPtr<engine::Node> MakeHouseAd(house_ads::HouseGames& games,
                                         engine::RefPtr<engine::Node> (*make)(const house_ads::HouseGame&)) {
    std::optional<house_ads::HouseGame> game = games.Next();
    return game ? make(*game) : nullptr;
}

}  // namespace

AdvertisementPanels::~AdvertisementPanels() {
    Remove(banner_);
    Remove(midAd_);
    Remove(fullAd_);
}

// Takes the member by reference because resetting it is what frees the place: the shown queries
// then answer false and the next show call builds a new panel.
void AdvertisementPanels::Remove(engine::RefPtr<engine::Node>& panel) {
    if (panel) panel->removeFromParent();
    panel.reset();
}

void AdvertisementPanels::ShowBanner() {
    if (banner_) return;
    banner_ = MakeHouseAd(games_, house_ads::MakeBanner);
    if (banner_) host_panels::ShowOnOverlay(banner_, host_panels::kBannerZ);
}

void AdvertisementPanels::HideBanner() { Remove(banner_); }

void AdvertisementPanels::ShowMidAd() {
    if (midAd_) return;
    midAd_ = MakeHouseAd(games_, house_ads::MakePanel);
    if (midAd_) host_panels::ShowOnOverlay(midAd_, host_panels::kMidAdZ);
}

void AdvertisementPanels::HideMidAd() { Remove(midAd_); }

void AdvertisementPanels::ShowFullAd() {
    if (fullAd_) return;
    engine::Log::debug(kTag, "full-screen advertisement shown");
    fullAd_ = MakeFullAd(games_, this);
    if (fullAd_) host_panels::ShowOnOverlay(fullAd_, host_panels::kFullAdZ);
}

void AdvertisementPanels::DismissFullAd() {
    if (!fullAd_) return;
    engine::Log::debug(kTag, "full-screen advertisement closed");
    Remove(fullAd_);
}
