// Leaving the play scene for a retry, the next stage or home: the store-review question once
// when it is due, otherwise a full-screen advertisement when one is due, then the new scene
// after a short delay during which the game can no longer be touched.

#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "core/SceneRouter.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "game/GameScene.h"

namespace {

constexpr const char* kLogTag = "GameScene";

engine::Director* Director() { return engine::Director::getInstance(); }

}  // namespace

// The review question is asked at most once per scene; either answer asks for the same action
// again, which then passes it.
void GameScene::RunLeaveFlow(GameAction action) {
    if (main_->CanReview() && !score_.ReviewAsked()) {
        score_.MarkReviewAsked();
        if (AskForReview(action)) return;
    }
    if (main_->CanAds() && !score_.ReviewAsked()) main_->SetAds();
    ResumeSchedulerAndActions();
    runAction(engine::Sequence::create({engine::DelayTime::create(meta_->popupActionDelay),
                                        engine::CallFunc::create([this, action] {
                                            engine::RefPtr<engine::Scene> next = CreateLeaveDestination(action);
                                            if (next) Director()->replaceScene(next, SceneRouter::kSceneFadeSeconds);
                                        })}));
}

// The last stage has no next one: the player goes home instead.
engine::RefPtr<engine::Scene> GameScene::CreateLeaveDestination(GameAction action) const {
    switch (action) {
        case GameAction::Retry: return createScene(stage_.Mode(), stage_.StageNumber(), "", -1);
        case GameAction::NextStage:
            if (stage_.StageNumber() < main_->GetStageSize())
                return createScene(stage_.Mode(), stage_.StageNumber() + 1, "", -1);
            engine::Log::debug(kLogTag, "NextStage: stage %d is the last one, going home", stage_.StageNumber());
            return CreateLeaveDestination(GameAction::Home);
        case GameAction::Home: return SceneRouter::CreateMainMenuScene();
        default:
            engine::Log::debug(kLogTag, "leave flow: action %d leads nowhere", static_cast<int>(action));
            return nullptr;
    }
}

void GameScene::ResumeSchedulerAndActions() {
    OnResume();
    Director()->getEventDispatcher()->pauseEventListenersForTarget(this, true);
}
