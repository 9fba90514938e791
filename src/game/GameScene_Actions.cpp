// Game actions: the one dispatcher through which a game moves from one phase to the next (a
// launch, a ball's return and the end of the turn, items, a lost game, the game end, leaving).

#include "bridge/NetworkManager.h"
#include "core/MetaInfo.h"
#include "core/SceneRouter.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/text/Label.h"
#include "game/GameScene.h"
#include "game/GameSceneNumbers.h"
#include "game/RisingLabel.h"

namespace {

constexpr const char* kLogTag = "GameScene";

constexpr float kExtraBallFontSize = 30.f;
const engine::Vec2 kExtraBallLabelStartScale{2.f, 0.5f};
const engine::Vec2 kExtraBallLabelRise{0.f, 50.f};
constexpr float kExtraBallFadeRate = 4.f;
constexpr float kBallFlyRate = 5.f;

constexpr int kRetryAtOnce = 0;

const char* ActionName(GameAction action) {
    switch (action) {
        case GameAction::Shot: return "Shot";
        case GameAction::TurnEnd: return "TurnEnd";
        case GameAction::Item: return "Item";
        case GameAction::BallReturn: return "BallReturn";
        case GameAction::GameOver: return "GameOver";
        case GameAction::GameEnd: return "GameEnd";
        case GameAction::Retry: return "Retry";
        case GameAction::NextStage: return "NextStage";
        case GameAction::Home: return "Home";
    }
    return "unknown";
}

bool NeedsParameter(GameAction action) {
    return action == GameAction::Item || action == GameAction::GameEnd || action == GameAction::Retry;
}

}  // namespace

void GameScene::RunGameAction(GameAction action, const std::vector<int>& parameters) {
    if (NeedsParameter(action) && parameters.empty()) {
        engine::Log::debug(kLogTag, "RunGameAction %s: missing parameter, refused", ActionName(action));
        return;
    }
    switch (action) {
        case GameAction::Shot: ShotBall(); break;
        case GameAction::TurnEnd: EndTurn(); break;
        case GameAction::Item: UseGameItem(static_cast<GameItem>(parameters[0])); break;
        case GameAction::BallReturn: ReturnBall(); break;
        case GameAction::GameOver: OpenContinuePopup(); break;
        case GameAction::GameEnd: EndGame(static_cast<GameResult>(parameters[0])); break;
        case GameAction::Retry: LeaveGame(action, parameters[0]); break;
        case GameAction::NextStage:
        case GameAction::Home: LeaveGame(action, 0); break;
        default: engine::Log::debug(kLogTag, "RunGameAction %d: no such action", static_cast<int>(action)); break;
    }
}

// The shot ends when its last ball is back; the next one starts where the first ball landed.
void GameScene::ReturnBall() {
    if (!CheckTurnEnd()) return;
    if (shot_.PlayActive()) {
        ClearBallList();
        shot_.End();
        SetBallData(shot_.BallCount(), aim_.NextLaunchPoint().x);
        DownBlock();
    }
    Refresh();
    RunGameAction(GameAction::TurnEnd, {});
}

// The turn's bookkeeping: the balls collected join the ball count, the one-shot additions end
// (the ball bonus only once its animation is over).
void GameScene::EndTurn() {
    if (shot_.ExtraBallCount() > 0) ShowExtraBallLabel();
    shot_.EndTurn(SendEffectBallsHome());
    items_.EndTurn();
    shot_.StopLaunching(GetBallTotal());
    score_.EndTurn();
    Refresh();
}

// "+N" springs out of the ball counter and rises as it fades.
void GameScene::ShowExtraBallLabel() {
    auto label =
        engine::Label::createWithSystemFont("+" + std::to_string(shot_.ExtraBallCount()), "", kExtraBallFontSize);
    label->setPosition(hud_.ballCounter->getPosition() + hud_.ballCounter->getAnchorPointInPoints());
    RunRisingLabelMotion(*label, {.time = meta_->itemLabelTime,
                                  .startScale = kExtraBallLabelStartScale,
                                  .rise = kExtraBallLabelRise,
                                  .fadeRate = kExtraBallFadeRate});
    layers_.floatLayer->addChild(label.get(), kExtraBallLabelZOrder, kExtraBallLabelTag);
}

bool GameScene::SendEffectBallsHome() {
    bool bonusShowing = false;
    const std::vector<engine::RefPtr<engine::Node>> effects = layers_.effectLayer->getChildren();
    for (const engine::RefPtr<engine::Node>& effect : effects) {
        const int tag = effect->getTag();
        if (tag == kBallBonusTag) bonusShowing = true;
        const bool stoppedFalling = tag == kFallingBallTag && effect->getNumberOfRunningActions() == 0;
        if (!stoppedFalling && tag != kLandedBallTag) continue;
        effect->stopAllActions();
        effect->runAction(engine::Sequence::create({
            engine::EaseOut::create(engine::MoveTo::create(meta_->itemFlyTime, aim_.NextLaunchPoint()), kBallFlyRate),
            engine::RemoveSelf::create(),
        }));
    }
    return bonusShowing;
}

// Retry, NextStage and Home. Every way out ends the game first, so no later game end counts.
// A retry from the pause popup restarts at once; the others go through the leave flow.
void GameScene::LeaveGame(GameAction action, int way) {
    score_.EndPlay();
    engine::Director* director = engine::Director::getInstance();
    director->getScheduler()->setTimeScale(1.f);
    const bool versus = stage_.Mode() == GameMode::Multi;
    if (action == GameAction::Retry) {
        if (versus) return;
        if (way == kRetryAtOnce) {
            director->replaceScene(createScene(stage_.Mode(), stage_.StageNumber(), "", -1).get(),
                                   SceneRouter::kSceneFadeSeconds);
            return;
        }
    }
    if (action == GameAction::Home && versus) {
        NetworkManager* host = NetworkManager::GetInstance();
        host->Versus().WithdrawRematch();
        host->SendGameExit();
    }
    OnPause();
    RunLeaveFlow(action);
}
