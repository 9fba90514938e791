// The message dialog: which buttons each type offers, what each answer reports, the back key,
// the text area, the host's mid-size advertisement and the dialog's look.

#include <gtest/gtest.h>

#include <string>

#include "PopupTestSupport.h"
#include "bridge/HostRequestId.h"
#include "menus/MessagePopup.h"

namespace {

using engine::Vec2;

// The panel is 673 x 414 centred at (360, 379): its lower-left corner in design space.
constexpr Vec2 kPanelOrigin(360.f - 673.f / 2.f, 379.f - 414.f / 2.f);
// The origin works out at (23.5, 172), so No lies at (203.5, 278), Yes at (513.5, 278) and OK
// between them at (358.5, 278).
constexpr Vec2 kNoButton = kPanelOrigin + Vec2(180.f, 106.f);
constexpr Vec2 kYesButton = kPanelOrigin + Vec2(490.f, 106.f);
constexpr Vec2 kOkButton = kPanelOrigin + Vec2(335.f, 106.f);

enum class Input { kTapNo, kTapYes, kTapOk, kBackKey };

// Opens dialogs whose two callbacks only count, so a test reads the answers from yesAnswers_ and
// noAnswers_. The counters run on through a whole test: after a second dialog they hold the sum of
// both. The fixture keeps no pointer to the dialog and tells whether it is open from the scene's
// children.
class MessagePopupTest : public game_testing::PopupTestFixture {
protected:
    void OpenDialog(MessagePopupBtnType type, const std::string& text = "Leave the game?") {
        auto popup = MessagePopup::CreateLayer(
            text, type, [this] { ++yesAnswers_; }, [this] { ++noAnswers_; });
        Open(popup.get());
    }

    // A tap goes to a fixed point whether or not the dialog has a button there. The back key needs
    // a frame afterwards, because its answer is only scheduled by the key press.
    void Play(Input input) {
        switch (input) {
            case Input::kTapNo: Tap(kNoButton); break;
            case Input::kTapYes: Tap(kYesButton); break;
            case Input::kTapOk: Tap(kOkButton); break;
            case Input::kBackKey:
                PressBackKey();
                RunFrames(1);
                break;
        }
    }

    // Holds only in a scene with nothing else in it; a test that adds a background cannot use it.
    bool DialogIsOpen() const { return RunningScene()->getChildrenCount() == 1; }

    int yesAnswers_ = 0;
    int noAnswers_ = 0;
};

struct AnswerCase {
    const char* name;
    MessagePopupBtnType type;
    Input input;
    // Expected totals after the input. An OK dialog reports through the yes callback, for its
    // button and the back key alike.
    int yes, no;
};

class MessagePopupAnswerTest : public MessagePopupTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(MessagePopupAnswerTest, ReportsOnceWithAClickAndCloses) {
    const AnswerCase& c = GetParam();
    OpenDialog(c.type);
    Play(c.input);
    EXPECT_EQ(yesAnswers_, c.yes);
    EXPECT_EQ(noAnswers_, c.no);
    EXPECT_EQ(ClickCount(), 1);
    EXPECT_FALSE(DialogIsOpen());

    // Nothing answers twice: the same input again reaches only the empty scene.
    Play(c.input);
    EXPECT_EQ(yesAnswers_ + noAnswers_, 1);
}

// The name of each case becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Inputs, MessagePopupAnswerTest,
    ::testing::Values(AnswerCase{"YesNoTapYes", MESSAGE_BTN_YES_NO, Input::kTapYes, 1, 0},
                      AnswerCase{"YesNoTapNo", MESSAGE_BTN_YES_NO, Input::kTapNo, 0, 1},
                      AnswerCase{"YesNoBackKeyMeansNo", MESSAGE_BTN_YES_NO, Input::kBackKey, 0, 1},
                      AnswerCase{"OkTapOkMeansYes", MESSAGE_BTN_OK, Input::kTapOk, 1, 0},
                      AnswerCase{"OkBackKeyMeansOk", MESSAGE_BTN_OK, Input::kBackKey, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessagePopupTest, EachTypeShowsOnlyItsButtons) {
    OpenDialog(MESSAGE_BTN_OK);
    // Both points are empty in an OK dialog, so neither tap may close it or reach a callback.
    Tap(kNoButton);
    Tap(kYesButton);
    EXPECT_TRUE(DialogIsOpen());
    EXPECT_TRUE(ShowsFrame(RunningScene(), "everyday_bt_ok2.webp"));
    EXPECT_FALSE(ShowsFrame(RunningScene(), "common_exit_bt_yes2.webp"));
    Tap(kOkButton);
    EXPECT_EQ(yesAnswers_, 1);

    OpenDialog(MESSAGE_BTN_YES_NO);
    Tap(kOkButton);  // between the no and yes buttons
    EXPECT_TRUE(DialogIsOpen());
    EXPECT_FALSE(ShowsFrame(RunningScene(), "everyday_bt_ok2.webp"));
    EXPECT_TRUE(ShowsFrame(RunningScene(), "common_exit_bt_no2.webp"));
    // Of the four taps in this test only the one on OK met a button, so the others must not have
    // clicked.
    EXPECT_EQ(ClickCount(), 1);
}

TEST_F(MessagePopupTest, BackKeyAnswersThroughTheNextFrameAndOnlyOnce) {
    OpenDialog(MESSAGE_BTN_YES_NO);
    PressBackKey();
    // Both presses fall before the next frame, so a second scheduled answer would show up as a
    // count of two.
    PressBackKey();
    EXPECT_EQ(noAnswers_, 0);  // the key only schedules the answer
    EXPECT_TRUE(DialogIsOpen());
    RunFrames(1);
    EXPECT_EQ(noAnswers_, 1);
    EXPECT_EQ(ClickCount(), 1);
    EXPECT_FALSE(DialogIsOpen());
}

TEST_F(MessagePopupTest, TapAndBackKeyInOneFrameGiveOneAnswer) {
    OpenDialog(MESSAGE_BTN_YES_NO);
    PressBackKey();
    // Yes answers at once, while the No from the back key is still waiting for its frame. Closing
    // has to drop that pending answer, and the two frames below give it time to appear if it
    // survived.
    engine::TouchInjector().tap(kYesButton);
    RunFrames(2);
    EXPECT_EQ(yesAnswers_, 1);
    EXPECT_EQ(noAnswers_, 0);
    EXPECT_EQ(ClickCount(), 1);
}

TEST_F(MessagePopupTest, KeepsTouchesAndTheBackKeyFromTheScreenBelow) {
    int touchesBelow = 0, keysBelow = 0;
    auto touches = engine::EventListenerTouchOneByOne::create();
    // Counts and claims in one expression: the incremented value is above zero, so the listener
    // accepts the touch it gets.
    touches->onTouchBegan = [&touchesBelow](engine::Touch*, engine::Event*) { return ++touchesBelow > 0; };
    auto keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [&keysBelow](engine::KeyCode, engine::Event*) { ++keysBelow; };
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Tied to the scene itself, which is drawn beneath its child, the dialog. The dialog's own
    // listeners therefore come first and can swallow the event.
    dispatcher->addEventListenerWithSceneGraphPriority(touches.get(), RunningScene());
    dispatcher->addEventListenerWithSceneGraphPriority(keys.get(), RunningScene());

    OpenDialog(MESSAGE_BTN_YES_NO);
    Tap(Vec2(360.f, 1100.f));  // on the dimmed screen, away from the panel
    Tap(kYesButton);
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_EQ(yesAnswers_, 1);

    OpenDialog(MESSAGE_BTN_OK);
    PressBackKey();
    RunFrames(1);
    EXPECT_EQ(keysBelow, 0);
    // One answer from the Yes tap on the first dialog and one from the back key on the OK dialog.
    EXPECT_EQ(yesAnswers_, 2);
}

TEST_F(MessagePopupTest, ButtonsFollowTheSafeAreaScale) {
    MainManager::GetInstance()->safeAreaScale = Vec2(0.8f, 0.9f);
    OpenDialog(MESSAGE_BTN_YES_NO);
    const Vec2 centre(360.f, 640.f);
    // Positions shrink towards the screen's centre: Yes at (513.5, 278) is (153.5, -362) away from
    // it, which scales to (122.8, -325.8) and puts the tap at (482.8, 314.2).
    const Vec2 offset = kYesButton - centre;
    Tap(centre + Vec2(offset.x * 0.8f, offset.y * 0.9f));
    EXPECT_EQ(yesAnswers_, 1);
}

TEST_F(MessagePopupTest, TextFillsAFixedCentredAreaWhateverItsLength) {
    std::string longText;
    for (int i = 0; i < 12; ++i) longText += "A rather long sentence that needs several lines. ";
    for (const std::string& text : {std::string("Quit?"), longText}) {
        OpenDialog(MESSAGE_BTN_OK, text);
        const auto* label = FindVisible<engine::Label>(RunningScene());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), text);
        EXPECT_EQ(label->getContentSize(), engine::Size(600.f, 200.f));
        EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
        EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::CENTER);

        // The lines themselves fit the area: at size 28 when they can, smaller otherwise.
        auto measure = engine::Label::createWithSystemFont(text, "", label->getSystemFontSize(), engine::Size(600.f, 0.f));
        // The measuring label has the same width and font size but no fixed height, so its height
        // is what the wrapped lines really take up.
        EXPECT_LE(measure->getContentSize().height, 200.f);
        // Compares two truths: the short text must be at exactly 28, and the long one must not be.
        EXPECT_EQ(label->getSystemFontSize() == 28.f, text != longText);
        // Closes this dialog so that the next round's search finds the new label and not the old
        // one.
        Tap(kOkButton);
    }
}

TEST_F(MessagePopupTest, ShowsTheMidAdvertisementWhileItExists) {
    OpenDialog(MESSAGE_BTN_YES_NO);
    EXPECT_EQ(Host().Count(kRequestShowMidAd), 1);
    EXPECT_EQ(Host().Count(kRequestHideMidAd), 0);
    Tap(kNoButton);
    EXPECT_EQ(Host().Count(kRequestHideMidAd), 1);
    // Hiding has to be the last request of the closing, or the advertisement could be left
    // standing over the screen.
    EXPECT_EQ(Host().SentIds().back(), kRequestHideMidAd);

    // Also when the dialog goes together with its scene.
    OpenDialog(MESSAGE_BTN_OK);
    EXPECT_EQ(Host().Count(kRequestShowMidAd), 2);
    // No button is pressed here, so the hide request must come from the dialog being taken down
    // with its scene, not from an answer.
    ReplaceRunningScene();
    EXPECT_EQ(Host().Count(kRequestHideMidAd), 2);
}

TEST_F(MessagePopupTest, ScreenshotsDimTheScreenUnderThePanel) {
    // A white layer under the dialog gives the dimmed area a known colour to compare with. It is
    // added first so that the dialog lies above it.
    auto background = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255));
    RunningScene()->addChild(background.get());
    for (MessagePopupBtnType type : {MESSAGE_BTN_YES_NO, MESSAGE_BTN_OK}) {
        OpenDialog(type, TextManager::GetInstance()->GetText(TEXT_LEAVE_CONFIRM));
        const engine::Image shot =
            Screenshot(type == MESSAGE_BTN_OK ? "message_popup_ok.png" : "message_popup_yes_no.png");
        EXPECT_TRUE(CloseTo(PixelAt(shot, 360.f, 1100.f), kDimmedWhite));  // away from the panel
        // The panel reaches from y 172 to 586, so y 500 is on it and y 1100 well above.
        EXPECT_FALSE(CloseTo(PixelAt(shot, 360.f, 500.f), kDimmedWhite));  // on the panel
        // Either type closes on the back key, which clears the screen for the next screenshot.
        PressBackKey();
        RunFrames(1);
    }
}

}  // namespace
