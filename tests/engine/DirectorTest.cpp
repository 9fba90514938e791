/*
 * Drives the director frame by frame with a fixed time step and checks which scene runs, draws and
 * receives touches in which frame. Scenes write their life-cycle hooks with the frame number into
 * a shared journal, so one comparison covers both the order of the hooks and their timing.
 * Scheduled callbacks, tap listeners and a recording renderer show the effects on updates, input
 * and drawing. The director is a singleton, so the fixture resets it around each test, and scenes
 * left running still write their exit hooks into the journal during that reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchInjector.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

using namespace engine;

namespace {

// With this step a fade of 0.2 s takes 12 frames, and its midpoint is frame 6. The frame numbers
// in the tests follow from that.
constexpr float FRAME = 1.f / 60.f;
using Journal = std::vector<std::string>;

// Looked up on each use, so no test keeps a director pointer across Director::reset().
Director* director() { return Director::getInstance(); }

// A scene that writes "<frame> <name>:<hook>" for each life-cycle hook.
class HookScene : public Scene {
public:
    // The journal is held by reference and must outlive the scene's last hook. The fixture owns
    // it, and its TearDown resets the director while the journal still exists.
    HookScene(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
    void onEnter() override {
        note("enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("enterDone");
        Scene::onEnterTransitionDidFinish();
        // Called after the base hook has finished, so a scene change requested here comes from
        // inside the director's own switch.
        if (afterEnterDone) afterEnterDone();
    }
    void onExitTransitionDidStart() override {
        note("exitStart");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Scene::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Scene::cleanup();
    }
    std::function<void()> afterEnterDone;

private:
    // Hooks call this before the base class, so a scene's own entry precedes anything the base
    // hook sets off. The frame count stays 0 until the first main loop.
    void note(const char* hook) {
        journal_.push_back(std::to_string(Director::getInstance()->getTotalFrames()) + " " + name_ + ":" + hook);
    }
    std::string name_;
    Journal& journal_;
};

// Counts its steps and never ends.
class CountingAction : public Action {
public:
    void step(float) override { ++steps; }
    // Not finishing keeps the action running, so the step count equals the number of frames that
    // reached the node.
    bool isDone() const override { return false; }
    RefPtr<Action> clone() const override { return makeRef<CountingAction>(); }
    int steps = 0;
};

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        Log::setEcho(false);
        Log::clearRecent();
    }
    void TearDown() override { Director::reset(); }

    RefPtr<HookScene> scene(const std::string& name) { return makeRef<HookScene>(name, journal); }
    void runFrames(int frames) {
        for (int i = 0; i < frames; ++i) director()->mainLoop(FRAME);
    }
    // Records the frames in which `node`'s every-frame callback runs.
    void recordFrames(Node* node, std::vector<unsigned>& frames) {
        // The vector is captured by reference and must outlive the frames run afterwards. Interval
        // 0 means once per frame, and the key lets a test ask whether the callback is still
        // scheduled.
        node->schedule([&frames](float) { frames.push_back(director()->getTotalFrames()); }, 0.f, "frames");
    }
    // A swallowing listener on a new child of `parent` that writes "<name>:tap" on touch end.
    void addTapTarget(Node* parent, const std::string& name) {
        auto node = Node::create();
        parent->addChild(node);
        auto listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // Claiming the touch is needed to receive its end, where the tap is recorded.
        listener->onTouchBegan = [](Touch*, Event*) { return true; };
        listener->onTouchEnded = [this, name](Touch*, Event*) { journal.push_back(name + ":tap"); };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }

    Journal journal;
};

TEST_F(DirectorTest, AFadeSwitchesScenesAtItsMidpointAndFinishesAtItsEnd) {
    auto a = scene("A"), b = scene("B");
    director()->runWithScene(a);
    std::vector<unsigned> aFrames, bFrames;
    recordFrames(a, aFrames);
    // B is scheduled before it runs. Its callback has to wait until B enters, which is why its
    // first recorded frame is 6.
    recordFrames(b, bFrames);
    RecordingRenderer renderer;
    director()->setRenderer(&renderer);
    EventDispatcher* input = director()->getEventDispatcher();

    director()->replaceScene(b, 0.2f);
    EXPECT_TRUE(director()->isInTransition());
    EXPECT_FALSE(input->isEnabled());
    std::vector<int> veil;
    std::vector<bool> inputEnabled;
    for (int frame = 1; frame <= 13; ++frame) {
        director()->mainLoop(FRAME);
        // Both scenes are empty, so the last draw call is the veil. A frame without calls counts
        // as fully clear.
        veil.push_back(renderer.calls().empty() ? 0 : renderer.calls().back().vertices[0].color.a);
        inputEnabled.push_back(input->isEnabled());
        EXPECT_EQ(director()->getRunningScene(), frame < 6 ? a.get() : b.get()) << "frame " << frame;
    }

    EXPECT_EQ(journal, (Journal{"0 A:enter", "0 A:enterDone", "6 A:exitStart", "6 A:exit", "6 A:cleanup",
                                "6 B:enter", "12 B:enterDone"}));
    // The switch comes before the callbacks of frame 6: A misses that frame and B already gets it,
    // so no frame is lost or run twice.
    EXPECT_EQ(aFrames, (std::vector<unsigned>{1, 2, 3, 4, 5}));
    EXPECT_EQ(bFrames, (std::vector<unsigned>{6, 7, 8, 9, 10, 11, 12, 13}));
    // Blackness rises by a sixth per frame to full at frame 6, which hides the switch, and falls
    // back to zero at frame 12. Frame 3 gives 127.5, hence the tolerance of one alpha step.
    const double expectedBlackness[13] = {1 / 6., 2 / 6., 3 / 6., 4 / 6., 5 / 6., 1.,    5 / 6.,
                                          4 / 6., 3 / 6., 2 / 6., 1 / 6., 0.,    0.};
    for (int i = 0; i < 13; ++i) EXPECT_NEAR(veil[i], 255 * expectedBlackness[i], 1.0) << "frame " << i + 1;
    EXPECT_EQ(inputEnabled, (std::vector<bool>{false, false, false, false, false, false, false, false, false, false,
                                               false, true, true}));
    EXPECT_FALSE(director()->isInTransition());
}

TEST_F(DirectorTest, AnImmediateReplaceExitsTheOldSceneBeforeTheNewOneEnters) {
    auto a = scene("A"), b = scene("B");
    director()->runWithScene(a);
    // Without a duration the whole switch happens inside this call, so all entries carry frame 0
    // although no frame has run.
    director()->replaceScene(b);
    EXPECT_EQ(journal, (Journal{"0 A:enter", "0 A:enterDone", "0 A:exitStart", "0 A:exit", "0 A:cleanup",
                                "0 B:enter", "0 B:enterDone"}));
    EXPECT_EQ(director()->getRunningScene(), b.get());
    EXPECT_FALSE(a->isRunning());
}

TEST_F(DirectorTest, SceneChangesAskedForDuringAFadeOrFromHooksWaitForTheCurrentOne) {
    auto a = scene("A"), b = scene("B"), c = scene("C"), d = scene("D");
    director()->runWithScene(a);
    director()->replaceScene(b, 0.2f);
    // This request arrives while the fade to B is under way, so it waits. B still completes its
    // entry at frame 12 before C replaces it.
    director()->replaceScene(c);
    // A request from inside a hook must not cut into the switch that called it. D takes over after
    // C's hook has returned, still in frame 12.
    c->afterEnterDone = [&] { director()->replaceScene(d); };
    runFrames(12);
    EXPECT_EQ(journal, (Journal{"0 A:enter", "0 A:enterDone", "6 A:exitStart", "6 A:exit", "6 A:cleanup",
                                "6 B:enter", "12 B:enterDone", "12 B:exitStart", "12 B:exit", "12 B:cleanup",
                                "12 C:enter", "12 C:enterDone", "12 C:exitStart", "12 C:exit", "12 C:cleanup",
                                "12 D:enter", "12 D:enterDone"}));
}

TEST_F(DirectorTest, InputIsIgnoredDuringAFade) {
    auto a = scene("A"), b = scene("B");
    director()->runWithScene(a);
    addTapTarget(a, "a");
    addTapTarget(b, "b");
    TouchInjector finger;
    director()->replaceScene(b, 0.2f);
    // The first tap falls in frame 3, while A is still running, and the second in frame 9, when B
    // already is. Both are lost; the third comes after frame 12, when input is back.
    runFrames(3);
    finger.tap(1, 1);
    runFrames(6);
    finger.tap(1, 1);
    runFrames(3);
    finger.tap(1, 1);
    EXPECT_EQ(journal.back(), "b:tap");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b:tap") + std::count(journal.begin(), journal.end(), "a:tap"),
              1);
}

TEST_F(DirectorTest, PushedOverScenesExitWithoutCleanupAndComeBackWhenPopped) {
    auto a = scene("A"), b = scene("B");
    director()->runWithScene(a);
    std::vector<unsigned> aFrames;
    recordFrames(a, aFrames);
    director()->pushScene(b);
    runFrames(2);
    EXPECT_TRUE(aFrames.empty());
    // The callback is still registered although it did not run in frames 1 and 2. Leaving out the
    // cleanup is what lets A continue in frame 3 after the pop.
    EXPECT_TRUE(a->isScheduled("frames"));
    director()->popScene();
    runFrames(1);
    EXPECT_EQ(aFrames, (std::vector<unsigned>{3}));
    EXPECT_EQ(journal, (Journal{"0 A:enter", "0 A:enterDone", "0 A:exitStart", "0 A:exit", "0 B:enter",
                                "0 B:enterDone", "2 B:exitStart", "2 B:exit", "2 B:cleanup", "2 A:enter",
                                "2 A:enterDone"}));

    journal.clear();
    // Popping is refused here with a log line and without calling a hook, so the director is not
    // left without a scene.
    director()->popScene();  // the only scene stays
    EXPECT_EQ(director()->getRunningScene(), a.get());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(Log::contains("popScene"));
}

TEST_F(DirectorTest, PopToRootCleansUpEveryPoppedSceneAndReentersTheFirst) {
    auto a = scene("A"), b = scene("B"), c = scene("C");
    director()->runWithScene(a);
    director()->pushScene(b);
    director()->pushScene(c);
    journal.clear();
    director()->popToRootScene();
    // B left the running state when C was pushed over it, so it gets cleanup alone. C was running
    // and goes through its full exit first.
    EXPECT_EQ(journal, (Journal{"0 C:exitStart", "0 C:exit", "0 C:cleanup", "0 B:cleanup", "0 A:enter",
                                "0 A:enterDone"}));
    EXPECT_EQ(director()->getRunningScene(), a.get());
}

TEST_F(DirectorTest, TheOverlayRunsAboveEverySceneAndTakesTouchesFirst) {
    auto a = scene("A"), b = scene("B");
    director()->runWithScene(a);
    Node* overlay = director()->getOverlayNode();
    EXPECT_TRUE(overlay->isRunning());
    EXPECT_EQ(director()->getOverlayNode(), overlay);
    addTapTarget(a, "a");
    addTapTarget(b, "b");
    addTapTarget(overlay, "overlay");
    std::vector<unsigned> overlayFrames;
    // The callback sits on the overlay's child, so the 12 frames counted below show that the
    // overlay keeps updating through both halves of the fade.
    recordFrames(overlay->getChildren().front(), overlayFrames);

    TouchInjector finger;
    finger.tap(1, 1);
    director()->replaceScene(b, 0.2f);
    runFrames(12);
    finger.tap(1, 1);
    EXPECT_EQ(journal.back(), "overlay:tap");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "overlay:tap"), 2);
    EXPECT_EQ(overlayFrames.size(), 12u);

    // The overlay's listener swallows touches, so B's target can get one only once that node is
    // hidden.
    overlay->getChildren().front()->setVisible(false);
    finger.tap(1, 1);
    EXPECT_EQ(journal.back(), "b:tap");
}

TEST_F(DirectorTest, DrawingPutsTheVeilBetweenTheSceneAndTheOverlay) {
    auto a = scene("A"), b = scene("B");
    director()->runWithScene(a);
    a->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
    director()->getOverlayNode()->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 100, 100));
    director()->replaceScene(b, 0.2f);
    // Stops at frame 3, before the midpoint, so the red layer of A is what gets drawn, with the
    // veil at half strength.
    runFrames(3);

    RecordingRenderer renderer;
    director()->drawScene(renderer);
    ASSERT_EQ(renderer.calls().size(), 3u);
    EXPECT_EQ(renderer.calls()[0].vertices[0].color.r, 255);
    // Call order is drawing order: the scene, the untextured black veil, then the overlay, which
    // the fade therefore does not darken.
    EXPECT_EQ(renderer.calls()[1].texture, nullptr);
    EXPECT_EQ(renderer.calls()[1].vertices[0].color.r, 0);
    EXPECT_NEAR(renderer.calls()[1].vertices[0].color.a, 128, 1);
    // This corner matches the default design size of 720 x 1280, so the veil reaches the far edge
    // of the view.
    EXPECT_EQ(renderer.calls()[1].vertices[2].position, Vec2(720, 1280));
    EXPECT_EQ(renderer.calls()[2].vertices[0].color.b, 255);
    EXPECT_EQ(renderer.framesEnded(), 1);
}

TEST_F(DirectorTest, AStoppedAnimationRunsNoUpdatesActionsHandOversOrDrawing) {
    auto a = scene("A");
    director()->runWithScene(a);
    std::vector<unsigned> frames;
    recordFrames(a, frames);
    auto action = makeRef<CountingAction>();
    a->runAction(action);
    RecordingRenderer renderer;
    director()->setRenderer(&renderer);
    bool handedOver = false;
    // Queued before the stop, so it shows that work handed over is held back and not dropped: it
    // runs in the first frame after the restart.
    director()->getScheduler()->performFunctionInEngineThread([&] { handedOver = true; });

    director()->stopAnimation();
    runFrames(10);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(action->steps, 0);
    EXPECT_FALSE(handedOver);
    EXPECT_EQ(director()->getTotalFrames(), 0u);
    EXPECT_EQ(renderer.framesEnded(), 0);

    director()->startAnimation();
    runFrames(1);
    EXPECT_EQ(frames, (std::vector<unsigned>{1}));
    EXPECT_EQ(action->steps, 1);
    EXPECT_TRUE(handedOver);
    EXPECT_EQ(renderer.framesEnded(), 1);
}

TEST_F(DirectorTest, EndIsObservableAndStopsTheFrameLoop) {
    director()->runWithScene(scene("A"));
    runFrames(2);
    EXPECT_FALSE(director()->hasEnded());
    director()->end();
    runFrames(2);
    EXPECT_TRUE(director()->hasEnded());
    // The two main loop calls after end() are not counted as frames.
    EXPECT_EQ(director()->getTotalFrames(), 2u);
}

TEST_F(DirectorTest, ResetLetsTheScenesExitAndStartsAFreshEngine) {
    auto a = scene("A");
    director()->runWithScene(a);
    addTapTarget(a, "a");
    director()->end();
    // Resetting an ended director still takes the running scene through exit and cleanup. The
    // test's own reference keeps A alive, so its state can be read afterwards.
    Director::reset();
    EXPECT_EQ(journal, (Journal{"0 A:enter", "0 A:enterDone", "0 A:exitStart", "0 A:exit", "0 A:cleanup"}));
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(), 0u);
    EXPECT_FALSE(director()->hasEnded());
}

TEST_F(DirectorTest, ViewSettingsRefuseNonsense) {
    director()->setDesignResolutionSize(-1, 100);
    // A zero interval and a negative width leave the earlier values in place, while a valid
    // interval is accepted below.
    director()->setAnimationInterval(0.f);
    EXPECT_EQ(director()->getWinSize(), Size(720, 1280));
    EXPECT_FLOAT_EQ(director()->getAnimationInterval(), 1.f / 60.f);
    director()->setAnimationInterval(1.f / 30.f);
    EXPECT_FLOAT_EQ(director()->getAnimationInterval(), 1.f / 30.f);
}

// Overrides just the launch hook, so the background and foreground hooks under test are the base
// class's own.
class TestApplication : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
};

TEST_F(DirectorTest, TheApplicationIsFoundByItsInstanceAndItsDefaultHooksStopAndRestartFrames) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        // The inner scope limits the object's lifetime: the instance pointer is set while it
        // exists and null again once it is destroyed.
        TestApplication app;
        EXPECT_EQ(Application::getInstance(), &app);
        app.applicationDidEnterBackground();
        EXPECT_FALSE(director()->isAnimating());
        app.applicationWillEnterForeground();
        EXPECT_TRUE(director()->isAnimating());
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

}  // namespace
