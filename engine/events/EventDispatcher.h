#pragma once
// Touch and keyboard dispatch.
//
// Order in which listeners are asked, for touches and keys alike:
//   1. fixed-priority listeners with a priority < 0, ascending;
//   2. scene-graph listeners, front-most node first: the reverse of the drawing order of the
//      scene roots (see setSceneRootsProvider; the director gives its running scene and then its
//      overlay, so the overlay is in front). Drawing order visits a node's children with z < 0,
//      then the node, then its children with z >= 0. Several listeners of one node keep the
//      order in which they were added;
//   3. fixed-priority listeners with a priority >= 0, ascending.
// Equal fixed priorities keep the order in which they were added. A listener is asked only while
// it is enabled and not paused; a scene-graph listener also only while its node is running and
// visible along with all its ancestors in one of the scene roots.
//
// Touches: a began is offered in that order; every listener whose onTouchBegan returns true
// claims the touch and later receives its moved, ended and cancelled; a swallowing claimant
// hides the began from the listeners after it. A began with an id that is still down cancels
// the old touch first. Keys: pressed and released go to every listener in that order.
// Event::stopPropagation ends the walk for the current event.
//
// Handlers may add and remove listeners at any time: a removed listener receives nothing more,
// not even later in the same event; an added one takes part from the next event on. The
// dispatcher holds a reference to each registered listener; the node of a scene-graph listener
// is not owned (a node's destructor and cleanup remove its listeners).

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/events/EventListener.h"

namespace engine {

class Node;

// One touch or key as it reached the dispatcher, for whoever records input.
struct InputEvent {
    enum class Kind { TOUCH_BEGAN, TOUCH_MOVED, TOUCH_ENDED, TOUCH_CANCELLED, KEY_PRESSED, KEY_RELEASED };
    Kind kind = Kind::KEY_PRESSED;
    int touchId = 0;
    Vec2 location;                // touches, design coordinates
    KeyCode key = KeyCode::NONE;  // keys
};

class EventDispatcher {
public:
    // The trees whose nodes receive events, back to front.
    using SceneRootsProvider = std::function<std::vector<Node*>()>;

    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void setSceneRootsProvider(SceneRootsProvider provider);

    // A listener can be registered once at a time; null arguments and second registrations are
    // refused with a log line.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);
    // `recursive` includes the listeners of all the target's descendants.
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    // While disabled nothing is dispatched; disabling cancels the touches that are down.
    void setEnabled(bool enabled);
    bool isEnabled() const;
    size_t getListenerCount() const;

    // Input from the app, the scripted-input player and tests; design coordinates.
    void dispatchTouchBegan(int touchId, const Vec2& location);
    void dispatchTouchMoved(int touchId, const Vec2& location);
    void dispatchTouchEnded(int touchId, const Vec2& location);
    void dispatchTouchCancelled(int touchId, const Vec2& location);
    void dispatchKeyPressed(KeyCode key);
    void dispatchKeyReleased(KeyCode key);

    // Sees every touch and key handed to the dispatch calls above, before any listener and
    // whether or not input is enabled, so that replaying the same calls replays the same game.
    using InputObserver = std::function<void(const InputEvent&)>;
    void setInputObserver(InputObserver observer);

private:
    void notifyObserver(InputEvent::Kind kind, int touchId, const Vec2& location, KeyCode key);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
