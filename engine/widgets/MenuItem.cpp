/*
 * Holds the callback and state of a menu entry and shows one of up to three child pictures to
 * match. The state setters of MenuItemSprite call the base version first and then
 * updateImagesVisibility(), which reads the new state. Picture changes go through replaceImage(),
 * which keeps each slot and the child list in step. MenuItemImage only turns frame names into
 * sprites and passes them to those setters.
 */
#include "engine/widgets/MenuItem.h"

#include "engine/sprites/Sprite.h"

namespace engine {

RefPtr<MenuItem> MenuItem::create(const Callback& callback) { return makeRef<MenuItem>(callback); }

MenuItem::MenuItem(Callback callback) : callback_(std::move(callback)) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItem> keepAlive(this);  // the callback may remove the item
    // The callback may call setCallback() on this item, which would destroy the function while it
    // runs; the copy survives that.
    Callback callback = callback_;
    callback(this);
}

// ---- MenuItemSprite ----

RefPtr<MenuItemSprite> MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const Callback& callback) {
    return makeRef<MenuItemSprite>(normal, selected, disabled, callback);
}

MenuItemSprite::MenuItemSprite(Node* normal, Node* selected, Node* disabled, Callback callback)
    : MenuItem(std::move(callback)) {
    // Each setter accepts null, which leaves that slot empty.
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
}

// Swaps the picture in one slot: the old node leaves the item, then the new one is stored and
// added. Setting the same node again returns early, so it isn't removed and cleaned up only to be
// added back.
void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // The bottom-left anchor at the origin lines the picture up with the item's content box,
        // whose corner is also (0, 0).
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        image->setPosition(Vec2::ZERO);
        addChild(image);
    }
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // The menu hit-tests against the content size, so the normal picture alone decides the
    // touchable area. Clearing that picture keeps the last size.
    if (image) setContentSize(image->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selected_, image);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    // The base call must come first, as the visibility update reads isSelected().
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// Picks one picture and hides the others. A disabled item ignores its selected state, so it shows
// the disabled picture or else the normal one. If the choice falls on an empty normal slot, shown
// is null and the remaining pictures are all hidden.
void MenuItemSprite::updateImagesVisibility() {
    Node* shown = normal_.get();
    if (!isEnabled() && disabled_) shown = disabled_.get();
    else if (isEnabled() && isSelected() && selected_) shown = selected_.get();
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()})
        if (image) image->setVisible(image == shown);
}

// ---- MenuItemImage ----

namespace {

// An empty name gives null, which clears the slot when passed to a picture setter.
RefPtr<Node> frameSprite(const std::string& frameName) {
    if (frameName.empty()) return nullptr;
    return Sprite::createWithSpriteFrameName(frameName);
}

}  // namespace

RefPtr<MenuItemImage> MenuItemImage::create(const std::string& normalFrame, const std::string& selectedFrame,
                                            const std::string& disabledFrame, const Callback& callback) {
    auto item = makeRef<MenuItemImage>();
    item->setNormalSpriteFrame(normalFrame);
    item->setSelectedSpriteFrame(selectedFrame);
    item->setDisabledSpriteFrame(disabledFrame);
    // The constructor passes a null callback, so the item does nothing when activated until this
    // is set.
    item->setCallback(callback);
    return item;
}

RefPtr<MenuItemImage> MenuItemImage::create(const std::string& normalFrame, const std::string& selectedFrame,
                                            const Callback& callback) {
    return create(normalFrame, selectedFrame, "", callback);
}

RefPtr<MenuItemImage> MenuItemImage::create() { return makeRef<MenuItemImage>(); }

MenuItemImage::MenuItemImage() : MenuItemSprite(nullptr, nullptr, nullptr, nullptr) {}

// The temporary reference lasts until the setter returns, and by then the slot holds its own, so
// the sprite survives.
void MenuItemImage::setNormalSpriteFrame(const std::string& frameName) { setNormalImage(frameSprite(frameName)); }

void MenuItemImage::setSelectedSpriteFrame(const std::string& frameName) { setSelectedImage(frameSprite(frameName)); }

void MenuItemImage::setDisabledSpriteFrame(const std::string& frameName) { setDisabledImage(frameSprite(frameName)); }

}  // namespace engine
