// The consent popup: what each mode shows, and every answer of every mode (agree, disagree,
// close button, back key) with what it stores, whom it tells and whether the game ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConsentTestSupport.h"
#include "SettingsStoreFile.h"
#include "consent/GdprPopup.h"

namespace {

using engine::Vec2;

// The board is centred on the screen; the buttons sit at their board positions.
constexpr Vec2 kBoardOrigin(360.f - 688.f / 2.f, 640.f - 700.f / 2.f);
// The board origin works out at (16, 290), so this point is (626, 900) on the screen.
constexpr Vec2 kClose = kBoardOrigin + Vec2(610.f, 610.f);
constexpr Vec2 kAgreeFirst = kBoardOrigin + Vec2(338.f, 130.f);
// Agree B and yes share one place, (196, 420), as disagree and no share another. What a tap there
// means depends on the mode the popup is in.
constexpr Vec2 kLeft = kBoardOrigin + Vec2(180.f, 130.f);   // agree B, yes
constexpr Vec2 kRight = kBoardOrigin + Vec2(496.f, 130.f);  // disagree, no
constexpr Vec2 kLearnMore = kBoardOrigin + Vec2(555.f, 292.f);

// The enumerators number from 0, and those numbers appear in the failure text of the answer table:
// a text ending in "/4" is the back key.
enum class Answer { TapAgreeFirst, TapLeft, TapRight, TapClose, BackKey };

// Each test opens its popup through OpenPopup and then looks at four things: the popup itself, the
// count of close callbacks, whether the director has ended and what the store file holds.
class GdprPopupTest : public game_testing::ConsentTestFixture {
protected:
    // A fresh popup of `mode` on a fresh running scene, with a fresh store.
    void OpenPopup(GdprPopupBtnType mode) {
        popup_ = nullptr;
        engine::Director::reset();
        engine::UserDefault::reset();
        test_support::RemoveSettingsStore(DataDir());
        // The store is emptied first, so the manager starts with no earlier agreement. With "de"
        // the check asks and writes neither the agree nor the check-on key, which is why
        // unanswered rows can expect "unset".
        StartConsent("de")->checkGdprOn();
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_.get());
        // The count starts again for each popup, as one test opens many of them.
        closes_ = 0;
        // The callback captures the fixture, so the count belongs to the test and outlives the
        // popup.
        auto popup = GdprPopup::CreateLayer(mode, [this] { ++closes_; });
        popup_ = popup;
        scene_->addChild(popup.get());
        RunFrames(1);
    }

    // Answers are given by position, not by button: TapRight is disagree in GDPR_BTN_OPTION but no
    // in GDPR_BTN_NOTICE.
    void Give(Answer answer) {
        switch (answer) {
            case Answer::TapAgreeFirst: Tap(kAgreeFirst); break;
            case Answer::TapLeft: Tap(kLeft); break;
            case Answer::TapRight: Tap(kRight); break;
            case Answer::TapClose: Tap(kClose); break;
            case Answer::BackKey: PressBackKey(); break;
        }
        RunFrames(3);  // the close button and the back key answer through one-shot calls
    }

    void TearDown() override {
        popup_ = nullptr;  // before the director goes
        scene_ = nullptr;
        ConsentTestFixture::TearDown();
    }

    // A closed popup has left the scene and no longer has it as parent. Asking is possible only
    // because popup_ keeps the object alive.
    bool PopupIsOpen() const { return popup_->getParent() == scene_.get(); }

    engine::RefPtr<engine::Scene> scene_;
    engine::RefPtr<GdprPopup> popup_;  // held, so a closed popup can still be asked
    int closes_ = 0;
};

TEST_F(GdprPopupTest, EachModeShowsItsTitleAndButtons) {
    // The order matters: the frames found are collected in this order and compared as a vector, so
    // the lists in the cases below must follow it too.
    const std::vector<std::string> all = {"gdpr/title_gdpr.webp", "gdpr/title_notice.webp", "gdpr/bt_close.webp",
                                          "gdpr/bt_agree_a.webp", "gdpr/bt_agree_b.webp",   "gdpr/bt_disagree.webp",
                                          "gdpr/bt_yes.webp",     "gdpr/bt_no.webp",        "gdpr/learnmore.webp"};
    const struct {
        GdprPopupBtnType mode;
        std::vector<std::string> shown;
        const char* screenshot;
    } cases[] = {
        {GDPR_BTN_FIRST, {"gdpr/title_gdpr.webp", "gdpr/bt_close.webp", "gdpr/bt_agree_a.webp", "gdpr/learnmore.webp"},
         "gdpr_first.png"},
        {GDPR_BTN_OPTION,
         {"gdpr/title_gdpr.webp", "gdpr/bt_close.webp", "gdpr/bt_agree_b.webp", "gdpr/bt_disagree.webp",
          "gdpr/learnmore.webp"},
         "gdpr_review.png"},
        {GDPR_BTN_NOTICE, {"gdpr/title_notice.webp", "gdpr/bt_yes.webp", "gdpr/bt_no.webp", "gdpr/learnmore.webp"},
         "gdpr_notice.png"},
    };
    // The words come in the player's language: Korean and German variants, English plain.
    const std::pair<int, std::string> languages[] = {{1, ""}, {0, "_kr"}, {5, "_de"}};
    // Cuts the five characters of ".webp" and puts the suffix before them: "gdpr/bt_yes.webp" with
    // "_de" becomes "gdpr/bt_yes_de.webp". The close button carries no words and has one picture
    // for all languages.
    auto inLanguage = [](const std::string& frame, const std::string& suffix) {
        if (frame == "gdpr/bt_close.webp") return frame;
        return frame.substr(0, frame.size() - 5) + suffix + ".webp";
    };
    for (const auto& [languageIndex, suffix] : languages) {
        // Set before OpenPopup, so that the popup is created in this language.
        MainManager::GetInstance()->languageIndex = languageIndex;
        for (const auto& c : cases) {
            OpenPopup(c.mode);
            std::vector<std::string> shown, expected;
            // All nine frames are looked for, so a button that should not be there fails the
            // comparison as well. The variant is looked up but the plain name is kept, which lets
            // one expectation serve three languages.
            for (const std::string& frame : all)
                if (ShowsFrame(popup_.get(), inLanguage(frame, suffix))) shown.push_back(frame);
            EXPECT_EQ(shown, c.shown) << c.mode << " " << suffix;
            // The screenshot names do not contain the language, so a second language would write
            // over the same files.
            if (languageIndex != 1) continue;
            const engine::Image picture = Screenshot(c.screenshot);
            // The board starts at y 290, so y 100 lies outside it, where the dimmed background
            // must be nearly black.
            EXPECT_TRUE(CloseTo(PixelAt(picture, 360.f, 100.f), {0, 0, 0, 255}, 60)) << "dimmed below the board";
        }
    }
}

TEST_F(GdprPopupTest, EveryAnswerOfEveryModeDoesWhatItShould) {
    // In each row the popup stays open exactly when the close callback was not called. Refusing
    // the first question ends the game and stores nothing, while leaving the review by the close
    // button or back key stores the agreement. Disagree only turns the review into the notice. Yes
    // on the notice ends the game later and has its own test.
    const struct {
        GdprPopupBtnType mode;
        Answer answer;
        int closes;
        bool ended;
        bool open;
        GdprPopupBtnType modeAfter;
        const char* agree;
        const char* checkOn;
    } cases[] = {
        {GDPR_BTN_FIRST, Answer::TapAgreeFirst, 1, false, false, GDPR_BTN_FIRST, "true", "false"},
        {GDPR_BTN_FIRST, Answer::TapClose, 0, true, true, GDPR_BTN_FIRST, "unset", "unset"},
        {GDPR_BTN_FIRST, Answer::BackKey, 0, true, true, GDPR_BTN_FIRST, "unset", "unset"},
        {GDPR_BTN_OPTION, Answer::TapLeft, 1, false, false, GDPR_BTN_OPTION, "true", "false"},
        {GDPR_BTN_OPTION, Answer::TapRight, 0, false, true, GDPR_BTN_NOTICE, "unset", "unset"},
        {GDPR_BTN_OPTION, Answer::TapClose, 1, false, false, GDPR_BTN_OPTION, "true", "false"},
        {GDPR_BTN_OPTION, Answer::BackKey, 1, false, false, GDPR_BTN_OPTION, "true", "false"},
        {GDPR_BTN_NOTICE, Answer::TapRight, 1, false, false, GDPR_BTN_NOTICE, "unset", "unset"},
        {GDPR_BTN_NOTICE, Answer::BackKey, 1, false, false, GDPR_BTN_NOTICE, "unset", "unset"},
    };
    for (const auto& c : cases) {
        OpenPopup(c.mode);
        // Taken after the popup is open, so that only the answer itself can add to the count.
        const int clicks = ClickCount();
        Give(c.answer);
        const std::string which = std::to_string(c.mode) + "/" + std::to_string(static_cast<int>(c.answer));
        EXPECT_EQ(closes_, c.closes) << which;
        EXPECT_EQ(Ended(), c.ended) << which;
        EXPECT_EQ(PopupIsOpen(), c.open) << which;
        EXPECT_EQ(popup_->GetMode(), c.modeAfter) << which;
        EXPECT_EQ(Stored(GdprManager::kAgreeKey), c.agree) << which;
        EXPECT_EQ(Stored(GdprManager::kCheckOnKey), c.checkOn) << which;
        // One answer gives one click, and the back key counts like a tap.
        EXPECT_EQ(ClickCount(), clicks + 1) << which;
    }
}

TEST_F(GdprPopupTest, YesOnTheNoticeWithdrawsAtOnceAndEndsTheGameAMomentLater) {
    OpenPopup(GDPR_BTN_NOTICE);
    // Tapped directly instead of through Give, whose three extra frames would blur the timing
    // checked below.
    Tap(kLeft);
    EXPECT_EQ(Stored(GdprManager::kAgreeKey), "false");
    EXPECT_EQ(Stored(GdprManager::kCheckOnKey), "true");
    // These checks come before the wait, so the withdrawal already holds while the game is still
    // running.
    EXPECT_FALSE(GdprManager::getInstance()->consentApplies);
    EXPECT_FALSE(popup_->isVisible());
    PressBackKey();
    // On a visible notice this tap would be no and would call the close callback; here it must
    // reach nothing.
    Tap(kRight);
    RunFrames(15);  // 0.25 s
    EXPECT_FALSE(Ended());
    // With these, 18 frames or 0.3 s have been run, so the end falls after the first 15 and no
    // later than here.
    RunFrames(3);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(closes_, 0) << "neither the back key nor a tap answers a hidden popup";
}

TEST_F(GdprPopupTest, LearnMoreOpensTheConsentPageInEveryMode) {
    for (GdprPopupBtnType mode : {GDPR_BTN_FIRST, GDPR_BTN_OPTION, GDPR_BTN_NOTICE}) {
        OpenPopup(mode);
        // The host's list grows from call to call, so it is emptied to let the size check count
        // this tap alone.
        Host().openedUrls.clear();
        Tap(kLearnMore);
        ASSERT_EQ(Host().openedUrls.size(), 1u) << mode;
        // Only the path is compared, because what stands before it depends on where the assets
        // lie.
        EXPECT_NE(Host().openedUrls[0].find("/GdprServer/aosdesc.html"), std::string::npos);
        EXPECT_TRUE(PopupIsOpen());
        EXPECT_FALSE(Ended());
    }
}

}  // namespace
