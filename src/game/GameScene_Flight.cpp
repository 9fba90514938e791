// The per-frame update: resolving damage, carrying balls through warps and home, the guide line,
// the speed-up of a long shot, launching the volley every third frame, one world step per frame
// (split only when a ball would outrun the world's step), the ready flag and the start countdown.

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "audio/AudioManager.h"
#include "core/MetaInfo.h"
#include "engine/base/Contract.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/PhysicsSprite.h"
#include "game/GameScene.h"
#include "game/GameSceneNumbers.h"
#include "game/VolleyPlan.h"

namespace {

// One world step per drawn frame; a long shot lengthens the step, and splits it only where one
// step could not carry a ball its whole way (StepWorld).
constexpr float kStepSeconds = 0.01666667f;
constexpr float kTravelShare = 0.9f;  // of the world's limit per step, a margin for rounding
constexpr int kVelocityIterations = 5;
constexpr int kPositionIterations = 1;

constexpr float kCountdownDelay = 0.5f;
constexpr const char* kCountdownSound = "10";
constexpr float kSpeedCap2 = 2.f;
constexpr float kSpeedCap3 = 3.f;
constexpr int kFirstStage = 1;

engine::Scheduler* Scheduler() { return engine::Director::getInstance()->getScheduler(); }

engine::Vec2 ScreenCentre() {
    const engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    return director->getVisibleOrigin() + engine::Vec2(visible.width / 2.f, visible.height / 2.f);
}

}  // namespace

void GameScene::update(float dt) {
    bool changed = !shot_.WarpList().empty() || !stage_.DamagedCells().empty();
    Refresh_BlockList();
    if (!shot_.PlayActive()) Refresh_BallList();
    if (shot_.PlayActive())
        HideGuideLine();
    else if (aim_.Aiming())
        ShowGuideLine();

    // dt comes scaled by the speed-up; divided by it, it is real time.
    if (phase_.Started()) {
        phase_.AddPlayTime(dt / shot_.TimeScale());
        if (RunVersusStep(dt)) changed = true;
    }

    if (shot_.PlayActive()) {
        if (RunShotFrame(dt)) changed = true;
    } else {
        shot_.ResetSpeed();
        Scheduler()->setTimeScale(1.f);
        StepWorld(1.f);
    }
    if (UpdateReadyFlag()) changed = true;
    if (changed) Refresh();
    StartCountdownOnce();
}

// A ball launched this frame gets its velocity after the step, so it leaves from the launch
// point on the next one.
bool GameScene::RunShotFrame(float dt) {
    const float realDt = dt / shot_.TimeScale();
    shot_.AddShotTime(realDt);
    RampUpSpeed(realDt);
    const int launchedId = LaunchNextBall();
    Refresh_BallList();
    StepWorld(shot_.TimeScale());
    if (engine::PhysicsSprite* ball = launchedId < 0 ? nullptr : GetBall(launchedId, false))
        LaunchAlongAim(ball->getB2Body());
    HideWaringPanel();
    return launchedId >= 0;
}

// Once few balls are left, a shot that drags on speeds up: up to twice after speedUp2Time and
// three times after speedUp3Time, climbing by at most half a unit per real second.
void GameScene::RampUpSpeed(float realDt) {
    float cap = 1.f;
    if (static_cast<int>(layers_.ballLayer->getChildrenCount()) <= meta_->speedUpBallLimit) {
        if (shot_.ShotTime() > meta_->speedUp2Time) {
            cap = kSpeedCap2;
            ShowSpeedUp(GameShotState::SpeedUp::Double);
        }
        if (shot_.ShotTime() > meta_->speedUp3Time) {
            cap = kSpeedCap3;
            ShowSpeedUp(GameShotState::SpeedUp::Triple);
        }
    }
    shot_.RampSpeed(realDt, meta_->speedRampTime, cap);
    // The result popup animates in real time.
    Scheduler()->setTimeScale(score_.HasEnded() ? 1.f : shot_.TimeScale());
}

void GameScene::ShowSpeedUp(GameShotState::SpeedUp speedUp) {
    if (!shot_.ShowSpeedUpOnce(speedUp)) return;
    PlayEffectAnimation("doublespeed", "doublespeed", ScreenCentre(), kSpeedUpTag);
}

// The volley's bodies already exist (ShotBall); the launcher sends the next one off every
// shotInterval frames. Above ballsPerVolleyStep balls each body stands for a group.
int GameScene::LaunchNextBall() {
    const VolleyPlan plan(GetBallTotal(), meta_->ballsPerVolleyStep);
    const int groupSize = shot_.LaunchDue(plan, meta_->shotInterval);
    if (groupSize == 0) return -1;
    const int id = shot_.LaunchedCount();
    engine::PhysicsSprite* ball = GetBall(id, true);
    BallStatus* status = GetBallStatus(ball);
    TANDRELLE_ASSERT(status && "a volley ball is created outside the world step");
    if (!status) return -1;
    status->groupSize = groupSize;
    ball->setPosition(aim_.LaunchPoint());
    ball->setRotation(0.f);
    shot_.QueueWarp(id);  // its picture is set by the next processing of the list
    return id;
}

// The world moves a body at most b2_maxTranslation per step, which the third speed step would
// pass (2.5 m a frame). Such a frame is split into equal steps that each stay within the limit,
// so a ball covers its whole distance; slower frames keep their single step. The split depends
// only on the bodies' velocities, so a seeded game plays the same every time.
void GameScene::StepWorld(float speed) {
    const float seconds = speed * kStepSeconds;
    const float travel = FastestBodySpeed() * seconds;
    const int steps = std::max(1, static_cast<int>(std::ceil(travel / (kTravelShare * b2_maxTranslation))));
    for (int i = 0; i < steps; ++i) world_->Step(seconds / static_cast<float>(steps), kVelocityIterations, kPositionIterations);
}

float GameScene::FastestBodySpeed() const {
    float fastest = 0.f;
    for (const b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_dynamicBody) fastest = std::max(fastest, body->GetLinearVelocity().Length());
    return fastest;
}

// Switching fixed rotation on and off clears any spin the body had.
void GameScene::LaunchAlongAim(b2Body* ball) {
    const float speed = meta_->ballSpeed;
    ball->SetLinearVelocity(b2Vec2(std::cos(aim_.AimAngle()) * speed, std::sin(aim_.AimAngle()) * speed));
    ball->SetFixedRotation(true);
    ball->SetFixedRotation(false);
}

// Ready for a shot: none runs and no effect is playing.
bool GameScene::UpdateReadyFlag() {
    const bool ready = !shot_.PlayActive() && layers_.effectLayer->getChildrenCount() == 0;
    return phase_.SetReady(ready);
}

// The first time the scene is ready the countdown plays; the game starts when it ends. While it
// is on the effect layer the scene is not ready, so it is created once.
void GameScene::StartCountdownOnce() {
    if (phase_.Started() || !phase_.Ready() || score_.HasEnded()) return;
    if (stage_.MapUnplayable()) {
        TellStageUnplayable();
        return;
    }
    auto countdown = engine::SkeletonAnimation::createWithJsonFile("spine/count.json", "spine/count.atlas");
    countdown->setVisible(false);
    countdown->setPosition(ScreenCentre());
    engine::SkeletonAnimation* node = countdown.get();
    countdown->setEndListener([this, node](const engine::TrackEntry&) {
        phase_.Start(stage_.StageNumber() == kFirstStage && stage_.Mode() == GameMode::Stage);
        node->removeFromParent();
    });
    countdown->runAction(engine::Sequence::create({
        engine::DelayTime::create(kCountdownDelay),
        engine::CallFunc::create([this, node] {
            audio_->playEffect(kCountdownSound, false);
            node->setVisible(true);
            node->setAnimation(0, "count", false);
        }),
    }).get());
    layers_.effectLayer->addChild(countdown.get(), kEffectAnimationZOrder, kCountdownTag);
}
