// Resolving the damaged cells: recorded damage applied once with one flash and one hit sound,
// the break decision by kind, the order of breaks with their combo scores, what a break in play
// leaves behind (score label, debris) and what a silent removal does not.

#include <gtest/gtest.h>

#include "BlockHitTestSupport.h"
#include "engine/actions/ActionManager.h"

namespace {

using game_testing::Cell;

// The tests follow one path: Place puts a block on the board, Hit records damage as a ball would,
// and Resolve applies it. State is checked between the steps, since nothing may break until the
// resolution.
class BlockHitResolutionTest : public game_testing::BlockBoardFixture {
protected:
    void SetUp() override {
        BlockBoardFixture::SetUp();
        // Starts a stage before the test body, so blocks can be placed at once and the score and
        // combo begin at zero.
        StartStage();
    }
    // A flash carries the tag of its cell's block, so it can be found by cell. The result is null
    // when the cell has not flashed.
    engine::Sprite* FlashOf(int x, int y) const {
        return scene_->GetLayers().flashLayer->getChildByTag<engine::Sprite>(GameScene::GetBlockTag(Cell(x, y)));
    }
};

TEST_F(BlockHitResolutionTest, SeveralHitsInOneFrameResolveOnceWithOneFlashAndOneSound) {
    BlockStatus* block = Place(4, 6, BlockKind::Normal, 10);
    // Cleared after placing the block, so that Plays counts only what the hits cause.
    ClearSounds();
    // Three hits of 2 add up to a pending damage of 6, which the resolution takes from 10 in one
    // step to leave 4.
    for (int ball = 0; ball < 3; ++ball) Hit(4, 6, 2);
    EXPECT_EQ(block->hp, 10);  // nothing changes before the resolution
    EXPECT_EQ(block->pendingDamage, 6);

    Resolve();
    EXPECT_EQ(block->hp, 4);
    EXPECT_EQ(block->pendingDamage, 0);
    EXPECT_EQ(Plays("01"), 1);
    engine::Sprite* flash = FlashOf(4, 6);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(flash->getOpacity(), 255);
    // The flash copies the block's picture at the time of the hit, so it matches the shape it lies
    // over.
    EXPECT_EQ(flash->getSpriteFrame(), Scene().GetBlock(Cell(4, 6))->getSpriteFrame());
    EXPECT_EQ(flash->getContentSize(), engine::Size(54.f, 54.f));
    EXPECT_EQ(flash->getPosition(), CellCentre(4, 6));
    // The list must be empty afterwards, or the next resolution would visit the cell again without
    // a new hit.
    EXPECT_TRUE(Scene().GetStageState().DamagedCells().empty());

    // The 0.1 s take six frames at 60 a second; the seventh covers rounding and the start of the
    // action.
    RunFrames(7);  // the flash fades out and grows over 0.1 s
    EXPECT_EQ(flash->getOpacity(), 0);
    EXPECT_FLOAT_EQ(flash->getScale(), 1.5f);
}

TEST_F(BlockHitResolutionTest, BreaksScoreTheRunningComboInAscendingRowOrder) {
    Place(5, 9, BlockKind::Normal, 1);
    Place(2, 3, BlockKind::Normal, 1);
    Place(7, 3, BlockKind::Triangle2, 2);
    const int remainingBefore = Scene().GetStageState().RemainingBlockCount();
    // The hits are recorded with the highest row first, so the order of the labels below can only
    // come from the cells: row 3 before row 9 and, within row 3, column 2 before column 7.
    Hit(5, 9, 1);
    Hit(2, 3, 1);
    Hit(7, 3, 5);  // hit points may go below zero

    Resolve();
    EXPECT_EQ(BlockCount(), 0);
    // The nth break of a shot scores 10 times n, so three breaks give 10, 20 and 30, and 60 in
    // all.
    EXPECT_EQ(ScoreTexts(), (std::vector<std::string>{"10", "20", "30"}));
    const std::vector<engine::Label*> labels = ScoreLabels();
    EXPECT_EQ(labels[0]->getPosition(), CellCentre(2, 3));
    EXPECT_EQ(labels[1]->getPosition(), CellCentre(7, 3));
    EXPECT_EQ(labels[2]->getPosition(), CellCentre(5, 9));
    EXPECT_EQ(Scene().GetScoreState().Score(), 60);
    EXPECT_EQ(Scene().GetScoreState().Combo(), 3);
    EXPECT_EQ(Scene().GetStageState().RemainingBlockCount(), remainingBefore - 3);

    // The next break of the same shot goes on counting.
    Place(0, 0, BlockKind::Normal, 1);
    Hit(0, 0, 1);
    Resolve();
    // The combo stands at 3 from the first resolution, so this fourth break adds 40 to the 60.
    // Resolving must not reset the combo within a shot.
    EXPECT_EQ(Scene().GetScoreState().Score(), 100);
}

TEST_F(BlockHitResolutionTest, ABallsHitBreaksTheBlockAtTheStartOfTheNextFrame) {
    BlockStatus* block = Place(6, 6, BlockKind::Normal, 1);
    Hit(6, 6, 1);
    EXPECT_EQ(Record(6, 6), block);
    // No explicit Resolve here: the frame itself must do it. Until then the hit block stays on
    // record, so other code can still read it.
    RunFrames(1);
    EXPECT_EQ(Record(6, 6), nullptr);
    EXPECT_EQ(Scene().GetScoreState().Score(), 10);
}

// The score label is small and quick, never a crowd that would hide the blocks' numbers, and
// readable while it rises: strong gold, opaque until late in its short life.
TEST_F(BlockHitResolutionTest, TheScoreLabelSpringsUpReadablyAndGoes) {
    Place(6, 6, BlockKind::Normal, 1);
    Hit(6, 6, 1);
    Resolve();
    ASSERT_EQ(ScoreLabels().size(), 1u);
    // The label removes itself at the end of its life, so this pointer must not be used after the
    // last frames below.
    engine::Label* label = ScoreLabels()[0];
    EXPECT_EQ(label->getLocalZOrder(), 10);
    EXPECT_LE(label->getBMFontSize(), 36.f);
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_GE(label->getColor().r, 240);
    EXPECT_GE(label->getColor().g, 180);
    EXPECT_LE(label->getColor().b, 100) << "gold, not the pale tint of the board's lines";

    // Twenty frames are a third of a second, about half of the label's life.
    RunFrames(20);
    EXPECT_GT(label->getPosition().y, CellCentre(6, 6).y);
    EXPECT_EQ(label->getOpacity(), 255) << "still opaque a third of a second in";
    RunFrames(22);  // 0.7 s in all
    EXPECT_TRUE(ScoreLabels().empty());
}

TEST_F(BlockHitResolutionTest, ABigVolleyShowsOnlyTheNewestScoreLabels) {
    for (int x = 0; x < kBoardColumns; ++x)
        for (int y = 2; y <= 4; ++y) Place(x, y, BlockKind::Normal, 1);
    // All 39 blocks are placed before the first hit, and the hits are resolved together, so this
    // is the largest burst of labels that three rows can cause.
    for (int x = 0; x < kBoardColumns; ++x)
        for (int y = 2; y <= 4; ++y) Hit(x, y, 1);
    Resolve();
    const std::vector<std::string> texts = ScoreTexts();
    // Six labels stay however many blocks break. The cap applies to the display only.
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts.back(), "390");  // the 39th break of the shot
    // The sum of 10, 20 and so on up to 390 is 7800, so breaks without a visible label still count
    // in full.
    EXPECT_EQ(Scene().GetScoreState().Score(), 10 * 39 * 40 / 2) << "every break still scores";
}

TEST_F(BlockHitResolutionTest, OnlyTheBreakableKindsBreakByDamage) {
    const struct {
        BlockKind kind;
        bool breaks;
    } cases[] = {
        {BlockKind::Normal, true},           {BlockKind::NormalDouble, true},      {BlockKind::Regen, true},
        {BlockKind::Triangle4, true},        {BlockKind::Big22, true},             {BlockKind::Wide17, true},
        {BlockKind::BombHeight, true},       {BlockKind::Rotation1Triangle, true}, {BlockKind::Rotation1Normal, true},
        {BlockKind::DamageWidth, false},     {BlockKind::AddBall2, false},         {BlockKind::Spread, false},
        {BlockKind::Warp01, false},          {BlockKind::Warp02, false},           {BlockKind::HardNormal, false},
        {BlockKind::HardTriangle3, false},   {BlockKind::Rotation2Triangle, false}, {BlockKind::Rotation2NormalCw, false},
    };
    for (const auto& c : cases) {
        // Half of the kinds survive, and the cell must be empty before the next one is placed on
        // it.
        Scene().ClearBlockList();
        Place(0, 7, c.kind, 3);
        // The damage is far above the 3 hit points, so only the kind can keep a block standing.
        Hit(0, 7, 9999);
        Resolve();
        EXPECT_EQ(Scene().GetBlock(Cell(0, 7)) == nullptr, c.breaks) << KindNumber(c.kind);
    }
}

TEST_F(BlockHitResolutionTest, HiddenHardBlocksSoundWithoutFlashAndWarpsFlashSilently) {
    Place(3, 3, BlockKind::HardNormal);
    Place(8, 8, BlockKind::Warp01);
    ClearSounds();
    // The sound and the flash are decided separately: this kind gives the sound without the flash,
    // and the warp below gives the reverse.
    Hit(3, 3, 1);
    Resolve();
    EXPECT_EQ(Plays("01"), 1);
    EXPECT_EQ(FlashOf(3, 3), nullptr);

    // Without clearing, the hard block's sound would still be counted against the warp.
    ClearSounds();
    Hit(8, 8, 1);
    Resolve();
    EXPECT_EQ(Plays("01"), 0);
    EXPECT_NE(FlashOf(8, 8), nullptr);
}

TEST_F(BlockHitResolutionTest, ACollectedAddBallBlockSoundsTheHitThenGivesItsBalls) {
    BlockStatus* addBall = Place(5, 7, BlockKind::AddBall3);
    // Damage alone does not remove an add-ball block, so the test sets the contact's marks itself.
    // The hit that follows puts the cell on the list, so that the resolution visits it and finds
    // the marks.
    ClearSounds();
    // What a ball's contact records.
    addBall->used = true;
    addBall->triggerValue += 1;
    Hit(5, 7, 1);

    Resolve();
    EXPECT_EQ(Scene().GetBlock(Cell(5, 7)), nullptr);
    EXPECT_EQ(Plays("01"), 1);
    // One collecting sound for the block, although it gives three balls.
    EXPECT_EQ(Plays("02"), 1);
    EXPECT_EQ(Scene().GetShotState().ExtraBallCount(), 3);
    EXPECT_EQ(Scene().GetScoreState().Score(), 0);  // collecting scores nothing
    // The balls carry tag 11 while they fall and tag 12 once they have landed, so counting by tag
    // tells the two stages apart.
    const std::vector<engine::Node*> falling = EffectsTagged(11);
    ASSERT_EQ(falling.size(), 3u);
    for (engine::Node* ball : falling) EXPECT_EQ(ball->getPosition(), CellCentre(5, 7));

    // They drop to the launch height within half a cell of the block, then count as landed.
    const float floorY = Scene().GetAimState().LaunchPoint().y;
    // The height is divided by the fall speed of 800 units a second and turned into frames. The
    // cast rounds down, and the two extra frames make up for that and for the start of the move.
    RunFrames(static_cast<int>((CellCentre(5, 7).y - floorY) / 800.f * 60.f) + 2);
    ASSERT_EQ(EffectsTagged(12).size(), 3u);
    for (engine::Node* ball : EffectsTagged(12)) {
        EXPECT_NEAR(ball->getPosition().y, floorY, 0.01f);
        // 27 is half of the 54-unit cell, so a ball may drift sideways but stays within the
        // block's own column.
        EXPECT_NEAR(ball->getPosition().x, CellCentre(5, 7).x, 27.f);
    }
}

TEST_F(BlockHitResolutionTest, DebrisFliesFromEveryCellTheBlockSpanned) {
    const struct {
        BlockKind kind;
        int cells;
    } cases[] = {{BlockKind::Normal, 1}, {BlockKind::Big22, 4}, {BlockKind::Wide13, 3}, {BlockKind::Wide17, 7}};
    for (const auto& c : cases) {
        Scene().ClearBlockList();
        // Debris and labels of the previous case are still in the float layer, because no frame
        // has run to remove them, and would be counted again.
        Scene().GetLayers().floatLayer->removeAllChildren();
        Place(2, 4, c.kind, 1);
        Hit(2, 4, 1);
        Resolve();
        const int pieces = DebrisCount();
        // The cells of a block must throw equal numbers of pieces, from 5 to 8 each. A block of
        // four cells therefore gives between 20 and 32, in steps of four.
        EXPECT_EQ(pieces % c.cells, 0) << KindNumber(c.kind);
        EXPECT_GE(pieces / c.cells, 5) << KindNumber(c.kind);
        EXPECT_LE(pieces / c.cells, 8) << KindNumber(c.kind);
    }
}

TEST_F(BlockHitResolutionTest, DebrisPiecesStartHiddenAtTheirCellCentreAndRemoveThemselves) {
    Place(2, 4, BlockKind::Big22, 1);
    Hit(2, 4, 1);
    Resolve();
    std::vector<engine::Vec2> starts;
    for (const auto& child : Scene().GetLayers().floatLayer->getChildren()) {
        auto* piece = dynamic_cast<engine::Sprite*>(child.get());
        // The float layer also holds score labels, which are not debris and are left out.
        if (!piece || dynamic_cast<engine::Label*>(child.get())) continue;
        EXPECT_EQ(piece->getOpacity(), 0);
        EXPECT_EQ(piece->getBlendMode(), engine::BlendMode::ADDITIVE);
        EXPECT_EQ(piece->getLocalZOrder(), 9);
        // The pieces are 0.4 of a cell wide: 54 times 0.4 is 21.6.
        EXPECT_NEAR(piece->getContentSize().width, 21.6f, 1e-4f);
        // Pieces of one cell start at exactly the same point, so comparing for equality leaves one
        // entry for a cell.
        if (std::find(starts.begin(), starts.end(), piece->getPosition()) == starts.end())
            starts.push_back(piece->getPosition());
    }
    // Sorted by column and then row, so the check does not depend on the order in which the pieces
    // were added.
    std::sort(starts.begin(), starts.end(), [](const auto& a, const auto& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // The origin is the lowest column and row of the block, so a two-by-two block at (2, 4) also
    // covers column 3 and row 5.
    EXPECT_EQ(starts, (std::vector<engine::Vec2>{CellCentre(2, 4), CellCentre(2, 5), CellCentre(3, 4), CellCentre(3, 5)}));

    // The longest life is 0.6 s, or 36 frames, which leaves four frames to spare.
    RunFrames(40);  // at most 0.1 s of delay and 0.5 s of flight
    EXPECT_EQ(DebrisCount(), 0);
}

using BlockHitClassicTest = game_testing::BlockBoardFixture;

// Uses the plain board fixture, because the class above would already have started a stage in its
// set-up.
TEST_F(BlockHitClassicTest, ClassicBreaksScoreNothingButStillThrowDebrisAndAct) {
    StartStage({}, game_testing::kEmptyRows, 40, GameMode::Classic);
    // Removes whatever the mode placed at its start, so that BlockCount refers only to the two
    // blocks below.
    Scene().ClearBlockList();
    // A copy, not a reference, so the later score is compared with the old values and not with
    // itself.
    const GameScoreState before = Scene().GetScoreState();
    const int blocksBefore = Scene().GetStageState().RemainingBlockCount();
    Place(3, 4, BlockKind::BombWidth, 1);
    // This block gets no hit of its own. Only the blast of the bomb in the same row can break it,
    // and it must do so within the same Resolve, despite its 5 hit points.
    Place(9, 4, BlockKind::Normal, 5);
    Hit(3, 4, 1);
    Resolve();

    EXPECT_EQ(BlockCount(), 0);
    EXPECT_EQ(Scene().GetScoreState().Score(), before.Score());
    EXPECT_EQ(Scene().GetScoreState().Combo(), before.Combo());
    EXPECT_EQ(Scene().GetStageState().RemainingBlockCount(), blocksBefore);
    EXPECT_TRUE(ScoreLabels().empty());
    EXPECT_GT(DebrisCount(), 0);
    EXPECT_EQ(EffectsTagged(17).size(), 1u);
}

TEST_F(BlockHitResolutionTest, ItemBlocksNeverScoreWhenRemovedInPlay) {
    for (BlockKind kind : {BlockKind::DamageWidth, BlockKind::DamageHeight, BlockKind::DamageCross, BlockKind::AddBall1,
                           BlockKind::AddBall2, BlockKind::AddBall3, BlockKind::Spread, BlockKind::Warp01,
                           BlockKind::Warp02}) {
        Scene().GetLayers().floatLayer->removeAllChildren();
        Place(6, 5, kind);
        // The second argument asks for a removal in play, which throws debris. Scoring still
        // depends on the kind.
        EXPECT_TRUE(Scene().DeleteBlock(Cell(6, 5), true));
        EXPECT_EQ(Scene().GetBlock(Cell(6, 5)), nullptr);
        EXPECT_EQ(Scene().GetScoreState().Score(), 0) << KindNumber(kind);
        EXPECT_EQ(Scene().GetScoreState().Combo(), 0) << KindNumber(kind);
        EXPECT_GT(DebrisCount(), 0) << KindNumber(kind);
        EXPECT_EQ(Scene().GetShotState().ExtraBallCount(), 0) << KindNumber(kind);  // no ball touched them
    }
}

TEST_F(BlockHitResolutionTest, ASilentRemovalLeavesNoTrace) {
    Place(4, 4, BlockKind::Bomb33, 1);
    // Lies diagonally next to the bomb, inside its three-by-three blast, so any damage here would
    // show that the silent removal set the bomb off.
    BlockStatus* neighbour = Place(5, 5, BlockKind::Normal, 3);
    ClearSounds();
    const size_t bodies = Bodies().size();

    EXPECT_TRUE(Scene().DeleteBlock(Cell(4, 4), false));
    EXPECT_EQ(Scene().GetBlock(Cell(4, 4)), nullptr);
    // The physics body goes even in a silent removal; otherwise balls would bounce off an empty
    // cell.
    EXPECT_EQ(Bodies().size(), bodies - 1);
    EXPECT_EQ(Scene().GetScoreState().Score(), 0);
    EXPECT_EQ(DebrisCount(), 0);
    EXPECT_TRUE(Scene().GetLayers().effectLayer->getChildren().empty());
    EXPECT_EQ(AudioRecorder()->callsOf(engine::RecordingAudioBackend::CallType::PLAY).size(), 0u);
    EXPECT_EQ(neighbour->pendingDamage, 0);
    EXPECT_TRUE(Scene().GetStageState().DamagedCells().empty());
}

TEST_F(BlockHitResolutionTest, CellsWithoutABlockChangeNothing) {
    // A two-cell block is on record at its origin (4, 4) only, so a call that names its second
    // cell finds nothing.
    Place(4, 4, BlockKind::Wide12, 5);
    EXPECT_FALSE(Scene().DamageBlock(Cell(5, 4), 1));  // covered, but not the origin
    // Columns run from 0 to 12, so this cell lies outside the board. The call must return false
    // before it reads any record.
    EXPECT_FALSE(Scene().DamageBlock(Cell(13, 0), 1));
    EXPECT_FALSE(Scene().DeleteBlock(Cell(0, 0), true));
    EXPECT_FALSE(Scene().Refresh_Block(Cell(0, 0), 0.f));
    EXPECT_TRUE(Scene().GetStageState().DamagedCells().empty());
    EXPECT_EQ(BlockCount(), 1);
    EXPECT_EQ(Scene().GetScoreState().Score(), 0);
}

}  // namespace
