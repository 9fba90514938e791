#pragma once
// The desktop host: what the phone's host application does for the game, done in-process for a
// desktop. It answers every request the bridge sends (HostRequestId.h) through the game's
// exported entry points: app name and version, language and country, advertisements and toasts
// drawn on the director's overlay, game-service sign-in, leaderboards and achievements kept in
// the data folder, cloud saves in a folder that several data folders may share, the
// cross-promotion's configuration (--promo-url, --installed), the game's help pages, sharing
// through the clipboard, and store, maker, more-games and consent pages opened in the browser
// for a game in a window (else named in a toast, HostPages.h); the consent class reports the
// device country. Versus play goes through a relay's real-time rooms when one is given
// (--versus-server, VersusRooms.h); without one, matchmaking opens the game's popup, which plays
// a recorded opponent after its waiting time, and invitations answer "no opponent".

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/HostPages.h"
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
    std::vector<RelayAddress> versusServers;  // --versus-server; none = no live opponents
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
    std::string LiveMatchRelay() const { return versus_ ? versus_->MatchRelay() : ""; }
    // Handles what the relay has sent, also while the game's frames are paused (a minimised
    // window): the seat stays the player's and the room's messages wait for the game.
    void ServiceConnections() {
        if (versus_) versus_->Service();
    }

private:
    bool HandleAdvertisement(int id);
    bool HandleGameServices(int id, int a, int b);
    bool HandleVersus(int id, int a);
    bool HandlePageOrShare(int id);
    void SetSignedIn(bool signedIn);
    // As a phone's host at start-up: the installed games, then where the configuration lies.
    void ConfigurePromotion() const;
    void OpenHelp();
    // The code of the player's language ("de"), as the game's list writes it.
    std::string LanguageCode() const;

    DesktopHostOptions options_;
    std::string consentCountry_;  // the one device country (before the locale, which follows it)
    HostLocale locale_;
    engine::RefPtr<OverlayClock> clock_;
    ToastDisplay toasts_;
    house_ads::HouseGames houseGames_;
    AdvertisementPanels ads_;
    RewardedAdvertisement rewardAd_;
    host_pages::PageOpener pages_;
    RecordListPanel list_;
    GameServiceRecords records_;
    CloudSaveFolder cloud_;
    std::unique_ptr<VersusRooms> versus_;  // with a relay only; serviced every frame
    int rewardAdTicket_ = 0;               // the first rewarded advertisement waiting for consent
};
