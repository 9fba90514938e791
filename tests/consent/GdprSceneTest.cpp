// The consent screen and the start-up routing around it: the spinner until the popup shows,
// agreeing leads to the intro, the first scene of a launch for each player, and the consent
// manager released with the application.

#include <gtest/gtest.h>

#include "ConsentTestSupport.h"
#include "consent/AgreeScene.h"
#include "consent/GdprPopup.h"
#include "consent/GdprScene.h"
#include "core/AppDelegate.h"
#include "core/IntroScene.h"

namespace {

using engine::Vec2;

// Adds up to (354, 420), the board's origin at (16, 290) plus the button's place on the board.
constexpr Vec2 kAgreeFirst(360.f - 344.f + 338.f, 640.f - 350.f + 130.f);

class GdprSceneTest : public game_testing::ConsentTestFixture {
protected:
    // The entry object is released first, while the fixture's host and the other parts it uses are
    // still in place.
    void TearDown() override {
        AppDelegate::Release();
        ConsentTestFixture::TearDown();
    }

    // Returns null when no scene runs or the scene is empty. A dynamic_cast of null is null again,
    // so a missing scene shows as a failed check and not as a crash.
    static engine::Node* RunningLayer() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene && !scene->getChildren().empty() ? scene->getChildren().front().get() : nullptr;
    }
};

TEST_F(GdprSceneTest, TheSpinnerTurnsUntilTheFirstConsentShowsAndAgreeingLeadsToTheIntro) {
    StartConsent("at")->checkGdprOn();
    engine::Director::getInstance()->replaceScene(GdprScene::createScene());
    auto* screen = dynamic_cast<GdprScene*>(RunningLayer());
    ASSERT_NE(screen, nullptr);
    // Checked before a frame has run: the screen starts with the spinner visible and the popup
    // present but hidden, and the first frame swaps them.
    EXPECT_TRUE(screen->GetLoadingSprite()->isVisible());
    EXPECT_FALSE(screen->GetPopup()->isVisible());
    Screenshot("gdpr_loading.png");

    RunFrames(1);
    EXPECT_FALSE(screen->GetLoadingSprite()->isVisible());
    EXPECT_TRUE(screen->GetPopup()->isVisible());
    EXPECT_EQ(screen->GetPopup()->GetMode(), GDPR_BTN_FIRST);

    Tap(kAgreeFirst);
    // 12 frames of 1/60 s are the 0.2 s of the fade.
    RunFrames(12);  // a 0.2 s fade
    EXPECT_NE(dynamic_cast<IntroScene*>(RunningLayer()), nullptr);
    EXPECT_EQ(Stored(GdprManager::kAgreeKey), "true");
    EXPECT_FALSE(Ended());
}

TEST_F(GdprSceneTest, ANotReportedCountryGoesOnToTheIntroWithoutAsking) {
    // checkGdprOn is not called here, so the screen has to move on without the test having made
    // the decision for it.
    StartConsent("null");
    engine::Director::getInstance()->replaceScene(GdprScene::createScene());
    // One frame more than the fade, since the screen acts only once a frame has run.
    RunFrames(13);
    EXPECT_NE(dynamic_cast<IntroScene*>(RunningLayer()), nullptr);
}

TEST_F(GdprSceneTest, TheLaunchRunsTheTermsThenTheConsentThenTheIntro) {
    // The first row is due both the terms and the consent, and the terms come first. An "en"
    // player has not agreed to the terms either, but goes straight on to the consent or the intro.
    const struct {
        const char* language;
        bool agreedToTerms;
        const char* country;
        const char* firstScene;
    } cases[] = {
        {"ko", false, "de", "AgreeScene"}, {"ko", true, "de", "GdprScene"}, {"en", false, "DE", "GdprScene"},
        {"en", false, "us", "IntroScene"}, {"ko", true, "null", "IntroScene"},
    };
    for (const auto& c : cases) {
        // Each row is a launch on a new device, so the application, the singletons, the settings
        // and the files of the row before must all go.
        AppDelegate::Release();
        game_testing::ResetGameSingletons();
        engine::UserDefault::reset();
        std::filesystem::remove_all(DataDir());
        // remove_all takes the directory itself away, so it is made again before anything is
        // written there.
        std::filesystem::create_directories(DataDir());
        if (c.agreedToTerms) WriteData("hardwareInfo.json", R"({"agree_kr":true})");
        HostConnection::Install(&Host());
        Host().country = c.country;
        engine::Director::reset();
        AppDelegate::NativeStart();
        // The index has to be set between the start and the end of the launch, because finishing
        // the launch is what picks the first scene: 0 is Korean, and 1 stands for a player who
        // owes no terms agreement.
        MainManager::GetInstance()->languageIndex = std::string(c.language) == "ko" ? 0 : 1;
        ASSERT_TRUE(AppDelegate::GetInstance()->applicationDidFinishLaunching());
        const engine::Node* layer = RunningLayer();
        // With no running layer all three casts give null and the row fails.
        const bool matches = (std::string(c.firstScene) == "AgreeScene" && dynamic_cast<const AgreeScene*>(layer)) ||
                             (std::string(c.firstScene) == "GdprScene" && dynamic_cast<const GdprScene*>(layer)) ||
                             (std::string(c.firstScene) == "IntroScene" && dynamic_cast<const IntroScene*>(layer));
        EXPECT_TRUE(matches) << c.language << " " << c.agreedToTerms << " " << c.country << ": " << c.firstScene;
    }
}

TEST_F(GdprSceneTest, TheConsentManagerGoesWithTheApplication) {
    AppDelegate::NativeStart();
    Host().country = "fr";
    EXPECT_TRUE(GdprManager::getInstance()->isEu);
    // Changing the country does not touch an existing manager. If Release left the old one alive,
    // isEu would still be true from "fr" and the last check would fail.
    AppDelegate::Release();
    Host().country = "us";
    EXPECT_FALSE(GdprManager::getInstance()->isEu) << "a new manager asks the host again";
}

}  // namespace
