/*
 * Builds simple panels and gives them touch handling. A caller makes a box, adds texts to it, puts
 * it on the overlay and then attaches one of the two touch handlers. Both handlers swallow the
 * touches they claim; they differ in which touches they claim, everything or just those inside the
 * node.
 */
#include "host/HostPanels.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/text/Label.h"

namespace host_panels {

engine::RefPtr<engine::LayerColor> MakePanel(const engine::Size& size, const engine::Color4B& fill,
                                             const engine::Vec2& center) {
    engine::RefPtr<engine::LayerColor> panel = engine::LayerColor::create(fill, size.width, size.height);
    // Positions the box by its lower-left corner: a 40 by 20 box centred at (100, 50) is placed at
    // (80, 40).
    panel->setPosition(center.x - size.width / 2.f, center.y - size.height / 2.f);
    // Lets opacity set on the panel reach its texts, so they fade together.
    panel->setCascadeOpacityEnabled(true);
    return panel;
}

engine::Label* AddText(engine::Node* parent, const std::string& text, float fontSize, const engine::Vec2& position,
             const engine::Color4B& color, float maxWidth) {
    engine::RefPtr<engine::Label> label = engine::Label::createWithSystemFont(text, "", fontSize);
    label->setAlignment(engine::TextHAlignment::CENTER);
    if (maxWidth > 0.f) label->setMaxLineWidth(maxWidth);
    label->setTextColor(color);
    label->setPosition(position);
    parent->addChild(label);
    return label.get();
}

void ShowOnOverlay(engine::Node* panel, int z) { engine::Director::getInstance()->getOverlayNode()->addChild(panel, z); }

void SwallowTouches(engine::Node* panel, std::function<void()> onTap) {
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, which is what makes swallowing take effect and lets
    // onTouchEnded run.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [onTap = std::move(onTap)](engine::Touch*, engine::Event*) {
        if (onTap) onTap();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, panel);
}

void OnTapInside(engine::Node* node, std::function<void()> onTap) {
    // Tests in the node's own space, where its box starts at (0, 0), so the node may be moved
    // after this call. The node is captured as a plain pointer and must outlive the listener.
    auto inside = [node](engine::Touch* touch) {
        const engine::Size& size = node->getContentSize();
        return engine::Rect(0.f, 0.f, size.width, size.height).containsPoint(node->convertTouchToNodeSpace(touch));
    };
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [inside](engine::Touch* touch, engine::Event*) { return inside(touch); };
    listener->onTouchEnded = [inside, onTap = std::move(onTap)](engine::Touch* touch, engine::Event*) {
        // A touch that slid off the node before ending does nothing. Unlike in SwallowTouches,
        // `onTap` is called unchecked and must not be empty.
        if (inside(touch)) onTap();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

}  // namespace host_panels
