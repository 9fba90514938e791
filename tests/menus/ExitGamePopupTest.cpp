// The exit dialog: its three answers and the back key, its question, the host's mid-size
// advertisement and its look.

#include <gtest/gtest.h>

#include <string>

#include "PopupTestSupport.h"
#include "bridge/HostRequestId.h"
#include "menus/ExitGamePopup.h"

namespace {

using engine::Vec2;

// The tests open the dialog on the running scene, answer it by a tap or the back key, and check
// the callback counts, the requests sent to the host and the pixels drawn. A tap answers and
// closes at once, whereas the back key takes effect in the next frame, so a frame must run before
// its result is checked. This point is the lower left corner of a 673 x 414 panel centred on (360,
// 379), that is (23.5, 172), and button positions are added to it.
constexpr Vec2 kPanelOrigin(360.f - 673.f / 2.f, 379.f - 414.f / 2.f);

// Counts rather than flags, so that an answer given twice shows up as 2.
struct Answers {
    int yes = 0, no = 0, more = 0;
    bool operator==(const Answers&) const = default;
};

class ExitGamePopupTest : public game_testing::PopupTestFixture {
protected:
    void OpenDialog() {
        auto popup = ExitGamePopup::CreateLayer([this] { ++answers_.yes; }, [this] { ++answers_.no; },
                                                [this] { ++answers_.more; });
        Open(popup.get());
    }
    // This holds only while the dialog is the scene's sole child, so it can't be used once a test
    // adds a backdrop.
    bool DialogIsOpen() const { return RunningScene()->getChildrenCount() == 1; }

    Answers answers_;
};

TEST_F(ExitGamePopupTest, EachButtonReportsItsAnswerOnceWithAClick) {
    const struct {
        Vec2 onPanel;
        Answers expected;
    } cases[] = {{{132.f, 90.f}, {0, 1, 0}}, {{338.f, 90.f}, {0, 0, 1}}, {{539.f, 90.f}, {1, 0, 0}}};
    for (const auto& c : cases) {
        answers_ = {};
        const int clicks = ClickCount();
        OpenDialog();
        Tap(kPanelOrigin + c.onPanel);
        // The second tap lands where the button was and must add neither an answer nor a click.
        Tap(kPanelOrigin + c.onPanel);
        EXPECT_EQ(answers_, c.expected) << c.onPanel.x;
        EXPECT_EQ(ClickCount(), clicks + 1);
        EXPECT_FALSE(DialogIsOpen());
    }
}

TEST_F(ExitGamePopupTest, BackKeyMeansNoDuringTheNextFrame) {
    OpenDialog();
    PressBackKey();
    EXPECT_EQ(answers_, Answers{});
    RunFrames(1);
    EXPECT_EQ(answers_, (Answers{0, 1, 0}));
    EXPECT_FALSE(DialogIsOpen());
}

TEST_F(ExitGamePopupTest, AsksTheExitQuestionOfTheTextTable) {
    OpenDialog();
    const std::string question = TextManager::GetInstance()->GetText(TEXT_EXIT_QUESTION);
    ASSERT_FALSE(question.empty());
    // Comparing the whole list also proves that the dialog shows no other text.
    EXPECT_EQ(VisibleTexts(RunningScene()), std::vector<std::string>{question});
}

TEST_F(ExitGamePopupTest, ShowsTheMidAdvertisementWhileItExists) {
    OpenDialog();
    EXPECT_EQ(Host().Count(kRequestShowMidAd), 1);
    EXPECT_EQ(Host().Count(kRequestHideMidAd), 0);
    PressBackKey();
    RunFrames(1);
    EXPECT_EQ(Host().Count(kRequestHideMidAd), 1);
}

TEST_F(ExitGamePopupTest, ScreenshotsDimTheScreenUnderThePanel) {
    RunningScene()->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255)).get());
    for (const char* language : {"en", "ko"}) {
        // The language is loaded before the dialog opens, so the question is drawn from the new
        // table.
        TextManager::GetInstance()->ReadTextData(language);
        OpenDialog();
        const engine::Image shot = Screenshot(std::string("exit_game_popup_") + language + ".png");
        // The panel's top edge is at 379 + 207 = 586, so y = 1100 shows the dimmed white layer and
        // y = 500 the panel.
        EXPECT_TRUE(CloseTo(PixelAt(shot, 360.f, 1100.f), kDimmedWhite));
        EXPECT_FALSE(CloseTo(PixelAt(shot, 360.f, 500.f), kDimmedWhite));
        PressBackKey();
        RunFrames(1);
    }
}

}  // namespace
