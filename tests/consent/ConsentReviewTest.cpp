// The options menu's consent button: offered only while the consent rules apply, and the review
// it opens over the running scene (input below paused, resumed when the review closes; a
// withdrawal ends the game and the next start asks again).

#include <gtest/gtest.h>

#include "ConsentTestSupport.h"
#include "consent/ConsentReview.h"
#include "consent/GdprPopup.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"

namespace {

using engine::Vec2;

constexpr Vec2 kBoardOrigin(360.f - 344.f, 640.f - 350.f);
constexpr Vec2 kClose = kBoardOrigin + Vec2(610.f, 610.f);
constexpr Vec2 kLeft = kBoardOrigin + Vec2(180.f, 130.f);   // agree B, yes
constexpr Vec2 kRight = kBoardOrigin + Vec2(496.f, 130.f);  // disagree, no

class ConsentReviewTest : public game_testing::ConsentTestFixture {
protected:
    // The running scene as the main menu leaves it: its own layer, then the options menu, each
    // with a touch listener of its own.
    void ShowOptionsMenu() {
        for (engine::RefPtr<engine::Node>* node : {&menuLayer_, &optionsMenu_}) {
            *node = engine::Node::create();
            auto listener = engine::EventListenerTouchOneByOne::create();
            listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
            engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
                listener.get(), node->get());
            listeners_.push_back(listener);
            RunningScene()->addChild(node->get());
        }
        RunFrames(1);
    }

    GdprPopup* OpenReview() {
        OpenConsentReview(optionsMenu_.get(), [this] { ++refreshes_; });
        RunFrames(1);
        return dynamic_cast<GdprPopup*>(RunningScene()->getChildren().back().get());
    }

    bool MenuLayerPaused() const { return listeners_[0]->isPaused(); }
    bool OptionsMenuPaused() const { return listeners_[1]->isPaused(); }

    engine::RefPtr<engine::Node> menuLayer_, optionsMenu_;
    std::vector<engine::RefPtr<engine::EventListenerTouchOneByOne>> listeners_;
    int refreshes_ = 0;
};

TEST_F(ConsentReviewTest, TheButtonIsOfferedOnlyWhileTheConsentRulesApply) {
    const struct {
        const char* country;
        bool agreedBefore;
        bool offered;
    } cases[] = {{"de", false, true}, {"de", true, true}, {"us", false, false}, {"null", false, false},
                 {"us", true, true}};  // agreed in the list, now elsewhere: the review stays
    for (const auto& c : cases) {
        engine::UserDefault::getInstance()->setBoolForKey(GdprManager::kAgreeKey, c.agreedBefore);
        engine::UserDefault::getInstance()->setBoolForKey(GdprManager::kCheckOnKey, !c.agreedBefore);
        StartConsent(c.country)->checkGdprOn();
        EXPECT_EQ(ConsentReviewAvailable(), c.offered) << c.country << " " << c.agreedBefore;
    }
}

TEST_F(ConsentReviewTest, TheReviewPausesWhatLiesBelowAndClosingKeepsTheConsent) {
    StartConsent("de")->setAgree();
    ShowOptionsMenu();
    engine::RefPtr<GdprPopup> review(OpenReview());  // held, so the closed popup can still be asked
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->GetMode(), GDPR_BTN_OPTION);
    EXPECT_FALSE(MenuLayerPaused()) << "the scene's first child keeps its input";
    EXPECT_TRUE(OptionsMenuPaused());

    Tap(kClose);
    RunFrames(2);
    EXPECT_EQ(review->getParent(), nullptr);
    EXPECT_FALSE(OptionsMenuPaused());
    EXPECT_EQ(refreshes_, 1);
    EXPECT_EQ(Stored(GdprManager::kAgreeKey), "true");
    EXPECT_TRUE(ConsentReviewAvailable());
}

TEST_F(ConsentReviewTest, NoOnTheNoticeReturnsToTheMenuWithTheConsentKept) {
    StartConsent("de")->setAgree();
    ShowOptionsMenu();
    OpenReview();
    Tap(kRight);
    Tap(kRight);
    EXPECT_EQ(refreshes_, 1);
    EXPECT_FALSE(Ended());
    EXPECT_EQ(Stored(GdprManager::kAgreeKey), "true");
    EXPECT_EQ(Stored(GdprManager::kCheckOnKey), "false");
}

TEST_F(ConsentReviewTest, AWithdrawalEndsTheGameAndTheNextStartAsksAgain) {
    StartConsent("de")->setAgree();
    ShowOptionsMenu();
    OpenReview();
    Tap(kRight);  // disagree: the notice
    Tap(kLeft);   // yes: withdraw
    RunFrames(18);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(refreshes_, 0);
    EXPECT_EQ(Stored(GdprManager::kAgreeKey), "false");
    EXPECT_EQ(Stored(GdprManager::kCheckOnKey), "true");

    engine::UserDefault::reset();
    EXPECT_TRUE(StartConsent("de")->checkGdprOn());
}

}  // namespace
