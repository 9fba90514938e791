/*
 * Creates and copies a waiting action whose only setting is its duration.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

RefPtr<DelayTime> DelayTime::create(float duration) { return RefPtr<DelayTime>(new DelayTime(duration)); }

RefPtr<Action> DelayTime::clone() const { return create(duration_); }

}  // namespace engine
