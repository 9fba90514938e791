#pragma once
// The director owns the running scene, the frame loop and the engine services (scheduler, action
// manager, event dispatcher).
//
// One frame is mainLoop(dt), in this order:
//   1. a scene transition in progress advances by dt (real time, not scaled);
//   2. the scheduler: first the functions handed over from other threads, then updates and
//      timed callbacks with dt times the time scale;
//   3. the actions, with dt times the time scale;
//   4. drawing, when a renderer is attached (see drawScene).
// While the animation is stopped (background) or after end(), mainLoop does nothing at all.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Node;
class Renderer;
class Scene;
class Scheduler;

class Director {
public:
    // Engine thread only.
    static Director* getInstance();
    // Tears down every scene and service and starts a fresh engine (tests use this between
    // cases). The running and stacked scenes and the overlay exit and are cleaned up first.
    static void reset();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    // ---- view ----
    // The design space stretched to the screen (exact fit): visible size = design size.
    void setDesignResolutionSize(float width, float height);
    Size getWinSize() const { return designSize_; }
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    // The frame interval the app drives mainLoop with (default 1/60 s).
    void setAnimationInterval(float seconds);
    float getAnimationInterval() const { return animationInterval_; }

    // ---- scenes ----
    // The scenes form a stack; the running scene is its top. Every scene that starts running
    // gets onEnter and then onEnterTransitionDidFinish; every scene that stops running gets
    // onExitTransitionDidStart and then onExit, and a scene that leaves the stack is cleaned up
    // afterwards. The old scene always exits before the new one enters.
    //
    // The first scene. With a scene already running this is an immediate replaceScene.
    void runWithScene(Scene* scene);
    // Replaces the running scene; with fadeSeconds > 0 through black:
    //   - replaceScene: input is disabled (touches that are down are cancelled);
    //   - the frames of the first half: the old scene keeps running under a darkening veil;
    //   - the frame where half of fadeSeconds is reached: the old scene gets
    //     onExitTransitionDidStart, onExit and cleanup; the new scene gets onEnter and runs
    //     from this frame on, under a fully black veil;
    //   - the frames of the second half: the veil clears;
    //   - the frame where fadeSeconds is reached: input is enabled again, then the new scene
    //     gets onEnterTransitionDidFinish.
    // So a 0.2 s fade at 1/60 s per frame switches in the 6th frame and ends in the 12th.
    // With fadeSeconds <= 0 everything happens at once. Scene changes asked for during a fade
    // or from the hooks of another change wait and run in order as soon as that one is done.
    void replaceScene(Scene* scene, float fadeSeconds = 0.f);
    // The running scene exits (without cleanup) and stays below the new one.
    void pushScene(Scene* scene);
    // The running scene exits and is cleaned up; the one below enters again. Popping the only
    // scene is refused with a log line.
    void popScene();
    // Pops every scene above the first one; the first one enters again.
    void popToRootScene();
    Scene* getRunningScene() const;
    // True while a fade transition is in progress.
    bool isInTransition() const;

    // A running node drawn and updated above the running scene, kept across scene changes (host
    // toasts, advertisement panels). Created on first use; its listeners take touches before
    // the scene's.
    Node* getOverlayNode() const;

    // ---- frame loop ----
    void mainLoop(float dt);
    // Background/foreground: while stopped, mainLoop runs no updates, actions or drawing.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    // Frames that mainLoop ran (stopped frames do not count).
    unsigned getTotalFrames() const { return totalFrames_; }
    // Wall-clock seconds the last mainLoop spent updating (scheduler, actions, transition) and
    // drawing (0 without a renderer).
    double getLastUpdateSeconds() const { return lastUpdateSeconds_; }
    double getLastDrawSeconds() const { return lastDrawSeconds_; }

    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    // One whole frame on the given renderer (also used for screenshots): begins it cleared to
    // black, draws the running scene, the black veil of a transition, then the overlay, and
    // ends it.
    void drawScene(Renderer& renderer);

    // The app's exit request: observable by the app's frame loop and by tests.
    void end() { endRequested_ = true; }
    bool hasEnded() const { return endRequested_; }

private:
    Director();
    ~Director();

    struct SceneState;
    void shutdown();
    // Scene changes run one at a time: one asked for while another is under way (from a scene's
    // hooks) or during a transition waits for it.
    void requestSceneChange(std::function<void()> change);
    void runWaitingSceneChanges();
    void startFirstScene(Scene* scene);
    void replaceAtOnce(Scene* scene);
    void startTransition(Scene* scene, float fadeSeconds);
    void advanceTransition(float dt);
    void switchTransitionScenes();
    void finishTransition();
    static void enterNode(Node* node);
    static void exitNode(Node* node, bool cleanup);
    std::vector<Node*> sceneRoots() const;

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<SceneState> scenes_;
    Size designSize_{720.f, 1280.f};
    float animationInterval_ = 1.f / 60.f;
    bool animating_ = true;
    bool endRequested_ = false;
    unsigned totalFrames_ = 0;
    double lastUpdateSeconds_ = 0.0;
    double lastDrawSeconds_ = 0.0;
    Renderer* renderer_ = nullptr;
};

}  // namespace engine
