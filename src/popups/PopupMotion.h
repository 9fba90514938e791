#pragma once
// Endless little motions that draw the eye on popups: a pulse that grows and shrinks back, and
// a two-way trip repeated for ever.

#include "engine/actions/Action.h"
#include "engine/actions/ActionInterval.h"

namespace popup_motion {

// Forever: `there`, then `back`.
engine::RefPtr<engine::Action> Forever(engine::RefPtr<engine::FiniteTimeAction> there,
                                       engine::RefPtr<engine::FiniteTimeAction> back);

// Forever: scale to `scale` in `halfPeriod` easing in (rate 2), back to 1 easing out (rate 2).
engine::RefPtr<engine::Action> Pulse(float scale, float halfPeriod);

}  // namespace popup_motion
