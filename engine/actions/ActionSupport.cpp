/*
 * Filters null entries out of action lists, logging each under the wrapper's name, and copies the
 * actions held by parts.
 */
#include "engine/actions/ActionSupport.h"

#include "engine/base/Log.h"

namespace engine {
namespace {
constexpr const char* kTag = "Actions";
}

std::vector<RefPtr<FiniteTimeAction>> validActions(const std::vector<RefPtr<FiniteTimeAction>>& actions,
                                                   const char* wrapperName) {
    std::vector<RefPtr<FiniteTimeAction>> valid;
    valid.reserve(actions.size());
    for (const RefPtr<FiniteTimeAction>& action : actions) {
        // The order of the rest is kept; a list with nothing but null entries gives an empty
        // vector.
        if (action)
            valid.push_back(action);
        else
            Log::debug(kTag, "%s: skipping an empty action", wrapperName);
    }
    return valid;
}

void logMissingAction(const char* wrapperName) {
    Log::debug(kTag, "%s: no action given, running an empty one", wrapperName);
}

std::vector<RefPtr<FiniteTimeAction>> cloneParts(const std::vector<ActionPart>& parts) {
    std::vector<RefPtr<FiniteTimeAction>> copies;
    copies.reserve(parts.size());
    // Clones the action alone: the part's state is not copied, so a part built from the copy
    // begins in WAITING.
    for (const ActionPart& part : parts) copies.push_back(cloneOf(*part.getAction()));
    return copies;
}

}  // namespace engine
