#pragma once
// Menu entries: a touchable node with a callback, shown by picture nodes for its normal, selected
// and disabled states. The menu that holds an item does the hit-testing and calls
// selected()/unselected()/activate().

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref*)>;

    static RefPtr<MenuItem> create(const Callback& callback = nullptr);
    explicit MenuItem(Callback callback);

    // Runs the callback when enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setCallback(const Callback& callback) { callback_ = callback; }
    // The touchable area: the content box in the parent's (the menu's) space.
    Rect rect() const { return getBoundingBox(); }

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// An item shown by up to three picture nodes. Without a selected picture the normal one stays
// while pressed; without a disabled picture the normal one shows when disabled.
class MenuItemSprite : public MenuItem {
public:
    static RefPtr<MenuItemSprite> create(Node* normal, Node* selected, Node* disabled = nullptr,
                                         const Callback& callback = nullptr);
    MenuItemSprite(Node* normal, Node* selected, Node* disabled, Callback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_.get(); }
    Node* getSelectedImage() const { return selected_.get(); }
    Node* getDisabledImage() const { return disabled_.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);
    void updateImagesVisibility();

    RefPtr<Node> normal_;
    RefPtr<Node> selected_;
    RefPtr<Node> disabled_;
};

// A sprite item from sprite-frame names (empty names leave that state without a picture).
class MenuItemImage : public MenuItemSprite {
public:
    static RefPtr<MenuItemImage> create(const std::string& normalFrame, const std::string& selectedFrame,
                                        const std::string& disabledFrame, const Callback& callback = nullptr);
    static RefPtr<MenuItemImage> create(const std::string& normalFrame, const std::string& selectedFrame,
                                        const Callback& callback = nullptr);
    // An item with no pictures yet (frames are set later).
    static RefPtr<MenuItemImage> create();
    MenuItemImage();

    void setNormalSpriteFrame(const std::string& frameName);
    void setSelectedSpriteFrame(const std::string& frameName);
    void setDisabledSpriteFrame(const std::string& frameName);
};

}  // namespace engine
