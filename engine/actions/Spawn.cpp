/*
 * Advances its parts side by side on one shared clock, which runs for the longest part's duration;
 * starting rewinds the parts and stopping abandons them.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/ActionSupport.h"

namespace engine {

RefPtr<Spawn> Spawn::create(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<ActionPart> parts;
    float duration = 0.f;
    for (const RefPtr<FiniteTimeAction>& action : validActions(actions, "Spawn")) {
        parts.emplace_back(action);
        // Parts of 1 and 3 seconds give 3; with no parts it stays 0.
        duration = std::max(duration, action->getDuration());
    }
    return RefPtr<Spawn>(new Spawn(std::move(parts), duration));
}

Spawn::Spawn(std::vector<ActionPart> parts, float duration) : ActionInterval(duration), parts_(std::move(parts)) {}

RefPtr<Action> Spawn::clone() const { return create(cloneParts(parts_)); }

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (ActionPart& part : parts_) part.rewind();
}

void Spawn::stop() {
    for (ActionPart& part : parts_) part.abandon();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    float time = std::clamp(t, 0.f, 1.f) * duration_;
    for (ActionPart& part : parts_) {
        // Parts get the unclipped time, so at 2 seconds a 1 second part is handed 2, past its own
        // end.
        part.advanceTo(time, target_);
        // The remaining parts are skipped, as there is no node left to act on.
        if (!target_) return;  // a callback stopped this spawn
    }
}

}  // namespace engine
