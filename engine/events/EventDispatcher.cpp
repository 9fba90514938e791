// PLACEHOLDER: replaced by the events work.
#include "engine/events/EventDispatcher.h"
namespace engine {
struct EventDispatcher::Impl {};
EventDispatcher::EventDispatcher() : impl_(new Impl) {}
EventDispatcher::~EventDispatcher() { delete impl_; }
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener*, Node*) {}
void EventDispatcher::addEventListenerWithFixedPriority(EventListener*, int) {}
void EventDispatcher::removeEventListener(EventListener*) {}
void EventDispatcher::removeEventListenersForTarget(Node*, bool) {}
void EventDispatcher::removeAllEventListeners() {}
void EventDispatcher::pauseEventListenersForTarget(Node*, bool) {}
void EventDispatcher::resumeEventListenersForTarget(Node*, bool) {}
void EventDispatcher::setEnabled(bool) {}
bool EventDispatcher::isEnabled() const { return true; }
size_t EventDispatcher::getListenerCount() const { return 0; }
void EventDispatcher::dispatchTouchBegan(int, const Vec2&) {}
void EventDispatcher::dispatchTouchMoved(int, const Vec2&) {}
void EventDispatcher::dispatchTouchEnded(int, const Vec2&) {}
void EventDispatcher::dispatchTouchCancelled(int, const Vec2&) {}
void EventDispatcher::dispatchKeyPressed(KeyCode) {}
void EventDispatcher::dispatchKeyReleased(KeyCode) {}
}  // namespace engine
