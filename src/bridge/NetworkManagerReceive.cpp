// NetworkManager's side of the host's answers: the values the host reports, host messages with
// the bridge's own effect of each kind, and the versus match start.

#include <algorithm>
#include <vector>

#include "audio/AudioManager.h"
#include "bridge/HostMessage.h"
#include "bridge/MultiMatchPopup.h"
#include "bridge/NetworkManager.h"
#include "core/GlobalTextList.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "core/TextManager.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"

namespace {
constexpr const char* kTag = "NetworkManager";
}

void NetworkManager::ReceiveAppName(const std::string& name) { MainManager::GetInstance()->appName = name; }

void NetworkManager::ReceiveAppVersion(const std::string& version) {
    MainManager::GetInstance()->appVersion = version;
}

void NetworkManager::ReceiveNation(const std::string& nation) { MainManager::GetInstance()->nation = nation; }

void NetworkManager::ReceiveContryCode(int countryCode) { MainManager::GetInstance()->countryCode = countryCode; }

void NetworkManager::ReceiveLanguageCode(int languageIndex) {
    MainManager::GetInstance()->languageIndex = languageIndex;
}

void NetworkManager::ReceiveSoundFullAds(bool on) { AudioManager::GetInstance()->SetSoundFullAds(on); }

void NetworkManager::ReceiveSafeareaScale(float x, float y) {
    MainManager::GetInstance()->safeAreaScale = engine::Vec2(x, y);
}

bool NetworkManager::ReceiveInterMsg(const signed char* bytes, size_t length) {
    if (!bytes || length == 0) {
        engine::Log::debug(kTag, "empty host message dropped");
        return false;
    }
    const char kind = static_cast<char>(bytes[0]);
    const size_t needed = HostMessage::MinimumLength(kind);
    if (length < needed) {
        engine::Log::debug(kTag, "host message '%c' of %zu bytes dropped: its kind needs %zu", kind, length, needed);
        return false;
    }
    // A private copy with a zero byte after the end, so that the log line's byte 1 and the
    // match text of a 'c' without its terminator stay inside the buffer.
    std::vector<signed char> message(bytes, bytes + length);
    message.push_back(0);
    ReceiveInterMsg(message.data());
    return true;
}

void NetworkManager::ReceiveInterMsg(signed char* message) {
    engine::Log::debug(kTag, "NetworkManager::ReceiveGooglePlayMsg = %c, %c", message[0], message[1]);
    ApplyBridgeEffect(message);
    NotifyListeners(message);
}

void NetworkManager::ApplyBridgeEffect(const signed char* message) {
    switch (HostMessage::KindOf(message)) {
        case HostMessageKind::MapRequest: SendMultiplay_MapIndex(); break;
        case HostMessageKind::OpponentRematch: ReceiveEnemyRematch(); break;
        case HostMessageKind::OpponentBack: versus_.OpponentBack(); break;
        case HostMessageKind::Invite: ReceiveInvite(); break;
        case HostMessageKind::SignInChanged: ReceiveSignIn(message[1] != 0); break;
        case HostMessageKind::RecordReloaded: MainManager::GetInstance()->InitUserInfoFromFile(); break;
        case HostMessageKind::SaveRequest: SendGooglePlaySave(); break;
        case HostMessageKind::ConnectionLost:
        case HostMessageKind::OpponentLeft: versus_.LoseOpponent(); break;
        case HostMessageKind::RubyGrant: ReceiveRubyGrant(HostMessage::ReadInt32(message)); break;
        case HostMessageKind::RewardAdLoaded: MainManager::GetInstance()->SetRewardAds(true, 1); break;
        case HostMessageKind::RewardAdWatched: ReceiveRewardAdWatched(); break;
        default: break;  // the others and unknown kinds concern the listeners only
    }
}

void NetworkManager::ReceiveSignIn(bool signedInNow) {
    signedIn = signedInNow;
    engine::Log::debug(kTag, signedInNow ? "Sign In" : "Sign Out");
    MainManager* main = MainManager::GetInstance();
    if (!signedInNow || !main->initialised) return;
    main->CheckAchievement();
    main->CheckLeaderboard();
}

void NetworkManager::ReceiveRubyGrant(int amount) {
    if (amount <= 0) return;
    MainManager* main = MainManager::GetInstance();
    main->AddGold(amount);
    main->WriteUserInfo(true, true, true);
}

void NetworkManager::ReceiveRewardAdWatched() {
    MainManager* main = MainManager::GetInstance();
    main->AddGold(MetaInfo::GetInstance()->rewardAdRubies);
    main->WriteUserInfo(true, false, true);
}

void NetworkManager::ReceiveEnemyRematch() {
    versus_.OpponentAsksForRematch();
    engine::Log::debug(kTag, "My %d Enemy %d Discon%d", versus_.PlayerAskedForRematch(),
                       versus_.OpponentAskedForRematch(), versus_.IsDisconnected());
    if (versus_.PlayerAskedForRematch()) SendGameStartRematch();
    SendToastMessage(TextManager::GetInstance()->GetText(TEXT_REMATCH_REQUEST));
}

void NetworkManager::ReceiveStartMulti(const std::string& matchText, int mapNumber, int opponentMode) {
    if (opponentMode != 0 && opponentMode != 1) return;
    versus_.StartMatch(opponentMode == 1);
    std::vector<signed char> message = HostMessage::MakeMatchStart(mapNumber, matchText);
    ReceiveInterMsg(message.data());
}

// The popup opens over whatever scene runs during the next frame; that scene's input waits
// under it until it closes. A scene replaced meanwhile takes the popup with it. A second ready
// call while the popup is open changes nothing: the host's match start reaches the open one.
void NetworkManager::ReceiveReadyMulti(const std::string& matchText) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene) {
        engine::Log::debug(kTag, "no running scene to open matchmaking over, match \"%s\" ignored", matchText.c_str());
        return;
    }
    scene->runAction(engine::CallFunc::create([scene, matchText] {
        const auto& children = scene->getChildren();
        if (std::any_of(children.begin(), children.end(),
                        [](const auto& child) { return dynamic_cast<MultiMatchPopup*>(child.get()) != nullptr; })) {
            engine::Log::debug(kTag, "matchmaking is already open, match \"%s\" ignored", matchText.c_str());
            return;
        }
        engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->pauseEventListenersForTarget(scene, true);
        auto popup = MultiMatchPopup::CreateLayer(
            matchText, [scene] { engine::Director::getInstance()->getEventDispatcher()->resumeEventListenersForTarget(scene, true); });
        scene->addChild(popup.get());
    }).get());
}

void NetworkManager::ReceiveInvite() {
    engine::Director* director = engine::Director::getInstance();
    director->popToRootScene();
    engine::Scene* scene = director->getRunningScene();
    if (!scene) return;
    // Everything above the scene's first two children is a popup opened over it.
    const std::vector<engine::RefPtr<engine::Node>> children = scene->getChildren();
    for (size_t i = 2; i < children.size(); ++i) children[i]->removeFromParent(true);
}
