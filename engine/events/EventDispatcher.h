#pragma once
// Touch and keyboard dispatch. Listeners with scene-graph priority are bound to a node and are
// asked front-most node first (reverse drawing order of the running scene, the director's overlay
// above it); fixed-priority listeners come before them for negative priorities and after them
// for positive ones.

#include <cstddef>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/events/EventListener.h"

namespace engine {

class Node;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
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

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
