// Cells, tags, positions and the hit-point colour ramp.

#include <gtest/gtest.h>

#include "GameSceneFixture.h"

namespace {

using game_testing::Cell;

// Checks three static GameScene conversions against tables of worked values: cell to tag, cell to
// design position, and hit-point ratio to colour. No test starts a scene, and each failure message
// prints the input of its case.
class BoardGeometryTest : public game_testing::GameSceneFixture {};

// Tags stay unique because rows end at 14, far below the factor of 100.
TEST_F(BoardGeometryTest, TagIsColumnTimesHundredPlusRow) {
    const struct {
        board::Cell cell;
        int tag;
    } cases[] = {{Cell(0, 0), 0}, {Cell(3, 7), 307}, {Cell(12, 14), 1214}, {Cell(12, 0), 1200}, {Cell(0, 14), 14}};
    for (const auto& c : cases) EXPECT_EQ(GameScene::GetBlockTag(c.cell), c.tag) << c.cell.column << "," << c.cell.row;
}

// Cells are 54 units apart from (9, 181), so (12, 13) gives 9 + 12 * 54 = 657 and 181 + 13 * 54 =
// 883.
TEST_F(BoardGeometryTest, PositionIsTheCellsLowerLeftCornerAndZeroOutsideTheGrid) {
    const struct {
        board::Cell cell;
        engine::Vec2 position;
    } cases[] = {
        {Cell(0, 0), {9.f, 181.f}},    {Cell(12, 13), {657.f, 883.f}}, {Cell(5, 14), {279.f, 937.f}},
        {Cell(13, 0), {0.f, 0.f}},     {Cell(0, 15), {0.f, 0.f}},      {Cell(-1, 3), {0.f, 0.f}},
        {Cell(4, -1), {0.f, 0.f}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameScene::GetBlockPos(c.cell), c.position) << c.cell.column << "," << c.cell.row;
}

// Ratios are clamped to 0..1, and a half-way channel of 127.5 is cut to 127.
TEST_F(BoardGeometryTest, HpColourRunsFromRedOverGreenToMagenta) {
    const struct {
        float ratio;
        engine::Color3B colour;
    } cases[] = {
        {-1.f, {255, 0, 0}}, {0.f, {255, 0, 0}},     {0.1f, {255, 127, 0}}, {0.2f, {255, 255, 0}},
        {0.3f, {127, 255, 0}}, {0.5f, {0, 255, 127}}, {0.7f, {0, 127, 255}}, {0.9f, {127, 0, 255}},
        {1.f, {255, 0, 255}}, {1.5f, {255, 0, 255}},
    };
    for (const auto& c : cases) {
        const engine::Color3B colour = GameScene::GetHpColor(c.ratio);
        EXPECT_EQ(colour, c.colour) << c.ratio << ": " << int(colour.r) << "," << int(colour.g) << "," << int(colour.b);
    }
}

}  // namespace
