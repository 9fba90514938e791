// Items: thunder (item 0) takes a third of every block's hit points, extra balls (item 1) add
// balls to the coming shot, undo (item 2) takes back the running shot and rebuilds the board
// from the snapshot taken at its launch, and the drop (item 3) ends the running shot at once.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/AudioManager.h"
#include "bridge/NetworkManager.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/PhysicsSprite.h"
#include "engine/sprites/Sprite.h"
#include "game/BoardAdvance.h"
#include "game/GameScene.h"
#include "game/GameSceneNumbers.h"

namespace {

constexpr const char* kLogTag = "GameScene";


constexpr float kThunderStrikeDelay = 0.3f;
const engine::Vec2 kExtraBallsAnimationOffset{0.f, 450.f};  // above the launcher ball
// The undo rebuilds the board in a wave: bottom rows first, left to right within a row.
constexpr float kUndoRowDelay = 0.03f;
constexpr float kUndoColumnDelay = 0.01f;
constexpr float kRestoredAppearFactor = 1.5f;  // broken blocks fade back in slower than new ones
constexpr float kGatheringEaseRate = 2.f;
constexpr float kGatheringSizeFactor = 0.25f;  // a piece is a quarter of a cell

engine::Vec2 VisibleCentre() {
    const engine::Director* director = engine::Director::getInstance();
    return director->getVisibleOrigin() + director->getVisibleSize().toVec2() / 2.f;
}

engine::Vec2 RandomDirection() {
    const float angle = engine::Random::floatInRange(0.f, 2.f * std::numbers::pi_v<float>);
    return {std::cos(angle), std::sin(angle)};
}

// The integer part of hp x scale. A scale such as 0.65 has no exact float, so a product that
// should be whole (180 x 0.65 = 117) may come out just below it; the tolerance keeps it whole.
int32_t ScaledHp(int32_t hp, float scale) {
    constexpr double kTolerance = 1e-4;
    return static_cast<int32_t>(std::floor(static_cast<double>(hp) * scale + kTolerance));
}

bool IsCellIn(const std::vector<board::Cell>& cells, board::Cell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

void GameScene::OnClick_Item_BlockDamage(engine::Ref*) { RunGameAction(GameAction::Item, {kThunderItem}); }
void GameScene::OnClick_Item_InstantBall(engine::Ref*) { RunGameAction(GameAction::Item, {kExtraBallsItem}); }
void GameScene::OnClick_Item_Undo(engine::Ref*) { RunGameAction(GameAction::Item, {kUndoItem}); }
void GameScene::OnClick_Item_ShotEnd(engine::Ref*) { RunGameAction(GameAction::Item, {kDropItem}); }

// Once the game has ended nothing is bought or applied any more.
void GameScene::UseGameItem(GameItem item) {
    if (score_.HasEnded()) return;
    switch (item) {
        case kThunderItem: UseThunder(); break;
        case kExtraBallsItem: UseExtraBalls(); break;
        case kUndoItem: UseUndo(); break;
        case kDropItem: UseDrop(); break;
        default: engine::Log::debug(kLogTag, "Item: no item %d", static_cast<int>(item)); break;
    }
}

bool GameScene::PayForItem(GameItem item) {
    if (main_->UseItem(item)) return true;
    if (main_->BuyItem(item) && main_->UseItem(item)) return true;
    if (stage_.Mode() != GameMode::Multi) {
        OpenShopForRubies([this] {
            Refresh();
            NetworkManager::GetInstance()->SendShowBarAd();
        });
    }
    return false;
}

// Between shots only. The strike waits on a holder in the effect layer, so no shot can start
// before it has struck; the clear test follows the animation.
void GameScene::UseThunder() {
    if (shot_.PlayActive() || !PayForItem(kThunderItem)) return;
    auto strike = engine::Node::create();
    layers_.effectLayer->addChild(strike.get());
    strike->runAction(engine::Sequence::create({engine::DelayTime::create(kThunderStrikeDelay),
                                                engine::CallFunc::create([this] { StrikeThunder(); }),
                                                engine::RemoveSelf::create()}));
    audio_->playEffect("07");
    PlayEffectAnimation("thunder", "thunder", VisibleCentre(), kThunderTag, [this] {
        if (CheckGameClear()) RunGameAction(GameAction::GameEnd, {kWon});
    });
}

// No damage is recorded: the next resolution breaks what fell to 0 without flash or hit sound.
void GameScene::StrikeThunder() {
    for (BlockStatus* block : GetBlockStatusList()) {
        block->hp = ScaledHp(block->hp, meta_->thunderHpScale);
        stage_.MarkDamaged(block->cell);
    }
}

// Once per shot, between shots; the turn end sets the item balls back to 0.
void GameScene::UseExtraBalls() {
    if (shot_.PlayActive() || items_.ItemBalls() != 0 || !PayForItem(kExtraBallsItem)) return;
    items_.AddItemBalls(static_cast<int>(static_cast<float>(shot_.BallCount()) * meta_->plusBallScale +
                                         static_cast<float>(meta_->plusBallAdd)));
    Refresh();
    audio_->playEffect("08");
    PlayEffectAnimation("add", "add", hud_.launcherBall->getPosition() + kExtraBallsAnimationOffset, kBallBonusTag, {});
}

// During a shot only, and always paid with a bought package. The shot's score, combo and extra
// balls are dropped, its effects and balls removed, and the launcher stays where it was. The
// wave runs on a holder in the effect layer, so no new shot starts before the board is whole.
void GameScene::UseUndo() {
    if (!shot_.PlayActive() || !main_->BuyItem(kUndoItem)) return;
    main_->UseItem(kUndoItem);
    const std::vector<board::Cell> standing = GetBlockList({});

    shot_.TakeBack();
    score_.UndoShot();
    layers_.effectLayer->removeAllChildren();
    layers_.floatLayer->removeAllChildren();
    ClearBallList();
    SetBallData(-1, aim_.LaunchPoint().x);
    aim_.ForgetLanding();

    Refresh();
    audio_->playEffect("13");
    PlayEffectAnimation("undo", "undo", VisibleCentre(), kUndoTag, {});

    StartUndoWave(standing);
}

// One sequence restores the cells in the order of their times, then the holder removes itself.
void GameScene::StartUndoWave(const std::vector<board::Cell>& standing) {
    struct Restore {
        float time;
        board::Cell cell;
        int32_t code;
    };
    std::vector<Restore> restores;
    for (int c = 0; c < kBoardColumns; ++c) {
        for (int r = 0; r < kBoardRows; ++r) {
            const int32_t code = items_.UndoSnapshot()[c][r];
            if (code >= kBlockCodeKindFactor)
                restores.push_back({r * kUndoRowDelay + c * kUndoColumnDelay, {c, r}, code});
        }
    }
    std::stable_sort(restores.begin(), restores.end(), [](const Restore& a, const Restore& b) { return a.time < b.time; });

    std::vector<engine::RefPtr<engine::FiniteTimeAction>> steps;
    float now = 0.f;
    for (const Restore& restore : restores) {
        steps.push_back(engine::DelayTime::create(restore.time - now));
        now = restore.time;
        const bool wasBroken = !IsCellIn(standing, restore.cell);
        steps.push_back(engine::CallFunc::create(
            [this, restore, wasBroken] { RestoreSnapshotCell(restore.cell, restore.code, wasBroken); }));
    }
    steps.push_back(engine::RemoveSelf::create());
    auto wave = engine::Node::create();
    layers_.effectLayer->addChild(wave.get());
    wave->runAction(engine::Sequence::create(steps));
}

void GameScene::RestoreSnapshotCell(board::Cell cell, int32_t code, bool wasBroken) {
    DeleteBlock(cell, false);
    SetBlock(cell, code);
    if (wasBroken) {
        Refresh_Block(cell, meta_->blockAppearTime * kRestoredAppearFactor);
        GatherBlockPieces(cell);
    }
    Refresh_BlockList();
}

// Debris in reverse: pieces of the block's picture fly in from around every cell it spans.
void GameScene::GatherBlockPieces(board::Cell cell) {
    const BlockStatus* status = GetBlockStatus(GetBlock(cell));
    if (!status) return;
    engine::SpriteFrame* frame = GetBlock(cell)->getSpriteFrame();
    const engine::Size& cellSize = meta_->cellSize;
    const float diagonal = std::hypot(cellSize.width, cellSize.height);
    const engine::Vec2 corner = GetBlockPos(cell) + cellSize.toVec2() / 2.f;
    const int pieces = engine::Random::intInRange(meta_->debrisCountMin, meta_->debrisCountMax);

    for (board::Cell spanned : board::Footprint(status->kind, cell)) {
        const engine::Vec2 centre =
            corner + engine::Vec2(static_cast<float>(spanned.column - cell.column) * cellSize.width,
                                  static_cast<float>(spanned.row - cell.row) * cellSize.height);
        for (int k = 0; k < pieces; ++k) {
            const float delay = engine::Random::floatInRange(meta_->debrisDelayMin, meta_->debrisDelayMax);
            const engine::Vec2 from = RandomDirection() * diagonal;
            const engine::Vec2 drift = RandomDirection() * (diagonal / 8.f);
            auto piece = frame ? engine::Sprite::createWithSpriteFrame(frame) : engine::Sprite::create();
            piece->setContentSize(cellSize * kGatheringSizeFactor);
            piece->setPosition(centre + from / 2.f);
            piece->setOpacity(0);
            piece->runAction(engine::Sequence::create(
                {engine::DelayTime::create(delay),
                 engine::Spawn::create(
                     {engine::EaseIn::create(engine::MoveBy::create(meta_->debrisTime, drift - from / 2.f), kGatheringEaseRate),
                      engine::EaseIn::create(engine::FadeIn::create(meta_->debrisTime), kGatheringEaseRate)}),
                 engine::RemoveSelf::create()}));
            layers_.floatLayer->addChild(piece.get(), kGatheringPieceZOrder, kGatheringPieceTag);
        }
    }
}

// During a shot only. Free outside versus; in versus the first drop of a game is free and later
// ones are bought.
void GameScene::UseDrop() {
    if (!shot_.PlayActive()) return;
    const bool paid = stage_.Mode() != GameMode::Multi || items_.TakeFreeDrop() ||
                      (main_->BuyItem(kDropItem) && main_->UseItem(kDropItem));
    if (!paid) return;
    shot_.StopLaunching(GetBallTotal());
    ClearBallList();
    RunGameAction(GameAction::BallReturn, {});
}
