/*
 * Turns each request id from the game into a local action and, where an answer is due, a reply
 * through host_replies. Numeric requests meet a short switch first, then four handlers in turn,
 * each telling whether it knew the id; text requests have a switch of their own. The consent
 * country and locale are resolved once, at construction, and feed the start-up report, the
 * promotion and the versus rooms. Start installs the object as the game's connection and the
 * destructor uninstalls it. Callbacks given to the clock and the consent gate capture this object,
 * so they are withdrawn before its members are destroyed.
 */
#include "host/DesktopHost.h"

#include "bridge/ConsentGate.h"
#include "bridge/GameForHost.h"
#include "bridge/HostMessage.h"
#include "bridge/HostRequestId.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Scene.h"
#include "host/HostReplies.h"
#include "host/RecordLines.h"
#include "promotion/MoreEntryPoints.h"

namespace {

constexpr const char* kTag = "DesktopHost";
constexpr int kHelpZ = 1000;  // above every popup of the screen it opens over

std::string DataDir() { return engine::FileUtils::getInstance()->getWritablePath(); }

std::string CloudDirOf(const DesktopHostOptions& options) {
    return options.cloudDir.empty() ? DataDir() + "cloud/" : options.cloudDir;
}

}  // namespace

// Members are built in the order the header declares them, whatever the order here, and later ones
// use earlier ones: the locale reads the consent country, the toasts need the clock, and the
// rewarded advertisement needs clock, toasts and house games. Moving a field in the header can
// therefore hand an unbuilt object to another.
DesktopHost::DesktopHost(DesktopHostOptions options)
    : options_(std::move(options)),
      consentCountry_(ResolveConsentCountry(options_.country)),
      locale_(ResolveHostLocale(options_.language, HostConnection::GameLanguageCodes(), consentCountry_)),
      clock_(OverlayClock::create()),
      toasts_(*clock_),
      ads_(houseGames_),
      rewardAd_(
          *clock_, toasts_, houseGames_,
          [] { host_replies::Message(HostMessage::Make(HostMessageKind::RewardAdWatched)); },
          [] { host_replies::Message(HostMessage::Make(HostMessageKind::RewardAdLoaded)); }),
      pages_(toasts_, options_.windowed),
      records_(DataDir()),
      cloud_(CloudDirOf(options_)) {
    // Without a relay address versus_ stays null, and that null is what the rest of the class
    // tests to choose play without live opponents.
    if (!options_.versusServers.empty())
        versus_ = std::make_unique<VersusRooms>(options_.versusServers, locale_.nation, records_.DisplayName(),
                                                options_.versusTiming);
}

DesktopHost::~DesktopHost() {
    // The waiting callback captures this object, so its ticket is given back first; otherwise
    // consent given later would call into a destroyed host.
    consent_gate::Forget(rewardAdTicket_);
    HostConnection::Uninstall(this);
    // The per-frame callback reaches versus_, which is destroyed before clock_ because it is
    // declared later. Cancelling here, while both still exist, keeps a frame from servicing rooms
    // that are gone.
    clock_->CancelAll();
    clock_->removeFromParent();
}

void DesktopHost::Start() {
    HostConnection::Install(this);
    // The parent check keeps a second call from adding the clock to the overlay twice.
    if (!clock_->getParent()) engine::Director::getInstance()->getOverlayNode()->addChild(clock_);
    engine::Log::debug(kTag, "language %d, nation %s, country code %d, consent country \"%s\", cloud folder %s",
                       locale_.languageIndex, locale_.nation.c_str(), locale_.countryCode, consentCountry_.c_str(),
                       cloud_.Folder().c_str());
    host_replies::ReportLocale(locale_.languageIndex, locale_.countryCode, locale_.nation);
    ConfigurePromotion();
    // Nothing is sent when no save is stored, unlike the answer to an explicit load request, which
    // then carries empty text.
    if (std::optional<std::string> save = cloud_.Load()) host_replies::CloudSave(*save);
    if (records_.IsSignedIn()) host_replies::Message(HostMessage::MakeSignIn(true));
    // The first rewarded advertisement is loaded once consent allows it: at once for a player
    // outside the consent countries or who agreed before, else when the player agrees. The
    // cross-promotion handed over above waits the same way, in the game's MoreManager.
    rewardAdTicket_ = consent_gate::WhenPermitted([this] { rewardAd_.Load(); });
    // The room's network is serviced on the engine thread, every frame, even while the game is frozen.
    if (versus_) clock_->EveryFrame([this] { versus_->Service(); });
}

void DesktopHost::doJniMessage(int id, int a, int b, int c) {
    switch (id) {
        case kRequestAppName: host_replies::AppName(options_.appName); return;
        case kRequestAppVersion: host_replies::AppVersion(TANDRELLE_VERSION); return;
        case kRequestGooglePlayLoad: host_replies::CloudSave(cloud_.Load().value_or("")); return;
        default: break;
    }
    // Evaluation stops at the first handler that returns true, so an id is acted on once, and only
    // an id that all four decline is logged as unknown.
    if (HandleAdvertisement(id) || HandleGameServices(id, a, b) || HandleVersus(id, a) || HandlePageOrShare(id)) return;
    engine::Log::debug(kTag, "request %d (%d %d %d) is not one a host knows; ignored", id, a, b, c);
}

void DesktopHost::doJniMessage(int id, const std::string& text) {
    switch (id) {
        case kRequestUUID: engine::Log::debug(kTag, "device identifier %s noted", text.c_str()); return;
        case kRequestGooglePlaySave:
            // Only success is logged here, since Store reports its own failure.
            if (cloud_.Store(text)) engine::Log::debug(kTag, "cloud save stored (%zu bytes)", text.size());
            return;
        case kRequestToastMessage: toasts_.Show(text, ToastDisplay::kToastSeconds); return;
        case kRequestQuickToastMessage: toasts_.Show(text, ToastDisplay::kQuickToastSeconds); return;
        case kRequestReview: pages_.Open(host_pages::StorePageUrl(text), TEXT_STORE_PAGE); return;
        default: engine::Log::debug(kTag, "request %d with text \"%s\" is not one a host knows; ignored", id, text.c_str());
    }
}

void DesktopHost::doJniMessage(int id, const std::vector<signed char>& bytes) {
    engine::Log::debug(kTag, "request %d with %zu bytes is not one a host knows; ignored", id, bytes.size());
}

// True means that the id was recognised, not that an advertisement appeared: with no house game to
// show, the request still counts as handled.
bool DesktopHost::HandleAdvertisement(int id) {
    switch (id) {
        case kRequestShowBarAd: ads_.ShowBanner(); return true;
        case kRequestHideBarAd: ads_.HideBanner(); return true;
        case kRequestShowMidAd: ads_.ShowMidAd(); return true;
        case kRequestHideMidAd: ads_.HideMidAd(); return true;
        case kRequestFullAd: ads_.ShowFullAd(); return true;
        case kRequestRewardAd: rewardAd_.Play(); return true;
        default: return false;
    }
}

// A score uses both numbers, an achievement only the first. The two lists are built from the
// records at the moment of the request, so a score submitted just before is already taken into
// account.
bool DesktopHost::HandleGameServices(int id, int a, int b) {
    switch (id) {
        case kRequestSignIn: SetSignedIn(true); return true;
        case kRequestSignOut: SetSignedIn(false); return true;
        case kRequestLeaderboardRecord: records_.SubmitScore(a, b); return true;
        case kRequestAchievementRecord: records_.Unlock(a); return true;
        case kRequestLeaderboards:
            list_.Show(game_for_host::Words(TEXT_LEADERBOARDS), record_lines::Leaderboards(records_));
            return true;
        case kRequestAchievements:
            list_.Show(game_for_host::Words(TEXT_ACHIEVEMENTS), record_lines::Achievements(records_));
            return true;
        default: return false;
    }
}

bool DesktopHost::HandleVersus(int id, int a) {
    // The live rooms get the first say. The cases below are reached without a relay, and also with
    // one when the rooms decline the id.
    if (versus_ && versus_->HandleRequest(id, a)) return true;
    switch (id) {
        case kRequestMultiplay:
            // No relay: the matchmaking popup opens all the same and plays a recorded opponent
            // once its waiting time is over.
            engine::Log::debug(kTag, "matchmaking without a relay: a recorded opponent after the wait");
            // The reply carries the player's own nation and display name, as there is no live
            // opponent to describe.
            host_replies::GameReady(VersusRooms::PlayerFields(locale_.nation, records_.DisplayName()));
            return true;
        case kRequestInviteFriends:
        case kRequestInvites:
            engine::Log::debug(kTag, "versus request %d: no opponent on this machine", id);
            toasts_.Show(game_for_host::Words(TEXT_NO_OPPONENT));
            return true;
        // These ids need no action here, but they must be listed: returning false would let them
        // fall through to the log line for unknown requests.
        case kRequestMultiplayMapIndex:
        case kRequestGameStandby:
        case kRequestGameRemainBlock:
        case kRequestGameRematch:
        case kRequestGameExit:
        case kRequestGameStartRematch:
        case kRequestGameFinish:
            engine::Log::debug(kTag, "versus request %d accepted; no opponent to relay it to", id);
            return true;
        default: return false;
    }
}

// The game asks for the maker's catalogue only while its own more-games scene is not ready.
bool DesktopHost::HandlePageOrShare(int id) {
    switch (id) {
        case kRequestReward:
        case kRequestFacebook:
        case kRequestYoutube: pages_.Open(host_pages::MakerPageUrl(), TEXT_MAKER_PAGE); return true;
        case kRequestShare: pages_.Share(host_pages::ShareText(options_.appPackage)); return true;
        case kRequestMoreGame:
            pages_.Open(host_pages::MoreGamesPageUrl(LanguageCode()), TEXT_MORE_GAMES_PAGE);
            return true;
        case kRequestHelp: OpenHelp(); return true;
        default: return false;
    }
}

// The game's own help pages, over whatever screen asked for them.
void DesktopHost::OpenHelp() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // With no running scene there is nothing to attach the pages to, so the request is dropped; it
    // still counts as handled.
    if (!scene) return;
    engine::Log::debug(kTag, "help pages opened");
    scene->addChild(game_for_host::CreateHelpPages().get(), kHelpZ);
}

std::string DesktopHost::LanguageCode() const {
    const std::vector<std::string>& codes = HostConnection::GameLanguageCodes();
    // The cast turns a negative index into a huge value, so one comparison covers both ends: with
    // 10 codes, 9 gives the last code, while 10 and -1 both give empty text.
    const auto index = static_cast<size_t>(locale_.languageIndex);
    return index < codes.size() ? codes[index] : "";
}

void DesktopHost::gdpr_openUrl(const std::string& url) { pages_.Open(url, TEXT_CONSENT_PAGE); }

void DesktopHost::SetSignedIn(bool signedIn) {
    // The state is stored before the game is told, so a request the game makes in response already
    // meets the new state.
    records_.SetSignedIn(signedIn);
    engine::Log::debug(kTag, signedIn ? "signed in to game services" : "signed out of game services");
    host_replies::Message(HostMessage::MakeSignIn(signedIn));
}

void DesktopHost::ConfigurePromotion() const {
    // Without a promotion address the installed packages are not passed on either.
    if (options_.promoUrl.empty()) return;
    for (const std::string& package : options_.installedPackages)
        Java_com_vantorel_util_MoreManager_NativeInstallPackage(nullptr, nullptr, package.c_str());
    // The layout is passed as a number: 0 for wide, 1 for tall.
    const int screen = options_.promoWide ? 0 : 1;
    engine::Log::debug(kTag, "cross-promotion: %s (%s layout, %zu installed games)", options_.promoUrl.c_str(),
                       options_.promoWide ? "wide" : "tall", options_.installedPackages.size());
    const std::string country = PromotionCountry(consentCountry_);
    Java_com_vantorel_util_MoreManager_NativeMoreSet(nullptr, nullptr, "AOS_PACKAGE", "webp", country.c_str(),
                                                     options_.appPackage.c_str(), options_.promoUrl.c_str(), screen, 0);
}

