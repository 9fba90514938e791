// The classic mode's row generator: the contents of every row, the schedule of its bounds, item
// and double-strength rows, the weighted kind choice and the shuffle. Seeded, so every run deals
// the same rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/base/Random.h"
#include "game/ClassicStatus.h"

namespace {

constexpr int kAddBallCode = 2030000;
const std::set<int> kNormalKinds{1, 4, 5, 6, 7};
const std::set<int> kItemKinds{200, 201, 202, 206};
constexpr int kDoubleKind = 2;

// One generated row sorted into its parts.
struct RowParts {
    std::vector<int> normals, items, doubles;  // codes
    int addBalls = 0, empties = 0, others = 0;
};

RowParts Split(const std::vector<int32_t>& row) {
    RowParts parts;
    for (int code : row) {
        const int kind = code / 10000;
        if (code == 0) ++parts.empties;
        else if (code == kAddBallCode) ++parts.addBalls;
        else if (kNormalKinds.count(kind)) parts.normals.push_back(code);
        else if (kItemKinds.count(kind)) parts.items.push_back(code);
        else if (kind == kDoubleKind) parts.doubles.push_back(code);
        else ++parts.others;
    }
    return parts;
}

// The bounds after `row` rows, from the schedule: +1 every period after the first row, capped.
int ExpectedMinCount(int row) { return std::min(8, 3 + (row - 1) / 20); }
int ExpectedMaxCount(int row) { return std::min(11, 6 + (row - 1) / 15); }
int ExpectedDoubleCountMax(int row) { return std::min(4, 2 + (row - 1) / 50); }

// Numbers (1-based) of the rows in which `has` holds, out of `count` rows.
template <typename Has>
std::vector<int> RowsWith(ClassicStatus& classic, int count, const Has& has) {
    std::vector<int> rows;
    for (int row = 1; row <= count; ++row)
        if (has(Split(classic.GetNextBlock()))) rows.push_back(row);
    return rows;
}

class ClassicStatusTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::seed(20240611); }
};

TEST_F(ClassicStatusTest, FirstRowHasThreeToSixOneHitBlocksAndOneAddBall) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        ClassicStatus classic;
        const std::vector<int32_t> row = classic.GetNextBlock();
        ASSERT_EQ(row.size(), 13u);
        const RowParts parts = Split(row);
        EXPECT_EQ(classic.level, 1);
        EXPECT_GE(parts.normals.size(), 3u) << seed;
        EXPECT_LE(parts.normals.size(), 6u) << seed;
        for (int code : parts.normals) EXPECT_EQ(code % 10000, 1) << code;
        EXPECT_TRUE(parts.items.empty());
        EXPECT_TRUE(parts.doubles.empty());
        EXPECT_EQ(parts.addBalls, 1);
        EXPECT_EQ(parts.others, 0);
    }
}

TEST_F(ClassicStatusTest, EveryRowKeepsItsBoundsAndCarriesTheLevelAsHitPoints) {
    ClassicStatus classic;
    for (int level = 1; level <= 400; ++level) {
        const std::vector<int32_t> row = classic.GetNextBlock();
        ASSERT_EQ(row.size(), 13u);
        const RowParts parts = Split(row);
        ASSERT_EQ(parts.addBalls, 1) << level;
        ASSERT_EQ(parts.others, 0) << level;
        EXPECT_LE(parts.items.size(), 1u);
        EXPECT_LE(static_cast<int>(parts.doubles.size()), ExpectedDoubleCountMax(level));
        const int strong = static_cast<int>(parts.normals.size() + parts.doubles.size());
        EXPECT_GE(strong, ExpectedMinCount(level)) << level;
        EXPECT_LE(strong, ExpectedMaxCount(level)) << level;
        for (int code : parts.normals) EXPECT_EQ(code % 10000, level);
        for (int code : parts.items) EXPECT_EQ(code % 10000, 0);
        for (int code : parts.doubles) EXPECT_EQ(code % 10000, 2 * level);
    }
}

TEST_F(ClassicStatusTest, BoundsRiseOnTheirSchedulesUpToTheirCaps) {
    const struct {
        int row, minCount, maxCount, doubleCountMax;
    } schedule[] = {{1, 3, 6, 2},    {15, 3, 6, 2},    {16, 3, 7, 2},   {20, 3, 7, 2},  {21, 4, 7, 2},
                    {50, 5, 9, 2},   {51, 5, 9, 3},    {75, 6, 10, 3},  {76, 6, 11, 3}, {100, 7, 11, 3},
                    {101, 8, 11, 4}, {1000, 8, 11, 4}};
    ClassicStatus classic;
    int generated = 0;
    for (const auto& expected : schedule) {
        while (generated < expected.row) {
            classic.GetNextBlock();
            ++generated;
        }
        EXPECT_EQ(classic.minCount, expected.minCount) << expected.row;
        EXPECT_EQ(classic.maxCount, expected.maxCount) << expected.row;
        EXPECT_EQ(classic.doubleCountMax, expected.doubleCountMax) << expected.row;
        EXPECT_EQ(classic.level, expected.row);
    }
}

TEST_F(ClassicStatusTest, ItemRowsStartInRowFourToSixAndFollowEveryThreeToFiveRows) {
    std::set<int> firstRows;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        engine::Random::seed(seed);
        ClassicStatus classic;
        const auto rows = RowsWith(classic, 120, [](const RowParts& parts) { return !parts.items.empty(); });
        ASSERT_FALSE(rows.empty());
        firstRows.insert(rows.front());
        for (size_t i = 1; i < rows.size(); ++i) {
            EXPECT_GE(rows[i] - rows[i - 1], 3) << seed;
            EXPECT_LE(rows[i] - rows[i - 1], 5) << seed;
        }
    }
    EXPECT_EQ(firstRows, (std::set<int>{4, 5, 6}));
}

TEST_F(ClassicStatusTest, DoubleRowsStartInRowNineToElevenAndFollowEveryThreeToFiveRows) {
    std::set<int> firstRows;
    bool sawRowTwenty = false;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        engine::Random::seed(seed);
        ClassicStatus classic;
        std::vector<int> rows;
        for (int row = 1; row <= 120; ++row) {
            const RowParts parts = Split(classic.GetNextBlock());
            if (parts.doubles.empty()) continue;
            rows.push_back(row);
            if (row == 20) {
                sawRowTwenty = true;
                for (int code : parts.doubles) EXPECT_EQ(code, 20040);
            }
        }
        ASSERT_FALSE(rows.empty());
        firstRows.insert(rows.front());
        for (size_t i = 1; i < rows.size(); ++i) {
            EXPECT_GE(rows[i] - rows[i - 1], 3) << seed;
            EXPECT_LE(rows[i] - rows[i - 1], 5) << seed;
        }
    }
    EXPECT_EQ(firstRows, (std::set<int>{9, 10, 11}));
    EXPECT_TRUE(sawRowTwenty);
}

TEST_F(ClassicStatusTest, DoublesBeyondTheDrawnCountLeaveNoNormalBlocks) {
    ClassicStatus classic;
    classic.minCount = classic.maxCount = 1;
    classic.doubleCountMin = classic.doubleCountMax = 3;
    const auto rows = RowsWith(classic, 15, [](const RowParts& parts) {
        if (parts.doubles.empty()) return false;
        EXPECT_TRUE(parts.normals.empty());
        EXPECT_EQ(parts.doubles.size(), 3u);
        EXPECT_EQ(parts.addBalls, 1);
        return true;
    });
    EXPECT_FALSE(rows.empty());
}

TEST_F(ClassicStatusTest, WeightedPickSkipsZeroWeightsAndFollowsTheWeights) {
    ClassicStatus onlyLast;
    onlyLast.normalWeights = {0, 0, 0, 0, 100};
    ClassicStatus onlyFirst;
    onlyFirst.itemWeights = {100, 0, 0, 0};
    ClassicStatus standard;
    int normalKindBlocks = 0, normalBlocks = 0;
    for (int i = 0; i < 200; ++i) {
        for (int code : Split(onlyLast.GetNextBlock()).normals) EXPECT_EQ(code / 10000, 7);
        for (int code : Split(onlyFirst.GetNextBlock()).items) EXPECT_EQ(code / 10000, 200);
        for (int code : Split(standard.GetNextBlock()).normals) {
            ++normalBlocks;
            normalKindBlocks += code / 10000 == 1;
        }
    }
    // Weight 80 of 100: about four in five normal blocks are plain squares.
    EXPECT_NEAR(static_cast<double>(normalKindBlocks) / normalBlocks, 0.8, 0.05);
}

TEST_F(ClassicStatusTest, ShuffleSpreadsTheAddBallOverEveryColumn) {
    ClassicStatus classic;
    std::vector<int> addBallColumns(13, 0);
    for (int i = 0; i < 1300; ++i) {
        const std::vector<int32_t> row = classic.GetNextBlock();
        ++addBallColumns[std::find(row.begin(), row.end(), kAddBallCode) - row.begin()];
    }
    for (int column = 0; column < 13; ++column) {
        EXPECT_GT(addBallColumns[column], 60) << column;
        EXPECT_LT(addBallColumns[column], 140) << column;
    }
}

TEST_F(ClassicStatusTest, SameSeedDealsTheSameRows) {
    auto deal = [](uint32_t seed) {
        engine::Random::seed(seed);
        ClassicStatus classic;
        std::vector<std::vector<int32_t>> rows;
        for (int i = 0; i < 50; ++i) rows.push_back(classic.GetNextBlock());
        return rows;
    };
    EXPECT_EQ(deal(7), deal(7));
    EXPECT_NE(deal(7), deal(8));
}

}  // namespace
