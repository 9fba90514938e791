// Bombs, damage lines and chains: each bomb's area, explosion and tag; damage lines dealing
// their ball contacts once to every block on their line; chains settled within one walk of the
// damaged cells, the blocks appended by an explosion coming after those already listed.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "BlockHitTestSupport.h"

namespace {

using game_testing::Cell;

// Full-width and full-height effects sit at the screen's middle on the axis they run along, so a
// row effect pairs this x with its row's centre and a column effect pairs its column's centre with
// the y below.
constexpr float kScreenCentreX = 360.f;
constexpr float kScreenCentreY = 640.f;

// Row 0 starts 181 units up, cells are 54 high and 27 is half a cell, so row 5 gives 181 + 270 +
// 27 = 478.
float RowCentreY(int row) { return 181.f + 54.f * row + 27.f; }
// Column 3 gives 9 + 162 + 27 = 198.
float ColumnCentreX(int column) { return 9.f + 54.f * column + 27.f; }

// Each test places its blocks on an empty board, records damage with Hit and lets a single Resolve
// settle it, so whatever is checked afterwards came out of that one walk.
class SpecialBlocksTest : public game_testing::BlockBoardFixture {
protected:
    void SetUp() override {
        BlockBoardFixture::SetUp();
        StartStage();
    }
    // A touched damage line, as the balls' contacts leave it.
    BlockStatus* TouchedLine(int x, int y, BlockKind kind, int contacts) {
        // Place refreshes the board itself, so the contacts go onto the record only after it
        // returns and are still unspent when the test calls Resolve.
        BlockStatus* line = Place(x, y, kind);
        line->used = true;
        line->triggerValue = contacts;
        // The hit puts the line's own cell among the damaged cells, which is how the next Resolve
        // comes to look at the line.
        Hit(x, y, contacts);
        return line;
    }
    // Follows the effect layer's child order, so the entries line up with those of
    // AnimationsTagged for the same tag.
    std::vector<engine::Vec2> Positions(int tag) const {
        std::vector<engine::Vec2> positions;
        for (engine::Node* effect : EffectsTagged(tag)) positions.push_back(effect->getPosition());
        return positions;
    }
    // An empty request lists every block by its origin cell; the set makes the comparison
    // independent of the order in which blocks were placed.
    std::set<std::pair<int, int>> Standing() const {
        std::set<std::pair<int, int>> cells;
        for (const board::Cell& cell : scene_->GetBlockList({})) cells.insert({cell.column, cell.row});
        return cells;
    }
};

TEST_F(SpecialBlocksTest, EachBombClearsItsAreaAndShowsItsExplosion) {
    using Cells = std::set<std::pair<int, int>>;
    // Both ends of the bomb's row and of its column, two diagonal neighbours, and (9, 9), which no
    // bomb placed at (3, 5) reaches.
    const Cells around{{0, 5}, {12, 5}, {3, 0}, {3, 13}, {2, 4}, {4, 6}, {9, 9}};
    const struct {
        BlockKind kind;
        Cells broken;
        int tag;
        std::vector<std::string> animations;
        std::vector<engine::Vec2> positions;
    } cases[] = {
        {BlockKind::BombWidth, {{0, 5}, {12, 5}}, 17, {"boom_h"}, {{kScreenCentreX, RowCentreY(5)}}},
        {BlockKind::BombHeight, {{3, 0}, {3, 13}}, 18, {"boom_v"}, {{ColumnCentreX(3), kScreenCentreY}}},
        {BlockKind::BombCross,
         {{0, 5}, {12, 5}, {3, 0}, {3, 13}},
         19,
         {"boom_v", "boom_h"},
         {{ColumnCentreX(3), kScreenCentreY}, {kScreenCentreX, RowCentreY(5)}}},
        {BlockKind::Bomb33, {{2, 4}, {4, 6}}, 20, {"boom_3x3"}, {{ColumnCentreX(3), RowCentreY(5)}}},
    };
    for (const auto& c : cases) {
        // Blocks and effects of the previous case would otherwise show up in this one's counts.
        Scene().ClearBlockList();
        Scene().GetLayers().effectLayer->removeAllChildren();
        // With 500 hp against a hit of 1, a neighbour can only go through the explosion, which
        // breaks blocks whatever their hp.
        for (const auto& [x, y] : around) Place(x, y, BlockKind::Normal, 500);
        Place(3, 5, c.kind, 1);
        ClearSounds();
        Hit(3, 5, 1);
        Resolve();

        // The bomb's own cell is not in the list, so equality also proves that the bomb itself is
        // gone.
        Cells expected = around;
        for (const auto& cell : c.broken) expected.erase(cell);
        EXPECT_EQ(Standing(), expected) << KindNumber(c.kind);
        EXPECT_EQ(AnimationsTagged(c.tag), c.animations) << KindNumber(c.kind);
        EXPECT_EQ(Positions(c.tag), c.positions) << KindNumber(c.kind);
        EXPECT_EQ(EffectsTagged(c.tag).front()->getLocalZOrder(), 100);
        // The sound plays once per bomb, even for the cross, which adds two animations.
        EXPECT_EQ(Plays("03"), 1) << KindNumber(c.kind);
    }
}

TEST_F(SpecialBlocksTest, TheAreaBombInACornerStaysOnTheBoard) {
    // Three direct neighbours and two cells a step further out; the area would also take in column
    // -1 and row -1, which must neither fail nor wrap round to other cells.
    for (const auto& [x, y] : {std::pair{1, 0}, {0, 1}, {1, 1}, {2, 0}, {0, 2}}) Place(x, y, BlockKind::Normal, 9);
    Place(0, 0, BlockKind::Bomb33, 1);
    Hit(0, 0, 1);
    Resolve();
    EXPECT_EQ(Standing(), (std::set<std::pair<int, int>>{{2, 0}, {0, 2}}));
}

TEST_F(SpecialBlocksTest, AnExplosionReachesAMultiCellBlockThroughAnyCellItCovers) {
    Place(6, 4, BlockKind::Big22, 2000);  // covers (6..7, 4..5)
    // Row 5 crosses only the upper half of the big block, whose origin lies in row 4, so the block
    // has to be found through a covered cell.
    Place(2, 5, BlockKind::BombWidth, 1);
    Hit(2, 5, 1);
    Resolve();
    EXPECT_EQ(BlockCount(), 0);
}

TEST_F(SpecialBlocksTest, ABombInABombsRowExplodesAfterEverythingAlreadyListed) {
    Place(2, 5, BlockKind::BombWidth, 1);
    // No hit is aimed at this bomb, so it can only go off because the first one's explosion breaks
    // it.
    Place(9, 5, BlockKind::BombWidth, 3);
    Place(5, 5, BlockKind::Normal, 2);
    Place(4, 8, BlockKind::Normal, 1);
    Place(5, 2, BlockKind::Normal, 50);  // below the row: the second bomb's row only
    // Hit in the reverse of the order expected below, which shows that the walk does not follow
    // the order of the hits.
    Hit(4, 8, 1);
    Hit(2, 5, 1);

    // Called once on purpose: the cells added by the first explosion, the second bomb included,
    // must settle in this same walk.
    Resolve();
    EXPECT_EQ(Standing(), (std::set<std::pair<int, int>>{{5, 2}}));
    // Each break in the chain is worth 10 more than the one before, so the texts also record the
    // order of the breaks.
    EXPECT_EQ(ScoreTexts(), (std::vector<std::string>{"10", "20", "30", "40"}));
    const std::vector<engine::Label*> labels = ScoreLabels();
    EXPECT_EQ(labels[0]->getPosition(), CellCentre(2, 5));  // the first bomb, lowest row
    EXPECT_EQ(labels[1]->getPosition(), CellCentre(4, 8));  // listed before the explosion
    EXPECT_EQ(labels[2]->getPosition(), CellCentre(5, 5));  // appended by the explosion, by column
    EXPECT_EQ(labels[3]->getPosition(), CellCentre(9, 5));
    EXPECT_EQ(EffectsTagged(17).size(), 2u);
    EXPECT_EQ(Scene().GetScoreState().Combo(), 4);
    EXPECT_TRUE(Scene().GetStageState().DamagedCells().empty());
}

TEST_F(SpecialBlocksTest, ABombChainAcrossAFullBoardSettlesInOneWalk) {
    // Every other cell holds an area bomb, so each explosion reaches the next bombs diagonally.
    for (int x = 0; x < 13; ++x)
        for (int y = 0; y < 14; ++y) Place(x, y, (x + y) % 2 == 0 ? BlockKind::Bomb33 : BlockKind::Normal, 9999);
    // The corner has an even sum and so holds a bomb; the damage equals its hp exactly, which is
    // enough to break it.
    Hit(0, 0, 9999);
    Resolve();
    EXPECT_EQ(BlockCount(), 0);
    // Explosions overlap, for example the bomb at (2, 2) is in reach of those at (1, 1), (3, 1),
    // (1, 3) and (3, 3), yet each of the 182 blocks counts once.
    EXPECT_EQ(Scene().GetScoreState().Combo(), 13 * 14);
    EXPECT_TRUE(Scene().GetStageState().DamagedCells().empty());
}

TEST_F(SpecialBlocksTest, ABombLeavesAddBallBlocksForTheBallsToCollect) {
    // Diagonally next to the bomb, a cell where the area bomb breaks a normal block.
    BlockStatus* addBall = Place(4, 6, BlockKind::AddBall1);
    Place(3, 5, BlockKind::Bomb33, 1);
    ClearSounds();
    Hit(3, 5, 1);
    Resolve();
    EXPECT_EQ(Record(4, 6), addBall);
    EXPECT_EQ(Scene().GetShotState().ExtraBallCount(), 0);
    EXPECT_EQ(Plays("02"), 0);
}

TEST_F(SpecialBlocksTest, ARowLineDealsItsContactsOnceToEveryBlockInItsRow) {
    BlockStatus* left = Place(0, 4, BlockKind::Normal, 10);
    // Three of its cells lie in the row; damage dealt per cell would leave 10 - 9 = 1 instead of
    // 7.
    BlockStatus* wide = Place(8, 4, BlockKind::Wide13, 10);  // covers columns 8 to 10
    BlockStatus* bomb = Place(2, 4, BlockKind::BombWidth, 5);
    BlockStatus* above = Place(6, 9, BlockKind::Normal, 10);
    ClearSounds();
    BlockStatus* line = TouchedLine(6, 4, BlockKind::DamageWidth, 3);

    Resolve();
    EXPECT_EQ(left->hp, 7);
    EXPECT_EQ(wide->hp, 7);
    EXPECT_EQ(bomb->hp, 2);  // the line's strength, not enough to break it
    EXPECT_EQ(above->hp, 10);
    EXPECT_EQ(Record(6, 4), line);  // lines never break; the advance removes a touched one
    // The contacts are spent once dealt, so a later walk has none left to deal again.
    EXPECT_EQ(line->triggerValue, 0);
    EXPECT_EQ(Plays("04"), 1);
    EXPECT_EQ(AnimationsTagged(21), std::vector<std::string>{"laser_h"});
    EXPECT_EQ(Positions(21), (std::vector<engine::Vec2>{{kScreenCentreX, RowCentreY(4)}}));
    // Damage alone scores nothing; no block broke here.
    EXPECT_EQ(Scene().GetScoreState().Score(), 0);
}

TEST_F(SpecialBlocksTest, ACrossLineHitsItsRowAndColumnOnceEachItsOwnCellIncluded) {
    BlockStatus* rowBlock = Place(11, 6, BlockKind::Normal, 10);
    BlockStatus* columnBlock = Place(3, 13, BlockKind::Normal, 10);
    BlockStatus* elsewhere = Place(4, 7, BlockKind::Normal, 10);
    BlockStatus* line = TouchedLine(3, 6, BlockKind::DamageCross, 2);
    // Set after the hit, whose damage stays pending until Resolve, so both the contacts and the
    // beam come off these 50.
    line->hp = 50;  // shows that the line's own cell is hit exactly once
    ClearSounds();

    Resolve();
    EXPECT_EQ(rowBlock->hp, 8);
    EXPECT_EQ(columnBlock->hp, 8);
    EXPECT_EQ(elsewhere->hp, 10);
    // 50 - 2 - 2 = 46; the row and the column meet in this cell, and hitting it once for each
    // would leave 44.
    EXPECT_EQ(line->hp, 46);  // its contacts, then its own beam
    EXPECT_EQ(AnimationsTagged(23), (std::vector<std::string>{"laser_h", "laser_v"}));
    EXPECT_EQ(Positions(23), (std::vector<engine::Vec2>{{kScreenCentreX, RowCentreY(6)}, {ColumnCentreX(3), kScreenCentreY}}));
}

TEST_F(SpecialBlocksTest, AColumnLineFiresUpItsColumn) {
    // Five rows under the line: the beam covers the part of the column beneath its origin as well.
    BlockStatus* below = Place(7, 0, BlockKind::Normal, 10);
    BlockStatus* side = Place(8, 5, BlockKind::Normal, 10);
    TouchedLine(7, 5, BlockKind::DamageHeight, 1);
    Resolve();
    EXPECT_EQ(below->hp, 9);
    EXPECT_EQ(side->hp, 10);
    EXPECT_EQ(AnimationsTagged(22), std::vector<std::string>{"laser_v"});
    EXPECT_EQ(Positions(22), (std::vector<engine::Vec2>{{ColumnCentreX(7), kScreenCentreY}}));
}

TEST_F(SpecialBlocksTest, ALineBreakingABombSetsOffTheExplosion) {
    Place(2, 4, BlockKind::BombHeight, 2);
    // Outside the line's row, so only the bomb's column explosion can remove it.
    Place(2, 10, BlockKind::Normal, 30);
    TouchedLine(6, 4, BlockKind::DamageWidth, 2);
    Resolve();
    EXPECT_EQ(Record(2, 4), nullptr);
    EXPECT_EQ(Record(2, 10), nullptr);
    EXPECT_EQ(EffectsTagged(18).size(), 1u);
}

TEST_F(SpecialBlocksTest, LinesFireOnlyOnBallContactsNeverOnOtherDamage) {
    BlockStatus* line = Place(5, 7, BlockKind::DamageWidth);
    BlockStatus* crossing = Place(8, 3, BlockKind::DamageHeight);
    Place(1, 7, BlockKind::BombWidth, 1);
    // Beyond the line as seen from the bomb, so its loss proves that the explosion swept across
    // the line's cell.
    Place(10, 7, BlockKind::Normal, 2000);
    ClearSounds();
    Hit(1, 7, 1);
    Resolve();
    EXPECT_EQ(Record(5, 7), line);  // struck by the explosion: it only flashes
    EXPECT_EQ(Record(10, 7), nullptr);
    EXPECT_TRUE(EffectsTagged(21).empty());
    EXPECT_EQ(Plays("04"), 0);

    // A fired line strikes another line, which does not fire in turn.
    BlockStatus* below = Place(8, 0, BlockKind::Normal, 10);
    TouchedLine(2, 3, BlockKind::DamageWidth, 1);
    Resolve();
    EXPECT_EQ(Record(8, 3), crossing);
    EXPECT_EQ(below->hp, 10);
    EXPECT_EQ(EffectsTagged(21).size(), 1u);
    EXPECT_TRUE(EffectsTagged(22).empty());
}

}  // namespace
