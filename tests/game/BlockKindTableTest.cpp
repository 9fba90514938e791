// The one table of block-kind facts: rows that contradict each other would give a kind a body,
// a picture or hit points that do not fit, so the rules a new row must follow are checked here.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/BlockKind.h"

namespace {

// Walks the block-kind table row by row and checks that the columns agree with each other and with
// the lookup functions built on them. Comparisons of two conditions with EXPECT_EQ demand both
// directions, while the checks inside an if demand only one. A second test asks the same lookups
// about numbers outside the table, which must get neutral answers.
TEST(BlockKindTableTest, RowsAreUniqueAndSelfConsistent) {
    std::set<int> numbers;
    int previous = -1;
    for (const BlockKindFacts& facts : kBlockKindFacts) {
        const int number = KindNumber(facts.kind);
        SCOPED_TRACE(facts.name);
        EXPECT_GT(number, previous) << "rows in ascending kind order";
        previous = number;
        EXPECT_TRUE(numbers.insert(number).second);
        // Comparing addresses shows that the lookup returns this very row, not a copy or an
        // earlier row of the same kind.
        EXPECT_EQ(&FactsOf(facts.kind), &facts);
        EXPECT_FALSE(std::string(facts.frame).empty());
        EXPECT_EQ(facts.shape == BlockShape::RightTriangle, facts.rightAngle != CellCorner::NoCorner);
        const int cells = facts.width * facts.height;
        if (cells > 1) {
            // A 2 x 2 block has 4 cells and so a factor of 8; a block seven cells wide has 14.
            EXPECT_EQ(facts.hpFactor, 2 * cells) << "multi-cell blocks carry twice their cells";
        }
        // One direction only: a coloured kind must be plain, but a plain kind may be uncoloured.
        if (facts.coloured) {
            EXPECT_EQ(facts.family, BlockFamily::Plain);
        }
        if (facts.shape == BlockShape::Circle) {
            EXPECT_FALSE(facts.breaksByDamage) << "balls pass through items";
        }
        EXPECT_EQ(facts.spin != 0.f, facts.family == BlockFamily::Rotating);
        EXPECT_EQ(facts.addedBalls > 0, facts.family == BlockFamily::AddBall);
        EXPECT_EQ(facts.strike != StrikeArea::NoStrike,
                  facts.family == BlockFamily::Bomb || facts.family == BlockFamily::DamageLine);
        // Mirroring twice must lead back to the start, so mirrored kinds come in pairs or map to
        // themselves, and a mirrored block keeps its family and with it its behaviour.
        const BlockKind mirrored = MirroredKind(facts.kind);
        EXPECT_EQ(MirroredKind(mirrored), facts.kind);
        EXPECT_EQ(FamilyOf(mirrored), facts.family);
    }
    EXPECT_EQ(numbers.size(), 39u);
}

TEST(BlockKindTableTest, UnknownNumbersAreNothingTheBoardCanHold) {
    // Several of these sit right at the edge of a group of numbers, such as 15 after 14, 209 after
    // 208 and 552 after 551, where a range check in place of a lookup would go wrong.
    for (const int number : {-1, 15, 99, 209, 552, 10000}) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(IsKnownKind(number));
        const BlockKind kind = static_cast<BlockKind>(number);
        EXPECT_EQ(std::string(FactsOf(kind).frame), "");
        EXPECT_FALSE(IsOrdinaryKind(kind));
        EXPECT_FALSE(BreaksByDamage(kind));
        // A factor of 1 leaves hit points as they are, so scaling by it is harmless even for an
        // unknown kind.
        EXPECT_EQ(MultiCellHpFactor(kind), 1);
        EXPECT_EQ(MirroredKind(kind), kind);
    }
}

}  // namespace
