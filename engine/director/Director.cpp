// PLACEHOLDER: replaced by the director work.
#include "engine/director/Director.h"
#include "engine/actions/ActionManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
namespace engine {
namespace { std::unique_ptr<Director>& instance() { static std::unique_ptr<Director> d; return d; } }
struct Director::SceneState { RefPtr<Scene> running; RefPtr<Node> overlay; };
Director* Director::getInstance() { if (!instance()) instance().reset(new Director()); return instance().get(); }
void Director::reset() { instance().reset(); }
Director::Director() : scheduler_(new Scheduler), actionManager_(new ActionManager), eventDispatcher_(new EventDispatcher), scenes_(new SceneState) {}
Director::~Director() = default;
void Director::setDesignResolutionSize(float w, float h) { designSize_ = {w, h}; }
void Director::runWithScene(Scene* s) { scenes_->running = s; if (s) { s->onEnter(); s->onEnterTransitionDidFinish(); } }
void Director::replaceScene(Scene* s, float) { runWithScene(s); }
void Director::pushScene(Scene* s) { runWithScene(s); }
void Director::popScene() {}
void Director::popToRootScene() {}
Scene* Director::getRunningScene() const { return scenes_->running.get(); }
bool Director::isInTransition() const { return false; }
Node* Director::getOverlayNode() const { return nullptr; }
void Director::mainLoop(float dt) { if (!animating_) return; ++totalFrames_; scheduler_->update(dt); actionManager_->update(dt); }
void Director::stopAnimation() { animating_ = false; }
void Director::startAnimation() { animating_ = true; }
void Director::drawScene(Renderer&) {}
}  // namespace engine
