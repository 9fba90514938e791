// The scene's services: pausing the whole game under a popup and resuming it, the back key and
// the "1" key, and the entrance hook that clears the held-back sound effects.

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/actions/TransformActions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/widgets/MenuItem.h"

namespace {

// One step of the main loop at 60 frames a second. The tests count time in these steps, so a 0.2 s
// transition lasts 12 frames.
constexpr float kFrame = 1.f / 60.f;

class AssemblyPauseTest : public game_testing::GameSceneFixture {
protected:
    // Map 1 serves the stage cases and map 60 the versus case of the back-key test. Both are
    // written before a test body runs, so RunScene finds them.
    void SetUp() override {
        GameSceneFixture::SetUp();
        WriteStageMap(1, 10, game_testing::MapRows(1, {{0, 0, 10001}}));
        WriteStageMap(60, 10, game_testing::MapRows(1, {{0, 0, 10001}}));
    }
    engine::Director* Director() { return engine::Director::getInstance(); }
    // Goes through the director's whole main loop, so actions, scheduled updates and transitions
    // advance together as they do in play.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Director()->mainLoop(kFrame);
    }
    // The move covers 600 units in 10 s, about one unit a frame, so it is still under way after
    // the few frames a test runs. The returned pointer is not owning: the effect layer keeps the
    // node alive.
    engine::Node* AddMovingNode() {
        auto node = engine::Node::create();
        Scene().GetLayers().effectLayer->addChild(node.get());
        node->runAction(engine::MoveBy::create(10.f, {600.f, 0.f}).get());
        return node.get();
    }
    // Replaces the button's own callback, so a press is only counted and cannot pause the scene in
    // the middle of a test.
    void CountPausePresses() {
        Scene().GetHud().pauseButton->setCallback([this](engine::Ref*) { ++pausePresses_; });
    }
    int pausePresses_ = 0;
};

TEST_F(AssemblyPauseTest, PausingFreezesRunningActionsButNotOnesStartedAfterwards) {
    RunScene(GameMode::Stage, 1);
    engine::Node* running = AddMovingNode();
    Frames(2);
    Scene().OnPause();
    const float frozenAt = running->getPositionX();
    // Started after OnPause, as a popup's animation would be, so it is not among the targets that
    // the pause collected and must keep moving.
    engine::Node* popupAnimation = AddMovingNode();
    Frames(3);
    EXPECT_EQ(running->getPositionX(), frozenAt);
    EXPECT_GT(popupAnimation->getPositionX(), 0.f);

    Scene().OnResume();
    Frames(1);
    EXPECT_GT(running->getPositionX(), frozenAt);
    // Resuming must also empty both lists, or a later resume would act on targets left over from
    // this pause.
    EXPECT_TRUE(Scene().GetPauseState().PausedActionTargets().empty());
    EXPECT_TRUE(Scene().GetPauseState().PausedSchedulerTargets().empty());
}

TEST_F(AssemblyPauseTest, PausingStopsTheScenesUpdateAndListenersUntilResumed) {
    RunScene(GameMode::Stage, 1);
    CountPausePresses();
    engine::Scheduler* scheduler = Director()->getScheduler();
    EXPECT_FALSE(scheduler->isTargetPaused(&Scene()));

    Scene().OnPause();
    EXPECT_TRUE(scheduler->isTargetPaused(&Scene()));
    EXPECT_FALSE(Scene().GetPauseState().PausedSchedulerTargets().empty());
    // The key is dispatched directly with no frame in between, so only the paused listener can
    // keep the count at zero.
    Director()->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::BACK);
    EXPECT_EQ(pausePresses_, 0);

    Scene().OnResume();
    EXPECT_FALSE(scheduler->isTargetPaused(&Scene()));
    Director()->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::BACK);
    EXPECT_EQ(pausePresses_, 1);
}

// The second pause has to add to what the first one collected, not replace it. The first node is
// frozen by the first call and the second node by the second call, and a single OnResume must
// release both.
TEST_F(AssemblyPauseTest, PausingTwiceBeforeResumingResumesEverything) {
    RunScene(GameMode::Stage, 1);
    engine::Node* first = AddMovingNode();
    Frames(1);
    Scene().OnPause();
    engine::Node* second = AddMovingNode();
    Frames(1);
    Scene().OnPause();
    Scene().OnResume();
    // Both positions are read after the resume and before the next frame, so any difference comes
    // from that one frame alone.
    const float firstAt = first->getPositionX();
    const float secondAt = second->getPositionX();
    Frames(1);
    EXPECT_GT(first->getPositionX(), firstAt);
    EXPECT_GT(second->getPositionX(), secondAt);
}

// The scene's own actions and its scene's are frozen and resumed too, but the pause must not hold
// a reference to them: a scene torn down while paused would then never be freed.
TEST_F(AssemblyPauseTest, PausingHoldsNoReferenceToTheSceneOrItsParent) {
    RunScene(GameMode::Stage, 1);
    Scene().runAction(engine::MoveBy::create(10.f, {1.f, 0.f}).get());
    Scene().getParent()->runAction(engine::MoveBy::create(10.f, {1.f, 0.f}).get());
    // Counted once both actions are running, so whatever the actions themselves hold is already in
    // the baseline and only the pause could raise it.
    const unsigned sceneReferences = Scene().getReferenceCount();
    const unsigned parentReferences = Scene().getParent()->getReferenceCount();
    Scene().OnPause();
    EXPECT_EQ(Scene().getReferenceCount(), sceneReferences);
    EXPECT_EQ(Scene().getParent()->getReferenceCount(), parentReferences);

    const float pausedAt = Scene().getPositionX();
    Frames(3);
    EXPECT_EQ(Scene().getPositionX(), pausedAt);
    Scene().OnResume();
    Frames(3);
    EXPECT_GT(Scene().getPositionX(), pausedAt) << "its own actions resume";
}

TEST_F(AssemblyPauseTest, TheBackKeyPressesAnEnabledPauseButtonOutsideVersus) {
    const struct {
        GameMode mode;
        int number;
        bool enabled;
        // The versus case keeps its button enabled, so its zero presses come from the mode and not
        // from the button's state.
        int presses;
    } cases[] = {{GameMode::Stage, 1, true, 1}, {GameMode::Stage, 1, false, 0}, {GameMode::Multi, 60, true, 0}};
    for (const auto& c : cases) {
        RunScene(c.mode, c.number, "kr|a|jp|b", 2);
        // The first case leaves the counter at 1. The callback is also set again because the
        // button is taken from the scene just run.
        pausePresses_ = 0;
        CountPausePresses();
        Scene().GetHud().pauseButton->setEnabled(c.enabled);
        // The key acts on release, so the press alone must leave the counter untouched even where
        // the button is enabled.
        Director()->getEventDispatcher()->dispatchKeyPressed(engine::KeyCode::BACK);
        EXPECT_EQ(pausePresses_, 0) << "presses do nothing";
        Director()->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::BACK);
        EXPECT_EQ(pausePresses_, c.presses) << static_cast<int>(c.mode) << " enabled " << c.enabled;
    }
}

TEST_F(AssemblyPauseTest, TheOneKeyStopsTheFirstBall) {
    GameScene& scene = RunScene(GameMode::Stage, 1);
    ASSERT_TRUE(scene.SetBall(1));
    b2Body* ball = scene.GetBall(1, false)->getB2Body();
    ball->SetLinearVelocity({3.f, 4.f});
    Director()->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::DIGIT_1);
    // No frame runs after the key, so the handler itself must have zeroed the velocity of (3, 4).
    EXPECT_EQ(ball->GetLinearVelocity(), b2Vec2(0.f, 0.f));
}

TEST_F(AssemblyPauseTest, TheEndOfTheEntranceForgetsHeldBackEffects) {
    // An empty scene runs first because the timed replacement needs a scene to leave; without it
    // there would be no entrance to finish.
    engine::RefPtr<engine::Scene> before = engine::Scene::create();
    Director()->runWithScene(before.get());
    engine::RefPtr<engine::Scene> play = GameScene::createScene(GameMode::Stage, 1, "", -1);
    Director()->replaceScene(play.get(), 0.2f);
    Frames(11);  // the play scene runs from the 6th frame; its entrance ends in the 12th
    ASSERT_EQ(Director()->getRunningScene(), play.get());
    ASSERT_TRUE(Director()->isInTransition());
    // Held back for 0.05 s, longer than the one frame left of the entrance.
    AudioManager::GetInstance()->playEffect("01");
    ASSERT_TRUE(AudioManager::GetInstance()->IsEffectHeldBack("01"));
    // This is the 12th frame and completes the 0.2 s. The 0.05 s hold spans three frames, so it
    // cannot have run out by itself and the entrance hook must have cleared it.
    Frames(1);
    EXPECT_FALSE(Director()->isInTransition());
    EXPECT_FALSE(AudioManager::GetInstance()->IsEffectHeldBack("01"));
}

}  // namespace
