#pragma once
// The game's bridge to its host application: every request to the host (advertisements, game
// services, cloud saves, versus rooms, sharing, store pages, toasts) is one numbered message,
// and every answer arrives through the native entry points (NativeEntryPoints.h). Host
// messages get the bridge's own effect (flags, rubies, saves) and are then handed to every
// registered listener in ascending order of the listeners' addresses.
//
// Engine thread only: the host calls the entry points on the engine thread, or hands its calls
// over to it first.

#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "bridge/VersusSession.h"
#include "common/TemplateSingleton.h"

namespace engine {
class Ref;
}

class NetworkManager : public TemplateSingleton<NetworkManager> {
public:
    using RefreshCallback = std::function<void(signed char*)>;

    // The sign-in flag, read by the game-services menu.
    bool signedIn = false;  // the host reported a signed-in game-services account

    // The versus match's opponent and rematch state, changed only through its named changes.
    VersusSession& Versus() { return versus_; }
    const VersusSession& Versus() const { return versus_; }

    // ---- transport ----
    void SendInit();
    void SendInterMsg(int id, int a = 0, int b = 0, int c = 0);
    void SendInterMsg(int id, std::string text);
    // Hands the host exactly 32 bytes copied from `bytes`.
    void SendInterMsg(int id, signed char* bytes);

    // ---- requests ----
    void SendMultiplay();
    void SendMultiplay_MapIndex();
    void SendGameStandby();
    void SendGameRemainBlock(int status);
    // A live match has ended on this side: its final status, for the host's verdict ('v').
    void SendGameFinish(int status);
    void SendGameRematch();
    void SendGameExit();
    void SendGameStartRematch();
    void SendUUID(const std::string& uuid);
    void SendAppName();
    void SendAppVersion();
    void SendSignIn();
    void SendSignOut();
    // The current user record as the save file's JSON text.
    void SendGooglePlaySave();
    void SendGooglePlayLoad();
    void SendReward();
    void SendInvatefriends();
    void SendInvates();
    void SendLeaderboards();
    void SendAchivements();
    void SendLeaderboardRecode(int leaderboard, int value);
    void SendAchievementRecode(int achievement, int value = 0);
    void SendShowMidAd();
    void SendHideMidAd();
    void SendShowBarAd();
    void SendHideBarAd();
    void SendFullAd();
    void SendRewardAd();
    void SendFacebook();
    void SendYoutube();
    void SendShare();
    void SendToastMessage(const std::string& text);
    void SendQuickToastMessage(const std::string& text);
    void SendReview(const std::string& packageName);
    void SendMoreGame();
    void SendHelp();

    // ---- answers from the host ----
    void ReceiveAppName(const std::string& name);
    void ReceiveAppVersion(const std::string& version);
    void ReceiveNation(const std::string& nation);
    void ReceiveContryCode(int countryCode);
    void ReceiveLanguageCode(int languageIndex);
    // A cloud save: adopted only when its save count is higher than the local one.
    void ReceiveDataLoad(const std::string& text);
    // A host message whose buffer holds at least its kind's length (see HostMessage.h).
    void ReceiveInterMsg(signed char* message);
    // A host message of `length` bytes from outside: one too short for its kind is dropped
    // whole with a log line. Returns whether it was processed.
    bool ReceiveInterMsg(const signed char* bytes, size_t length);
    // Opens the matchmaking popup over the running scene (during the next frame).
    void ReceiveReadyMulti(const std::string& matchText);
    // opponentMode 0: live opponent, 1: recorded opponent; other values are ignored.
    void ReceiveStartMulti(const std::string& matchText, int mapNumber, int opponentMode);
    void ReceiveInvite();
    // False silences every sound (a full-screen advertisement plays), true gives it back.
    void ReceiveSoundFullAds(bool on);
    void ReceiveSafeareaScale(float x, float y);

    // ---- listener registry ----
    // A second registration of the same owner keeps the first callback.
    void PushRefreshCallback(engine::Ref* owner, RefreshCallback callback);
    void PopRefreshCallback(engine::Ref* owner);
    size_t GetRefreshCallbackCount() const { return refreshCallbacks.size(); }

private:
    VersusSession versus_;
    friend class TemplateSingleton<NetworkManager>;
    NetworkManager() = default;

    void ApplyBridgeEffect(const signed char* message);
    void ReceiveSignIn(bool signedInNow);
    void ReceiveRubyGrant(int amount);
    void ReceiveRewardAdWatched();
    void ReceiveEnemyRematch();
    void NotifyListeners(signed char* message);

    std::map<engine::Ref*, RefreshCallback> refreshCallbacks;
};
