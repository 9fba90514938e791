#pragma once
// Actions on the percentage of a gauge (any node that is a PercentageTarget, such as a progress
// timer). On other nodes they do nothing.

#include "engine/actions/ActionInterval.h"

namespace engine {

class PercentageTarget;

// From `from` to `to` percent.
class ProgressFromTo : public ActionInterval {
public:
    static RefPtr<ProgressFromTo> create(float duration, float fromPercentage, float toPercentage);
    RefPtr<Action> clone() const override;
    void update(float t) override;

protected:
    ProgressFromTo(float duration, float from, float to) : ActionInterval(duration), from_(from), to_(to) {}
    PercentageTarget* percentageTarget() const;

    float from_;
    float to_;
};

// From the target's current percentage to `to` percent.
class ProgressTo : public ProgressFromTo {
public:
    static RefPtr<ProgressTo> create(float duration, float toPercentage);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;

private:
    ProgressTo(float duration, float to) : ProgressFromTo(duration, 0.f, to) {}
};

}  // namespace engine
