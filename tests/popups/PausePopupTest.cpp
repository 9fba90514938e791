// The pause popup: the guide-line and sound switches it changes itself, its pictures in the
// player's language, the help book it opens over itself, and its three ways out.

#include "InGamePopupTestSupport.h"
#include "popups/GamePausePopup.h"
#include "popups/HelpPopup.h"

namespace {

// These are points on the screen, tapped as they are, unlike the board points of the other popup
// tests. They have to be changed by hand if the board moves.
const engine::Vec2 kGuide1(278.f, 543.f);
const engine::Vec2 kGuide2(448.f, 543.f);
const engine::Vec2 kSound(363.f, 431.f);
const engine::Vec2 kHelp(363.f, 319.f);
const engine::Vec2 kMenu(363.f, 207.f);
const engine::Vec2 kRetry(363.f, 95.f);
const engine::Vec2 kClose(587.f, 591.f);

// The popup changes the guide line and sound settings in MainManager itself, so tests read those
// back from there. Only leaving the popup goes through the callbacks, which the three counters
// record.
class PausePopupTest : public game_testing::InGamePopupTest {
protected:
    std::vector<const char*> Sheets() const override { return {"pList/block.plist", "pList/6_help.plist", "pList/7_pop.plist"}; }

    // The callbacks go in as menu, retry, resume. They are alike in form, so swapping two would
    // still compile and only the test of the ways out would notice.
    engine::RefPtr<GamePausePopup> OpenPause() {
        return Attach(GamePausePopup::CreateLayer(false, [this] { ++menu_; }, [this] { ++retry_; },
                                                  [this] { ++resume_; }));
    }

    static MainManager* Main() { return MainManager::GetInstance(); }

    int menu_ = 0;
    int retry_ = 0;
    int resume_ = 0;
};

TEST_F(PausePopupTest, TheGuideButtonsSelectAStyleAndShowWhichOneIsOn) {
    auto popup = OpenPause();
    ForgetEffects();

    Tap(kGuide1);  // style 1 is already selected
    // False stands for style 1 and true for style 2.
    EXPECT_FALSE(Main()->GetGuideLine());
    EXPECT_EQ(EffectsHeard(), std::vector<std::string>{"05"});
    EXPECT_TRUE(ShowsFrame(popup.get(), "ingame_option_bt_guide1on.webp"));
    EXPECT_TRUE(ShowsFrame(popup.get(), "ingame_option_bt_guide2off.webp"));

    Tap(kGuide2);
    EXPECT_TRUE(Main()->GetGuideLine());
    EXPECT_TRUE(ShowsFrame(popup.get(), "ingame_option_bt_guide1off.webp"));
    EXPECT_TRUE(ShowsFrame(popup.get(), "ingame_option_bt_guide2on.webp"));
    EXPECT_FALSE(ShowsFrame(popup.get(), "ingame_option_bt_guide2off.webp"));

    Tap(kGuide1);
    EXPECT_FALSE(Main()->GetGuideLine());
    // The tap on the style already selected counts as well: it changes nothing but still clicks.
    EXPECT_EQ(TimesHeard("05"), 3);
    EXPECT_EQ(resume_ + menu_ + retry_, 0);
}

TEST_F(PausePopupTest, TheSoundSwitchFlipsTheSettingBeforeItsClick) {
    auto popup = OpenPause();
    EXPECT_TRUE(ShowsFrame(popup.get(), "ingame_option_bt_soundon.webp"));
    ForgetEffects();

    // The setting changes first and the click follows, so switching off is silent and switching on
    // is heard. With the order reversed, both checks of the heard effects would fail.
    Tap(kSound);
    EXPECT_FALSE(Main()->GetSound_Eff());
    EXPECT_TRUE(EffectsHeard().empty()) << "the click obeys the new setting: silent";
    EXPECT_TRUE(ShowsFrame(popup.get(), "ingame_option_bt_soundoff.webp"));

    Tap(kSound);
    EXPECT_TRUE(Main()->GetSound_Eff());
    EXPECT_EQ(EffectsHeard(), std::vector<std::string>{"05"});
    EXPECT_TRUE(ShowsFrame(popup.get(), "ingame_option_bt_soundon.webp"));
}

TEST_F(PausePopupTest, OpensShowingTheStoredSettings) {
    // Both settings are stored before the popup opens, since the test is about what it shows at
    // first, without a tap or a refresh. The value 1 means style 2 is on.
    Main()->SetGuideLine(1);
    Main()->SetSound_Eff(false);
    auto popup = OpenPause();
    EXPECT_TRUE(ShowsFrame(popup.get(), "ingame_option_bt_guide1off.webp"));
    EXPECT_TRUE(ShowsFrame(popup.get(), "ingame_option_bt_guide2on.webp"));
    EXPECT_TRUE(ShowsFrame(popup.get(), "ingame_option_bt_soundoff.webp"));
}

TEST_F(PausePopupTest, LabelledPicturesFollowTheLanguage) {
    // Only indexes 0 and 2 have pictures of their own here; 1, 5 and 15 share the ones without a
    // suffix. At index 0 the help button is "ingame_option_bt_how_kr.webp".
    const struct {
        int languageIndex;
        const char* suffix;
    } languages[] = {{0, "_kr"}, {1, ""}, {2, "_jp"}, {5, ""}, {15, ""}};
    for (const auto& language : languages) {
        // The language has to be set before the popup is created, because each round checks the
        // pictures it opens with.
        UseLanguage(language.languageIndex);
        auto popup = OpenPause();
        for (const char* base : {"ingame_option_bt_how", "ingame_option_bt_menu", "ingame_option_bt_retry",
                                 "ingame_option_bt_soundon", "ingame_option_bt_guide1on"})
            EXPECT_TRUE(ShowsFrame(popup.get(), std::string(base) + language.suffix + ".webp"))
                << base << " at language " << language.languageIndex;
        // Takes the popup away without answering it, so that the next language starts on an empty
        // scene.
        popup->removeFromParent();
    }
}

TEST_F(PausePopupTest, EachWayOutReportsOnceAndClosesThePopup) {
    // Each row gives the expected count for every callback, so a way out that also reports through
    // a wrong one fails. The close button and the back key both resume.
    const struct {
        const char* name;
        std::function<void()> leave;
        int menu, retry, resume;
    } ways[] = {
        {"menu button", [] { Tap(kMenu); }, 1, 0, 0},
        {"retry button", [] { Tap(kRetry); }, 0, 1, 0},
        {"close button", [] { Tap(kClose); }, 0, 0, 1},
        {"back key", [] { Back(); }, 0, 0, 1},
    };
    for (const auto& way : ways) {
        menu_ = retry_ = resume_ = 0;
        auto popup = OpenPause();
        // Leaves only the click of the way out to be heard. The extra back key below would add a
        // second "05" if something still answered it.
        ForgetEffects();
        way.leave();
        Back();  // a second answer after the popup left reaches nothing
        EXPECT_EQ(menu_, way.menu) << way.name;
        EXPECT_EQ(retry_, way.retry) << way.name;
        EXPECT_EQ(resume_, way.resume) << way.name;
        EXPECT_EQ(popup->getParent(), nullptr) << way.name;
        EXPECT_EQ(EffectsHeard(), std::vector<std::string>{"05"}) << way.name;
    }
}

TEST_F(PausePopupTest, WhileTheHelpBookIsOpenThePauseButtonsDoNotAnswer) {
    auto popup = OpenPause();
    Tap(kHelp);
    const HelpPopup* help = FindVisible<HelpPopup>(popup.get());
    ASSERT_NE(help, nullptr);
    // The book is a child of the pause popup, so the popup stays in the scene beneath it.
    EXPECT_EQ(help->getParent(), popup.get());

    // A refresh must not wake the buttons while the book covers them. The guide line is still at
    // style 1, so a tap that got through would show as true.
    popup->OnRefresh();
    Tap(kGuide2);
    EXPECT_FALSE(Main()->GetGuideLine());

    Back();  // closes the book only
    EXPECT_EQ(FindVisible<HelpPopup>(popup.get()), nullptr);
    EXPECT_EQ(resume_, 0);
    EXPECT_NE(popup->getParent(), nullptr);

    // The same tap that was ignored now works, which shows that closing the book gave the buttons
    // back. The back key reaches the pause popup again too, and resumes.
    Tap(kGuide2);
    EXPECT_TRUE(Main()->GetGuideLine());
    Back();
    EXPECT_EQ(resume_, 1);
}

}  // namespace
