// Aiming and launch: dragging a finger over the board or sliding the control bar's knob aims,
// lifting the finger fires; ShotBall prepares the volley, SetBallData places the launcher and
// RevisionAngle nudges balls off endless vertical or horizontal paths.

#include <algorithm>
#include <string>

#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/sprites/PhysicsSprite.h"
#include "engine/sprites/Sprite.h"
#include "game/AimAngle.h"
#include "game/GameScene.h"
#include "game/VolleyPlan.h"

namespace {

constexpr float kUnchangedX = -1.f;
constexpr int kUnchangedCount = -1;
constexpr int kPreviewBallId = 0;
constexpr int kNudgeChance = 10;  // one bounce in ten leaves an axis-parallel path

// Where a control-bar touch counts, as (x, y, width, height) in units of the bar's size: a
// touch starts on the bar or just above and below it, and keeps aiming in a wider zone.
constexpr float kBarStartZone[] = {0.f, -1.5f, 1.f, 4.f};
constexpr float kBarAimZone[] = {-0.5f, -3.5f, 2.f, 6.f};

bool IsInsideZone(const engine::Vec2& point, const engine::Size& bar, const float (&zone)[4]) {
    const engine::Rect rect(zone[0] * bar.width, zone[1] * bar.height, zone[2] * bar.width, zone[3] * bar.height);
    return rect.containsPoint(point);
}

engine::Director* Director() { return engine::Director::getInstance(); }

}  // namespace

// Both listeners claim their touches so that nothing behind them also reacts.
void GameScene::ListenForAiming() {
    engine::EventDispatcher* dispatcher = Director()->getEventDispatcher();

    auto board = engine::EventListenerTouchOneByOne::create();
    board->setSwallowTouches(true);
    board->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return OnBoardTouchBegan(touch->getLocation()); };
    board->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { OnBoardTouchMoved(touch->getLocation()); };
    board->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { OnBoardTouchEnded(touch->getLocation()); };
    board->onTouchCancelled = [this](engine::Touch*, engine::Event*) { HideGuideLine(); };
    dispatcher->addEventListenerWithSceneGraphPriority(board.get(), hud_.boardTouchArea);

    auto bar = engine::EventListenerTouchOneByOne::create();
    bar->setSwallowTouches(true);
    bar->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return OnControlBarTouchBegan(touch->getLocation()); };
    bar->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { OnControlBarTouchMoved(touch->getLocation()); };
    bar->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { OnControlBarTouchEnded(touch->getLocation()); };
    bar->onTouchCancelled = [this](engine::Touch*, engine::Event*) { OnControlBarTouchCancelled(); };
    dispatcher->addEventListenerWithSceneGraphPriority(bar.get(), hud_.controlBar);
}

bool GameScene::IsInsideBoardArea(const engine::Vec2& location) const {
    const engine::Vec2 point = hud_.boardTouchArea->convertToNodeSpace(location);
    return engine::Rect(engine::Vec2::ZERO, hud_.boardTouchArea->getContentSize()).containsPoint(point);
}

void GameScene::DismissHint() {
    if (phase_.DismissHint()) Refresh_Tutorial();
}

// A touch is refused (and then gets no further events) unless the scene is ready for a shot.
bool GameScene::OnBoardTouchBegan(const engine::Vec2& location) {
    if (!phase_.Ready()) return false;
    DismissHint();
    if (!IsInsideBoardArea(location) || shot_.PlayActive()) return false;
    ClearBallList();
    PlacePreviewBall();
    AimAtTouch(location);
    return true;
}

void GameScene::OnBoardTouchMoved(const engine::Vec2& location) {
    if (!IsInsideBoardArea(location)) {
        HideGuideLine();
        return;
    }
    PlacePreviewBall();
    AimAtTouch(location);
}

// Lifting the finger outside the board does not fire.
void GameScene::OnBoardTouchEnded(const engine::Vec2& location) {
    if (IsInsideBoardArea(location)) RunGameAction(GameAction::Shot, {});
    HideGuideLine();
}

// The finger is in design (world) coordinates, so the launch point is taken there as well.
void GameScene::AimAtTouch(const engine::Vec2& location) {
    const engine::Vec2 launchPoint = layers_.ballLayer->convertToWorldSpace(aim_.LaunchPoint());
    aim_.AimAt(AimAngleTowards(launchPoint, location, meta_->minAimAngle));
}

engine::Vec2 GameScene::ToControlBar(const engine::Vec2& location) const {
    return hud_.controlBar->convertToNodeSpace(location);
}

bool GameScene::OnControlBarTouchBegan(const engine::Vec2& location) {
    if (!phase_.Ready()) return false;
    DismissHint();
    const engine::Vec2 point = ToControlBar(location);
    if (!IsInsideZone(point, hud_.controlBar->getContentSize(), kBarStartZone) || shot_.PlayActive()) return false;
    AimWithControlBar(point.x);
    return true;
}

void GameScene::OnControlBarTouchMoved(const engine::Vec2& location) {
    const engine::Vec2 point = ToControlBar(location);
    if (IsInsideZone(point, hud_.controlBar->getContentSize(), kBarAimZone)) {
        AimWithControlBar(point.x);
        return;
    }
    HideGuideLine();
    CentreControlKnob();
}

void GameScene::OnControlBarTouchEnded(const engine::Vec2& location) {
    if (IsInsideZone(ToControlBar(location), hud_.controlBar->getContentSize(), kBarAimZone))
        RunGameAction(GameAction::Shot, {});
    HideGuideLine();
    CentreControlKnob();
}

void GameScene::OnControlBarTouchCancelled() {
    HideGuideLine();
    CentreControlKnob();
}

// The knob follows the finger along the bar.
void GameScene::AimWithControlBar(float barX) {
    if (shot_.PlayActive()) return;
    ClearBallList();
    PlacePreviewBall();
    aim_.AimAt(ControlBarAimAngle(barX, meta_->minAimAngle));
    const float knobX = std::clamp(barX, 0.f, hud_.controlBar->getContentSize().width);
    hud_.controlKnob->setPosition(knobX, hud_.controlKnob->getPositionY());
}

void GameScene::CentreControlKnob() {
    const engine::Size& bar = hud_.controlBar->getContentSize();
    hud_.controlKnob->setPosition(bar.width / 2.f, bar.height / 2.f);
}

engine::PhysicsSprite* GameScene::PlacePreviewBall() {
    engine::PhysicsSprite* preview = GetBall(kPreviewBallId, true);
    if (!preview) return nullptr;
    preview->setPosition(aim_.LaunchPoint());
    preview->setRotation(0.f);
    preview->getB2Body()->SetLinearVelocity(b2Vec2(0.f, 0.f));
    return preview;
}

void GameScene::ShotBall() {
    ClearBallList();
    shot_.Begin(meta_->shotInterval);
    score_.BeginShot();
    engine::Log::debug("GameScene", "%f", aim_.AimAngle());
    TakeUndoSnapshot();
    CreateVolleyBalls();
    HideGuideLine();
}

// The undo item rebuilds the board from this: every block's code in its origin cell, with
// hit points that have gone below zero stored as 0.
void GameScene::TakeUndoSnapshot() { items_.TakeUndoSnapshot(GetBoard().Codes()); }

// The volley's bodies are made before launching; the per-frame update sends them off one by one.
void GameScene::CreateVolleyBalls() {
    const VolleyPlan plan(GetBallTotal(), meta_->ballsPerVolleyStep);
    for (int id : plan.BallIds()) SetBall(id);
}

// The balls rest just above the floor line.
void GameScene::SetBallData(int count, float x) {
    if (count != kUnchangedCount) shot_.SetBallCount(count);
    const int r = main_->GetBallDoubleRadius(-1) / 2;
    const float floorY = meta_->boardOrigin.y + r + 1;
    aim_.RestOnFloor(floorY);
    if (x != kUnchangedX) aim_.PlaceLauncher(std::clamp(x, GetLaunchMinX(), GetLaunchMaxX()));
    const std::string ballImage = main_->GetBallImage(-1, 1);
    hud_.launcherBall->setSpriteFrame(ballImage);
    hud_.nextLaunchMarker->setSpriteFrame(ballImage);
    const engine::Size& marker = hud_.nextLaunchMarker->getContentSize();
    hud_.nextLaunchRing->setPosition(marker.width / 2.f, marker.height / 2.f);
}

float GameScene::GetLaunchMinX() const {
    const int r = main_->GetBallDoubleRadius(-1) / 2;
    return GetBlockPos({0, 0}).x + r + 1;
}

float GameScene::GetLaunchMaxX() const {
    const int r = main_->GetBallDoubleRadius(-1) / 2;
    return GetBlockPos({kBoardColumns - 1, 0}).x + meta_->cellSize.width - r - 1;
}

// A ball flying almost exactly vertically or horizontally is turned by a small angle now and
// then, so it cannot bounce between two walls for ever.
b2Vec2 GameScene::RevisionAngle(const b2Vec2& direction) const {
    const float s = meta_->nudgeSin;
    const float c = meta_->nudgeCos;
    const bool nearlyVertical = -s < direction.x && direction.x < s;
    const bool nearlyHorizontal = -s < direction.y && direction.y < s;
    if (!nearlyVertical && !nearlyHorizontal) return direction;
    if (engine::Random::intInRange(1, kNudgeChance) != 1) return direction;
    const float signX = direction.x >= 0.f ? 1.f : -1.f;
    const float signY = direction.y >= 0.f ? 1.f : -1.f;
    if (nearlyVertical) return {signX * s, signY * c};
    return {signX * c, signY * s};
}
