// The appearance of a block after its resolution: colour steps and frame names, size and anchor,
// fading in, sliding and snapping to its cell, hard-block visibility, the hit-point label, the
// regeneration effect and the looping effects of special blocks.

#include <gtest/gtest.h>

#include "FlightTestSupport.h"
#include "engine/text/Label.h"
#include "game/BlockAppearance.h"

namespace {

using namespace game_testing;

// Checks how a block looks once its status has been applied to its sprite. The BlockColorTest
// cases feed plain values to the functions that choose colour step, frame name and label style,
// with no scene behind them. The RefreshBlockTest cases place a block on a running board, edit its
// status record directly and call Refresh_Block with the cell the sprite is still tagged with,
// then read the sprite, its children or the float layer. Frames run only where a fade or a slide
// has to progress.
constexpr int kLowHpLimit = 6;
constexpr int kHealthTag = 25;

struct ColorCase {
    BlockKind kind;
    int hp;
    int maxHp;
    int step;
};

TEST(BlockColorTest, TheColourStepFollowsTheMapHitPointsAgainstTheBoardsLargest) {
    // The expected steps fit 1 + hp * 9 / maxHp, rounded down and capped at 9: 45 of 90 gives 1 +
    // 4 = 5, and 7 of 90 gives 1 + 0 = 1. A largest value of 0 must yield step 1 instead of a
    // division by zero.
    const ColorCase cases[] = {
        {BlockKind::Normal, 10, 90, 2},   {BlockKind::Normal, 6, 90, 1},
        {BlockKind::Normal, 7, 90, 1},    {BlockKind::Triangle1, 45, 90, 5},
        {BlockKind::Wide13, 60, 90, 2},   // 60 / 6 = 10
        {BlockKind::Big22, 400, 90, 6},   // 400 / 8 = 50
        {BlockKind::NormalDouble, 90, 90, 9},
        {BlockKind::Normal, 500, 90, 9},  // never above 9
        {BlockKind::Normal, 50, 0, 1},    // no ordinary block on the board
    };
    for (const ColorCase& c : cases)
        EXPECT_EQ(BlockColorStep(c.kind, c.hp, c.maxHp, kLowHpLimit), c.step) << static_cast<int>(c.kind) << " " << c.hp;
}

struct FrameCase {
    const char* listed;
    BlockKind kind;
    int hp;
    int colorType;
    const char* frame;
};

// Both colour schemes take the same step; scheme 2 names its own pictures.
TEST(BlockColorTest, OnlyTheOrdinaryKindsCarryAColourStepOfTheirSchemeInTheirFrameName) {
    const FrameCase cases[] = {
        {"block_normal", BlockKind::Normal, 10, 1, "block_normal_2.webp"},
        {"block_normal", BlockKind::Normal, 10, 2, "block_normal_s2_2.webp"},
        {"block_13", BlockKind::Wide13, 60, 1, "block_13_2.webp"},
        {"block_13", BlockKind::Wide13, 60, 2, "block_13_s2_2.webp"},
        {"block_normal", BlockKind::Normal, 90, 2, "block_normal_s2_9.webp"},
        {"block_normal", BlockKind::Normal, 3, 2, "block_normal_s2_1.webp"},
        {"block_regen", BlockKind::Regen, 60, 1, "block_regen.webp"},
        {"block_regen", BlockKind::Regen, 60, 2, "block_regen.webp"},
        {"block_bombwidth", BlockKind::BombWidth, 60, 2, "block_bombwidth.webp"},
    };
    // The largest value is fixed at 90, so 60 on the wide block counts as 10 and takes step 2,
    // while the regenerating block with the same 60 gets no step.
    for (const FrameCase& c : cases)
        EXPECT_EQ(BlockFrameName(c.listed, c.kind, c.hp, 90, kLowHpLimit, c.colorType), c.frame) << c.frame;
}

TEST(BlockColorTest, TheLabelFontFollowsTheBlocksShape) {
    const engine::Size cell(54.f, 54.f);
    EXPECT_EQ(HpLabelStyleOf(BlockKind::Normal, cell).font, "fonts/num_block2.fnt");
    EXPECT_EQ(HpLabelStyleOf(BlockKind::Normal, cell).position, engine::Vec2(27.f, 27.f));
    EXPECT_EQ(HpLabelStyleOf(BlockKind::Triangle2, cell).font, "fonts/num_block1.fnt");
    // Triangle labels leave the centre by a quarter cell, 54 / 4 = 13.5, along both axes, plus a
    // small sideways correction: here x = 31.5 and y = 13.5.
    EXPECT_EQ(HpLabelStyleOf(BlockKind::Triangle2, cell).position, engine::Vec2(27.f + 13.5f - 9.f, 27.f - 13.5f));
    EXPECT_EQ(HpLabelStyleOf(BlockKind::Triangle4, cell).position, engine::Vec2(27.f - 13.5f + 4.f, 27.f + 13.5f));
    EXPECT_EQ(HpLabelStyleOf(BlockKind::Rotation2Normal, cell).font, "fonts/num_block1.fnt");
    EXPECT_EQ(HpLabelStyleOf(BlockKind::Wide15, {270.f, 54.f}).font, "fonts/num_block3.fnt");
    EXPECT_EQ(HpLabelStyleOf(BlockKind::Big22, {108.f, 108.f}).position, engine::Vec2(54.f, 54.f));
}

class RefreshBlockTest : public PlaySceneFixture {
protected:
    // Null when the block has no label; tag 2 marks the label, tag 1 the looping effects.
    engine::Label* HpLabel(const engine::Node* block) { return block->getChildByTag<engine::Label>(2); }
    int CountFloating(int tag) {
        int count = 0;
        for (const auto& child : Scene().GetLayers().floatLayer->getChildren()) count += child->getTag() == tag;
        return count;
    }
};

TEST_F(RefreshBlockTest, ABlockGetsTheFrameOfItsColourStep) {
    StartStage(5, {{0, 0, 10090}});  // the board's largest ordinary block has 90 hit points
    ASSERT_EQ(Scene().GetStageState().MaxNormalHp(), 90);
    // Both pictures are registered before the block is placed, because its first refresh already
    // has to find the one for its step.
    engine::SpriteFrame* step2 = RegisterFrame("block_normal_2.webp");
    engine::SpriteFrame* step1 = RegisterFrame("block_normal_1.webp");
    // Block codes are kind * 10000 + hit points: 10010 is kind 1 with 10, which against 90 takes
    // step 2.
    engine::PhysicsSprite* block = PlaceBlock(4, 6, 10010);
    EXPECT_EQ(block->getSpriteFrame(), step2);

    // Pending damage counts at the refresh: 10 - 4 = 6 is the number shown, and it drops the step
    // to 1.
    MutableStatusAt(4, 6)->pendingDamage = 4;
    Scene().Refresh_Block(Cell(4, 6), 0.f);
    EXPECT_EQ(block->getSpriteFrame(), step1);
    EXPECT_EQ(HpLabel(block)->getString(), "6");
}

TEST_F(RefreshBlockTest, ANewBlockTakesItsSizeAndFadesInAtItsCell) {
    StartEmptyStage(5);
    engine::PhysicsSprite* wide = PlaceBlock(2, 6, 100030);
    EXPECT_EQ(wide->getContentSize(), engine::Size(162.f, 54.f));
    EXPECT_EQ(wide->getAnchorPoint(), engine::Vec2::ANCHOR_BOTTOM_LEFT);
    EXPECT_EQ(wide->getPosition(), GameScene::GetBlockPos(Cell(2, 6)));
    EXPECT_EQ(wide->getOpacity(), 0);
    EXPECT_TRUE(wide->isCascadeOpacityEnabled());

    engine::PhysicsSprite* big = PlaceBlock(8, 8, 80040);
    EXPECT_EQ(big->getContentSize(), engine::Size(108.f, 108.f));
    // A spinner is anchored at its middle, so its position is the cell's origin plus half a cell,
    // 27 each way.
    engine::PhysicsSprite* spinner = PlaceBlock(5, 10, 4010005);
    EXPECT_EQ(spinner->getAnchorPoint(), engine::Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(spinner->getPosition(), GameScene::GetBlockPos(Cell(5, 10)) + engine::Vec2(27.f, 27.f));

    Frames(8);  // half of the 0.25 s fade
    EXPECT_GT(wide->getOpacity(), 0);
    EXPECT_LT(wide->getOpacity(), 255);
    Frames(8);
    EXPECT_EQ(wide->getOpacity(), 255);
}

TEST_F(RefreshBlockTest, AMovedBlockTakesItsNewTagAndSlidesThereWhileANearOneSnaps) {
    StartEmptyStage(5);
    engine::PhysicsSprite* block = PlaceBlock(4, 6, 10020);
    MutableStatusAt(4, 6)->cell = Cell(4, 5);  // as the turn advance does
    // The refresh is called with the old cell, under which the sprite is still tagged; the sprite
    // then takes the tag of the status's cell, 4 * 100 + 5 = 405.
    Scene().Refresh_Block(Cell(4, 6), 0.f);
    EXPECT_EQ(block->getTag(), 405);
    EXPECT_EQ(Scene().GetBlock(Cell(4, 5)), block);

    const engine::Vec2 target = GameScene::GetBlockPos(Cell(4, 5));
    Frames(4);
    EXPECT_GT(block->getPositionY(), target.y);
    EXPECT_LT(block->getPositionY(), target.y + 54.f);
    Frames(5);  // 0.13 s in all
    EXPECT_TRUE(block->getPosition().fuzzyEquals(target, 0.01f));

    // An offset of 0.6 is small enough to be corrected at once: no frame runs before the check.
    block->setPosition(target + engine::Vec2(0.6f, -0.6f));
    Scene().Refresh_Block(Cell(4, 5), 0.f);
    EXPECT_EQ(block->getPosition(), target);
}

// Inside the board the outline draws the hard squares; nothing outlines the hard triangles, so
// they show their own pictures wherever they stand.
TEST_F(RefreshBlockTest, HardSquaresAreHiddenInsideTheBoardAndHardTrianglesAlwaysShow) {
    StartEmptyStage(5);
    EXPECT_FALSE(PlaceBlock(2, 3, 3000001)->isVisible());
    EXPECT_TRUE(PlaceBlock(2, 14, 3000001)->isVisible());
    for (int kind = 301; kind <= 304; ++kind) {
        EXPECT_TRUE(PlaceBlock(kind - 300, 13, kind * 10000)->isVisible()) << kind;
        EXPECT_TRUE(PlaceBlock(kind + 4 - 300, 14, kind * 10000)->isVisible()) << kind;
    }
}

TEST_F(RefreshBlockTest, TheLabelShowsTheHitPointsAndKeepsItsLastNumberAtZero) {
    StartEmptyStage(5);
    engine::PhysicsSprite* line = PlaceBlock(3, 3, 2000005);  // a damage line never breaks
    ASSERT_NE(HpLabel(line), nullptr);
    EXPECT_EQ(HpLabel(line)->getString(), "5");
    EXPECT_EQ(HpLabel(line)->getLocalZOrder(), 2);

    // A label that exists is left alone at zero; a block placed with zero hit points, as below,
    // gets none at all.
    MutableStatusAt(3, 3)->hp = 0;
    Scene().Refresh_Block(Cell(3, 3), 0.f);
    EXPECT_EQ(HpLabel(line)->getString(), "5");

    EXPECT_EQ(HpLabel(PlaceBlock(6, 3, 2070000)), nullptr);  // nothing to show
}

TEST_F(RefreshBlockTest, ARegeneratingBlockWhoseHitPointsGrewPlaysTheHealthEffect) {
    StartEmptyStage(5);
    PlaceBlock(3, 3, 30005);
    EXPECT_EQ(CountFloating(kHealthTag), 0);  // a new label shows nothing yet

    MutableStatusAt(3, 3)->hp = 6;
    Scene().Refresh_Block(Cell(3, 3), 0.f);
    EXPECT_EQ(CountFloating(kHealthTag), 1);

    // No frames run in between, so the effect of the rise is still in the layer and the count
    // stays at 1; a second effect would make it 2.
    MutableStatusAt(3, 3)->hp = 4;
    Scene().Refresh_Block(Cell(3, 3), 0.f);
    EXPECT_EQ(CountFloating(kHealthTag), 1);
}

TEST_F(RefreshBlockTest, SpecialBlocksLoopTheirEffectAndRiseOnlyAtTheirFirstRefresh) {
    StartEmptyStage(5);
    engine::PhysicsSprite* cross = PlaceBlock(3, 3, 1020001);
    int effects = 0;
    for (const auto& child : cross->getChildren()) effects += child->getTag() == 1;
    EXPECT_EQ(effects, 2);  // the row and the column animation
    EXPECT_EQ(cross->getLocalZOrder(), 10);

    // The second refresh drops the raised order and must not stack another pair of effects, which
    // the child count of 3 shows.
    Scene().Refresh_Block(Cell(3, 3), 0.f);
    EXPECT_EQ(cross->getLocalZOrder(), 0);
    EXPECT_EQ(cross->getChildrenCount(), 3u);  // two effects and the label

    EXPECT_NE(PlaceBlock(6, 3, 2070000)->getChildByTag(1), nullptr);
    EXPECT_EQ(PlaceBlock(8, 3, 10001)->getChildByTag(1), nullptr);
}

}  // namespace
