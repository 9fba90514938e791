// Preparing a shot: the volley's grouping above 100 balls, the balls made ahead of launching,
// the undo snapshot, the launcher's place, and the nudge off axis-parallel paths.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "FlightTestSupport.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "game/VolleyPlan.h"

namespace {

using namespace game_testing;

// Both ends are included, provided the steps land on the last one: Range(152, 250, 2) gives 50
// values. The step must be positive or the loop does not end.
std::vector<int> Range(int first, int last, int step) {
    std::vector<int> values;
    for (int v = first; v <= last; v += step) values.push_back(v);
    return values;
}

std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An id is the running count of balls up to and including that body, so with single balls the ids
// are 1, 2, 3 and so on. No balls give an empty list.
TEST(VolleyPlanTest, UpTo100BallsEveryBodyIsOneBall) {
    EXPECT_EQ(VolleyPlan(1, 100).BallIds(), std::vector<int>{1});
    EXPECT_EQ(VolleyPlan(37, 100).BallIds(), Range(1, 37, 1));
    EXPECT_EQ(VolleyPlan(100, 100).BallIds(), Range(1, 100, 1));
    EXPECT_TRUE(VolleyPlan(0, 100).BallIds().empty());
}

TEST(VolleyPlanTest, AboveThatTheBodiesStandForGroups) {
    // 250 = 50 bodies of 3 and 50 bodies of 2.
    EXPECT_EQ(VolleyPlan(250, 100).BallIds(), Concat(Range(3, 150, 3), Range(152, 250, 2)));
    // 101 balls make one body of 2 followed by 99 single ones, so the ids start at 2 and then rise
    // by one.
    EXPECT_EQ(VolleyPlan(101, 100).BallIds(), Range(2, 101, 1));
    // The argument is the last id already sent: after 147 comes 150, a group of 3, and after 150
    // comes 152, a group of 2.
    EXPECT_EQ(VolleyPlan(250, 100).GroupSizeAfter(147), 3);
    EXPECT_EQ(VolleyPlan(250, 100).GroupSizeAfter(150), 2);
}

TEST(VolleyPlanTest, NeverMoreThan100BodiesAndTheLastIdIsTheTotal) {
    // The totals sit on both sides of multiples of 100, where the split into larger and smaller
    // groups changes. 12345, for example, divides into 45 groups of 124 and 55 of 123.
    for (int total : {99, 100, 101, 199, 200, 201, 999, 1000, 12345}) {
        const std::vector<int> ids = VolleyPlan(total, 100).BallIds();
        EXPECT_EQ(ids.size(), static_cast<size_t>(std::min(total, 100))) << total;
        EXPECT_EQ(ids.back(), total) << total;
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end())) << total;
    }
}

class AimShotTest : public PlaySceneFixture {
protected:
    // Each ball's tag is its id in the volley. Sorting makes the comparison independent of the
    // order of the ball list.
    std::vector<int> BallTags() {
        std::vector<int> tags;
        for (const engine::PhysicsSprite* ball : Scene().GetBallList()) tags.push_back(ball->getTag());
        std::sort(tags.begin(), tags.end());
        return tags;
    }
};

TEST_F(AimShotTest, AVolleyOf250IsMadeAsExactly100BallsAheadOfLaunching) {
    StartEmptyStage(250);
    Scene().ShotBall();

    EXPECT_TRUE(Scene().GetShotState().PlayActive());
    EXPECT_EQ(BallTags(), Concat(Range(3, 150, 3), Range(152, 250, 2)));
    // No frame has run since ShotBall(), so all the bodies exist but still wait at the launch
    // point.
    EXPECT_EQ(Scene().GetShotState().LaunchedCount(), 0);
    for (const engine::PhysicsSprite* ball : Scene().GetBallList())
        EXPECT_TRUE(ball->getPosition().fuzzyEquals(Scene().GetAimState().LaunchPoint(), 0.01f));
}

// LaunchedCount() counts balls, not bodies, so it moves up by a whole group at each launch.
TEST_F(AimShotTest, TheLauncherSendsOneBodyEveryThirdFrameWithTheSameGrouping) {
    StartEmptyStage(250);
    Scene().ShotBall();

    Frames(1);  // the first body leaves on the first frame
    EXPECT_EQ(Scene().GetShotState().LaunchedCount(), 3);
    EXPECT_EQ(BallRecord(3)->groupSize, 3);
    Frames(2);
    EXPECT_EQ(Scene().GetShotState().LaunchedCount(), 3);
    Frames(1);
    EXPECT_EQ(Scene().GetShotState().LaunchedCount(), 6);

    // Bodies leave on frames 1, 4, 7 and so on. Four frames have run, and 147 more reach frame
    // 151, the 51st launch: 50 x 3 + 2 = 152 balls.
    Frames(3 * 49);  // the 51st body is the first one of two balls
    EXPECT_EQ(Scene().GetShotState().LaunchedCount(), 152);
    ASSERT_NE(BallRecord(152), nullptr);
    EXPECT_EQ(BallRecord(152)->groupSize, 2);
}

TEST_F(AimShotTest, TheShotResetsTheTurnCountersAndTakesTheUndoSnapshot) {
    StartEmptyStage(5);
    PlaceBlock(2, 3, 10007);
    PlaceBlock(4, 5, 80012);   // a 2 x 2 block is stored at its origin only
    PlaceBlock(9, 14, 30004);  // so does the entering row above the board
    MutableStatusAt(2, 3)->hp = -3;  // overkill is stored as 0 hit points

    Scene().ShotBall();
    const BoardCodes& snapshot = Scene().GetItemState().UndoSnapshot();
    // The last digits of the code are the hit points, so 10007 with -3 left becomes 10000. Adding
    // the negative value would give 9997, the code of something else.
    EXPECT_EQ(snapshot[2][3], 10000);
    EXPECT_EQ(snapshot[4][5], 80012);
    // These two cells are covered by the 2 x 2 block but stay empty in the snapshot, which is
    // indexed by column, then row.
    EXPECT_EQ(snapshot[5][5], 0);
    EXPECT_EQ(snapshot[4][6], 0);
    EXPECT_EQ(snapshot[9][14], 30004);
    // Counting over the whole board also catches stray entries in cells not checked above.
    int filled = 0;
    for (const auto& column : snapshot) filled += static_cast<int>(std::count_if(column.begin(), column.end(), [](int c) { return c != 0; }));
    EXPECT_EQ(filled, 3);

    EXPECT_EQ(Scene().GetScoreState().Combo(), 0);
    EXPECT_EQ(Scene().GetScoreState().ScoreAtShot(), Scene().GetScoreState().Score());
    EXPECT_EQ(Scene().GetShotState().ShotTime(), 0.f);
    EXPECT_FALSE(Scene().GetAimState().Aiming());
}

TEST_F(AimShotTest, TheLauncherStaysInsideTheFirstAndLastColumnJustAboveTheFloor) {
    StartEmptyStage(5);
    const int r = MainManager::GetInstance()->GetBallDoubleRadius(-1) / 2;

    // A count of -1 keeps the 5 balls. The x of 705 is pulled back so that the ball stays one unit
    // inside the last column's right edge, 657 + 54 = 711.
    Scene().SetBallData(-1, 705.f);
    EXPECT_EQ(Scene().GetShotState().BallCount(), 5);
    EXPECT_EQ(Scene().GetAimState().LaunchPoint(), engine::Vec2(657.f + 54.f - r - 1.f, 181.f + r + 1.f));
    EXPECT_EQ(Scene().GetAimState().NextLaunchPoint(), Scene().GetAimState().LaunchPoint());

    // On the left the limit is the first column's edge at 9, plus the radius and one unit.
    Scene().SetBallData(12, 0.f);
    EXPECT_EQ(Scene().GetShotState().BallCount(), 12);
    EXPECT_EQ(Scene().GetAimState().LaunchPoint().x, 9.f + r + 1.f);

    Scene().SetBallData(-1, -1.f);  // keeps x
    EXPECT_EQ(Scene().GetAimState().LaunchPoint().x, 9.f + r + 1.f);
}

// The nudge turns a path by pi/128 now and then: one bounce in ten on average.
TEST_F(AimShotTest, AxisParallelPathsAreNudgedOneTimeInTenAndOthersNever) {
    StartEmptyStage(5);
    const float s = MetaInfo::GetInstance()->nudgeSin;
    const float c = MetaInfo::GetInstance()->nudgeCos;
    struct Case {
        b2Vec2 in, nudged;
    };
    // A component of 0.001 still counts as parallel to the axis. The nudged path keeps the signs
    // of the incoming one, and a zero component turns to the positive side.
    const Case cases[] = {
        {{0.f, 1.f}, {s, c}},
        {{-0.001f, -1.f}, {-s, -c}},
        {{1.f, 0.f}, {c, s}},
        {{-1.f, 0.001f}, {-c, s}},
    };
    for (const Case& axis : cases) {
        int nudged = 0;
        for (int i = 0; i < 2000; ++i) {
            const b2Vec2 out = Scene().RevisionAngle(axis.in);
            // Exact comparison works because a path comes back either untouched or as the stored
            // sine and cosine.
            if (out.x == axis.nudged.x && out.y == axis.nudged.y)
                ++nudged;
            else
                EXPECT_TRUE(out.x == axis.in.x && out.y == axis.in.y);
        }
        // 200 of the 2000 tries are expected, with a standard deviation of about 13, so chance
        // alone very rarely leaves these bounds.
        EXPECT_GT(nudged, 140);
        EXPECT_LT(nudged, 260);
    }
    const b2Vec2 diagonal(std::sqrt(0.5f), std::sqrt(0.5f));
    // If the diagonal were nudged one time in ten as well, 200 tries would almost surely show it.
    for (int i = 0; i < 200; ++i) {
        const b2Vec2 out = Scene().RevisionAngle(diagonal);
        EXPECT_TRUE(out.x == diagonal.x && out.y == diagonal.y);
    }
}

}  // namespace
