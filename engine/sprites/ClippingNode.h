#pragma once
// A node whose children are drawn only inside its stencil. The stencil is a node of its own (not
// a child) placed in the clipping node's space; drawing clips the children to the stencil's
// bounding box in world space. The alpha threshold and the inverted flag are kept for callers
// that read them back; rectangle clipping does not use them.

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static RefPtr<ClippingNode> create();
    static RefPtr<ClippingNode> create(Node* stencil);

    Node* getStencil() const { return stencil_.get(); }
    void setStencil(Node* stencil);
    // Pixels of the stencil below this alpha (0..1) would not count as inside.
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    // The stencil's content box in world space, given this node's world transform.
    Rect getStencilWorldBounds(const AffineTransform& toWorld) const;

    // The stencil follows this node's life cycle, so its actions and callbacks run with it.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1.f;
    bool inverted_ = false;
};

}  // namespace engine
