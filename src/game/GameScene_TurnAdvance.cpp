// The turn advance after every shot: movable blocks drop one row (past fixed blocks, onto the
// blocks already settled), used-up items and blocks leaving the board are removed, regenerating
// blocks grow, and the next row enters at the top from the column queues; game/Board.h decides
// the steps, the scene takes them. A moment later, once the blocks have slid, the follow-up
// decides between a cleared stage, a lost game and a ball bonus that advances the board once more.

#include <vector>

#include "core/MetaInfo.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/PhysicsSprite.h"
#include "engine/sprites/Sprite.h"
#include "game/Board.h"
#include "game/BoardAdvance.h"
#include "game/GameScene.h"
#include "game/GameSceneNumbers.h"

namespace {

constexpr float kSlideMarkerExtraTime = 0.01f;
constexpr float kFollowUpExtraTime = 0.1f;  // after the slide, before the follow-up
const engine::Vec2 kBallBonusOffset{0.f, 450.f};  // above the launcher
constexpr double kBallBonusShare = 0.1;          // of the ball count, per bonus

}  // namespace

void GameScene::DownBlock() {
    if (stage_.Mode() == GameMode::HundredBall) {
        RunGameAction(GameAction::GameEnd, {kWon});
        return;
    }
    board::SettledCells settled;
    for (const board::AdvanceStep& step : board::PlanAdvance(GetBoard(), stage_.Mode() == GameMode::Multi, settled))
        AdvanceBlock(step);
    stage_.SetMaxNormalHp(GetNormalBlockMaxHp());
    // Visiting the old cells bottom-up re-tags each block before the one above it is looked up.
    Refresh_BlockList();
    if (stage_.Mode() == GameMode::Classic) QueueClassicRow();
    for (const board::TopRowEntry& entry : stage_.EnterTopRow(settled)) SetBlock(entry.cell, entry.code);

    const float slideTime = meta_->blockMoveTime;
    auto slideMarker = engine::Node::create();
    slideMarker->runAction(engine::Sequence::create(
        {engine::DelayTime::create(slideTime + kSlideMarkerExtraTime), engine::RemoveSelf::create()}));
    layers_.effectLayer->addChild(slideMarker.get(), 0, kSlideMarkerTag);
    // The follow-up rides on its own node, so the scene is not ready for the next shot before
    // the follow-up has decided how the game goes on.
    auto followUp = engine::Node::create();
    followUp->runAction(engine::Sequence::create({engine::DelayTime::create(slideTime + kFollowUpExtraTime),
                                                  engine::CallFunc::create([this] { FollowUpAdvance(); }),
                                                  engine::RemoveSelf::create()}));
    layers_.effectLayer->addChild(followUp.get());
}

// A block leaving is broken and scored. The record of one that stays takes its new row now; its
// sprite follows when its old cell is resolved.
void GameScene::AdvanceBlock(const board::AdvanceStep& step) {
    if (step.leaves) {
        DeleteBlock(step.from, true);
        return;
    }
    BlockStatus* status = GetBlockStatus(GetBlock(step.from));
    if (!status) return;
    status->cell.row = step.row;
    if (status->kind == BlockKind::Regen) status->hp = static_cast<int>(status->hp * meta_->regenScale) + meta_->regenAdd;
    stage_.MarkDamaged(step.from);
}

// The classic score is the number of rows generated before this one.
void GameScene::QueueClassicRow() {
    score_.SetClassicScore(classic_.level);
    const std::vector<int32_t> row = classic_.GetNextBlock();
    stage_.QueueRow(row);
}

void GameScene::FollowUpAdvance() {
    if (score_.HasEnded()) return;
    const board::Board board = GetBoard();
    const bool cleared = board::IsCleared(board, stage_.Queues(), stage_.Mode());
    switch (board::FollowUpOf(cleared, board.BreakableRows(), meta_->lowRowLimit, stage_.Mode() == GameMode::Classic)) {
        case board::FollowUp::Cleared: RunGameAction(GameAction::GameEnd, {kWon}); break;
        case board::FollowUp::Lost: RunGameAction(GameAction::GameOver, {}); break;
        case board::FollowUp::BallBonus: GrantBallBonus(); break;
        case board::FollowUp::Nothing: break;
    }
}

// Each bonus adds a tenth of the ball count and advances the board again, whose own follow-up
// may grant the next one. The animation's tag keeps the bonus balls through the end of the turn.
void GameScene::GrantBallBonus() {
    PlayEffectAnimation("ball_bonus", "ball_bonus", hud_.launcherBall->getPosition() + kBallBonusOffset, kBallBonusTag);
    shot_.AddBonusBalls(kBallBonusShare);
    DownBlock();
    RunGameAction(GameAction::TurnEnd, {});
}
