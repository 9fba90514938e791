/*
 * Routes touches and keys to the registered listeners. A began is offered in asking order and the
 * listeners that accept are stored under the touch id; later phases go straight to these
 * claimants. Keys keep no such memory, so the order is worked out anew for a press and for its
 * release. Handlers may call back into the dispatcher, so the walks that run them use copied lists
 * of counted references and test canReceive() just before each callback.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/events/ListenerOrder.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using TouchListener = EventListenerTouchOneByOne;
using TouchHandler = std::function<void(Touch*, Event*)> TouchListener::*;
using KeyHandler = std::function<void(KeyCode, Event*)> EventListenerKeyboard::*;

// A touch that is down, with the listeners that claimed it in the order they did.
struct ActiveTouch {
    RefPtr<Touch> touch;
    std::vector<RefPtr<TouchListener>> claimants;
};

// A node counts as part of its own subtree. A null node or a null root gives false.
bool isInSubtree(const Node* node, const Node* root) {
    for (; node; node = node->getParent())
        if (node == root) return true;
    return false;
}

// Sends one phase of a touch to its claimants that can still receive it.
void notifyClaimants(const ActiveTouch& active, TouchHandler handler) {
    // One Event serves the whole walk, so a stop by one claimant keeps this phase from those after
    // it; they still get the next phase, which has a new Event.
    Event event;
    for (const RefPtr<TouchListener>& claimant : active.claimants) {
        const auto& callback = claimant.get()->*handler;
        // Tested for each claimant in turn, because a handler called earlier in this loop may have
        // removed, paused or disabled a later one.
        if (!canReceive(*claimant) || !callback) continue;
        event.setCurrentTarget(claimant->getAssociatedNode());
        callback(active.touch.get(), &event);
        if (event.isStopped()) break;
    }
}

}  // namespace

struct EventDispatcher::Impl {
    std::vector<RefPtr<EventListener>> listeners;  // in the order they were added
    SceneRootsProvider sceneRoots;
    std::map<int, ActiveTouch> touches;
    bool enabled = true;
    InputObserver inputObserver;

    std::vector<RefPtr<EventListener>> askingOrder(EventListener::Type type) const {
        // Without a provider there are no roots, so no node has a drawing position and only
        // fixed-priority listeners are asked.
        return listenersInAskingOrder(listeners, type, sceneRoots ? sceneRoots() : std::vector<Node*>{});
    }

    // Shared first step of both add calls. They set the node and the priority only after it
    // returns true, so a refused second registration leaves the existing binding as it was.
    bool registerListener(EventListener* listener, const char* how) {
        if (!listener) {
            Log::debug("EventDispatcher", "%s: null listener ignored", how);
            return false;
        }
        if (listener->isRegistered()) {
            Log::debug("EventDispatcher", "%s: listener already registered", how);
            return false;
        }
        listener->setRegistered(true);
        // A pause from an earlier registration does not carry over. The enabled flag is left
        // alone, so a listener disabled by its user stays disabled.
        listener->setPaused(false);
        listeners.emplace_back(listener);
        return true;
    }

    // The removed listeners are handed back so that they die after the list is consistent:
    // releasing one can destroy a node whose destructor removes listeners again.
    template <typename Predicate>
    [[nodiscard]] std::vector<RefPtr<EventListener>> takeListenersWhere(Predicate matches) {
        // The partition has to be stable: listeners that tie in the asking order are ranked by
        // their place in this list. Taking B out of A, B, C leaves A, C.
        auto firstRemoved = std::stable_partition(listeners.begin(), listeners.end(),
                                                  [&](const RefPtr<EventListener>& l) { return !matches(*l); });
        std::vector<RefPtr<EventListener>> removed(std::make_move_iterator(firstRemoved),
                                                   std::make_move_iterator(listeners.end()));
        listeners.erase(firstRemoved, listeners.end());
        for (const RefPtr<EventListener>& listener : removed) {
            // A walk in progress or a touch that is down may still hold this listener; the cleared
            // flag makes canReceive() refuse it there.
            listener->setRegistered(false);
            listener->setAssociatedNode(nullptr);
        }
        return removed;
    }

    // Fixed-priority listeners have no node and are passed over, and a null target matches
    // nothing. The action must not add or remove listeners, since the loop runs over the live
    // list.
    template <typename Action>
    void forListenersOf(const Node* target, bool recursive, Action action) {
        for (const RefPtr<EventListener>& listener : listeners) {
            const Node* node = listener->getAssociatedNode();
            if (node && (node == target || (recursive && isInSubtree(node, target)))) action(*listener);
        }
    }

    // Offers a began to the listeners in asking order; returns the claimants.
    std::vector<RefPtr<TouchListener>> offerBegan(Touch* touch) {
        std::vector<RefPtr<TouchListener>> claimants;
        Event event;
        for (const RefPtr<EventListener>& listener : askingOrder(EventListener::Type::TOUCH_ONE_BY_ONE)) {
            // The cast holds because the asking order contains only listeners of the requested
            // type, and the touch listener's constructor sets that type.
            auto* touchListener = static_cast<TouchListener*>(listener.get());
            if (!canReceive(*touchListener) || !touchListener->onTouchBegan) continue;
            event.setCurrentTarget(touchListener->getAssociatedNode());
            if (touchListener->onTouchBegan(touch, &event)) {
                claimants.emplace_back(touchListener);
                if (touchListener->isSwallowTouches()) break;
            }
            // Also reached after a refusal, so a listener can end the offer without claiming the
            // touch. Claims made up to then stand.
            if (event.isStopped()) break;
        }
        return claimants;
    }

    // Moves a touch that is down and sends the phase to its claimants; an ending phase forgets
    // the touch first, so that handlers may start a new touch with the same id.
    void continueTouch(int touchId, const Vec2& location, TouchHandler handler, bool ends, const char* phase) {
        if (!enabled) return;
        auto it = touches.find(touchId);
        if (it == touches.end()) {
            Log::debug("EventDispatcher", "touch %s for id %d that is not down; ignored", phase, touchId);
            return;
        }
        // A copy, because a handler may begin or end touches and so erase the map entry during the
        // walk.
        ActiveTouch active = it->second;
        if (ends) touches.erase(it);
        // The copy and the map entry share one Touch, so the new location is still there for the
        // next phase.
        active.touch->moveTo(location);
        notifyClaimants(active, handler);
    }

    void cancelAllTouches() {
        std::map<int, ActiveTouch> cancelled;
        // The map is emptied before any handler runs, so a handler that calls back finds no touch
        // down and none is cancelled twice.
        cancelled.swap(touches);
        for (const auto& [id, active] : cancelled) notifyClaimants(active, &TouchListener::onTouchCancelled);
    }

    // There is no claiming for keys: a handler returns nothing, and only stopPropagation() keeps
    // the key from later listeners. A release can reach a listener that never got the press.
    void dispatchKey(KeyCode key, KeyHandler handler) {
        if (!enabled) return;
        Event event;
        for (const RefPtr<EventListener>& listener : askingOrder(EventListener::Type::KEYBOARD)) {
            auto* keyboard = static_cast<EventListenerKeyboard*>(listener.get());
            const auto& callback = keyboard->*handler;
            if (!canReceive(*keyboard) || !callback) continue;
            event.setCurrentTarget(keyboard->getAssociatedNode());
            callback(key, &event);
            if (event.isStopped()) break;
        }
    }
};

EventDispatcher::EventDispatcher() : impl_(std::make_unique<Impl>()) {}

// Listeners that someone else still holds are marked unregistered here and can then be added to
// another dispatcher. This runs while impl_ still exists, which matters if releasing a listener
// leads back into the dispatcher.
EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::setSceneRootsProvider(SceneRootsProvider provider) { impl_->sceneRoots = std::move(provider); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        Log::write("EventDispatcher", "addEventListenerWithSceneGraphPriority: null node ignored");
        return;
    }
    if (!impl_->registerListener(listener, "addEventListenerWithSceneGraphPriority")) return;
    listener->setAssociatedNode(node);
    listener->setFixedPriority(0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!impl_->registerListener(listener, "addEventListenerWithFixedPriority")) return;
    listener->setAssociatedNode(nullptr);
    listener->setFixedPriority(fixedPriority);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    auto removed = impl_->takeListenersWhere([listener](const EventListener& l) { return &l == listener; });
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    auto removed = impl_->takeListenersWhere([target, recursive](const EventListener& l) {
        const Node* node = l.getAssociatedNode();
        return node && (node == target || (recursive && isInSubtree(node, target)));
    });
}

// Touches that are down are dropped without a cancelled callback, unlike when input is disabled.
// They are swapped out first so that the map is already empty when the claimants are released.
void EventDispatcher::removeAllEventListeners() {
    auto removed = impl_->takeListenersWhere([](const EventListener&) { return true; });
    std::map<int, ActiveTouch> forgotten;
    forgotten.swap(impl_->touches);
}

// Marks the listeners registered at this moment; one added to the node later starts unpaused. A
// paused claimant keeps its claim and misses only the phases sent during the pause.
void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    impl_->forListenersOf(target, recursive, [](EventListener& l) { l.setPaused(true); });
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    impl_->forListenersOf(target, recursive, [](EventListener& l) { l.setPaused(false); });
}

void EventDispatcher::setEnabled(bool enabled) {
    if (impl_->enabled == enabled) return;
    // Set before the cancelling, so that touches or keys dispatched by a cancelled handler are
    // already ignored.
    impl_->enabled = enabled;
    if (!enabled) impl_->cancelAllTouches();
}

bool EventDispatcher::isEnabled() const { return impl_->enabled; }

size_t EventDispatcher::getListenerCount() const { return impl_->listeners.size(); }

void EventDispatcher::setInputObserver(InputObserver observer) { impl_->inputObserver = std::move(observer); }

void EventDispatcher::notifyObserver(InputEvent::Kind kind, int touchId, const Vec2& location, KeyCode key) {
    if (impl_->inputObserver) impl_->inputObserver(InputEvent{kind, touchId, location, key});
}

void EventDispatcher::dispatchTouchBegan(int touchId, const Vec2& location) {
    notifyObserver(InputEvent::Kind::TOUCH_BEGAN, touchId, location, KeyCode::NONE);
    if (!impl_->enabled) return;
    if (impl_->touches.count(touchId)) {
        Log::debug("EventDispatcher", "touch %d began while down; the old touch is cancelled", touchId);
        // Called directly and not through dispatchTouchCancelled(), so the observer does not see
        // this cancel; replaying the second began produces it again. The old touch is moved to the
        // new location first, and its handlers see that point.
        impl_->continueTouch(touchId, location, &TouchListener::onTouchCancelled, true, "cancelled");
    }
    RefPtr<Touch> touch = makeRef<Touch>(touchId, location);
    ActiveTouch active{touch, impl_->offerBegan(touch.get())};
    // A handler may have disabled input (a scene change starting): the touch is then over.
    if (!impl_->enabled) {
        // This touch was not yet in the map when setEnabled(false) cancelled the others, so its
        // claimants have to be told here.
        notifyClaimants(active, &TouchListener::onTouchCancelled);
        return;
    }
    // Stored even when nobody claimed it, so that its later phases are not logged as unknown and a
    // repeated began is noticed.
    impl_->touches[touchId] = std::move(active);
}

void EventDispatcher::dispatchTouchMoved(int touchId, const Vec2& location) {
    notifyObserver(InputEvent::Kind::TOUCH_MOVED, touchId, location, KeyCode::NONE);
    impl_->continueTouch(touchId, location, &TouchListener::onTouchMoved, false, "moved");
}

void EventDispatcher::dispatchTouchEnded(int touchId, const Vec2& location) {
    notifyObserver(InputEvent::Kind::TOUCH_ENDED, touchId, location, KeyCode::NONE);
    impl_->continueTouch(touchId, location, &TouchListener::onTouchEnded, true, "ended");
}

void EventDispatcher::dispatchTouchCancelled(int touchId, const Vec2& location) {
    notifyObserver(InputEvent::Kind::TOUCH_CANCELLED, touchId, location, KeyCode::NONE);
    impl_->continueTouch(touchId, location, &TouchListener::onTouchCancelled, true, "cancelled");
}

void EventDispatcher::dispatchKeyPressed(KeyCode key) {
    // The id and location only fill the record. 0 can also be a real touch id, so an observer has
    // to go by the kind.
    notifyObserver(InputEvent::Kind::KEY_PRESSED, 0, Vec2(), key);
    impl_->dispatchKey(key, &EventListenerKeyboard::onKeyPressed);
}

void EventDispatcher::dispatchKeyReleased(KeyCode key) {
    notifyObserver(InputEvent::Kind::KEY_RELEASED, 0, Vec2(), key);
    impl_->dispatchKey(key, &EventListenerKeyboard::onKeyReleased);
}

}  // namespace engine
