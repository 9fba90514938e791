// The ball-skin shop: what the list shows, buying and selecting by a real tap, the refusal with
// too few rubies, the buy sparkle, scrolling without buying, skins scrolled out of view, closing
// and the look of the whole popup.

#include <gtest/gtest.h>

#include <string>

#include "PopupTestSupport.h"
#include "bridge/HostRequestId.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "menus/ShopPopup.h"

namespace {

using engine::Vec2;

// Drives a ShopPopup in a running scene and checks it from the player's side. Taps are aimed at a
// button's current place on the screen, so they pass through the scrolling list and its clipping
// instead of calling a handler. Results are read from the user record in MainManager, from the
// popup's own nodes, and from the recorded clicks, host requests and saved files. OpenShop must
// run before any helper that reads the popup, and a test that needs other rubies or skins changes
// the user before that.
constexpr int kSkinCount = 25;
constexpr int kDefaultSkin = UserInfo::kDefaultBallIndex;

class ShopPopupTest : public game_testing::PopupTestFixture {
protected:
    // Loads the sheets before any shop is opened. A failed ASSERT here is fatal in SetUp, so
    // googletest skips the test body.
    void SetUp() override {
        PopupTestFixture::SetUp();
        for (const char* sheet : {"pList/ball.plist", "pList/4_shop.plist"})
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
    }

    // The local reference ends with this method, so the scene keeps the popup alive and shop_ must
    // not be used after a close. closes_ is not reset, so it adds up over several openings in one
    // test.
    void OpenShop() {
        auto popup = ShopPopup::CreateLayer(false, [this] { ++closes_; });
        shop_ = popup.get();
        Open(popup.get());
    }

    engine::Button* SkinButton(int ball) const { return shop_->GetBallButtons().at(ball); }
    // The centre of a skin button on the screen, wherever the list has scrolled it.
    Vec2 SkinButtonCentre(int ball) const {
        engine::Button* button = SkinButton(ball);
        return button->convertToWorldSpace(button->getAnchorPointInPoints());
    }
    void TapSkin(int ball) { Tap(SkinButtonCentre(ball)); }

    // Both marks are children of every skin button and are shown or hidden, not added and removed,
    // so the lookup must succeed even for a skin not owned.
    bool MarkShown(int ball, int tag) const { return SkinButton(ball)->getChildByTag(tag)->isVisible(); }
    // Counts all children with the tag, because a lookup by tag would return one sparkle and miss
    // a second stacked on it.
    int SparkleCount(int ball) const {
        int count = 0;
        for (const auto& child : SkinButton(ball)->getChildren())
            if (child->getTag() == ShopPopup::kBuyAnimationTag) ++count;
        return count;
    }
    // Only `inUse` carries the in-use mark; the owned mark is on exactly the other owned skins.
    void ExpectMarks(int inUse) const {
        const UserInfo* user = MainManager::GetInstance()->GetUser();
        // Goes through all 25 skins so that a mark left on the previous skin fails too. With skin
        // 0 just bought, 0 shows only the in-use mark and the default skin only the owned one.
        for (int ball = 0; ball < kSkinCount; ++ball) {
            EXPECT_EQ(MarkShown(ball, ShopPopup::kInUseMarkTag), ball == inUse) << ball;
            EXPECT_EQ(MarkShown(ball, ShopPopup::kOwnedMarkTag), ball != inUse && user->ballList[ball]) << ball;
        }
    }
    // Relies on the ruby count being the first visible text in the popup; a text placed before it
    // would be read instead.
    std::string RubyText() const { return VisibleTexts(shop_).front(); }

    static UserInfo* User() { return MainManager::GetInstance()->GetUser(); }

    ShopPopup* shop_ = nullptr;
    int closes_ = 0;
};

TEST_F(ShopPopupTest, ListsEverySkinTwoToARowWithItsPictures) {
    OpenShop();
    ASSERT_EQ(shop_->GetBallButtons().size(), static_cast<size_t>(kSkinCount));
    const auto& rows = shop_->GetSkinList()->getItems();
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows.front()->getChildrenCount(), 2u);
    EXPECT_EQ(rows.back()->getChildrenCount(), 1u);
    // A button sits in a column node inside its row, and the column's tag is its place there: 24 =
    // 12 * 2 + 0 is column 0 of the last row, 3 = 1 * 2 + 1 is column 1.
    EXPECT_EQ(SkinButton(24)->getParent()->getParent(), rows.back().get());
    EXPECT_EQ(SkinButton(24)->getParent()->getTag(), 0);
    EXPECT_EQ(SkinButton(3)->getParent()->getTag(), 1);

    MainManager* manager = MainManager::GetInstance();
    for (int ball : {0, 7, 24}) {
        EXPECT_TRUE(ShowsFrame(SkinButton(ball), manager->GetBallShopImage(ball))) << ball;
        EXPECT_TRUE(ShowsFrame(SkinButton(ball),
                               "ball_" + std::to_string(manager->GetBallDoubleRadius(ball)) + "mm.webp"))
            << ball;
    }
    EXPECT_EQ(RubyText(), "300");
    ExpectMarks(kDefaultSkin);
    // The list opens at its top: the first row lies in the window, right under its top edge.
    EXPECT_GT(SkinButtonCentre(0).y, SkinButtonCentre(2).y);
    // The window starts at y 483 and is 450 high, so its top is at 933 and the first centre is due
    // at 831.5.
    EXPECT_NEAR(SkinButtonCentre(0).y, 483.f + 450.f - 101.5f, 0.5f);
}

TEST_F(ShopPopupTest, BuyingWithExactlyThePriceLeavesNoRubiesSelectsAndSaves) {
    ASSERT_EQ(MainManager::GetInstance()->GetBallPrice(0), 300);
    OpenShop();
    TapSkin(0);
    EXPECT_EQ(MainManager::GetInstance()->GetGold(), 0);
    EXPECT_EQ(User()->ballIndex, 0);
    EXPECT_TRUE(User()->ballList[0]);
    // Looks in the saved file too, since the record in memory would look right even if the
    // purchase was never written.
    EXPECT_NE(ReadData("userInfo.json").find("\"gold\":0"), std::string::npos);
    EXPECT_EQ(RubyText(), "0");
    ExpectMarks(0);  // the old skin keeps its owned mark
    EXPECT_EQ(SparkleCount(0), 1);
    EXPECT_EQ(ClickCount(), 1);
    EXPECT_EQ(Host().Count(kRequestToastMessage), 0);
}

TEST_F(ShopPopupTest, TooFewRubiesOnlyShowsTheNotEnoughRubyToast) {
    MainManager::GetInstance()->GetUser()->gold = 299;
    OpenShop();
    TapSkin(1);
    EXPECT_EQ(MainManager::GetInstance()->GetGold(), 299);
    EXPECT_EQ(User()->ballIndex, kDefaultSkin);
    EXPECT_FALSE(User()->ballList[1]);
    EXPECT_FALSE(DataExists("userInfo.json"));
    EXPECT_EQ(RubyText(), "299");
    ExpectMarks(kDefaultSkin);
    EXPECT_EQ(SparkleCount(1), 0);
    EXPECT_EQ(ClickCount(), 1);
    ASSERT_EQ(Host().Count(kRequestToastMessage), 1);
    EXPECT_EQ(Host().Last(kRequestToastMessage).text, TextManager::GetInstance()->GetText(TEXT_NOT_ENOUGH_RUBY));
}

TEST_F(ShopPopupTest, SelectingAnOwnedSkinIsFree) {
    User()->ballList[3] = true;
    User()->gold = 0;
    OpenShop();
    ExpectMarks(kDefaultSkin);
    TapSkin(3);
    EXPECT_EQ(User()->ballIndex, 3);
    EXPECT_EQ(MainManager::GetInstance()->GetGold(), 0);
    ExpectMarks(3);
    EXPECT_EQ(Host().Count(kRequestToastMessage), 0);
}

TEST_F(ShopPopupTest, TheSparklePlaysOnceAtATimeAndAgainAfterItEnded) {
    OpenShop();
    TapSkin(kDefaultSkin);  // already in use: costs nothing, still sparkles
    EXPECT_EQ(MainManager::GetInstance()->GetGold(), 300);
    EXPECT_EQ(User()->ballIndex, kDefaultSkin);
    ASSERT_EQ(SparkleCount(kDefaultSkin), 1);
    auto* sparkle = dynamic_cast<engine::SkeletonAnimation*>(
        SkinButton(kDefaultSkin)->getChildByTag(ShopPopup::kBuyAnimationTag));
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getCurrentAnimationName(), "buy");
    EXPECT_EQ(sparkle->getLocalZOrder(), ShopPopup::kBuyAnimationTag);
    const float duration = sparkle->getAnimationDuration("buy");
    ASSERT_GT(duration, 0.f);

    TapSkin(kDefaultSkin);
    EXPECT_EQ(SparkleCount(kDefaultSkin), 1);
    EXPECT_EQ(ClickCount(), 2);

    // Turns seconds into frames at 60 a second. The cast drops a part frame, so 1.01 s would give
    // 60 + 3 = 63 frames; the extra three carry the sparkle past its end and removal.
    RunFrames(static_cast<int>(duration * 60.f) + 3);
    EXPECT_EQ(SparkleCount(kDefaultSkin), 0);
    TapSkin(kDefaultSkin);
    EXPECT_EQ(SparkleCount(kDefaultSkin), 1);
}

TEST_F(ShopPopupTest, DraggingTheListScrollsItAndBuysNothing) {
    OpenShop();
    const Vec2 start = SkinButtonCentre(0);
    engine::TouchInjector finger;
    finger.press(start);
    finger.drag(start + Vec2(0.f, 300.f), 10);
    finger.release();
    RunFrames(1);
    // The press began on skin 0, so the drag has to take the touch away from that button. More
    // than 250 of the 300 units must reach the list, which leaves some slack.
    EXPECT_GT(SkinButtonCentre(0).y, start.y + 250.f);
    EXPECT_EQ(User()->ballIndex, kDefaultSkin);
    EXPECT_EQ(MainManager::GetInstance()->GetGold(), 300);
    EXPECT_EQ(ClickCount(), 0);
}

TEST_F(ShopPopupTest, ASkinScrolledOutOfTheWindowCannotBePressed) {
    OpenShop();
    engine::ListView* list = shop_->GetSkinList();
    // Lifts the first centre from 831.5 to 1081.5, past the window's top at 933 but below 1280, so
    // a finger can still land there.
    list->setContentOffset(list->getContentOffset() + Vec2(0.f, 250.f));
    const Vec2 hidden = SkinButtonCentre(0);
    ASSERT_GT(hidden.y, 483.f + 450.f);  // above the window, yet on the screen
    ASSERT_LT(hidden.y, 1280.f);
    Tap(hidden);
    EXPECT_EQ(User()->ballIndex, kDefaultSkin);
    EXPECT_EQ(ClickCount(), 0);

    TapSkin(4);  // a row still in the window answers
    EXPECT_EQ(User()->ballIndex, 4);
}

TEST_F(ShopPopupTest, CloseButtonAndBackKeyCloseOnceWithAClick) {
    OpenShop();
    Tap(Vec2(666.f, 1224.f));
    EXPECT_EQ(closes_, 1);
    EXPECT_EQ(ClickCount(), 1);
    EXPECT_EQ(RunningScene()->getChildrenCount(), 0u);

    OpenShop();
    // Two presses before the next frame must end in a single close. Both counters carry on from
    // the first half, so 2 means one more.
    PressBackKey();
    PressBackKey();
    EXPECT_EQ(closes_, 1);  // the key only schedules the close
    RunFrames(1);
    EXPECT_EQ(closes_, 2);
    EXPECT_EQ(ClickCount(), 2);
    EXPECT_EQ(RunningScene()->getChildrenCount(), 0u);
}

TEST_F(ShopPopupTest, TitleFollowsTheLanguage) {
    const struct {
        int languageIndex;
        const char* title;
    } cases[] = {{0, "shop_title_kr.webp"}, {1, "shop_title_en.webp"}, {2, "shop_title_jp.webp"},
                 {5, "shop_title_en.webp"}};
    for (const auto& c : cases) {
        // Set before the popup is built, so that the new popup picks its title by it. Index 5 has
        // no title of its own here and gets the English one.
        MainManager::GetInstance()->languageIndex = c.languageIndex;
        OpenShop();
        EXPECT_TRUE(ShowsFrame(shop_, c.title)) << c.languageIndex;
        shop_->removeFromParent();
    }
}

TEST_F(ShopPopupTest, ScreenshotShowsTheBoardOverTheDimmedScene) {
    // White under the popup gives the dimming a known colour to compare with; it goes in first so
    // that the popup draws over it.
    RunningScene()->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255)).get());
    MainManager::GetInstance()->languageIndex = 1;
    User()->ballList[0] = true;
    OpenShop();
    engine::Image shot = Screenshot("shop_popup.png");
    EXPECT_TRUE(CloseTo(PixelAt(shot, 6.f, 640.f), kDimmedWhite));     // left of the board
    EXPECT_FALSE(CloseTo(PixelAt(shot, 360.f, 640.f), kDimmedWhite));  // the board

    TapSkin(1);  // bought with the 300 rubies: in use and sparkling
    RunFrames(10);
    Screenshot("shop_popup_bought.png");
    shop_->GetSkinList()->jumpToBottom();
    Screenshot("shop_popup_bottom.png");
}

}  // namespace
