#pragma once
// The play scene's game and board bookkeeping, changed only through its named changes.

#include <algorithm>
#include <utility>
#include <vector>

#include "common/GameMode.h"
#include "game/Board.h"

// The game being played and its board: the mode, the stage (or map) number, the codes still to
// enter each column and the bookkeeping of the blocks on the board. Only the named changes below
// write it.
class GameStageState {
public:
    GameMode Mode() const { return mode_; }
    int StageNumber() const { return stageNumber_; }
    const ColumnQueues& Queues() const { return columnQueues_; }
    int RemainingBlockCount() const { return remainingBlockCount_; }  // ordinary blocks still to break
    int MaxNormalHp() const { return maxNormalHp_; }
    // Cells whose blocks carry pending damage or need a refresh, in the order they were marked.
    const std::vector<board::Cell>& DamagedCells() const { return damagedCells_; }
    bool MapUnplayable() const { return mapUnplayable_; }  // the stage's map is missing or damaged

    // A new game of `mode` on stage (or map) `number`: the counts start over; the codes entering
    // the board stay until the set-up deals them.
    void StartGame(GameMode mode, int number) {
        mode_ = mode;
        stageNumber_ = number;
        remainingBlockCount_ = 0;
        maxNormalHp_ = 0;
        mapUnplayable_ = false;
    }
    // A hundred-balls game plays a map drawn at random.
    void DrawMap(int number) { stageNumber_ = number; }
    void MarkMapUnplayable() { mapUnplayable_ = true; }
    // The set-up's codes still to enter, once the bottom rows have been placed from them.
    void DealQueues(ColumnQueues queues) { columnQueues_ = std::move(queues); }
    // One generated row joins the back of the queues, one code per column.
    void QueueRow(const std::vector<int32_t>& row) {
        for (int c = 0; c < kBoardColumns && c < static_cast<int>(row.size()); ++c) columnQueues_[c].push_back(row[c]);
    }
    // The turn advance: the codes that enter the top row leave the queues.
    std::vector<board::TopRowEntry> EnterTopRow(board::SettledCells& settled) {
        return board::EnterTopRow(columnQueues_, settled);
    }

    void SetRemainingBlockCount(int count) { remainingBlockCount_ = count; }
    void CountBreak() { remainingBlockCount_ -= 1; }
    void SetMaxNormalHp(int hp) { maxNormalHp_ = hp; }

    void MarkDamaged(board::Cell cell) { damagedCells_.push_back(cell); }
    // Lower rows first, cells of one row in the order they were marked.
    void SortDamagedByRow() {
        std::stable_sort(damagedCells_.begin(), damagedCells_.end(),
                         [](board::Cell a, board::Cell b) { return a.row < b.row; });
    }
    void ClearDamaged() { damagedCells_.clear(); }

private:
    GameMode mode_ = GameMode::Stage;
    int stageNumber_ = 0;
    ColumnQueues columnQueues_;
    int remainingBlockCount_ = 0;
    int maxNormalHp_ = 0;
    std::vector<board::Cell> damagedCells_;
    bool mapUnplayable_ = false;
};
