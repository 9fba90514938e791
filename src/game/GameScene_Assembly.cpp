// The scene's construction and teardown: containers and their z-orders, the physics world with
// its walls and floor, the keyboard, the entrance hook, and pausing the whole game under a popup.
// The HUD's layout is in GameScene_AssemblyHud.cpp.

#include <box2d/box2d.h>

#include "audio/AudioManager.h"
#include "bridge/NetworkManager.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/sprites/PhysicsScale.h"
#include "engine/sprites/PhysicsSprite.h"
#include "engine/widgets/MenuItem.h"
#include "game/GameScene.h"
#include "game/PhysicsBodies.h"

namespace {

constexpr int kBackgroundZOrder = -1;
constexpr int kBoardTouchAreaZOrder = -10;

// Z-orders of the containers in the scene layer, back to front.
constexpr int kFlashLayerZOrder = 10;
constexpr int kBoardNodeZOrder = 20;
constexpr int kHardFrameLayerZOrder = 21;
constexpr int kGuideLayerZOrder = 30;
constexpr int kMarkerNodeZOrder = 31;
constexpr int kEffectLayerZOrder = 40;
constexpr int kHudLayerZOrder = 42;
constexpr int kFloatLayerZOrder = 43;
constexpr int kTutorialLayerZOrder = 50;

engine::Node* AddContainer(engine::Node* parent, int zOrder) {
    auto container = engine::Node::create();
    parent->addChild(container.get(), zOrder);
    return container.get();
}

engine::Director* Director() { return engine::Director::getInstance(); }

}  // namespace

engine::RefPtr<engine::Scene> GameScene::createScene(GameMode mode, int number, const std::string& text,
                                                     int ballIndex) {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    engine::RefPtr<GameScene> layer = create();
    layer->SetStage(mode, number, text, ballIndex);
    scene->addChild(layer.get());
    return scene;
}

engine::RefPtr<GameScene> GameScene::create() {
    engine::RefPtr<GameScene> layer(new GameScene());
    layer->Build();
    return layer;
}

GameScene::GameScene() : kindTable_(CreateKindTable()) {
    ListenForKeys();
    ListenForHostMessages();
    scheduleUpdate();
}

GameScene::~GameScene() {
    NetworkManager::GetInstance()->PopRefreshCallback(this);
    unscheduleUpdate();
    // The sprites may outlive the scene by a moment (an action still holds them), so they must
    // no longer point into the world that goes with the scene.
    UnbindPhysicsSprites();
    ReleaseBodyRecords();
    world_.reset();
}

void GameScene::Build() {
    BuildLayers();
    audio_ = AudioManager::GetInstance();
    main_ = MainManager::GetInstance();
    meta_ = MetaInfo::GetInstance();
    audio_->clearEffectDelay();

    world_ = std::make_unique<b2World>(b2Vec2(0.f, 0.f));
    world_->SetContactListener(this);

    const engine::Vec2& safeAreaScale = main_->safeAreaScale;
    setScale(safeAreaScale.x, safeAreaScale.y);
    BuildBackground();
    BuildHud();
    BuildBoundary();
    BuildFloor();
    ListenForAiming();
    SetBall(0);  // the preview ball that traces the guide line
}

void GameScene::BuildLayers() {
    layers_.guideLayer = AddContainer(this, kGuideLayerZOrder);
    layers_.markerNode = AddContainer(this, kMarkerNodeZOrder);
    layers_.boardNode = AddContainer(this, kBoardNodeZOrder);
    layers_.blockLayer = AddContainer(layers_.boardNode, 0);
    layers_.ballLayer = AddContainer(layers_.boardNode, 0);
    layers_.hardFrameLayer = AddContainer(this, kHardFrameLayerZOrder);
    layers_.flashLayer = AddContainer(this, kFlashLayerZOrder);
    layers_.effectLayer = AddContainer(this, kEffectLayerZOrder);
    layers_.hudLayer = AddContainer(this, kHudLayerZOrder);
    layers_.floatLayer = AddContainer(this, kFloatLayerZOrder);
    layers_.tutorialLayer = AddContainer(this, kTutorialLayerZOrder);
}

// The background undoes the layer's safe-area scale, so it always covers the whole screen.
void GameScene::BuildBackground() {
    auto background = engine::Sprite::create("image/bg_game.webp");
    const engine::Size visible = Director()->getVisibleSize();
    background->setPosition(Director()->getVisibleOrigin() + engine::Vec2(visible.width / 2.f, visible.height / 2.f));
    background->setScale(1.f / getScaleX(), 1.f / getScaleY());
    addChild(background.get(), kBackgroundZOrder);
    hud_.background = background.get();
}

// The side walls and the top as one chain, open at the bottom. Its body also carries the board's
// touch area, the rectangle where aiming by dragging works. Chain edges collide on their right
// side only; this winding (up, right, down) puts that side inside the board.
void GameScene::BuildBoundary() {
    const engine::Size& board = meta_->boardSize;
    b2Body* body = CreateBodyAt(*world_, b2_staticBody, {0.f, meta_->boardOrigin.y});
    const float w = board.width / engine::PTM_RATIO;
    const float h = board.height / engine::PTM_RATIO;
    const b2Vec2 corners[] = {{0.f, 0.f}, {0.f, h}, {w, h}, {w, 0.f}};
    b2ChainShape chain;
    chain.CreateChain(corners, 4, b2Vec2(0.f, -h), b2Vec2(w, -h));
    AddFixture(body, chain, 0.f, 0.f, kWallGroup);

    auto touchArea = engine::PhysicsSprite::create();
    touchArea->setB2Body(body);
    touchArea->setPTMRatio(engine::PTM_RATIO);
    touchArea->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    touchArea->setContentSize(board);
    layers_.boardNode->addChild(touchArea.get(), kBoardTouchAreaZOrder);
    hud_.boardTouchArea = touchArea.get();
}

// The floor line where balls land, one board width long from the board's origin. A single
// segment collides on both sides, so a ball coming down always meets it.
void GameScene::BuildFloor() {
    b2Body* body = CreateBodyAt(*world_, b2_staticBody, meta_->boardOrigin);
    b2EdgeShape floor;
    floor.SetTwoSided(b2Vec2(0.f, 0.f), b2Vec2(meta_->boardSize.width / engine::PTM_RATIO, 0.f));
    AddFixture(body, floor, 0.f, 0.f, kFloorGroup);
}

void GameScene::ListenForKeys() {
    auto listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [this](engine::KeyCode key, engine::Event*) { OnKeyReleased(key); };
    Director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener.get(), this);
}

// The back key does what the pause button does, and only while that button is enabled (a
// menu item activates only then). "1" stops the first ball, a developer's aid. Versus games
// cannot be paused.
void GameScene::OnKeyReleased(engine::KeyCode key) {
    if (stage_.Mode() == GameMode::Multi) return;
    if (key == engine::KeyCode::BACK) {
        hud_.pauseButton->activate();
    } else if (key == engine::KeyCode::DIGIT_1) {
        if (engine::PhysicsSprite* ball = GetBall(1, false)) ball->getB2Body()->SetLinearVelocity(b2Vec2(0.f, 0.f));
    }
}

void GameScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    audio_->clearEffectDelay();
}

// The scene's own per-frame update is one of the scheduler's normal-priority targets. Pausing
// twice before a resume keeps what both froze. An aim in progress ends: its guide line would
// otherwise stay frozen on the board until the next touch.
void GameScene::OnPause() {
    HideGuideLine();
    CentreControlKnob();
    Director()->getEventDispatcher()->pauseEventListenersForTarget(this, true);
    for (auto& target : Director()->getActionManager()->pauseAllRunningActions()) {
        if (IsSelfOrAncestor(target.get()))
            pause_.HoldOwnActions(target.get());
        else
            pause_.HoldActions(target);
    }
    pause_.HoldSchedulerTargets(
        Director()->getScheduler()->pauseAllTargetsWithMinPriority(engine::Scheduler::PRIORITY_NON_SYSTEM_MIN));
}

bool GameScene::IsSelfOrAncestor(const engine::Node* node) const {
    for (const engine::Node* self = this; self; self = self->getParent())
        if (self == node) return true;
    return false;
}

void GameScene::OnResume() {
    Director()->getEventDispatcher()->resumeEventListenersForTarget(this, true);
    Director()->getActionManager()->resumeTargets(pause_.PausedActionTargets());
    for (engine::Node* target : pause_.PausedOwnActionTargets()) Director()->getActionManager()->resumeTarget(target);
    Director()->getScheduler()->resumeTargets(pause_.PausedSchedulerTargets());
    pause_.Release();
}

void GameScene::UnbindPhysicsSprites() {
    for (engine::Node* layer : {layers_.blockLayer, layers_.ballLayer})
        for (const auto& child : layer->getChildren())
            if (auto* sprite = dynamic_cast<engine::PhysicsSprite*>(child.get())) sprite->setB2Body(nullptr);
    hud_.boardTouchArea->setB2Body(nullptr);
}

// Block and ball records ride on their bodies; the fixture's group tells which is which.
void GameScene::ReleaseBodyRecords() {
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        const uintptr_t record = body->GetUserData().pointer;
        const b2Fixture* fixture = body->GetFixtureList();
        if (!record || !fixture) continue;
        if (fixture->GetFilterData().groupIndex == kBlockGroup) delete reinterpret_cast<BlockStatus*>(record);
        if (fixture->GetFilterData().groupIndex == kBallGroup) delete reinterpret_cast<BallStatus*>(record);
        body->GetUserData().pointer = 0;
    }
}
