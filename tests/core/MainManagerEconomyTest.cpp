// Rubies, items, item packages and ball skins: what each operation changes and when it saves.

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "MainManagerTestSupport.h"

namespace {

using game_testing::MainManagerTest;

TEST_F(MainManagerTest, AddingRubiesOrItemsDoesNotSave) {
    Main()->AddGold(25);
    Main()->AddItem(2, 4);
    EXPECT_EQ(Main()->GetGold(), 325);
    EXPECT_EQ(Main()->GetItem(2), 4);
    EXPECT_FALSE(UserFileWritten());
}

// Outside amounts (a host grant, a corrupt save) must never wrap a balance around to a debt.
TEST_F(MainManagerTest, AddingRubiesItemsOrScoresStopsAtTheLimit) {
    struct Case {
        const char* name;
        std::function<void()> add;
        std::function<int()> read;
    };
    User().score = {INT_MAX - 5, 0, 0};
    User().itemList = {3, INT_MAX - 1, 0, 0};
    const std::vector<Case> cases{
        {"rubies", [] { Main()->AddGold(INT_MAX); }, [] { return Main()->GetGold(); }},
        {"items", [] { Main()->AddItem(0, INT_MAX); }, [] { return Main()->GetItem(0); }},
        {"package items", [] { Main()->BuyItem(1); }, [] { return Main()->GetItem(1); }},
        {"score", [] { Main()->AddScore(0, 100); }, [] { return Main()->GetScore(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.add();
        EXPECT_EQ(c.read(), INT_MAX);
        c.add();
        EXPECT_EQ(c.read(), INT_MAX);
    }
}

TEST_F(MainManagerTest, SpendingRubiesRefusesWhenShortAndSavesWhenPaid) {
    EXPECT_FALSE(Main()->UseGold(301));
    EXPECT_EQ(Main()->GetGold(), 300);
    EXPECT_FALSE(UserFileWritten());

    EXPECT_TRUE(Main()->UseGold(300));
    EXPECT_EQ(Main()->GetGold(), 0);
    ASSERT_TRUE(UserFileWritten());
    EXPECT_EQ(SavedUser()->gold, 0);
    EXPECT_EQ(SavedUser()->saveCount, 1);
    EXPECT_FALSE(DeviceFileWritten()) << "a plain save leaves the device file alone";
    EXPECT_TRUE(Host().Sent().empty()) << "a plain save uploads and reports nothing";
}

TEST_F(MainManagerTest, UsingAnItemTakesOneAndSavesButNotFromNone) {
    EXPECT_TRUE(Main()->UseItem(0));
    EXPECT_EQ(Main()->GetItem(0), 2);
    EXPECT_EQ(SavedUser()->itemList[0], 2);

    EXPECT_FALSE(Main()->UseItem(3));
    EXPECT_EQ(Main()->GetItem(3), 0);
    EXPECT_EQ(SavedUser()->saveCount, 1);
}

TEST_F(MainManagerTest, AnItemOutsideTheListIsRefused) {
    EXPECT_EQ(Main()->GetItem(4), 0);
    EXPECT_FALSE(Main()->UseItem(-1));
    Main()->AddItem(7, 1);
    EXPECT_EQ(User().itemList, (std::vector<int32_t>{3, 3, 0, 0}));
    EXPECT_TRUE(engine::Log::contains("no item 7"));
}

TEST_F(MainManagerTest, BuyingAPackageChargesItsPriceAndAddsItsItems) {
    EXPECT_TRUE(Main()->CanBuyItem(2));
    EXPECT_TRUE(Main()->BuyItem(2));  // one of item 2 for 200
    EXPECT_EQ(Main()->GetGold(), 100);
    EXPECT_EQ(User().itemList, (std::vector<int32_t>{3, 3, 1, 0}));
    EXPECT_EQ(SavedUser()->itemList[2], 1);

    EXPECT_FALSE(Main()->CanBuyItem(3));
    EXPECT_FALSE(Main()->BuyItem(3));
    EXPECT_TRUE(Main()->CanBuyItem(0));  // 100 for 100
    EXPECT_EQ(User().itemList, (std::vector<int32_t>{3, 3, 1, 0}));
    EXPECT_EQ(SavedUser()->saveCount, 1);

    EXPECT_FALSE(Main()->CanBuyItem(4));
    EXPECT_FALSE(Main()->BuyItem(4));
}

TEST_F(MainManagerTest, ChoosingAnOwnedBallIsFreeAndAnotherIsBoughtOnce) {
    EXPECT_TRUE(Main()->SetBall(5));
    EXPECT_EQ(Main()->GetGold(), 300);

    EXPECT_TRUE(Main()->SetBall(12));
    EXPECT_EQ(Main()->GetGold(), 0);
    EXPECT_TRUE(User().ballList[12]);
    EXPECT_EQ(User().ballIndex, 12);
    EXPECT_EQ(SavedUser()->ballIndex, 12);

    EXPECT_FALSE(Main()->SetBall(13)) << "no rubies left";
    EXPECT_FALSE(User().ballList[13]);
    EXPECT_EQ(User().ballIndex, 12);

    EXPECT_TRUE(Main()->SetBall(5));
    EXPECT_EQ(User().ballIndex, 5);
    EXPECT_EQ(SavedUser()->saveCount, 3);

    EXPECT_FALSE(Main()->SetBall(25));
}

TEST_F(MainManagerTest, BallPropertiesComeFromTheSkinTableWithMinusOneForTheSkinInUse) {
    EXPECT_EQ(Main()->GetBallDoubleRadius(-1), 16);  // default skin 5: size step 1, kind 0
    EXPECT_EQ(Main()->GetBallKind(-1), 0);
    EXPECT_EQ(Main()->GetBallPrice(-1), 300);
    EXPECT_EQ(Main()->GetBallDoubleRadius(24), 28);
    EXPECT_EQ(Main()->GetBallKind(24), 4);
}

TEST_F(MainManagerTest, BallImageNamesJoinShapeDiameterAndClampedLevel) {
    const struct {
        int ball;
        int level;
        const char* image;
    } cases[] = {
        {10, 7, "circle20_5.webp"}, {11, 0, "Square20_1.webp"},  {2, 3, "triangle12_3.webp"},
        {18, 1, "pentagon24_1.webp"}, {24, 5, "star28_5.webp"}, {-1, 2, "circle16_2.webp"},
    };
    for (const auto& c : cases) EXPECT_EQ(Main()->GetBallImage(c.ball, c.level), c.image) << c.ball << ":" << c.level;
}

TEST_F(MainManagerTest, ABallOutsideTheTableFallsBackToTheDefaultSkin) {
    User().ballIndex = 99;  // as a damaged save file could say
    EXPECT_EQ(Main()->GetBallImage(-1, 1), "circle16_1.webp");
    EXPECT_EQ(Main()->GetBallDoubleRadius(40), 16);
    EXPECT_TRUE(engine::Log::contains("no ball skin 99"));
}

}  // namespace
