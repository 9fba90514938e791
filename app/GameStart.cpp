#include "app/GameStart.h"

#include "core/AppDelegate.h"
#include "core/MainManager.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "game/GameScene.h"
#include "host/DesktopHostLaunch.h"

namespace tandrelle {
namespace {

GameMode playMode(StartMode::Kind kind) {
    switch (kind) {
        case StartMode::Kind::HUNDRED: return GameMode::HundredBall;
        case StartMode::Kind::CLASSIC: return GameMode::Classic;
        default: return GameMode::Stage;
    }
}

// The game has stages 1 to the stage count; a number beyond them plays the last one.
int existingStage(int stage) {
    const int last = MainManager::GetInstance()->GetStageSize();
    if (stage <= last) return stage;
    engine::Log::debug("app", "--start stage:%d: the game has %d stages, playing stage %d", stage, last, last);
    return last;
}

// --start skips the intro: the play scene replaces the first scene in the first frame, once the
// launch has read the player's files and loaded the sprite sheets.
void openPlaySceneAtFirstFrame(const StartMode& start) {
    engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread([start] {
        const int stage = start.kind == StartMode::Kind::STAGE ? existingStage(start.stage) : start.stage;
        engine::RefPtr<engine::Scene> play = GameScene::createScene(playMode(start.kind), stage, "", -1);
        engine::Director::getInstance()->replaceScene(play);
    });
}

}  // namespace

AppDelegate& startGame(const AppOptions& options) {
    // The game seeds the C generator again at its start; with --seed it must stay deterministic.
    if (options.seed) MainManager::GetInstance()->SetRandomSeed(*options.seed);
    StartDesktopHost(options.language, options.cloudDir, options.versusServer);
    if (options.start.kind != StartMode::Kind::INTRO) openPlaySceneAtFirstFrame(options.start);
    return *AppDelegate::NativeStart();
}

void endGame() {
    AppDelegate::Release();
    StopDesktopHost();
}

}  // namespace tandrelle
