// The versus match's named changes, without a scene: the once-a-second report, the live match's
// steady clock, the ghost records and the wait for the host's verdict.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/GameVersusState.h"

namespace {

// Steps a bare GameVersusState by hand, passing in the seconds a scene would measure, and checks
// what it answers. StartMatch comes first in each test, because it sets the remaining time and
// clears what the last match left. The clock, the two ghost records and the verdict wait are then
// driven separately. The match length is passed again to the calls that need it, so it must be the
// one the match was started with.
constexpr float kMatchSeconds = 10.f;

TEST(GameVersusStateTest, TheClockRunsDownAndAsksForOneReportPerSecondOfTheMatch) {
    GameVersusState versus;
    versus.StartMatch(kMatchSeconds, false);
    int reports = 0;
    // 590 frames of 1/60 s make about 9.83 s, which stops short of the tenth second and leaves
    // nine whole seconds to report.
    for (int frame = 0; frame < 590; ++frame) reports += versus.RunClock(1.f / 60.f, kMatchSeconds) ? 1 : 0;
    EXPECT_NEAR(versus.RemainingVersusTime(), kMatchSeconds - 590.f / 60.f, 0.01f);
    EXPECT_EQ(reports, 9);  // once each of seconds 1 to 9 has passed
    // A long stall asks for one report, then none until the next whole second.
    versus.StartMatch(kMatchSeconds, false);
    // The stall passes seconds 1, 2 and 3 at once but gives a single report, and the next one is
    // due at 4. The clock then reads 3.9 s, which is too early, and 4.1 s, which is past it.
    EXPECT_TRUE(versus.RunClock(3.5f, kMatchSeconds));
    EXPECT_EQ(versus.VersusReportTick(), 4.f);
    EXPECT_FALSE(versus.RunClock(0.4f, kMatchSeconds));
    EXPECT_TRUE(versus.RunClock(0.2f, kMatchSeconds));
}

TEST(GameVersusStateTest, ALiveConnectedMatchStepsByTheSteadyClockAndAnyOtherByTheFrame) {
    struct Case {
        const char* name;
        bool live;
        bool connected;
        std::optional<double> now;
        float expected;  // after a first step at 100 s of the steady clock
    };
    // The steady clock gives 100.75 - 100 = 0.75 s only when the match is live, connected and has
    // a reading. The other cases fall back to the frame's 0.02 s. A clock that went back gives 0,
    // so that match time cannot run backwards.
    const Case cases[] = {
        {"live and connected", true, true, 100.75, 0.75f}, {"recorded opponent", false, true, 100.75, 0.02f},
        {"opponent gone", true, false, 100.75, 0.02f},     {"no steady clock", true, true, std::nullopt, 0.02f},
        {"clock went back", true, true, 99.0, 0.f},
    };
    for (const Case& c : cases) {
        GameVersusState versus;
        versus.StartMatch(kMatchSeconds, c.live);
        EXPECT_FLOAT_EQ(versus.StepSeconds(100.0, c.connected, 0.02f), 0.02f) << c.name;  // nothing to measure from
        EXPECT_FLOAT_EQ(versus.StepSeconds(c.now, c.connected, 0.02f), c.expected) << c.name;
    }
}

TEST(GameVersusStateTest, TheOwnRecordTakesOneCountPerWholeSecondAndAWinEndsItWithZero) {
    GameVersusState versus;
    versus.StartMatch(2.f, false);
    // The calls at 0.5 s and 1.5 s add nothing, since no new whole second has been reached by
    // then.
    for (const float seconds : {0.5f, 1.f, 1.5f, 2.f, 3.f, 4.f}) versus.RecordOwnCount(seconds, 7, 2.f);
    EXPECT_EQ(versus.OwnGhostRecord(), (std::vector<int>{7, 7, 7}));  // seconds 1, 2, 3: full at versusTime + 1
    // The record is already full, so even a win adds no closing zero and the size stays 3.
    versus.FinishOwnRecord(true, 2.f);
    EXPECT_EQ(versus.OwnGhostRecord().size(), 3u);

    versus.StartMatch(2.f, false);
    versus.RecordOwnCount(1.f, 5, 2.f);
    // A lost match leaves the record as it is. Only the winning call below appends the 0, meaning
    // no blocks left.
    versus.FinishOwnRecord(false, 2.f);
    EXPECT_EQ(versus.OwnGhostRecord(), (std::vector<int>{5}));
    versus.FinishOwnRecord(true, 2.f);
    EXPECT_EQ(versus.OwnGhostRecord(), (std::vector<int>{5, 0}));
}

TEST(GameVersusStateTest, TheRecordedOpponentReplaysItsCountsInOrderThenNoLonger) {
    GameVersusState versus;
    versus.StartMatch(kMatchSeconds, false);
    versus.SetBlockTotal(9);
    versus.LoadOpponentGhost({8, 6});
    // Until the first replay the opponent still has the full block total, which is why the total
    // is set beforehand.
    EXPECT_EQ(versus.OpponentRemainingBlockCount(), 9);
    EXPECT_TRUE(versus.ReplayOpponentGhost());
    EXPECT_EQ(versus.OpponentRemainingBlockCount(), 8);
    EXPECT_TRUE(versus.ReplayOpponentGhost());
    // With both counts used up the call returns false and the last count, 6, stays in place.
    EXPECT_FALSE(versus.ReplayOpponentGhost());
    EXPECT_EQ(versus.OpponentRemainingBlockCount(), 6);
}

TEST(GameVersusStateTest, TheVerdictIsAwaitedItsFullWaitAndANewMatchForgetsIt) {
    GameVersusState versus;
    versus.StartMatch(kMatchSeconds, true);
    versus.AwaitVerdict();
    // The waited seconds add up over calls, and reaching the limit exactly is enough to end the
    // wait.
    EXPECT_FALSE(versus.WaitForVerdict(versus::kVerdictWaitSeconds - 0.5f));
    EXPECT_TRUE(versus.WaitForVerdict(0.5f));
    versus.EndByOpponent(MatchEnd::OpponentLeft);
    EXPECT_TRUE(versus.OpponentEnded());

    versus.StartMatch(kMatchSeconds, true);
    EXPECT_FALSE(versus.AwaitingVerdict());
    EXPECT_EQ(versus.VerdictWaited(), 0.f);
    EXPECT_FALSE(versus.OpponentEnded());
    EXPECT_EQ(versus.Ended(), MatchEnd::Running);
}

}  // namespace
