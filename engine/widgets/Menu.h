#pragma once
// A layer of menu items with one touch listener: a touch that begins on an enabled item selects
// it, moving over another item moves the selection, and lifting the finger activates the item
// under it. The touch handlers are virtual so that special menus (a list that scrolls under its
// buttons) can filter touches and then fall back to the ordinary behaviour.

#include <initializer_list>

#include "engine/events/EventListener.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

class Menu : public Layer {
public:
    static RefPtr<Menu> create();
    static RefPtr<Menu> create(std::initializer_list<MenuItem*> items);
    static RefPtr<Menu> createWithItems(const std::vector<MenuItem*>& items);
    Menu();

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Whether a touch this menu claims is hidden from the listeners behind it (default true).
    void setSwallowTouches(bool swallow);
    MenuItem* getSelectedItem() const { return selectedItem_.get(); }

    void onEnter() override;
    void onExit() override;

    // Lays the items out in a row or a column, centred on the menu's origin.
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVerticallyWithPadding(float padding);

protected:
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // The front-most enabled, visible item under the touch.
    MenuItem* getItemForTouch(const Touch* touch) const;

private:
    void select(MenuItem* item);

    RefPtr<EventListenerTouchOneByOne> listener_;
    RefPtr<MenuItem> selectedItem_;
    bool enabled_ = true;
    bool tracking_ = false;
};

}  // namespace engine
