// The result popup's buttons, its back key and the host messages it listens to: the three ways
// out, sharing, the rewarded advertisement, the play-time present, the versus rematch.

#include "InGamePopupTestSupport.h"
#include "bridge/HostMessage.h"
#include "bridge/HostRequestId.h"
#include "core/GameClock.h"
#include "menus/RewardPopup.h"
#include "menus/TresureBoxPopup.h"
#include "popups/GameResultPopup.h"

namespace {

// Screen points of the popup's buttons. The one at (355, 248) changes its task with the result:
// next after a cleared stage, retry after a failed one or in classic mode, and the rematch request
// in versus.
const engine::Vec2 kCloseButton(644.5f, 871.f);
const engine::Vec2 kRetryOrNextButton(355.f, 248.f);
const engine::Vec2 kShareButton(70.f, 868.f);
const engine::Vec2 kRewardAdButton(360.f, 100.f);

// This result and kFailedStage differ in their first and fourth entries. The first leads to the
// next button, the second to retry.
const std::vector<int> kClearedStage{1, 0, 5, 3, 0, 0};
const std::vector<int> kFailedStage{0, 0, 5, 0, 0, 0};
const std::vector<int> kVersusWon{1, 10, 8, 30};
const std::vector<std::string> kVersusNames{"kr", "Minji", "us", "Oliver417"};

// Tests open a result with OpenResult and act on it by taps, the back key or messages from
// HostSends. They then read the outcome in three places: the callback counters, the requests the
// recording host received, and the state held by MainManager and NetworkManager. These managers
// are shared, so a test sets the state it depends on before it opens the popup.
class ResultPopupButtonTest : public game_testing::InGamePopupTest {
protected:
    // Puts the system clock back before the rest is torn down, so that no replaced clock carries
    // over into the next test.
    void TearDown() override {
        GameClock::UseSystemClock();
        InGamePopupTest::TearDown();
    }

    // The callbacks go in as retry, next, close. The names stay empty except in the versus tests.
    engine::RefPtr<GameResultPopup> OpenResult(GameMode mode, std::vector<int> results,
                                               std::vector<std::string> names = {}) {
        return Attach(GameResultPopup::CreateLayer(
            mode, std::move(results), std::move(names), [this] { ++retry_; }, [this] { ++next_; },
            [this] { ++close_; }));
    }

    // The present stands at (420, 730) in the space of a 760 high board centred on (359, 525); a
    // taller board only reaches further down.
    static engine::Vec2 PresentButton() {
        // The height works out as 525 - 380 + 730 = 875 on the screen. Only the width is read from
        // the picture, because the height is fixed at 760 for the reason above.
        return {359.f - FrameSize("stage_popup.webp").width / 2.f + 420.f, 525.f - 760.f / 2.f + 730.f};
    }
    // Delivers a message of the given kind through the same entry the bridge uses. What the popup
    // does in answer may need a frame, so tests run one before they look at it.
    static void HostSends(char kind) {
        const std::vector<signed char> message = HostMessage::Make(kind);
        NetworkManager::GetInstance()->ReceiveInterMsg(message.data(), message.size());
    }
    // Matches a whole text, so "50" is not found inside "350".
    static bool HasText(const engine::Node* root, const std::string& text) {
        const std::vector<std::string> texts = VisibleTexts(root);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Counts only direct children of the scene, whether visible or not; a popup placed inside
    // another one is missed.
    template <typename Popup>
    int PopupsOf() const {
        const auto& children = RunningScene()->getChildren();
        return static_cast<int>(std::count_if(children.begin(), children.end(),
                                              [](const auto& child) { return dynamic_cast<Popup*>(child.get()); }));
    }
    static MainManager* Main() { return MainManager::GetInstance(); }
    static NetworkManager* Network() { return NetworkManager::GetInstance(); }

    int retry_ = 0;
    int next_ = 0;
    int close_ = 0;
};

TEST_F(ResultPopupButtonTest, EachWayOutReportsOnceAndClosesThePopup) {
    // Each row names the expected count of all three callbacks. The first two rows tap the same
    // point and differ only in the result, which decides between next and retry.
    const struct {
        const char* name;
        GameMode mode;
        std::vector<int> results;
        std::function<void()> leave;
        int retry, next, close;
    } ways[] = {
        {"next", GameMode::Stage, kClearedStage, [] { Tap(kRetryOrNextButton); }, 0, 1, 0},
        {"retry", GameMode::Stage, kFailedStage, [] { Tap(kRetryOrNextButton); }, 1, 0, 0},
        {"retry classic", GameMode::Classic, {10, 0, 1}, [] { Tap(kRetryOrNextButton); }, 1, 0, 0},
        {"close", GameMode::Stage, kClearedStage, [] { Tap(kCloseButton); }, 0, 0, 1},
        {"back key", GameMode::HundredBall, {10, 0, 0}, [] { Back(); }, 0, 0, 1},
    };
    for (const auto& way : ways) {
        retry_ = next_ = close_ = 0;
        auto popup = OpenResult(way.mode, way.results);
        // Without this the sounds of opening would be in the list, which must hold one click and
        // nothing else.
        ForgetEffects();
        way.leave();
        Back();  // nothing is left to answer it
        EXPECT_EQ(retry_, way.retry) << way.name;
        EXPECT_EQ(next_, way.next) << way.name;
        EXPECT_EQ(close_, way.close) << way.name;
        EXPECT_EQ(popup->getParent(), nullptr) << way.name;
        EXPECT_EQ(EffectsHeard(), std::vector<std::string>{"05"}) << way.name;
    }
}

TEST_F(ResultPopupButtonTest, SharingAsksTheHostAndKeepsThePopup) {
    auto popup = OpenResult(GameMode::Stage, kClearedStage);
    Tap(kShareButton);
    EXPECT_EQ(Host().Count(kRequestShare), 1);
    EXPECT_NE(popup->getParent(), nullptr);
    EXPECT_EQ(TimesHeard("05"), 1);
}

TEST_F(ResultPopupButtonTest, TheRewardedAdvertisementIsOfferedOnlyWhenOneIsLoaded) {
    Main()->SetRewardAds(false, 0);
    auto unloaded = OpenResult(GameMode::Stage, kClearedStage);
    Tap(kRewardAdButton);
    EXPECT_EQ(Host().Count(kRequestRewardAd), 0);
    // Removed so that the next popup is the only one to receive the taps.
    unloaded->removeFromParent();

    Main()->SetRewardAds(true, 1);  // the host reports one loaded
    auto popup = OpenResult(GameMode::Stage, kClearedStage);
    ASSERT_TRUE(Main()->GetReadyRewardAds()) << "opening the popup allows an advertisement";
    Tap(kRewardAdButton);
    EXPECT_EQ(Host().Count(kRequestRewardAd), 1);
    // Asking uses up the loaded advertisement.
    EXPECT_FALSE(Main()->GetReadyRewardAds());
    // Makes an advertisement ready again, so that the missing second request can only come from
    // the disabled button and not from a lack of advertisements.
    Main()->SetRewardAds(true, 1);
    Tap(kRewardAdButton);
    EXPECT_EQ(Host().Count(kRequestRewardAd), 1) << "the button stays disabled until a refresh";
}

// A grant is announced once, by a popup over the result, and the counter moves when the player
// takes it.
TEST_F(ResultPopupButtonTest, AWatchedAdvertisementIsAnnouncedOnceAndCountedWhenTaken) {
    auto popup = OpenResult(GameMode::Stage, kClearedStage);
    const int before = Main()->GetGold();
    HostSends('y');  // the bridge grants the rubies at once
    const int after = before + MetaInfo::GetInstance()->rewardAdRubies;
    EXPECT_EQ(Main()->GetGold(), after);
    // The announcement appears with the frames after the message. Running two also gives a
    // repeated announcement the chance to show itself in the count.
    RunFrames(2);
    ASSERT_EQ(PopupsOf<RewardPopup>(), 1);
    EXPECT_TRUE(HasText(RunningScene(), "x " + std::to_string(MetaInfo::GetInstance()->rewardAdRubies)));
    // The balance has already grown, but the counter keeps the old figure until the player takes
    // the reward.
    EXPECT_TRUE(HasText(popup.get(), std::to_string(before)));

    Tap(OnBoard("common_popup.webp", {360.f, 591.f}, 336.f, 100.f));  // its OK button
    EXPECT_EQ(PopupsOf<RewardPopup>(), 0);
    EXPECT_TRUE(HasText(popup.get(), std::to_string(after)));
    // Taking the reward must also clear the pending grant, or these frames would announce it a
    // second time.
    RunFrames(2);
    EXPECT_EQ(PopupsOf<RewardPopup>(), 0);
}

TEST_F(ResultPopupButtonTest, TheReadyPresentGrantsTheBoxAndCountsItWhenTaken) {
    auto popup = OpenResult(GameMode::Stage, kClearedStage);
    ASSERT_TRUE(ShowsFrame(popup.get(), "playtime_on.webp"));
    const int before = Main()->GetGold();

    Tap(PresentButton());
    // The rubies are granted on the tap, not when the box is taken, so leaving the box early loses
    // nothing.
    EXPECT_EQ(Main()->GetGold(), before + MetaInfo::GetInstance()->treasureBoxRubies);
    EXPECT_TRUE(ShowsFrame(popup.get(), "playtime_off.webp"));
    EXPECT_TRUE(HasText(popup.get(), std::to_string(before))) << "the counter waits for the box to be taken";
    const TresureBoxPopup* box = FindVisible<TresureBoxPopup>(RunningScene());
    ASSERT_NE(box, nullptr);
    // The box stands beside the result popup in the scene, not inside it.
    EXPECT_EQ(box->getParent(), popup->getParent());

    Back();  // answered by the box, not by the result popup
    // The box leaves only after popupActionDelay; the extra 0.1 seconds are six frames of margin.
    RunFor(MetaInfo::GetInstance()->popupActionDelay + 0.1f);
    EXPECT_EQ(FindVisible<TresureBoxPopup>(RunningScene()), nullptr);
    EXPECT_TRUE(HasText(popup.get(), std::to_string(Main()->GetGold())));
    EXPECT_EQ(close_, 0);

    // With the box gone the same key reaches the result popup, which had not reported before.
    Back();
    EXPECT_EQ(close_, 1);
}

TEST_F(ResultPopupButtonTest, APresentNotYetReadyDoesNothing) {
    // An access time of right now means the waiting time has only begun. It is set before opening
    // because the popup shows the present's state from the start.
    Main()->GetUser()->lastAccessEventTime = GameClock::NowUnixSeconds();
    auto popup = OpenResult(GameMode::Stage, kClearedStage);
    EXPECT_TRUE(ShowsFrame(popup.get(), "playtime_off.webp"));
    EXPECT_FALSE(ShowsFrame(popup.get(), "playtime_on.webp"));
    const int before = Main()->GetGold();
    // Calls the handler directly as well as tapping, so that both the handler and the button are
    // shown to refuse.
    popup->OnClick_Present();
    Tap(PresentButton());
    EXPECT_EQ(Main()->GetGold(), before);
    EXPECT_EQ(FindVisible<TresureBoxPopup>(RunningScene()), nullptr);
}

TEST_F(ResultPopupButtonTest, AskingForARematchKeepsThePopupWithTheButtonDisabled) {
    auto popup = OpenResult(GameMode::Multi, kVersusWon, kVersusNames);
    Tap(kRetryOrNextButton);
    EXPECT_TRUE(Network()->Versus().PlayerAskedForRematch());
    EXPECT_EQ(Host().Count(kRequestGameRematch), 1);
    // The opponent has not asked yet, so the request goes out but no game starts.
    EXPECT_EQ(Host().Count(kRequestGameStartRematch), 0);
    EXPECT_NE(popup->getParent(), nullptr);
    EXPECT_EQ(retry_, 0);

    // The button is disabled after the first request, so the host is asked once however often the
    // player taps.
    Tap(kRetryOrNextButton);
    EXPECT_EQ(Host().Count(kRequestGameRematch), 1);
}

TEST_F(ResultPopupButtonTest, ARematchBothAskedForStarts) {
    Network()->Versus().OpponentAsksForRematch();
    OpenResult(GameMode::Multi, kVersusWon, kVersusNames);
    Tap(kRetryOrNextButton);
    // Compares everything sent, in order: the player's request goes before the start, and opening
    // the popup sends nothing of its own.
    EXPECT_EQ(Host().SentIds(), (std::vector<int>{kRequestGameRematch, kRequestGameStartRematch}));
}

TEST_F(ResultPopupButtonTest, TheRematchFollowsTheOpponentsConnection) {
    // The connection is lost before opening, so the button has to start out disabled.
    Network()->Versus().LoseOpponent();
    auto popup = OpenResult(GameMode::Multi, kVersusWon, kVersusNames);
    Tap(kRetryOrNextButton);
    EXPECT_EQ(Host().Count(kRequestGameRematch), 0) << "no opponent to ask";

    HostSends('j');  // the opponent is back
    // The popup reacts to the message in the next frame, where it shows the notice and enables the
    // button.
    RunFrames(1);
    EXPECT_EQ(Host().Count(kRequestToastMessage), 1);
    EXPECT_EQ(Host().Last(kRequestToastMessage).text, TextManager::GetInstance()->GetText(TEXT_VERSUS_NOTICE));
    Tap(kRetryOrNextButton);
    EXPECT_EQ(Host().Count(kRequestGameRematch), 1);

    // Takes back the earlier request, so that the last tap is refused because the opponent is gone
    // and not because the player had already asked.
    Network()->Versus().WithdrawRematch();
    HostSends('u');  // the opponent left
    RunFrames(1);
    EXPECT_EQ(Host().Count(kRequestToastMessage), 2);
    Tap(kRetryOrNextButton);
    EXPECT_EQ(Host().Count(kRequestGameRematch), 1);
}

TEST_F(ResultPopupButtonTest, MessagesOfAnotherModeAreIgnored) {
    auto versus = OpenResult(GameMode::Multi, kVersusWon, kVersusNames);
    // Noted before the message, since the balance itself grows at once. The popup still showing
    // this old figure proves that it ignored the message.
    const std::string rubies = std::to_string(Main()->GetGold());
    HostSends('y');
    RunFrames(1);
    EXPECT_TRUE(HasText(versus.get(), rubies)) << "versus does not refresh on a watched advertisement";
    versus->removeFromParent();

    OpenResult(GameMode::Stage, kClearedStage);
    // The reverse case: an opponent leaving means nothing to a stage result, so no notice is sent.
    HostSends('u');
    RunFrames(1);
    EXPECT_EQ(Host().Count(kRequestToastMessage), 0);
}

TEST_F(ResultPopupButtonTest, ThePopupListensToTheHostWhileItLives) {
    // A starting count to compare with, as other listeners may already be registered.
    const size_t listeners = Network()->GetRefreshCallbackCount();
    {
        auto popup = OpenResult(GameMode::Stage, kClearedStage);
        EXPECT_EQ(Network()->GetRefreshCallbackCount(), listeners + 1);
        // The tap takes the popup out of the scene, but the local reference still holds it. It is
        // destroyed at the end of this block, and its listener must be gone by then.
        Tap(kRetryOrNextButton);
    }
    EXPECT_EQ(Network()->GetRefreshCallbackCount(), listeners);
}

}  // namespace
