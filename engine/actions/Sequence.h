#pragma once
// Runs its parts one after another. Time carries over exactly: when a part ends partway through a
// frame, the rest of that frame's time goes to the next part, and instant parts that are reached
// run in the same frame. Sequence::create({delay, call}) at 60 frames per second thus calls back
// in the frame where the accumulated time first reaches the delay.
//
// A sequence never goes back to an earlier part: an easing that swings back across a part
// boundary holds the current part at its start.

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionPart.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    // Empty entries are skipped with a log line; an empty sequence completes on its first step.
    static RefPtr<Sequence> create(const std::vector<RefPtr<FiniteTimeAction>>& actions);
    RefPtr<Action> clone() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Sequence(std::vector<ActionPart> parts, std::vector<float> startTimes, float duration);

    std::vector<ActionPart> parts_;
    std::vector<float> startTimes_;  // seconds from the sequence's start
    size_t current_ = 0;
};

}  // namespace engine
