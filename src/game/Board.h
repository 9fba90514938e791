#pragma once
// The board as a plain value: the blocks on it in block-list order, each an integer origin cell,
// a kind and hit points. The board's own rules are decided here, free of the scene: which blocks
// a request for cells reaches, the turn advance's steps and the row entering at the top, the
// codes of the cells, the breakable blocks' rows and count, the clear and danger tests.
// GameScene lays its sprites and bodies where these say.

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "common/GameMode.h"
#include "game/BlockKind.h"
#include "game/BoardAdvance.h"
#include "game/Scoring.h"

inline constexpr int kBoardColumns = 13;
inline constexpr int kBoardRows = 15;  // rows 0 to 13 are visible; row 14 is where blocks enter

// One block code per cell, indexed [column][row].
using BoardCodes = std::array<std::array<int32_t, kBoardRows>, kBoardColumns>;
// Per column the codes still to enter the board; the front entry enters next.
using ColumnQueues = std::array<std::deque<int32_t>, kBoardColumns>;

namespace board {

bool IsInside(Cell cell);

struct Block {
    Cell origin;  // for multi-cell kinds the lower-left cell
    BlockKind kind = BlockKind::None;
    int32_t hp = 0;
    bool used = false;  // a ball touched this damage-line, add-ball or spread block during the shot
    bool operator==(const Block&) const = default;
};

class Board {
public:
    // The blocks of the codes' cells, column by column from the bottom row; empty cells hold none.
    static Board FromCodes(const BoardCodes& codes);

    // Lays a block on the board after those already there (the block-list order).
    void Add(const Block& block) { blocks_.push_back(block); }
    const std::vector<Block>& Blocks() const { return blocks_; }

    // The origin cells of every block, in block-list order.
    std::vector<Cell> Origins() const;
    // The requested cells plus the origins of the multi-cell blocks covering them, sorted by
    // column then row, each once.
    std::vector<Cell> BlockList(const std::vector<Cell>& cells) const;
    // The blocks as the turn advance visits them: the bottom row first, a row's blocks in
    // block-list order, so every block finds the cells below it settled.
    std::vector<Block> AdvanceOrder() const;
    // Every block's code in its origin cell, hit points below zero stored as 0; a block outside
    // the grid is left out.
    BoardCodes Codes() const;

    // The rows of the breakable blocks, one entry per block.
    std::vector<int> BreakableRows() const;
    // The breakable blocks on the board and still queued in the columns, and the rows they stand
    // in (queued entries count as rows of their own, above every board row).
    scoring::BreakableCount CountBreakable(const ColumnQueues& queues) const;
    // The largest map hit points among the coloured blocks (a multi-cell block's divided by its
    // factor); 0 without any.
    int MaxNormalHp() const;
    // A block other than an item stands in a row up to `row`. Items pass the bottom line harmlessly.
    bool HasBlockUpToRow(int row) const;

private:
    std::vector<Block> blocks_;
};

// One block's part in a turn advance: it leaves the board (a used block, one pushed below the
// bottom row, an item reaching it) or settles in `row` of its column.
struct AdvanceStep {
    Cell from;
    bool leaves = false;
    int row = 0;
    bool operator==(const AdvanceStep&) const = default;
};

// The turn advance's steps in the order they are taken. `settled` ends up holding the cells the
// blocks settled in, for the row entering at the top. In versus the breakable blocks never reach
// the bottom row.
std::vector<AdvanceStep> PlanAdvance(const Board& board, bool versus, SettledCells& settled);

// The codes entering the top row, taken from the fronts of the column queues: an entry waits at
// the front while any top-row cell it needs is taken; an empty entry is always consumed.
struct TopRowEntry {
    Cell cell;
    int32_t code = 0;
    bool operator==(const TopRowEntry&) const = default;
};
std::vector<TopRowEntry> EnterTopRow(ColumnQueues& queues, SettledCells& settled);

// Classic games never clear. A stage clears when no breakable block is left on the board and
// every column queue has run out (a queued empty cell still counts as a row to come).
bool IsCleared(const Board& board, const ColumnQueues& queues, GameMode mode);

}  // namespace board
