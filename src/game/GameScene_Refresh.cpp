// Board refresh: keeps the pictures in step with the board's state. A resolved block gets its
// appearance (frame and colour, looping effect, size, tag, place, hit-point label); the warp list
// gives balls their pictures, carries them through warp pairs and hands landed balls back.

#include <algorithm>
#include <charconv>
#include <string>

#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/PhysicsSprite.h"
#include "engine/text/Label.h"
#include "game/BlockAppearance.h"
#include "game/GameScene.h"

namespace {

constexpr int kEffectChildTag = 1;
constexpr int kLabelChildTag = 2;
constexpr int kEffectChildZOrder = 1;
constexpr int kLabelChildZOrder = 2;
constexpr int kBlockZOrder = 0;
constexpr int kEffectBlockZOrder = 10;  // a block that has just got its looping effect draws above the others
constexpr int kHealthTag = 25;
constexpr int kHealthZOrder = 1;
constexpr int kSlideActionTag = 0x5110;  // tags the slide to the cell, so a new slide replaces it
constexpr float kSnapDistance = 1.f;
constexpr float kEaseRate = 2.f;

// The number a label shows; 0 for an empty or unreadable text.
int ShownNumber(const engine::Label& label) {
    const std::string& text = label.getString();
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

void GameScene::Refresh_BlockAppearance(engine::PhysicsSprite* block, const BlockStatus& status, float appearTime) {
    const bool placed = block->getPosition() != engine::Vec2::ZERO;
    block->setSpriteFrame(BlockFrameName(GetBlockFrameName(status.kind), status.kind, status.hp, stage_.MaxNormalHp(),
                                         meta_->lowHpColorLimit, meta_->BlockColorType));
    block->setLocalZOrder(kBlockZOrder);
    if (!placed) {
        block->setAnchorPoint(IsRotatingKind(status.kind) ? engine::Vec2::ANCHOR_MIDDLE : engine::Vec2::ANCHOR_BOTTOM_LEFT);
        block->setContentSize(BlockContentSize(status.kind, meta_->cellSize));
    }
    RefreshBlockEffect(block, status.kind);
    block->setTag(GetBlockTag(status.cell));
    block->setCascadeOpacityEnabled(true);
    // Inside the board the hard squares are drawn by the hard-block outline; the outline leaves
    // the hard triangles out, so they show their own pictures.
    block->setVisible(status.kind != BlockKind::HardNormal || status.cell.row >= kBoardRows - 1);
    PlaceBlockSprite(block, status, placed, appearTime);
    if (status.hp > 0) RefreshBlockLabel(block, status);
}

void GameScene::RefreshBlockEffect(engine::PhysicsSprite* block, BlockKind kind) {
    const BlockLoopingEffect* effect = LoopingEffectOf(kind);
    if (!effect) {
        while (block->getChildByTag(kEffectChildTag)) block->removeChildByTag(kEffectChildTag, true);
        return;
    }
    if (block->getChildByTag(kEffectChildTag)) return;
    const engine::Size& size = block->getContentSize();
    for (const std::string& animation : effect->animations) {
        auto loop = engine::SkeletonAnimation::createWithJsonFile(effect->file, effect->atlas, 1.f);
        loop->setAnimation(0, animation, true);
        loop->setPosition(size.width / 2.f, size.height / 2.f);
        block->addChild(loop.get(), kEffectChildZOrder, kEffectChildTag);
    }
    block->setLocalZOrder(kEffectBlockZOrder);
}

// A block seen for the first time fades in where it belongs; a placed one snaps when it is
// already there and slides otherwise. The rotating blocks are anchored at their centre.
void GameScene::PlaceBlockSprite(engine::PhysicsSprite* block, const BlockStatus& status, bool placed,
                                 float appearTime) {
    const engine::Vec2 corner = GetBlockPos(status.cell);
    engine::Vec2 target = corner;
    if (IsRotatingKind(status.kind)) target += block->getContentSize().toVec2() / 2.f;

    if (placed) {
        block->stopActionByTag(kSlideActionTag);
        if (block->getPosition().distance(corner) <= kSnapDistance) {
            block->setPosition(target);
            return;
        }
        auto slide = engine::EaseOut::create(engine::MoveTo::create(meta_->blockMoveTime, target), kEaseRate);
        slide->setTag(kSlideActionTag);
        block->runAction(slide.get());
        return;
    }
    block->setPosition(target);
    block->setOpacity(0);
    const float fadeTime = appearTime > 0.f ? appearTime : meta_->blockAppearTime;
    block->runAction(engine::EaseOut::create(engine::FadeIn::create(fadeTime), kEaseRate).get());
}

// A regenerating block whose hit points grew plays the health effect over it.
void GameScene::RefreshBlockLabel(engine::PhysicsSprite* block, const BlockStatus& status) {
    auto* label = block->getChildByTag<engine::Label>(kLabelChildTag);
    if (!label) {
        const HpLabelStyle style = HpLabelStyleOf(status.kind, block->getContentSize());
        auto created = engine::Label::createWithBMFont(style.font, "");
        created->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        created->setPosition(style.position);
        block->addChild(created.get(), kLabelChildZOrder, kLabelChildTag);
        label = created.get();
    }
    const int shown = ShownNumber(*label);
    if (status.kind == BlockKind::Regen && shown != 0 && shown < status.hp) {
        auto health = engine::SkeletonAnimation::createWithJsonFile("spine/health.json", "spine/health.atlas");
        health->setPosition(GetBlockPos(status.cell) + block->getContentSize().toVec2() / 2.f);
        health->setEndListener([node = health.get()](const engine::TrackEntry&) { node->removeFromParent(); });
        health->setAnimation(0, "health", false);
        layers_.floatLayer->addChild(health.get(), kHealthZOrder, kHealthTag);
    }
    label->setString(std::to_string(status.hp));
}

// Walked by index: handing a ball back may end the shot and remove balls, and nothing here may
// rely on the list staying as it was.
void GameScene::Refresh_BallList() {
    if (shot_.WarpList().empty()) return;
    for (size_t i = 0; i < shot_.WarpList().size(); ++i) {
        const int id = shot_.WarpList()[i];
        engine::PhysicsSprite* ball = GetBall(id, false);
        BallStatus* status = GetBallStatus(ball);
        if (!status) continue;
        ball->setSpriteFrame(main_->GetBallImage(-1, status->groupSize));
        if (status->warp) {
            status->warp = false;
            WarpBall(ball);
        }
        if (status->landed) LandBall(id, ball);
    }
    shot_.ClearWarps();
}

// Without both a warp entry and a warp exit on the board the ball stays where it is.
void GameScene::WarpBall(engine::PhysicsSprite* ball) {
    const engine::Node* entry = nullptr;
    const engine::Node* exit = nullptr;
    for (const auto& child : layers_.blockLayer->getChildren()) {
        const BlockStatus* status = GetBlockStatus(child.get());
        if (!status) continue;
        if (!entry && status->kind == BlockKind::Warp01) entry = child.get();
        if (!exit && status->kind == BlockKind::Warp02) exit = child.get();
    }
    if (!entry || !exit) return;

    const engine::Vec2 moved = ball->getPosition() + (exit->getPosition() - entry->getPosition());
    const engine::Size& cell = meta_->cellSize;
    const float minX = GetBlockPos({0, 0}).x + cell.width;
    const float maxX = GetBlockPos({kBoardColumns - 1, 0}).x;
    const float minY = GetBlockPos({0, 0}).y + cell.height;
    const float maxY = GetBlockPos({0, kBoardRows - 1}).y;
    ball->setPosition(std::clamp(moved.x, minX, maxX), std::clamp(moved.y, minY, maxY));
}

// The first ball to land in a shot fixes where the next shot starts.
void GameScene::LandBall(int id, const engine::PhysicsSprite* ball) {
    aim_.LandBall(ball->getPositionX());
    DeleteBall(id);
    RunGameAction(GameAction::BallReturn, {});
}
