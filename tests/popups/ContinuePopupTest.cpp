// The continue offer: what it shows, the countdown that gives up for the player, and the three
// ways the player answers, each reporting exactly once and closing the popup.

#include "InGamePopupTestSupport.h"
#include "engine/sprites/ProgressTimer.h"
#include "popups/ContinuePopup.h"

namespace {

// Each test opens an offer with OpenOffer, answers it by a tap, the back key, a direct call or by
// letting time run, and then reads the two counters that the popup's callbacks raise. The counters
// belong to the fixture, so a test that opens several offers adds them up unless it resets them.
class ContinuePopupTest : public game_testing::InGamePopupTest {
protected:
    engine::RefPtr<ContinuePopup> OpenOffer(int price) {
        return Attach(ContinuePopup::CreateLayer(price, [this] { ++continued_; }, [this] { ++gaveUp_; }));
    }

    static engine::Vec2 OnOfferBoard(float x, float y) { return OnBoard("continue_popup.webp", {359.f, 525.f}, x, y); }
    static engine::Vec2 CloseButton() { return OnOfferBoard(588.f, 694.f); }
    static engine::Vec2 ContinueButton() { return OnOfferBoard(298.5f, 104.f); }

    // Needs a visible ProgressTimer under the popup, as the found pointer is used directly. 100 is
    // a full countdown and the value falls as time runs.
    static float Countdown(const ContinuePopup* popup) {
        return FindVisible<engine::ProgressTimer>(popup)->getPercentage();
    }

    int continued_ = 0;
    int gaveUp_ = 0;
};

TEST_F(ContinuePopupTest, ShowsThePriceItWasGivenAndTheRubiesWithoutCharging) {
    const std::vector<int>& ladder = MetaInfo::GetInstance()->continuePrices;
    // Adding the difference brings the balance to exactly 50 whatever it was before: from 120 it
    // adds -70.
    MainManager::GetInstance()->AddGold(50 - MainManager::GetInstance()->GetGold());
    // The cheapest and dearest ends are taken from the loaded ladder, which must not be empty.
    for (int price : {ladder.front(), ladder.back()}) {
        auto popup = OpenOffer(price);
        const std::vector<std::string> texts = VisibleTexts(popup.get());
        EXPECT_NE(std::find(texts.begin(), texts.end(), std::to_string(price)), texts.end()) << price;
        EXPECT_NE(std::find(texts.begin(), texts.end(), "50"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), TextManager::GetInstance()->GetText(TEXT_CONTINUE_QUESTION)),
                  texts.end());
        // Answering closes this offer before the next one opens, and both answers together give
        // the count of 2 below. The balance stays at 50, since the popup only reports the answer
        // and leaves charging to its caller.
        popup->OnClick_Yes();
    }
    EXPECT_EQ(continued_, 2);
    EXPECT_EQ(MainManager::GetInstance()->GetGold(), 50);
}

TEST_F(ContinuePopupTest, OpensWithItsSoundAndAFullCountdown) {
    auto popup = OpenOffer(200);
    EXPECT_EQ(EffectsHeard(), std::vector<std::string>{"09"});
    EXPECT_GT(Countdown(popup.get()), 99.f);
    // Half of the countdown fits a continueTime of about 11 seconds: 5.5 / 11 leaves 50 percent.
    // The tolerance of 1 percent is about 0.11 seconds.
    RunFor(5.5f);
    EXPECT_NEAR(Countdown(popup.get()), 50.f, 1.f);
}

TEST_F(ContinuePopupTest, TheCountdownRunningOutGivesUpLikeTheCloseButton) {
    auto popup = OpenOffer(200);
    ForgetEffects();
    // Stops six frames short of the end, and the 0.2 seconds that follow step over it, so the test
    // does not depend on the exact frame.
    RunFor(MetaInfo::GetInstance()->continueTime - 0.1f);
    EXPECT_EQ(gaveUp_, 0);
    EXPECT_NE(popup->getParent(), nullptr);

    RunFor(0.2f);
    EXPECT_EQ(gaveUp_, 1);
    EXPECT_EQ(continued_, 0);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(EffectsHeard(), std::vector<std::string>{"05"});
    // Longer than a whole countdown, so a timer that started over after giving up would show as a
    // second report.
    RunFor(12.f);
    EXPECT_EQ(gaveUp_, 1);
}

TEST_F(ContinuePopupTest, ARefreshStartsTheCountdownAgain) {
    auto popup = OpenOffer(200);
    RunFor(8.f);
    popup->OnRefresh();
    EXPECT_GT(Countdown(popup.get()), 99.f);
    // Without the refresh 16 seconds would have passed and the offer would be over. Counted from
    // the refresh it is only 8, and the next 3.1 seconds bring it to 11.1, just past the end.
    RunFor(8.f);
    EXPECT_EQ(gaveUp_, 0);
    RunFor(3.1f);
    EXPECT_EQ(gaveUp_, 1);
}

TEST_F(ContinuePopupTest, EachAnswerReportsOnceAndClosesThePopup) {
    const struct {
        const char* name;
        std::function<void(ContinuePopupTest&)> answer;
        int continued, gaveUp;
    } answers[] = {
        {"continue button", [](ContinuePopupTest&) { Tap(ContinueButton()); }, 1, 0},
        {"close button", [](ContinuePopupTest&) { Tap(CloseButton()); }, 0, 1},
        {"back key", [](ContinuePopupTest&) { Back(); }, 0, 1},
    };
    for (const auto& a : answers) {
        continued_ = gaveUp_ = 0;
        auto popup = OpenOffer(300);
        // Drops the opening sound, so the list checked below holds only what the answer itself
        // plays.
        ForgetEffects();
        a.answer(*this);
        EXPECT_EQ(continued_, a.continued) << a.name;
        EXPECT_EQ(gaveUp_, a.gaveUp) << a.name;
        EXPECT_EQ(popup->getParent(), nullptr) << a.name;
        EXPECT_EQ(EffectsHeard(), std::vector<std::string>{"05"}) << a.name;
        RunFor(12.f);  // a closed offer's countdown no longer runs
        EXPECT_EQ(continued_ + gaveUp_, 1) << a.name;
    }
}

TEST_F(ContinuePopupTest, AnswersArrivingTogetherCountOnce) {
    auto popup = OpenOffer(300);
    // The handlers are called directly, with no frame between them, so the popup itself has to let
    // the first answer win and ignore the rest.
    popup->OnClick_Yes();
    popup->OnClick_No();
    Back();
    EXPECT_EQ(continued_, 1);
    EXPECT_EQ(gaveUp_, 0);
}

}  // namespace
