// Easing curves, sampled through the ease actions so that the wrapper and the curve are checked
// together.

#include <functional>
#include <string>

#include "ActionTestSupport.h"
#include "engine/base/Log.h"

using namespace engine;
using namespace engine::testing;

namespace {

using MakeEase = std::function<RefPtr<ActionInterval>(RefPtr<ActionInterval>)>;

// One sample of a curve. Names may repeat, as "inOut2" does for three values of t, because they
// serve only as text in failure messages.
struct EaseCase {
    std::string name;
    MakeEase make;
    float t;
    float expected;
};

// Googletest prints a failing parameter through this operator, for example as "in2 at 0.5".
std::ostream& operator<<(std::ostream& out, const EaseCase& c) { return out << c.name << " at " << c.t; }

// Eased progress of `make` at t, read off a move from x = 0 to x = 1.
float easedProgress(const MakeEase& make, float t) {
    // The target starts at the origin and the move ends at x = 1, so its x is the eased progress
    // itself. Overshoot stays visible: backOut at 0.5 reads about 1.088.
    auto target = Node::create();
    RefPtr<ActionInterval> ease = make(MoveTo::create(1.f, Vec2(1.f, 0.f)));
    ease->startWithTarget(target);
    // The action is stepped by hand, so no frame time or rounding of accumulated time enters the
    // result.
    ease->update(t);
    float x = target->getPositionX();
    ease->stop();
    return x;
}

// The rate is captured by value because the returned function outlives this call.
MakeEase easeIn(float rate) {
    return [rate](RefPtr<ActionInterval> a) { return EaseIn::create(a, rate); };
}
MakeEase easeOut(float rate) {
    return [rate](RefPtr<ActionInterval> a) { return EaseOut::create(a, rate); };
}
MakeEase easeInOut(float rate) {
    return [rate](RefPtr<ActionInterval> a) { return EaseInOut::create(a, rate); };
}
MakeEase elasticOut() {
    return [](RefPtr<ActionInterval> a) { return EaseElasticOut::create(a); };
}
MakeEase elasticOut(float period) {
    return [period](RefPtr<ActionInterval> a) { return EaseElasticOut::create(a, period); };
}
// Covers the eases that take nothing but an inner action. The type has to be spelled out, as in
// curve<EaseSineIn>(), since no argument reveals it.
template <typename Ease>
MakeEase curve() {
    return [](RefPtr<ActionInterval> a) { return Ease::create(a); };
}

class EaseSamples : public ActionFixture, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseSamples, MatchTheCurve) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(easedProgress(c.make, c.t), c.expected, 1e-4f);
}

// The power curves are easy to check by hand. in2 at 0.5 is 0.5 squared, 0.25; out4 at 0.0625 is
// its fourth root, 0.5. inOut2 at 0.25 is half of 0.5 squared, 0.125, and at 0.75 it mirrors that
// to 0.875. bounceOut at 0.2 is still on its first parabola, 7.5625 * 0.04 = 0.3025.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseSamples,
    ::testing::Values(EaseCase{"in2", easeIn(2.f), 0.5f, 0.25f}, EaseCase{"in3", easeIn(3.f), 0.2f, 0.008f},
                      EaseCase{"out2", easeOut(2.f), 0.25f, 0.5f}, EaseCase{"out4", easeOut(4.f), 0.0625f, 0.5f},
                      EaseCase{"inOut2", easeInOut(2.f), 0.25f, 0.125f},
                      EaseCase{"inOut2", easeInOut(2.f), 0.5f, 0.5f},
                      EaseCase{"inOut2", easeInOut(2.f), 0.75f, 0.875f},
                      EaseCase{"inOut3", easeInOut(3.f), 0.25f, 0.0625f},
                      EaseCase{"sineIn", curve<EaseSineIn>(), 0.5f, 0.2928932f},
                      EaseCase{"sineOut", curve<EaseSineOut>(), 0.5f, 0.7071068f},
                      EaseCase{"sineInOut", curve<EaseSineInOut>(), 0.25f, 0.1464466f},
                      EaseCase{"backOut", curve<EaseBackOut>(), 0.5f, 1.0876975f},
                      EaseCase{"bounceOut", curve<EaseBounceOut>(), 0.2f, 0.3025f},
                      EaseCase{"bounceOut", curve<EaseBounceOut>(), 0.5f, 0.765625f},
                      EaseCase{"bounceOut", curve<EaseBounceOut>(), 0.8f, 0.94f},
                      EaseCase{"bounceOut", curve<EaseBounceOut>(), 0.95f, 0.9845313f},
                      EaseCase{"elasticOut", elasticOut(), 0.1f, 1.25f},
                      EaseCase{"elasticOut", elasticOut(), 0.5f, 1.015625f},
                      EaseCase{"elasticOut0.4", elasticOut(0.4f), 0.1f, 1.f}));

class EaseEnds : public ActionFixture, public ::testing::WithParamInterface<MakeEase> {};

// The start allows a tiny rounding error, but the end must be exactly 1, so that an eased move
// lands on its goal and not merely near it.
TEST_P(EaseEnds, StartAtZeroAndEndExactlyAtOne) {
    EXPECT_NEAR(easedProgress(GetParam(), 0.f), 0.f, 1e-6f);
    EXPECT_EQ(easedProgress(GetParam(), 1.f), 1.f);
}

// The rate of 0.5 covers a power below one, where easeIn runs ahead of linear progress instead of
// behind it.
INSTANTIATE_TEST_SUITE_P(Curves, EaseEnds,
                         ::testing::Values(easeIn(2.f), easeOut(2.f), easeInOut(2.f), easeIn(0.5f), elasticOut(),
                                           curve<EaseSineIn>(), curve<EaseSineOut>(), curve<EaseSineInOut>(),
                                           curve<EaseBackOut>(), curve<EaseBounceOut>()));

using EaseAction = ActionFixture;

TEST_F(EaseAction, LastsAsLongAsItsInnerAction) {
    auto ease = EaseOut::create(MoveBy::create(0.5f, Vec2(0.f, 50.f)), 2.f);
    EXPECT_FLOAT_EQ(ease->getDuration(), 0.5f);
    run(ease);
    // After 29 frames 0.483 s have passed, just short of the 0.5 s duration; the 30th frame
    // completes the action.
    frames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(node->getPositionY(), 50.f, 1e-3f);
}

TEST_F(EaseAction, NonPositiveRateIsLoggedAndBecomesLinear) {
    // Messages left by earlier tests would satisfy the check at the end, so the log is emptied
    // first.
    Log::clearRecent();
    // A rate of 0 behaves like a rate of 1, so progress 0.3 stays 0.3. A bad elastic period
    // instead falls back to the default one, giving the same 1.015625 as the plain elasticOut
    // sample at 0.5.
    EXPECT_NEAR(easedProgress(easeIn(0.f), 0.3f), 0.3f, 1e-6f);
    EXPECT_NEAR(easedProgress(elasticOut(-1.f), 0.5f), 1.015625f, 1e-4f);  // the default period
    EXPECT_TRUE(Log::contains("not positive"));
}

}  // namespace
