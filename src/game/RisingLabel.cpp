/*
 * Sets the label's start scale, then gives it one action sequence that plays the whole motion and
 * ends by removing the label.
 */
#include "game/RisingLabel.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kSpringPeriod = 0.3f;
constexpr float kRiseRate = 2.f;

}  // namespace

void RunRisingLabelMotion(engine::Node& label, const RisingLabelMotion& motion) {
    label.setScale(motion.startScale.x, motion.startScale.y);
    const float time = motion.time;
    // Delay and fade together fill `time`: 2 s with a share of 0.25 gives 0.5 s opaque, then a 1.5
    // s fade. Removal waits for the whole spawn.
    label.runAction(engine::Sequence::create({
        engine::Spawn::create({
            engine::EaseElasticOut::create(engine::ScaleTo::create(time, 1.f), kSpringPeriod),
            engine::EaseOut::create(engine::MoveBy::create(time, motion.rise), kRiseRate),
            engine::Sequence::create({
                engine::DelayTime::create(time * motion.opaqueShare),
                engine::EaseOut::create(engine::FadeOut::create(time * (1.f - motion.opaqueShare)), motion.fadeRate),
            }),
        }),
        engine::RemoveSelf::create(),
    }));
}
