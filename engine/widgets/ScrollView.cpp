/*
 * Moves a container node beneath a clipping stencil the size of the view, driven by touch or by
 * code. Drags, timed moves, glides and direct jumps all go through moveContainer(), which reports
 * a change through onScrolled(). While a finger is down the touch handlers own the position;
 * otherwise update() runs a timed move if there is one, or a glide from the last drag's velocity_.
 * Starting a timed move or a jump clears that velocity, so the two kinds of motion don't compete.
 * Offsets are container positions, limited by clampOffset() except for the overshoot of a bouncing
 * drag.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"

namespace engine {
namespace {

constexpr float kMoveThreshold = 8.f;       // a finger must move this far before the view scrolls
constexpr float kGlideDeceleration = 0.92f; // velocity kept per frame while gliding
constexpr float kGlideStopSpeed = 0.5f;     // units per frame below which a glide stops
constexpr float kSpringBackSeconds = 0.2f;
constexpr float kAnimatedMoveSeconds = 0.15f;
// Share of the distance beyond the limit that a drag keeps.
constexpr float kOvershootResistance = 0.5f;

// Fast at first, then slowing: half the time covers 0.75 of the way.
float easeOut(float t) { return 1.f - (1.f - t) * (1.f - t); }

}  // namespace

RefPtr<ScrollView> ScrollView::create(const Size& viewSize, Node* container) {
    return makeRef<ScrollView>(viewSize, container);
}

ScrollView::ScrollView(const Size& viewSize, Node* container) {
    // The stencil must exist before setViewSize() below, which sizes it.
    setStencil(Node::create());
    container_ = container ? RefPtr<Node>(container) : Node::create();
    container_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    container_->setPosition(Vec2::ZERO);
    // The qualified call is required: this class's own addChild() would add the container to
    // itself.
    Node::addChild(container_, 0);
    setViewSize(viewSize);
    // A container that comes without a size gets the view's, so there is nothing to scroll until
    // it grows.
    if (container_->getContentSize() == Size::ZERO) container_->setContentSize(viewSize);

    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
}

void ScrollView::setViewSize(const Size& size) {
    setContentSize(size);
    getStencil()->setContentSize(size);
}

void ScrollView::setInnerContainerSize(const Size& size) {
    container_->setContentSize(size);
    // A smaller container can leave the current offset out of range, so it is clamped at once,
    // without animation.
    moveContainer(clampOffset(getContentOffset()));
}

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    listener_->setEnabled(enabled);
}

void ScrollView::setSwallowTouches(bool swallow) { listener_->setSwallowTouches(swallow); }

// The offset at which the container's far edges meet the view's top and right. Content 500 wide at
// scale 2 in a view of 200 gives -800; content smaller than the view gives 0, so it can't scroll
// on that axis.
Vec2 ScrollView::getMinContainerOffset() const {
    const Size& view = getViewSize();
    const Size& inner = container_->getContentSize();
    return {std::min(0.f, view.width - inner.width * container_->getScaleX()),
            std::min(0.f, view.height - inner.height * container_->getScaleY())};
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    Vec2 lo = getMinContainerOffset(), hi = getMaxContainerOffset();
    return {std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y)};
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) setContentOffsetInDuration(offset, kAnimatedMoveSeconds);
    else {
        // Stops any motion in progress, which would otherwise carry the container away from the
        // new offset on the next update.
        animating_ = false;
        velocity_ = Vec2::ZERO;
        moveContainer(clampOffset(offset));
    }
}

// Only records the move; update() carries it out. The target is clamped but the start is not,
// which lets a spring-back begin beyond the edge.
void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    animationFrom_ = getContentOffset();
    animationTo_ = clampOffset(offset);
    animationTime_ = 0.f;
    // The lower bound keeps update() from dividing by zero when the duration is 0.
    animationDuration_ = std::max(seconds, 0.0001f);
    animating_ = true;
    velocity_ = Vec2::ZERO;
}

void ScrollView::moveContainer(const Vec2& offset) {
    // An unchanged offset sends no scroll notice. On a change the position is set first, so
    // listeners read the new one.
    if (offset == container_->getPosition()) return;
    container_->setPosition(offset);
    onScrolled();
}

void ScrollView::onScrolled() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

// Children added through these overloads go into the container and scroll with it; addViewChild()
// attaches to the view itself, where they stay fixed.
void ScrollView::addChild(Node* child) { container_->addChild(child); }
void ScrollView::addChild(Node* child, int z) { container_->addChild(child, z); }
void ScrollView::addChild(Node* child, int z, int tag) { container_->addChild(child, z, tag); }
void ScrollView::addChild(Node* child, int z, const std::string& name) { container_->addChild(child, z, name); }
void ScrollView::addViewChild(Node* child, int z) { Node::addChild(child, z); }

void ScrollView::onEnter() {
    if (!listener_->isRegistered())
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
    ClippingNode::onEnter();
    // Glides and timed moves advance only in update(), so it has to be scheduled.
    scheduleUpdate();
}

Vec2 ScrollView::filterByDirection(const Vec2& delta) const {
    switch (direction_) {
        case Direction::HORIZONTAL: return {delta.x, 0.f};
        case Direction::VERTICAL: return {0.f, delta.y};
        default: return delta;
    }
}

// Content clipped away outside the view can't start a drag, because the test uses the view's box
// and not the container's.
bool ScrollView::isInsideView(const Vec2& worldPoint) const {
    Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0.f, 0.f, getViewSize().width, getViewSize().height).containsPoint(local);
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    // A second finger is refused while one is dragging.
    if (!touchEnabled_ || dragging_ || !isVisibleInHierarchy() || !isInsideView(touch->getLocation())) return false;
    dragging_ = true;
    touchMoved_ = false;
    // Touching the view halts a glide or timed move where it stands. If that was during a
    // spring-back, onTouchEnded() starts a new one.
    animating_ = false;
    velocity_ = Vec2::ZERO;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!dragging_) return;
    Vec2 delta = filterByDirection(touch->getDelta());
    if (!touchMoved_) {
        // Measured from the touch's start and along the scrolling axis only, so a sideways finger
        // doesn't start a vertical scroll.
        if (filterByDirection(touch->getLocation() - touch->getStartLocation()).length() < kMoveThreshold) return;
        touchMoved_ = true;
    }
    // Uses this event's delta alone, so the content doesn't jump by the distance covered before
    // the threshold was passed.
    Vec2 target = getContentOffset() + delta;
    Vec2 clamped = clampOffset(target);
    // A target 10 units past the limit lands 5 past it. Another 10 units make the target 15 past,
    // which lands at 7.5, so the pull gets heavier the further it goes.
    if (bounceable_) target = clamped + (target - clamped) * kOvershootResistance;
    else target = clamped;
    // The last delta stays here after release as the starting speed of the glide.
    velocity_ = delta;
    moveContainer(target);
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (!dragging_) return;
    dragging_ = false;
    Vec2 offset = getContentOffset();
    // Released beyond the edge, the view springs back instead of gliding. Inside the limits
    // velocity_ is kept if the touch scrolled, and update() takes over.
    if (clampOffset(offset) != offset) {
        velocity_ = Vec2::ZERO;
        setContentOffsetInDuration(offset, kSpringBackSeconds);  // clamps the destination
    } else if (!touchMoved_) {
        velocity_ = Vec2::ZERO;
    }
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }

void ScrollView::update(float dt) {
    if (dragging_) return;
    if (animating_) {
        animationTime_ += dt;
        // Capping at 1 makes a late frame land exactly on the target. Each step is computed from
        // the start point, so rounding errors don't add up.
        float t = std::min(1.f, animationTime_ / animationDuration_);
        moveContainer(animationFrom_ + (animationTo_ - animationFrom_) * easeOut(t));
        if (t >= 1.f) animating_ = false;
        return;
    }
    // Speed is counted per frame and doesn't use dt. From 10 units it falls to 9.2, then 8.46, and
    // the glide ends after 36 frames and about 119 units if no edge is met.
    if (velocity_.length() < kGlideStopSpeed) {
        velocity_ = Vec2::ZERO;
        return;
    }
    Vec2 target = getContentOffset() + velocity_;
    Vec2 clamped = clampOffset(target);
    if (clamped != target) velocity_ = Vec2::ZERO;  // the glide stops at the edge
    else velocity_ *= kGlideDeceleration;
    // A glide moves to the clamped offset, so it never overshoots as a drag can.
    moveContainer(clamped);
}

}  // namespace engine
