// The more-games scene: 12 games in the tall and the wide layout, installed games faded under
// their badge, the buttons and the back key; the cross popup that never opens; and the intro's
// start-up chance of leading to the scene.

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "PromotionTestSupport.h"
#include "bridge/HostRequestId.h"
#include "core/IntroScene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchInjector.h"
#include "engine/widgets/Menu.h"
#include "menus/MainScene.h"
#include "promotion/CrossPopup.h"
#include "promotion/MoreScene.h"

namespace {

using game_testing::PlainGames;

using game_testing::kButtonSize;
using game_testing::kFrameSize;
using game_testing::kIconSize;

// Most helpers are static, so the lambdas in the tests can call them without capturing the
// fixture. The button helpers find their targets by child position, so a change in the order in
// which the scene adds its children has to be repeated here.
class MoreSceneTest : public game_testing::PromotionTest {
protected:
    void SetUp() override {
        PromotionTest::SetUp();
        // Puts a short silent sound where the audio manager looks for effect 05, so playing that
        // effect finds a file.
        WriteAsset(AudioManager::GetInstance()->EffectPath("05"), game_testing::MakeSilentWav(0.1f));
    }

    static engine::Director* Director() { return engine::Director::getInstance(); }
    // Each frame advances the engine by 1/60 s whatever the real time: 13 frames are about 0.217
    // s, just past a 0.2 s fade, and 21 are 0.35 s.
    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Director()->mainLoop(1.f / 60.f);
    }
    // Gives null when no scene runs or the scene is empty. A dynamic_cast of that null is null
    // too, so tests that ask for the layer's type fail cleanly instead of crashing.
    static engine::Node* RunningLayer() {
        engine::Scene* scene = Director()->getRunningScene();
        return scene && !scene->getChildren().empty() ? scene->getChildren().front().get() : nullptr;
    }
    // Runs a new more-games scene and lets it come on stage.
    MoreScene* RunMoreScene() {
        Director()->runWithScene(MoreScene::CreateScene());
        RunFrames(1);
        return dynamic_cast<MoreScene*>(RunningLayer());
    }

    // The layer's children: background, 12 frames (bottom row first), then the close, more and
    // start buttons, each in its own menu.
    static engine::Node* Frame(MoreScene* scene, int index) { return scene->getChildren()[1 + index].get(); }
    // The parent must have more than childIndex children, as the index is not checked. A child
    // that is no menu, or a first item of another type, gives null.
    static engine::MenuItemSprite* ButtonIn(engine::Node* parent, size_t childIndex) {
        auto* menu = dynamic_cast<engine::Menu*>(parent->getChildren()[childIndex].get());
        return menu ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildren()[0].get()) : nullptr;
    }
    static engine::MenuItemSprite* GameButton(MoreScene* scene, int index) { return ButtonIn(Frame(scene, index), 0); }
    // The background takes index 0 and the frames 1 to 12, so the buttons start at 13 and a
    // complete layer has 16 children.
    static engine::MenuItemSprite* CloseButton(MoreScene* scene) { return ButtonIn(scene, 13); }
    static engine::MenuItemSprite* MoreButton(MoreScene* scene) { return ButtonIn(scene, 14); }
    static engine::MenuItemSprite* StartButton(MoreScene* scene) { return ButtonIn(scene, 15); }

    // Counts every sound played so far, not the clicks of one step, so callers compare the count
    // before and after.
    int ClickCount() const {
        return static_cast<int>(AudioRecorder()->callsOf(engine::RecordingAudioBackend::CallType::PLAY).size());
    }
};

void ExpectNear(const engine::Vec2& actual, float x, float y, const std::string& what) {
    EXPECT_NEAR(actual.x, x, 0.01f) << what;
    EXPECT_NEAR(actual.y, y, 0.01f) << what;
}

// ---- Layout ----

TEST_F(MoreSceneTest, BothLayoutsPlaceTwelveFramesAndTheThreeButtonsByTheTable) {
    // left, right and columnStep are fractions of the 720 width; firstRow, buttonsBottom and
    // rowStep are fractions of the 1280 height. k stretches the background to the full width: 720
    // / 360 = 2 in the tall layout, 720 / 640 = 1.125 in the wide one.
    const struct {
        int screen;
        int columns;
        float k, left, right, firstRow, buttonsBottom, columnStep, rowStep;
    } layouts[] = {
        {1, 3, 2.f, 0.047f, 0.047f, 0.164f, 0.02f, 0.328f, 0.179f},
        {0, 6, 1.125f, 0.03f, 0.03f, 0.25f, 0.027f, 0.159f, 0.285f},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.screen);
        // The manager is shared by the whole process, so the previous pass's one is closed before
        // MakeReady sets up the next layout.
        MoreManager::closeInstance();
        MakeReady(l.screen);
        MoreScene* scene = RunMoreScene();
        ASSERT_NE(scene, nullptr);
        // Stops here on a wrong count, because the helpers below index the children unchecked.
        ASSERT_EQ(scene->getChildrenCount(), 16u);
        EXPECT_EQ(scene->Screen(), l.screen == 0 ? VANT_SCREEN_ROW : VANT_SCREEN_COL);
        ExpectNear(scene->getChildren()[0]->getPosition(), 360.f, 640.f, "background");

        // Index 0 checks the margins, 1 the column step and 11 both steps together: it is row 3,
        // column 2 with three columns, but row 1, column 5 with six.
        for (int index : {0, 1, 11}) {
            const int row = index / l.columns, column = index % l.columns;
            engine::Node* frame = Frame(scene, index);
            EXPECT_FLOAT_EQ(frame->getScaleX(), l.k);
            // A frame's position is its centre, hence half its scaled size on top of the margin.
            // In the tall layout frame 0 lies at x = 100 + 33.84 = 133.84 and y = 110 + 209.92 =
            // 319.92; frame 11 lies at x = 133.84 + 472.32 = 606.16.
            ExpectNear(frame->getPosition(), kFrameSize.width * l.k / 2.f + 720.f * l.left + 720.f * l.columnStep * column,
                       kFrameSize.height * l.k / 2.f + 1280.f * l.firstRow + 1280.f * l.rowStep * row,
                       "frame " + std::to_string(index));
            engine::MenuItemSprite* button = GameButton(scene, index);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->getAnchorPoint(), engine::Vec2(0.5f, 1.f));
            // Given in the frame's own unscaled coordinates, since the frame's scale applies to
            // its children as well: the icon hangs from the middle of the top edge, at (50, 110).
            ExpectNear(button->getPosition(), kFrameSize.width / 2.f, kFrameSize.height, "icon on its frame");
            EXPECT_EQ(button->getSelectedImage()->getColor(), engine::Color3B(125, 147, 185));
        }
        EXPECT_EQ(CloseButton(scene)->getAnchorPoint(), engine::Vec2(1.f, 1.f));
        ExpectNear(CloseButton(scene)->getPosition(), 720.f, 1280.f, "close");
        EXPECT_EQ(MoreButton(scene)->getAnchorPoint(), engine::Vec2(0.f, 0.f));
        ExpectNear(MoreButton(scene)->getPosition(), 720.f * l.left, 1280.f * l.buttonsBottom, "more");
        // Unlike the more button, which is placed by its lower left corner, this one is placed by
        // its centre. In the tall layout that is x = 720 - 33.84 - 120 = 566.16 and y = 25.6 + 50
        // = 75.6.
        ExpectNear(StartButton(scene)->getPosition(), 720.f - 720.f * l.right - kButtonSize.width / 2.f * l.k,
                   1280.f * l.buttonsBottom + kButtonSize.height / 2.f * l.k, "start");
        EXPECT_EQ(StartButton(scene)->getNumberOfRunningActions(), 1u) << "the start button pulses";
        RunFrames(21);  // 0.35 s: at its largest
        EXPECT_NEAR(StartButton(scene)->getScaleX(), l.k * MoreScene::kPulseScale, 0.002f);
        Director()->reset();
    }
}

TEST_F(MoreSceneTest, InstalledGamesAreFadedUnderTheirBadgeAndTappingOneStillOpensItsStorePage) {
    MakeReady(1, {"com.test.game4", "com.test.game9"});
    MoreScene* scene = RunMoreScene();
    ASSERT_NE(scene, nullptr);
    int installed = 0;
    for (int index = 0; index < kMoreIconCount; ++index) {
        engine::MenuItemSprite* button = GameButton(scene, index);
        // The button is asked which game it shows, so the test does not depend on the order of the
        // games. The address comparison below requires the pointer to lead into the scene's own
        // list, whose entries must therefore stay in place while the buttons live.
        const auto* game = static_cast<const _IconInfo*>(button->getUserData());
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(&scene->ShownGames()[static_cast<size_t>(index)], game);
        const bool isInstalled = game->package == "com.test.game4" || game->package == "com.test.game9";
        EXPECT_EQ(game->state == 1, isInstalled) << game->package;
        EXPECT_EQ(button->getNormalImage()->getOpacity(), isInstalled ? MoreScene::kInstalledOpacity : 255);
        EXPECT_EQ(button->getChildrenCount(), isInstalled ? 3u : 2u) << "pictures, and the badge when installed";
        if (!isInstalled) continue;
        ++installed;
        // The badge is added after the two pictures, so it is the last child.
        engine::Node* badge = button->getChildren().back().get();
        EXPECT_EQ(badge->getAnchorPoint(), engine::Vec2(0.5f, 0.f));
        ExpectNear(badge->getPosition(), kIconSize.width / 2.f, 0.f, "badge");

        // A finger on the middle of the icon.
        const engine::Vec2 centre = button->convertToWorldSpace(engine::Vec2(kIconSize.width / 2.f, kIconSize.height / 2.f));
        engine::TouchInjector().tap(centre);
        RunFrames(1);
        EXPECT_EQ(Host().Last(kRequestReview).text, game->package);
        EXPECT_TRUE(dynamic_cast<MoreScene*>(RunningLayer())) << "the scene stays";
    }
    // Without this count the test would pass even if neither installed game were shown, because
    // the loop skips the others. The request count also rules out a second request from one tap.
    EXPECT_EQ(installed, 2);
    EXPECT_EQ(Host().Count(kRequestReview), 2);
}

// ---- Buttons and keys ----

TEST_F(MoreSceneTest, MoreGamesAsksTheHostOpenFadesInAndStartCloseAndBackLeadToTheMainMenu) {
    MakeReady(1);
    MoreScene* scene = RunMoreScene();
    ASSERT_NE(scene, nullptr);
    scene->menuMoreCallback(MoreButton(scene));
    EXPECT_EQ(Host().Count(kRequestMoreGame), 1);
    EXPECT_EQ(RunningLayer(), scene);

    MoreScene::Open();
    EXPECT_TRUE(Director()->isInTransition());
    RunFrames(13);
    // The old scene may be destroyed by now, so its pointer is only compared, not followed.
    EXPECT_NE(RunningLayer(), scene);
    EXPECT_TRUE(dynamic_cast<MoreScene*>(RunningLayer())) << "a new more-games scene";

    const std::function<void(MoreScene*)> leaves[] = {
        [](MoreScene* s) { s->menuStartCallback(StartButton(s)); },
        [](MoreScene* s) { s->menuStartCallback(CloseButton(s)); },
        [](MoreScene*) {
            Director()->getEventDispatcher()->dispatchKeyPressed(engine::KeyCode::BACK);
            EXPECT_TRUE(dynamic_cast<MoreScene*>(RunningLayer())) << "only the release leaves";
            Director()->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::BACK);
        },
    };
    // Each way out starts from a fresh scene, since the previous pass ended on the main menu.
    for (const auto& leave : leaves) {
        MoreScene* running = RunMoreScene();
        const int clicks = ClickCount();
        leave(running);
        // No frame has run since the first call, so the old layer still exists and can take this
        // tap. It must neither play a second click nor disturb the transition.
        running->menuStartCallback(StartButton(running));  // a second tap during the fade
        EXPECT_EQ(ClickCount(), clicks + 1);
        EXPECT_TRUE(Director()->isInTransition());
        RunFrames(13);  // the 0.2 s fade
        EXPECT_TRUE(dynamic_cast<MainScene*>(RunningLayer())) << "the main menu";
    }
}

TEST_F(MoreSceneTest, TheCrossPopupHasNothingToShow) {
    bool closed = false;
    EXPECT_EQ(CrossPopup::CreateLayer([&closed] { closed = true; }), nullptr);
    // A caller that gets null must carry on by itself, because the close callback does not run.
    EXPECT_FALSE(closed);
}

// ---- The intro's chance ----

TEST_F(MoreSceneTest, TheIntroLeadsToTheSceneWhenTheChanceSaysSo) {
    // Rates 100 and 0 leave nothing to luck, so the outcome of each case is certain.
    const struct {
        bool firstLaunch;
        int rate;
        bool showsScene;
    } cases[] = {{false, 100, true}, {false, 0, false}, {true, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.firstLaunch) + " " + std::to_string(c.rate));
        MoreManager::closeInstance();
        MakeReady(1, {}, c.rate);
        MainManager::GetInstance()->firstLaunch = c.firstLaunch;
        Director()->runWithScene(IntroScene::createScene());
        // 90 frames give the intro 1.5 s, and the 13 after them cover the fade to the next scene.
        RunFrames(90 + 13);
        EXPECT_EQ(dynamic_cast<MoreScene*>(RunningLayer()) != nullptr, c.showsScene);
        // Asking uses up the chance, so only this case asks, and only after the scene has been
        // checked.
        if (c.firstLaunch) {
            // Unused, the first question still draws with rate 0; used up, it would answer ready.
            EXPECT_FALSE(Manager()->isMoreViewOk()) << "the first launch leaves the start-up chance unused";
        }
        Director()->reset();
    }
}

}  // namespace
