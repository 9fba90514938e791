// The classic mode's row generator: the first row, the schedule of its bounds, item and
// double-strength rows, and the make-up of every row.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Random.h"
#include "game/ClassicStatus.h"

namespace {

// Deals rows from ClassicStatus and checks what they are made of. Count sorts one row's codes into
// a RowMakeUp, which the tests compare with the expected numbers, and FirstRowWith deals until a
// row meets a condition. The generator draws from the global engine::Random, so each test seeds
// that first to be repeatable. Every GetNextBlock call advances the generator by one row, so the
// number of calls made so far is the row number the checks rely on.
struct RowMakeUp {
    int normals = 0, items = 0, doubles = 0, addBalls = 0, empty = 0;
    std::vector<int> normalHp, doubleHp;
};

// Code 0 is an empty cell and is tested before the kinds, so it can't be counted as a block.
// Whatever is neither add-ball, double nor item counts as normal.
RowMakeUp Count(const std::vector<int32_t>& row) {
    RowMakeUp m;
    for (int32_t code : row) {
        const BlockKind kind = KindOfCode(code);
        if (code == 0) {
            ++m.empty;
        } else if (kind == BlockKind::AddBall1) {
            ++m.addBalls;
        } else if (kind == BlockKind::NormalDouble) {
            ++m.doubles;
            m.doubleHp.push_back(HpOfCode(code));
        } else if (IsItemKind(kind)) {
            ++m.items;
        } else {
            ++m.normals;
            m.normalHp.push_back(HpOfCode(code));
        }
    }
    return m;
}

// Uses up rows of the generator it is given and returns the 1-based number of the first match.
// When none matches it returns 0, which fails the callers' lower bounds.
int FirstRowWith(ClassicStatus& generator, int rows, bool (*has)(const RowMakeUp&)) {
    for (int row = 1; row <= rows; ++row)
        if (has(Count(generator.GetNextBlock()))) return row;
    return 0;
}

TEST(ClassicStatusTest, TheFirstRowHoldsFewOneHitPointBlocksAndOneAddBallBlock) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        ClassicStatus generator;
        const std::vector<int32_t> row = generator.GetNextBlock();
        ASSERT_EQ(row.size(), 13u);
        const RowMakeUp m = Count(row);
        EXPECT_GE(m.normals, 3);
        EXPECT_LE(m.normals, 6);
        EXPECT_EQ(m.items, 0);
        EXPECT_EQ(m.doubles, 0);
        EXPECT_EQ(m.addBalls, 1);
        // Count looks only at the kind; this pins the exact code of the add-ball block.
        EXPECT_EQ(std::count(row.begin(), row.end(), 2030000), 1);
        for (int hp : m.normalHp) EXPECT_EQ(hp, 1);
        EXPECT_EQ(generator.level, 1);
    }
}

// Checkpoints come in pairs around a change: maxCount is still 6 after row 15 and 7 after row 16.
// Row 300 repeats the values of row 101, so the bounds have stopped rising.
TEST(ClassicStatusTest, BoundsRiseOnTheirSchedule) {
    engine::Random::seed(3);
    ClassicStatus generator;
    const struct {
        int row;
        int minCount, maxCount, doubleCountMax;
    } checkpoints[] = {{15, 3, 6, 2}, {16, 3, 7, 2}, {20, 3, 7, 2}, {21, 4, 7, 2},  {50, 5, 9, 2},
                       {51, 5, 9, 3}, {75, 6, 10, 3}, {76, 6, 11, 3}, {100, 7, 11, 3}, {101, 8, 11, 4},
                       {300, 8, 11, 4}};
    int row = 0;
    for (const auto& c : checkpoints) {
        // Carries on from the previous checkpoint with the same generator, so the table must stay
        // in ascending row order.
        for (; row < c.row; ++row) generator.GetNextBlock();
        EXPECT_EQ(generator.minCount, c.minCount) << "row " << row;
        EXPECT_EQ(generator.maxCount, c.maxCount) << "row " << row;
        EXPECT_EQ(generator.doubleCountMax, c.doubleCountMax) << "row " << row;
        EXPECT_EQ(generator.level, row);
    }
}

TEST(ClassicStatusTest, ItemBlocksStartInRowsFourToSixAndDoublesInRowsNineToEleven) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        ClassicStatus items;
        const int firstItem = FirstRowWith(items, 20, [](const RowMakeUp& m) { return m.items > 0; });
        EXPECT_GE(firstItem, 4) << seed;
        EXPECT_LE(firstItem, 6) << seed;
        // A fresh generator starts again at row 1, but the random sequence runs on from the item
        // search.
        ClassicStatus doubles;
        const int firstDouble = FirstRowWith(doubles, 20, [](const RowMakeUp& m) { return m.doubles > 0; });
        EXPECT_GE(firstDouble, 9) << seed;
        EXPECT_LE(firstDouble, 11) << seed;
    }
}

TEST(ClassicStatusTest, EveryRowHasThirteenCodesOneAddBallAndLevelHitPoints) {
    engine::Random::seed(11);
    ClassicStatus generator;
    for (int row = 1; row <= 200; ++row) {
        const std::vector<int32_t> codes = generator.GetNextBlock();
        ASSERT_EQ(codes.size(), 13u);
        const RowMakeUp m = Count(codes);
        EXPECT_EQ(m.addBalls, 1) << row;
        EXPECT_LE(m.items, 1) << row;
        EXPECT_LE(m.normals + m.doubles, generator.maxCount) << row;
        for (int hp : m.normalHp) EXPECT_EQ(hp, row);
        // A double block has twice the row's hit points: 20 in row 10.
        for (int hp : m.doubleHp) EXPECT_EQ(hp, 2 * row);
    }
}

TEST(ClassicStatusTest, TheSameSeedDealsTheSameRows) {
    // Reseeds and builds a new generator on each call, as both the random sequence and the
    // generator's level affect the rows.
    auto rows = [](uint32_t seed) {
        engine::Random::seed(seed);
        ClassicStatus generator;
        std::vector<std::vector<int32_t>> dealt;
        for (int i = 0; i < 30; ++i) dealt.push_back(generator.GetNextBlock());
        return dealt;
    };
    EXPECT_EQ(rows(7), rows(7));
    EXPECT_NE(rows(7), rows(8));
}

}  // namespace
