#pragma once
// The cross-promotion manager: fetches the promotion configuration the host points it at,
// keeps the games that may be shown on this platform and in this country, downloads their
// pictures into the cache folder (PictureCache.h), checks that every picture loads, and from
// then on says the more-games scene can be shown.
//
// Not configured (never ready) -> loading (after connect_cdn) -> ready, or stuck not ready (an
// "empty" picture key, fewer than 12 games, a failed download, a picture that does not load).
// Each connect_cdn starts over; answers to the requests of an earlier configuration are
// dropped. HTTP answers arrive on the engine thread (the engine's client hands them over), so
// nothing here is locked. One instance lives for the whole process.

#include <string>
#include <vector>

#include <json/value.h>

#include "engine/base/Ref.h"
#include "engine/net/HttpResponse.h"
#include "promotion/MoreTypes.h"

class MoreManager : public engine::Ref {
public:
    static constexpr int kDefaultRate = 10;

    static MoreManager* getInstance();
    // Deletes the instance; the next getInstance starts unconfigured (tests start clean).
    static void closeInstance();

    // (Re)configures and fetches the configuration at `url` (http and https only).
    void connect_cdn(VANT_OS os, VANT_IMGTYPE type, VANT_SCREEN screen, const std::string& appId,
                     const std::string& country, const std::string& url, bool startOfferOff);
    // Whether the scene may be shown now. The first question after a configuration (the
    // start-up flow's) answers yes only with a chance of `rate` percent, and never with
    // startOfferOff or before the pictures are ready; every later question answers `ready`.
    bool isMoreViewOk();
    // 12 games in a random order and the six picture paths for one scene; both untouched while
    // the promotion is not ready.
    void getIconlist(MoreIconList& icons, _MoreEtcImgInfo& pictures);
    // The host reports one of the publisher's games as installed on this device.
    void addInstalledPackage(const std::string& package) { installedPackages.push_back(package); }

    // The steps of a configuration, public for the host entry points and tests.
    void setMoreJson(const std::string& document);
    void setEtcProc(uint8_t index);
    void package_install_check();
    static bool is_exist_file(const std::string& path);
    // Equal length and equal characters after lower-casing.
    static bool iequals(const std::string& a, const std::string& b);
    // The pieces of `text` between `separator`s, in order; an empty text gives none and a
    // trailing separator adds no empty piece.
    static void parse(std::vector<std::string>& out, const std::string& text, char separator);

    bool isReady() const { return ready; }
    VANT_SCREEN getScreen() const { return screen; }
    int getRate() const { return rate; }
    const std::vector<_IconInfo>& getIcons() const { return icons; }

private:
    MoreManager() = default;

    void ResetForConfiguration(bool startOfferOffValue);
    // A GET whose answer reaches `handler` only while this configuration is the current one.
    void Fetch(const std::string& url, void (MoreManager::*handler)(const engine::HttpResponse&));
    void OnConfiguration(const engine::HttpResponse& response);
    void OnEtcPicture(const engine::HttpResponse& response);
    void OnIconPicture(const engine::HttpResponse& response);
    // Reads one element of "PACKAGE"; appends it to icons when it may be shown here.
    void AddPackage(const Json::Value& element);
    bool IsShownInDeviceCountry(const std::string& allowList, const std::string& denyList) const;
    // Deletes the cached pictures this configuration does not name.
    void EvictUnnamedPictures(const std::string& otherBackgroundUrl) const;
    // Every picture on disk and at least 12 games: the readiness check may run.
    bool AllPicturesCounted() const;
    bool CheckEtcPicturesLoad();
    // The icons that were on disk; stops at the first that does not load.
    int CheckIconPicturesLoad();

    VANT_OS os = VANT_OS_AOS;
    VANT_SCREEN screen = VANT_SCREEN_COL;
    int16_t rate = kDefaultRate;
    bool ready = false;
    bool firstQuery = true;
    bool startOfferOff = false;
    int16_t iconCount = 0;
    int16_t etcCount = 0;
    std::string imageExt;
    std::string appId;
    std::string deviceCountry;
    std::vector<_IconInfo> icons;
    std::vector<std::string> installedPackages;
    _etcInfo etcInfos[MORE_ETC_COUNT];
    // Which configuration the requests in flight belong to; unique across instances.
    unsigned configuration_ = 0;
    int consentTicket_ = 0;  // the configuration's fetch waiting for consent
};
