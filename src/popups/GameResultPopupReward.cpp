// GameResultPopup's reward gauge: segment by segment from the points before the game to those
// after it, lighting one present for every step completed on the way.

#include "common/MyUtil.h"
#include "core/MetaInfo.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "popups/GameResultPopup.h"
#include "popups/RewardGaugePlan.h"

namespace {
constexpr int kLitPresentZ = 1;

// Both tables are indexed by ShownPresent::kind, so they need the same order and one entry for
// each kind that ShownPresentOf can return, 0 to 2.
const char* const kPresentIconFrames[] = {"reward_item_ruby.webp", "reward_item_boom.webp", "reward_item_ball.webp"};
const char* const kLitPresentFrames[] = {"reward_item_ruby_on.webp", "reward_item_boom_on.webp",
                                         "reward_item_ball_on.webp"};
}  // namespace

// Plays one segment, then LightPresent calls back with the rest. With a step of 100, a run from 50
// to 250 in 2 s goes to 100 in 0.5 s, to 200 in 1 s and to 250 in 0.5 s, lighting two presents.
void GameResultPopup::OnRefresh_Reward(int from, int to, float duration) {
    // Bad input becomes a run of no length: from 8 to 3 shows 8, and a negative start shows 0.
    // Such a run completes no step, so no present lights up.
    if (from < 0 || to < from || duration < 0.f) {
        engine::Log::debug("GameResultPopup", "reward gauge from %d to %d in %f s: showing %d without a run", from, to,
                           duration, from < 0 ? 0 : from);
        from = from < 0 ? 0 : from;
        to = from;
        duration = 0.f;
    }
    const MetaInfo* meta = MetaInfo::GetInstance();
    const int rows = static_cast<int>(meta->presentRewards.size());
    const RewardGaugeSegment segment = PlanRewardGaugeSegment(from, to, duration, meta->presentScoreStep, rows);
    const ShownPresent present = ShownPresentOf(meta->presentRewards[segment.presentRow]);

    nextPresentIcon->setSpriteFrame(kPresentIconFrames[present.kind]);
    nextPresentAmount->setSpriteFrame("x" + MyUtil::IntToString(present.amount) + "_text.webp");

    // Stopping the old sequence also drops its pending callback, so a segment cut short by a new
    // refresh lights no present.
    rewardGauge->stopAllActions();
    rewardGauge->setPercentage(static_cast<float>(segment.startPercent));
    rewardGauge->runAction(engine::Sequence::create({
        engine::ProgressTo::create(segment.time, static_cast<float>(segment.targetPercent)),
        engine::CallFunc::create([this, segment, present, to, duration] {
            if (segment.reached) LightPresent(present.kind, segment.end, to, duration - segment.time, segment.more);
        }),
    }).get());
}

void GameResultPopup::LightPresent(int kind, int end, int to, float remaining, bool more) {
    const MetaInfo* meta = MetaInfo::GetInstance();
    auto lit = engine::Sprite::createWithSpriteFrameName(kLitPresentFrames[kind]);
    lit->setOpacity(0);
    lit->setPosition(nextPresentIcon->getAnchorPointInPoints());
    nextPresentIcon->addChild(lit.get(), kLitPresentZ);

    // The fade and the delay come on top of `remaining`, which counts gauge movement only. After
    // the last segment the fade is the sole step and the lit present stays.
    std::vector<engine::RefPtr<engine::FiniteTimeAction>> steps{engine::FadeIn::create(meta->rewardFadeTime)};
    if (more) {
        steps.push_back(engine::DelayTime::create(meta->rewardStepDelay));
        // The refresh gives the icon its next frame before the lit picture over it is removed. It
        // stops only the gauge's actions, so this sequence still reaches the removal.
        steps.push_back(engine::CallFunc::create([this, end, to, remaining] { OnRefresh_Reward(end, to, remaining); }));
        steps.push_back(engine::RemoveSelf::create());
    }
    lit->runAction(engine::Sequence::create(steps).get());
}
