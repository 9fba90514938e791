#pragma once
// Helpers shared by the wrapping actions: checking the actions they are given and copying their
// parts for clone().

#include <vector>

#include "engine/actions/ActionPart.h"
#include "engine/actions/DelayTime.h"

namespace engine {

// The non-empty actions of the list; each empty one is logged as a mistake of `wrapperName`.
std::vector<RefPtr<FiniteTimeAction>> validActions(const std::vector<RefPtr<FiniteTimeAction>>& actions,
                                                   const char* wrapperName);
void logMissingAction(const char* wrapperName);
// The action itself, or (logged) an empty zero-length action in place of a missing one.
template <typename T>
RefPtr<T> actionOrEmpty(RefPtr<T> action, const char* wrapperName) {
    if (action) return action;
    logMissingAction(wrapperName);
    return DelayTime::create(0.f);
}
std::vector<RefPtr<FiniteTimeAction>> cloneParts(const std::vector<ActionPart>& parts);

// The value at progress t from `from` to `to`; exactly `to` at t = 1.
template <typename T>
T interpolate(const T& from, const T& to, float t) {
    return t == 1.f ? to : from + (to - from) * t;
}

}  // namespace engine
