#pragma once
// Easings: wrap an interval action and show it at eased progress, over the same duration.
//
//   EaseIn::create(MoveBy::create(0.5f, {0, 50}), 2.f)    // starts slow: t^2
//   EaseElasticOut::create(ScaleTo::create(1.f, 1.f))     // springs into place
//
// Curves that overshoot (elastic, back) suit simple actions best: over a sequence or a spawn
// the overshoot is cut at the end, and parts that have finished stay finished.

#include "engine/actions/ActionInterval.h"
#include "engine/actions/Easing.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ActionInterval* getInnerAction() const { return inner_.get(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    explicit ActionEase(RefPtr<ActionInterval> inner);
    virtual float ease(float t) const = 0;
    RefPtr<ActionInterval> cloneInner() const { return cloneOf(*inner_); }

private:
    RefPtr<ActionInterval> inner_;
};

// An easing by a fixed curve.
template <float (*Curve)(float)>
class CurveEase : public ActionEase {
public:
    static RefPtr<CurveEase> create(RefPtr<ActionInterval> action) {
        return RefPtr<CurveEase>(new CurveEase(std::move(action)));
    }
    RefPtr<Action> clone() const override { return create(cloneInner()); }

private:
    using ActionEase::ActionEase;
    float ease(float t) const override { return Curve(t); }
};

// An easing by a curve with a positive parameter (a rate or a period); a parameter <= 0 is
// logged and replaced by `fallback`.
class ParameterEaseBase : public ActionEase {
protected:
    ParameterEaseBase(RefPtr<ActionInterval> inner, float parameter, float fallback);

    float parameter_;
};

template <float (*Curve)(float, float)>
class ParameterEase : public ParameterEaseBase {
public:
    static RefPtr<ParameterEase> create(RefPtr<ActionInterval> action, float parameter) {
        return RefPtr<ParameterEase>(new ParameterEase(std::move(action), parameter));
    }
    RefPtr<Action> clone() const override { return create(cloneInner(), parameter_); }

private:
    ParameterEase(RefPtr<ActionInterval> action, float parameter)
        : ParameterEaseBase(std::move(action), parameter, 1.f) {}
    float ease(float t) const override { return Curve(t, parameter_); }
};

using EaseIn = ParameterEase<easing::powerIn>;        // (action, rate)
using EaseOut = ParameterEase<easing::powerOut>;      // (action, rate)
using EaseInOut = ParameterEase<easing::powerInOut>;  // (action, rate)
using EaseSineIn = CurveEase<easing::sineIn>;
using EaseSineOut = CurveEase<easing::sineOut>;
using EaseSineInOut = CurveEase<easing::sineInOut>;
using EaseBackOut = CurveEase<easing::backOut>;
using EaseBounceOut = CurveEase<easing::bounceOut>;

class EaseElasticOut : public ParameterEaseBase {
public:
    static constexpr float DEFAULT_PERIOD = 0.3f;

    static RefPtr<EaseElasticOut> create(RefPtr<ActionInterval> action, float period = DEFAULT_PERIOD);
    RefPtr<Action> clone() const override;

private:
    EaseElasticOut(RefPtr<ActionInterval> action, float period);
    float ease(float t) const override;
};

}  // namespace engine
