// Balls leaving play: removing a ball (during a shot a copy of it glides back to the next launch
// point) and the test whether the turn has ended.

#include <algorithm>
#include <memory>

#include "core/MetaInfo.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/sprites/PhysicsSprite.h"
#include "game/GameScene.h"
#include "game/GameSceneNumbers.h"

namespace {

constexpr float kReturnEaseRate = 2.f;
constexpr float kReturnTimeMinFactor = 0.5f;  // copies travel at up to twice the return speed

}  // namespace

bool GameScene::DeleteBall(int id) {
    engine::PhysicsSprite* ball = GetBall(id, false);
    if (!ball) return false;
    if (world_->IsLocked()) {
        engine::Log::debug("GameScene", "ball %d cannot be removed during the physics step", id);
        return false;
    }
    if (shot_.PlayActive()) SendBallHome(ball);
    std::unique_ptr<BallStatus> status(GetBallStatus(ball));
    if (b2Body* body = ball->getB2Body()) {
        ball->setB2Body(nullptr);
        world_->DestroyBody(body);
    }
    ball->removeFromParent(true);
    return true;
}

void GameScene::ClearBallList() {
    std::vector<int> ids;
    for (const engine::PhysicsSprite* ball : GetBallList()) ids.push_back(ball->getTag());
    for (int id : ids) DeleteBall(id);
}

// The copy slides sideways fast at first and drops faster at the end, so it curves into the
// launcher. It starts no lower than the launch height; its arrival asks for the end of the shot.
void GameScene::SendBallHome(const engine::PhysicsSprite* ball) {
    auto copy = engine::Sprite::createWithSpriteFrame(ball->getSpriteFrame());
    engine::Vec2 start = ball->getPosition();
    start.y = std::max(start.y, aim_.LaunchPoint().y);
    copy->setPosition(start);

    const engine::Vec2 home = aim_.NextLaunchPoint();
    const float time = start.distance(home) / meta_->ballReturnSpeed *
                       engine::Random::floatInRange(kReturnTimeMinFactor, 1.f);
    engine::Node* node = copy.get();
    copy->runAction(engine::Sequence::create({
        engine::Spawn::create({
            engine::EaseOut::create(engine::MoveBy::create(time, {home.x - start.x, 0.f}), kReturnEaseRate),
            engine::EaseIn::create(engine::MoveBy::create(time, {0.f, home.y - start.y}), kReturnEaseRate),
        }),
        engine::CallFunc::create([this, node] {
            GameScene* scene = this;  // the call may end with this action
            node->removeFromParent();
            scene->RunGameAction(GameAction::BallReturn, {});
        }),
    }).get());
    layers_.effectLayer->addChild(copy.get(), kEffectBallZOrder, kReturningBallTag);
}

bool GameScene::CheckTurnEnd() const {
    const auto& effects = layers_.effectLayer->getChildren();
    const bool ballStillFalling = std::any_of(effects.begin(), effects.end(), [](const auto& effect) {
        return effect->getTag() == kFallingBallTag && effect->getNumberOfRunningActions() > 0;
    });
    if (ballStillFalling) return false;
    return layers_.ballLayer->getChildrenCount() == 0 && shot_.LaunchedCount() >= GetBallTotal();
}
