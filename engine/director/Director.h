#pragma once
// The director owns the running scene, the frame loop and the engine services (scheduler, action
// manager, event dispatcher). One frame is mainLoop(dt): pending engine-thread calls, scheduler,
// actions, then drawing when a renderer is attached.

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
    static Director* getInstance();
    // Tears down every scene and service and starts a fresh engine (tests use this between cases).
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
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }

    // ---- scenes ----
    void runWithScene(Scene* scene);
    // Replaces the running scene through a fade of `fadeSeconds` (0 = at once). The old scene
    // exits when the fade starts to reveal the new one; the new scene's
    // onEnterTransitionDidFinish runs when the fade has ended.
    void replaceScene(Scene* scene, float fadeSeconds = 0.f);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const;
    // True while a fade transition is in progress.
    bool isInTransition() const;

    // Nodes drawn and updated above the running scene, kept across scene changes (host toasts,
    // advertisement panels).
    Node* getOverlayNode() const;

    // ---- frame loop ----
    void mainLoop(float dt);
    // Background/foreground: while stopped, mainLoop runs no updates, actions or drawing.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    unsigned getTotalFrames() const { return totalFrames_; }

    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    // Draws the current tree with the given renderer (used for screenshots).
    void drawScene(Renderer& renderer);

    // The app's exit request: observable by the app's frame loop and by tests.
    void end() { endRequested_ = true; }
    bool hasEnded() const { return endRequested_; }

private:
    Director();
    ~Director();
    friend struct std::default_delete<Director>;

    struct SceneState;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<SceneState> scenes_;
    Size designSize_{720.f, 1280.f};
    float animationInterval_ = 1.f / 60.f;
    bool animating_ = true;
    bool endRequested_ = false;
    unsigned totalFrames_ = 0;
    Renderer* renderer_ = nullptr;
};

}  // namespace engine
