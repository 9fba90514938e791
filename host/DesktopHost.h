#pragma once
// The desktop host: what the phone's host application does for the game, done in-process for a
// desktop. It answers every request the bridge sends (HostRequestId.h) through the game's
// exported entry points: app name and version, language and country, placeholder
// advertisements and toasts drawn on the director's overlay, game-service sign-in,
// leaderboards and achievements kept in the data folder, cloud saves in a folder that several
// data folders may share, the cross-promotion's configuration (--promo-url, --installed), and
// for a game in a window on a desktop with a display store pages and the consent page opened in
// the browser (else a toast with a log line, as for sharing, help and web pages); the consent
// class reports the device country. Versus play goes through a relay's real-time rooms when one
// is given (--versus-server, VersusRooms.h); without one a desktop has no opponent: such requests
// are accepted and answered with "no opponent".

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/HostConnection.h"
#include "host/AdvertisementPanels.h"
#include "host/CloudSaveFolder.h"
#include "host/GameServiceRecords.h"
#include "host/HostLocale.h"
#include "host/OverlayClock.h"
#include "host/RecordListPanel.h"
#include "host/RewardedAdvertisement.h"
#include "host/ToastDisplay.h"
#include "host/VersusRooms.h"

struct DesktopHostOptions {
    std::string language;  // --lang; empty = the environment's locale
    std::string cloudDir;  // --cloud-dir; empty = "cloud/" inside the data folder
    std::string country;   // --country; empty = the region of the environment's locale
    bool windowed = false;  // web pages open in the desktop's browser only for a game in a window
    std::string appName = "Tandrelle";
    std::string appPackage = "com.vantorel.ricobolt4";  // this app's store identifier
    std::string promoUrl;                               // --promo-url; empty = no cross-promotion
    std::vector<std::string> installedPackages;         // --installed
    bool promoWide = false;                             // --promo-layout wide
    std::optional<RelayAddress> versusServer;  // --versus-server; none = no live opponents
    VersusRoomClient::Timing versusTiming;
};

class DesktopHost : public HostConnection {
public:
    // The data folder is the engine's writable path at construction.
    explicit DesktopHost(DesktopHostOptions options);
    ~DesktopHost() override;

    // Before the application launches: installs the host, reports the language, country and
    // nation at once, hands over the cross-promotion's configuration, and queues for the first frame the stored cloud save, the sign-in state
    // and the first rewarded advertisement being loaded.
    void Start();

    void doJniMessage(int id, int a, int b, int c) override;
    void doJniMessage(int id, const std::string& text) override;
    void doJniMessage(int id, const std::vector<signed char>& bytes) override;
    std::string gdpr_getCountry() override { return consentCountry_; }
    void gdpr_openUrl(const std::string& url) override;

    const HostLocale& Locale() const { return locale_; }
    const ToastDisplay& Toasts() const { return toasts_; }
    const AdvertisementPanels& Ads() const { return ads_; }
    AdvertisementPanels& Ads() { return ads_; }
    const RewardedAdvertisement& RewardAd() const { return rewardAd_; }
    const RecordListPanel& List() const { return list_; }
    RecordListPanel& List() { return list_; }
    const GameServiceRecords& Records() const { return records_; }
    const CloudSaveFolder& Cloud() const { return cloud_; }
    // Waiting for a live opponent through the relay, or paired with one.
    bool InLiveRoom() const { return versus_ && versus_->InLiveRoom(); }

private:
    bool HandleAdvertisement(int id);
    bool HandleGameServices(int id, int a, int b);
    bool HandleVersus(int id, int a);
    bool HandlePageOrShare(int id);
    void SetSignedIn(bool signedIn);
    // As a phone's host at start-up: the installed games, then where the configuration lies.
    void ConfigurePromotion() const;
    void OpenStorePage(const std::string& package);
    // A log line and a toast naming what a phone would open.
    void Announce(const std::string& action);

    DesktopHostOptions options_;
    HostLocale locale_;
    std::string consentCountry_;
    engine::RefPtr<OverlayClock> clock_;
    ToastDisplay toasts_;
    AdvertisementPanels ads_;
    RewardedAdvertisement rewardAd_;
    RecordListPanel list_;
    GameServiceRecords records_;
    CloudSaveFolder cloud_;
    std::unique_ptr<VersusRooms> versus_;  // with a relay only; serviced every frame
};
