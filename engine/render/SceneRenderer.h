#pragma once
// The render visitor: walks a node tree in drawing order and asks each visible node to draw
// itself with its world transform and displayed colour. Frames are begun and ended by the caller,
// so several trees (the running scene, then the overlay) can share one frame.

namespace engine {

class Node;
class Renderer;

// Draws `root` and its visible descendants: for each node, its children with z < 0, the node
// itself, then its children with z >= 0. Clipping nodes clip their children to their stencil's
// world bounds.
void renderTree(Renderer& renderer, Node* root);

}  // namespace engine
