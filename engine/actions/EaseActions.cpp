#include "engine/actions/EaseActions.h"

#include "engine/actions/ActionSupport.h"
#include "engine/base/Log.h"

namespace engine {

// ---- ActionEase ----

ActionEase::ActionEase(RefPtr<ActionInterval> inner)
    : ActionInterval(0.f), inner_(actionOrEmpty(std::move(inner), "Ease")) {
    duration_ = inner_->getDuration();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// The end is passed exactly so that a wrapped sequence or repeat finishes its last part; values
// past 1 (an outer easing's overshoot) are eased as they come.
void ActionEase::update(float t) {
    if (t <= 0.f) t = 0.f;
    inner_->update(t == 1.f ? 1.f : ease(t));
}

// ---- ParameterEaseBase ----

ParameterEaseBase::ParameterEaseBase(RefPtr<ActionInterval> inner, float parameter, float fallback)
    : ActionEase(std::move(inner)), parameter_(parameter) {
    if (parameter > 0.f) return;
    Log::debug("Actions", "Ease: parameter %g is not positive, using %g", parameter, fallback);
    parameter_ = fallback;
}

// ---- EaseElasticOut ----

RefPtr<EaseElasticOut> EaseElasticOut::create(RefPtr<ActionInterval> action, float period) {
    return RefPtr<EaseElasticOut>(new EaseElasticOut(std::move(action), period));
}

EaseElasticOut::EaseElasticOut(RefPtr<ActionInterval> action, float period)
    : ParameterEaseBase(std::move(action), period, DEFAULT_PERIOD) {}

RefPtr<Action> EaseElasticOut::clone() const { return create(cloneInner(), parameter_); }

float EaseElasticOut::ease(float t) const { return easing::elasticOut(t, parameter_); }

}  // namespace engine
