/*
 * Tests a block's footprint against cells recorded by earlier Claim calls to find its drop, then
 * ranks what follows from the resulting rows.
 */
#include "game/BoardAdvance.h"

#include <algorithm>

namespace board {

std::vector<Cell> Footprint(BlockKind kind, Cell origin) {
    const BlockKindFacts& facts = FactsOf(kind);
    std::vector<Cell> cells;
    for (int up = 0; up < facts.height; ++up)
        for (int right = 0; right < facts.width; ++right) cells.push_back({origin.column + right, origin.row + up});
    return cells;
}

void SettledCells::Claim(BlockKind kind, const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) (IsFixedKind(kind) ? fixed_ : moved_).insert(cell);
}

int SettledCells::DropDistance(BlockKind kind, Cell origin, bool versus) const {
    if (IsFixedKind(kind)) return 0;
    // From row 5 with a fixed block at row 4, the result is 2 if row 3 is free, 0 if a moved block
    // holds it.
    for (int drop = 1;; ++drop) {
        // Precedes the cell test, so in versus an ordinary block at row 1 stays even above a free
        // cell.
        if (versus && IsOrdinaryKind(kind) && origin.row - drop <= 0) return 0;
        const std::vector<Cell> cells = Footprint(kind, {origin.column, origin.row - drop});
        const auto taken = std::find_if(cells.begin(), cells.end(), [this](Cell cell) { return IsTaken(cell); });
        if (taken == cells.end()) return drop;
        if (!IsFixed(*taken)) return 0;
    }
}

FollowUp FollowUpOf(bool cleared, const std::vector<int>& breakableRows, int lowRowLimit, bool classic) {
    if (cleared) return FollowUp::Cleared;
    if (std::find(breakableRows.begin(), breakableRows.end(), 0) != breakableRows.end()) return FollowUp::Lost;
    const bool allHigh =
        std::all_of(breakableRows.begin(), breakableRows.end(), [lowRowLimit](int row) { return row > lowRowLimit; });
    // all_of holds for an empty list, hence the separate empty test.
    return !classic && !breakableRows.empty() && allHigh ? FollowUp::BallBonus : FollowUp::Nothing;
}

}  // namespace board
