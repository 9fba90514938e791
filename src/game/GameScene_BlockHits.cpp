// Block hits: every source of damage records it against a block and lists the block's cell; once
// per frame (and after the turn advance) the listed cells are resolved here, outside the physics
// step. Resolving applies the damage with a flash and the hit sound, breaks used-up blocks and
// fires touched damage lines. A break in play scores, counts the combo, throws debris and sets
// off the kind's action (GameScene_SpecialBlocks.cpp).

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/MetaInfo.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/sprites/PhysicsSprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/text/Label.h"
#include "game/GameScene.h"
#include "game/GameSceneNumbers.h"
#include "game/RisingLabel.h"

namespace {

constexpr const char* kHitSound = "01";
constexpr const char* kBombSound = "03";

// The rising score of a break is a short effect: about half a block number's height, gone within
// 0.6 s, and never more than a handful at once, so a big volley does not pile its labels into a
// smear over the numbers of the blocks still standing. It is strong gold and opaque for most of
// its life, so it reads over the dark board and over busy rows of blocks alike.
constexpr const char* kScoreFont = "fonts/block.fnt";
constexpr float kScoreFontSize = 32.f;
const engine::Vec2 kScoreLabelStartScale{1.4f, 0.6f};
constexpr float kScoreLabelRise = 36.f;
constexpr float kScoreLabelFadeRate = 2.f;
constexpr float kScoreLabelOpaqueShare = 0.6f;
constexpr float kScoreLabelLifeShare = 0.6f;  // of the tuning's score label time
const engine::Color3B kScoreLabelColour{255, 214, 64};
constexpr size_t kScoreLabelLimit = 6;  // the oldest goes when a newer one needs room

constexpr float kDebrisSizeFactor = 0.4f;  // of a cell
constexpr uint8_t kDebrisOpacity = 200;
constexpr float kDebrisSpreadRate = 4.f;
constexpr float kDebrisFadeRate = 2.f;

// How many cells a length covers, counting a cell once more than half of it is covered.
int SpannedCells(float length, float cellLength) { return static_cast<int>((length + cellLength / 2.f) / cellLength); }

}  // namespace

bool GameScene::DamageBlock(board::Cell cell, int amount) {
    BlockStatus* status = GetBlockStatus(GetBlock(cell));
    if (!status) return false;
    status->pendingDamage += amount;
    stage_.MarkDamaged(cell);
    return true;
}

// Bombs and damage lines append to the list while it is walked; their entries are visited in
// the same walk, unsorted, after the ones already there. Each entry is copied before its visit
// because appending may move the list's storage.
void GameScene::Refresh_BlockList() {
    if (stage_.DamagedCells().empty()) return;
    stage_.SortDamagedByRow();
    for (size_t i = 0; i < stage_.DamagedCells().size(); ++i) {
        const board::Cell cell = stage_.DamagedCells()[i];
        Refresh_Block(cell, 0.f);
    }
    stage_.ClearDamaged();
}

bool GameScene::Refresh_Block(board::Cell cell, float appearTime) {
    engine::PhysicsSprite* block = GetBlock(cell);
    BlockStatus* status = GetBlockStatus(block);
    if (!status) return false;
    if (status->pendingDamage > 0) ApplyPendingDamage(block, *status);
    if (BreakIfDone(cell, *status)) return true;
    if (FamilyOf(status->kind) == BlockFamily::DamageLine && status->triggerValue > 0) FireDamageLine(*status);
    Refresh_BlockAppearance(block, *status, appearTime);
    return true;
}

void GameScene::ApplyPendingDamage(engine::PhysicsSprite* block, BlockStatus& status) {
    status.hp -= status.pendingDamage;
    status.pendingDamage = 0;
    if (block->isVisible()) FlashBlock(block, status);
    if (FamilyOf(status.kind) != BlockFamily::Warp) audio_->playEffect(kHitSound, false);
}

// One flash sprite per block, reused: while a flash still runs it only follows the block.
void GameScene::FlashBlock(engine::PhysicsSprite* block, const BlockStatus& status) {
    const int tag = GetBlockTag(status.cell);
    auto* flash = layers_.flashLayer->getChildByTag<engine::Sprite>(tag);
    if (!flash) {
        auto created = engine::Sprite::create();
        layers_.flashLayer->addChild(created.get(), 0, tag);
        flash = created.get();
    }
    const engine::Size& size = block->getContentSize();
    flash->setSpriteFrame(block->getSpriteFrame());
    flash->setContentSize(size);
    flash->setPosition(GetBlockPos(status.cell) + size.toVec2() / 2.f);
    flash->setRotation(block->getRotation());
    if (flash->getNumberOfRunningActions() > 0) return;
    flash->setScale(1.f);
    flash->setOpacity(255);
    flash->runAction(engine::Spawn::create({engine::FadeOut::create(meta_->hitFlashTime),
                                            engine::ScaleTo::create(meta_->hitFlashTime, meta_->hitFlashScale)}));
}

// The block goes by the cell it was looked up at: during the turn advance its record already
// names the row it moves to, while it is still registered at the one it leaves.
bool GameScene::BreakIfDone(board::Cell cell, const BlockStatus& status) {
    const bool usedUp = BreaksByDamage(status.kind) && status.hp <= 0;
    const bool collected = FamilyOf(status.kind) == BlockFamily::AddBall && status.used;
    if (!usedUp && !collected) return false;
    if (usedUp && IsBombKind(status.kind)) audio_->playEffect(kBombSound, false);
    DeleteBlock(cell, true);
    return true;
}

// The block's picture and size are taken before its node goes. The debris and the score label
// start from the block's cell, which is where its sprite stands once placed (a block created
// this frame has not been placed yet).
bool GameScene::DeleteBlock(board::Cell cell, bool scored) {
    engine::PhysicsSprite* block = GetBlock(cell);
    const BlockStatus* record = GetBlockStatus(block);
    if (!record) return false;
    const engine::RefPtr<engine::SpriteFrame> frame = block->getSpriteFrame();
    const engine::Size size = block->getContentSize();
    const engine::Vec2 corner = GetBlockPos(record->cell);

    const std::unique_ptr<BlockStatus> status = DetachBlock(block);
    if (!status) return false;  // refused during the physics step
    if (!scored) return true;

    if (!IsItemKind(status->kind) && stage_.Mode() != GameMode::Classic) ScoreBreak(corner + size.toVec2() / 2.f);
    ThrowDebris(frame.get(), corner, size);
    PerformBreakAction(*status);
    return true;
}

void GameScene::ScoreBreak(const engine::Vec2& blockCentre) {
    const int gain = score_.AddBreak();
    stage_.CountBreak();

    MakeRoomForScoreLabel();
    auto label = engine::Label::createWithBMFont(kScoreFont, std::to_string(gain), engine::TextHAlignment::LEFT);
    label->setBMFontSize(kScoreFontSize);
    label->setColor(kScoreLabelColour);
    label->setPosition(blockCentre);
    RunRisingLabelMotion(*label, {.time = meta_->scoreLabelTime * kScoreLabelLifeShare,
                                  .startScale = kScoreLabelStartScale,
                                  .rise = {0.f, kScoreLabelRise},
                                  .fadeRate = kScoreLabelFadeRate,
                                  .opaqueShare = kScoreLabelOpaqueShare});
    layers_.floatLayer->addChild(label.get(), kScoreLabelZOrder, kFloatingTag);
}

// Score labels share the float layer's tag with the debris; the labels are the text nodes.
void GameScene::MakeRoomForScoreLabel() {
    std::vector<engine::Node*> labels;
    for (const auto& child : layers_.floatLayer->getChildren())
        if (child->getTag() == kFloatingTag && dynamic_cast<engine::Label*>(child.get())) labels.push_back(child.get());
    for (size_t i = 0; i + kScoreLabelLimit <= labels.size(); ++i) labels[i]->removeFromParent();
}

// k pieces per spanned cell (k drawn once per block), each bursting out from its cell's centre
// in a random direction while it drops, fades and shrinks.
void GameScene::ThrowDebris(engine::SpriteFrame* frame, const engine::Vec2& corner, const engine::Size& size) {
    const engine::Size& cell = meta_->cellSize;
    const int pieces = engine::Random::intInRange(meta_->debrisCountMin, meta_->debrisCountMax);
    const int columns = SpannedCells(size.width, cell.width);
    const int rows = SpannedCells(size.height, cell.height);
    const float burst = std::hypot(cell.width, cell.height);
    const float time = meta_->debrisTime;
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const engine::Vec2 start = corner + cell.toVec2() / 2.f + engine::Vec2(i * cell.width, j * cell.height);
            for (int k = 0; k < pieces; ++k) {
                const float delay = engine::Random::floatInRange(meta_->debrisDelayMin, meta_->debrisDelayMax);
                const float angle = engine::Random::floatInRange(0.f, 2.f * std::numbers::pi_v<float>);
                const engine::Vec2 offset = engine::Vec2(std::cos(angle), std::sin(angle)) * burst;

                auto piece = engine::Sprite::createWithSpriteFrame(frame);
                piece->setContentSize(cell * kDebrisSizeFactor);
                piece->setPosition(start);
                piece->setBlendMode(engine::BlendMode::ADDITIVE);
                piece->setOpacity(0);
                piece->runAction(engine::Sequence::create(
                    {engine::DelayTime::create(delay), engine::FadeTo::create(0.f, kDebrisOpacity),
                     engine::Spawn::create(
                         {engine::EaseOut::create(engine::MoveBy::create(time, offset / 2.f), kDebrisSpreadRate),
                          engine::JumpBy::create(time, {0.f, -2.f * cell.width}, cell.width / 2.f, 1),
                          engine::EaseIn::create(engine::FadeOut::create(time), kDebrisFadeRate),
                          engine::ScaleTo::create(time, 0.f)}),
                     engine::RemoveSelf::create()}));
                layers_.floatLayer->addChild(piece.get(), kDebrisZOrder, kFloatingTag);
            }
        }
    }
}
