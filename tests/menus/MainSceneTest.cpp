// The main menu: what each button kind does, how popups block and release the menu, the
// versus block, the host's ruby grants, the treasure box's waiting time and the way out.

#include <gtest/gtest.h>

#include "MainMenuTestSupport.h"
#include "bridge/HostMessage.h"
#include "bridge/HostRequestId.h"
#include "core/CrossPromotion.h"
#include "engine/events/EventDispatcher.h"
#include "menus/ExitGamePopup.h"
#include "menus/GameCenterPopup.h"
#include "menus/GameOptionPopup.h"
#include "menus/MessagePopup.h"
#include "menus/RewardPopup.h"
#include "menus/ShopPopup.h"
#include "menus/TresureBoxPopup.h"

namespace {

using game_testing::MainMenuFixture;

// Drives an open main menu through its click handlers, real taps, the back key and host messages,
// then reads the outcome from the open popups, the requests the host received, the click count and
// the visible texts. SetUp opens a menu for each test, and a test calls OpenMenu again when it
// needs one that no earlier step has paused. Reactions to host messages and the back key are read
// after a frame has run, so RunFrames stands between the trigger and the check. MenuAnswersTaps is
// the shared probe for whether a popup or a pause has released the menu.
class MainSceneTest : public MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        OpenMenu();
    }
    void Receive(const std::vector<signed char>& message) {
        NetworkManager::GetInstance()->ReceiveInterMsg(message.data(), message.size());
    }
    // Whether a tap on the menu's exit button gets through to the menu.
    bool MenuAnswersTaps() {
        // The count taken first makes the probe demand one additional popup, so an exit dialog
        // that was already open cannot pass for an answer. A dialog it does open is closed with
        // No, and a frame runs, before the next step of the test.
        const size_t before = PopupCount();
        Tap(ExitButtonPoint());
        const bool answered = FrontPopup<ExitGamePopup>() != nullptr && PopupCount() == before + 1;
        if (answered) FrontPopup<ExitGamePopup>()->OnClick_No();
        RunFrames(1);
        return answered;
    }
    engine::Vec2 TreasurePoint() const {
        engine::Button* box = Menu()->GetTreasureButton();
        return box->convertToWorldSpace(box->getAnchorPointInPoints());
    }
    // Matches a whole text, not a part of one: "300" is found in a counter but not in a reward's
    // "x 300".
    bool ShowsRubies(int rubies) const {
        const std::vector<std::string> texts = VisibleTexts(Menu());
        return std::find(texts.begin(), texts.end(), std::to_string(rubies)) != texts.end();
    }
    // The exit button sits at (660, 79) in the title picture, which is centred on (360, 1201).
    static engine::Vec2 ExitButtonPoint() {
        // The picture's lower-left corner is its centre less half its size, and the button's
        // offset is added to that. A title 700 wide and 200 high would start at (10, 1101) and put
        // the button at (670, 1180).
        const engine::Size title = FrameSize("title_en.webp");
        return {360.f - title.width / 2.f + 660.f, 1201.f - title.height / 2.f + 79.f};
    }
};

TEST_F(MainSceneTest, HostRequestKindsSendTheirRequest) {
    const struct {
        ButtonKind kind;
        int request;
    } cases[] = {{BUTTON_ACHIEVEMENT, kRequestAchievements}, {BUTTON_LEADERBOARD, kRequestLeaderboards},
                 {BUTTON_SHARE, kRequestShare},             {BUTTON_FACEBOOK, kRequestFacebook},
                 {BUTTON_YOUTUBE, kRequestYoutube},         {BUTTON_MORE_GAME, kRequestMoreGame},
                 {BUTTON_REWARD_AD, kRequestRewardAd}};
    for (const auto& c : cases) {
        // Remembering how many requests were sent before the click limits the comparison to this
        // case, which must add exactly one request and no other.
        const size_t first = Host().Sent().size();
        const int clicks = ClickCount();
        Menu()->OnClick_Btn(nullptr, c.kind);
        EXPECT_EQ(SentIdsSince(first), std::vector<int>{c.request}) << c.kind;
        EXPECT_EQ(ClickCount(), clicks + 1) << c.kind;
        EXPECT_EQ(PopupCount(), 0u) << c.kind;
    }
    // The rewarded advertisement is withdrawn until the host reports a new one.
    EXPECT_FALSE(MainManager::GetInstance()->GetReadyRewardAds());
    EXPECT_FALSE(Menu()->GetRewardAdButton()->isEnabled());
}

TEST_F(MainSceneTest, PopupKindsPauseTheMenuUntilThePopupCloses) {
    // Both functions look the popup up when they are called, because none exists yet while the
    // table is being built.
    struct Case {
        ButtonKind kind;
        std::function<engine::Node*()> opened;
        std::function<void()> close;
    };
    const Case cases[] = {
        {BUTTON_EXIT, [this] { return FrontPopup<ExitGamePopup>(); }, [this] { FrontPopup<ExitGamePopup>()->OnClick_No(); }},
        {BUTTON_GAME_SERVICE, [this] { return FrontPopup<GameCenterPopup>(); },
         [this] { FrontPopup<GameCenterPopup>()->OnClick_Exit(); }},
        {BUTTON_OPTION, [this] { return FrontPopup<GameOptionPopup>(); },
         [this] { FrontPopup<GameOptionPopup>()->OnClick_Exit(); }},
        {BUTTON_SHOP, [this] { return FrontPopup<ShopPopup>(); }, [this] { FrontPopup<ShopPopup>()->OnClick_Close(); }},
        {BUTTON_BALL_SHOP, [this] { return FrontPopup<ShopPopup>(); },
         [this] { FrontPopup<ShopPopup>()->OnClick_Close(); }},
    };
    for (const Case& c : cases) {
        // Taken away without closing, the popup leaves the menu deaf: its listeners are paused.
        Menu()->OnClick_Btn(nullptr, c.kind);
        // Stops the test here if the wrong popup or none opened, since the next line dereferences
        // the result.
        ASSERT_NE(c.opened(), nullptr) << c.kind;
        c.opened()->removeFromParent();
        RunFrames(1);
        EXPECT_FALSE(MenuAnswersTaps()) << c.kind;

        // The menu from the first half is still paused, so the regular way of closing needs a
        // fresh one.
        OpenMenu();
        Menu()->OnClick_Btn(nullptr, c.kind);
        RunFrames(1);
        c.close();
        // The count is read 0.6 seconds after the close call rather than at once, which leaves
        // room for a popup that takes time to go.
        AdvanceSeconds(0.6f);
        EXPECT_EQ(PopupCount(), 0u) << c.kind;
        EXPECT_TRUE(MenuAnswersTaps()) << c.kind;
    }
}

TEST_F(MainSceneTest, TheVersusButtonBlocksEveryClickForThreeSeconds) {
    Menu()->OnClick_Btn(nullptr, BUTTON_MULTI);
    EXPECT_EQ(Host().Count(kRequestMultiplay), 1);
    EXPECT_TRUE(Menu()->IsPaused());
    // Taken after the versus click, which may count itself, so the later comparison covers only
    // the two blocked clicks.
    const int clicks = ClickCount();
    AdvanceSeconds(2.9f);
    Menu()->OnClick_Btn(nullptr, BUTTON_EXIT);
    Menu()->OnClick_Stage(nullptr, 1);
    EXPECT_EQ(PopupCount(), 0u);
    EXPECT_EQ(ClickCount(), clicks) << "clicks while paused are silent";
    // The two waits bracket the limit: at 2.9 seconds the menu is still blocked, at 2.9 + 0.15 =
    // 3.05 seconds it is free.
    AdvanceSeconds(0.15f);
    EXPECT_FALSE(Menu()->IsPaused());
    Menu()->OnClick_Btn(nullptr, BUTTON_EXIT);
    EXPECT_NE(FrontPopup<ExitGamePopup>(), nullptr);
}

TEST_F(MainSceneTest, ModesAndStagesFreezeTheMenuAndStartTheirGame) {
    const struct {
        std::function<void(MainScene*)> choose;
        // Matched as part of a log line. The text for BUTTON_100BALLS stops before its number, so
        // any number is accepted there.
        const char* logged;
    } cases[] = {
        {[](MainScene* menu) { menu->OnClick_Btn(nullptr, BUTTON_CLASSIC); }, "starting mode 2, number 0"},
        {[](MainScene* menu) { menu->OnClick_Btn(nullptr, BUTTON_100BALLS); }, "starting mode 1, number "},
        {[](MainScene* menu) { menu->OnClick_Stage(nullptr, 1); }, "starting mode 0, number 1"},
    };
    for (const auto& c : cases) {
        // Without this, a line logged by an earlier case could satisfy the check for the present
        // one.
        engine::Log::clearRecent();
        c.choose(Menu());
        EXPECT_TRUE(Menu()->IsPaused());
        EXPECT_TRUE(engine::Log::contains(c.logged)) << c.logged;
        // A chosen mode or stage leaves its menu paused, so the next case would be ignored without
        // a new one.
        OpenMenu();
    }
}

TEST_F(MainSceneTest, TheBackKeyOpensTheExitDialogUnlessAModeIsStarting) {
    PressBackKey();
    RunFrames(1);
    EXPECT_NE(FrontPopup<ExitGamePopup>(), nullptr);
    FrontPopup<ExitGamePopup>()->OnClick_No();

    Menu()->OnClick_Btn(nullptr, BUTTON_CLASSIC);
    // The mode has just been chosen, so the key meets a paused menu. The frame that follows gives
    // a dialog the same chance to appear as in the first half.
    PressBackKey();
    RunFrames(1);
    EXPECT_EQ(FrontPopup<ExitGamePopup>(), nullptr);
}

TEST_F(MainSceneTest, YesOnTheExitDialogSavesAndEndsTheApplication) {
    MainManager::GetInstance()->AddGold(5);
    // Removed after AddGold, so that nothing written by that call can pass for the save made by
    // Yes.
    std::filesystem::remove(DataDir() + "userInfo.json");
    Menu()->OnClick_Btn(nullptr, BUTTON_EXIT);
    FrontPopup<ExitGamePopup>()->OnClick_Yes();
    EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
    EXPECT_TRUE(DataExists("userInfo.json"));
    EXPECT_TRUE(DataExists("hardwareInfo.json"));
}

TEST_F(MainSceneTest, MoreGamesOnTheExitDialogAsksTheHostAndReleasesTheMenu) {
    Menu()->OnClick_Btn(nullptr, BUTTON_EXIT);
    // Read once the dialog is open, leaving out the click that opened it. If the dialog went
    // through the menu's own button handler as well, the count would rise by two.
    const int clicks = ClickCount();
    FrontPopup<ExitGamePopup>()->OnClick_MoreGames();
    EXPECT_EQ(Host().Count(kRequestMoreGame), 1);
    EXPECT_EQ(ClickCount(), clicks + 1) << "the dialog's click only";
    RunFrames(1);
    EXPECT_TRUE(MenuAnswersTaps());
}

TEST_F(MainSceneTest, TheTreasureBoxOpensOnlyOnceItsWaitingTimeHasPassed) {
    const int rubies = MainManager::GetInstance()->GetGold();
    EXPECT_FALSE(Menu()->IsTreasureReady());
    Menu()->OnClick_Btn(nullptr, BUTTON_TREASURE_BOX);
    EXPECT_EQ(PopupCount(), 0u);

    // 1801 seconds is the first moment the box opens; at 1800 the toast test below still reads
    // 0:01.
    SetNow(kNow + 1801);
    OpenMenu();
    EXPECT_TRUE(Menu()->IsTreasureReady());
    Menu()->OnClick_Btn(nullptr, BUTTON_TREASURE_BOX);
    // Opening restarts the wait and adds the 30 rubies at once, before the player takes them; only
    // the counter on the menu lags until OnClick_Get.
    EXPECT_FALSE(Menu()->IsTreasureReady());
    EXPECT_EQ(MainManager::GetInstance()->GetGold(), rubies + 30);
    EXPECT_TRUE(ShowsRubies(rubies)) << "the counter waits for the box to be taken";
    ASSERT_NE(FrontPopup<TresureBoxPopup>(), nullptr);
    FrontPopup<TresureBoxPopup>()->OnClick_Get();
    AdvanceSeconds(0.5f);
    EXPECT_EQ(PopupCount(), 0u);
    EXPECT_TRUE(ShowsRubies(rubies + 30));
    EXPECT_TRUE(MenuAnswersTaps());
}

// The closed box tells the time left in a toast, in the player's language; once the time is up
// the same tap opens it, even with the menu opened before.
TEST_F(MainSceneTest, TheClosedTreasureBoxTellsItsTimeLeftOnATap) {
    // The toast shows 1801 seconds less the time since the box was taken, as minutes and two-digit
    // seconds: 1801 - 0 gives 30:01, 1801 - 1735 = 66 gives 1:06, 1801 - 1000 = 801 gives 13:21
    // and 1801 - 1800 gives 0:01.
    const struct {
        int64_t secondsSinceTaken;
        const char* language;
        std::string toast;
    } cases[] = {{0, "en", "The treasure box opens in 30:01."},
                 {1735, "en", "The treasure box opens in 1:06."},
                 {1000, "ja", "宝箱は13:21後に開きます。"},
                 {1800, "de", "Die Schatztruhe öffnet sich in 0:01."}};
    for (const auto& c : cases) {
        // The menu is not reopened between cases, so both the language and the clock have to be
        // read at the moment of the tap.
        TextManager::GetInstance()->ReadTextData(c.language);
        SetNow(kNow + c.secondsSinceTaken);
        const size_t first = Host().Sent().size();
        Tap(TreasurePoint());
        EXPECT_EQ(SentIdsSince(first), std::vector<int>{kRequestToastMessage}) << c.toast;
        EXPECT_EQ(Host().Last(kRequestToastMessage).text, c.toast);
        EXPECT_EQ(PopupCount(), 0u);
    }
    SetNow(kNow + 1801);
    Tap(TreasurePoint());
    EXPECT_NE(FrontPopup<TresureBoxPopup>(), nullptr);
}

TEST_F(MainSceneTest, ARubyGrantShowsTheRewardOrTheNoRubyMessage) {
    const int rubies = MainManager::GetInstance()->GetGold();
    Receive(HostMessage::MakeInt32('w', 300));
    EXPECT_EQ(PopupCount(), 0u) << "the reaction waits for the next frame";
    RunFrames(1);
    RewardPopup* reward = FrontPopup<RewardPopup>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(VisibleTexts(reward).back(), "x 300");
    // The counter keeps the old amount while the reward is on screen and moves only with its OK
    // button.
    EXPECT_TRUE(ShowsRubies(rubies));
    reward->OnClick_Ok();
    EXPECT_EQ(PopupCount(), 0u);
    EXPECT_TRUE(ShowsRubies(rubies + 300));

    // Zero and a negative amount both lead to the message, so the reward needs an amount above
    // zero.
    for (int amount : {0, -5}) {
        Receive(HostMessage::MakeInt32('w', amount));
        RunFrames(1);
        MessagePopup* message = FrontPopup<MessagePopup>();
        ASSERT_NE(message, nullptr) << amount;
        EXPECT_EQ(VisibleTexts(message).front(), TextManager::GetInstance()->GetText(TEXT_NO_RUBY_GRANTED));
        message->OnClick_Yes();
    }
}

TEST_F(MainSceneTest, AReloadedRecordRefreshesTheMenuDuringTheNextFrame) {
    MainManager* main = MainManager::GetInstance();
    for (int stage = 0; stage < 10; ++stage) main->SetStar(stage, 3);
    Receive(HostMessage::Make('r'));  // the record was reloaded
    // The message alone moves nothing; the list still stands at its old offset until a frame runs.
    EXPECT_FLOAT_EQ(Menu()->GetStageTable()->getContentOffset().y, 0.f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Menu()->GetStageTable()->getContentOffset().y, -298.f);
}

TEST_F(MainSceneTest, TheCrossPromotionPopupKeepsTheMenuBlockedWhileAnotherPopupIsOpen) {
    // Receives the callback the menu hands to the promotion, so the test decides when the popup
    // reports its closing.
    CrossPromotion::CloseCallback close;
    CrossPromotion::Install({nullptr, nullptr, [&close](CrossPromotion::CloseCallback onClose) {
                                 close = std::move(onClose);
                                 return engine::RefPtr<engine::Node>(engine::Layer::create());
                             }});
    Menu()->OnCrossPopup();
    // The popup and its callback have already been handed over, so the rest of the test works
    // without the installed functions.
    CrossPromotion::Uninstall();
    RunFrames(1);
    engine::Node* crossPopup = MenuScene()->getChildren().back().get();
    // These references keep the layers alive after removeFromParent, which lets the second half
    // add the same ones again.
    engine::RefPtr<engine::Layer> other = engine::Layer::create(), another = engine::Layer::create();
    MenuScene()->addChild(other.get());
    MenuScene()->addChild(another.get());
    close();  // four children: another popup is still open
    // All popups leave the scene before the probe, so a failed tap can only come from the menu
    // still being blocked, not from a layer lying over it.
    crossPopup->removeFromParent();
    other->removeFromParent();
    another->removeFromParent();
    EXPECT_FALSE(MenuAnswersTaps());

    MenuScene()->addChild(other.get());
    MenuScene()->addChild(another.get());
    // The menu, other and another make three children, since the cross-promotion popup is gone. At
    // that count the callback releases the menu; with four it did not.
    close();  // three children
    other->removeFromParent();
    another->removeFromParent();
    EXPECT_TRUE(MenuAnswersTaps());
}

}  // namespace
