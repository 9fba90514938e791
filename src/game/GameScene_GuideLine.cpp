// The guide line: while the player aims, the preview ball (id 0) is launched at the aim and the
// world is stepped up to 200 times in one frame; a dot marks each step. The contact rules stop the
// trace a few steps after the first counted contact, or where the ball reaches the floor.

#include "engine/sprites/PhysicsSprite.h"
#include "engine/sprites/Sprite.h"
#include "game/GameScene.h"

namespace {

constexpr int kPreviewBallId = 0;
constexpr int kGuideDotCount = 200;
constexpr int kGuideDotZOrder = 1;
constexpr int kGuideContactLimit = 8;  // the line ends this many steps into its first contact
constexpr const char* kGuideDotFrame = "guideline.webp";

}  // namespace

void GameScene::ShowGuideLine() {
    engine::PhysicsSprite* preview = PlacePreviewBall();
    if (!preview) return;
    // A preview ball left over from the last trace counts its contacts afresh.
    if (BallStatus* status = GetBallStatus(preview)) *status = BallStatus{.id = kPreviewBallId};
    LaunchAlongAim(preview->getB2Body());
    layers_.guideLayer->setVisible(true);

    SetRotatingBlocksSpinning(false);
    bool tracing = true;
    for (int i = 0; i < kGuideDotCount; ++i) {
        engine::Sprite* dot = GetGuideDot(i);
        if (tracing) tracing = TraceGuideDot(dot);
        if (!tracing) dot->setVisible(false);
    }
    SetRotatingBlocksSpinning(true);
    PlacePreviewBall();
}

// Steps the world once and puts the dot where the preview ball is now. The ball is removed once
// it has landed or its counted contacts have run out.
bool GameScene::TraceGuideDot(engine::Sprite* dot) {
    StepWorld(1.f);
    engine::PhysicsSprite* preview = GetBall(kPreviewBallId, false);
    BallStatus* status = GetBallStatus(preview);
    if (!status) return false;
    if (status->landed || status->guideContacts >= kGuideContactLimit) {
        DeleteBall(kPreviewBallId);
        return false;
    }
    if (status->guideContacts > 0) ++status->guideContacts;
    dot->setPosition(preview->getPosition());
    dot->setRotation(preview->getRotation());
    dot->setVisible(true);
    return true;
}

// The dots are made in order, so dot i is normally the layer's i-th child; the look-up by tag
// is the fallback.
engine::Sprite* GameScene::GetGuideDot(int index) {
    const auto& dots = layers_.guideLayer->getChildren();
    if (index < static_cast<int>(dots.size()) && dots[index]->getTag() == index)
        if (auto* dot = dynamic_cast<engine::Sprite*>(dots[index].get())) return dot;
    if (auto* dot = layers_.guideLayer->getChildByTag<engine::Sprite>(index)) return dot;
    auto dot = engine::Sprite::createWithSpriteFrameName(kGuideDotFrame);
    layers_.guideLayer->addChild(dot.get(), kGuideDotZOrder, index);
    return dot.get();
}

void GameScene::SetRotatingBlocksSpinning(bool spinning) {
    for (const auto& child : layers_.blockLayer->getChildren()) {
        const BlockStatus* status = GetBlockStatus(child.get());
        if (!status || !IsRotatingKind(status->kind)) continue;
        auto* block = static_cast<engine::PhysicsSprite*>(child.get());
        block->getB2Body()->SetAngularVelocity(spinning ? SpinOfKind(status->kind) : 0.f);
    }
}

void GameScene::HideGuideLine() {
    aim_.StopAiming();
    layers_.guideLayer->setVisible(false);
}
