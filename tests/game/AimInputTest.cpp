// Aiming: the angle from a finger on the board and from the control bar, the listeners' rules
// (ready, inside the area, hiding the line, firing on release), and the guide line's trace.

#include <gtest/gtest.h>

#include <algorithm>

#include "FlightTestSupport.h"
#include "core/MainManager.h"
#include "engine/events/TouchInjector.h"
#include "engine/sprites/Sprite.h"
#include "game/AimAngle.h"
#include "popups/GamePausePopup.h"

namespace {

using namespace game_testing;

constexpr float kMinAngle = kPi / 32.f;
constexpr float kFlatLeft = kPi - kPi / 32.f;
const engine::Vec2 kLaunch{360.f, 192.f};

struct TouchAngleCase {
    const char* what;
    engine::Vec2 finger;
    float angle;
};

TEST(AimAngleTest, AFingerAimsFromTheLaunchPointWithinTheAllowedAngles) {
    const TouchAngleCase cases[] = {
        {"straight up", {360.f, 700.f}, kPi / 2.f},
        {"up and right at 45 degrees", {460.f, 292.f}, kPi / 4.f},
        {"flat right", {700.f, 192.f}, kMinAngle},
        {"flat left", {20.f, 192.f}, kFlatLeft},
        {"below, slightly left", {359.f, 100.f}, kFlatLeft},
        {"below, slightly right", {361.f, 100.f}, kMinAngle},
        {"below on the far left", {10.f, 150.f}, kFlatLeft},
    };
    for (const TouchAngleCase& c : cases)
        EXPECT_NEAR(AimAngleTowards(kLaunch, c.finger, kMinAngle), c.angle, 1e-5f) << c.what;
}

TEST(AimAngleTest, TheControlBarMapsLinearlyOntoTheAllowedAngles) {
    const std::pair<float, float> cases[] = {
        {0.f, kFlatLeft},  // 174.375 degrees
        {371.f, kMinAngle},  // 5.625 degrees
        {185.5f, kPi / 2.f},
        {92.75f, (kFlatLeft + kPi / 2.f) / 2.f},
        {-80.f, kFlatLeft},
        {450.f, kMinAngle},
    };
    for (const auto& [barX, angle] : cases) EXPECT_NEAR(ControlBarAimAngle(barX, kMinAngle), angle, 1e-5f) << barX;
}

class AimInputTest : public PlaySceneFixture {
protected:
    // The control bar stands centred at (360, 100), 371 x 40: its left end is at x = 174.5.
    static engine::Vec2 OnBar(float barX, float barY = 20.f) { return {174.5f + barX, 80.f + barY}; }
    const engine::Vec2& KnobPosition() { return Scene().GetHud().controlKnob->getPosition(); }

    std::vector<engine::Vec2> VisibleDots() {
        std::vector<engine::Vec2> dots;
        for (const auto& dot : Scene().GetLayers().guideLayer->getChildren())
            if (dot->isVisible()) dots.push_back(dot->getPosition());
        return dots;
    }
    float HighestDot() {
        float highest = 0.f;
        for (const engine::Vec2& dot : VisibleDots()) highest = std::max(highest, dot.y);
        return highest;
    }

    engine::TouchInjector finger_;
};

TEST_F(AimInputTest, TouchesAreRefusedUntilTheCountdownHasEnded) {
    WriteStageMap(kStage, 10, MapRows(13, {}));
    RunScene(GameMode::Stage, kStage);
    Frames(2);  // the countdown is on the effect layer
    ASSERT_FALSE(Scene().GetPhaseState().Ready());

    finger_.press(300.f, 600.f);
    finger_.release();
    finger_.press(OnBar(100.f));
    finger_.release();
    EXPECT_FALSE(Scene().GetAimState().Aiming());
    EXPECT_FALSE(Scene().GetShotState().PlayActive());
}

TEST_F(AimInputTest, DraggingOnTheBoardAimsAndTracesTheGuideLine) {
    StartEmptyStage(10);
    const engine::Vec2 launch = Scene().GetAimState().LaunchPoint();

    finger_.press(300.f, 600.f);
    EXPECT_TRUE(Scene().GetAimState().Aiming());
    EXPECT_NEAR(Scene().GetAimState().AimAngle(), AimAngleTowards(launch, {300.f, 600.f}, kMinAngle), 1e-5f);
    finger_.moveTo(500.f, 500.f);
    EXPECT_NEAR(Scene().GetAimState().AimAngle(), AimAngleTowards(launch, {500.f, 500.f}, kMinAngle), 1e-5f);

    Frames(1);
    EXPECT_TRUE(Scene().GetLayers().guideLayer->isVisible());
    const std::vector<engine::Vec2> dots = VisibleDots();
    ASSERT_GT(dots.size(), 5u);
    // The first dot is one physics step from the launch point along the aim.
    const float step = kBallSpeed * kFrameSeconds * kDesignPerMetre;
    const float angle = Scene().GetAimState().AimAngle();
    EXPECT_TRUE(dots.front().fuzzyEquals(launch + engine::Vec2(std::cos(angle), std::sin(angle)) * step, 0.5f));
    // The preview ball waits at the launch point for the next frame's trace.
    ASSERT_NE(Ball(0), nullptr);
    EXPECT_TRUE(Ball(0)->getPosition().fuzzyEquals(launch, 0.01f));
}

TEST_F(AimInputTest, LeavingTheBoardHidesTheLineAndLiftingOutsideDoesNotFire) {
    StartEmptyStage(10);
    finger_.press(300.f, 600.f);
    Frames(1);
    finger_.moveTo(300.f, 1100.f);
    EXPECT_FALSE(Scene().GetAimState().Aiming());
    EXPECT_FALSE(Scene().GetLayers().guideLayer->isVisible());

    finger_.release();
    EXPECT_FALSE(Scene().GetShotState().PlayActive());
    Frames(1);
    EXPECT_FALSE(Scene().GetLayers().guideLayer->isVisible());
}

TEST_F(AimInputTest, PausingWhileAimingTakesTheGuideLineAway) {
    StartEmptyStage(10);
    finger_.press(300.f, 600.f);
    Frames(1);
    ASSERT_TRUE(Scene().GetLayers().guideLayer->isVisible());

    Scene().OnClick_Pause(nullptr);
    EXPECT_FALSE(Scene().GetLayers().guideLayer->isVisible());
    GamePausePopup* popup = nullptr;
    for (const auto& child : engine::Director::getInstance()->getRunningScene()->getChildren())
        if (auto* found = dynamic_cast<GamePausePopup*>(child.get())) popup = found;
    ASSERT_NE(popup, nullptr);
    popup->OnClick_Continue();
    Frames(30);
    EXPECT_FALSE(Scene().GetAimState().Aiming());
    EXPECT_FALSE(Scene().GetLayers().guideLayer->isVisible());
}

TEST_F(AimInputTest, LiftingOnTheBoardFiresTheVolleyAndLaterTouchesAreRefused) {
    StartEmptyStage(10);
    finger_.press(300.f, 600.f);
    finger_.release(300.f, 600.f);

    EXPECT_TRUE(Scene().GetShotState().PlayActive());
    EXPECT_FALSE(Scene().GetAimState().Aiming());
    EXPECT_EQ(Scene().GetBallList().size(), 10u);
    EXPECT_EQ(Ball(0), nullptr);  // the preview ball is gone

    Frames(1);
    finger_.press(300.f, 600.f);
    EXPECT_FALSE(Scene().GetAimState().Aiming());
    finger_.release();
    finger_.press(OnBar(100.f));
    EXPECT_FALSE(Scene().GetAimState().Aiming());
}

TEST_F(AimInputTest, TheControlBarAimsByTheKnobsPlaceAndFiresOnRelease) {
    StartEmptyStage(10);
    const engine::Vec2 centre(185.5f, 20.f);
    ASSERT_EQ(KnobPosition(), centre);

    finger_.press(OnBar(185.5f));
    EXPECT_TRUE(Scene().GetAimState().Aiming());
    EXPECT_NEAR(Scene().GetAimState().AimAngle(), kPi / 2.f, 1e-5f);

    finger_.moveTo(OnBar(-74.5f));  // left of the bar, still in the wider zone
    EXPECT_NEAR(Scene().GetAimState().AimAngle(), kFlatLeft, 1e-5f);
    EXPECT_EQ(KnobPosition(), engine::Vec2(0.f, 20.f));

    finger_.moveTo(OnBar(371.f));
    EXPECT_NEAR(Scene().GetAimState().AimAngle(), kMinAngle, 1e-5f);
    EXPECT_EQ(KnobPosition(), engine::Vec2(371.f, 20.f));

    finger_.release();
    EXPECT_TRUE(Scene().GetShotState().PlayActive());
    EXPECT_EQ(KnobPosition(), centre);
}

TEST_F(AimInputTest, TheControlBarAcceptsTouchesNearItAndLetsGoFarFromIt) {
    StartEmptyStage(10);
    finger_.press(OnBar(100.f, -70.f));  // below the starting zone (y from -60 to 100)
    EXPECT_FALSE(Scene().GetAimState().Aiming());
    finger_.release();

    finger_.press(OnBar(100.f, 90.f));
    EXPECT_TRUE(Scene().GetAimState().Aiming());
    finger_.moveTo(OnBar(100.f, 130.f));  // above the wider zone
    EXPECT_FALSE(Scene().GetAimState().Aiming());
    EXPECT_EQ(KnobPosition(), engine::Vec2(185.5f, 20.f));
    finger_.release();
    EXPECT_FALSE(Scene().GetShotState().PlayActive());
}

TEST_F(AimInputTest, ACancelledTouchHidesTheLine) {
    StartEmptyStage(10);
    finger_.press(OnBar(50.f));
    Frames(1);
    finger_.cancel();
    EXPECT_FALSE(Scene().GetAimState().Aiming());
    EXPECT_FALSE(Scene().GetLayers().guideLayer->isVisible());
    EXPECT_EQ(KnobPosition(), engine::Vec2(185.5f, 20.f));
    EXPECT_FALSE(Scene().GetShotState().PlayActive());
}

// Aiming straight up at a block in row 6 (y 505 to 559): with the guide-line setting on the line
// ends at the block, with it off it runs through the block to the top wall (y 991). Either way
// the trace goes on for a few steps after its first counted contact; the preview ball damages
// nothing.
class GuideLineTest : public AimInputTest {
protected:
    // The visible dots from the launch point up to the highest one, and how many follow it.
    void TraceStraightUp(bool guideLineSetting) {
        StartEmptyStage(10);
        MainManager::GetInstance()->SetGuideLine(guideLineSetting ? 1 : 0);
        PlaceBlock(6, 6, 10050);
        finger_.press(OnBar(185.5f));
        Frames(1);
        const std::vector<engine::Vec2> dots = VisibleDots();
        const auto peak = std::max_element(dots.begin(), dots.end(), [](auto& a, auto& b) { return a.y < b.y; });
        peakY_ = peak->y;
        dotsAfterPeak_ = static_cast<int>(dots.end() - peak) - 1;
    }
    float peakY_ = 0.f;
    int dotsAfterPeak_ = 0;
    const float radius_ = MainManager::GetInstance()->GetBallDoubleRadius(-1) / 2.f;
    const float step_ = kBallSpeed * kFrameSeconds * kDesignPerMetre;
};

TEST_F(GuideLineTest, WithTheSettingOnTheLineEndsAtTheFirstBlock) {
    TraceStraightUp(true);
    EXPECT_LT(peakY_, 505.f - radius_);
    EXPECT_GT(peakY_, 505.f - radius_ - step_);
    EXPECT_EQ(dotsAfterPeak_, 6);
    EXPECT_EQ(StatusAt(6, 6)->pendingDamage, 0);
    EXPECT_EQ(StatusAt(6, 6)->hp, 50);
}

TEST_F(GuideLineTest, WithTheSettingOffTheLinePassesBlocksAndEndsAtAWall) {
    TraceStraightUp(false);
    EXPECT_GT(peakY_, 991.f - radius_ - step_);
    EXPECT_EQ(dotsAfterPeak_, 6);
    EXPECT_EQ(StatusAt(6, 6)->pendingDamage, 0);
}

TEST_F(AimInputTest, RotatingBlocksStandStillWhileTheLineIsTracedAndSpinAgainAfter) {
    StartEmptyStage(10);
    engine::PhysicsSprite* spinner = PlaceBlock(3, 8, 4000001);  // Rotation1Triangle
    const float angleBefore = spinner->getB2Body()->GetAngle();
    finger_.press(300.f, 600.f);
    Frames(1);
    // Only the frame's own step turned it, not the trace's steps.
    EXPECT_NEAR(spinner->getB2Body()->GetAngle() - angleBefore, kFrameSeconds, 1e-4f);
    EXPECT_EQ(spinner->getB2Body()->GetAngularVelocity(), 1.f);
}

}  // namespace
