#pragma once
// A menu that lets the stage list scroll under its buttons: it never swallows a touch, refuses
// touches that start outside the list's band of the screen or outside the part of the list the
// player can see (a button scrolled under the list's edge is clipped away and must not react),
// and activates its item only when the finger lifts close to where it came down (a short tap,
// not a drag).

#include "engine/widgets/Menu.h"

class ScrollMenu : public engine::Menu {
public:
    static constexpr float kBandBottom = 150.f;
    static constexpr float kBandTop = 1020.f;
    static constexpr float kTapSlop = 30.f;

    static engine::RefPtr<ScrollMenu> create(engine::MenuItem* item);

    // Whether a touch starting at design-space y may reach the buttons.
    static bool IsInsideBand(float startY);
    // Whether a finger that moved by `moved` between down and up is still a tap.
    static bool IsTap(const engine::Vec2& moved);

    ScrollMenu();

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    // Whether `worldPoint` lies in the view of the scroll view holding this menu (true outside one).
    bool IsInsideVisibleList(const engine::Vec2& worldPoint) const;

    engine::Vec2 startLocation;
    engine::Vec2 endLocation;
};
