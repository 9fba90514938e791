// The treasure-box notice: what it shows, and that its button and the back key make it vanish
// at once, report back after the popup delay and leave, exactly once.

#include <gtest/gtest.h>

#include "PopupTestSupport.h"
#include "engine/widgets/Menu.h"
#include "menus/TresureBoxPopup.h"

namespace {

using engine::Vec2;

// The board "playtime_rewards_popup.webp" is centred at (360, 379); the take button sits at
// (278, 106) from its lower-left corner.
class TresureBoxPopupTest : public game_testing::PopupTestFixture {
protected:
    void OpenBox() {
        auto popup = TresureBoxPopup::CreateLayer([this] { ++closes_; });
        box_ = popup.get();
        Open(popup.get());
    }

    Vec2 TakeButton() const {
        const engine::Size board = FrameSize("playtime_rewards_popup.webp");
        return Vec2(360.f - board.width / 2.f + 278.f, 379.f - board.height / 2.f + 106.f);
    }

    bool IsOpen() const { return RunningScene()->getChildrenCount() > 0; }
    // The popup is still attached but draws nothing any more.
    bool HasVanished() const { return IsOpen() && !ShowsFrame(box_, "playtime_rewards_popup.webp"); }

    // Frames covering the popup delay of 0.4 s, less one and plus one.
    static constexpr int kFramesBeforeDelayEnds = 23;
    static constexpr int kFramesAfterDelayEnds = 25;

    TresureBoxPopup* box_ = nullptr;
    int closes_ = 0;
};

TEST_F(TresureBoxPopupTest, ShowsTheBoardAndItsTakeButton) {
    OpenBox();
    EXPECT_TRUE(ShowsFrame(box_, "playtime_rewards_popup.webp"));
    EXPECT_TRUE(ShowsFrame(box_, "playtime_rewards_bt.webp"));
    auto* menu = FindVisible<engine::Menu>(box_);
    ASSERT_NE(menu, nullptr);
    const engine::Rect buttonBox = menu->getChildren().front()->getBoundingBox();
    EXPECT_EQ(buttonBox.getMidX(), 278.f);
    EXPECT_EQ(buttonBox.getMidY(), 106.f);
}

TEST_F(TresureBoxPopupTest, TakeButtonVanishesAtOnceAndClosesAfterTheDelay) {
    OpenBox();
    Tap(TakeButton());
    EXPECT_EQ(ClickCount(), 1);
    EXPECT_TRUE(HasVanished());
    EXPECT_EQ(closes_, 0);

    Tap(TakeButton());  // nothing left to press; each tap ran a frame
    RunFrames(kFramesBeforeDelayEnds - 2);
    EXPECT_EQ(closes_, 0);
    EXPECT_TRUE(IsOpen());

    RunFrames(kFramesAfterDelayEnds - kFramesBeforeDelayEnds);
    EXPECT_EQ(closes_, 1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(ClickCount(), 1);
}

TEST_F(TresureBoxPopupTest, BackKeyClosesItLikeTheButton) {
    OpenBox();
    PressBackKey();
    PressBackKey();
    EXPECT_FALSE(HasVanished());  // the key only schedules the button's work
    RunFrames(1);
    EXPECT_TRUE(HasVanished());
    EXPECT_EQ(ClickCount(), 1);

    PressBackKey();  // the vanished popup no longer listens
    RunFrames(kFramesAfterDelayEnds);
    EXPECT_EQ(closes_, 1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(ClickCount(), 1);
}

TEST_F(TresureBoxPopupTest, Screenshot) {
    RunningScene()->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255)).get());
    OpenBox();
    engine::Image shot = Screenshot("tresure_box_popup.png");
    EXPECT_TRUE(CloseTo(PixelAt(shot, 360.f, 900.f), kDimmedWhite));  // above the board
    EXPECT_FALSE(CloseTo(PixelAt(shot, TakeButton().x, TakeButton().y), kDimmedWhite));
}

}  // namespace
