/*
 * Decides which listeners may get an event now and in which order. The registered ones are
 * filtered by type and canReceive(), split into three groups, sorted within each and joined.
 * Scene-graph listeners are ranked by a DrawingOrder built afresh on each call, so changes to the
 * tree, z order or visibility count from the next event without any cache to refresh.
 */
#include "engine/events/ListenerOrder.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Position of each visible node in drawing order across all roots; invisible subtrees are left
// out, so their nodes receive nothing.
class DrawingOrder {
public:
    explicit DrawingOrder(const std::vector<Node*>& roots) {
        for (Node* root : roots)
            if (root) visit(root);
    }

    // -1 when the node is not drawn.
    int positionOf(const Node* node) const {
        auto it = positions_.find(node);
        return it == positions_.end() ? -1 : it->second;
    }

private:
    void visit(const Node* node) {
        if (!node->isVisible()) return;
        const std::vector<RefPtr<Node>>& children = node->getChildren();
        size_t i = 0;
        // Relies on the children being sorted by z: this loop stops at the first z >= 0 and the
        // second takes the rest. For a root with leaf children of z -1, 0 and 5, the positions are
        // 0 for the first child, 1 for the root, then 2 and 3.
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i]);
        positions_[node] = next_++;
        for (; i < children.size(); ++i) visit(children[i]);
    }

    std::unordered_map<const Node*, int> positions_;
    int next_ = 0;
};

bool hasSceneGraphListener(const std::vector<RefPtr<EventListener>>& listeners, EventListener::Type type) {
    return std::any_of(listeners.begin(), listeners.end(), [type](const RefPtr<EventListener>& l) {
        return l->getType() == type && l->getAssociatedNode();
    });
}

}  // namespace

// Visibility is not tested here; it counts only when the asking order is built from the drawing
// positions.
bool canReceive(const EventListener& listener) {
    if (!listener.isRegistered() || !listener.isEnabled() || listener.isPaused()) return false;
    const Node* node = listener.getAssociatedNode();
    return !node || node->isRunning();
}

std::vector<RefPtr<EventListener>> listenersInAskingOrder(const std::vector<RefPtr<EventListener>>& registered,
                                                          EventListener::Type type,
                                                          const std::vector<Node*>& roots) {
    std::vector<RefPtr<EventListener>> before, after;
    std::vector<std::pair<int, RefPtr<EventListener>>> sceneGraph;
    // Walking the trees costs a little, so it is done only when a node listener could use it.
    DrawingOrder drawing(hasSceneGraphListener(registered, type) ? roots : std::vector<Node*>{});

    for (const RefPtr<EventListener>& listener : registered) {
        if (listener->getType() != type || !canReceive(*listener)) continue;
        if (const Node* node = listener->getAssociatedNode()) {
            int position = drawing.positionOf(node);
            // A node that is hidden or outside the roots has position -1, and its listener is left
            // out.
            if (position >= 0) sceneGraph.emplace_back(position, listener);
        } else {
            (listener->getFixedPriority() < 0 ? before : after).push_back(listener);
        }
    }

    auto byFixedPriority = [](const RefPtr<EventListener>& l, const RefPtr<EventListener>& r) {
        return l->getFixedPriority() < r->getFixedPriority();
    };
    std::stable_sort(before.begin(), before.end(), byFixedPriority);
    std::stable_sort(after.begin(), after.end(), byFixedPriority);
    // Descending, since the node drawn last is in front: positions 0, 2, 1 are asked as 2, 1, 0.
    // Stability keeps the order of listeners that share a node.
    std::stable_sort(sceneGraph.begin(), sceneGraph.end(),
                     [](const auto& l, const auto& r) { return l.first > r.first; });

    std::vector<RefPtr<EventListener>> ordered = std::move(before);
    for (auto& entry : sceneGraph) ordered.push_back(std::move(entry.second));
    ordered.insert(ordered.end(), after.begin(), after.end());
    return ordered;
}

}  // namespace engine
