/*
 * Handles the board as plain data: converts between block codes and a list of blocks, counts what
 * is left to break, and plans how blocks move down and new ones enter. The two planning functions
 * share one SettledCells: PlanAdvance claims the cells where blocks come to rest, and EnterTopRow
 * admits a queued block only where nothing is claimed, so the advance must be planned first.
 */
#include "game/Board.h"

#include <algorithm>
#include <set>

namespace board {

namespace {

constexpr int kQueueRowBase = 100;  // queued entries count as rows above every board row
constexpr int kTopRow = kBoardRows - 2;  // where new blocks enter

// The part of a block's footprint that lies in the top row, for a block entering there.
std::vector<Cell> TopRowFootprint(BlockKind kind, int column) {
    // A 2 x 2 block also covers the row above; that part is dropped, so it neither hinders the
    // entry nor gets claimed.
    std::vector<Cell> cells = Footprint(kind, {column, kTopRow});
    std::erase_if(cells, [](Cell cell) { return cell.row != kTopRow; });
    return cells;
}

}  // namespace

bool IsInside(Cell cell) {
    return cell.column >= 0 && cell.column < kBoardColumns && cell.row >= 0 && cell.row < kBoardRows;
}

Board Board::FromCodes(const BoardCodes& codes) {
    Board board;
    for (int column = 0; column < kBoardColumns; ++column)
        for (int row = 0; row < kBoardRows; ++row)
            if (const int32_t code = codes[column][row]; KindOfCode(code) != BlockKind::None)
                board.Add({{column, row}, KindOfCode(code), HpOfCode(code)});
    return board;
}

std::vector<Cell> Board::Origins() const {
    std::vector<Cell> origins;
    for (const Block& block : blocks_) origins.push_back(block.origin);
    return origins;
}

std::vector<Cell> Board::BlockList(const std::vector<Cell>& cells) const {
    std::vector<Cell> found;
    for (const Cell& cell : cells) {
        found.push_back(cell);
        for (const Block& block : blocks_) {
            const std::vector<Cell> covered = Footprint(block.kind, block.origin);
            if (std::find(covered.begin() + 1, covered.end(), cell) != covered.end()) found.push_back(block.origin);
        }
    }
    // Two cells of one block add its origin twice: with a Wide13 at column 1, the cells in columns
    // 2 and 3 both bring in column 1, which must be listed once.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::vector<Block> Board::AdvanceOrder() const {
    std::vector<Block> order = blocks_;
    std::stable_sort(order.begin(), order.end(),
                     [](const Block& a, const Block& b) { return a.origin.row < b.origin.row; });
    return order;
}

BoardCodes Board::Codes() const {
    BoardCodes codes{};
    // Negative hit points would borrow from the kind: kind 1 with -5 gives 9995, which reads back
    // as an empty cell.
    for (const Block& block : blocks_)
        if (IsInside(block.origin)) codes[block.origin.column][block.origin.row] = BlockCode(block.kind, std::max(block.hp, 0));
    return codes;
}

std::vector<int> Board::BreakableRows() const {
    std::vector<int> rows;
    for (const Block& block : blocks_)
        if (IsOrdinaryKind(block.kind)) rows.push_back(block.origin.row);
    return rows;
}

scoring::BreakableCount Board::CountBreakable(const ColumnQueues& queues) const {
    const std::vector<int> boardRows = BreakableRows();
    std::set<int> rows(boardRows.begin(), boardRows.end());
    int queued = 0;
    for (const auto& queue : queues) {
        for (size_t j = 0; j < queue.size(); ++j) {
            if (!IsOrdinaryKind(KindOfCode(queue[j]))) continue;
            ++queued;
            // Equal depths in different queues make one row: ordinary blocks in board rows 3, 3
            // and 5 and at the front of two queues return 3, 2 and 3.
            rows.insert(kQueueRowBase + static_cast<int>(j));
        }
    }
    return {static_cast<int>(boardRows.size()), queued, static_cast<int>(rows.size())};
}

int Board::MaxNormalHp() const {
    int maxHp = 0;
    for (const Block& block : blocks_)
        if (IsColouredKind(block.kind)) maxHp = std::max(maxHp, block.hp / MultiCellHpFactor(block.kind));
    return maxHp;
}

bool Board::HasBlockUpToRow(int row) const {
    return std::any_of(blocks_.begin(), blocks_.end(),
                       [row](const Block& block) { return !IsItemKind(block.kind) && block.origin.row <= row; });
}

std::vector<AdvanceStep> PlanAdvance(const Board& board, bool versus, SettledCells& settled) {
    std::vector<AdvanceStep> steps;
    // Lower blocks go first, so their claims already stand when the drop of a block above is
    // worked out.
    for (const Block& block : board.AdvanceOrder()) {
        const int row = block.used ? -1 : block.origin.row - settled.DropDistance(block.kind, block.origin, versus);
        // Used blocks get row -1 and leave; an unused item leaves on reaching row 0, where other
        // kinds may rest. Leaving blocks claim no cells.
        if (row < 0 || (row == 0 && IsItemKind(block.kind))) {
            steps.push_back({block.origin, true});
            continue;
        }
        const Cell settledAt{block.origin.column, row};
        settled.Claim(block.kind,
                      IsFixedKind(block.kind) ? std::vector<Cell>{settledAt} : Footprint(block.kind, settledAt));
        steps.push_back({block.origin, false, row});
    }
    return steps;
}

std::vector<TopRowEntry> EnterTopRow(ColumnQueues& queues, SettledCells& settled) {
    std::vector<TopRowEntry> entries;
    for (int column = 0; column < kBoardColumns; ++column) {
        std::deque<int32_t>& queue = queues[column];
        if (queue.empty()) continue;
        const int32_t code = queue.front();
        const BlockKind kind = KindOfCode(code);
        if (kind != BlockKind::None) {
            const std::vector<Cell> cells = TopRowFootprint(kind, column);
            // A blocked entry stays at the front of its queue for a later call. A Wide13 entering
            // at column 0 claims columns 0 to 2, so blocks queued in columns 1 and 2 wait.
            if (std::any_of(cells.begin(), cells.end(), [&settled](Cell cell) { return settled.IsTaken(cell); }))
                continue;
            settled.Claim(kind, cells);
            entries.push_back({{column, kTopRow}, code});
        }
        // An empty code is used up too, without producing an entry.
        queue.pop_front();
    }
    return entries;
}

bool IsCleared(const Board& board, const ColumnQueues& queues, GameMode mode) {
    if (mode == GameMode::Classic) return false;
    if (!board.BreakableRows().empty()) return false;
    // Any code still queued, even an empty one, holds off the clear; items, hard and rotating
    // blocks on the board do not.
    return std::all_of(queues.begin(), queues.end(), [](const auto& queue) { return queue.empty(); });
}

}  // namespace board
