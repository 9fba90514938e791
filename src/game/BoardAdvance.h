#pragma once
// The board's turn-advance rules on integer cells, free of the scene: a block's footprint, the
// cells settled while the blocks drop from the bottom row up, how far a block drops, and what
// follows the advance (a cleared stage, a lost game, a ball bonus or nothing). GameScene moves
// the sprites and bodies where these put the blocks.

#include <compare>
#include <set>
#include <vector>

#include "game/BlockKind.h"

namespace board {

struct Cell {
    int column = 0;
    int row = 0;
    auto operator<=>(const Cell&) const = default;
};

// The cells a block covers from its origin (its lower-left cell), row by row from the bottom;
// the origin always comes first.
std::vector<Cell> Footprint(BlockKind kind, Cell origin);

// The cells claimed so far during one advance, by movable and by fixed blocks. Blocks are
// advanced from the bottom row up, so every block finds the cells below it already settled.
class SettledCells {
public:
    bool IsFixed(Cell cell) const { return fixed_.count(cell) > 0; }
    bool IsTaken(Cell cell) const { return moved_.count(cell) > 0 || IsFixed(cell); }
    void Claim(BlockKind kind, const std::vector<Cell>& cells);

    // Rows a block drops: one, more to pass the fixed blocks below it, none onto a settled
    // block. The first footprint cell that is taken decides. In versus the breakable blocks never
    // reach the bottom row.
    int DropDistance(BlockKind kind, Cell origin, bool versus) const;

private:
    std::set<Cell> moved_;
    std::set<Cell> fixed_;
};

enum class FollowUp { Cleared, Lost, BallBonus, Nothing };

// After an advance: a cleared stage ends won; a breakable block on the bottom row loses; with
// every breakable block above `lowRowLimit` a stage or hundred-balls game earns a ball bonus.
FollowUp FollowUpOf(bool cleared, const std::vector<int>& breakableRows, int lowRowLimit, bool classic);

}  // namespace board
