#pragma once
// Waits for its duration; used in sequences before a call or between moves.

#include "engine/actions/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static RefPtr<DelayTime> create(float duration);
    RefPtr<Action> clone() const override;

private:
    using ActionInterval::ActionInterval;
};

}  // namespace engine
