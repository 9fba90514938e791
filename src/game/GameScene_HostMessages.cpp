// The play scene's host-message listener. A versus game hands the match's messages to versus
// play; any other game answers only `t` (the game was interrupted): it pauses the game as the
// pause button does.

#include "bridge/HostMessage.h"
#include "bridge/NetworkManager.h"
#include "engine/actions/InstantActions.h"
#include "game/GameScene.h"

void GameScene::ListenForHostMessages() {
    NetworkManager::GetInstance()->PushRefreshCallback(this, [this](signed char* message) { ReceiveMessage(message); });
}

void GameScene::ReceiveMessage(signed char* message) {
    if (!message) return;
    if (stage_.Mode() == GameMode::Multi) {
        ReceiveVersusMessage(message);
        return;
    }
    if (HostMessage::KindOf(message) != HostMessageKind::ConnectionLost) return;
    // Host reactions run in the next frame, as a one-shot action on the scene.
    runAction(engine::CallFunc::create([this] { OnClick_Pause(nullptr); }));
}
