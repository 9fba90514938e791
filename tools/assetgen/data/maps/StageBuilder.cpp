#include "tools/assetgen/data/maps/StageBuilder.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/SeededRandom.h"
#include "tools/assetgen/data/maps/HardBlockLayouts.h"

namespace assetgen {
namespace {

using enum ::BlockKind;

constexpr int kPlacementAttempts = 60;
constexpr int kMinWarpDistance = 3;
// The most hits per available ball a row may ask for, whatever the dice say.
constexpr double kMaxRowLoad = 5.0;
// Share of the usual hit points the rows of a stage with hard blocks get: the hard blocks take
// a share of every volley's hits and keep balls from climbing behind the low rows, so the same
// load is far harder to clear there (every stage the strong bot could not win had hard blocks).
constexpr double kHardBlockRowLoadShare = 0.6;

// Hit points of a kind relative to a normal block of its row, as map values (before the game's
// multi-cell scaling, so a wide block ends up a little softer per cell than its neighbours).
double hitPointShare(BlockKind kind) {
    if (kind == NormalDouble) return 0.6;
    if (kind == Regen) return 0.5;
    if (FactsOf(kind).width > 1) return 0.4;
    if (IsBombKind(kind)) return 0.5;
    if (kind == Rotation1Normal || kind == Rotation1Triangle) return 0.6;
    return 1.0;
}

class StageBuilder {
public:
    StageBuilder(const StagePlan& plan, const HardLayout& hardBlocks, uint64_t seed)
        : plan_(plan),
          random_(seed),
          map_(plan.contentRows + plan.emptyBottomRows),
          taken_(map_.kinds.size(), false),
          gapRow_(plan.contentRows, false),
          rowLoadShare_(hardBlocks.empty() ? 1.0 : kHardBlockRowLoadShare) {
        map_.ballCount = plan.ballCount;
        map_.hardBlockIndex = plan.hardBlockIndex;
    }

    StageMap build(const HardLayout& hardBlocks) {
        reserveHardCells(hardBlocks);
        chooseGapRows();
        for (BlockKind kind : plan_.specialKinds) placeSpecial(kind);
        for (int row = 0; row < plan_.contentRows; ++row)
            if (!gapRow_[row]) fillRow(row);
        assignHitPoints();
        return map_;
    }

private:
    bool isFree(int row, int column) const {
        return row >= 0 && row < plan_.contentRows && column >= 0 && column < kBoardColumns &&
               !taken_[row * kBoardColumns + column];
    }
    void take(int row, int column) { taken_[row * kBoardColumns + column] = true; }
    int randomContentRow() {
        for (;;) {
            const int row = random_.range(0, plan_.contentRows - 1);
            if (!gapRow_[row]) return row;
        }
    }

    // Map cells that start on a hard block stay empty: the hard block would win the cell.
    void reserveHardCells(const HardLayout& hardBlocks) {
        for (const HardCell& cell : hardBlocks) {
            const int row = map_.mapRowOf(cell.row);
            if (row >= 0) take(row, cell.column);
        }
    }

    // Occasional empty rows inside the level, never two in a row and never its top or bottom.
    void chooseGapRows() {
        for (int row = 1; row + 1 < plan_.contentRows; ++row)
            gapRow_[row] = !gapRow_[row - 1] && random_.chance(plan_.gapRowChance);
    }

    void put(int row, int column, BlockKind kind) {
        map_.kind(row, column) = KindNumber(kind);
        for (int up = 0; up < FactsOf(kind).height; ++up)
            for (int right = 0; right < FactsOf(kind).width; ++right) take(row - up, column + right);
    }

    void placeSpecial(BlockKind kind) {
        if (kind == Warp01) return placeWarpPair();
        if (IsRotatingKind(kind)) return placeRotating(kind);
        placeBlock(kind);
    }

    // Any free spot of a content row that holds the whole block (a 2 x 2 block also covers the
    // row above its own).
    void placeBlock(BlockKind kind) {
        const int width = FactsOf(kind).width;
        const int height = FactsOf(kind).height;
        for (int attempt = 0; attempt < kPlacementAttempts; ++attempt) {
            const int row = randomContentRow();
            const int column = random_.range(0, kBoardColumns - width);
            bool fits = true;
            for (int up = 0; up < height && fits; ++up)
                for (int right = 0; right < width && fits; ++right) fits = isFree(row - up, column + right);
            if (!fits) continue;
            put(row, column, kind);
            return;
        }
    }

    // Entry and exit in one row, so they travel down the board together.
    void placeWarpPair() {
        for (int attempt = 0; attempt < kPlacementAttempts; ++attempt) {
            const int row = randomContentRow();
            const int entry = random_.range(0, kBoardColumns - 1);
            const int exit = random_.range(0, kBoardColumns - 1);
            if (std::abs(entry - exit) < kMinWarpDistance || !isFree(row, entry) || !isFree(row, exit)) continue;
            put(row, entry, Warp01);
            put(row, exit, Warp02);
            return;
        }
    }

    // Rotating blocks never move, so they start inside the board on rows 3 to 11, away from
    // the danger rows and the entry row, with free cells beside them for their sweep.
    void placeRotating(BlockKind kind) {
        for (int attempt = 0; attempt < kPlacementAttempts; ++attempt) {
            const int row = randomContentRow();
            const int boardRow = map_.boardRowOf(row);
            const int column = random_.range(1, kBoardColumns - 2);
            if (boardRow < kLowestHardRow || boardRow > kHighestHardRow) continue;
            if (!isFree(row, column - 1) || !isFree(row, column) || !isFree(row, column + 1)) continue;
            put(row, column, kind);
            take(row, column - 1);
            take(row, column + 1);
            return;
        }
    }

    int breakableCells(int row) const {
        int cells = 0;
        for (int r = row; r <= std::min(row + 1, plan_.contentRows - 1); ++r)
            for (int column = 0; column < kBoardColumns; ++column) {
                const BlockKind kind = map_.kindAt(r, column);
                if (!IsOrdinaryKind(kind)) continue;
                const bool reachesRow = r == row || FactsOf(kind).height == 2;
                if (reachesRow) cells += FactsOf(kind).width;
            }
        return cells;
    }

    BlockKind pickFillerKind() {
        int total = 0;
        for (const KindWeight& entry : plan_.fillerKinds) total += entry.weight;
        int pick = random_.range(0, total - 1);
        for (const KindWeight& entry : plan_.fillerKinds) {
            if (pick < entry.weight) return entry.kind;
            pick -= entry.weight;
        }
        return Normal;
    }

    void fillRow(int row) {
        const int target = random_.range(plan_.minBlocksPerRow, plan_.maxBlocksPerRow);
        std::vector<int> freeColumns;
        const int lastColumn = plan_.mirrored ? kBoardColumns / 2 : kBoardColumns - 1;
        for (int column = 0; column <= lastColumn; ++column)
            if (isFree(row, column)) freeColumns.push_back(column);
        int cells = breakableCells(row);
        while (cells < target && !freeColumns.empty()) {
            const int index = random_.range(0, static_cast<int>(freeColumns.size()) - 1);
            const int column = freeColumns[index];
            freeColumns.erase(freeColumns.begin() + index);
            const BlockKind kind = pickFillerKind();
            put(row, column, kind);
            ++cells;
            const int mirror = kBoardColumns - 1 - column;
            if (plan_.mirrored && mirror != column && isFree(row, mirror)) {
                put(row, mirror, MirroredKind(kind));
                ++cells;
            }
        }
    }

    // Balls the player can have collected by the time a row reaches the bottom: the ball count
    // plus every add-ball block in the rows below it.
    std::vector<int> ballsForRows() const {
        std::vector<int> balls(map_.rows, plan_.ballCount);
        int collected = 0;
        for (int row = map_.rows - 1; row >= 0; --row) {
            balls[row] = plan_.ballCount + collected;
            for (int column = 0; column < kBoardColumns; ++column)
                collected += FactsOf(map_.kindAt(row, column)).addedBalls;
        }
        return balls;
    }

    void assignHitPoints() {
        const std::vector<int> balls = ballsForRows();
        const double usualCells = (plan_.minBlocksPerRow + plan_.maxBlocksPerRow) / 2.0;
        for (int row = 0; row < map_.rows; ++row) {
            const double cells = std::max<double>(breakableCells(row), usualCells);
            const double normalHp = plan_.rowLoad * rowLoadShare_ * balls[row] / cells;
            for (int column = 0; column < kBoardColumns; ++column) {
                const BlockKind kind = map_.kindAt(row, column);
                if (!BreaksByDamage(kind)) continue;
                const int mirror = kBoardColumns - 1 - column;
                if (plan_.mirrored && mirror < column && map_.kindAt(row, mirror) == MirroredKind(kind)) {
                    map_.hp(row, column) = map_.hp(row, mirror);
                    continue;
                }
                const double hp = normalHp * hitPointShare(kind) * (0.7 + 0.6 * random_.unit());
                map_.hp(row, column) =
                    std::clamp(static_cast<int>(std::lround(hp)), 1, kMaxHitPoints / FactsOf(kind).hpFactor);
            }
            limitRowLoad(row, balls[row]);
        }
    }

    void limitRowLoad(int row, int balls) {
        double load = 0;
        for (int column = 0; column < kBoardColumns; ++column)
            if (IsOrdinaryKind(map_.kindAt(row, column)))
                load += map_.hp(row, column) * FactsOf(map_.kindAt(row, column)).hpFactor;
        const double limit = kMaxRowLoad * balls;
        if (load <= limit) return;
        for (int column = 0; column < kBoardColumns; ++column)
            if (BreaksByDamage(map_.kindAt(row, column)))
                map_.hp(row, column) = std::max(1, static_cast<int>(map_.hp(row, column) * limit / load));
    }

    const StagePlan& plan_;
    SeededRandom random_;
    StageMap map_;
    std::vector<bool> taken_;
    std::vector<bool> gapRow_;
    double rowLoadShare_;
};

}  // namespace

StageMap buildStageMap(const StagePlan& plan, const HardLayout& hardBlocks, uint64_t seed) {
    return StageBuilder(plan, hardBlocks, seed).build(hardBlocks);
}

}  // namespace assetgen
