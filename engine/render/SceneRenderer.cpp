/*
 * Walks a node tree recursively, working out each visible node's transform, colour and opacity on
 * the way down. A visit combines the node's own values with the Inherited record it was given and
 * passes the result to the children. When rendering starts inside a larger tree, the first record
 * is filled from the root's parent.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/sprites/ClippingNode.h"

namespace engine {
namespace {

// What a node hands down to its children while visiting.
struct Inherited {
    AffineTransform toWorld;
    uint8_t opacity = 255;
    Color3B color;
    bool cascadeOpacity = false;
    bool cascadeColor = false;
};

Color3B multiplyColor(const Color3B& l, const Color3B& r) {
    return {multiplyChannel(l.r, r.r), multiplyChannel(l.g, r.g), multiplyChannel(l.b, r.b)};
}

class Visitor {
public:
    explicit Visitor(Renderer& renderer) : renderer_(renderer) {}

    void visit(Node* node, const Inherited& parent) {
        if (!node->isVisible()) return;
        Inherited self = resolve(node, parent);
        DrawContext context{self.toWorld, Color4B(self.color, self.opacity)};

        auto* clipping = dynamic_cast<ClippingNode*>(node);
        bool clips = clipping && clipping->getStencil();
        // Pushed before the first child and popped after the last, so the clip covers the node's
        // own draw as well.
        if (clips) renderer_.pushClipRect(clipping->getStencilWorldBounds(self.toWorld));

        const std::vector<RefPtr<Node>>& children = node->getChildren();
        size_t i = 0;
        // Relies on the children being sorted by local z: the first one at 0 or above ends this
        // loop, and the next loop continues from the same index. With z values -2, -1, 0 and 3,
        // two children come before the node's own draw and two after.
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i], self);
        node->draw(renderer_, context);
        for (; i < children.size(); ++i) visit(children[i], self);

        if (clips) renderer_.popClipRect();
    }

private:
    static Inherited resolve(Node* node, const Inherited& parent) {
        Inherited self;
        self.toWorld = parent.toWorld * node->getNodeToParentTransform();
        // The parent's flag decides whether its opacity is multiplied in; the node's own flag
        // affects only its children.
        self.opacity = parent.cascadeOpacity ? multiplyChannel(node->getOpacity(), parent.opacity) : node->getOpacity();
        self.color = parent.cascadeColor ? multiplyColor(node->getColor(), parent.color) : node->getColor();
        self.cascadeOpacity = node->isCascadeOpacityEnabled();
        self.cascadeColor = node->isCascadeColorEnabled();
        return self;
    }

    Renderer& renderer_;
};

// What the root inherits from the tree it hangs in, if any.
Inherited inheritedFromParentOf(Node* root) {
    Inherited inherited;
    Node* parent = root->getParent();
    if (!parent) return inherited;
    inherited.toWorld = parent->getNodeToWorldTransform();
    inherited.opacity = parent->getDisplayedOpacity();
    inherited.color = parent->getDisplayedColor();
    inherited.cascadeOpacity = parent->isCascadeOpacityEnabled();
    inherited.cascadeColor = parent->isCascadeColorEnabled();
    return inherited;
}

}  // namespace

void renderTree(Renderer& renderer, Node* root) {
    if (!root) return;
    Visitor(renderer).visit(root, inheritedFromParentOf(root));
}

}  // namespace engine
