// The play scene's host-message listener. Outside versus the only message it answers is `t`
// (the game was interrupted): it pauses the game as the pause button does. The versus match's
// messages belong to versus play, which this build does not have yet; in a versus game they are
// logged and left alone.

#include "bridge/NetworkManager.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Log.h"
#include "game/GameScene.h"

namespace {
constexpr const char* kTag = "GameScene";
}

void GameScene::ListenForHostMessages() {
    NetworkManager::GetInstance()->PushRefreshCallback(this, [this](signed char* message) { ReceiveMessage(message); });
}

void GameScene::ReceiveMessage(signed char* message) {
    if (!message) return;
    const char kind = static_cast<char>(message[0]);
    if (stage_.mode == GameMode::Multi) {
        engine::Log::debug(kTag, "host message %c: versus play is not available, ignored", kind);
        return;
    }
    if (kind != 't') return;
    // Host reactions run in the next frame, as a one-shot action on the scene.
    runAction(engine::CallFunc::create([this] { OnClick_Pause(nullptr); }));
}
