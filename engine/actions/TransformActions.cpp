/*
 * Changes a node's position, scale or rotation from a progress value t. The actions that head for
 * a fixed end capture the node's value at start and write absolute values on each update, so they
 * override other changes to the same property. MoveBy, JumpBy and RotateBy instead remember what
 * they have already applied and add just the difference. JumpBy supplies only a different
 * offsetAt() and leaves starting and updating to MoveBy.
 */
#include "engine/actions/TransformActions.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionSupport.h"
#include "engine/scene/Node.h"

namespace engine {

// ---- MoveTo ----

RefPtr<MoveTo> MoveTo::create(float duration, const Vec2& position) {
    return RefPtr<MoveTo>(new MoveTo(duration, position));
}

RefPtr<Action> MoveTo::clone() const { return create(duration_, end_); }

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) { target_->setPosition(interpolate(start_, end_, t)); }

// ---- MoveBy ----

RefPtr<MoveBy> MoveBy::create(float duration, const Vec2& delta) { return RefPtr<MoveBy>(new MoveBy(duration, delta)); }

RefPtr<Action> MoveBy::clone() const { return create(duration_, delta_); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A fresh run has given the node nothing yet; a leftover value would be subtracted by the
    // first update.
    applied_ = Vec2::ZERO;
}

void MoveBy::update(float t) {
    Vec2 offset = offsetAt(t);
    // For a delta of 100, going from t 0.25 to 0.5 adds 50 - 25 = 25 to wherever the node is now,
    // which keeps moves made by others.
    target_->setPosition(target_->getPosition() + (offset - applied_));
    applied_ = offset;
}

// ---- JumpBy ----

RefPtr<JumpBy> JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return RefPtr<JumpBy>(new JumpBy(duration, delta, height, jumps));
}

// Negative jump counts become 0, which keeps hop at 0 and leaves a plain straight move.
JumpBy::JumpBy(float duration, const Vec2& delta, float height, int jumps)
    : MoveBy(duration, delta), height_(height), jumps_(std::max(jumps, 0)) {}

RefPtr<Action> JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

Vec2 JumpBy::offsetAt(float t) const {
    // Each hop is a parabola over its share of the time, 0 at both ends and `height` midway.
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.f);
    // fmod keeps the sign of its input, so an easing below 0 needs wrapping: t = -0.1 with 2 jumps
    // gives -0.2, then 0.8.
    if (hop < 0.f) hop += 1.f;
    Vec2 offset = MoveBy::offsetAt(t);
    // The factor 4 makes the peak equal height_, since hop * (1 - hop) is at most 0.25. A height
    // of 50 at hop 0.25 adds 37.5.
    offset.y += height_ * 4.f * hop * (1.f - hop);
    return offset;
}

// ---- ScaleTo / ScaleBy ----

RefPtr<ScaleTo> ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

RefPtr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return RefPtr<ScaleTo>(new ScaleTo(duration, Vec2(scaleX, scaleY)));
}

RefPtr<Action> ScaleTo::clone() const { return create(duration_, end_.x, end_.y); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = Vec2(target->getScaleX(), target->getScaleY());
}

void ScaleTo::update(float t) {
    Vec2 scale = interpolate(start_, end_, t);
    target_->setScale(scale.x, scale.y);
}

RefPtr<ScaleBy> ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

RefPtr<ScaleBy> ScaleBy::create(float duration, float factorX, float factorY) {
    return RefPtr<ScaleBy>(new ScaleBy(duration, Vec2(factorX, factorY)));
}

// Copies factor_ and not end_, because end_ is overwritten with an absolute scale at each start.
RefPtr<Action> ScaleBy::clone() const { return create(duration_, factor_.x, factor_.y); }

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start_ captured by the base call. A node at scale 2 with factor 1.5 heads for 3.
    end_ = Vec2(start_.x * factor_.x, start_.y * factor_.y);
}

// ---- RotateTo ----

RefPtr<RotateTo> RotateTo::create(float duration, float degrees) {
    return RefPtr<RotateTo>(new RotateTo(duration, degrees));
}

RefPtr<Action> RotateTo::clone() const { return create(duration_, end_); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // The remainder lies between -180 and 180: from 350 to 10 the difference of -340 becomes a
    // turn of 20.
    turn_ = std::remainder(end_ - start_, 360.f);
}

// The last step writes end_ itself, because start_ + turn_ may differ by full turns: 350 + 20 is
// 370, while the node should end on 10.
void RotateTo::update(float t) { target_->setRotation(t == 1.f ? end_ : start_ + turn_ * t); }

// ---- RotateBy ----

RefPtr<RotateBy> RotateBy::create(float duration, float degrees) {
    return RefPtr<RotateBy>(new RotateBy(duration, degrees));
}

RefPtr<Action> RotateBy::clone() const { return create(duration_, degrees_); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    applied_ = 0.f;
}

void RotateBy::update(float t) {
    float turned = degrees_ * t;
    target_->setRotation(target_->getRotation() + (turned - applied_));
    applied_ = turned;
}

}  // namespace engine
