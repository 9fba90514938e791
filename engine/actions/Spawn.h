#pragma once
// Runs its parts together from the same start; it lasts as long as its longest part, and each
// shorter part is finished when its own duration has passed.

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionPart.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    // Empty entries are skipped with a log line; an empty spawn completes on its first step.
    static RefPtr<Spawn> create(const std::vector<RefPtr<FiniteTimeAction>>& actions);
    RefPtr<Action> clone() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Spawn(std::vector<ActionPart> parts, float duration);

    std::vector<ActionPart> parts_;
};

}  // namespace engine
