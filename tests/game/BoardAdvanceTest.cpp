// The turn advance's board rules on integer cells, without a scene: footprints, how far a block
// drops onto settled and past fixed blocks, and what follows an advance.

#include <gtest/gtest.h>

#include <vector>

#include "game/BoardAdvance.h"

namespace {

using board::Cell;

// The origin is the lower left cell. The vectors are compared in order, so the sequence, along a
// row first and then up, is part of what is checked.
TEST(BoardAdvanceTest, FootprintsRunRowByRowFromTheOrigin) {
    EXPECT_EQ(board::Footprint(BlockKind::Normal, {3, 5}), (std::vector<Cell>{{3, 5}}));
    EXPECT_EQ(board::Footprint(BlockKind::Big22, {3, 5}), (std::vector<Cell>{{3, 5}, {4, 5}, {3, 6}, {4, 6}}));
    EXPECT_EQ(board::Footprint(BlockKind::Wide13, {0, 2}), (std::vector<Cell>{{0, 2}, {1, 2}, {2, 2}}));
}

// Rows are counted from the bottom. A block looks for the next row below that no fixed block
// holds: from row 5 with fixed blocks in rows 4 and 3 it lands in row 2, a drop of 3. If that
// landing row is taken by a moved block, it stays where it is, with no partial drop.
TEST(BoardAdvanceTest, ABlockDropsOneRowPastFixedBlocksAndNoneOntoSettledOnes) {
    const struct {
        const char* name;
        BlockKind kind;
        Cell origin;
        std::vector<std::pair<BlockKind, Cell>> settled;
        bool versus;
        int drop;
    } cases[] = {
        {"free", BlockKind::Normal, {2, 5}, {}, false, 1},
        {"onto a moved block", BlockKind::Normal, {2, 5}, {{BlockKind::Normal, {2, 4}}}, false, 0},
        {"past a fixed block", BlockKind::Normal, {2, 5}, {{BlockKind::HardNormal, {2, 4}}}, false, 2},
        {"past two fixed blocks", BlockKind::Normal, {2, 5},
         {{BlockKind::HardNormal, {2, 4}}, {BlockKind::HardNormal, {2, 3}}}, false, 3},
        {"past a fixed block onto a moved one", BlockKind::Normal, {2, 5},
         {{BlockKind::HardNormal, {2, 4}}, {BlockKind::Normal, {2, 3}}}, false, 0},
        {"a wide block held by one cell", BlockKind::Wide13, {0, 5}, {{BlockKind::Normal, {2, 4}}}, false, 0},
        {"a fixed block stays", BlockKind::HardNormal, {2, 5}, {}, false, 0},
        {"versus keeps breakable blocks off the bottom row", BlockKind::Normal, {2, 1}, {}, true, 0},
        {"elsewhere they reach it", BlockKind::Normal, {2, 1}, {}, false, 1},
    };
    for (const auto& c : cases) {
        // A fresh set for each case, since claims from an earlier one would block cells here.
        board::SettledCells settled;
        for (const auto& [kind, cell] : c.settled) settled.Claim(kind, {cell});
        EXPECT_EQ(settled.DropDistance(c.kind, c.origin, c.versus), c.drop) << c.name;
    }
}

// A cleared board is decided first, then a block in row 0. The bonus needs every row above the
// limit, so row 8 itself denies it, and an empty list earns none either.
TEST(BoardAdvanceTest, TheFollowUpClearsLosesGrantsABonusOrWaits) {
    using board::FollowUp;
    const struct {
        const char* name;
        bool cleared;
        std::vector<int> rows;
        bool classic;
        FollowUp expected;
    } cases[] = {
        {"cleared wins over a block on the bottom", true, {0, 5}, false, FollowUp::Cleared},
        {"a block on the bottom row", false, {0, 9}, false, FollowUp::Lost},
        {"all high", false, {9, 12}, false, FollowUp::BallBonus},
        {"all high, classic", false, {9, 12}, true, FollowUp::Nothing},
        {"one at the limit", false, {8, 12}, false, FollowUp::Nothing},
        {"no breakable block", false, {}, false, FollowUp::Nothing},
    };
    // The 8 is the limit row that the bonus cases are measured against.
    for (const auto& c : cases) EXPECT_EQ(board::FollowUpOf(c.cleared, c.rows, 8, c.classic), c.expected) << c.name;
}

}  // namespace
