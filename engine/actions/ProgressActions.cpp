/*
 * Moves a gauge's percentage along a straight line between two values; ProgressTo shares that
 * update and differs only in taking its starting value from the gauge at start.
 */
#include "engine/actions/ProgressActions.h"

#include "engine/actions/ActionSupport.h"
#include "engine/actions/PercentageTarget.h"
#include "engine/scene/Node.h"

namespace engine {

RefPtr<ProgressFromTo> ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return RefPtr<ProgressFromTo>(new ProgressFromTo(duration, fromPercentage, toPercentage));
}

RefPtr<Action> ProgressFromTo::clone() const { return create(duration_, from_, to_); }

// Gives null when target_ is null or the node is not a PercentageTarget, so both callers test the
// result before using it.
PercentageTarget* ProgressFromTo::percentageTarget() const { return dynamic_cast<PercentageTarget*>(target_); }

void ProgressFromTo::update(float t) {
    if (PercentageTarget* gauge = percentageTarget()) gauge->setPercentage(interpolate(from_, to_, t));
}

RefPtr<ProgressTo> ProgressTo::create(float duration, float toPercentage) {
    return RefPtr<ProgressTo>(new ProgressTo(duration, toPercentage));
}

RefPtr<Action> ProgressTo::clone() const { return create(duration_, to_); }

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // Comes after the base start because percentageTarget() reads target_.
    if (PercentageTarget* gauge = percentageTarget()) from_ = gauge->getPercentage();
}

}  // namespace engine
