/*
 * Lets a menu item share touches with a scrolling list: touches are not swallowed, and an item is
 * activated only if the finger hardly moved. onTouchBegan stores the start point that onTouchEnded
 * compares with.
 */
#include "menus/ScrollMenu.h"

#include <cmath>

#include "engine/events/Touch.h"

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

bool ScrollMenu::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    startLocation = touch->getLocation();
    if (!IsInsideBand(startLocation.y)) return false;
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
