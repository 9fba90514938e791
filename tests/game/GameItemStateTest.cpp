// The items' named changes, without a scene: the continue prices climbed to the last one, the
// versus game's one free drop and the extra balls that last one turn.

#include <gtest/gtest.h>

#include "game/GameItemState.h"

namespace {

TEST(GameItemStateTest, EachBoughtContinueAsksTheNextPriceUntilTheLastOne) {
    GameItemState items;
    const int lastPriceIndex = 2;
    for (const int expected : {1, 2, 2, 2}) {
        items.CountContinue(lastPriceIndex);
        EXPECT_EQ(items.ContinuesUsed(), expected);
    }
}

TEST(GameItemStateTest, AGameHasOneFreeDropAndTheExtraBallsLastUntilTheTurnsEnd) {
    GameItemState items;
    EXPECT_TRUE(items.TakeFreeDrop());
    EXPECT_FALSE(items.TakeFreeDrop());
    EXPECT_EQ(items.FreeDropsLeft(), 0);

    items.AddItemBalls(15);
    EXPECT_EQ(items.ItemBalls(), 15);
    items.EndTurn();
    EXPECT_EQ(items.ItemBalls(), 0);
}

}  // namespace
