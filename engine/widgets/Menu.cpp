/*
 * Follows one touch at a time across a set of items and activates the one selected when the finger
 * lifts. tracking_ is true from a claimed touch until its end or cancellation, and the move and
 * end handlers do nothing without it. Selection changes go through select(), which keeps
 * selectedItem_ and the items' own selected state in agreement. The two align methods place
 * children around the menu's origin.
 */
#include "engine/widgets/Menu.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"

namespace engine {

RefPtr<Menu> Menu::create() { return makeRef<Menu>(); }

RefPtr<Menu> Menu::create(std::initializer_list<MenuItem*> items) {
    return createWithItems(std::vector<MenuItem*>(items));
}

RefPtr<Menu> Menu::createWithItems(const std::vector<MenuItem*>& items) {
    auto menu = makeRef<Menu>();
    int z = 0;
    // Rising z values put later items in front of earlier ones.
    for (MenuItem* item : items) menu->addChild(item, z++);
    return menu;
}

Menu::Menu() {
    // Items at (0, 0) sit at the centre of the screen, as menus are placed by default.
    setPosition(getContentSize().width / 2.f, getContentSize().height / 2.f);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    // The lambdas call the virtual handlers, so a subclass's override receives the touch.
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
}

void Menu::setSwallowTouches(bool swallow) { listener_->setSwallowTouches(swallow); }

void Menu::onEnter() {
    // The check keeps a menu that enters again from adding its listener twice.
    if (!listener_->isRegistered())
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
    Layer::onEnter();
}

void Menu::onExit() {
    // Ends the touch so that no item stays selected and tracking_ can't block the next one. Both
    // arguments are null here, so an override must not use them unchecked.
    if (tracking_) onTouchCancelled(nullptr, nullptr);
    Layer::onExit();
}

MenuItem* Menu::getItemForTouch(const Touch* touch) const {
    const auto& children = getChildren();
    // Reverse child order tests the items drawn last first, so the front one wins where two
    // overlap.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        Vec2 local = item->convertToNodeSpace(touch->getLocation());
        Rect box(0.f, 0.f, item->getContentSize().width, item->getContentSize().height);
        if (box.containsPoint(local)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // Without this test each move within an item would send it unselected() and selected() again.
    if (selectedItem_ == item) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

bool Menu::onTouchBegan(Touch* touch, Event* event) {
    // A second finger is refused while the first is tracked.
    if (tracking_ || !enabled_ || !isVisibleInHierarchy()) return false;
    MenuItem* item = getItemForTouch(touch);
    // A touch that misses the items is not claimed and stays available to other listeners.
    if (!item) return false;
    select(item);
    tracking_ = true;
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event* event) {
    // Off the items this selects null, yet tracking goes on, so sliding back selects again.
    if (tracking_) select(getItemForTouch(touch));
}

void Menu::onTouchEnded(Touch* touch, Event* event) {
    if (!tracking_) return;
    // State is cleared before activate() because the callback may change or remove the menu; no
    // member is used after it. The local reference keeps the item alive once select(nullptr) has
    // dropped the menu's.
    tracking_ = false;
    RefPtr<MenuItem> item = selectedItem_;
    select(nullptr);
    if (item) item->activate();
}

void Menu::onTouchCancelled(Touch* touch, Event* event) {
    tracking_ = false;
    select(nullptr);
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // Starting at minus one padding cancels the extra one the loop adds. Widths 100 and 60 with
    // padding 20 total 180, so the row runs from -90 to 90 with centres at -40 and 60.
    float width = -padding;
    for (const auto& child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2.f;
    for (const auto& child : getChildren()) {
        float w = child->getContentSize().width * child->getScaleX();
        // The position is the centre of the child's slot, which suits the middle anchor that
        // MenuItem sets.
        child->setPosition(x + w / 2.f, 0.f);
        x += w + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    float height = -padding;
    for (const auto& child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    // The y axis points up, so the first child goes at the top. Two heights of 40 with padding 10
    // total 90 and give centres at 25 and -25.
    float y = height / 2.f;
    for (const auto& child : getChildren()) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0.f, y - h / 2.f);
        y -= h + padding;
    }
}

}  // namespace engine
