// Start-up and the intro: the entry object's launch, the choice of the first scene and of the
// scene after the intro, the intro's logo on white, its 1.5 s delay and the fade to the next
// scene (the play scene at stage 1 on a first launch, else the main menu or a ready
// cross-promotion scene).

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "MainManagerTestSupport.h"
#include "consent/AgreeScene.h"
#include "core/AppDelegate.h"
#include "core/CrossPromotion.h"
#include "core/IntroScene.h"
#include "core/SceneRouter.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "game/GameScene.h"
#include "menus/MainScene.h"

namespace {

// At this step the 1.5 s delay is 90 frames and the 0.2 s fade is 12, which is where the frame
// counts below come from.
constexpr float kFrame = 1.f / 60.f;

// The tests drive the director by hand, frame by frame, and recognise the scene that runs by the
// type of its first child.
class IntroSceneTest : public game_testing::MainManagerTest {
protected:
    // The entry object goes before the managers that the base fixture tears down.
    void TearDown() override {
        AppDelegate::Release();
        MainManagerTest::TearDown();
    }

    static engine::Director* Director() { return engine::Director::getInstance(); }
    static void RunFrames(int frames) {
        // A fixed step makes the delays depend on the number of frames and not on how fast the
        // test runs.
        for (int i = 0; i < frames; ++i) Director()->mainLoop(kFrame);
    }
    // Null when there is no scene or it has no children, so the casts built on it give null too.
    static engine::Node* RunningLayer() {
        engine::Scene* scene = Director()->getRunningScene();
        return scene && !scene->getChildren().empty() ? scene->getChildren().front().get() : nullptr;
    }
    static bool IntroIsRunning() { return dynamic_cast<IntroScene*>(RunningLayer()) != nullptr; }
    // The stage of the running play scene; 0 when another scene runs.
    static int RunningStage() {
        // A play scene in a mode other than Stage also gives 0, so a result of 1 proves both the
        // mode and the stage.
        auto* play = dynamic_cast<GameScene*>(RunningLayer());
        return play && play->GetStageState().Mode() == GameMode::Stage ? play->GetStageState().StageNumber() : 0;
    }
};

// ---- Routing choices ----

TEST(SceneRoutingTest, TheTermsAgreementComesFirstForAKoreanPlayerWhoHasNotAgreed) {
    // The second row owes both the terms and the consent, and the terms win. In the fourth the
    // terms are not given either, but language 1 is not asked for them, so only the consent is
    // left. These are plain functions of the facts and need no director or fixture.
    const struct {
        StartFacts facts;
        StartScreen screen;
    } cases[] = {
        {{false, 0, false}, StartScreen::TermsAgreement},
        {{false, 0, true}, StartScreen::TermsAgreement},
        {{true, 0, true}, StartScreen::Consent},
        {{false, 1, true}, StartScreen::Consent},
        {{false, 2, false}, StartScreen::Intro},
        {{true, 0, false}, StartScreen::Intro},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseStartScreen(c.facts), c.screen)
            << c.facts.agreementGiven << " " << c.facts.languageIndex << " " << c.facts.consentAsked;
}

TEST(SceneRoutingTest, TheIntroLeadsToStageOneOnTheFirstLaunch) {
    // A first launch wins even when a cross-promotion is ready; readiness counts only on later
    // launches.
    EXPECT_EQ(ChooseIntroExit(true, true), IntroExit::FirstStage);
    EXPECT_EQ(ChooseIntroExit(false, true), IntroExit::CrossPromotion);
    EXPECT_EQ(ChooseIntroExit(false, false), IntroExit::MainMenu);
}

// ---- The entry object ----

TEST_F(IntroSceneTest, TheLaunchConfiguresTheViewReadsTheFilesAndRunsTheFirstScene) {
    AppDelegate* application = AppDelegate::NativeStart();
    ASSERT_EQ(engine::Application::getInstance(), application);
    EXPECT_TRUE(engine::Log::contains("native start"));

    EXPECT_TRUE(application->applicationDidFinishLaunching());
    // The interval is 1/60 s as the nearest float.
    EXPECT_FLOAT_EQ(Director()->getAnimationInterval(), 0.016666668f);
    EXPECT_EQ(Director()->getWinSize(), engine::Size(720.f, 1280.f));
    EXPECT_TRUE(Main()->initialised);
    EXPECT_TRUE(DeviceFileWritten());
    EXPECT_NE(dynamic_cast<AgreeScene*>(RunningLayer()), nullptr) << "a Korean player who has not agreed yet";
    EXPECT_TRUE(engine::Log::contains("first scene: AgreeScene (the Korean terms agreement is not given yet)"));
}

TEST_F(IntroSceneTest, ANewStartReplacesThePreviousEntryObject) {
    AppDelegate::NativeStart();
    // No Release stands between the two starts: the second must take over by itself, both as the
    // entry object and as the engine's application.
    AppDelegate* second = AppDelegate::NativeStart();
    EXPECT_EQ(AppDelegate::GetInstance(), second);
    EXPECT_EQ(engine::Application::getInstance(), second);
    AppDelegate::Release();
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

TEST_F(IntroSceneTest, APlayerWhoNeedsNoAgreementGoesStraightToTheIntro) {
    // Written before the start because the launch reads it. Without this file the same launch ends
    // in AgreeScene, as the first launch test shows.
    WriteData("hardwareInfo.json", R"({"agree_kr":true})");
    AppDelegate::NativeStart()->applicationDidFinishLaunching();
    EXPECT_TRUE(IntroIsRunning());
    EXPECT_TRUE(engine::Log::contains("first scene: IntroScene (no agreement or consent is due)"));
}

TEST_F(IntroSceneTest, TheBackgroundStopsTheFrameLoopAndSoTheIntroDelay) {
    WriteData("hardwareInfo.json", R"({"agree_kr":true})");
    AppDelegate* application = AppDelegate::NativeStart();
    application->applicationDidFinishLaunching();
    // 60 frames use up 1 s of the 1.5 s delay. The 120 background frames would be another 2 s,
    // more than enough to end it if they counted.
    RunFrames(60);
    application->applicationDidEnterBackground();
    RunFrames(120);
    EXPECT_TRUE(IntroIsRunning());
    EXPECT_FALSE(Director()->isInTransition());

    application->applicationWillEnterForeground();
    // These 30 frames bring the counted time to 1.5 s, so the delay goes on from where it stopped
    // and does not begin again.
    RunFrames(30);
    EXPECT_TRUE(Director()->isInTransition());
}

// ---- The intro ----

TEST_F(IntroSceneTest, TheIntroShowsTheLogoCentredOverAWhiteDesignArea) {
    WriteAsset(IntroScene::kLogoFile, "");  // unreadable: an empty sprite, no crash
    engine::RefPtr<IntroScene> intro = IntroScene::create();
    // The checks below index the children, background first and logo second, so the test stops
    // here if there are not two.
    ASSERT_EQ(intro->getChildrenCount(), 2u);

    auto* background = dynamic_cast<engine::Sprite*>(intro->getChildren()[0].get());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getContentSize(), engine::Size(720.f, 1280.f));
    EXPECT_EQ(background->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(background->getPosition(), engine::Vec2(360.f, 640.f));
    EXPECT_TRUE(background->getQuad().has_value()) << "a solid white rectangle";

    auto* logo = dynamic_cast<engine::Sprite*>(intro->getChildren()[1].get());
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getPosition(), engine::Vec2(360.f, 640.f));
    EXPECT_EQ(logo->getLocalZOrder(), IntroScene::kLogoZOrder);
}

TEST_F(IntroSceneTest, TheIntroScalesBySafeAreaAndItsBackgroundUndoesIt) {
    // Set before the intro is created, as it takes its scale while it is built.
    Main()->safeAreaScale = engine::Vec2(0.5f, 0.8f);
    engine::RefPtr<IntroScene> intro = IntroScene::create();
    EXPECT_FLOAT_EQ(intro->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(intro->getScaleY(), 0.8f);
    const engine::Node* background = intro->getChildren()[0].get();
    // The background scales by the inverse: 1 / 0.5 = 2 and 1 / 0.8 = 1.25. Multiplied with the
    // intro's own scale this gives 1, so the white still fills the whole design area while the
    // logo shrinks.
    EXPECT_FLOAT_EQ(background->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(background->getScaleY(), 1.25f);
}

TEST_F(IntroSceneTest, AfterOneAndAHalfSecondsTheIntroPreloadsTheSoundsAndFadesToTheNextScene) {
    // The two tracks need real files for the preload to open. They are the two OPEN calls expected
    // below.
    for (const char* track : {"snd01", "snd02"})
        WriteAsset(AudioManager::GetInstance()->MusicPath(track), game_testing::MakeSilentWav(0.1f));
    Main()->firstLaunch = true;
    Director()->runWithScene(IntroScene::createScene());

    // 89 frames are about 1.483 s, just short of the delay: no fade has begun and no sound has
    // been opened.
    RunFrames(89);
    EXPECT_FALSE(Director()->isInTransition());
    EXPECT_TRUE(AudioRecorder()->callsOf(engine::RecordingAudioBackend::CallType::OPEN).empty());

    // The 90th frame reaches 1.5 s, and in that one frame the sounds are opened and the fade
    // begins.
    RunFrames(1);
    EXPECT_TRUE(Director()->isInTransition());
    EXPECT_EQ(AudioRecorder()->callsOf(engine::RecordingAudioBackend::CallType::OPEN).size(), 2u);
    EXPECT_TRUE(engine::Log::contains("the intro leads to the play scene at stage 1 (first launch)"));

    RunFrames(12);  // a 0.2 s fade
    EXPECT_FALSE(Director()->isInTransition());
    EXPECT_EQ(RunningStage(), 1);
}

TEST_F(IntroSceneTest, ALaterLaunchLeadsToTheMainMenuWhichTriesTheCrossPromotionPopup) {
    int popupsAsked = 0;
    // Without a readiness callback the intro takes no cross-promotion scene, so the main menu runs
    // and asks the third callback for a popup. That one returns no node, so the request is counted
    // but nothing is shown.
    CrossPromotion::Install({nullptr, nullptr, [&popupsAsked](CrossPromotion::CloseCallback) {
                                 ++popupsAsked;
                                 return engine::RefPtr<engine::Node>();
                             }});
    // A star on record makes this a later launch, which the logged reason confirms.
    Main()->SetStar(0, 3);
    Director()->runWithScene(IntroScene::createScene());
    // 90 frames of delay and 12 of fade.
    RunFrames(102);
    // The callback refers to the local counter, so it is removed before the test returns.
    CrossPromotion::Uninstall();
    EXPECT_NE(dynamic_cast<MainScene*>(RunningLayer()), nullptr);
    EXPECT_EQ(popupsAsked, 1);
    EXPECT_TRUE(engine::Log::contains("the intro leads to the main menu (not the first launch)"));
}

TEST_F(IntroSceneTest, AReadyCrossPromotionTakesTheMainMenusPlaceAfterTheIntro) {
    Main()->SetStar(0, 3);
    engine::RefPtr<engine::Scene> more = engine::Scene::create();
    // The scene takes its own reference to the layer, which therefore outlives the temporary
    // pointer.
    more->addChild(engine::Layer::create().get());
    // The callbacks are, in order, whether a scene is ready, the scene itself and the popup. The
    // popup can stay null because the main menu, which would ask for it, is never reached. The
    // second holds its own reference to the scene.
    CrossPromotion::Install({[] { return true; }, [more] { return more; }, nullptr});
    Director()->runWithScene(IntroScene::createScene());
    RunFrames(102);
    CrossPromotion::Uninstall();
    // Compared by address: the very scene handed over must run, not merely one of the same type.
    // The test's own reference keeps that address valid.
    EXPECT_EQ(Director()->getRunningScene(), more.get());
}

}  // namespace
