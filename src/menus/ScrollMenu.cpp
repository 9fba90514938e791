#include "menus/ScrollMenu.h"

#include <cmath>

#include "engine/events/Touch.h"
#include "engine/widgets/ScrollView.h"

engine::RefPtr<ScrollMenu> ScrollMenu::create(engine::MenuItem* item) {
    engine::RefPtr<ScrollMenu> menu(new ScrollMenu());
    if (item) menu->addChild(item, 0);
    return menu;
}

ScrollMenu::ScrollMenu() { setSwallowTouches(false); }

// Both limits count as inside; a touch starting beyond them is refused, so it reaches no item.
bool ScrollMenu::IsInsideBand(float startY) { return startY >= kBandBottom && startY <= kBandTop; }

bool ScrollMenu::IsTap(const engine::Vec2& moved) {
    return std::abs(moved.x) <= kTapSlop && std::abs(moved.y) <= kTapSlop;
}

bool ScrollMenu::IsInsideVisibleList(const engine::Vec2& worldPoint) const {
    for (const engine::Node* node = getParent(); node; node = node->getParent()) {
        const auto* view = dynamic_cast<const engine::ScrollView*>(node);
        if (!view) continue;
        const engine::Vec2 local = view->convertToNodeSpace(worldPoint);
        return engine::Rect(0.f, 0.f, view->getViewSize().width, view->getViewSize().height).containsPoint(local);
    }
    return true;
}

bool ScrollMenu::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    startLocation = touch->getLocation();
    if (!IsInsideBand(startLocation.y) || !IsInsideVisibleList(startLocation)) return false;
    return Menu::onTouchBegan(touch, event);
}

// A drag ends as a cancel, so the item touched at the start is let go without being activated.
void ScrollMenu::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    endLocation = touch->getLocation();
    if (IsTap(endLocation - startLocation))
        Menu::onTouchEnded(touch, event);
    else
        Menu::onTouchCancelled(touch, event);
}
