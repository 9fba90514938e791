// The contact callbacks during a world step: damage and triggers recorded on the block's record,
// balls passing item blocks and the floor, warp and landing flags, the launch speed kept after a
// bounce, and the preview ball counting contacts instead of doing damage.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "FlightTestSupport.h"
#include "core/MainManager.h"

namespace {

using namespace game_testing;

constexpr float kUp = kPi / 2.f;
constexpr float kDown = -kPi / 2.f;

class ContactRecordTest : public PlaySceneFixture {
protected:
    // A shot of `balls` prepared, ball 1 standing for `groupSize` balls; nothing launched yet.
    void PrepareShot(int balls, int groupSize = 1) {
        StartEmptyStage(balls);
        Scene().ShotBall();
        BallRecord(1)->groupSize = groupSize;
    }

    // Steps the world until the condition holds (at most a second of steps).
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 60 && !done(); ++i) StepWorld();
        return done();
    }

    float Speed(int id) { return Ball(id)->getB2Body()->GetLinearVelocity().Length(); }
    float Heading(int id) {
        const b2Vec2 v = Ball(id)->getB2Body()->GetLinearVelocity();
        return std::atan2(v.y, v.x);
    }
    bool Listed(int id) {
        const std::vector<int>& warps = Scene().GetShotState().WarpList();
        return std::find(warps.begin(), warps.end(), id) != warps.end();
    }
};

// A block with 3 hit points hit by a ball that stands for 3 balls.
TEST_F(ContactRecordTest, AHitOnlyRecordsDamageAndTheBlockBreaksAtTheNextResolution) {
    PrepareShot(5, 3);
    PlaceBlock(6, 5, 10003);
    Throw(Ball(1), CentreOf(6, 3), kUp);

    ASSERT_TRUE(StepUntil([&] { return StatusAt(6, 5)->pendingDamage > 0; }));
    EXPECT_EQ(StatusAt(6, 5)->pendingDamage, 3);
    EXPECT_EQ(StatusAt(6, 5)->hp, 3);
    EXPECT_EQ(Scene().GetStageState().DamagedCells(), std::vector<board::Cell>{Cell(6, 5)});
    // The ball bounced off at the launch speed.
    EXPECT_LT(Ball(1)->getB2Body()->GetLinearVelocity().y, 0.f);
    EXPECT_NEAR(Speed(1), kBallSpeed, 1e-3f);

    Scene().Refresh_BlockList();
    EXPECT_EQ(Scene().GetBlock(Cell(6, 5)), nullptr);
}

TEST_F(ContactRecordTest, EveryBounceLeavesTheBallAtTheLaunchSpeed) {
    PrepareShot(2);
    Throw(Ball(1), {600.f, 500.f}, 0.3f);  // towards the right wall
    ASSERT_TRUE(StepUntil([&] { return Ball(1)->getB2Body()->GetLinearVelocity().x < 0.f; }));
    EXPECT_NEAR(Speed(1), kBallSpeed, 1e-3f);
    EXPECT_NEAR(Heading(1), kPi - 0.3f, 1e-3f);
}

struct ItemCase {
    const char* what;
    int code;
    bool used;
    bool warp;
};

class ItemContactTest : public ContactRecordTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ItemContactTest, BallsPassItemBlocksAndRecordATouch) {
    const ItemCase& item = GetParam();
    PrepareShot(3, 2);
    PlaceBlock(6, 5, item.code);
    Throw(Ball(1), CentreOf(6, 3), kUp);
    StepWorld(12);  // well past the block

    const BlockStatus* block = StatusAt(6, 5);
    EXPECT_EQ(block->triggerValue, 1);
    EXPECT_EQ(block->used, item.used);
    EXPECT_EQ(block->pendingDamage, 2);
    EXPECT_GT(Ball(1)->getPositionY(), CentreOf(6, 6).y);  // went straight through
    EXPECT_NEAR(Heading(1), kUp, 1e-4f);
    EXPECT_EQ(BallRecord(1)->warp, item.warp);
    EXPECT_EQ(Listed(1), item.warp);
}

INSTANTIATE_TEST_SUITE_P(ItemKinds, ItemContactTest,
                         ::testing::Values(ItemCase{"AddBall", 2030000, true, false},
                                           ItemCase{"DamageLine", 2000000, true, false},
                                           ItemCase{"WarpEntry", 2070000, false, true},
                                           ItemCase{"WarpExit", 2080000, false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ContactRecordTest, ASpreadBlockSendsTheBallUpwardsAtARandomAngle) {
    PrepareShot(3);
    PlaceBlock(6, 5, 2060000);
    std::vector<float> headings;
    for (int touch = 1; touch <= 5; ++touch) {
        Throw(Ball(1), CentreOf(6, 3), kUp);
        ASSERT_TRUE(StepUntil([&] { return StatusAt(6, 5)->triggerValue == touch; }));
        EXPECT_NEAR(Speed(1), kBallSpeed, 1e-3f);
        headings.push_back(Heading(1));
    }
    EXPECT_TRUE(StatusAt(6, 5)->used);
    for (float heading : headings) {
        EXPECT_GE(heading, kPi / 12.f - 1e-5f);
        EXPECT_LE(heading, 11.f * kPi / 12.f + 1e-5f);
    }
    EXPECT_NE(headings.front(), headings.back());
}

TEST_F(ContactRecordTest, ALandingBallIsFlaggedListedOnceAndPassesTheFloor) {
    PrepareShot(3);
    Throw(Ball(1), {200.f, 260.f}, kDown);
    StepWorld(6);

    EXPECT_TRUE(BallRecord(1)->landed);
    EXPECT_EQ(std::count(Scene().GetShotState().WarpList().begin(), Scene().GetShotState().WarpList().end(), 1), 1);
    EXPECT_LT(Ball(1)->getPositionY(), 181.f - 10.f);
}

TEST_F(ContactRecordTest, ThePreviewBallDamagesNothingAndIsNotListed) {
    StartEmptyStage(3);
    PlaceBlock(6, 5, 10003);
    MainManager::GetInstance()->SetGuideLine(1);
    Throw(Ball(0), CentreOf(6, 3), kUp);
    StepWorld(4);
    EXPECT_EQ(StatusAt(6, 5)->pendingDamage, 0);
    EXPECT_TRUE(Scene().GetStageState().DamagedCells().empty());

    Throw(Ball(0), {200.f, 260.f}, kDown);
    StepWorld(6);
    EXPECT_TRUE(BallRecord(0)->landed);
    EXPECT_TRUE(Scene().GetShotState().WarpList().empty());
}

// With the guide-line setting on, the first solid contact counts (item blocks do not); with it
// off, only a wall counts and the preview ball passes through blocks.
TEST_F(ContactRecordTest, ThePreviewBallCountsItsFirstContactByTheGuideLineSetting) {
    StartEmptyStage(3);
    PlaceBlock(6, 4, 2030000);
    PlaceBlock(6, 7, 10003);
    MainManager::GetInstance()->SetGuideLine(1);
    Throw(Ball(0), CentreOf(6, 2), kUp);
    ASSERT_TRUE(StepUntil([&] { return Ball(0)->getPositionY() > CentreOf(6, 5).y; }));
    EXPECT_EQ(BallRecord(0)->guideContacts, 0);
    ASSERT_TRUE(StepUntil([&] { return BallRecord(0)->guideContacts > 0; }));
    EXPECT_LT(Ball(0)->getPositionY(), CentreOf(6, 7).y);

    BallRecord(0)->guideContacts = 0;
    MainManager::GetInstance()->SetGuideLine(0);
    Throw(Ball(0), CentreOf(6, 5), kUp);
    ASSERT_TRUE(StepUntil([&] { return BallRecord(0)->guideContacts > 0; }));
    EXPECT_GT(Ball(0)->getPositionY(), 900.f);  // reached the top wall through the block
}

}  // namespace
