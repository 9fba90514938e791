/*
 * Owns the stack of scenes and drives each frame. A scene call wraps its work in a closure and
 * queues it; the queue runs at once unless another change is under way or a fade is in progress. A
 * fade leaves the old scene on the stack until its midpoint, when mainLoop swaps the two, and its
 * end lets the queue go on. Each frame advances the fade, then the scheduler, then the actions,
 * and draws last.
 */
#include "engine/director/Director.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <optional>

#include "engine/actions/ActionManager.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonResets.h"
#include "engine/director/FadeTransition.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace {

// Deliberately left alive at process exit: tearing the scenes down then would run their exit
// hooks after other singletons are gone. reset() is the orderly teardown.
Director* instance = nullptr;

}  // namespace

struct Director::SceneState {
    std::vector<RefPtr<Scene>> stack;  // the running scene last
    RefPtr<Node> overlay;
    std::optional<FadeTransition> transition;
    std::deque<std::function<void()>> waitingChanges;
    bool changing = false;
};

// Not a SingletonHolder: the director is left alive at process exit (see above).
Director* Director::getInstance() {
    if (!instance) {
        instance = new Director();
        singleton_resets::Register(&reset, singleton_resets::Kind::Service);
    }
    return instance;
}

void Director::reset() {
    singleton_resets::Forget(&reset);
    // The instance keeps pointing at the old director while it is destroyed, so that nodes
    // dying during the teardown unregister from it instead of creating a new director.
    delete instance;
    instance = nullptr;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      scenes_(std::make_unique<SceneState>()) {
    eventDispatcher_->setSceneRootsProvider([this] { return sceneRoots(); });
}

Director::~Director() { shutdown(); }

// Lets every scene exit, then drops every action, callback and listener while the services are
// still whole, and only then releases the nodes, whose destructors call into those services.
void Director::shutdown() {
    // The state moves to a local, so the exit hooks already find no running scene, and waiting
    // changes are dropped unrun. The fresh state also clears the transition, since a moved-from
    // optional still holds a value. The nodes are released when the local dies, after the last
    // line here.
    SceneState leaving = std::move(*scenes_);
    *scenes_ = SceneState();
    if (!leaving.stack.empty()) {
        exitNode(leaving.stack.back(), true);
        // Scenes below the top exited when they were covered, so only cleanup is owed. With three
        // scenes, i takes 1 and then 0.
        for (size_t i = leaving.stack.size() - 1; i-- > 0;) leaving.stack[i]->cleanup();
    }
    if (leaving.overlay) exitNode(leaving.overlay, true);
    actionManager_->removeAllActions();
    scheduler_->discardPendingFunctions();
    scheduler_->unscheduleAll();
    eventDispatcher_->removeAllEventListeners();
    eventDispatcher_->setSceneRootsProvider(nullptr);
}

void Director::setDesignResolutionSize(float width, float height) {
    // Written as a negated test so that NaN, which is not greater than 0, is refused too.
    if (!(width > 0.f) || !(height > 0.f)) {
        Log::debug("Director", "design resolution %gx%g refused", static_cast<double>(width),
                   static_cast<double>(height));
        return;
    }
    designSize_ = {width, height};
    if (scenes_->overlay) scenes_->overlay->setContentSize(designSize_);
}

void Director::setAnimationInterval(float seconds) {
    if (!(seconds > 0.f)) {
        Log::debug("Director", "animation interval %g refused", static_cast<double>(seconds));
        return;
    }
    animationInterval_ = seconds;
}

// ---- scenes ----

void Director::enterNode(Node* node) {
    node->onEnter();
    node->onEnterTransitionDidFinish();
}

void Director::exitNode(Node* node, bool cleanup) {
    node->onExitTransitionDidStart();
    node->onExit();
    if (cleanup) node->cleanup();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        Log::write("Director", "runWithScene: null scene ignored");
        return;
    }
    // The closure's reference keeps the scene alive while the change waits, even if the caller
    // lets go of its own.
    RefPtr<Scene> first(scene);
    requestSceneChange([this, first] {
        if (scenes_->stack.empty()) {
            startFirstScene(first);
            return;
        }
        Log::write("Director", "runWithScene: a scene is already running; replacing it");
        replaceAtOnce(first);
    });
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (!scene) {
        Log::write("Director", "replaceScene: null scene ignored");
        return;
    }
    RefPtr<Scene> incoming(scene);
    requestSceneChange([this, incoming, fadeSeconds] {
        if (scenes_->stack.empty())
            startFirstScene(incoming);
        else if (fadeSeconds > 0.f)
            startTransition(incoming, fadeSeconds);
        else
            replaceAtOnce(incoming);
    });
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        Log::write("Director", "pushScene: null scene ignored");
        return;
    }
    RefPtr<Scene> incoming(scene);
    requestSceneChange([this, incoming] {
        if (scenes_->stack.empty()) {
            startFirstScene(incoming);
            return;
        }
        // No cleanup: the covered scene stays on the stack and is entered again when popScene
        // uncovers it.
        exitNode(scenes_->stack.back(), false);
        scenes_->stack.push_back(incoming);
        enterNode(incoming);
    });
}

void Director::popScene() {
    requestSceneChange([this] {
        if (scenes_->stack.size() < 2) {
            Log::write("Director", "popScene: no scene below the running one; ignored");
            return;
        }
        // Held here because pop_back may drop the last other reference before the exit hooks have
        // run.
        RefPtr<Scene> outgoing = scenes_->stack.back();
        scenes_->stack.pop_back();
        exitNode(outgoing, true);
        enterNode(scenes_->stack.back());
    });
}

void Director::popToRootScene() {
    requestSceneChange([this] {
        if (scenes_->stack.size() < 2) return;
        // From a stack of A, B, C this copies B and C: C exits with cleanup, B, already exited, is
        // only cleaned up, and A is entered.
        std::vector<RefPtr<Scene>> popped(scenes_->stack.begin() + 1, scenes_->stack.end());
        scenes_->stack.resize(1);
        exitNode(popped.back(), true);
        for (size_t i = popped.size() - 1; i-- > 0;) popped[i]->cleanup();
        enterNode(scenes_->stack.back());
    });
}

Scene* Director::getRunningScene() const { return scenes_->stack.empty() ? nullptr : scenes_->stack.back().get(); }

bool Director::isInTransition() const { return scenes_->transition.has_value(); }

void Director::requestSceneChange(std::function<void()> change) {
    scenes_->waitingChanges.push_back(std::move(change));
    runWaitingSceneChanges();
}

void Director::runWaitingSceneChanges() {
    // A hook that asks for a change while one is running only queues it; the outer loop picks it
    // up once the current change has returned, so two changes never interleave.
    if (scenes_->changing) return;
    scenes_->changing = true;
    // Tested again each round, since a change may start a fade; the rest then wait for
    // finishTransition.
    while (!isInTransition() && !scenes_->waitingChanges.empty()) {
        // Taken off the queue before the call, because the change may append to it.
        std::function<void()> change = std::move(scenes_->waitingChanges.front());
        scenes_->waitingChanges.pop_front();
        change();
    }
    scenes_->changing = false;
}

void Director::startFirstScene(Scene* scene) {
    scenes_->stack.emplace_back(scene);
    enterNode(scene);
}

void Director::replaceAtOnce(Scene* scene) {
    RefPtr<Scene> outgoing = scenes_->stack.back();
    if (outgoing == scene) {
        Log::write("Director", "replaceScene: the scene is already running; ignored");
        return;
    }
    exitNode(outgoing, true);
    scenes_->stack.back() = scene;
    enterNode(scene);
}

void Director::startTransition(Scene* scene, float fadeSeconds) {
    if (scene == scenes_->stack.back()) {
        Log::write("Director", "replaceScene: the scene is already running; ignored");
        return;
    }
    // The old scene stays on the stack, still entered, through the first half; the event
    // dispatcher is off until finishTransition.
    scenes_->transition.emplace(scene, fadeSeconds);
    eventDispatcher_->setEnabled(false);
}

void Director::advanceTransition(float dt) {
    FadeTransition& transition = *scenes_->transition;
    transition.advance(dt);
    // The midpoint stays passed in later frames, so hasSwitched keeps the swap to one time. The
    // two tests are separate, so a long frame that passes both midpoint and end can swap and
    // finish at once.
    if (!transition.hasSwitched() && transition.hasReachedMidpoint()) switchTransitionScenes();
    if (transition.hasSwitched() && transition.hasReachedEnd()) finishTransition();
}

void Director::switchTransitionScenes() {
    RefPtr<Scene> incoming = scenes_->transition->getIncomingScene();
    scenes_->transition->markSwitched();
    RefPtr<Scene> outgoing = scenes_->stack.back();
    exitNode(outgoing, true);
    scenes_->stack.back() = incoming;
    // Only the first half of enterNode; finishTransition calls onEnterTransitionDidFinish when the
    // fade is over.
    incoming->onEnter();
}

void Director::finishTransition() {
    // Cleared before the hook, so a change the scene asks for there can run at once instead of
    // waiting for a fade that is over.
    scenes_->transition.reset();
    eventDispatcher_->setEnabled(true);
    RefPtr<Scene> running = scenes_->stack.back();
    running->onEnterTransitionDidFinish();
    runWaitingSceneChanges();
}

// Made on first use and entered once; scene changes do not touch it, so it lasts until shutdown.
Node* Director::getOverlayNode() const {
    if (!scenes_->overlay) {
        scenes_->overlay = Node::create();
        scenes_->overlay->setContentSize(designSize_);
        enterNode(scenes_->overlay);
    }
    return scenes_->overlay.get();
}

std::vector<Node*> Director::sceneRoots() const {
    std::vector<Node*> roots;
    if (Scene* running = getRunningScene()) roots.push_back(running);
    if (scenes_->overlay) roots.push_back(scenes_->overlay.get());
    return roots;
}

// ---- frame loop ----

void Director::mainLoop(float dt) {
    if (!animating_ || endRequested_) return;
    if (!std::isfinite(dt) || dt < 0.f) {
        Log::debug("Director", "mainLoop: frame time %g taken as 0", static_cast<double>(dt));
        dt = 0.f;
    }
    ++totalFrames_;
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    if (isInTransition()) advanceTransition(dt);
    scheduler_->update(dt);
    // The fade and the scheduler are given the unscaled frame time, the actions the scaled one: at
    // a time scale of 0.5, a frame of 0.02 s moves the actions by 0.01 s. The scale is read after
    // the scheduler's update, so a callback that changes it affects this frame's actions.
    actionManager_->update(dt * scheduler_->getTimeScale());
    Clock::time_point updated = Clock::now();
    if (renderer_) drawScene(*renderer_);
    lastUpdateSeconds_ = std::chrono::duration<double>(updated - start).count();
    lastDrawSeconds_ = std::chrono::duration<double>(Clock::now() - updated).count();
}

void Director::stopAnimation() { animating_ = false; }

void Director::startAnimation() { animating_ = true; }

void Director::drawScene(Renderer& renderer) {
    renderer.beginFrame(Color4B::BLACK);
    renderTree(renderer, getRunningScene());
    // Drawn between the two trees, so the fade covers the scene but not the overlay.
    if (isInTransition()) scenes_->transition->drawVeil(renderer, Rect(getVisibleOrigin(), getVisibleSize()));
    renderTree(renderer, scenes_->overlay.get());
    renderer.endFrame();
}

}  // namespace engine
