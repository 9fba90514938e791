// Versus play in the game scene: the pace rule of the recorded opponent, the replay of a ghost
// list, reports and the opponent's count while a live opponent is there, the end by count, by
// time and by the opponent's messages, the ghost file each end leaves, and the rematch.

#include <gtest/gtest.h>

#include <algorithm>

#include "BridgeTestSupport.h"
#include "FlightTestSupport.h"
#include "bridge/HostRequestId.h"
#include "core/GameClock.h"
#include "core/GlobalTextList.h"
#include "game/VersusRules.h"

namespace {

using game_testing::MapCell;
using game_testing::MapRows;

// Plays versus matches in the real scene against a recording host: Host() lists the requests the
// game sends, and Deliver feeds in the messages a host would send back. StartMatch writes the map,
// picks a recorded or a live opponent, runs past the countdown and clears the recorded requests.
// From there a test runs frames or reports, breaks blocks or delivers a message, then reads the
// outcome. A delivered message is given a frame before its effect is checked. The ghost file of
// kMap is both the recorded opponent's input and the output of a finished match.
constexpr int kMap = 60;
// Shows up in each own status: skin 3 with 60 blocks left is sent as 30060.
constexpr int kOwnSkin = 3;
constexpr int kBallsPerShot = 10;  // few enough for a long shot to speed up
const char* const kMatchText = "kr|Me|jp|You";

// Level counts follow the "ahead" formula: 40 against 40 gives 40 / 50 + 0 / 5 = 0, plus 1. Under
// the "behind" formula its minimum of 2 would make that 3. The limit is at least 1 in both
// branches.
TEST(VersusPaceRule, TheLimitFollowsTheGapWithTruncatingDivision) {
    const struct {
        int own, opponent, limit;
    } cases[] = {
        {40, 60, 5},    // behind: max(20 / 5, 2) + 1
        {40, 30, 1},    // ahead: max(30 / 50 + (-10) / 5, 0) + 1
        {40, 41, 3},    // barely behind: at least 2 + 1
        {10, 100, 19},  // far behind: 90 / 5 + 1
        {40, 40, 1},    // level
        {104, 100, 3},  // -4 / 5 truncates to 0, not -1: 100 / 50 + 0 + 1
        {0, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(versus::PaceRuleLimit(c.own, c.opponent, 5, 50), c.limit) << c.own << " vs " << c.opponent;
}

// The helpers read the scene afresh at each call, so a test can compare counts before and after
// frames. An Outcome of -1 means that the match is still undecided.
class VersusPlayTest : public game_testing::PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        // Set before a match starts, so that the statuses sent carry this skin.
        MainManager::GetInstance()->GetUser()->ballIndex = kOwnSkin;
    }

    // A versus game on a map of `blocks` normal blocks (one hit point each), past its countdown.
    GameScene& StartMatch(int blocks, bool liveOpponent, int map = kMap, int code = 10001) {
        std::vector<MapCell> cells;
        // Fills the map row by row from the top, so the count must fit in the 13 rows written
        // below.
        for (int i = 0; i < blocks; ++i) cells.push_back({i / kBoardColumns, i % kBoardColumns, code});
        WriteStageMap(map, kBallsPerShot, MapRows(13, cells));
        // Takes true for a recorded opponent, the reverse of liveOpponent, and is called before
        // the scene runs.
        NetworkManager::GetInstance()->Versus().StartMatch(!liveOpponent);
        RunScene(GameMode::Multi, map, kMatchText, -1);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(RunUntil([this] { return Scene().GetPhaseState().Started(); }, 300)) << "the match did not start";
        // Drops the requests sent while the match was starting, so the counts in the tests begin
        // at zero.
        Host().Clear();
        return Scene();
    }

    // Runs until this many reports have been sent in all since the last Clear.
    bool RunReports(int count) {
        // Reports come once a second, so the limit is 60 frames for each plus two seconds of
        // slack. The count is cumulative: RunReports(3) after RunReports(2) waits for one more.
        return RunUntil([this, count] { return Host().Count(kRequestGameRemainBlock) >= count; }, count * 60 + 120);
    }

    void BreakOwnBlocks(int count) {
        for (int i = 0; i < count; ++i) {
            // The list is fetched again for each break, since the previous one changed the board.
            // A failed ASSERT leaves only this helper, not the calling test.
            const std::vector<board::Cell> blocks = Scene().GetBlockList({});
            ASSERT_FALSE(blocks.empty());
            ASSERT_TRUE(Scene().DeleteBlock(blocks.front(), true));
        }
    }

    int Own() { return Scene().GetStageState().RemainingBlockCount(); }
    int Opponent() { return Scene().GetVersusState().OpponentRemainingBlockCount(); }
    int Outcome() { return Scene().GetScoreState().GameOutcome(); }
    bool GhostFileExists() { return DataExists("mapData_G" + std::to_string(kMap) + ".txt"); }
    std::vector<int> GhostFile() { return FileManager::GetInstance()->ReadGhostFile(kMap); }
    // Packs skin and count into one number, for example skin 7 with 41 blocks into 70041. The
    // count has to stay below 10000, or it would run into the skin.
    static int Status(int skin, int count) { return skin * 10000 + count; }
};

TEST_F(VersusPlayTest, ARecordedOpponentReplaysItsGhostListThenFollowsThePaceRule) {
    FileManager::GetInstance()->WriteGhostFile(kMap, {59, 57, 52});
    StartMatch(60, false);
    const struct {
        // The first three reports take one ghost entry each. Then the pace rule takes over: for 60
        // against 52 the limit is 52 / 50 + (-8) / 5 = 1 - 1 = 0, plus 1. The fourth count may
        // therefore be 51 or 52, hence a range and not one value.
        int reports, low, high;
    } steps[] = {{1, 59, 59}, {2, 57, 57}, {3, 52, 52}, {4, 52 - versus::PaceRuleLimit(60, 52, 5, 50), 52}};
    for (const auto& step : steps) {
        ASSERT_TRUE(RunReports(step.reports));
        EXPECT_GE(Opponent(), step.low) << "report " << step.reports;
        EXPECT_LE(Opponent(), step.high) << "report " << step.reports;
    }
    EXPECT_TRUE(Scene().GetVersusState().OpponentGhostList().empty());
    EXPECT_EQ(Host().Last(kRequestGameRemainBlock).a, Status(kOwnSkin, 60));
}

TEST_F(VersusPlayTest, WithALiveOpponentOnlyItsStatusMovesItsCount) {
    // Written as a trap: if a live match replayed the list, the opponent's count would drop to 10
    // at the first report.
    FileManager::GetInstance()->WriteGhostFile(kMap, {10, 5, 1});
    StartMatch(60, true);
    // The wait ends as soon as the fifth report is out, so finding exactly 5 afterwards also shows
    // that no two were sent together.
    ASSERT_TRUE(RunReports(5));
    EXPECT_EQ(Opponent(), 60) << "no ghost replay or pace rule against a live opponent";
    EXPECT_EQ(Host().Count(kRequestGameRemainBlock), 5) << "one report per second";

    game_testing::Deliver(HostMessage::MakeInt32('e', Status(7, 41)));
    Frames(1);
    EXPECT_EQ(Opponent(), 41);
    EXPECT_EQ(Scene().GetVersusState().OpponentBallSkin(), 7);

    // The opponent is back after a short loss of connection: a notice, and the match goes on.
    game_testing::Deliver(HostMessage::Make('j'));
    Frames(1);
    EXPECT_EQ(Host().Last(kRequestToastMessage).text, TextManager::GetInstance()->GetText(TEXT_VERSUS_NOTICE));
    EXPECT_EQ(Outcome(), -1);
}

TEST_F(VersusPlayTest, BreakingTheLastBlockWinsAndTheGhostFileEndsWithZero) {
    // The match is live, so clearing the own board only sends the final status; the outcome stays
    // -1 until the verdict arrives.
    StartMatch(5, true);
    game_testing::Deliver(HostMessage::MakeInt32('e', Status(1, 3)));
    ASSERT_TRUE(RunReports(2));
    BreakOwnBlocks(5);
    Frames(1);
    // A live match waits for the host's verdict of the final counts.
    EXPECT_EQ(Outcome(), -1);
    EXPECT_EQ(Host().Last(kRequestGameFinish).a, Status(kOwnSkin, 0));
    game_testing::Deliver(HostMessage::MakeVerdict(0, 3));
    Frames(1);
    EXPECT_EQ(Outcome(), kWon);
    EXPECT_STREQ(MatchEndName(Scene().GetVersusState().Ended()), "cleared");
    EXPECT_EQ(MainManager::GetInstance()->GetScore(1), 1) << "versus wins";
    const std::vector<int> ghost = GhostFile();
    // Two reports of 5 and the closing 0 make at least three entries.
    ASSERT_GE(ghost.size(), 3u);
    EXPECT_EQ(ghost.front(), 5);
    EXPECT_EQ(ghost.back(), 0);
    // The outcome, then the blocks broken by each side and the map's total: 5 - 0 = 5 own, 5 - 3 =
    // 2 for the opponent, out of 5.
    EXPECT_EQ(Scene().GetScoreState().ResultNumbers(), (std::vector<int>{kWon, 5, 2, 5}));
    EXPECT_EQ(Host().Last(kRequestGameRemainBlock).a, Status(kOwnSkin, 0)) << "the final report";
}

TEST_F(VersusPlayTest, AnOpponentThatRunsOutOfBlocksFirstWinsTheMatch) {
    // Replayed at one entry per report, so the opponent reaches 0 at the second. A recorded match
    // then ends without any verdict.
    FileManager::GetInstance()->WriteGhostFile(kMap, {4, 0});
    StartMatch(6, false);
    ASSERT_TRUE(RunReports(2));
    Frames(1);
    EXPECT_EQ(Outcome(), kLost);
    // The file that fed the opponent now holds the own counts: its last entry was 0 before the
    // match and is 6 after it.
    EXPECT_EQ(GhostFile().back(), 6) << "a lost match records no closing 0";
}

TEST_F(VersusPlayTest, EqualCountsWhenTheClockRunsOutDrawAndTheGhostFileKeepsItsLastCount) {
    // Shortens the match to 4 s and has to be set before it starts. The wait below allows 6 s for
    // the final status.
    MetaInfo::OverrideForTests().versusTime = 4.f;
    StartMatch(8, true);
    game_testing::Deliver(HostMessage::MakeInt32('e', Status(1, 8)));
    ASSERT_TRUE(RunUntil([this] { return Host().Count(kRequestGameFinish) == 1; }, 6 * 60));
    game_testing::Deliver(HostMessage::MakeVerdict(8, 8));
    Frames(1);
    EXPECT_EQ(Outcome(), kDraw);
    EXPECT_STREQ(MatchEndName(Scene().GetVersusState().Ended()), "time");
    EXPECT_LE(Scene().GetVersusState().RemainingVersusTime(), 0.f);
    const std::vector<int> ghost = GhostFile();
    ASSERT_FALSE(ghost.empty());
    // One count a second over 4 s, with room for one more at the end. All are 8, because no block
    // was broken and only a cleared board adds a 0.
    EXPECT_LE(ghost.size(), 5u);
    EXPECT_TRUE(std::all_of(ghost.begin(), ghost.end(), [](int count) { return count == 8; }));
    EXPECT_EQ(MainManager::GetInstance()->GetScore(1), 0);
}

// Both sides of a live match show the verdict's counts, whatever each saw itself: two sides that
// clear within the same second get one winner, or a draw, never two winners.
TEST_F(VersusPlayTest, TheHostsVerdictDecidesALiveMatchAndWithoutOneTheOwnCountsDo) {
    const struct {
        int ownVerdict, opponentVerdict;  // -1: no verdict comes
        int outcome, ownShown, opponentShown;
    } cases[] = {{0, 0, kDraw, 0, 0}, {1, 0, kLost, 1, 0}, {0, 4, kWon, 0, 4}, {-1, -1, kWon, 0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ownVerdict);
        StartMatch(5, true);
        game_testing::Deliver(HostMessage::MakeInt32('e', Status(1, 3)));
        Frames(1);
        BreakOwnBlocks(5);
        Frames(1);
        ASSERT_EQ(Host().Count(kRequestGameFinish), 1);
        if (c.ownVerdict >= 0) {
            game_testing::Deliver(HostMessage::MakeVerdict(c.ownVerdict, c.opponentVerdict));
            Frames(1);
        } else {
            // Stops 10 frames short of the wait, then runs 20 more. The outcome has to change
            // inside that window, neither earlier nor much later.
            Frames(static_cast<int>(versus::kVerdictWaitSeconds * 60) - 10);
            EXPECT_EQ(Outcome(), -1) << "still waiting for a verdict";
            Frames(20);
        }
        EXPECT_EQ(Outcome(), c.outcome);
        EXPECT_EQ(Scene().GetScoreState().ResultNumbers(),
                  (std::vector<int>{c.outcome, 5 - c.ownShown, 5 - c.opponentShown, 5}));
        EXPECT_EQ(Host().Count(kRequestGameFinish), 1) << "one final status";
    }
}

// A live match follows the steady clock: a frame that stalls for 5 s takes 5 s off the match, so
// the stalled side ends on time with its opponent. A recorded match counts frames.
TEST_F(VersusPlayTest, ALiveMatchClockCatchesUpAfterAStallAndARecordedOneCountsFrames) {
    double steady = 1000;
    // The source holds a reference to the local variable, so it must be taken out again before the
    // test returns.
    GameClock::SetSteadySource([&steady] { return steady; });
    const struct {
        bool live;
        float lost;
    } cases[] = {{true, 5.f + 1.f / 60.f}, {false, 1.f / 60.f}};  // the stall and the frame before it
    for (const auto& c : cases) {
        SCOPED_TRACE(c.live);
        StartMatch(8, c.live);
        // The clock moves after each frame, so the last step of 1/60 s is not yet seen when
        // `before` is read. The stalled frame therefore takes 5 s plus that step.
        for (int frame = 0; frame < 10; ++frame, steady += 1.0 / 60.0) Frames(1);
        const float before = Scene().GetVersusState().RemainingVersusTime();
        steady += 5.0;
        Frames(1);
        // The tolerance is smaller than one frame (0.0167 s), so losing or double counting a
        // single frame would fail.
        EXPECT_NEAR(before - Scene().GetVersusState().RemainingVersusTime(), c.lost, 0.01f);
        EXPECT_EQ(Outcome(), -1);
    }
    GameClock::SetSteadySource(nullptr);
}

TEST_F(VersusPlayTest, TheMatchClockRunsInRealTimeWhileTheBallsAreSpedUp) {
    StartMatch(8, true, kMap, 19999);  // blocks the flying balls cannot break
    Scene().ShotBall();
    // Long enough for the flight to reach triple speed; the check that follows makes sure of it,
    // as the rest proves nothing at normal speed.
    FramesInFlight(15 * 60);
    ASSERT_EQ(Scene().GetShotState().TimeScale(), 3.f);
    const float before = Scene().GetVersusState().RemainingVersusTime();
    const int reportsBefore = Host().Count(kRequestGameRemainBlock);
    FramesInFlight(60);
    // At triple speed a scaled clock would lose about 3 s in these 60 frames and send about three
    // reports instead of one.
    EXPECT_NEAR(before - Scene().GetVersusState().RemainingVersusTime(), 1.f, 0.02f);
    EXPECT_EQ(Host().Count(kRequestGameRemainBlock) - reportsBefore, 1);
}

TEST_F(VersusPlayTest, TheOpponentsEndingMessagesDecideTheMatchWithoutAGhostFile) {
    const struct {
        char kind;
        int outcome, wins, toasts;
    } cases[] = {{'t', kLost, 0, 0}, {'u', kWon, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The cases share one user, so the wins are reset to keep the first case from counting in
        // the second.
        MainManager::GetInstance()->GetUser()->score = {0, 0};
        StartMatch(8, true);
        ASSERT_TRUE(RunReports(2));
        // Cleared after the regular reports, so any report counted below would have come from the
        // ending itself.
        Host().Clear();
        game_testing::Deliver(HostMessage::Make(c.kind));
        Frames(1);
        EXPECT_EQ(Outcome(), c.outcome);
        EXPECT_TRUE(Scene().GetVersusState().OpponentEnded());
        EXPECT_EQ(MainManager::GetInstance()->GetScore(1), c.wins);
        // Two reports had already been recorded, yet an end by these messages writes no file.
        EXPECT_FALSE(GhostFileExists());
        EXPECT_EQ(Host().Count(kRequestGameRemainBlock), 0) << "no final report";
        EXPECT_EQ(Host().Count(kRequestToastMessage), c.toasts);
        EXPECT_TRUE(NetworkManager::GetInstance()->Versus().IsDisconnected());
    }
}

TEST_F(VersusPlayTest, ARematchStartsANewMatchOnlyOnceTheMatchIsOver) {
    StartMatch(8, true);
    // The rematch map has to exist before the start message arrives, since a start on a missing
    // map is refused.
    WriteStageMap(61, 30, MapRows(13, {{0, 0, 10001}}));
    NetworkManager::GetInstance()->ReceiveStartMulti("kr|Me|us|Other", 61, 0);
    Frames(1);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildren().front().get(), &Scene())
        << "a start during a running match is late and ignored";

    // Ends the first match directly. The identical message that was ignored above is now accepted.
    Scene().RunGameAction(GameAction::GameEnd, {kDraw});
    NetworkManager::GetInstance()->ReceiveStartMulti("kr|Me|us|Other", 61, 0);
    // Gives the change to the new scene time to complete before the running scene is read.
    Frames(20);
    auto* next = dynamic_cast<GameScene*>(engine::Director::getInstance()->getRunningScene()->getChildren().front().get());
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, &Scene());
    EXPECT_EQ(next->GetStageState().Mode(), GameMode::Multi);
    EXPECT_EQ(next->GetStageState().StageNumber(), 61);
    EXPECT_EQ(next->GetVersusState().MatchText(), "kr|Me|us|Other");
    // No status has come from the new opponent yet, so its skin can only be checked for its range.
    EXPECT_GE(next->GetVersusState().OpponentBallSkin(), 0);
    EXPECT_LE(next->GetVersusState().OpponentBallSkin(), 24);
}

TEST_F(VersusPlayTest, ARematchOnAMapTheGameDoesNotHaveIsRefused) {
    StartMatch(8, true);
    Scene().RunGameAction(GameAction::GameEnd, {kDraw});
    for (int map : {77, 150}) {  // 77 has no file here; 150 is no versus map at all
        SCOPED_TRACE(map);
        // Reset for each map, so the one exit request counted below belongs to this refusal.
        Host().Clear();
        NetworkManager::GetInstance()->ReceiveStartMulti("kr|Me|us|Other", map, 0);
        // The same time an accepted rematch gets, so a scene change that came late would still be
        // noticed.
        Frames(20);
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildren().front().get(), &Scene());
        EXPECT_EQ(Host().Count(kRequestGameExit), 1);
        EXPECT_EQ(Host().Last(kRequestToastMessage).text, TextManager::GetInstance()->GetText(TEXT_NETWORK_CHECK));
        EXPECT_TRUE(NetworkManager::GetInstance()->Versus().IsDisconnected());
    }
}

}  // namespace
