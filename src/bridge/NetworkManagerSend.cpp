// NetworkManager's requests to the host: each is one message id with its arguments.

#include <algorithm>
#include <array>
#include <vector>

#include "bridge/ConsentGate.h"
#include "bridge/HostConnection.h"
#include "bridge/HostRequestId.h"
#include "bridge/NetworkManager.h"
#include "core/MainManager.h"
#include "engine/base/Log.h"
#include "persistence/FileManager.h"

namespace {
constexpr const char* kTag = "NetworkManager";
// Byte requests have no length argument, so this fixed size is what gets read from the caller's
// buffer.
constexpr size_t kByteMessageSize = 32;

// The requests consent governs: advertisements shown, the device identifier, and account data
// (game-service sign-in, cloud saves, records, the name handed to a versus opponent). While the
// consent gate is closed they are dropped here with a log line; every other request (app name,
// toasts, pages, hiding an advertisement) always goes through.
constexpr std::array kConsentGovernedRequests = {
    kRequestUUID,          kRequestSignIn,  kRequestGooglePlaySave,    kRequestGooglePlayLoad,    kRequestMultiplay,
    kRequestInviteFriends, kRequestInvites, kRequestLeaderboardRecord, kRequestAchievementRecord, kRequestShowMidAd,
    kRequestShowBarAd,     kRequestFullAd,  kRequestRewardAd,
};

// True means the caller must drop the request. Nothing is queued, so a request refused here has to
// be made again once consent is given.
bool HeldBackByConsent(int id) {
    const bool governed = std::find(kConsentGovernedRequests.begin(), kConsentGovernedRequests.end(), id) !=
                          kConsentGovernedRequests.end();
    // The gate is asked on each governed request and its answer is not kept, so a change of
    // consent applies from the next request on.
    if (!governed || consent_gate::Permits()) return false;
    engine::Log::debug(kTag, "request %d held back: consent has not been given", id);
    return true;
}

}  // namespace

void NetworkManager::SendInit() {}

// The log line is written before the consent and host checks, so it shows that a request was made,
// not that the host received it. With no host connection installed the request ends here silently.
void NetworkManager::SendInterMsg(int id, int a, int b, int c) {
    engine::Log::debug(kTag, "NetworkManager::JniMessage = %d %d %d %d", id, a, b, c);
    if (HeldBackByConsent(id)) return;
    if (HostConnection* host = HostConnection::Installed()) host->doJniMessage(id, a, b, c);
}

void NetworkManager::SendInterMsg(int id, std::string text) {
    engine::Log::debug(kTag, "NetworkManager::JniMessage(String) = %d %s", id, text.c_str());
    if (HeldBackByConsent(id)) return;
    if (HostConnection* host = HostConnection::Installed()) host->doJniMessage(id, text);
}

// The buffer must hold at least 32 readable bytes, even for a shorter message. The host is handed
// a vector of its own, so the caller keeps ownership of the buffer.
void NetworkManager::SendInterMsg(int id, signed char* bytes) {
    engine::Log::debug(kTag, "NetworkManager::JniMessage(Byte) = %d", id);
    HostConnection* host = HostConnection::Installed();
    if (!host || !bytes || HeldBackByConsent(id)) return;
    host->doJniMessage(id, std::vector<signed char>(bytes, bytes + kByteMessageSize));
}

void NetworkManager::SendMultiplay() { SendInterMsg(kRequestMultiplay); }

// Sent in answer to the host's MapRequest message. The map number travels as the first argument
// and the other two stay 0.
void NetworkManager::SendMultiplay_MapIndex() {
    SendInterMsg(kRequestMultiplayMapIndex, MainManager::GetInstance()->GetNormalMapRandomNum());
}

void NetworkManager::SendGameStandby() { SendInterMsg(kRequestGameStandby); }
void NetworkManager::SendGameRemainBlock(int status) { SendInterMsg(kRequestGameRemainBlock, status); }
// Only tells the host. The player's own rematch flag lives in VersusSession and is set separately
// through AskForRematch.
void NetworkManager::SendGameRematch() { SendInterMsg(kRequestGameRematch); }
void NetworkManager::SendGameFinish(int status) { SendInterMsg(kRequestGameFinish, status); }

void NetworkManager::SendGameExit() { SendInterMsg(kRequestGameExit); }
// ReceiveEnemyRematch sends this when the opponent asks and the player has already asked.
void NetworkManager::SendGameStartRematch() { SendInterMsg(kRequestGameStartRematch); }
void NetworkManager::SendUUID(const std::string& uuid) { SendInterMsg(kRequestUUID, uuid); }
void NetworkManager::SendAppName() { SendInterMsg(kRequestAppName); }
void NetworkManager::SendAppVersion() { SendInterMsg(kRequestAppVersion); }
// The signedIn flag does not change here; it follows the host's SignInChanged message. Sign-in is
// governed by consent while sign-out is not, so signing out still works with the gate closed.
void NetworkManager::SendSignIn() { SendInterMsg(kRequestSignIn); }
void NetworkManager::SendSignOut() { SendInterMsg(kRequestSignOut); }

// Without a loaded user record there is nothing to save and no request goes out. It also runs on
// the host's SaveRequest and after ReceiveDataLoad has adopted a cloud save. The record is turned
// into text before the consent check, so that work is done even if the request is then held back.
void NetworkManager::SendGooglePlaySave() {
    const UserInfo* user = MainManager::GetInstance()->GetUser();
    if (!user) return;
    SendInterMsg(kRequestGooglePlaySave, FileManager::GetInstance()->ParseUserFile_ToStr(*user));
}

void NetworkManager::SendGooglePlayLoad() { SendInterMsg(kRequestGooglePlayLoad); }
void NetworkManager::SendReward() { SendInterMsg(kRequestReward); }
void NetworkManager::SendInvatefriends() { SendInterMsg(kRequestInviteFriends); }
void NetworkManager::SendInvates() { SendInterMsg(kRequestInvites); }
void NetworkManager::SendLeaderboards() { SendInterMsg(kRequestLeaderboards); }
void NetworkManager::SendAchivements() { SendInterMsg(kRequestAchievements); }

// The board goes first and the value second: board 2 with value 500 is sent as 2, 500, 0.
void NetworkManager::SendLeaderboardRecode(int leaderboard, int value) {
    SendInterMsg(kRequestLeaderboardRecord, leaderboard, value);
}

void NetworkManager::SendAchievementRecode(int achievement, int value) {
    SendInterMsg(kRequestAchievementRecord, achievement, value);
}

// Showing needs consent but hiding does not, so an advertisement already on screen can still be
// removed after the gate closes.
void NetworkManager::SendShowMidAd() { SendInterMsg(kRequestShowMidAd); }
void NetworkManager::SendHideMidAd() { SendInterMsg(kRequestHideMidAd); }
void NetworkManager::SendShowBarAd() { SendInterMsg(kRequestShowBarAd); }
void NetworkManager::SendHideBarAd() { SendInterMsg(kRequestHideBarAd); }
void NetworkManager::SendFullAd() { SendInterMsg(kRequestFullAd); }
// No rubies are granted here; they are added when the host reports RewardAdWatched.
void NetworkManager::SendRewardAd() { SendInterMsg(kRequestRewardAd); }
void NetworkManager::SendFacebook() { SendInterMsg(kRequestFacebook); }
void NetworkManager::SendYoutube() { SendInterMsg(kRequestYoutube); }
void NetworkManager::SendShare() { SendInterMsg(kRequestShare); }
void NetworkManager::SendToastMessage(const std::string& text) { SendInterMsg(kRequestToastMessage, text); }

void NetworkManager::SendQuickToastMessage(const std::string& text) {
    SendInterMsg(kRequestQuickToastMessage, text);
}

void NetworkManager::SendReview(const std::string& packageName) { SendInterMsg(kRequestReview, packageName); }
void NetworkManager::SendMoreGame() { SendInterMsg(kRequestMoreGame); }
void NetworkManager::SendHelp() { SendInterMsg(kRequestHelp); }
