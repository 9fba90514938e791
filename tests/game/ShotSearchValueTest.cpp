// How the strong bot judges a board: a low block weighs by its hit points, so wearing it down is
// worth more than the same damage higher up (a ball that hits a low block from below falls
// straight back, so its hit points, not only its place, threaten the game).

#include <gtest/gtest.h>

#include "FlightTestSupport.h"
#include "game/ShotSearch.h"

namespace {

using namespace game_testing;

class ShotSearchValueTest : public PlaySceneFixture {};

TEST_F(ShotSearchValueTest, DamageToALowBlockIsWorthMoreThanTheSameDamageHigherUp) {
    GameScene& scene = StartEmptyStage(20);
    PlaceBlock(3, 1, 10030);   // a normal block of 30 on row 1, about to reach the bottom line
    PlaceBlock(8, 10, 10030);  // the same block far from it
    const double untouched = ShotSearch::BoardValue(scene);
    MutableStatusAt(3, 1)->hp = 20;
    const double lowHit = ShotSearch::BoardValue(scene);
    MutableStatusAt(3, 1)->hp = 30;
    MutableStatusAt(8, 10)->hp = 20;
    const double highHit = ShotSearch::BoardValue(scene);
    EXPECT_GT(highHit, untouched);
    EXPECT_GT(lowHit, highHit);
}

TEST_F(ShotSearchValueTest, ABlockCloserToTheBottomLineIsWorse) {
    GameScene& scene = StartEmptyStage(20);
    PlaceBlock(3, 6, 10030);
    const double far = ShotSearch::BoardValue(scene);
    Scene().SetBlock(Cell(3, 6), 0);
    PlaceBlock(3, 2, 10030);
    EXPECT_LT(ShotSearch::BoardValue(scene), far);
}

}  // namespace
