/*
 * Keeps a stencil node beside the children and passes this node's life-cycle calls on to it. On
 * the way in the node goes first and the stencil follows; on exit and cleanup the stencil goes
 * first. The stencil's box is worked out on request from its current transform and content size.
 */
#include "engine/sprites/ClippingNode.h"

namespace engine {

RefPtr<ClippingNode> ClippingNode::create() { return makeRef<ClippingNode>(); }

RefPtr<ClippingNode> ClippingNode::create(Node* stencil) {
    RefPtr<ClippingNode> node = create();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_.get()) return;
    // Keeps the old stencil alive past the assignment, so that it can still receive its exit
    // calls.
    RefPtr<Node> old = stencil_;
    stencil_ = stencil;
    // Before the node runs there is nothing to catch up on: onEnter will reach the new stencil.
    if (!isRunning()) return;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
    }
    if (stencil_) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

Rect ClippingNode::getStencilWorldBounds(const AffineTransform& toWorld) const {
    if (!stencil_) return Rect::ZERO;
    const Size& size = stencil_->getContentSize();
    return (toWorld * stencil_->getNodeToParentTransform()).applyToRect({0.f, 0.f, size.width, size.height});
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

}  // namespace engine
