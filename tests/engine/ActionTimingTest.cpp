// When actions step, end and hand time on: the frame rules and the wrapping actions.

#include "ActionTestSupport.h"

using namespace engine;
using namespace engine::testing;

namespace {

using ActionTiming = ActionFixture;

// The frame is counted from 1, as framesUntil returns it; dt is the length of one frame in
// seconds.
struct DelayCase {
    float delay;
    float dt;
    int expectedFrame;
};

class DelayedCall : public ActionFixture, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedCall, FiresInTheFrameWhereAccumulatedTimeFirstReachesTheDelay) {
    const DelayCase& c = GetParam();
    int calls = 0;
    run(Sequence::create({DelayTime::create(c.delay), CallFunc::create([&] { ++calls; })}));
    // The limit lies five frames past the expected one, so a call that comes slightly late is
    // reported with its real frame number and not as 0.
    int frame = framesUntil([&] { return calls > 0; }, c.dt, c.expectedFrame + 5);
    EXPECT_EQ(frame, c.expectedFrame);
    // A few frames more show that the callback doesn't fire a second time.
    frames(5, c.dt);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The expected frame is the delay divided by the frame time, rounded up: 0.23 * 60 = 13.8 gives
// 14. Sums of 1/60 or 0.1 are inexact in floating point, so cases such as 0.3 at 0.1 and 30 s over
// 1800 frames demand that rounding doesn't cost an extra frame.
INSTANTIATE_TEST_SUITE_P(Delays, DelayedCall,
                         ::testing::Values(DelayCase{0.5f, kFrame, 30}, DelayCase{0.5f, 1.f / 30.f, 15},
                                           DelayCase{0.23f, kFrame, 14}, DelayCase{0.4f, kFrame, 24},
                                           DelayCase{1.f, kFrame, 60}, DelayCase{30.f, kFrame, 1800},
                                           DelayCase{0.1f, 0.1f, 1}, DelayCase{0.3f, 0.1f, 3},
                                           DelayCase{0.f, kFrame, 1}));

TEST_F(ActionTiming, IntervalActionGetsTheFrameTimeFromItsFirstStep) {
    run(MoveTo::create(0.5f, Vec2(300.f, 0.f)));
    // The first frame already counts in full: 300 over 30 frames makes 10 a frame. An action that
    // spent its first step on starting up would still be at 0.
    frames(1);
    EXPECT_NEAR(node->getPositionX(), 10.f, 1e-3f);
    frames(14);
    EXPECT_NEAR(node->getPositionX(), 150.f, 1e-3f);
    frames(14);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->getPositionX(), 300.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, ZeroDurationIntervalActionCompletesOnItsFirstStep) {
    run(MoveTo::create(0.f, Vec2(5.f, 6.f)));
    // Adding the action changes nothing by itself; even with no duration it waits for the next
    // update.
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(5.f, 6.f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, ActionAddedDuringUpdateFirstStepsInTheNextFrame) {
    auto other = Node::create();
    // The new action goes to another node while the manager is in the middle of a step. It must
    // not move in that same frame, whatever its place in the list.
    run(CallFunc::create([&] { run(MoveBy::create(1.f, Vec2(60.f, 0.f)), other); }));
    frames(1);
    EXPECT_EQ(other->getPositionX(), 0.f);
    frames(1);
    EXPECT_NEAR(other->getPositionX(), 1.f, 1e-4f);
}

TEST_F(ActionTiming, SequenceHandsLeftoverTimeToTheNextPart) {
    run(Sequence::create({MoveBy::create(0.1f, Vec2(100.f, 0.f)), MoveBy::create(0.1f, Vec2(0.f, 100.f))}));
    // The frame is longer than the first move. The remaining 0.05 s goes to the second one and
    // takes it half way, to 50.
    frames(1, 0.15f);
    EXPECT_NEAR(node->getPositionX(), 100.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 50.f, 1e-3f);
}

TEST_F(ActionTiming, SequenceRunsEveryInstantPartItReachesInOneFrame) {
    std::vector<int> order;
    run(Sequence::create({CallFunc::create([&] { order.push_back(1); }), DelayTime::create(0.1f),
                          CallFunc::create([&] { order.push_back(2); }), CallFunc::create([&] { order.push_back(3); }),
                          DelayTime::create(0.1f), CallFunc::create([&] { order.push_back(4); })}));
    frames(1, 0.05f);
    EXPECT_EQ(order, (std::vector<int>{1}));
    // The total is now 0.15 s. That passes the first delay, runs both callbacks behind it and
    // leaves the second delay half done.
    frames(1, 0.1f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // A frame far longer than what is left still runs the last callback just once.
    frames(1, 1.f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

// With nothing to do, both have to end instead of staying in the manager for good. The spawn's one
// part is null, which counts as no part.
TEST_F(ActionTiming, EmptySequenceAndSpawnCompleteOnTheirFirstStep) {
    run(Sequence::create({}));
    run(Spawn::create({nullptr}));
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, SpawnLastsAsLongAsItsLongestPart) {
    int calls = 0;
    auto spawn = Spawn::create({MoveBy::create(0.5f, Vec2(50.f, 0.f)), ScaleTo::create(1.f, 3.f),
                                CallFunc::create([&] { ++calls; })});
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.f);
    run(spawn);
    frames(30);
    // The shorter move is complete after 30 frames, while the scale is half way from 1 to 3.
    // During the other 30 frames the move must hold its end value and the callback must not run
    // again.
    EXPECT_NEAR(node->getPositionX(), 50.f, 1e-3f);
    EXPECT_NEAR(node->getScale(), 2.f, 1e-3f);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 50.f, 1e-3f);
    EXPECT_FLOAT_EQ(node->getScale(), 3.f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, SimultaneousMovesAddUp) {
    run(Spawn::create({MoveBy::create(1.f, Vec2(100.f, 0.f)), JumpBy::create(1.f, Vec2(0.f, -40.f), 20.f, 1)}));
    // Started separately from the spawn, but on the same node. Each of these actions adds its own
    // change to the position instead of setting it, or the last one to step would wipe out the
    // others.
    run(MoveBy::create(0.5f, Vec2(0.f, 10.f)));
    frames(30);
    // Half way: the jump is at its top (20 above its straight path at -20).
    EXPECT_NEAR(node->getPositionX(), 50.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), -20.f + 20.f + 10.f, 1e-3f);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 100.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), -40.f + 10.f, 1e-3f);
}

TEST_F(ActionTiming, RepeatCarriesLeftoverTimeIntoTheNextLoop) {
    int loops = 0;
    run(Repeat::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++loops; })}), 3));
    // 0.25 s holds two loops of 0.1 s and half of a third. The next 0.25 s would be enough for two
    // more loops, but the count ends at three.
    frames(1, 0.25f);
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1, 0.25f);
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, RepeatRestartsTheInnerActionEachLoop) {
    run(Repeat::create(MoveBy::create(0.1f, Vec2(10.f, 0.f)), 3));
    frames(1, 0.25f);
    // Two and a half loops make 25, because each loop starts from where the one before left the
    // node. Returning to the original start would give 5.
    EXPECT_NEAR(node->getPositionX(), 25.f, 1e-3f);
    frames(1, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-3f);
}

TEST_F(ActionTiming, RepeatOfInstantActionRunsEveryLoopInOneStep) {
    int calls = 0;
    run(Repeat::create(CallFunc::create([&] { ++calls; }), 4));
    // A count of zero must not run the inner action even once. Adding 100 makes such a call stand
    // out from the four expected ones.
    run(Repeat::create(CallFunc::create([&] { calls += 100; }), 0));
    frames(1);
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionTiming, RepeatForeverKeepsTimeAcrossLoops) {
    int loops = 0;
    run(RepeatForever::create(Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] { ++loops; })})));
    // Loops end at 0.25, 0.5, 0.75, 1.0 s: frames 3, 5, 8 and 10 at 0.1 s.
    frames(10, 0.1f);
    EXPECT_EQ(loops, 4);
    // 600 frames are 60 s, or 240 loops of 0.25 s. If the time left over at the end of a loop were
    // lost, each would take three frames and the count would be 200.
    frames(590, 0.1f);
    EXPECT_EQ(loops, 240);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTiming, RepeatForeverAtSixtyFramesPerSecondDoesNotDrift) {
    int loops = 0;
    run(RepeatForever::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++loops; })})));
    // 100 s hold 1000 loops of six frames. Should rounding push each loop into a seventh frame,
    // the count would drop to 857.
    frames(6000);
    EXPECT_EQ(loops, 1000);
}

TEST_F(ActionTiming, RepeatForeverOfInstantActionRunsOnceAFrame) {
    int calls = 0;
    // A loop without duration uses up no time, so repeating until the frame time is spent would
    // never finish. One run for each step is the rule here.
    run(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    frames(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionTiming, NestedWrappersKeepTheirTiming) {
    int calls = 0;
    auto loop = Sequence::create({RotateBy::create(0.5f, 90.f), CallFunc::create([&] { ++calls; })});
    run(RepeatForever::create(Sequence::create({Repeat::create(loop, 2), DelayTime::create(1.f)})));
    frames(120);  // two loops of 0.5 s, then the pause
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(node->getRotation(), 180.f, 1e-2f);
    // One round is 2 * 0.5 s plus a pause of 1 s, 120 frames in all. These 60 frames therefore
    // cover both loops of the second round, and the rotation goes on from 180 instead of starting
    // over.
    frames(60);
    EXPECT_EQ(calls, 4);
    EXPECT_NEAR(node->getRotation(), 360.f, 1e-2f);
}

TEST_F(ActionTiming, EasedSequenceFinishesEveryPart) {
    int calls = 0;
    run(EaseIn::create(Sequence::create({MoveBy::create(0.5f, Vec2(10.f, 0.f)), CallFunc::create([&] { ++calls; }),
                                         MoveBy::create(0.5f, Vec2(0.f, 10.f))}),
                       3.f));
    frames(30);
    // The sequence lasts 1 s, so 1/8 of it lies well inside the first move. The callback is due
    // when the cube of the progress reaches one half, at about 0.79 s.
    EXPECT_EQ(calls, 0);  // eased progress at half time is only 1/8
    frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(node->getPositionX(), 10.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 10.f, 1e-3f);
}

TEST_F(ActionTiming, CloneRunsTheSameAnimationIndependently) {
    int calls = 0;
    auto original = Sequence::create({MoveBy::create(0.5f, Vec2(20.f, 0.f)), CallFunc::create([&] { ++calls; })});
    auto other = Node::create();
    run(original);
    frames(15);
    // The clone is made when the original is half done, yet begins from the start: after 15 more
    // frames the original is at 20 and the clone at 10.
    run(original->clone(), other);
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 20.f, 1e-3f);
    EXPECT_NEAR(other->getPositionX(), 10.f, 1e-3f);
    frames(15);
    EXPECT_NEAR(other->getPositionX(), 20.f, 1e-3f);
    // One call comes from the original and one from the clone, whose copied callback refers to the
    // same counter.
    EXPECT_EQ(calls, 2);
}

}  // namespace
