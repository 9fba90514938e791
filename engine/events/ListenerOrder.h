#pragma once
// The order in which the dispatcher asks listeners (see EventDispatcher.h): fixed priorities
// below 0, then scene-graph listeners front-most first, then fixed priorities from 0 up.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/EventListener.h"

namespace engine {

class Node;

// The listeners of `type` among `registered` that may receive an event now, in asking order.
// `roots` are the trees whose nodes receive events, back to front.
std::vector<RefPtr<EventListener>> listenersInAskingOrder(const std::vector<RefPtr<EventListener>>& registered,
                                                          EventListener::Type type,
                                                          const std::vector<Node*>& roots);

// Whether a listener may receive an event at this moment: registered, enabled, not paused and,
// for a scene-graph listener, bound to a running node.
bool canReceive(const EventListener& listener);

}  // namespace engine
