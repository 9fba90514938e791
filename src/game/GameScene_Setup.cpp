// Stage set-up: one game's mode and map, the blocks of the bottom rows, the column queues of the
// rows still to come, the hard blocks and their outline, the launcher and the per-game counters.

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <utility>

#include "bridge/NetworkManager.h"
#include "common/MyUtil.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/sprites/PhysicsScale.h"
#include "engine/sprites/Sprite.h"
#include "game/BoardAdvance.h"
#include "game/GameScene.h"
#include "game/PhysicsBodies.h"
#include "persistence/FileManager.h"

namespace {

constexpr const char* kLogTag = "GameScene";
constexpr int kStartBallCount = 50;  // replaced by the map's or the generator's ball count
constexpr float kScreenCentreX = 360.f;
constexpr int kFirstPlacedRow = 1;   // the bottom row stays free at the start
constexpr int kTopRow = kBoardRows - 2;  // the top visible row, where blocks enter
constexpr char kVersusTextSeparator = '|';

// Advertisement points per game: the first 50 stages count nothing, later stages and classic
// games a little, hundred-balls and versus games more.
constexpr int kAdsKindEarly = 0;
constexpr int kAdsKindLate = 1;
constexpr int kAdsKindSpecial = 2;
constexpr int kLastEarlyStageIndex = 49;

// Map hit points are scaled at set-up: double-strength blocks twice, multi-cell blocks by
// twice their cell count, capped at the largest hit points a code can hold.
int32_t ScaledMapCode(int32_t code) {
    const BlockKind kind = KindOfCode(code);
    return BlockCode(kind, std::min(HpOfCode(code) * FactsOf(kind).hpFactor, kMaxBlockHp));
}

// Which cells hold hard squares; cells outside the grid are free.
class HardSquareGrid {
public:
    explicit HardSquareGrid(const std::vector<board::Cell>& cells) {
        for (board::Cell cell : cells)
            if (board::IsInside(cell)) occupied_[cell.column][cell.row] = true;
    }
    bool operator()(int x, int y) const { return board::IsInside({x, y}) && occupied_[x][y]; }

    // The outline picture of a grid corner: which of the four cells around it are hard.
    int CornerMask(int x, int y) const {
        return 1 * (*this)(x - 1, y) + 2 * (*this)(x, y) + 4 * (*this)(x - 1, y - 1) + 8 * (*this)(x, y - 1);
    }

private:
    std::array<std::array<bool, kBoardRows>, kBoardColumns> occupied_{};
};

// A straight run of unit boundary segments along one grid line: empty, or its two end corners.
class BoundaryRun {
public:
    void Extend(const engine::Vec2& from, const engine::Vec2& to) {
        if (points_.empty())
            points_ = {from, to};
        else
            points_[1] = to;
    }
    // Hands the run over (possibly empty) and starts a new one.
    std::vector<engine::Vec2> Close() { return std::exchange(points_, {}); }

private:
    std::vector<engine::Vec2> points_;
};

}  // namespace

void GameScene::SetStage(GameMode mode, int number, const std::string& text, int ballIndex) {
    OnPause();
    OnResume();
    stage_.StartGame(mode, number);
    if (mode != GameMode::Multi) NetworkManager::GetInstance()->SendShowBarAd();
    PlaceLauncher();
    ResetGameState();
    main_->AddAccessCount(1);
    CountAdvertisementPoints();
    if (mode == GameMode::HundredBall) stage_.DrawMap(engine::Random::intInRange(1, meta_->randomMapCount));
    if (mode == GameMode::Multi)
        versus_.LoadOpponentGhost(FileManager::GetInstance()->ReadGhostFile(stage_.StageNumber()));

    ColumnQueues queues;
    if (mode == GameMode::Classic) {
        PrepareClassicRows(queues);
    } else {
        StoreMatch(text, ballIndex);
        PrepareMapRows(queues);
    }
    ClaimCells(queues);
    PlaceBottomRows(queues);
    stage_.DealQueues(std::move(queues));
    score_.SetStarBaseScore(GetStarScore());
    stage_.SetMaxNormalHp(GetNormalBlockMaxHp());
}

// Hundred-balls games start from a random point, the others from the middle.
void GameScene::PlaceLauncher() {
    const float x = stage_.Mode() == GameMode::HundredBall
                        ? engine::Random::floatInRange(GetLaunchMinX(), GetLaunchMaxX())
                        : kScreenCentreX;
    SetBallData(kStartBallCount, x);
}

void GameScene::ResetGameState() {
    aim_.StartGame();
    shot_.StartGame();
    score_ = GameScoreState{};
    items_ = GameItemState{};
    versus_.StartMatch(meta_->versusTime, !NetworkManager::GetInstance()->Versus().IsDisconnected());
    phase_ = GamePhaseState{};
}

void GameScene::CountAdvertisementPoints() {
    switch (stage_.Mode()) {
        case GameMode::Stage:
        case GameMode::Classic:
            main_->AddAdsCount(main_->GetStageClearIndex() > kLastEarlyStageIndex ? kAdsKindLate : kAdsKindEarly);
            break;
        case GameMode::HundredBall:
        case GameMode::Multi: main_->AddAdsCount(kAdsKindSpecial); break;
    }
}

// The generator's first row enters at the top of the board; the rows below start empty.
void GameScene::PrepareClassicRows(ColumnQueues& queues) {
    const std::vector<int32_t> row = classic_.GetNextBlock();
    for (int c = 0; c < kBoardColumns; ++c) {
        std::deque<int32_t>& queue = queues[c];
        queue.assign(kTopRow - kFirstPlacedRow, 0);
        queue.push_back(c < static_cast<int>(row.size()) ? row[c] : 0);
    }
    shot_.SetBallCount(classic_.level);
}

void GameScene::StoreMatch(const std::string& text, int ballIndex) {
    versus_.StoreMatch(text, MyUtil::SplitText(text, kVersusTextSeparator),
                       ballIndex == -1 ? main_->GetUser()->ballIndex : ballIndex);
}

// A missing or damaged map leaves the board empty; the stage is not played (see
// TellStageUnplayable).
void GameScene::PrepareMapRows(ColumnQueues& queues) {
    FileManager* files = FileManager::GetInstance();
    const std::unique_ptr<BlockHardFileData> hardBlocks = files->ReadBlockHardFile();
    std::unique_ptr<MapFileData> map = files->ReadMapFile(static_cast<int>(stage_.Mode()), stage_.StageNumber());
    if (!map) {
        engine::Log::warning(kLogTag, "SetStage: no playable map for mode %d stage %d", static_cast<int>(stage_.Mode()),
                             stage_.StageNumber());
        stage_.MarkMapUnplayable();
        return;
    }
    shot_.SetBallCount(map->ballCount);

    const int ordinaryBlocks = static_cast<int>(std::count_if(
        map->blockCodes.begin(), map->blockCodes.end(), [](int32_t code) { return IsOrdinaryKind(KindOfCode(code)); }));
    stage_.SetRemainingBlockCount(ordinaryBlocks);
    versus_.SetBlockTotal(ordinaryBlocks);

    PlaceHardBlocks(*hardBlocks, map->hardBlockIndex);
    DealMapCodes(map->blockCodes, queues);
}

// Hard blocks are placed first, so they win over map codes in the same cell. Only the hard
// squares inside the board get the outline; row 14 lies above the board.
void GameScene::PlaceHardBlocks(const BlockHardFileData& hardBlocks, int layoutIndex) {
    if (layoutIndex < 0 || layoutIndex >= static_cast<int>(hardBlocks.blockHardList.size())) {
        engine::Log::debug(kLogTag, "SetStage: no hard-block layout %d", layoutIndex);
        return;
    }
    std::vector<board::Cell> squares;
    for (const HardBlockEntry& entry : hardBlocks.blockHardList[layoutIndex]) {
        const board::Cell cell{static_cast<int>(entry.column), static_cast<int>(entry.row)};
        const BlockKind kind = static_cast<BlockKind>(static_cast<int32_t>(entry.kind));
        SetBlock(cell, BlockCode(kind, 0));
        if (kind == BlockKind::HardNormal && static_cast<int>(entry.row) != kBoardRows - 1) squares.push_back(cell);
    }
    SetHardBlockList(squares);
}

// The map lists 13 codes per row, top row first: code j belongs to column j mod 13, and after
// reversing each column's list its entry 0 holds the level's bottom row.
void GameScene::DealMapCodes(const std::vector<int32_t>& codes, ColumnQueues& queues) {
    for (size_t j = 0; j < codes.size(); ++j) queues[j % kBoardColumns].push_back(ScaledMapCode(codes[j]));
    for (std::deque<int32_t>& queue : queues) std::reverse(queue.begin(), queue.end());
}

// Entry i of column c stands for cell (c, i). An entry keeps its block only when none of the
// cells it covers was claimed by an earlier entry and none lies beyond the last column; so a
// multi-cell block wins over what the map holds to its right and above.
void GameScene::ClaimCells(ColumnQueues& queues) {
    std::set<board::Cell> claimed;
    auto isFree = [&claimed](board::Cell cell) { return cell.column < kBoardColumns && !claimed.count(cell); };
    for (int c = 0; c < kBoardColumns; ++c) {
        std::deque<int32_t>& queue = queues[c];
        for (size_t i = 0; i < queue.size(); ++i) {
            const board::Cell origin{c, static_cast<int>(i)};
            std::vector<board::Cell> covered = board::Footprint(KindOfCode(queue[i]), origin);
            if (!std::all_of(covered.begin(), covered.end(), isFree)) {
                queue[i] = 0;
                covered = {origin};
            }
            claimed.insert(covered.begin(), covered.end());
        }
    }
}

// Fills board rows 1 to 13 from the front of each column queue; the rest enters later.
void GameScene::PlaceBottomRows(ColumnQueues& queues) {
    for (int c = 0; c < kBoardColumns; ++c) {
        std::deque<int32_t>& queue = queues[c];
        for (int y = kFirstPlacedRow; y <= kTopRow && !queue.empty(); ++y) {
            if (queue.front() != 0) SetBlock({c, y}, queue.front());
            queue.pop_front();
        }
    }
}

// Every grid corner touching a hard square gets the outline picture for its mask, and every
// straight run of boundary between hard and free cells becomes one collision segment.
void GameScene::SetHardBlockList(const std::vector<board::Cell>& cells) {
    const HardSquareGrid hard(cells);
    const engine::Size& cellSize = meta_->cellSize;
    for (int x = 0; x <= kBoardColumns; ++x) {
        for (int y = 0; y <= kBoardRows; ++y) {
            const int mask = hard.CornerMask(x, y);
            if (mask == 0) continue;
            char frameName[16];
            std::snprintf(frameName, sizeof frameName, "frame%02d.webp", mask);
            auto corner = engine::Sprite::createWithSpriteFrameName(frameName);
            corner->setPosition(meta_->boardOrigin + engine::Vec2(cellSize.width * x, cellSize.height * y));
            layers_.hardFrameLayer->addChild(corner.get());
        }
    }

    for (int y = 0; y <= kBoardRows; ++y) {
        BoundaryRun run;
        for (int x = 0; x < kBoardColumns; ++x) {
            if (hard(x, y) != hard(x, y - 1))
                run.Extend({static_cast<float>(x), static_cast<float>(y)}, {x + 1.f, static_cast<float>(y)});
            else
                SetHardBlockList_Box2dDraw(run.Close());
        }
        SetHardBlockList_Box2dDraw(run.Close());
    }
    for (int x = 0; x <= kBoardColumns; ++x) {
        BoundaryRun run;
        for (int y = 0; y < kBoardRows; ++y) {
            if (hard(x, y) != hard(x - 1, y))
                run.Extend({static_cast<float>(x), static_cast<float>(y)}, {static_cast<float>(x), y + 1.f});
            else
                SetHardBlockList_Box2dDraw(run.Close());
        }
        SetHardBlockList_Box2dDraw(run.Close());
    }
}

// A segment between two grid corners, on a static body at the board's origin. Balls meet it
// from either side.
void GameScene::SetHardBlockList_Box2dDraw(const std::vector<engine::Vec2>& points) {
    if (points.size() < 2) return;
    const engine::Vec2 cellMetres = meta_->cellSize.toVec2() / engine::PTM_RATIO;
    const b2Vec2 from(points[0].x * cellMetres.x, points[0].y * cellMetres.y);
    const b2Vec2 to(points[1].x * cellMetres.x, points[1].y * cellMetres.y);
    b2Body* body = CreateBodyAt(*world_, b2_staticBody, meta_->boardOrigin);
    b2EdgeShape segment;
    segment.SetTwoSided(from, to);
    AddFixture(body, segment, 1.f, 0.f, kWallGroup);
}
