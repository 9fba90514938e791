/*
 * Implements the scene tree and ties each node to the director's scheduler, action manager and
 * event dispatcher. Parents own their children through references, while a child's link to its
 * parent is a raw pointer. Children are sorted lazily, when getChildren() is called after a
 * change, and transforms and displayed colours are computed on request by walking up the tree.
 * Entering a running tree resumes a node's actions, callbacks and listeners, and leaving it pauses
 * them; cleanup() removes them for good.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace {

// One counter serves all nodes, so arrival numbers can be compared between any siblings. The first
// number is 1; 0 belongs to nodes that were never added or reordered.
unsigned nextArrivalOrder() {
    static unsigned counter = 0;
    return ++counter;
}

// The results of these three helpers are used unchecked, even in the destructor, so nodes must be
// destroyed while the director still has its services.
Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actionManager() { return Director::getInstance()->getActionManager(); }
EventDispatcher* eventDispatcher() { return Director::getInstance()->getEventDispatcher(); }

}  // namespace

RefPtr<Node> Node::create() { return makeRef<Node>(); }

Node::Node() = default;

Node::~Node() {
    // Children may outlive this node through other references, so their raw parent pointers must
    // be cleared.
    for (const RefPtr<Node>& child : children_) child->parent_ = nullptr;
    // The action manager holds a reference to targets with actions, so none remain here; the
    // scheduler and dispatcher hold raw pointers and must forget this node.
    scheduler()->unscheduleAllForTarget(this);
    eventDispatcher()->removeEventListenersForTarget(this, false);
}

// ---- hierarchy ----

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) { insertChild(child, localZOrder); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) child->setTag(tag);
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    // A child that already has a parent is silently ignored; moving it means removing it from the
    // old parent first.
    if (!child || child == this || child->parent_) return;
    child->localZOrder_ = localZOrder;
    // A child that is removed and added again gets a new number, so it goes after siblings of
    // equal z-order.
    child->arrivalOrder_ = nextArrivalOrder();
    child->parent_ = this;
    children_.emplace_back(child);
    childrenDirty_ = true;
    // Under a parent that is not running, the hooks wait until the parent's own onEnter() passes
    // them down.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Without cleanup, a child leaving a running parent keeps its actions and callbacks paused by
// onExit(), and onEnter() under a new running parent resumes them.
void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const RefPtr<Node>& c) { return c.get() == child; });
    if (it != children_.end()) detachChild(static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::detachChild(size_t index, bool cleanup) {
    RefPtr<Node> child = children_[index];  // keeps the child alive through its exit hooks
    // The hooks run while the child is still linked, so they can still reach the parent and the
    // scene.
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // The hooks may have changed the list; find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

// The size is read again on each pass, so children added by an exit hook are removed too.
void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Searches the list as it is stored, without sorting it first. If A (z 2) and then B (z 1) share a
// tag, A is found before the next sort and B after it.
Node* Node::getChildByTag(int tag) const {
    for (const RefPtr<Node>& child : children_)
        if (child->tag_ == tag) return child.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const RefPtr<Node>& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

// Returns the live list, not a copy. Adding or removing children while iterating over it
// invalidates the iterators, so copy it first, as the life cycle methods do.
const std::vector<RefPtr<Node>>& Node::getChildren() const {
    sortChildrenIfDirty();
    return children_;
}

// Const because it changes only the mutable list and flag. Children given as (z, arrival) pairs
// (1, 5), (0, 7), (1, 3) end up as (0, 7), (1, 3), (1, 5).
void Node::sortChildrenIfDirty() const {
    if (!childrenDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const RefPtr<Node>& l, const RefPtr<Node>& r) {
        if (l->localZOrder_ != r->localZOrder_) return l->localZOrder_ < r->localZOrder_;
        return l->arrivalOrder_ < r->arrivalOrder_;
    });
    childrenDirty_ = false;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    child->setLocalZOrder(localZOrder);
}

void Node::setLocalZOrder(int z) {
    // Setting the same z-order again keeps the node's place among its equals.
    if (localZOrder_ == z) return;
    localZOrder_ = z;
    // A reordered node goes after the others of its new z-order.
    arrivalOrder_ = nextArrivalOrder();
    if (parent_) parent_->childrenDirty_ = true;
}

// Null also when the topmost node is not a Scene.
Scene* Node::getScene() const {
    const Node* node = this;
    while (node->parent_) node = node->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// ---- transform ----

void Node::setPosition(const Vec2& position) { position_ = position; }

void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

// The hook runs only on a real change and after the new size is stored, so overrides can read it.
void Node::setContentSize(const Size& size) {
    if (size == contentSize_) return;
    contentSize_ = size;
    onContentSizeChanged();
}

void Node::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) { scaleX_ = scaleX; }

void Node::setScaleY(float scaleY) { scaleY_ = scaleY; }

void Node::setRotation(float degrees) { rotation_ = degrees; }

// The factors apply from right to left: move the anchor to the origin, scale, rotate, then move to
// the pivot. For a 100 by 50 box with a centred anchor, scale 2 and position (300, 200), the
// corner (0, 0) goes to (-50, -25), then (-100, -50), then (200, 150).
AffineTransform Node::getNodeToParentTransform() const {
    Vec2 anchor = getAnchorPointInPoints();
    // Adding the anchor back cancels the final shift by -anchor, so an unscaled, unrotated node
    // has its corner exactly at its position.
    Vec2 pivot = ignoreAnchorPointForPosition_ ? getPosition() + anchor : getPosition();
    return AffineTransform::translation(pivot.x, pivot.y) * AffineTransform::rotationClockwise(getRotation()) *
           AffineTransform::scaling(scaleX_, scaleY_) * AffineTransform::translation(-anchor.x, -anchor.y);
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, so the node's own transform applies first and the
    // root's last. Nothing is cached; the cost grows with depth.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // In a 200 by 100 node with a centred anchor, the bottom-left corner becomes (-100, -50) and
    // the anchor (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect({0.f, 0.f, contentSize_.width, contentSize_.height});
}

// ---- appearance ----

bool Node::isVisibleInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// The parent's flag decides, not this node's. The recursion stops below the first ancestor that
// does not cascade, so opacities from there up have no effect.
uint8_t Node::getDisplayedOpacity() const {
    if (parent_ && parent_->cascadeOpacity_) return multiplyChannel(opacity_, parent_->getDisplayedOpacity());
    return opacity_;
}

Color3B Node::getDisplayedColor() const {
    if (parent_ && parent_->cascadeColor_) {
        Color3B p = parent_->getDisplayedColor();
        return {multiplyChannel(color_.r, p.r), multiplyChannel(color_.g, p.g), multiplyChannel(color_.b, p.b)};
    }
    return color_;
}

// ---- life cycle ----

void Node::onEnter() {
    // Set before the children are copied: a child added by a hook enters through insertChild()
    // and, not being in the copy, does not enter twice.
    running_ = true;
    // Copy: a child's hook may add or remove siblings.
    std::vector<RefPtr<Node>> children = children_;
    for (const RefPtr<Node>& child : children) child->onEnter();
    resume();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> children = children_;
    for (const RefPtr<Node>& child : children) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    std::vector<RefPtr<Node>> children = children_;
    for (const RefPtr<Node>& child : children) child->onExitTransitionDidStart();
}

void Node::onExit() {
    pause();
    // Cleared before the children's hooks, so a child removed by one of them gets onExit() from
    // the loop below and not again from detachChild().
    running_ = false;
    std::vector<RefPtr<Node>> children = children_;
    for (const RefPtr<Node>& child : children) child->onExit();
}

void Node::cleanup() {
    // Dropping the actions or callbacks can release the last other reference to this node while
    // the method still needs it.
    RefPtr<Node> keepAlive(this);
    stopAllActions();
    unscheduleAllCallbacks();
    eventDispatcher()->removeEventListenersForTarget(this, false);
    std::vector<RefPtr<Node>> children = children_;
    for (const RefPtr<Node>& child : children) child->cleanup();
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Actions started before the node is running are added paused; resume() in onEnter() starts
    // them.
    actionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { actionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { actionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { actionManager()->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actionManager()->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const { return actionManager()->getNumberOfRunningActionsInTarget(this); }

size_t Node::getNumberOfRunningActionsByTag(int tag) const {
    return actionManager()->getNumberOfRunningActionsByTag(this, tag);
}

// ---- scheduler ----

void Node::scheduleUpdateWithPriority(int priority) { scheduler()->scheduleUpdate(this, priority, !running_); }

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    // The scheduler uses the paused argument only when it has no record of this node yet;
    // otherwise the current paused state stays. A callback with the same key is replaced.
    scheduler()->schedule(callback, this, interval, repeat, delay, !running_, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    // The zero delay applies to the first run only: with interval 2 the callback runs on the next
    // update that reaches it, then every 2 seconds.
    schedule(callback, interval, REPEAT_FOREVER, 0.f, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    schedule(callback, 0.f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler()->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { scheduler()->unscheduleAllForTarget(this); }

// Leaves running_ alone, so isRunning() stays true after a direct call.
void Node::pause() {
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
    eventDispatcher()->pauseEventListenersForTarget(this, false);
}

void Node::resume() {
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
    eventDispatcher()->resumeEventListenersForTarget(this, false);
}

}  // namespace engine
