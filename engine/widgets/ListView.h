#pragma once
// A vertical scroll view that stacks its items from the top, a margin apart, with an optional
// scroll bar along the right edge.

#include "engine/widgets/ScrollView.h"

namespace engine {

class Sprite;

class ListView : public ScrollView {
public:
    enum class Gravity { LEFT, CENTER_HORIZONTAL, RIGHT };

    static RefPtr<ListView> create(const Size& viewSize = Size(200.f, 200.f));
    explicit ListView(const Size& viewSize);

    void pushBackCustomItem(Node* item);
    void insertCustomItem(Node* item, size_t index);
    void removeItem(size_t index);
    void removeAllItems();
    Node* getItem(size_t index) const;
    const std::vector<RefPtr<Node>>& getItems() const { return items_; }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setGravity(Gravity gravity);
    // Lays the items out again (after an item changed size).
    void refreshView();

    void setBounceEnabled(bool enabled) { setBounceable(enabled); }
    void setScrollBarEnabled(bool enabled);
    void setScrollBarWidth(float width);
    // Distance of the bar from the view's top-right corner.
    void setScrollBarPositionFromCorner(const Vec2& position);
    void setScrollBarColor(const Color3B& color);
    void setScrollBarOpacity(uint8_t opacity);

    void jumpToTop();
    void jumpToBottom();

protected:
    void onScrolled() override;

private:
    void layoutItems();
    void updateScrollBar();

    std::vector<RefPtr<Node>> items_;
    float margin_ = 0.f;
    Gravity gravity_ = Gravity::CENTER_HORIZONTAL;
    RefPtr<Sprite> scrollBar_;
    bool scrollBarEnabled_ = true;
    float scrollBarWidth_ = 4.f;
    Vec2 scrollBarCorner_{4.f, 4.f};
};

}  // namespace engine
