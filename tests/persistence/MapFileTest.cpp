/*
 * Checks how stage maps and the hard-block list are turned from JSON assets into game data. A
 * map's kind and hit point lists are paired by position into single codes, kind * 10000 + hit
 * points, and the tests cover the limits of that packing. An unreadable map gives null, while an
 * unreadable hard-block list gives an empty one.
 */
#include <gtest/gtest.h>

#include <climits>

#include "GameTestFixture.h"

namespace {

std::string IntList(const std::vector<int>& values) {
    std::string text = "[";
    // The comma goes before each value except the first, so an empty list becomes [].
    for (size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
    return text + "]";
}

std::string MapJson(int ballCount, int hardBlockIndex, const std::vector<int>& kinds, const std::vector<int>& hitPoints) {
    return "{\"ballCount\":" + std::to_string(ballCount) + ",\"hardBlockIndex\":" + std::to_string(hardBlockIndex) +
           ",\"blockKindList\":" + IntList(kinds) + ",\"blockHpList\":" + IntList(hitPoints) + "}";
}

class MapFileTest : public game_testing::GameTestFixture {
protected:
    FileManager& files() { return *FileManager::GetInstance(); }
};

TEST_F(MapFileTest, ATwentyRowLevelKeepsAllCodesInFileOrder) {
    std::vector<int> kinds, hitPoints, expected;
    // 260 cells are 20 rows of 13. Cell 16, for example, has kind 1 and 17 hit points, giving the
    // code 10017.
    for (int cell = 0; cell < 260; ++cell) {
        kinds.push_back(cell % 15);
        hitPoints.push_back(cell + 1);
        expected.push_back((cell % 15) * 10000 + cell + 1);
    }
    WriteAsset("mapData/mapData_N7.txt", MapJson(42, 3, kinds, hitPoints));

    const auto map = files().ReadMapFile(0, 7);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->ballCount, 42);
    EXPECT_EQ(map->hardBlockIndex, 3);
    EXPECT_EQ(map->blockCodes, expected);
}

TEST_F(MapFileTest, ModeChoosesTheMapFamily) {
    WriteAsset("mapData/mapData_N12.txt", MapJson(1, 0, {}, {}));
    WriteAsset("mapData/mapData_H12.txt", MapJson(2, 0, {}, {}));
    // Modes 0 and 3 read the N file, mode 1 the H file, and mode 2 has no map. The different ball
    // counts show which file was read.
    const struct {
        int mode;
        int expectedBallCount;  // 0: no map read
    } cases[] = {{0, 1}, {3, 1}, {1, 2}, {2, 0}};
    for (const auto& c : cases) {
        const auto map = files().ReadMapFile(c.mode, 12);
        if (c.expectedBallCount == 0) {
            EXPECT_EQ(map, nullptr) << "mode " << c.mode;
        } else {
            ASSERT_NE(map, nullptr) << "mode " << c.mode;
            EXPECT_EQ(map->ballCount, c.expectedBallCount) << "mode " << c.mode;
        }
    }
}

TEST_F(MapFileTest, KindZeroWithHitPointsIsStillAnEmptyCellCode) {
    WriteAsset("mapData/mapData_N1.txt", MapJson(10, 0, {0, 1, 300}, {5, 7, 0}));
    EXPECT_EQ(files().ReadMapFile(0, 1)->blockCodes, (std::vector<int>{5, 10007, 3000000}));
}

// The kind list sets the number of cells; the surplus 5 and 6 are dropped and logged.
TEST_F(MapFileTest, HitPointsPastTheKindListAreIgnored) {
    WriteAsset("mapData/mapData_N2.txt", MapJson(10, 0, {1, 2}, {3, 4, 5, 6}));
    EXPECT_EQ(files().ReadMapFile(0, 2)->blockCodes, (std::vector<int>{10003, 20004}));
    EXPECT_TRUE(engine::Log::contains("extra ones ignored"));
}

TEST_F(MapFileTest, AMissingMapIsNull) { EXPECT_EQ(files().ReadMapFile(0, 9999), nullptr); }

TEST_F(MapFileTest, KindsAndHitPointsACodeCannotHoldBecomeEmptyCellsAndCappedHitPoints) {
    // 214748 * 10000 still fits in an int, but adding 9999 hit points would not, so that kind is
    // refused whatever its hit points. Hit points are held between 0 and 9999: INT_MAX gives 19999
    // for kind 1, and -7 gives 20000 for kind 2.
    WriteAsset("mapData/mapData_N3.txt", MapJson(10, 0, {INT_MAX, 214748, 1, 2, -1}, {5, 1, INT_MAX, -7, 3}));
    EXPECT_EQ(files().ReadMapFile(0, 3)->blockCodes, (std::vector<int>{0, 0, 19999, 20000, 0}));
}

TEST_F(MapFileTest, HardBlockListReadsEveryLayoutAsFloatTriples) {
    // Each entry is row, column, kind. An empty layout keeps its place, so the positions of later
    // ones do not shift.
    WriteAsset("mapData/hardBlockList.txt", "{\"blockHardList\":[[],[[6,4,300],[14,12,304]],[[1,2,301]]]}");
    const auto hard = files().ReadBlockHardFile();
    ASSERT_EQ(hard->blockHardList.size(), 3u);
    EXPECT_TRUE(hard->blockHardList[0].empty());
    ASSERT_EQ(hard->blockHardList[1].size(), 2u);
    const HardBlockEntry& last = hard->blockHardList[1][1];
    EXPECT_EQ(last.row, 14.f);
    EXPECT_EQ(last.column, 12.f);
    EXPECT_EQ(last.kind, 304.f);
    EXPECT_EQ(hard->blockHardList[2][0].kind, 301.f);
}

TEST_F(MapFileTest, AMissingOrDamagedHardBlockListIsEmptyNotNull) {
    ASSERT_NE(files().ReadBlockHardFile(), nullptr);
    EXPECT_TRUE(files().ReadBlockHardFile()->blockHardList.empty());

    // Bad entries are dropped one by one: too short, not a list, or with a number out of range.
    // Only [3,4,300] is left, and its layout stays.
    WriteAsset("mapData/hardBlockList.txt",
               "{\"blockHardList\":[[[1,2],\"x\",[1e30,4,300],[3,-2147483648,300],[3,4,1e300],[3,4,300]]]}");
    const auto hard = files().ReadBlockHardFile();
    ASSERT_EQ(hard->blockHardList.size(), 1u);
    ASSERT_EQ(hard->blockHardList[0].size(), 1u);
    EXPECT_EQ(hard->blockHardList[0][0].row, 3.f);
}

}  // namespace
