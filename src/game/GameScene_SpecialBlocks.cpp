// Special blocks: bombs that clear their row, column, cross or 3 x 3 area when they break,
// damage lines that pass a ball's touches on to their whole line, and add-ball blocks whose
// balls drop to the launcher. All damage they deal goes through the damaged-cell list, so a
// chain settles within one walk of it and counts towards the same combo.

#include <algorithm>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "common/LocalisedFrameName.h"
#include "core/MetaInfo.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "game/GameScene.h"
#include "game/GameSceneNumbers.h"

namespace {

constexpr const char* kAddBallSound = "02";
constexpr const char* kDamageLineSound = "04";

constexpr const char* kBombFile = "boom";
constexpr const char* kLaserFile = "laser";
constexpr float kFallingBallEaseRate = 3.f;

constexpr int kLastLineRow = kBoardRows - 2;  // lines and bombs reach up to the top visible row

// The cells of the row and of the column through a cell, the row first; either may be left out.
std::vector<board::Cell> LineCells(board::Cell cell, bool row, bool column) {
    std::vector<board::Cell> cells;
    if (row)
        for (int c = 0; c < kBoardColumns; ++c) cells.push_back({c, cell.row});
    if (column)
        for (int r = 0; r <= kLastLineRow; ++r) cells.push_back({cell.column, r});
    return cells;
}

// The bomb's cell and its eight neighbours, kept on the grid (one column past the last and the
// row above the board hold no block origin, so they simply find nothing).
std::vector<board::Cell> AreaCells(board::Cell cell) {
    std::vector<board::Cell> cells;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            cells.push_back(
                {std::clamp(cell.column + i, 0, kBoardColumns), std::clamp(cell.row + j, 0, kBoardRows - 1)});
    return cells;
}

engine::Vec2 ScreenCentre() {
    const engine::Director* director = engine::Director::getInstance();
    return director->getVisibleOrigin() + director->getVisibleSize().toVec2() / 2.f;
}

}  // namespace

// An add-ball block gives its balls only when a ball collected it, not when it leaves the board
// at the bottom untouched.
void GameScene::PerformBreakAction(const BlockStatus& status) {
    if (IsBombKind(status.kind))
        ExplodeBomb(status);
    else if (FamilyOf(status.kind) == BlockFamily::AddBall && status.used)
        ReleaseExtraBalls(status, FactsOf(status.kind).addedBalls);
}

void GameScene::DamageBlocksOnCells(const std::vector<board::Cell>& cells, int amount) {
    for (board::Cell cell : GetBlockList(cells)) DamageBlock(cell, amount);
}

// The bomb is already gone; what stood in its area takes enough damage to break, and the
// explosion is drawn across the row or column it cleared (the column's first for a cross).
void GameScene::ExplodeBomb(const BlockStatus& status) {
    const int damage = meta_->clearDamage;
    const engine::Vec2 cellCentre = GetBlockPos(status.cell) + meta_->cellSize.toVec2() / 2.f;
    const StrikeArea strike = FactsOf(status.kind).strike;
    if (strike == StrikeArea::Square33) {
        DamageBlocksOnCells(AreaCells(status.cell), damage);
        PlayEffectAnimation(kBombFile, "boom_3x3", cellCentre, kAreaBombTag);
        return;
    }
    const bool row = strike != StrikeArea::Column;
    const bool column = strike != StrikeArea::Row;
    DamageBlocksOnCells(LineCells(status.cell, row, column), damage);
    const int tag = row && column ? kCrossBombTag : row ? kRowBombTag : kColumnBombTag;
    if (column) PlayEffectAnimation(kBombFile, "boom_v", {cellCentre.x, ScreenCentre().y}, tag);
    if (row) PlayEffectAnimation(kBombFile, "boom_h", {ScreenCentre().x, cellCentre.y}, tag);
}

// Each ball is a copy of the launcher's ball that drops from the block to the floor line,
// drifting a little sideways, and reports its landing like a returning ball.
void GameScene::ReleaseExtraBalls(const BlockStatus& status, int balls) {
    shot_.CollectExtraBalls(balls);
    audio_->playEffect(kAddBallSound, false);
    const engine::Size& cell = meta_->cellSize;
    const engine::Vec2 start = GetBlockPos(status.cell) + cell.toVec2() / 2.f;
    const float floorY = aim_.LaunchPoint().y;
    const float time = std::max(0.f, (start.y - floorY) / meta_->dropSpeed);
    for (int i = 0; i < balls; ++i) {
        const float drift = engine::Random::floatInRange(-cell.width / 2.f, cell.width / 2.f);
        auto ball = engine::Sprite::createWithSpriteFrame(hud_.launcherBall->getSpriteFrame());
        ball->setPosition(start);
        engine::Sprite* landing = ball.get();
        ball->runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::EaseIn::create(engine::MoveBy::create(time, {0.f, floorY - start.y}),
                                                           kFallingBallEaseRate),
                                    engine::MoveBy::create(time, {drift, 0.f})}),
             engine::CallFunc::create([this, landing] {
                 landing->setTag(kLandedBallTag);
                 RunGameAction(GameAction::BallReturn, {});
             })}));
        layers_.effectLayer->addChild(ball.get(), kEffectBallZOrder, kFallingBallTag);
    }
}

// Only ball contacts count as a line's strength, so a line struck by a bomb or by another line
// merely flashes. The line's own block lies on it and takes its share too.
void GameScene::FireDamageLine(BlockStatus& status) {
    const int strength = status.triggerValue;
    status.triggerValue = 0;
    const StrikeArea strike = FactsOf(status.kind).strike;
    const bool row = strike != StrikeArea::Column;
    const bool column = strike != StrikeArea::Row;
    DamageBlocksOnCells(LineCells(status.cell, row, column), strength);
    audio_->playEffect(kDamageLineSound, false);

    const engine::Vec2 cellCentre = GetBlockPos(status.cell) + meta_->cellSize.toVec2() / 2.f;
    const int tag = row && column ? kCrossLineTag : row ? kRowLineTag : kColumnLineTag;
    if (row) PlayEffectAnimation(kLaserFile, "laser_h", {ScreenCentre().x, cellCentre.y}, tag);
    if (column) PlayEffectAnimation(kLaserFile, "laser_v", {cellCentre.x, ScreenCentre().y}, tag);
}

void GameScene::PlayEffectAnimation(const std::string& file, const std::string& animation,
                                    const engine::Vec2& position, int tag, std::function<void()> onEnd) {
    auto effect = engine::SkeletonAnimation::createWithJsonFile("spine/" + file + ".json", AnimationAtlasFile(file));
    effect->setPosition(position);
    effect->setAnimation(0, animation, false);
    effect->setEndListener([node = effect.get(), onEnd = std::move(onEnd)](const engine::TrackEntry&) {
        std::function<void()> then = onEnd;  // the listener goes with the node
        node->removeFromParent(true);
        if (then) then();
    });
    layers_.effectLayer->addChild(effect.get(), kEffectAnimationZOrder, tag);
}
