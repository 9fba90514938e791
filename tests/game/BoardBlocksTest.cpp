// Creating blocks from codes: the node, the kinematic body and its shape, the state record; the
// kind table; finding and listing blocks, multi-cell ones included; the board value the rules
// read; clearing the board.

#include <gtest/gtest.h>

#include <cmath>

#include "GameSceneFixture.h"
#include "engine/base/Log.h"
#include "game/CollisionGroup.h"

namespace {

using game_testing::Cell;

// Box2D works in metres, the expectations in design units; 32 units make a metre, so a 54-unit
// cell is 1.6875 m wide.
constexpr float kPtm = 32.f;

// The fixture's corners in design units.
std::vector<engine::Vec2> Corners(const b2Fixture& fixture) {
    // The cast is unchecked, so callers must first make sure that the fixture is a polygon.
    const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
    std::vector<engine::Vec2> corners;
    for (int i = 0; i < polygon.m_count; ++i) corners.push_back({polygon.m_vertices[i].x * kPtm, polygon.m_vertices[i].y * kPtm});
    return corners;
}

::testing::AssertionResult SameCorners(const std::vector<engine::Vec2>& actual, const std::vector<engine::Vec2>& expected) {
    // Box2D may reorder a polygon's vertices, so corners are matched in any order. With equal
    // counts and distinct expected corners, finding each expected one leaves no room for an extra
    // corner.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " corners, expected " << expected.size();
    for (const engine::Vec2& corner : expected) {
        bool found = false;
        for (const engine::Vec2& a : actual) found = found || a.fuzzyEquals(corner, 0.01f);
        if (!found) return ::testing::AssertionFailure() << "no corner at " << corner.x << "," << corner.y;
    }
    return ::testing::AssertionSuccess();
}

class BoardBlocksTest : public game_testing::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        BuildScene();
    }
    // The cell must be a block's origin; for covered or empty cells GetBlock returns null and the
    // chain of calls would dereference it.
    const b2Fixture& FixtureAt(int x, int y) { return *Scene().GetBlock(Cell(x, y))->getB2Body()->GetFixtureList(); }
    std::vector<board::Cell> List(const std::vector<board::Cell>& cells) { return Scene().GetBlockList(cells); }
};

TEST_F(BoardBlocksTest, ACodeBecomesOneKinematicBlockWithItsStateRecord) {
    const size_t bodiesBefore = Bodies().size();
    // A code is the kind number times 10000 plus the hp: 10005 is kind 1, Normal, with 5 hp.
    ASSERT_TRUE(Scene().SetBlock(Cell(3, 7), 10005));

    engine::PhysicsSprite* block = Scene().GetBlock(Cell(3, 7));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getParent(), Scene().GetLayers().blockLayer);
    // Column 3 and row 7 read together as 3 * 100 + 7.
    EXPECT_EQ(block->getTag(), 307);
    EXPECT_EQ(block->getLocalZOrder(), 3);
    EXPECT_EQ(block->getPTMRatio(), 32.f);
    EXPECT_EQ(Bodies().size(), bodiesBefore + 1);

    const b2Body* body = block->getB2Body();
    EXPECT_EQ(body->GetType(), b2_kinematicBody);
    // Straight after creation the body still stands at the world's origin, although the block's
    // cell is (3, 7).
    EXPECT_EQ(body->GetPosition(), b2Vec2(0.f, 0.f));
    EXPECT_EQ(body->GetAngle(), 0.f);
    const b2Fixture& fixture = *body->GetFixtureList();
    // No second fixture follows, so the block has a single shape.
    EXPECT_EQ(fixture.GetNext(), nullptr);
    EXPECT_EQ(fixture.GetDensity(), 1.f);
    // Box2D by default multiplies the two frictions under a square root and takes the larger
    // restitution, so a ball loses no speed to friction here and its bounce is set by its own
    // fixture.
    EXPECT_EQ(fixture.GetFriction(), 0.f);
    EXPECT_EQ(fixture.GetRestitution(), 0.f);
    EXPECT_EQ(fixture.GetFilterData().groupIndex, kBlockGroup);
    EXPECT_FALSE(fixture.IsSensor());

    const BlockStatus* status = GameScene::GetBlockStatus(block);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->cell, Cell(3, 7));
    EXPECT_EQ(status->kind, BlockKind::Normal);
    EXPECT_EQ(status->hp, 5);
    EXPECT_EQ(status->pendingDamage, 0);
    EXPECT_FALSE(status->used);
    EXPECT_EQ(status->triggerValue, 0);
    // The next resolution gives the new block its picture.
    EXPECT_EQ(Scene().GetStageState().DamagedCells(), std::vector<board::Cell>{Cell(3, 7)});
}

TEST_F(BoardBlocksTest, AnOccupiedOriginCellOrACodeWithoutAKnownKindCreatesNothing) {
    ASSERT_TRUE(Scene().SetBlock(Cell(2, 2), BlockCode(BlockKind::HardNormal, 0)));
    // A valid code for a normal block with 9 hp; it is refused only because the origin is taken,
    // and the block already there keeps its kind.
    EXPECT_FALSE(Scene().SetBlock(Cell(2, 2), 10009));
    EXPECT_EQ(StatusAt(2, 2)->kind, BlockKind::HardNormal);

    // 0 and 9999 both give kind 0, which is in the kind table yet creates no block; 150001 gives
    // kind 15, which the table lacks; the last one is negative.
    const int refused[] = {0, 9999, 150001, -10001};
    for (int code : refused) EXPECT_FALSE(Scene().SetBlock(Cell(5, 5), code)) << code;
    EXPECT_EQ(Scene().GetBlock(Cell(5, 5)), nullptr);
    // The one child is the hard block from the start, so no refused code left a stray node behind.
    EXPECT_EQ(Scene().GetLayers().blockLayer->getChildrenCount(), 1u);
    EXPECT_TRUE(engine::Log::contains("SetBlock: code 150001 holds no known block kind"));
}

TEST_F(BoardBlocksTest, EachKindGetsItsShape) {
    // Corner of a rectangle four times as wide as high, scaled so that a * a + b * b = 27 * 27:
    // about (26.19, 6.55). The corners then stay within half a cell of the centre at every angle.
    const float a = 27.f * 4.f / std::sqrt(17.f);
    const float b = 27.f / std::sqrt(17.f);
    // Half the base of an equilateral triangle whose corners lie 27 units from its centre, about
    // 23.38; the base runs 13.5 below the centre.
    const float c30 = 27.f * std::cos(3.14159265f / 6.f);
    // Corners of the fixed-angle kinds are measured from the cell's lower left corner, those of
    // the rotating kinds from the centre they turn about. Hard blocks are slightly smaller than
    // their cells.
    const struct {
        BlockKind kind;
        std::vector<engine::Vec2> corners;
    } polygons[] = {
        {BlockKind::Normal, {{0, 0}, {0, 54}, {54, 54}, {54, 0}}},
        {BlockKind::NormalDouble, {{0, 0}, {0, 54}, {54, 54}, {54, 0}}},
        {BlockKind::Regen, {{0, 0}, {0, 54}, {54, 54}, {54, 0}}},
        {BlockKind::Triangle1, {{0, 0}, {0, 54}, {54, 0}}},
        {BlockKind::Triangle2, {{0, 0}, {54, 54}, {54, 0}}},
        {BlockKind::Triangle3, {{0, 54}, {54, 54}, {54, 0}}},
        {BlockKind::Triangle4, {{0, 0}, {0, 54}, {54, 54}}},
        {BlockKind::Big22, {{0, 0}, {0, 108}, {108, 108}, {108, 0}}},
        {BlockKind::Wide12, {{0, 0}, {0, 54}, {108, 54}, {108, 0}}},
        {BlockKind::Wide14, {{0, 0}, {0, 54}, {216, 54}, {216, 0}}},
        {BlockKind::Wide17, {{0, 0}, {0, 54}, {378, 54}, {378, 0}}},
        {BlockKind::BombCross, {{0, 0}, {0, 54}, {54, 54}, {54, 0}}},
        {BlockKind::HardNormal, {{0.5f, 0.5f}, {0.5f, 53.5f}, {53.5f, 53.5f}, {53.5f, 0.5f}}},
        {BlockKind::HardTriangle1, {{0, 0}, {0, 53}, {53, 0}}},
        {BlockKind::HardTriangle3, {{0, 53}, {53, 53}, {53, 0}}},
        {BlockKind::Rotation1Triangle, {{0, 27}, {-c30, -13.5f}, {c30, -13.5f}}},
        {BlockKind::Rotation2TriangleCw, {{0, 27}, {-c30, -13.5f}, {c30, -13.5f}}},
        {BlockKind::Rotation1Normal, {{a, b}, {a, -b}, {-a, -b}, {-a, b}}},
        {BlockKind::Rotation2NormalCw, {{a, b}, {a, -b}, {-a, -b}, {-a, b}}},
    };
    int x = 0;
    for (const auto& p : polygons) {
        // Wide blocks overlap the cells used next, which is allowed here because only an occupied
        // origin cell makes SetBlock refuse.
        ASSERT_TRUE(Scene().SetBlock(Cell(x, 0), BlockCode(p.kind, 1)));
        // Reads the column just filled and then moves on, so the check below compares the next
        // column with the board's width.
        const b2Fixture& fixture = FixtureAt(x++, 0);
        // Has to stop the test on a mismatch, because Corners casts the shape without looking at
        // its type.
        ASSERT_EQ(fixture.GetType(), b2Shape::e_polygon) << KindNumber(p.kind);
        EXPECT_TRUE(SameCorners(Corners(fixture), p.corners)) << "kind " << KindNumber(p.kind);
        // There are more shapes than columns, so the row is emptied and used again from the left.
        if (x == kBoardColumns) {
            x = 0;
            Scene().ClearBlockList();
        }
    }

    Scene().ClearBlockList();
    for (BlockKind kind : {BlockKind::DamageWidth, BlockKind::AddBall3, BlockKind::Warp02}) {
        ASSERT_TRUE(Scene().SetBlock(Cell(1, 1), BlockCode(kind, 0)));
        const b2Fixture& fixture = FixtureAt(1, 1);
        ASSERT_EQ(fixture.GetType(), b2Shape::e_circle);
        const auto& circle = static_cast<const b2CircleShape&>(*fixture.GetShape());
        EXPECT_NEAR(circle.m_p.x * kPtm, 27.f, 1e-4f);
        EXPECT_NEAR(circle.m_p.y * kPtm, 27.f, 1e-4f);
        // 21.6 is 0.8 of half a cell, so the circle leaves 5.4 units free on each side of the
        // cell.
        EXPECT_NEAR(circle.m_radius * kPtm, 21.6f, 1e-4f);
        Scene().ClearBlockList();
    }
}

TEST_F(BoardBlocksTest, RotatingKindsSpinAndTurnAboutTheirCentre) {
    const struct {
        BlockKind kind;
        // In radians per second; Box2D counts anticlockwise as positive, so the Cw kinds need the
        // negative value.
        float spin;
    } cases[] = {
        {BlockKind::Rotation1Triangle, 1.f},    {BlockKind::Rotation1Normal, 1.f},   {BlockKind::Rotation2Triangle, 1.f},
        {BlockKind::Rotation2Normal, 1.f},      {BlockKind::Rotation2TriangleCw, -1.f}, {BlockKind::Rotation2NormalCw, -1.f},
        {BlockKind::Normal, 0.f},               {BlockKind::HardNormal, 0.f},
    };
    int x = 0;
    for (const auto& c : cases) {
        ASSERT_TRUE(Scene().SetBlock(Cell(x, 4), BlockCode(c.kind, 3)));
        engine::PhysicsSprite* block = Scene().GetBlock(Cell(x++, 4));
        EXPECT_EQ(block->getB2Body()->GetAngularVelocity(), c.spin) << KindNumber(c.kind);
        // The anchor matters only for spinning blocks: the picture has to turn about the same
        // point as the body, or the two would drift apart.
        if (c.spin != 0.f) {
            EXPECT_EQ(block->getAnchorPoint(), engine::Vec2::ANCHOR_MIDDLE) << KindNumber(c.kind);
        }
    }
}

TEST_F(BoardBlocksTest, KindTableHoldsThe39KindsInOrderAndLookupsTakeTheFirstMatch) {
    const GameScene::KindTable& table = Scene().GetKindTable();
    ASSERT_EQ(table.size(), 39u);
    const int kinds[] = {0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  100, 101, 102, 103, 200,
                         201, 202, 203, 204, 205, 206, 207, 208, 300, 301, 302, 303, 304, 400, 401, 500, 501, 550, 551};
    // Compares position by position, so a kind inserted in the wrong place fails even if the count
    // is right.
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(KindNumber(table[i].first), kinds[i]) << i;

    // The clockwise kinds share their frame names with the other direction, and a number outside
    // the table yields an empty name.
    const struct {
        BlockKind kind;
        const char* frame;
    } names[] = {
        {BlockKind::None, "block"},
        {BlockKind::NormalDouble, "block_normal"},
        {BlockKind::Big22, "block_22"},
        {BlockKind::Wide17, "block_17"},
        {BlockKind::Bomb33, "block_bomb33"},
        {BlockKind::Warp01, "warp01"},
        {BlockKind::HardTriangle4, "block_hard_triangle4"},
        {BlockKind::Rotation2TriangleCw, "block_rotation2_triangle"},
        {BlockKind::Rotation2NormalCw, "block_rotation2_normal"},
        {static_cast<BlockKind>(15), ""},
    };
    for (const auto& n : names) EXPECT_EQ(Scene().GetBlockFrameName(n.kind), n.frame) << KindNumber(n.kind);
}

TEST_F(BoardBlocksTest, OnlyTheOriginCellFindsABig22BlockButListingACoveredCellAddsTheOrigin) {
    ASSERT_TRUE(Scene().SetBlock(Cell(3, 2), BlockCode(BlockKind::Big22, 12)));
    EXPECT_NE(Scene().GetBlock(Cell(3, 2)), nullptr);
    // The three other cells of the 2 x 2 block, each of which lies inside its shape.
    for (board::Cell covered : {Cell(4, 2), Cell(3, 3), Cell(4, 3)}) EXPECT_EQ(Scene().GetBlock(covered), nullptr);

    // The requested cell stays in the result and the origin joins it, so a caller can reach the
    // block through any cell it covers.
    EXPECT_EQ(List({Cell(4, 3)}), (std::vector<board::Cell>{Cell(3, 2), Cell(4, 3)}));
    // Both cells lead to the same origin, which appears once. The result is sorted by column and
    // then by row, not in the order of the request.
    EXPECT_EQ(List({Cell(4, 2), Cell(3, 3)}), (std::vector<board::Cell>{Cell(3, 2), Cell(3, 3), Cell(4, 2)}));
    // Column 5 is the first one right of the block, so no origin is added; the empty cell itself
    // is still returned.
    EXPECT_EQ(List({Cell(5, 3)}), std::vector<board::Cell>{Cell(5, 3)});
}

TEST_F(BoardBlocksTest, ListingCellsOfWideBlocksNamesEachBlockOnce) {
    ASSERT_TRUE(Scene().SetBlock(Cell(3, 5), BlockCode(BlockKind::Wide12, 4)));
    ASSERT_TRUE(Scene().SetBlock(Cell(5, 5), BlockCode(BlockKind::Normal, 1)));
    // Cell (4, 5) leads back to (3, 5), which was requested as well and must not appear twice.
    EXPECT_EQ(List({Cell(3, 5), Cell(4, 5), Cell(5, 5)}),
              (std::vector<board::Cell>{Cell(3, 5), Cell(4, 5), Cell(5, 5)}));

    ASSERT_TRUE(Scene().SetBlock(Cell(0, 1), BlockCode(BlockKind::Wide17, 14)));
    // The block covers columns 0 to 6, so this is its last cell, six columns from the origin;
    // column 7 below is the first one outside.
    EXPECT_EQ(List({Cell(6, 1)}), (std::vector<board::Cell>{Cell(0, 1), Cell(6, 1)}));
    EXPECT_EQ(List({Cell(7, 1)}), std::vector<board::Cell>{Cell(7, 1)});
    // A row request names every block in it once, sorted by column.
    std::vector<board::Cell> row;
    // Columns 1 to 6 each lead back to the origin in column 0, and still the result equals the
    // request.
    for (int x = 0; x < kBoardColumns; ++x) row.push_back(Cell(x, 1));
    EXPECT_EQ(List(row), row);
}

TEST_F(BoardBlocksTest, AnEmptyRequestListsEveryBlockInChildOrder) {
    for (board::Cell cell : {Cell(5, 5), Cell(1, 1), Cell(9, 0)}) ASSERT_TRUE(Scene().SetBlock(cell, 10001));
    // Creation order, not the sorted order of a request with cells, which would begin with (1, 1).
    EXPECT_EQ(List({}), (std::vector<board::Cell>{Cell(5, 5), Cell(1, 1), Cell(9, 0)}));
}

TEST_F(BoardBlocksTest, TheBoardTheRulesReadHoldsEveryBlocksRecordInChildOrder) {
    ASSERT_TRUE(Scene().SetBlock(Cell(5, 5), BlockCode(BlockKind::Big22, 16)));
    ASSERT_TRUE(Scene().SetBlock(Cell(1, 1), BlockCode(BlockKind::AddBall2, 1)));
    ASSERT_TRUE(Scene().SetBlock(Cell(9, 0), BlockCode(BlockKind::HardNormal, 0)));
    // Changed after creation, so the board can only show these values if it reads the live records
    // and not the codes the blocks came from.
    GameScene::GetBlockStatus(Scene().GetBlock(Cell(1, 1)))->used = true;
    GameScene::GetBlockStatus(Scene().GetBlock(Cell(5, 5)))->hp = -3;

    const board::Board board = Scene().GetBoard();
    EXPECT_EQ(board.Blocks(), (std::vector<board::Block>{{Cell(5, 5), BlockKind::Big22, -3},
                                                         {Cell(1, 1), BlockKind::AddBall2, 1, true},
                                                         {Cell(9, 0), BlockKind::HardNormal, 0}}));
    // The rules see the true hp of -3, but the code holds 0: a negative hp added to a code would
    // run into its kind part.
    EXPECT_EQ(board.Codes()[5][5], BlockCode(BlockKind::Big22, 0));
}

// The hp of a multi-cell block is divided by twice its number of cells: 80 / 8, 140 / 14 and 61 /
// 6 rounded down all give 10, just above the 9 of the plain block beside it. NormalDouble counts
// undivided, Regen not at all, and a board with no counted block gives 0.
TEST_F(BoardBlocksTest, MaxNormalHpUndoesTheMultiCellScalingAndSkipsOtherKinds) {
    const struct {
        std::vector<int> codes;
        int expected;
    } cases[] = {
        {{BlockCode(BlockKind::Big22, 80), BlockCode(BlockKind::Normal, 9)}, 10},
        {{BlockCode(BlockKind::Wide17, 140), BlockCode(BlockKind::Triangle3, 9)}, 10},
        {{BlockCode(BlockKind::Wide13, 61), BlockCode(BlockKind::Triangle1, 2)}, 10},
        {{BlockCode(BlockKind::NormalDouble, 40)}, 40},
        {{BlockCode(BlockKind::Regen, 500), BlockCode(BlockKind::Normal, 3)}, 3},
        {{BlockCode(BlockKind::BombWidth, 50), BlockCode(BlockKind::HardNormal, 0), BlockCode(BlockKind::AddBall1, 0)}, 0},
        {{}, 0},
    };
    for (const auto& c : cases) {
        Scene().ClearBlockList();
        int y = 0;
        // Two rows apart, so the 2 x 2 block in the first case does not cover the cell of the
        // next; column 0 leaves room for the widest kind.
        for (int code : c.codes) ASSERT_TRUE(Scene().SetBlock(Cell(0, y += 2), code));
        EXPECT_EQ(Scene().GetNormalBlockMaxHp(), c.expected) << c.codes.size() << " blocks";
    }
}

TEST_F(BoardBlocksTest, ClearingTheBoardRemovesEveryBlockAndItsBody) {
    const size_t bodiesBefore = Bodies().size();
    // By the same coding, 1020003 is kind 102 with 3 hp.
    for (board::Cell cell : {Cell(0, 0), Cell(4, 9), Cell(12, 14)}) ASSERT_TRUE(Scene().SetBlock(cell, 1020003));
    ASSERT_TRUE(Scene().SetBlock(Cell(6, 6), BlockCode(BlockKind::Big22, 8)));
    // Holds a reference of its own, so the sprite outlives its removal from the layer and can
    // still be asked for its body.
    engine::RefPtr<engine::PhysicsSprite> kept = Scene().GetBlock(Cell(6, 6));

    Scene().ClearBlockList();
    EXPECT_EQ(Scene().GetLayers().blockLayer->getChildrenCount(), 0u);
    EXPECT_EQ(Bodies().size(), bodiesBefore);
    // A sprite that is still held must not keep a pointer to a body the world has destroyed.
    EXPECT_EQ(kept->getB2Body(), nullptr);
    // The cell held a block before the clearing, so this succeeds only if the board no longer
    // counts it as occupied.
    EXPECT_TRUE(Scene().SetBlock(Cell(4, 9), 10001));
}

}  // namespace
