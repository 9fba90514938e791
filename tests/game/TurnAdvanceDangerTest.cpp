// The danger warning: shown with its sound once while blocks stand in the two bottom rows,
// hidden when they are gone; item blocks never warn, and versus warns by the clock only.

#include <gtest/gtest.h>

#include "BlockHitTestSupport.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

class TurnAdvanceDangerTest : public game_testing::BlockBoardFixture {
protected:
    void SetUp() override {
        BlockBoardFixture::SetUp();
        WriteAnimation("danger", {{"normal", 1.f}, {"multi", 1.f}});
    }
    engine::SkeletonAnimation* Panel() const { return scene_->GetHud().warningPanel; }
};

TEST_F(TurnAdvanceDangerTest, BlocksInTheTwoBottomRowsShowTheWarningWithOneSound) {
    StartStage();
    Place(6, 1, BlockKind::Normal, 3);
    ClearSounds();
    Scene().ShowWaringPanel();
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_EQ(Panel()->getCurrentAnimationName(0), "normal");
    EXPECT_TRUE(Panel()->getCurrent(0)->loop);
    EXPECT_EQ(Plays("06"), 1);

    ClearSounds();
    Scene().ShowWaringPanel();  // still in danger: nothing new
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_EQ(Plays("06"), 0);

    Scene().ClearBlockList();
    Scene().ShowWaringPanel();
    EXPECT_FALSE(Panel()->isVisible());
}

TEST_F(TurnAdvanceDangerTest, ItemBlocksDoNotWarnButAnyOtherKindDoes) {
    StartStage();
    Place(2, 0, BlockKind::AddBall1);
    Place(3, 1, BlockKind::Warp01);
    Place(4, 2, BlockKind::Normal, 3);
    Scene().ShowWaringPanel();
    EXPECT_FALSE(Panel()->isVisible());

    Place(5, 1, BlockKind::HardNormal);
    Scene().ShowWaringPanel();
    EXPECT_TRUE(Panel()->isVisible());
    Scene().HideWaringPanel();
    EXPECT_FALSE(Panel()->isVisible());
}

TEST_F(TurnAdvanceDangerTest, VersusWarnsOnlyWhenTheMatchIsAboutToEnd) {
    StartStage({}, game_testing::kEmptyRows, 40, GameMode::Multi);
    Place(2, 0, BlockKind::Normal, 3);
    Scene().ShowWaringPanel();
    EXPECT_FALSE(Panel()->isVisible());
}

}  // namespace
