// What each action does to its target: transform, appearance, gauges and the instant actions.

#include "ActionTestSupport.h"
#include "engine/actions/PercentageTarget.h"
#include "engine/base/Log.h"

using namespace engine;
using namespace engine::testing;

namespace {

using ActionProperty = ActionFixture;

// Shows `action` at progress t on `target` without the action manager.
void showAt(Action& action, Node* target, float t) {
    // Starting records the target's present state as the beginning of the animation, so set the
    // node up before calling this. The action stays attached afterwards and may be updated
    // further.
    action.startWithTarget(target);
    action.update(t);
}

TEST_F(ActionProperty, MoveToInterpolatesFromTheStartPositionAndEndsExactly) {
    node->setPosition(10.f, 20.f);
    auto move = MoveTo::create(1.f, Vec2(110.f, -80.f));
    // A quarter of the way: 10 + 0.25 * 100 = 35 and 20 - 0.25 * 100 = -5.
    showAt(*move, node, 0.25f);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(35.f, -5.f), 1e-4f));
    move->update(1.f);
    // Compared without a tolerance, because rounding must not leave the node beside its goal.
    EXPECT_EQ(node->getPosition(), Vec2(110.f, -80.f));
}

TEST_F(ActionProperty, ScaleActionsSetBothAxes) {
    node->setScale(2.f, 4.f);
    // A single value applies to both axes, but each starts from its own scale: half way from 2 to
    // 1 is 1.5, and from 4 to 1 it is 2.5.
    auto uniform = ScaleTo::create(1.f, 1.f);
    showAt(*uniform, node, 0.5f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 2.5f);

    node->setScale(2.f, 4.f);
    auto perAxis = ScaleTo::create(1.f, 0.f, 8.f);
    showAt(*perAxis, node, 1.f);
    EXPECT_EQ(node->getScaleX(), 0.f);
    EXPECT_EQ(node->getScaleY(), 8.f);

    node->setScale(2.f, 4.f);
    // ScaleBy multiplies the current scale instead of replacing it: 2 * 3 = 6 and 4 * 0.5 = 2.
    // Hence the scale is set anew before each action.
    auto by = ScaleBy::create(1.f, 3.f, 0.5f);
    showAt(*by, node, 1.f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 6.f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 2.f);
}

// Angles are in degrees and not reduced to one turn, so the halfway value may be 360 or negative.
struct RotateCase {
    float start;
    float end;
    float halfway;
};

class RotateToPath : public ActionFixture, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateToPath, TurnsTheShortWayAndEndsOnTheGivenAngle) {
    const RotateCase& c = GetParam();
    node->setRotation(c.start);
    auto rotate = RotateTo::create(1.f, c.end);
    showAt(*rotate, node, 0.5f);
    EXPECT_NEAR(node->getRotation(), c.halfway, 1e-3f);
    // The end is the angle asked for, not an equivalent one: going from 350 to 10 passes 360 but
    // finishes on 10, not on 370.
    rotate->update(1.f);
    EXPECT_EQ(node->getRotation(), c.end);
}

// The difference is brought within half a turn. From 350 to 10 it is -340, which becomes +20, so
// half way is 360; from 0 to 270 it becomes -90, so half way is -45. From 720 to 0 nothing is left
// to turn, and the angle stays 720 until the end sets it to 0.
INSTANTIATE_TEST_SUITE_P(Angles, RotateToPath,
                         ::testing::Values(RotateCase{0.f, 90.f, 45.f}, RotateCase{350.f, 10.f, 360.f},
                                           RotateCase{10.f, 350.f, 0.f}, RotateCase{0.f, 270.f, -45.f},
                                           RotateCase{720.f, 0.f, 720.f}));

TEST_F(ActionProperty, RotateByTurnsFromTheCurrentAngle) {
    node->setRotation(30.f);
    run(RotateBy::create(1.f, -90.f));
    frames(60);
    // The result may go below zero: 30 - 90 = -60, with no wrapping to 300.
    EXPECT_NEAR(node->getRotation(), -60.f, 1e-3f);
}

TEST_F(ActionProperty, JumpByHopsAndLandsOnTheOffset) {
    auto jump = JumpBy::create(1.f, Vec2(80.f, 0.f), 30.f, 2);
    jump->startWithTarget(node);
    // Two hops share the second, so 0.25 is the top of the first and 0.5 its landing. 0.625 is a
    // quarter into the second hop, where the parabola gives 30 * 4 * 0.25 * 0.75 = 22.5.
    const struct {
        float t, x, y;
    } samples[] = {{0.25f, 20.f, 30.f}, {0.5f, 40.f, 0.f}, {0.625f, 50.f, 22.5f}, {1.f, 80.f, 0.f}};
    for (const auto& s : samples) {
        jump->update(s.t);
        EXPECT_NEAR(node->getPositionX(), s.x, 1e-3f) << "t=" << s.t;
        EXPECT_NEAR(node->getPositionY(), s.y, 1e-3f) << "t=" << s.t;
    }
}

TEST_F(ActionProperty, FadesRunFromTheCurrentOpacity) {
    node->setOpacity(200);
    auto fadeOut = FadeOut::create(1.f);
    showAt(*fadeOut, node, 0.5f);
    EXPECT_EQ(node->getOpacity(), 100);
    fadeOut->update(1.f);
    EXPECT_EQ(node->getOpacity(), 0);

    auto fadeIn = FadeIn::create(1.f);
    showAt(*fadeIn, node, 0.5f);
    // The fade starts from the zero left by the one before. Half of 255 is 127.5, which has to
    // round up and not be cut off.
    EXPECT_EQ(node->getOpacity(), 128);

    auto fadeTo = FadeTo::create(1.f, 50);
    showAt(*fadeTo, node, 1.f);
    EXPECT_EQ(node->getOpacity(), 50);
}

TEST_F(ActionProperty, OvershootingEasingKeepsOpacityInRange) {
    node->setOpacity(0);
    auto fade = EaseBackOut::create(FadeIn::create(1.f));
    // At half time this curve is at about 1.088, which would make the opacity 277. That doesn't
    // fit in a byte and would wrap to 21, a nearly invisible node, so the value must be held at
    // 255.
    showAt(*fade, node, 0.5f);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ActionProperty, TintToBlendsEachChannel) {
    node->setColor(Color3B(0, 100, 255));
    auto tint = TintTo::create(1.f, 200, 100, 55);
    showAt(*tint, node, 0.5f);
    // One channel rises, one stands still and one falls: 0 to 200 gives 100, 100 stays, and 255 to
    // 55 gives 155.
    EXPECT_EQ(node->getColor(), Color3B(100, 100, 155));
    tint->update(1.f);
    EXPECT_EQ(node->getColor(), Color3B(200, 100, 55));
}

// The smallest node that progress actions can drive, being both a node and a percentage target. It
// starts at 20 so that a start taken from the gauge differs from one at zero.
class Gauge : public Node, public PercentageTarget {
public:
    void setPercentage(float percentage) override { percentage_ = percentage; }
    float getPercentage() const override { return percentage_; }

private:
    float percentage_ = 20.f;
};

TEST_F(ActionProperty, ProgressActionsDriveAPercentageTarget) {
    auto gauge = makeRef<Gauge>();
    auto to = ProgressTo::create(1.f, 80.f);
    showAt(*to, gauge, 0.5f);
    EXPECT_FLOAT_EQ(gauge->getPercentage(), 50.f);

    // This one brings its own start and ignores the 50 the gauge holds by now: a quarter of the
    // way from 100 to 0 is 75.
    auto fromTo = ProgressFromTo::create(1.f, 100.f, 0.f);
    showAt(*fromTo, gauge, 0.25f);
    EXPECT_FLOAT_EQ(gauge->getPercentage(), 75.f);
}

TEST_F(ActionProperty, ProgressActionsLeaveOtherNodesAlone) {
    // A plain node has no percentage to set. The actions must still run out their 0.1 s and end,
    // which ten frames allow for.
    run(ProgressTo::create(0.1f, 50.f));
    run(ProgressFromTo::create(0.1f, 0.f, 50.f));
    frames(10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionProperty, VisibilityActions) {
    // These parts are instant and run in one frame, after which only the last state could be seen.
    // The callbacks check the states in between.
    run(Sequence::create({Hide::create(), CallFunc::create([&] { EXPECT_FALSE(node->isVisible()); }),
                          ToggleVisibility::create(), CallFunc::create([&] { EXPECT_TRUE(node->isVisible()); }),
                          ToggleVisibility::create(), CallFunc::create([&] { EXPECT_FALSE(node->isVisible()); }),
                          Show::create()}));
    frames(1);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionProperty, PlaceSetsThePosition) {
    run(Sequence::create({DelayTime::create(0.1f), Place::create(Vec2(7.f, 8.f))}));
    // Five frames are 0.083 s, short of the delay, so the node hasn't been placed yet; the sixth
    // frame brings it to 0.1 s.
    frames(5);
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(7.f, 8.f));
}

TEST_F(ActionProperty, ClonesKeepTheirParameters) {
    const RefPtr<Action> originals[] = {
        MoveTo::create(1.f, Vec2(10.f, 10.f)), MoveBy::create(1.f, Vec2(10.f, 10.f)),
        JumpBy::create(1.f, Vec2(10.f, 10.f), 5.f, 3), ScaleTo::create(1.f, 2.f, 3.f), ScaleBy::create(1.f, 2.f),
        RotateTo::create(1.f, 45.f), RotateBy::create(1.f, 45.f), FadeTo::create(1.f, 10), FadeIn::create(1.f),
        FadeOut::create(1.f), TintTo::create(1.f, Color3B::RED), Place::create(Vec2(10.f, 10.f)),
        EaseElasticOut::create(MoveBy::create(1.f, Vec2(10.f, 10.f))),
        EaseInOut::create(MoveBy::create(1.f, Vec2(10.f, 10.f)), 3.f)};
    for (const RefPtr<Action>& original : originals) {
        auto a = Node::create(), b = Node::create();
        // An opacity between the two ends lets both FadeIn and FadeOut change something, so a
        // clone that lost its goal would show up.
        a->setOpacity(100);
        b->setOpacity(100);
        RefPtr<Action> copy = original->clone();
        // Applied to a reference to a polymorphic object, typeid gives the type of the object
        // itself, so a clone made as some base class would be found out.
        const Action& originalAction = *original;
        const Action& copiedAction = *copy;
        EXPECT_EQ(typeid(copiedAction), typeid(originalAction));
        // Original and copy run on equal nodes at the same progress, so their results must match
        // exactly. 0.7 avoids the ends and the middle, where different parameters could happen to
        // agree.
        showAt(*original, a, 0.7f);
        showAt(*copy, b, 0.7f);
        EXPECT_EQ(a->getPosition(), b->getPosition()) << typeid(originalAction).name();
        EXPECT_EQ(a->getScaleX(), b->getScaleX()) << typeid(originalAction).name();
        EXPECT_EQ(a->getScaleY(), b->getScaleY()) << typeid(originalAction).name();
        EXPECT_EQ(a->getRotation(), b->getRotation()) << typeid(originalAction).name();
        EXPECT_EQ(a->getOpacity(), b->getOpacity()) << typeid(originalAction).name();
        EXPECT_EQ(a->getColor(), b->getColor()) << typeid(originalAction).name();
        // The manager doesn't know these actions, so nothing else would stop them before their
        // nodes go out of scope.
        original->stop();
        copy->stop();
    }
}

TEST_F(ActionProperty, MissingInnerActionIsLoggedAndRunsEmpty) {
    Log::clearRecent();
    // With no inner action there is nothing to wait for, so the ease ends at once, whereas the
    // repeat has no end to reach.
    run(EaseIn::create(nullptr, 2.f));
    run(RepeatForever::create(nullptr));
    frames(2);
    EXPECT_TRUE(Log::contains("no action given"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);  // the endless repeat stays
}

}  // namespace
