#pragma once
// The advertisements over the game, house advertisements for the maker's other games
// (HouseAdvertisements.h): the bottom banner, the mid-size panel that dialogs ask for, and the
// full-screen advertisement, which a tap dismisses. Showing one that is up already, or hiding
// one that is not, changes nothing; without house games the places stay empty.

#include "host/HouseAdvertisements.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class AdvertisementPanels {
public:
    explicit AdvertisementPanels(house_ads::HouseGames& games) : games_(games) {}
    ~AdvertisementPanels();

    void ShowBanner();
    void HideBanner();
    void ShowMidAd();
    void HideMidAd();
    void ShowFullAd();
    void DismissFullAd();

    bool IsBannerShown() const { return banner_ != nullptr; }
    bool IsMidAdShown() const { return midAd_ != nullptr; }
    bool IsFullAdShown() const { return fullAd_ != nullptr; }

private:
    static void Remove(engine::RefPtr<engine::Node>& panel);

    house_ads::HouseGames& games_;
    engine::RefPtr<engine::Node> banner_;
    engine::RefPtr<engine::Node> midAd_;
    engine::RefPtr<engine::Node> fullAd_;
};
