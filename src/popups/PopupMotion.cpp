/*
 * Builds endless actions from two finite legs: Forever chains them and repeats the pair, and Pulse
 * passes it two scalings. The loop is smooth only if the second leg ends where the first began, so
 * Pulse suits nodes that rest at scale 1.
 */
#include "popups/PopupMotion.h"

#include "engine/actions/Actions.h"

namespace popup_motion {

namespace {
constexpr float kPulseEaseRate = 2.f;
}  // namespace

engine::RefPtr<engine::Action> Forever(engine::RefPtr<engine::FiniteTimeAction> there,
                                       engine::RefPtr<engine::FiniteTimeAction> back) {
    return engine::RepeatForever::create(engine::Sequence::create({std::move(there), std::move(back)}));
}

engine::RefPtr<engine::Action> Pulse(float scale, float halfPeriod) {
    return Forever(engine::EaseIn::create(engine::ScaleTo::create(halfPeriod, scale), kPulseEaseRate),
                   engine::EaseOut::create(engine::ScaleTo::create(halfPeriod, 1.f), kPulseEaseRate));
}

}  // namespace popup_motion
