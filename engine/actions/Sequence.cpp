/*
 * Plays parts in order by turning overall progress into seconds and giving the current part the
 * time since its own start. The index current_ only grows during a run, and starting again resets
 * it and rewinds the parts.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

#include "engine/actions/ActionSupport.h"

namespace engine {

RefPtr<Sequence> Sequence::create(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<ActionPart> parts;
    std::vector<float> startTimes;
    float duration = 0.f;
    for (const RefPtr<FiniteTimeAction>& action : validActions(actions, "Sequence")) {
        parts.emplace_back(action);
        // Each start is the sum of the earlier durations: parts of 1, 0 and 2 seconds start at 0,
        // 1 and 1, and the total is 3.
        startTimes.push_back(duration);
        duration += action->getDuration();
    }
    return RefPtr<Sequence>(new Sequence(std::move(parts), std::move(startTimes), duration));
}

Sequence::Sequence(std::vector<ActionPart> parts, std::vector<float> startTimes, float duration)
    : ActionInterval(duration), parts_(std::move(parts)), startTimes_(std::move(startTimes)) {}

RefPtr<Action> Sequence::clone() const { return create(cloneParts(parts_)); }

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (ActionPart& part : parts_) part.rewind();
    current_ = 0;
}

void Sequence::stop() {
    for (ActionPart& part : parts_) part.abandon();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    float time = std::clamp(t, 0.f, 1.f) * duration_;
    while (current_ < parts_.size()) {
        ActionPart& part = parts_[current_];
        // Negative when an easing swings back before this part's start. At time 1.5 in the example
        // of 1, 0 and 2 seconds, one call finishes the first two parts and puts the third at 0.5.
        part.advanceTo(time - startTimes_[current_], target_);
        if (!target_ || !part.isFinished()) return;  // no target: a callback stopped this sequence
        ++current_;
    }
}

}  // namespace engine
